#pragma once
// Where a live farm machine's driving input comes from each frame (a stop to
// load the hopper with sacks, the owner's route, or the player's keys or
// stick), the route follower and the point-steering controller.
#include "Campo/labores.h"

#include <cstdint>
#include <string>

namespace mulvo::escena
{
	// The input that holds a machine still.
	inline constexpr MandoDeMaquina MandoParado{0.0, 0.45, 0.0};

	// The first pass still to work: the first the work grid finds unfinished, past those a route has driven to its end.
	std::int32_t primera_pasada_por_hacer(const LaborDelDia& L, const MaquinaDeLabor& M);
	// Passes K to K + Cuantas - 1 as the machine's route at its working speed, kept inside the plot with
	// turns it can drive, and the approach to them from where it stands.
	void poner_ruta_de_pasadas(const LaborDelDia& L, MaquinaDeLabor& M, std::int32_t K, std::int32_t Cuantas);
	// The owner's route over the passes not yet worked, from the machine's place, at the working
	// speed; none when every pass is worked.
	void poner_ruta_del_dueno(const FincaDeLabor& F, MaquinaDeLabor& M);
	// The wheel goes back to the owner: his route, or first backing up to a loose implement.
	void devolver_el_volante(const FincaDeLabor& F, MaquinaDeLabor& M);

	// What the machine of a live labour is driven by this frame of T seconds; the player's input
	// counts only while he has the wheel and does not drive the trailer tractor. Del jugador: the
	// player's own labour. A text for the player, when there is one, is left in Aviso.
	MandoDeMaquina mando_de_labor(MaquinaDeLabor& M, double T, bool DelJugador, bool LlevaRemolque, const MandoDeMaquina& DelVolante,
	                              std::string& Aviso);

	// One frame of a live labour's machine with that input: the vehicle steps, the implement's bar marks the
	// cells it sweeps while it works, the hoppers fill or empty with the area. The new cells worked.
	std::int32_t paso_de_labor_en_vivo(MaquinaDeLabor& M, const MandoDeMaquina& Mando, double T);
	// The implement's working bar where the machine stands.
	PoseDeApero barra_de_trabajo(const MovimientoDeMaquina& V);
}
