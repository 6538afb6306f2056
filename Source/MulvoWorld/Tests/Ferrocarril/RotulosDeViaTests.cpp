/*
 * Checks railway signs at three stages: the pixels they are painted with, the atlas slots they
 * take, and the place and mesh they get beside a straight track, plus a station's departures and
 * clock. Painting tests build a sign with rotulo, paint it alone through Pintado and probe colours
 * at chosen pixels or rows. Atlas tests send signs through rotulos_de_via or
 * teleindicadores_del_minuto and compare slots, returned counts and vertices. The tests share no
 * state, so they can run in any order; an atlas is carried from one call to the next only where
 * slot sharing is being checked.
 */
#include "Ferrocarril/linea_de_transporte.h"
#include "Ferrocarril/rotulos_de_via.h"
#include "Platform/Png.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// A sign painted alone into a buffer of its own width.
	struct Pintado
	{
		// W must stay declared before B: members are initialised in this order, and B's size is
		// computed from W.
		int32_t W, H = 128;
		std::vector<uint8_t> B;
		explicit Pintado(const RotuloDeVia& R) : W(ancho_de_rotulo_en_atlas(R.Tipo)), B(size_t(W) * 128 * 4, 0) { R.Pintar(B.data(), W, H, W); }
		ColorDePintura En(int32_t X, int32_t Y) const
		{
			// Pixels are four bytes with blue first, so the order is reversed here to give red,
			// green, blue; the fourth byte is ignored. X and Y must lie inside the sign.
			const uint8_t* P = &B[(size_t(Y) * size_t(W) + size_t(X)) * 4];
			return {P[2], P[1], P[0]};
		}
		// Mean row of the pixels of that exact colour inside rows [Y0, Y1).
		double FilaMedia(const ColorDePintura& C, int32_t Y0, int32_t Y1) const
		{
			double Suma = 0, N = 0;
			for (int32_t y = Y0; y < Y1; ++y)
				for (int32_t x = 0; x < W; ++x)
					if (En(x, y) == C) Suma += y + 0.5, N += 1;
			// A found pixel gives a mean of at least 0.5, because rows are measured at their
			// centres, so -1 can only mean that the colour is absent. Tiene relies on that.
			return N > 0 ? Suma / N : -1.0;
		}
		bool Tiene(const ColorDePintura& C, int32_t Y0, int32_t Y1) const { return FilaMedia(C, Y0, Y1) >= 0.0; }
	};

	RotuloDeVia rotulo(uint8_t Tipo, uint8_t Estilo, std::array<std::string, 4> Textos)
	{
		RotuloDeVia R;
		R.Tipo = Tipo, R.Estilo = Estilo, R.Textos = std::move(Textos);
		return R;
	}

	// Compared without tolerance, so a colour changed by one step in the painter makes these tests
	// fail.
	constexpr ColorDePintura Marino{20, 40, 90}, Gris{64, 64, 64}, Verde{0, 99, 56}, Naranja{255, 160, 20}, Amarillo{250, 210, 60},
		MarronOscuro{40, 24, 8}, Blanco{245, 245, 242}, AmarilloDeAviso{255, 215, 0};
}

TEST(RotulosDeVia, NameBoardLayoutByStyle)
{
	const Pintado Solo(rotulo(0, 0, {"VALDEMORA", "", "", ""}));
	EXPECT_NEAR(Solo.FilaMedia(Marino, 8, 120), 64.0, 2.5);
	const Pintado Dos(rotulo(0, 0, {"VALDEMORA", "ALTITUD 742 m", "", ""}));
	// Row 90 separates the two lines of text: their middles are expected near rows 53.8 and 105.
	EXPECT_NEAR(Dos.FilaMedia(Marino, 8, 90), 0.42 * 128, 2.5);
	EXPECT_NEAR(Dos.FilaMedia(Marino, 90, 120), 0.82 * 128, 2.5);
	EXPECT_EQ(Solo.En(2, 64), Marino);
	// Style 2: the green stripe at the left edge is trunc(0.025 x 512) = 12 pixels wide.
	const Pintado Moderno(rotulo(0, 2, {"Valdemora", "", "", ""}));
	EXPECT_EQ(Moderno.En(11, 64), Verde);
	EXPECT_EQ(Moderno.En(12, 64), Gris);
	// Kind 3: its warning band is 128 div 6 = 21 pixels high.
	const Pintado Aviso(rotulo(3, 1, {}));
	EXPECT_EQ(Aviso.W, 256);
	// The band fills the bottom: 128 - 21 = 107 is its first row, and row 106 is still outside it.
	EXPECT_EQ(Aviso.En(0, 107), AmarilloDeAviso);
	EXPECT_NE(Aviso.En(0, 106), AmarilloDeAviso);
}

