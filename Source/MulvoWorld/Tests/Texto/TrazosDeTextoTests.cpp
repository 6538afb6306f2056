#include "Texto/lienzo.h"
#include "Texto/trazos_de_texto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	struct Seg
	{
		double X0, Y0, X1, Y1;
	};

	bool Tiene(const TextoEnTrazos& T, const Seg& S)
	{
		for (const SegmentoDeTrazo& G : T.Segmentos)
			if (std::abs(G.Desde.X - S.X0) < 1e-9 && std::abs(G.Desde.Y - S.Y0) < 1e-9 && std::abs(G.Hasta.X - S.X1) < 1e-9 &&
			    std::abs(G.Hasta.Y - S.Y1) < 1e-9)
				return true;
		return false;
	}

	EstiloDeTrazos Estilo(bool Mayus = false, bool Acentos = false, bool Remates = false, double Inclinacion = 0, double Espaciado = 0,
	                      double Anchura = 1)
	{
		EstiloDeTrazos E;
		E.Mayusculas = Mayus, E.AcentosEnMayusculas = Acentos, E.Remates = Remates;
		E.Inclinacion = Inclinacion, E.Espaciado = Espaciado, E.Anchura = Anchura;
		return E;
	}

	double MinX(const TextoEnTrazos& T, size_t Desde)
	{
		double M = 1e9;
		for (size_t I = Desde; I < T.Segmentos.size(); ++I) M = std::min({M, T.Segmentos[I].Desde.X, T.Segmentos[I].Hasta.X});
		return M;
	}
}

TEST(TrazosDeTextoTest, LaysOutTheCharactersOfTheFont)
{
	struct Caso
	{
		const char* Texto;
		EstiloDeTrazos Estilo;
		size_t Segmentos; // SIZE_MAX: not checked
		double Ancho;     // negative: not checked
		std::vector<Seg> Contiene;
	};
	constexpr size_t X = SIZE_MAX;
	const Caso Casos[] = {
	    {"", Estilo(), 0, 0, {}},
	    {" ", Estilo(false, false, false, 0, 0, 1.5), 0, 2.6 * 1.5, {}},
	    {"1", Estilo(), 2, 1.4, {{0, 4.8, 1.4, 6}, {1.4, 6, 1.4, 0}}},
	    {"\xC3\xAD", Estilo(), 2, 0, {{0, 4, 0, 0}, {-0.5, 4.9, 0.7, 5.9}}},                 // í loses its dot
	    {"\xC3\x81", Estilo(false, true), 4, 4, {{0, 0, 2, 6}, {1.5, 6.7, 2.7, 7.7}}},       // Á keeps its accent
	    {"\xC3\x81", Estilo(), 3, 4, {{0, 0, 2, 6}, {0.7, 2, 3.3, 2}}},                       // a plain A
	    {"\xC3\xA1", Estilo(true), 3, 4, {{0, 0, 2, 6}}},                                     // á as a plain capital
	    {"\xC3\xBC", Estilo(), 5, 4, {{0, 4, 0, 1}}},                                         // ü: u without diaeresis
	    {"\xC2\xBF\xC2\xA1", Estilo(), 0, 0, {}},                                             // ¿ and ¡ vanish
	    {"%", Estilo(), 0, 2, {}},                                                            // no glyph: a blank advance
	    {"I", Estilo(false, false, true), 3, 0, {{0, 6, 0, 0}, {-0.7, 6, 0.7, 6}, {-0.7, 0, 0.7, 0}}},
	    {"I", Estilo(false, false, false, 0.2), 1, 0, {{0.6, 6, -0.6, 0}}},
	    {"a.", Estilo(), X, 4, {{4, 0, 4, 0.3}}},                                             // the narrow full stop of the text set
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Texto);
		const TextoEnTrazos T = trazar_texto(C.Texto, C.Estilo);
		if (C.Segmentos != X) { EXPECT_EQ(T.Segmentos.size(), C.Segmentos); }
		if (C.Ancho >= 0) { EXPECT_NEAR(T.Ancho, C.Ancho, 1e-9); }
		for (const Seg& S : C.Contiene) EXPECT_TRUE(Tiene(T, S)) << S.X0 << "," << S.Y0 << " " << S.X1 << "," << S.Y1;
	}

	// "ab" with a spacing of 1: the b's ink starts one unit after the a's.
	const TextoEnTrazos AB = trazar_texto("ab", Estilo(false, false, false, 0, 1));
	EXPECT_NEAR(MinX(AB, trazar_texto("a", Estilo()).Segmentos.size()), 5, 1e-9);
	EXPECT_NEAR(AB.Ancho, 9, 1e-9);
}

