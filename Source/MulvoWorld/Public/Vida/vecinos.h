#pragma once
// The records of the village's population: each being with its day of timed
// stops, the removal vans, and the day's population as the village-life actor
// holds it. Positions are mm in the village's scene frame, times minutes of the
// day (0-1439); texts are views of constant texts.
#include "Terreno/ayudas_planas.h"
#include "Vida/familias_del_pueblo.h"
#include "Vida/red_de_sendas.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// What a being does at a stop.
	enum ActividadDeVecino : uint8_t
	{
		Durmiendo = 0,
		Andando = 1,
		Trabajando = 2,
		Charlando = 3,
		Comprando = 4,
		Paseando = 5,
		Pastando = 6,
		Descansando = 7,
		EnCasa = 8,
		TirandoLaBasura = 9,
		Jugando = 10,
		FueraDelPueblo = 11,
		DeMudanza = 12,
		EnLaConsulta = 13,
	};
	// The word shown for an activity; "?" for another value.
	std::string_view palabra_de_actividad(uint8_t Actividad);

	struct ParadaDeJornada
	{
		int64_t X = 0, Y = 0;
		int32_t Inicio = 0; // due at the stop
		int32_t Fin = 0;    // leaves it; below Inicio the stop runs over midnight
		uint8_t Actividad = 0;
		std::vector<PuntoDelPueblo> Camino; // the walk from the previous stop; empty when none
		uint8_t Cosa = 0; // carried on the way here: 1 shopping, 2 bag, 3 removal box, 5 site load
	};

	// Where a being's day stands at a minute: the stop it is heading for or staying at, and the
	// minutes since it left the stop before.
	struct TramoDeJornada
	{
		int64_t Parada = 0;
		double Minutos = 0.0;
	};

	struct Vecino
	{
		uint8_t Clase = 0; // 0 person, 1 dog, 2 hen, 3 cow, 4 sheep
		std::string_view Nombre;
		std::string_view Oficio;
		std::string_view Apellido;
		int32_t Hogar = -1;
		int32_t Edad = 0;
		int64_t Radio = 0; // wander radius while walking about or grazing; 0 for persons
		double Paso = 1.0;
		uint64_t Semilla = 0;
		int32_t Velocidad = 0; // mm/s
		std::vector<ParadaDeJornada> Paradas; // cyclic: after the last comes the first

		// Stop k is current from the previous stop's Fin to its own; {0, 0} without stops.
		TramoDeJornada TramoDeLaJornada(double Minuto) const;
	};

	// A stop as the build plans it, before walks and times are worked out.
	struct ParadaPrevista
	{
		int64_t Sitio = 0;
		int64_t X = 0, Y = 0;
		int32_t Inicio = 0, Fin = 0;
		uint8_t Actividad = 0;
		uint8_t Cosa = 0;
	};

	struct FurgonetaDeMudanza
	{
		int64_t X = 0, Y = 0;
		int32_t Rumbo = 0; // hundredths of a degree, 0-35999
		int32_t Inicio = 0, Fin = 0;
		uint8_t Llegan = 0; // 1 moving in, 0 moving out
	};

	struct BancoDeLaPlaza
	{
		int64_t X = 0, Y = 0;
		double Orientacion = 0.0; // degrees
	};

	struct PoblacionDelPueblo
	{
		std::vector<Vecino> Vecinos; // residents, then outsiders, tourists and animals
		std::vector<Hogar> Hogares;
		std::vector<FurgonetaDeMudanza> Furgonetas;
		RedDeSendas Red;
		int32_t Residentes = 0;
		int32_t Forasteros = 0;
	};

	// The first place of each kind but houses: slots for kinds 4, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15.
	struct IndiceDeSitios
	{
		std::array<int32_t, 14> Ranuras;
		// The first place of that kind; -1 when the village has none or the kind has no slot.
		int32_t De(uint8_t Clase) const;
	};
	IndiceDeSitios indice_de_sitios(const std::vector<SitioDelPueblo>& Sitios);
}
