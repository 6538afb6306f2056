#include "kit_del_hud.h"
#include "lote_de_triangulos.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

using namespace mulvo::ui;

TEST(KitDelHudTest, DistancesAndRoutesReadAsThePlayerExpects)
{
	struct Caso { int64_t Mm; const char* Texto; };
	for (const Caso C : {Caso{0, "0 m"}, Caso{9999, "9 m"}, Caso{12400, "10 m"}, Caso{13000, "15 m"}, Caso{999999, "1000 m"}, Caso{1000000, "1,0 km"},
	                     Caso{9999999, "10,0 km"}, Caso{10000000, "10 km"}, Caso{-12400, "10 m"}, Caso{INT64_MIN, "9223372036855 k"} /* cut at 15 characters */})
		EXPECT_EQ(texto_de_distancia(C.Mm), C.Texto) << C.Mm;
	EXPECT_EQ(texto_de_ruta(0.45, false), "450 m \xC2\xB7 6 min a pie");
	EXPECT_EQ(texto_de_ruta(75, true), "75,0 km \xC2\xB7 1 h 15 min en coche");
	EXPECT_EQ(texto_de_ruta(0.001, true), "0 m \xC2\xB7 1 min en coche"); // never under a minute
	// Out-of-range floats stop at the integer's end instead of overflowing.
	EXPECT_EQ(milimetros_de_metros(1e30), INT64_MAX);
	EXPECT_EQ(milimetros_de_metros(-1e30), -INT64_MAX);
	EXPECT_FALSE(texto_de_ruta(1e300, true).empty());
}

TEST(KitDelHudTest, ClockDirectionsAndMonths)
{
	EXPECT_EQ(texto_del_reloj(7.999), "07:59");
	EXPECT_EQ(texto_del_reloj(0), "00:00");
	EXPECT_EQ(texto_del_reloj(23.5), "23:30");
	struct Caso { double Grados; const char* Palabra; };
	// Engine yaw: 0 is east (+x) and 90 south (+y); north is -y, as the sun and the sheet have it.
	for (const Caso C : {Caso{45, "SE"}, Caso{337.5, "E"}, Caso{22.49, "E"}, Caso{22.5, "SE"}, Caso{90, "S"}, Caso{180, "O"}, Caso{-90, "N"},
	                     Caso{315, "NE"}, Caso{720 + 135, "SO"}})
		EXPECT_STREQ(palabra_de_direccion(C.Grados), C.Palabra) << C.Grados;
	EXPECT_STREQ(abreviatura_del_mes(1), "ene");
	EXPECT_STREQ(abreviatura_del_mes(12), "dic");
	EXPECT_STREQ(abreviatura_del_mes(13), "");
}

TEST(KitDelHudTest, TheObjectivesSecondLineNamesTheWayOrTheMarkedDestination)
{
	RumboDelObjetivo R;
	EXPECT_EQ(segunda_linea_del_objetivo(R), "");
	R.bHayDestino = true;
	R.MetrosAlDestino = 1234.5;
	R.PuntosDeRuta = 1;
	EXPECT_EQ(segunda_linea_del_objetivo(R), "destino marcado  \xC2\xB7  1,2 km");
	R.PuntosDeRuta = 2;
	R.KmDeRuta = 75;
	R.bConduciendo = true;
	EXPECT_EQ(segunda_linea_del_objetivo(R), "destino marcado  \xC2\xB7  75,0 km \xC2\xB7 1 h 15 min en coche");
	R.bHayObjetivo = true;
	R.MetrosAlObjetivo = 450;
	R.Grados = 45;
	EXPECT_EQ(segunda_linea_del_objetivo(R), "SE  \xC2\xB7  450 m");
}

TEST(KitDelHudTest, DayListRowsCountTheirStepsAndReadTheDoneMask)
{
	const FilaDelDia Tres = fila_de_paso_del_dia("Corta lena", 5, 3);
	EXPECT_EQ(Tres.Etiqueta, "Corta lena  3/3");
	EXPECT_TRUE(Tres.bHecha);
	EXPECT_EQ(fila_de_paso_del_dia("Come", 0, 1).Etiqueta, "Come");
	EXPECT_FALSE(fila_de_paso_del_dia("Come", 0, 1).bHecha);
	EXPECT_TRUE(fila_de_objetivo_del_curso("x", 1, 1u).bHecha);
	EXPECT_TRUE(fila_de_objetivo_del_curso("x", 32, 0x80000000u).bHecha);
	EXPECT_FALSE(fila_de_objetivo_del_curso("x", 0, 0xFFFFFFFFu).bHecha);
	EXPECT_FALSE(fila_de_objetivo_del_curso("x", 33, 0xFFFFFFFFu).bHecha);
}

