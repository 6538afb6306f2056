/*
 * Decides where each 32 km zone has its settlement and builds the town that stands there. Heights,
 * nearness to the sea and noise give a node its score; the zone's best node becomes its site, and
 * that score sets the rank. Sites are cached per thread, and municipio_de_zona reads those of the
 * zone and its neighbours to fit the radius before it picks a type and a name. Everything follows
 * from the coordinates, so a zone gives the same town whenever it is asked.
 */
#include "Terreno/poblamiento.h"

#include "Terreno/altura_del_suelo.h"
#include "Terreno/ruido.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace mulvo::escena
{
	namespace
	{
		constexpr std::int64_t MinimoDePoblacion = 6000;

		std::int64_t rango_de(std::int64_t Puntuacion)
		{
			if (Puntuacion >= 47000) return 3;
			if (Puntuacion >= 44000) return 2;
			if (Puntuacion >= 42400) return 1;
			return 0;
		}

		std::int64_t ruido_de_poblamiento(std::int64_t X, std::int64_t Y)
		{
			// 512 per node in 16.16 makes the coarsest lattice square 128 nodes wide; the next two
			// octaves use 64 and 32.
			return ruido_fractal(SemillaPoblamiento, mul_w(512, X), mul_w(512, Y), 3);
		}

		struct Silabas
		{
			const char* Prefijo;
			const char* Final;
		};
		// The row and suffix counts match the masks 15 and 7 in nombre_de_lugar; reordering rows
		// renames existing places.
		constexpr Silabas TablaDeSilabas[16] = {
			{"Villa", "nueva"}, {"Torre", "rrubia"}, {"Alca", "zares"}, {"Bena", "jamar"},
			{"Casas", "lejo"}, {"Puebla", "dena"}, {"Santa", "llosa"}, {"Cabe", "zarra"},
			{"Moli", "nares"}, {"Alque", "ribe"}, {"Fuente", "talla"}, {"Val", "monte"},
			{"Ara", "jeta"}, {"Mira", "brera"}, {"Campo", "vella"}, {"Roque", "tilla"},
		};
		constexpr const char* Sufijos[8] = {"", "", "", " del Rio", " de la Vega", " del Campo", " de Arriba", " del Mar"};

		// The best-suited of the zone's 8 x 8 nodes, 4 km apart.
		SitioDePoblacion buscar_sitio_de_poblacion(std::int64_t ZX, std::int64_t ZY)
		{
			SitioDePoblacion Mejor;
			// One below the lowest score aptitud_de_asentamiento can give, so the first node is
			// always taken; later ties keep the earlier node.
			Mejor.Puntuacion = -1;
			for (std::int64_t A = 0; A < 8; ++A)
				for (std::int64_t B = 0; B < 8; ++B)
				{
					const std::int64_t X = 32 * ZX + 4 * A, Y = 32 * ZY + 4 * B;
					const std::int64_t P = aptitud_de_asentamiento(X, Y);
					if (P > Mejor.Puntuacion)
					{
						Mejor.X = X;
						Mejor.Y = Y;
						Mejor.Puntuacion = P;
					}
				}
			Mejor.Encontrado = Mejor.Puntuacion >= MinimoDePoblacion;
			Mejor.Rango = rango_de(Mejor.Puntuacion);
			return Mejor;
		}
	}

	std::int64_t radio_de_clase(std::int64_t Clase)
	{
		constexpr std::int64_t Radios[4] = {2, 6, 14, 26};
		return Radios[std::clamp<std::int64_t>(Clase, 0, 3)];
	}

	std::int64_t aptitud_de_asentamiento(std::int64_t I, std::int64_t J)
	{
		const std::int64_t H = altura_de_nodo(I, J);
		if (H < 0) return 0;
		const std::int64_t S = std::max(std::abs(altura_de_nodo(I, J + 1) - H), std::abs(altura_de_nodo(I + 1, J) - H));
		// Both branches meet at 1200 m; above it each metre costs one point. At 500 m with a 10 m
		// step this gives 30968, and 42968 with the sea bonus, enough for rank 1 before the noise
		// and field terms.
		std::int64_t Puntos = H <= 1200 ? 32768 - 180 * S : 33968 - 180 * S - H;
		Puntos += ruido_de_poblamiento(I, J) >> 3;
		if (cerca_del_mar(I, J)) Puntos += 12000;
		Puntos += 4 * campo_suave_de_nodo(I, J);
		return std::clamp<std::int64_t>(Puntos, 0, 65535);
	}

	// A zone's site is asked again and again (each municipality looks at its eight neighbours,
	// route walks and signs follow the same zones): each thread keeps the last few thousand.
	SitioDePoblacion sitio_de_poblacion(std::int64_t ZX, std::int64_t ZY)
	{
		thread_local std::unordered_map<std::uint64_t, SitioDePoblacion> Vistos;
		// Zones are 32 km: both indices fit 32 bits anywhere in the world.
		const std::uint64_t Clave = (static_cast<std::uint64_t>(ZX) << 32) ^ (static_cast<std::uint64_t>(ZY) & 0xffffffffu);
		if (const auto I = Vistos.find(Clave); I != Vistos.end()) return I->second;
		// Callers hold copies, so dropping the whole map leaves no dangling site.
		if (Vistos.size() >= 4096) Vistos.clear();
		const SitioDePoblacion S = buscar_sitio_de_poblacion(ZX, ZY);
		Vistos[Clave] = S;
		return S;
	}


	std::optional<Municipio> municipio_de_zona(std::int64_t ZX, std::int64_t ZY)
	{
		const SitioDePoblacion S = sitio_de_poblacion(ZX, ZY);
		if (!S.Encontrado) return std::nullopt;
		const std::int64_t Clase = std::clamp<std::int64_t>(S.Rango, 0, 3);
		std::int64_t R = radio_de_clase(Clase);
		for (std::int64_t Dx = -1; Dx <= 1; ++Dx)
			for (std::int64_t Dy = -1; Dy <= 1; ++Dy)
			{
				if (Dx == 0 && Dy == 0) continue;
				const SitioDePoblacion N = sitio_de_poblacion(ZX + Dx, ZY + Dy);
				if (!N.Encontrado) continue;
				const std::int64_t M = radio_de_clase(N.Rango);
				const std::int64_t D = 10 * std::max(std::abs(N.X - S.X), std::abs(N.Y - S.Y));
				// Radii count 100 m, hence the 10 per node. Two class 3 towns 4 km apart have D =
				// 40 and 26 each, so each shrinks to 38 * 26 / 52 = 19, leaving 200 m between
				// them. R may already be reduced by an earlier neighbour, while M is the
				// neighbour's full radius.
				if (D < R + M + 2) R = std::max<std::int64_t>(1, (D - 2) * R / std::max<std::int64_t>(1, R + M));
			}

		Municipio Mun;
		Mun.ZonaX = ZX;
		Mun.ZonaY = ZY;
		Mun.NodoX = S.X;
		Mun.NodoY = S.Y;
		Mun.Clase = Clase;
		Mun.Puntuacion = S.Puntuacion;
		Mun.Radio = R;
		const bool Costero = cerca_del_mar(S.X, S.Y);
		const std::uint64_t H = splitmix64((static_cast<std::uint64_t>(ZX) * GoldenGamma) ^ (static_cast<std::uint64_t>(ZY) * 0xd1b54a32d192ed03ULL));
		Mun.Nombre = nombre_de_lugar(H, Costero);
		if (Costero)
		{
			Mun.Tipo = 3;
		}
		else
		{
			const std::int64_t N = ruido_de_poblamiento(S.X, S.Y);
			const std::int64_t Altura = altura_de_nodo(S.X, S.Y);
			if (Clase >= 2) Mun.Tipo = N <= 40000 ? 5 : 4;
			else if (N > 46000) Mun.Tipo = 4;
			else if (Altura > 700) Mun.Tipo = 2;
			else if (campo_suave_de_nodo(S.X, S.Y) > 450 || Altura < 200) Mun.Tipo = 0;
			else Mun.Tipo = 1;
		}
		return Mun;
	}

	std::string nombre_de_lugar(std::uint64_t Hash, bool Costero)
	{
		const std::uint64_t H2 = splitmix64(Hash ^ SalNombresDeLugar);
		const Silabas& Prefijo = TablaDeSilabas[H2 & 15];
		const Silabas& Final = TablaDeSilabas[(H2 >> 8) & 15];
		const std::uint64_t Sufijo = (H2 >> 16) & 7;
		const std::string P = Prefijo.Prefijo;
		std::string Nombre = P;
		if (P == "Casas" || P == "Fuente" || P == "Santa" || P == "Campo")
		{
			std::string F = Final.Final;
			// Works because each ending starts with a lowercase ASCII letter: Casas with nares
			// gives Casas Nares, while Villa gives Villanares.
			F[0] = static_cast<char>(F[0] - 'a' + 'A');
			Nombre += ' ';
			Nombre += F;
		}
		else
		{
			Nombre += Final.Final;
		}
		// The last suffix is kept for the coast; an inland draw of 7 adds none.
		if (Sufijo != 7 || Costero) Nombre += Sufijos[Sufijo];
		return Nombre;
	}
}
