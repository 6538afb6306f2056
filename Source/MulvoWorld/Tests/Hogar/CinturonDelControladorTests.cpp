// Switching what the hands hold: the belt, the hand wheel, the change-hand key and the backpack panel.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"

#include <gtest/gtest.h>

namespace
{
	struct Cinturon
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
		Cinturon()
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
			for (int32& E : PC->Vida.Existencias) E = 0;
			PC->Vida.VaciarLaMano();
		}
		// The timed action to its end.
		void Terminar()
		{
			for (int32 I = 0; I < 200 && PC->bAccionEnCurso; ++I) PC->ActualizarCuerpo(0.05f);
		}
	};
}

TEST(CinturonDelControlador, BeltSlotsAndTheirRefusals)
{
	Cinturon T;
	// Vegetables only in the hands: slot 4 (vegetables) does nothing at all.
	T.PC->PonerEnLaMano(4, 2);
	T.PC->AvisoActual = "";
	T.PC->UsarHueco(3);
	EXPECT_FALSE(T.PC->bAccionEnCurso);
	EXPECT_EQ(T.PC->AvisoActual, "");
	// Firewood in the hands, no vegetables in the backpack.
	T.PC->PonerEnLaMano(1, 1);
	T.PC->UsarHueco(3);
	EXPECT_EQ(T.PC->AvisoActual, "No llevas verduras en la mochila");
	EXPECT_FALSE(T.PC->bAccionEnCurso);
	// Stones: the backpack takes them back while the hands take firewood out.
	T.PC->Vida.Existencias[0] = 3;
	T.PC->PonerEnLaMano(3, 2);
	T.PC->UsarHueco(0);
	ASSERT_TRUE(T.PC->bAccionEnCurso);
	T.Terminar();
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{1, 3}));
	EXPECT_EQ(T.PC->Vida.ExistenciasDe(3), 2);
	EXPECT_EQ(T.PC->AvisoActual, "En la mano: 3 troncos");
	// A full backpack refuses the stone in the hands, naming the drop key.
	T.PC->Vida.VaciarLaMano();
	T.PC->Vida.Existencias[0] = 0;
	T.PC->Vida.Existencias[4] = 1;
	T.PC->Vida.Existencias[1] = 4; // four stones of 6 kg: 24 kg
	T.PC->PonerEnLaMano(3, 1);
	T.PC->CambiarLoDeLaMano(5);
	EXPECT_EQ(T.PC->AvisoActual, "Lo que llevas no cabe en la mochila: sueltalo (mantener " + T.PC->TeclaDeAccion("soltar") + ")");
	EXPECT_FALSE(T.PC->bAccionEnCurso);
}

TEST(CinturonDelControlador, WheelChangeHandAndBackpack)
{
	Cinturon T;
	T.PC->Vida.Existencias[0] = 2;
	T.PC->PonerEnLaMano(4, 1);
	// Opened and closed without moving: nothing starts.
	T.PC->AbrirRuedaDeMano();
	EXPECT_TRUE(T.PC->RuedaDeManoAbierta);
	EXPECT_EQ(T.PC->SeleccionDeRueda, 4);
	T.PC->CerrarRuedaDeMano();
	EXPECT_FALSE(T.PC->bAccionEnCurso);
	EXPECT_FLOAT_EQ(T.M.Mundo->TimeDilation, 1.f);
	// Pointed at empty hands (sector 0 straight up), the hands are emptied into the backpack.
	T.PC->AbrirRuedaDeMano();
	T.PC->MoverRueda(0, 3);
	T.PC->CerrarRuedaDeMano();
	ASSERT_TRUE(T.PC->bAccionEnCurso);
	T.Terminar();
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), CosaYCantidad{});
	EXPECT_EQ(T.PC->AvisoActual, "Manos libres");
	EXPECT_EQ(T.PC->TextoDeHueco(0), "Manos libres");
	EXPECT_EQ(T.PC->TextoDeHueco(1), "troncos  2");
	EXPECT_EQ(T.PC->TextoDeHueco(6), "");
	// The change-hand key takes the next kind in stock.
	T.PC->GuardarEnLaMochila();
	T.Terminar();
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano().Cosa, 1);
	T.PC->Vida.VaciarLaMano();
	for (int32& E : T.PC->Vida.Existencias) E = 0;
	T.PC->GuardarEnLaMochila();
	EXPECT_EQ(T.PC->AvisoActual, "No llevas nada. Coge lena, agua, piedra o verduras con E.");
	// The panel: nothing carried, then the home food, eaten with key 3.
	T.PC->AbrirMochila();
	EXPECT_TRUE(T.PC->MochilaAbierta);
	TArray<FString> L = T.PC->LineasDeMochila();
	ASSERT_EQ(L.Num(), 5);
	EXPECT_EQ(L[0], "Mochila \xE2\x80\x94 llevas 0 de 40 cosas");
	EXPECT_EQ(L[2], "No llevas nada: se compra en los comercios (E en su puerta y en el mostrador).");
	T.PC->Vida.Existencias[3] = 3;
	L = T.PC->LineasDeMochila();
	EXPECT_EQ(L[2], "> Comida de casa \xC3\x97" "3 \xC2\xB7 comer");
	T.PC->PulsarNumero(3);
	EXPECT_EQ(T.PC->Vida.ExistenciasDe(4), 2);
	T.PC->AlternarMochila();
	EXPECT_FALSE(T.PC->MochilaAbierta);
}
