#pragma once
// The whole town mesh of one municipality for the current month and the player's
// position: plots, streets and their signals, bypass, sports ground and signs.
#include "Municipios/calles.h"
#include "Edificios/fechas_de_tecnologia.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct Municipio;
	struct PlanMunicipal;
	struct EstadoMunicipio;
	struct LocalDelJugador;

	// Engine units in the town's frame (origin at the municipality's centre). Apart from
	// the player's premises, whose fronts are recorded in Locales, it changes nothing: the
	// same inputs give the same mesh. An empty height sampler reads as flat ground at 0.
	MallaMunicipio malla_de_municipio(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, const MuestreoDelSuelo& Altura,
	                                  float JugadorX, float JugadorY, float radio_de_detalle, float radio_cercano, uint64_t Semilla,
	                                  const std::vector<ViaQueCruza>& Vias, const FechasDeTecnologia& Fechas, std::vector<LocalDelJugador>* Locales);

	// The street lists of that mesh (its Calles and Tramos) without making it: they read neither the
	// ground nor the player's position, so a town's streets can shape the ground before its mesh stands.
	struct CallesDeLaMalla
	{
		std::vector<CalleDeMalla> Calles;
		std::vector<TramoDeMalla> Tramos;
	};
	CallesDeLaMalla calles_de_la_malla(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, const std::vector<ViaQueCruza>& Vias);
}
