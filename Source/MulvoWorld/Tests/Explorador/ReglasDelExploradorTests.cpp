/*
 * Checks the walker's movement rules and the footstep sound by calling free functions with literal
 * inputs and comparing what they return, with no world or actor involved. Many rows sit on or
 * right beside a threshold, so a limit that shifts shows up as a failing row. The tests share no
 * state; only the breath test carries something from call to call, an Aliento that respirar
 * updates in place.
 */
#include "Explorador/reglas_del_explorador.h"
#include "Modelos/pisada_y_suelo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(ReglasDelExplorador, FallsHurtFromThreeMetresAndRollsWhenCrouched)
{
	// Damage starts at 5 for 300 cm and grows 0.06 per cm, so 450 gives 5 + 150 * 0.06 = 14; it
	// stops at 60. Crouched, a fall below 450 costs nothing and a longer one half: 500 gives 17 /
	// 2 = 8.5.
	struct Caso { double Altura; bool Suave; int Gravedad; double Dano; double Recuperacion; };
	for (const Caso C : {Caso{300, false, 1, 5, 1}, Caso{450, false, 1, 14, 1}, Caso{600, false, 2, 23, 3}, Caso{1300, false, 2, 60, 3},
	                     Caso{5000, false, 2, 60, 3}, Caso{400, true, 0, 0, 0}, Caso{449.9, true, 0, 0, 0}, Caso{500, true, 1, 8.5, 1}})
	{
		const std::optional<GolpeDeCaida> G = golpe_de_caida(C.Altura, C.Suave);
		// An empty result must end the test here, because the next lines dereference it.
		ASSERT_TRUE(G) << C.Altura;
		EXPECT_EQ(G->Gravedad, C.Gravedad) << C.Altura;
		EXPECT_NEAR(G->Dano, C.Dano, 1e-9) << C.Altura;
		EXPECT_EQ(G->Recuperacion, C.Recuperacion) << C.Altura;
		EXPECT_EQ(G->Rodando, C.Suave);
	}
	EXPECT_FALSE(golpe_de_caida(299, false));
	EXPECT_FALSE(golpe_de_caida(299, true));
	// NaN has to count as no fall, not as damage.
	EXPECT_FALSE(golpe_de_caida(std::nan(""), false));
	EXPECT_EQ(bajada_de_vista(0), 15.0);
	EXPECT_EQ(bajada_de_vista(1), 30.0);
	EXPECT_EQ(bajada_de_vista(2), 45.0);
}

TEST(ReglasDelExplorador, ObstaclesFrom50To120AreVaultedOrClimbed)
{
	// Both height limits are inclusive. A depth of 60 is still vaulted and 61 is climbed onto.
	// With the last flag false neither happens, while the flag before it may be false in both.
	struct Caso { MedidaDeObstaculo M; uint8_t Tipo; };
	for (const Caso C : {Caso{{49, 200, true, true}, SinTrepa}, Caso{{50, 200, true, true}, TrepaEncima}, Caso{{120, 28, true, true}, TrepaPorEncima},
	                     Caso{{121, 200, true, true}, SinTrepa}, Caso{{100, 28, true, false}, SinTrepa}, Caso{{100, 60, false, true}, TrepaPorEncima},
	                     Caso{{100, 61, false, true}, TrepaEncima}, Caso{{100, 200, false, false}, SinTrepa}})
		EXPECT_EQ(tipo_de_trepa(C.M), C.Tipo) << C.M.Alto << " " << C.M.Fondo;
	EXPECT_DOUBLE_EQ(duracion_de_trepa(50), 0.45);
	// The time grows linearly with height: 85 is halfway from 50 to 120, so 0.45 + 0.35 / 2 =
	// 0.625. Lower heights keep the minimum.
	EXPECT_DOUBLE_EQ(duracion_de_trepa(85), 0.625);
	EXPECT_DOUBLE_EQ(duracion_de_trepa(120), 0.8);
	EXPECT_DOUBLE_EQ(duracion_de_trepa(10), 0.45);
}

TEST(ReglasDelExplorador, TheClimbRisesFirstThenGoesOverAndDown)
{
	// At 0.1 only rising; at 0.4 at the top plus 10; at the end a vault is back at the start height
	// depth + 70 ahead, a climb on the top depth / 2 + 40 ahead.
	EXPECT_EQ(punto_de_trepa(0.1, TrepaPorEncima, 100, 28).Avance, 0.0);
	EXPECT_GT(punto_de_trepa(0.1, TrepaPorEncima, 100, 28).Subida, 0.0);
	EXPECT_DOUBLE_EQ(punto_de_trepa(0.4, TrepaPorEncima, 100, 28).Subida, 110.0);
	// The total advance of this climb is 28 / 2 + 40 = 54, and a quarter of it is done at 0.4.
	EXPECT_DOUBLE_EQ(punto_de_trepa(0.4, TrepaEncima, 100, 28).Avance, 0.25 * 54.0);
	const PuntoDeTrepa Salto = punto_de_trepa(1.0, TrepaPorEncima, 100, 28), Encima = punto_de_trepa(1.0, TrepaEncima, 100, 200);
	EXPECT_NEAR(Salto.Subida, 0.0, 1e-12);
	EXPECT_DOUBLE_EQ(Salto.Avance, 98.0);
	EXPECT_DOUBLE_EQ(Encima.Subida, 100.0);
	EXPECT_DOUBLE_EQ(Encima.Avance, 140.0);
	// Past the end it stays there.
	EXPECT_DOUBLE_EQ(punto_de_trepa(1.7, TrepaEncima, 100, 200).Avance, 140.0);
}

