#pragma once
// The rules of the premises scene as plain numbers: the door of a premises, the room's light,
// who the people inside are (age, name, walking and swimming speed), when they look at the
// player, the paths they walk, and the texts of the bowling panel. The game mode's visit
// (Escena/MulvoPrimeraEscenaGameMode_Locales.cpp) spawns and moves the bodies with these.
#include "Edificios/interior_de_local.h"
#include "Edificios/locales.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// The door of one premises as a town actor keeps it, in engine units (cm).
	struct PuertaDeLocal
	{
		double Posicion[3] = {0, 0, 0};   // the door's spot on the sidewalk
		double Frente[3] = {0, 1, 0};     // unit vector out of the door, into the street
		Local Datos;
		int64_t Clave = 0;                // the front's key; 0 for a door that cannot be taken
	};

	// The lamps of a room: warm before 1986, cool from then on (sRGB).
	std::array<float, 3> color_de_luz_de_local(int32_t AnoDeReforma);

	// The age of a customer by the trade and the minute, from the person's seed.
	int32_t edad_de_ocupante(TipoDeLocal Tipo, int32_t Minuto, uint64_t Semilla);
	// The first name of a customer born in that year.
	std::string nombre_de_ocupante(int32_t AnoDeNacimiento, uint64_t Semilla);
	// Top walking speed (m/s) for the age, varied by the seed; never below 0.6.
	float velocidad_de_paseo(int32_t Edad, uint64_t Semilla);
	// A swimmer's base speed (cm/s) by age, and the seconds of one 23.4 m length.
	float base_de_nadador(int32_t Edad);
	float segundos_por_largo(int32_t Edad, int32_t Turno, uint64_t SemillaDelGrupo);

	// Whether a person at a spot facing Giro looks at the player this instant: within 5 m, within
	// 100 degrees of where the spot faces, and inside its own look window of the cycle.
	bool mira_al_jugador(double DistanciaM, double GiroDelPuesto, double RumboAlJugador, double Tiempo, int32_t Turno, uint64_t SemillaDelGrupo);

	// Paths inside the room (points relative to the room origin, cm). The walk from A to a spot,
	// and the side corridor of the sports hall (bPabellon) or the pool from A to B.
	using PuntoDeSala = std::array<double, 3>;
	std::vector<PuntoDeSala> camino_al_puesto(const InteriorDeLocal& I, const PuntoDeSala& A, const PuestoDeLocal& Puesto);
	std::vector<PuntoDeSala> camino_por_el_pasillo(ClaseDeInterior Clase, const PuntoDeSala& A, const PuntoDeSala& B, bool bNadador);

	// The bowling panel's texts: a side of the lane ("al centro", "3.4 a la izquierda") and the
	// power bar of 20 characters with the power in percent and the ball's speed.
	std::string lado_de_bolos(float Valor);
	// The same with the unit after the figure ("3.4 cm a la izquierda"); "al centro" has no figure and takes none.
	std::string lado_de_bolos(float Valor, std::string_view Unidad);
	std::string barra_de_fuerza(float Fuerza);
	// Running totals of the ten frames, -1 where not known yet; the score so far; the score sheet.
	std::array<int32_t, 10> puntos_por_marco(const std::vector<int32_t>& Bolas);
	int32_t puntos_de_bolos(const std::vector<int32_t>& Bolas);
	std::string hoja_de_bolos(const std::vector<int32_t>& Bolas);
}
