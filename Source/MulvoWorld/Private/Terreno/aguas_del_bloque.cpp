// The waters of one block: spring paths, flow, river pieces, lakes and ponds.
#include "Terreno/aguas.h"

#include "Terreno/altura_del_suelo.h"
#include "Terreno/ruido.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace mulvo::escena
{
	namespace
	{
		// Neighbour order used wherever the eight neighbours are scanned.
		constexpr std::int64_t Vecinos[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
		constexpr std::size_t LargoMaximoDeCamino = 48;

		// Nodes are 1 km apart and positions are in millimetres, so node -1 has its centre at
		// -500000.
		double centro_de_km(std::int64_t K) { return static_cast<double>(K) * 1000000.0 + 500000.0; }
	}

	std::uint64_t hash_de_nodo(std::int64_t X, std::int64_t Y)
	{
		// The product is taken unsigned, where overflow wraps in a defined way, so negative nodes
		// hash the same everywhere.
		return splitmix64(splitmix64(static_cast<std::uint64_t>(Y) ^ SalNodo) ^ (static_cast<std::uint64_t>(X) * GoldenGamma));
	}

	VecinoMasBajo vecino_mas_bajo(std::int64_t X, std::int64_t Y)
	{
		std::int64_t Mas = altura_de_nodo(X, Y);
		VecinoMasBajo R;
		for (const auto& V : Vecinos)
		{
			const std::int64_t H = altura_de_nodo(X + V[0], Y + V[1]);
			// Only a strictly lower node counts, and among equally low ones the first in Vecinos
			// order wins, which keeps the rivers repeatable.
			if (H < Mas)
			{
				Mas = H;
				R = {X + V[0], Y + V[1], true};
			}
		}
		return R;
	}

	// Every step goes strictly down, so a path cannot loop. The sea node or pit where it ends is
	// included, and no path has more than 48 nodes.
	std::vector<NodoDeRed> camino_abajo(std::int64_t X, std::int64_t Y)
	{
		std::vector<NodoDeRed> Camino;
		std::size_t Pasos = 0;
		for (;;)
		{
			Camino.push_back({X, Y});
			if (altura_de_nodo(X, Y) < 0) break; // reached the sea
			const VecinoMasBajo N = vecino_mas_bajo(X, Y);
			if (!N.Encontrado) break; // a pit
			if (++Pasos == LargoMaximoDeCamino) break;
			X = N.X;
			Y = N.Y;
		}
		return Camino;
	}

	double nivel_de_agua_en_nodo(std::int64_t X, std::int64_t Y)
	{
		if (altura_de_nodo(X, Y) < 0) return 0.0;
		// The water lies 1.2 m under the lowest of the centre and eight points 25 m around it, but
		// not below the sea: a lowest ground of 5000 gives 3800, one of 900 gives 0.
		return std::max(0.0, altura_minima_en_circulo(centro_de_km(X), centro_de_km(Y), 25000.0, 8) - 1200.0);
	}

	TramoDeRio tramo_de_rio(std::int64_t X, std::int64_t Y, VecinoMasBajo Vecino, std::int64_t Caudal, std::uint64_t Hash)
	{
		TramoDeRio R;
		// A flow of 40 gives a half width of 12000, a depth of 3100 and a large river.
		R.MedioAncho = 2000.0 + 250.0 * static_cast<double>(Caudal);
		R.Profundidad = 1500.0 + 40.0 * static_cast<double>(Caudal);
		R.Caudal = Caudal;
		R.Hash = Hash;
		R.Grande = Caudal >= 35;

		const double P0x = centro_de_km(X), P0y = centro_de_km(Y);
		const double P2x = centro_de_km(Vecino.X), P2y = centro_de_km(Vecino.Y);
		// Divides the bend below, so Vecino must be a different node from (X, Y).
		const double Dist = std::sqrt((P2x - P0x) * (P2x - P0x) + (P2y - P0y) * (P2y - P0y));
		// The bend: the control point leaves the straight line by up to 150 m either side.
		const double W = static_cast<double>(hash_de_nodo(X, Y) % 2001) * 150.0 - 150000.0;
		// W runs along the unit perpendicular: for a piece heading due east only Y moves. Hash
		// remainders 0, 1000 and 2000 give -150000, 0 and 150000.
		const double Cx = (P0x + P2x) * 0.5 + W * (-(P2y - P0y) / Dist);
		const double Cy = (P0y + P2y) * 0.5 + W * ((P2x - P0x) / Dist);
		const double L0 = nivel_de_agua_en_nodo(X, Y);
		const double L12 = nivel_de_agua_en_nodo(Vecino.X, Vecino.Y);

		R.Puntos.reserve(13);
		for (int I = 0; I <= 12; ++I)
		{
			const double T = static_cast<double>(I) * 0.08333333333333333;
			// Weights of a quadratic curve in twelve steps: at I = 6 they are 0.25, 0.5 and 0.25.
			const double A = (1.0 - T) * (1.0 - T), B = 2.0 * (1.0 - T) * T;
			const double C = static_cast<double>(I * I) * 0.006944444444444444;
			Punto3 P{A * P0x + B * Cx + C * P2x, A * P0y + B * Cy + C * P2y, 0.0};
			// The ends take the node levels as they are, so pieces that meet at a node agree on
			// its height.
			if (I == 0) P.Z = L0;
			else if (I == 12) P.Z = L12;
			else
			{
				// The water never rises downstream, and stays under the banks.
				const double Banco = altura_minima_en_circulo(P.X, P.Y, R.MedioAncho + 5000.0, 8) - 1200.0;
				// With L0 5000, L12 2600, the point before at 4000 and the bank at 3500, the
				// middle point would be 3800 on the straight slope but is held to 3500.
				P.Z = std::max(0.0, std::min({L0 + T * (L12 - L0), R.Puntos.back().Z, Banco}));
			}
			R.Puntos.push_back(P);
		}
		// The curve stays inside the triangle of its three control points, so their box holds its
		// centre line; the width is not added.
		R.MinX = std::min({P0x, P2x, Cx});
		R.MaxX = std::max({P0x, P2x, Cx});
		R.MinY = std::min({P0y, P2y, Cy});
		R.MaxY = std::max({P0y, P2y, Cy});
		return R;
	}

	std::vector<NodoDeRed> fuentes_del_bloque(std::int64_t BX, std::int64_t BY)
	{
		std::vector<NodoDeRed> Fuentes;
		for (std::int64_t A = 0; A <= 1; ++A)
			for (std::int64_t B = 0; B <= 1; ++B)
			{
				// Four candidates per block of 32 nodes, 16 apart: block -1 tries -32 and -16. Dry
				// or low ones give no spring.
				const std::int64_t X = 32 * BX + 16 * A, Y = 32 * BY + 16 * B;
				if (altura_de_nodo(X, Y) >= 200 && campo_suave_de_nodo(X, Y) >= 1200) Fuentes.push_back({X, Y});
			}
		return Fuentes;
	}

	Lago lago_en_nodo(double X, double Y, double Radio, bool Pequeno, std::uint64_t Hash)
	{
		Lago L;
		L.X = X;
		L.Y = Y;
		L.Radio = Radio;
		L.Nivel = std::max(0.0, altura_minima_en_circulo(X, Y, Radio, 96) - 300.0);
		L.Profundidad = Pequeno ? 1500.0 : 6000.0;
		L.Pequeno = Pequeno;
		L.Hash = Hash;
		return L;
	}

	void lagos_del_bloque(AguasDelBloque& Out, std::int64_t BX, std::int64_t BY)
	{
		Out = AguasDelBloque{};
		struct Manantial
		{
			std::int64_t Cantidad = 0;
			std::uint64_t Hash = 0;
		};
		std::map<NodoDeRed, std::int64_t> Caudal;
		std::map<NodoDeRed, Manantial> Principal;
		// Springs of the surrounding blocks count too, as their paths can cross into this one.
		for (std::int64_t X = BX - 1; X <= BX + 1; ++X)
			for (std::int64_t Y = BY - 1; Y <= BY + 1; ++Y)
				for (const NodoDeRed& F : fuentes_del_bloque(X, Y))
				{
					const std::int64_t Cantidad = campo_suave_de_nodo(F.X, F.Y) / 100;
					const std::uint64_t Hash = hash_de_nodo(F.X, F.Y);
					for (const NodoDeRed& N : camino_abajo(F.X, F.Y))
					{
						Caudal[N] += Cantidad;
						Manantial& M = Principal[N];
						// The largest spring lends its hash to the node, and a tie goes to the
						// smaller hash, so the order of visiting does not matter. A spring brings
						// at least 12, which always replaces the initial 0.
						if (Cantidad > M.Cantidad || (Cantidad == M.Cantidad && Hash < M.Hash)) M = {Cantidad, Hash};
					}
				}

		for (const auto& [N, Flujo] : Caudal)
		{
			// Each block emits only its own nodes, so a river crossing the border is not made
			// twice.
			if (div_piso(N.X, 32) != BX || div_piso(N.Y, 32) != BY) continue;
			if (altura_de_nodo(N.X, N.Y) < 0) continue;
			const std::uint64_t Hash = Principal[N].Hash;
			const VecinoMasBajo V = vecino_mas_bajo(N.X, N.Y);
			// Water that can go no lower gathers in a lake: a flow of 15 gives a radius of 270000,
			// and from 58 on it stays at 700000.
			if (V.Encontrado)
				Out.Rios.push_back(tramo_de_rio(N.X, N.Y, V, Flujo, Hash));
			else
				Out.Lagos.push_back(lago_en_nodo(centro_de_km(N.X), centro_de_km(N.Y),
				                                 std::min(120000.0 + 10000.0 * static_cast<double>(Flujo), 700000.0), Flujo < 15, Hash));
		}

		for (std::int64_t X = 32 * BX; X < 32 * BX + 32; ++X)
			for (std::int64_t Y = 32 * BY; Y < 32 * BY + 32; ++Y)
			{
				const std::uint64_t H = hash_de_nodo(X, Y);
				// About one node in 211 passes, and none that carries a river. Heights are read
				// only for those left.
				if (H % 211 != 0 || Caudal.count({X, Y}) != 0) continue;
				const std::int64_t Altura = altura_de_nodo(X, Y);
				if (Altura < 300 || Altura > 1300) continue;
				bool Llano = true;
				for (const auto& V : Vecinos)
					if (std::abs(altura_de_nodo(X + V[0], Y + V[1]) - Altura) > 20)
					{
						Llano = false;
						break;
					}
				if (!Llano) continue;
				// Radii run from 60 m to 179 m.
				const double Radio = 60000.0 + 1000.0 * static_cast<double>((H >> 20) % 120);
				Lago Charca = lago_en_nodo(centro_de_km(X), centro_de_km(Y), Radio, true, H);
				Out.Lagos.push_back(Charca);
			}
	}
}
