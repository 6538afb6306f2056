#pragma once
// Where the generated aerodromes of a municipality can lie: the flattest land
// node of a zone, or the flattest free node on a ring round the town.
#include "Terreno/municipio.h"
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct SitioDeAerodromo
	{
		std::int64_t X = 0; // 1 km node
		std::int64_t Y = 0;
		std::int64_t Rumbo = 0; // degrees, 90 or 270; only the zone search sets it
		bool Encontrado = false;
	};

	// Largest height difference in metres between a node and its four axis neighbours.
	std::int64_t llaneza_de_nodo(std::int64_t X, std::int64_t Y);
	// The flattest land node of the 4 km grid of a zone whose town has rank 2 or more.
	SitioDeAerodromo sitio_de_aerodromo_en_zona(std::int64_t ZX, std::int64_t ZY);
	inline SitioDeAerodromo sitio_de_aeropuerto(std::int64_t ZX, std::int64_t ZY) { return sitio_de_aerodromo_en_zona(ZX, ZY); }
	// The flattest node on a ring round the town, at least 3 km from every taken
	// point (mm); ties go to the smaller hash of the node and the salt.
	void sitio_de_aerodromo_en_anillo(SitioDeAerodromo& Out, const Municipio& Mun, std::uint64_t Sal,
	                                  const std::vector<Punto2>& Tomados, double LongitudDePista);
	inline SitioDeAerodromo sitio_para_pista(const Municipio& Mun, std::uint64_t Sal, const std::vector<Punto2>& Tomados, double LongitudDePista)
	{
		SitioDeAerodromo Sitio;
		sitio_de_aerodromo_en_anillo(Sitio, Mun, Sal, Tomados, LongitudDePista);
		return Sitio;
	}
}
