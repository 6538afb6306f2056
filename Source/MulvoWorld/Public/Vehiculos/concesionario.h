#pragma once
// The vehicles the player can own: the dealership's catalogue, one row per
// model, whose index is the vehicle's identity in the player's record.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	struct VehiculoDeCatalogo
	{
		std::string_view Id;
		std::string_view Chasis;
		std::string_view Nombre;
		uint8_t Motor = 0;        // 0 pedals, 1 two-stroke, 2 petrol, 3 diesel, 4 electric
		uint8_t Clase = 0;        // 0 bicycle, 1 moped or scooter, 2 quad, 3 compact, 4 people carrier, 5 van,
		                          // 6 off-roader, 7 pick-up, 8 sports car, 9 tractor
		int32_t Plazas = 0;
		int32_t Marchas = 0;      // forward gears of a manual box; 0 nothing to shift
		int32_t Precio = 0;       // new, pesetas
		int32_t Masa = 0;         // kg without driver
		int32_t Potencia = 0;     // W
		int32_t VelocidadMaxima = 0; // mm/s
		int32_t Deposito = 0;     // ml; 0 no tank
		int32_t Consumo = 0;      // ml per MJ of engine output
		int32_t Bateria = 0;      // traction battery, Wh; 0 none
		int32_t CifraDeBateria = 0;
		uint8_t TipoDeTraccion = 0; // motor-kind row of the battery rows: 5 electric, 6 hybrid, 7 plug-in, 8 lithium
		uint8_t Quimica = 0;

		// The motor-kind row: the battery rows' own, else 2 two-stroke, 1 diesel, 0 petrol.
		uint8_t TipoDeMotor() const;
	};

	inline constexpr int32_t NumVehiculosDeCatalogo = 15;
	extern const std::array<VehiculoDeCatalogo, NumVehiculosDeCatalogo> catalogo_de_vehiculos;
	// The row, or null outside the table.
	const VehiculoDeCatalogo* vehiculo_de_catalogo(int64_t Fila);

	// "M-1234-BX": the province code, four digits, the year's letter and a drawn one.
	std::string matricula(int32_t Ano, uint64_t Semilla, std::string_view Provincia);
}
