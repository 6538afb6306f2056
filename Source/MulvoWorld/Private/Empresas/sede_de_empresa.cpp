// The head office: an office rented or bought and furnished in a month, or a plot
// bought and the company's own building put up on it.
#include "Empresas/empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/precios_y_salarios.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		int32_t base_de_precio(int64_t X) { return int32_t(std::clamp<int64_t>(X, 0, INT32_MAX)); }

		// The land price per square metre: 6,000 pts in a town of up to 1,000 people, 2,500 more for each doubling.
		int64_t suelo_por_metro(double Poblacion, double Anio, const CicloEconomico& Ciclo)
		{
			return redondear_pesetas((doblajes_de_poblacion(Poblacion) * 2500 + 6000) * ciclo_inmobiliario(Anio, Ciclo));
		}
	}

	bool Empresa::AbrirOficina(const EntornoDeEmpresa& Entorno, uint32_t Municipio, int32_t Metros, bool Comprar, int32_t Dia,
	                           std::vector<SucesoDeEmpresa>& S)
	{
		if (Municipio >= Entorno.Plazas.size() || TieneSede || !Existe) return false;
		const double T = anio_fraccionario_de_empresa(Dia);
		const int32_t Y = anio_de_empresa(Dia);
		const PlazaDeEmpresa& Plaza = Entorno.Plazas[Municipio];
		// An office rents at 70 % of a shop front and is worth 70 % of one.
		const int64_t Renta = escalar_pesetas(escalar_pesetas(Metros, alquiler_por_metro(Plaza.Poblacion, T, Entorno.Ciclo), 1), 7, 10);
		const int64_t V = valor_de_local(Plaza.Poblacion, Metros, T, Entorno.Ciclo);
		const int64_t Valor = escalar_pesetas(V, 7, 10);
		const int64_t Muebles = precio_indexado(Y, base_de_precio(int64_t(Metros) * 18000));
		// Bought: the value and 10 % costs; rented: two months of deposit.
		const int64_t Local = Comprar ? sumar_pesetas(Valor, escalar_pesetas(V, 7, 100)) : escalar_pesetas(Renta, 2, 1);
		const int64_t Total = sumar_pesetas(Local, Muebles);
		if (Caja < Total) return false;
		TieneSede = true;
		Sede = {0, Municipio, Metros, Comprar, false, Comprar ? 0 : Renta, Comprar ? Valor : 0, 1, Dia + 30};
		Apuntar(Dia, -Total, "Sede: oficina y mobiliario");
		S.push_back({Dia, 16, "Firmada la oficina de la sede en " + Plaza.Nombre + " (" + std::to_string(Metros) + " m2); un mes de obra para montarla.",
		             -Total});
		return true;
	}

	bool Empresa::ConstruirSede(const EntornoDeEmpresa& Entorno, uint32_t Municipio, int32_t Metros, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		if (Municipio >= Entorno.Plazas.size() || !Existe) return false;
		// The company's own building, in works or open, is not built twice: the first would be paid and lost.
		if (TieneSede && Sede.EdificioPropio) return false;
		const double T = anio_fraccionario_de_empresa(Dia);
		const int32_t Y = anio_de_empresa(Dia);
		const PlazaDeEmpresa& Plaza = Entorno.Plazas[Municipio];
		// The plot is half the floor area.
		const int64_t Solar = escalar_pesetas(Metros, suelo_por_metro(Plaza.Poblacion, T, Entorno.Ciclo), 2);
		const int64_t Obra = escalar_pesetas(Metros, precio_indexado(Y, 85000), 1);
		const int64_t Honorarios = precio_indexado(Y, 400000);
		const int64_t Total = sumar_pesetas(sumar_pesetas(Solar, Obra), Honorarios);
		if (Caja < Total) return false;
		// An open office goes on paying its rent through the works; one still being fitted out is dropped.
		const int64_t Alquiler = TieneSede && Sede.Estado == 2 ? Sede.Alquiler : 0;
		const int32_t DiasDeObra = 300 + Metros / 4;
		TieneSede = true;
		Sede = {0, Municipio, Metros, true, true, Alquiler, sumar_pesetas(Solar, Obra), 1, Dia + DiasDeObra};
		Apuntar(Dia, -Total, "Solar y obra de la sede");
		S.push_back({Dia, 16,
		             "Comprado un solar en " + Plaza.Nombre + " y empezada la obra del edificio de la sede (" + std::to_string(Metros) +
		                 " m2): " + std::to_string(DiasDeObra) + " dias de obra.",
		             -Total});
		return true;
	}
}
