#pragma once
// The province of a point: the nearest of the jittered points of a 64 km grid,
// and the fixed table of the 40 provinces it indexes.
#include <cstdint>

namespace mulvo::escena
{
	struct SemillaDeProvincia
	{
		double X = 0.0; // km
		double Y = 0.0;
		std::uint64_t Hash = 0;
	};

	struct Provincia
	{
		const char* Nombre;
		const char* Codigo; // the letters of its vehicle registrations
		std::int64_t Comunidad; // index of its autonomous community, 0..14
	};

	// One row of the province table, as the road dressing's helpers hand it on.
	struct FichaDeProvincia : Provincia
	{
	};

	inline constexpr int NumProvincias = 40;

	// The province point nearest to the kilometre (x, y).
	SemillaDeProvincia semilla_de_provincia(std::int64_t X, std::int64_t Y);
	// Row of the province table, 0..39.
	const FichaDeProvincia& provincia(std::uint64_t Fila);
	// The province that a seed point names: row Hash mod 40.
	const Provincia& provincia_de(const SemillaDeProvincia& Semilla);
}
