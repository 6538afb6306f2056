// A labour through its working day by the clock: where its machine is at each
// hour, the fuel it has burnt, and the progress once the owner works alone.
#include "Campo/labores.h"
#include "Campo/maquinaria.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		constexpr double FinDeLaManana = 14.0, VueltaDeLaTarde = 16.0, FinDeLaTarde = 21.0;
		constexpr double Margen = 0.25; // h the machine is on the plot before the start and after the end
	}

	double LaborDelDia::HoraDeAcabar() const
	{
		const double S = HoraDeInicio, N = Horas;
		return N > FinDeLaManana - S ? N - (FinDeLaManana - S) + VueltaDeLaTarde : S + N;
	}

	std::int32_t LaborDelDia::FaseALaHora(double H, bool RepostaAMediodia) const
	{
		const double S = HoraDeInicio, E = HoraDeAcabar();
		if (H < S - Margen || H >= E + Margen) return FaseAusente;
		if (H < S) return FaseLlegando;
		if (H >= E) return FaseAcabada;
		if (H < FinDeLaManana || H >= VueltaDeLaTarde) return FaseTrabajando;
		return RepostaAMediodia ? FaseAusente : FaseParada;
	}

	EstadoDeCombustible FincaDeLabor::Combustible(double H) const
	{
		EstadoDeCombustible C;
		const ModeloDeMaquina* M = maquina_de_tabla(Labor.Maquina);
		C.Deposito = M ? M->Combustible : 0.0;
		// A labour taken up again burns today only what is left of it.
		const double Queda = 1.0 - Labor.YaHecho;
		C.Necesario = Labor.Figuras.LitrosPorHectarea * Labor.Hectareas * Queda;
		C.Gastado = Queda > 0 ? C.Necesario * (Labor.AvanceALaHora(H) - Labor.YaHecho) / Queda : C.Necesario;
		if (C.Deposito < C.Necesario && H >= FinDeLaManana)
		{
			C.Repostado = 1;
			const double N = Labor.Horas;
			const double Manana = N > 0 ? std::clamp(std::min(std::max(FinDeLaManana - Labor.HoraDeInicio, 0.0), N) / N, 0.0, 1.0) : 1.0;
			C.Gastado -= C.Necesario * Manana;
		}
		C.Queda = std::max(C.Deposito - C.Gastado, 0.0);
		return C;
	}

	double FincaDeLabor::AvanceConDueno(const MaquinaDeLabor& M, double H) const
	{
		if (!M.DuenoSolo) return Labor.AvanceALaHora(H);
		if (!(Labor.Horas > 0)) return 1.0;
		const double D = M.HoraDelDueno;
		const double Trabajado = std::max(std::min(H, FinDeLaTarde) - std::max(D, VueltaDeLaTarde), 0.0) + std::max(std::min(H, FinDeLaManana) - std::max(D, 0.0), 0.0);
		// The day's hours do what is left of the labour (all of it unless it was taken up again).
		return std::clamp(M.AvanceDelDueno + Trabajado * (1.0 - Labor.YaHecho) / Labor.Horas, 0.0, 1.0);
	}
}