TEST(KitDelHudTest, TheDayListsRowsTitleAndHighlight)
{
	struct Caso
	{
		bool bGuia;
		std::vector<PasoDelDia> Pasos;
		uint32_t Mascara;
		std::vector<std::string> Filas;
		int32_t Abierta;
		const char* Titulo;
	};
	const std::vector<ObjetivoDelCurso> Curso = {{"Sal de casa", 1}, {"Llama a casa", 2}, {"Ve al pueblo", 3}};
	const Caso Casos[] = {
	    {true, {{"Sal de casa", 1, 1}, {"Come 2 veces", 2, 5}, {"Duerme en tu cama", 1, 0}}, 0, {"Sal de casa", "Come 2 veces  2/2", "Duerme en tu cama"}, 2,
	     "HOY  \xC2\xB7  DIA 1  \xC2\xB7  2/3"},
	    {true, {{"Sal de casa", 1, 1}, {"Come 2 veces", 2, 5}, {"Duerme en tu cama", 1, 1}}, 0, {"Sal de casa", "Come 2 veces  2/2", "Duerme en tu cama"}, -1,
	     "HOY  \xC2\xB7  DIA 1  \xC2\xB7  3/3"},
	    {false, {}, 0b101u, {"Sal de casa", "Llama a casa", "Ve al pueblo"}, 1, "HOY  \xC2\xB7  DIA 1  \xC2\xB7  2/3"},
	};
	for (const Caso& C : Casos)
	{
		const std::vector<FilaDelDia> Filas = filas_del_dia(C.bGuia, C.Pasos, Curso, C.Mascara);
		ASSERT_EQ(Filas.size(), C.Filas.size()) << C.Titulo;
		for (size_t I = 0; I < Filas.size(); ++I) EXPECT_EQ(Filas[I].Etiqueta, C.Filas[I]);
		EXPECT_EQ(primera_fila_abierta(Filas), C.Abierta) << C.Titulo;
		EXPECT_EQ(titulo_del_dia(0, Filas), C.Titulo);
	}
	// With the guide off, today's steps are not the list; with no rows at all the title reads 0/0.
	EXPECT_EQ(filas_del_dia(false, {{"Come", 1, 0}}, {}, 0).size(), 0u);
	EXPECT_EQ(titulo_del_dia(158, {}), "HOY  \xC2\xB7  DIA 159  \xC2\xB7  0/0");
}

TEST(KitDelHudTest, TheOrdersBlockFollowsTheListAndStripsTheBox)
{
	// Two order lines and one where-line; none; the list fading out moves the block up.
	EXPECT_FLOAT_EQ(bloque_de_encargos(116, 107, 1, 2, 1).Alto, 132);
	EXPECT_FLOAT_EQ(bloque_de_encargos(116, 107, 1, 2, 0).Alto, 84);
	EXPECT_FLOAT_EQ(bloque_de_encargos(116, 107, 1, 2, 1).Arriba, 116 + 117);
	EXPECT_FLOAT_EQ(bloque_de_encargos(116, 107, 0.5f, 2, 1).Arriba, 116 + 58.5f);
	EXPECT_FLOAT_EQ(bloque_de_encargos(116, 0, 0, 2, 1).Arriba, 116);
	const LineaDeEncargo Hecha = linea_de_encargo("[x] Pepe: 2/2 lena \xC2\xB7 40 pts/u"), Mayuscula = linea_de_encargo("[X] Ana"),
	                     Abierta = linea_de_encargo("[ ] Lola: 0/1 agua"), Corta = linea_de_encargo("[x]");
	EXPECT_TRUE(Hecha.bHecha);
	EXPECT_EQ(Hecha.Texto, "Pepe: 2/2 lena \xC2\xB7 40 pts/u");
	EXPECT_TRUE(Mayuscula.bHecha);
	EXPECT_FALSE(Abierta.bHecha);
	EXPECT_EQ(Abierta.Texto, "Lola: 0/1 agua");
	EXPECT_TRUE(Corta.bHecha);
	EXPECT_EQ(Corta.Texto, "");
}

