// The information panels, the quick actions, the debug view and the company panel as the HUD lays them out.
#include "hud_de_prueba.h"

#include "Console/ConsoleManager.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

namespace
{
	// Finds a click box by name among those of the latest frame and gives nullptr when there is
	// none, so the same lookup proves both that a button is there and that it is gone. The tests
	// look a box up again after drawing a new frame.
	const FHUDHitBox* Caja(const AMulvoHudPrimeraEscena& Hud, const char* Nombre)
	{
		for (const FHUDHitBox& C : Hud.CajasDeClic())
			if (C.Nombre == FName(Nombre)) return &C;
		return nullptr;
	}
}

TEST(PanelesDelHudTest, QuickActionsAndTheCompanyPanelFollowTheCanvas)
{
	HudDePrueba P;
	P.PasarPreparacion();
	// X, Y and Ancho are those of the first action's box, inset 14 px on both sides of the panel:
	// 30 + 14 = 44 and 540 - 28 = 512. On 1920 the panel is 640 wide and centred, so the box
	// starts at 640 + 14 = 654 and is 612 wide.
	struct Caso { int32 W, H; float X, Y, Ancho; };
	// 540 wide from x 30 on a 600 canvas; the top never above 80; rows 34 apart, each box 4 above its row.
	for (const Caso C : {Caso{600, 500, 44, 120, 512}, Caso{1920, 1080, 654, 271.28f, 612}})
	{
		P.Lienzo->Init(C.W, C.H);
		P.PC->MenuDeAccionesAbierto = true;
		P.PC->EntradaDelMenuDeAcciones = 2;
		P.Fotograma();
		const FHUDHitBox* A = Caja(*P.Hud, "accion_1");
		ASSERT_TRUE(A) << C.W;
		EXPECT_NEAR(A->Posicion.X, C.X, 1e-3);
		EXPECT_NEAR(A->Posicion.Y, C.Y, 1e-3);
		EXPECT_NEAR(A->Tamano.X, C.Ancho, 1e-3);
		ASSERT_TRUE(Caja(*P.Hud, "accion_5"));
		EXPECT_NEAR(Caja(*P.Hud, "accion_5")->Posicion.Y, C.Y + 4 * 34, 1e-3);
		// A line on show is expected to count 2 and a hidden one 0, here and in the tests below.
		EXPECT_EQ(P.Textos("2  Usar"), 2);
	}
	// The canvas keeps the size of the loop's last case, and the company panel's numbers rest on
	// it: a case added after 1920 x 1080 would shift them.
	P.PC->MenuDeAccionesAbierto = false;
	// The company panel on 1920 x 1080: 1640 x 900 at (140, 90), tabs 48 apart from y0 + 122.
	P.PC->AbrirPanelDeEmpresa(0);
	P.Fotograma();
	EXPECT_EQ(Caja(*P.Hud, "accion_1"), nullptr);
	const FHUDHitBox* Pestana = Caja(*P.Hud, "empresatab_0");
	ASSERT_TRUE(Pestana);
	EXPECT_NEAR(Pestana->Posicion.X, 160, 1e-3);
	EXPECT_NEAR(Pestana->Posicion.Y, 212, 1e-3);
	EXPECT_NEAR(Caja(*P.Hud, "empresatab_8")->Posicion.Y, 212 + 8 * 48, 1e-3);
	EXPECT_EQ(P.Textos("TU EMPRESA"), 2);
}

TEST(PanelesDelHudTest, TheDebugViewShowsWithTheVariableOrTheFlag)
{
	HudDePrueba P;
	P.PasarPreparacion();
	const FString Titulo("DEPURACION (mulvo.Depuracion / M)");
	P.Fotograma();
	EXPECT_EQ(P.Textos(Titulo), 0);
	// The flag alone first, then switched back off, so that the second showing can come from the
	// console variable alone.
	P.PC->AlternarIndicadorDelHud();
	P.Fotograma();
	EXPECT_EQ(P.Textos(Titulo), 2);
	P.PC->AlternarIndicadorDelHud();
	IConsoleVariable* Depuracion = IConsoleManager::Get().FindConsoleVariable("mulvo.Depuracion");
	ASSERT_TRUE(Depuracion);
	Depuracion->Set(1);
	P.Fotograma();
	EXPECT_EQ(P.Textos(Titulo), 2);
	// The console manager outlives this test's HUD, so the variable goes back to 0 for whatever
	// runs next.
	Depuracion->Set(0);
	P.Fotograma();
	EXPECT_EQ(P.Textos(Titulo), 0);
}

TEST(PanelesDelHudTest, ThePossessionsAndCadastrePanelsAreDrawnWhileOpen)
{
	HudDePrueba P;
	P.PC->NuevaPartida(0, 0);
	P.PC->MenuAbierto = false;
	P.PasarPreparacion();
	P.PC->AbrirPropiedades();
	P.Fotograma();
	EXPECT_EQ(P.Textos("Tus bienes y llaves"), 2);
	// Nothing closes the possessions panel by hand: opening the other one has to replace it.
	P.PC->AbrirFinca();
	P.Fotograma();
	EXPECT_EQ(P.Textos("Tus bienes y llaves"), 0);
	EXPECT_EQ(P.Textos("Que se puede hacer aqui:"), 2);
}

