#pragma once
// The rules of a frame of a jump that do not need the world: the toggles the stick asks for, the
// posture in free fall, who opens the canopy and when, the physics in steps of 0.01 s, the body's
// pitch and the landing written into the jump log.
#include "Aviacion/salto_en_paracaidas.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	struct LibroDeSaltos;
}

namespace mulvo::escena::aviacion
{
	// Left and right toggle targets of the stick (forward, sideways); pulling back brakes both
	// except in free fall.
	std::array<double, 2> objetivo_de_mandos(const EstadoDeSalto& Salto, const std::array<double, 2>& Palanca);
	// The free-fall posture of the stick's forward axis, or of the order (0 belly, 1 tracking,
	// 2 head down; negative: none).
	uint8_t postura_de_caida(double Adelante, int32_t Pedida);

	inline constexpr uint8_t AvisoDeAltimetro = 1;          // the 1,700 m call
	inline constexpr uint8_t AbreElInstructorDelTandem = 2; // at 1,500 m
	inline constexpr uint8_t TiraElInstructor = 4;          // an AFF student at 1,200 m
	// In free fall at that height above the ground: the call and the openings (the jumper's own
	// below AlturaPropia); returns the notices due.
	uint8_t apertura_del_salto(EstadoDeSalto& Salto, double Altura, double AlturaPropia);
	// The jumper's own opening now ("abrir"); nothing for a tandem or out of free fall.
	bool abrir_ahora(EstadoDeSalto& Salto);
	// V seconds of physics with the toggles, in steps of 0.01 s (the last shorter); the steps made.
	int32_t avanzar_salto(EstadoDeSalto& Salto, double V);
	// Pitch of the body, degrees.
	double cabeceo_del_saltador(const EstadoDeSalto& Salto);
	// The landing at that distance from the target into the log; true when an AFF level passes.
	bool anotar_salto(LibroDeSaltos& Libro, const EstadoDeSalto& Salto, double Distancia);
}
