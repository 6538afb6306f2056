// The darts and bowling sequences and the cross-fade of their phases.
#include "Modelos/ciclos_de_actividad.h"
#include "Modelos/gestos_de_persona.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	const TablaDeFases fases_de_dardos = {{0.f, 6.5f, 8.7f, 10.6f, 11.4f, 13.5f, 14.3f, 14.8f}, {0.2f, 0.3f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}};
	const TablaDeFases fases_de_bolos = {{0.f, 1.5f, 3.9f, 4.9f, 7.4f, 8.3f, 10.9f, 11.8f}, {0.2f, 0.2f, 0.3f, 0.45f, 0.2f, 0.2f, 0.2f}};

	ContextoDeCiclo contexto_de_ciclo(const FisicoDePersona& Fisico)
	{
		ContextoDeCiclo C;
		C.Fisico = Fisico;
		// A left-hander only swaps the joint indices and flips the side sign, so the phases can
		// pose Brazo as the throwing arm without asking which hand it is. The bowling legs and
		// gait offset still test Zurdo themselves.
		if (Fisico.Zurdo)
		{
			C.Lado = -1.f;
			std::swap(C.Brazo, C.OtroBrazo);
			std::swap(C.Antebrazo, C.OtroAntebrazo);
		}
		return C;
	}

	// Evaluates the current phase, plus one neighbour when X is close to a boundary. X should
	// already be wrapped into the loop, because values outside it are not folded back and give
	// blend weights beyond the usual half. Fase is also called slightly outside its own interval
	// and must accept that.
	PosturaDePersona postura_por_fases(const TablaDeFases& Tabla, float X, PosturaDeFase Fase, const ContextoDeCiclo& Contexto)
	{
		const auto& K = Tabla.Inicios;
		const auto& W = Tabla.Anchos;
		const float Largo = K[7];
		int32_t I = 0;
		while (I < 6 && K[size_t(I) + 1] <= X) ++I;
		PosturaDePersona P = Fase(I, X, Contexto);
		const float DesdeInicio = X - K[size_t(I)];
		if (DesdeInicio < W[size_t(I)])
		{
			// Phase 0 fades from phase 6, which is asked for a time past the loop's end so its
			// clock keeps running: X = 0.1 in the darts becomes 14.9.
			const PosturaDePersona Antes = Fase((I + 6) % 7, I == 0 ? X + Largo : X, Contexto);
			// The weight starts at one half on the boundary, where the other branch also arrives
			// at one half, so the pose doesn't jump. In the darts, X = 8.6 gives phase 2 a weight
			// of 0.25 and X = 8.8 gives it 0.75.
			mezclar_posturas(P, Antes, P, 0.5f + 0.5f * DesdeInicio / W[size_t(I)]);
			return P;
		}
		const int32_t Siguiente = (I + 1) % 7;
		const float HastaFin = K[size_t(I) + 1] - X;
		if (HastaFin < W[size_t(Siguiente)])
		{
			const PosturaDePersona Despues = Fase(Siguiente, I == 6 ? X - Largo : X, Contexto);
			mezclar_posturas(P, P, Despues, 0.5f - 0.5f * HastaFin / W[size_t(Siguiente)]);
		}
		return P;
	}

	namespace
	{
		PosturaDePersona en_reposo(const ContextoDeCiclo& C, float X)
		{
			PosturaDePersona P;
			postura_en_reposo(P, C.Fisico, X);
			return P;
		}

		PosturaDePersona andando(const ContextoDeCiclo& C, float Velocidad, float Tiempo, float Desfase)
		{
			PosturaDePersona P;
			P.Andar(C.Fisico, Velocidad, Tiempo, Desfase);
			return P;
		}

		// Side-on to the board, turned by the side sign.
		void de_perfil(PosturaDePersona& P, float S)
		{
			P.Articulaciones[ArtPelvis].Giro = 35.f * S;
			P.Articulaciones[ArtPecho].Giro = 12.f * S;
			P.Articulaciones[ArtCuello].Giro = -30.f * S;
			P.Articulaciones[ArtCabeza].Giro = -15.f * S;
			P.Lateral = 0.f;
		}

		// The throwing forearm's bend through three throws at 1, 3 and 5 s.
		float antebrazo_de_tiro(float X)
		{
			for (float Tiro : {1.f, 3.f, 5.f})
			{
				// Each throw draws back from 110 to 130 degrees in 0.5 s, snaps to 15 in 0.15 s
				// and recovers to 110 in 0.65 s. The pieces meet at equal angles, and 0.8 s after
				// a throw the arm is back at 110, well before the next draw.
				if (X >= Tiro - 0.5f && X < Tiro) return 110.f + 20.f * suavizado((X - (Tiro - 0.5f)) / 0.5f);
				if (X >= Tiro && X < Tiro + 0.15f) return 130.f - 766.6666f * (X - Tiro);
				if (X >= Tiro + 0.15f && X < Tiro + 0.8f) return 15.f + 95.f * suavizado((X - (Tiro + 0.15f)) * 1.5384614f);
			}
			return 110.f;
		}
	}

	PosturaDePersona fase_de_dardos(int32_t Fase, float X, const ContextoDeCiclo& C)
	{
		const auto& K = fases_de_dardos.Inicios;
		const int32_t F = std::clamp(Fase, 0, 6);
		const float Av = suavizado((X - K[size_t(F)]) / (K[size_t(F) + 1] - K[size_t(F)]));
		PosturaDePersona P;
		// J refers to the array inside P, so it stays valid when a case assigns a whole new
		// posture to P. That assignment has to come first in the case, or it would wipe the joints
		// already set.
		auto& J = P.Articulaciones;
		switch (F)
		{
		case 0:
			P = en_reposo(C, X);
			de_perfil(P, C.Lado);
			J[size_t(C.Brazo)].Flexion = 86.f;
			J[size_t(C.Brazo)].Inclinacion = 6.f;
			J[size_t(C.Antebrazo)].Giro = 30.f;
			J[size_t(C.Antebrazo)].Flexion = antebrazo_de_tiro(X);
			// The hand empties at 5.04 s, just as the last Golpe window closes; each window lasts
			// 0.04 s from its throw.
			P.Sostiene = X < 5.04f;
			for (float Tiro : {1.f, 3.f, 5.f}) P.Golpe = P.Golpe || (X >= Tiro && X < Tiro + 0.04f);
			break;
		case 1:
			P = andando(C, 0.9f, X - K[1], 0.f);
			P.Avance = 177.f * Av;
			P.Sostiene = false;
			break;
		case 2:
			P = en_reposo(C, X);
			P.Avance = 177.f;
			J[size_t(C.Brazo)].Flexion = 80.f;
			// The sine has a period of two thirds of a second and its negative half is cut off, so
			// the forearm makes separate tugs between 40 and 65 degrees.
			J[size_t(C.Antebrazo)].Flexion = 40.f + 25.f * std::max(std::sin(9.424778f * X), 0.f);
			J[ArtCuello].Flexion = -8.f;
			P.Sostiene = X > 9.4f;
			break;
		case 3:
			P = en_reposo(C, X);
			P.Avance = 177.f;
			P.Rumbo = 180.f * Av;
			P.Sostiene = true;
			break;
		case 4:
			P = andando(C, 0.9f, X - K[4], 0.f);
			P.Rumbo = 180.f;
			P.Avance = 177.f - 177.f * Av;
			P.Sostiene = true;
			break;
		case 5:
			P = en_reposo(C, X);
			P.Rumbo = 180.f - 180.f * Av;
			// The pelvis ends at the same turn that de_perfil sets, ready for the next phase.
			J[ArtPelvis].Giro = 35.f * C.Lado * Av;
			P.Sostiene = true;
			break;
		default:
			P = en_reposo(C, X);
			de_perfil(P, C.Lado);
			// Arm and forearm finish at 86 and 110 degrees, the values phase 0 starts from, which
			// closes the loop.
			J[size_t(C.Brazo)].Flexion = 20.f + 66.f * Av;
			J[size_t(C.Brazo)].Inclinacion = 6.f;
			J[size_t(C.Antebrazo)].Flexion = 60.f + 50.f * Av;
			J[size_t(C.Antebrazo)].Giro = 30.f;
			P.Sostiene = true;
			break;
		}
		// Runs last because it needs the final joint angles.
		P.AjustarCadera(C.Fisico.AlturaCm);
		return P;
	}

	PosturaDePersona fase_de_bolos(int32_t Fase, float X, const ContextoDeCiclo& C)
	{
		const auto& K = fases_de_bolos.Inicios;
		const int32_t F = std::clamp(Fase, 0, 6);
		// Progress stays linear here, unlike in the darts, because the cases split it at
		// thresholds and ease each piece with S.
		const float Av = std::clamp((X - K[size_t(F)]) / (K[size_t(F) + 1] - K[size_t(F)]), 0.f, 1.f);
		auto S = suavizado;
		PosturaDePersona P;
		auto& J = P.Articulaciones;
		switch (F)
		{
		case 0:
			P = en_reposo(C, X);
			P.Lateral = 0.f;
			J[size_t(C.Brazo)].Flexion = 26.f;
			J[size_t(C.Antebrazo)].Flexion = 105.f;
			J[size_t(C.Antebrazo)].Giro = -30.f;
			J[size_t(C.OtroBrazo)].Flexion = 28.f;
			J[size_t(C.OtroAntebrazo)].Flexion = 100.f;
			J[size_t(C.OtroAntebrazo)].Giro = 40.f;
			J[ArtCuello].Flexion = 8.f;
			P.Sostiene = true;
			break;
		case 1:
		{
			// The approach ends with the front foot coming down: left for a right-handed bowler.
			const float Periodo = paso_de_marcha(C.Fisico, 1.05f).Periodo;
			const float H = C.Fisico.Zurdo ? 0.5f : 0.f;
			// 2.4 is the length of this phase in seconds, so the gait reaches cycle position H
			// exactly at its end. With a period of 1 s the offset is 0.6, and 2.4 cycles later it
			// stands at 3.0, a whole cycle. Changing the phase times means changing this number.
			P = andando(C, 1.05f, X - K[1], fraccion(H - 2.4f / Periodo));
			P.Avance = 250.f * Av;
			float Brazo;
			// The swing passes through 26, 40, 0, -55 and -12 degrees at the quarters of the
			// approach; -12 is where the next phase picks it up.
			if (Av < 0.25f) Brazo = 26.f + 14.f * S(4.f * Av);
			else if (Av < 0.5f) Brazo = 40.f - 40.f * S(4.f * (Av - 0.25f));
			else if (Av < 0.75f) Brazo = -55.f * S(4.f * (Av - 0.5f));
			else Brazo = -55.f + 43.f * S(4.f * (Av - 0.75f));
			J[size_t(C.Brazo)].Flexion = Brazo;
			J[size_t(C.Antebrazo)].Flexion = 105.f - 95.f * S(4.f * Av);
			J[size_t(C.Antebrazo)].Giro = -30.f;
			J[size_t(C.OtroBrazo)].Flexion = 28.f - 8.f * S(3.333f * Av);
			J[size_t(C.OtroBrazo)].Inclinacion = 8.f + 42.f * S(1.25f * (Av - 0.2f));
			J[size_t(C.OtroAntebrazo)].Flexion = 100.f - 80.f * S(3.333f * Av);
			J[ArtEspalda].Flexion = 5.f + 25.f * S(Av);
			J[ArtCuello].Flexion = 8.f - 23.f * S(Av);
			P.Sostiene = true;
			break;
		}
		case 2:
		{
			const PiernaDePersona& Delante = C.Fisico.Zurdo ? PiernaDerecha : PiernaIzquierda;
			const PiernaDePersona& Detras = C.Fisico.Zurdo ? PiernaIzquierda : PiernaDerecha;
			J[size_t(Delante.Muslo)].Flexion = 70.f;
			J[size_t(Delante.Espinilla)].Flexion = 72.f;
			J[size_t(Delante.Pie)].Flexion = 4.f;
			J[size_t(Detras.Muslo)].Flexion = -28.f;
			J[size_t(Detras.Muslo)].Inclinacion = 30.f;
			J[size_t(Detras.Espinilla)].Flexion = 38.f;
			J[size_t(Detras.Pie)].Flexion = -35.f;
			J[ArtEspalda].Flexion = 34.f;
			J[ArtCuello].Flexion = -22.f;
			J[size_t(C.Brazo)].Flexion = Av < 0.3f ? -12.f + 14.f * S(3.333f * Av) : 2.f + 138.f * S(1.4285715f * (Av - 0.3f));
			J[size_t(C.Antebrazo)].Flexion = 10.f + 35.f * S(1.4285715f * (Av - 0.3f));
			J[size_t(C.Antebrazo)].Giro = -30.f + 40.f * S(3.333f * Av);
			J[size_t(C.OtroBrazo)].Flexion = 25.f;
			J[size_t(C.OtroBrazo)].Inclinacion = 55.f;
			J[size_t(C.OtroAntebrazo)].Flexion = 20.f;
			// The slide slows to a stop: halfway through, Avance is already 276.25 of the final
			// 285.
			P.Avance = 250.f + 35.f * (1.f - (1.f - Av) * (1.f - Av));
			P.Sostiene = Av < 0.32f;
			P.Golpe = Av >= 0.3f && Av < 0.36f;
			break;
		}
		case 3:
			P = en_reposo(C, X);
			P.Avance = 285.f;
			J[ArtCuello].Flexion = -2.f;
			J[ArtCabeza].Giro = 0.f;
			J[size_t(C.Brazo)].Flexion = 12.f;
			J[size_t(C.Antebrazo)].Flexion = 30.f;
			break;
		case 4:
			P = en_reposo(C, X);
			P.Avance = 285.f;
			P.Rumbo = 180.f * S(Av);
			break;
		case 5:
			P = andando(C, 1.1f, X - K[5], 0.f);
			P.Rumbo = 180.f;
			// Covering 285 at 110 per second takes about 2.59 s of the 2.6 s phase. The floor at 0
			// stops the walk from overshooting during the fade into the next phase.
			P.Avance = std::max(285.f - 110.f * (X - K[5]), 0.f);
			break;
		default:
			P = en_reposo(C, X);
			P.Rumbo = 180.f - 180.f * S(Av);
			break;
		}
		P.AjustarCadera(C.Fisico.AlturaCm);
		return P;
	}
}
