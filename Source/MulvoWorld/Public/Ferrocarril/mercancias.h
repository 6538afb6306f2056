#pragma once
// Freight trains: the cargo a train carries by year, the wagons that carry it
// and how many of them a locomotive can take up the ruling gradient.
#include "Ferrocarril/material_rodante.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena::ferrovia
{
	// Cargo kinds 0-5; the names shown to the player.
	std::string_view nombre_de_carga(uint8_t Carga);

	struct TipoDeVagon
	{
		std::string_view nombre;
		int32_t desde = 0, hasta = 0;
		double longitud = 0;  // m over buffers
		double tara = 0;      // t empty
		double carga = 0;     // t payload
		int32_t velocidad_maxima = 0; // km/h
	};

	struct CargaDeMercancias
	{
		uint8_t carga = 0;
		uint8_t vagon = 0;
		int32_t vagones = 0;
		uint8_t cargado = 0;
		double toneladas = 0; // the wagons' mass
		double longitud = 0;  // m, the locomotive included
		int32_t velocidad_maxima = 100;
	};

	// The cargo of a freight train, by its year and number.
	uint8_t carga_del_tren(const FormacionDeTren& F);
	// Wagon kinds 0-5; any other is the scrap wagon.
	TipoDeVagon tipo_de_vagon(uint8_t Vagon);
	// Wagons by the locomotive's pull on the gradient (per mille) and by the longest train of the year.
	CargaDeMercancias componer_mercancias(uint8_t Carga, const MaterialRodante& Locomotora, int32_t Ano, double Pendiente, bool Cargado);
}
