#pragma once
// Small rules of the scene that placement, power lines, petrol stations,
// ticket prices and the natural-area labels call.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EspacioNatural;
	struct MarcaDeCarburante;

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

	// A straight run of a power line.
	struct TiradaDeLinea
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
		uint8_t Tipo = 0; // 1 main line, 0 minor
	};
	// Span of a line kind: 400 m for main lines, 350 m for the others.
	double vano_de_linea(uint8_t Tipo);
	// Spans of the run, rounded up, at least one.
	int64_t numero_de_vanos(const TiradaDeLinea& Tirada);

	// An area protects from the month it was declared in; never when it was not.
	bool protegido_en(const EspacioNatural& Espacio, int32_t Mes);

	// Charging class of a year's petrol stations: 0, 1, 2, or 4 from 2023 (there is no 3).
	uint8_t cargadores_por_ano(int32_t Ano);
	// The brand a petrol station sells in a year: the one it had in 2007, redrawn for one station in five from 2008.
	const MarcaDeCarburante& marca_de_gasolinera(uint64_t Hash, int32_t Ano);

	// The fare in pesetas: the price per km rounded to 5 pesetas, at least the minimum fare.
	int32_t precio_del_billete(uint8_t TipoDeLinea, double Kilometros);
}
