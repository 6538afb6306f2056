/*
 * Checks the poses of people: walking and running, the limits and blending of joints, the
 * gestures, and the long darts and bowling cycles. A test makes a body with fisico, asks for its
 * pose at a given second and compares it with known angles, with the same pose built another way,
 * or with that of a left-hander. Poses depend only on the body and the time, so repeated calls
 * must agree to the last bit. The cycles add a context made from the body; their phase functions
 * give raw poses, and the cycle functions choose among these and blend them where phases meet.
 */
#include "Modelos/ciclos_de_actividad.h"
#include "Modelos/gestos_de_persona.h"
#include "Modelos/postura_de_persona.h"
#include "Geo/splitmix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace mulvo::escena;

namespace
{
	// The default is a right-hander of 40, below the ages at which steps shorten (65) and the back
	// stoops (70), so age plays no part unless a test asks for it.
	FisicoDePersona fisico(uint64_t Semilla = 77, bool Zurdo = false, float Altura = 172.f, int32_t Edad = 40)
	{
		FisicoDePersona F;
		F.AlturaCm = Altura;
		F.Edad = Edad;
		F.Semilla = Semilla;
		F.Zurdo = Zurdo;
		return F;
	}

	// Every float of a pose, in record order.
	std::vector<float> valores(const PosturaDePersona& P)
	{
		// A pose's flags are not floats and are missing here, so iguales compares them itself. A
		// new float field must be added to this list, or no comparison will see it.
		std::vector<float> V;
		for (const ArticulacionDePersona& A : P.Articulaciones) V.insert(V.end(), {A.Flexion, A.Inclinacion, A.Giro});
		V.insert(V.end(), {P.Bajada, P.Lateral, P.Avance, P.Rumbo, P.ApoyoIzquierdo, P.ApoyoDerecho, P.BajadaFija});
		return V;
	}

	bool iguales(const PosturaDePersona& A, const PosturaDePersona& B)
	{
		// The bytes are compared, not the values: 0 and -0 count as different, and there is no
		// tolerance for rounding.
		const std::vector<float> X = valores(A), Y = valores(B);
		return std::memcmp(X.data(), Y.data(), X.size() * sizeof(float)) == 0 && A.Sostiene == B.Sostiene && A.Golpe == B.Golpe;
	}

	void finita(const PosturaDePersona& P, const char* Que)
	{
		// A failed ASSERT leaves only this helper; the test that called it goes on.
		for (float V : valores(P)) ASSERT_TRUE(std::isfinite(V)) << Que;
	}

	// Halfway between two poses, float by float.
	void a_medias(const PosturaDePersona& P, const PosturaDePersona& A, const PosturaDePersona& B)
	{
		// A plain mean is right at the middle of a blend, because smoothstep(0.5) is 0.5.
		const std::vector<float> V = valores(P), X = valores(A), Y = valores(B);
		for (size_t I = 0; I < V.size(); ++I) EXPECT_NEAR(V[I], 0.5f * (X[I] + Y[I]), 1e-3f) << I;
	}
}

TEST(PosturasTest, WalkTurnsToRunAbove2_2)
{
	const FisicoDePersona F = fisico();
	EXPECT_FALSE(paso_de_marcha(F, 2.2f).Corre);
	EXPECT_TRUE(paso_de_marcha(F, 2.21f).Corre);
	// Walking always has a foot down; running has flights with both supports 0.
	for (float V : {2.2f, 2.21f})
	{
		// One full period is sampled at 200 even points, so more than 20 flights means over a
		// tenth of the running cycle is spent in the air.
		const float Periodo = paso_de_marcha(F, V).Periodo;
		int32_t Vuelos = 0;
		for (int32_t K = 0; K < 200; ++K)
		{
			PosturaDePersona P;
			P.Andar(F, V, Periodo * float(K) / 200.f, 0.f);
			Vuelos += P.ApoyoIzquierdo == 0.f && P.ApoyoDerecho == 0.f;
		}
		if (V > 2.2f) EXPECT_GT(Vuelos, 20);
		else EXPECT_EQ(Vuelos, 0);
	}
	// The period is two steps: stride over speed, twice.
	const PasoDeMarcha P = paso_de_marcha(F, 1.3f);
	// For 172 cm at 1.3 the stride is 1.72 * 0.004255 * 100 = 0.732, which makes the period 2 *
	// 0.732 / 1.3 = 1.126 s.
	EXPECT_NEAR(P.Periodo, 2.f * P.Zancada / 1.3f, 1e-5f);
	EXPECT_NEAR(P.Zancada, 1.72f * (1.3f * 0.00135f + 0.0025f) * 100.f, 1e-4f);
}

