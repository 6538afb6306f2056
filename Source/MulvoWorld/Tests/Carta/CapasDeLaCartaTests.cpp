/*
 * Checks what the map sheet draws over the ground: road styles, link variants and names, clipped
 * road pieces, town and leisure marks, route stops, and the placing of road labels. World
 * positions are in millimetres and results in sheet pixels, with y growing downwards, so most
 * expected numbers are a distance divided by the metres per pixel, added to the sheet's centre at
 * (500, 300). The layer functions fill a vector owned by the caller. Road labels work on pieces
 * already in pixels, with the name, the width and the explored test passed in as callables.
 */
#include "Carta/capas_de_la_carta.h"
#include "Carta/carreteras_en_la_carta.h"
#include "Carta/rotulos_de_vias.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// A 1000 x 600 sheet centred on (x, y); step 4 is 25 m a pixel.
	VistaDeCarta vista(int32_t Paso = 4, double X = 0.0, double Y = 0.0) { return vista_de_la_carta({X, Y, Paso}, 1000, 600); }

	// Ends are sheet pixels, not millimetres. The class matters to labelling because it decides
	// which piece is served first.
	TramoEnLaCarta pieza(double X0, double Y0, double X1, double Y1, int64_t Clase = 1)
	{
		return {X0, Y0, X1, Y1, Clase, {}};
	}
}

TEST(CarreterasEnLaCartaTest, StylesAndDrawnWidths)
{
	const EstiloDeViaEnCarta Autopista = estilo_de_via_en_carta(0), Calles = estilo_de_via_en_carta(5);
	// The colour is packed with red in the lowest byte and alpha in the highest.
	EXPECT_EQ(Autopista.Relleno, 253u | (226u << 8) | (147u << 16) | (255u << 24));
	EXPECT_EQ(Autopista.Prioridad, 5);
	EXPECT_EQ(Calles.Borde, 0.0); // town streets have no casing pass
	// The second argument is the scale in pixels per metre; 0.04 is 25 m a pixel. Widths grow with
	// it but stay between a floor of 1.5 px and a cap of 40 px.
	EXPECT_EQ(ancho_de_via_en_carta(Calles, 0.04), 1.5);
	EXPECT_DOUBLE_EQ(ancho_de_via_en_carta(Autopista, 1.0), 24.0);
	EXPECT_EQ(ancho_de_via_en_carta(Autopista, 10.0), 40.0);
	// A class outside the table gets zero width rather than a neighbour's style.
	EXPECT_EQ(estilo_de_via_en_carta(9).Ancho, 0.0);
}

TEST(CarreterasEnLaCartaTest, LinkVariantsByKey)
{
	// Motorway ends: (508, 824) and (536, 1180) score band 3, (0, 0) lies in the sea.
	TramoDeCarretera Grandes{508, 824, 536, 1180, 0, 0}, UnaPequena{508, 824, 0, 0, 0, 0};
	TramoDeCarretera Nacional{0, 0, 1, 1, 1, 0}, Comarcal{0, 0, 1, 1, 2, 0}, Pista{0, 0, 1, 1, 4, 0};
	// The variant is drawn from the key's bits from 13 up, so the shift puts the wanted number
	// exactly there.
	const auto Clave = [](uint64_t C) { return C << 13; };
	struct Caso { const TramoDeCarretera* T; uint64_t C; uint8_t Variante; };
	// Pairs such as 81 and 82, 11 and 12, or 44 and 45 sit on either side of a limit. At 64 the
	// result also depends on the ends: 3 when both are large, 2 when one is not.
	const Caso Casos[] = {
		{&Grandes, 29, 1}, {&UnaPequena, 29, 1}, {&Grandes, 64, 3}, {&UnaPequena, 64, 2}, {&Grandes, 81, 2}, {&Grandes, 82, 0},
		{&Nacional, 11, 5}, {&Nacional, 12, 0}, {&Comarcal, 44, 6}, {&Comarcal, 45, 0}, {&Pista, 0, 0},
		{&Grandes, 129, 1}, // only the key's value mod 100 counts
	};
	for (const Caso& C : Casos) EXPECT_EQ(variante_de_tramo(*C.T, Clave(C.C)), C.Variante) << C.C;
}

