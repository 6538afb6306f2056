// The company's year: the close with its tax, the tax instalments, dividends, the
// player's share, the net worth and what the company is worth.
#include "Calendario/fecha_civil.h"
#include "Calendario/numeros_y_palabras.h"
#include "Empresas/empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"

#include <algorithm>
#include <climits>

namespace mulvo::escena
{
	namespace
	{
		int32_t abiertos(const Empresa& E)
		{
			return int32_t(std::count_if(E.Negocios.begin(), E.Negocios.end(), [](const NegocioDeEmpresa& N) { return N.Estado == 2; }));
		}

		int32_t tipo_del_impuesto(const Empresa& E, int32_t Anio, int64_t Resultado)
		{
			if (E.FormaJuridica != 0)
				return Anio <= 2006 ? 350 : Anio == 2007 ? 325 : Anio <= 2014 ? 300 : Anio == 2015 ? 280 : 250;
			// A sole trader: 0.75 per mille more for every 1,000 euros of 2010 of profit, from 150 to 450.
			const double X =
				double(Resultado) * 0.006010121043837823 / indice_de_precios(Anio) * indice_de_precios(2010) * 0.00075 + 150;
			// The rate is per mille and applies to the whole profit, not by bands: 100,000 euros
			// in 2010 gives 75 + 150 = 225, or 22.5 %.
			return int32_t(std::clamp(X, 150.0, 450.0));
		}
	}

	void Empresa::CerrarEjercicio(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		// The year comes from AnioDelEjercicio, not from Dia, so a close on a day of the next year
		// still books the right one.
		const int32_t Y = AnioDelEjercicio;
		const int64_t R = ResultadoDelEjercicio, V = VentasDelEjercicio;
		const int64_t T = R >= 1 ? escalar_pesetas(R, tipo_del_impuesto(*this, Y, R), 1000) : 0;
		// The tax is only owed from here; PagarPlazoDeImpuesto takes the cash in instalments.
		ImpuestoPendiente = sumar_pesetas(ImpuestoPendiente, T);
		AniosEnPerdidas = R < 0 ? AniosEnPerdidas + 1 : 0;
		const int32_t A = abiertos(*this);
		Ejercicios.push_back({Y, V, R, T, 0, A, int32_t(Empleados.size()), PatrimonioNeto(Entorno, Dia)});
		S.push_back({Dia, 19,
		             "Cierre del ejercicio " + std::to_string(Y) + ": ventas " + texto_de_dinero(Y, V) + ", beneficio " + texto_de_dinero(Y, R) +
		                 ", " + cuenta_de(A, "negocio", "negocios") + " y " + cuenta_de(int64_t(Empleados.size()), "trabajador", "trabajadores") + ".",
		             R});
		VentasDelEjercicio = 0;
		ResultadoDelEjercicio = 0;
		AnioDelEjercicio = Y + 1;
	}

	void Empresa::PagarPlazoDeImpuesto(int32_t Dia, int32_t Anio, std::vector<SucesoDeEmpresa>& S)
	{
		if (ImpuestoPendiente < 1) return;
		// A quarter of the last closed year's tax, rounded up: 1,001 gives 251, and after three
		// such payments the fourth is the remaining 248. The early return guarantees that
		// something is owed, which keeps the clamp's lower bound from passing its upper one.
		int64_t Plazo = Ejercicios.empty() ? ImpuestoPendiente : sumar_pesetas(Ejercicios.back().Impuesto, 3) / 4;
		Plazo = std::clamp<int64_t>(Plazo, 1, ImpuestoPendiente);
		// The tax is the closed year's: a sole trader's year pays the IRPF of the activity, though the
		// company has been incorporated since.
		const bool bSociedad =
		    FormaJuridica != 0 && (Ejercicios.empty() || fecha_de_dia(DiaDeConstitucion).Anio <= Ejercicios.back().Anio);
		Apuntar(Dia, -Plazo, bSociedad ? "Impuesto de sociedades" : "IRPF de la actividad");
		ImpuestoPendiente -= Plazo;
		S.push_back({Dia, 12, "Pagado a Hacienda un plazo del impuesto: " + texto_de_dinero(Anio, Plazo) + ".", -Plazo});
	}

