#include "hud_de_prueba.h"
#include "minimapa.h"
#include "Carta/carta.h"
#include "Celdas/modelo_de_escena.h"
#include "Escena/cielo_a_la_hora.h"
#include "Vehiculos/motor_del_coche.h"

#include "Console/ConsoleManager.h"

#include <cmath>
#include <cstring>
#include <numbers>

using namespace mulvo::ui;

TEST(MinimapaTest, RadiusFollowsTheCanvasHeight)
{
	struct Caso { float H, R; };
	for (const Caso C : {Caso{600, 88}, Caso{720, 90}, Caso{1080, 135}, Caso{1440, 150}, Caso{2160, 150}})
		EXPECT_FLOAT_EQ(radio_del_minimapa(C.H), C.R) << C.H;
}

TEST(MinimapaTest, RangeFollowsSituationSpeedAndObjective)
{
	struct Caso { uint8_t Situacion; int64_t ObjetivoMm; double Kmh; int32_t MapaRadio; int64_t Rango; };
	const Caso Casos[] = {
		{0, 0, 0, 10, 30000},          {0, 0, 0, 5000, 1500000},   // a fixed range is kept within 30-1500 m
		{0, 0, 0, 0, 60000},           {0, 200000, 0, 0, 260000},  // on foot in town: 1.3 times the objective
		{0, 500000, 0, 0, 400000},                                 // cut to the far distance
		{3, 0, 100, 0, 720000},        {4, 0, -20, 0, 120000},     // driving: 6 m per km/h, never below near
		{2, 0, 0, 0, 12000},           {2, 500000, 0, 0, 12000},   // inside a building always 12 m
		{1, 2000000, 0, 0, 1000000},   {9, 0, 0, 0, 60000},
	};
	for (const Caso& C : Casos)
		EXPECT_EQ(rango_objetivo_del_minimapa(perfil_de_contexto(C.Situacion), C.ObjetivoMm, C.Kmh, C.MapaRadio), C.Rango)
		    << int(C.Situacion) << " " << C.ObjetivoMm << " " << C.Kmh << " " << C.MapaRadio;

	// Nothing held: the target at once; then it eases on a log scale and settles on it.
	EXPECT_DOUBLE_EQ(suavizar_rango_del_minimapa(0, 260000, 1.0 / 60), 260000);
	double Q = 60000;
	Q = suavizar_rango_del_minimapa(Q, 260000, 0.1);
	EXPECT_NEAR(Q, std::exp(std::log(60000.0) + 0.5 * (std::log(260000.0) - std::log(60000.0))), 1e-6);
	for (int I = 0; I < 200; ++I) Q = suavizar_rango_del_minimapa(Q, 260000, 1.0 / 60);
	EXPECT_NEAR(Q, 260000, 1);
	// A long frame jumps straight there.
	EXPECT_DOUBLE_EQ(suavizar_rango_del_minimapa(60000, 720000, 0.5), 720000);
}

TEST(MinimapaTest, ReliefCellsAreAboutATwelfthOfTheRange)
{
	EXPECT_DOUBLE_EQ(celda_de_relieve(1000000), 80000);
	EXPECT_DOUBLE_EQ(celda_de_relieve(150000), 20000);
	EXPECT_DOUBLE_EQ(celda_de_relieve(60000), 5000);
}

// The radius tests answer as hypot does: well inside, well outside, on the circle and a rounding either side
// of it, with no radius, NaN and far-off points.
TEST(MinimapaTest, RadiusTestsAnswerAsTheDistanceDoes)
{
	const PuntoDeLienzo C{118.0, 527.5};
	const double Nan = std::numeric_limits<double>::quiet_NaN();
	std::vector<std::pair<PuntoDeLienzo, double>> Casos = {{{118, 527.5}, 0}, {{118, 527.5}, -1}, {{130, 540}, 150}, {{400, 900}, 149},
		{{268, 527.5}, 150}, {{118, 377.5}, 150}, {{Nan, 1}, 150}, {{1e200, 5}, 150}, {{1e-200, 0}, 1e-200}, {{120, 530}, Nan}};
	for (int32 K = 0; K < 2000; ++K)
	{
		// Points on the circle, their distance a few roundings from the radius either way.
		const double A = K * 0.0031415, R = 87.75 + K % 7;
		const PuntoDeLienzo P{C.X + R * std::cos(A), C.Y + R * std::sin(A)};
		const double D = std::hypot(P.X - C.X, P.Y - C.Y);
		for (const double Radio : {D, std::nextafter(D, 0.0), std::nextafter(D, 1e9), D * (1 + 1e-12), D * (1 - 2e-9)}) Casos.push_back({P, Radio});
	}
	for (const auto& [P, Radio] : Casos)
	{
		const double D = std::hypot(P.X - C.X, P.Y - C.Y);
		EXPECT_EQ(dentro_del_radio(P, C, Radio), D <= Radio) << P.X << " " << P.Y << " " << Radio;
		EXPECT_EQ(fuera_del_radio(P, C, Radio), D > Radio) << P.X << " " << P.Y << " " << Radio;
	}
}

