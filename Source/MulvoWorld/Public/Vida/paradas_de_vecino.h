#pragma once
// What a being does at its stop rather than walking: where a chatting villager faces on the
// square's grid, the figure an animal roams about its stop, where each building worker stands
// or carries at the site, when a villager glances at the player or around, and where a bench's
// seats lie. Village millimetres; T the village-life actor's clock in seconds.
#include "Aldea/obra_del_pueblo.h"
#include "Terreno/ayudas_planas.h"
#include "Vida/vecinos.h"

#include <cstdint>

namespace mulvo::escena
{
	// The 3.2 m grid of a place, centred in it and 2.5 m clear of its edges.
	struct RejillaDeSitio
	{
		double OrigenX = 0.0, OrigenY = 0.0;
		int64_t Columnas = 1, Filas = 1;
	};
	// A place too small for the margins keeps one node at its centre.
	RejillaDeSitio rejilla_de_sitio(const SitioDelPueblo& Sitio);
	// The grid node nearest to (x, y), whole millimetres.
	Punto2 nodo_de_rejilla(const RejillaDeSitio& Rejilla, double X, double Y);

	// An animal about its stop: the offset (mm) on a Lissajous figure and the heading of travel (degrees).
	struct PasoDeAnimal
	{
		double X = 0.0, Y = 0.0;
		double Rumbo = 0.0;
	};
	// The radius is the being's own, or 4 m grazing and 2.5 m walking about when it has none.
	PasoDeAnimal paseo_de_animal(int64_t Radio, uint8_t Actividad, uint64_t Semilla, double T);

	// A building worker's spot in the building's own frame (mm), what it does and carries.
	struct PuestoEnObra
	{
		double X = 0.0, Y = 0.0;
		uint8_t Actividad = Trabajando;
		uint8_t Cosa = 0; // 4 bricks, 5 a load, 6 bars, 7 tiles
	};
	// Worker w at time T: chatting by the pile while the works are stopped, the first worker at a
	// lorry being unloaded, at its wall point on the upper floor and once the works are done, and
	// otherwise a 40 s round carrying the stage's material from the pile to the wall and back.
	PuestoEnObra puesto_en_la_obra(const ObraDelPueblo& Obra, int64_t W, double T);

	// Normal gaze: a villager within 5 m glances at the player for a moment in every period of
	// 6 to 10 s, the longer the nearer (Metros the horizontal distance).
	bool ojeada_al_jugador(uint64_t Semilla, double T, double Metros);
	// The glance about what a villager faces: -30 to 30 degrees, changing every 2.5 to 4.5 s.
	double angulo_de_ojeada(uint64_t Semilla, double T);

	// Whether a person at stop k (its activity, its age) goes to sit on a bench: resting nine times
	// in ten, chatting one in five (seven in ten from 65 on).
	bool quiere_sentarse(uint8_t Actividad, int64_t Parada, uint64_t Semilla, int32_t Edad);
	// Seat Lado (0 or 1) of a bench: 300 mm either side of its middle and 60 mm behind its front.
	Punto2 punto_de_asiento(const BancoDeLaPlaza& Banco, int32_t Lado);
}
