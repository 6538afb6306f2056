#pragma once
// Planning helpers shared by the residents' and the outsiders' days.
#include "Geo/aritmetica.h"
#include "Vida/poblacion_del_dia.h"

namespace mulvo::escena
{
	// The SplitMix64 finaliser of x + G: the hash of every draw of the day.
	constexpr uint64_t fin_g(uint64_t X) { return mezclar_splitmix(X + GoldenGamma); }

	// A planned stop at place Sitio, at that place's point for N.
	inline ParadaPrevista parada_en(const DiaDelPueblo& D, int64_t Sitio, uint64_t N, int32_t Inicio, int32_t Fin, uint8_t Actividad, uint8_t Cosa = 0)
	{
		const PuntoDelPueblo P = punto_del_sitio(*D.Sitios, size_t(Sitio), N);
		return {Sitio, P.X, P.Y, Inicio, Fin, Actividad, Cosa};
	}
	// A planned stop at a given point of place Sitio.
	inline ParadaPrevista parada_en(int64_t Sitio, const PuntoDelPueblo& P, int32_t Inicio, int32_t Fin, uint8_t Actividad, uint8_t Cosa = 0)
	{
		return {Sitio, P.X, P.Y, Inicio, Fin, Actividad, Cosa};
	}
}
