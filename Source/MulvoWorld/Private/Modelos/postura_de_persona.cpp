// Gait, leg solve, blend and limits of a person's pose.
#include "Modelos/postura_de_persona.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr float Pi = 3.14159265f;
		constexpr float DosPi = 6.2831855f;
		constexpr float ARad = Pi / 180.f;
		constexpr float AGrados = 180.f / Pi;

		// exp(K d^2) with d the distance of F to C around the cycle.
		float bulto(float F, float C, float K)
		{
			// Distance around the cycle, at most 0.5: 0.95 and 0.05 are 0.1 apart, not 0.9. Bumps
			// near the end of a cycle thus run on into the next.
			const float A = std::abs(F - C);
			const float D = std::min(A, 1.f - A);
			return std::exp(K * D * D);
		}
	}

	// Indexed by joint number, so the rows must keep the order of the joint constants. The three
	// columns are flexion, sideways tilt and turn in degrees, as limitar_postura reads them.
	const std::array<LimitesDeArticulacion, NumArticulaciones> limites_de_articulacion = {{
		{{-30, -20, -45}, {40, 20, 45}},    // pelvis
		{{-30, -35, -40}, {80, 35, 40}},    // spine
		{{-20, -20, -30}, {40, 20, 30}},    // chest
		{{-50, -40, -70}, {50, 40, 70}},    // neck
		{{-30, -20, -30}, {30, 20, 30}},    // head
		{{-15, -10, -10}, {20, 30, 10}},    // clavicles
		{{-15, -10, -10}, {20, 30, 10}},
		{{-60, -30, -90}, {180, 180, 90}},  // upper arms
		{{-60, -30, -90}, {180, 180, 90}},
		{{0, 0, -90}, {150, 0, 90}},        // forearms never bend sideways
		{{0, 0, -90}, {150, 0, 90}},
		{{-80, -30, -20}, {80, 30, 20}},    // hands
		{{-80, -30, -20}, {80, 30, 20}},
		{{-30, -20, -40}, {125, 45, 40}},   // thighs
		{{-30, -20, -40}, {125, 45, 40}},
		{{0, 0, -10}, {145, 0, 10}},        // shins: no sideways bend, no knee bent back
		{{0, 0, -10}, {145, 0, 10}},
		{{-45, -20, -15}, {25, 20, 15}},    // feet
		{{-45, -20, -15}, {25, 20, 15}},
	}};

	// Rounds down, so negative phases wrap too: -0.25 gives 0.75.
	float fraccion(float X) { return X - std::floor(X); }

	float suavizado(float X)
	{
		const float T = std::clamp(X, 0.f, 1.f);
		// The slope is 0 at both ends, which lets the gait curves below join their pieces without
		// a jerk.
		return T * T * (3.f - 2.f * T);
	}

	PasoDeMarcha paso_de_marcha(const FisicoDePersona& Fisico, float Velocidad)
	{
		PasoDeMarcha P;
		// Keeps a standing person's speed above 0, since step length and cadence are divided by
		// later.
		const float V = std::max(Velocidad, 0.05f);
		const float H = Fisico.AlturaCm;
		P.Corre = V > 2.2f;
		// Step length in metres from height in centimetres. At 170 cm and 1.3 m/s it is about 0.72
		// m, giving some 108 steps a minute and a two-step period of 1.11 s.
		P.Zancada = P.Corre ? H * (V * 0.0013f + 0.003f) : H * (V * 0.00135f + 0.0025f);
		// Past 65 the step shortens by 0.8 percent a year, 8 percent at 75, and never by more than
		// 18.
		if (Fisico.Edad > 65) P.Zancada *= 1.f - std::min(float(Fisico.Edad - 65) * 0.008f, 0.18f);
		P.Cadencia = V / P.Zancada * 60.f;
		P.Periodo = 120.f / P.Cadencia;
		return P;
	}

	// Tells how far the hip must drop, in centimetres, for this foot to touch the ground, and is 0
	// for a straight leg with a flat foot. Thigh, shank, foot and ankle height are 0.245, 0.246,
	// 0.11 and 0.039 of the height. Bending only the knee by 60 degrees at 170 cm gives about 9.1.
	float elevacion_del_pie(float H, float Cadera, float Rodilla, float Tobillo, float Abduccion)
	{
		// Q starts at the angle where the toe is level with the sole, so Puntera is 0 for a flat
		// foot. It grows as the foot pitches toe down and stops at 90 degrees.
		const float Q = std::min(std::asin(0.039f / 0.11f) + std::max(0.f, (Rodilla - Cadera - Tobillo) * ARad), Pi / 2.f);
		const float Puntera = std::max(0.f, 0.11f * H * std::sin(Q) - 0.039f * H);
		return (0.245f * H + 0.246f * H) -
		       (0.246f * H * std::cos((Cadera - Rodilla) * ARad) + 0.245f * H * std::cos(Cadera * ARad)) * std::cos(Abduccion * ARad) - Puntera;
	}

	AngulosDePierna angulos_de_paso(float Fase, float I)
	{
		const float F = fraccion(Fase);
		float E;
		// The hip goes from 20 to -15 at phase 0.52, up to 25 at 0.87 and back to 20. Each piece
		// starts where the previous one ends, and the last meets the first, so changing one number
		// means changing its neighbour.
		if (F < 0.52f) E = 20.f - 35.f * suavizado(F / 0.52f);
		else if (F >= 0.87f) E = 25.f - 5.f * suavizado((F - 0.87f) / 0.13f);
		else E = 40.f * suavizado((F - 0.52f) / 0.35f) - 15.f;
		const float B = std::min(I, 1.15f);
		AngulosDePierna A;
		// Scales the swing about 5 degrees, not about 0: an E of 20 at intensity 0.3 gives 9.5.
		A.Cadera = (E - 5.f) * I + 5.f;
		// A small bend as the leg takes weight and a large one in mid-swing. B is capped at 1.15,
		// so a fast walk lengthens the hip swing without folding the knee ever further.
		A.Rodilla = 5.f + 13.f * B * bulto(F, 0.13f, -200.f) + 55.f * B * bulto(F, 0.72f, -61.72839f);
		A.Tobillo = 10.f * bulto(F, 0.45f, -102.04082f) - 6.f * bulto(F, 0.07f, -408.16327f) - 18.f * B * bulto(F, 0.62f, -200.f);
		return A;
	}

	AngulosDePierna angulos_de_carrera(float Fase)
	{
		const float F = fraccion(Fase);
		AngulosDePierna A;
		// Same scheme as the walk with other joins: 22 to -18 at 0.38, up to 40 at 0.8 and back to
		// 22.
		if (F < 0.38f) A.Cadera = 22.f - 40.f * suavizado(F / 0.38f);
		else if (F >= 0.8f) A.Cadera = 40.f - 18.f * suavizado((F - 0.8f) / 0.2f);
		else A.Cadera = 58.f * suavizado((F - 0.38f) / 0.42f) - 18.f;
		A.Rodilla = 18.f + 22.f * bulto(F, 0.18f, -102.04082f) + 87.f * bulto(F, 0.68f, -34.72223f);
		A.Tobillo = 5.f + 15.f * bulto(F, 0.2f, -102.04082f) - 30.f * bulto(F, 0.38f, -200.f);
		return A;
	}

	float apoyo_al_andar(float Fase)
	{
		const float F = fraccion(Fase);
		// The fade-out from 0.5 to 0.62 mirrors this fade-in. With the feet half a cycle apart,
		// one loses exactly what the other gains, and the two supports always add up to 1.
		if (F < 0.12f) return suavizado(F / 0.12f);
		if (F < 0.5f) return 1.f;
		if (F < 0.62f) return 1.f - suavizado((F - 0.5f) / 0.12f);
		return 0.f;
	}

	float altura_de_cadera_por_pierna(const PosturaDePersona& Postura, int32_t Muslo, int32_t Espinilla, float Contacto, float L1, float L2,
	                                  float AlturaDePie)
	{
		const float A = Postura.Articulaciones[size_t(Muslo)].Flexion * ARad;
		const float B = A - Postura.Articulaciones[size_t(Espinilla)].Flexion * ARad;
		// Horizontal reach and vertical drop of the bent leg. Estirada is the drop a straight leg
		// would have with the same reach, so Estirada - Caida is how much the leg could still
		// lengthen.
		const float Alcance = L1 * std::sin(A) + L2 * std::sin(B);
		const float Caida = L1 * std::cos(A) + L2 * std::cos(B);
		const float Estirada = std::sqrt(std::max((L1 + L2) * (L1 + L2) - Alcance * Alcance, 0.f));
		// The smallest hip drop that lets this leg reach the ground. Each lost tenth of contact
		// relaxes it by 3 cm, so a lifted foot hardly constrains the hip.
		return AlturaDePie - (Estirada - Caida) * std::cos(Postura.Articulaciones[size_t(Muslo)].Inclinacion * ARad) - (1.f - Contacto) * 30.f;
	}

	float bajada_minima_de_cadera(const PosturaDePersona& Postura, const PiernaDePersona& Pierna, float Soporte, float Elevacion, float H)
	{
		return altura_de_cadera_por_pierna(Postura, Pierna.Muslo, Pierna.Espinilla, Soporte, 0.245f * H, 0.246f * H, Elevacion);
	}

	float PosturaDePersona::Andar(const FisicoDePersona& Fisico, float Velocidad, float Tiempo, float Desfase)
	{
		const float H = Fisico.AlturaCm;
		const float V = std::max(Velocidad, 0.05f);
		const PasoDeMarcha Paso = paso_de_marcha(Fisico, Velocidad);
		const bool Corre = Paso.Corre;
		// T is a full cycle of two steps. B is the left leg's phase and U the right's, half a
		// cycle later.
		const float T = 2.f * Paso.Zancada / V;
		const float B = fraccion(Tiempo / T + Desfase);
		const float U = fraccion(B + 0.5f);
		const float I = std::clamp(Velocidad / 1.3f, 0.3f, 1.4f);

		const AngulosDePierna Izq = Corre ? angulos_de_carrera(B) : angulos_de_paso(B, I);
		const AngulosDePierna Der = Corre ? angulos_de_carrera(U) : angulos_de_paso(U, I);
		auto Poner = [this](const PiernaDePersona& P, const AngulosDePierna& A) {
			Articulaciones[size_t(P.Muslo)].Flexion = A.Cadera;
			Articulaciones[size_t(P.Espinilla)].Flexion = A.Rodilla;
			Articulaciones[size_t(P.Pie)].Flexion = A.Tobillo;
		};
		Poner(PiernaIzquierda, Izq);
		Poner(PiernaDerecha, Der);

		const float C = Corre ? 32.f : (Fisico.Edad < 70 ? 15.f : 9.f) * I;
		// Peaks at phase 0.38, while the left leg trails, so the left arm swings forward against
		// its own leg. The right arm takes the opposite sign.
		const float D = std::cos(DosPi * (B - 0.38f));
		const float E = -D;
		Articulaciones[ArtBrazoIzquierdo].Flexion = 5.f + C * D;
		Articulaciones[ArtBrazoDerecho].Flexion = 5.f + C * E;
		Articulaciones[ArtBrazoIzquierdo].Inclinacion = 7.f;
		Articulaciones[ArtBrazoDerecho].Inclinacion = 7.f;
		const float F = Corre ? 88.f : 16.f + 8.f * I;
		// Walking, the elbow bends more only on the forward swing. Running, it moves both ways
		// around 88 degrees.
		Articulaciones[ArtAntebrazoIzquierdo].Flexion = Corre ? F + 6.f * D : F + 8.f * std::max(D, 0.f);
		Articulaciones[ArtAntebrazoDerecho].Flexion = Corre ? F + 6.f * E : F + 8.f * std::max(E, 0.f);

		const float G = std::cos(DosPi * (B - 0.88f));
		Articulaciones[ArtPelvis].Giro = 4.f * G * I;
		Articulaciones[ArtPelvis].Inclinacion = 3.f * std::sin(2.f * DosPi * B) * std::min(I, 1.f);
		// The chest turns back by 0.6 of the pelvis turn, so this must follow the line that sets
		// the pelvis.
		Articulaciones[ArtPecho].Giro = -0.6f * Articulaciones[ArtPelvis].Giro;
		Articulaciones[ArtEspalda].Flexion = (Corre ? 9.f : 3.f) + (Fisico.Edad > 69 ? 6.f : 0.f);
		Articulaciones[ArtCuello].Flexion = Corre ? 0.f : 4.f;

		if (!Corre)
		{
			ApoyoIzquierdo = apoyo_al_andar(B);
			ApoyoDerecho = apoyo_al_andar(U);
		}
		else
		{
			// Stance while a foot's phase is below 0.38, then a flight on a ballistic arc (g = 981 cm/s^2).
			const float Vuelo = 0.12f * T;
			const AngulosDePierna A38 = angulos_de_carrera(0.38f), A0 = angulos_de_carrera(0.f);
			const float Elev38 = elevacion_del_pie(H, A38.Cadera, A38.Rodilla, A38.Tobillo, 0.f);
			const float Elev0 = elevacion_del_pie(H, A0.Cadera, A0.Rodilla, A0.Tobillo, 0.f);
			auto Tramo = [&](float Fase, const AngulosDePierna& A) {
				if (Fase < 0.38f) return elevacion_del_pie(H, A.Cadera, A.Rodilla, A.Tobillo, 0.f);
				const float K = (Fase - 0.38f) / 0.12f;
				// Blends the hip drop from take-off to landing and subtracts the height of free
				// flight, g/2 times Vuelo squared times K(1 - K). As Vuelo is 0.12 T, 490.5 times
				// 0.12 gives the 58.86. A cycle of 0.7 s rises about 0.9 cm at mid-flight.
				return Elev38 + (Elev0 - Elev38) * K - 58.86f * Vuelo * T * K * (1.f - K);
			};
			ApoyoIzquierdo = B < 0.38f ? 1.f : 0.f;
			ApoyoDerecho = U < 0.38f ? 1.f : 0.f;
			// Each foot rules the half cycle that begins with its landing: its stance up to 0.38,
			// then the flight until the other foot lands at 0.5.
			BajadaFija = B < 0.5f ? Tramo(B, Izq) : Tramo(U, Der);
		}
		return AjustarCadera(H);
	}

	float PosturaDePersona::AjustarCadera(float H)
	{
		const float SI = std::clamp(ApoyoIzquierdo, 0.f, 1.f), SD = std::clamp(ApoyoDerecho, 0.f, 1.f);
		auto Elevacion = [&](const PiernaDePersona& P) {
			return elevacion_del_pie(H, Articulaciones[size_t(P.Muslo)].Flexion, Articulaciones[size_t(P.Espinilla)].Flexion,
			                         Articulaciones[size_t(P.Pie)].Flexion, Articulaciones[size_t(P.Muslo)].Inclinacion);
		};
		const float CI = Elevacion(PiernaIzquierda), CD = Elevacion(PiernaDerecha);
		// Below 100 BajadaFija overrides the feet, as the run needs in flight. Otherwise the hip
		// follows the supporting feet, and with no support Bajada keeps its value.
		if (BajadaFija < 100.f) Bajada = BajadaFija;
		else if (SI + SD > 0.0001f)
		{
			// The lower foot and the one that carries more weigh more.
			const float M = std::min(CI, CD);
			// A foot that needs 5 cm more drop than the other counts exp(-1), about 0.37, as much.
			// The smooth weights avoid a jump when the lower foot changes.
			const float WI = SI * std::exp(-0.2f * (CI - M)), WD = SD * std::exp(-0.2f * (CD - M));
			const float Suave = (WI * CI + WD * CD) / std::max(WI + WD, 0.000001f);
			// A larger value is a lower hip, so the max holds it within reach of both legs.
			Bajada = std::max({Suave, bajada_minima_de_cadera(*this, PiernaIzquierda, SI, CI, H),
			                   bajada_minima_de_cadera(*this, PiernaDerecha, SD, CD, H)});
		}
		return AjustarPiernas(H);
	}

	float PosturaDePersona::AjustarPiernas(float H)
	{
		const float I = AjustarPierna(PiernaIzquierda, std::clamp(ApoyoIzquierdo, 0.f, 1.f), H);
		const float D = AjustarPierna(PiernaDerecha, std::clamp(ApoyoDerecho, 0.f, 1.f), H);
		// Each value is the foot's elevation before its leg was corrected, and the larger one
		// becomes the result of Andar and AjustarCadera.
		return std::max(I, D);
	}

	// Bends or stretches one leg so its foot meets the ground under the chosen Bajada. It keeps
	// the ankle's forward reach X, picks a new vertical drop Y and solves the hip and knee from
	// the triangle. Bajada must already be set.
	float PosturaDePersona::AjustarPierna(const PiernaDePersona& Pierna, float W, float H)
	{
		ArticulacionDePersona& Muslo = Articulaciones[size_t(Pierna.Muslo)];
		ArticulacionDePersona& Espinilla = Articulaciones[size_t(Pierna.Espinilla)];
		ArticulacionDePersona& Pie = Articulaciones[size_t(Pierna.Pie)];
		const float A = Muslo.Flexion, K = Espinilla.Flexion, F = Pie.Flexion, S = Muslo.Inclinacion;
		const float T1 = 0.245f * H, T2 = 0.246f * H;
		const float Elev = elevacion_del_pie(H, A, K, F, S);
		// Positive means the hip dropped further than this leg allows, and negative means the foot
		// floats.
		const float Hueco = Bajada - Elev;
		const float Y0 = T2 * std::cos((A - K) * ARad) + T1 * std::cos(A * ARad);
		const float X = T2 * std::sin((A - K) * ARad) + T1 * std::sin(A * ARad);
		const float CosS = std::cos(S * ARad);
		float Y;
		// Sinking is corrected in full whatever the support. A floating foot is lowered only in
		// proportion to W, and by no more than half of the stretch left. With no support it stays
		// in the air.
		if (Hueco > 0.f) Y = Y0 - Hueco / CosS; // the foot would sink
		else if (W > 0.f)
			Y = std::min(Y0 - Hueco * W / CosS, Y0 + 0.5f * std::max(0.f, std::sqrt(std::max((T1 + T2) * (T1 + T2) - X * X, 0.f)) - Y0));
		else return Elev;
		if (std::abs(Y - Y0) <= 0.0001f) return Elev;
		Y = std::max(Y, 1.f);
		// Stopping just short of full length keeps the triangle valid, and the lower bound on Y
		// keeps R away from 0 in the division below.
		const float R = std::min(std::sqrt(X * X + Y * Y), T1 + T2 - 0.001f);
		// Law of cosines: Beta is the inner knee angle and Alfa the one between the thigh and the
		// hip-ankle line. At a height of 100 and R = 40 Beta is about 109, so the knee flexes 71.
		// Pi - Beta is never negative, so the knee cannot bend backwards.
		const float Beta = std::acos(std::clamp((T1 * T1 + T2 * T2 - R * R) / (2.f * T1 * T2), -1.f, 1.f));
		const float Alfa = std::acos(std::clamp((R * R + T1 * T1 - T2 * T2) / (2.f * R * T1), -1.f, 1.f));
		const float Linea = std::atan2(X, Y);
		const float NuevaCadera = (Alfa + Linea) * AGrados;
		const float NuevaRodilla = (Pi - Beta) * AGrados;
		// The foot keeps its pitch in the world.
		Pie.Flexion = F + (A - K) - (NuevaCadera - NuevaRodilla);
		Muslo.Flexion = NuevaCadera;
		Espinilla.Flexion = NuevaRodilla;
		return Elev;
	}

	void mezclar_posturas(PosturaDePersona& Salida, const PosturaDePersona& Desde, const PosturaDePersona& Hasta, float T)
	{
		const float W = suavizado(T);
		// Fields not blended below come whole from the nearer pose. Working in a copy and
		// assigning at the end lets Salida be the same object as Desde or Hasta.
		PosturaDePersona R = W >= 0.5f ? Hasta : Desde;
		auto Mezcla = [W](float A, float B) { return A + (B - A) * W; };
		for (size_t J = 0; J < size_t(NumArticulaciones); ++J)
		{
			const ArticulacionDePersona &A = Desde.Articulaciones[J], &B = Hasta.Articulaciones[J];
			R.Articulaciones[J] = {Mezcla(A.Flexion, B.Flexion), Mezcla(A.Inclinacion, B.Inclinacion), Mezcla(A.Giro, B.Giro)};
		}
		R.Bajada = Mezcla(Desde.Bajada, Hasta.Bajada);
		R.Lateral = Mezcla(Desde.Lateral, Hasta.Lateral);
		R.Avance = Mezcla(Desde.Avance, Hasta.Avance);
		R.Rumbo = Mezcla(Desde.Rumbo, Hasta.Rumbo);
		R.ApoyoIzquierdo = Mezcla(Desde.ApoyoIzquierdo, Hasta.ApoyoIzquierdo);
		R.ApoyoDerecho = Mezcla(Desde.ApoyoDerecho, Hasta.ApoyoDerecho);
		R.BajadaFija = Mezcla(Desde.BajadaFija, Hasta.BajadaFija);
		Salida = R;
	}

	// Clamps the joint angles and nothing else: Bajada and the supports stay as they were, so a
	// limit that takes effect can move a foot off the ground that AjustarPierna had found for it.
	void limitar_postura(PosturaDePersona& Postura)
	{
		for (size_t J = 0; J < size_t(NumArticulaciones); ++J)
		{
			ArticulacionDePersona& A = Postura.Articulaciones[J];
			const LimitesDeArticulacion& L = limites_de_articulacion[J];
			A.Flexion = std::clamp(A.Flexion, L.Min[0], L.Max[0]);
			A.Inclinacion = std::clamp(A.Inclinacion, L.Min[1], L.Max[1]);
			A.Giro = std::clamp(A.Giro, L.Min[2], L.Max[2]);
		}
	}
}