TEST(MinimapaTest, ProjectionHeadingAndNorthUp)
{
	const PuntoDeLienzo C{120, 586};
	// North up: +Y up, +X left (the world is left-handed).
	const ProyeccionDelMinimapa Norte{1000, 2000, 0.01, std::numbers::pi / 2, C.X, C.Y};
	const PuntoDeLienzo Arriba = Norte(1000, 3000), Izquierda = Norte(2000, 2000);
	EXPECT_NEAR(Arriba.X, 120, 1e-9);
	EXPECT_NEAR(Arriba.Y, 576, 1e-9);
	EXPECT_NEAR(Izquierda.X, 110, 1e-9);
	EXPECT_NEAR(Izquierda.Y, 586, 1e-9);
	// Heading up: what lies ahead always goes up, and the north turns with the heading.
	for (const double Yaw : {0.0, 37.0, 90.0, 200.0, -75.0})
	{
		const double Rad = Yaw * std::numbers::pi / 180;
		const ProyeccionDelMinimapa P{0, 0, 0.01, Rad, C.X, C.Y};
		const PuntoDeLienzo Delante = P(1000 * std::cos(Rad), 1000 * std::sin(Rad));
		EXPECT_NEAR(Delante.X, C.X, 1e-9) << Yaw;
		EXPECT_NEAR(Delante.Y, C.Y - 10, 1e-9) << Yaw;
		const PuntoDeLienzo N = P(0, 1000);
		const double Angulo = std::atan2(-(N.Y - C.Y), N.X - C.X) * 180 / std::numbers::pi; // 90 is up
		EXPECT_NEAR(std::remainder(Angulo - Yaw, 360.0), 0, 1e-9) << Yaw;
	}
}

TEST(MinimapaTest, MarkersBeyondTheEdgeSitOnTheRim)
{
	const PuntoDeLienzo C{120, 586};
	struct Caso { PuntoDeLienzo P; bool bRombo, bBorde; double X, Y; };
	const Caso Casos[] = {
		{{150, 586}, true, false, 150, 586},   // inside: where it is
		{{120, 386}, true, true, 120, 586 - 81}, // a diamond beyond R - 9 is pushed in and drawn as a dot
		{{320, 586}, false, true, 201, 586},
		{{201, 586}, false, false, 201, 586},   // exactly on the circle stays
	};
	for (const Caso& K : Casos)
	{
		const MarcaDelMinimapa M = marca_del_minimapa(K.P, C, 90, ColorAmbar, K.bRombo);
		EXPECT_EQ(M.bEnElBorde, K.bBorde) << K.P.X << "," << K.P.Y;
		EXPECT_NEAR(M.X, K.X, 1e-9);
		EXPECT_NEAR(M.Y, K.Y, 1e-9);
	}
}

TEST(MinimapaTest, AltitudeCaption)
{
	struct Caso { int64_t M; const char* Texto; };
	for (const Caso C : {Caso{-5, "-5 m"}, Caso{1234, "1.234 m"}, Caso{0, "0 m"}, Caso{999, "999 m"}, Caso{-1000, "-1.000 m"}, Caso{1234567, "1.234.567 m"}})
		EXPECT_EQ(texto_de_altitud(C.M), C.Texto);
}

TEST(MinimapaTest, PlaceColoursByKind)
{
	struct Caso { uint8_t Tipo; bool bMarcado; uint8_t R, Rb; bool bBorde; };
	for (const Caso C : {Caso{0, false, 232, 200, true}, Caso{10, false, 248, 222, true}, Caso{4, false, 232, 232, false}, Caso{6, false, 205, 205, false},
	                     Caso{9, false, 214, 190, true}, Caso{15, false, 252, 232, true}, Caso{16, false, 0, 0, true}, Caso{5, true, 254, 239, true}})
	{
		const ColoresDeSitio K = colores_de_sitio(C.Tipo, C.bMarcado);
		EXPECT_EQ(K.Relleno[0], C.R) << int(C.Tipo);
		EXPECT_EQ(K.Borde[0], C.Rb) << int(C.Tipo);
		EXPECT_EQ(K.bConBorde, C.bBorde) << int(C.Tipo);
	}
}