TEST(PosturasTest, OlderPeopleTakeShorterSteps)
{
	struct Caso { int32_t Edad; float Factor; };
	// Each year past 65 takes 0.008 off the stride, down to 0.82. At 75 that leaves 0.92; at 88 it
	// would be 0.816, so the floor applies.
	const Caso Casos[] = {{30, 1.f}, {65, 1.f}, {66, 0.992f}, {75, 0.92f}, {88, 0.82f}, {95, 0.82f}};
	// Dividing by the stride at 65 cancels height and speed, leaving only the effect of age.
	const float Base = paso_de_marcha(fisico(1, false, 170, 65), 1.2f).Zancada;
	for (const Caso& C : Casos)
		EXPECT_NEAR(paso_de_marcha(fisico(1, false, 170, C.Edad), 1.2f).Zancada / Base, C.Factor, 1e-5f) << C.Edad;
}

TEST(PosturasTest, StandingStillStillWalks)
{
	const FisicoDePersona F = fisico();
	// The period is a stride over the speed, so 0 taken as it is would divide by zero and -1 would
	// run time backwards. Andar has to cope with both.
	for (float V : {0.f, -1.f, 0.05f})
		for (int32_t K = 0; K < 100; ++K)
		{
			PosturaDePersona P;
			P.Andar(F, V, 0.173f * float(K), 0.3f);
			finita(P, "andar");
		}
}

TEST(PosturasTest, StanceFootStaysOnTheGround)
{
	// A walk's supporting foot, after the leg solve, ends where the lowered hip puts the ground.
	const FisicoDePersona F = fisico();
	// The samples reach 49 * 0.021 = 1.03 s, nearly the whole period of 1.126 s, so both feet get
	// their turn on the ground.
	for (int32_t K = 0; K < 50; ++K)
	{
		PosturaDePersona P;
		P.Andar(F, 1.3f, 0.021f * float(K), 0.f);
		for (const auto& [Pierna, Apoyo] : {std::pair{PiernaIzquierda, P.ApoyoIzquierdo}, std::pair{PiernaDerecha, P.ApoyoDerecho}})
		{
			// A foot that is landing or pushing off carries only part of the weight and may be off
			// the ground, so only full support is checked.
			if (Apoyo < 1.f) continue;
			const auto& J = P.Articulaciones;
			const float Pie = elevacion_del_pie(F.AlturaCm, J[size_t(Pierna.Muslo)].Flexion, J[size_t(Pierna.Espinilla)].Flexion,
			                                    J[size_t(Pierna.Pie)].Flexion, J[size_t(Pierna.Muslo)].Inclinacion);
			// Bent joints raise the foot, and the hip comes down by Bajada. When the two are
			// equal, the foot neither floats nor sinks.
			EXPECT_NEAR(Pie, P.Bajada, 0.05f) << K;
		}
	}
	// A straight vertical leg lifts nothing.
	EXPECT_NEAR(elevacion_del_pie(170, 0, 0, 0, 0), 0.f, 1e-4f);
}

TEST(PosturasTest, BlendTakesFlagsFromTheNearerPose)
{
	PosturaDePersona A, B;
	A.Articulaciones[ArtCuello].Flexion = 10;
	A.Avance = 100;
	B.Articulaciones[ArtCuello].Flexion = 30;
	B.Avance = 300;
	B.Sostiene = true;
	B.Golpe = true;
	PosturaDePersona M;
	mezclar_posturas(M, A, B, 0.5f);
	// At exactly half the flags already come from the second pose; at 0.25 they are still those of
	// the first.
	EXPECT_TRUE(M.Sostiene);
	EXPECT_TRUE(M.Golpe);
	EXPECT_FLOAT_EQ(M.Articulaciones[ArtCuello].Flexion, 20.f);
	EXPECT_FLOAT_EQ(M.Avance, 200.f);
	mezclar_posturas(M, A, B, 0.25f);
	EXPECT_FALSE(M.Sostiene);
	EXPECT_FLOAT_EQ(M.Avance, 100.f + 200.f * 0.15625f); // smoothstep(0.25)
	// Weights outside 0 to 1 are clamped, and the ends must give the input pose back to the last
	// bit, without rounding left over from the blend.
	mezclar_posturas(M, A, B, -1.f);
	EXPECT_TRUE(iguales(M, A));
	mezclar_posturas(M, A, B, 2.f);
	EXPECT_TRUE(iguales(M, B));
	// The output may be one of the inputs.
	mezclar_posturas(A, A, B, 1.f);
	EXPECT_TRUE(iguales(A, B));
}