TEST(KitDelHudTest, LevelRampHashAndLayerProfiles)
{
	EXPECT_NEAR(color_de_nivel(-1).R, ColorAmbar.R, 1e-6);
	EXPECT_NEAR(color_de_nivel(0.55).G, ColorAlerta.G, 1e-6);
	EXPECT_NEAR(color_de_nivel(2).R, 0.80695224f - 0.72807127f * 0.45f, 1e-6);
	EXPECT_EQ(mezcla_fnv1a(0, 0), 0xa8c7f832281a39c5ull);
	EXPECT_EQ(mezcla_fnv1a(0, 7), mezcla_fnv1a(0xcbf29ce484222325ull, 7));
	const PerfilDeContexto Calle = perfil_de_contexto(0), Interior = perfil_de_contexto(2), Taxi = perfil_de_contexto(6), Otro = perfil_de_contexto(9);
	EXPECT_TRUE(Calle.RotuloDelLugar && Calle.CapasAPie && Calle.MarcaDeNorte);
	EXPECT_EQ(Interior.DistanciaCerca, 6000);
	EXPECT_FALSE(Interior.MarcaDeNorte);
	EXPECT_TRUE(Taxi.PanelDeTaxi && Taxi.NorteArriba && !Taxi.CapasAPie && !Taxi.PanelDeLinea);
	EXPECT_EQ(perfil_de_contexto(3).DistanciaExtra, 6000);
	EXPECT_TRUE(perfil_de_contexto(4).PanelDeVolante);
	EXPECT_EQ(Otro.DistanciaLejos, 400000);
	EXPECT_FALSE(Otro.RotuloDelLugar);
}

TEST(KitDelHudTest, WithNoCellsThePreparationEndsAtTwelveSecondsAndFadesInSixTenths)
{
	EXPECT_FALSE(progreso_de_preparacion(11.9, 0, 1, -1).bLista);
	EXPECT_FLOAT_EQ(progreso_de_preparacion(11.9, 0, 1, -1).Progreso, 0.f);
	const Preparacion Lista = progreso_de_preparacion(12, 0, 1, -1);
	EXPECT_TRUE(Lista.bLista);
	EXPECT_FLOAT_EQ(Lista.Progreso, 1.f);
	EXPECT_NEAR(progreso_de_preparacion(12.3, 0, 1, 12).Opacidad, 0.5f, 1e-5);
	EXPECT_TRUE(progreso_de_preparacion(12.59, 0, 1, 12).bActiva);
	const Preparacion Fin = progreso_de_preparacion(12.6, 0, 1, 12);
	EXPECT_FALSE(Fin.bActiva);
	EXPECT_EQ(Fin.Opacidad, 0.f);
	// Cells all built: ready after the least 2 s.
	EXPECT_FALSE(progreso_de_preparacion(1.9, 5, 5, -1).bLista);
	EXPECT_TRUE(progreso_de_preparacion(2.0, 5, 5, -1).bLista);
	EXPECT_FLOAT_EQ(progreso_de_preparacion(1.0, 1, 4, -1).Progreso, 0.25f);
}

TEST(LoteDeTriangulosTest, ShapesAndTheCircleOfFewerThanThreePoints)
{
	for (int32 N : {-1, 0, 1, 2})
	{
		const Poligono P = poligono_de_circulo({10, 10}, 5, N);
		ASSERT_EQ(P.size(), 3u) << N;
		for (const PuntoDeLienzo& Q : P) EXPECT_NEAR(std::hypot(Q.X - 10, Q.Y - 10), 5, 1e-9) << N;
		EXPECT_GT(std::hypot(P[1].X - P[2].X, P[1].Y - P[2].Y), 1) << N; // three distinct points
	}
	LoteDeTriangulos L;
	L.Disco({0, 0}, 1, FLinearColor::White, 4);
	EXPECT_EQ(L.Triangulos.size(), 4u);
	EXPECT_NEAR(L.Triangulos[1].V1_Pos.Y, 1, 1e-6); // a square standing on a corner
	L.Abanico({{0, 0}, {1, 0}}, FLinearColor::White);
	EXPECT_EQ(L.Triangulos.size(), 4u);
	L.Rectangulo(0, 0, 2, 1, FLinearColor::White);
	EXPECT_EQ(L.Triangulos.size(), 6u);
	const FCanvasTriangleItem Item = item_de_triangulos(L, GetWhiteTexture());
	EXPECT_EQ(Item.TriangleList.Num(), 6);
	EXPECT_EQ(Item.BlendMode, SE_BLEND_Translucent);
	L.Vaciar();
	EXPECT_TRUE(L.Triangulos.empty());
}

