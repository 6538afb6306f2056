#pragma once
// The towns the company can work in and this game's property cycle: from the game
// world (the home village and the towns in the order the player first visited them),
// or a fixed list of twelve towns when no world is running.
#include "Empresas/empresa.h"
#include "Terreno/municipio.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mulvo::escena
{
	// The boom's shift, the crash's depth and the boom's height drawn from a game seed.
	CicloEconomico ciclo_de_la_semilla(uint64_t Semilla);

	// What the world says of the home village.
	struct AldeaDeEmpresa
	{
		std::string Nombre;
		double Poblacion = 0;   // recorded; 0 or less takes the municipality's own
		double Paro = 0.18;
		const ::mulvo::escena::Municipio* Municipio = nullptr;
		int64_t X = 0, Y = 0;   // its point, mm
	};
	// A visited town: the municipality it resolves to (null when none stands there any more)
	// and its current state's figures.
	struct VisitaDeEmpresa
	{
		const ::mulvo::escena::Municipio* Municipio = nullptr;
		double Poblacion = 0;
		double Paro = 0;
	};
	// Town 0 is the home village (1,000 inhabitants at 18 % without one); each visit that
	// resolves adds a town measured from the home point. Every town counts 300 people at least.
	EntornoDeEmpresa entorno_del_mundo(uint64_t Semilla, const std::optional<AldeaDeEmpresa>& Aldea, const std::vector<VisitaDeEmpresa>& Visitas);

	// The twelve fixed towns, for a company without a running world.
	EntornoDeEmpresa entorno_de_prueba(uint64_t Semilla);
}
