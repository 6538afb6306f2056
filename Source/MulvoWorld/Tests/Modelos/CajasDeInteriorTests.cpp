/*
 * Checks how lists of axis-aligned boxes are built, turned and merged into furnished rooms. A list
 * grows through AnadirCaja; Insertar copies another list into it at an offset and a number of
 * quarter turns, and numbers the furniture it brings in from SiguientePieza.
 * agrupar_piezas_de_mueble then joins the boxes of a numbered piece into one entry with their
 * common bounds. The later tests take the ready-made furniture and a whole dwelling along that
 * path, so they depend on box order and numbering as well as on sizes.
 */
#include "Modelos/cajas_de_interior.h"
#include "Modelos/modelos_reales.h"

#include <gtest/gtest.h>

#include <array>

using namespace mulvo::escena;

namespace
{
	using Caja6 = std::array<int64_t, 6>;
	// Minimum corner first, then maximum, in one array, so a single EXPECT_EQ compares six numbers
	// and a failure prints them together.
	Caja6 limites(const CajaDeInterior& C) { return {C.Min[0], C.Min[1], C.Min[2], C.Max[0], C.Max[1], C.Max[2]}; }
	Caja6 limites(const PiezaDeMueble& P) { return {P.Min[0], P.Min[1], P.Min[2], P.Max[0], P.Max[1], P.Max[2]}; }
}

TEST(CajasDeInteriorTest, AnadirCajaSortsTheCorners)
{
	CajasDeInterior L;
	EXPECT_EQ(L.SiguientePieza, 1);
	// A and B are copies, so they stay valid while later calls grow the list. Both name the same
	// box by different opposite corners: x 10 and -40 must come out as -40..10 whichever is given
	// first.
	const CajaDeInterior A = L.AnadirCaja(10, -20, 30, -40, 50, 0, 7, {1, 2, 3}, 5);
	const CajaDeInterior B = L.AnadirCaja(-40, -20, 0, 10, 50, 30, 7, {1, 2, 3}, 5);
	EXPECT_EQ(limites(A), (Caja6{-40, -20, 0, 10, 50, 30}));
	EXPECT_EQ(limites(A), limites(B));
	EXPECT_TRUE(A.Solida);
	EXPECT_FALSE(A.DeObra);
	EXPECT_EQ(A.Mueble, 0);
	EXPECT_TRUE(A.Nombre.empty());
	// The call returns a reference to the stored box, which is why a Capa written through it shows
	// in Cajas.back().
	L.AnadirCaja(0, 0, 0, 1, 1, 1, 3, {}, 0).Capa = 2;
	EXPECT_EQ(L.Cajas.back().Capa, 2);
	EXPECT_FALSE(L.Cajas.back().Solida);

	// Names run from the given index to the end of the list, so box 0 stays unnamed. An index
	// equal to the size (3) or past it (99) must leave the names alone.
	L.NombrarDesde(1, "salon");
	EXPECT_TRUE(L.Cajas[0].Nombre.empty());
	EXPECT_EQ(L.Cajas[2].Nombre, "salon");
	L.NombrarDesde(3, "cocina"); // at the end: nothing
	L.NombrarDesde(99, "cocina");
	EXPECT_EQ(L.Cajas[2].Nombre, "salon");
}

