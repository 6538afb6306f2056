#pragma once
// The level-crossing search in two steps: the road links of one kind, picked once (whether a
// national is a major road reads the settlement ground at its ends), then the crossings of each
// line's track with them, over the stretch of track that can reach a window.
#include "Ferrocarril/senales_y_pasos.h"

#include <optional>

namespace mulvo::escena::ferrovia
{
	// A road link between the centres of its two settlements' km squares, mm.
	struct EnlaceDeCruce
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		int64_t Clase = 0;
	};

	// The links of Tramos of the kind asked (major: motorways and the nationals of large towns), in
	// their order; those under 1 mm long are left out.
	std::vector<EnlaceDeCruce> enlaces_de_cruce(const std::vector<TramoDeCarretera>& Tramos, bool Principales);

	// A box, mm: only the track's segments whose box meets it are looked at, so every crossing
	// found inside it is found, in the same order, and fewer outside.
	struct VentanaDeCruces
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
	};

	// cruces_con_carreteras over links picked already.
	std::vector<CruceConCarretera> cruces_con_enlaces(const std::vector<PuntoPlano>& Via, const std::vector<EnlaceDeCruce>& Enlaces, double Holgura,
		const std::optional<VentanaDeCruces>& Ventana = std::nullopt);
}