TEST(PosturasTest, LimitsKeepElbowsAndKneesStraightSideways)
{
	// A fixed start gives the same angles on every run. The shifts leave about ±839 for flexion
	// and turn and ±419 for inclination, far beyond any joint's limits. The braced list is
	// evaluated from left to right, so the second and third angles use the state the first has
	// just advanced.
	uint64_t Estado = 99;
	for (int32_t K = 0; K < 200; ++K)
	{
		PosturaDePersona P;
		for (ArticulacionDePersona& A : P.Articulaciones)
			A = {float(int64_t(Estado = Estado * 6364136223846793005ull + 1) >> 40) * 1e-4f, float(int64_t(Estado * 3) >> 41) * 1e-4f,
			     float(int64_t(Estado * 7) >> 40) * 1e-4f};
		P.Bajada = 1e6f;
		limitar_postura(P);
		// Elbows and knees are hinges: their sideways angle is forced to exactly 0, and a knee
		// cannot bend backwards.
		for (int32_t J : {ArtAntebrazoIzquierdo, ArtAntebrazoDerecho, ArtEspinillaIzquierda, ArtEspinillaDerecha})
			ASSERT_EQ(P.Articulaciones[size_t(J)].Inclinacion, 0.f);
		for (int32_t J : {ArtEspinillaIzquierda, ArtEspinillaDerecha}) ASSERT_GE(P.Articulaciones[size_t(J)].Flexion, 0.f);
		for (size_t J = 0; J < size_t(NumArticulaciones); ++J)
		{
			// The table has one row per joint, in the order of the joint numbers, with columns for
			// flexion, inclination and turn. Joints and rows have to be reordered together.
			ASSERT_GE(P.Articulaciones[J].Flexion, limites_de_articulacion[J].Min[0]);
			ASSERT_LE(P.Articulaciones[J].Giro, limites_de_articulacion[J].Max[2]);
		}
		EXPECT_EQ(P.Bajada, 1e6f); // whole-body values are not clamped
	}
	// Two rows of the table.
	EXPECT_EQ(limites_de_articulacion[ArtBrazoDerecho].Max[1], 180.f);
	EXPECT_EQ(limites_de_articulacion[ArtCuello].Min[2], -70.f);
}

TEST(PosturasTest, FootSupportThroughTheCycle)
{
	struct Caso { float Fase, Apoyo; };
	// Support rises over phases 0 to 0.12, holds, and has faded to 0 by 0.62. Only the fraction of
	// the phase counts, also below zero: 1.3 and -0.7 both mean 0.3.
	const Caso Casos[] = {{1.3f, 1.f}, {0.3f, 1.f}, {0.f, 0.f}, {0.06f, 0.5f}, {0.12f, 1.f}, {0.56f, 0.5f}, {0.62f, 0.f}, {0.9f, 0.f}, {-0.7f, 1.f}};
	for (const Caso& C : Casos) EXPECT_NEAR(apoyo_del_pie(C.Fase), C.Apoyo, 1e-5f) << C.Fase;
}

