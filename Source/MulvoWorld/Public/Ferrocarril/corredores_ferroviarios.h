#pragma once
// The strips of land kept clear along the train lines: straight reserved
// segments with a half width, with room beyond the ends of built lines for
// their stub tracks. A line under works reserves as far as it has progressed.
#include "Ferrocarril/disposicion_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"
#include "Ferrocarril/linea_de_transporte.h"
#include "Municipios/calles.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// The key of the railway's list among the reserved segments of the game mode.
	inline constexpr uint64_t ClaveDeCorredores = 4269215514u;

	// The length (m) of an axis of length L that a line reserves in game year Anos (a real number).
	double longitud_reservada(const LineaDeTransporte& Linea, double L, double Anos);

	// One reserved stretch: its ends and their heights, and the half width kept clear either side.
	struct TramoReservado
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
		double Z0 = 0.0, Z1 = 0.0;
		double MedioAncho = 0.0;

		friend bool operator==(const TramoReservado&, const TramoReservado&) = default;
	};

	// Segments in mm relative to the origin (heights relative to its z). Simplificados, when given, holds
	// ejes_de_corredor(Ejes) worked out before: the same segments, without simplifying again.
	std::vector<TramoReservado> corredores_ferroviarios(const std::vector<LineaDeTransporte>& Lineas, const std::map<uint64_t, EjeFerroviario>& Ejes,
		const std::map<uint64_t, DisposicionDeVia>& Disposiciones, const std::function<uint8_t(const LineaDeTransporte&)>& Estado, int32_t Dia,
		double OrigenX, double OrigenY, double OrigenZ, const std::map<uint64_t, EjeFerroviario>* Simplificados = nullptr);

	// The simplified axis each corridor follows, by line: it depends on the axis alone.
	std::map<uint64_t, EjeFerroviario> ejes_de_corredor(const std::map<uint64_t, EjeFerroviario>& Ejes);

	// Same count and every end and height within 1 mm; the half widths are not compared.
	bool mismos_corredores(const std::vector<TramoReservado>& A, const std::vector<TramoReservado>& B);

	// The stretches as the segments placements keep clear of, which hold the full width.
	std::vector<TramoDeCalle> tramos_de_corredores(const std::vector<TramoReservado>& Corredores);
}
