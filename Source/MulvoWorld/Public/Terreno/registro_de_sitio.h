#pragma once
// The overhead power lines of the region, drawn from town to town: around a
// 32 km zone, the towns of the 5 x 5 zones and the main and minor lines
// between neighbouring towns, chosen from the towns' keys so that every visit
// gives the same lines.
#include "Terreno/municipio.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mulvo::escena
{
	struct EnlaceDeSitio
	{
		double X0 = 0.0, Y0 = 0.0; // beside the first town, mm
		double X1 = 0.0, Y1 = 0.0; // beside the second
		uint64_t Firma = 0;        // the pair's hash
		uint8_t Principal = 0;     // 1 a main line, 0 a minor one
		friend bool operator==(const EnlaceDeSitio&, const EnlaceDeSitio&) = default;
	};

	struct PuebloDelSitio
	{
		double X = 0.0, Y = 0.0; // town centre, mm
		double Radio = 0.0;      // mm
		friend bool operator==(const PuebloDelSitio&, const PuebloDelSitio&) = default;
	};

	struct RegistroDeSitio
	{
		std::vector<EnlaceDeSitio> Enlaces;
		std::vector<PuebloDelSitio> Pueblos;
		friend bool operator==(const RegistroDeSitio&, const RegistroDeSitio&) = default;
	};

	// The same for either order of the two town keys.
	uint64_t firma_de_pareja(uint64_t A, uint64_t B);
	// The line between two neighbouring towns, if they get one; a diagonal pair needs a rarer hash.
	std::optional<EnlaceDeSitio> enlace_entre_pueblos(const Municipio& Q, const Municipio& S, bool Diagonal);
	// The record of the zone that holds (x, y) mm.
	RegistroDeSitio registro_de_sitio(double X, double Y);
}
