#pragma once
// The two long activities of bars and bowling alleys, darts and bowling, as
// seven-phase cycles whose phases cross-fade into each other.
#include "Modelos/postura_de_persona.h"

#include <array>

namespace mulvo::escena
{
	// Which arm works: the right one (upper arm 8, forearm 10, side +1) unless left-handed.
	struct ContextoDeCiclo
	{
		FisicoDePersona Fisico;
		float Lado = 1;
		int32_t Brazo = ArtBrazoDerecho, Antebrazo = ArtAntebrazoDerecho;
		int32_t OtroBrazo = ArtBrazoIzquierdo, OtroAntebrazo = ArtAntebrazoIzquierdo;
	};
	ContextoDeCiclo contexto_de_ciclo(const FisicoDePersona& Fisico);

	// Seven phase starts and the cycle length as an eighth value; the cross-fade half-width at each start.
	struct TablaDeFases
	{
		std::array<float, 8> Inicios;
		std::array<float, 7> Anchos;
	};
	extern const TablaDeFases fases_de_dardos; // 14.8 s
	extern const TablaDeFases fases_de_bolos;  // 11.8 s

	using PosturaDeFase = PosturaDePersona (*)(int32_t Fase, float Tiempo, const ContextoDeCiclo& Contexto);

	// The pose at a time within the cycle: the phase's own pose, blended over twice the
	// half-width across each phase boundary, weight 0.5 at the boundary itself.
	PosturaDePersona postura_por_fases(const TablaDeFases& Tabla, float Tiempo, PosturaDeFase Fase, const ContextoDeCiclo& Contexto);

	// One phase of each sequence at a time within its cycle (phases 0 to 6).
	PosturaDePersona fase_de_dardos(int32_t Fase, float Tiempo, const ContextoDeCiclo& Contexto);
	PosturaDePersona fase_de_bolos(int32_t Fase, float Tiempo, const ContextoDeCiclo& Contexto);

	inline PosturaDePersona ciclo_de_dardos(const ContextoDeCiclo& Contexto, float Tiempo)
	{
		return postura_por_fases(fases_de_dardos, Tiempo, fase_de_dardos, Contexto);
	}
	inline PosturaDePersona ciclo_de_bolos(const ContextoDeCiclo& Contexto, float Tiempo)
	{
		return postura_por_fases(fases_de_bolos, Tiempo, fase_de_bolos, Contexto);
	}
}
