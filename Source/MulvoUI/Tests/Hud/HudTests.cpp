#include "hud_de_prueba.h"

#include "Console/ConsoleManager.h"
#include "Core/Utf8.h"
#include "Empresas/texto_pts.h"
#include "Framework/GameViewportClient.h"
#include "MulvoCajaDeTrucos.h"
#include "Render/Renderer.h"
#include "Render/Screenshot.h"
#include "Slate/Widgets.h"
#include "Vida/curso.h"
#include "kit_del_hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
	// The widths of the rounded boxes drawn (each a triangle list), in drawing order.
	TArray<float> AnchosDeCajas(const UCanvas& L)
	{
		TArray<float> R;
		for (const FLlamadaDeCanvas& C : L.Llamadas())
		{
			if (C.Tipo != FLlamadaDeCanvas::ETipo::ListaDeTriangulos) continue;
			double X0 = 1e30, X1 = -1e30;
			for (const FCanvasUVTri& T : C.Triangulos)
				for (const FVector2D& P : {T.V0_Pos, T.V1_Pos, T.V2_Pos}) X0 = std::min(X0, P.X), X1 = std::max(X1, P.X);
			R.Add(float(X1 - X0));
		}
		return R;
	}
}

TEST(HudTest, ThePreparationHidesTheWorldLayersThenTheClockShows)
{
	HudDePrueba P;
	P.PC->Ajustes.Minimapa = 0; // the minimap's calls are counted in its own tests
	P.Modo->PonerHora(7.999);
	P.Fotograma();
	ASSERT_TRUE(P.Hud->PreparacionActiva());
	EXPECT_EQ(P.Textos("07:59"), 0); // fully opaque overlay: no world layer
	P.PasarPreparacion();
	EXPECT_FALSE(P.Hud->PreparacionActiva());
	P.Modo->PonerHora(7.999);
	P.Fotograma(0);
	// The clock, cream by day, right-aligned at W - 32, with its shadow; no course, nothing else.
	ASSERT_EQ(P.Textos("07:59"), 2);
	const FLlamadaDeCanvas* Reloj = P.Texto("07:59");
	EXPECT_FLOAT_EQ(Reloj->Escala, 2.1f);
	EXPECT_FLOAT_EQ(Reloj->Color.G, mulvo::ui::ColorCrema.G);
	EXPECT_FLOAT_EQ(Reloj->Posicion.Y, 22.f);
	float W = 0, H = 0;
	P.Lienzo->StrLen(GEngine->GetMediumFont(), "07:59", W, H);
	EXPECT_NEAR(Reloj->Posicion.X, 1280 - 32 - W * 2.1f, 1e-3);
	EXPECT_EQ(P.Lienzo->Llamadas().Num(), 3); // and the crosshair's dot
	// The menu open: no world layer, the version line bottom right.
	P.PC->MenuAbierto = true;
	P.Fotograma();
	EXPECT_EQ(P.Textos("07:59"), 0);
	EXPECT_EQ(P.Textos(mulvo::ui::TituloDelJuego() + "  v" + mulvo::ui::VersionDelProyecto()), 2);
	// Closing it after resuming a running game brings no overlay back.
	P.PC->bReanudada = true;
	P.PC->MenuAbierto = false;
	P.Fotograma();
	EXPECT_FALSE(P.Hud->PreparacionActiva());
}

