#pragma once
// Lit signs by the hour: the game mode's step hands its hour to both every frame; each
// writes its value only where it changed noticeably.
namespace mulvo::escena
{
	// The signboards of the registry: 0.2 at night, written to each lit material whose last
	// value differs by more than 0.01.
	void encender_rotulos_por_hora(double Hora);
	// Every registered lit material by the hour: the frame step's call of the same rule.
	void encender_materiales_por_hora(double Hora);
	// The lit signs of road cells: 2.5 at night, written to all of them when the shared value
	// (EncendidoActual) moves by 0.01 or more.
	void encender_luces_por_hora(double Hora);
}
