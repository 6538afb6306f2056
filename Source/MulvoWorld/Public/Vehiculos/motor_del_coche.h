#pragma once
// The engines of the player's vehicles: the combustion engine with its key,
// glow plugs, starter, stalls and fuel; the battery vehicles (electric cars and
// hybrids) with their READY state and the split of the power between battery
// and engine. Each step leaves a short message for the driver in Mensaje.
//
// The vehicle itself (MecanicaDelCoche) is a point mass along its heading,
// steered as a single-track model, pushed by its engine and held back by rolling
// resistance, air drag, brakes and the grip of its tyres in bends. Every step is
// free of allocations.
#include "Vehiculos/concesionario.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct PasoDeArranque;

	// What the dashboard's lamps and dials need of the controls: the key and the handbrake.
	struct EstadoDeMandos
	{
		int32_t Llave = 0;          // 0 off, 1 contact, 2 start
		bool FrenoDeManoPuesto = false;
	};

	// The driver's controls of the vehicle: key and handbrake, pedals, gear and steering.
	struct EntradasDelCoche : EstadoDeMandos
	{
		double Acelerador = 0.0;    // 0 to 1
		double Freno = 0.0;         // 0 to 1
		double Embrague = 0.0;      // 0 to 1; 1 the pedal fully down (clutch open)
		int32_t MarchaMetida = 0;   // -1 reverse, 0 neutral, 1 to 5
		double Direccion = 0.0;     // -1 to 1

		// Moves the control a start-up step names; a gradual step goes from ValorInicial to
		// its target by the fraction of its time gone. A control it does not know: nothing.
		void Accionar(const PasoDeArranque& Paso, double ValorInicial, double Fraccion);
		// The same step under the name the console's start sequence uses.
		void AplicarPaso(const PasoDeArranque& Paso, double ValorInicial, double Fraccion) { Accionar(Paso, ValorInicial, Fraccion); }
		// The pedals follow the keys (llevar_pedales below).
		void MoverPedales(double Gas, double FrenoPedido, double Dt);
	};

	// Smooth pedals: the throttle follows the wish at 2.5 per second up and 4 down, the
	// brake at 6 per second.
	void llevar_pedales(double GasDeseado, double FrenoDeseado, EntradasDelCoche& Mandos, double Dt);
	inline void EntradasDelCoche::MoverPedales(double Gas, double FrenoPedido, double Dt) { llevar_pedales(Gas, FrenoPedido, *this, Dt); }

	// One row of the powertrain table.
	struct FichaDeMotorizacion
	{
		uint8_t Id = 0;
		std::string_view Nombre;
		uint8_t CombustiblePrincipal = 0;   // row of the fuel table
		uint8_t CombustibleAlternativo = 0;
		int32_t RendimientoTermico = 0;     // thousandths
		int32_t RendimientoElectrico = 0;
		int32_t RendimientoDeFrenada = 0;
		int32_t CapacidadDeBateria = 0;     // Wh
		int32_t PotenciaSoloElectrica = 0;  // kW
		int32_t ConsumoAlRalenti = 0;       // mL per hour
	};
	inline constexpr int32_t NumMotorizaciones = 9;
	// The row of that id; row 0 past the table.
	const FichaDeMotorizacion& ficha_de_motorizacion(uint8_t Id);

	// The stores a power split draws from: fuel in mL, battery in Wh.
	struct AlmacenesDeEnergia
	{
		double Primero = 0.0;
		double Segundo = 0.0;
		double Bateria = 0.0;
	};
	struct ConsumoDeEnergia
	{
		double DelPrimero = 0.0;  // mL
		double DelSegundo = 0.0;  // mL
		double DeBateria = 0.0;   // Wh; negative when the battery was charged
		bool MotorEncendido = false;
	};

	// Splits a demand of Potencia kW over Dt seconds between battery and engine by the
	// row's rules; the stores are updated in place.
	ConsumoDeEnergia repartir_energia(uint8_t Motorizacion, AlmacenesDeEnergia& Almacenes, double Potencia, double Dt);
	inline ConsumoDeEnergia consumo_de_vehiculo(uint8_t Motorizacion, AlmacenesDeEnergia& Almacenes, double Potencia, double Dt)
	{
		return repartir_energia(Motorizacion, Almacenes, Potencia, Dt);
	}
	// The engine alone supplies Energia kJ: the tank it burns (the second for kind 7, and for kind 3
	// once the first is empty) gives fuel by its row's energy per unit of the energy table and the
	// row's efficiency (none past the table or at an efficiency below 1), the idling consumption
	// added while bRalenti; never more than the tank holds. Returns what is left in that tank.
	double quemar_combustible(ConsumoDeEnergia& Resultado, const FichaDeMotorizacion& Fila, AlmacenesDeEnergia& Almacenes, double Dt,
	                          double Energia, bool bRalenti);
	// The same supply for a row without battery, as the power split hands it over.
	void consumo_solo_motor(ConsumoDeEnergia& Resultado, const FichaDeMotorizacion& Fila, AlmacenesDeEnergia& Almacenes, double Dt, double Energia,
	                        bool bRalenti);

	struct MecanicaDelCoche
	{
		VehiculoDeCatalogo Fila;            // the vehicle's row as it was built from
		uint8_t Clase = 3;                  // the row's class: 0 and 1 two wheels, 9 tractor
		uint8_t TipoDeMotor = 2;            // 0 pedals, 1 two-stroke, 2 petrol, 3 diesel, 4 electric
		int32_t Marchas = 5;                // forward gears of a manual box; 0 automatic
		int32_t Deposito = 50000;           // mL
		int32_t ConsumoEspecifico = 90;     // microlitres per kJ of engine work
		int32_t CapacidadDeBateria = 0;     // traction battery, Wh; 0 none
		uint8_t Motorizacion = 0;           // row of the powertrain table
		uint8_t TipoDeCuerpo = 3;           // the body and cab type: 0-2 open vehicles, 3 on closed ones
		double Velocidad = 0.0;             // mm/s, signed
		double Rpm = 0.0;
		bool EnMarcha = false;              // for battery vehicles: READY
		double Bateria12V = 100.0;          // percent
		double Combustible = 40000.0;       // mL
		double CargaDeTraccion = 0.0;       // Wh
		double Glp = 0.0;                   // mL
		bool MotorTermicoEncendido = false;
		double Precalentamiento = 0.0;      // s of glow plugs
		double TiempoDeArranque = 0.0;      // s of cranking
		double X = 0.0, Y = 0.0;            // mm from the engine origin
		double Guinada = 0.0;               // heading, radians
		double Odometro = 0.0;              // m
		double Aceleracion = 0.0;           // longitudinal, m/s²
		double AceleracionLateral = 0.0;    // m/s²
		double RitmoDeGuinada = 0.0;        // rad/s
		bool Derrapando = false;
		std::string_view Mensaje;           // this step's message; empty when none
		double RpmDeCorte = 6000.0;
		double RpmDeRalenti = 800.0;
		double MasaConConductor = 1100.0;   // kg
		double Potencia = 55000.0;          // W
		double InerciaDelMotor = 0.15;      // kg·m²
		double VelocidadMaxima = 40.0;      // m/s
		double Batalla = 2.55;              // wheelbase, m
		double GiroMaximo = 0.6;            // steering angle at full lock, rad
		double Agarre = 0.85;               // tyre friction coefficient
		double Rodadura = 129.492;          // rolling resistance, N
		double Arrastre = 0.4;              // air drag, N per (m/s)²
		double FuerzaExtra = 0.0;           // N
		std::array<double, 6> Desarrollos{-130.0, 130.0, 75.0, 52.0, 40.0, 32.0}; // rpm per m/s; slot 0 reverse

		MecanicaDelCoche() = default;
		// The vehicle of a catalogue row with that fuel (ml), traction charge (Wh; negative for a
		// full battery) and LPG (ml); every parameter of the model is worked out here.
		MecanicaDelCoche(const VehiculoDeCatalogo& Fila, int32_t Combustible, double CargaDeTraccion, double Glp);
		bool TieneBateriaDeTraccion() const { return CapacidadDeBateria >= 1; }

		// One step of the vehicle (callers keep Dt at 0.01 s or less): clears Mensaje, runs the
		// engine step of its kind, then the speed, the brakes, the bend and the position.
		void Avanzar(const EntradasDelCoche& Entradas, double Dt);
		// One step of a combustion engine; Fuerza (N) is set only while the engine drives.
		void AvanzarMotorTermico(const EntradasDelCoche& Entradas, double Dt, int32_t Marcha, double Acople, double RpmDeRueda, double Desarrollo,
		                  double& Fuerza);
		// The same returning the drive force (0 while the engine does not drive).
		double PasoDelMotor(const EntradasDelCoche& Entradas, double Dt, int32_t Marcha, double Acople, double RpmDeRueda, double Desarrollo)
		{
			double Fuerza = 0.0;
			AvanzarMotorTermico(Entradas, Dt, Marcha, Acople, RpmDeRueda, Desarrollo, Fuerza);
			return Fuerza;
		}
		// The fuel of one step of a running engine at that engine speed.
		void GastarCombustible(const EntradasDelCoche& Entradas, double RpmDelMotor, double Dt);
		// One step of a vehicle with a traction battery, at V m/s (a magnitude).
		void AvanzarElectrico(const EntradasDelCoche& Entradas, double Dt, double V, double& Fuerza);
		double PasoElectrico(const EntradasDelCoche& Entradas, double Dt, double V)
		{
			double Fuerza = 0.0;
			AvanzarElectrico(Entradas, Dt, V, Fuerza);
			return Fuerza;
		}
		// A dashboard value: dials, lamps and readings by name (exact); the smallest int32 for an unknown
		// name, and for "bateria_traccion" without a traction battery.
		int32_t ValorDeInstrumento(std::string_view Instrumento, const EstadoDeMandos& Mandos) const;
	};

	// The drivetrain and dynamics of a vehicle that is not the player's car (a farm machine at
	// work): the same mechanics, built from its row with that fuel (ml), a full traction battery
	// (-1) and no LPG (0).
	struct DinamicaDelVehiculo : MecanicaDelCoche
	{
		DinamicaDelVehiculo() = default;
		DinamicaDelVehiculo(const VehiculoDeCatalogo& Fila, int32_t Combustible, double CargaDeTraccion, double Glp)
		    : MecanicaDelCoche(Fila, Combustible, CargaDeTraccion, Glp)
		{
		}
	};

	// The torque curve of an engine turning at N rpm with that rev limit (0.12 to 1).
	double factor_de_par(double N, double RpmDeCorte);
}
