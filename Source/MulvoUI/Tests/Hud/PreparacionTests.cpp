#include "hud_de_prueba.h"

#include "Geo/aritmetica.h"
#include "Render/Renderer.h"
#include "kit_del_hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace
{
	const FLlamadaDeCanvas* Baldosa(const UCanvas& L, float X, float Y, float W, float H)
	{
		for (const FLlamadaDeCanvas& C : L.Llamadas())
			if (C.Tipo == FLlamadaDeCanvas::ETipo::Baldosa && C.Posicion.X == X && C.Posicion.Y == Y && C.Tamano.X == W && C.Tamano.Y == H) return &C;
		return nullptr;
	}

	int32 BaldosasDeColor(const UCanvas& L, const FLinearColor& Color)
	{
		int32 N = 0;
		for (const FLlamadaDeCanvas& C : L.Llamadas())
			N += C.Tipo == FLlamadaDeCanvas::ETipo::Baldosa && C.Color.R == Color.R && C.Color.G == Color.G && C.Color.B == Color.B;
		return N;
	}
}

TEST(PreparacionTest, TheOverlayBarTipAndStatus)
{
	HudDePrueba P;
	P.PC->Vida.Semilla = 13;
	P.Lienzo->Init(700, 720);
	P.Fotograma(0);
	ASSERT_TRUE(P.Hud->PreparacionActiva());
	// 700 wide: the bar is 620 long from x 40, in its amber frame 2 px larger.
	EXPECT_NE(Baldosa(*P.Lienzo, 38, 720 - 86, 624, 14), nullptr);
	EXPECT_NE(Baldosa(*P.Lienzo, 40, 720 - 84, 620, 10), nullptr);
	// A game of seed 13 starts at tip 5; the status line sits under the bar's left end.
	EXPECT_EQ(P.Textos(mulvo::ui::consejo_de_preparacion(5)), 2);
	const FLlamadaDeCanvas* Estado = P.Texto(FString(mulvo::ui::texto_de_preparacion(P.Hud->ProgresoDePreparacion())));
	ASSERT_NE(Estado, nullptr);
	EXPECT_FLOAT_EQ(float(Estado->Posicion.X), 40.f);
	EXPECT_FLOAT_EQ(float(Estado->Posicion.Y), 720.f - 64.f);

	// 1280 wide: 640 long from x 320, whatever the progress.
	P.Lienzo->Init(1280, 720);
	P.Fotograma(0.5);
	EXPECT_NE(Baldosa(*P.Lienzo, 320, 720 - 84, 640, 10), nullptr);
	// Once gone, nothing of it is drawn.
	P.PasarPreparacion();
	P.Fotograma(0);
	EXPECT_EQ(Baldosa(*P.Lienzo, 320, 720 - 84, 640, 10), nullptr);
	EXPECT_EQ(P.Textos(mulvo::ui::consejo_de_preparacion(5)), 0);
}

TEST(PreparacionTest, StatusTextsAndTipOrder)
{
	using mulvo::ui::texto_de_preparacion;
	const std::string Preparando = "Preparando el mundo\xE2\x80\xA6  ";
	struct Caso
	{
		float Progreso;
		std::string Texto;
	};
	for (const Caso& C : {Caso{0.f, Preparando + "0 %"}, Caso{0.004f, Preparando + "0 %"}, Caso{0.005f, Preparando + "1 %"},
	                      Caso{0.5f, Preparando + "50 %"}, Caso{0.999f, Preparando + "100 %"}, Caso{1.f, "Listo"}, Caso{-0.2f, Preparando + "0 %"}})
		EXPECT_EQ(texto_de_preparacion(C.Progreso), C.Texto) << C.Progreso;

	using mulvo::ui::indice_de_consejo;
	// Each tip stays 4 s; the seed picks the first; the index wraps round the eight.
	EXPECT_EQ(indice_de_consejo(0, 0), 0);
	EXPECT_EQ(indice_de_consejo(3.99, 0), 0);
	EXPECT_EQ(indice_de_consejo(4.0, 0), 1);
	EXPECT_EQ(indice_de_consejo(0, 6), 6);
	EXPECT_EQ(indice_de_consejo(8.5, 6), 0);
	EXPECT_EQ(indice_de_consejo(-5, 3), 3);
	EXPECT_EQ(indice_de_consejo(1e300, ~0ull), indice_de_consejo(1e300, ~0ull) % 8);
	EXPECT_STREQ(mulvo::ui::consejo_de_preparacion(8), mulvo::ui::consejo_de_preparacion(0));
	EXPECT_STREQ(mulvo::ui::consejo_de_preparacion(-1), mulvo::ui::consejo_de_preparacion(7));
}

