#include "Vegetacion/MulvoVegetacion.h"

#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Geo/aritmetica.h"
#include "Terreno/ruido.h"
#include "Celdas/celdas_deseadas.h"
#include "celdas_de_prueba.h"
#include "cobertura_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

using namespace mulvo::escena;
using namespace mulvo::prueba;

namespace
{
	const FMulvoGlobalCoord Origen{OrigenDeTierra.X, OrigenDeTierra.Y, OrigenDeTierra.Z};
	constexpr int64_t X0 = CeldaDeTierraX, Y0 = CeldaDeTierraY;

	// A flat temperate cell at a detail level (Subdivision 2 for a near ground cell).
	MallaCelda Plana(int64_t X, int64_t Y, uint8_t Nivel = 0, int32_t Subdivision = 1, int32_t Z = 1000)
	{
		return celda_sintetica(X, Y, OrigenDeTierra, Nivel, Subdivision, [Z](int64_t, int64_t) { return Z; }, [](int64_t, int64_t) { return uint8_t(9); });
	}
	// A global point well inside a cell.
	FMulvoGlobalCoord En(int64_t X, int64_t Y) { return {X * 1000000 + 531250, Y * 1000000 + 531250, 0}; }
	uint64_t Clave(int64_t X, int64_t Y) { return clave_de_celda(uint32_t(X), uint32_t(Y)); }

	struct FVegetal
	{
		UWorld* Mundo = NewObject<UWorld>();
		AMulvoVegetacion* V = Mundo->SpawnActor<AMulvoVegetacion>();
		AMulvoTerrenoActor* T = Mundo->SpawnActor<AMulvoTerrenoActor>();
		const FMulvoCeldaVegetal& R(int64_t X, int64_t Y) { return V->GetCeldas().at(Clave(X, Y)); }
	};
}

TEST(VegetacionTest, ThePlayersCellIsFinishedAtOnceAndTheRestWithinTheBudget)
{
	FVegetal F;
	F.V->SeguirAlJugador(En(X0, Y0), Origen, nullptr);
	F.V->CargarCelda(Plana(X0, Y0), Origen, {});
	EXPECT_TRUE(F.R(X0, Y0).GruposPendientes.IsEmpty());
	EXPECT_FALSE(F.R(X0, Y0).Componentes.IsEmpty());
	EXPECT_TRUE(F.R(X0, Y0).ConColision);
	EXPECT_TRUE(F.V->GetPendientes().IsEmpty());

	F.V->CargarCelda(Plana(X0 + 1, Y0), Origen, {});
	F.V->CargarCelda(Plana(X0, Y0 + 5, 1), Origen, {});
	for (const auto& [X, Y] : {std::pair{X0 + 1, Y0}, {X0, Y0 + 5}}) EXPECT_TRUE(F.R(X, Y).Componentes.IsEmpty());
	EXPECT_EQ(F.V->GetPendientes().Num(), 2);
	// With the budget spent before it starts, one group is still made.
	const int32 Grupos = F.R(X0 + 1, Y0).GruposPendientes.Num();
	ASSERT_GT(Grupos, 1);
	F.V->ProcesarPendientes(0.0);
	EXPECT_EQ(F.R(X0 + 1, Y0).GruposPendientes.Num(), Grupos - 1);
	EXPECT_EQ(F.V->GetPendientes().Num(), 2);
	// Walking into the queued far cell finishes it in the first pass, whatever its place in the queue.
	F.V->CargarCelda(Plana(X0 + 2, Y0), Origen, {});
	F.V->SeguirAlJugador(En(X0 + 2, Y0), Origen, nullptr);
	EXPECT_TRUE(F.R(X0 + 2, Y0).GruposPendientes.IsEmpty());
	F.V->ProcesarPendientes(1e9);
	EXPECT_TRUE(F.V->GetPendientes().IsEmpty());
	EXPECT_FALSE(F.R(X0, Y0 + 5).Componentes.IsEmpty());
	EXPECT_FALSE(F.R(X0, Y0 + 5).ConColision); // coarse cells never collide
	EXPECT_GT(F.V->MilisegundosDeCarga, 0.0);
	// A reload replaces the cell's components.
	const int32 Antes = F.V->NumComponentesConocidos();
	F.V->CargarCelda(Plana(X0 + 2, Y0), Origen, {});
	EXPECT_EQ(F.V->NumComponentesConocidos(), Antes);
}