TEST(ReglasDelExplorador, TheGroundKindComesFromSnowWaterAndTemperature)
{
	// Ice wins over snow when there is water and frost. Snow of 20000 and water of 3000 are both
	// still too little to count, so that row is dry in spite of the cold.
	struct Caso { int32_t Nieve, Agua, Temperatura; TipoDeSuelo Tipo; };
	for (const Caso C : {Caso{25000, 5000, -5, TipoDeSuelo::Hielo}, Caso{25000, 0, 0, TipoDeSuelo::Nieve}, Caso{10000, 5000, 0, TipoDeSuelo::Mojado},
	                     Caso{20000, 3000, -50, TipoDeSuelo::Seco}})
		EXPECT_EQ(suelo_por_el_tiempo(C.Nieve, C.Agua, C.Temperatura), C.Tipo) << C.Nieve << " " << C.Agua << " " << C.Temperatura;
}

TEST(ReglasDelExplorador, BreathLastsTwentyFiveSecondsRestedAndComesBackFromThirtyPercent)
{
	constexpr double Dt = 1.0 / 60.0;
	struct Caso { double Descanso; double Segundos; };
	for (const Caso C : {Caso{90, 25.0}, Caso{60, 25.0}, Caso{15, 12.5}, Caso{0, 12.5}})
	{
		Aliento A;
		int Fotogramas = 0;
		// The frame cap ends the loop if breath never runs out; 25 s take about 1500 frames.
		while (!A.SinAliento && Fotogramas < 10000)
		{
			respirar(A, true, C.Descanso, Dt);
			++Fotogramas;
		}
		EXPECT_NEAR(Fotogramas * Dt, C.Segundos, 1.5 * Dt) << C.Descanso;
		// Out of breath, running spends nothing and breath comes back; running again from 0.3.
		double Antes = A.Aguante;
		// One second restores at most 1/12, well short of 0.3, so the walker is still out of
		// breath and the whole step counts as recovery.
		respirar(A, true, C.Descanso, 1.0);
		EXPECT_NEAR(A.Aguante - Antes, factor_de_descanso(C.Descanso) / 12.0, 1e-12);
		while (A.SinAliento) respirar(A, true, C.Descanso, Dt);
		// Recovery stops on the first frame at or past 0.3, so the excess is at most one frame's
		// gain.
		EXPECT_NEAR(A.Aguante, 0.3, factor_de_descanso(C.Descanso) * Dt / 12.0 + 1e-12);
	}
	EXPECT_DOUBLE_EQ(factor_de_descanso(15) / 12.0, 1.0 / 24.0);
	EXPECT_DOUBLE_EQ(factor_de_descanso(150), 1.0);
	// The factor is 0.5 up to 15 and 1 from 60 on, linear between: 0.5 + 0.5 * 22.5 / 45 = 0.75.
	EXPECT_DOUBLE_EQ(factor_de_descanso(37.5), 0.75);
}

TEST(ReglasDelExplorador, GaitSpeedsAndGripFollowTheGround)
{
	// Ground scales speed by one factor and acceleration, braking and friction by another. Walking
	// on 4 gives 300 * 0.9 = 270 and 1600 * 0.15 = 240; an unknown ground such as 7 changes
	// nothing.
	struct Caso { Marcha M; uint8_t Suelo; float Velocidad, Aceleracion, Frenado, Friccion; };
	for (const Caso C : {Caso{Marcha::Andar, 0, 300, 1600, 1400, 8}, Caso{Marcha::Correr, 0, 650, 2200, 2600, 8}, Caso{Marcha::Agachado, 0, 150, 1200, 1600, 8},
	                     Caso{Marcha::Andar, 4, 270, 240, 210, 1.2f}, Caso{Marcha::Correr, 3, 422.5f, 1540, 1820, 5.6f}, Caso{Marcha::Andar, 7, 300, 1600, 1400, 8}})
	{
		const AjustesDeMarcha A = ajustes_de_marcha(C.M, C.Suelo, 1.f);
		EXPECT_NEAR(A.Velocidad, C.Velocidad, 1e-3) << int(C.M) << " " << int(C.Suelo);
		EXPECT_NEAR(A.Aceleracion, C.Aceleracion, 1e-3);
		EXPECT_NEAR(A.Frenado, C.Frenado, 1e-3);
		EXPECT_NEAR(A.Friccion, C.Friccion, 1e-5);
	}
	EXPECT_FLOAT_EQ(ajustes_de_marcha(Marcha::Andar, 0, 0.5f).Velocidad, 150.f);
	struct Factor { uint8_t C; double V, G; };
	for (const Factor F : {Factor{0, 1, 1}, Factor{1, 0.85, 0.9}, Factor{2, 0.7, 0.6}, Factor{3, 0.65, 0.7}, Factor{4, 0.9, 0.15}, Factor{5, 1, 1}})
		EXPECT_EQ(factores_de_suelo(F.C), std::make_pair(F.V, F.G)) << int(F.C);
}

