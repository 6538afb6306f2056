// The company's game day: the year close on 1 January, licences and works, lay-offs,
// sales, loan instalments, the month end, tax dates, the June meeting and insolvency.
#include "Calendario/fecha_civil.h"
#include "Empresas/empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mulvo::escena
{
	std::vector<SucesoDeEmpresa> Empresa::AvanzarDia(const EntornoDeEmpresa& Entorno, int32_t Dia)
	{
		std::vector<SucesoDeEmpresa> S;
		// A day already played, or an earlier one, gives no events, so a repeated call cannot
		// charge an instalment twice. Only Dia itself is played: going from day 5 to day 8 leaves
		// 6 and 7 out, with any month end or instalment that fell on them, so callers must advance
		// one day at a time.
		if (!Existe || Liquidada || Dia <= UltimoDiaProcesado) return S;
		UltimoDiaProcesado = Dia;
		const int32_t Anio = anio_de_empresa(Dia);
		const FechaCivil F = fecha_de_dia(Dia);
		// The close comes before the day's sales and instalments, so those of 1 January are not
		// booked ahead of it.
		if (F.Dia == 1 && F.Mes == 1 && AnioDelEjercicio < F.Anio) CerrarEjercicio(Entorno, Dia, S);
		AvanzarAperturas(Entorno, Dia, Anio, S);
		ActualizarErte(Entorno, Dia, S);
		// Read after openings and lay-offs have been updated; the same snapshot then serves the
		// day's sales and the month-end quality. The type needs its full name because the method
		// of the same name hides it inside the class.
		const ::mulvo::escena::CapacidadDeGestion C = CapacidadDeGestion();
		VentasDelDia(Entorno, Dia, C);
		PagarCuotas(Dia, S);
		if (F.Dia == dias_del_mes(F.Mes, F.Anio))
		{
			CerrarMes(Dia, S);
			ActualizarCalidad(C);
		}
		if (F.Dia == 20 && (F.Mes == 4 || F.Mes == 7 || F.Mes == 10 || F.Mes == 12))
			PagarPlazoDeImpuesto(Dia, Anio, S);
		else if (F.Dia == 28 && F.Mes == 6)
			JuntaGeneral(Entorno, Dia, S);
		if (Caja < 0)
		{
			// Counts consecutive days in the red: the 91st brings insolvency, and one day ending
			// at zero or more starts the count again.
			if (++DiasEnDescubierto > 90)
			{
				ConcursoDeAcreedores(Entorno, Dia, S);
				// Leaving here keeps the loan check below from liquidating the company a second
				// time on the same day.
				return S;
			}
		}
		else
			DiasEnDescubierto = 0;
		// PagarCuotas resets the counter on payment, so this means three returned instalments in a
		// row on one loan. The break stops a second bad loan from repeating the liquidation.
		for (const PrestamoDeEmpresa& P : Prestamos)
			if (P.RecibosDevueltos > 2)
			{
				ConcursoDeAcreedores(Entorno, Dia, S);
				break;
			}
		return S;
	}

	void Empresa::AvanzarAperturas(const EntornoDeEmpresa& Entorno, int32_t Dia, int32_t Anio, std::vector<SucesoDeEmpresa>& S)
	{
		for (NegocioDeEmpresa& N : Negocios)
		{
			// Estado 0 waits for the licence, 1 is under works and 2 is open. The else lets a
			// business take one step a day, so even works of zero days would open on the next day.
			if (N.Estado == 0 && Dia >= N.DiaPrevisto)
				ConcederLicencia(N, Entorno, Dia, Anio, S);
			else if (N.Estado == 1 && Dia >= N.DiaPrevisto)
			{
				N.Estado = 2;
				N.DiaDeApertura = Dia;
				S.push_back({Dia, 3, "Inauguracion de " + nombre_de_negocio(*this, N, Entorno) + ".", 0});
			}
		}
		if (TieneSede && Sede.Estado == 1 && Dia >= Sede.DiaDeApertura)
		{
			Sede.Estado = 2;
			std::string T = "La sede abre sus puertas: la oficina ya tiene donde trabajar.";
			if (Sede.EdificioPropio)
			{
				Sede.Alquiler = 0;
				T = "Terminado el edificio de la sede: la oficina se muda a casa propia.";
			}
			S.push_back({Dia, 16, std::move(T), 0});
		}
	}

	void Empresa::ConcederLicencia(NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno, int32_t Dia, int32_t Anio, std::vector<SucesoDeEmpresa>& S)
	{
		const std::string Nombre = nombre_de_negocio(*this, N, Entorno);
		// A business taken over while running needs no works: it goes from 0 straight to 2 and
		// nothing is charged here.
		if (N.CambioDeTitular)
		{
			N.DiaDeApertura = Dia;
			N.Estado = 2;
			S.push_back({Dia, 3, "Cambio de titular hecho: " + Nombre + " ya es suyo y sigue abierto.", 0});
			return;
		}
		const FichaDeNegocio& F = ficha_de_negocio(N.Tipo);
		// Priced in the year the licence is granted, so each month of waiting can cross into a
		// dearer year.
		const int64_t Coste = truncar_pesetas(indice_de_precios(Anio) * double(F.CosteDeObra));
		if (Caja < Coste)
		{
			// Without the money the licence waits another month, and the company is told what is missing.
			N.DiaPrevisto = Dia + 30;
			// An overdraft adds to what is missing: works of 3,000,000 with -200,000 in cash lack
			// 3,200,000.
			S.push_back({Dia, 2,
			             "Licencia lista para " + Nombre + ", pero la obra y el equipamiento cuestan " + texto_de_dinero(Anio, Coste) + " y en caja hay " +
			                 texto_de_dinero(Anio, Caja) + ": faltan " + texto_de_dinero(Anio, sumar_pesetas(Coste, -Caja)) +
			                 ". La obra espera un mes (aporta dinero o pide un prestamo).",
			             0});
			return;
		}
		Apuntar(Dia, -Coste, "Obra y equipamiento: " + Nombre);
		N.Invertido = sumar_pesetas(N.Invertido, Coste);
		N.Estado = 1;
		N.DiaPrevisto = Dia + F.DiasDeObra;
		S.push_back({Dia, 2, "Licencia concedida: empiezan las obras de " + Nombre + " (" + std::to_string(F.DiasDeObra) + " dias).", -Coste});
	}

	void Empresa::ActualizarErte(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const double T = anio_fraccionario_de_empresa(Dia);
		for (EmpleadoDeEmpresa& P : Empleados)
			for (const NegocioDeEmpresa& N : Negocios)
				if (N.Id == P.Negocio)
				{
					// Worked out afresh each day, so the lay-off ends by itself once the trade's
					// consumption is above zero again. The negated comparison also lays staff off
					// if the factor is not a number. Employees whose Negocio matches no business
					// keep the flag they had.
					P.EnErte = !(factor_de_consumo(T, Entorno.Ciclo, ficha_de_negocio(N.Tipo)) > 0);
					break;
				}
		const FechaCivil F = fecha_de_dia(Dia);
		if (F.Dia == 15 && F.Mes == 3 && F.Anio == 2020)
			S.push_back({Dia, 17, "Estado de alarma: la hosteleria cierra y su plantilla pasa a un ERTE.", 0});
	}

	void Empresa::PagarCuotas(int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Anio = anio_de_empresa(Dia);
		for (PrestamoDeEmpresa& P : Prestamos)
		{
			// Instalments fall every 30 days from the start, not by calendar month: a loan begun
			// on day 100 is charged on 130, 160 and so on.
			if (P.Pendiente <= 0 || Dia <= P.DiaDeInicio || (Dia - P.DiaDeInicio) % 30 != 0) continue;
			// Nothing is taken in part: the debt stays as it was and the next attempt comes 30
			// days later.
			if (Caja < P.Cuota)
			{
				if (P.RecibosDevueltos < 255) ++P.RecibosDevueltos;
				S.push_back({Dia, 10, "Recibo del prestamo devuelto (" + std::to_string(P.RecibosDevueltos) + "): el banco llama.", 0});
				continue;
			}
			// The rate is yearly, in hundredths of a percent, hence 100 * 100 * 12 = 120000. At
			// 600 (6 %) on 1,000,000 the interest is 5,000, and an instalment of 20,000 repays
			// 15,000.
			const int64_t Interes = truncar_pesetas(double(P.InteresCentesimas) * double(P.Pendiente) / 120000.0);
			// The clamp trims the last payment to the debt left: with 8,000 pending, 40 of
			// interest and 8,000 of capital are charged. It also keeps the debt from growing when
			// interest exceeds the instalment.
			const int64_t Capital = std::clamp<int64_t>(P.Cuota - Interes, 0, P.Pendiente);
			const FichaDeBanco& B = fichas_de_banco()[size_t(banco_en_el_ano(P.Banco, Anio))];
			Apuntar(Dia, -sumar_pesetas(Interes, Capital), "Cuota del prestamo (" + std::string(B.Nombre) + ")");
			// Only the interest is a loss for the year; repaying capital lowers cash and debt
			// alike.
			ResultadoDelEjercicio = sumar_pesetas(ResultadoDelEjercicio, -Interes);
			P.Pendiente -= Capital;
			++P.CuotasPagadas;
			P.RecibosDevueltos = 0;
			if (P.Pendiente < 1) S.push_back({Dia, 11, "Prestamo pagado del todo.", 0});
		}
	}

	void Empresa::ConcursoDeAcreedores(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		(void)Entorno;
		for (NegocioDeEmpresa& N : Negocios)
			if (N.Estado != 3 && N.Estado != 4) N.Estado = 3;
		int64_t Deuda = 0;
		for (const PrestamoDeEmpresa& P : Prestamos) Deuda = sumar_pesetas(Deuda, P.Pendiente);
		// An overdraft counts as debt. INT64_MIN has no positive counterpart, so it becomes the
		// largest value instead of overflowing.
		if (Caja < 0) Deuda = sumar_pesetas(Deuda, Caja == INT64_MIN ? INT64_MAX : -Caja);
		S.push_back({Dia, 18,
		             "Concurso de acreedores: el juzgado liquida " + Nombre + sufijo_de_forma(FormaJuridica) + " con " + std::to_string(Empleados.size()) +
		                 " trabajadores (el FOGASA paga lo que se les debe). Deuda: " + texto_de_dinero(anio_de_empresa(Dia), Deuda) +
		                 (FormaJuridica != 0 ? ". La sociedad responde; lo de usted queda a salvo." : ". Como autonomo, responde con todo lo suyo."),
		             0});
		// Cleared only after the message above has counted the workers. Liquidada then makes
		// AvanzarDia return at once on later days.
		Empleados.clear();
		Ofertas.clear();
		Liquidada = true;
	}
}