namespace
{
	// The plain clip, side after side, every point tested and copied: what the quick ways must give.
	Poligono RecorteSencillo(const Poligono& Entrada, const Poligono& Recorte)
	{
		if (Entrada.size() < 3 || Recorte.size() < 3) return {};
		Poligono P = Entrada;
		for (size_t I = 0; I < Recorte.size() && !P.empty(); ++I)
		{
			const PuntoDeLienzo C0 = Recorte[I], C1 = Recorte[(I + 1) % Recorte.size()];
			auto Lado = [&](PuntoDeLienzo A) { return (A.Y - C0.Y) * (C1.X - C0.X) - (A.X - C0.X) * (C1.Y - C0.Y); };
			Poligono Q;
			for (size_t J = 0; J < P.size(); ++J)
			{
				const PuntoDeLienzo A = P[J], B = P[(J + 1) % P.size()];
				const double SA = Lado(A), SB = Lado(B);
				if (SA >= 0) Q.push_back(A);
				if ((SA >= 0) != (SB >= 0)) Q.push_back({A.X + (B.X - A.X) * (SA / (SA - SB)), A.Y + (B.Y - A.Y) * (SA / (SA - SB))});
			}
			P = std::move(Q);
		}
		return P.size() < 3 ? Poligono{} : P;
	}

	void EsperarIguales(const Poligono& A, const Poligono& B, const char* Caso)
	{
		ASSERT_EQ(A.size(), B.size()) << Caso;
		for (size_t I = 0; I < A.size(); ++I)
		{
			EXPECT_EQ(A[I].X, B[I].X) << Caso << " " << I;
			EXPECT_EQ(A[I].Y, B[I].Y) << Caso << " " << I;
		}
	}
}