TEST(ReglasDelExplorador, StepsComeFasterWithSpeedAndTheHeadBobsWithThem)
{
	EXPECT_DOUBLE_EQ(intervalo_de_pisada(1.0), 0.65);
	// 0.65 / 5 would be 0.13, but the interval does not drop that low.
	EXPECT_DOUBLE_EQ(intervalo_de_pisada(5.0), 0.2);
	EXPECT_DOUBLE_EQ(intervalo_de_pisada(0.3), 0.65 / 0.3);
	// Zero means no step at all, not steps without pause.
	EXPECT_EQ(intervalo_de_pisada(0.29), 0.0);
	EXPECT_EQ(ganancia_de_pisada(true, 5.0), 0.35);
	EXPECT_EQ(ganancia_de_pisada(false, 3.5), 1.0);
	EXPECT_EQ(ganancia_de_pisada(false, 3.0), 0.75);
	// At 600 cm/s the bob is 2.5 cm, at walking pace 1.2; standing still it is nothing.
	EXPECT_NEAR(cabeceo(17.5, 600).Vertical, 2.5, 1e-12);
	EXPECT_NEAR(cabeceo(17.5, 300).Vertical, 1.2, 1e-12);
	EXPECT_NEAR(cabeceo(35, 300).Lateral, 1.2 * 0.6, 1e-12);
	EXPECT_EQ(cabeceo(35, 19).Vertical, 0.0);
	// The eye offset glides back at 10 per second of what is left.
	EXPECT_DOUBLE_EQ(desfase_tras(30.0, 0.05), 15.0);
	EXPECT_EQ(desfase_tras(1e-5, 0.01), 0.0);
	// 10 * 0.5 exceeds 1, so a plain step would overshoot to the other side; the offset must end
	// at zero.
	EXPECT_EQ(desfase_tras(30.0, 0.5), 0.0);
}

TEST(Pisadas, EachSurfaceHasItsLengthAndTheSeedVariesTheStep)
{
	// Lengths are cut to whole samples: 0.07 s * 22050 = 1543.5 gives 1543.
	EXPECT_EQ(sonido_de_pisada(2, 1, 22050, 1.0).size(), 1543u);
	EXPECT_EQ(sonido_de_pisada(4, 1, 22050, 1.0).size(), 4851u);
	EXPECT_EQ(sonido_de_pisada(0, 1, 22050, 1.0).size(), 2425u);
	EXPECT_EQ(sonido_de_pisada(200, 1, 22050, 1.0).size(), sonido_de_pisada(7, 1, 22050, 1.0).size());
	EXPECT_EQ(sonido_de_pisada(3, 7, 22050, 0.75), sonido_de_pisada(3, 7, 22050, 0.75));
	EXPECT_NE(sonido_de_pisada(3, 7, 22050, 0.75), sonido_de_pisada(3, 8, 22050, 0.75));
	// The first sample is the noise part alone: 2.5 (1 - o) alpha n A.
	const std::vector<int16_t> S = sonido_de_pisada(0, 1, 22050, 1.0);
	// Two generator steps from seed 1, relying on unsigned wrap-around. The top 24 bits are then
	// scaled to the range from -1 up to but not including 1.
	uint32_t H = 1u * 1664525u + 1013904223u;
	H = H * 1664525u + 1013904223u;
	const double Alfa = 1.0 - std::exp(-2.0 * 3.14159265358979323846 * 1500.0 / 22050.0);
	EXPECT_EQ(S[0], int16_t(2.5 * 0.55 * ((H >> 8) * std::ldexp(1.0, -23) - 1.0) * Alfa * 0.45 * 30000.0));
	// A volume above what the gain allows is full volume; 0 is silence.
	EXPECT_EQ(sonido_de_pisada(1, 3, 22050, 1.0 / 0.35), sonido_de_pisada(1, 3, 22050, 50.0));
	for (int16_t M : sonido_de_pisada(1, 3, 22050, 0.0))
	{
		ASSERT_EQ(M, 0);
	}
}

TEST(Pisadas, RatesTooLowOrNotAboveZeroGiveOneSample)
{
	// At 5 Hz, 0.07 s holds no whole sample, yet one is still returned, so callers never get an
	// empty buffer in these cases.
	struct Caso { int32_t Frecuencia; double Volumen; };
	for (const Caso C : {Caso{5, 1.0}, Caso{0, 1.0}, Caso{-22050, 1.0}, Caso{22050, std::nan("")}})
	{
		const std::vector<int16_t> S = sonido_de_pisada(2, 1, C.Frecuencia, C.Volumen);
		ASSERT_EQ(S.size(), 1u) << C.Frecuencia;
		if (C.Frecuencia <= 0 || std::isnan(C.Volumen))
		{
			EXPECT_EQ(S[0], 0) << C.Frecuencia;
		}
	}
}