TEST(RotulosDeVia, DepartureBoardHeaderAndRows)
{
	const Pintado Moderno(rotulo(4, 2, {"10:05  Soria  1", "", "", ""}));
	EXPECT_EQ(Moderno.W, 320);
	EXPECT_EQ(Moderno.En(Moderno.W - 2, 2), Gris);
	EXPECT_TRUE(Moderno.Tiene(Amarillo, 0, 28));
	EXPECT_TRUE(Moderno.Tiene(Blanco, 36, 56));
	const Pintado Antiguo(rotulo(4, 0, {"10:05  Soria  1", "", "", ""}));
	EXPECT_EQ(Antiguo.En(Antiguo.W - 2, 2), MarronOscuro);
	EXPECT_TRUE(Antiguo.Tiene(Naranja, 0, 28));
	// One departure: the first row only.
	EXPECT_TRUE(Antiguo.Tiene(Naranja, 36, 56));
	EXPECT_FALSE(Antiguo.Tiene(Naranja, 64, 128));
	const Pintado Tres(rotulo(4, 0, {"10:05  Soria  1", "10:35  Soria  1", "11:05  Soria  1", ""}));
	// Departure rows are probed 28 pixels apart: from 36, 64 and 92, each over 20 rows.
	EXPECT_TRUE(Tres.Tiene(Naranja, 64, 84));
	EXPECT_TRUE(Tres.Tiene(Naranja, 92, 112));
}

TEST(RotulosDeVia, SlotsAreSharedAndTheSeventeenthIsNotDrawn)
{
	const EjeFerroviario Eje = recta(400.0);
	const DatosDeAnden D = datos_de_anden(0, 1668, 1996, 120);
	// Declared outside the loop so that the second station meets the slots filled by the first;
	// the meshes are new for each.
	AtlasDeRotulosDeVia Atlas;
	// Two stations with an empty name: all their name boards (kind 0, style 1) in one slot.
	for (const double X : {100.0, 300.0})
	{
		geo::MallaGeo Placas, Cerca;
		rotulos_de_via(Placas, Cerca, Atlas, Eje, rotulos_de_estacion(D, X, -1, "", "1", "", 0, 1996, ""), D.Altura, false, 0, 0, 0);
	}
	int32_t Nombres = 0;
	for (const RotuloDeVia& R : Atlas.Rotulos) Nombres += R.Tipo == 0;
	EXPECT_EQ(Nombres, 1);
	EXPECT_EQ(Atlas.Rotulos.size(), 3u); // with the track number "1" and the kind-2 warning

	AtlasDeRotulosDeVia Lleno;
	std::vector<RotuloDeVia> Diecisiete;
	for (int32_t K = 0; K < 17; ++K)
	{
		// Seventeen different names, since equal signs would share a slot and the atlas would not
		// fill up.
		RotuloDeVia R = rotulo(0, 1, {"E" + std::to_string(K), "", "", ""});
		R.S = 10.0 * K, R.Altura = 220, R.Lateral = -4000, R.Transversal = 1;
		Diecisiete.push_back(R);
	}
	geo::MallaGeo Placas16, Cerca16, Placas17, Cerca17;
	AtlasDeRotulosDeVia Otro;
	EXPECT_EQ(rotulos_de_via(Placas16, Cerca16, Otro, Eje, std::vector(Diecisiete.begin(), Diecisiete.end() - 1), 760, false, 0, 0, 0), 16);
	EXPECT_EQ(rotulos_de_via(Placas17, Cerca17, Lleno, Eje, Diecisiete, 760, false, 0, 0, 0), 16);
	// With 16 slots taken, a new sign gets -1, and the equal vertex counts below show that it adds
	// neither board nor foot.
	EXPECT_EQ(Lleno.Indice(Diecisiete.back()), -1);
	EXPECT_EQ(Placas17.Posiciones.size(), Placas16.Posiciones.size());
	EXPECT_EQ(Cerca17.Posiciones.size(), Cerca16.Posiciones.size());
	EXPECT_EQ(Placas16.Posiciones.size(), 16u * 4u); // across the track: one face each
	// Bars separate the texts and empty ones keep their place, so "a", "", "b" cannot share a key
	// with "a", "b".
	EXPECT_EQ(RotuloDeVia(rotulo(4, 2, {"a", "", "b", ""})).Clave(), "4|2|a||b|");
}

