// Direction panels: the "CARTEL|" text, the measures, the composition, the junction
// diagrams, the plates, the pictograms and the painting; and PNG pictures of a few
// panels a tester can open.
#include "Urbanismo/atlas_de_senales.h"
#include "Urbanismo/red_de_celda.h"
#include "Urbanismo/composicion_de_cartel.h"
#include "Urbanismo/descripcion_de_cartel.h"
#include "Urbanismo/esquema_de_cruce.h"
#include "Urbanismo/forma_de_cartel.h"
#include "Urbanismo/paneles_de_salida.h"
#include "Urbanismo/pictogramas_de_cartel.h"
#include "Urbanismo/pintor_de_cartel.h"
#include "Urbanismo/rotulacion_de_destinos.h"

#include "Platform/Png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <unistd.h>

using namespace mulvo::escena;

namespace
{
	// The exit panels as the exit dressing calls them.
	DescripcionDeCartel enlace(const std::string& Numero, const FilaDeCartel& Fila, const std::vector<RamaDeSalida>& Ramas, const std::string& Texto,
	                           bool bEnLaSalida)
	{
		// The struct keeps the addresses of the arguments, so it is built and called in one
		// expression while they are all alive; the panel comes back by value.
		return cartel_de_enlace{&Numero, &Fila, &Ramas}(Texto, bEnLaSalida);
	}
	DescripcionDeCartel bifurcacion(const std::string& Numero, const std::vector<RamaDeSalida>& Ramas, const std::string& Texto)
	{
		// No row is passed here, unlike in enlace: the split panel makes its own from the
		// branches.
		return cartel_de_salida{&Numero, &Ramas}(Texto);
	}

	// Fields other than the town keep their defaults: no arrow, no plates, bearing 0. Tests set
	// what they need on the returned copy.
	LineaDeCartel linea(std::string Destino)
	{
		LineaDeCartel L;
		L.Destino = std::move(Destino);
		return L;
	}

	// Tipo stays at its default of 0, an ordinary row of lines. Rows of another kind (1 for a
	// band, 2 for a junction diagram, 3 for lanes) are built by hand in the tests.
	FilaDeCartel fila(std::vector<LineaDeCartel> Lineas, uint8_t Esquema = 0)
	{
		FilaDeCartel F;
		F.Esquema = Esquema;
		F.Lineas = std::move(Lineas);
		return F;
	}

	// HaciaAutovia defaults to 0, a branch onto other roads. That flag decides whether the panel
	// at the exit turns white, so tests about colour must set it.
	RamaDeSalida rama(uint8_t Color, std::string Designacion, std::vector<std::string> Destinos, uint8_t HaciaAutovia = 0)
	{
		RamaDeSalida R;
		R.Color = Color;
		R.Designacion = std::move(Designacion);
		R.Destinos = std::move(Destinos);
		R.HaciaAutovia = HaciaAutovia;
		return R;
	}

	// The meaning of Texto depends on Tipo: the tests give 15 a whole "CARTEL|" text, and 12 the
	// plain letters of the sign.
	SenalEnCelda senal(uint8_t Tipo, std::string Texto)
	{
		SenalEnCelda S;
		S.Tipo = Tipo;
		S.Texto = std::move(Texto);
		return S;
	}
}

