// The road ground of a 62.5 m sample under the regional road links.
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Terreno/suelo_de_celda.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		struct ClaseDeVia
		{
			std::int64_t MedioAncho; // mm
			std::int64_t Alcance;    // mm
		};
		constexpr ClaseDeVia Clases[5] = {{12000, 60000}, {6000, 40000}, {4000, 30000}, {5000, 20000}, {2500, 10000}};
		constexpr std::int64_t DesnivelDeObra = 30000; // beyond it a bridge or a tunnel
		constexpr std::int64_t AnchoMinimo = 31250;    // half a sample: a road always flattens its sample

		std::int64_t centro_de_km(std::int64_t K) { return K * 1000000 + 500000; }
	}

	CercaniaATramo cercania_a_tramo(std::int64_t Px, std::int64_t Py, const TramoDeCarretera& Tramo)
	{
		const std::int64_t Ax = centro_de_km(Tramo.X0), Ay = centro_de_km(Tramo.Y0);
		const std::int64_t Dx = centro_de_km(Tramo.X1) - Ax, Dy = centro_de_km(Tramo.Y1) - Ay;
		std::int64_t Rx = Px - Ax, Ry = Py - Ay;
		const std::int64_t L = Dx * Dx + Dy * Dy;
		CercaniaATramo C;
		if (L != 0)
		{
			const std::int64_t T = std::clamp<std::int64_t>(Rx * Dx + Ry * Dy, 0, L);
			// T << 16 passes 2^63 some 3 km along a 32 km link: take it in 128 bits.
			C.Fraccion = static_cast<std::int64_t>((static_cast<__int128>(T) << 16) / L);
			Rx -= (C.Fraccion * Dx) >> 16;
			Ry -= (C.Fraccion * Dy) >> 16;
		}
		C.Distancia = static_cast<std::int64_t>(raiz_entera(static_cast<std::uint64_t>(Rx * Rx + Ry * Ry)));
		return C;
	}

	TerrenoDeViaEnMuestra suelo_junto_a_la_via(std::int64_t C, std::int64_t G, std::int64_t E, std::int64_t Clase)
	{
		const ClaseDeVia& K = Clases[std::clamp<std::int64_t>(Clase, 0, 4)];
		const std::int64_t Diferencia = C - G;
		if (Diferencia > DesnivelDeObra) return {C, TerrenoDeVia::Tunel};
		if (Diferencia < -DesnivelDeObra) return {C, TerrenoDeVia::Puente};
		const std::int64_t W = std::max(K.MedioAncho, AnchoMinimo);
		if (E <= W) return {G, TerrenoDeVia::Calzada};
		// The sides slope from the road edge back to the ground over the reach.
		const std::int64_t Q = ((E - W) << 16) / std::max<std::int64_t>(K.Alcance - W, 1);
		return {G + ((Q * Diferencia) >> 16), Diferencia <= 0 ? TerrenoDeVia::Terraplen : TerrenoDeVia::Desmonte};
	}

	void terreno_de_via_en_muestra(TerrenoDeViaEnMuestra& Out, std::int64_t I, std::int64_t J,
	                               const std::vector<TramoDeCarretera>& Tramos)
	{
		const std::int64_t C = altura_de_muestra(I, J);
		const std::int64_t Px = 62500 * I + 31250, Py = 62500 * J + 31250;
		const TramoDeCarretera* Mejor = nullptr;
		CercaniaATramo MejorCercania;
		for (const TramoDeCarretera& T : Tramos)
		{
			if (T.Clase < 0 || T.Clase > 4) continue; // not a road link
			const CercaniaATramo K = cercania_a_tramo(Px, Py, T);
			if (K.Distancia > Clases[T.Clase].Alcance) continue;
			if (!Mejor || K.Distancia < MejorCercania.Distancia)
			{
				Mejor = &T;
				MejorCercania = K;
			}
		}
		if (!Mejor)
		{
			Out = {C, TerrenoDeVia::Natural};
			return;
		}
		const std::int64_t H0 = 1000 * altura_de_nodo(Mejor->X0, Mejor->Y0);
		const std::int64_t H1 = 1000 * altura_de_nodo(Mejor->X1, Mejor->Y1);
		const std::int64_t G = H0 + (((H1 - H0) * MejorCercania.Fraccion) >> 16);
		Out = suelo_junto_a_la_via(C, G, MejorCercania.Distancia, Mejor->Clase);
	}
}
