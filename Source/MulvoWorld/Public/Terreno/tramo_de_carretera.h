#pragma once
// The regional road link between the settlements of two 32 km zones, as far
// as the ground needs it: its end nodes, its class and the grade test along
// the straight line that decides the class.
#include <cstdint>
#include <optional>

namespace mulvo::escena
{
	struct TramoDeCarretera
	{
		std::int64_t X0 = 0; // km node of the first settlement (the zone given first)
		std::int64_t Y0 = 0;
		std::int64_t X1 = 0; // km node of the second settlement
		std::int64_t Y1 = 0;
		std::int64_t Clase = 0;           // 0 autopista .. 4 pista
		std::int64_t PendienteMaxima = 0; // per mille

		friend bool operator==(const TramoDeCarretera&, const TramoDeCarretera&) = default;
	};

	// Within Pendiente per mille at every km step, and never more than two sea nodes in a row.
	bool trazado_viable(std::int64_t X0, std::int64_t Y0, std::int64_t X1, std::int64_t Y1, std::int64_t Pendiente);
	// The link between the settlements of two zones; none without both
	// settlements or when no class up to "pista" passes the grade test.
	std::optional<TramoDeCarretera> tramo_entre_nodos(std::int64_t ZX0, std::int64_t ZY0, std::int64_t ZX1, std::int64_t ZY1);
}
