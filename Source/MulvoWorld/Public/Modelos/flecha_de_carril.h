#pragma once
// The road-marking list of a cell and the lane arrow drawn into it.
#include "Geo/vectores.h"
#include "RedVial/punto_plano.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct ElementoDeMarca
	{
		int32_t Tipo = 0; // 2 a filled polygon, 4 a line strip
		geo::ColorLineal Estilo = geo::Blanco;
		double Ancho = 0.0; // of a line strip, mm
		std::vector<PuntoPlano> Puntos;
		std::string Nombre;
	};

	struct ListaDeMarcas
	{
		std::vector<ElementoDeMarca> Elementos;
	};

	// The shaft as a line strip ending 0.9 of the head length before the tip, then the head as a
	// filled triangle. Needs at least two points; a shorter polyline adds nothing.
	void anadir_flecha_de_carril(ListaDeMarcas& Lista, const std::vector<PuntoPlano>& Flecha, double AnchoDeAsta, double AnchoDePunta,
	                             double LargoDePunta, const geo::ColorLineal& Estilo);
}
