#pragma once
// A premises' counter: what its trade sells this year at this year's prices, how much is left of each
// article today or this week, and the player's purchases (the articles carried and the last week's records).
#include "Jugador/articulos.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct OfertaDelMostrador
	{
		uint16_t Id = 0;
		const Articulo* Ficha = nullptr; // the catalogue entry
		int32_t Precio = 0; // pesetas
	};
	// The trade's articles on sale in that year, in catalogue order, at the year's price.
	std::vector<OfertaDelMostrador> ofertas_del_mostrador(uint8_t Tipo, int32_t Ano);
	inline std::vector<OfertaDelMostrador> precios_del_tipo(uint8_t Tipo, int32_t Ano) { return ofertas_del_mostrador(Tipo, Ano); }

	// One unit bought at a counter: the premises' key, the article, the game day.
	struct CompraLocal
	{
		uint64_t Local = 0;
		uint16_t Id = 0;
		int32_t Dia = 0;
		friend bool operator==(const CompraLocal&, const CompraLocal&) = default;
	};

	// Units left of an article at a premises at that day and minute of day; -1 for one taken on the premises.
	// Perishables (keeping 1-3 days) restock every morning, the rest every Monday; the village buys through
	// the selling day from 09:00 to 21:00 and the player's own purchases count against the stock.
	int32_t quedan_en_el_mostrador(uint16_t Id, uint64_t Local, int32_t Dia, double Minuto, const std::vector<CompraLocal>& Compras);

	inline constexpr int32_t CosasEnLaMochila = 40;

	// One carried purchase: the article, how many are left of it and the day it was bought.
	struct ArticuloLlevado : LoteDeArticulo
	{
	};

	struct ArticulosDelJugador
	{
		std::vector<LoteDeArticulo> articulos;
		std::vector<CompraLocal> compras;
		// Things carried: the sum of the counts.
		int32_t Cosas() const;
		// Adds to the entry of that article and day, else appends one.
		void Anadir(uint16_t Id, int32_t Cantidad, int32_t Dia);
		// One unit: 0 bought into the backpack, 1 bought and taken on the premises, 2 not enough money,
		// 3 the backpack holds 40 things already, 4 sold out.
		uint8_t Comprar(int32_t& Dinero, const OfertaDelMostrador& Oferta, uint64_t Local, int32_t Dia, double Minuto);
		friend bool operator==(const ArticulosDelJugador&, const ArticulosDelJugador&) = default;
	};
}
