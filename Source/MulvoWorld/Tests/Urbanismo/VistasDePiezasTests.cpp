#include "RedVial/vistas_de_piezas.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

// The lists live for the whole run, so each test uses a kind no other test registers.
TEST(VistasDePiezasTest, UnaListaGuardaLasPrimeras256)
{
	const size_t Antes = lista_de_piezas(13).size();
	for (size_t I = Antes; I < 300; ++I) registrar_pieza(13, {double(I), 1, 2}, {0, 1, 0});
	const std::vector<VistaDePieza> L = lista_de_piezas(13);
	ASSERT_EQ(L.size(), VistasPorTipo);
	EXPECT_EQ(L.back().Posicion.X, 255.0); // the 257th and later were dropped
	EXPECT_EQ(L.back().Direccion.Y, 1.0);
	EXPECT_EQ(lista_de_piezas(12).size(), 0u); // other kinds untouched
}

TEST(VistasDePiezasTest, LosTiposDeMasDe17CompartenLaLista17)
{
	const size_t Antes = lista_de_piezas(17).size();
	registrar_pieza(200, {7, 8, 9}, {1, 0, 0});
	registrar_pieza(17, {1, 2, 3}, {0, -1, 0});
	const std::vector<VistaDePieza> L = lista_de_piezas(17);
	ASSERT_EQ(L.size(), Antes + 2);
	EXPECT_EQ(L[Antes].Posicion.Z, 9.0);
	EXPECT_EQ(L[Antes + 1].Direccion.Y, -1.0);
	EXPECT_EQ(lista_de_piezas(255).size(), L.size());
}

// Registrations made while aplazadas go to the caller's list, from this thread only, and into the
// lists when registered later, in their order.
TEST(VistasDePiezasTest, LasAplazadasEntranAlRegistrarlasEnSuOrden)
{
	const size_t Antes = lista_de_piezas(16).size();
	std::vector<PiezaAplazada> Aplazadas;
	aplazar_piezas(Aplazadas, [] {
		registrar_pieza(16, {1, 0, 0}, {0, 1, 0});
		registrar_pieza(16, {2, 0, 0}, {0, 1, 0});
	});
	ASSERT_EQ(Aplazadas.size(), 2u);
	EXPECT_EQ(lista_de_piezas(16).size(), Antes);
	registrar_pieza(16, {3, 0, 0}, {0, 1, 0}); // outside: straight in
	registrar_piezas(Aplazadas);
	const std::vector<VistaDePieza> L = lista_de_piezas(16);
	ASSERT_EQ(L.size(), Antes + 3);
	EXPECT_EQ(L[Antes].Posicion.X, 3.0);
	EXPECT_EQ(L[Antes + 1].Posicion.X, 1.0);
	EXPECT_EQ(L[Antes + 2].Posicion.X, 2.0);
}
