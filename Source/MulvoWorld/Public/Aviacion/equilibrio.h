#pragma once
// Static questions to the flight model: the force and moment imbalance of a steady
// state, the trim that cancels it (incidence, elevator and throttle for a flight-path
// angle, or incidence, elevator and flight-path angle at a fixed throttle), and the
// lowest speed at which a glide trims below the angle of maximum lift.
#include "Aviacion/avion.h"

#include <array>
#include <cstdint>

namespace mulvo::escena::aviacion
{
	struct Configuracion
	{
		int32_t punto_de_flaps = 0; // clamped into the type's rows
		uint8_t tren_abajo = 0;     // a fixed gear is always down
		double desvio_de_temperatura = 0;
		double combustible = 0;
		double carga = 0;
	};

	struct Equilibrio
	{
		uint8_t valido = 0;
		double incidencia = 0;
		double profundidad = 0;
		double gases = 0;
		double senda = 0; // the flight-path angle asked for
		double coeficiente_de_sustentacion = 0;
	};

	namespace detalle_actuaciones
	{
		// {body x force, body z force} over the weight and the pitching moment over q S c,
		// for the aircraft in steady flight at these values. Overwrites the aircraft's
		// flight state. Stores the lift coefficient in Sustentacion when it is given.
		std::array<double, 3> desequilibrio(Avion& Avion, const Configuracion& Configuracion, double Altitud, double Velocidad,
		                                    double Incidencia, double Profundidad, double Gases, double Senda,
		                                    double* Sustentacion);
	}

	// The aircraft and configuration of a trim, with references to its fixed values:
	// altitude and speed, and the third fixed value, which is the flight-path angle for
	// the ordinary trim and the throttle for the trim at fixed throttle.
	struct ContextoDeEquilibrio
	{
		Avion& avion;
		const Configuracion& configuracion;
		const double& altitud;
		const double& velocidad;
		const double& fijo;
	};

	// Bounded Newton search (60 iterations at most, residuals below 1e-6). The ordinary
	// trim solves incidence, elevator, throttle; the fixed-throttle one incidence,
	// elevator, flight-path angle. Values are updated in place; false when the search
	// does not converge or the Jacobian is singular.
	bool resolver_equilibrio(const ContextoDeEquilibrio& Contexto, std::array<double, 3>& Valores, const std::array<double, 3>& Minimos,
	                         const std::array<double, 3>& Maximos);
	bool resolver_equilibrio_a_gases_fijos(const ContextoDeEquilibrio& Contexto, std::array<double, 3>& Valores,
	                                       const std::array<double, 3>& Minimos, const std::array<double, 3>& Maximos);
	// The fixed-throttle search under the name the glide's callers know it by.
	inline bool resolver_senda(const ContextoDeEquilibrio& Contexto, std::array<double, 3>& Valores, const std::array<double, 3>& Minimos,
	                           const std::array<double, 3>& Maximos)
	{
		return resolver_equilibrio_a_gases_fijos(Contexto, Valores, Minimos, Maximos);
	}

	// Valid only when the search converged with the throttle in [0, 1] and the elevator
	// within its stops; the values are those where the search stopped in any case.
	Equilibrio equilibrar(Avion& Avion, const Configuracion& Configuracion, double Altitud, double Velocidad, double Senda);

	// Calibrated airspeed, m/s.
	double velocidad_de_perdida(Avion& Avion, const Configuracion& Configuracion, double Altitud);
}
