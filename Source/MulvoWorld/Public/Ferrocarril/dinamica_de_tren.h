#pragma once
// The longitudinal motion of a train: its physical figures from its rolling stock,
// one step of traction, adhesion, resistance and brakes, and the notch law of the
// automatic driver. SI units (kg, N, W, m, m/s, s).
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct MaterialRodante;
}

namespace mulvo::escena::ferrovia
{
	// The levers: traction 0..1 (notch x 0.1), brake 0..1 (notch x 0.2), emergency brake.
	struct MandosDeTren
	{
		double traccion = 0.0;
		double freno = 0.0;
		bool urgencia = false;
	};

	struct CondicionesDeVia
	{
		double pendiente = 0.0;  // per mille, positive uphill in the direction of travel
		double radio = 0.0;      // m; up to 60 (or 0) no curve resistance
		double adherencia = 1.0; // 1 on dry rail
	};

	// Carried by the caller from step to step.
	struct EstadoDinamico
	{
		double posicion = 0.0;   // m
		double velocidad = 0.0;  // m/s, negative rolling back
		double aceleracion = 0.0;
		double fuerza_de_traccion = 0.0;
		double resistencia = 0.0; // N, against the direction of travel
		double fuerza_de_freno = 0.0;
		double nivel_de_freno = 0.0; // 0..1 of the emergency brake
		bool patina = false;         // the effort asked exceeded adhesion in the last step
	};

	// The running state of a driven or watched train as its cab reads it.
	struct EstadoDeTraccion : EstadoDinamico
	{
	};
}

namespace mulvo::escena
{
	struct DinamicaDeTren
	{
		double Masa = 0;              // kg
		double MasaAdherente = 0;     // kg on the driven axles
		double Potencia = 0;          // W
		double FuerzaMaxima = 0;      // N
		double VelocidadMaxima = 0;   // m/s; no traction from this speed on
		double ResistenciaA = 0;      // N
		double ResistenciaB = 0;      // N per m/s
		double ResistenciaC = 0;      // N per (m/s)^2
		double FactorDeInercia = 0;   // rotating masses: effective mass = (1 + factor) x Masa
		double DeceleracionDeServicio = 1.0; // m/s^2 at full service brake
		double DeceleracionPlena = 1.4;      // m/s^2 at brake level 1 (the emergency brake)
		double TiempoDeRespuesta = 1.0;      // s, time constant of the brake

		// The fields under the names the make-up and the drivers use.
		double masa() const { return Masa; }
		double masa_adherente() const { return MasaAdherente; }
		double potencia() const { return Potencia; }
		double esfuerzo_maximo() const { return FuerzaMaxima; }
		double velocidad_maxima() const { return VelocidadMaxima; }
		double resistencia_a() const { return ResistenciaA; }
		double resistencia_b() const { return ResistenciaB; }
		double resistencia_c() const { return ResistenciaC; }
		double masa_rotativa() const { return FactorDeInercia; }
		double deceleracion_de_servicio() const { return DeceleracionDeServicio; }
		double deceleracion_de_urgencia() const { return DeceleracionPlena; }
		double tiempo_de_freno() const { return TiempoDeRespuesta; }

		// Advances the state by Dt seconds (callers split long steps into steps of 0.1 s at most).
		void Avanzar(const ferrovia::MandosDeTren& Mandos, const ferrovia::CondicionesDeVia& Via, ferrovia::EstadoDinamico& Estado, double Dt) const;
	};

	// A running train's dynamics as the game mode keeps them for each train on the lines and the driven one.
	struct ParametrosDeMarcha : DinamicaDeTren
	{
		ParametrosDeMarcha() = default;
		ParametrosDeMarcha(const DinamicaDeTren& D) : DinamicaDeTren(D) {}
	};

	// The automatic driver's notches: brake 0-5 and traction 0-10.
	struct MuescasDeConduccion
	{
		int32_t freno = 0;
		int32_t traccion = 0;
	};

	// Speed v, distance D to the stopping point, target speed W (m/s).
	MuescasDeConduccion vigilancia_de_velocidad(const DinamicaDeTren& Dinamica, double V, double D, double W);
}

namespace mulvo::escena::ferrovia
{
	using mulvo::escena::DinamicaDeTren;

	// Tonnes.
	double masa_de_locomotora(const MaterialRodante& M);
	// kN, 0 for stock with no figure of its own.
	double esfuerzo_de_arranque(std::string_view Id);
	// ExtraKg: the load (37.5 kg a place for passenger trains).
	DinamicaDeTren dinamica_de_material(const MaterialRodante& M, double ExtraKg);
	// The running record of a train from its rolling-stock row and the extra mass it carries (kg).
	DinamicaDeTren parametros_de_marcha(const MaterialRodante& M, double ExtraKg);
	// One dynamics step of Dt s (0.1 s at most) under the controls on that track.
	void avanzar_marcha(const DinamicaDeTren& Parametros, const MandosDeTren& Mandos, const CondicionesDeVia& Via, EstadoDinamico& Estado, double Dt);
}
