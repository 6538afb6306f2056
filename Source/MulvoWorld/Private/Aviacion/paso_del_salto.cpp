/*
 * Holds the rules around a parachute jump: control targets, fall posture, who opens the canopy and
 * when, time stepping, body pitch and the logbook. They share the jump state, whose phase decides
 * which rules apply. Opening is accepted in free fall only, and it notes whether the jumper did
 * it, which the logbook later needs for a level.
 */
#include "Aviacion/paso_del_salto.h"

#include "Partida/secciones_de_partida.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	std::array<double, 2> objetivo_de_mandos(const EstadoDeSalto& S, const std::array<double, 2>& P)
	{
		const double F = P[0], L = P[1];
		const double Freno = S.fase == FaseDelSalto::CaidaLibre ? 0.0 : -F;
		// Pulling back (negative F) brakes both sides, and each side takes the larger of brake and
		// turn: F = -0.3, L = 0.8 gives 0.3 and 0.8.
		return {std::max(std::max(-L, 0.0), Freno), std::max(std::max(L, 0.0), Freno)};
	}

	uint8_t postura_de_caida(double Adelante, int32_t Pedida)
	{
		int32_t Valor = Adelante > 0.5 ? 1 : Adelante >= -0.5 ? 0 : 2;
		// A request of zero or more overrides the stick; a negative one leaves the stick in
		// charge.
		if (Pedida >= 0) Valor = Pedida;
		return Valor == 1 ? PosturaDeCaida::Deriva : Valor == 2 ? PosturaDeCaida::Cabeza : PosturaDeCaida::BocaAbajo;
	}

	namespace
	{
		void empezar_apertura(EstadoDeSalto& S, bool bPropia)
		{
			S.fase = FaseDelSalto::Apertura;
			S.tiempo_de_apertura = 0;
			if (bPropia) S.abierto_por_el_saltador = 1;
		}
	}

	uint8_t apertura_del_salto(EstadoDeSalto& S, double H, double AlturaPropia)
	{
		if (S.fase != FaseDelSalto::CaidaLibre) return 0;
		uint8_t Avisos = 0;
		if (S.tipo != 0 && !S.aviso_de_altura && H < 1700)
		{
			S.aviso_de_altura = 1;
			Avisos |= AvisoDeAltimetro;
		}
		// Type 0 opens at 1500 whatever the jumper's own height. For type 1 that height is tested
		// first, so the jumper gets the credit when both limits are passed in one step.
		if (S.tipo == 0)
		{
			if (H < 1500)
			{
				empezar_apertura(S, false);
				Avisos |= AbreElInstructorDelTandem;
			}
		}
		else if (H < AlturaPropia)
			empezar_apertura(S, true);
		else if (S.tipo == 1 && H < 1200)
		{
			empezar_apertura(S, false);
			Avisos |= TiraElInstructor;
		}
		return Avisos;
	}

	bool abrir_ahora(EstadoDeSalto& S)
	{
		if (S.fase != FaseDelSalto::CaidaLibre || S.tipo == 0) return false;
		empezar_apertura(S, true);
		return true;
	}

	int32_t avanzar_salto(EstadoDeSalto& S, double V)
	{
		// Written as a negation so that NaN is refused too.
		if (!(V > 0)) return 0;
		// V = 0.025 gives two steps of 0.01 and one of 0.005. The 1e-9 stops rounding from adding
		// a nearly empty step.
		const int32_t N = std::max(1, int32_t(std::ceil(V / 0.01 - 1e-9)));
		for (int32_t K = 0; K < N; ++K) S.Paso(S.mandos[0], S.mandos[1], S.entorno, K + 1 < N ? 0.01 : V - 0.01 * (N - 1));
		S.reloj += V;
		return N;
	}

	double cabeceo_del_saltador(const EstadoDeSalto& S)
	{
		switch (S.fase)
		{
		case FaseDelSalto::CaidaLibre: return S.postura == PosturaDeCaida::Cabeza ? -180.0 : -90.0;
		// Swings from -90 to 0 degrees in 1.5 s.
		case FaseDelSalto::Apertura: return -90.0 * std::clamp(1 - S.tiempo_de_apertura * 2 / 3, 0.0, 1.0);
		default: return 0.0;
		}
	}

	bool anotar_salto(LibroDeSaltos& L, const EstadoDeSalto& S, double Distancia)
	{
		++L.Saltos;
		if (S.tipo == 0) ++L.SaltosEnTandem;
		const bool bNivel = S.tipo == 1 && S.abierto_por_el_saltador && !S.reserva && !S.toma_dura;
		if (bNivel) L.NivelAff = std::min(L.NivelAff + 1, 7);
		if (S.tipo != 0 && !S.toma_dura)
		{
			const int32_t D = int32_t(std::lround(Distancia));
			// A negative best distance means none is recorded yet.
			if (L.MejorDistancia < 0 || D < L.MejorDistancia) L.MejorDistancia = D;
		}
		return bNivel;
	}
}