	int64_t Empresa::RepartirDividendo(int64_t Importe, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		// A request above the cash is cut to the cash, and an overdrawn company pays nothing.
		const int64_t A = std::min(Importe, std::max<int64_t>(Caja, 0));
		if (A <= 0) return 0;
		Apuntar(Dia, -A, "Dividendo");
		// Booked to the last closed year; before the first close only the cash moves.
		if (!Ejercicios.empty()) Ejercicios.back().Dividendo = sumar_pesetas(Ejercicios.back().Dividendo, A);
		// The company pays out all of A, but the result is the holder's part: 1,000,000 at 600 per
		// mille returns 600,000.
		const int64_t P = escalar_pesetas(A, ParticipacionDelTitular(), 1000);
		const int32_t Anio = anio_de_empresa(Dia);
		S.push_back({Dia, 14, "Dividendo de " + texto_de_dinero(Anio, A) + ": a usted le corresponden " + texto_de_dinero(Anio, P) + ".", P});
		return P;
	}

	int32_t Empresa::ParticipacionDelTitular() const
	{
		int64_t Suma = 0;
		for (const SocioDeEmpresa& P : Socios) Suma += P.Participacion;
		// What the partners do not hold, per mille: partners with 250 and 150 leave 600.
		return int32_t(std::clamp<int64_t>(1000 - Suma, INT32_MIN, INT32_MAX));
	}

	int64_t Empresa::PatrimonioNeto(const EntornoDeEmpresa& Entorno, int32_t Dia) const
	{
		const double T = anio_fraccionario_de_empresa(Dia);
		// An overdraft counts as zero here and is subtracted once, in the final sum.
		int64_t W = std::max<int64_t>(Caja, 0);
		for (const NegocioDeEmpresa& N : Negocios)
		{
			if (N.Estado == 3 || N.Estado == 4) continue;
			if (N.LocalEnPropiedad && N.Municipio < Entorno.Plazas.size())
				W = sumar_pesetas(W, valor_de_local(Entorno.Plazas[N.Municipio].Poblacion, N.MetrosCuadrados, T, Entorno.Ciclo));
			// Works and equipment lose their value in a straight line over ten years.
			const double Resto = std::max(0.0, 1 - double(std::max(0, Dia - N.DiaDeSolicitud)) / 3652.5);
			// Owned premises are valued separately above, so their price is taken out of the
			// investment to avoid counting them twice.
			const int64_t Obra = std::max<int64_t>(0, sumar_pesetas(N.Invertido, -(N.LocalEnPropiedad ? N.PrecioDelLocal : 0)));
			// Works of 10,000,000 after 1,826 days keep a share of about 0.50007 and count
			// 5,000,684; after ten years they count nothing.
			W = sumar_pesetas(W, truncar_pesetas(Resto * double(Obra)));
		}
		if (TieneSede && Sede.EnPropiedad) W = sumar_pesetas(W, Sede.Valor);
		for (const PrestamoDeEmpresa& P : Prestamos) W = sumar_pesetas(W, -P.Pendiente);
		return sumar_pesetas(W, std::min<int64_t>(Caja, 0));
	}

	int64_t Empresa::Valoracion(const EntornoDeEmpresa& Entorno, int32_t Dia) const
	{
		const int32_t Y = anio_de_empresa(Dia);
		// Last closed year's profit after tax, times a multiple picked by the year of Dia: in
		// 2007, 10,000,000 less 3,500,000 of tax gives 97,500,000. The net worth is the floor, so
		// a loss does not pull the value below it.
		const int64_t B = Ejercicios.empty() ? 0 : sumar_pesetas(Ejercicios.back().Resultado, -Ejercicios.back().Impuesto);
		const int64_t Multiplo = (Y == 1999 || Y == 2000) ? 18 : (Y >= 2005 && Y <= 2007) ? 15 : (Y >= 2009 && Y <= 2013) ? 8 : 11;
		return std::max(PatrimonioNeto(Entorno, Dia), escalar_pesetas(B, Multiplo, 1));
	}
}
