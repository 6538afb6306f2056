#pragma once
// The scripted vehicles of one service area for one game day: cars that refuel,
// refuel and park or only park, electric cars that charge, lorries that rest and
// the staff at the shift changes. Each gets a timed motion plan in the area's
// frame; pumps, bays, chargers and queues are resolved once, in arrival order.
#include "RedVial/plan_de_marcha.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct AreaDeServicio;

	struct VehiculoDelArea
	{
		uint8_t tipo = 0;        // 0 refuels, 1 refuels and parks, 2 parks, 3 charges, 4 lorry, 5 staff
		uint64_t semilla = 0;
		double inicio = 0.0;     // s of the day; negative: the day before
		double fin = 0.0;
		std::vector<TramoDeMarcha> tramos;
		int32_t surtidor = -1;
		double tiempo_en_surtidor = 0.0;
		double espera_en_cola = 0.0;
		int32_t plaza = -1;
		int32_t cargador = -1;
		int32_t plaza_de_camion = -1;
		double tiempo_parado = 0.0;
		double llegada_al_surtidor = 0.0;
		double salida_del_surtidor = 0.0;
		double llegada_a_la_plaza = 0.0;
		double salida_de_la_plaza = 0.0;
	};

	// The share of electric cars among the customers of a year.
	double cuota_electrica_del_area(int32_t Anio);
	// The day's vehicles: the customers in arrival order, then the eight staff cars.
	void trafico_del_dia_en_el_area(std::vector<VehiculoDelArea>& Salida, const AreaDeServicio& Area, int32_t Dia, int32_t Anio);
	// One vehicle of the day as it is shown: its kind, seed and time window (s of the traffic day)
	// and its timed motion plan in the area's frame.
	struct VehiculoDeArea
	{
		uint8_t Tipo = 0;
		uint64_t Semilla = 0;
		double Inicio = 0.0, Fin = 0.0;
		PlanDeMarcha Plan;
	};
	// The day's vehicles of trafico_del_dia_en_el_area, each with its legs made a plan.
	std::vector<VehiculoDeArea> vehiculos_del_area(const AreaDeServicio& Area, int32_t Dia, int32_t Anio);
	// The running time of a driven leg over the polyline at 1.5 m/s².
	double duracion_de_recorrido(const std::vector<Punto2>& Linea, double VelocidadInicial, double VelocidadFinal, double VelocidadMaxima);
}
