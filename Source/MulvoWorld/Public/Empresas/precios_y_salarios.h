#pragma once
// How prices, wages and property values move with the years, and the names of the
// people the company meets. Pure and deterministic.
#include "Calendario/fecha_civil.h"
#include "Empresas/empresa.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// The general price level relative to 1996: the table for 1996-2026, 6 % a year
	// before, 2 % a year after.
	double indice_de_precios(int32_t Anio);
	// A 1996 price moved to that year and rounded for the price lists: whole 5-peseta steps
	// up to 2001, whole 5-euro-cent steps (turned back into pesetas) from 2002; one step at least.
	int32_t precio_indexado(int32_t Anio, int32_t Base);
	// A 1996 day wage (or notary's fee) in that year, by the same rounding.
	inline int32_t jornal_del_ano(int32_t Anio, int32_t Base) { return precio_indexado(Anio, Base); }
	// The minimum monthly wage of the year in pesetas (fourteen payments over twelve months).
	int64_t salario_minimo(int32_t Anio);
	// The monthly wage of a company trade in that year, never under the minimum; a trade
	// outside the table earns the minimum.
	int64_t salario_de_oficio(uint8_t Oficio, int32_t Anio);
	// The property-price factor of a (fractional) year: a rise to the top, a straight fall to
	// the bottom, then a slow recovery.
	double ciclo_inmobiliario(double Anio, const CicloEconomico& Ciclo);
	// Doublings of a population over 1,000: none below, none for 0 or less (property prices and rents climb by them).
	double doblajes_de_poblacion(double Poblacion);
	// The price of premises of that area in a town of that population.
	int64_t valor_de_local(double Poblacion, int32_t Metros, double Anio, const CicloEconomico& Ciclo);
	// "Maria Garcia Lopez": a first name of the sex asked and two surnames, from the id.
	std::string nombre_completo(uint64_t Id, bool Mujer);
	// Surname I (modulo 24) of the names' table.
	std::string_view apellido_de_la_tabla(uint64_t I);
}
