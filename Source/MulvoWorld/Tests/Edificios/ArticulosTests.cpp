/*
 * Pins down the shop articles: how an id is built from trade and position, how long food keeps,
 * and what using a carried lot does to the lots, hunger and energy. Many cases look articles up by
 * name through id_de, so they survive a reordered list, unlike the literal ids. usar_articulo
 * works on the lots the player carries, while consumir_articulo applies an article with no lots at
 * all. The blocks of the use test share one context and one pair of needs, so their order matters.
 */
#include "Jugador/articulos.h"

#include "Empresas/precios_y_salarios.h"

#include <gtest/gtest.h>

#include <string>

using namespace mulvo::escena;

namespace
{
	// The trade is part of the search because a name can be sold by more than one: Barra de pan is
	// looked up in trades 0 and 2, which give different ids.
	uint16_t id_de(std::string_view Nombre, TipoDeLocal Tipo)
	{
		const auto& L = catalogo_de_tipo(Tipo);
		for (size_t I = 0; I < L.size(); ++I)
			if (L[I].nombre == Nombre) return id_de_articulo(Tipo, uint16_t(I));
		ADD_FAILURE() << "no " << Nombre;
		// 0xffff belongs to no article, as IdsAndCatalogue checks, so a misspelt name cannot pass
		// for another article.
		return 0xffff;
	}
}

TEST(ArticulosTest, IdsAndCatalogue)
{
	size_t Total = 0;
	for (int32_t T = 0; T < TiposDeLocal; ++T) Total += catalogo_de_tipo(TipoDeLocal(T)).size();
	EXPECT_EQ(Total, 152u);
	// Trade 43 lies outside the table and trade 18 sells nothing; both give an empty list rather
	// than a failure.
	EXPECT_TRUE(catalogo_de_tipo(43).empty());
	EXPECT_TRUE(catalogo_de_tipo(18).empty());

	struct Caso { uint16_t Id; const char* Nombre; };
	// Each trade has 32 ids, so an id is trade * 32 + position: 43 = 1 * 32 + 11 and 1346 = 42 *
	// 32 + 2.
	for (const Caso& C : {Caso{0, "Barra de pan"}, Caso{43, "Pizza congelada"}, Caso{1346, "Gorro de baño"}, Caso{32 * 25 + 3, "Juguete"}})
	{
		const Articulo* A = articulo_por_id(C.Id);
		ASSERT_NE(A, nullptr) << C.Id;
		EXPECT_EQ(A->nombre, C.Nombre);
	}
	// Past the table, past a trade's list, and a trade that sells nothing.
	for (const uint16_t Id : {uint16_t(1376), uint16_t(9), uint16_t(18 * 32), uint16_t(0xffff)}) EXPECT_EQ(articulo_por_id(Id), nullptr) << Id;

	const Articulo& Disquetes = *articulo_por_id(id_de("Caja de disquetes", 30));
	EXPECT_TRUE(Disquetes.EnVentaEn(2005));
	EXPECT_FALSE(Disquetes.EnVentaEn(2006));
	EXPECT_TRUE(articulo_por_id(43)->EnVentaEn(1996));

	const Articulo& Cafe = *articulo_por_id(id_de("Café con leche", 6));
	// Offsets count bytes: the accented e takes two in UTF-8, so leche starts at 10 and not 9. An
	// empty needle is found at the start offset, as with std::string::find.
	EXPECT_EQ(Cafe.Buscar("leche"), 10u);
	EXPECT_EQ(Cafe.Buscar("", 3), 3u);
	EXPECT_EQ(Cafe.Buscar("Caf", 1), Articulo::npos);
}

TEST(ArticulosTest, KeepingDays)
{
	struct Caso { const char* Nombre; TipoDeLocal Tipo; int32_t Dias; };
	for (const Caso& C : {Caso{"Café con leche", 6, 7}, Caso{"Chorizo", 0, 0}, Caso{"Barra de pan", 2, 2}, Caso{"Pan de molde", 37, 10},
	                      Caso{"Kebab (para llevar)", 26, 1}, Caso{"Paella (para llevar)", 8, 1}, Caso{"Bocadillo de jamón (para llevar)", 6, 1},
	                      Caso{"Novela", 16, 0}, Caso{"Media docena de huevos", 0, 21}})
		EXPECT_EQ(dias_que_aguanta(*articulo_por_id(id_de(C.Nombre, C.Tipo))), C.Dias) << C.Nombre;
}