// The clip's quick ways (a polygon inside the clip's inner circle, a side that keeps every point) give,
// bit for bit, what the plain clip gives: inside, just inside the inner circle, across the rim, on a
// side, off it, and against clip polygons with no inner circle (turning the other way, not convex).
TEST(LoteDeTriangulosTest, QuickClipsGiveThePlainClipBitForBit)
{
	const Poligono Circulo = poligono_de_circulo({150, 400}, 120, 64);
	const double Interior = 120 * std::cos(std::numbers::pi / 64);
	auto Cuadrado = [](double X, double Y, double L) { return Poligono{{X, Y}, {X + L, Y}, {X + L, Y + L}, {X, Y + L}}; };
	struct Caso { const char* Nombre; Poligono P; };
	const std::vector<Caso> Casos = {
		{"dentro", Cuadrado(140, 390, 20)},
		{"al filo del circulo interior", {{150 + Interior * (1 - 1e-7), 400}, {150, 400 + 10}, {150 - 5, 400 - 5}}},
		{"justo fuera del interior", {{150 + Interior * (1 + 1e-9), 400}, {150, 410}, {145, 395}}},
		{"sobre un vertice", {{270, 400}, {150, 410}, {145, 395}}},
		{"cruza el borde", Cuadrado(200, 380, 100)},
		{"lo cubre todo", Cuadrado(0, 250, 300)},
		{"fuera", Cuadrado(400, 400, 20)},
		{"una calle larga", {{-50, 395}, {400, 398}, {400, 402}, {-50, 405}}},
		// Its reach from its mean point just short of a side's line, and just past it.
		{"al filo de un lado por dentro", Cuadrado(150 + Interior - 2 - 2 * std::sqrt(2.0) * (1 + 1e-12), 399, 2)},
		{"al filo de un lado por fuera", Cuadrado(150 + Interior - 2 - 2 * std::sqrt(2.0) * (1 - 1e-12), 399, 2)},
		{"un punto en la linea de un lado", {{150 + Interior, 399.5}, {150 + Interior - 3, 399}, {150 + Interior - 3, 400}}},
		{"diminuto en el borde", Cuadrado(150 + Interior - 1e-9, 400 - 5e-10, 1e-9)},
		{"lejisimos", Cuadrado(1e12, -1e12, 3)},
	};
	Poligono AlReves(Circulo.rbegin(), Circulo.rend());
	Poligono Estrella = Circulo;
	for (size_t I = 0; I < Estrella.size(); I += 2) Estrella[I] = {150 + (Estrella[I].X - 150) * 0.5, 400 + (Estrella[I].Y - 400) * 0.5};
	const RecorteConvexo Rc(Circulo), Ri(AlReves), Re(Estrella);
	EXPECT_GT(Rc.RadioInterior2, 0);
	EXPECT_EQ(Ri.RadioInterior2, 0); // no inner circle known: every side is tried
	for (const Caso& K : Casos)
	{
		EsperarIguales(recortar_por_poligono_convexo(K.P, Rc), RecorteSencillo(K.P, Circulo), K.Nombre);
		EsperarIguales(recortar_por_poligono_convexo(K.P, Circulo), RecorteSencillo(K.P, Circulo), K.Nombre);
		EsperarIguales(recortar_por_poligono_convexo(K.P, Ri), RecorteSencillo(K.P, AlReves), K.Nombre);
		EsperarIguales(recortar_por_poligono_convexo(K.P, Re), RecorteSencillo(K.P, Estrella), K.Nombre);
	}
	// The same clip far from the canvas's origin, where a side's test rounds coarser.
	const Poligono Lejano = poligono_de_circulo({3e7, -2e7}, 120, 64);
	const RecorteConvexo Rl(Lejano);
	for (const Caso& K : Casos)
	{
		Poligono P = K.P;
		for (PuntoDeLienzo& A : P) A.X += 3e7 - 150, A.Y += -2e7 - 400;
		EsperarIguales(recortar_por_poligono_convexo(P, Rl), RecorteSencillo(P, Lejano), K.Nombre);
	}
	// Many small shapes scattered over the disc and its rim, as the map's relief and roads make them.
	uint64_t Semilla = 12345;
	auto Azar = [&] { Semilla = Semilla * 6364136223846793005ull + 1442695040888963407ull; return double(Semilla >> 11) / double(1ull << 53); };
	for (int32 N = 0; N < 2000; ++N)
	{
		const double A = Azar() * 2 * std::numbers::pi, D = 100 + Azar() * 30, L = 0.5 + Azar() * 15;
		const Poligono P = Cuadrado(150 + D * std::cos(A), 400 + D * std::sin(A), L);
		EsperarIguales(recortar_por_poligono_convexo(P, Rc), RecorteSencillo(P, Circulo), "al azar");
		// Road-like strips: long, thin and at any angle, across the rim or outside it.
		const double B = Azar() * 2 * std::numbers::pi, Largo = 5 + Azar() * 200, Ancho = 0.5 + Azar() * 6;
		const PuntoDeLienzo Q0{150 + D * std::cos(A), 400 + D * std::sin(A)}, U{std::cos(B), std::sin(B)};
		const Poligono Calle = {{Q0.X - U.Y * Ancho, Q0.Y + U.X * Ancho},
		                        {Q0.X + U.X * Largo - U.Y * Ancho, Q0.Y + U.Y * Largo + U.X * Ancho},
		                        {Q0.X + U.X * Largo + U.Y * Ancho, Q0.Y + U.Y * Largo - U.X * Ancho},
		                        {Q0.X + U.Y * Ancho, Q0.Y - U.X * Ancho}};
		EsperarIguales(recortar_por_poligono_convexo(Calle, Rc), RecorteSencillo(Calle, Circulo), "calle al azar");
	}
}

