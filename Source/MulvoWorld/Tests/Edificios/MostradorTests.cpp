// A premises' counter: the year's offers and prices, the stock left and the purchase rules.
#include "Jugador/mostrador.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	OfertaDelMostrador oferta(uint8_t Tipo, int32_t Ano, std::string_view Nombre)
	{
		for (const OfertaDelMostrador& O : ofertas_del_mostrador(Tipo, Ano))
			if (O.Ficha->nombre == Nombre) return O;
		return {};
	}
}

TEST(Mostrador, OffersAndPricesOfTheYear)
{
	struct Caso { uint8_t Tipo; int32_t Ano; const char* Nombre; int32_t Precio; };
	const Caso Casos[] = {
		{41, 1996, "Entrada a la grada", 5}, // base price 0: the minimum step
		{0, 1997, "Barra de pan", 60},
		{0, 2002, "Barra de pan", 75},       // 9 steps of 5 cents
	};
	for (const Caso& C : Casos) EXPECT_EQ(oferta(C.Tipo, C.Ano, C.Nombre).Precio, C.Precio) << C.Nombre << " " << C.Ano;
	EXPECT_TRUE(ofertas_del_mostrador(18, 1996).empty()); // the savings bank sells nothing
	EXPECT_EQ(ofertas_del_mostrador(30, 1997).size(), 4u); // no CD before 1998
	EXPECT_EQ(ofertas_del_mostrador(30, 1998).size(), 5u);
	EXPECT_EQ(ofertas_del_mostrador(25, 1996).size(), ofertas_del_mostrador(24, 1996).size());
	EXPECT_EQ(oferta(0, 1996, "Barra de pan").Id, 0);
}

TEST(Mostrador, StockLeftAndPurchases)
{
	const OfertaDelMostrador Pan = oferta(0, 1996, "Barra de pan"), Aceite = oferta(0, 1996, "Litro de aceite de oliva"),
	                         Cafe = oferta(6, 1996, "Café con leche");
	const uint64_t Local = 0xABCD;
	// A fresh counter at 09:00 has the whole daily stock; by 21:00 half to about 95 % of it is gone.
	EXPECT_EQ(quedan_en_el_mostrador(Pan.Id, Local, 10, 540, {}), 40);
	const int32_t Noche = quedan_en_el_mostrador(Pan.Id, Local, 10, 1300, {});
	EXPECT_LE(Noche, 20);
	EXPECT_GE(Noche, 1);
	EXPECT_EQ(quedan_en_el_mostrador(Cafe.Id, Local, 10, 600, {}), -1);
	EXPECT_EQ(quedan_en_el_mostrador(Aceite.Id, Local, 7, 540, {}), 24); // Monday morning, weekly stock

	// Buying the last unit sells out; the next press is refused.
	ArticulosDelJugador A;
	int32_t Dinero = 100000;
	int32_t Compradas = 0;
	while (A.Comprar(Dinero, Pan, Local, 10, 1300) == 0) ++Compradas;
	EXPECT_EQ(Compradas, Noche);
	EXPECT_EQ(quedan_en_el_mostrador(Pan.Id, Local, 10, 1300, A.compras), 0);
	EXPECT_EQ(A.Comprar(Dinero, Pan, Local, 10, 1300), 4);
	EXPECT_EQ(A.articulos.size(), 1u); // one entry of that article and day
	EXPECT_EQ(A.Cosas(), Noche);
	// Not enough money; then a full backpack refuses a loaf but not a coffee.
	int32_t Poco = 50;
	EXPECT_EQ(A.Comprar(Poco, Pan, Local, 11, 540), 2);
	A.articulos = {{int16_t(Pan.Id), 40, 11}};
	EXPECT_EQ(A.Comprar(Dinero, Pan, Local, 11, 540), 3);
	const int32_t Antes = Dinero;
	EXPECT_EQ(A.Comprar(Dinero, Cafe, Local, 11, 540), 1);
	EXPECT_EQ(Dinero, Antes - Cafe.Precio);
	// Records older than a week go at the next purchase.
	A.compras = {{Local, Pan.Id, 2}, {Local, Pan.Id, 4}};
	A.Comprar(Dinero, Cafe, Local, 11, 540);
	ASSERT_EQ(A.compras.size(), 2u);
	EXPECT_EQ(A.compras[0].Dia, 4);
	EXPECT_EQ(A.compras[1].Id, Cafe.Id);
}
