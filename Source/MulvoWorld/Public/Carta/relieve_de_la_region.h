#pragma once
// The readings of the generated region that the town measures and the
// natural areas take: node heights, the smooth field and place names. They
// are handed in, so the scene model can run on the region's own functions or
// on a small made-up relief.
#include <cstdint>
#include <functional>
#include <string>

namespace mulvo::escena
{
	struct RelieveDeLaRegion
	{
		// Height in metres of a 1 km lattice node, negative in the sea.
		std::function<int64_t(int64_t, int64_t)> AlturaDeNodo;
		// Smooth field of a node, 0 to 4,000.
		std::function<int64_t(int64_t, int64_t)> CampoSuaveDeNodo;
		// Place name of a hash; the coastal flag keeps " del Mar" endings.
		std::function<std::string(uint64_t, bool)> NombreDeLugar;
	};

	// The readings of the generated region itself.
	const RelieveDeLaRegion& relieve_generado();
}
