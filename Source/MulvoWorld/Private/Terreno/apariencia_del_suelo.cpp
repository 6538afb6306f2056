/*
 * Blends weather into a ground look: wetness darkens and smooths the base first, then the stronger
 * of snow and standing water is laid over the result.
 */
#include "Terreno/apariencia_del_suelo.h"

#include <algorithm>

namespace mulvo::escena
{
	double rugosidad_minima(std::uint8_t Material)
	{
		// agua, arena, asfalto, goma, hierba, hormigon, ladrillo, madera, metal_desnudo,
		// metal_pintado, nieve, plastico, roca, teja, tela, tierra, vidrio
		static constexpr double TablaDeMateriales[17] = {0.0, 0.5, 0.7, 0.6, 0.45, 0.6, 0.55, 0.35, 0.1,
		                                       0.2, 0.35, 0.2, 0.5, 0.5, 0.6, 0.55, 0.0};
		return Material < 17 ? TablaDeMateriales[Material] : 0.0;
	}

	void superficie_con_tiempo(AspectoDeSuelo& Out, const AspectoDeSuelo& Base, const TiempoDelSuelo& Tiempo)
	{
		Out = Base;
		const double Mojado = std::clamp(static_cast<double>(Tiempo.Humedad) * 0.001, 0.0, 1.0);
		for (double* C : {&Out.R, &Out.G, &Out.B}) *C = *C + (0.55 * *C - *C) * Mojado;
		// Wetness takes off at most 0.3, stopping at the floor of the material. Asphalt at 0.85
		// has a floor of 0.7, so half wet it gives 0.775.
		Out.Rugosidad = Out.Rugosidad + (std::max(rugosidad_minima(Out.Material), Out.Rugosidad - 0.3) - Out.Rugosidad) * Mojado;

		// Snow covers fully at 20000 and water at 3000; a tie goes to snow.
		const double Nieve = std::clamp(static_cast<double>(Tiempo.Nieve) * 0.00005, 0.0, 1.0);
		const double Agua = std::clamp(static_cast<double>(Tiempo.Agua) / 3000.0, 0.0, 1.0);
		AspectoDeSuelo Capa;
		if (Nieve >= Agua)
		{
			Capa.Material = MaterialNieve;
			Capa.R = 0.8; Capa.G = 0.82; Capa.B = 0.85;
			Capa.Rugosidad = 0.5;
		}
		else
		{
			Capa.Material = MaterialAgua;
			Capa.R = 0.03; Capa.G = 0.045; Capa.B = 0.07;
			Capa.Rugosidad = 0.05;
		}
		const double K = std::max(Nieve, Agua);
		// With no cover, Cubierta and Extra keep the values of Base.
		if (K == 0.0) return;
		Out.R = Out.R + (Capa.R - Out.R) * K;
		Out.G = Out.G + (Capa.G - Out.G) * K;
		Out.B = Out.B + (Capa.B - Out.B) * K;
		Out.Rugosidad = Out.Rugosidad + (Capa.Rugosidad - Out.Rugosidad) * K;
		Out.Extra = Out.Extra + (Capa.Extra - Out.Extra) * K;
		Out.Cubierta = K;
		// Colours blend gradually, but the material changes only under full cover.
		if (K >= 1.0) Out.Material = Capa.Material;
	}
}
