/*
 * Draws helicopter departures for a day and hour and flies each one out and back. The draw is a
 * pure function of identifier, day, hour, year and month, so repeated queries agree without
 * storing anything. One function rolls the four classes for an hour and another keeps those near a
 * given minute. A departure then becomes a plan, whose stepping method moves through numbered
 * phases, writes the setpoints and hands them to the control law.
 */
#include "Helicopteros/salidas_de_helicoptero.h"

#include "Aviacion/ayudas_de_aviacion.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Geo/aritmetica.h"

#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Crucero = 56.588888888888896;   // 110 kt
		constexpr double Aproximacion = 30.866666666666667; // 60 kt

		double uniforme(uint64_t L, uint64_t I) { return double(mezclar_splitmix(L + GoldenGamma + I) >> 11) * 0x1.0p-53; }

		// Chance of a departure within one hour, with day running from 7 to 20 inclusive. Class 2
		// in July gives 0.10 at 10 h and 0.0 at 22 h, which no draw can pass.
		double probabilidad(uint8_t Clase, int32_t Hora, int32_t Mes)
		{
			const bool Dia = Hora >= 7 && Hora <= 20;
			switch (Clase)
			{
			case 0: return Dia ? 0.14 : 0.04;
			case 1: return Dia ? 0.02 : 0.01;
			case 2: return Dia ? (Mes >= 6 && Mes <= 9 ? 0.10 : 0.05) : 0.0;
			default: return Dia ? 0.04 : 0.0;
			}
		}
	}

	std::string_view palabra_de_salida(uint8_t Clase)
	{
		switch (Clase)
		{
		case 0: return "sanitario";
		case 1: return "rescate";
		case 2: return "trabajos";
		case 3: return "particular";
		default: return "?";
		}
	}

	std::vector<SalidaDeHelicoptero> salidas_de_helicoptero(uint64_t Identificador, int32_t Dia, int32_t Hora, int32_t Anio, int32_t Mes)
	{
		std::vector<SalidaDeHelicoptero> Salidas;
		for (uint8_t K = 0; K < 4; ++K)
		{
			const std::string_view Tipo = modelo_de_helicoptero_para_mision(K, Anio);
			if (Tipo.empty()) continue;
			// Class sits in the low 8 bits, hour from bit 8 and day from bit 20: day 1, hour 2,
			// class 3 gives 1049091 before the identifier is mixed in. As each class has its own
			// key, skipping one doesn't shift the others.
			const uint64_t Clave = uint64_t(K) ^ (((uint64_t(int64_t(Dia)) * 4096) ^ uint64_t(int64_t(Hora))) * 256) ^ Identificador;
			const uint64_t L = mezclar_splitmix(Clave + GoldenGamma);
			if (!(uniforme(L, 0) < probabilidad(K, Hora, Mes))) continue;
			SalidaDeHelicoptero S;
			S.Clase = K;
			S.Tipo = Tipo;
			S.Minuto = 60.0 * Hora + 60.0 * uniforme(L, 1);
			// The factor is 2 pi times 2^-53, so this draw covers a full turn in radians.
			S.Direccion = double(mezclar_splitmix(L + GoldenGamma + 2) >> 11) * 6.975736996017264e-16;
			S.Distancia = K == 1 ? 15000 + 25000 * uniforme(L, 3) : 5000 + 20000 * uniforme(L, 3);
			S.Estancia = K == 0 ? 480 + 600 * uniforme(L, 4) : 300 + 900 * uniforme(L, 4);
			S.Semilla = L;
			Salidas.push_back(S);
		}
		return Salidas;
	}

	std::vector<SalidaDeHelicoptero> salidas_debidas(uint64_t Identificador, int32_t Dia, double MinutoDelDia, int32_t Anio, int32_t Mes)
	{
		std::vector<SalidaDeHelicoptero> Debidas;
		for (const SalidaDeHelicoptero& S : salidas_de_helicoptero(Identificador, Dia, int32_t(std::floor(MinutoDelDia / 60.0)), Anio, Mes))
			if (en_ventana(MinutoDelDia, S.Minuto, 6)) Debidas.push_back(S);
		return Debidas;
	}

	AnioYMes anio_y_mes_de_dia(int32_t Dia)
	{
		// Months are 365/12 days long, without leap years, and day 0 falls in July 1996. Day 182
		// gives M = 5, December 1996; day 183 gives M = 6, January 1997.
		const int64_t M = int64_t(Dia) * 12 / 365;
		return {int32_t((M + 6) / 12 + 1996), int32_t((M + 6) % 12 + 1)};
	}

	PlanDeSalida PlanDeSalida::De(const SalidaDeHelicoptero& Salida, double AltitudBase)
	{
		PlanDeSalida P;
		P.Salida = Salida;
		P.DestinoNorte = std::cos(Salida.Direccion) * Salida.Distancia;
		P.DestinoEste = std::sin(Salida.Direccion) * Salida.Distancia;
		P.AltitudBase = AltitudBase;
		return P;
	}

	MandosDeHelicoptero PlanDeSalida::Avanzar(const EstadoDeHelicoptero& E, ConsignaDeHelicoptero& O, const EntornoDeVuelo& Entorno, double Dt)
	{
		namespace modo = modo_de_helicoptero;
		const double Suelo = Entorno.AlturaDelSuelo(E.norte, E.este);
		const double X = -E.abajo - Suelo - E.tipo.AlturaDeTren;
		const double Gs = std::hypot(E.v_norte, E.v_este);
		Reloj += Dt;
		auto ir = [&](uint8_t Modo, double Norte, double Este, double Velocidad) {
			O.modo = Modo;
			O.objetivo_norte = Norte;
			O.objetivo_este = Este;
			O.velocidad = Velocidad;
			// Uses the higher of base and ground below: base 400 over ground at 900 gives 1050.
			O.altitud = std::max(AltitudBase, Suelo) + 150;
		};
		switch (Fase)
		{
		case 0:
			O.modo = modo::Estacionario;
			O.objetivo_norte = OrigenNorte;
			O.objetivo_este = OrigenEste;
			O.altura_estacionaria = 10;
			// Passes at 8 although 10 is commanded, so the climb needn't settle first.
			if (X > 8)
			{
				Fase = 1;
				Reloj = 0;
			}
			break;
		case 1:
		case 4:
		{
			const double N = Fase == 1 ? DestinoNorte : OrigenNorte, Es = Fase == 1 ? DestinoEste : OrigenEste;
			ir(modo::Ruta, N, Es, Crucero);
			if (std::hypot(N - E.norte, Es - E.este) < 1500)
			{
				Fase = Fase == 1 ? 2 : 5;
				Reloj = 0;
			}
			break;
		}
		case 2:
		case 5:
			if (Fase == 2)
				ir(modo::Aterrizaje, DestinoNorte, DestinoEste, Aproximacion);
			else
				ir(modo::Aterrizaje, OrigenNorte, OrigenEste, Aproximacion);
			if (E.en_tierra && Gs < 0.3 && Reloj > 5)
			{
				Fase = Fase == 2 ? 3 : 6;
				Reloj = 0;
			}
			break;
		case 3:
			if (Reloj > Salida.Estancia)
			{
				Despegue = 1;
				Fase = 4;
				Reloj = 0;
			}
			break;
		default: break;
		}
		// Once parked, the target follows the aircraft's own position, leaving the law no error to
		// chase.
		if (Fase == 3 || Fase == 6)
		{
			O.modo = modo::Aterrizaje;
			O.objetivo_norte = E.norte;
			O.objetivo_este = E.este;
		}
		// Overrides the route set by case 4 until the aircraft has climbed clear; the setpoints
		// must therefore be replaced after the switch.
		if (Fase == 4 && Despegue)
		{
			O.modo = modo::Estacionario;
			O.objetivo_norte = DestinoNorte;
			O.objetivo_este = DestinoEste;
			O.altura_estacionaria = 10;
			if (X > 8) Despegue = 0;
		}
		return ley_de_mando_de_helicoptero(O, E, Entorno, Dt);
	}
}