TEST(CarreterasEnLaCartaTest, DesignationsByCrossSection)
{
	struct Caso { int64_t Clase; bool Grande; uint8_t Variante; uint64_t Id; uint64_t Fila; const char* Texto; uint8_t Color; };
	// Id 535 gives N-100 just as id 0 does, and id 9000 gives the bare TO-1000, so large ids do
	// not run past the series. A class 4 way has no text but still gets a colour.
	const Caso Casos[] = {
		{0, false, 0, 75, 0, "A-76", 0},        {0, false, 1, 76, 0, "AP-1", 0},   {1, false, 0, 0, 0, "N-100", 1},
		{1, false, 5, 535, 0, "N-100", 1},      {2, false, 0, 1, 0, "CM-4001", 2}, {2, false, 6, 1, 25, "CV-3001", 2},
		{3, false, 0, 9000, 0, "TO-1000", 3},   {1, true, 4, 12, 38, "M-40", 1},    {4, false, 0, 5, 0, "", 3},
	};
	for (const Caso& C : Casos)
	{
		DatosDeDenominacion D;
		D.Clase = C.Clase;
		D.GranCiudad = C.Grande;
		D.Variante = C.Variante;
		D.Kilometraje.IdDeCarretera = C.Id;
		D.FilaDeProvincia = C.Fila;
		DenominacionDeVia R;
		denominacion_de_via(R, D);
		EXPECT_EQ(R.Texto, C.Texto);
		EXPECT_EQ(R.Color, C.Color) << C.Texto;
	}
	DenominacionDeVia R;
	texto_por_nivel(R, TramoDeCarretera{0, 0, 1, 1, 5, 0});
	EXPECT_EQ(R, (DenominacionDeVia{"", 1}));
}

TEST(CapasDeLaCartaTest, RoadsClippedAndHigherClassesLast)
{
	// A sheet inside one block still asks the 3 x 3 nodes around it.
	std::vector<std::pair<int64_t, int64_t>> Pedidos;
	// One link crossing the whole sheet (its ends far off on opposite sides) and a track on it.
	const std::vector<TramoDeCarretera> Enlaces = {{-100, 0, 100, 0, 0, 0}, {0, -1, 0, 1, 4, 0}};
	// The callback returns a reference, so even the empty answer must be a vector that outlives
	// the call.
	const std::vector<TramoDeCarretera> Nada;
	std::vector<TramoEnLaCarta> Capa;
	// The return type is spelled out because a deduced one would return a copy of the vector. The
	// sheet covers 25 x 15 km around (16 km, 16 km).
	capa_de_carta_por_celdas(Capa, vista(4, 16000000.0, 16000000.0), 1000, 600,
		[&](int64_t X, int64_t Y) -> const std::vector<TramoDeCarretera>& {
			Pedidos.emplace_back(X, Y);
			return X == 0 && Y == 0 ? Enlaces : Nada;
		});
	EXPECT_EQ(Pedidos.size(), 9u);
	EXPECT_EQ(Pedidos.front(), (std::pair<int64_t, int64_t>{-1, -1}));
	ASSERT_EQ(Capa.size(), 0u); // both links lie outside a sheet 16 km from them
	capa_de_carta_por_celdas(Capa, vista(), 1000, 600, [&](int64_t X, int64_t Y) -> const std::vector<TramoDeCarretera>& {
		return X == 0 && Y == 0 ? Enlaces : Nada;
	});
	ASSERT_EQ(Capa.size(), 2u);
	// The list is in painting order: the track comes first so that the motorway is drawn over it.
	EXPECT_EQ(Capa[0].Clase, 4);
	EXPECT_EQ(Capa[1].Clase, 0);
	EXPECT_NEAR(Capa[1].X0, 0.0, 1e-9); // cut at both borders
	EXPECT_NEAR(Capa[1].X1, 1000.0, 1e-9);
	// The link runs 500 m south of the origin, which is 20 px at 25 m a pixel, below the middle
	// row at 300.
	EXPECT_NEAR(Capa[1].Y0, 300.0 + 20.0, 1e-9);
}

TEST(CapasDeLaCartaTest, TownMarksAndLabels)
{
	// The fifth number is an extent in mm that sets the mark's radius: 500,000 mm is 500 m, or 20
	// px. With an extent of 0 the radius falls back to a fixed size.
	const std::vector<FichaDePueblo> Pueblos = {
		{0, 0, "Villanueva", 999, 0, 0},  {0, 0, "Torrezares", 1000, 0, 2}, {0, 0, "Alcalejo", 1234567, 500000, 3},
		{0, 0, "", 0, 0, 2},              {14000000, 0, "Lejos", 5, 0, 0},
	};
	std::vector<PuebloEnLaCarta> Marcas;
	capa_de_carta_de_pueblos(Marcas, vista(), 1000, 600, Pueblos);
	ASSERT_EQ(Marcas.size(), 4u); // the last lies 60 px off the sheet
	EXPECT_EQ(Marcas[0].Rotulo, "Villanueva (999)");
	EXPECT_EQ(Marcas[1].Rotulo, "Torrezares (1.000)");
	EXPECT_EQ(Marcas[1].Radio, 6.0);
	EXPECT_EQ(Marcas[2].Rotulo, "Alcalejo (1.234.567)");
	EXPECT_DOUBLE_EQ(Marcas[2].Radio, 20.0);
	// A town with no name and no people is marked as unknown: a smaller dot and no label.
	EXPECT_EQ(Marcas[3].Desconocido, 1);
	EXPECT_EQ(Marcas[3].Radio, 3.0);
	EXPECT_TRUE(Marcas[3].Rotulo.empty());
}

