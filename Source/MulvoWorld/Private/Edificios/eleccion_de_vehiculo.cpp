/*
 * Chooses the body of a vehicle from its class, a seed and a year, the same inputs giving the same
 * draws. Cars first try a model of the year and otherwise share a generic path with the other
 * classes. A drawn body name replaces the model's name only when the table holds an asset path for
 * it, and the old name is kept as the alternative.
 */
#include "Edificios/eleccion_de_vehiculo.h"

#include "Modelos/vehiculos.h"
#include "Geo/azar.h"

#include <utility>

namespace mulvo::escena
{
	namespace
	{
		constexpr std::pair<std::string_view, std::string_view> CuerposReales[5] = {
			{"Utilitario", "/Game/Real/Fab/Vehiculos/SK_Hatchback.SK_Hatchback"},
			{"Todoterreno", "/Game/Real/Fab/Vehiculos/SK_SUV.SK_SUV"},
			{"PickUp", "/Game/Real/Fab/Vehiculos/SK_Pickup.SK_Pickup"},
			{"Deportivo", "/Game/Real/Fab/Vehiculos/SK_SportsCar.SK_SportsCar"},
			{"CamionCaja", "/Game/Real/Fab/Vehiculos/SK_Truck_Box.SK_Truck_Box"},
		};
		// The weights add up to 100, matching the draw modulo 100; without Turismo, which has no
		// path in CuerposReales, they add up to 65. Changing a weight or a path means changing the
		// 65 as well.
		constexpr std::pair<std::string_view, uint32_t> PesosDeTurismo[5] = {
			{"Turismo", 35}, {"Utilitario", 25}, {"Todoterreno", 20}, {"PickUp", 12}, {"Deportivo", 8},
		};

		void PonerCuerpo(DescripcionDeCuerpo& D, std::string_view Nombre)
		{
			// A name without a path, such as Turismo or Furgoneta, leaves the description as it
			// was.
			if (ruta_de_cuerpo_real(Nombre).empty()) return;
			D.NombreAlternativo = D.NombreDelModelo;
			D.NombreDelModelo = Nombre;
		}
	}

	std::string_view ruta_de_cuerpo_real(std::string_view Nombre)
	{
		for (const auto& [N, Ruta] : CuerposReales)
			if (N == Nombre) return Ruta;
		return {};
	}

	DescripcionDeCuerpo elegir_vehiculo(uint8_t Clase, uint64_t Semilla, double Ano)
	{
		if (Clase == 0)
			if (const ModeloDeCoche* Modelo = modelo_de_coche_del_ano(Ano, Semilla))
			{
				DescripcionDeCuerpo D = cuerpo_de_coche(*Modelo, Semilla);
				if (Ano >= 2008.0 && mezcla64(Semilla ^ 0x2008fabull) % 100u < 25u)
				{
					uint64_t R = mezcla64(Semilla ^ 0xfab70ull) % 65u; // the weights of the bodies with a real asset
					std::string_view Elegido = "Utilitario";
					for (const auto& [N, Peso] : PesosDeTurismo)
					{
						if (ruta_de_cuerpo_real(N).empty()) continue;
						if (R < Peso)
						{
							Elegido = N;
							break;
						}
						R -= Peso;
					}
					PonerCuerpo(D, Elegido);
				}
				return D;
			}
		DescripcionDeCuerpo D = cuerpo_de_vehiculo(Clase, Semilla, false);
		const uint64_t R = mezcla64((Semilla ^ 0xfab5eedull) + 0xd1b54a32d192ed03ull) % 100u;
		if (Clase == 0)
		{
			std::string_view Elegido = "Turismo";
			uint64_t Suma = 0;
			for (const auto& [N, Peso] : PesosDeTurismo)
				if ((Suma += Peso) > R)
				{
					Elegido = N;
					break;
				}
			PonerCuerpo(D, Elegido);
		}
		else if (Clase == 1) PonerCuerpo(D, "Furgoneta");
		else if (Clase == 2) PonerCuerpo(D, R > 49 ? "Camion" : "CamionCaja");
		return D;
	}
}
