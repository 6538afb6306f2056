#pragma once
// The town plan: the ordered 100 m plots on which a town grows, and the
// regional roads that leave it. Plot order is build order.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EstadoMunicipio;

	struct SolarDelPlan
	{
		int16_t X = 0, Y = 0;      // plot indices on the 100 m grid from the town node
		uint8_t Clase = 0;         // building class 0..4 (2 industrial, 4 market garden)
		int32_t Capacidad = 0;     // dwellings when fully built
		int32_t Niveles = 1;       // top building level
		uint8_t Costera = 0;       // lies at or by the sea
		uint8_t Inundable = 0;     // by a river or a lake
		uint8_t Fija = 0;          // a regional road crosses it

		bool operator==(const SolarDelPlan&) const = default;
	};

	struct SalidaDeCarretera
	{
		double Angulo = 0;         // radians, from the town node towards the far node
		int64_t ClaseDeVia = 0;    // 0 autopista, 1 nacional, 2 comarcal, 3 urbana, 4 pista

		bool operator==(const SalidaDeCarretera&) const = default;
	};

	struct PlanMunicipal
	{
		std::vector<SolarDelPlan> Solares;
		int64_t CapacidadTotal = 0;
		std::vector<SalidaDeCarretera> Salidas;   // sorted by road class

		// Classifies the next plots of the plan in the state, in plan order, until
		// `Cuantas` have taken `Estado`; returns how many it kept out.
		int32_t ClasificarParcelas(EstadoMunicipio& E, int32_t Cuantas, uint8_t Estado, bool ProtegerHuerta) const;

		bool operator==(const PlanMunicipal&) const = default;
	};

	// Dwellings of a plot at a building level.
	inline int64_t viviendas_a_nivel(const SolarDelPlan& S, int64_t Nivel)
	{
		return int64_t(S.Capacidad) * Nivel / (S.Niveles > 1 ? S.Niveles : 1);
	}
}