TEST(HudTest, NoticesShowAsCardsAndArrivalsAsTheBanner)
{
	HudDePrueba P;
	P.PasarPreparacion();
	P.PC->Ajustes.Minimapa = 0;
	const FString Texto("Recoges tres cestas de tierra");
	P.PC->AvisarConCategoria(Texto);
	P.PC->AvisarConCategoria("Llegas a Ronda (Malaga)");
	for (int32 I = 0; I < 30; ++I) P.Fotograma(); // past the entrance
	ASSERT_EQ(P.Textos(Texto), 2);
	EXPECT_EQ(P.Textos("HECHO"), 2);
	EXPECT_FLOAT_EQ(P.Texto(Texto)->Posicion.X, 50.f); // 30 + 20 in place
	const TArray<float> Solo = AnchosDeCajas(*P.Lienzo);
	ASSERT_GE(Solo.Num(), 2);
	EXPECT_GT(Solo[0], 220.f); // wide enough that the counter's room shows
	// The same text again: "x2" and a card 34 pixels wider.
	P.PC->AvisarConCategoria(Texto);
	P.Fotograma();
	EXPECT_EQ(P.Textos("x2"), 2);
	EXPECT_NEAR(AnchosDeCajas(*P.Lienzo)[0], Solo[0] + 34.f, 1e-3);
	// The banner: "LLEGAS A" in amber above the place in cream, bottom right.
	const FLlamadaDeCanvas* Llegas = P.Texto("LLEGAS A");
	const FLlamadaDeCanvas* Ronda = P.Texto("Ronda");
	ASSERT_TRUE(Llegas && Ronda);
	EXPECT_FLOAT_EQ(Llegas->Color.R, mulvo::ui::ColorAmbar.R);
	EXPECT_FLOAT_EQ(Ronda->Color.B, mulvo::ui::ColorCrema.B);
	EXPECT_FLOAT_EQ(Llegas->Posicion.Y, 720 - 130);
	EXPECT_FLOAT_EQ(Ronda->Posicion.Y, 720 - 130 + 16);
	EXPECT_FLOAT_EQ(Ronda->Escala, 1.9f);
	// Gone after its fade: the card's smoothed place goes with it.
	EXPECT_EQ(P.Hud->EstadosDeAvisos().size(), 1u);
	for (int32 I = 0; I < 12 * 10; ++I) P.Fotograma(0.1);
	EXPECT_EQ(P.Textos(Texto), 0);
	EXPECT_EQ(P.Textos("Ronda"), 0);
	EXPECT_TRUE(P.Hud->EstadosDeAvisos().empty());
}

TEST(HudTest, TheLastBoxEnteredStaysHoveredWhenTheOldOneEnds)
{
	HudDePrueba P;
	P.Hud->NotifyHitBoxBeginCursorOver(FName("menu_2"));
	P.Hud->NotifyHitBoxEndCursorOver(FName("menu_1"));
	EXPECT_EQ(P.Hud->CajaEncima(), FName("menu_2"));
	P.Hud->NotifyHitBoxEndCursorOver(FName("menu_2"));
	EXPECT_TRUE(P.Hud->CajaEncima().IsNone());
}

TEST(CajaDeTrucosTest, MatchesIgnoreCaseAndStartingNamesComeFirst)
{
	const std::vector<std::string> Nombres{"mulvo.Hora", "mulvo.Dia", "mulvo.Diario", "mulvo.AvisoDelPueblo", "mulvo.MedioDia"};
	EXPECT_EQ(comandos_que_coinciden(Nombres, "dia", 6), (std::vector<std::string>{"mulvo.Dia", "mulvo.Diario", "mulvo.MedioDia"}));
	EXPECT_EQ(comandos_que_coinciden(Nombres, "  D 7", 6), (std::vector<std::string>{"mulvo.AvisoDelPueblo", "mulvo.Dia", "mulvo.Diario", "mulvo.MedioDia"}));
	EXPECT_EQ(comandos_que_coinciden(Nombres, "MULVO.d", 6), (std::vector<std::string>{"mulvo.Dia", "mulvo.Diario"}));
	EXPECT_EQ(comandos_que_coinciden(Nombres, "", 2), (std::vector<std::string>{"mulvo.AvisoDelPueblo", "mulvo.Dia"}));
	EXPECT_TRUE(comandos_que_coinciden(Nombres, "zz", 6).empty());

	HistorialDeTrucos H;
	H.Anadir("mulvo.Hora 12");
	H.Anadir("  mulvo.Hora 12 ");
	EXPECT_EQ(H.Entradas.size(), 1u);
	for (int32 I = 0; I < 50; ++I) H.Anadir("mulvo.Dia " + std::to_string(I));
	EXPECT_EQ(H.Entradas.size(), 50u);
	EXPECT_EQ(H.Entradas.front(), "mulvo.Dia 0");
	EXPECT_EQ(H.Cursor, 50u);
}

