/*
 * Works out the walker's numbers for falls, climbs, breath, pace, footsteps and camera motion,
 * without touching the world. A climb goes through tipo_de_trepa, duracion_de_trepa and then
 * punto_de_trepa, called with growing progress. The functions keep no state between calls;
 * respirar alone changes its argument, so the caller must hold on to that Aliento.
 */
#include "Explorador/reglas_del_explorador.h"

#include "Modelos/pisada_y_suelo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	std::optional<GolpeDeCaida> golpe_de_caida(double Altura, bool Suave)
	{
		if (!(Altura >= 300.0)) return std::nullopt;
		GolpeDeCaida G;
		G.Rodando = Suave;
		// A softened fall under 450 just rolls, with no damage added.
		if (Suave && Altura < 450.0) return G;
		G.Gravedad = Altura >= 600.0 ? 2 : 1;
		// 300 costs 5 and 600 costs 23, or 11.5 when softened; the cap of 60 applies before
		// halving.
		G.Dano = std::min((Altura - 300.0) * 0.06 + 5.0, 60.0);
		if (Suave) G.Dano *= 0.5;
		G.Recuperacion = G.Gravedad == 2 ? 3.0 : 1.0;
		return G;
	}

	double bajada_de_vista(uint8_t Gravedad) { return Gravedad == 0 ? 15.0 : (Gravedad == 1 ? 30.0 : 45.0); }

	uint8_t tipo_de_trepa(const MedidaDeObstaculo& M)
	{
		if (M.Alto < 50.0 || M.Alto > 120.0) return SinTrepa;
		// Ending on top accepts crouched room, whereas vaulting a thin obstacle always requires
		// it.
		if (M.Fondo > 60.0) return (M.HuecoDePie || M.HuecoAgachado) ? TrepaEncima : SinTrepa;
		return M.HuecoAgachado ? TrepaPorEncima : SinTrepa;
	}

	// From 0.45 seconds at height 50 to 0.80 at 120.
	double duracion_de_trepa(double Alto) { return std::clamp((Alto - 50.0) / 70.0, 0.0, 1.0) * 0.35 + 0.45; }

	PuntoDeTrepa punto_de_trepa(double Progreso, uint8_t Tipo, double Alto, double Fondo)
	{
		const double P = std::clamp(Progreso, 0.0, 1.0);
		const double Cima = Alto + 10.0;
		PuntoDeTrepa R;
		if (P < 0.6)
		{
			// Rises easing out, at the top by 0.4, and holds.
			const double U = std::min(2.5 * P, 1.0);
			R.Subida = (1.0 - (1.0 - U) * (1.0 - U)) * Cima;
		}
		else
		{
			const double Fin = Tipo == TrepaPorEncima ? 0.0 : Alto;
			R.Subida = Cima + (Fin - Cima) * (P - 0.6) * 2.5;
		}
		// Waits until 0.2, when three quarters of the rise is done, so the body clears the edge
		// before going forward.
		const double Fraccion = P < 0.2 ? 0.0 : (P - 0.2) * 1.25;
		R.Avance = Fraccion * (Tipo == TrepaPorEncima ? Fondo + 70.0 : Fondo * 0.5 + 40.0);
		return R;
	}

	TipoDeSuelo suelo_por_el_tiempo(int32_t Nieve, int32_t Agua, int32_t Temperatura)
	{
		if (Nieve > 20000) return Temperatura < 0 ? TipoDeSuelo::Hielo : TipoDeSuelo::Nieve;
		return Agua > 3000 ? TipoDeSuelo::Mojado : TipoDeSuelo::Seco;
	}

	double factor_de_descanso(double Descanso)
	{
		const double R = std::clamp(Descanso, 0.0, 100.0);
		if (R >= 60.0) return 1.0;
		// Meets both ends without a jump: 0.5 at 15 and 1.0 at 60.
		return R > 15.0 ? (R - 15.0) / 90.0 + 0.5 : 0.5;
	}

	void respirar(Aliento& A, bool bCorriendo, double Descanso, double Dt)
	{
		const double M = factor_de_descanso(Descanso);
		// Fully rested, breath lasts 25 seconds and refills in 12.
		if (bCorriendo && !A.SinAliento && A.Aguante > 0.0) A.Aguante -= 0.04 / M * Dt;
		else A.Aguante += Dt * M / 12.0;
		A.Aguante = std::clamp(A.Aguante, 0.0, 1.0);
		if (A.Aguante <= 0.0) A.SinAliento = true;
		// Once empty, he must recover to 0.3 before running drains it again, which avoids
		// flickering around zero.
		if (A.SinAliento && A.Aguante >= 0.3) A.SinAliento = false;
	}

	AjustesDeMarcha ajustes_de_marcha(Marcha M, uint8_t Suelo, float FactorDeVelocidad)
	{
		const auto [Fs, Fg] = factores_de_suelo(Suelo);
		struct Base { double Velocidad, Aceleracion, Frenado; };
		constexpr Base Bases[3] = {{300, 1600, 1400}, {650, 2200, 2600}, {150, 1200, 1600}};
		const Base& B = Bases[uint8_t(M)];
		AjustesDeMarcha A;
		// FactorDeVelocidad changes the speed alone; grip scales the rest.
		A.Velocidad = float(Fs * B.Velocidad) * FactorDeVelocidad;
		A.Aceleracion = float(Fg * B.Aceleracion);
		A.Frenado = float(Fg * B.Frenado);
		A.Friccion = float(Fg * 8.0);
		return A;
	}

	double intervalo_de_pisada(double Velocidad)
	{
		if (!(Velocidad >= 0.3)) return 0.0;
		// At 1.4 the step is 0.65, every 0.46 seconds; from 4.0 up it stays at 1.0.
		const double Zancada = 0.65 + 0.35 * std::clamp((Velocidad - 1.4) / 2.6, 0.0, 1.0);
		return Zancada / Velocidad;
	}

	double ganancia_de_pisada(bool bAgachado, double Velocidad) { return bAgachado ? 0.35 : (Velocidad > 3.0 ? 1.0 : 0.75); }

	Cabeceo cabeceo(double Recorrido, double Velocidad)
	{
		Cabeceo C;
		if (Velocidad < 20.0) return C;
		const double A = Velocidad >= 520.0 ? 2.5 : 1.2;
		const double Fase = Recorrido * 2.0 * std::numbers::pi / 140.0;
		// Two vertical bobs for one sway, over 140 of distance.
		C.Vertical = std::sin(2.0 * Fase) * A;
		C.Lateral = std::sin(Fase) * A * 0.6;
		return C;
	}

	double desfase_tras(double Desfase, double Dt)
	{
		if (Desfase * Desfase < 1e-8) return 0.0;
		// At 0.02 seconds, 15 becomes 12; the clamp stops long frames from overshooting.
		return Desfase - std::clamp(10.0 * Dt, 0.0, 1.0) * Desfase;
	}
}
