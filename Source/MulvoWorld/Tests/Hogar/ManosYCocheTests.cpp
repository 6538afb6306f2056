// What the walker's hands show of their load each frame, and the hold of the use key on the own car.
#include "Escena/mundo_de_prueba.h"
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

namespace
{
	struct Partida
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
		AMulvoExplorador* E = PC ? PC->GetPawn<AMulvoExplorador>() : nullptr;
		Partida()
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
		}
	};
}

TEST(ManosDelExplorador, TheLoadIsHeldUpBetweenTheHandsAndTurnsWhileItsCardIsOpen)
{
	Partida T;
	ASSERT_TRUE(T.E);
	T.PC->Vida.VaciarLaMano();
	T.PC->ActualizarCuerpo(0.f);
	EXPECT_FALSE(T.E->GetManoI()->IsVisible());
	EXPECT_FALSE(T.E->GetCargaEnMano()->IsVisible());

	// Two stones: the hands come up and the stones sit between them, a little lower.
	T.PC->PonerEnLaMano(3, 2);
	T.PC->ActualizarCuerpo(0.f);
	EXPECT_TRUE(T.E->GetManoI()->IsVisible());
	EXPECT_TRUE(T.E->GetCargaEnMano()->IsVisible());
	EXPECT_EQ(T.E->CantidadMostrada, 2);
	const FVector Medio = (T.E->GetManoI()->GetRelativeLocation() + T.E->GetManoD()->GetRelativeLocation()) * 0.5;
	EXPECT_EQ(T.E->GetCargaEnMano()->GetRelativeLocation(), Medio - FVector(0, 0, 4));

	// The card of the load: it turns before the eyes until the card is closed.
	T.PC->VerFichaDeLaMano();
	T.PC->ActualizarCuerpo(0.f);
	EXPECT_TRUE(T.E->CargaGirando);
	EXPECT_EQ(T.E->GetCargaEnMano()->GetRelativeLocation(), FVector(45, 0, -18));
	T.PC->DialogoAbierto = false;
	T.PC->ActualizarAsa();
	T.PC->ActualizarCuerpo(0.f);
	EXPECT_FALSE(T.E->CargaGirando);

	// Six logs at rest: the full hands' rest pose, the load drawn with all six.
	T.PC->Vida.VaciarLaMano();
	T.PC->PonerEnLaMano(1, 6);
	T.PC->ActualizarCuerpo(0.f);
	EXPECT_EQ(T.E->GetManoI()->GetRelativeLocation(), FVector(55, -16, -24));
	EXPECT_EQ(T.E->GetManoD()->GetRelativeLocation(), FVector(55, 16, -24));
	EXPECT_EQ(T.E->CantidadMostrada, 6);
}

// Holding the use key on the own car: a car with a boot opens it; a moped shows its card.
TEST(MantenerSobreElCoche, OpensTheBootOrShowsTheCard)
{
	struct Caso
	{
		int32 Vehiculo;
		bool bMaletero;
		const char* Titulo;
		const char* Texto;
	};
	const Caso Casos[] = {
		{4, true, "", ""},
		{1, false, "Ciclomotor de 49 cc", "1 plazas \xC2\xB7 90 kg en vacio \xC2\xB7 4 CV."},
		{-1, false, "", ""}, // no own car: nothing happens
	};
	Partida T;
	for (const Caso& C : Casos)
	{
		T.PC->Vida.Vehiculo = C.Vehiculo;
		T.PC->ContenedoresAbierto = false;
		T.PC->DialogoAbierto = false;
		T.PC->Foco = FocoDeMirada();
		T.PC->Foco.HayFoco = true;
		T.PC->Foco.Tipo = TipoDeFoco::Coche;
		T.PC->TituloDelDialogo = "";
		T.PC->TextoDelDialogo = "";
		T.PC->MantenerUsar();
		EXPECT_EQ(T.PC->ContenedoresAbierto, C.bMaletero) << C.Vehiculo;
		EXPECT_EQ(T.PC->TituloDelDialogo, C.Titulo) << C.Vehiculo;
		EXPECT_EQ(T.PC->TextoDelDialogo, C.Texto) << C.Vehiculo;
		if (C.bMaletero)
		{
			EXPECT_EQ(T.PC->ContenedorAbierto, EMulvoContenedor::Maletero);
		}
	}
}