TEST(CajasDeInteriorTest, FurnitureTurnedByQuarterTurns)
{
	// The chair's backrest, x -220..-180 and y -220..220 in the piece, inserted at (1000, 2000).
	struct Caso { int32_t Cuartos; Caja6 Respaldo; uint8_t Vueltas; };
	// One quarter turn takes (x, y) to (-y, x): the backrest's x -220..-180 becomes y -220..-180,
	// which at 2000 gives 1780..1820. Turns count modulo 4 into 0..3, negatives included: -1 and 7
	// both act as 3, and -6 as 2, where a plain C++ remainder would give -2.
	const Caso Casos[] = {
		{0, {780, 1780, 470, 820, 2220, 900}, 0},
		{1, {780, 1780, 470, 1220, 1820, 900}, 1},
		{2, {1180, 1780, 470, 1220, 2220, 900}, 2},
		{3, {780, 2180, 470, 1220, 2220, 900}, 3},
		{-1, {780, 2180, 470, 1220, 2220, 900}, 3},
		{7, {780, 2180, 470, 1220, 2220, 900}, 3},
		{-6, {1180, 1780, 470, 1220, 2220, 900}, 2},
	};
	for (const Caso& K : Casos)
	{
		CajasDeInterior Sala;
		Sala.Insertar(cajas_de_silla({170, 120, 80}), 1000, 2000, K.Cuartos);
		ASSERT_EQ(Sala.Cajas.size(), 6u);
		EXPECT_EQ(limites(Sala.Cajas[1]), K.Respaldo) << K.Cuartos;
		for (const CajaDeInterior& C : Sala.Cajas)
		{
			EXPECT_EQ(C.CuartosDeVuelta, K.Vueltas) << K.Cuartos;
			EXPECT_EQ(C.Pieza, 1);
			EXPECT_EQ(C.Mueble, 2);
			// Turning negates coordinates and so swaps the ends of an extent; the bounds have to
			// be put in order again afterwards.
			EXPECT_LE(C.Min[0], C.Max[0]);
			EXPECT_LE(C.Min[1], C.Max[1]);
		}
		EXPECT_EQ(Sala.SiguientePieza, 2);
	}
}

TEST(CajasDeInteriorTest, InsertingTwiceGivesTwoPieces)
{
	CajasDeInterior Grupo = cajas_de_mesa(1200, 800, {180, 130, 90});
	// The reference points into Grupo's own storage, so nothing more may be added to Grupo while
	// it is in use.
	CajaDeInterior& Suelta = Grupo.AnadirCaja(0, 0, 0, 10, 10, 10, 3, {}, 1);
	Suelta.Pieza = 9;
	Suelta.CuartosDeVuelta = 1;
	CajasDeInterior Sala;
	Sala.Insertar(Grupo, 0, 0, 1);
	Sala.Insertar(Grupo, 5000, 0, 1);
	// Each insertion brings six boxes, the table's five and the loose one, so the loose boxes land
	// at 5 and 11. They use up no piece number, which leaves SiguientePieza at 3 after two tables.
	ASSERT_EQ(Sala.Cajas.size(), 12u);
	EXPECT_EQ(Sala.Cajas[0].Pieza, 1);
	EXPECT_EQ(Sala.Cajas[6].Pieza, 2);
	EXPECT_EQ(Sala.SiguientePieza, 3);
	// A box without a furniture kind keeps its number and turns.
	EXPECT_EQ(Sala.Cajas[5].Pieza, 9);
	EXPECT_EQ(Sala.Cajas[5].CuartosDeVuelta, 1);
	EXPECT_EQ(Sala.Cajas[11].Pieza, 9);
	const auto Piezas = agrupar_piezas_de_mueble(Sala);
	ASSERT_EQ(Piezas.size(), 2u);
	EXPECT_EQ(limites(Piezas[0]), (Caja6{-400, -600, 0, 400, 600, 760})); // a quarter turn: the table's length along y
	EXPECT_EQ(limites(Piezas[1]), (Caja6{4600, -600, 0, 5400, 600, 760}));
	EXPECT_EQ(Piezas[1].CuartosDeVuelta, 1);

	// A list inserted into itself copies what it held before.
	Sala.Insertar(Sala, 0, 10000, 0);
	EXPECT_EQ(Sala.Cajas.size(), 24u);
	// The copied tables take fresh numbers. Had they kept 1 and 2, their boxes would merge with
	// the originals and only two pieces would come out.
	EXPECT_EQ(agrupar_piezas_de_mueble(Sala).size(), 4u);
}