// The relief's kept heights draw what heights read afresh draw: after a step of a cell, a few cells, a whole
// turn of the kept table's slots (other cells in the same slots) either way, back where it started, and after
// the cell size changed.
TEST(MinimapaTest, KeptReliefHeightsDrawWhatFreshOnesDraw)
{
	HudDePrueba P;
	P.PasarPreparacion();
	P.PC->SituacionForzada = 1; // out in the country: the minimap with its relief
	P.PC->SituacionDelHud = 1;
	APawn* Peon = P.PC->GetPawn();
	ASSERT_TRUE(Peon);
	IConsoleVariable* Radio = IConsoleManager::Get().FindConsoleVariable("mulvo.MapaRadio");
	ASSERT_TRUE(Radio);
	P.Hud->Canvas = P.Lienzo;
	auto Dibujo = [&] {
		P.Lienzo->EmpezarFotograma();
		P.Hud->DibujarMinimapa(1280, 720, *P.PC);
		std::vector<FCanvasUVTri> T;
		for (const FLlamadaDeCanvas& L : P.Lienzo->Llamadas()) T.insert(T.end(), L.Triangulos.begin(), L.Triangulos.end());
		return T;
	};
	const FVector Inicio = Peon->GetActorLocation();
	struct Caso { const char* Nombre; double Dx, Dy; int32 Metros; };
	// Cells of 5 m at a 49 m range, of 10 m at 77 m.
	const Caso Casos[] = {{"en su sitio", 0, 0, 49}, {"una celda", 500, 0, 49},       {"unas celdas", 2300, -1700, 49},
	                      {"otra vuelta en x", 2300 + 64 * 500, -1700, 49},            {"otra vuelta en y", 2300 + 64 * 500, -1700 - 64 * 500, 49},
	                      {"de vuelta", 0, 0, 49}, {"otra celda de relieve", 0, 0, 77}, {"y se mueve", -800, 350, 77}};
	reiniciar_estado_del_minimapa();
	for (const Caso& K : Casos)
	{
		// The eased range of a range already held stays it: both drawings see the same range.
		ASSERT_EQ(suavizar_rango_del_minimapa(K.Metros * 1000.0, K.Metros * 1000, 1.0 / 60), K.Metros * 1000.0) << K.Nombre;
		Radio->Set(K.Metros);
		for (int32 I = 0; I < 400 && rango_actual_del_minimapa() != K.Metros * 1000.0; ++I) Dibujo();
		ASSERT_EQ(rango_actual_del_minimapa(), K.Metros * 1000.0) << K.Nombre;
		// The heights are kept from the places before.
		Peon->SetActorLocation(Inicio + FVector(K.Dx, K.Dy, 0));
		const std::vector<FCanvasUVTri> Guardadas = Dibujo();
		reiniciar_estado_del_minimapa();
		const std::vector<FCanvasUVTri> Frescas = Dibujo();
		ASSERT_EQ(Guardadas.size(), Frescas.size()) << K.Nombre;
		ASSERT_GT(alturas_en_cache_de_relieve(), 100u) << K.Nombre;
		for (size_t I = 0; I < Guardadas.size(); ++I)
			ASSERT_TRUE(std::memcmp(&Guardadas[I], &Frescas[I], sizeof(FCanvasUVTri)) == 0) << K.Nombre << " " << I;
	}
	Radio->Set(0);
}

TEST(MinimapaTest, DrawnInTheWorldViewAtTheRangeOfTheConsoleVariable)
{
	HudDePrueba P;
	P.PasarPreparacion();
	// The game starts in the house (the interior's minimap); the street's is the one looked at here.
	P.PC->SituacionForzada = 0;
	reiniciar_estado_del_minimapa();
	IConsoleVariable* Radio = IConsoleManager::Get().FindConsoleVariable("mulvo.MapaRadio");
	ASSERT_TRUE(Radio);
	for (int32 I = 0; I < 60; ++I) P.Fotograma(0.1);
	EXPECT_NEAR(rango_actual_del_minimapa(), 60000, 1); // on foot, no objective
	EXPECT_EQ(P.Textos("N"), 2); // the north mark with its shadow
	// The start's landmarks as dots (on the rim when beyond it).
	auto HayColor = [&](const FLinearColor& K) {
		for (const FLlamadaDeCanvas& L : P.Lienzo->Llamadas())
			for (const FCanvasUVTri& T : L.Triangulos)
				if (T.V0_Color == K) return true;
		return false;
	};
	ASSERT_TRUE(P.Modo->Escena);
	EXPECT_EQ(HayColor(FLinearColor(0.25f, 0.75f, 1.f, 1.f)), P.Modo->Escena->Via.Valido);
	EXPECT_EQ(HayColor(FLinearColor(0.85f, 0.35f, 1.f, 1.f)), P.Modo->Escena->Mirador.Valido);
	Radio->Set(5000);
	P.Fotograma(0.5);
	EXPECT_DOUBLE_EQ(rango_actual_del_minimapa(), 1500000);
	Radio->Set(0);
	// Driving: the range follows the speedometer, 100 km/h gives 720 m.
	P.PC->SituacionDelHud = 3;
	P.PC->Conduciendo = true;
	P.PC->Mecanica = std::make_unique<mulvo::escena::MecanicaDelCoche>();
	P.PC->Mecanica->Velocidad = 100 / 3.6 * 1000; // mm/s
	ASSERT_EQ(P.PC->LeerSalpicadero().Velocidad, 100);
	P.Hud->Canvas = P.Lienzo;
	P.Hud->DibujarMinimapa(1280, 720, *P.PC);
	EXPECT_DOUBLE_EQ(rango_actual_del_minimapa(), 720000);
	P.PC->Conduciendo = false;
	P.PC->Mecanica.reset();
	P.PC->SituacionDelHud = 0;
	// The setting off: no minimap, the range is left as it was.
	P.PC->Ajustes.Minimapa = 0;
	P.Fotograma(0.5);
	EXPECT_EQ(P.Textos("N"), 0);
	EXPECT_DOUBLE_EQ(rango_actual_del_minimapa(), 720000);
}