TEST(PreparacionTest, FocusBracketsFromTheProjectedCorners)
{
	using mulvo::ui::corchetes_del_foco;
	auto Caja = [](double X0, double Y0, double X1, double Y1, double Profundidad) {
		std::array<FVector, 8> E;
		for (int32 I = 0; I < 8; ++I) E[size_t(I)] = FVector(I & 1 ? X1 : X0, I & 2 ? Y1 : Y0, Profundidad);
		return E;
	};
	struct Caso
	{
		const char* Que;
		std::array<FVector, 8> Esquinas;
		bool bVisibles;
		float L, T, R, B, U;
	};
	std::array<FVector, 8> Detras = Caja(600, 300, 700, 400, 200);
	Detras[5].Z = -10;
	std::array<FVector, 8> EnElPlano = Caja(600, 300, 700, 400, 200);
	EnElPlano[2].Z = 0;
	const Caso Casos[] = {
		{"small", Caja(630, 350, 650, 370, 100), true, 630, 350, 650, 370, 8},
		{"middle", Caja(500, 300, 700, 400, 100), true, 500, 300, 700, 400, 25},
		{"large", Caja(400, 200, 800, 600, 100), true, 400, 200, 800, 600, 28},
		{"beyond the screen", Caja(-500, -300, 2000, 1400, 50), true, 8, 8, 1272, 712, 28},
		{"a corner behind", Detras, false, 0, 0, 0, 0, 0},
		{"a corner on the camera plane", EnElPlano, false, 0, 0, 0, 0, 0},
	};
	for (const Caso& C : Casos)
	{
		FVector E[8];
		std::copy(C.Esquinas.begin(), C.Esquinas.end(), E);
		const mulvo::ui::CorchetesDelFoco K = corchetes_del_foco(E, 1280, 720);
		EXPECT_EQ(K.bVisibles, C.bVisibles) << C.Que;
		if (!C.bVisibles) continue;
		EXPECT_FLOAT_EQ(K.Izquierda, C.L) << C.Que;
		EXPECT_FLOAT_EQ(K.Arriba, C.T) << C.Que;
		EXPECT_FLOAT_EQ(K.Derecha, C.R) << C.Que;
		EXPECT_FLOAT_EQ(K.Abajo, C.B) << C.Que;
		EXPECT_FLOAT_EQ(K.Lado, C.U) << C.Que;
	}
}

