/*
 * Pins the results of the settlement functions: which zones hold a population site, the town
 * raised on it, its name, and the province around a point. The tests call functions of coordinates
 * or hashes and set up no state, so they can run in any order. Zone (15, 25) links the first two
 * tables: its site at (508, 824), with score 57407 and rank 3, comes back as the town's node,
 * score and class.
 */
#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"
#include "Terreno/provincias.h"
#include "Terreno/ruido.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// Hashes a zone so that a name can be asked for without building its town. Both products wrap
	// modulo 2^64, and the two different multipliers keep (ZX, ZY) and (ZY, ZX) from cancelling
	// alike.
	std::uint64_t hash_de_zona(std::uint64_t ZX, std::uint64_t ZY)
	{
		return splitmix64((ZX * GoldenGamma) ^ (ZY * 0xd1b54a32d192ed03ULL));
	}
}

TEST(PoblamientoTest, SitiosDeZona)
{
	struct Caso { std::int64_t ZX, ZY; bool Hay; std::int64_t X, Y, Puntuacion, Rango; };
	// Each found node lies in its zone's own 32 x 32 square: 28 * 32 = 896 and 35 * 32 = 1120, so
	// (908, 1128) is 12 and 8 nodes in.
	const Caso Casos[] = {
		{28, 35, true, 908, 1128, 37177, 0},
		{29, 28, true, 952, 896, 41362, 0},
		{32, 30, true, 1052, 960, 42363, 0},
		{15, 25, true, 508, 824, 57407, 3},
		{12, 11, false, 0, 0, 0, 0},
	};
	for (const Caso& C : Casos)
	{
		const SitioDePoblacion S = sitio_de_poblacion(C.ZX, C.ZY);
		EXPECT_EQ(S.Encontrado, C.Hay) << C.ZX << "," << C.ZY;
		if (!C.Hay) continue;
		EXPECT_EQ(S.X, C.X) << C.ZX << "," << C.ZY;
		EXPECT_EQ(S.Y, C.Y) << C.ZX << "," << C.ZY;
		EXPECT_EQ(S.Puntuacion, C.Puntuacion) << C.ZX << "," << C.ZY;
		EXPECT_EQ(S.Rango, C.Rango) << C.ZX << "," << C.ZY;
	}
	EXPECT_FALSE(municipio_de_zona(12, 11).has_value());
	// Zone (0, 0) lies in deep sea: every candidate scores 0.
	EXPECT_EQ(sitio_de_poblacion(0, 0).Puntuacion, 0);
	EXPECT_FALSE(municipio_de_zona(0, 0).has_value());
}

TEST(PoblamientoTest, MunicipiosDeZona)
{
	struct Caso { std::int64_t ZX, ZY, NodoX, NodoY, Clase, Radio; int Tipo; };
	// A Tipo of -1 marks a row whose type is not compared.
	const Caso Casos[] = {
		{16, 36, 536, 1180, 3, 19, -1}, // shrunk by its neighbours from 26
		{15, 25, 508, 824, 3, 26, 3},
		{29, 28, 952, 896, 0, 2, 2},
	};
	for (const Caso& C : Casos)
	{
		const std::optional<Municipio> M = municipio_de_zona(C.ZX, C.ZY);
		ASSERT_TRUE(M.has_value()) << C.ZX << "," << C.ZY;
		EXPECT_EQ(M->ZonaX, C.ZX);
		EXPECT_EQ(M->ZonaY, C.ZY);
		EXPECT_EQ(M->NodoX, C.NodoX) << C.ZX;
		EXPECT_EQ(M->NodoY, C.NodoY) << C.ZX;
		EXPECT_EQ(M->Clase, C.Clase) << C.ZX;
		EXPECT_EQ(M->Radio, C.Radio) << C.ZX;
		if (C.Tipo >= 0) { EXPECT_EQ(M->Tipo, C.Tipo) << C.ZX; }
		// The name must follow from the zone's hash and the town's own node, not the zone corner,
		// when deciding whether it is coastal.
		EXPECT_EQ(M->Nombre, nombre_de_lugar(hash_de_zona(C.ZX, C.ZY), cerca_del_mar(M->NodoX, M->NodoY)));
	}
	EXPECT_EQ(municipio_de_zona(15, 25)->Puntuacion, 57407);
}

TEST(PoblamientoTest, NombresDeLugar)
{
	struct Caso { std::int64_t ZX, ZY; bool Costero; const char* Nombre; };
	const Caso Casos[] = {
		{20, 21, false, "Caberrubia de la Vega"},
		{0, 0, false, "Campo Zares"},
		{28, 35, false, "Campo Llosa"},
		{28, 35, true, "Campo Llosa del Mar"},
	};
	for (const Caso& C : Casos)
		EXPECT_EQ(nombre_de_lugar(hash_de_zona(C.ZX, C.ZY), C.Costero), C.Nombre) << C.ZX << "," << C.ZY;
}

TEST(PoblamientoTest, ProvinciaDeUnPunto)
{
	const SemillaDeProvincia S = semilla_de_provincia(652, 672);
	EXPECT_NEAR(S.X, 672.224, 1e-9);
	EXPECT_NEAR(S.Y, 691.1744, 1e-9);
	EXPECT_EQ(S.Hash % 40, 25u);
	EXPECT_STREQ(provincia_de(S).Nombre, "Valencia");
	EXPECT_STREQ(provincia_de(S).Codigo, "V");
	EXPECT_EQ(provincia_de(S).Comunidad, 5);
	// Negative kilometres floor into their own 64 km square; the point always lies inside a neighbour square.
	const SemillaDeProvincia N = semilla_de_provincia(-1, -65);
	// -65 km belongs to square -2 (-128 to -65), where truncating division would give -1. The -0.5
	// is the middle of kilometre -1.
	EXPECT_LT(std::abs(N.X - -0.5), 64.0 + 54.36);
	struct Fila { int I; const char* Nombre; const char* Codigo; std::int64_t Grupo; };
	const Fila Filas[] = {{0, "Toledo", "TO", 0}, {13, "Palencia", "P", 1}, {37, "La Rioja", "LO", 13}, {39, "Pontevedra", "PO", 8}};
	for (const Fila& F : Filas)
	{
		EXPECT_STREQ(provincia(F.I).Nombre, F.Nombre);
		EXPECT_STREQ(provincia(F.I).Codigo, F.Codigo);
		EXPECT_EQ(provincia(F.I).Comunidad, F.Grupo);
	}
}
