#pragma once
// Signals where two town streets cross, the building rectangle of a block
// inside its streets, and where the town hall stands.
#include "RedVial/punto_plano.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mulvo::escena
{
	struct Municipio;
	struct PlanMunicipal;
	struct EstadoMunicipio;

	// The road network has a junction arm of the same name in this namespace (RedVial/cruces_de_ejes.h).
	// No file includes both, but the two layouts would still share one linker name (and one set of
	// std::vector instantiations, chosen at random by the linker): the inline namespace gives the town's
	// arm a name of its own while code keeps writing escena::BrazoDeCruce.
	inline namespace calles_del_municipio
	{
		// A street piece that ends at the corner; its direction points into the crossing.
		struct BrazoDeCruce
		{
			uint8_t Orientacion = 0;
			int64_t Linea = 0;
			int64_t Manzana = 0;
			float DirX = 0, DirY = 0;
		};
	}

	// One signal at a crossing. Kinds: 0 stop, 1 give way (both on a minor arm), 2 traffic
	// light, 3 plate at the end of a one-way street flowing into the crossing, 4 plate at a
	// pedestrian street.
	struct SenalDeCruce
	{
		uint8_t Tipo = 0;
		float X = 0, Y = 0;
		float DirX = 0, DirY = 0;  // where it faces
		int32_t Fase = 0;          // lights: 1 on the x street, 0 on the y street
		float Z = 0;               // set by the town mesh from the ground
	};

	// Whether street piece (line, orientation, block) exists.
	using PiezaDeCalleExiste = std::function<bool(int64_t, uint8_t, int64_t)>;

	// Appends the signals of the crossing at corner (a x 10,000, b x 10,000).
	void senales_de_cruce(std::vector<SenalDeCruce>& Senales, const Municipio& M, int64_t A, int64_t B, const PiezaDeCalleExiste& Existe);

	// The rectangle of block (a, b) inside its four carriageways and pavements.
	struct LimitesDeSolar
	{
		float Oeste = 0, Este = 0, Sur = 0, Norte = 0;
	};

	void limites_de_solar(LimitesDeSolar& Limites, const Municipio& M, int64_t A, int64_t B);

	// The town hall's point in global mm: on the first town-hall plot that stands, 27.5 %
	// along its front and 20.5 m in from its far edge. None while the plot uses are not set up.
	std::optional<PuntoPlano> sitio_del_ayuntamiento(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E);
}