TEST(PosturasTest, HipHeightOneLegAllows)
{
	// A fresh pose has every angle at 0, which is a straight leg.
	PosturaDePersona P;
	// Straight leg with the foot down: the hip stands at full height.
	EXPECT_FLOAT_EQ(altura_de_cadera_por_pierna(P, ArtMusloIzquierdo, ArtEspinillaIzquierda, 1.f, 40, 40, 80), 80.f);
	// A foot off the ground allows 30 lower.
	EXPECT_FLOAT_EQ(altura_de_cadera_por_pierna(P, ArtMusloIzquierdo, ArtEspinillaIzquierda, 0.f, 40, 40, 80), 50.f);
	// A knee bent 90 degrees under a vertical thigh: reach 40, drop 40, stretched 69.28.
	P.Articulaciones[ArtMusloIzquierdo].Flexion = 0;
	P.Articulaciones[ArtEspinillaIzquierda].Flexion = 90;
	// The leg of 80 reaches 40 forward, so fully stretched it would drop sqrt(6400 - 1600) =
	// 69.28. The bent one drops 40, and the hip may come down by the difference: 80 - 29.28 =
	// 50.72.
	EXPECT_NEAR(altura_de_cadera_por_pierna(P, ArtMusloIzquierdo, ArtEspinillaIzquierda, 1.f, 40, 40, 80), 80.f - (std::sqrt(4800.f) - 40.f), 1e-3f);
	// The body height, 163.27, is chosen so that 0.245 of it is a segment of 40. The other
	// segment, at 0.246, is then 40.16, and the call must agree with one given these lengths
	// directly.
	EXPECT_NEAR(bajada_minima_de_cadera(P, PiernaIzquierda, 1.f, 10.f, 100.f / 0.245f * 0.4f),
	            altura_de_cadera_por_pierna(P, ArtMusloIzquierdo, ArtEspinillaIzquierda, 1.f, 40.f, 40.f * 0.246f / 0.245f, 10.f), 1e-3f);
}

TEST(GestosTest, WalkingAndRunningGestures)
{
	const FisicoDePersona F = fisico(5);
	// The gait's offset comes from the seed and the salt 0xb2. The gesture must use the same salt,
	// or the two poses would be at different points of the step.
	const float Desfase = fase_de_persona(5, 0xb2);
	struct Caso { GestoDePersona Gesto; float Pedida, Usada; };
	// The walking gesture holds the speed between 0.3 and 2.2, so it never turns into a run; the
	// running one raises it to at least 2.5, clear of the walk.
	const Caso Casos[] = {{GestoAndar, 0.f, 0.3f}, {GestoAndar, 9.f, 2.2f}, {GestoAndar, 1.1f, 1.1f}, {GestoCorrer, 1.f, 2.5f}, {GestoCorrer, 4.f, 4.f}};
	for (const Caso& C : Casos)
		for (float T : {0.f, 0.37f, 1.9f})
		{
			PosturaDePersona G, A;
			postura_de_gesto(G, C.Gesto, F, T, C.Pedida);
			A.Andar(F, C.Usada, T, Desfase);
			// The hip is adjusted from the finished leg angles, so this has to come after Andar.
			A.AjustarCadera(F.AlturaCm);
			EXPECT_TRUE(iguales(G, A)) << int(C.Gesto) << " " << C.Pedida << " " << T;
		}
}

TEST(GestosTest, SeatedGesturesKeepTheirLegs)
{
	const FisicoDePersona F = fisico(11);
	for (GestoDePersona G : {GestoSentado, GestoComiendo, GestoBebiendo})
		for (float T : {0.f, 2.5f, 40.f})
		{
			PosturaDePersona P, S;
			postura_de_gesto(P, G, F, T, 0.f);
			postura_sentada(S, F, T);
			// The loop relies on the joints of both legs being numbered without a gap from the
			// left thigh to the right foot.
			for (int32_t J = ArtMusloIzquierdo; J <= ArtPieDerecho; ++J)
			{
				EXPECT_EQ(P.Articulaciones[size_t(J)].Flexion, S.Articulaciones[size_t(J)].Flexion) << int(G) << " " << J;
				EXPECT_EQ(P.Articulaciones[size_t(J)].Inclinacion, S.Articulaciones[size_t(J)].Inclinacion) << int(G) << " " << J;
			}
			EXPECT_EQ(P.Bajada, S.Bajada);
		}
}

