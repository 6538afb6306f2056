#pragma once
// What people carry in their arms and hands: the load kinds with their record
// and weight, the meshes of a load, of the other things villagers carry, of
// the walking player's tools and of his own forearm seen in first person.
// Meshes in centimetres in the holder's frame.
#include "Geo/malla_geo.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	using CosaDeCarga = uint8_t;
	enum : CosaDeCarga
	{
		CargaNada = 0,
		CargaLena = 1,
		CargaAgua = 2,
		CargaPiedra = 3,
		CargaComida = 4,
		CargaTierra = 5,
	};

	struct FichaDeCarga
	{
		std::string_view Singular;
		std::string_view Plural;
		uint8_t Forma = 0;                  // shape code
		double Largo = 0, Ancho = 0, Alto = 0; // cm, one unit
		std::string_view Descripcion;
	};

	// Any kind but 1 to 5 gives empty names and a zero size.
	FichaDeCarga ficha_de_carga(CosaDeCarga Cosa);
	// Kilograms of Cantidad units; 0 for no units or an unknown kind.
	double peso_de_carga(CosaDeCarga Cosa, int32_t Cantidad);
	// How many units the arms hold: 6 logs, 2 buckets, 4 stones, 6 vegetables, 2 baskets; 1 otherwise.
	int32_t capacidad_de_carga(CosaDeCarga Cosa);
}

namespace mulvo::escena::geo
{
	// The load drawn with Cantidad clamped to [1, capacity]; empty for an unknown kind.
	MallaGeo malla_de_carga(CosaDeCarga Cosa, int32_t Cantidad, uint64_t Semilla);
	// Things 1 to 7 a villager carries: vegetables, bag, parcel, bricks, sack, rods, tiles.
	MallaGeo malla_de_cosa(uint8_t Cosa, uint64_t Semilla);
	inline MallaGeo malla_de_cosa_llevada(uint8_t Cosa, uint64_t Semilla) { return malla_de_cosa(Cosa, Semilla); }
	// The hardware shop's tools 0 "hacha" to 9 "escalera"; empty for any other.
	MallaGeo malla_de_herramienta(uint8_t Herramienta);
	// The walking player's forearm and hand; Lado -1 or +1.
	MallaGeo malla_de_mano(float Lado, uint64_t Semilla);
}
