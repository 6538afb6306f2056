#pragma once
// The flight state of one fixed-wing aircraft and its flight model: controls,
// surroundings, the forces of one evaluation, the step, and the placement on the
// ground or in the air.
//
// Local frame: x north, y east, z down, metres; body axes x forward, y right, z down.
// A sub-step allocates nothing; the per-flap stall incidences are worked out when the
// aircraft is built (once per type, see angulo_de_holgura).
#include "Aviacion/atmosfera.h"
#include "Modelos/tipo_de_avion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

namespace mulvo::escena::aviacion
{
	struct Mandos
	{
		double profundidad = 0; // -1..1, positive pulls the nose up
		double alerones = 0;    // -1..1, positive rolls right
		double direccion = 0;   // -1..1, positive yaws right; steers the steerable wheel
		double gases = 0;       // throttle target 0..1
		int32_t punto_de_flaps = 0;
		uint8_t tren_abajo = 0;
		double frenos = 0;
		double compensador = 0;
		double aerofrenos = 0;
	};

	struct Entorno
	{
		Vector3 viento{}; // world axes, m/s
		double desvio_de_temperatura = 0;
		double rozamiento = 1; // rolling-friction multiplier of the surface
		// Ground height (m, up) at a local x, y; empty means 0 everywhere.
		std::function<double(double, double)> altura_del_suelo;
		// No ground height altura_del_suelo gives is above this (m); an aircraft well over it needs no
		// ground probe for its wheels, airframe or ground effect. Infinite: not known.
		double techo_del_suelo = std::numeric_limits<double>::infinity();

		double AlturaDelSuelo(double X, double Y) const { return altura_del_suelo ? altura_del_suelo(X, Y) : 0.0; }
	};
	// The ground height (m) of those surroundings at a local x, y, as a helicopter asks for it.
	inline double altura_del_entorno(const Entorno& E, double X, double Y) { return E.AlturaDelSuelo(X, Y); }

	// All body axes; a fresh evaluation starts from zeros.
	struct Esfuerzos
	{
		Vector3 fuerza_aerodinamica{};
		Vector3 momento_aerodinamico{}; // roll, pitch, yaw
		Vector3 empuje{};
		Vector3 fuerza_del_suelo{};
		Vector3 momento_del_suelo{};
		double coeficiente_de_sustentacion = 0;
		double coeficiente_de_resistencia = 0;
	};

	// The forces of one evaluation as the trim sums them: the aerodynamic, thrust, gear and
	// airframe contributions added into one record, with the lift coefficient they leave.
	struct AcumuladorDeFuerzas : Esfuerzos
	{
	};

	struct Rueda
	{
		Vector3 posicion{}; // contact point, body axes
		double rigidez = 0; // N/m; 0 or less: no wheel
		double amortiguamiento = 0;
		uint8_t orientable = 0;
		uint8_t con_freno = 0;
		double compresion = 0; // penetration of the previous step
	};

	// One leg of the aeroplane's landing gear, as the gear is laid out for its type.
	struct PataDeTren : Rueda
	{
		PataDeTren() = default;
		PataDeTren(const Rueda& R) : Rueda(R) {}
	};

	// Per flap row: effective CL0, stall incidence, effective CLmax.
	using CurvaDeSustentacion = std::array<double, 3>;

	struct Avion
	{
		const TipoDeAvion* tipo = nullptr;
		Vector3 posicion{};
		Vector3 velocidad{};
		Actitud actitud{};
		Vector3 velocidad_angular{}; // p, q, r
		double combustible = 0;
		double carga = 0;
		double gases = 0; // lagged throttle
		double flaps = 0; // flap position, in the flap table's unit
		double tren = 1;  // 1 down
		double ritmo_de_incidencia = 0;
		uint8_t en_tierra = 0;
		int32_t ruedas_en_tierra = 0;
		double incidencia = 0;
		double derrape = 0;
		double velocidad_verdadera = 0;
		double velocidad_calibrada = 0;
		double mach = 0;
		double factor_de_carga = 1;
		double empuje = 0;
		double velocidad_de_toma = 0; // sink rate at the last first contact, down positive
		Vector3 aceleracion{};        // body specific force
		uint8_t en_perdida = 0;
		uint8_t toca_cola = 0;
		uint8_t toca_panza = 0;
		uint8_t toca_plano = 0;
		uint8_t accidentado = 0;
		std::string_view estado_de_toma;
		std::array<CurvaDeSustentacion, 5> perdida_por_flaps{};
		std::array<PataDeTren, 3> ruedas{}; // left main, right main, third wheel
		double incidencia_anterior = 0;

		explicit Avion(const TipoDeAvion& Tipo);

		// The three wheels from the type's gear geometry; called by the constructor.
		void PonerTrenDeAterrizaje();
		void MontarTren() { PonerTrenDeAterrizaje(); }
		// Back to rest at the origin, level, heading north, gear down, throttle 0; the
		// type, the lift curves and the wheels stay.
		void Reiniciar();
		// At rest on the ground at (norte, este); returns the z given to the reference point.
		double ColocarEnTierra(double Norte, double Este, double Rumbo, const Entorno& Entorno, double Combustible, double Carga);
		// In steady flight: gear up when it retracts, half throttle.
		void ColocarEnElAire(double Norte, double Este, double Abajo, double Rumbo, double Velocidad, double Cabeceo, double Combustible,
		                     double Carga);

		double Masa() const { return tipo->MasaVacia + combustible + carga; }

		void Paso(const Mandos& Mandos, const Entorno& Entorno, double Dt);
		Esfuerzos Fuerzas(const Mandos& Mandos, const Entorno& Entorno, double Dt);
		void Aerodinamica(const Mandos& Mandos, const Entorno& Entorno, const Atmosfera& Aire, Esfuerzos& E);
		void Empuje(const Atmosfera& Aire, Esfuerzos& E) const;
		void Ruedas(const Mandos& Mandos, const Entorno& Entorno, double Dt, Esfuerzos& E);
		void ContactoDelFuselaje(const Entorno& Entorno, Esfuerzos& E);

		// The stall incidence at the current flap position, interpolated between rows.
		double IncidenciaDePerdida() const;
	};

	// The lift of the blended curve: linear below the stall incidence, flat plate beyond.
	double coeficiente_de_sustentacion(double CL0, double CLAlfa, double Alfa, double Alfa0);
	// The flap row interpolated at a flap position; the ends hold beyond the table.
	FilaDeFlaps fila_de_flaps(const TipoDeAvion& Tipo, double Posicion);
	// Rows in use, 1 to 5.
	int32_t filas_de_flaps(const TipoDeAvion& Tipo);

	// Calibrated airspeed of a true airspeed in an atmosphere.
	double velocidad_calibrada(double VelocidadVerdadera, const Atmosfera& Aire);
}

namespace mulvo::escena
{
	// For one flap row: {effective CL0, the stall incidence at which the lift curve
	// first reaches the row's CLmax, effective CLmax}. Answers are kept per set of
	// coefficients, so each type pays for the search once.
	std::array<double, 3> angulo_de_holgura(const aviacion::TipoDeAvion& Tipo, const aviacion::PosicionDeFlap& Fila);
}