TEST(GestosTest, LeftHandersSwapTheWorkingArm)
{
	const uint64_t Semilla = 314;
	const float R = fase_de_persona(Semilla, 0xd4);
	// Times at which each gesture moves its working arm: during a mouthful or a sip, a throw or
	// a pulled dart, the delivery of the ball.
	auto Tiempo = [&](GestoDePersona G, int32_t K) {
		// A cycle shifted by the fraction R starts anew at period * (1 - R). With R = 0.5 a meal's
		// period is 7.5 s, the restart falls at 3.75 s, and the samples at 4.15 and 4.45 s. Darts
		// are sampled 3 and 9.6 s into the cycle, bowling at 4.3 and 4.37 s, within its delivery.
		// The periods and salts must match those of the gestures.
		switch (G)
		{
		case GestoComiendo: return (6.f + 3.f * R) * (1.f - R) + 0.4f + 0.3f * float(K);
		case GestoBebiendo: return (18.f + 10.f * R) * (1.f - R) + 0.5f + 0.6f * float(K);
		case GestoDardos: return 14.8f * (1.f + 3.f / 14.8f - fase_de_persona(Semilla, 0xf6)) + 6.6f * float(K);
		case GestoBolos: return 11.8f * (1.f + 4.3f / 11.8f - fase_de_persona(Semilla, 0xe5)) + 0.07f * float(K);
		default: return K == 0 ? 1.1f : 7.7f;
		}
	};
	const std::pair<int32_t, int32_t> Pares[] = {{ArtBrazoIzquierdo, ArtBrazoDerecho}, {ArtAntebrazoIzquierdo, ArtAntebrazoDerecho},
	                                             {ArtManoIzquierda, ArtManoDerecha}};
	for (GestoDePersona G : {4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16})
		for (int32_t K : {0, 1})
		{
			PosturaDePersona D, Z;
			postura_de_gesto(D, G, fisico(Semilla, false), Tiempo(G, K), 0.f);
			postura_de_gesto(Z, G, fisico(Semilla, true), Tiempo(G, K), 0.f);
			bool Distintos = false;
			for (const auto& [I, Dr] : Pares)
				for (auto Campo : {&ArticulacionDePersona::Flexion, &ArticulacionDePersona::Inclinacion, &ArticulacionDePersona::Giro})
				{
					// The angles change arms without changing sign, so they are measured in the
					// same sense on both sides of the body.
					EXPECT_FLOAT_EQ(D.Articulaciones[size_t(Dr)].*Campo, Z.Articulaciones[size_t(I)].*Campo) << int(G) << " " << Dr;
					EXPECT_FLOAT_EQ(D.Articulaciones[size_t(I)].*Campo, Z.Articulaciones[size_t(Dr)].*Campo) << int(G) << " " << I;
					Distintos = Distintos || D.Articulaciones[size_t(Dr)].*Campo != D.Articulaciones[size_t(I)].*Campo;
				}
			EXPECT_TRUE(Distintos) << int(G); // the arms really do different things
			if (G == GestoBarra)
			{
				// Leaning on the bar also shifts the whole body, and there the sign does flip.
				EXPECT_FLOAT_EQ(D.Lateral, -Z.Lateral);
				EXPECT_FLOAT_EQ(D.Articulaciones[ArtEspalda].Inclinacion, -Z.Articulaciones[ArtEspalda].Inclinacion);
			}
		}
}

TEST(GestosTest, EveryGestureIsFiniteDeterministicAndPersonal)
{
	for (GestoDePersona G = 0; G < NumGestos; ++G)
	{
		int32_t Distintas = 0;
		for (float T : {0.f, 0.5f, 3.3f, 9.9f, 250.f})
		{
			PosturaDePersona A, B, C;
			postura_de_gesto(A, G, fisico(1, false, 160, 80), T, 1.f);
			postura_de_gesto(B, G, fisico(1, false, 160, 80), T, 1.f);
			// The other person differs in seed, hand, height and age. One of the five moments may
			// still coincide, hence at least 4 below.
			postura_de_gesto(C, G, fisico(2, true, 185, 20), T, 1.f);
			finita(A, nombres_de_gesto[G].data());
			finita(C, nombres_de_gesto[G].data());
			EXPECT_TRUE(iguales(A, B)) << int(G);
			Distintas += !iguales(A, C);
			// Clamping is tried on the same pose, as it must not bring in a value that is not
			// finite either.
			limitar_postura(A);
			finita(A, "limitada");
		}
		EXPECT_GE(Distintas, 4) << int(G);
	}
	EXPECT_EQ(nombres_de_gesto[GestoQuieto], "quieto");
	EXPECT_EQ(nombres_de_gesto[GestoPesas], "pesas");
}

