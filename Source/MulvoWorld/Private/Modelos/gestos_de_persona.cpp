// The nineteen gestures of people as poses at a moment.
#include "Modelos/gestos_de_persona.h"
#include "Modelos/ciclos_de_actividad.h"
#include "Geo/splitmix.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr float Pi = 3.14159265f;
		constexpr float DosPi = 6.2831855f;

		// A whole number from 0 to 9999 fixed by the seed. The salt gives one person unrelated
		// phases for different movements.
		float entero_de_fase(uint64_t Semilla, uint64_t Sal) { return float(geo::splitmix64(Semilla ^ Sal) % 10000ull); }

		// Leaves the twist as it was, unlike the overload with three angles.
		void poner(ArticulacionDePersona& A, float Flexion, float Inclinacion) { A.Flexion = Flexion, A.Inclinacion = Inclinacion; }
		void poner(ArticulacionDePersona& A, float Flexion, float Inclinacion, float Giro)
		{
			A.Flexion = Flexion, A.Inclinacion = Inclinacion, A.Giro = Giro;
		}
	}

	const std::array<std::string_view, NumGestos> nombres_de_gesto = {
		"quieto", "andar",  "correr",  "sentado", "comiendo", "bebiendo",    "barra",      "maquina",    "futbolin", "billar",
		"dardos", "bolos",  "mirando", "aplaudiendo", "charlando", "trabajando", "agachado", "nadando", "pesas"};

	float fase_de_persona(uint64_t Semilla, uint64_t Sal) { return float(geo::splitmix64(Semilla ^ Sal) % 10000ull) * 0.0001f; }

	// Expects a freshly reset pose: the back is only added to for older people, so running it
	// twice on one pose would bend them twice. The phase Q shifts and slightly speeds up each
	// oscillation, which keeps a crowd from moving in step.
	void postura_en_reposo(PosturaDePersona& P, const FisicoDePersona& Fisico, float T)
	{
		const float Q = entero_de_fase(Fisico.Semilla, 0xa1);
		auto& J = P.Articulaciones;
		// Breathing.
		const float C = std::sin((1.5079645f + 0.000025132742f * Q) * T + 0.0006283185f * Q);
		// The neck moves against the chest and takes back two thirds of its motion, which steadies
		// the head.
		J[ArtPecho].Flexion = -1.5f * C;
		J[ArtCuello].Flexion = 3.f + C;
		// The weight shifts from foot to foot every eight seconds or so.
		const float D = std::sin(DosPi * T / (8.f + 0.0007f * Q) + 0.001256637f * Q);
		P.Lateral = 2.5f * D;
		J[ArtPelvis].Inclinacion = 2.f * D;
		// Splits the sway into two one-sided halves so that one knee bends at a time. At D = 0.5
		// the left shin is at 6.5 and the left thigh at 1, while the right leg keeps its 3 and 0.
		const float EMas = std::max(D, 0.f), EMenos = std::max(-D, 0.f);
		J[ArtEspinillaIzquierda].Flexion = 3.f + 7.f * EMas;
		J[ArtEspinillaDerecha].Flexion = 3.f + 7.f * EMenos;
		J[ArtMusloIzquierdo].Flexion = 2.f * EMas;
		J[ArtMusloDerecho].Flexion = 2.f * EMenos;
		for (int32_t B : {ArtBrazoIzquierdo, ArtBrazoDerecho}) poner(J[size_t(B)], 4.f, 6.f);
		J[ArtAntebrazoIzquierdo].Flexion = 12.f;
		J[ArtAntebrazoDerecho].Flexion = 12.f;
		J[ArtCabeza].Giro = 6.f * std::sin((0.43982297f + 0.000018849556f * Q) * T + 0.0018849556f * Q);
		if (Fisico.Edad > 69)
		{
			J[ArtEspalda].Flexion += 6.f;
			J[ArtCuello].Flexion += 6.f;
		}
	}

	// Sets a full sitting pose, on which eating and drinking then build.
	void postura_sentada(PosturaDePersona& P, const FisicoDePersona& Fisico, float T)
	{
		const float Q = entero_de_fase(Fisico.Semilla, 0xc3);
		auto& J = P.Articulaciones;
		poner(J[ArtMusloIzquierdo], 88.f, 6.f);
		poner(J[ArtMusloDerecho], 86.f, 8.f);
		J[ArtEspinillaIzquierda].Flexion = 85.f + 0.0008f * Q;
		J[ArtEspinillaDerecha].Flexion = 95.f - 0.0008f * Q;
		// The foot undoes what thigh and shin leave over, so 88 and 86 must match the thigh angles
		// set above. With Q = 5000 the left shin is 89 and its foot 1.
		J[ArtPieIzquierdo].Flexion = J[ArtEspinillaIzquierda].Flexion - 88.f;
		J[ArtPieDerecho].Flexion = J[ArtEspinillaDerecha].Flexion - 86.f;
		J[ArtEspalda].Flexion = 8.f;
		J[ArtPecho].Flexion = 4.f - 1.5f * std::sin(1.5079645f * T + 0.0006283185f * Q);
		J[ArtCuello].Flexion = 4.f;
		J[ArtCabeza].Giro = 8.f * std::sin(0.37699112f * T + 0.0006283185f * Q);
		for (int32_t B : {ArtBrazoIzquierdo, ArtBrazoDerecho}) poner(J[size_t(B)], 28.f, 8.f);
		for (int32_t B : {ArtAntebrazoIzquierdo, ArtAntebrazoDerecho})
		{
			J[size_t(B)].Flexion = 68.f;
			J[size_t(B)].Giro = 70.f;
		}
		// Uses fixed angles instead of the varied shins, so the drop depends on height alone and
		// does not differ between seeds.
		P.Bajada = elevacion_del_pie(Fisico.AlturaCm, 87.f, 88.f, 0.f, 0.f);
	}

	// Raises one hand and lowers it again over an Avance of 0 to 1, peaking at 0.5; values outside
	// are clamped and leave the arm practically at rest. The upper arm is offset, but the forearm
	// is pulled towards fixed angles from wherever it is, so the base pose must be set first. A
	// forearm at 68 reaches 100 at half strength and 132 at the peak.
	void llevar_a_la_boca(PosturaDePersona& P, uint8_t Lado, float Avance, float Cabeceo)
	{
		const float D = std::sin(Pi * std::clamp(Avance, 0.f, 1.f));
		ArticulacionDePersona& Brazo = P.Articulaciones[Lado == 1 ? ArtBrazoDerecho : ArtBrazoIzquierdo];
		ArticulacionDePersona& Antebrazo = P.Articulaciones[Lado == 1 ? ArtAntebrazoDerecho : ArtAntebrazoIzquierdo];
		Brazo.Flexion += 24.f * D;
		Brazo.Inclinacion -= 6.f * D;
		Antebrazo.Flexion += (132.f - Antebrazo.Flexion) * D;
		Antebrazo.Giro += (10.f - Antebrazo.Giro) * D;
		P.Articulaciones[ArtCuello].Flexion += Cabeceo * D;
	}

	// Builds a leaning pose and a standing one for the same moment, then blends them by the place
	// in a nine-second cycle. The arm and leg sides come from the handedness.
	PosturaDePersona postura_de_billar(const FisicoDePersona& Fisico, float T)
	{
		const ContextoDeCiclo C = contexto_de_ciclo(Fisico);
		const float B = 9.f * fraccion(T / 9.f + fase_de_persona(Fisico.Semilla, 0x1b));
		const PiernaDePersona& LadoDelPuente = Fisico.Zurdo ? PiernaDerecha : PiernaIzquierda;
		const PiernaDePersona& LadoDelTaco = Fisico.Zurdo ? PiernaIzquierda : PiernaDerecha;
		// Three practice strokes, then the shot.
		float F = 0.f;
		// Three whole sine periods fill seconds 4 to 7, and one faster period fills the next 0.4,
		// so the cue arm passes through zero at each join and does not jump.
		if (B >= 4.f && B < 7.f) F = std::sin(DosPi * (B - 4.f));
		else if (B >= 7.f && B < 7.4f) F = std::sin(5.f * Pi * (B - 7.f));

		PosturaDePersona Inclinado;
		postura_en_reposo(Inclinado, Fisico, T);
		auto& J = Inclinado.Articulaciones;
		// Clears the sway that the resting pose brought in; the turn of the head is cleared below
		// for the same reason, to hold the aim.
		Inclinado.Lateral = 0.f;
		J[ArtEspalda].Flexion = 62.f;
		J[ArtPecho].Flexion = 8.f;
		J[ArtCuello].Flexion = -40.f;
		J[ArtCabeza].Giro = 0.f;
		poner(J[size_t(C.OtroBrazo)], 80.f, 12.f);
		J[size_t(C.OtroAntebrazo)].Flexion = 8.f;
		J[size_t(C.OtroAntebrazo)].Giro = 85.f;
		J[size_t(LadoDelPuente.Muslo)].Flexion = 30.f;
		J[size_t(LadoDelPuente.Espinilla)].Flexion = 20.f;
		poner(J[size_t(C.Brazo)], -8.f, 22.f);
		J[size_t(C.Antebrazo)].Flexion = 90.f + 28.f * F;
		J[size_t(C.Antebrazo)].Giro = 30.f;
		J[size_t(LadoDelTaco.Muslo)].Flexion = 18.f;
		J[size_t(LadoDelTaco.Espinilla)].Flexion = 4.f;

		PosturaDePersona DePie;
		postura_en_reposo(DePie, Fisico, T);
		DePie.Articulaciones[size_t(C.Brazo)].Flexion = 8.f;
		DePie.Articulaciones[size_t(C.Antebrazo)].Flexion = 25.f;

		Inclinado.AjustarCadera(Fisico.AlturaCm);
		DePie.AjustarCadera(Fisico.AlturaCm);
		// Leans in over 0.8 seconds, holds until 7.6 and straightens by 8.5, leaving half a second
		// upright before the cycle repeats. B = 0.4 and B = 8.05 both give a half-way blend.
		const float G = B < 0.8f ? 1.25f * B : (B < 7.6f ? 1.f : std::max(0.f, 1.f - 1.1111112f * (B - 7.6f)));
		PosturaDePersona R;
		mezclar_posturas(R, DePie, Inclinado, G);
		R.Sostiene = true;
		// True for the first tenth of a second of the shot, up to the point where the stroke
		// reaches its peak.
		R.Golpe = B >= 7.f && B < 7.1f;
		return R;
	}

	// Rebuilds the pose from nothing, so nothing carries over from the previous call: the same
	// person, gesture, time and speed take the same path. The first switch sets the joints and the
	// second fits the body to them. V matters only for walking and running.
	void postura_de_gesto(PosturaDePersona& P, GestoDePersona Gesto, const FisicoDePersona& Fisico, float T, float V)
	{
		P = PosturaDePersona{};
		const float H = Fisico.AlturaCm;
		// One seeded number serves both as a phase offset and, in several gestures, to stretch the
		// period.
		const float R = fase_de_persona(Fisico.Semilla, 0xd4);
		const float Fi = DosPi * R;
		const ContextoDeCiclo C = contexto_de_ciclo(Fisico);
		// D and DA index the arm that does the work, O and OA the other one, so the cases below
		// need no left or right of their own.
		const size_t D = size_t(C.Brazo), DA = size_t(C.Antebrazo), O = size_t(C.OtroBrazo), OA = size_t(C.OtroAntebrazo);
		const size_t ManoD = Fisico.Zurdo ? ArtManoIzquierda : ArtManoDerecha, ManoO = Fisico.Zurdo ? ArtManoDerecha : ArtManoIzquierda;
		const uint8_t LadoD = Fisico.Zurdo ? 0 : 1;
		auto& J = P.Articulaciones;
		auto ambos = [&J](int32_t Izquierda, int32_t Derecha, auto&& Hacer) {
			Hacer(J[size_t(Izquierda)]);
			Hacer(J[size_t(Derecha)]);
		};
		// Gestures listed here set their own base pose. The others start from standing rest and
		// overwrite parts of it, so a new gesture gets the resting base unless it is added to this
		// list.
		const bool Reposo = Gesto != GestoAndar && Gesto != GestoCorrer && Gesto != GestoSentado && Gesto != GestoComiendo &&
		                    Gesto != GestoBebiendo && Gesto != GestoBillar && Gesto != GestoDardos && Gesto != GestoBolos && Gesto != GestoNadando;
		if (Reposo) postura_en_reposo(P, Fisico, T);

		switch (Gesto)
		{
		case GestoAndar:
			// Speeds are limited so that walking stays at or below 2.2 and running at or above
			// 2.5. Both use the same phase salt.
			P.Andar(Fisico, std::clamp(V, 0.3f, 2.2f), T, fase_de_persona(Fisico.Semilla, 0xb2));
			break;
		case GestoCorrer:
			P.Andar(Fisico, std::max(V, 2.5f), T, fase_de_persona(Fisico.Semilla, 0xb2));
			break;
		case GestoSentado:
			postura_sentada(P, Fisico, T);
			break;
		case GestoComiendo:
		{
			postura_sentada(P, Fisico, T);
			J[ArtEspalda].Flexion += 8.f;
			J[ArtCuello].Flexion += 6.f;
			const float U = 6.f + 3.f * R;
			// The fraction times U is the number of seconds into the cycle, and dividing by 1.2
			// makes the lift last that long; the clamp in the callee holds the arm still for the
			// rest. With R = 0 the cycle is 6 seconds, and T = 0.6 gives 0.5, the hand at the
			// mouth.
			llevar_a_la_boca(P, LadoD, fraccion(T / U + R) * U / 1.2f, -6.f);
			break;
		}
		case GestoBebiendo:
		{
			postura_sentada(P, Fisico, T);
			const float U = 18.f + 10.f * R;
			llevar_a_la_boca(P, LadoD, fraccion(T / U + R) * U / 1.8f, -14.f);
			P.Sostiene = true;
			break;
		}
		case GestoBarra:
		{
			// Mirrors the lean for left-handed people.
			const float S = Fisico.Zurdo ? -1.f : 1.f;
			P.Lateral = -3.f * S;
			poner(J[O], 14.f, 12.f, 20.f);
			J[OA].Flexion = 90.f;
			J[OA].Giro = 60.f;
			poner(J[ArtEspalda], 10.f, -4.f * S);
			const PiernaDePersona& Apoyada = Fisico.Zurdo ? PiernaIzquierda : PiernaDerecha;
			const PiernaDePersona& Recta = Fisico.Zurdo ? PiernaDerecha : PiernaIzquierda;
			J[size_t(Apoyada.Muslo)].Flexion = 6.f;
			J[size_t(Apoyada.Espinilla)].Flexion = 14.f;
			J[size_t(Recta.Muslo)].Flexion = 0.f;
			J[size_t(Recta.Espinilla)].Flexion = 3.f;
			// The drinking arm needs its resting angles before the lift below, which blends from
			// them.
			J[D].Flexion = 30.f;
			J[DA].Flexion = 80.f;
			J[DA].Giro = 40.f;
			const float U = 22.f + 12.f * R;
			llevar_a_la_boca(P, LadoD, fraccion(T / U + R) * U / 1.8f, -14.f);
			P.Sostiene = true;
			break;
		}
		case GestoMaquina:
		{
			P.Lateral *= 0.4f;
			J[ArtEspalda].Flexion = 8.f;
			J[ArtCuello].Flexion = 12.f;
			J[ArtCabeza].Giro = 0.f;
			const float B = T * 16.33628f; // 2.6 Hz
			// Flexion and tilt run a quarter period apart, so the hand goes round in a loop and
			// not back and forth.
			poner(J[D], 42.f + 4.f * std::sin(B + Fi), 8.f + 5.f * std::sin(B + Fi + Pi / 2.f));
			J[DA].Flexion = 84.f;
			J[DA].Giro = 60.f;
			J[ManoD].Inclinacion = 10.f * std::sin(B + Fi + Pi);
			poner(J[O], 40.f, 4.f);
			J[OA].Flexion = 80.f;
			J[OA].Giro = 75.f;
			J[ManoO].Flexion = 12.f * std::max(0.f, std::sin(8.f * Pi * T + Fi)); // tapping at 4 Hz
			break;
		}
		case GestoFutbolin:
		{
			P.Lateral = 4.f * std::sin(Pi * T + Fi);
			ambos(ArtMusloIzquierdo, ArtMusloDerecho, [](ArticulacionDePersona& A) { poner(A, 22.f, 14.f); });
			ambos(ArtEspinillaIzquierda, ArtEspinillaDerecha, [](ArticulacionDePersona& A) { A.Flexion = 24.f; });
			ambos(ArtPieIzquierdo, ArtPieDerecho, [](ArticulacionDePersona& A) { A.Flexion = 2.f; });
			J[ArtEspalda].Flexion = 24.f;
			J[ArtCuello].Flexion = 18.f;
			J[ArtCabeza].Giro = 0.f;
			ambos(ArtBrazoIzquierdo, ArtBrazoDerecho, [](ArticulacionDePersona& A) { poner(A, 46.f, 18.f); });
			ambos(ArtAntebrazoIzquierdo, ArtAntebrazoDerecho, [](ArticulacionDePersona& A) { A.Flexion = 42.f; });
			const float K = fraccion(T / (3.f * (R + 1.f)) + R);
			// A sharp twist that climbs to 70 in the first 4 percent of the cycle and is back to 0
			// at 12 percent; K = 0.08 gives 35. The other forearm gets half of it.
			const float Tiro = K < 0.04f ? 1750.f * K : (K < 0.12f ? 70.f - 875.f * (K - 0.04f) : 0.f);
			J[DA].Giro = 15.f * std::sin(8.16814f * T + Fi) + Tiro;
			J[OA].Giro = 15.f * std::sin(6.9115043f * T + Fi + 1.8849558f) + Tiro / 2.f;
			break;
		}
		case GestoBillar:
			P = postura_de_billar(Fisico, T);
			break;
		case GestoDardos:
			// Turns the clock into seconds within a 14.8-second cycle, starting at a seeded place.
			// The two 14.8 values must stay equal, as must the pair of 11.8 for bowling.
			P = ciclo_de_dardos(C, fraccion(fase_de_persona(Fisico.Semilla, 0xf6) + T / 14.8f) * 14.8f);
			break;
		case GestoBolos:
			P = ciclo_de_bolos(C, fraccion(fase_de_persona(Fisico.Semilla, 0xe5) + T / 11.8f) * 11.8f);
			break;
		case GestoMirando:
			// R is fixed by the seed, so a person either folds the arms for the whole gesture or
			// never does.
			if (R > 0.5f)
			{
				// Arms folded.
				ambos(ArtBrazoIzquierdo, ArtBrazoDerecho, [](ArticulacionDePersona& A) { poner(A, 18.f, 4.f, 72.f); });
				J[ArtAntebrazoIzquierdo].Flexion = 108.f;
				J[ArtAntebrazoDerecho].Flexion = 104.f;
			}
			J[ArtCuello].Giro = 15.f * std::sin(0.75398225f * T + Fi);
			break;
		case GestoAplaudiendo:
		{
			const float Cc = std::sin(Fi + 15.707964f * T); // 2.5 Hz
			ambos(ArtBrazoIzquierdo, ArtBrazoDerecho, [Cc](ArticulacionDePersona& A) { poner(A, 34.f, 10.f, 45.f + 12.f * Cc); });
			ambos(ArtAntebrazoIzquierdo, ArtAntebrazoDerecho, [](ArticulacionDePersona& A) { A.Flexion = 95.f; });
			break;
		}
		case GestoCharlando:
		{
			// Measures how actively the person is talking. The scaled sine saturates, giving 1
			// from a sine of 0.4 upwards and 0 from -0.2 downwards, so there are steady spells of
			// both. The arm movements scale with I, and the nod of the neck with 1 - I.
			const float I = std::clamp(1.6666666f * std::sin(DosPi * T / (6.f * (R + 1.f)) + Fi) + 0.33333334f, 0.f, 1.f);
			poner(J[D], (10.f + 12.f * std::max(0.f, std::sin(2.8274333f * T + Fi))) * I + 8.f, 4.f * I + 8.f);
			J[DA].Flexion = (50.f + 18.f * std::sin(5.6548667f * T + Fi)) * I + 14.f;
			J[DA].Giro = 25.f * I * std::sin(3.7699115f * T + Fi);
			J[OA].Flexion = 20.f * I * std::max(0.f, std::sin(2.1991148f * T + Fi + 2.5132742f)) + 14.f;
			J[ArtCuello].Flexion = 3.f + 5.f * (1.f - I) * std::max(0.f, std::sin(Pi * T + Fi + 1.2566371f));
			J[ArtCabeza].Giro = (6.f * I + 4.f) * std::sin(0.9424779f * T + Fi);
			break;
		}
		case GestoTrabajando:
		{
			J[ArtEspalda].Flexion = 22.f;
			ambos(ArtMusloIzquierdo, ArtMusloDerecho, [](ArticulacionDePersona& A) { A.Flexion = 12.f; });
			ambos(ArtEspinillaIzquierda, ArtEspinillaDerecha, [](ArticulacionDePersona& A) { A.Flexion = 15.f; });
			const float S = fraccion(1.4f * T + R);
			// Raises the arm to 70 over 63 percent of the cycle and brings it down faster over the
			// rest. Both slopes meet at 70 and end at 0, so changing the split means changing both
			// factors.
			const float Golpe = S < 0.63f ? 111.111115f * S : 70.f - 189.1892f * (S - 0.63f);
			J[D].Flexion = Golpe + 40.f;
			J[DA].Flexion = Golpe + 25.f;
			J[O].Flexion = 45.f;
			J[OA].Flexion = 40.f;
			// The strike is flagged in the last 2 percent of the swing, when the arm is almost
			// down.
			P.Golpe = S >= 0.98f;
			P.Sostiene = true;
			break;
		}
		case GestoAgachado:
			P.Lateral = 0.f;
			ambos(ArtMusloIzquierdo, ArtMusloDerecho, [](ArticulacionDePersona& A) { poner(A, 105.f, 12.f); });
			ambos(ArtEspinillaIzquierda, ArtEspinillaDerecha, [](ArticulacionDePersona& A) { A.Flexion = 120.f; });
			ambos(ArtPieIzquierdo, ArtPieDerecho, [](ArticulacionDePersona& A) { A.Flexion = 15.f; });
			J[ArtEspalda].Flexion = 40.f;
			J[ArtCuello].Flexion = 10.f;
			J[D].Flexion = 60.f + 10.f * std::sin(Fi + 2.5132742f * T);
			J[DA].Flexion = 20.f;
			break;
		case GestoNadando:
		{
			const float K = fraccion(T / 1.5f + R);
			for (int32_t Indice : {0, 1})
			{
				// Relies on the right joint directly following the left one in the joint
				// numbering.
				ArticulacionDePersona& Brazo = J[size_t(ArtBrazoIzquierdo + Indice)];
				ArticulacionDePersona& Antebrazo = J[size_t(ArtAntebrazoIzquierdo + Indice)];
				// The arms are half a stroke apart. The first 35 percent takes an arm from -20 to
				// 180 and the rest brings it back to -20, so both ends meet. At K = 0.1 the left
				// arm is at about 37 and the right at about 103.
				const float A = fraccion(K + 0.5f * float(Indice));
				if (A < 0.35f)
				{
					const float Jj = std::sin(8.97598f * A);
					poner(Brazo, 571.4286f * A - 20.f, 8.f + 17.f * Jj);
					Antebrazo.Flexion = 25.f + 60.f * Jj;
				}
				else
				{
					poner(Brazo, 180.f - 307.69232f * (A - 0.35f), 8.f);
					Antebrazo.Flexion = 25.f + 45.f * std::sin(4.8332195f * (A - 0.35f));
				}
			}
			// The factor is 12 pi, six whole kicks per stroke, so the legs do not jump when K
			// wraps.
			const float Patada = std::sin(37.699112f * K);
			J[ArtMusloIzquierdo].Flexion = 10.f * Patada;
			J[ArtMusloDerecho].Flexion = -10.f * Patada;
			J[ArtEspinillaIzquierda].Flexion = 12.f + 10.f * std::max(Patada, 0.f);
			J[ArtEspinillaDerecha].Flexion = 12.f + 10.f * std::max(-Patada, 0.f);
			ambos(ArtPieIzquierdo, ArtPieDerecho, [](ArticulacionDePersona& A) { A.Flexion = -45.f; });
			J[ArtCuello].Flexion = -30.f;
			// A breath every three seconds.
			const float N = fraccion(T / 3.f + R);
			// Half a sine wave over the first quarter of the three seconds: the head turns and
			// comes back in 0.75 seconds.
			const float Aire = N < 0.25f ? std::sin(2.f * DosPi * N) : 0.f;
			J[ArtCuello].Giro = 45.f * Aire;
			J[ArtCabeza].Giro = 25.f * Aire;
			P.Bajada = 0.f;
			break;
		}
		case GestoPesas:
		{
			const float N = T / 4.8f + R;
			// Two resting cycles in twelve.
			const int64_t Ciclo = int64_t(std::floor(N));
			// The double remainder keeps the count within 0 to 11 for negative times too; cycle -1
			// becomes 11, a resting one.
			const bool Descanso = ((Ciclo % 12) + 12) % 12 > 9;
			for (int32_t Indice : {0, 1})
			{
				// Each arm lifts in its own half of the cycle and hangs in the other. L reaches 1
				// at 0.42 and returns to 0 at 1, so an L of 0.21 becomes 0.5 and the forearm bends
				// to 72.
				float L = 2.f * fraccion(fraccion(N) + 0.5f * float(Indice));
				if (L >= 1.f || Descanso) L = 0.f;
				else if (L < 0.42f) L = 2.3809524f * L;
				else L = 1.f - 1.724138f * (L - 0.42f);
				poner(J[size_t(ArtBrazoIzquierdo + Indice)], 6.f + 8.f * L, 6.f);
				J[size_t(ArtAntebrazoIzquierdo + Indice)].Flexion = 12.f + 120.f * L;
				J[size_t(ArtAntebrazoIzquierdo + Indice)].Giro = 60.f;
			}
			J[ArtEspalda].Flexion = 2.f;
			J[ArtCuello].Flexion = 2.f;
			break;
		}
		default:
			break;
		}

		// Comes after the joints are set, since the fit has to see their final angles. Sitting and
		// swimming gestures are left out because they have already set their own drop; a gesture
		// not listed gets the hip adjustment.
		switch (Gesto)
		{
		case GestoBillar:
		case GestoDardos:
		case GestoBolos:
			P.AjustarPiernas(H);
			break;
		case GestoSentado:
		case GestoComiendo:
		case GestoBebiendo:
		case GestoNadando:
			break;
		default:
			P.AjustarCadera(H);
			break;
		}
	}
}