TEST(TrazosDeTextoTest, CodesTheMultiByteCharacters)
{
	struct Caso
	{
		const char* Texto;
		bool Mayus;
		std::vector<uint16_t> Codigos;
	};
	const Caso Casos[] = {
	    {"\xC3\xB1", false, {2}},                  // ñ
	    {"\xC3\xB1", true, {1}},                   // Ñ from the capitals set
	    {"\xC3\x91", false, {1}},
	    {"\xE2\x82\xAC", false, {4}},              // €
	    {"\xE2\x80\x94" "a", false, {'a'}},        // another three-byte sequence is dropped
	    {"\xC2\xBA\xC2\xAA\xC2\xB7", false, {3, 6, 5}},
	    {"\xC3\xA9", false, {0x100 | 'e'}},
	    {"\xC3\xA9", true, {'E'}},
	    {"\xC3\xA7", true, {'C'}},
	    {"ab\xC3", true, {'A', 'B', 0xC3}},        // a lone lead byte at the end stays a code
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Texto);
		EXPECT_EQ(codigos_de_glifo(C.Texto, C.Mayus, false), C.Codigos);
	}
	EXPECT_EQ(glifo_de_texto('O'), glifo_de_trazos('0'));
	EXPECT_EQ(glifo_de_texto('A'), glifo_de_trazos('A'));
	EXPECT_NE(glifo_de_texto('.'), glifo_de_trazos('.'));
	EXPECT_TRUE(glifo_de_texto(200).empty());
}

TEST(TrazosDeTextoTest, GlyphStringsAndSerifs)
{
	TextoEnTrazos T;
	T.AnadirGlifo("0,6 0,1.6|0,0 0,0.3", 10);
	ASSERT_EQ(T.Segmentos.size(), 2u);
	EXPECT_TRUE(Tiene(T, {10, 6, 10, 1.6}));
	EXPECT_TRUE(Tiene(T, {10, 0, 10, 0.3}));
	T.AnadirGlifo("| |", 0);
	T.AnadirGlifo("1.4,6.6 0.4,5 0,3|", 0);
	EXPECT_EQ(T.Segmentos.size(), 4u);

	// Only strokes at least 1.5 tall and near vertical, at the font's lines, and from the index on.
	TextoEnTrazos R;
	R.AnadirGlifo("0,0 0,6|5,1 5,6|8,0 8,1.4|10,0 13,6", 0);
	const size_t Antes = R.Segmentos.size();
	R.AnadirGlifo("20,0 20,6", 0);
	R.AnadirRemates(Antes);
	ASSERT_EQ(R.Segmentos.size(), Antes + 3);
	EXPECT_TRUE(Tiene(R, {19.3, 0, 20.7, 0}));
	EXPECT_TRUE(Tiene(R, {19.3, 6, 20.7, 6}));
	R.AnadirSerifas(0);
	EXPECT_EQ(R.Segmentos.size(), Antes + 3 + 5); // the first stroke two, the second its top, the new one two more
}

TEST(LienzoTest, CapsuleCoverageHaloAndDirtyRectangle)
{
	// Pixel centres at known distances from a disc at (10.5, 10.5).
	struct Caso
	{
		double Radio, Halo, Fuerza, Distancia, Cobertura;
	};
	const Caso Casos[] = {
	    {3, 0, 0, 3, 0.5}, {3, 0, 0, 2.5, 1}, {3, 0, 0, 3.5, 0}, {3, 0, 0, 0, 1}, {1, 3, 0.55, 2.5, 0.1375}, {1, 3, 0.55, 4.5, 0},
	};
	for (const Caso& C : Casos)
	{
		Lienzo L(40, 21);
		L.TrazarSegmento({10.5 - C.Distancia, 10.5}, {10.5 - C.Distancia, 10.5}, C.Radio, C.Halo, C.Fuerza);
		EXPECT_NEAR(L.Cobertura[10 + 10 * L.Ancho], C.Cobertura, 1e-6) << C.Radio << " " << C.Distancia;
	}

	Lienzo L(32, 32);
	const std::vector<float> Limpio = L.Cobertura;
	L.TrazarSegmento({-20, -20}, {-10, -5}, 2, 1, 0.5);
	L.TrazarSegmento({40, 10}, {50, 12}, 2, 0, 0);
	EXPECT_EQ(L.Cobertura, Limpio);
	EXPECT_TRUE(L.Vacio());

	L.TrazarSegmento({4, 5}, {40, 9}, 1.5, 2, 0.5);
	const std::vector<float> Una = L.Cobertura;
	const int32_t Sucio[4] = {L.SucioX0, L.SucioY0, L.SucioX1, L.SucioY1};
	L.TrazarSegmento({4, 5}, {40, 9}, 1.5, 2, 0.5);
	EXPECT_EQ(L.Cobertura, Una);
	EXPECT_EQ(L.SucioX0, Sucio[0]);
	EXPECT_EQ(L.SucioX1, 31); // clipped to the raster
	EXPECT_EQ(Sucio[1], 0);
	for (int32_t Y = 0; Y < L.Alto; ++Y)
		for (int32_t X = 0; X < L.Ancho; ++X)
			if (L.Cobertura[X + Y * L.Ancho] > 0) { EXPECT_TRUE(X >= L.SucioX0 && X <= L.SucioX1 && Y >= L.SucioY0 && Y <= L.SucioY1); }
	L.Limpiar();
	EXPECT_EQ(L.Cobertura, Limpio);
	EXPECT_TRUE(L.Vacio());
}