TEST(CajasDeInteriorTest, PieceBounds)
{
	struct Caso { const char* Nombre; CajasDeInterior L; uint8_t Mueble; Caja6 Union; size_t Cajas; };
	// The odd sizes 1201 and 801 pin the rounding: half of each is cut down to 600 and 400, so the
	// table stays symmetric about its origin. The wardrobe is not symmetric in x (-300..330),
	// which matters once it is turned.
	const Caso Casos[] = {
		{"mesa", cajas_de_mesa(1201, 801, {}), 1, {-600, -400, 0, 600, 400, 760}, 5},
		{"silla", cajas_de_silla({}), 2, {-220, -220, 0, 220, 220, 900}, 6},
		{"sofa", cajas_de_sofa({}), 3, {-450, -1000, 0, 450, 1000, 850}, 4},
		{"cama", cajas_de_cama(1400, {}), 4, {-1000, -700, 0, 1000, 700, 1000}, 4},
		{"armario", cajas_de_armario(1000), 5, {-300, -500, 0, 330, 500, 2000}, 2},
	};
	for (const Caso& K : Casos)
	{
		EXPECT_EQ(K.L.Cajas.size(), K.Cajas) << K.Nombre;
		const auto P = agrupar_piezas_de_mueble(K.L);
		ASSERT_EQ(P.size(), 1u) << K.Nombre;
		EXPECT_EQ(P[0].Mueble, K.Mueble) << K.Nombre;
		EXPECT_EQ(limites(P[0]), K.Union) << K.Nombre;
		for (const CajaDeInterior& C : K.L.Cajas) EXPECT_TRUE(C.Solida && !C.DeObra) << K.Nombre;
	}
	const CajasDeInterior Cocina = cajas_de_cocina(1600);
	ASSERT_EQ(Cocina.Cajas.size(), 4u);
	EXPECT_TRUE(agrupar_piezas_de_mueble(Cocina).empty()); // a fitting, not furniture
	// These bounds rely on the order in which the kitchen adds its boxes. The last one starts at y
	// 820, 20 beyond half of the 1600 asked for.
	EXPECT_EQ(limites(Cocina.Cajas[2]), (Caja6{-250, -700, 920, 150, -100, 940}));
	EXPECT_EQ(limites(Cocina.Cajas[3]), (Caja6{-300, 820, 0, 300, 1480, 1850}));
	EXPECT_EQ(Cocina.Cajas[3].Material, 9);
}

TEST(CajasDeInteriorTest, NamesAndRealModels)
{
	struct Caso { uint8_t Mueble; const char* Nombre; const char* Carpeta; float Giro; };
	// Kinds 0, 6 and 255 lie outside the furniture range 1..5 and must give an empty name and no
	// model.
	const Caso Casos[] = {{0, "", nullptr, 0},          {1, "Mesa", "mesa_madera", 0},   {2, "Silla", "silla_pintada", 0},
	                      {3, "Sofa", "sofa_tela", 90}, {4, "Cama", "cama_divan", 0},    {5, "Armario", "armario_pintado", 90},
	                      {6, "", nullptr, 0},          {255, "", nullptr, 0}};
	for (const Caso& K : Casos)
	{
		EXPECT_EQ(nombre_de_mueble(K.Mueble), K.Nombre);
		const ModeloReal* M = modelo_real_de_mueble(K.Mueble);
		if (!K.Carpeta)
		{
			EXPECT_EQ(M, nullptr) << int(K.Mueble);
			continue;
		}
		ASSERT_NE(M, nullptr) << int(K.Mueble);
		EXPECT_EQ(M->Carpeta, K.Carpeta);
		EXPECT_EQ(M->Giro, K.Giro);
	}
	// Strictly less, so the catalogue must be sorted by name and hold no name twice.
	for (int I = 1; I < NumModelosReales; ++I) EXPECT_LT(CatalogoDeModelosReales[I - 1].Nombre, CatalogoDeModelosReales[I].Nombre);
}

