// Village life in a started world: the day's build replaces the bodies, the vans start hidden,
// and the frame walks the beings by the clock.
#include "mundo_de_prueba.h"

#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Vida/MulvoVida.h"
#include "Vida/familias_del_pueblo.h"
#include "Vida/pueblo_de_prueba.h"

#include <gtest/gtest.h>

namespace
{
	// Counts the bodies in the whole world, whoever placed them, leaving out those already marked
	// for destruction.
	int32 CuerposVivos(UWorld* W)
	{
		int32 N = 0;
		for (AActor* A : W->GetActors())
			if (Cast<AMulvoCuerpo>(A) && !A->IsPendingKill()) ++N;
		return N;
	}
}

TEST(VidaDelPueblo, TwoBuildsLeaveOneBodyPerBeingAndTheVansHidden)
{
	MundoDePrueba M;
	AMulvoVida* V = M.Modo->Vida;
	ASSERT_NE(V, nullptr);
	V->TerminarPoblacion();
	const std::vector<mulvo::escena::SitioDelPueblo> Pueblo = pueblo_de_prueba::Pueblo(30);
	// Two builds on days 8 and 9 with the same seed: bodies left behind by either would show up in
	// the count taken after the third build.
	for (int32 Vez = 0; Vez < 2; ++Vez)
	{
		V->PoblarPueblo(Pueblo, {}, {}, M.Modo->Origen, 0, 0, 8 + Vez, 0x51da, {660, 750}, {}, {}, nullptr);
		V->TerminarPoblacion();
	}
	M.Mundo->RecogerDestruidos();
	// A lambda, not a number, because it is called again after the third build, when the beings
	// and vans are different ones.
	const auto Propios = [V] { return V->GetCuerposSeres().Num() + V->GetCuerposFurgonetas().Num(); };
	// The bodies that are not this actor's own, fixed here as the baseline for the final count.
	const int32 Otros = CuerposVivos(M.Mundo) - Propios();
	// A day on which a family moves, so that a removal van comes.
	const mulvo::escena::RegistroDelCurso Curso{12345, 0, {}};
	// The search leaves the day found in DiaDeMudanza: once bHay is true the increment
	// short-circuits, so a move on day 5 ends the loop with 5, not 6. With no move it stops at
	// 2000.
	int32 DiaDeMudanza = 1;
	for (bool bHay = false; !bHay && DiaDeMudanza < 2000; bHay || ++DiaDeMudanza)
		for (const mulvo::escena::Hogar& H : mulvo::escena::familias_del_pueblo(Pueblo, DiaDeMudanza, 0x51da, &Curso))
			bHay = bHay || H.DiaDeLlegada == DiaDeMudanza || H.DiaDeMarcha == DiaDeMudanza;
	// Village, seed and course record are the ones the search used, so the families, and with them
	// the move, fall on the same day.
	V->PoblarPueblo(Pueblo, {}, {}, M.Modo->Origen, 0, 0, DiaDeMudanza, 0x51da, {660, 750}, {}, {}, &Curso);
	V->TerminarPoblacion();
	M.Mundo->RecogerDestruidos();
	ASSERT_FALSE(V->Poblacion.Vecinos.empty());
	ASSERT_FALSE(V->Poblacion.Furgonetas.empty());
	EXPECT_EQ(V->GetCuerposSeres().Num(), int32(V->Poblacion.Vecinos.size()));
	// States and worker numbers run parallel to Vecinos, one entry per villager under the same
	// index.
	EXPECT_EQ(V->EstadosDeSer.size(), V->Poblacion.Vecinos.size());
	EXPECT_EQ(V->NumeroDeObrero.size(), V->Poblacion.Vecinos.size());
	EXPECT_EQ(V->GetCuerposFurgonetas().Num(), int32(V->Poblacion.Furgonetas.size()));
	// The earlier builds' bodies are gone: the world holds the rest and this day's bodies.
	EXPECT_EQ(CuerposVivos(M.Mundo), Otros + Propios());
	for (size_t I = 0; I < V->Poblacion.Vecinos.size(); ++I)
	{
		const AMulvoCuerpo* C = V->GetCuerposSeres()[int32(I)];
		ASSERT_NE(C, nullptr);
		EXPECT_EQ(C->IntentarReal, V->Poblacion.Vecinos[I].Clase == 0) << I;
	}
	for (AMulvoCuerpo* C : V->GetCuerposFurgonetas()) EXPECT_TRUE(C && C->IsHidden() && !C->IntentarReal);

	// The frame walks them: in daylight some stand visible in the village.
	M.Modo->HoraDelDia = 11.0;
	M.Peon()->SetActorLocation(FVector(0.0, 0.0, 200.0));
	for (int32 F = 0; F < 5; ++F) V->Tick(1.f / 30.f);
	int32 Vistos = 0;
	for (AMulvoCuerpo* C : V->GetCuerposSeres()) Vistos += !C->IsHidden();
	EXPECT_GT(Vistos, 0);
	EXPECT_NEAR(HoraParaCuerpos(), 11.f, 1e-6);
}

