/*
 * Builds a square dug hole with its rim, a dark patch over the opening that deepens with depth,
 * and a heap of spoil beside it. The mesh passed in is emptied first, and the same reference is
 * returned.
 */
#include "Geo/malla_de_hoyo.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::geo
{
	namespace
	{
		constexpr Vector3f Arriba{0, 0, 1};
	}

	// The cube root makes the heap grow by volume: 1 gives about 25, and from 84 upwards the
	// radius stays at 110.
	float radio_del_monton(int32_t Espuertas) { return std::clamp(1.1f * std::cbrt(float(Espuertas) * 11904.763f), 20.f, 110.f); }

	MallaGeo& malla_de_hoyo(MallaGeo& M, const Hoyo& H, uint64_t Semilla)
	{
		M = MallaGeo();
		// Depths under 3, zero included, are drawn as 2 so the walls keep some height.
		const float D = H.Profundidad >= 3 ? float(H.Profundidad) : 2.f;
		const float A = 40.f, R = 58.f;
		const ColorLineal Pared = color_lineal(92, 66, 44), Fondo = color_lineal(70, 50, 34), Borde = color_lineal(120, 88, 58);
		// The four walls, then the bottom.
		M.Cuadrilatero({-A, -A, 0}, {A, -A, 0}, {A, -A, -D}, {-A, -A, -D}, Arriba, Pared);
		M.Cuadrilatero({A, -A, 0}, {A, A, 0}, {A, A, -D}, {A, -A, -D}, Arriba, Pared);
		M.Cuadrilatero({A, A, 0}, {-A, A, 0}, {-A, A, -D}, {A, A, -D}, Arriba, Pared);
		M.Cuadrilatero({-A, A, 0}, {-A, -A, 0}, {-A, -A, -D}, {-A, A, -D}, Arriba, Pared);
		M.Cuadrilatero({-A, -A, -D}, {A, -A, -D}, {A, A, -D}, {-A, A, -D}, Arriba, Fondo);
		// The rim: four strips from the opening out to 58.
		const float Z = 1.5f;
		M.Cuadrilatero({-R, -R, Z}, {R, -R, Z}, {R, -A, Z}, {-R, -A, Z}, Arriba, Borde);
		M.Cuadrilatero({-R, A, Z}, {R, A, Z}, {R, R, Z}, {-R, R, Z}, Arriba, Borde);
		// The side strips stop at the opening's corners, which the first two strips already cover.
		M.Cuadrilatero({-R, -A, Z}, {-A, -A, Z}, {-A, A, Z}, {-R, A, Z}, Arriba, Borde);
		M.Cuadrilatero({A, -A, Z}, {R, -A, Z}, {R, A, Z}, {A, A, Z}, Arriba, Borde);
		if (H.Profundidad > 0)
		{
			const float F = std::min(1.f, float(H.Profundidad) / 120.f);
			// Darkens up to a depth of 120: at 60, F is 0.5 and the colour is (42, 30, 20). The
			// patch lies at height 1, just under the rim at 1.5.
			const ColorLineal Mancha = color_lineal(uint8_t(70.f - 56.f * F), uint8_t(50.f - 40.f * F), uint8_t(34.f - 27.2f * F));
			M.Cuadrilatero({-A, -A, 1}, {A, -A, 1}, {A, A, 1}, {-A, A, 1}, Arriba, Mancha);
		}
		if (H.Espuertas > 0)
		{
			const float Radio = radio_del_monton(H.Espuertas);
			MasaGeo Monton;
			// The heap's near side is at 65 - 0.2 * Radio before noise: 43 at the largest radius,
			// still outside the opening at 40.
			Monton.Centro = {0.8f * Radio + 65.f, 0, 0};
			Monton.Semiejes = {Radio, 0.9f * Radio, 0.45f * Radio};
			Monton.Subdivisiones = 2;
			Monton.Amplitud = 0.18f;
			Monton.Frecuencia = 0.03f;
			Monton.Octavas = 2;
			// Mixing in the count gives the heap another shape as it grows, yet the same one for
			// the same input.
			Monton.Semilla = Semilla ^ uint64_t(int64_t(H.Espuertas));
			Monton.Color = Borde;
			SombraDeMasa Sombra;
			Sombra.Centro = Monton.Centro;
			Sombra.Radio = Radio;
			Sombra.ZMin = 0;
			Sombra.ZMax = 0.45f * Radio;
			Sombra.Minima = 0.7f;
			M.Masa(Monton, Sombra);
		}
		return M;
	}
}
