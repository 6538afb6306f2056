#pragma once
// The fuselage shell both cockpit builders line: section points, the tail rise, and a run
// of quads between stations with per-quad window and colour choices.
#include "Aviacion/cabina_de_avion.h"

#include <functional>
#include <utility>

namespace mulvo::escena::aviacion
{
	// Rise of the section centre in the tail, metres.
	double subida_de_cola(const FormaDeAvion& F, double T);

	struct CascoDeCabina
	{
		const FormaDeAvion& Forma;
		double XMorro = 0;
		int32_t Segmentos = 32;
		double Escala = 0.5;
		bool HaciaDentro = false; // a lining seen from inside; else an outer skin
		// Centre of the quad on the outer skin: normalised height n and across coordinate a.
		std::function<bool(double TMedio, double N, double A)> EsVentana;
		// Sum of the heights of two opposite corners, tail rise included.
		std::function<geo::ColorLineal(double SumaDeAlturas)> Color;
	};

	// One quad per station interval and angular segment; returns the windows left out.
	int32_t anadir_casco(geo::MallaGeo& M, const CascoDeCabina& Casco, const std::vector<std::pair<double, double>>& Tramos);
	// Intervals of Paso / L from T0, the last cut at T1; none when fewer than one fits.
	std::vector<std::pair<double, double>> tramos_de_casco(double T0, double T1, double Paso, double Longitud);
}
