#pragma once
// The player's side of the possessions register: what a used vehicle is worth, when an ordered car
// part reaches the dealership, and the names of the traction battery's chemistry and maker.
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	// The value of a vehicle bought new at that price: 15 % off a year from 1996 on (at least one year),
	// up to 40 % off for the kilometres, never below a tenth of the price; whole multiples of 5000 pts.
	int32_t valor_de_precio_usado(int64_t PrecioNuevo, int32_t Ano, int64_t Metros);
	// The same for a row of the vehicle catalogue; 0 outside it.
	int32_t valor_de_vehiculo(int32_t Fila, int32_t Ano, int64_t Metros);
	// What the dealership pays for it: 70 % of the value, in hundreds.
	constexpr int32_t oferta_del_concesionario(int32_t Valor) { return Valor / 100 * 70; }
	// The day a part ordered on that day is delivered (at 11:00): the working day after the first
	// working day from the order (day 0 a Monday).
	int32_t dia_de_entrega_de_pieza(int32_t DiaDelPedido);
	// The day from which the dealership takes part orders, and its first minute on that day.
	inline constexpr int32_t DiaDePedidosDePiezas = 11, MinutoDePedidosDePiezas = 630;

	// Rows clamped to 0-5.
	std::string_view quimica_de_bateria(int32_t Fila);
	std::string_view fabricante_de_bateria(int32_t Fila);
}
