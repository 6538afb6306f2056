#pragma once
// The generated plants and rocks: broadleaf trees, conifers, shrubs, rocks and
// grass tufts, each from a 64-bit seed at three detail levels (0 full, 1
// middle, 2 coarsest). Sizes in engine units, z = 0 the ground. Every draw is
// made in a fixed order, so the same seed gives the same mesh bit for bit.
#include "Geo/malla_geo.h"

#include <cstdint>
#include <string>

namespace mulvo::escena
{
	struct FormaDeVegetal
	{
		geo::MallaGeo Madera;  // trunk, stems and branches: first section
		geo::MallaGeo Follaje; // foliage: second section
		float Altura = 0;        // highest vertex z of both meshes, at least 0
		float RadioDeTronco = 0; // trunk base radius (0 for shrubs)
		float BaseDeCopa = 0;    // where the crown begins (0 for shrubs)

		// The trunk's radius and its bare height, as the plant meshes size the trunk's capsule.
		float RadioDelTronco() const { return RadioDeTronco; }
		float AlturaDelTronco() const { return BaseDeCopa; }
	};

	FormaDeVegetal forma_de_frondosa(uint64_t Semilla, int32_t Detalle);
	FormaDeVegetal forma_de_conifera(uint64_t Semilla, int32_t Detalle);
	FormaDeVegetal forma_de_arbusto(uint64_t Semilla, int32_t Detalle);
	geo::MallaGeo malla_de_roca(uint64_t Semilla, int32_t Detalle);
	geo::MallaGeo malla_de_hierba(uint64_t Semilla, int32_t Detalle);

	// A street planter: an earth box 110 wide and 40 high holding a noisy foliage mass,
	// z = 0 the ground, the box centred on the origin.
	geo::MallaGeo malla_de_jardinera(uint64_t Semilla);

	// Tangents of both meshes, then the height from their vertices.
	void terminar_forma(FormaDeVegetal& Forma);

	// The model builders' generator: each draw adds 0xD1B54A32D192ED03 to the state and
	// takes SplitMix64 of it; a uniform is the top 24 bits over 2^24, in [0, 1).
	uint64_t siguiente_sorteo(uint64_t& Estado);
	float siguiente_uniforme(uint64_t& Estado);
	float uniforme_entre(uint64_t& Estado, float A, float B);

	// The seed and cached-mesh name ("SM_Mulvo_frondosa_0") of a generated plant of kind
	// 0 broadleaf, 1 conifer, 2 shrub, 3 rock, 4 grass and variant 0 to 2.
	uint64_t semilla_de_vegetal(uint8_t Tipo, int32_t Variante);
	std::string nombre_de_malla_de_vegetal(uint8_t Tipo, int32_t Variante);
}