TEST(CajaDeTrucosTest, KeysOpenCompleteWalkTheHistoryAndCloseOnlyTheBox)
{
	HudDePrueba P;
	TSharedPtr<MulvoCajaDeTrucos> Caja = P.Hud->CajaDeTrucos();
	ASSERT_TRUE(Caja);
	FSlateApplication& App = FSlateApplication::Get();
	UGameViewportClient* Vista = P.Mundo->GetGameViewport();
	EXPECT_FALSE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Tab))); // closed: the game gets its keys
	EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::F2)));
	ASSERT_TRUE(Caja->EstaAbierta());
	EXPECT_TRUE(Vista->TieneWidget(Caja->Widget()));
	EXPECT_EQ(App.GetKeyboardFocusedWidget(), Caja->LineaDeEntrada());
	EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::F2, true))); // a held F2 does not flicker
	EXPECT_TRUE(Caja->EstaAbierta());
	EXPECT_EQ(Caja->SugerenciasActuales().size(), 6u);

	// "dia" finds mulvo.Dia among the names that contain it.
	for (char C : std::string("dia")) App.ProcessKeyCharEvent(FCharacterEvent(uint8(C)));
	const std::vector<std::string>& S = Caja->SugerenciasActuales();
	EXPECT_NE(std::find(S.begin(), S.end(), "mulvo.Dia"), S.end());
	EXPECT_TRUE(Caja->BloqueDeSugerencias()->GetText().ToString().StartsWith(FString(S.front()) + "   "));
	// Tab completes a bare word; a line with a space stays as it is.
	EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Tab)));
	EXPECT_EQ(Caja->LineaDeEntrada()->GetText().ToString(), FString(S.front()) + " ");
	Caja->PonerTexto("mulvo.Dia 7");
	App.ProcessKeyDownEvent(FKeyEvent(EKeys::Tab));
	EXPECT_EQ(Caja->LineaDeEntrada()->GetText().ToString(), FString("mulvo.Dia 7"));

	// Enter runs the line; the box stays open, the line empties, the history holds it.
	Caja->PonerTexto("mulvo.Hora 21");
	EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Enter)));
	EXPECT_TRUE(Caja->UltimoMensaje().StartsWith("Hecho: mulvo.Hora 21"));
	EXPECT_TRUE(Caja->LineaDeEntrada()->GetText().ToString().IsEmpty());
	Caja->Ejecutar("mulvo.NoHay");
	EXPECT_EQ(Caja->UltimoMensaje(), FString("No existe el comando: mulvo.NoHay"));
	EXPECT_FLOAT_EQ(Caja->BloqueDeSalida()->GetColorAndOpacity().G, 0.6f);
	App.ProcessKeyDownEvent(FKeyEvent(EKeys::Up));
	App.ProcessKeyDownEvent(FKeyEvent(EKeys::Up));
	App.ProcessKeyDownEvent(FKeyEvent(EKeys::Up)); // the oldest stays
	EXPECT_EQ(Caja->LineaDeEntrada()->GetText().ToString(), FString("mulvo.Hora 21"));
	App.ProcessKeyDownEvent(FKeyEvent(EKeys::Down));
	App.ProcessKeyDownEvent(FKeyEvent(EKeys::Down)); // past the newest: empty
	EXPECT_TRUE(Caja->LineaDeEntrada()->GetText().ToString().IsEmpty());

	// Escape closes the box and nothing else: a second one reaches the game.
	EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Escape)));
	EXPECT_FALSE(Caja->EstaAbierta());
	EXPECT_FALSE(Vista->TieneWidget(Caja->Widget()));
	EXPECT_EQ(App.GetKeyboardFocusedWidget(), nullptr);
	EXPECT_FALSE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Escape)));
	EXPECT_FALSE(P.PC->MenuAbierto);
}

TEST(CajaDeTrucosTest, TrucosOpensRunsAndStopsNestingThreeDeep)
{
	HudDePrueba P;
	TSharedPtr<MulvoCajaDeTrucos> Caja = P.Hud->CajaDeTrucos();
	FStringOutputDevice Salida;
	ASSERT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput("mulvo.Trucos mulvo.Hora 21", Salida, P.Mundo));
	EXPECT_TRUE(Caja->EstaAbierta());
	EXPECT_TRUE(Salida.Texto.StartsWith("Hecho: mulvo.Hora 21"));
	EXPECT_NEAR(P.Modo->HoraDelDia, 21.0, 1e-9);
	// A line of thousands of "mulvo.Trucos" runs three deep and stops.
	FString Larga;
	for (int32 I = 0; I < 20000; ++I) Larga += "mulvo.Trucos ";
	FStringOutputDevice Otra;
	const size_t Antes = Caja->Historial().Entradas.size();
	EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(*Larga, Otra, P.Mundo));
	EXPECT_EQ(Caja->Historial().Entradas.size(), Antes + 3); // three levels ran a line each; the fourth did nothing
	EXPECT_TRUE(Otra.Texto.StartsWith("Hecho: mulvo.Trucos mulvo.Trucos"));
	// The box keeps the end of long output, cut at whole characters.
	const FString Mensaje = Caja->UltimoMensaje();
	EXPECT_EQ(NumeroDeCaracteres(Mensaje.Mid(Mensaje.Find("\n") + 1).Utf8()), 600);
}

