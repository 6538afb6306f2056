#pragma once
// A flying rotorcraft as a rigid body: main rotor, tail rotor (or fan, or the gyroplane's
// rudder and pushing propeller), engines with a rotor-speed governor, fuselage and a
// four-point gear. One step allocates nothing.
//
// Local frame: metres north, east and down from the flight's reference point; body axes x
// forward, y right, z down; headings in radians clockwise from north.
#include "Aviacion/atmosfera.h"
#include "Aviacion/avion.h"
#include "Helicopteros/tipo_de_helicoptero.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena::aviacion
{
	// Wind, temperature deviation, rolling friction and the ground-height function (north, east
	// -> m up): the aeroplanes' surroundings serve the rotorcraft as they are.
	using EntornoDeVuelo = Entorno;

	struct MandosDeHelicoptero
	{
		double Colectivo = 0;   // 0..1
		double Longitudinal = 0; // -1..1, positive tilts the disc back (nose up)
		double Lateral = 0;     // -1..1, positive to the right
		double Pedales = 0;     // -1..1, positive yaws right
		double Gases = 1;       // 0..1
		double Freno = 0;       // 0..1, wheel brake
	};

	// Forces (N) and moments (N m) in body axes.
	struct FuerzasYMomentos
	{
		double Fx = 0, Fy = 0, Fz = 0;
		double L = 0, M = 0, N = 0;
	};

	struct FlujoInducido
	{
		double CT = 0;
		double LambdaI = 0;
	};
	// Uniform induced inflow by bisection for solidity, blade pitch (rad), advance ratio and climb inflow.
	FlujoInducido flujo_inducido(double Sigma, double Theta, double Mu, double LambdaC);

	// Ground events, kept as the last one seen.
	namespace suceso
	{
		inline constexpr std::string_view EnElAire = "en el aire", Toma = "toma", TomaDura = "toma dura", Accidente = "accidente",
		                                  Vuelco = "vuelco dinamico", VueltasBajas = "vueltas bajas: el rotor se para";
	}

	struct EstadoDeHelicoptero
	{
		TipoDeHelicoptero tipo;
		double norte = 0, este = 0, abajo = 0;
		double v_norte = 0, v_este = 0, v_abajo = 0;
		Actitud actitud{};
		double p = 0, q = 0, r = 0;
		double combustible = 0;
		double carga = 0;
		double salida_del_motor = 0; // 0..1 of the power available
		uint8_t en_tierra = 0;
		int32_t contactos = 0;
		double velocidad = 0;            // true airspeed, m/s
		double velocidad_equivalente = 0; // m/s
		double factor_de_carga = 1;
		double velocidad_de_toma = 0;    // sink rate at the last touchdown
		double fuerza_especifica[3] = {0, 0, 0}; // body, without gravity
		uint8_t accidente = 0;
		std::string_view suceso;
		double regimen = 0;      // rotor speed, rad/s
		double a1 = 0, b1 = 0;   // disc tilt back and to the right, rad
		double flujo = 0.05;     // main rotor induced inflow
		double flujo_de_cola = 0.05;
		double empuje = 0;       // N
		double potencia_requerida = 0; // W
		double potencia_del_motor = 0; // W
		double par = 0;          // N m
		double empuje_de_cola = 0; // N
		double avance = 0;       // advance ratio
		double efecto_suelo = 1;
		double anillo = 0;       // vortex-ring intensity 0..1
		int32_t motores_parados = 0;
		double suelo = 0; // m, the ground under the reference point at the last rotor evaluation

		EstadoDeHelicoptero() = default;
		explicit EstadoDeHelicoptero(const TipoDeHelicoptero& Tipo) : tipo(Tipo), regimen(Tipo.Regimen) {}

		double Masa() const { return tipo.MasaVacia + combustible + carga; }
		// Height of the gear above the ground at the helicopter.
		double AlturaSobreElSuelo(const EntornoDeVuelo& E) const { return -abajo - E.AlturaDelSuelo(norte, este) - tipo.AlturaDeTren; }

		void Avanzar(const MandosDeHelicoptero& Mandos, const EntornoDeVuelo& Entorno, double Dt);
		// The engine power available now, W.
		double PotenciaDisponible() const;
		// On the ground at (norte, este) facing Rumbo, its gear 2 cm into it; a cold one stands still.
		void Colocar(double Norte, double Este, double Rumbo, const EntornoDeVuelo& Entorno, double Combustible, double Carga, bool bFrio);

		FuerzasYMomentos RotorPrincipal(const MandosDeHelicoptero& Mandos, const EntornoDeVuelo& Entorno, double U, double V, double W, double Rho,
		                                double Dt);
		FuerzasYMomentos RotorDeCola(const MandosDeHelicoptero& Mandos, double U, double V, double W, double Rho);
		FuerzasYMomentos ContactoConElSuelo(const MandosDeHelicoptero& Mandos, const EntornoDeVuelo& Entorno);
	};
}
