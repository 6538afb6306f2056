/*
 * Turns leisure plans into timed outings and computes how people move during them. The timetable
 * gives a villager the minutes of leaving, starting, ending and returning, from which the phase at
 * a given minute is read. The movement functions keep no state: they derive position, target or
 * speed from a seed and a time, so the same inputs give the same result. The swimming phase and
 * stroke must be given the same speed, since both derive the length of a lap from it.
 */
#include "Vida/salidas_de_ocio.h"

#include "Geo/azar.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace mulvo::escena
{
	std::string_view texto_de_lugar_del_plan(uint8_t Lugar)
	{
		switch (Lugar)
		{
		case LugarLocal: return "en un local";
		case LugarPlaza: return "en la plaza";
		case LugarCasa: return "en su casa";
		case LugarDeportivo: return "en la zona deportiva";
		default: return "fuera del pueblo";
		}
	}

	// Fixed activities are settled by the switch; the rest count as a venue if one of the types 0
	// to 42 offers them, and otherwise as outside the village.
	uint8_t lugar_del_plan(LugarDeOcio L)
	{
		switch (L)
		{
		case 0: case 1: return LugarPlaza;
		case 3: return LugarCasa;
		case 19: case 20: case 21: case 36: case 37: return LugarDeportivo;
		default: break;
		}
		for (uint8_t Tipo = 0; Tipo <= 42; ++Tipo)
		{
			const ActividadDeLocal A = actividad_de_local(Tipo);
			if (A.Presente && A.Actividad == L) return LugarLocal;
		}
		return LugarFuera;
	}

	std::vector<EstadoDeOcio> horarios_de_salidas(const std::vector<PlanDeOcioDelDia>& Planes, const std::vector<Vecino>& Vecinos, double Ritmo)
	{
		std::vector<EstadoDeOcio> H(Vecinos.size());
		for (size_t K = 0; K < Planes.size(); ++K)
		{
			const PlanDeOcioDelDia& P = Planes[K];
			if (P.vecino < 0 || size_t(P.vecino) >= H.size()) continue;
			// A villager with several plans has one state, so the later plan in the list
			// overwrites the earlier one.
			EstadoDeOcio& S = H[size_t(P.vecino)];
			S.Lugar = lugar_del_plan(P.lugar);
			if (S.Lugar == LugarCasa) continue;
			S.Plan = int32_t(K);
			const int32_t Hora = int32_t(P.hora * 60.0);
			// The way takes 1 to 30 minutes: at speed 500 and pace 1 it is 13.3, cut to 13, so a
			// plan for 18.5 hours (minute 1110) means leaving at 1097.
			const double Camino = 6666.666666666667 / double(std::max(Vecinos[size_t(P.vecino)].Velocidad, 500)) * Ritmo;
			const int32_t M = int32_t(std::clamp(Camino, 1.0, 30.0));
			S.Sale = Hora - M;
			S.Empieza = Hora;
			S.Termina = Hora + (P.duracion >= 16 ? P.duracion : 15);
			S.Vuelve = S.Termina + M;
		}
		// The square's villagers of each hour, in plan order, in groups of at most five.
		std::map<int32_t, std::vector<EstadoDeOcio*>> PorHora;
		for (size_t K = 0; K < Planes.size(); ++K)
		{
			const int32_t V = Planes[K].vecino;
			if (V < 0 || size_t(V) >= H.size()) continue;
			EstadoDeOcio& S = H[size_t(V)];
			// The plan index check lets in only the plan that won, so a villager joins one group
			// once. The stored pointers stay valid because H is not resized after this.
			if (S.Plan == int32_t(K) && S.Lugar == LugarPlaza) PorHora[S.Empieza / 60].push_back(&S);
		}
		for (auto& [Hora, Miembros] : PorHora)
		{
			const int32_t N = int32_t(Miembros.size());
			// Seven people give G = 2: they are dealt alternately, so group 0 has 4 members and
			// group 1 has 3.
			const int32_t G = std::max(1, (N + 4) / 5);
			for (int32_t K = 0; K < N; ++K)
			{
				EstadoDeOcio& S = *Miembros[size_t(K)];
				S.Grupos = G;
				S.Grupo = K % G;
				S.Puesto = K / G;
				S.Miembros = N / G + (K % G < N % G ? 1 : 0);
			}
		}
		return H;
	}

	int32_t fase_de_salida(const EstadoDeOcio& H, double M)
	{
		if (M < double(H.Sale)) return 0;
		if (M < double(H.Empieza)) return 1;
		if (M < double(H.Termina)) return 2;
		if (M < double(H.Vuelve)) return 3;
		return 4;
	}

	// Compares the speed needed to arrive on time with the own pace J, reaching 1 at 1.4 times J.
	// With 1008 metres, 600 seconds left and J = 1.4, the need is 1.68, or 1.2 times J, which
	// gives 0.5.
	double urgencia_de_salida(double Ritmo, double Metros, double Objetivo, double Minuto, double J)
	{
		if (Ritmo <= 0.0 || Metros <= 0.0) return 0.0;
		const double Segundos = (Objetivo - Minuto) * 60.0 / Ritmo;
		if (Segundos <= 0.0) return 1.0;
		return std::clamp((Metros / Segundos / std::max(J, 0.1) - 1.0) * 2.5, 0.0, 1.0);
	}

	double rapidez_deseada(double J, double G, int32_t Edad)
	{
		// Full urgency makes ages 8 to 54 run at 2.6 or more. Otherwise the pace rises in
		// proportion to G: J = 1.2, G = 0.5 and age 65 give 1.2 * 1.125 = 1.35.
		if (G >= 1.0 && Edad >= 8 && Edad <= 54) return std::max(J, 2.6);
		const double F = Edad < 60 ? 1.4 : Edad < 75 ? 1.25 : 1.15;
		return J * (1.0 + (F - 1.0) * G);
	}

	// Beyond 40 metres, or on the way back, the player is ignored. From 40 down to 12 the
	// companion stands and waits, down to 6 it walks at three quarters of its pace, and nearer
	// than that at its full pace.
	PasoConElJugador con_el_jugador(double J, double Deseada, double Metros, bool bVolviendo)
	{
		if (bVolviendo || Metros > 40.0) return {false, Deseada};
		if (Metros > 12.0) return {true, 0.0};
		return {true, Metros > 6.0 ? 0.75 * J : J};
	}

	double carril_de_paseo(uint64_t Semilla) { return double(mezcla64(Semilla ^ 0x1ad0) % 81) - 40.0; }

	// Walks a circle in cycles of U seconds walking and 8 to 15 resting. With W = 0, U is 40 and a
	// cycle 55, so at T = 100 the walker rests in the second cycle, having walked 80 seconds.
	PaseoPorElCampo paseo_por_el_campo(uint64_t Semilla, double T)
	{
		const double W = double(mezcla64(Semilla ^ 0xf0e4) % 1000) * 0.001;
		const double U = (W + 1.0) * 40.0;
		const double C = (1.0 - W) * 7.0 + 8.0 + U;
		const double N = std::floor(T / C);
		PaseoPorElCampo P;
		P.Descansando = T - N * C > U;
		const double Rho = W * 2000.0 + 1500.0;
		// Only walked time moves the angle, at 100 units of arc per second; holding it at U during
		// the rest keeps the walker in place.
		const double Theta = ((P.Descansando ? U : T - N * C) + N * U) * 100.0 / Rho + 2.0 * 3.14159265358979323846 * W;
		P.X = Rho * std::cos(Theta);
		P.Y = Rho * std::sin(Theta);
		P.Rumbo = Theta * 57.29577951308232 + 90.0;
		return P;
	}

	PuntoDeJuego punto_de_juego(LugarDeOcio Lugar, float X0, float Y0, float X1, float Y1, double T, uint64_t Semilla)
	{
		const double P = double(mezcla64(Semilla ^ 0x7e0) % 10000) * 0.00025 + 2.5;
		// The target is hashed from the number of the current period of 2.5 to 5 seconds, so it
		// holds still within a period and jumps at the next.
		const uint64_t J = uint64_t(int64_t(std::floor(T / P)));
		const uint64_t L = mezcla64((J * 0x9e3779b97f4a7c15ull) ^ Semilla);
		const double Tt = double(mezcla64(L) % 10000), W = double(mezcla64(L ^ 2) % 10000);
		const double O = double(mezcla64(L ^ 1) % 10000) * 0.000015;
		const double U = Tt * 0.0001 >= 0.75 ? 0.3 : 0.08;
		const double X = double(X1) - double(X0), Y = double(Y1) - double(Y0);
		switch (Lugar)
		{
		case 20: return {float(X0 + (0.25 + 0.000055 * Tt) * X), float(Y0 + (0.15 + 0.00007 * W) * Y), 3.f};
		case 36:
		case 37:
		{
			// D stays below 0.45 of the width, so a player keeps to one half, chosen by the lowest
			// bit of the seed.
			const double D = (O + U) * X;
			const double Px = (Semilla & 1) ? double(X1) - D : double(X0) + D;
			return {float(Px), float(Y0 + (0.1 + 0.00008 * W) * Y), Lugar == 36 ? 3.2f : 2.4f};
		}
		default:
			return {float(X0 + (0.05 + 0.00009 * Tt) * X), float(Y0 + (0.05 + 0.00009 * W) * Y), float(double(mezcla64(L ^ 3) % 10000) * 0.0003 + 2.0)};
		}
	}

	PuntoDeJuego objetivo_en_instalacion(LugarDeOcio Lugar, double Hl, double Hw, double T, uint64_t Semilla, int32_t Edad)
	{
		if (Lugar == 21)
		{
			const double A = double(Semilla % 360) / 57.29577951308232;
			return {float(std::cos(A) * (Hl + 250.0) * 0.8), float(std::sin(A) * (Hw + 250.0)), 0.f};
		}
		PuntoDeJuego P = punto_de_juego(Lugar, float(-Hl), float(-Hw), float(Hl), float(Hw), T, Semilla);
		if (Edad >= 60) P.Velocidad *= 0.6f;
		return P;
	}

	double velocidad_de_nado(uint64_t Semilla, int32_t Edad)
	{
		const double Base = Edad < 12 ? 60.0 : Edad < 65 ? 90.0 : 65.0;
		return double(mezcla64(Semilla ^ 0x5a5a) % 1000) * 0.03 + Base;
	}

	int64_t calle_de_nado(uint64_t Semilla) { return int64_t(mezcla64(Semilla ^ 0xca11) % 6); }

	double fase_de_nado(uint64_t Semilla, double V, double T)
	{
		// One length takes Tau seconds and each of the two turns 2 more: at V = 90 that is 26, and
		// a full cycle is 56.
		const double Tau = 2340.0 / std::max(V, 30.0);
		return std::fmod(std::max(double(Semilla % 30) + T, 0.0), 2.0 * Tau + 4.0);
	}

	Brazada brazada(double V, int64_t Calle, double C)
	{
		const double Tau = 2340.0 / std::max(V, 30.0);
		// The side follows the heading, so swimmers going out and coming back in one lane keep
		// about 104 units apart.
		const auto Lado = [](double Giro) { return Giro >= 90.0 && Giro < 270.0 ? 52.083332 : -52.083332; };
		Brazada B;
		double L = -52.083332;
		if (C < Tau) B.X = C / Tau * 2340.0 - 1170.0, B.Giro = 0.0;
		else if (C < Tau + 2.0)
		{
			B.X = 1170.0, B.Giro = ((C - Tau) * 0.5 + 1.0) * 90.0;
			L = Lado(B.Giro);
		}
		else if (C < 2.0 * Tau + 2.0)
		{
			B.X = 2340.0 - (C - Tau - 2.0) / Tau * 2340.0 - 1170.0, B.Giro = 180.0;
			L = 52.083332;
		}
		else
		{
			B.X = -1170.0, B.Giro = (C - 2.0 * Tau - 2.0) * 0.5 * 90.0 + 270.0;
			L = Lado(B.Giro);
		}
		B.Y = 208.33333 * double(Calle) - 370.83334 + L - 150.0;
		return B;
	}
}