TEST(HudTest, WithAGameTheClockColumnShowsDateMoneyAndStock)
{
	HudDePrueba P;
	P.PasarPreparacion();
	mulvo::escena::Curso Curso;
	Curso.DiaInicial = 27, Curso.MesInicial = 7; // a game that starts on day 0's date
	P.PC->CursoActual = &Curso;
	P.PC->Dinero = 1234567;
	P.PC->Existencias[1] = 7;
	P.Modo->Dia = 158; // the money's year has turned: euros only from 2002
	P.Fotograma(0);
	EXPECT_EQ(P.Textos("1 ene 1997"), 2);
	// Past the first day the guide is over: the day list holds today's objectives, none done yet.
	const int32 DelDia = int32(P.PC->ObjetivosDelDia().size());
	ASSERT_GE(DelDia, 1);
	EXPECT_EQ(P.Textos(FString::Printf("HOY  \xC2\xB7  DIA 159  \xC2\xB7  0/%d", DelDia)), 2);
	EXPECT_EQ(P.Textos("1.234.567 pts"), 2);
	EXPECT_FLOAT_EQ(P.Texto("1.234.567 pts")->Color.R, mulvo::ui::ColorAmbar.R);
	for (const char* T : {"lena", "piedra", "agua", "comida", "tierra", "7", "Manos libres", "Sin movil"}) EXPECT_EQ(P.Textos(T), 2) << T;
	// The stock column fades out 8.6 s after its content last changed; a change brings it back.
	for (int32 I = 0; I < 9; ++I) P.Fotograma(1.0);
	EXPECT_EQ(P.Textos("Manos libres"), 0);
	EXPECT_EQ(P.Textos("1.234.567 pts"), 2);
	P.PC->Existencias[0] = 1;
	P.Fotograma(0);
	EXPECT_EQ(P.Textos("Manos libres"), 2);
	// A picture to look at, when asked for.
	if (const char* Ruta = std::getenv("MULVO_CAPTURA_HUD"); Ruta && *Ruta)
	{
		P.PC->Ajustes.Interfaz = 1; // the complete interface: every panel shows
		P.PC->AvisarConCategoria("Cobras 3.500 pts por el encargo de la panaderia");
		P.PC->AvisarConCategoria("Llegas a Ronda (Malaga)");
		for (int32 I = 0; I < 30; ++I) P.Fotograma();
		FPeticionDeCaptura Peticion;
		Peticion.Ruta = Ruta;
		FRenderizador::Get().Capturar(P.Mundo, P.Lienzo, Peticion);
	}
}

TEST(HudTest, ANewGameShowsTheGuideStepInTheObjectiveBox)
{
	HudDePrueba P;
	P.PC->NuevaPartida(0, 0);
	P.PasarPreparacion();
	P.Fotograma(0);
	ASSERT_NE(P.PC->Curso(), nullptr);
	EXPECT_EQ(P.Textos("OBJETIVO"), 2);
	EXPECT_EQ(P.Textos(FString::Printf("1/%d  Sal de casa", P.PC->TotalDeObjetivos())), 2);
	// The second line: a direction word and the distance to the step.
	bool bSegunda = false;
	for (const FLlamadaDeCanvas& L : P.Lienzo->Llamadas())
		if (std::abs(L.Posicion.Y - 78.0) < 3.0 && L.Texto.EndsWith(" m") && L.Texto.Contains(" \xC2\xB7 ")) bSegunda = true;
	EXPECT_TRUE(bSegunda);
}

