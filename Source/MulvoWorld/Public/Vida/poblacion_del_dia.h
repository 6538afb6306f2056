#pragma once
// The whole population of one game day: the footpath graph, the households,
// every resident's itinerary, then the outsiders, tourists, removal vans and
// animals. Everything is drawn from the population seed, the day and each
// member's seed, so the same day of the same village is always the same.
#include "Calendario/reloj.h"
#include "Edificios/tecnologias.h"
#include "Vida/itinerarios.h"
#include "Vida/sendas_del_pueblo.h"
#include "Vida/vecinos.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// What the day's plans see of the village and the day.
	struct DiaDelPueblo
	{
		const std::vector<SitioDelPueblo>* Sitios = nullptr;
		int32_t Dia = 0;
		bool Laborable = true;
		uint64_t Semilla = 0;       // the population seed
		uint64_t SemillaDelDia = 0; // drawn from the day and the population seed
		const std::vector<int32_t>* Entregas = nullptr; // minutes at which deliveries reach the building site
		IndiceDeSitios Indice{};
		int64_t Plaza = -1;   // the square
		int64_t Parada = -1;  // the bus stop, or the square without one
		bool Sabado() const { return dia_de_la_semana(Dia) == 5; }
		bool Domingo() const { return dia_de_la_semana(Dia) == 6; }
	};

	// The working day of a fixed job ("tendero", "mozo del almacen", "hortelano")
	// appended to Paradas; false on the job's day off, with nothing appended.
	bool jornada_de_puesto(const DiaDelPueblo& Dia, std::string_view Oficio, int64_t Puesto, int64_t Casa, uint64_t H,
	                       std::vector<ParadaPrevista>& Paradas);

	// An outsider person from ordinal N, counted in Forasteros; the caller plans its stops.
	Vecino vecino_de_fuera(PoblacionDelPueblo& P, uint64_t Semilla, std::string_view Oficio, uint64_t N);
	// An animal (or, kind 0, a person without a day) that stays at one point all day.
	void anadir_animal(PoblacionDelPueblo& P, uint64_t Semilla, uint8_t Clase, int64_t X, int64_t Y, int64_t Radio, int32_t Velocidad, uint64_t N);

	// The beings who do not live in the village, the removal vans and the animals, after the residents.
	void forasteros_del_pueblo(const DiaDelPueblo& Dia, const ContextoDeJornadas& Ctx, bool TenderoDelPueblo);

	// The day's beings for the graph and households already in the population:
	// residents, then outsiders, vans and animals. Nobody without a square.
	void vecinos_del_dia(PoblacionDelPueblo& Pob, const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, uint64_t Semilla, double Ritmo,
	                     const std::vector<int32_t>& Entregas);

	PoblacionDelPueblo poblacion_del_dia(const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, uint64_t Semilla, double Ritmo,
	                                     const std::vector<int32_t>& Entregas, const std::vector<TramoDeAcera>& Aceras,
	                                     const RegistroDelCurso* Curso);
}