TEST(LoteDeTriangulosTest, ClippingKeepsWhatIsInsideAndPointsOnTheEdge)
{
	const RectanguloDeRecorte R{0, 0, 10, 10};
	EXPECT_TRUE(recortar_por_rectangulo(R, {{20, 20}, {30, 20}, {25, 30}}).empty());
	const Poligono Dentro{{1, 1}, {5, 1}, {3, 4}};
	const Poligono Igual = recortar_por_rectangulo(R, Dentro);
	ASSERT_EQ(Igual.size(), 3u);
	EXPECT_EQ(Igual[2].Y, 4);
	const Poligono Borde = recortar_por_rectangulo(R, {{1, 1}, {5, 1}, {10, 5}});
	ASSERT_EQ(Borde.size(), 3u);
	EXPECT_EQ(Borde[2].X, 10);
	const Poligono Cortado = recortar_por_rectangulo(R, {{5, 5}, {15, 5}, {5, 8}});
	for (const PuntoDeLienzo& P : Cortado) EXPECT_LE(P.X, 10);
	// Against a convex polygon: the inside of a circle polygon.
	const Poligono Circulo = poligono_de_circulo({0, 0}, 10, 64);
	EXPECT_EQ(recortar_por_poligono_convexo({{-1, -1}, {1, -1}, {0, 1}}, Circulo).size(), 3u);
	EXPECT_TRUE(recortar_por_poligono_convexo({{20, 20}, {30, 20}, {25, 30}}, Circulo).empty());
	// A segment parallel to a side and outside it goes at once.
	PruebaDeRecorte T;
	EXPECT_FALSE(T(0, -1));
	EXPECT_TRUE(T(2, 1));
	EXPECT_DOUBLE_EQ(T.T1, 0.5);
	// Segments against a circle: coinciding ends inside give a piece of no length; outside none.
	auto Identidad = [](double X, double Y) { return PuntoDeLienzo{X, Y}; };
	const auto Dentro0 = recortar_tramos_al_circulo(Identidad, {{1, 1}, {1, 1}}, {0, 0}, 5);
	ASSERT_EQ(Dentro0.size(), 1u);
	EXPECT_EQ(Dentro0[0].A.X, Dentro0[0].B.X);
	EXPECT_TRUE(recortar_tramos_al_circulo(Identidad, {{9, 9}, {9, 9}}, {0, 0}, 5).empty());
	const auto Cruza = recortar_tramos_al_circulo(Identidad, {{-10, 0}, {10, 0}}, {0, 0}, 5);
	ASSERT_EQ(Cruza.size(), 1u);
	EXPECT_NEAR(Cruza[0].A.X, -5, 1e-9);
	EXPECT_NEAR(Cruza[0].B.X, 5, 1e-9);
	EXPECT_TRUE(recortar_tramos_al_circulo(Identidad, {{1, 1}}, {0, 0}, 5).empty());
}

TEST(KitDelHudTest, ThePromptSplitsIntoKeyTextAndRemark)
{
	struct Caso { const char* Texto; const char* Tecla; const char* Principal; const char* Detalle; };
	const Caso Casos[] = {
		{"[E]  coger 2 piedras  \xC2\xB7  [mantener F] ver ficha", "[E]", "coger 2 piedras", "[mantener F] ver ficha"},
		{"[E]  sentarse", "[E]", "sentarse", ""},
		{"[E]     muchos espacios", "[E]", "muchos espacios", ""},
		{"sin tecla delante", "", "sin tecla delante", ""},
		{"[Enter7]  tecla larga", "", "[Enter7]  tecla larga", ""}, // a key part of 7 bytes is not a key
		{"[a b]  espacio dentro", "", "[a b]  espacio dentro", ""},
		{"  al principio", "", "  al principio", ""},
		{"[E]  ab  \xC2\xB7  x", "[E]", "ab", "x"},
		{"", "", "", ""},
	};
	for (const Caso& C : Casos)
	{
		const PartesDeIndicacion P = partir_indicacion(C.Texto);
		EXPECT_EQ(P.Tecla, C.Tecla) << C.Texto;
		EXPECT_EQ(P.Texto, C.Principal) << C.Texto;
		EXPECT_EQ(P.Detalle, C.Detalle) << C.Texto;
	}
}

namespace
{
	// Two notice cards as the HUD wraps them: a text of so many pixels in lines of the widest card
	// less its margins, 20 px a line and 38 more, at least 220 wide unless squeezed into less.
	std::pair<float, float> DosTarjetas(float AnchoMaximo)
	{
		float Alto = 0, Ancho = 0;
		for (const float Texto : {470.f, 260.f})
		{
			const float Lineas = std::min(std::ceil(Texto / (AnchoMaximo - 40)), 3.f);
			Alto += 20 * Lineas + 38 + 8;
			Ancho = std::max(Ancho, std::max(std::min(Texto + 40, AnchoMaximo), std::min(220.f, AnchoMaximo)));
		}
		return {Alto - 8, Ancho};
	}
}

