/*
 * Builds the economic setting that the rest of the company code reads: a seed, an economic cycle
 * and a list of towns. Plazas[0] is the home town and the towns of the visits follow in their own
 * order, so a town is named elsewhere by its index in this list. The cycle depends on the seed
 * alone, which makes a repeated run see the same economy. A second builder gives a fixed list of
 * towns in place of the world's.
 */
#include "Empresas/entorno_de_empresa.h"

#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr double MinimoDeHabitantes = 300;
	}

	CicloEconomico ciclo_de_la_semilla(uint64_t Semilla)
	{
		// The top 53 bits of each hash fill a double exactly. The ranges are -1 to 1 for Desfase,
		// 0.75 to 1.25 for Caida and 0.8 to 1.2 for Auge, upper ends excluded.
		const uint64_t B = mezcla64(Semilla ^ 0xC1C10ull);
		CicloEconomico C;
		C.Desfase = double(B >> 11) * 0x1p-52 - 1;
		C.Caida = 0.75 + double(mezcla64(B ^ 1u) >> 11) * 0x1p-54;
		C.Auge = 0.8 + double(mezcla64(B ^ 2u) >> 11) * 0.4 * 0x1p-53;
		return C;
	}

	EntornoDeEmpresa entorno_del_mundo(uint64_t Semilla, const std::optional<AldeaDeEmpresa>& Aldea, const std::vector<VisitaDeEmpresa>& Visitas)
	{
		EntornoDeEmpresa E;
		E.Semilla = Semilla;
		E.Ciclo = ciclo_de_la_semilla(Semilla);
		PlazaDeEmpresa Casa;
		Casa.Poblacion = 1000;
		Casa.Paro = 0.18;
		int64_t HX = 0, HY = 0;
		if (Aldea)
		{
			Casa.Nombre = Aldea->Nombre;
			// The village's own figure wins; without a positive one the municipality's is used,
			// and with neither the minimum below applies.
			Casa.Poblacion = Aldea->Poblacion > 0 ? Aldea->Poblacion : Aldea->Municipio ? Aldea->Municipio->Poblacion() : 0;
			Casa.Paro = Aldea->Paro;
			HX = Aldea->X, HY = Aldea->Y;
		}
		// A figure that is no number counts as the smallest town too.
		Casa.Poblacion = Casa.Poblacion >= MinimoDeHabitantes ? Casa.Poblacion : MinimoDeHabitantes;
		E.Plazas.push_back(std::move(Casa));
		for (const VisitaDeEmpresa& V : Visitas)
		{
			if (!V.Municipio) continue;
			PlazaDeEmpresa P;
			P.Nombre = V.Municipio->Nombre;
			P.Poblacion = V.Poblacion >= MinimoDeHabitantes ? V.Poblacion : MinimoDeHabitantes;
			P.Paro = V.Paro;
			// A node step is 1e6 units of the village's X and Y, and the factor below turns those
			// units into km: three nodes east and four north give 5 km.
			const double DX = double(V.Municipio->NodoX) * 1e6 - double(HX), DY = double(V.Municipio->NodoY) * 1e6 - double(HY);
			P.DistanciaKm = std::hypot(DX, DY) * 0.000001;
			E.Plazas.push_back(std::move(P));
		}
		return E;
	}

	EntornoDeEmpresa entorno_de_prueba(uint64_t Semilla)
	{
		EntornoDeEmpresa E;
		E.Semilla = Semilla;
		E.Ciclo = ciclo_de_la_semilla(Semilla);
		E.Plazas = {
			{"Villanueva del Campo", 2400, 0.21, 0}, {"Torrejara", 6800, 0.19, 9},     {"Alcazares", 14500, 0.18, 14},
			{"Benamonte", 3900, 0.23, 18},           {"Casasvella", 26000, 0.17, 27},  {"Puebla de Mira", 9200, 0.20, 33},
			{"Santa Llosa", 48000, 0.16, 41},        {"Fuente Rubia", 5100, 0.22, 52}, {"Valdena", 85000, 0.15, 68},
			{"Ciudad de Mulvo", 340000, 0.14, 95},   {"Roquebrera", 21000, 0.18, 120}, {"Molinares", 12000, 0.19, 140},
		};
		return E;
	}
}
