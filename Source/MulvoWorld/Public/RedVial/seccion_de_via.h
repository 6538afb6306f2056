#pragma once
// The cross-section of a road: the one place where the look of each kind of
// road is decided (lanes, shoulders, median, speed, flags). Everything that
// needs a width reads it from here rather than from the road's kind.
#include "RedVial/punto_plano.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;

	struct SeccionDeVia
	{
		uint8_t Codigo = 0; // 0 to 12; 0 and 9 are the motorways, 9 with tolls
		int32_t Carriles = 0; // lanes per direction
		double AnchoDeCarril = 0.0;
		double ArcenExterior = 0.0;
		double ArcenInterior = 0.0;
		double SemiMediana = 0.0; // measured from the axis
		// 0 no median, 1 guardrails both sides, 2 concrete barrier, 3 wide grass.
		uint8_t TipoDeMediana = 0;
		int32_t Velocidad = 0; // km/h
		// 0 grassed median, 2 earth track; 1, 3 and 4 for the dressing.
		std::array<bool, 5> Marcas{};

		// The same values as the roadside dressing reads them.
		int32_t CarrilesPorSentido() const { return Carriles; }
		double MedianaMedia() const { return SemiMediana; }
		bool BarreraCentral() const { return Marcas[0]; }
		bool ConBiondas() const { return Marcas[1]; }
		bool Iluminada() const { return Marcas[3]; }

		friend bool operator==(const SeccionDeVia&, const SeccionDeVia&) = default;
	};

	// The base row of a kind and the dual-carriageway flag.
	SeccionDeVia seccion_tipo_de_via(uint64_t Clase, bool GranCiudad);
	// The base row with the variant applied (only for the kind it belongs to).
	SeccionDeVia seccion_de_via(uint64_t Clase, bool GranCiudad, uint8_t Variante);
	SeccionDeVia seccion_del_eje(const EjeVia& Eje);

	// Lanes x lane width + both shoulders + half median.
	double semi_ancho_de_seccion(const SeccionDeVia& S);
	// Lateral offset of the outer edge of the outermost lane.
	double borde_de_calzada(const SeccionDeVia& S);
	// Lateral offset of the centre of the outermost lane.
	double centro_del_carril_exterior(const SeccionDeVia& S);

	// An exit offered at a junction: its direction first, its axis (or none) last.
	struct BrazoDeAcceso
	{
		PuntoPlano Direccion;
		const EjeVia* Eje = nullptr;
	};

	// Drops the exits that cannot be taken coming along D: those pointing back
	// against D, and motorway carriageways that run the wrong way relative to E.
	// Keeps the order of the others; returns how many went.
	std::size_t descartar_brazos_sin_acceso(std::vector<BrazoDeAcceso>& Brazos, PuntoPlano D, PuntoPlano E);
}
