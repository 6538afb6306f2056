#pragma once
// A villager as the leisure plans see him: who he is and the activities the home village offers today,
// from which his plan of the day follows, the same plan village life walks him to.
#include "Edificios/planes_de_ocio.h"
#include "Empresas/actividades_disponibles.h"

#include <cstdint>
#include <string>
#include <vector>

class AMulvoPrimeraEscenaGameMode;
class AMulvoVida;

namespace mulvo::escena
{
	struct PerfilDeVecino
	{
		int32_t indice = -1;
		std::string nombre;
		int32_t edad = 30;     // 30 when the villager is missing
		uint64_t semilla = 0;  // 0 when missing
	};

	struct ActividadesDeHoy
	{
		OcioDelMunicipio pueblo;
		int32_t dia = 0;
		std::vector<ActividadDisponible> lista;
	};

	// The profile of villager I; the empty profile for an index outside the village or without village life.
	PerfilDeVecino perfil_de_vecino(const AMulvoVida* Vida, int32_t I);
	// What the home village offers today, without the device channels; empty without a game mode.
	ActividadesDeHoy actividades_de_hoy(const AMulvoPrimeraEscenaGameMode* Modo);
	// The villager's plan of the day among those activities.
	PlanDeVecino plan_de_hoy(const PerfilDeVecino& Perfil, const ActividadesDeHoy& Hoy);
}
