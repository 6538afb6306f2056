#pragma once
// The village shop's ten articles and their prices: what the producer gets,
// the transport, the shop's margin and the VAT, built from the day's stocks of
// the comarca. The same prices make the household's daily basket.
#include "Campo/cadena_de_precios.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace mulvo::escena
{
	struct FichaDeArticulo
	{
		std::string_view Nombre;
		std::uint8_t Producto;      // the comarca's product it is made of
		std::int32_t Contenido;     // grams of that product in one article
		std::int32_t Iva;           // VAT in thousandths
		bool SinTransporte;         // made in the village
		std::int32_t Raciones;      // food rations it adds to the stock
		std::int32_t PorPersonaYDia; // thousandths of an article a person eats a day
	};
	inline constexpr std::size_t NumArticulosDeLaTienda = 10;
	std::span<const FichaDeArticulo, NumArticulosDeLaTienda> articulos_de_la_tienda();

	// One article's price in hundredths of a peseta.
	struct DesgloseDeArticulo
	{
		bool Local = false; // made from the comarca's stock
		std::int64_t Total = 0, Productor = 0, Transporte = 0, MargenDeTienda = 0, Iva = 0;
	};
	DesgloseDeArticulo precio_de_articulo(const FichaDeArticulo& Articulo, const CadenaDelDia& Cadena);
	// The sale of one article at the day's prices, as the shop's board writes it: whether the village supplies
	// it (else it comes "de fuera"), what the buyer pays in hundredths of a peseta, and the grams of the
	// comarca's product it holds.
	struct VentaDeCosecha
	{
		bool Aceptada = false;
		std::int64_t Importe = 0;
		std::uint8_t Producto = 0;
		std::int32_t Gramos = 0;
	};
	VentaDeCosecha& venta_de_cosecha(VentaDeCosecha& Salida, const FichaDeArticulo& Articulo, const CadenaDelDia& Cadena);
	// Whole pesetas for an amount in hundredths, rounded up.
	constexpr std::int64_t pesetas_redondeadas(std::int64_t Centimos) { return (Centimos + 99) / 100; }
	// The four parts of a price (who makes it, transport, the shop, VAT) in whole pesetas that add up to
	// the price paid: each part rounded down, and the pesetas the rounding up of the total leaves over
	// given to the parts with the largest remainders.
	std::array<std::int64_t, 4> partes_en_pesetas(const DesgloseDeArticulo& D);
	// The household's food of one day for that many persons, in pesetas.
	std::int64_t gasto_diario_de_la_casa(const CadenaDelDia& Cadena, std::int32_t Personas);
}