TEST(LienzoTest, CapsulesMatchTheirPixelRuleEverywhere)
{
	// Segments of every slant, short, long, degenerate and over the edge, with and without a
	// halo: each pixel of the raster has the coverage its distance gives, none left out.
	std::mt19937 R(14123);
	const auto u = [&R](double A, double B) { return std::uniform_real_distribution<double>(A, B)(R); };
	for (int Vuelta = 0; Vuelta < 300; ++Vuelta)
	{
		const PuntoDeTrazo A{u(-8, 56), u(-8, 48)};
		PuntoDeTrazo B{A.X + u(-30, 30), A.Y + u(-30, 30)};
		if (Vuelta % 10 == 0) B = A;
		if (Vuelta % 10 == 1) B.Y = A.Y;
		if (Vuelta % 10 == 2) B.X = A.X;
		const double Radio = u(0.2, 6), Halo = Vuelta % 3 ? 0 : u(0.5, 4), Fuerza = u(0.2, 1.6);
		Lienzo L(48, 40);
		L.TrazarSegmento(A, B, Radio, Halo, Fuerza);
		const std::vector<float> Una = L.Cobertura;
		L.TrazarSegmento(A, B, Radio, Halo, Fuerza); // drawn twice: nothing changes, a strong halo stays
		ASSERT_EQ(L.Cobertura, Una) << Vuelta;
		const double DX = B.X - A.X, DY = B.Y - A.Y, L2 = DX * DX + DY * DY;
		for (int32_t Y = 0; Y < L.Alto; ++Y)
			for (int32_t X = 0; X < L.Ancho; ++X)
			{
				const double PX = X + 0.5, PY = Y + 0.5;
				const double T = L2 > 0 ? std::clamp(((PX - A.X) * DX + (PY - A.Y) * DY) / L2, 0.0, 1.0) : 0.0;
				const double D = std::hypot(PX - (A.X + T * DX), PY - (A.Y + T * DY));
				double C = 0;
				if (D < Radio + 0.5 + Halo)
				{
					C = std::clamp(Radio + 0.5 - D, 0.0, 1.0);
					if (Halo > 0 && D > Radio) C = std::max(C, std::pow(std::max(0.0, 1 - (D - Radio) / Halo), 2) * Fuerza);
				}
				ASSERT_NEAR(L.Cobertura[size_t(X + Y * L.Ancho)], C, 1e-5) << Vuelta << ": " << X << "," << Y;
			}
	}
}

TEST(LienzoTest, TextIsCentredAndShrunkToFit)
{
	Lienzo L(200, 60);
	EstiloDeTrazos E;
	E.Grosor = 1.1;
	EXPECT_EQ(pintar_texto_en_lienzo(L, nullptr, "", E, 100, 30, 12, 500), 0);
	EXPECT_TRUE(L.Vacio());
	// "HH" is 8 units wide: at height 12 (scale 2) 16 px, centred on x 100.
	EXPECT_DOUBLE_EQ(pintar_texto_en_lienzo(L, nullptr, "HH", E, 100, 30, 12, 500), 2);
	EXPECT_GT(L.Cobertura[92 + 30 * 200], 0.9f);  // left stem of the first H at x = 92
	EXPECT_EQ(L.Cobertura[88 + 30 * 200], 0.f);
	EXPECT_GT(L.Cobertura[92 + 24 * 200], 0.5f);  // the cap line 6 px above centre
	L.Limpiar();
	EXPECT_DOUBLE_EQ(pintar_texto_en_lienzo(L, nullptr, "HH", E, 100, 30, 12, 8), 1); // shrunk to 8 px

	// With the outline flag and a second canvas, thin strokes on the first and a halo on the second.
	E.Contorno = true;
	Lienzo Halo(200, 60);
	L.Limpiar();
	pintar_texto_en_lienzo(L, &Halo, "HH", E, 100, 30, 36, 500);
	float Suma1 = 0, Suma2 = 0;
	for (float V : L.Cobertura) Suma1 += V;
	for (float V : Halo.Cobertura) Suma2 += V;
	EXPECT_GT(Suma2, Suma1);
}
