// What the player's controller answers the HUD: panel fades, the notice scale, the
// situation fade and notices posted through it.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

TEST(ControladorDelHudTest, APanelShowsEightSecondsAfterItsContentChangesThenFades)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	EXPECT_FLOAT_EQ(PC->FundidoDePanel(3, false), 0.f); // never shown yet
	M.Mundo->Tick(1.f);
	PC->MarcarPanelVisto(3, 42);
	M.Mundo->Tick(8.f);
	EXPECT_FLOAT_EQ(PC->FundidoDePanel(3, false), 1.f);
	M.Mundo->Tick(0.3f);
	EXPECT_NEAR(PC->FundidoDePanel(3, false), 0.5f, 1e-4);
	PC->MarcarPanelVisto(3, 42); // the same content: no new showing
	M.Mundo->Tick(0.3f);
	EXPECT_FLOAT_EQ(PC->FundidoDePanel(3, false), 0.f);
	PC->MarcarPanelVisto(3, 43);
	EXPECT_FLOAT_EQ(PC->FundidoDePanel(3, false), 1.f);
	// The hint bar follows only the show-all level; the complete interface shows everything.
	EXPECT_FLOAT_EQ(PC->FundidoDePanel(4, false), 0.f);
	PC->VerTodoElHud = true;
	M.Mundo->Tick(0.1f);
	EXPECT_NEAR(PC->FundidoDePanel(4, false), 0.4f, 1e-5);
	PC->Ajustes.Interfaz = 1;
	EXPECT_FLOAT_EQ(PC->FundidoDePanel(4, false), 1.f);
	PC->Ajustes.Interfaz = 2;
	EXPECT_NEAR(PC->FundidoDePanel(3, false), 0.4f, 1e-5);
	PC->Ajustes.Interfaz = 0;
	EXPECT_FLOAT_EQ(PC->FundidoDePanel(1, true), 1.f);
}

TEST(ControladorDelHudTest, NoticesReachTheFeedWithTheirDayAndAnObjectiveShowsItsPanel)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	PC->TablaDeControles.Pistas = false; // only the notices posted here are followed, no control hints
	M.Modo->Dia = 4;
	M.Modo->PonerHora(13.51);
	EXPECT_EQ(PC->AvisarConCategoria("Llegas a Ronda (Malaga)"), 1);
	EXPECT_TRUE(PC->Avisos.HayLugar);
	EXPECT_EQ(PC->Avisos.Lugar.Texto, "Ronda");
	ASSERT_EQ(PC->Avisos.Historial.size(), 1u);
	EXPECT_EQ(PC->Avisos.Historial[0].Dia, 5);
	EXPECT_EQ(PC->Avisos.Historial[0].Minuto, 810);
	M.Mundo->Tick(2.f);
	PC->AvisarConCategoria("Nuevo Objetivo: la fuente");
	EXPECT_EQ(PC->Avisos.EnPantalla.back().Categoria, CategoriaDeAviso::Objetivo);
	EXPECT_DOUBLE_EQ(PC->AperturaDeElemento[0], PC->TiempoDelMundo());
	// The feed moves on in the controller's frame step.
	for (int32 I = 0; I < 12; ++I) M.Mundo->Tick(1.f);
	EXPECT_TRUE(PC->Avisos.EnPantalla.empty());
	EXPECT_FALSE(PC->Avisos.HayLugar);
}

TEST(ControladorDelHudTest, NoticeScaleAndSituationFade)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	struct Caso { int32 Ajuste; float Escala; };
	for (const Caso C : {Caso{-3, 1.0f}, Caso{0, 1.0f}, Caso{1, 1.2f}, Caso{2, 1.4f}, Caso{9, 1.4f}})
	{
		PC->Ajustes.TamanoAvisos = C.Ajuste;
		EXPECT_FLOAT_EQ(PC->EscalaDeAvisos(), C.Escala) << C.Ajuste;
	}
	EXPECT_FLOAT_EQ(PC->FundidoDeSituacion(), 1.f);
	PC->CambiarSituacionDelHud(3);
	EXPECT_FLOAT_EQ(PC->FundidoDeSituacion(), 0.f);
	M.Mundo->Tick(0.2f);
	EXPECT_NEAR(PC->FundidoDeSituacion(), 0.5f, 1e-5);
	// BeginPlay started a new game: a course, the menu closed, today the course's start date.
	const mulvo::escena::Curso* C = PC->Curso();
	ASSERT_NE(C, nullptr);
	EXPECT_FALSE(PC->MenuAbierto);
	EXPECT_EQ(PC->FechaDeJuego(), (mulvo::escena::FechaCivil{C->DiaInicial, C->MesInicial, 1996}));
}
