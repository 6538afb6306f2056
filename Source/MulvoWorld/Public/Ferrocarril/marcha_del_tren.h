#pragma once
// One run of a train (or any vehicle with its dynamics) between two stops, simulated in steps
// of half a second, and the speed profile that keeps to a timetable: the lowest top speed that
// still arrives in time. SI units.
#include <cstdint>
#include <vector>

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
		double FactorDeInercia = 0;   // effective mass = (1 + factor) x Masa
		double DeceleracionDeServicio = 1.0; // m/s^2
		double DeceleracionPlena = 1.4;      // m/s^2 at brake level 1
		double TiempoDeRespuesta = 1.0;      // s
	};

	// The run's time in seconds over Distancia from standstill to standstill with that top
	// speed; with series, one position and one speed per step and the end last.
	double simular_marcha(const DinamicaDeTren& Dinamica, double Distancia, double Tope, std::vector<double>* Posiciones = nullptr,
	                      std::vector<double>* Velocidades = nullptr);

	// The speed profile of a timed run (the street dressing has its own PerfilDeMarcha for routes).
	struct PerfilDeVelocidad
	{
		std::vector<double> Avance;    // 129 shares of the distance, at equal steps of the time
		std::vector<double> Velocidad; // 129 speeds, m/s
		double Tiempo = 0;
		double Distancia = 0;
		double VelocidadElegida = 0;
		uint8_t Alcanzable = 0; // the run fits the time allowed
	};

	// A run that cannot be made in time is flagged and profiled at full speed.
	PerfilDeVelocidad& perfil_de_marcha(PerfilDeVelocidad& Salida, const DinamicaDeTren& Dinamica, double Distancia, double Tiempo, double Limite);

	// The key of a profile in the game's cache: power, mass, distance, the limit in tenths and
	// the time in sevenths of a second, whole.
	uint64_t clave_de_perfil_de_marcha(const DinamicaDeTren& Dinamica, double Distancia, double Tiempo, double Limite);
}
