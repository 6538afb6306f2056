// The company's month end: rents and utilities, payroll and social security, the
// businesses' monthly figures, the staff who leave, overdraft interest, and quality.
#include "Calendario/numeros_y_palabras.h"
#include "Empresas/empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"
#include "Geo/azar.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		const NegocioDeEmpresa* negocio_por_id(const std::vector<NegocioDeEmpresa>& Negocios, uint32_t Id)
		{
			for (const NegocioDeEmpresa& N : Negocios)
				if (N.Id == Id) return &N;
			return nullptr;
		}
	}

	int64_t suministros_del_mes(int32_t Anio, int32_t Metros)
	{
		// An area of 100 gives 35,000 + 25,000 = 60,000 before indexing; the clamp keeps the sum
		// inside int32_t.
		return precio_indexado(Anio, int32_t(std::clamp<int64_t>(int64_t(Metros) * 350 + 25000, 0, INT32_MAX)));
	}

	// The order matters: rents and PagarNominas fill GastosDelMes before the month's result is
	// taken, RevisarPlantilla needs the updated count of unpaid months, and overdraft interest
	// falls on the balance left after the payments. Desorden is read at the start, before anyone
	// leaves.
	void Empresa::CerrarMes(int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Anio = anio_de_empresa(Dia);
		const ::mulvo::escena::CapacidadDeGestion C = CapacidadDeGestion();
		int64_t Total = 0;
		for (NegocioDeEmpresa& N : Negocios)
		{
			if (N.Estado != 1 && N.Estado != 2) continue;
			int64_t Coste = N.Alquiler;
			if (N.Estado == 2) Coste = sumar_pesetas(Coste, suministros_del_mes(Anio, N.MetrosCuadrados));
			N.GastosDelMes = sumar_pesetas(N.GastosDelMes, Coste);
			Total = sumar_pesetas(Total, Coste);
		}
		if (TieneSede)
		{
			Total = sumar_pesetas(Total, Sede.Alquiler);
			if (Sede.Estado == 2) Total = sumar_pesetas(Total, suministros_del_mes(Anio, Sede.MetrosCuadrados));
		}
		Apuntar(Dia, -Total, "Alquileres y suministros");
		const int64_t Nominas = PagarNominas(Anio, Dia, S);
		// The wages are a cost of the year even when they could not be paid.
		ResultadoDelEjercicio = sumar_pesetas(ResultadoDelEjercicio, -sumar_pesetas(Total, Nominas));
		for (NegocioDeEmpresa& N : Negocios)
		{
			if (N.Estado == 2)
			{
				N.VentasMesAnterior = N.VentasDelMes;
				N.ResultadoMesAnterior = sumar_pesetas(N.VentasDelMes, -N.GastosDelMes);
				N.VentasAcumuladas = sumar_pesetas(N.VentasAcumuladas, N.VentasMesAnterior);
				N.ResultadoAcumulado = sumar_pesetas(N.ResultadoAcumulado, N.ResultadoMesAnterior);
				N.MesesEnPerdidas = N.ResultadoMesAnterior < 0 ? N.MesesEnPerdidas + 1 : 0;
			}
			// Reset for every state, so rent paid before opening reaches the year's result but not
			// the first open month.
			N.VentasDelMes = 0;
			N.GastosDelMes = 0;
		}
		RevisarPlantilla(Dia, Anio, C.Desorden, S);
		// 29 % a year on the overdraft, one month of it; it is no cost of the year's result.
		if (Caja < 0) Apuntar(Dia, escalar_pesetas(Caja, 29, 1200), "Intereses de descubierto");
	}

	int64_t Empresa::PagarNominas(int32_t Anio, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		if (Empleados.empty()) return 0;
		const int64_t Tasa = Anio < 2013 ? 308 : Anio <= 2022 ? 314 : 320;
		int64_t T = 0;
		for (const EmpleadoDeEmpresa& P : Empleados)
		{
			const int64_t Coste = P.EnErte ? escalar_pesetas(P.Salario, Tasa, 4000) : sumar_pesetas(P.Salario, escalar_pesetas(P.Salario, Tasa, 1000));
			for (NegocioDeEmpresa& N : Negocios)
				if (N.Id == P.Negocio)
				{
					N.GastosDelMes = sumar_pesetas(N.GastosDelMes, Coste);
					break;
				}
			T = sumar_pesetas(T, Coste);
		}
		// Paid while the balance after it stays above minus half the payroll.
		if (Caja > 0 && sumar_pesetas(Caja, -T) > -(T / 2))
		{
			// A payroll of 1,000,000 needs more than 500,000 in cash: 501,000 pays it and leaves
			// an overdraft of 499,000. There is no part payment.
			Apuntar(Dia, -T, "Nominas y Seguridad Social");
			for (EmpleadoDeEmpresa& P : Empleados) P.MesesSinCobrar = 0;
			S.push_back({Dia, 9,
			             "Pagadas las nominas de " + cuenta_de(int64_t(Empleados.size()), "trabajador", "trabajadores") + ": " + texto_de_dinero(Anio, T) +
			                 " con la Seguridad Social.",
			             -T});
		}
		else
		{
			// Wages skipped here are not kept as a debt; they raise the counter that lowers
			// satisfaction and, from two, makes people leave.
			for (EmpleadoDeEmpresa& P : Empleados)
				if (P.MesesSinCobrar < 255) ++P.MesesSinCobrar;
			S.push_back({Dia, 10, "No hay dinero para las nominas: la plantilla se queda sin cobrar este mes.", 0});
		}
		return T;
	}

	void Empresa::RevisarPlantilla(int32_t Dia, int32_t Anio, double Desorden, std::vector<SucesoDeEmpresa>& S)
	{
		std::vector<EmpleadoDeEmpresa> Quedan;
		Quedan.reserve(Empleados.size());
		for (EmpleadoDeEmpresa& P : Empleados)
		{
			const double Sat = P.Satisfaccion;
			const double Base = double(salario_de_oficio(P.Oficio, Anio));
			// With pay 10 % above the going salary, satisfaction 50 and no arrears or disorder,
			// the score is 3 + 50 + 1 = 54. Satisfaction drifts towards 60 by a tenth of the gap,
			// and a quality of 0.5 is neutral. Arrears cost 25 times the months, so the second
			// month takes 50.
			double O = (double(P.Salario) / Base - 1) * 30 + Sat + (60 - Sat) * 0.1 - double(P.MesesSinCobrar) * 25 - Desorden * 3;
			if (const NegocioDeEmpresa* N = negocio_por_id(Negocios, P.Negocio)) O += (N->Calidad - 0.5) * 6;
			P.Satisfaccion = uint8_t(std::clamp(O, 0.0, 100.0));
			// The hash depends on day and employee alone, so a replay draws the same number. A
			// multiple of 12 is also a multiple of 4, so a talent gain and a wish to leave never
			// coincide.
			const uint64_t H = mezcla64((uint64_t(int64_t(Dia) * 2890)) ^ P.Id);
			if (P.Talento < 90 && H % 12 == 0) ++P.Talento;
			const bool QuiereIrse = P.Satisfaccion < 30 && (H & 3) == 1;
			const char* Motivo = nullptr;
			// A finished contract is settled before the other reasons: whoever is made permanent
			// this month stays even with unpaid wages.
			if (P.FinDeContrato >= 0 && Dia >= P.FinDeContrato)
			{
				if (HacerFijos && int32_t(P.Actitud) + P.Talento >= 95 && !QuiereIrse)
					P.FinDeContrato = -1;
				else
					Motivo = " termina su contrato temporal y se va.";
			}
			else if (P.MesesSinCobrar >= 2)
				Motivo = " se va: lleva dos meses sin cobrar.";
			else if (QuiereIrse)
				Motivo = " se despide: ha encontrado algo mejor.";
			if (!Motivo)
			{
				Quedan.push_back(P);
				continue;
			}
			S.push_back({Dia, 7, nombre_completo(P.Id, P.Id & 1) + Motivo, 0});
		}
		Empleados = std::move(Quedan);
	}

	void Empresa::ActualizarCalidad(const ::mulvo::escena::CapacidadDeGestion& C)
	{
		const int64_t M = std::count_if(Negocios.begin(), Negocios.end(), [](const NegocioDeEmpresa& N) { return N.Estado == 2; });
		for (NegocioDeEmpresa& N : Negocios)
		{
			if (N.Estado != 2) continue;
			const ::mulvo::escena::EquipoDeNegocio E = EquipoDeNegocio(N);
			// This equals (0.6 * Cobertura + 0.4) * Aptitud * (1 - 0.7 * Desorden). Full cover,
			// aptitude 0.8 and disorder 0.5 aim at 0.52.
			double T = (0.6 * E.Cobertura + 0.4) * E.Aptitud - (0.42 * E.Cobertura + 0.27999999999999997) * E.Aptitud * C.Desorden;
			// Beyond two open businesses, one without ConMando that is not the holder's own aims
			// 15 % lower.
			if (M > 2 && NegocioDelTitular != N.Id && !E.ConMando) T *= 0.85;
			// Quality closes a fifth of the gap per call, so 0.5 aiming at 0.8 becomes 0.56.
			N.Calidad = std::clamp(N.Calidad + (T - N.Calidad) * 0.2, 0.02, 1.0);
		}
	}
}