TEST(HudTest, TheDayListRowsUnderTheObjectiveBoxAndTheWelcomeHidesThem)
{
	HudDePrueba P;
	P.PC->NuevaPartida(0, 0);
	P.PasarPreparacion();
	P.PC->bBienvenida = false;
	P.Fotograma(0);
	const mulvo::escena::Curso* C = P.PC->Curso();
	ASSERT_NE(C, nullptr);
	ASSERT_GE(C->Guia.size(), 2u);
	// The first day: the course's objectives, none done, the first one highlighted.
	const FString Titulo = FString::Printf("HOY  \xC2\xB7  DIA 1  \xC2\xB7  0/%d", int32(C->Guia.size()));
	ASSERT_EQ(P.Textos(Titulo), 2);
	EXPECT_NEAR(P.Texto(Titulo)->Posicion.Y, 116 + 12, 3.0); // under a box with its second line
	const FString Primera(std::string(C->Guia[0].Titulo)), Segunda(std::string(C->Guia[1].Titulo));
	ASSERT_EQ(P.Textos(Primera), 2);
	EXPECT_FLOAT_EQ(P.Texto(Primera)->Color.R, mulvo::ui::ColorCrema.R);
	EXPECT_FLOAT_EQ(P.Texto(Segunda)->Color.R, mulvo::ui::ColorSecundario.R);
	// The first objective done: its row turns secondary and the count goes up.
	P.PC->Vida.Hechos |= 1u << (C->Guia[0].Id - 1);
	P.Fotograma(0);
	EXPECT_EQ(P.Textos(FString::Printf("HOY  \xC2\xB7  DIA 1  \xC2\xB7  1/%d", int32(C->Guia.size()))), 2);
	EXPECT_FLOAT_EQ(P.Texto(Segunda)->Color.R, mulvo::ui::ColorCrema.R);
	// With the welcome panel open neither the list nor the orders are drawn.
	P.PC->bBienvenida = true;
	P.Fotograma(0);
	EXPECT_EQ(P.Textos(FString::Printf("HOY  \xC2\xB7  DIA 1  \xC2\xB7  1/%d", int32(C->Guia.size()))), 0);
	EXPECT_EQ(P.Textos("ENCARGOS DEL PUEBLO"), 0);
}

TEST(HudTest, TheStorePanelIsDrawnWhileOpen)
{
	HudDePrueba P;
	P.PasarPreparacion();
	P.Fotograma();
	EXPECT_EQ(P.Textos("Tu dinero: " + texto_pts(P.PC->Vida.Dinero)), 0);
	P.PC->AbrirFerreteria();
	P.Fotograma();
	EXPECT_EQ(P.Textos("Tu dinero: " + texto_pts(P.PC->Vida.Dinero)), 2); // text and its shadow
	P.PC->AbrirCobertizo();
	P.Fotograma();
	EXPECT_EQ(P.Textos("Cobertizo de casa — herramientas"), 2);
	EXPECT_EQ(P.Textos("Tu dinero: " + texto_pts(P.PC->Vida.Dinero)), 0);
}

TEST(HudTest, TheHandsLineThePlacingMessageAndTheThrowBar)
{
	HudDePrueba P;
	P.PasarPreparacion();
	mulvo::escena::Curso Curso;
	P.PC->CursoActual = &Curso;
	P.PC->MenuAbierto = false;
	P.PC->PonerEnLaMano(3, 2);
	P.Fotograma(0);
	EXPECT_EQ(P.Textos("En la mano: 2 piedra"), 2);
	EXPECT_EQ(P.Textos("Manos libres"), 0);
	// The verdict shows while the preview is open; a refusal the same way.
	P.PC->VistaPreviaAbierta = true;
	P.PC->VeredictoDeColocacion = "no hay suelo";
	P.Fotograma(0);
	EXPECT_EQ(P.Textos("Ahi no: no hay suelo"), 2);
	// No charge, no bar: the throw's charge only while the throw key is held.
	EXPECT_FLOAT_EQ(P.PC->CargaDelLanzamiento(), -1.f);
	const int32 SinCarga = P.Lienzo->Llamadas().Num();
	P.PC->CargandoLanzamiento = true;
	P.PC->InicioDeCarga = FPlatformTime::Seconds() - 0.4;
	EXPECT_NEAR(P.PC->CargaDelLanzamiento(), 0.5f, 1e-3);
	P.Fotograma(0);
	EXPECT_GT(P.Lienzo->Llamadas().Num(), SinCarga);
}

