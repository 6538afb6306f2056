/*
 * Works out how long hand actions take and how far a load slows the player. TiemposDeAccionDe
 * starts from a table row for the action type and stretches it to the units handled, while
 * factor_de_velocidad multiplies the effects of tools, load and need. No state is kept between
 * calls.
 */
#include "Hogar/acciones_de_manos.h"

#include <algorithm>

namespace mulvo::escena
{
	TiemposDeAccion TiemposDeAccionDe(uint8_t Tipo, int32_t Cantidad)
	{
		static constexpr TiemposDeAccion Tabla[8] = {
			{1.1f, 0.55f, 0.55f, 0}, {1.8f, 1.25f, 1.25f, 0}, {3.0f, 2.3f, 2.6f, 3}, {2.8f, 2.1f, 2.4f, 3},
			{1.3f, 0.65f, 0.65f, 0}, {0.8f, 0.4f, 0.4f, 0},   {2.8f, 2.1f, 2.4f, 3}, {1.0f, 0.5f, 0.5f, 0},
		};
		TiemposDeAccion T = Tabla[std::min<int>(Tipo, 7)];
		const bool Contada = Tipo == 2 || Tipo == 3 || Tipo == 6;
		if (Contada && Cantidad > 0 && Cantidad != T.Cantidad)
		{
			// The time past 0.55 is shared evenly among the row's own units, so 5 units on a row
			// of 3 take 5/3 of it.
			const float Efecto = 0.55f + (T.MomentoDelEfecto - 0.55f) / float(T.Cantidad) * float(Cantidad);
			const float Cambio = Efecto - T.MomentoDelEfecto;
			T.MomentoDelEfecto = Efecto;
			T.Duracion += Cambio;
			T.MomentoDeLaMano += Cambio;
			T.Cantidad = Cantidad;
		}
		return T;
	}

	int32_t gramos_de_herramienta(int32_t Indice)
	{
		static constexpr int32_t Gramos[10] = {1900, 900, 5600, 2100, 2800, 1800, 8500, 1400, 1200, 7500};
		return Indice >= 0 && Indice < 10 ? Gramos[Indice] : 0;
	}

	int32_t gramos_de_unidad(uint8_t Cosa)
	{
		static constexpr int32_t Gramos[6] = {0, 2500, 10000, 6000, 600, 15000};
		return Cosa <= 5 ? Gramos[Cosa] : 0;
	}

	double factor_de_velocidad(double Hambre, double Energia, int64_t GramosDeHerramientas, uint8_t CosaEnMano, int32_t CantidadEnMano)
	{
		const double Necesidades = Hambre >= 85.0 || Energia <= 15.0 ? 0.75 : 1.0;
		const double Herramientas = std::max(0.7, 1.0 - double(GramosDeHerramientas) * 0.000008);
		// Two units of kind 1 weigh 5000 g and give 0.94; the factor stops falling at 0.6.
		const double Manos = CantidadEnMano > 0 ? std::max(0.6, 1.0 - double(CantidadEnMano) * gramos_de_unidad(CosaEnMano) * 0.000012) : 1.0;
		return Herramientas * Manos * Necesidades;
	}
}
