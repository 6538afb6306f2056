/*
 * Checks which samples of a ground profile must be kept so that straight stretches between them
 * stay within a tolerance. The table test compares exact indices for small profiles; the second
 * test runs three longer profiles at several tolerances and has the helper measure the result
 * against the rule itself. One list of kept samples serves all profiles, so a bend in one keeps
 * that sample for the others too.
 */
#include "Geo/tramos_rectos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace mulvo::escena::geo;

namespace
{
	// Every sample left out lies within Tolerancia of the line between the kept ones round it, in every profile.
	void dentro_de_la_tolerancia(const std::vector<float>& T, const std::vector<std::vector<float>>& Alturas, float Tolerancia,
	                             const std::vector<int32_t>& Kept)
	{
		ASSERT_FALSE(Kept.empty());
		EXPECT_EQ(Kept.front(), 0);
		EXPECT_EQ(Kept.back(), int32_t(T.size()) - 1);
		for (size_t K = 0; K + 1 < Kept.size(); ++K)
		{
			const int32_t I = Kept[K], J = Kept[K + 1];
			ASSERT_LT(I, J);
			for (const std::vector<float>& A : Alturas)
				for (int32_t M = I + 1; M < J; ++M)
				{
					// The fraction is measured along T and not by counting samples, so uneven
					// spacing is handled: between 100 and 520, T = 500 lies at 400 / 420 = 0.95.
					const float F = (T[size_t(M)] - T[size_t(I)]) / (T[size_t(J)] - T[size_t(I)]);
					EXPECT_LE(std::abs(A[size_t(M)] - (A[size_t(I)] + (A[size_t(J)] - A[size_t(I)]) * F)), Tolerancia + 1e-4f) << M;
				}
		}
	}
}

TEST(TramosRectosTest, KeepsOnlyTheSamplesWhereTheGroundBends)
{
	const std::vector<float> Uniforme{0, 250, 500, 750, 1000, 1250};
	const std::vector<float> Desigual{0, 100, 500, 520, 900, 1000};
	struct Caso
	{
		const char* Nombre;
		std::vector<float> T;
		std::vector<std::vector<float>> Alturas;
		// A nonzero entry keeps its sample even on flat ground; an empty list forces none.
		std::vector<uint8_t> Fijas;
		std::vector<int32_t> Esperadas;
	};
	const Caso Casos[] = {
	    {"llano", Uniforme, {{3, 3, 3, 3, 3, 3}}, {}, {0, 5}},
	    {"cuesta a pasos desiguales", Desigual, {{0, 1, 5, 5.2f, 9, 10}}, {}, {0, 5}},
	    {"pliegue en la tercera", Uniforme, {{0, 1, 2, 3, 2, 1}}, {}, {0, 3, 5}},
	    {"bulto dentro de la tolerancia", Uniforme, {{0, 0, 0.05f, 0, 0, 0}}, {}, {0, 5}},
	    {"bulto fuera de ella", Uniforme, {{0, 0, 0.5f, 0, 0, 0}}, {}, {0, 1, 2, 3, 5}},
	    {"una muestra fija", Uniforme, {{0, 0, 0, 0, 0, 0}}, {0, 0, 1, 0, 0, 0}, {0, 2, 5}},
	    {"el pliegue de un perfil basta", Uniforme, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 4, 8}}, {}, {0, 3, 5}},
	    {"alturas que no casan: todas", Uniforme, {{0, 0, 0}}, {}, {0, 1, 2, 3, 4, 5}},
	    {"una sola muestra", {7}, {{1}}, {}, {0}},
	    {"ninguna", {}, {{}}, {}, {}},
	};
	// At 0.1 the bump of 0.05 vanishes, but the bump of 0.5 keeps its neighbours too: a line from
	// sample 0 to 2 would pass at 0.25 over sample 1, where the ground is 0.
	for (const Caso& C : Casos) EXPECT_EQ(muestras_en_tramos_rectos(C.T, C.Alturas, 0.1f, C.Fijas), C.Esperadas) << C.Nombre;
}

TEST(TramosRectosTest, NoSampleLeftOutStraysPastTheTolerance)
{
	// Gentle rolling ground with planes between, on three profiles: whatever is dropped stays within the tolerance.
	std::vector<float> T;
	std::vector<std::vector<float>> Alturas(3);
	for (int32_t I = 0; I <= 200; ++I)
	{
		T.push_back(250.f * float(I));
		const float X = float(I);
		Alturas[0].push_back(I < 80 ? 0.2f * X : 16.f + 5.f * std::sin(X * 0.05f));
		// Every 37th sample sticks out by 0.3, more than the two smaller tolerances and less than
		// the largest.
		Alturas[1].push_back(Alturas[0].back() + 14.f + (I % 37 == 0 ? 0.3f : 0.f));
		Alturas[2].push_back(std::floor(X / 10.f) * 2.f);
	}
	for (const float Tolerancia : {0.01f, 0.1f, 1.f})
	{
		const std::vector<int32_t> Kept = muestras_en_tramos_rectos(T, Alturas, Tolerancia);
		dentro_de_la_tolerancia(T, Alturas, Tolerancia, Kept);
		EXPECT_LT(Kept.size(), T.size()) << Tolerancia; // the planes between the bends go in long stretches
	}
}
