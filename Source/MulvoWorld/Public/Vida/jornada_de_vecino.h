#pragma once
// A being's day as it is lived frame by frame: which stop the clock says it is at, the walk of
// each leg with the common speed profile, the runtime state the village-life actor keeps for it,
// and the small rules of the frame (standing people kept apart, doors opened for passers-by,
// removal vans shown during their hours). Village millimetres, minutes of the day.
#include "Terreno/ayudas_planas.h"
#include "Vida/vecinos.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The pose on a leg: mm, heading in hundredths of a degree (0-35999).
	struct PuntoDelCamino
	{
		int64_t X = 0, Y = 0;
		int32_t Rumbo = 0;
	};

	// The walk to stop k (mod the count): the previous stop's point, stop k's path, stop k's
	// point; the stop before the first is the last. Empty without stops.
	std::vector<Punto2> camino_de_parada(const Vecino& V, uint64_t K);
	double longitud_de_camino(const std::vector<Punto2>& Camino);
	// The point D mm along the walk; fewer than two points give the last one (0, 0 for none), heading 0.
	PuntoDelCamino punto_del_camino(const std::vector<Punto2>& Camino, double D);

	// Up to Pasadas passes pushing apart every pair closer than Distancia, each point half the
	// shortfall; two equal points part along a golden-angle direction. A pass that moves
	// nothing ends it.
	void separar_puntos(std::vector<Punto2>& Puntos, double Distancia, int Pasadas);

	// The runtime state of one being, parallel to the population's beings.
	struct EstadoDeSer
	{
		int64_t Parada = 0;     // the stop it walks to or stays at
		uint8_t Llegado = 1;    // it has reached that stop
		double Recorrido = 0.0; // mm walked along the current leg
		uint8_t Actividad = 7;  // shown this frame (1 walking)
		uint8_t Visible = 1;    // 0 indoors or away
		double Rapidez = 0.0;   // m/s on the leg
		int32_t Asiento = -1;   // bench seat held, -1 none
		double PosicionAlAsiento[2] = {0.0, 0.0}; // engine cm, on the way to or from the seat
		double RapidezAlAsiento = 0.0;
		uint8_t Levantarse = 0; // must leave the seat to walk on
		double Posicion[3] = {0.0, 0.0, 0.0}; // the body's position last frame, engine cm
		float TiempoDeMirada = 0.f;           // seconds left turned to PuntoDeMirada
		double PuntoDeMirada[3] = {0.0, 0.0, 0.0};
		float Altura = 0.f; // last ground height found, engine cm
		double PosicionEnObra[3] = {0.0, 0.0, 0.0};
		uint8_t EnObra = 0;
		uint8_t AlturaValida = 0; // Altura may start the next height search
	};

	// Puts the being where its timetable has it at that minute, without walking.
	void situar_vecino(EstadoDeSer& E, const Vecino& V, double Minuto);
	// Frees the seat being I holds (its entry in the seat list when it is I's).
	void liberar_asiento(std::vector<int32_t>& OcupanteDeAsiento, EstadoDeSer& E, int32_t I);

	// What the timeline gives the frame for one being.
	struct PoseDeSer
	{
		double X = 0.0, Y = 0.0; // village mm
		double Rumbo = 0.0;      // degrees
		uint8_t Cosa = 0;        // carried thing
		float Velocidad = 0.f;   // animation speed, cm/s
		bool EnParada = false;   // at its stop (the stop's behaviours may take over)
	};

	// The being's day at this minute: catches up when three or more stops behind, sets out
	// when the clock has moved on (asking a seated being to stand first), walks the leg with
	// the speed profile (people) or at a steady pace (animals). A being without stops gives
	// the zero pose and is left as it was.
	PoseDeSer paso_de_jornada(EstadoDeSer& E, const Vecino& V, double Minuto, float Dt, std::vector<int32_t>& OcupanteDeAsiento, int32_t I);

	// The minute of the day at that hour, as a real number.
	inline double minuto_del_dia(double Hora) { return Hora * 60.0; }

	// A removal van is out from Inicio (included) to Fin (excluded), and shown within 1.5 km
	// (Distancia2 the squared horizontal distance to the player, cm²).
	bool furgoneta_a_la_vista(const FurgonetaDeMudanza& F, double Minuto, double Distancia2);

	// A villager within 190 cm of the door point horizontally and 160 cm vertically keeps it busy;
	// the player keeps an open door open within 260 cm.
	bool junto_a_la_puerta(double Dx, double Dy, double Dz);
	bool jugador_junto_a_la_puerta(double Dx, double Dy);
	enum class CambioDePuerta : uint8_t { Nada, Abrir, Cerrar };
	// One frame of a house door that village life looks after: busy opens a shut door (and marks
	// it as the village's); a door the village opened closes once nobody has been at it for more
	// than 1.5 s and the player is not by it. A door the player opened is never closed here.
	CambioDePuerta paso_de_puerta(bool bOcupada, bool bCerrada, bool bJugadorCerca, float Dt, uint8_t& AbiertaPorElPueblo, float& Contador);
}
