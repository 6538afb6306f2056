#pragma once
// The surface of a plot whose labour is simulated live, drawn again as its work grid fills.
struct FTransform;

#include <cstdint>

class AMulvoPrimeraEscenaGameMode;

namespace mulvo::escena
{
	// Hands the plot's surface at its live share to a worker when the share has moved enough; the
	// farm step puts it up in place of the old one. False when nothing was started.
	bool superficie_en_vivo(AMulvoPrimeraEscenaGameMode& Modo, std::uint64_t Id, const FTransform& Marco);
}
