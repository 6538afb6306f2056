// The household objects used in a running game: the stove takes logs up to its fill, is lit and
// put out with a bucket, refuses what does not fit, and the light switch needs a hand free.
#include "Actores/MulvoObjetoMundo.h"
#include "Hogar/controlador_de_prueba.h"
#include "Modelos/cargas.h"

#include <gtest/gtest.h>

namespace
{
	struct EnCasa
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		AMulvoObjetoMundo* Estufa = nullptr;
		AMulvoObjetoMundo* Interruptor = nullptr;
		EnCasa()
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
			PC->Vida.VaciarLaMano();
			Estufa = Objeto(EMulvoObjetoTipo::Estufa, "Estufa");
			Interruptor = Objeto(EMulvoObjetoTipo::Interruptor, "Interruptor");
		}
		AMulvoObjetoMundo* Objeto(EMulvoObjetoTipo Tipo, const char* Nombre)
		{
			AMulvoObjetoMundo* O = M.Mundo->SpawnActor<AMulvoObjetoMundo>(PC->GetPawn()->GetActorLocation() + FVector(150, 0, 0), FRotator());
			O->Construir(Tipo, Nombre, 0, "", 9);
			return O;
		}
		// Uses the object and lets its timed action run out.
		void Usar(AMulvoObjetoMundo* O)
		{
			PC->AvisoActual = "";
			PC->UsarEnCasa(O);
			for (int32 I = 0; I < 400 && PC->bAccionEnCurso; ++I) PC->ActualizarCuerpo(0.05f);
		}
		void EnLaMano(uint8 Cosa, int32 Cantidad)
		{
			PC->Vida.VaciarLaMano();
			PC->Vida.ManoCosa = Cosa, PC->Vida.ManoCantidad = Cantidad;
		}
	};
}

TEST(EnCasaDelControlador, TheStoveTakesLogsToItsFillIsLitAndPutOut)
{
	EnCasa C;
	VidaDelJugador& V = C.PC->Vida;
	// 10 kg still takes a fifth log; 12.5 kg is full.
	V.LenaEnLaEstufa = 10000, V.EstufaEncendida = false;
	C.EnLaMano(1, 2);
	C.Usar(C.Estufa);
	EXPECT_EQ(V.LenaEnLaEstufa, 12500);
	EXPECT_EQ(V.CosaEnLaMano(), (CosaYCantidad{1, 1}));
	EXPECT_EQ(C.PC->AvisoActual, FString("Echas un tronco a la estufa."));
	C.Usar(C.Estufa);
	EXPECT_EQ(C.PC->AvisoActual, FString("Estufa: la estufa esta llena"));
	EXPECT_EQ(V.LenaEnLaEstufa, 12500);

	const struct { int32 Gramos; bool bEncendida; uint8 Cosa; int32 Cantidad; const char* Aviso; bool bLuegoEncendida; CosaYCantidad Queda; } Casos[] = {
		{0, false, 0, 0, "Estufa: no tiene lena: echale un tronco", false, {0, 0}},
		{5000, false, 0, 0, "Enciendes la estufa con una cerilla y abres el tiro.", true, {0, 0}},
		{5000, true, 0, 0, "Estufa: ya esta encendida: echale lena o apagala con un cubo de agua", true, {0, 0}},
		{5000, true, 2, 2, "Apagas la estufa: chisporrotea y se llena de humo.", false, {2, 1}},
		{5000, true, 2, 1, "Apagas la estufa: chisporrotea y se llena de humo.", false, {0, 0}},
		{5000, false, 2, 1, "Estufa: esta apagada", false, {2, 1}},
		{5000, false, 3, 2, "Estufa: para la estufa: lena para echar, las manos libres para encender, un cubo para apagar", false, {3, 2}},
	};
	for (const auto& K : Casos)
	{
		V.LenaEnLaEstufa = K.Gramos, V.EstufaEncendida = K.bEncendida;
		C.EnLaMano(K.Cosa, K.Cantidad);
		C.Usar(C.Estufa);
		EXPECT_EQ(C.PC->AvisoActual, FString(K.Aviso)) << K.Aviso;
		EXPECT_EQ(V.EstufaEncendida, K.bLuegoEncendida) << K.Aviso;
		EXPECT_EQ(V.CosaEnLaMano(), K.Queda) << K.Aviso;
	}
}

TEST(EnCasaDelControlador, TheLightSwitchNeedsAHandFreeOfAHeavyLoad)
{
	EnCasa C;
	VidaDelJugador& V = C.PC->Vida;
	V.LuzEncendida = false;
	C.Usar(C.Interruptor);
	EXPECT_TRUE(V.LuzEncendida);
	EXPECT_EQ(C.PC->AvisoActual, FString("Enciendes la luz"));
	// Stones of more than 12 kg take both hands: the light stays as it was.
	int32 Piedras = 1;
	while (mulvo::escena::peso_de_carga(3, Piedras) <= 12.0) ++Piedras;
	C.EnLaMano(3, Piedras);
	C.Usar(C.Interruptor);
	EXPECT_TRUE(V.LuzEncendida);
	EXPECT_TRUE(C.PC->AvisoActual.StartsWith(FString::Printf("Llevas %d ", Piedras))) << *C.PC->AvisoActual;
	EXPECT_TRUE(C.PC->AvisoActual.Contains("con las dos manos")) << *C.PC->AvisoActual;
	// A lighter load leaves a hand for the switch.
	C.EnLaMano(3, 1);
	C.Usar(C.Interruptor);
	EXPECT_FALSE(V.LuzEncendida);
	EXPECT_EQ(C.PC->AvisoActual, FString("Apagas la luz"));
}