TEST(PreparacionTest, TheCrosshairAndTheBracketsOnTheView)
{
	HudDePrueba P;
	P.PasarPreparacion();
	P.Fotograma(0);
	const FLlamadaDeCanvas* Punto = Baldosa(*P.Lienzo, 638, 358, 4, 4);
	ASSERT_NE(Punto, nullptr);
	EXPECT_FLOAT_EQ(Punto->Color.A, 0.75f);
	// No look-at focus yet: the dot alone, no brackets.
	EXPECT_EQ(BaldosasDeColor(*P.Lienzo, mulvo::ui::ColorAmbar), 0);
	// Not with the map sheet open nor at the wheel.
	for (bool* Bandera : {&P.PC->CartaAbierta, &P.PC->Conduciendo})
	{
		*Bandera = true;
		P.Fotograma(0);
		EXPECT_EQ(Baldosa(*P.Lienzo, 638, 358, 4, 4), nullptr);
		*Bandera = false;
	}

	// A box ahead of the player's view gets its eight corner pieces; one round the camera none.
	const FVistaDeCamara V = FRenderizador::VistaDelJugador(P.Mundo);
	const FVector Delante = V.Posicion + V.Rotacion.Quaternion().GetForwardVector() * 400.0;
	P.Hud->Canvas = P.Lienzo;
	P.Lienzo->EmpezarFotograma();
	P.Hud->DibujarCorchetes(1280, 720, FBox(Delante - FVector(30, 30, 30), Delante + FVector(30, 30, 30)));
	EXPECT_EQ(BaldosasDeColor(*P.Lienzo, mulvo::ui::ColorAmbar), 8);
	// Centred on the view's middle.
	const FVector Centro = P.Hud->Project(Delante);
	EXPECT_NEAR(Centro.X, 640, 0.5);
	EXPECT_NEAR(Centro.Y, 360, 0.5);
	EXPECT_NEAR(Centro.Z, 400, 0.01);
	P.Lienzo->EmpezarFotograma();
	P.Hud->DibujarCorchetes(1280, 720, FBox(V.Posicion - FVector(50, 50, 50), V.Posicion + FVector(50, 50, 50)));
	EXPECT_EQ(BaldosasDeColor(*P.Lienzo, mulvo::ui::ColorAmbar), 0);
}

TEST(PreparacionTest, TheLinePanel)
{
	HudDePrueba P;
	P.Lienzo->Init(1280, 600);
	P.Hud->Canvas = P.Lienzo;
	struct Caso
	{
		int32 Lineas;
		float AnchoMaximo, Fraccion, X, Y, W;
	};
	// 30 lines on 600 px: the top stays at 90 and the box runs below the edge; a short one at its fraction.
	for (const Caso& C : {Caso{30, 720, 0.5f, 280, 90, 720}, Caso{3, 720, 0.5f, 280, (600 - 94) * 0.5f, 720}, Caso{3, 2000, 0.3f, 30, 151.8f, 1220}})
	{
		TArray<FString> Lineas;
		for (int32 I = 0; I < C.Lineas; ++I) Lineas.Add(FString::Printf("linea %d", I));
		P.Lienzo->EmpezarFotograma();
		P.Hud->DibujarPanelDeLineas(P.Lienzo, 1280, 600, Lineas, C.AnchoMaximo, C.Fraccion, FLinearColor(0.5f, 0.6f, 0.7f, 1.f));
		const float Alto = float(C.Lineas) * 22.f + 28.f;
		EXPECT_NE(Baldosa(*P.Lienzo, C.X, C.Y, C.W, Alto), nullptr) << C.Lineas;
		EXPECT_NE(Baldosa(*P.Lienzo, C.X, C.Y, C.W, 3), nullptr) << C.Lineas;
		const FLlamadaDeCanvas* Primera = P.Texto("linea 0");
		const FLlamadaDeCanvas* Ultima = P.Texto(FString::Printf("linea %d", C.Lineas - 1));
		ASSERT_TRUE(Primera && Ultima);
		EXPECT_FLOAT_EQ(float(Primera->Posicion.X), C.X + 22.f);
		EXPECT_FLOAT_EQ(float(Primera->Posicion.Y), C.Y + 14.f);
		EXPECT_FLOAT_EQ(Primera->Color.R, mulvo::ui::ColorAmbar.R);
		EXPECT_FLOAT_EQ(float(Ultima->Posicion.Y), C.Y + 14.f + 22.f * float(C.Lineas - 1));
		EXPECT_FLOAT_EQ(Ultima->Color.R, C.Lineas > 1 ? 0.5f : mulvo::ui::ColorAmbar.R);
	}
}

