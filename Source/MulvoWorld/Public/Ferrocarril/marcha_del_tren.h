#pragma once
// One run of a train (or any vehicle with its dynamics) between two stops, simulated in steps
// of half a second, and the speed profile that keeps to a timetable: the lowest top speed that
// still arrives in time. SI units.
#include "Ferrocarril/dinamica_de_tren.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// The run's time in seconds over Distancia from standstill to standstill with that top
	// speed; with series, one position and one speed per step and the end last.
	double auxiliar_de_obra(const DinamicaDeTren& Dinamica, double Distancia, double Tope, std::vector<double>* Posiciones = nullptr,
	                        std::vector<double>* Velocidades = nullptr);
	// The same run, under the name the train code calls it by.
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

namespace mulvo::escena
{
	struct LineaDeTransporte;

	// A stop of a timed train run: metres from the start, minutes of arrival and departure.
	struct ParadaDeMarcha
	{
		double distancia = 0.0;
		double llegada = 0.0, partida = 0.0;
		std::string nombre;
	};

	// A train departure's run: its stops in travel order, the terminus last.
	struct MarchaDeTren
	{
		double longitud = 0.0; // m
		double salida = 0.0;   // departure minute
		std::vector<ParadaDeMarcha> paradas;
	};
}

namespace mulvo::escena::ferrovia
{
	// The run of the departure at that minute, from the origin (Ida) or from the destination.
	MarchaDeTren marcha_del_tren(const LineaDeTransporte& Linea, int32_t Salida, bool Ida);
}
