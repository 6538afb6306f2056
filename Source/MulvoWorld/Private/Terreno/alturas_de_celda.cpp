/*
 * Builds the terrain mesh of one square kilometre as a lattice of samples 6.25 m apart, with
 * coordinates relative to a given origin. Each height is interpolated from a coarser grid, then
 * passed through suelo_con_aguas for cliffs and water, and last through the optional road query,
 * which may replace both height and surface type. Grid triangles follow, and four skirts hang from
 * the edges. The skirts find edge samples by their position in the grid, so they can only be added
 * once the grid is complete.
 */
#include "Terreno/suelo_de_celda.h"

#include "Terreno/altura_del_suelo.h"
#include "Terreno/aguas.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	// The words stand in the numeric order of TerrenoDeVia, so a new value needs its word at the
	// same position and a higher bound.
	const char* texto_de_terreno_de_via(TerrenoDeVia Via)
	{
		static const char* const Textos[] = {"natural", "calzada", "desmonte", "mulvoplen", "puente", "tunel"};
		const auto I = static_cast<std::uint8_t>(Via);
		return I < 6 ? Textos[I] : "?";
	}

	namespace
	{
		constexpr std::int32_t PasosPorMuestra = 10;
		constexpr std::int64_t Espaciado = 6250; // mm
		constexpr std::size_t MuestrasReservadas = 27209;

		// A skirt: copies of the edge samples hung 10 m lower, joined to the
		// edge with both windings so it shows from either side.
		template <class Borde>
		void faldon(MallaCelda& Malla, std::int32_t N, Borde&& IndiceDelBorde)
		{
			const std::uint32_t Base = static_cast<std::uint32_t>(Malla.Muestras.size());
			for (std::int32_t K = 0; K < N; ++K)
			{
				MuestraDeTerreno Copia = Malla.Muestras[IndiceDelBorde(K)];
				Copia.Z -= HundimientoDeFaldon;
				Malla.Muestras.push_back(Copia);
			}
			for (std::int32_t K = 0; K + 1 < N; ++K)
			{
				const std::uint32_t A0 = IndiceDelBorde(K), A1 = IndiceDelBorde(K + 1);
				// Lower vertex Base + K hangs under edge sample K, so the copies must be appended
				// in edge order.
				const std::uint32_t B0 = Base + static_cast<std::uint32_t>(K), B1 = B0 + 1;
				const std::uint32_t Tris[12] = {A0, B0, A1, A1, B0, B1, A0, A1, B0, A1, B1, B0};
				Malla.Indices.insert(Malla.Indices.end(), std::begin(Tris), std::end(Tris));
			}
		}

		std::uint32_t indice(std::int32_t I) { return static_cast<std::uint32_t>(I); }
	}

	// Samples are stored as N * Ix + Iy. A row here has constant Ix and consecutive indices, while
	// a column has constant Iy and indices N apart.
	void faldon_primera_fila(MallaCelda& Malla, std::int32_t N)
	{
		faldon(Malla, N, [](std::int32_t K) { return indice(K); });
	}
	void faldon_ultima_fila(MallaCelda& Malla, std::int32_t N)
	{
		faldon(Malla, N, [N](std::int32_t K) { return indice((N - 1) * N + K); });
	}
	void faldon_primera_columna(MallaCelda& Malla, std::int32_t N)
	{
		faldon(Malla, N, [N](std::int32_t K) { return indice(N * K); });
	}
	void faldon_ultima_columna(MallaCelda& Malla, std::int32_t N)
	{
		faldon(Malla, N, [N](std::int32_t K) { return indice(N * K + N - 1); });
	}

	void alturas_de_celda(MallaCelda& Out, std::int64_t CeldaX, std::int64_t CeldaY, const mulvo::GlobalCoord& Origen,
	                      const ConsultaDeCalzadas& Calzadas)
	{
		Out.CeldaX = CeldaX;
		Out.CeldaY = CeldaY;
		Out.Nivel = 0;
		Out.Subdivision = PasosPorMuestra;
		Out.Muestras.clear();
		Out.Indices.clear();
		Out.Muestras.reserve(MuestrasReservadas);
		// With 161 samples a row, the grid takes 160 * 160 * 6 = 153600 indices and the skirts 4 *
		// 160 * 12 = 7680, which gives 161280.
		Out.Indices.reserve(161280);

		RejillaConBorde Rejilla;
		rejilla_de_alturas_con_borde(Rejilla, 16 * CeldaX, 16 * CeldaY);

		// The samples of a cell lie in its own kilometre and, on the last row
		// and column, in the next one: four climate zones at most.
		std::uint8_t Climas[2][2];
		for (int A = 0; A < 2; ++A)
			for (int B = 0; B < 2; ++B) Climas[A][B] = zona_climatica(CeldaX + A, CeldaY + B);

		const std::int64_t X0 = CeldaX * 1000000 + 31250, Y0 = CeldaY * 1000000 + 31250;
		for (std::int32_t Ix = 0; Ix < MuestrasPorFila; ++Ix)
			for (std::int32_t Iy = 0; Iy < MuestrasPorFila; ++Iy)
			{
				const std::int64_t X = X0 + Espaciado * Ix, Y = Y0 + Espaciado * Iy;
				// The clamp keeps the last sample in the last coarse square: Ix = 160 gives A = 15
				// and U = 10, its far edge. The + 1 in the lookups below skips the border row of
				// Rejilla.
				const std::int32_t A = std::min(Ix / PasosPorMuestra, 15), B = std::min(Iy / PasosPorMuestra, 15);
				const std::int32_t U = Ix - PasosPorMuestra * A, V = Iy - PasosPorMuestra * B;
				// U + V above 10 selects the triangle at C11. For U = 7, V = 6 the height is 0.3 *
				// C01 + 0.4 * C10 + 0.3 * C11.
				const double C00 = static_cast<double>(Rejilla.Alturas[A + 1][B + 1]);
				const double C01 = static_cast<double>(Rejilla.Alturas[A + 1][B + 2]);
				const double C10 = static_cast<double>(Rejilla.Alturas[A + 2][B + 1]);
				const double C11 = static_cast<double>(Rejilla.Alturas[A + 2][B + 2]);
				// The triangles of the sample lattice, as the ground at any point has them.
				const double H = static_cast<double>(U + V) * 0.1 > 1.0
				                     ? (1.0 - 0.1 * U) * (C01 - C11) + C11 + (1.0 - 0.1 * V) * (C10 - C11)
				                     : ((C01 - C00) * V + (C10 - C00) * U) * 0.1 + C00;

				SueloConAguas W;
				suelo_con_aguas(W, X, Y, H, true, 0.0);
				SueloDeCalzada R{W.Altura - static_cast<double>(Origen.Z), TerrenoDeVia::Natural};
				if (Calzadas)
					R = Calzadas(static_cast<double>(X - Origen.X), static_cast<double>(Y - Origen.Y), W.Altura - static_cast<double>(Origen.Z));

				MuestraDeTerreno M;
				// Offsets are 32-bit millimetres, so Origen must lie within about 2147 km of the
				// cell on each axis.
				M.X = static_cast<std::int32_t>(X - Origen.X);
				M.Y = static_cast<std::int32_t>(Y - Origen.Y);
				M.Z = static_cast<std::int32_t>(std::llround(R.Altura));
				M.Via = R.Via;
				// The zone index becomes 1 from step 155, where 31250 + 155 * 6250 reaches
				// 1000000. Ground that a cliff lifted from near sea level takes climate 2 instead.
				M.Clima = W.Elevado ? 2 : Climas[div_piso(X, 1000000) - CeldaX][div_piso(Y, 1000000) - CeldaY];
				Out.Muestras.push_back(M);
			}

		for (std::uint32_t Ix = 0; Ix + 1 < MuestrasPorFila; ++Ix)
			for (std::uint32_t Iy = 0; Iy + 1 < MuestrasPorFila; ++Iy)
			{
				const std::uint32_t M = MuestrasPorFila * Ix + Iy;
				// The shared diagonal runs from M + 1 to M + MuestrasPorFila, parallel to the
				// split at U + V = 10, so the coarse creases fall on mesh edges.
				const std::uint32_t Tris[6] = {M, M + 1, M + MuestrasPorFila, M + MuestrasPorFila, M + 1, M + MuestrasPorFila + 1};
				Out.Indices.insert(Out.Indices.end(), std::begin(Tris), std::end(Tris));
			}

		faldon_primera_fila(Out, MuestrasPorFila);
		faldon_ultima_fila(Out, MuestrasPorFila);
		faldon_primera_columna(Out, MuestrasPorFila);
		faldon_ultima_columna(Out, MuestrasPorFila);
	}
}