TEST(ArticulosTest, UsingCarriedArticles)
{
	const uint16_t Leche = id_de("Litro de leche", 0), Pan = id_de("Barra de pan", 0), Peli = id_de("Alquiler de una película", 19);
	ContextoDeUso C;
	C.hoy = 10;
	double Hambre = 50, Energia = 50;

	// Three days after buying, a three-day article is fresh; eight days after, seven-day milk goes off.
	{
		const uint16_t Hogaza = id_de("Hogaza", 2);
		// A lot is article, amount and day bought: two loaves from day 7, used on day 10.
		std::vector<LoteDeArticulo> L = {{int16_t(Hogaza), 2, 7}};
		const ResultadoDeUso R = usar_articulo(L, Hambre, Energia, Hogaza, C);
		EXPECT_EQ(R.codigo, 0);
		EXPECT_EQ(R.texto, "Te comes: Hogaza");
		EXPECT_EQ(Hambre, 20);
		EXPECT_EQ(L[0].cantidad, 1);
	}
	{
		std::vector<LoteDeArticulo> L = {{int16_t(Leche), 1, 2}};
		Hambre = 50;
		const ResultadoDeUso R = usar_articulo(L, Hambre, Energia, Leche, C);
		EXPECT_EQ(R.codigo, 4);
		EXPECT_TRUE(R.gastado);
		EXPECT_EQ(R.texto, "Litro de leche se ha puesto malo (lo compraste hace 8 dias): lo tiras");
		EXPECT_EQ(Hambre, 50);
		EXPECT_TRUE(L.empty());
	}
	// Stale bread is eaten at half its value; the older lot goes first, the newer one stays.
	{
		// The newer lot is listed first, so taking the first match would fail here. Hunger falls
		// by 7.5 instead of the full 15, and the emptied lot is removed from the list.
		std::vector<LoteDeArticulo> L = {{int16_t(Pan), 1, 9}, {int16_t(Pan), 1, 2}};
		Hambre = 50;
		// 98 leaves room for just 2 points, so the result shows energy capped at 100.
		Energia = 98;
		const ResultadoDeUso R = usar_articulo(L, Hambre, Energia, Pan, C);
		EXPECT_EQ(R.texto, "El pan esta duro, pero te lo comes");
		EXPECT_EQ(Hambre, 42.5);
		EXPECT_EQ(Energia, 100);
		ASSERT_EQ(L.size(), 1u);
		EXPECT_EQ(L[0].dia_de_compra, 9);
	}
	// A film away from home and a gift with nobody in front leave stock and needs alone.
	{
		const uint16_t Rosa = id_de("Una rosa", 31);
		std::vector<LoteDeArticulo> L = {{int16_t(Peli), 1, 10}, {int16_t(Rosa), 1, 10}};
		Hambre = Energia = 50;
		// The context starts away from home and with nobody in front, so both uses are refused.
		// The same two lots are used up further down, once those fields are set.
		EXPECT_EQ(usar_articulo(L, Hambre, Energia, Peli, C).texto, "La pelicula se ve en casa, en el video");
		const ResultadoDeUso R = usar_articulo(L, Hambre, Energia, Rosa, C);
		EXPECT_EQ(R.codigo, 3);
		EXPECT_EQ(L.size(), 2u);
		EXPECT_EQ(Energia, 50);
		C.persona = "Maria";
		EXPECT_EQ(usar_articulo(L, Hambre, Energia, Rosa, C).texto, "Le regalas a Maria: Una rosa. Se le ilumina la cara");
		C.en_casa = true;
		C.ano = 2005;
		EXPECT_EQ(usar_articulo(L, Hambre, Energia, Peli, C).texto, "Ves la pelicula en casa y la devuelves al videoclub");
		EXPECT_TRUE(L.empty());
	}
	// Durable things stay; nothing carried answers "No lo llevas".
	{
		const uint16_t Movil = id_de("Teléfono móvil", 21);
		std::vector<LoteDeArticulo> L = {{int16_t(Movil), 1, 0}};
		EXPECT_FALSE(usar_articulo(L, Hambre, Energia, Movil, C).gastado);
		EXPECT_EQ(L.size(), 1u);
		const ResultadoDeUso R = usar_articulo(L, Hambre, Energia, Pan, C);
		EXPECT_EQ(R.codigo, 1);
		EXPECT_EQ(R.texto, "No lo llevas");
		// 1376 is the first id past the table; it answers like an article that is not carried.
		EXPECT_EQ(usar_articulo(L, Hambre, Energia, 1376, C).codigo, 1);
	}
	// Coffee wakes; exercise tires.
	{
		Energia = 95;
		EXPECT_EQ(consumir_articulo(*articulo_por_id(id_de("Cortado", 7)), Hambre, Energia, C).texto, "Te tomas el Cortado: te espabila");
		EXPECT_EQ(Energia, 100);
		// Starting at 10 shows the lower bound: the session costs at least that much and energy
		// stops at 0.
		Energia = 10;
		consumir_articulo(*articulo_por_id(id_de("Una sesión", 28)), Hambre, Energia, C);
		EXPECT_EQ(Energia, 0);
	}
}

TEST(ArticulosTest, LotteryPaysAboutOneInFifty)
{
	const Articulo& Boleto = *articulo_por_id(id_de("Boleto de la Bonoloto", 10));
	for (const int32_t Ano : {1996, 2002})
	{
		int32_t Premios = 0;
		std::string Texto;
		// The seed decides the draw, so the fixed range 0 to 4999 gives the same winners in each
		// run. At one in fifty about 100 are expected, with a spread near 10, which the limits 70
		// and 130 allow for.
		for (uint64_t S = 0; S < 5000; ++S)
		{
			ContextoDeUso C;
			C.semilla = S;
			C.ano = Ano;
			double H = 0, E = 0;
			const ResultadoDeUso R = consumir_articulo(Boleto, H, E, C);
			if (R.premio > 0)
			{
				++Premios;
				EXPECT_EQ(R.premio, precio_indexado(Ano, 100) * 30);
				// Keeps the last winning text for the checks after the loop; with no winner it
				// stays empty and the prefix check fails.
				Texto = R.texto;
			}
			else
				EXPECT_EQ(R.texto, "Compruebas el boleto: no ha tocado");
		}
		EXPECT_GT(Premios, 70);
		EXPECT_LT(Premios, 130);
		EXPECT_EQ(Texto.rfind("¡Te ha tocado la Bonoloto! ", 0), 0u);
		EXPECT_EQ(Texto.find("EUR") != std::string::npos || Texto.find("€") != std::string::npos, Ano >= 2002) << Texto;
	}
}