TEST(CapasDeLaCartaTest, LeisureMarksMergeWithin10Pixels)
{
	// 2.5 m a pixel: 9 px is 22,500 mm, 10 px is 25,000 mm.
	const VistaDeCarta V = vista(1);
	// Seen from the first place, the second is 9 px away and merges, while the third is exactly 10
	// px away and keeps its own mark.
	const std::vector<LugarDeOcioEnLaCarta> Lugares = {
		{0, 0, 3, "Bolera", 0}, {22500, 0, 4, "Bar", 1}, {0, 25000, 5, "Cine", 0},
	};
	std::vector<MarcaDeOcioEnLaCarta> M;
	capa_de_carta_de_ocio(M, V, 1000, 600, Lugares, 2.5);
	ASSERT_EQ(M.size(), 2u);
	EXPECT_EQ(M[0].Aviso, 1); // merged with the read bar
	EXPECT_EQ(M[0].Nombre, "Bolera");
	// The index points into the list of places, not of marks, so it stays 2 although this is the
	// second mark.
	EXPECT_EQ(M[1].Indice, 2u);
	// The metres per pixel must match the view's step. At 5 m the marks lose their names, and at
	// 25 m the layer is emptied, including what the previous call left in the vector.
	capa_de_carta_de_ocio(M, vista(2), 1000, 600, Lugares, 5.0);
	ASSERT_FALSE(M.empty());
	EXPECT_TRUE(M[0].Nombre.empty());
	capa_de_carta_de_ocio(M, vista(4), 1000, 600, Lugares, 25.0);
	EXPECT_TRUE(M.empty());
}

TEST(CapasDeLaCartaTest, StopsAlongTheRoute)
{
	const std::vector<PuntoPlano> Ruta = {{0, 0}, {100000, 0}, {100000, 100000}};
	std::vector<ParadaEnLaCarta> Paradas;
	// The route is 200 m long, so 0.75 is 150 m along it: all of the first leg and 50 m of the
	// second. The unnamed stop that follows adds nothing.
	parada_en_la_carta(Paradas, 1, Ruta, vista(), 0.75, "Estacion");
	parada_en_la_carta(Paradas, 1, Ruta, vista(), 0.5, "");
	ASSERT_EQ(Paradas.size(), 1u);
	EXPECT_DOUBLE_EQ(Paradas[0].XMm, 100000.0);
	EXPECT_DOUBLE_EQ(Paradas[0].YMm, 50000.0);
	EXPECT_DOUBLE_EQ(Paradas[0].X, 500.0 + 4.0); // 100 m east
	double Rumbo = 0;
	// A fraction past 1 stops at the last point and keeps the heading of the last leg, which runs
	// towards +y.
	const PuntoPlano P = punto_a_fraccion(Ruta, 2.0, &Rumbo);
	EXPECT_EQ(P, (PuntoPlano{100000, 100000}));
	EXPECT_NEAR(Rumbo, M_PI / 2, 1e-12);
}