// The sun, the sheet and the minimap agree on north: the sun's azimuth (clockwise from north) is the
// bearing at which the sheet and the north-up minimap draw it, clockwise from their top; at 7:00 it
// stands to the east (right), at 17:00 to the west. Facing the morning sun, the rim's N is on the left.
TEST(MinimapaTest, TheSunTheSheetAndTheMinimapShareNorth)
{
	using namespace mulvo::escena;
	const double Grados = 180.0 / std::numbers::pi;
	// Where the body stands from the player: against the way its light points, one kilometre off.
	struct FSol { double Azimut, X, Y; };
	auto Sol = [&](double Hora) {
		const EstadoDelCielo S = cielo_a_la_hora(Hora, angulo_de_latitud(670000000), TiempoDelCielo{});
		const LuzDelAstro L = luz_del_astro(S.ElevacionDelSol, S.AzimutDelSol, 1.0, 1.0);
		return FSol{S.AzimutDelSol * 0.01, -1e6 * std::cos(L.Guinada / Grados), -1e6 * std::sin(L.Guinada / Grados)};
	};
	// The bearing of a drawn point, clockwise from the drawing's top, in [0, 360).
	auto Rumbo = [&](double Dx, double DyAbajo) { return std::fmod(std::atan2(Dx, -DyAbajo) * Grados + 360.0, 360.0); };
	auto Diferencia = [](double A, double B) { return std::abs(std::remainder(A - B, 360.0)); };

	const VistaDeCarta V = vista_de_la_carta({0, 0, 6}, 1000, 600);
	const ProyeccionDelMinimapa Norte{0, 0, 1e-4, giro_del_minimapa(true, 0), 100, 100};
	for (const double Hora : {7.0, 12.0, 17.0})
	{
		const FSol S = Sol(Hora);
		const PuntoCarta P = proyectar_en_carta(V, S.X, S.Y);
		EXPECT_LT(Diferencia(Rumbo(P.X - V.MitadAncho, P.Y - V.MitadAlto), S.Azimut), 0.01) << Hora;
		const PuntoDeLienzo M = Norte(S.X, S.Y);
		EXPECT_LT(Diferencia(Rumbo(M.X - 100, M.Y - 100), S.Azimut), 0.01) << Hora;
	}
	EXPECT_GT(proyectar_en_carta(V, Sol(7).X, Sol(7).Y).X, V.MitadAncho);  // the morning sun on the sheet's right
	EXPECT_LT(proyectar_en_carta(V, Sol(17).X, Sol(17).Y).X, V.MitadAncho); // the evening sun on its left
	EXPECT_NEAR(Sol(7).Azimut, 90.0, 45.0);
	EXPECT_NEAR(Sol(17).Azimut, 270.0, 45.0);
	// The sheet's and the rim's north: one metre north is straight up on both.
	EXPECT_LT(proyectar_en_carta(V, 0, NorteDelMinimapaMm).Y, V.MitadAlto);
	EXPECT_NEAR(proyectar_en_carta(V, 0, NorteDelMinimapaMm).X, V.MitadAncho, 1e-9);
	EXPECT_NEAR(Norte(0, NorteDelMinimapaMm).X, 100, 1e-9);

	// Heading up, facing the morning sun: the sun straight ahead (up) and the N mark a quarter turn to the left.
	const FSol S = Sol(7);
	const ProyeccionDelMinimapa Giro{0, 0, 1e-4, giro_del_minimapa(false, std::atan2(S.Y, S.X) * Grados), 100, 100};
	const PuntoDeLienzo Delante = Giro(S.X, S.Y), N = Giro(0, NorteDelMinimapaMm);
	EXPECT_NEAR(Delante.X, 100, 0.05);
	EXPECT_LT(Delante.Y, 100);
	EXPECT_LT(N.X, 100 - 0.09);
	EXPECT_NEAR(N.Y, 100, 0.02);
}
