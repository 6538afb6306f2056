#pragma once
// Surface car parks on vacant town plots: the layout of their slots for a date,
// and the painted marks and fixtures that show it.
#include "Municipios/calles.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	namespace geo { struct MallaGeo; struct ColorLineal; }

	struct PlazaDeAparcamiento
	{
		float X = 0, Y = 0;
		float Rumbo = 0;       // degrees: 90 or -90
		uint8_t Clase = 0;     // 0 ordinary, 1 reserved, 2 charging
		uint8_t Ocupada = 0;
		uint8_t Variante = 0;  // 0-7
	};

	struct DistribucionDeAparcamiento
	{
		float X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
		std::vector<PlazaDeAparcamiento> Plazas;
		bool ZonaAzul = false;  // ticket machine, blue paint
		float MaquinaX = 0, MaquinaY = 0;
		bool Barrera = false;   // barrier entrance with a booth
	};

	// Rows of two 500-deep bays and a 600 aisle, slots 250 wide; the game day is month x 30.
	DistribucionDeAparcamiento distribuir_aparcamiento(float X0, float X1, float Y0, float Y1, uint64_t Semilla, int32_t Anio,
	                                                   int64_t Poblacion, int32_t Dia);
	// The painted marks first, the fixtures second.
	std::pair<geo::MallaGeo, geo::MallaGeo> malla_de_aparcamiento(const DistribucionDeAparcamiento& D, const MuestreoDelSuelo& Suelo);

	// A horizontal rectangle facing up.
	void rectangulo_plano(geo::MallaGeo& Malla, float CX, float CY, float SX, float SY, float Z, const geo::ColorLineal& Color);
	// The top and four sides of a box, top first; no bottom.
	void caja_sin_fondo(geo::MallaGeo& Malla, float X0, float Y0, float Z0, float X1, float Y1, float Z1, const geo::ColorLineal& Color);
}
