/*
 * Lists what a counter sells in a given year, estimates what is left of each article and carries
 * out the player's purchases. Stock is computed from article, shop, day and minute, less the
 * player's recorded purchases, so Comprar must record each sale for the next count to be right.
 */
#include "Jugador/mostrador.h"

#include "Calendario/reloj.h"
#include "Empresas/precios_y_salarios.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	std::vector<OfertaDelMostrador> ofertas_del_mostrador(uint8_t Tipo, int32_t Ano)
	{
		std::vector<OfertaDelMostrador> O;
		const std::vector<Articulo>& Lista = catalogo_de_tipo(Tipo);
		// The index in the full catalogue makes the id, so articles not on sale that year do not
		// shift the others.
		for (size_t I = 0; I < Lista.size(); ++I)
			if (Lista[I].EnVentaEn(Ano))
				O.push_back({id_de_articulo(Tipo, uint16_t(I)), &Lista[I], precio_indexado(Ano, Lista[I].precio)});
		return O;
	}

	int32_t quedan_en_el_mostrador(uint16_t Id, uint64_t Local, int32_t Dia, double Minuto, const std::vector<CompraLocal>& Compras)
	{
		const Articulo* A = articulo_por_id(Id);
		// -1 means the article is not counted. Comprar refuses only 0, so such articles can still
		// be bought.
		if (!A || A->SeTomaAqui()) return -1;
		const int32_t K = dias_que_aguanta(*A);
		const bool bDiario = K >= 1 && K <= 3;
		const int32_t Base = bDiario ? (A->precio <= 200 ? 40 : 12) : (A->precio <= 500 ? 24 : 6);
		// Articles that keep one to three days start afresh daily, the others each Monday.
		const int32_t Desde = bDiario ? Dia : Dia - dia_de_la_semana(Dia);
		const double F = std::clamp((Minuto - 540.0) / 720.0, 0.0, 1.0);
		const uint64_t X = splitmix64((uint64_t(Id) << 16) ^ uint64_t(int64_t(Desde)) ^ Local);
		const double R = double(X % 1000) * 0.00045 + 0.5;
		// With Base 24 and R 0.5, on Wednesday at 15:00 F is 0.5, so 24 x 0.5 x 2.5 / 7 gives 4
		// sold and 20 left.
		const int64_t Vendidas = bDiario ? int64_t(std::floor(Base * R * F)) : int64_t(std::floor(Base * R * (F + double(Dia - Desde)) / 7.0));
		int64_t Quedan = Base - Vendidas;
		for (const CompraLocal& C : Compras)
			if (C.Local == Local && C.Id == Id && C.Dia >= Desde) --Quedan;
		return int32_t(std::max<int64_t>(Quedan, 0));
	}

	int32_t ArticulosDelJugador::Cosas() const
	{
		int64_t N = 0;
		for (const LoteDeArticulo& L : articulos) N += std::max(L.cantidad, 0);
		return int32_t(std::min<int64_t>(N, INT32_MAX));
	}

	void ArticulosDelJugador::Anadir(uint16_t Id, int32_t Cantidad, int32_t Dia)
	{
		for (LoteDeArticulo& L : articulos)
			if (L.articulo == int16_t(Id) && L.dia_de_compra == Dia)
			{
				L.cantidad += Cantidad;
				return;
			}
		articulos.push_back(ArticuloLlevado{{int16_t(Id), Cantidad, Dia}});
	}

	uint8_t ArticulosDelJugador::Comprar(int32_t& Dinero, const OfertaDelMostrador& Oferta, uint64_t Local, int32_t Dia, double Minuto)
	{
		// All refusals come before the money is touched: 4 not available, 2 too little money, 3 no
		// room. Success is 0 for an article carried away and 1 for one taken on the spot.
		if (!Oferta.Ficha) return 4;
		if (quedan_en_el_mostrador(Oferta.Id, Local, Dia, Minuto, compras) == 0) return 4;
		if (Dinero < Oferta.Precio) return 2;
		const bool bAqui = Oferta.Ficha->SeTomaAqui() != 0;
		if (!bAqui && Cosas() > CosasEnLaMochila - 1) return 3;
		Dinero -= Oferta.Precio;
		if (!bAqui) Anadir(Oferta.Id, 1, Dia);
		// The weekly count looks back six days at most, so older purchases can go.
		std::erase_if(compras, [Dia](const CompraLocal& C) { return C.Dia < Dia - 7; });
		compras.push_back({Local, Oferta.Id, Dia});
		return bAqui ? 1 : 0;
	}
}