TEST(VidaDelPueblo, MarchaRecordsTheGaitOfTheFirstSixWalkersOrOfOneVillager)
{
	MundoDePrueba M;
	AMulvoVida* V = M.Modo->Vida;
	ASSERT_NE(V, nullptr);
	V->TerminarPoblacion();
	V->PoblarPueblo(pueblo_de_prueba::Pueblo(30), {}, {}, M.Modo->Origen, 0, 0, 8, 0x51da, {660, 750}, {}, {}, nullptr);
	V->TerminarPoblacion();
	const TArray<TObjectPtr<AMulvoCuerpo>>& Cuerpos = V->GetCuerposSeres();
	ASSERT_GT(Cuerpos.Num(), 12);
	// Eight villagers on show and walking about, the rest hidden.
	for (int32 I = 0; I < Cuerpos.Num(); ++I)
	{
		// Odd indices from 1 to 15 stay shown, which makes the eight walkers asserted below.
		Cuerpos[I]->SetActorHiddenInGame(I % 2 == 0 || I > 16);
		// Every state says visible and not arrived, so only the body's hidden flag can tell the
		// walkers from the rest.
		V->EstadosDeSer[size_t(I)].Visible = true;
		V->EstadosDeSer[size_t(I)].Llegado = false;
	}
	const auto Ejecutar = [&](const char* Linea) {
		// The table is registered only when the command is not there yet, since the console
		// manager is shared by the whole process.
		if (!IConsoleManager::Get().FindConsoleObject("mulvo.Marcha")) mulvo::consola::RegistrarTabla(mulvo::consola::ComandosDeLocales());
		FStringOutputDevice Salida;
		IConsoleManager::Get().ProcessUserConsoleInput(Linea, Salida, M.Mundo);
	};
	// Sets every body's recording time, so that each command starts from zero and leaves only its
	// own mark.
	const auto Poner = [&](float T) {
		for (AMulvoCuerpo* C : Cuerpos)
			if (C) C->TiempoDeRegistro = T;
	};
	TArray<int32> Andando;
	V->VecinosAndando(Andando);
	ASSERT_EQ(Andando.Num(), 8);
	Poner(0.f);
	Ejecutar("mulvo.Marcha andando");
	for (int32 I = 0; I < Cuerpos.Num(); ++I)
	{
		// K is the place in the walkers' list, not the body's index: places 0 to 5 get 12 seconds,
		// the last two walkers none.
		const int32 K = Andando.Find(I);
		EXPECT_EQ(Cuerpos[I]->TiempoDeRegistro, K != INDEX_NONE && K < 6 ? 12.f : 0.f) << I;
	}
	struct Caso { const char* Linea; int32 Cuerpo; };
	// Villager 3 is shown and 4 hidden, yet both record for 8 seconds when named. The -1 matches
	// no index, so a number out of range or a missing argument must leave every body at zero.
	for (const Caso& C : {Caso{"mulvo.Marcha 3", 3}, Caso{"mulvo.Marcha 4", 4}, Caso{"mulvo.Marcha 99999", -1}, Caso{"mulvo.Marcha", -1}})
	{
		Poner(0.f);
		Ejecutar(C.Linea);
		for (int32 I = 0; I < Cuerpos.Num(); ++I) EXPECT_EQ(Cuerpos[I]->TiempoDeRegistro, I == C.Cuerpo ? 8.f : 0.f) << C.Linea << " " << I;
	}
}

TEST(VidaDelPueblo, PostponingBringsOnlyThoseOnTheirWay)
{
	std::vector<SalidaDeOcio> Planes(4);
	Planes[0].EnCurso = 1, Planes[0].Recorrido = 300.0;                     // on his way
	Planes[1].EnCurso = 1, Planes[1].Volviendo = 1, Planes[1].Recorrido = 300.0; // going back
	Planes[2].EnCurso = 1, Planes[2].EnDestino = 1, Planes[2].Recorrido = 300.0; // already there
	Planes[3].Recorrido = 300.0;                                            // not out yet
	// Only the first plan is under way, neither returning nor arrived; its 300 rises to at least
	// RecorridoAplazado while the other three keep theirs exactly.
	mulvo::escena::aplazar_planes_activos(Planes);
	EXPECT_GE(Planes[0].Recorrido, mulvo::escena::RecorridoAplazado);
	for (size_t I = 1; I < Planes.size(); ++I) EXPECT_EQ(Planes[I].Recorrido, 300.0) << I;
}