TEST(VegetacionTest, CollisionFollowsThePlayerAcrossCells)
{
	FVegetal F;
	F.V->SeguirAlJugador(En(X0, Y0), Origen, nullptr);
	for (int64_t Dx = -1; Dx <= 3; ++Dx) F.V->CargarCelda(Plana(X0 + Dx, Y0), Origen, {});
	F.V->ProcesarPendientes(1e9);
	auto Con = [&](int64_t Dx) { return F.R(X0 + Dx, Y0).ConColision; };
	for (int64_t Dx = -1; Dx <= 3; ++Dx) EXPECT_EQ(Con(Dx), Dx <= 1) << Dx;
	F.V->SeguirAlJugador(En(X0 + 2, Y0), Origen, nullptr);
	for (int64_t Dx = -1; Dx <= 3; ++Dx) EXPECT_EQ(Con(Dx), Dx >= 1) << Dx;
	// Only the solid kinds of a colliding cell collide.
	for (UHierarchicalInstancedStaticMeshComponent* C : F.R(X0 + 3, Y0).Componentes)
		EXPECT_EQ(C->GetCollisionEnabled() == ECollisionEnabled::QueryAndPhysics, C->ComponentHasTag(FName("Solido")));
	for (UHierarchicalInstancedStaticMeshComponent* C : F.R(X0, Y0).Componentes)
		EXPECT_EQ(C->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

	// A trace through a tree of a colliding cell names the plant it hit.
	UHierarchicalInstancedStaticMeshComponent* Arbol = nullptr;
	for (UHierarchicalInstancedStaticMeshComponent* C : F.R(X0 + 3, Y0).Componentes)
		if (F.V->InstanciaEnPunto(C, 0, Origen).Tipo <= 1 && C->ComponentHasTag(FName("Solido"))) Arbol = C;
	ASSERT_NE(Arbol, nullptr);
	FTransform T;
	ASSERT_TRUE(Arbol->GetInstanceTransform(0, T, true));
	const FVector Tronco = T.Translation + FVector(0, 0, 120);
	FHitResult G;
	ASSERT_TRUE(F.Mundo->LineTraceSingleByChannel(G, Tronco + FVector(0, -300, 0), Tronco + FVector(0, 300, 0), ECollisionChannel::Visibility,
	                                              FCollisionQueryParams()));
	const VegetalEnPunto Golpeado = F.V->InstanciaEnPunto(G.GetComponent(), G.Item, Origen);
	ASSERT_TRUE(Golpeado.bEncontrado);
	FTransform Suyo;
	ASSERT_TRUE(Cast<UInstancedStaticMeshComponent>(G.GetComponent())->GetInstanceTransform(G.Item, Suyo, true));
	EXPECT_EQ(Golpeado.Id, hash_de_celda(int64_t(std::floor(Suyo.Translation.X * 10 + 0.5)) + Origen.XMm,
	                                     int64_t(std::floor(Suyo.Translation.Y * 10 + 0.5)) + Origen.YMm));
	EXPECT_EQ(Golpeado.EscalaPorMil, int32(std::lround(Suyo.Scale3D.X * 1000)));
	// Nothing is found for anything that is not one of its generated components, or out of range.
	EXPECT_FALSE(F.V->InstanciaEnPunto(Arbol, Arbol->GetInstanceCount(), Origen).bEncontrado);
	EXPECT_FALSE(F.V->InstanciaEnPunto(F.T->GetMalla(), 0, Origen).bEncontrado);
}

TEST(VegetacionTest, AFelledTreeIsNotReplantedButAShrubGrowsBack)
{
	FVegetal F;
	F.V->SeguirAlJugador(En(X0, Y0), Origen, nullptr);
	const MallaCelda M = Plana(X0, Y0);
	PlantaColocada Arbol;
	Arbol.Tipo = 0;
	Arbol.X = M.Muestras[0].X + 300000, Arbol.Y = M.Muestras[0].Y + 400000, Arbol.Z = 1000;
	PlantaColocada Arbusto = Arbol;
	Arbusto.Tipo = 2;
	const std::vector<PlantaColocada> Plantas = {Arbol, Arbusto};
	F.V->CargarCelda(M, Origen, {}, &Plantas);
	ASSERT_EQ(F.R(X0, Y0).Componentes.Num(), 2);
	// The id the look trace reports is the one the felling records.
	const VegetalEnPunto Visto = F.V->InstanciaEnPunto(F.R(X0, Y0).Componentes[1], 0, Origen);
	ASSERT_TRUE(Visto.bEncontrado);
	ASSERT_EQ(Visto.Tipo, 0);
	F.V->TalasHechas.Add(Visto.Id);
	F.V->CargarCelda(M, Origen, {}, &Plantas);
	ASSERT_EQ(F.R(X0, Y0).Componentes.Num(), 1);
	EXPECT_EQ(F.V->InstanciaEnPunto(F.R(X0, Y0).Componentes[0], 0, Origen).Tipo, 2);
}

TEST(VegetacionTest, CachesArePrunedWhenCellsGo)
{
	FVegetal F;
	int32 Preguntas = 0;
	// The farm works the western half of the cell.
	const int64_t Linde = X0 * 1000000 + 531250;
	F.V->PonerPredicadoDeExclusion([&](const int64& X, const int64&) { ++Preguntas; return X < Linde; });
	F.V->SeguirAlJugador(En(X0, Y0), Origen, nullptr);
	F.V->CargarCelda(Plana(X0, Y0), Origen, {});
	F.V->CargarCelda(Plana(X0 + 1, Y0), Origen, {});
	F.V->ProcesarPendientes(1e9);
	EXPECT_GT(F.V->NumExclusionesGuardadas(), 0);
	EXPECT_LE(F.V->NumExclusionesGuardadas(), Preguntas);
	for (UHierarchicalInstancedStaticMeshComponent* C : F.R(X0, Y0).Componentes)
		for (const FTransform& T : C->GetInstances()) EXPECT_GE(T.Translation.X * 10 + Origen.XMm, Linde - 5000);
	int32 Generados = 0;
	for (const auto& [K, R] : F.V->GetCeldas()) Generados += R.Componentes.Num();
	EXPECT_EQ(F.V->NumComponentesConocidos(), Generados);
	F.V->QuitarCelda({X0, Y0, 0});
	EXPECT_EQ(F.V->NumComponentesConocidos(), F.R(X0 + 1, Y0).Componentes.Num());
	const int32 Quedan = F.V->NumExclusionesGuardadas();
	EXPECT_GT(Quedan, 0);
	F.V->QuitarCelda({X0 + 1, Y0, 0});
	EXPECT_EQ(F.V->NumComponentesConocidos(), 0);
	EXPECT_EQ(F.V->NumExclusionesGuardadas(), 0);
	// Loading and dropping the same cell over and over keeps the caches bounded.
	for (int I = 0; I < 3; ++I)
	{
		F.V->CargarCelda(Plana(X0, Y0), Origen, {});
		F.V->VaciarCeldas();
	}
	EXPECT_EQ(F.V->NumComponentesConocidos(), 0);
	EXPECT_EQ(F.V->NumExclusionesGuardadas(), 0);
}

TEST(VegetacionTest, ABatchOfPlantsIsExcludedAsPlantByPlantAskingEachSquareOnce)
{
	// Plants scattered over two cells' worth of squares, some sharing a square, some on the
	// negative side of the origin; the predicate is a checkerboard of 15 m with a diagonal cut.
	FVegetal F;
	std::set<std::pair<int64_t, int64_t>> Preguntados;
	int32 Preguntas = 0;
	F.V->PonerPredicadoDeExclusion([&](const int64& X, const int64& Y) {
		++Preguntas;
		Preguntados.insert({X, Y});
		return ((div_piso(X, 15000) + div_piso(Y, 15000)) & 1) != 0 || X + Y < Origen.XMm + Origen.YMm - 400000;
	});
	std::vector<PlantaColocada> Plantas;
	uint64_t H = 12345;
	for (int I = 0; I < 4000; ++I)
	{
		H = H * 6364136223846793005ull + 1442695040888963407ull;
		PlantaColocada P;
		P.X = int32_t(int64_t(H >> 40) % 2000000) - 1000000;
		P.Y = int32_t(int64_t((H >> 16) & 0xFFFFFF) % 1000000) - 300000;
		Plantas.push_back(P);
		if (I % 3 == 0) Plantas.push_back(P); // the same square again
	}
	const std::vector<bool> Juntas = F.V->ExcluidasDe(Plantas, Origen.XMm, Origen.YMm);
	ASSERT_EQ(Juntas.size(), Plantas.size());
	EXPECT_EQ(size_t(Preguntas), Preguntados.size()) << "each square is asked once";
	const int32 Guardadas = F.V->NumExclusionesGuardadas();
	EXPECT_EQ(Guardadas, Preguntas) << "and kept in the shared cache as before";
	int32 Excluidas = 0;
	for (size_t I = 0; I < Plantas.size(); ++I)
	{
		EXPECT_EQ(Juntas[I], F.V->Excluido(Origen.XMm + Plantas[I].X, Origen.YMm + Plantas[I].Y)) << I;
		Excluidas += Juntas[I] ? 1 : 0;
	}
	EXPECT_EQ(F.V->NumExclusionesGuardadas(), Guardadas) << "nothing new to ask";
	EXPECT_GT(Excluidas, 0);
	EXPECT_LT(size_t(Excluidas), Plantas.size());
	// A worker's copy of the test takes out exactly those plants, in their order, asking each square once more.
	const AMulvoVegetacion::FExclusionDeTrabajo Criba = F.V->ExclusionParaTrabajo();
	EXPECT_EQ(Criba.Instalacion, F.V->InstalacionDeExclusion());
	std::vector<PlantaColocada> Cribadas = Plantas, Quedan;
	for (size_t I = 0; I < Plantas.size(); ++I)
		if (!Juntas[I]) Quedan.push_back(Plantas[I]);
	const int32 Antes = Preguntas;
	EXPECT_EQ(Criba.Cribar(Cribadas, Origen.XMm, Origen.YMm), size_t(Excluidas));
	EXPECT_EQ(Cribadas, Quedan);
	EXPECT_EQ(Preguntas - Antes, Guardadas);
	// Without a predicate nothing is excluded.
	F.V->PonerPredicadoDeExclusion({});
	for (const bool B : F.V->ExcluidasDe(Plantas, Origen.XMm, Origen.YMm)) EXPECT_FALSE(B);
}

TEST(VegetacionTest, PlantsSiftedOnAWorkerGoInAsTheyAreAndOthersAreSiftedHere)
{
	// The farm works the western half of the cell; the prepared plants stand on both halves.
	const MallaCelda M = Plana(X0, Y0);
	const int64_t Linde = X0 * 1000000 + 531250;
	const std::vector<PlantaColocada> Plantas = plantas_de_celda(M, semilla_fija(), {}, {});
	const auto al_oeste = [&](const PlantaColocada& P) { return (div_piso(Origen.XMm + P.X, 5000) * 5000 + 2500) < Linde; };
	const auto instancias = [](const FMulvoCeldaVegetal& R) {
		size_t N = 0;
		for (UHierarchicalInstancedStaticMeshComponent* C : R.Componentes) N += size_t(C->GetInstanceCount());
		return N;
	};
	// The instances a list of plants makes with no test installed.
	const auto sin_prueba = [&](const std::vector<PlantaColocada>& Lista) {
		FVegetal F;
		F.V->SeguirAlJugador(En(X0, Y0), Origen, nullptr);
		F.V->CargarCelda(M, Origen, {}, &Lista);
		return instancias(F.R(X0, Y0));
	};
	std::vector<PlantaColocada> AlEste;
	std::copy_if(Plantas.begin(), Plantas.end(), std::back_inserter(AlEste), [&](const PlantaColocada& P) { return !al_oeste(P); });
	const size_t Todas = sin_prueba(Plantas), Este = sin_prueba(AlEste);
	ASSERT_LT(Este, Todas);
	struct FCaso
	{
		const char* Nombre;
		int Cribadas; // 0 the installed test, 1 an older one, 2 not sifted
		bool Respuesta;
		bool Preguntado;
		size_t Quedan;
	};
	for (const FCaso& Caso : {FCaso{"sifted by the installed test", 0, true, false, Todas}, FCaso{"sifted by an older test", 1, false, false, Todas},
	                          FCaso{"not sifted", 2, true, true, Este}})
	{
		FVegetal F;
		int32 Preguntas = 0;
		F.V->PonerPredicadoDeExclusion([&](const int64& X, const int64&) { ++Preguntas; return X < Linde; });
		EXPECT_FALSE(F.V->CeldaCribada(X0, Y0)) << Caso.Nombre;
		const uint64 I = F.V->InstalacionDeExclusion();
		const uint64 Cribadas = Caso.Cribadas == 0 ? I : Caso.Cribadas == 1 ? I - 1 : AMulvoVegetacion::SinCribar;
		F.V->SeguirAlJugador(En(X0, Y0), Origen, nullptr);
		EXPECT_EQ(F.V->CargarCelda(M, Origen, {}, &Plantas, Cribadas), Caso.Respuesta) << Caso.Nombre;
		EXPECT_EQ(Preguntas > 0, Caso.Preguntado) << Caso.Nombre;
		EXPECT_EQ(instancias(F.R(X0, Y0)), Caso.Quedan) << Caso.Nombre;
		EXPECT_EQ(F.V->CeldaCribada(X0, Y0), Caso.Respuesta) << Caso.Nombre;
		F.V->MarcarCribada(X0, Y0, I);
		EXPECT_TRUE(F.V->CeldaCribada(X0, Y0)) << Caso.Nombre;
	}
}

TEST(VegetacionTest, ClearingSignaturesFollowTheirCentres)
{
	FVegetal F;
	using Celdas = std::vector<std::pair<int32, int32>>;
	EXPECT_EQ(F.V->ActualizarClaros({{500000, 500000, 0}}), (Celdas{{0, 0}}));
	EXPECT_TRUE(F.V->ActualizarClaros({{500000, 500000, 0}}).empty());
	EXPECT_TRUE(F.V->ActualizarClaros({{500000, 500000, 1000}}).empty()); // a new radius within the same cell
	EXPECT_EQ(F.V->ActualizarClaros({{500001, 500000, 1000}}), (Celdas{{0, 0}}));
	// A disc across four cells signs each of them; the cell it left is reported too.
	EXPECT_EQ(F.V->ActualizarClaros({{0, 0, 1000}}), (Celdas{{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}));
	EXPECT_TRUE(F.V->EnClaro(999, -999));
	EXPECT_FALSE(F.V->EnClaro(1000, 0));
	EXPECT_EQ(F.V->ActualizarClaros({}), (Celdas{{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}));
	EXPECT_FALSE(F.V->EnClaro(0, 0));
	// The start clearing comes first, with the radius asked for, relative to the origin.
	F.V->Iniciar(5000000, 6000000, 0, 281250, 14000);
	F.V->ActualizarClaros({{5100000, 6000000, 50000}});
	EXPECT_TRUE(F.V->EnClaro(5281249, 6000000));
	const std::vector<Claro> R = F.V->ClarosDeCelda(FMulvoGlobalCoord{5000000, 6000000, 0}, 5, 6);
	EXPECT_EQ(R, (std::vector<Claro>{{0, 0, 281250}, {100000, 0, 50000}}));
	EXPECT_TRUE(F.V->ClarosDeCelda(FMulvoGlobalCoord{}, 7, 6).size() == 1);
}

TEST(VegetacionTest, GroundCoverAroundThePlayerIsCachedPerSample)
{
	FVegetal F;
	F.T->CargarCelda(Plana(X0, Y0, 0, 2), false);
	F.T->CargarCelda(Plana(X0 + 1, Y0, 1), false); // only coarse ground here
	const FMulvoGlobalCoord Jugador = En(X0, Y0);
	F.V->SeguirAlJugador(Jugador, Origen, F.T);
	// Placed on the workers, the 49 samples go in on later steps, 8 a step, and show all at once.
	EXPECT_EQ(F.V->NumMuestrasDeCobertura(), 0);
	EXPECT_EQ(F.V->NumMuestrasDeCoberturaEnCurso(), 49);
	EXPECT_EQ(mulvo::prueba::asentar_cobertura(F.V, Jugador, Origen, F.T), 7);
	ASSERT_EQ(F.V->GetHierba().Num(), 3);
	EXPECT_GT(F.V->GetInstanciasCercanas(), 0);
	EXPECT_EQ(F.V->NumMuestrasDeCobertura(), 49);
	int32 Instancias = 0;
	for (UHierarchicalInstancedStaticMeshComponent* C : F.V->GetHierba())
	{
		Instancias += C->GetInstanceCount();
		EXPECT_EQ(C->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		EXPECT_EQ(C->InstanceEndCullDistance, 7000);
	}
	EXPECT_EQ(Instancias, F.V->GetInstanciasCercanas());
	// One sample east: the 9 x 9 cache keeps the old entries and adds the new column.
	F.V->SeguirAlJugador(FMulvoGlobalCoord{Jugador.XMm + 15625, Jugador.YMm, 0}, Origen, F.T);
	EXPECT_EQ(F.V->GetInstanciasCercanas(), Instancias) << "the last window stays until the new column is in";
	mulvo::prueba::asentar_cobertura(F.V, FMulvoGlobalCoord{Jugador.XMm + 15625, Jugador.YMm, 0}, Origen, F.T);
	EXPECT_EQ(F.V->NumMuestrasDeCobertura(), 56);
	F.V->SeguirAlJugador(Jugador, Origen, F.T);
	EXPECT_EQ(F.V->NumMuestrasDeCobertura(), 56);
	EXPECT_EQ(F.V->GetInstanciasCercanas(), Instancias);

	// A reloaded ground cell is a new record: its cover is built again on its new heights.
	F.T->CargarCelda(Plana(X0, Y0, 0, 2, 5000), false);
	F.V->ActualizarCerca(Origen, F.T);
	mulvo::prueba::asentar_cobertura(F.V, Jugador, Origen, F.T);
	for (const FTransform& T : F.V->GetHierba()[0]->GetInstances()) EXPECT_NEAR(T.Translation.Z, 500.0, 1e-9);

	// Standing on the coarse cell: no cover there, the components stay.
	F.V->SeguirAlJugador(En(X0 + 1, Y0), Origen, F.T);
	EXPECT_EQ(F.V->GetInstanciasCercanas(), 0);
	EXPECT_EQ(F.V->GetHierba().Num(), 3);
	// Home town axes of the same count change nothing; another count rebuilds.
	F.V->SeguirAlJugador(Jugador, Origen, F.T);
	mulvo::prueba::asentar_cobertura(F.V, Jugador, Origen, F.T);
	const int32 Cubiertas = F.V->NumMuestrasDeCobertura();
	EXPECT_GT(Cubiertas, 0);
	F.V->PonerSitios({});
	EXPECT_EQ(F.V->NumMuestrasDeCobertura(), Cubiertas);
	F.V->PonerSitios({EjeVia{}});
	EXPECT_EQ(F.V->NumMuestrasDeCobertura(), 0);
}

TEST(VegetacionTest, PlantsGroupedAheadGoInAsGroupedHereAndAFelledTreeStaysGone)
{
	FVegetal F;
	F.V->SeguirAlJugador(En(X0, Y0), Origen, nullptr);
	// Kinds and variants interleaved, so the groups' order is that of their first plants.
	const MallaCelda Lejana = Plana(X0 + 2, Y0);
	std::vector<PlantaColocada> Plantas;
	for (int32 I = 0; I < 12; ++I)
	{
		PlantaColocada P;
		P.Tipo = uint8(I % 3 == 0 ? 2 : I % 3 == 1 ? 0 : 4);
		P.Variante = uint8(I % 2);
		P.X = Lejana.Muestras[0].X + 20000 * (I + 1), P.Y = Lejana.Muestras[0].Y + 30000, P.Z = 1000;
		Plantas.push_back(P);
	}
	F.V->CargarCelda(Lejana, Origen, {}, &Plantas, 0);
	const FMulvoCeldaVegetal Aqui = F.R(X0 + 2, Y0);
	FPlantasAgrupadas Agrupadas = AMulvoVegetacion::AgruparPlantas(Plantas);
	F.V->CargarCelda(Lejana, Origen, {}, &Plantas, 0, &Agrupadas);
	const FMulvoCeldaVegetal& Antes = F.R(X0 + 2, Y0);
	ASSERT_EQ(Antes.GruposPendientes, Aqui.GruposPendientes);
	ASSERT_EQ(Antes.TransformadasPendientes.Num(), Aqui.TransformadasPendientes.Num());
	for (int32 G = 0; G < Aqui.TransformadasPendientes.Num(); ++G)
	{
		ASSERT_EQ(Antes.TransformadasPendientes[G].Num(), Aqui.TransformadasPendientes[G].Num());
		for (int32 K = 0; K < Aqui.TransformadasPendientes[G].Num(); ++K)
			EXPECT_EQ(Antes.TransformadasPendientes[G][K].GetLocation(), Aqui.TransformadasPendientes[G][K].GetLocation());
	}

	// In the player's cell: a tree felled since the plants were grouped is left out all the same.
	const MallaCelda M = Plana(X0, Y0);
	PlantaColocada Arbol;
	Arbol.Tipo = 0;
	Arbol.X = M.Muestras[0].X + 300000, Arbol.Y = M.Muestras[0].Y + 400000, Arbol.Z = 1000;
	PlantaColocada Arbusto = Arbol;
	Arbusto.Tipo = 2;
	const std::vector<PlantaColocada> Dos = {Arbol, Arbusto};
	F.V->CargarCelda(M, Origen, {}, &Dos, 0);
	ASSERT_EQ(F.R(X0, Y0).Componentes.Num(), 2);
	const VegetalEnPunto Visto = F.V->InstanciaEnPunto(F.R(X0, Y0).Componentes[1], 0, Origen);
	ASSERT_TRUE(Visto.bEncontrado);
	F.V->TalasHechas.Add(Visto.Id);
	FPlantasAgrupadas DeAntes = AMulvoVegetacion::AgruparPlantas(Dos);
	F.V->CargarCelda(M, Origen, {}, &Dos, 0, &DeAntes);
	ASSERT_EQ(F.R(X0, Y0).Componentes.Num(), 1);
	EXPECT_EQ(F.V->InstanciaEnPunto(F.R(X0, Y0).Componentes[0], 0, Origen).Tipo, 2);
}