// A first day with everything showing: the day list of eight steps, five orders with three lines of
// where their goods are found, two notice cards, the minimap, the right column, the prompt and the belt.
// No two panels share any area, at the smallest canvas and at a large one; the company summary's
// lines stop above its chart.
TEST(KitDelHudTest, PanelsNeverCoverEachOther)
{
	for (const auto& [W, H] : {std::pair{1280.f, 720.f}, std::pair{1920.f, 1080.f}, std::pair{1366.f, 768.f}, std::pair{2560.f, 1440.f}})
	{
		PiezasDelHud P;
		P.W = W, P.H = H, P.F = 116;
		P.Dia = {24, P.F, 290, 8 * 21 + 44};
		const BloqueDeEncargos Bloque = bloque_de_encargos(P.F, P.Dia.Alto, 1, 5, 3);
		P.ArribaDeEncargos = Bloque.Arriba, P.AltoDeEncargos = Bloque.Alto, P.AnchoDeEncargos = 418; // lines longer than 340
		P.RadioDelMinimapa = std::max(std::min(H * 0.125f, 150.f), 88.f);
		P.Fijas = {{W - 332, 0, 332, 380}, {W * 0.5f - 220, H * 0.5f + 40, 440, 90}, {W * 0.5f - 250, H - 92, 500, 40}};
		P.AnchoMaximoDeAvisos = std::min(W * 0.34f, 400.f);
		P.Avisos = DosTarjetas;
		const DisposicionDelHud D = disposicion_del_hud(P);
		std::vector<CajaDelHud> Cajas = {P.Dia, D.Encargos, D.Minimapa, D.Avisos};
		Cajas.insert(Cajas.end(), P.Fijas.begin(), P.Fijas.end());
		for (const CajaDelHud& C : Cajas)
		{
			EXPECT_FALSE(C.Vacia()) << W << "x" << H;
			EXPECT_GE(C.X, 0) << W << "x" << H;
			EXPECT_LE(C.Abajo(), H) << W << "x" << H;
		}
		for (size_t I = 0; I < Cajas.size(); ++I)
			for (size_t J = I + 1; J < Cajas.size(); ++J) EXPECT_FALSE(se_cortan(Cajas[I], Cajas[J])) << W << "x" << H << ": " << I << " and " << J;
		// Where the orders fit under the day list they stay there, and the notices above the minimap.
		if (H >= 1080)
		{
			EXPECT_EQ(D.Encargos.Y, Bloque.Arriba);
			EXPECT_EQ(D.Avisos.X, 30);
			EXPECT_EQ(D.Avisos.Abajo(), D.Minimapa.Y);
		}

		// The company panel's summary: 15 lines of it stop above the chart's frame.
		const float Dp = std::min(H - 80.f, 900.f), Y0 = std::max((H - Dp) * 0.5f, 40.f);
		const ResumenConGrafica R = resumen_con_grafica(Y0, Dp, 15);
		EXPECT_LE(R.LimiteDeLineas + 25, R.Grafica.Y) << W << "x" << H;
		EXPECT_LE(R.Grafica.Abajo(), Y0 + Dp - 40) << W << "x" << H;
		EXPECT_GE(R.AltoDeGrafica, 110);
	}
	EXPECT_FALSE(se_cortan({0, 0, 10, 10}, {10, 0, 10, 10})); // touching edges share no area
	EXPECT_TRUE(se_cortan({0, 0, 10, 10}, {9, 9, 10, 10}));
}

// A counter's panel open in the middle over the column (nine lines, 900 px wide, as the HUD draws it):
// the notice cards that tell what was bought go clear of it and of every box that keeps its place.
TEST(KitDelHudTest, TheNoticesStayClearOfAPanelOpenInTheMiddle)
{
	for (const auto& [W, H] : {std::pair{1280.f, 720.f}, std::pair{1280.f, 800.f}, std::pair{1920.f, 1080.f}})
	{
		PiezasDelHud P;
		P.W = W, P.H = H, P.F = 116;
		P.Dia = {24, P.F, 290, 8 * 21 + 44};
		const BloqueDeEncargos Bloque = bloque_de_encargos(P.F, P.Dia.Alto, 1, 5, 3);
		P.ArribaDeEncargos = Bloque.Arriba, P.AltoDeEncargos = Bloque.Alto, P.AnchoDeEncargos = 418;
		P.RadioDelMinimapa = std::max(std::min(H * 0.125f, 150.f), 88.f);
		const float Alto = 9 * 22 + 28;
		const CajaDelHud Mostrador{(W - 900) * 0.5f, std::max((H - Alto) * 0.3f, 90.f), 900, Alto};
		P.Fijas = {{W - 332, 0, 332, 380}, {W * 0.5f - 220, H * 0.5f + 40, 440, 90}, {W * 0.5f - 250, H - 92, 500, 40}};
		P.PanelesEnMedio = {Mostrador};
		P.AnchoMaximoDeAvisos = std::min(W * 0.34f, 400.f);
		P.Avisos = DosTarjetas;
		const DisposicionDelHud D = disposicion_del_hud(P);
		ASSERT_FALSE(D.Avisos.Vacia()) << W << "x" << H;
		EXPECT_LE(D.Avisos.Derecha(), W) << W << "x" << H;
		EXPECT_LE(D.Avisos.Abajo(), H) << W << "x" << H;
		for (const CajaDelHud& C : P.Fijas) EXPECT_FALSE(se_cortan(D.Avisos, C)) << W << "x" << H;
		for (const CajaDelHud& C : {Mostrador, D.Minimapa, D.Encargos, P.Dia}) EXPECT_FALSE(se_cortan(D.Avisos, C)) << W << "x" << H;
		// The column stays where it was under the panel: the orders clear of the minimap.
		EXPECT_FALSE(se_cortan(D.Encargos, D.Minimapa)) << W << "x" << H;
	}
}