TEST(CajasDeInteriorTest, FurnishedDwelling)
{
	const CajasDeInterior V = cajas_de_vivienda(4000, 3000, 200, 2600);
	const auto Piezas = agrupar_piezas_de_mueble(V);
	ASSERT_EQ(Piezas.size(), 6u);
	// Piece numbers follow the order of insertion: table, two chairs, sofa, bed, wardrobe. The
	// second chair and the wardrobe are turned by half a turn.
	const uint8_t Muebles[6] = {1, 2, 2, 3, 4, 5}, Vueltas[6] = {0, 0, 2, 0, 0, 2};
	for (size_t I = 0; I < 6; ++I)
	{
		EXPECT_EQ(Piezas[I].Pieza, int16_t(I + 1));
		EXPECT_EQ(Piezas[I].Mueble, Muebles[I]);
		EXPECT_EQ(Piezas[I].CuartosDeVuelta, Vueltas[I]);
	}
	EXPECT_EQ(V.SiguientePieza, 7);
	// Table at (A/3, G - B + 1000); the bed's headboard against the wall at -x; the wardrobe turned against the partition.
	EXPECT_EQ(limites(Piezas[0]), (Caja6{1333 - 600, -1800 - 400, 0, 1333 + 600, -1800 + 400, 760}));
	EXPECT_EQ(Piezas[4].Min[0], 200 - 4000);
	// Half a turn makes the wardrobe's x extent -330..300. Placed at -1350 it ends at -1050,
	// exactly the partition's face on that side.
	EXPECT_EQ(limites(Piezas[5]), (Caja6{-1000 - 350 - 330, -2250 - 500, 0, -1000 - 350 + 300, -2250 + 500, 2000}));

	// The partition: before the door, the lintel, after the door.
	ASSERT_GE(V.Cajas.size(), 3u);
	const Caja6 Muro[3] = {{-1050, -2800, 0, -950, 1600, 2600}, {-1050, 1600, 2100, -950, 2500, 2600}, {-1050, 2500, 0, -950, 2800, 2600}};
	for (size_t I = 0; I < 3; ++I)
	{
		EXPECT_EQ(limites(V.Cajas[I]), Muro[I]) << I;
		EXPECT_TRUE(V.Cajas[I].DeObra && V.Cajas[I].Solida);
		EXPECT_EQ(V.Cajas[I].Material, 3);
		EXPECT_TRUE(V.Cajas[I].Nombre.empty());
	}
	// The counters prove that the checks inside the loop ran; without them a dwelling with no rug
	// or no kitchen would pass unnoticed.
	int32_t Alfombras = 0, Cocina = 0;
	for (const CajaDeInterior& C : V.Cajas)
	{
		if (!C.Solida)
		{
			++Alfombras;
			EXPECT_EQ(limites(C), (Caja6{-1000 + 1600 - 800, -600, 0, -1000 + 1600 + 800, 600, 12}));
			EXPECT_EQ(C.Nombre, "salon");
		}
		if (C.Nombre == "cocina")
		{
			++Cocina;
			EXPECT_EQ(C.Mueble, 0);
			EXPECT_EQ(C.Pieza, 0);
			EXPECT_LE(C.Max[1], 2800); // along x against the wall at +y
		}
		if (C.Mueble == 4) { EXPECT_EQ(C.Nombre, "dormitorio"); }
		if (C.Mueble == 2) { EXPECT_EQ(C.Nombre, "mesa"); }
	}
	EXPECT_EQ(Alfombras, 1);
	EXPECT_EQ(Cocina, 4);

	// No lintel when the dwelling is no higher than the door.
	const CajasDeInterior Baja = cajas_de_vivienda(4000, 3000, 200, 2100);
	// At height 2100 the lintel would run from 2100 to 2100. It is left out, so the stretch after
	// the door moves up to index 1.
	EXPECT_EQ(Baja.Cajas[1].Min[1], 2500);
	EXPECT_EQ(Baja.Cajas.size(), V.Cajas.size() - 1);
}
