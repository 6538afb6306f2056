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
	struct DisposicionDelArea;

	// The area as the day's plans leave it while they are written: from when each pump, customer
	// bay, charger and lorry bay is free, the cars queued at each pump and at the chargers.
	struct OcupacionDelArea
	{
		std::vector<double> Surtidores, Plazas, Cargadores, PlazasDeCamion;
		std::vector<std::vector<double>> Colas; // one per pump: when each queued car leaves the head
		std::vector<double> ColaDeCargadores;
	};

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

		// The planners of each kind, writing into Plan from its clock; each leaves the occupancy as
		// its vehicle leaves the area, for the arrivals after it.
		// Kinds 0 and 1: in, the pump with the shortest wait (a park when every queue holds three), out.
		void PlanearRepostaje(PlanDeMarcha& Plan, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O, int32_t Anio);
		// Kind 3: a free charger, else its queue (a park of 10 minutes when the wait is too long).
		void PlanearRecarga(PlanDeMarcha& Plan, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O, int32_t Anio);
		// A customer bay for that many minutes from Desde at that speed, else straight through; then out.
		void PlanearAparcamiento(PlanDeMarcha& Plan, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O, const Punto2& Desde,
			double Velocidad, double Minutos);
		// Kind 4: a lorry bay and its rest by the hour of arrival, else through at 0.8 m/s².
		void PlanearCamion(PlanDeMarcha& Plan, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O, double Hora);
	};

	// From the motorway to the area's entrance E = (-170 m, edge + 26 m), arriving at 8.3 m/s.
	void anadir_entrada_al_area(PlanDeMarcha& Plan, const AreaDeServicio& Area);
	// From the exit point X = (170 m, edge + 42 m) back to the motorway.
	void anadir_salida_del_area(PlanDeMarcha& Plan, const AreaDeServicio& Area, double VelocidadInicial);
	// The curve from the area's road at lateral Y to the exit point, appended to L.
	void trazar_salida_del_area(std::vector<Punto2>& L, const AreaDeServicio& Area, double Y);
	// From the entrance to the lane of the pump at lateral Y.
	std::vector<Punto2> trazar_acceso_al_surtidor(const AreaDeServicio& Area, const DisposicionDelArea& D, double Y);
	// To the pump, straight when it is free on arrival, else through its queue (the wait in espera_en_cola).
	void ir_al_surtidor(PlanDeMarcha& Plan, VehiculoDelArea& V, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O,
		size_t Surtidor);
	// From the entrance to slot Hueco of the charger queue.
	void ir_a_la_cola_de_cargadores(PlanDeMarcha& Plan, const AreaDeServicio& Area, size_t Hueco);
	// Reversing out of the charger at C and on to the exit point.
	void salir_del_cargador(PlanDeMarcha& Plan, const AreaDeServicio& Area, const Punto2& C);
	// Reversing out of the bay at B onto the lane; where the car then stands.
	Punto2 salir_de_la_plaza(PlanDeMarcha& Plan, const AreaDeServicio& Area, const Punto2& B);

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