// At the wheel and in an airliner's seat. Driving: the gauges beside the minimap and the dashboard's
// six lines (as wide as its longest, 525 px), the prompt under the crosshair, no belt; at 720 rows the
// dashboard would reach over the prompt above the gauges, so it goes beside them. In the seat the on-foot
// column has faded: only the right column, the prompt and the notices. No two boxes share any area.
TEST(KitDelHudTest, TheWheelAndTheCabinKeepTheirBoxesApart)
{
	enum Situacion { AlVolante, EnLaCabina };
	for (const Situacion S : {AlVolante, EnLaCabina})
		for (const auto& [W, H] : {std::pair{1280.f, 720.f}, std::pair{1920.f, 1080.f}})
		{
			PiezasDelHud P;
			P.W = W, P.H = H, P.F = 92;
			P.RadioDelMinimapa = std::max(std::min(H * 0.125f, 150.f), 88.f);
			P.Fijas = {{W - 332, 0, 332, 380}, {W * 0.5f - 220, H * 0.5f + 40, 440, 90}};
			P.AnchoMaximoDeAvisos = std::min(W * 0.34f, 400.f);
			P.Avisos = DosTarjetas;
			if (S == AlVolante)
			{
				P.Dia = {24, P.F, 290, 6 * 21 + 44};
				const float E = 2 * std::clamp(H * 0.125f, 88.f, 150.f) + 60, A = H - 44;
				P.Indicadores = {E, A - 112, 230, 112};
				const float Alto = 6 * 19 + 36 + 28;
				P.Salpicadero = {E, A - 120 - Alto, 525, Alto};
			}
			const DisposicionDelHud D = disposicion_del_hud(P);
			const std::string Caso = std::string(S == AlVolante ? "al volante " : "en la cabina ") + std::to_string(int(W)) + "x" + std::to_string(int(H));
			std::vector<CajaDelHud> Cajas = {P.Dia, D.Avisos, P.Indicadores, D.Salpicadero};
			Cajas.insert(Cajas.end(), P.Fijas.begin(), P.Fijas.end());
			EXPECT_FALSE(D.Avisos.Vacia()) << Caso;
			EXPECT_EQ(D.Salpicadero.Vacia(), S != AlVolante) << Caso;
			for (const CajaDelHud& C : Cajas)
			{
				EXPECT_GE(C.X, 0) << Caso;
				EXPECT_LE(C.Derecha(), W) << Caso;
				EXPECT_LE(C.Abajo(), H) << Caso;
			}
			for (size_t I = 0; I < Cajas.size(); ++I)
				for (size_t J = I + 1; J < Cajas.size(); ++J) EXPECT_FALSE(se_cortan(Cajas[I], Cajas[J])) << Caso << ": " << I << " and " << J;
			// The minimap's disc and caption stay clear of the panels that move.
			for (const CajaDelHud& C : {D.Avisos, D.Salpicadero}) EXPECT_FALSE(se_cortan(C, D.Minimapa)) << Caso;
			// Over the gauges where it clears the prompt (1080 rows); beside them, bottoms level, where not.
			if (S == AlVolante && H < 1080)
			{
				EXPECT_EQ(D.Salpicadero.X, P.Indicadores.Derecha() + 12) << Caso;
				EXPECT_EQ(D.Salpicadero.Abajo(), P.Indicadores.Abajo()) << Caso;
			}
			else if (S == AlVolante)
			{
				EXPECT_EQ(D.Salpicadero.Y, P.Salpicadero.Y) << Caso;
			}
		}
}