TEST(PanelesDelHudTest, ThePhoneBookListsFiveContactsAPageWithAButtonEach)
{
	HudDePrueba P;
	P.PasarPreparacion();
	auto Curso = std::make_shared<mulvo::escena::Curso>();
	Curso->TieneFijo = 1;
	Curso->Agenda.Cuantas = 7;
	static const char* const Nombres[7] = {"Casa", "Medico", "Taxi", "Tio Julian", "Ayuntamiento", "Veterinario", "Farmacia"};
	// The number carries the entry's index, so a row's text tells which contact it shows: 100005
	// is index 5, the first of page 1, where row numbers start again at 1.
	for (int32 I = 0; I < 7; ++I) Curso->Agenda.Entradas[size_t(I)] = {Nombres[I], 0, 964, 100000 + I, ""};
	P.Modo->CursoDeLaPartida = Curso;
	P.PC->InternetAbierto = true;
	const auto Botones = [&] {
		int32 N = 0;
		for (const FHUDHitBox& C : P.Hud->CajasDeClic()) N += C.Nombre.ToString().StartsWith("agenda_");
		return N;
	};
	P.Fotograma();
	EXPECT_EQ(P.Textos("Agenda — telefono fijo"), 2);
	EXPECT_EQ(P.Textos("1   Casa   964 100000"), 2);
	EXPECT_EQ(P.Textos("5   Ayuntamiento   964 100004"), 2);
	EXPECT_EQ(Botones(), 5);
	P.PC->PaginaDeInternet = 1;
	P.Fotograma();
	EXPECT_EQ(P.Textos("1   Veterinario   964 100005"), 2);
	EXPECT_EQ(P.Textos("2   Farmacia   964 100006"), 2);
	EXPECT_EQ(Botones(), 2);
	// Row 2 is line 3 of the panel: 14 + 22 x 3 - 2 below its top.
	const FHUDHitBox* Fila = Caja(*P.Hud, "agenda_2");
	ASSERT_TRUE(Fila);
	// Two contacts make a panel of six lines, 6 x 22 + 28 = 160 tall: its top is 560 x 0.4 = 224,
	// clear of the minimum of 90, and the row's box lies at 302.
	const float Arriba = std::max(90.f, (720.f - (6 * 22.f + 28.f)) * 0.4f);
	EXPECT_NEAR(Fila->Posicion.Y, Arriba + 78, 1e-3);
	EXPECT_NEAR(Fila->Posicion.X, (1280 - 620) / 2 + 12, 1e-3);
	// Page 2 would start at index 10, past the seven contacts: no buttons, but the panel and its
	// key hint stay.
	P.PC->PaginaDeInternet = 2;
	P.Fotograma();
	EXPECT_EQ(Botones(), 0);
	EXPECT_EQ(P.Textos("1–5 reservar · Tab siguiente pagina · Esc cerrar"), 2);
	P.Modo->CursoDeLaPartida.reset();
}

TEST(PanelesDelHudTest, APhoneBookRowCallsItsContactAndTheLetterCoversItsPanel)
{
	HudDePrueba P;
	P.PasarPreparacion();
	auto Curso = std::make_shared<mulvo::escena::Curso>();
	Curso->TieneFijo = 1;
	Curso->Agenda.Cuantas = 2;
	Curso->Agenda.Entradas[0] = {"Casa", 0, 964, 100000, "Comunica: eres tu."};
	Curso->Agenda.Entradas[1] = {"Medico", 0, 964, 100001, "Consulta de 9 a 14.\nUrgencias en el centro de salud."};
	P.Modo->CursoDeLaPartida = Curso;
	P.PC->MenuAbierto = false;
	P.PC->AbrirTelefono(false);
	P.Fotograma();
	ASSERT_TRUE(Caja(*P.Hud, "agenda_2"));
	// Button names count from 1 and entries from 0, so agenda_2 is Entradas[1]. The press must
	// close the book as well as open the letter.
	P.PC->Boton("agenda_2");
	EXPECT_FALSE(P.PC->InternetAbierto);
	ASSERT_TRUE(P.PC->DialogoAbierto);

	// The letter: title, blank, the body's two lines, blank, the hint; 720 wide on 1280 x 720, its
	// click box exactly over the panel.
	P.Fotograma();
	EXPECT_EQ(P.Textos("Medico  (964 100001)"), 2);
	EXPECT_EQ(P.Textos("Urgencias en el centro de salud."), 2);
	EXPECT_EQ(P.Textos("clic, E o Esc para cerrar"), 2);
	const FHUDHitBox* Cerrar = Caja(*P.Hud, "cerrar");
	ASSERT_TRUE(Cerrar);
	// The line break in the contact's text makes two body lines, hence six in all and 160 px: the
	// top is (720 - 160) x 0.5 = 280.
	const float Alto = 6 * 22.f + 28.f;
	EXPECT_NEAR(Cerrar->Posicion.X, (1280 - 720) / 2, 1e-3);
	EXPECT_NEAR(Cerrar->Posicion.Y, std::max(90.f, (720 - Alto) * 0.5f), 1e-3);
	EXPECT_NEAR(Cerrar->Tamano.X, 720, 1e-3);
	EXPECT_NEAR(Cerrar->Tamano.Y, Alto, 1e-3);
	P.PC->Boton("cerrar");
	EXPECT_FALSE(P.PC->DialogoAbierto);
	// The click box goes with the next frame drawn after closing, hence the redraw before looking.
	P.Fotograma();
	EXPECT_EQ(Caja(*P.Hud, "cerrar"), nullptr);
	EXPECT_EQ(P.Textos("clic, E o Esc para cerrar"), 0);
	P.Modo->CursoDeLaPartida.reset();
}