TEST(GestosTest, PersonalPhasesAndIdleSway)
{
	for (uint64_t S : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull})
	{
		const float R = fase_de_persona(S, 0xd4);
		EXPECT_GE(R, 0.f);
		EXPECT_LT(R, 1.f);
		// The hash is reduced to four decimals, so the largest phase is 0.9999 and 1 is never
		// reached. The salt gives one seed several unrelated phases.
		EXPECT_FLOAT_EQ(R, float(mulvo::escena::splitmix64(S ^ 0xd4) % 10000) * 0.0001f);
	}
	// Old people stoop a little more.
	PosturaDePersona Joven, Viejo;
	// Seed and time are the same for both, so the idle sway cancels out and only the step at 70
	// years remains.
	postura_en_reposo(Joven, fisico(3, false, 170, 69), 2.f);
	postura_en_reposo(Viejo, fisico(3, false, 170, 70), 2.f);
	EXPECT_FLOAT_EQ(Viejo.Articulaciones[ArtEspalda].Flexion - Joven.Articulaciones[ArtEspalda].Flexion, 6.f);
	EXPECT_FLOAT_EQ(Viejo.Articulaciones[ArtCuello].Flexion - Joven.Articulaciones[ArtCuello].Flexion, 6.f);
	// Hand to mouth: halfway through, the forearm is at 132.
	PosturaDePersona P;
	P.Articulaciones[ArtAntebrazoDerecho].Flexion = 12;
	// The second argument picks the arm, here the right, and the other stays at 0. By the middle
	// of the movement the neck has taken the whole of the last argument, -10.
	llevar_a_la_boca(P, 1, 0.5f, -10);
	EXPECT_NEAR(P.Articulaciones[ArtAntebrazoDerecho].Flexion, 132.f, 1e-4f);
	EXPECT_NEAR(P.Articulaciones[ArtBrazoDerecho].Flexion, 24.f, 1e-4f);
	EXPECT_NEAR(P.Articulaciones[ArtCuello].Flexion, -10.f, 1e-4f);
	EXPECT_EQ(P.Articulaciones[ArtAntebrazoIzquierdo].Flexion, 0.f);
}

TEST(CiclosTest, DartsCrossFades)
{
	const ContextoDeCiclo C = contexto_de_ciclo(fisico(8));
	// At the start of the walk: half the last throwing pose, half the walk.
	const PosturaDePersona P = ciclo_de_dardos(C, 6.5f);
	// The cross-fade is centred on the boundary at 6.5 s. Both phases are asked for the same
	// second, so a phase function must also give a usable pose a little outside its own span.
	a_medias(P, fase_de_dardos(0, 6.5f, C), fase_de_dardos(1, 6.5f, C));
	EXPECT_FALSE(P.Sostiene); // from the walk
	// 0.3 s before it, still purely the throwing pose.
	EXPECT_TRUE(iguales(ciclo_de_dardos(C, 6.2f), fase_de_dardos(0, 6.2f, C)));
	EXPECT_TRUE(iguales(ciclo_de_dardos(C, 3.f), fase_de_dardos(0, 3.f, C)));
	// The cycle joins without a jump at 14.8 s.
	const PosturaDePersona Fin = ciclo_de_dardos(C, 14.8f - 1e-5f), Inicio = ciclo_de_dardos(C, 0.f);
	const std::vector<float> X = valores(Fin), Y = valores(Inicio);
	for (size_t I = 0; I < X.size(); ++I) EXPECT_NEAR(X[I], Y[I], 0.05f) << I;
	// At the seam the outgoing phase is evaluated at 14.8 and the incoming one at 0. Giving both
	// the same time would make the pose jump as the cycle restarts.
	a_medias(Inicio, fase_de_dardos(6, 14.8f, C), fase_de_dardos(0, 0.f, C));
}

