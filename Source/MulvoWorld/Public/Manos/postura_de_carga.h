#pragma once
// Where the walking player's hands hold what they carry, in front of the camera.
#include "Manos/manos_del_explorador.h"

namespace mulvo::escena
{
	// Empty hands hang out of view; a load is held up between them, a heavy one (both hands)
	// lower and wider apart.
	PosturaDeManos postura_de_carga(uint8_t Cosa, int32_t Cantidad, double Kg);
}
