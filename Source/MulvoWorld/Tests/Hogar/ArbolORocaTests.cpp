// A tree felled on the player's own land in a running game: the logs follow its size and the axe
// wears; without a tool the card lists the tools that fell.
#include "Actores/MulvoBulto.h"
#include "Hogar/controlador_de_prueba.h"

#include <gtest/gtest.h>

TEST(ArbolORoca, AFelledTreeGivesLogsByItsSize)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	PC->NuevaPartida(0, 0);
	PC->MenuAbierto = false;
	PC->DejarSoloPanel(nullptr);
	for (HerramientaPropia& H : PC->Vida.Herramientas) H = {};
	// The walker stands on his own plot: felling there needs nobody's leave.
	mulvo::escena::Parcela P;
	ASSERT_TRUE(PC->ParcelaBajo(M.Peon()->GetActorLocation(), P));
	ASSERT_EQ(P.Dueno, mulvo::escena::DuenoJugador);
	AMulvoPlayerController::ResultadoDeCampo R;
	R.Tipo = 1;
	R.Punto = M.Peon()->GetActorLocation() + FVector(100, 0, 0);
	R.Vegetal.bEncontrado = true, R.Vegetal.Tipo = 0, R.Vegetal.Posicion = R.Punto;

	const struct { int32 Tamano; int32 Lena; } Casos[] = {{1000, 8}, {3000, 18}, {200, 3}};
	for (const auto& C : Casos)
	{
		PC->Vida.Herramientas[0] = {0, 1000, -1};
		PC->Vida.VaciarLaMano();
		for (int32& E : PC->Vida.Existencias) E = 0;
		R.Vegetal.EscalaPorMil = C.Tamano, R.Vegetal.Id = uint64(C.Tamano);
		ASSERT_TRUE(PC->TrabajarArbolORoca(R));
		EXPECT_TRUE(PC->TextoDelDialogo.StartsWith("Para talar hace falta: hacha, sierra de arco, motosierra.")) << *PC->TextoDelDialogo;
		EXPECT_FALSE(PC->bAccionEnCurso);
		PC->DialogoAbierto = false;
		PC->Vida.Herramientas[0] = {2, 1000, -1};
		ASSERT_TRUE(PC->TrabajarArbolORoca(R));
		ASSERT_TRUE(PC->bAccionEnCurso);
		for (int32 I = 0; I < 2000 && PC->bAccionEnCurso; ++I) PC->ActualizarCuerpo(0.05f);
		// What the hands and the backpack cannot hold is left beside the player in bundles.
		int32 Lena = PC->Vida.Cantidad(1);
		for (const TWeakObjectPtr<AMulvoBulto>& B : PC->BultosSueltos)
			if (B.IsValid() && !B->IsPendingKill() && B->TipoDeCarga == 1) Lena += B->Cantidad;
		EXPECT_EQ(Lena, C.Lena) << C.Tamano;
		for (const TWeakObjectPtr<AMulvoBulto>& B : PC->BultosSueltos)
			if (B.IsValid()) B->Destroy();
		PC->BultosSueltos.Reset();
		EXPECT_EQ(PC->Vida.Herramientas[0].Condicion, 983);
	}
}
