#pragma once
// What the game mode prepares for the map sheet that needs no engine: when the relief
// image is refreshed, and how a natural area is labelled on it.
#include "Carta/carta.h"
#include "Municipios/espacios_naturales.h"

#include <cstdint>
#include <string>

namespace mulvo::escena
{
	// The view the relief was last drawn for; the first call always draws.
	struct CacheDelRelieve
	{
		int32_t Paso = -1;
		double CentroX = 0.0, CentroY = 0.0, Ancho = 0.0;
		double Momento = -1.0; // platform seconds of the last refresh
	};

	// A changed view is drawn again, but not sooner than 0.15 s after the last refresh.
	bool relieve_por_refrescar(const CacheDelRelieve& Cache, const EstadoCarta& Estado, double Ancho, double Ahora);
	// "Parque natural", "Paisaje protegido", "Zona humeda", "Huerta protegida"; empty for another kind.
	const char* nombre_de_espacio(uint8_t Tipo);
	// "Parque natural Sierra de X (declarado en 1998)", "(en tramite)" or "(sin proteger)".
	std::string etiqueta_de_espacio_en_la_carta(const EspacioNatural& E, int32_t MesActual);
}
