/*
 * Places a point beside a road axis and marks it usable only if it clears the end margin, the
 * exclusion circles, urban influence and the ground height test.
 */
#include "Urbanismo/sitio_junto_al_eje.h"

#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/altura_del_suelo.h"

#include <cmath>

namespace mulvo::escena
{
	SitioJuntoAlEje sitio_junto_al_eje(const EjeConExclusiones& Eje, double Lateral, double Lado, double Distancia)
	{
		SitioJuntoAlEje S;
		if (!Eje.Tramo) return S;
		const PuntoDelEje P = punto_del_eje_a_distancia(*Eje.Tramo, Distancia);
		const double Desvio = Lateral * Lado;
		S.X = P.X - Desvio * P.DY;
		S.Y = P.Y + Desvio * P.DX;
		S.DX = P.DX;
		S.DY = P.DY;
		// Util is assigned only by the last check, so a refusal from here on still returns the
		// computed position and direction.
		if (Distancia > Eje.Longitud - 20000.0) return S;
		if (Eje.Exclusiones)
			for (const CirculoDeExclusion& E : *Eje.Exclusiones)
				if (std::hypot(S.X - E.X, S.Y - E.Y) < E.Radio) return S;
		if (influencia_urbana(*Eje.Tramo, P.X, P.Y) > 0.0) return S;
		S.Util = altura_procedural(std::llround(S.X + Eje.OrigenX), std::llround(S.Y + Eje.OrigenY)) > 0.0;
		return S;
	}
}
