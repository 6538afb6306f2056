#pragma once
// What the player sets at an aircraft's controls, and the rules the frame of the player's
// own flight reads: the stick's freshness, the landing's grade, the runway's number.
#include "Aviacion/avion.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena::aviacion
{
	struct TipoDeAvion;

	struct MandosDelJugador
	{
		const TipoDeAvion* tipo = nullptr;
		Mandos mandos;
		uint8_t freno_de_aparcamiento = 0;
	};

	// A stick input is only sent while the stick moves: one older than this counts as centred.
	inline constexpr double VidaDeLaPalanca = 0.15;
	// The autopilot engages from 200 ft above the ground.
	inline constexpr double AlturaMinimaDelPilotoAutomatico = 60.96;

	struct NotaDeToma
	{
		double pies_por_minuto = 0;
		std::string_view texto;
	};
	// The grade of a touch-down at that sink rate (m/s, down positive).
	NotaDeToma nota_de_toma(double Hundimiento);

	// The painted number of a runway of that heading (rad): 1 to 36, 36 for north.
	int32_t numero_de_pista(double Rumbo);

	// The controls of a new flight at the player's hands: gear down, the take-off flap notch,
	// the parking brake on.
	MandosDelJugador mandos_para_despegar(const TipoDeAvion& Tipo);
}
