#pragma once
// Small rules of the scene that placement and petrol stations call.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// A road segment of the village layout, mm.
	struct SegmentoDeCalle
	{
		int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		int64_t SemiAncho = 0;
	};

	// False when the segment a-b passes closer than clearance + half width to a road segment (crossing counts as 0).
	bool segmento_libre_de_ejes(const std::vector<SegmentoDeCalle>& Calles, const int64_t A[2], const int64_t B[2], int64_t Holgura);

	struct ProyeccionEnSegmento
	{
		double T = 0.0;  // along the segment, clamped to 0..1
		double D2 = 0.0; // squared distance to the point at T
	};
	void proyectar_en_segmento(ProyeccionEnSegmento& Salida, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t PX, int64_t PY);

	// Charging class of a year's petrol stations: 0, 1, 2, or 4 from 2023 (there is no 3).
	uint8_t cargadores_por_ano(int32_t Ano);
}
