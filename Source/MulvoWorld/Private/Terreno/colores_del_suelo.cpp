#include "Terreno/colores_del_suelo.h"

namespace mulvo::escena
{
	// Material byte, linear colour, roughness, sixth value, cover.
	const AspectoDeSuelo ColorDeVia[6] = {
		{},
		{2, 0.06, 0.06, 0.062, 0.85, 0.0, 0.0},  // calzada: asfalto
		{12, 0.3, 0.25, 0.19, 0.8, 0.0, 0.0},    // desmonte: roca
		{15, 0.24, 0.19, 0.12, 0.88, 0.0, 0.0},  // embankment: tierra
		{5, 0.42, 0.42, 0.43, 0.75, 0.0, 0.0},   // puente: hormigon
		{5, 0.12, 0.12, 0.125, 0.8, 0.0, 0.0},   // tunel: hormigon
	};

	const AspectoDeSuelo ColorDeClima[10] = {
		{0, 0.056, 0.08, 0.13, 0.06, 0.0, 0.0},  // oceano: agua
		{12, 0.38, 0.38, 0.4, 0.82, 0.0, 0.0},   // alpino: roca
		{15, 0.26, 0.27, 0.2, 0.86, 0.0, 0.0},   // tundra: tierra
		{4, 0.06, 0.14, 0.07, 0.8, 0.0, 0.0},    // taiga: hierba
		{1, 0.52, 0.42, 0.24, 0.78, 0.0, 0.0},   // desierto: arena
		{4, 0.28, 0.26, 0.12, 0.82, 0.0, 0.0},   // estepa
		{4, 0.056, 0.15, 0.06, 0.72, 0.0, 0.0},  // selva
		{4, 0.32, 0.28, 0.11, 0.84, 0.0, 0.0},   // sabana
		{4, 0.058, 0.16, 0.065, 0.74, 0.0, 0.0}, // bosque humedo
		{4, 0.09, 0.22, 0.07, 0.78, 0.0, 0.0},   // templado
	};

	const AspectoDeSuelo ColorDeSueloPorDefecto = {4, 0.09, 0.22, 0.07, 0.78, 0.0, 0.0};

	const AspectoDeSuelo& aspecto_de_muestra(const MuestraDeTerreno& Muestra)
	{
		if (Muestra.Via == TerrenoDeVia::Puente || Muestra.Via == TerrenoDeVia::Tunel) return ColorDeVia[static_cast<int>(Muestra.Via)];
		return Muestra.Clima <= 9 ? ColorDeClima[Muestra.Clima] : ColorDeSueloPorDefecto;
	}
}
