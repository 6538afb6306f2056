#pragma once
// The seven rotorcraft the game knows, six helicopters and one gyroplane: one fixed row each
// with everything the flight model, the assistance, the geometry and the missions read.
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct TipoDeHelicoptero
	{
		std::string_view Clave;
		std::string_view Nombre;
		uint32_t Anio = 1950;
		double MasaVacia = 0;     // kg
		double MasaMaxima = 0;    // kg; the reference of the inertias
		double Combustible = 0;   // kg, full tanks
		uint32_t Plazas = 2;
		double Radio = 0;         // m, main rotor
		uint32_t Palas = 2;
		double Cuerda = 0;        // m
		double Regimen = 0;       // rad/s, nominal rotor speed
		uint8_t Horario = 0;      // 1: the main rotor turns clockwise seen from above
		uint8_t Cabeza = 0;       // rotor-head code, carried
		double Articulacion = 0;  // flapping hinge offset, fraction of R
		double MasaDePala = 0;    // kg
		double Lock = 6;
		double InerciaDelRotor = 0; // kg m2
		double AlturaDelBuje = 1.5; // m above the reference point
		double ResistenciaDePerfil = 0.01;
		double ColectivoMinimo = 0; // degrees
		double ColectivoMaximo = 14;
		double CiclicoLongitudinal = 10; // degrees at full stick
		double CiclicoLateral = 7;
		double RadioDeCola = 0; // m; 0: no tail rotor
		double CuerdaDeCola = 0;
		uint32_t PalasDeCola = 2;
		double BrazoDeCola = 0;     // m behind the reference point
		double RelacionDeCola = 6;  // tail rotor speed / main rotor speed
		uint8_t Carenado = 0;       // 1: fan in the fin, thrust x 1.5
		uint8_t Turbina = 1;        // 1 turbine (lapse 0.8), 0 piston (1.1)
		uint32_t Motores = 1;
		double PotenciaContinua = 0; // W, carried
		double PotenciaMaxima = 0;   // W, all engines
		double RespuestaDelMotor = 1; // s from 0 to full output
		double Consumo = 0.35;        // kg/kWh
		double AreaDeResistencia = 1.0; // m2
		double Ixx = 0, Iyy = 0, Izz = 0; // kg m2 at the maximum mass
		double Tamano = 1;                // scales the fuselage moments
		double MedioLargoDeTren = 1;      // m
		double MedioAnchoDeTren = 1;      // m
		double AlturaDeTren = 1.2;        // m of the reference point above the skids or wheels
		double LimiteDeToma = 2.5;        // m/s
		double Vne = 0;                   // m/s
		uint8_t Autogiro = 0;             // 1: unpowered rotor, pushing propeller
		double EmpujeDeHelice = 0;        // N
		double PasoDelAutogiro = 2.5;     // degrees, the gyroplane's fixed blade pitch
	};

	// A helicopter model record as a launch takes it from the table by its key: a copy of the row
	// that the new flight's state, its body and its label are made from.
	struct ModeloDeHelicoptero : TipoDeHelicoptero
	{
		ModeloDeHelicoptero() = default;
		explicit ModeloDeHelicoptero(const TipoDeHelicoptero& Fila) : TipoDeHelicoptero(Fila) {}
	};

	// The seven rows in their fixed order.
	std::vector<TipoDeHelicoptero> tipos_de_helicoptero();
	// The row of a key (exact bytes), or null; rows live as long as the program.
	const TipoDeHelicoptero* tipo_de_helicoptero(std::string_view Clave);
	// The wheeled helicopter: its ground contact and gear are wheels, not skids.
	inline bool con_ruedas(const TipoDeHelicoptero& T) { return T.Autogiro || T.Clave == "super_lince"; }
}