TEST(HudTest, ThePromptUnderTheCrosshairAndTheHintBar)
{
	HudDePrueba P;
	P.PasarPreparacion();
	mulvo::escena::Curso Curso;
	P.PC->CursoActual = &Curso;
	P.PC->MenuAbierto = false;
	APawn* Peon = P.PC->GetPawn();
	Peon->SetActorLocation(Peon->GetActorLocation() + FVector(0, 0, 20000));
	P.PC->SetControlRotation(FRotator());
	FVector Ojo;
	FRotator Giro;
	ASSERT_TRUE(P.PC->PuntoDeVista(Ojo, Giro));
	P.PC->CrearBulto(3, 2, FTransform(FRotator(), Ojo + FVector(200, 0, 0)), true);
	P.Fotograma(0);
	ASSERT_TRUE(P.PC->Foco.HayFoco);
	// Key cap, main text beside it, the hold remark 40 px lower.
	const FLlamadaDeCanvas* Principal = P.Texto("coger 2 piedras");
	const FLlamadaDeCanvas* Detalle = P.Texto("[mantener " + P.PC->TeclaDeAccion("usar_mantener") + "] ver ficha");
	ASSERT_NE(Principal, nullptr);
	ASSERT_NE(Detalle, nullptr);
	EXPECT_NEAR(Detalle->Posicion.Y - Principal->Posicion.Y, 36.0, 1.0); // y + 40 against y + 4
	EXPECT_EQ(P.Textos(P.PC->TeclaDeAccion("usar")), 1); // the key cap's letter has no shadow
	// A letter open hides the prompt.
	P.PC->bCartaDeMensaje = true;
	P.Fotograma(0);
	EXPECT_EQ(P.Textos("coger 2 piedras"), 0);
	P.PC->bCartaDeMensaje = false;

	// The hint bar shows with "ver todo" held, on foot only.
	const FString Usar = P.PC->TeclaDeAccion("usar") + " usar";
	P.PC->OpacidadBase = 1.0;
	P.PC->VerTodoElHud = true;
	P.PC->CambioDeSituacion = -1e12;
	P.Fotograma(0);
	EXPECT_EQ(P.Textos(Usar), 2);
	for (uint8 Situacion : {3, 4, 5, 6})
	{
		P.PC->SituacionDelHud = Situacion;
		P.Fotograma(0);
		EXPECT_EQ(P.Textos(Usar), 0) << int(Situacion);
	}
}

TEST(HudTest, TheBeltBarTheHandWheelAndTheGaugesEdge)
{
	HudDePrueba P;
	P.PasarPreparacion();
	mulvo::escena::Curso Curso;
	P.PC->CursoActual = &Curso;
	P.PC->MenuAbierto = false;
	EXPECT_EQ(P.PC->CosaDelCinturon(4), 0);
	EXPECT_EQ(P.PC->CosaDelCinturon(-1), 0);
	EXPECT_EQ(P.PC->CosaDelCinturon(0), 1);
	// A circle of radius 2 is four strips.
	const int32 Antes = P.Lienzo->Llamadas().Num();
	P.Hud->Circulo(P.Lienzo, 100, 100, 2, mulvo::ui::ColorCrema);
	EXPECT_EQ(P.Lienzo->Llamadas().Num() - Antes, 4);
	EXPECT_EQ(AMulvoHudPrimeraEscena::BordeDeIndicadores(1080), 330.f);
	EXPECT_EQ(AMulvoHudPrimeraEscena::BordeDeIndicadores(200), 236.f);

	// The belt bar shows with the stock column (keyboard), its slots numbered 1-4.
	for (int32& E : P.PC->Vida.Existencias) E = 0;
	P.PC->Vida.Existencias[0] = 3;
	P.PC->DispositivoForzado = 0;
	P.PC->OpacidadBase = 1.0;
	P.PC->VerTodoElHud = true;
	P.Fotograma(0);
	EXPECT_EQ(P.Textos("troncos  3"), 2);
	EXPECT_EQ(P.Textos("4"), 1);
	// With a pad the bar is not drawn; the wheel still is while open, with a box 150 wide for a short text.
	P.PC->DispositivoForzado = 1;
	P.PC->AbrirRuedaDeMano();
	P.Fotograma(0);
	EXPECT_EQ(P.Textos("4"), 0);
	EXPECT_EQ(P.Textos("piedras  0"), 2); // the wheel's sector, not the hidden belt
	EXPECT_EQ(P.Textos("MOCHILA"), 2);
}
