#pragma once
// A farm machine as a vehicle in the field: its rows, the soil it works, the
// car mechanics that move it (the mule team moves by a simple model of its
// own), the hitch geometry, the implement's working point, and the traction
// and draught that hold it back. Metres and radians in the plot's frame.
#include "Campo/cultivos.h"
#include "Campo/maquinaria.h"
#include "Campo/ruta_de_labor.h"
#include "Campo/tipos_de_labor.h"
#include "Vehiculos/arranque_del_coche.h"
#include "Vehiculos/motor_del_coche.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct MandoDeMaquina;

	// The hitch geometry of a machine with that implement (none allowed).
	GeometriaDeEnganche enganche_de_maquina(const ModeloDeMaquina& Maquina, const ModeloDeApero* Apero);

	// The soil fields of a plot's crop record (texture, organic matter, nutrients, pH, water,
	// compaction and depth), the crop left at its defaults.
	Cultivo suelo_de(const Cultivo& Estado);

	// The catalogue row a machine row drives as: class 9, five gears, the driver's seat count.
	VehiculoDeCatalogo vehiculo_de_maquina(const ModeloDeMaquina& Maquina);

	// The hitch point and the heading of the implement behind it.
	struct PosturaDelEnganche
	{
		double X = 0, Y = 0, Rumbo = 0;
	};

	struct MovimientoDeMaquina
	{
		std::int32_t FilaMaquina = -1, FilaApero = -1;
		const ModeloDeMaquina* Maquina = nullptr;
		const ModeloDeApero* Apero = nullptr; // none: self-propelled, the bare yoke
		TipoDeLabor Labor = LaborNinguna;
		Cultivo Suelo; // the plot's soil at the start of the day
		DinamicaDelVehiculo Dinamica;
		EntradasDelCoche Entradas;
		MandosDelCoche Mandos;
		double VelocidadSuelo = 0; // m/s over the ground, negative when reversing
		double VelocidadRueda = 0; // m/s the wheels turn at
		std::uint8_t SinArrancar = 1; // built, not yet taken into live work
		std::uint8_t ConMotor = 0;
		GeometriaDeEnganche Enganche;
		FigurasDeLabor Figuras;
		std::uint8_t Firmeza = 0; // 0 firm, 1 loose worked soil, 2 soft
		double X = 0, Y = 0, Rumbo = 0;
		double PuntoX = 0, PuntoY = 0; // the implement's working point
		std::uint8_t AperoBajado = 0;
		std::uint8_t AperoSuelto = 0;
		double Patinamiento = 0;
		std::uint8_t Patina = 0; // the wheels spin without pulling the implement
		double Tiro = 0;           // N
		double PotenciaDeToma = 0; // kW
		double DistanciaTrabajada = 0; // m driven with the implement working
		std::string_view Aviso; // the last step's status text; empty when none

		MovimientoDeMaquina() = default;
		// The machine and implement rows (implement -1 for none) working that labour on that soil,
		// at the pose, with that many litres of fuel (negative: a full tank).
		MovimientoDeMaquina(std::int32_t FilaMaquina, std::int32_t FilaApero, TipoDeLabor Labor, const Cultivo& Suelo, double X, double Y,
		                    double Rumbo, double Litros);

		// The working speed, km/h.
		double VelocidadDeTrabajo() const { return Figuras.Velocidad; }
		// The radius its routes turn with: a little wider than the tightest it turns at working speed.
		double RadioDeGiro() const;
		// The implement is in the ground.
		bool Trabajando() const { return AperoBajado && !AperoSuelto; }
		// Puts the vehicle at a pose, stopped.
		void Colocar(double X, double Y, double Rumbo);
		// The engine running at idle, key on (the mule team has none); taken into live work.
		void ArrancarMotor();
		// Runs the vehicle for T seconds in steps of at most 1/240 s; clears the status text first.
		void Avanzar(const MandoDeMaquina& Mando, double T);
		// One step of at most 1/240 s (see conducir_maquina); returns what its Desplazar returned.
		double Subpaso(const MandoDeMaquina& Mando, double Dt);
		// The resistance (N) at wheel speed V m/s, stored in the dynamics.
		double ActualizarTraccion(double V);
		// Moves along heading H at V m/s for T s; the implement trails on its drawbar.
		double Desplazar(double H, double V, double T);
		// The hitch point and the implement's heading.
		PosturaDelEnganche PosturaDeTrabajo() const;
	};

	// The implement works: lowered, hitched and the machine moving faster than 0.1 m/s.
	inline bool apero_trabajando(const MovimientoDeMaquina& V) { return V.Trabajando() && V.VelocidadSuelo > 0.1; }

	// One driving step of the machine, at most 1/240 s: with the implement in the ground reversing at a
	// standstill is held to 0.45 and the throttle to the set working speed; an engine drives through the
	// car mechanics under the implement's load; the mule team walks by its own pull, never above 1 m/s,
	// and burns nothing. Returns the result of the step's motion (Desplazar).
	double conducir_maquina(MovimientoDeMaquina& V, const MandoDeMaquina& Mando, double Dt);
}
