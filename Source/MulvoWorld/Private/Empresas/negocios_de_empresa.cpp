// Business plans, opening a business in rented or bought premises, the running
// businesses for sale and buying one, and closing or transferring a business.
#include "Empresas/negocios_de_empresa.h"

#include "Calendario/fecha_civil.h"
#include "Edificios/fechas_de_tecnologia.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"
#include "Geo/azar.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Licence and works of the opening: a fixed part and a part per square metre, in 1996 pts.
		int64_t licencia_y_obra(int32_t Anio, int32_t Metros)
		{
			// The sum is done in 64 bits and clamped before the cast. A shop of 100 square metres
			// costs 90,000 pts before indexing.
			return precio_indexado(Anio, int32_t(std::clamp<int64_t>(int64_t(Metros) * 500 + 40000, 0, INT32_MAX)));
		}

		// Wages with the employer's social security, per mille of the gross wage.
		int64_t coste_salarial_por_mil(int32_t Anio) { return Anio < 2013 ? 1308 : Anio <= 2022 ? 1314 : 1320; }
	}

	// Monthly rent of one square metre. It grows by a fixed step with each doubling of the
	// population, not in proportion to it, and follows the property cycle.
	int64_t alquiler_por_metro(double Poblacion, double Anio, const CicloEconomico& Ciclo)
	{
		return redondear_pesetas((doblajes_de_poblacion(Poblacion) * 160 + 450) * ciclo_inmobiliario(Anio, Ciclo));
	}

	int32_t dias_de_licencia(double Poblacion, int32_t Anio)
	{
		if (Anio >= 2012) return 10;
		// One day more per 4,000 inhabitants, up to 60: a town of 100,000 takes 65 days, and from
		// 240,000 on it is 100.
		return 40 + int32_t(std::clamp(Poblacion * 0.00025, 0.0, 60.0));
	}

	// Works out what a business of this type would earn in this town, without changing the
	// company. Customers follow from demand and competition, sales from customers, and costs,
	// investment and payback from there. An unknown type or town returns early with just the type
	// and the town filled in.
	EstudioDeNegocio estudio_de_negocio(const Empresa& E, const EntornoDeEmpresa& Entorno, TipoDeLocal Tipo, uint32_t Municipio, int32_t Dia)
	{
		EstudioDeNegocio R;
		R.Tipo = Tipo;
		R.Municipio = Municipio;
		const FichaDeNegocio* F = fila_de_negocio(Tipo);
		if (!F || Municipio >= Entorno.Plazas.size()) return R;
		// The technology years of the table, not this game's own.
		static const FechasDeTecnologia Fechas{};
		const double T = anio_fraccionario_de_empresa(Dia);
		const int32_t Y = anio_de_empresa(Dia);
		const double P = Entorno.Plazas[Municipio].Poblacion;
		const double Vigencia = vigencia_de_tipo_de_local(Tipo, Y, Entorno.Semilla);
		R.Demanda = factor_de_consumo(T, Entorno.Ciclo, *F) * F->ClientesPorDia * (Vigencia * 0.001 * P);
		R.Competidores = peso_de_tipo_de_local(Tipo, Y, Entorno.Semilla, &Fechas) * P * 0.00055;
		int32_t Propios = 0;
		double Peso = 0;
		for (const NegocioDeEmpresa& N : E.Negocios)
			if (N.Tipo == Tipo && N.Municipio == Municipio && N.Estado <= 2)
			{
				++Propios;
				// The company's own shops of the same type in the town take customers as well,
				// more so the better they are: a quality of 0.3 weighs 0.672 and a quality of 1
				// weighs 1.26.
				Peso += N.Calidad * 0.84 + 0.42;
			}
		// Room for one own shop per 6,000 inhabitants and at least one: 15,000 people allow two.
		// The cap of 2e9 keeps the cast within int32_t.
		R.Saturado = Propios >= std::max(1, int32_t(std::min(P / 6000, 2e9)));
		// The new shop's share of the demand. Its weight of 0.798 is the formula above at a
		// quality of 0.45, and with no rivals of either kind the whole demand is its own.
		R.ClientesPorDia = R.Demanda * 0.798 / (R.Competidores * 0.924 + Peso + 0.798);
		R.VentasDelMes = truncar_pesetas(double(precio_indexado(Y, F->TicketMedio)) * R.ClientesPorDia * 30);
		R.AlquilerDelMes = escalar_pesetas(F->MetrosCuadrados, alquiler_por_metro(P, T, Entorno.Ciclo), 1);
		// Gross wage times headcount times the per mille with social security, in one scaling so
		// that rounding happens once.
		const int64_t Personal = escalar_pesetas(salario_de_oficio(uint8_t(F->OficioDelPersonal), Y), int64_t(F->Plantilla) * coste_salarial_por_mil(Y), 1000);
		// What the margin leaves over is the cost of the goods: with a margin of 400 per mille, 60
		// % of the sales.
		const int64_t Genero = escalar_pesetas(R.VentasDelMes, 1000 - F->MargenPorMil, 1000);
		R.GastosDelMes = sumar_pesetas(sumar_pesetas(R.AlquilerDelMes, Personal), sumar_pesetas(Genero, suministros_del_mes(Y, F->MetrosCuadrados)));
		R.GananciaMensual = sumar_pesetas(R.VentasDelMes, -R.GastosDelMes);
		R.DiasDeLicencia = dias_de_licencia(P, Y);
		// Fitting-out, licence and works, and ten months of rent.
		R.Inversion = sumar_pesetas(sumar_pesetas(truncar_pesetas(indice_de_precios(Y) * double(F->CosteDeObra)), licencia_y_obra(Y, F->MetrosCuadrados)),
		                            escalar_pesetas(R.AlquilerDelMes, 10, 1));
		R.Viable = Vigencia > 0.15 && R.GananciaMensual > 0 && !R.Saturado;
		if (R.GananciaMensual > 0)
			R.MesesDeRecuperacion = int32_t(std::min<int64_t>(R.Inversion / R.GananciaMensual + (R.Inversion % R.GananciaMensual > 0 ? 1 : 0), 999));
		return R;
	}

	// Returns the new business's id, or 0 with nothing changed. The whole cost is checked against
	// the cash before the first change, and the business starts in state 0, waiting for its
	// licence.
	uint32_t Empresa::AbrirNegocio(const EntornoDeEmpresa& Entorno, TipoDeLocal Tipo, uint32_t Municipio, const TomaDeLocal& Toma, int32_t Dia,
	                               std::vector<SucesoDeEmpresa>& S)
	{
		const FichaDeNegocio* F = fila_de_negocio(Tipo);
		if (!F || Municipio >= Entorno.Plazas.size() || !Existe || Liquidada) return 0;
		const double T = anio_fraccionario_de_empresa(Dia);
		const int32_t Y = anio_de_empresa(Dia);
		const double P = Entorno.Plazas[Municipio].Poblacion;
		const int64_t Licencia = licencia_y_obra(Y, F->MetrosCuadrados);
		int64_t Alquiler = 0, PrecioDelLocal = 0, Local;
		if (Toma.Comprar)
		{
			PrecioDelLocal = valor_de_local(P, F->MetrosCuadrados, T, Entorno.Ciclo);
			// A purchase costs a tenth more than the value of the premises, yet PrecioDelLocal
			// keeps the bare value. Alquiler stays at zero for owned premises.
			Local = sumar_pesetas(PrecioDelLocal, PrecioDelLocal / 10);
		}
		else
		{
			Alquiler = escalar_pesetas(F->MetrosCuadrados, alquiler_por_metro(P, T, Entorno.Ciclo), 1);
			// A year's rent as transfer and deposit.
			Local = escalar_pesetas(Alquiler, 12, 1);
		}
		const int64_t Total = sumar_pesetas(Local, Licencia);
		if (Caja < Total) return 0;
		NegocioDeEmpresa N;
		N.Id = SiguienteId++;
		N.Tipo = Tipo;
		N.ClaveDelLocal = Toma.ClaveDelLocal;
		N.Municipio = Municipio;
		N.Estado = 0;
		N.DiaDeSolicitud = Dia;
		N.DiaPrevisto = Dia + dias_de_licencia(P, Y);
		N.DiaDeApertura = -1;
		N.LocalEnPropiedad = Toma.Comprar;
		N.Alquiler = Alquiler;
		N.PrecioDelLocal = PrecioDelLocal;
		N.Invertido = Total;
		N.MetrosCuadrados = F->MetrosCuadrados;
		N.Calidad = 0.3;
		// The name and the waiting days are taken before N is moved into the list, because N must
		// not be relied on afterwards.
		const std::string Nombre_ = nombre_de_negocio(*this, N, Entorno);
		const int32_t Dias = N.DiaPrevisto - Dia;
		Negocios.push_back(std::move(N));
		Apuntar(Dia, -Total, (Toma.Comprar ? "Compra del local y licencia: " : "Traspaso y licencia: ") + Nombre_);
		S.push_back({Dia, 1, "Pedida la licencia de apertura de " + Nombre_ + " (" + std::to_string(Dias) + " dias de tramite).", -Total});
		return Negocios.back().Id;
	}

	// The offers are not stored but derived from the town, the month and the world's seed, so
	// calls within a month draw the same candidates. Their prices can still shift, since they come
	// from a fresh study of the day.
	std::vector<NegocioEnTraspaso> negocios_en_traspaso(const Empresa& E, const EntornoDeEmpresa& Entorno, uint32_t Municipio, int32_t Dia)
	{
		std::vector<NegocioEnTraspaso> R;
		if (Municipio >= Entorno.Plazas.size()) return R;
		const FechaCivil C = fecha_de_dia(Dia);
		const int64_t Mes = int64_t(C.Mes) + 12 * int64_t(C.Anio);
		const uint64_t Semilla = mezcla64((uint64_t(Municipio) << 32) ^ (como_u64(Mes) * 24225u) ^ Entorno.Semilla);
		const auto Fichas = fichas_de_negocio();
		// None to two candidates per town and month. One whose study is not viable is dropped, so
		// fewer may come back.
		for (uint64_t K = 1; K <= Semilla % 3; ++K)
		{
			const uint64_t F = mezcla64(Semilla ^ K);
			const EstudioDeNegocio Plan = estudio_de_negocio(E, Entorno, Fichas[F % Fichas.size()].Tipo, Municipio, Dia);
			if (!Plan.Viable) continue;
			NegocioEnTraspaso O;
			O.Tipo = Plan.Tipo;
			O.Municipio = Municipio;
			// The seller claims 30 % more than the study expects, and the price is built on that
			// claim.
			O.GananciaDeclarada = escalar_pesetas(Plan.GananciaMensual, 13, 10);
			// 24 to 36 months of the claimed profit and half the investment.
			O.Precio = sumar_pesetas(escalar_pesetas(O.GananciaDeclarada, int64_t((F >> 40) % 13 + 24), 1), Plan.Inversion / 2);
			O.Clientela = 0.5 + 0.3 * uniforme_de_empresa(mezcla64(F ^ 7u));
			O.Semilla = F;
			R.push_back(O);
		}
		return R;
	}

	uint32_t Empresa::ComprarNegocioEnMarcha(const EntornoDeEmpresa& Entorno, const NegocioEnTraspaso& O, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const FichaDeNegocio* F = fila_de_negocio(O.Tipo);
		// An offer of other surroundings (or an old one) may name a town these do not hold.
		if (!F || O.Municipio >= Entorno.Plazas.size() || Caja < O.Precio || !Existe || Liquidada) return 0;
		const double T = anio_fraccionario_de_empresa(Dia);
		const int32_t Y = anio_de_empresa(Dia);
		NegocioDeEmpresa N;
		N.Id = SiguienteId++;
		N.Tipo = O.Tipo;
		N.ClaveDelLocal = 0;
		N.Municipio = O.Municipio;
		N.Estado = 0;
		N.DiaDeSolicitud = Dia;
		// Only the change of holder is processed, in 20 days before 2012 and 7 from then on.
		N.DiaPrevisto = Dia + (Y < 2012 ? 20 : 7);
		N.DiaDeApertura = -1;
		N.CambioDeTitular = true;
		N.Alquiler = escalar_pesetas(F->MetrosCuadrados, alquiler_por_metro(Entorno.Plazas[O.Municipio].Poblacion, T, Entorno.Ciclo), 1);
		N.Invertido = O.Precio;
		N.MetrosCuadrados = F->MetrosCuadrados;
		N.Calidad = O.Clientela;
		const uint8_t Oficio = uint8_t(F->OficioDelPersonal);
		const int64_t Salario = salario_de_oficio(Oficio, Y);
		for (int32_t I = 0; I < F->Plantilla; ++I)
		{
			EmpleadoDeEmpresa P;
			// Ids come from the offer's seed and the position, so the same offer brings the same
			// people. Talent falls between 35 and 74 and attitude between 30 and 79.
			P.Id = mezcla64((uint64_t(I) + 20656u) ^ O.Semilla);
			P.Oficio = Oficio;
			P.Negocio = N.Id;
			P.Salario = Salario;
			P.DiaDeAlta = Dia;
			P.FinDeContrato = -1;
			P.Talento = uint8_t(P.Id % 40 + 35);
			P.Actitud = uint8_t((P.Id >> 8) % 50 + 30);
			P.Satisfaccion = 60;
			Empleados.push_back(P);
		}
		const std::string Nombre_ = nombre_de_negocio(*this, N, Entorno);
		Negocios.push_back(std::move(N));
		Apuntar(Dia, -O.Precio, "Compra del negocio en marcha: " + Nombre_);
		S.push_back({Dia, 5, "Comprado " + Nombre_ + " con su clientela y " + std::to_string(F->Plantilla) + " trabajadores.", -O.Precio});
		return Negocios.back().Id;
	}

	// Dismisses the staff, sells owned premises and, in a transfer, collects a price for the
	// business. The entry stays in Negocios with state 3 (closed) or 4 (transferred), so other
	// code has to look at the state.
	void Empresa::CerrarNegocio(NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno, int32_t Dia, bool Traspasar, std::vector<SucesoDeEmpresa>& S)
	{
		// Closed once: a second close would sell the same premises again.
		if (N.Estado == 3 || N.Estado == 4) return;
		N.Estado = Traspasar ? 4 : 3;
		// The ids are collected first so that Despedir is not called while Empleados is being
		// walked.
		std::vector<uint64_t> Plantilla;
		for (const EmpleadoDeEmpresa& P : Empleados)
			if (P.Negocio == N.Id) Plantilla.push_back(P.Id);
		for (uint64_t Id : Plantilla) Despedir(Id, true, Dia, S);
		int64_t Vuelve = 0;
		if (N.LocalEnPropiedad && N.Municipio < Entorno.Plazas.size())
			Vuelve = escalar_pesetas(
				valor_de_local(Entorno.Plazas[N.Municipio].Poblacion, N.MetrosCuadrados, anio_fraccionario_de_empresa(Dia), Entorno.Ciclo), 92, 100);
		if (Traspasar)
			Vuelve = sumar_pesetas(Vuelve, escalar_pesetas(sumar_pesetas(N.Alquiler, escalar_pesetas(std::max<int64_t>(N.ResultadoMesAnterior, 0), 2, 1)), 6, 1));
		const std::string Nombre_ = nombre_de_negocio(*this, N, Entorno);
		Apuntar(Dia, Vuelve, "Venta o traspaso: " + Nombre_);
		if (NegocioDelTitular == N.Id) NegocioDelTitular = 0;
		S.push_back({Dia, uint8_t(Traspasar ? 5 : 4),
		             (Traspasar ? "Traspasado " : "Cerrado ") + Nombre_ +
		                 (Vuelve == 0 ? std::string(".") : " (se recuperan " + texto_de_dinero(anio_de_empresa(Dia), Vuelve) + ")."),
		             Vuelve});
	}
}
