/*
 * Prices tickets by distance, picks the departures still on sale and formats the departure board's
 * text.
 */
#include "Aviacion/billete_de_avion.h"

#include "Aviacion/paso_del_aeropuerto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena::aviacion
{
	int64_t precio_de_billete(double Km)
	{
		// Rounded to a whole unit before the factor 100: 3000 km gives 750 + 70 + 75 = 895,
		// returned as 89500.
		return std::llround(std::min(Km, 2500.0) * 0.3 + 70.0 + std::max(Km - 2500.0, 0.0) * 0.15) * 100;
	}

	std::vector<VueloDeLinea> salidas_a_la_venta(const std::vector<VueloDeLinea>& Salidas, double Ahora)
	{
		std::vector<VueloDeLinea> Venta;
		for (const VueloDeLinea& V : Salidas)
		{
			if (Venta.size() >= 10) break;
			if (Ahora < V.Salida - 40.0) Venta.push_back(V);
		}
		return Venta;
	}

	std::string hora_de_salida(double Minuto) { return hora_hhmm(Minuto); }

	std::string nombre_en_el_tablero(const DestinoAereo& Destino, std::string_view LugarDeSalida)
	{
		// The code is added only when the destination shares the departure place's name.
		if (Destino.Nombre != LugarDeSalida || Destino.Codigo.empty()) return Destino.Nombre;
		return Destino.Nombre + " (" + Destino.Codigo + ")";
	}
}
