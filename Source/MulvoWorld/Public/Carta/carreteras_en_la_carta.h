#pragma once
// How the regional roads look on the map sheet and the minimap, the variant
// of each link (tolls, big-city nationals, newer regional grades) and the
// designation written beside it ("A-", "N-", "AP-" and a number, or a
// regional or provincial code).
#include "Terreno/carreteras.h"

#include <cstdint>
#include <string>

namespace mulvo::escena
{
	struct EstiloDeViaEnCarta
	{
		double Ancho = 0.0;       // the road's width, metres
		double AnchoMinimo = 0.0; // least drawn width, pixels
		double Borde = 0.0;       // casing on each side, pixels
		uint32_t Relleno = 0;     // red in the lowest byte, then green, blue, alpha
		uint32_t ColorDeBorde = 0;
		int32_t Prioridad = 0;    // drawn in increasing order
	};

	// Road classes 0 to 4, 5 the town streets; any other draws nothing.
	EstiloDeViaEnCarta estilo_de_via_en_carta(uint8_t Clase);
	// The same style as the HUD's minimap draws its road segments with.
	struct EstiloDeVia : EstiloDeViaEnCarta
	{
	};
	inline EstiloDeVia estilo_de_via(uint8_t Clase) { return {estilo_de_via_en_carta(Clase)}; }
	// Drawn width in pixels at a scale in pixels per metre: at most 40, never below the least.
	double ancho_de_via_en_carta(const EstiloDeViaEnCarta& Estilo, double PixelesPorMetro);

	// The variant of a link from its key hash: 1 toll motorway, 2 and 3 wider
	// motorways, 4 big-city national, 5 improved national, 6 newer regional road.
	uint8_t variante_de_tramo(const TramoDeCarretera& Tramo, uint64_t Clave);

	struct DenominacionDeVia
	{
		std::string Texto;  // empty when the road has none
		uint8_t Color = 3;  // plate colour: 0 motorway, 1 national, 2 regional, 3 provincial or none
		friend bool operator==(const DenominacionDeVia&, const DenominacionDeVia&) = default;
	};

	struct DatosDeDenominacion
	{
		int64_t Clase = 0;
		bool GranCiudad = false;
		uint64_t Clave = 0;
		uint8_t Variante = 0;
		KilometrajeDeCarretera Kilometraje;
		uint64_t FilaDeProvincia = 0; // 0 to 39
	};

	// The designation by the kind of cross-section the inputs choose.
	void denominacion_de_via(DenominacionDeVia& Salida, const DatosDeDenominacion& Datos);
	// The designation of a link, its province from the link's middle.
	void texto_por_nivel(DenominacionDeVia& Salida, const TramoDeCarretera& Tramo);
}
