#pragma once
// The boundaries between the rustic parcels around the home that may carry a
// fence, each stretch with the kind of fence that stands there.
#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	enum ClaseDeCerca : std::uint8_t
	{
		CercaMojones = 1,  // boundary markers only
		CercaAlambre = 2,  // wire on posts
		CercaPiedra = 3,   // dry-stone wall
		CercaMalla = 4,    // wire mesh, from 1985 on
	};

	// A stretch of boundary in scene millimetres: horizontal towards growing x or vertical towards growing y.
	struct LindeDeFinca
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		ClaseDeCerca Clase = CercaMojones;
	};

	// Asked at the middle of every piece of boundary: may a fence stand there?
	using PuedeCercarse = std::function<bool(const double& X, const double& Y)>;

	// Every fenceable stretch between two rustic parcels of the cells whose
	// centre lies within Radio of the home, cells west to east and south to
	// north, each cell's south edge before its west edge. An empty predicate accepts every piece.
	std::vector<LindeDeFinca> lindes_de_fincas(std::uint64_t Semilla, std::int64_t Radio, std::int32_t Ano, const PuedeCercarse& Puede);
}