TEST(RotulosDeVia, PlacementOfASign)
{
	const EjeFerroviario Eje = recta(400.0);
	RotuloDeVia Nombre = rotulo(0, 1, {"V", "", "", ""});
	Nombre.S = 50, Nombre.Altura = 220, Nombre.Lateral = -4000, Nombre.Transversal = 1;
	const ColocacionDeRotulo C = colocar_rotulo_de_via(Nombre, Eje, 760, 0, 0, 0);
	EXPECT_FLOAT_EQ(C.Centro.X, 5000.f);
	EXPECT_FLOAT_EQ(C.Centro.Y, -400.f);
	// S is in metres, Lateral and the platform height in millimetres, and the result in
	// centimetres: 760 becomes 76. The foot starts at 76 + 65.9 = 141.9 and ends 220 higher at
	// 361.9; the centre is 35 above that.
	EXPECT_NEAR(C.Centro.Z, 76 + 65.9 + 220 + 35, 1e-3);
	EXPECT_EQ(C.Normal.Y, 1.f); // right of the track, facing it
	EXPECT_EQ(C.DosCaras, 0);
	EXPECT_NEAR(C.PieDesde, 141.9, 1e-3);
	EXPECT_NEAR(C.PieHasta, 361.9, 1e-3);
	RotuloDeVia Via = rotulo(1, 1, {"1", "", "", ""});
	Via.S = 50, Via.Altura = 300, Via.Lateral = 3250, Via.Colgado = 1;
	const ColocacionDeRotulo V = colocar_rotulo_de_via(Via, Eje, 760, 0, 0, 0);
	EXPECT_EQ(V.Normal.X, 1.f);
	EXPECT_EQ(V.DosCaras, 1);
	// A hung sign is held from above: its support runs from 511.9 up to 561.9 instead of rising
	// from 141.9.
	EXPECT_NEAR(V.PieDesde, 141.9 + 300 + 70, 1e-3);
	EXPECT_NEAR(V.PieHasta, 141.9 + 420, 1e-3);
}

TEST(RotulosDeVia, DeparturesAndClockOfAStation)
{
	LineaDeTransporte L;
	L.Paradas = {0.25};
	L.NombreDeOrigen = "Valdemora", L.NombreDeDestino = "Soria";
	const HorarioDeLinea H{{390}, {600}};
	const auto Texto = [](const std::vector<SalidaDeTeleindicador>& S) {
		std::string R;
		for (const SalidaDeTeleindicador& D : S) R += std::to_string(D.minutos) + " " + D.destino + " " + D.nota + ";";
		return R;
	};
	// Station 0 is the origin, 1 the destination, and 2 the first entry of Paradas. At 0.25 of a
	// 60-minute trip, the outward train leaves at 390 + 15 = 405 and the return one, with 0.75
	// behind it, at 600 + 45 = 645. The last argument decides whether the return train shows track
	// 2 or 1.
	EXPECT_EQ(Texto(salidas_de_estacion(L, H, 60, 2, true)), "405 Soria 1;645 Valdemora 2;");
	EXPECT_EQ(Texto(salidas_de_estacion(L, H, 60, 0, true)), "390 Soria 1;");
	EXPECT_EQ(Texto(salidas_de_estacion(L, H, 60, 1, false)), "600 Valdemora 1;");
	EXPECT_EQ(Texto(salidas_de_estacion(L, H, 60, 5, false)), "420 Soria 1;630 Valdemora 1;"); // a missing stop sits at 0.5

	const EjeFerroviario Eje = recta(400.0);
	EXPECT_FALSE(reloj_de_estacion(Eje, 200, -1, datos_de_anden(0, 1668, 1996, 120), 0, 0, 0));
	const std::optional<RelojDeEstacion> R = reloj_de_estacion(Eje, 200, -1, datos_de_anden(1, 1668, 1996, 120), 0, 0, 0);
	// Must stop the test when there is no clock, as the lines below dereference R.
	ASSERT_TRUE(R);
	EXPECT_FLOAT_EQ(R->Posicion.X, 19200.f);
	EXPECT_FLOAT_EQ(R->Posicion.Y, -395.f);
	EXPECT_NEAR(R->Posicion.Z, 76 + 385.9, 1e-3);
}

TEST(RotulosDeVia, BoardsOfAMinute)
{
	Teleindicador T;
	T.Colocacion.Ancho = 200, T.Colocacion.Alto = 80, T.Colocacion.Normal = {1, 0}, T.Colocacion.DosCaras = 1;
	// At minute 1439 the 1300 departure is past and is dropped, while 1440 wraps to 00:00. The
	// empty note is shown as track 1.
	T.Salidas = {{1440, "Soria", ""}, {1300, "Soria", "2"}};
	const std::vector<Teleindicador> Dos{T, T};
	AtlasDeRotulosDeVia A;
	geo::MallaGeo Placas;
	EXPECT_EQ(teleindicadores_del_minuto(Dos, 1439, A, Placas), 2);
	ASSERT_EQ(A.Rotulos.size(), 1u); // equal boards, one slot
	EXPECT_EQ(A.Rotulos[0].Textos[0], "00:00  Soria  1");
	EXPECT_EQ(A.Rotulos[0].Textos[1], "");
	// Two boards with two faces of four vertices each: sharing a slot saves painting, not
	// geometry.
	EXPECT_EQ(Placas.Posiciones.size(), 16u);
	AtlasDeRotulosDeVia Vacio;
	geo::MallaGeo Nada;
	EXPECT_EQ(teleindicadores_del_minuto({}, 600, Vacio, Nada), 0);
	EXPECT_TRUE(Nada.Posiciones.empty());
}
