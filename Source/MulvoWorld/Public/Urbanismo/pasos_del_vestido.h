#pragma once
// The passes of a road cell's dressing after the road walk, in the order the
// dressing runs them. Each adds its own lists to the cell record; until its own
// work lands each leaves the record as it is.
#include "Celdas/mallas_de_celda.h"
#include "Urbanismo/red_de_celda.h"
#include "RedVial/piezas_de_estructura.h"
#include "RedVial/punto_plano.h"
#include "RedVial/red_enlazada.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The cell the passes work on: its ground, input, towns, year and square.
	struct CeldaAVestir
	{
		const MallaCelda& Malla;
		const RedEnlazada& Red;
		const std::vector<ZonaUrbana>& Zonas;
		int32_t Anio = 1996;
		double X0 = 0, Y0 = 0, Lado = 1000000;
		int64_t OrigenX = 0, OrigenY = 0; // the frame's origin, global mm
	};

	void carriles_de_enlace(RedDeCelda& Salida, const CeldaAVestir& Celda);     // auxiliary lanes at links
	void peajes_de_autopista(RedDeCelda& Salida, const CeldaAVestir& Celda);    // toll plazas
	void barreras_de_peaje(RedDeCelda& Salida, const CeldaAVestir& Celda);      // toll barriers on links
	void vestir_areas_de_servicio(RedDeCelda& Salida, const CeldaAVestir& Celda);
	void bordes_de_via(RedDeCelda& Salida, const CeldaAVestir& Celda);          // guardrails, barriers, screens, lamps
	void cunetas_en_desmonte(RedDeCelda& Salida, const CeldaAVestir& Celda);
	void obras_en_calzada(RedDeCelda& Salida, const CeldaAVestir& Celda);       // works from the day's incidents
	// The scene of an incident of that kind at P facing D, standing on Base (mm): the works
	// machine and its earth heap (0), two crashed cars and a marker (1), seven rocks (3) drawn
	// from Semilla; nothing for any other kind.
	std::vector<BloqueEnCelda> elementos_de_obra(uint8_t Tipo, PuntoPlano P, PuntoPlano D, double Base, uint64_t Semilla);

}
