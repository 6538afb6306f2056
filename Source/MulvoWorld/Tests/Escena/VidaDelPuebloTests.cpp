// Village life in a started world: the day's build replaces the bodies, the vans start hidden,
// and the frame walks the beings by the clock.
#include "mundo_de_prueba.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Vida/MulvoVida.h"
#include "Vida/familias_del_pueblo.h"
#include "Vida/pueblo_de_prueba.h"

#include <gtest/gtest.h>

namespace
{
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
	for (int32 Vez = 0; Vez < 2; ++Vez)
	{
		V->PoblarPueblo(Pueblo, {}, {}, M.Modo->Origen, 0, 0, 8 + Vez, 0x51da, {660, 750}, {}, {}, nullptr);
		V->TerminarPoblacion();
	}
	M.Mundo->RecogerDestruidos();
	const auto Propios = [V] { return V->GetCuerposSeres().Num() + V->GetCuerposFurgonetas().Num(); };
	const int32 Otros = CuerposVivos(M.Mundo) - Propios();
	// A day on which a family moves, so that a removal van comes.
	const mulvo::escena::RegistroDelCurso Curso{12345, 0, {}};
	int32 DiaDeMudanza = 1;
	for (bool bHay = false; !bHay && DiaDeMudanza < 2000; bHay || ++DiaDeMudanza)
		for (const mulvo::escena::Hogar& H : mulvo::escena::familias_del_pueblo(Pueblo, DiaDeMudanza, 0x51da, &Curso))
			bHay = bHay || H.DiaDeLlegada == DiaDeMudanza || H.DiaDeMarcha == DiaDeMudanza;
	V->PoblarPueblo(Pueblo, {}, {}, M.Modo->Origen, 0, 0, DiaDeMudanza, 0x51da, {660, 750}, {}, {}, &Curso);
	V->TerminarPoblacion();
	M.Mundo->RecogerDestruidos();
	ASSERT_FALSE(V->Poblacion.Vecinos.empty());
	ASSERT_FALSE(V->Poblacion.Furgonetas.empty());
	EXPECT_EQ(V->GetCuerposSeres().Num(), int32(V->Poblacion.Vecinos.size()));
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
	EXPECT_NEAR(HoraDelDia(), 11.f, 1e-6);
}
