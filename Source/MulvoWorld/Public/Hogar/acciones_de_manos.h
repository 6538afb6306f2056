#pragma once
// Timing of the hands' timed actions and the walking pace the body allows.
#include <cstdint>

namespace mulvo::escena
{
	struct TiemposDeAccion
	{
		float Duracion = 1.0f;         // s: the action ends here
		float MomentoDelEfecto = 0.5f; // s: the change is applied here
		float MomentoDeLaMano = 0.5f;  // s: until here the hands show what they held before
		int32_t Cantidad = 0;          // units of a counted labour (felling, breaking, digging)
	};

	// The timing of an action kind; a counted labour (2, 3, 6) with another count is
	// rescaled around the first swing's fixed 0.55 s.
	TiemposDeAccion TiemposDeAccionDe(uint8_t Tipo, int32_t Cantidad = 0);

	// Grams of the tool of that tool-table index (0-9); 0 for any other. The wheelbarrow counts half.
	int32_t gramos_de_herramienta(int32_t Indice);
	// Grams of one unit of a carried kind (1 firewood ... 5 earth).
	int32_t gramos_de_unidad(uint8_t Cosa);
	// The pace multiplier: needs x tools carried x what the hands hold.
	double factor_de_velocidad(double Hambre, double Energia, int64_t GramosDeHerramientas, uint8_t CosaEnMano, int32_t CantidadEnMano);
}
