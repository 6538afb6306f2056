#include "Carta/leyenda_de_la_carta.h"
#include "Hogar/objetivos_del_dia.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	std::vector<std::string> Textos(const std::vector<FilaDeLeyenda>& Filas)
	{
		std::vector<std::string> T;
		for (const FilaDeLeyenda& F : Filas) T.push_back(F.Texto);
		return T;
	}
}

TEST(LeyendaDeLaCarta, LayerRowsInTheirOrderWithKeysAndLeisureCategories)
{
	const int32_t Ninguna[15] = {};
	const std::vector<FilaDeLeyenda> Todas = filas_de_leyenda(0xFF, 0, Ninguna);
	EXPECT_EQ(Textos(Todas), (std::vector<std::string>{"Carreteras", "Nombres de carreteras", "Transporte", "Aeropuertos", "Municipios", "Naturaleza",
	                                                   "Ocio", "Sin explorar"}));
	EXPECT_EQ(int(Todas.size()) * 25 + 152, 352); // the panel's height
	EXPECT_EQ(columna_de_fila_de_leyenda(Todas[0]), "1  s\xC3\xAD");
	EXPECT_EQ(columna_de_fila_de_leyenda(Todas[3]), "s\xC3\xAD"); // Aeropuertos has no key
	EXPECT_EQ(Todas[7].Tecla, 5);
	EXPECT_EQ(Todas[7].Capa, 4);

	int32_t Cuentas[15] = {};
	Cuentas[0] = 3;
	Cuentas[8] = 1;
	const std::vector<FilaDeLeyenda> ConOcio = filas_de_leyenda(0xFF, 1u << 8, Cuentas);
	ASSERT_EQ(ConOcio.size(), 10u);
	EXPECT_EQ(ConOcio[6].Texto, "Ocio");
	EXPECT_EQ(ConOcio[7].Texto, "Deporte (3)");
	EXPECT_EQ(ConOcio[8].Texto, "Turismo (1)");
	EXPECT_EQ(ConOcio[9].Texto, "Sin explorar");
	EXPECT_TRUE(ConOcio[7].bDeCategoria && ConOcio[7].bEncendida);
	EXPECT_FALSE(ConOcio[8].bEncendida); // hidden category
	EXPECT_EQ(ConOcio[8].Categoria, 8);
	EXPECT_EQ(ConOcio[8].Capa, -1);
	EXPECT_EQ(columna_de_fila_de_leyenda(ConOcio[8]), "no");

	// "Ocio" off: its category rows go; the layer rows read off.
	const std::vector<FilaDeLeyenda> SinOcio = filas_de_leyenda(0xFF & ~(1u << 5) & ~1u, 0, Cuentas);
	EXPECT_EQ(SinOcio.size(), 8u);
	EXPECT_FALSE(SinOcio[6].bEncendida);
	EXPECT_EQ(columna_de_fila_de_leyenda(SinOcio[0]), "1  no");
}

TEST(LeyendaDeLaCarta, ExploredCellsByCentreWithinTheRadius)
{
	std::unordered_set<uint64_t> E;
	// Radius 0 at a cell centre marks that one cell, once.
	EXPECT_EQ(contar_celdas_exploradas(E, 50000, 50000, 0), 1);
	EXPECT_EQ(contar_celdas_exploradas(E, 50000, 50000, 0), 0);
	EXPECT_TRUE(esta_explorado(E, 0, 0));
	EXPECT_TRUE(esta_explorado(E, 99999, 99999));
	EXPECT_FALSE(esta_explorado(E, -1, 0)); // x = -1 mm is cell -1
	EXPECT_FALSE(esta_explorado(E, 100000, 0));
	// A radius just reaching the neighbours' centres takes the four of them, boundary included.
	EXPECT_EQ(contar_celdas_exploradas(E, 50000, 50000, 100000), 4);
	EXPECT_TRUE(E.count(clave_de_celda_explorada(-1, 0)));
	EXPECT_TRUE(esta_explorado(E, -1, 50000));
	EXPECT_FALSE(esta_explorado(E, -1, -1)); // the diagonal centre is 141 m away
	// Far from the origin and below zero the key is the same as the save's.
	std::unordered_set<uint64_t> Lejos;
	EXPECT_EQ(contar_celdas_exploradas(Lejos, -350000000.0 + 50000, 120000000.0 + 50000, 0), 1);
	EXPECT_TRUE(Lejos.count(clave_de_celda_explorada(-3500, 1200)));
	EXPECT_EQ(contar_celdas_exploradas(Lejos, 0, 0, -1), 0);
}
