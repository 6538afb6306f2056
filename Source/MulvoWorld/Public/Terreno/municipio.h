#pragma once
// A town of the region: one per 32 km settlement zone that holds a settlement.
#include <cstdint>
#include <string>

namespace mulvo::escena
{
	struct Municipio
	{
		int64_t ZonaX = 0, ZonaY = 0;   // 32 km settlement zone
		int64_t NodoX = 0, NodoY = 0;   // 1 km lattice node of the centre, km
		int64_t Clase = 0;              // size class 0..3
		int64_t Puntuacion = 0;         // settlement score of the site
		int64_t Radio = 0;              // extent in units of 100 m
		std::string Nombre;
		uint8_t Tipo = 0;               // kind of site 0..5

		// Inhabitants: log-uniform within the size class's bounds, fixed for the town.
		double Poblacion() const;
		// Euclidean distance in mm from (x, y) to the town centre.
		double DistanciaAlCentro(int64_t XMm, int64_t YMm) const;
		// The point lies within 600 m + 100 m per size class of the centre.
		bool Contiene(int64_t XMm, int64_t YMm) const;

		bool operator==(const Municipio&) const = default;
	};

	// The key of the town's per-town maps and of its seeded draws; it depends
	// on the zone only.
	uint64_t clave_de_municipio(const Municipio& M);

	// The player's home village: a municipality record followed by the village
	// point, the reserved radius around it and a value (the world seed).
	struct MarcaDeLugar
	{
		::mulvo::escena::Municipio Municipio;
		int64_t X = 0, Y = 0;      // village point, mm
		int64_t Extension = 0;     // reserved radius around the point, mm
		uint64_t Valor = 0;

		bool operator==(const MarcaDeLugar&) const = default;
	};

	// A place record: its 1 km cell as the node, zone keys apart from every real town's (cell + 2^40),
	// a reach of 700 m, and the point, extent and value as given.
	MarcaDeLugar marca_de_lugar(int64_t X, int64_t Y, int64_t Extension, uint64_t Valor, std::string Nombre);
}

namespace mulvo::escena
{
	// The place record kept for the home village: its 1 km cell (floor of the millimetres)
	// as keys shifted by 2^40 and as centre, kind 7, the name, then the point and the two
	// values as they are.
	MarcaDeLugar& marca_de_lugar(MarcaDeLugar& Salida, int64_t X, int64_t Y, uint64_t Extension, uint64_t Valor, std::string Nombre);
}