TEST(CiclosTest, DartsThrows)
{
	for (bool Zurdo : {false, true})
	{
		const ContextoDeCiclo C = contexto_de_ciclo(fisico(8, Zurdo));
		const int32_t Brazo = Zurdo ? ArtBrazoIzquierdo : ArtBrazoDerecho, Antebrazo = Zurdo ? ArtAntebrazoIzquierdo : ArtAntebrazoDerecho;
		struct Caso { float T, Antebrazo; bool Golpe, Sostiene; };
		// Throws start at 1, 3 and 5 s, and the forearm opens from 130 at 766.67 degrees per
		// second: at 1.1 s it is at 53.33. Golpe lasts less than 0.05 s. The hand still holds
		// something after the first two throws and is empty after the third.
		const Caso Casos[] = {{0.2f, 110.f, false, true}, {0.75f, 120.f, false, true}, {1.02f, 130.f - 766.6666f * 0.02f, true, true},
		                      {1.1f, 130.f - 766.6666f * 0.1f, false, true}, {3.03f, 130.f - 766.6666f * 0.03f, true, true},
		                      {5.05f, 130.f - 766.6666f * 0.05f, false, false}, {6.f, 110.f, false, false}};
		for (const Caso& K : Casos)
		{
			const PosturaDePersona P = fase_de_dardos(0, K.T, C);
			EXPECT_NEAR(P.Articulaciones[size_t(Antebrazo)].Flexion, K.Antebrazo, 1e-3f) << K.T;
			EXPECT_EQ(P.Golpe, K.Golpe) << K.T;
			EXPECT_EQ(P.Sostiene, K.Sostiene) << K.T;
			EXPECT_EQ(P.Articulaciones[size_t(Brazo)].Flexion, 86.f);
			// A left-hander stands turned the other way, so this angle changes sign while the
			// throwing arm's do not.
			EXPECT_EQ(P.Articulaciones[ArtPelvis].Giro, Zurdo ? -35.f : 35.f);
			EXPECT_EQ(P.Lateral, 0.f);
		}
	}
}

TEST(CiclosTest, BowlingDeliveryAndWalkBack)
{
	const ContextoDeCiclo C = contexto_de_ciclo(fisico(9));
	struct Caso { float Avance; bool Sostiene, Golpe; };
	// The delivery starts at 3.9 s. Golpe comes on just before the ball leaves the hand and
	// outlasts it, so for a moment both flags are set.
	const Caso Casos[] = {{0.1f, true, false}, {0.29f, true, false}, {0.31f, true, true}, {0.33f, false, true}, {0.35f, false, true}, {0.37f, false, false}};
	for (const Caso& K : Casos)
	{
		const PosturaDePersona P = fase_de_bolos(2, 3.9f + K.Avance, C);
		EXPECT_EQ(P.Sostiene, K.Sostiene) << K.Avance;
		EXPECT_EQ(P.Golpe, K.Golpe) << K.Avance;
		// The slide slows to a stop: 0.1 s in it has covered 35 * 0.19 = 6.65 cm, and after 1 s it
		// ends at 285, where the walk back begins.
		EXPECT_NEAR(P.Avance, 250.f + 35.f * (1.f - (1.f - K.Avance) * (1.f - K.Avance)), 1e-2f);
	}
	// The left leg leads a right-hander's delivery, the right leg a left-hander's.
	EXPECT_GT(fase_de_bolos(2, 4.5f, C).Articulaciones[ArtMusloIzquierdo].Flexion, 40.f);
	EXPECT_GT(fase_de_bolos(2, 4.5f, contexto_de_ciclo(fisico(9, true))).Articulaciones[ArtMusloDerecho].Flexion, 40.f);
	// Walking back at 110 cm/s from 285 cm, turned about.
	const PosturaDePersona Vuelta = fase_de_bolos(5, 9.3f, C);
	// 110 cm covered by 9.3 s means the walk began at 8.3 s. By 11 s it would have gone 297 cm,
	// more than the 285 there are, so the position stops at 0.
	EXPECT_NEAR(Vuelta.Avance, 175.f, 1e-3f);
	EXPECT_EQ(Vuelta.Rumbo, 180.f);
	EXPECT_EQ(fase_de_bolos(5, 11.f, C).Avance, 0.f);
	// The sequence's phases in the cycle.
	EXPECT_TRUE(iguales(ciclo_de_bolos(C, 6.f), fase_de_bolos(3, 6.f, C)));
	// Phases are numbered 0 to 6, so entry 7 is the end of the last one and thus the length of the
	// whole cycle.
	EXPECT_EQ(fases_de_bolos.Inicios[7], 11.8f);
	EXPECT_EQ(fases_de_dardos.Inicios[7], 14.8f);
}
