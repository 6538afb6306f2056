/*
 * Checks the boundary stretches that lindes_de_fincas builds for a world number, a radius and a
 * year, with coordinates in millimetres. A predicate accepts or refuses each piece of an edge, and
 * the tests compare its questions with the stretches returned. The last test looks up the parcels
 * beside each stretch to see that a pair keeps one kind of fence.
 */
#include "Campo/lindes_de_fincas.h"
#include "Campo/parcelas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

using namespace mulvo::escena;

namespace
{
	struct Pregunta { double X, Y; };

	// One of the two differences is zero on an axis-aligned stretch, so the sum is its length:
	// (0,0) to (0,3000) gives 3000.
	double largo(const LindeDeFinca& L) { return (L.X1 - L.X0) + (L.Y1 - L.Y0); }

	// The parcels on both sides of a stretch, lower identifier first.
	std::pair<uint64_t, uint64_t> lados(const LindeDeFinca& L, uint64_t S)
	{
		const double Xm = (L.X0 + L.X1) / 2, Ym = (L.Y0 + L.Y1) / 2;
		const bool Horizontal = L.Y0 == L.Y1;
		const uint64_t A = referencia_rustica(std::llround(Xm), std::llround(Ym), S).Id;
		// Steps 1 mm across the line: down in Y from a horizontal stretch, back in X from a
		// vertical one.
		const uint64_t B = referencia_rustica(std::llround(Xm) - (Horizontal ? 0 : 1), std::llround(Ym) - (Horizontal ? 1 : 0), S).Id;
		return {std::min(A, B), std::max(A, B)};
	}
}

TEST(LindesTest, RadiusAndPredicate)
{
	EXPECT_TRUE(lindes_de_fincas(7, -1, 1996, {}).empty());
	EXPECT_TRUE(lindes_de_fincas(7, 400000, 1996, [](const double&, const double&) { return false; }).empty());

	// An empty predicate takes every piece, as one that accepts all does.
	const std::vector<LindeDeFinca> Todas = lindes_de_fincas(7, 400000, 1996, [](const double&, const double&) { return true; });
	const std::vector<LindeDeFinca> SinPredicado = lindes_de_fincas(7, 400000, 1996, {});
	ASSERT_EQ(Todas.size(), SinPredicado.size());
	// Keeps the loops below from passing on an empty or tiny result.
	ASSERT_GT(Todas.size(), 100u);
	for (size_t I = 0; I < Todas.size(); ++I) EXPECT_EQ(Todas[I].X0, SinPredicado[I].X0);
	for (const LindeDeFinca& L : Todas) ASSERT_TRUE((L.Y0 == L.Y1 && L.X1 > L.X0) || (L.X0 == L.X1 && L.Y1 > L.Y0));
}

TEST(LindesTest, EdgesAreCutIntoTwoMetrePiecesAskedAtTheirMiddles)
{
	bool Corta = false;
	for (const uint64_t S : {1ull, 7ull, 99ull})
	{
		std::vector<Pregunta> Preguntas;
		const std::vector<LindeDeFinca> Lindes = lindes_de_fincas(S, 400000, 1996, [&](const double& X, const double& Y) {
			Preguntas.push_back({X, Y});
			return true;
		});
		// Accepting everything, every stretch is one whole edge piece.
		size_t Q = 0;
		for (const LindeDeFinca& L : Lindes)
		{
			// The length over 2000 mm, rounded down, but at least one piece: 5000 mm gives 2
			// pieces, with middles at 1250 and 3750.
			const int64_t Piezas = std::max<int64_t>(1, int64_t(largo(L) * 0.0005));
			Corta = Corta || largo(L) < 4000;
			for (int64_t J = 0; J < Piezas; ++J, ++Q)
			{
				ASSERT_LT(Q, Preguntas.size());
				const double F = (J + 0.5) / double(Piezas);
				EXPECT_NEAR(Preguntas[Q].X, L.X0 + (L.X1 - L.X0) * F, 1e-6);
				EXPECT_NEAR(Preguntas[Q].Y, L.Y0 + (L.Y1 - L.Y0) * F, 1e-6);
			}
		}
		// Nothing was asked beyond the pieces of the returned stretches.
		EXPECT_EQ(Q, Preguntas.size());
	}
	EXPECT_TRUE(Corta) << "no edge under 4000 mm in these worlds";
}

TEST(LindesTest, ARefusedPieceSplitsTheEdge)
{
	const std::vector<LindeDeFinca> Todas = lindes_de_fincas(7, 400000, 1996, {});
	const LindeDeFinca* Larga = nullptr;
	for (const LindeDeFinca& L : Todas)
		if (L.Y0 == L.Y1 && largo(L) > 50000) { Larga = &L; break; }
	ASSERT_NE(Larga, nullptr);
	const double Xm = (Larga->X0 + Larga->X1) / 2, Y = Larga->Y0;
	const std::vector<LindeDeFinca> Partidas = lindes_de_fincas(7, 400000, 1996, [&](const double& X, const double& Yp) {
		// Pieces of so long an edge are 2000 to 2080 mm, so this refuses the two or three around
		// the middle.
		return !(Yp == Y && std::abs(X - Xm) < 3000);
	});
	ASSERT_EQ(Partidas.size(), Todas.size() + 1);
	// Stretches before the split keep their places, so the old index finds the first half.
	size_t I = size_t(Larga - Todas.data());
	EXPECT_EQ(Partidas[I].X0, Larga->X0);
	EXPECT_LT(Partidas[I].X1, Xm);
	EXPECT_GT(Partidas[I + 1].X0, Xm);
	EXPECT_EQ(Partidas[I + 1].X1, Larga->X1);
}

TEST(LindesTest, KindsByPairAndYear)
{
	for (const uint64_t S : {1ull, 7ull, 99ull, 12345ull})
	{
		for (const LindeDeFinca& L : lindes_de_fincas(S, 400000, 1984, {})) EXPECT_NE(L.Clase, CercaMalla);

		std::map<std::pair<uint64_t, uint64_t>, ClaseDeCerca> Clases;
		int Mallas = 0;
		for (const LindeDeFinca& L : lindes_de_fincas(S, 400000, 1996, {}))
		{
			const auto Par = lados(L, S);
			ASSERT_NE(Par.first, Par.second);
			// emplace keeps an existing entry, so later stretches are compared with the first kind
			// seen for the pair.
			const auto [It, Nuevo] = Clases.emplace(Par, L.Clase);
			EXPECT_EQ(It->second, L.Clase) << "one pair of parcels, two kinds";
			Mallas += L.Clase == CercaMalla;
		}
		EXPECT_GT(Mallas, 0);
	}
}
