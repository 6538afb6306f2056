#pragma once
// The pure half of the village's daily population build: everything the village-life actor
// needs before it spawns a single body (the day's population, the building workers, the bench
// spots and the footpaths to pave). It reads only its own copy of the inputs, so it may run on
// a worker thread while the game goes on.
#include "Edificios/tecnologias.h"
#include "RedVial/eje_via.h"
#include "Vida/bancos_y_sendas.h"
#include "Vida/calles_del_pueblo.h"
#include "Vida/poblacion_del_dia.h"
#include "Vida/trafico_del_pueblo.h"

#include <optional>
#include <vector>

namespace mulvo::escena
{
	struct EncargoDelPueblo
	{
		std::vector<SitioDelPueblo> Sitios;
		std::vector<EjeVia> Carreteras; // the roads around the village
		int64_t CentroX = 0, CentroY = 0; // the village centre, for the traffic
		int32_t Dia = 0;
		uint64_t Semilla = 0;  // the population seed
		double Ritmo = 1.0;    // the pace of the day, at least 1
		std::vector<int32_t> Entregas;  // deliveries at the building site, minutes
		std::vector<TramoDeAcera> Aceras; // sidewalks of the finished street works
		std::vector<EjeVia> Calles;       // every street work, as road axes
		std::vector<GlorietaDelPlan> Glorietas; // the village's roundabouts built by the day
		std::optional<RegistroDelCurso> Curso;
		bool bHayModo = true; // a game mode is reachable: benches are laid, the day's road incidents apply
	};

	struct PuebloDelDia
	{
		PoblacionDelPueblo Poblacion;
		int32_t PrimeraObra = -1;
		std::vector<int32_t> NumeroDeObrero;
		std::vector<BancoDeLaPlaza> Bancos;
		std::vector<SendaPavimentada> Sendas;
		std::vector<RecorridoDeTrafico> Trafico;
	};

	// Each being whose role is exactly "obrero" gets the next ordinal from 0; the others -1.
	std::vector<int32_t> numero_de_obrero(const std::vector<Vecino>& Vecinos);

	PuebloDelDia pueblo_del_dia(const EncargoDelPueblo& Encargo);
}