TEST(PreparacionTest, TheGradientBandsMeetWithoutGapsOrOverlaps)
{
	// Every screen row inside a gradient's span lies in exactly one of its bands: a row in none
	// showed as a bright line across the screen, a row in two as a dark one.
	auto Revisar = [](const UCanvas& L, float W, float H, const char* Que) {
		std::map<int32, std::vector<int32>> Filas; // set -> how many bands cover each row
		for (const FLlamadaDeCanvas& C : L.Llamadas())
		{
			if (C.Tipo != FLlamadaDeCanvas::ETipo::Baldosa || C.Posicion.X != 0 || C.Tamano.X != W || C.Tamano.Y <= 2 || C.Tamano.Y >= H) continue;
			const bool bNegra = C.Color.R == 0 && C.Color.G == 0 && C.Color.B == 0;
			const int32 Juego = !bNegra ? 0 : C.Posicion.Y < 0.45 * H ? 1 : 2;
			std::vector<int32>& F = Filas[Juego];
			F.resize(size_t(H), 0);
			for (int32 R = 0; R < int32(H); ++R) F[size_t(R)] += R + 0.5 >= C.Posicion.Y && R + 0.5 < C.Posicion.Y + C.Tamano.Y;
		}
		ASSERT_FALSE(Filas.empty()) << Que;
		for (const auto& [Juego, F] : Filas)
		{
			const auto Primera = std::find_if(F.begin(), F.end(), [](int32 N) { return N > 0; });
			const auto Ultima = std::find_if(F.rbegin(), F.rend(), [](int32 N) { return N > 0; }).base();
			for (auto I = Primera; I != Ultima; ++I) EXPECT_EQ(*I, 1) << Que << ", set " << Juego << ", row " << (I - F.begin());
		}
	};
	HudDePrueba P;
	for (const auto& [W, H] : {std::pair{1280.f, 720.f}, std::pair{700.f, 719.f}})
	{
		P.Lienzo->Init(int32(W), int32(H));
		P.PC->MenuAbierto = false;
		P.Fotograma(0);
		ASSERT_TRUE(P.Hud->PreparacionActiva());
		Revisar(*P.Lienzo, W, H, "the world's preparation");
		P.PC->MenuAbierto = true;
		P.PC->CapturaPendiente = false;
		P.Fotograma(0);
		Revisar(*P.Lienzo, W, H, "the menu");
	}
}

// The overlay waits for the ground its first view shows, not for every cell still being built round it:
// at its least 2 s when that ground is there; held while cells of it are missing, gone 0.6 s after they are back.
TEST(PreparacionTest, TheOverlayWaitsForTheFirstViewsGroundOnly)
{
	HudDePrueba P;
	for (int32 I = 0; I < 19; ++I) P.Fotograma(0.1);
	ASSERT_TRUE(P.Hud->PreparacionActiva());
	FMulvoGlobalCoord Jugador;
	ASSERT_TRUE(P.Modo->PosicionDelJugador(Jugador));
	// Four cells of the view dropped (those meeting the player's cell's corner) just before the 2 s.
	const int64 X = mulvo::escena::dividir_hacia_abajo(Jugador.XMm, 1000000) * 1000000 - P.Modo->Origen.XMm;
	const int64 Y = mulvo::escena::dividir_hacia_abajo(Jugador.YMm, 1000000) * 1000000 - P.Modo->Origen.YMm;
	P.Modo->DescargarCeldasCerca(X, Y, 0);
	P.Fotograma(0.1);
	EXPECT_LT(P.Hud->ProgresoDePreparacion(), 1.f) << "the view's own ground is missing";
	EXPECT_FLOAT_EQ(P.Hud->OpacidadDePreparacion(), 1.f);
	double T = 2.0;
	while (P.Hud->ProgresoDePreparacion() < 1.f && T < 13) P.Fotograma(0.1), T += 0.1;
	int32 R = 0, D = 0;
	P.Modo->CeldasDeLaPrimeraVista(R, D);
	EXPECT_EQ(R, D);
	EXPECT_LT(T, 4.0) << "ready once the four are back, whatever else is still being built";
	const double Listo = T;
	while (P.Hud->PreparacionActiva() && T < 14) P.Fotograma(0.1), T += 0.1;
	EXPECT_NEAR(T - Listo, 0.6, 0.11);
}