TEST(RotulosDeViasTest, LabelFitting)
{
	const DenominacionDeVia Corta{"N-301", 1}, Larga{"CM-41051", 2}, Nada{"", 3};
	const auto Ancho = anchura_de_rotulo_de_via;
	const double Separacion = SeparacionDeRotulosDeVia;
	// The sheet's own measures: 8 px a byte and 12 of margin, equal labels 260 px apart.
	struct Medida { const char* Texto; double Ancho; };
	for (const Medida& M : {Medida{"", 12}, Medida{"A-7", 36}, Medida{"N-301", 52}, Medida{"CM-41051", 76}})
		EXPECT_EQ(Ancho(DenominacionDeVia{M.Texto, 0}), M.Ancho) << M.Texto;
	EXPECT_EQ(Separacion, 260.0);
	// The inner function keeps a pointer to the name, so it still works after this helper has
	// returned; the name itself must outlive the labelling call.
	const auto Con = [](const DenominacionDeVia& D) { return [P = &D](const TramoEnLaCarta&) -> const DenominacionDeVia& { return *P; }; };
	std::vector<RotuloDeVia> R;
	// A piece takes a label twice its width: 104 px for a 5-byte name (52 px), 152 px for an 8-byte one.
	rotular_vias_de_carta(R, {pieza(0, 0, 104, 0)}, Con(Corta), Ancho, Separacion, {});
	ASSERT_EQ(R.size(), 1u);
	// The label sits at the middle of the piece, 104 / 2.
	EXPECT_EQ(R[0].X, 52.0);
	EXPECT_EQ(R[0].Texto, "N-301");
	EXPECT_EQ(R[0].Color, 1);
	// One pixel below twice the label's width is already too short. Each call also clears the
	// labels of the one before.
	rotular_vias_de_carta(R, {pieza(0, 0, 103, 0)}, Con(Corta), Ancho, Separacion, {});
	EXPECT_TRUE(R.empty());
	rotular_vias_de_carta(R, {pieza(0, 0, 151, 0)}, Con(Larga), Ancho, Separacion, {});
	EXPECT_TRUE(R.empty());
	rotular_vias_de_carta(R, {pieza(0, 0, 400, 0)}, Con(Nada), Ancho, Separacion, {});
	EXPECT_TRUE(R.empty());
	// Parallel pieces of one road: 200 px apart only the longer gets it, 300 px apart both.
	rotular_vias_de_carta(R, {pieza(0, 0, 300, 0), pieza(0, 200, 400, 200)}, Con(Corta), Ancho, Separacion, {});
	// What counts is the distance between label centres: (150, 0) and (200, 200) are about 206 px
	// apart, under 260. With the second piece at y = 300 it is about 304.
	ASSERT_EQ(R.size(), 1u);
	EXPECT_EQ(R[0].Y, 200.0);
	rotular_vias_de_carta(R, {pieza(0, 0, 300, 0), pieza(0, 300, 400, 300)}, Con(Corta), Ancho, Separacion, {});
	EXPECT_EQ(R.size(), 2u);
	// Motorways go first whatever their length.
	rotular_vias_de_carta(R, {pieza(0, 0, 400, 0, 2), pieza(0, 100, 120, 100, 0)}, Con(Corta), Ancho, Separacion, {});
	// The centres (200, 0) and (60, 100) are about 172 px apart, so only one label fits, and the
	// 120 px motorway beats the 400 px road.
	ASSERT_EQ(R.size(), 1u);
	EXPECT_EQ(R[0].Clase, 0);
	// Only explored spots: the middle is not, 0.4 of the way is.
	rotular_vias_de_carta(R, {pieza(0, 0, 200, 0)}, Con(Corta), Ancho, Separacion, [](const PuntoCarta& P) { return P.X != 100.0; });
	// When the middle is refused, other points of the piece are tried: 0.4 of 200 px is 80.
	ASSERT_EQ(R.size(), 1u);
	EXPECT_DOUBLE_EQ(R[0].X, 80.0);
	rotular_vias_de_carta(R, {pieza(0, 0, 200, 0)}, Con(Corta), Ancho, Separacion, [](const PuntoCarta&) { return false; });
	EXPECT_TRUE(R.empty());
}

TEST(RotulosDeViasTest, TextNeverUpsideDown)
{
	const DenominacionDeVia D{"A-7", 0};
	const auto Texto = [&D](const TramoEnLaCarta&) -> const DenominacionDeVia& { return D; };
	// A narrow fixed width lets each piece below take a label, so only the angle is under test.
	const auto Ancho = [](const DenominacionDeVia&) { return 10.0; };
	struct Caso { double X1, Y1, Angulo; };
	// Angles are turned by half a circle into the range from -90 up to but not including 90. A
	// piece towards (-100, -100) points at -135 degrees and reads at 45, and both vertical
	// directions give -90.
	const Caso Casos[] = {{100, 0, 0}, {-100, 0, 0}, {0, 100, -90}, {0, -100, -90}, {100, 100, 45}, {-100, -100, 45}, {-100, 100, -45}};
	for (const Caso& C : Casos)
	{
		std::vector<RotuloDeVia> R;
		rotular_vias_de_carta(R, {pieza(0, 0, C.X1, C.Y1)}, Texto, Ancho, 260.0, {});
		ASSERT_EQ(R.size(), 1u);
		EXPECT_NEAR(R[0].Angulo, C.Angulo, 1e-9) << C.X1 << "," << C.Y1;
	}
}
