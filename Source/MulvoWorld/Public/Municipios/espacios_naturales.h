#pragma once
// Named natural areas of the countryside (mountain ranges, ravines, coastal
// marshes and market-garden plains) and the months in which they come under
// protection. A declared area bars building in the towns from then on.
#include "Carta/relieve_de_la_region.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct EspacioNatural
	{
		uint64_t Id = 0;
		double X = 0, Y = 0;       // mm, the lattice node
		double Radio = 0;          // mm
		uint8_t Tipo = 0;          // 0 sierra, 1 barrancos, 2 marjal, 3 huerta
		std::string Nombre;
		double Valor = 0;
		int32_t EnTramiteDesde = -1;
		int32_t DeclaradoEn = -1;

		// Protected from the month it was declared in; never when it was not.
		bool ProtegidoEn(int32_t Mes) const;
		bool operator==(const EspacioNatural&) const = default;
	};

	// The player's request that an area be protected.
	struct PeticionDeProteccion
	{
		int64_t Espacio = 0;       // area `Id`
		int32_t Mes = 0;
	};

	// The areas on every eighth lattice node within `RadioKm` of the point,
	// best first and at least 14 km apart.
	void espacios_naturales_cercanos(std::vector<EspacioNatural>& Espacios, int64_t XMm, int64_t YMm, int64_t RadioKm, const RelieveDeLaRegion& Relieve);
	// The same on the generated region.
	void espacios_naturales_cercanos(std::vector<EspacioNatural>& Espacios, int64_t XMm, int64_t YMm, int64_t RadioKm);
	// The months each area's protection starts and is declared, up to `UltimoMes`.
	void fechas_de_proteccion(std::vector<EspacioNatural>& Espacios, uint64_t Semilla, const std::vector<PeticionDeProteccion>& Peticiones, int32_t UltimoMes);
	// The game's entry of the same dates: the course seed, the player's supports and the horizon in months.
	void ponderar_por_hash(std::vector<EspacioNatural>& Espacios, uint64_t Semilla, const std::vector<PeticionDeProteccion>& Apoyos, int32_t Horizonte);

}