TEST(TextoDeCartelTest, WritesAndReadsLeniently)
{
	// The header fields are the letter size, Holgado, Punta, the title and the minimum width. The
	// title is empty here, hence the two bars in a row.
	EXPECT_EQ(escribir_cartel({}), "CARTEL|400|1|0||0");
	EXPECT_EQ(DescripcionDeCartel::DesdeClave("CARTEL|400|1|0||0"), DescripcionDeCartel{});

	struct Caso { const char* Texto; double Tamano; bool Holgado; size_t Filas; };
	// Numbers are read by picking out digits, and a minus anywhere negates: "2a5" gives 25 and
	// "4-0" gives -40. A wrong first word, even in lower case, discards the whole text, rows
	// included, while a short header loses just the header values.
	const Caso Casos[] = {
		{"CARTEL|", 400, true, 0},
		{"CARTEL|\n~3|0|0|0|||\n~1|0|0|0|a|b|", 400, true, 2}, // short header: defaults, rows still read
		{"cartel|300|0|0||0\n~3|0|0|0|||", 400, true, 0},      // not a panel text
		{"CARTEL|2a5|0|0||0", 25, false, 0},
		{"CARTEL|-40|1|0||0", -40, true, 0},
		{"CARTEL|4-0|1|0||0", -40, true, 0},
		{"", 400, true, 0},
		{"CARTEL", 400, true, 0},
	};
	for (const Caso& C : Casos)
	{
		const DescripcionDeCartel D = DescripcionDeCartel::DesdeClave(C.Texto);
		SCOPED_TRACE(C.Texto);
		EXPECT_EQ(D.Tamano, C.Tamano);
		EXPECT_EQ(D.Holgado, C.Holgado);
		EXPECT_EQ(D.Filas.size(), C.Filas);
	}
	// Tipo is one byte and the number is not clamped: 300 - 256 = 44.
	EXPECT_EQ(DescripcionDeCartel::DesdeClave("CARTEL|400|1|0||0\n~300|0|0|0|||").Filas.at(0).Tipo, 44);

	// A short row is still a row, all zero; a four-field line is dropped, so is a line before any row.
	const DescripcionDeCartel D = DescripcionDeCartel::DesdeClave("CARTEL|400|1|0||0\n1|0||A|\n~2|1\n0|0||B\n0|0||C|\n\n");
	ASSERT_EQ(D.Filas.size(), 1u);
	// The 2 in "~2|1" is lost as well: a row with missing fields does not keep the ones it has.
	EXPECT_EQ(D.Filas[0].Tipo, 0);
	ASSERT_EQ(D.Filas[0].Lineas.size(), 1u);
	EXPECT_EQ(D.Filas[0].Lineas[0].Destino, "C");

	FilaDeCartel F;
	F.Escudo = 3;
	F.Carriles = {{0.25, 1}, {0.75, 4}};
	const std::string T = escribir_fila_de_cartel(F);
	// Shield and lanes share the last field, split by semicolons. A lane is written as
	// arrow@position in thousandths, so {0.25, 1} becomes "1@250".
	EXPECT_EQ(T, "~0|0|0|0|||E3;1@250,4@750");
	EXPECT_EQ(leer_fila_de_cartel(T), F);
	EXPECT_EQ(escribir_fila_de_cartel(FilaDeCartel{}), "~0|0|0|0|||");
	// P sets the roundabout and E the shield. The lane "x" has no @ and is dropped without
	// spoiling its neighbour, and 3@1000 ends at position 1000 / 1000 = 1.
	const FilaDeCartel G = leer_fila_de_cartel("~2|0|0|0|||P2;E5;x,3@1000");
	EXPECT_EQ(G.Glorieta, 2);
	EXPECT_EQ(G.Escudo, 5);
	ASSERT_EQ(G.Carriles.size(), 1u);
	EXPECT_EQ(G.Carriles[0].Posicion, 1.0);

	LineaDeCartel L;
	L.Salida = true;
	L.Pictograma = 3;
	// The second field starts with the Secundaria digit; letters after it carry the exit flag and
	// the pictogram, so neither needs a field of its own.
	EXPECT_EQ(escribir_linea_de_cartel(L), "0|0sg|||");
	LineaDeCartel K;
	// A plate is split at its first colon, so its text may hold more of them: "0:A-7:Murcia" is
	// colour 0 with the text "A-7:Murcia". The "x" has no colon and gives no plate.
	ASSERT_TRUE(leer_linea_de_cartel("0|1kr|0:A-7:Murcia,x|D|F|-30", K));
	EXPECT_TRUE(K.Secundaria);
	EXPECT_FALSE(K.Salida);
	EXPECT_EQ(K.Pictograma, 6);
	ASSERT_EQ(K.Placas.size(), 1u);
	EXPECT_EQ(K.Placas[0].Texto, "A-7:Murcia");
	EXPECT_EQ(K.Rumbo, -30);
	// Four fields are too few. The false returned here is what a caller can go by to drop the
	// line.
	EXPECT_FALSE(leer_linea_de_cartel("0|0||D", K));

	// N separators give N + 1 pieces, empty ones included. The field counts above rest on this:
	// "0|0||C|" has five fields because the piece after the last bar counts.
	EXPECT_EQ(partir_texto("", '|'), std::vector<std::string>{""});
	EXPECT_EQ(partir_texto("a||b|", '|'), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(TextoDeCartelTest, GeneratedDescriptionsRoundTrip)
{
	// A fixed seed and plain remainders, not a library distribution, give the same 200
	// descriptions on every platform, so a failure can be repeated.
	std::mt19937 R(81);
	// Gives 0 to Tope - 1. Tope must be above zero, since it is the divisor.
	const auto n = [&R](int Tope) { return int(R() % unsigned(Tope)); };
	// None of these names holds a bar, a comma or a line break, which separate parts of the panel
	// text and would split a name on reading. The accented ones check that multi-byte letters
	// survive.
	const char* Nombres[] = {"", "Murcia", "LA VEGA", "Ávila", "A-7", "10 km", "Peñíscola"};
	for (int Vuelta = 0; Vuelta < 200; ++Vuelta)
	{
		DescripcionDeCartel D;
		D.Tamano = 100 + n(500);
		D.Holgado = n(2);
		D.Punta = uint8_t(n(3));
		D.Titulo = Nombres[n(7)];
		D.AnchoMinimo = n(3000);
		// The count is drawn once and then counted down, giving 0 to 3 rows; panels with no rows,
		// rows with no lines and lines with no plates all come up this way.
		for (int I = n(4); I-- > 0;)
		{
			FilaDeCartel F;
			F.Tipo = uint8_t(n(5)), F.Esquema = uint8_t(n(6)), F.Centrada = n(2), F.Flecha = uint8_t(n(11));
			F.TextoIzquierdo = Nombres[n(7)], F.TextoDerecho = Nombres[n(7)];
			// Zero is drawn on purpose most of the time, so rows with and without the optional
			// last field are both common.
			F.Escudo = n(3) ? 0 : n(16), F.Glorieta = n(3) ? 0 : n(3);
			// Positions are whole thousandths, the step the text stores. A finer value would be
			// rounded in writing and the comparison below would fail.
			for (int C = n(3); C-- > 0;) F.Carriles.push_back({n(1001) * 0.001, uint8_t(n(11))});
			for (int J = n(4); J-- > 0;)
			{
				LineaDeCartel L;
				L.Flecha = uint8_t(n(11)), L.Destino = Nombres[n(7)], L.TextoFinal = Nombres[n(7)];
				L.Secundaria = n(2), L.Salida = n(2), L.Rumbo = n(2) ? 0 : n(720) - 360, L.Pictograma = uint8_t(n(7));
				for (int P = n(3); P-- > 0;) L.Placas.push_back({uint8_t(n(6)), Nombres[n(7)]});
				F.Lineas.push_back(std::move(L));
			}
			D.Filas.push_back(std::move(F));
		}
		// The written text is printed on failure, which is enough to replay the case through
		// DesdeClave alone.
		ASSERT_EQ(DescripcionDeCartel::DesdeClave(escribir_cartel(D)), D) << escribir_cartel(D);
	}
}

TEST(MetricaDeCartelTest, PanelsLinesAndRows)
{
	DescripcionDeCartel D;
	D.AnchoMinimo = 900;
	// With no rows the minimum width is the whole content width. It does not make a plate by
	// itself: composing such a panel still gives an empty one.
	EXPECT_EQ(ancho_de_contenido(D), 900);

	const MetricaDeCartel M = metrica_de_cartel(D);
	EXPECT_DOUBLE_EQ(M.Relleno, 400.0 * 2 / 3);
	const MedidaDeLinea Vacia = medir_linea_de_cartel(LineaDeCartel{}, M);
	EXPECT_EQ(Vacia.Ancho, 0);
	// A line without text keeps its full letter height of 400, so it still takes up room in its
	// row. A secondary line is three quarters of that, 300.
	EXPECT_EQ(Vacia.Alto, 400);
	LineaDeCartel Secundaria;
	Secundaria.Secundaria = true;
	EXPECT_EQ(medir_linea_de_cartel(Secundaria, M).Alto, 300);

	FilaDeCartel Carriles;
	Carriles.Tipo = 3;
	EXPECT_DOUBLE_EQ(medir_fila(Carriles, M).Ancho, 440); // an empty lane row is one lane
	Carriles.Carriles = {{0.2, 1}, {0.8, 4}};
	const double Dos = medir_fila(Carriles, M).Ancho;
	// The width comes from the number of lanes: other positions, other arrows and an added line
	// leave it at 2 * 440 = 880.
	Carriles.Carriles = {{0.9, 2}, {0.1, 8}};
	Carriles.Lineas = {linea("Murcia")};
	EXPECT_EQ(medir_fila(Carriles, M).Ancho, Dos);
	EXPECT_DOUBLE_EQ(Dos, 880);

	// A row arrow beside the line, or in the band below when centred.
	FilaDeCartel F = fila({linea("Murcia")});
	F.Flecha = 1;
	const double W = medir_linea_de_cartel(F.Lineas[0], M).Ancho;
	const MedidaDeFila Al = medir_fila(F, M);
	// Beside the line, the arrow adds a gap of 0.6 * 400 = 240 and its own width of 0.62 * 600 =
	// 372. At 600 it is taller than the 400 of the text, so it sets the height of the row.
	EXPECT_DOUBLE_EQ(Al.Ancho, W + 0.6 * 400 + 0.62 * 600);
	EXPECT_DOUBLE_EQ(Al.Alto, 600);
	F.Centrada = true;
	const MedidaDeFila Ce = medir_fila(F, M);
	EXPECT_DOUBLE_EQ(Ce.Ancho, W);
	// Centred, the arrow goes under the text: the width falls back to that of the line, and the
	// heights add up with 0.6 of the separation between them.
	EXPECT_DOUBLE_EQ(Ce.Alto, 400 + 600 + 0.6 * M.Separacion);
	EXPECT_GT(ancho_de_texto("MURCIA", 400), ancho_de_texto("MURCI", 400));
	EXPECT_EQ(ancho_de_texto("", 400), 0);
}

TEST(ComponerCartelTest, RectangularAndPointedPanels)
{
	DescripcionDeCartel D;
	D.Filas = {fila({linea("Murcia")})};
	const ComposicionDeCartel C = medir_panel(D);
	// This is the padding that counts for the panel's width, 120 more than the metric's own
	// Relleno of 266.67.
	EXPECT_NEAR(C.RellenoDeFila, 386.67, 0.01);
	const PanelDeCartel P = componer_cartel(D);
	// Sixteen points is the outline of a plain rectangular plate, the figure the stepped outline
	// further down is compared with.
	EXPECT_EQ(P.Contorno.size(), 16u);
	EXPECT_NEAR(P.Ancho, ancho_de_texto("Murcia", 400) + 2 * C.RellenoDeFila, 1e-9);
	// Outline points are fractions of the panel's size, not lengths. The slack is for rounding
	// alone.
	for (const PuntoDeCartel& Q : P.Contorno)
	{
		EXPECT_GE(Q.X, -1e-12);
		EXPECT_LE(Q.X, 1 + 1e-12);
	}

	DescripcionDeCartel Punta;
	Punta.Punta = 1;
	Punta.Filas = {fila({linea("A")}), fila({linea("B"), linea("C")}), fila({linea("D")})};
	const PanelDeCartel Q = componer_cartel(Punta);
	ASSERT_GE(Q.Contorno.size(), 2u);
	// A pointed outline runs from (0, 0) to (0, 1) along the side with the points, and its ends
	// are not joined by a repeated point.
	EXPECT_EQ(Q.Contorno.front().X, 0);
	EXPECT_EQ(Q.Contorno.front().Y, 0);
	EXPECT_EQ(Q.Contorno.back().X, 0);
	EXPECT_NEAR(Q.Contorno.back().Y, 1, 1e-12);
	int Puntas = 0;
	// Each row has its own tip, and tips lie at exactly 1, so an exact comparison counts them. The
	// row with two lines still gives one tip: 3 rows, 3 tips.
	for (const PuntoDeCartel& K : Q.Contorno) Puntas += K.X == 1.0;
	EXPECT_EQ(Puntas, 3);

	// A single box is centred and its band only as wide as the box: the outline steps in.
	DescripcionDeCartel Caja;
	FilaDeCartel B;
	B.Tipo = 1;
	B.TextoIzquierdo = "1000 m";
	Caja.Filas = {B, fila({linea("Cartagena"), linea("Lorca")})};
	EXPECT_GT(componer_cartel(Caja).Contorno.size(), 16u);
}

TEST(ComponerCartelTest, EmptyPanelHasNoPlate)
{
	// Four ways to have nothing to show: no rows, no rows with a pointed end, a minimum width
	// alone, and a row whose letters have size 0.
	for (const char* T : {"CARTEL|", "CARTEL|400|1|1||0", "CARTEL|400|1|0||900", "CARTEL|0|1|0||0\n~0|0|0|0|||\n0|0||Murcia|"})
	{
		SCOPED_TRACE(T);
		const PanelDeCartel P = componer_cartel(DescripcionDeCartel::DesdeClave(T));
		EXPECT_EQ(P.Ancho, 0);
		EXPECT_EQ(P.Alto, 0);
		EXPECT_TRUE(P.Contorno.empty());
		EXPECT_TRUE(P.Elementos.empty());
		const FormaDeSenal F = medida_de_rotulo(senal(15, T), false);
		EXPECT_EQ(F.Ancho, 0);
		EXPECT_TRUE(F.Contorno.empty());
		// Anadir refuses the sign with -1 and must leave no trace: an entry or index kept for it
		// would point at a picture that was never placed.
		Atlas A;
		EXPECT_EQ(A.Anadir(senal(15, T)), -1);
		EXPECT_TRUE(A.Entradas.empty());
		EXPECT_TRUE(A.Indices.empty());
	}
}

TEST(EsquemaDeCruceTest, PanelsWithoutRows)
{
	// A diagram with no rows keeps no groups and still gets its plate and border.
	const EsquemaDeCruce E = preparar_panel(DescripcionDeCartel{});
	// Called directly, preparar_panel does not check for emptiness: it makes the plate and border
	// even here, where componer_cartel gives an empty panel.
	EXPECT_TRUE(E.Salidas.empty());
	EXPECT_EQ(E.Forma, 0);
	ASSERT_GE(E.Panel.Elementos.size(), 2u);
	EXPECT_EQ(E.Panel.Elementos[0].Tipo, 0);
	EXPECT_EQ(E.Panel.Elementos[1].Tipo, 1);
	// Measured in rows, even with a pointed end: the content's width, the title's height, no point.
	for (const uint8_t Punta : {uint8_t(0), uint8_t(1)})
	{
		SCOPED_TRACE(int(Punta));
		DescripcionDeCartel D;
		D.Punta = Punta;
		D.Titulo = "NORTE";
		D.AnchoMinimo = 3000;
		const ComposicionDeCartel C = medir_panel(D);
		EXPECT_DOUBLE_EQ(C.Panel.Ancho, ancho_de_contenido(D));
		EXPECT_DOUBLE_EQ(C.Panel.Alto, C.AltoDeTitulo);
		// Punta = 1 would normally reserve width for the tip; without rows there is nothing to
		// point, so none is reserved.
		EXPECT_EQ(C.AnchoDeFlecha, 0.0);
	}
}

TEST(EsquemaDeCruceTest, GroupsByBearingAndFrames)
{
	DescripcionDeCartel D;
	FilaDeCartel F;
	F.Tipo = 2;
	// Bearings go to the nearest multiple of 45: 40, 50 and 23 become 45, while 22 and -22 become
	// 0. 22 and 23 sit on either side of the limit at 22.5.
	for (const int32_t R : {40, 50, 22, 23, -22, 270})
	{
		LineaDeCartel L = linea("X");
		L.Rumbo = R;
		F.Lineas.push_back(L);
	}
	D.Filas = {F};
	const EsquemaDeCruce E = preparar_panel(D);
	ASSERT_EQ(E.Salidas.size(), 3u);
	// Groups keep the order in which they first appear, not that of the angle, so 45 comes before
	// 0.
	EXPECT_EQ(E.Salidas[0].Rumbo, 45);
	EXPECT_EQ(E.Salidas[0].Lineas.size(), 3u);
	EXPECT_EQ(E.Salidas[1].Rumbo, 0);
	EXPECT_EQ(E.Salidas[1].Lineas.size(), 2u);
	EXPECT_EQ(E.Salidas[2].Rumbo, 270);
	const PanelDeCartel P = componer_cartel(D);
	EXPECT_EQ(P.Ancho, E.Panel.Ancho);
	// For a diagram the content width is already that of the finished panel, so the measuring and
	// composing paths must agree exactly.
	EXPECT_EQ(ancho_de_contenido(D), P.Ancho);
	EXPECT_EQ(P.Contorno.size(), 16u);
	ASSERT_GE(P.Elementos.size(), 2u);
	EXPECT_EQ(P.Elementos[0].Tipo, 0);
	EXPECT_EQ(P.Elementos[1].Tipo, 1);
	// Everything lies inside the frame.
	const double F0 = E.Metrica.Relleno + E.Metrica.GrosorDeBorde + E.Metrica.SangriaDeBorde;
	// The plate and its border are elements 0 and 1 and lie outside this frame, so the check
	// starts at 2. Half the stroke width is allowed because a stroke spreads to both sides of its
	// points.
	for (size_t I = 2; I < P.Elementos.size(); ++I)
		for (const PuntoDeCartel& Q : P.Elementos[I].Puntos)
		{
			EXPECT_GE(Q.X, F0 - P.Elementos[I].Grosor / 2 - 1e-6);
			EXPECT_LE(Q.Y, P.Alto - F0 + P.Elementos[I].Grosor / 2 + 1e-6);
		}
}

TEST(FormaDeCartelTest, PlatesOfPanelsAndLetteredSigns)
{
	struct Caso { double AnchoMinimo; uint8_t Punta; int Filas; bool Holgado; float Ancho; int32_t Postes; float Poste; };
	// Panel lengths are ten times those of the sign, so 1190 becomes 119. From 1200 on there are
	// two posts. A width of -1 or a post count of 0 means that the value is not checked in that
	// case.
	const Caso Casos[] = {
		{1190, 0, 1, true, 119, 1, 200}, {1200, 0, 1, true, 120, 2, 200}, {1200, 0, 1, false, 120, 2, 180},
		{0, 1, 1, true, -1, 0, 220},     {0, 1, 2, false, -1, 0, 170},   {0, 2, 3, true, -1, 0, 170},
	};
	for (const Caso& C : Casos)
	{
		DescripcionDeCartel D;
		D.AnchoMinimo = C.AnchoMinimo;
		D.Punta = C.Punta;
		D.Holgado = C.Holgado;
		// Rows without lines add no text width, so the minimum width alone decides the size, yet
		// they are enough for the panel to get a plate.
		for (int I = 0; I < C.Filas; ++I) D.Filas.push_back(fila({}));
		const FormaDeSenal F = medida_de_rotulo(senal(15, escribir_cartel(D)), true);
		SCOPED_TRACE(escribir_cartel(D));
		if (C.Ancho > 0) { EXPECT_FLOAT_EQ(F.Ancho, C.Ancho); }
		if (C.Postes > 0) { EXPECT_EQ(F.Postes, C.Postes); }
		EXPECT_EQ(F.AlturaDePoste, C.Poste);
		EXPECT_GT(F.Alto, 0);
	}
	// Seven letters of 5.6 less the last gap of 1.6 make 37.6, and the margin of 12 gives 49.6.
	// Scaled from a height of 18 to 60, that is 49.6 * 60 / 18 = 165.33.
	const FormaDeSenal Siete = medida_de_rotulo(senal(12, "ABCDEFG"), false);
	EXPECT_NEAR(Siete.Ancho, 165.33, 0.01);
	EXPECT_NEAR(Siete.Alto, 60, 1e-4);
	EXPECT_EQ(Siete.Postes, forma_de_senal(12, false).Postes);
	// These kinds have a fixed plate: fourteen letters leave the size given by forma_de_senal
	// unchanged.
	for (uint8_t T = 38; T <= 43; ++T)
	{
		EXPECT_EQ(medida_de_rotulo(senal(T, "ABCDEFGHIJKLMN"), true).Ancho, forma_de_senal(T, true).Ancho);
		EXPECT_EQ(medida_de_rotulo(senal(T, "ABCDEFGHIJKLMN"), false).Alto, forma_de_senal(T, false).Alto);
	}
	// Fields: two give a main and a last field, three a main (the second), 8 more and a last.
	EXPECT_DOUBLE_EQ(medida_de_senal_de_texto("AB|CD")[0], 2 * 5.6 - 1.6 + 2 * 5.6 + 3.4 + 12);
	// The first field adds a flat 8 whatever its letters. The last costs 5 plus its own width, so
	// an empty one still costs 5: 9.6 + 8 + 5 + 12 = 34.6.
	EXPECT_DOUBLE_EQ(medida_de_senal_de_texto("x|AB|")[0], 2 * 5.6 - 1.6 + 8 + 5 + 12);
	EXPECT_DOUBLE_EQ(medida_de_senal_de_texto("")[1], 18);
	EXPECT_EQ(lineas_de_senal_de_texto("a|\n\nb").size(), 2u);
}

TEST(PictogramasDeCartelTest, ClippingFlagsAndPictures)
{
	const std::vector<PuntoDeCartel> Cuadrado = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
	// The three numbers A, B, C keep the side where A * x + B * y <= C. Here x + y <= 1 leaves a
	// triangle; the two corners on the cutting line must not come out twice, or there would be
	// more than 3 points.
	EXPECT_EQ(recortar_poligono(Cuadrado, 1, 1, 1).size(), 3u);
	EXPECT_EQ(recortar_poligono(Cuadrado, 1, 0, 0.5).size(), 4u);
	EXPECT_TRUE(recortar_poligono(Cuadrado, 1, 0, -1).empty());

	struct Caso { int32_t Numero; size_t Elementos; };
	// A number as high as 40 is accepted too and draws as many elements as 7 and 15 do.
	for (const Caso C : {Caso{7, 8}, Caso{15, 8}, Caso{40, 8}, Caso{6, 2}, Caso{1, 5}, Caso{8, 3}, Caso{9, 4}})
	{
		std::vector<ElementoDeCartel> E;
		escudo_de_fila(E, C.Numero, 0, 0, 100);
		EXPECT_EQ(E.size(), C.Elementos) << C.Numero;
	}
	// The box is a named variable because the outline and band helpers keep its address; it has to
	// outlive Franja, which is called several times below.
	const CajaDeEscudo Caja{0, 80, 0, 100};
	const std::vector<PuntoDeCartel> Escudo = contorno_de_escudo{&Caja}(1);
	ASSERT_EQ(Escudo.size(), 15u);
	EXPECT_DOUBLE_EQ(Escudo[2].Y, 40.0); // the sides reach down to 40 % of the height
	EXPECT_NEAR(Escudo[8].Y, 0.0, 1e-9); // the bottom of the half-ellipse
	// A band that misses the shield adds nothing; one across it adds its polygon.
	std::vector<ElementoDeCartel> Bandas;
	const franja_de_escudo Franja{contorno_de_escudo{&Caja}(0.88), &Caja, &Bandas};
	// Band limits are fractions of the box, so 1.2 to 1.5 starts beyond its edge and clipping
	// leaves nothing to add.
	Franja(1.2, 1.5, 0, 1, {});
	EXPECT_TRUE(Bandas.empty());
	Franja(0, 1, 0.4, 0.6, {});
	EXPECT_EQ(Bandas.size(), 1u);
	// A stroke is dark, its width scaled, its points taken over.
	const double Escala = 50;
	std::vector<PuntoDeCartel> Trazo = {{0, 0}, {1, 1}};
	// The width is a fraction of Escala, 0.1 * 50 = 5, while the points are stored as given.
	trazo_de_cartel{&Escala, &Bandas}(std::move(Trazo), 0.1);
	ASSERT_EQ(Bandas.size(), 2u);
	EXPECT_EQ(Bandas[1].Tipo, 4);
	EXPECT_DOUBLE_EQ(Bandas[1].Grosor, 5.0);
	EXPECT_EQ(Bandas[1].Puntos.size(), 2u);
	EXPECT_TRUE(Trazo.empty());
	EXPECT_DOUBLE_EQ(Bandas[1].Color.R, 22.0);

	// Lines elsewhere use codes up to 6. Zero and the codes past that have no picture, and must
	// fall back to the bare tile and not read beyond a table.
	for (const uint8_t Codigo : {uint8_t(0), uint8_t(7), uint8_t(200)})
	{
		std::vector<ElementoDeCartel> E;
		pictograma_de_servicio(E, Codigo, 0, 0, 100, {});
		EXPECT_EQ(E.size(), 1u); // the tile alone
	}
	std::vector<ElementoDeCartel> Salida;
	simbolo_de_salida(Salida, 0, 0, 100, {});
	EXPECT_EQ(Salida.size(), 3u);
}

TEST(NombreDeDestinoTest, CaseOfPiecesAndSmallWords)
{
	struct Caso { const char* Nombre; bool Mayusculas; const char* Sale; };
	// Words end at spaces and hyphens but not at an apostrophe, hence "L'alfàs". In Latin-1, × and
	// ÷ lie 32 apart among the accented letters, just as a capital and its small letter do, so a
	// plain shift would turn one into the other.
	for (const Caso& C : {
	         Caso{"LA VEGA-DE DOÑA ANA", false, "La Vega-de Doña Ana"},
	         Caso{"VILLAR DE LA SIERRA", false, "Villar de la Sierra"},
	         Caso{"san martín de los olivos", true, "SAN MARTÍN DE LOS OLIVOS"},
	         Caso{"ÁGUILAS", false, "Águilas"},
	         Caso{"EL ÉJIDO", false, "El Éjido"},        // a small word first is capitalised
	         Caso{"  DE  LA ", false, "  De  la "},      // empty pieces keep their separators
	         Caso{"L'ALFÀS DEL PI", false, "L'alfàs del Pi"},
	         Caso{"12 ÷ × Ω", true, "12 ÷ × Ω"},         // signs and other scripts pass through
	         Caso{"", true, ""},
	         Caso{"-", false, "-"},
	     })
		EXPECT_EQ(nombre_de_destino(C.Nombre, C.Mayusculas), C.Sale) << C.Nombre;
}

TEST(PanelesDeSalidaTest, ExitRowsAndPanels)
{
	// One branch with three towns fills the three lines; only the first carries the plate.
	const FilaDeCartel Una = fila_de_salida({rama(2, "MU-30", {"CARTAGENA", "LA UNION", "PORTMAN"})});
	EXPECT_EQ(Una.Tipo, 0);
	EXPECT_EQ(Una.Esquema, 0);
	EXPECT_FALSE(Una.Centrada);
	EXPECT_EQ(Una.Flecha, 6);
	ASSERT_EQ(Una.Lineas.size(), 3u);
	EXPECT_EQ(Una.Lineas[0].Placas, (std::vector<PlacaDeRuta>{{2, "MU-30"}}));
	EXPECT_EQ(Una.Lineas[0].Destino, "Cartagena");
	EXPECT_TRUE(Una.Lineas[1].Placas.empty());
	// "La" keeps its capital because it opens the name; inside a name it would be "la".
	EXPECT_EQ(Una.Lineas[1].Destino, "La Union");
	EXPECT_EQ(Una.Lineas[2].Destino, "Portman");

	// Two branches: one line each, plate and first town, later towns left out; a branch
	// without a plate or without a town gives a line without it; at most three lines.
	const FilaDeCartel Dos = fila_de_salida({rama(0, "A-7", {"ALMERIA", "LORCA"}), rama(1, "", {"TOTANA"})});
	ASSERT_EQ(Dos.Lineas.size(), 2u);
	EXPECT_EQ(Dos.Lineas[0].Placas, (std::vector<PlacaDeRuta>{{0, "A-7"}}));
	EXPECT_EQ(Dos.Lineas[0].Destino, "Almeria");
	EXPECT_TRUE(Dos.Lineas[1].Placas.empty());
	EXPECT_EQ(Dos.Lineas[1].Destino, "Totana");
	EXPECT_EQ(fila_de_salida({rama(1, "N-340", {})}).Lineas[0].Destino, "");
	EXPECT_EQ(fila_de_salida({rama(1, "A", {}), rama(1, "B", {}), rama(1, "C", {}), rama(1, "D", {})}).Lineas.size(), 3u);
	EXPECT_TRUE(fila_de_salida({}).Lineas.empty());

	// The advance panels: the band (distance left, exit number right) over the row as given.
	const std::vector<RamaDeSalida> Local = {rama(1, "RM-2", {"ALHAMA DE MURCIA"})};
	const FilaDeCartel Fila = fila_de_salida(Local);
	const DescripcionDeCartel Aviso = enlace("651", Fila, Local, "1000 m", false);
	EXPECT_EQ(Aviso.Tamano, 400);
	EXPECT_TRUE(Aviso.Holgado);
	EXPECT_EQ(Aviso.Punta, 0);
	EXPECT_TRUE(Aviso.Titulo.empty());
	EXPECT_EQ(Aviso.AnchoMinimo, 0);
	ASSERT_EQ(Aviso.Filas.size(), 2u);
	EXPECT_EQ(Aviso.Filas[0].Tipo, 1);
	EXPECT_EQ(Aviso.Filas[0].Esquema, 0);
	EXPECT_EQ(Aviso.Filas[0].TextoIzquierdo, "1000 m");
	EXPECT_EQ(Aviso.Filas[0].TextoDerecho, "651");
	// Comparing the whole row shows that an advance panel leaves it untouched: not centred, not
	// recoloured, names still in mixed case.
	EXPECT_EQ(Aviso.Filas[1], Fila);

	// At the exit: centred; leaving the motorway for other roads, white and in capitals.
	const DescripcionDeCartel Final = enlace("651", Fila, Local, "", true);
	ASSERT_EQ(Final.Filas.size(), 2u);
	EXPECT_TRUE(Final.Filas[1].Centrada);
	// No branch in Local leads to a motorway, so the band and the row change scheme together.
	EXPECT_EQ(Final.Filas[0].Esquema, 1);
	EXPECT_EQ(Final.Filas[1].Esquema, 1);
	EXPECT_EQ(Final.Filas[1].Lineas[0].Destino, "ALHAMA DE MURCIA");
	EXPECT_EQ(Final.Filas[1].Lineas[0].Placas, Fila.Lineas[0].Placas);
	std::vector<RamaDeSalida> ConAutovia = Local;
	// One motorway branch is enough to keep the panel blue and the names in mixed case. The lines
	// shown still come from Fila, so this branch affects the scheme and is not listed.
	ConAutovia.push_back(rama(0, "A-7", {"GRANADA"}, 1));
	const DescripcionDeCartel Azul = enlace("651", Fila, ConAutovia, "", true);
	EXPECT_TRUE(Azul.Filas[1].Centrada);
	EXPECT_EQ(Azul.Filas[0].Esquema, 0);
	EXPECT_EQ(Azul.Filas[1].Lineas[0].Destino, "Alhama de Murcia");
	// A row without lines is left out, and the band stays.
	EXPECT_EQ(enlace("651", FilaDeCartel{}, Local, "500 m", true).Filas.size(), 1u);

	// The split panel builds its row from the branches: centred, no arrow.
	const std::vector<RamaDeSalida> Ramas = {rama(0, "A-30", {"CARTAGENA"}, 1), rama(0, "A-7", {"ALICANTE"}, 1)};
	const DescripcionDeCartel Bifurcacion = bifurcacion("1", Ramas, "500 m");
	ASSERT_EQ(Bifurcacion.Filas.size(), 2u);
	EXPECT_EQ(Bifurcacion.Filas[0].TextoIzquierdo, "500 m");
	EXPECT_EQ(Bifurcacion.Filas[0].TextoDerecho, "1");
	// The expected row is the exit row with two changes, so a later change to how exit rows pick
	// their towns reaches this check by itself.
	FilaDeCartel Esperada = fila_de_salida(Ramas);
	Esperada.Centrada = true;
	Esperada.Flecha = 0;
	EXPECT_EQ(Bifurcacion.Filas[1], Esperada);
	EXPECT_EQ(fila_de_destinos(Ramas), Esperada);
	EXPECT_EQ(bifurcacion("1", {}, "").Filas.size(), 1u);

	// Every panel is written and read back unchanged, and composes to a plate.
	for (const DescripcionDeCartel* D : {&Aviso, &Final, &Azul, &Bifurcacion})
	{
		EXPECT_EQ(DescripcionDeCartel::DesdeClave(escribir_cartel(*D)), *D);
		EXPECT_GT(componer_cartel(*D).Ancho, 0);
	}

	// A two-line place panel: kind 512, flag 1, the upper text (when given) in style 4 over the main
	// one in style 11; as a sign's row green, centred, the upper text smaller.
	const PanelDeDosLineas DosLineas = panel_de_dos_lineas("PROVINCIA DE", "ALICANTE");
	EXPECT_EQ(DosLineas.Tipo, 512);
	EXPECT_EQ(DosLineas.Bandera, 1);
	const std::vector<PanelDeDosLineas::Renglon> Renglones{{"PROVINCIA DE", 4}, {"ALICANTE", 11}};
	EXPECT_EQ(DosLineas.Filas, Renglones);
	const std::vector<PanelDeDosLineas::Renglon> Solo{{"REGION DE MURCIA", 11}};
	// An empty upper text leaves out its line altogether; it does not leave a blank one above the
	// name.
	EXPECT_EQ(panel_de_dos_lineas("", "REGION DE MURCIA").Filas, Solo);
	const FilaDeCartel Provincia = DosLineas.Fila();
	EXPECT_EQ(Provincia.Tipo, 0);
	EXPECT_EQ(Provincia.Esquema, 2);
	EXPECT_TRUE(Provincia.Centrada);
	ASSERT_EQ(Provincia.Lineas.size(), 2u);
	EXPECT_EQ(Provincia.Lineas[0].Destino, "PROVINCIA DE");
	// The conversion to a sign row turns style 4 into a secondary line. Names stay in capitals
	// here, unlike the towns of exit rows.
	EXPECT_TRUE(Provincia.Lineas[0].Secundaria);
	EXPECT_EQ(Provincia.Lineas[1].Destino, "ALICANTE");
	EXPECT_FALSE(Provincia.Lineas[1].Secundaria);
	EXPECT_EQ(fila_de_nombre("PROVINCIA DE", "ALICANTE"), Provincia);
	const FilaDeCartel Comunidad = panel_de_dos_lineas("", "REGION DE MURCIA").Fila();
	ASSERT_EQ(Comunidad.Lineas.size(), 1u);
	EXPECT_EQ(Comunidad.Lineas[0].Destino, "REGION DE MURCIA");
}

namespace
{
	// A square RGBA picture that starts at zero, so an alpha of 0 marks a pixel that was never
	// painted. px does not check its range: both coordinates must lie in 0 to Lado - 1.
	struct Lienzo4
	{
		int32_t Lado;
		std::vector<uint8_t> Imagen;
		explicit Lienzo4(int32_t L) : Lado(L), Imagen(size_t(L) * size_t(L) * 4, 0) {}
		const uint8_t* px(int32_t X, int32_t Y) const { return &Imagen[(size_t(Y) * size_t(Lado) + size_t(X)) * 4]; }
	};

	// Made by hand, without composing, so the painter is tested alone. A 10 by 10 panel painted
	// into 10 by 10 pixels has one unit per pixel.
	PanelDeCartel panel(double W, double H, std::vector<ElementoDeCartel> E)
	{
		PanelDeCartel P;
		P.Ancho = W, P.Alto = H, P.Elementos = std::move(E);
		return P;
	}
}

TEST(PintorDeCartelTest, DistancesCoverageAndTexts)
{
	// An edge through a pixel centre gives half coverage; the next pixel out is untouched.
	Lienzo4 L(10);
	pintar_cartel(panel(10, 10, {rectangulo_de_cartel(0, 0, 5.5, 10, 0, {200, 100, 0})}), L.Imagen, 10, 0, 0, 10, 10);
	// Pixel centres lie at X + 0.5 and coverage is 0.5 minus the distance in pixels, held to 0..1.
	// Against the edge at 5.5, pixel 4 gets 1, pixel 5 gets 0.5 (200 becomes 100) and pixel 6 gets
	// 0.
	EXPECT_EQ(L.px(4, 5)[0], 200);
	EXPECT_EQ(L.px(5, 5)[0], 100);
	// Partial coverage mixes the colour with what lies beneath, here black, but the alpha still
	// becomes fully opaque.
	EXPECT_EQ(L.px(5, 5)[3], 255);
	EXPECT_EQ(L.px(6, 5)[3], 0);

	// Radius over half the height: a stadium.
	const ElementoDeCartel R = rectangulo_de_cartel(0, 0, 10, 2, 5, {});
	// The radius of 5 is cut to half the height, 1, so (0, 1) is the tip of the round end. The
	// point (0.05, 0.05) is 1.34 from the centre (1, 1), and so 0.34 outside.
	EXPECT_NEAR(distancia_a_rectangulo_redondeado(0, 1, R), 0, 1e-12);
	EXPECT_NEAR(distancia_a_rectangulo_redondeado(5, 1, R), -1, 1e-12);
	EXPECT_GT(distancia_a_rectangulo_redondeado(0.05, 0.05, R), 0.3);

	// A one-point polyline paints nothing; a two-point closed outline paints its segment.
	ElementoDeCartel Uno;
	Uno.Tipo = 4;
	Uno.Grosor = 4;
	Uno.Puntos = {{5, 5}};
	Lienzo4 V(10);
	pintar_cartel(panel(10, 10, {Uno}), V.Imagen, 10, 0, 0, 10, 10);
	EXPECT_EQ(V.Imagen, std::vector<uint8_t>(400, 0));
	const double P[2] = {0, 0};
	// With no segment to measure, the distance stays at a huge value, which gives zero coverage
	// without a special case in the painter.
	EXPECT_EQ(distancia_a_polilinea(P, Uno.Puntos), 1e9);

	// Two texts of one panel: the second's colour never lands on the first.
	ElementoDeCartel A, B;
	texto_de_cartel(A, "MM", 2, 10, 20, {255, 0, 0});
	texto_de_cartel(B, "MM", 60, 10, 20, {0, 255, 0});
	Lienzo4 T(100);
	pintar_cartel(panel(100, 40, {A, B}), T.Imagen, 100, 0, 0, 100, 40);
	int Rojos = 0, Verdes = 0;
	for (int32_t Y = 0; Y < 40; ++Y)
		for (int32_t X = 0; X < 100; ++X)
		{
			const uint8_t* Q = T.px(X, Y);
			// The texts start at 2 and 60, so 50 falls between them. Both colours are pure on
			// black, so green on the left could come only from the second text.
			if (X < 50)
			{
				Rojos += Q[0] > 0;
				EXPECT_EQ(Q[1], 0) << X << "," << Y;
			}
			else
			{
				Verdes += Q[1] > 0;
				EXPECT_EQ(Q[0], 0) << X << "," << Y;
			}
		}
	EXPECT_GT(Rojos, 20);
	EXPECT_GT(Verdes, 20);

	// The inner spans that skip the distance give what the distance gives, pixel by pixel.
	for (const double Radio : {0.0, 3.0, 40.0})
	{
		// Radius 0 gives square corners, 3 small ones, and 40 is more than half the height of 45,
		// so the ends become half circles; the inner spans differ in each case.
		ElementoDeCartel Relleno = rectangulo_de_cartel(4, 6, 93, 51, Radio, {0, 84, 166});
		ElementoDeCartel Borde = rectangulo_de_cartel(7, 9, 90, 48, Radio, {244, 244, 240});
		Borde.Tipo = 1;
		Borde.Grosor = 5;
		// The border is a ring: inside its outer rectangle and outside this one, which is drawn in
		// by the stroke width. Its radius shrinks by the same amount and stops at 0.
		ElementoDeCartel Interior = Borde;
		Interior.X0 += 5, Interior.Y0 += 5, Interior.X1 -= 5, Interior.Y1 -= 5, Interior.Radio = std::max(0.0, Radio - 5);
		Lienzo4 Z(128);
		pintar_cartel(panel(100, 60, {Relleno, Borde}), Z.Imagen, 128, 0, 0, 123, 77);
		// The scales differ on purpose, 1.23 across and 1.28 down. U is the size of a pixel in
		// panel units by their mean, about 0.796, and turns distances into pixels.
		const double EX = 123 / 100.0, EY = 77 / 60.0, U = 2 / (EX + EY);
		for (int32_t Y = 0; Y < 77; ++Y)
			for (int32_t X = 0; X < 123; ++X)
			{
				// Image rows run downwards and panel heights upwards, hence the 60 minus.
				const double PX = (X + 0.5) / EX, PY = 60 - (Y + 0.5) / EY;
				double V = 0;
				const double C1 = std::clamp(0.5 - distancia_a_rectangulo_redondeado(PX, PY, Relleno) / U, 0.0, 1.0);
				if (C1 > 0) V = std::round(C1 * 84);
				const double D2 = std::max(distancia_a_rectangulo_redondeado(PX, PY, Borde), -distancia_a_rectangulo_redondeado(PX, PY, Interior));
				const double C2 = std::clamp(0.5 - D2 / U, 0.0, 1.0);
				// The value is rounded after each element because the picture holds whole bytes
				// between them. Rounding once at the end could be off by one, and the comparison
				// is exact.
				if (C2 > 0) V = std::round(std::clamp(V + C2 * (244 - V), 0.0, 255.0));
				ASSERT_EQ(Z.px(X, Y)[1], uint8_t(V)) << Radio << " " << X << "," << Y;
			}
	}

	// Polygons (convex, concave, self-touching) and strokes (open and closed): every pixel has
	// the coverage its signed distance gives, the inside by the even-odd rule.
	const auto dentro = [](double X, double Y, const std::vector<PuntoDeCartel>& Q) {
		bool D = false;
		// A ray to the right flips the answer at each edge it crosses. The strict comparison on
		// both ends counts a shared corner once and skips level edges, which also keeps the
		// division away from zero.
		for (size_t I = 0, J = Q.size() - 1; I < Q.size(); J = I++)
			if ((Q[I].Y > Y) != (Q[J].Y > Y) && X < (Q[J].X - Q[I].X) * (Y - Q[I].Y) / (Q[J].Y - Q[I].Y) + Q[I].X) D = !D;
		return D;
	};
	const auto a_segmento = [](double X, double Y, const PuntoDeCartel& A, const PuntoDeCartel& B) {
		const double DX = B.X - A.X, DY = B.Y - A.Y, L2 = DX * DX + DY * DY;
		// Two equal points give a length of 0; T = 0 then measures the distance to that point and
		// avoids dividing by zero.
		const double T = L2 > 0 ? std::clamp(((X - A.X) * DX + (Y - A.Y) * DY) / L2, 0.0, 1.0) : 0.0;
		return std::hypot(X - A.X - T * DX, Y - A.Y - T * DY);
	};
	const std::vector<std::vector<PuntoDeCartel>> Formas = {
	    {{10, 10}, {90, 20}, {50, 55}},
	    {{10, 10}, {90, 10}, {90, 50}, {50, 20}, {10, 50}},                   // concave
	    {{50, 5}, {60, 40}, {95, 30}, {40, 55}, {20, 5}, {80, 50}, {5, 30}}, // crossing itself
	    {{20, 20}, {70, 35}},
	};
	for (size_t F = 0; F < Formas.size(); ++F)
		for (const uint8_t Tipo : {uint8_t(2), uint8_t(3), uint8_t(4)})
		{
			ElementoDeCartel E;
			E.Tipo = Tipo;
			E.Color = {244, 120, 30};
			E.Grosor = Tipo == 2 ? 0 : 3.5;
			E.Puntos = Formas[F];
			Lienzo4 Z(128);
			pintar_cartel(panel(100, 60, {E}), Z.Imagen, 128, 0, 0, 117, 71);
			const double EX = 117 / 100.0, EY = 71 / 60.0, U = 2 / (EX + EY);
			const std::vector<PuntoDeCartel>& Q = E.Puntos;
			// A closed outline also joins the last point to the first. An open stroke does not,
			// and with two points the closing segment would only repeat the first.
			const size_t Tramos = Tipo == 4 || Q.size() < 3 ? Q.size() - 1 : Q.size();
			for (int32_t Y = 0; Y < 71; ++Y)
				for (int32_t X = 0; X < 117; ++X)
				{
					const double PX = (X + 0.5) / EX, PY = 60 - (Y + 0.5) / EY;
					double D = 1e9;
					for (size_t I = 0; I < (Tipo == 2 ? Q.size() : Tramos); ++I) D = std::min(D, a_segmento(PX, PY, Q[I], Q[(I + 1) % Q.size()]));
					// Only a fill has an inside. The two-point shape has none, as its edge is
					// crossed twice, but pixels within half a pixel of it still get partial
					// coverage.
					if (Tipo == 2 && dentro(PX, PY, Q)) D = -D;
					if (Tipo != 2) D -= E.Grosor / 2;
					const double C = std::clamp(0.5 - D / U, 0.0, 1.0);
					// One unit of slack allows for rounding to a byte.
					ASSERT_NEAR(Z.px(X, Y)[0], C * 244, 1.0) << F << " kind " << int(Tipo) << ": " << X << "," << Y;
					ASSERT_NEAR(Z.px(X, Y)[1], C * 120, 1.0) << F << " kind " << int(Tipo) << ": " << X << "," << Y;
				}
		}

	// A rectangle hanging over the atlas edge is clipped; nothing outside is written.
	Lienzo4 C(8);
	// The panel is placed at (4, 4) and would reach 14 in a picture 8 wide, so just pixels 4 to 7
	// may be written. Without clipping, a row that is too long would run on into the next one.
	pintar_cartel(panel(10, 10, {rectangulo_de_cartel(0, 0, 10, 10, 0, {9, 9, 9})}), C.Imagen, 8, 4, 4, 10, 10);
	EXPECT_EQ(C.px(3, 3)[3], 0);
	EXPECT_EQ(C.px(7, 7)[3], 255);
}

TEST(PintorDeCartelTest, PicturesOfPanels)
{
	// The process number keeps test runs at the same time from overwriting each other's pictures.
	// The folder is left in place so the pictures can be opened afterwards.
	const auto Dir = std::filesystem::temp_directory_path() / ("mulvo_carteles_" + std::to_string(::getpid()));
	std::filesystem::create_directories(Dir);

	DescripcionDeCartel Destinos;
	LineaDeCartel Murcia = linea("Murcia");
	Murcia.Placas = {{0, "A-7"}};
	LineaDeCartel Lorca = linea("Lorca");
	Lorca.Placas = {{1, "N-340"}};
	Lorca.TextoFinal = "24 km";
	LineaDeCartel Area = linea("Area de servicio");
	Area.Secundaria = true;
	Area.Pictograma = 3;
	Destinos.Filas = {fila({Murcia, Lorca, Area}, 0), fila({linea("Cartagena")}, 1)};

	DescripcionDeCartel Flecha;
	Flecha.Punta = 1;
	FilaDeCartel F1 = fila({linea("Alhama")}, 1);
	FilaDeCartel F2 = fila({linea("Totana"), linea("Mazarron")}, 2);
	F2.Lineas[1].Secundaria = true;
	Flecha.Filas = {F1, F2};

	DescripcionDeCartel Glorieta;
	FilaDeCartel G;
	G.Tipo = 2;
	G.Glorieta = 1;
	for (const auto& [Nombre, Rumbo] : std::vector<std::pair<const char*, int32_t>>{{"Murcia", 0}, {"Lorca", 270}, {"Centro", 90}, {"Aguilas", 45}})
	{
		LineaDeCartel L = linea(Nombre);
		L.Rumbo = Rumbo;
		if (Rumbo == 0) L.Placas = {{0, "A-7"}};
		G.Lineas.push_back(L);
	}
	Glorieta.Filas = {G};

	// The exit panels as the exit signs build them: the 1 km advance panel, the panel at
	// the exit onto ordinary roads, and a split panel.
	const std::vector<RamaDeSalida> Ramas = {rama(0, "A-7", {"PUERTO LUMBRERAS", "ALMERIA"}), rama(1, "RM-11", {"AGUILAS"})};
	// The branches go in twice: once as the row to show, once for the choice of colours at the
	// exit.
	const DescripcionDeCartel Salida = enlace("651", fila_de_salida(Ramas), Ramas, "1000 m", false);
	const std::vector<RamaDeSalida> Local = {rama(1, "RM-2", {"ALHAMA DE MURCIA"})};
	const DescripcionDeCartel SalidaFinal = enlace("651", fila_de_salida(Local), Local, "", true);
	const std::vector<RamaDeSalida> Autovias = {rama(0, "A-30", {"CARTAGENA"}, 1), rama(0, "A-7", {"ALICANTE"}, 1)};
	const DescripcionDeCartel Bifurcacion = bifurcacion("1", Autovias, "500 m");

	// A province border: the community with its flag shield, then its province.
	DescripcionDeCartel Provincia;
	FilaDeCartel Comunidad = fila_de_nombre("", "COMUNIDAD VALENCIANA");
	// fila_de_nombre has no argument for the shield, so it is set on the finished row.
	Comunidad.Escudo = 10;
	Provincia.Filas = {Comunidad, fila_de_nombre("PROVINCIA DE", "ALICANTE")};

	struct Caso { const char* Nombre; const DescripcionDeCartel* D; };
	for (const Caso& C : {Caso{"destinos.png", &Destinos}, Caso{"punta.png", &Flecha}, Caso{"glorieta.png", &Glorieta},
	                      Caso{"salida.png", &Salida}, Caso{"salida_final.png", &SalidaFinal},
	                      Caso{"bifurcacion.png", &Bifurcacion}, Caso{"provincia.png", &Provincia}})
	{
		const PanelDeCartel P = componer_cartel(*C.D);
		// This stops the test before the divisions below, whose divisor is the longer side.
		ASSERT_GT(P.Ancho, 0) << C.Nombre;
		constexpr int32_t Lado = 512;
		// The longer side fills the 512 pixels and the other follows in proportion: 2000 by 500
		// would give 512 by 128.
		const int32_t W = P.Ancho >= P.Alto ? Lado : int32_t(Lado * P.Ancho / P.Alto);
		const int32_t H = P.Ancho >= P.Alto ? int32_t(Lado * P.Alto / P.Ancho) : Lado;
		std::vector<uint8_t> Imagen(size_t(Lado) * Lado * 4, 0);
		pintar_cartel(P, Imagen, Lado, 0, 0, W, H);
		// Composing and painting again must give the same bytes, so no state may carry over from
		// one panel to the next.
		std::vector<uint8_t> Otra(Imagen.size(), 0);
		pintar_cartel(componer_cartel(*C.D), Otra, Lado, 0, 0, W, H);
		EXPECT_EQ(Imagen, Otra) << C.Nombre;
		// Painted inside the plate: the centre is opaque.
		EXPECT_EQ(Imagen[(size_t(H / 2) * Lado + size_t(W / 2)) * 4 + 3], 255) << C.Nombre;
		TArray<uint8> Bgra;
		// The PNG buffer is packed to W by H, while the painted picture keeps rows of 512 pixels,
		// so the two index with different row lengths.
		Bgra.SetNum(W * H * 4);
		for (int32_t Y = 0; Y < H; ++Y)
			for (int32_t X = 0; X < W; ++X)
			{
				const uint8_t* Q = &Imagen[(size_t(Y) * Lado + size_t(X)) * 4];
				uint8* O = &Bgra[(Y * W + X) * 4];
				// Red and blue change places: the painter writes RGBA and the PNG writer is given
				// BGRA.
				O[0] = Q[2], O[1] = Q[1], O[2] = Q[0], O[3] = Q[3];
			}
		EXPECT_TRUE(FPng::Guardar(FString((Dir / C.Nombre).string().c_str()), Bgra.GetData(), W, H)) << C.Nombre;
	}
}
