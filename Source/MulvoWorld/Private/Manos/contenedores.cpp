/*
 * Sets the carrying limits of vehicle boots and home storage, and builds a container from the
 * player's stored counts.
 */
#include "Manos/contenedores.h"

namespace mulvo::escena
{
	CapacidadDeMaletero maletero_de(std::string_view Nombre, int32_t Plazas, double Kg)
	{
		// The order of tests decides: a light vehicle with two seats or fewer gets the default
		// capacity whatever its name, and names are then tried before the seat count.
		if (Plazas <= 2 && Kg <= 399.0) return {};
		if (Nombre.find("Furgoneta") != std::string_view::npos) return {700.0, 3000.0};
		if (Nombre.find("Pick-up") != std::string_view::npos || Nombre.find("Tractor") != std::string_view::npos) return {600.0, 1000.0};
		if (Plazas > 2) return {300.0, 350.0};
		return {60.0, 150.0};
	}

	DescripcionDeContenedor contenedor_del_jugador(uint8_t Contenedor, const int32_t (&Cuentas)[6], const CapacidadDeMaletero* Maletero)
	{
		DescripcionDeContenedor D;
		switch (Contenedor)
		{
			case 0:
				// Without a boot, the name and capacity keep their defaults.
				if (Maletero) D.Nombre = "Maletero", D.Contenido.CapacidadKg = Maletero->Kg, D.Contenido.CapacidadLitros = Maletero->Litros;
				break;
			case 2: D.Nombre = "Armario", D.Contenido.CapacidadKg = 150.0, D.Contenido.CapacidadLitros = 400.0; break;
			case 3: D.Nombre = "Comoda", D.Contenido.CapacidadKg = 60.0, D.Contenido.CapacidadLitros = 120.0; break;
			default: D.Nombre = "Cobertizo", D.Contenido.CapacidadKg = 600.0, D.Contenido.CapacidadLitros = 2000.0; break;
		}
		// Slot 0 is always cleared, since item codes start at 1.
		for (int32_t K = 0; K < 6; ++K) D.Contenido.Cuentas[K] = K == 0 ? 0 : Cuentas[K];
		return D;
	}
}
