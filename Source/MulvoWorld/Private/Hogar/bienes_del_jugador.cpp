/*
 * Prices used vehicles, dates the delivery of pieces and names batteries by row, with rows out of
 * range taken to the nearest end of the tables.
 */
#include "Hogar/bienes_del_jugador.h"

#include "Calendario/reloj.h"
#include "Vehiculos/concesionario.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	int32_t valor_de_precio_usado(int64_t PrecioNuevo, int32_t Ano, int64_t Metros)
	{
		const double P = double(PrecioNuevo);
		const double Edad = std::pow(0.85, double(std::max(1997 - Ano, 1)));
		const double Estado = std::clamp(1.0 - double(Metros) * 1e-9, 0.6, 1.0);
		// The value is kept to at least a tenth of the new price, then rounded to the nearest
		// 5000. For 20000, year 1990 and 100000000 metres: 20000 * 0.3206 * 0.9 is about 5770,
		// which gives 5000.
		return int32_t(std::round(std::max(P * Edad * Estado, P * 0.1) * 0.0002) * 5000.0);
	}

	int32_t valor_de_vehiculo(int32_t Fila, int32_t Ano, int64_t Metros)
	{
		const VehiculoDeCatalogo* V = vehiculo_de_catalogo(Fila);
		return V ? valor_de_precio_usado(V->Precio, Ano, Metros) : 0;
	}

	// An order placed on a weekend first moves to the next working day; delivery is the working
	// day after that.
	int32_t dia_de_entrega_de_pieza(int32_t D)
	{
		while (es_fin_de_semana(D)) ++D;
		do ++D;
		while (es_fin_de_semana(D));
		return D;
	}

	std::string_view quimica_de_bateria(int32_t Fila)
	{
		static constexpr std::string_view Nombres[6] = {"plomo-acido", "niquel-cadmio", "niquel-hidruro", "litio NMC", "litio ferrofosfato", "estado solido"};
		return Nombres[std::clamp(Fila, 0, 5)];
	}

	std::string_view fabricante_de_bateria(int32_t Fila)
	{
		static constexpr std::string_view Nombres[6] = {"Acumuladores Levantinos", "Baterias Iberica", "Kansai Cell", "Rheinakku", "Huaxia Power", "Celdas del Sur"};
		return Nombres[std::clamp(Fila, 0, 5)];
	}
}
