#include "Campo/zonas_agrarias.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CampoDelModo, CalendarDayAndZoneOfTheGameMode)
{
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	G->Dia = 12;
	EXPECT_EQ(G->DiaDelCalendario(), 12); // no course: the game's day itself
	auto C = std::make_shared<Curso>();
	C->MesInicial = 2;
	C->DiaInicial = 20;
	G->CursoDeLaPartida = C;
	EXPECT_EQ(G->DiaDelCalendario(), 59 + 2); // 20 February 1996 + 12 days is 3 March

	// Engine centimetres from the moving origin, then the 1 km node, rounding down.
	G->Origen = FMulvoGlobalCoord(-730000000, 420000000, 0);
	EXPECT_EQ(G->ZonaAgrariaEn(FVector(-150.0, 250.0, 0.0)), zona_agraria_de_nodo(-731, 420));
}

TEST(MandosDeMaquinaTest, MoveInputBecomesThrottleBrakeAndSteering)
{
	using mulvo::escena::mandos_de_maquina;
	EXPECT_EQ(mandos_de_maquina(0.7f, 0.2f), (mulvo::escena::MandosDeMaquina{0.7f, 0.f, 0.2f, 0.f}));
	EXPECT_EQ(mandos_de_maquina(-0.5f, -3.f), (mulvo::escena::MandosDeMaquina{0.f, 0.5f, -1.f, 0.f}));
}
