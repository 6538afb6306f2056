/*
 * Builds the ground model of a scene: a grid of 48 by 48 samples covering a cell and its eight
 * neighbours. The constructor fixes the origin, gathers roads and climate kilometre by kilometre
 * into one grid, and then hands it over for assembly. Assembly makes vertices, triangles and
 * statistics first, then picks the road point, the start beside it and the lookout, in that order
 * because each choice depends on the one before. Vertices are relative to the origin, while the
 * chosen points keep global coordinates.
 */
#include "Celdas/modelo_de_escena.h"

#include "Terreno/carreteras.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		constexpr int32_t L = ModeloDeEscena::Lado;
		constexpr int64_t Paso = 62500;

		struct Sitio
		{
			int32_t Fila = 0, Columna = 0;
		};
	}

	mulvo::GlobalCoord origen_del_modelo(int64_t CeldaX, int64_t CeldaY)
	{
		// Rounds to the nearest multiple of 10000000, measured from the cell's middle sample:
		// 5531250 is half of that step plus 531250, the sample's offset in the cell. Cell 4 gives
		// 9531250 and so origin 0; cell 5 gives 10531250 and so 10000000. Nearby cells therefore
		// mostly share an origin.
		const auto Eje = [](int64_t C) { return mul_w(div_piso(sum_w(mul_w(C, 1000000), 5531250), 10000000), 10000000); };
		return {Eje(CeldaX), Eje(CeldaY), 0};
	}

	std::vector<TerrenoDeViaEnMuestra> muestras_del_kilometro(int64_t KmX, int64_t KmY)
	{
		const std::vector<TramoDeCarretera> Tramos = carreteras_del_bloque(mul_w(KmX, 16), mul_w(KmY, 16));
		std::vector<TerrenoDeViaEnMuestra> R(256);
		// The result is row by row, with X as the row: sample (I, J) is at I * 16 + J. The
		// constructor relies on this layout when it copies.
		for (int64_t I = 0; I < 16; ++I)
			for (int64_t J = 0; J < 16; ++J) terreno_de_via_en_muestra(R[size_t(I * 16 + J)], KmX * 16 + I, KmY * 16 + J, Tramos);
		return R;
	}

	// Needs the cell and the origin already set in M, a full L by L grid and nine climates in row
	// order. It resets what it fills, so a model can be assembled again.
	void montar_modelo_de_escena(ModeloDeEscena& M, const std::vector<TerrenoDeViaEnMuestra>& Rejilla, const std::array<uint8_t, 9>& Climas)
	{
		const auto Muestra = [&](int32_t F, int32_t C) -> const TerrenoDeViaEnMuestra& { return Rejilla[size_t(F * L + C)]; };
		// Row 0 belongs to the neighbour before the cell, and the cell's own samples start at row
		// 16. For cell 0, row 16 lies at 31250.
		const auto PosX = [&](int32_t F) { return ((M.CeldaX - 1) * 16 + F) * Paso + 31250; };
		const auto PosY = [&](int32_t C) { return ((M.CeldaY - 1) * 16 + C) * Paso + 31250; };

		M.Vertices.clear();
		M.Vertices.reserve(size_t(L * L));
		M.CuentaPorTerreno.fill(0);
		M.Extension = 0;
		bool Vistos[256] = {};
		for (int32_t F = 0; F < L; ++F)
			for (int32_t C = 0; C < L; ++C)
			{
				const TerrenoDeViaEnMuestra& S = Muestra(F, C);
				MuestraDeTerreno V;
				V.X = int32_t(PosX(F) - M.Origen.X);
				V.Y = int32_t(PosY(C) - M.Origen.Y);
				V.Z = int32_t(S.Altura - M.Origen.Z);
				V.Via = S.Via;
				// Each climate covers a block of 16 by 16 samples: row 20, column 40 reads entry 1
				// * 3 + 2 = 5.
				V.Clima = Climas[size_t((F / 16) * 3 + C / 16)];
				M.Vertices.push_back(V);
				// Road classes from 5 upwards share the last counter.
				++M.CuentaPorTerreno[std::min<size_t>(size_t(S.Via), 5)];
				// The first sample seeds both limits, so values from an earlier assembly cannot
				// leak in.
				if (F == 0 && C == 0) M.AlturaMinima = M.AlturaMaxima = S.Altura;
				M.AlturaMinima = std::min(M.AlturaMinima, S.Altura);
				M.AlturaMaxima = std::max(M.AlturaMaxima, S.Altura);
				Vistos[V.Clima] = true;
				// The largest distance from the origin along a single axis, height included.
				M.Extension = std::max<int64_t>({M.Extension, std::llabs(V.X), std::llabs(V.Y), std::llabs(V.Z)});
			}
		// Counts distinct climates, not samples; the 256 flags cover every value of the byte.
		M.Biomas = std::count(std::begin(Vistos), std::end(Vistos), true);

		M.Indices.clear();
		M.Indices.reserve(size_t((L - 1) * (L - 1) * 6));
		for (int32_t R = 0; R + 1 < L; ++R)
			for (int32_t C = 0; C + 1 < L; ++C)
			{
				const int32_t H = R * L + C;
				M.Indices.insert(M.Indices.end(), {H, H + 1, H + L, H + L, H + 1, H + L + 1});
			}

		const auto Punto = [&](Sitio S, int64_t RumboX, int64_t RumboY, bool Valido) {
			return PuntoConRumbo{PosX(S.Fila), PosY(S.Columna), Muestra(S.Fila, S.Columna).Altura + 1500, RumboX, RumboY, Valido};
		};

		// The road sample nearest the middle; the first in scan order wins a tie.
		bool HayVia = false;
		Sitio Via;
		int64_t Mejor = 0;
		for (int32_t F = 0; F < L; ++F)
			for (int32_t C = 0; C < L; ++C)
			{
				if (Muestra(F, C).Via == TerrenoDeVia::Natural) continue;
				const int64_t D = int64_t(F - 24) * (F - 24) + int64_t(C - 24) * (C - 24);
				if (!HayVia || D < Mejor)
				{
					HayVia = true;
					Mejor = D;
					Via = {F, C};
				}
			}

		Sitio Inicio{24, 24};
		// Clears both points first, so a scene without a road does not keep old ones.
		M.Via = M.Asiento = PuntoConRumbo{};
		if (HayVia)
		{
			// Start on the natural neighbour closest in height to the road.
			Inicio = Via;
			// A negative value means no neighbour has been accepted yet. If the road sample has no
			// natural neighbour inside the grid, the start stays on the road itself.
			int64_t MenorSalto = -1;
			const int64_t AlturaDeVia = Muestra(Via.Fila, Via.Columna).Altura;
			for (int32_t F = Via.Fila - 1; F <= Via.Fila + 1; ++F)
				for (int32_t C = Via.Columna - 1; C <= Via.Columna + 1; ++C)
				{
					if ((F == Via.Fila && C == Via.Columna) || F < 0 || C < 0 || F >= L || C >= L) continue;
					if (Muestra(F, C).Via != TerrenoDeVia::Natural) continue;
					const int64_t Salto = std::llabs(Muestra(F, C).Altura - AlturaDeVia);
					if (MenorSalto < 0 || Salto < MenorSalto)
					{
						MenorSalto = Salto;
						Inicio = {F, C};
					}
				}
			const int64_t DX = int64_t(Via.Fila - Inicio.Fila) * Paso, DY = int64_t(Via.Columna - Inicio.Columna) * Paso;
			// The heading runs from the start to the road: road (10, 10) and start (9, 11) give
			// (62500, -62500). When both are the same sample that would be zero, so the start
			// faces along X instead.
			M.Inicio = (DX == 0 && DY == 0) ? Punto(Inicio, Paso, 0, true) : Punto(Inicio, DX, DY, true);
			M.Via = Punto(Via, DX, DY, true);
			// Same spot as the start but with a zero heading.
			M.Asiento = Punto(Inicio, 0, 0, true);
		}
		else
			M.Inicio = Punto(Inicio, 0, 0, false);

		// The lookout: the highest natural sample within 3 samples of the start, else anywhere.
		M.Mirador = PuntoConRumbo{};
		// The second pass runs when the first finds no candidate. The strict height test keeps the
		// first sample in scan order when heights are equal.
		for (const bool Cerca : {true, false})
		{
			int64_t Alto = -1;
			Sitio Cima{-1, -1};
			for (int32_t F = 0; F < L; ++F)
				for (int32_t C = 0; C < L; ++C)
				{
					if (Muestra(F, C).Via != TerrenoDeVia::Natural || (F == Inicio.Fila && C == Inicio.Columna)) continue;
					const int64_t D = int64_t(F - Inicio.Fila) * (F - Inicio.Fila) + int64_t(C - Inicio.Columna) * (C - Inicio.Columna);
					if (Cerca && D > 9) continue;
					if (Muestra(F, C).Altura > Alto)
					{
						Alto = Muestra(F, C).Altura;
						Cima = {F, C};
					}
				}
			// No candidate in this pass. If the wide pass ends here too, the lookout keeps the
			// default value set above.
			if (Cima.Fila < 0) continue;
			M.Mirador = Punto(Cima, int64_t(Cima.Fila - Inicio.Fila) * Paso, int64_t(Cima.Columna - Inicio.Columna) * Paso, true);
			break;
		}
	}

	ModeloDeEscena::ModeloDeEscena(int64_t CX, int64_t CY, bool B, int64_t D) : CeldaX(CX), CeldaY(CY), Bandera(B), Dato(D)
	{
		Origen = origen_del_modelo(CeldaX, CeldaY);
		std::vector<TerrenoDeViaEnMuestra> Rejilla(size_t(L * L));
		std::array<uint8_t, 9> Climas{};
		for (int64_t I = 0; I < 3; ++I)
			for (int64_t J = 0; J < 3; ++J)
			{
				Climas[size_t(I * 3 + J)] = zona_climatica(CeldaX - 1 + I, CeldaY - 1 + J);
				const std::vector<TerrenoDeViaEnMuestra> Km = muestras_del_kilometro(CeldaX - 1 + I, CeldaY - 1 + J);
				// Copies a 16 by 16 tile into its place in the big grid. Tile I = 1, J = 2 with R
				// = 3, K = 4 goes from entry 52 to 19 * 48 + 36 = 948.
				for (int64_t R = 0; R < 16; ++R)
					for (int64_t K = 0; K < 16; ++K) Rejilla[size_t((I * 16 + R) * L + J * 16 + K)] = Km[size_t(R * 16 + K)];
			}
		montar_modelo_de_escena(*this, Rejilla, Climas);
	}
}
