#pragma once
// The four storage places of the player's goods: the own car's boot, the shed, the wardrobe and the
// chest of drawers, and what each holds.
#include "Edificios/consejos_y_ayudas.h"

#include <string_view>

namespace mulvo::escena
{
	// The boot of a car model by its display name, seats and mass: kg and litres (0 and 0 without one).
	struct CapacidadDeMaletero { double Kg = 0.0, Litros = 0.0; };
	CapacidadDeMaletero maletero_de(std::string_view Nombre, int32_t Plazas, double Kg);

	struct DescripcionDeContenedor
	{
		std::string_view Nombre;
		ContenidoDeContenedor Contenido;
	};
	// 0 boot (of the own car's model: an empty name and no room without one), 1 shed, 2 wardrobe, 3 chest
	// of drawers; any other the shed. The counts come from the six counters given.
	DescripcionDeContenedor contenedor_del_jugador(uint8_t Contenedor, const int32_t (&Cuentas)[6], const CapacidadDeMaletero* Maletero);
}
