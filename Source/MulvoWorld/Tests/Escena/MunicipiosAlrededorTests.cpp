// The towns pass of the game mode on a town of extent 1 set alone far from every real
// town, so that its distances from the player are exact.
#include "mundo_de_prueba.h"

#include "Actores/MulvoMunicipio.h"
#include "Escena/alturas_del_municipio.h"
#include "Municipios/gasolineras_del_municipio.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Terreno/poblamiento.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "Render/InstancedStaticMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{
	using mulvo::escena::Municipio;

	constexpr int64 Zona = 100; // 3,200 km from the start: no real town within reach

	// A town of extent 1 at the centre of zone (100, 100), alone in its 3 x 3 zones (or
	// beside a twin at the same distance from (Xj, Yj) when given).
	Municipio PonerPueblo(AMulvoPrimeraEscenaGameMode& G, int64 Dz = 0)
	{
		Municipio M = *mulvo::escena::municipio_de_zona(20, 21);
		M.ZonaX = Zona + Dz;
		M.ZonaY = Zona;
		M.NodoX = M.ZonaX * 32 + 16;
		M.NodoY = M.ZonaY * 32 + 16;
		M.Radio = 1;
		for (int64 I = Zona - 2; I <= Zona + 2; ++I)
			for (int64 J = Zona - 2; J <= Zona + 2; ++J) G.Municipios.try_emplace({I, J}, std::nullopt);
		G.Municipios[{M.ZonaX, M.ZonaY}] = M;
		return M;
	}

	FMulvoGlobalCoord AlSurDe(const Municipio& M, int64 Metros) { return FMulvoGlobalCoord{M.NodoX * 1000000, M.NodoY * 1000000 - Metros * 1000, 0}; }

	struct Pasada
	{
		MundoDePrueba& W;
		void operator()(const FMulvoGlobalCoord& P) const
		{
			W.Modo->ActualizarMunicipios(P);
			W.Modo->InstalarMunicipiosConstruidos(true);
		}
	};

	AMulvoMunicipio* Actor(AMulvoPrimeraEscenaGameMode& G, const Municipio& M)
	{
		AMulvoMunicipio** A = G.MunicipiosVistos.Find(mulvo::escena::clave_de_municipio(M));
		return A ? *A : nullptr;
	}
}

TEST(MunicipiosAlrededor, TheBandsOfATownOfExtentOne)
{
	MundoDePrueba W;
	const Municipio M = PonerPueblo(*W.Modo);
	auto* C = Cast<AMulvoPlayerController>(W.Mundo->GetFirstPlayerController());
	ASSERT_NE(C, nullptr);
	struct Caso { int64 Metros; bool Presente, Visitado, Cerca; };
	// Listed within 500 m, visited within 700 m, near within 4,200 m.
	const Caso Casos[] = {{4300, false, false, false}, {4200, false, false, true}, {750, false, false, true},
	                      {700, false, true, true}, {550, false, true, true}, {450, true, true, true}};
	for (const Caso& K : Casos)
	{
		W.Modo->ActualizarMunicipios(AlSurDe(M, K.Metros));
		EXPECT_EQ(W.Modo->MunicipiosPresentes.Num() == 1, K.Presente) << K.Metros;
		EXPECT_EQ(C->MunicipioVisitado(M.ZonaX, M.ZonaY), K.Visitado) << K.Metros;
		EXPECT_EQ(Actor(*W.Modo, M) != nullptr, K.Cerca) << K.Metros;
	}
	// The arrival is recorded once.
	W.Modo->ActualizarMunicipios(AlSurDe(M, 300));
	EXPECT_EQ(C->MunicipiosVisitados.Num(), 1);
}

TEST(MunicipiosAlrededor, MovingRebuildsFrom250MetresUnlessFarBothTimes)
{
	MundoDePrueba W;
	const Municipio M = PonerPueblo(*W.Modo);
	const Pasada Pasar{W};
	// Near: r x 100 m + 1 km is 1,100 m.
	Pasar(AlSurDe(M, 500));
	AMulvoMunicipio* A = Actor(*W.Modo, M);
	ASSERT_NE(A, nullptr);
	EXPECT_EQ(A->MesDeLaMalla, 0);
	EXPECT_DOUBLE_EQ(A->PosicionAlConstruir[1], -50000.0);
	Pasar(AlSurDe(M, 749));
	EXPECT_DOUBLE_EQ(A->PosicionAlConstruir[1], -50000.0) << "249 m";
	Pasar(AlSurDe(M, 750));
	EXPECT_DOUBLE_EQ(A->PosicionAlConstruir[1], -75000.0) << "250 m";
	// Far, then 250 m further while still far: kept; back near: rebuilt.
	Pasar(AlSurDe(M, 2000));
	EXPECT_TRUE(A->ConstruidoDeLejos);
	Pasar(AlSurDe(M, 2250));
	EXPECT_DOUBLE_EQ(A->PosicionAlConstruir[1], -200000.0);
	Pasar(AlSurDe(M, 1000));
	EXPECT_FALSE(A->ConstruidoDeLejos);
	EXPECT_DOUBLE_EQ(A->PosicionAlConstruir[1], -100000.0);
}

TEST(MunicipiosAlrededor, AResetTownWaitsForThePendingCells)
{
	MundoDePrueba W;
	const Municipio M = PonerPueblo(*W.Modo);
	const Pasada Pasar{W};
	Pasar(AlSurDe(M, 500));
	AMulvoMunicipio* A = Actor(*W.Modo, M);
	ASSERT_NE(A, nullptr);
	A->MesDeLaMalla = -1;
	W.Modo->CeldasPendientes = 2;
	Pasar(AlSurDe(M, 500));
	EXPECT_EQ(A->MesDeLaMalla, -1);
	W.Modo->CeldasPendientes = 0;
	Pasar(AlSurDe(M, 500));
	EXPECT_EQ(A->MesDeLaMalla, 0);
}

TEST(MunicipiosAlrededor, AFarTownIsDroppedWithItsRankAndNothingCountsAsRemoved)
{
	MundoDePrueba W;
	const Municipio M = PonerPueblo(*W.Modo);
	const Pasada Pasar{W};
	Pasar(AlSurDe(M, 300));
	ASSERT_NE(Actor(*W.Modo, M), nullptr);
	const int32 Objetos = W.Modo->Objetos.Num();
	const bool bParada = W.Modo->ParadasDeTaxi.Num() == 1;
	Pasar(AlSurDe(M, 9000));
	EXPECT_EQ(Actor(*W.Modo, M), nullptr);
	EXPECT_TRUE(W.Modo->ParadasDeTaxi.IsEmpty());
	EXPECT_EQ(W.Modo->Objetos.Num(), Objetos - (bParada ? 1 : 0));
	EXPECT_TRUE(W.Modo->ObjetosQuitados.IsEmpty());
	EXPECT_EQ(W.Modo->GasolinerasPorMunicipio[mulvo::escena::clave_de_municipio(M)].Firma, -1);
}

TEST(MunicipiosAlrededor, TownsAtTheSameDistanceAreListedByZone)
{
	MundoDePrueba W;
	// Two twins 32 km apart, the player half-way between them.
	const Municipio A = PonerPueblo(*W.Modo, 0), B = PonerPueblo(*W.Modo, 1);
	const std::vector<Municipio> L = W.Modo->MunicipiosCerca((A.NodoX + B.NodoX) * 500000, A.NodoY * 1000000, 20);
	ASSERT_EQ(L.size(), 2u);
	EXPECT_EQ(L[0].ZonaX, Zona);
	EXPECT_EQ(L[1].ZonaX, Zona + 1);
}

TEST(MunicipiosAlrededor, ATownsHeightsAreTheGroundQueryOfTheGameMode)
{
	MundoDePrueba W;
	const FMulvoGlobalCoord P = W.PosicionDelPeon();
	W.Modo->ActualizarCeldasAlrededor(P, 0, 0, W.Peon());
	mulvo::escena::AlturasDelMunicipio H(mulvo::GlobalCoord{W.Modo->Origen.XMm, W.Modo->Origen.YMm, 0}, P.XMm, P.YMm, 500000);
	std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const mulvo::escena::MallaCelda>> Finas;
	int32 ConFina = 0;
	for (const mulvo::escena::Celda& C : W.Modo->Terreno->CeldasResidentes())
		if (auto F = W.Modo->Terreno->CompartirCelda(int32(C.X), int32(C.Y)); F && F->Subdivision > 1)
		{
			Finas.emplace(std::pair{C.X, C.Y}, F);
			++ConFina;
		}
	H.PonerCeldasFinas(std::move(Finas));
	EXPECT_GT(ConFina, 0);
	// Inside the grid, on fine cells and off them, and far outside it.
	for (int64 D = -2500000; D <= 2500000; D += 123457)
	{
		const double X = double(P.XMm + D), Y = double(P.YMm - D / 2);
		EXPECT_EQ(H.Altura(X, Y), W.Modo->AlturaDelTerreno(X, Y)) << D;
	}
	const double Lejos = double(P.XMm) + 9.0e6;
	EXPECT_EQ(H.Altura(Lejos, double(P.YMm)), W.Modo->AlturaDelTerreno(Lejos, double(P.YMm)));
}

TEST(Gasolineras, CountBySizeAndTheSignatureFollowsTheChargingClass)
{
	using namespace mulvo::escena;
	const std::pair<double, int32_t> Casos[] = {{799, 0}, {800, 1}, {14999, 1}, {15000, 2}, {60000, 3}, {120000, 4}, {180000, 5}, {240000, 6}, {1.0e7, 6}};
	for (const auto& [P, N] : Casos) EXPECT_EQ(numero_de_gasolineras(P), N) << P;
	// With no site the signature is the charging class alone.
	const std::pair<int32_t, int32_t> Clases[] = {{2011, 0}, {2012, 1}, {2017, 1}, {2018, 2}, {2022, 2}, {2023, 4}};
	for (const auto& [Ano, C] : Clases) EXPECT_EQ(firma_de_gasolineras({}, Ano), C) << Ano;
	// The same stations sign differently when only the class changes.
	const std::vector<uint64_t> Dos = {0x1234, 0x5678};
	EXPECT_NE(firma_de_gasolineras(Dos, 2011), firma_de_gasolineras(Dos, 2012));
	EXPECT_EQ(ano_de_las_gasolineras(0), 1996);
	EXPECT_EQ(ano_de_las_gasolineras(157), 1996);
	EXPECT_EQ(ano_de_las_gasolineras(158), 1997);
}

TEST(MunicipiosAlrededor, CellsAreReplantedTwoAtATime)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	G.ActualizarCeldasAlrededor(W.PosicionDelPeon(), 0, 0, W.Peon());
	ASSERT_NE(G.Terreno, nullptr);
	ASSERT_NE(G.Vegetacion, nullptr);
	const TArray<mulvo::escena::Celda> Residentes = G.Terreno->CeldasResidentes();
	ASSERT_GE(Residentes.Num(), 3);
	for (int32 I = 0; I < 3; ++I) G.CeldasPorReplantar.Add({int32(Residentes[I].X), int32(Residentes[I].Y)});
	G.ReplantarCeldas();
	EXPECT_EQ(G.PlantacionesEnCurso.size(), 2u);
	EXPECT_EQ(G.CeldasPorReplantar.Num(), 1);
	// The two finished ones go in, the third starts.
	G.ReplantarCeldas();
	EXPECT_EQ(G.PlantacionesEnCurso.size(), 1u);
	EXPECT_TRUE(G.CeldasPorReplantar.IsEmpty());
	// A planting started before an origin move is dropped; a cell that is not resident is forgotten.
	++G.Rebases;
	G.CeldasPorReplantar.Add({-999999, -999999});
	G.ReplantarCeldas();
	EXPECT_TRUE(G.PlantacionesEnCurso.empty());
	EXPECT_TRUE(G.CeldasPorReplantar.IsEmpty());
}

TEST(MunicipiosAlrededor, CellsAskedForTheExclusionTestAreSiftedOnWorkersAndReplantedOnlyWhenItTakesPlantsOut)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	G.ActualizarCeldasAlrededor(W.PosicionDelPeon(), 0, 0, W.Peon());
	ASSERT_NE(G.Vegetacion, nullptr);
	AMulvoVegetacion& V = *G.Vegetacion;
	const auto hasta_vaciar = [&] {
		for (int32 I = 0; I < 1000 && (!G.CeldasPorCribar.IsEmpty() || !G.PlantacionesEnCurso.empty()); ++I)
		{
			for (auto& [Clave, E] : G.PlantacionesEnCurso)
				if (E.Tarea.IsValid()) E.Tarea.Wait();
			G.ReplantarCeldas();
		}
	};
	const auto componentes = [&] {
		std::map<uint64_t, std::vector<const void*>> R;
		for (const auto& [Clave, C] : V.GetCeldas())
			for (UHierarchicalInstancedStaticMeshComponent* K : C.Componentes) R[Clave].push_back(K);
		return R;
	};
	const auto antes = componentes();
	size_t ConPlantas = 0;
	for (const auto& [Clave, C] : V.GetCeldas()) ConPlantas += C.Componentes.IsEmpty() && C.GruposPendientes.IsEmpty() ? 0 : 1;
	ASSERT_GT(ConPlantas, 0u);

	// A test that takes nothing out: every cell is marked sifted and keeps the plants it has.
	V.PonerPredicadoDeExclusion([](const int64&, const int64&) { return false; });
	G.RecargarVegetacion();
	EXPECT_FALSE(G.CeldasPorCribar.IsEmpty());
	EXPECT_TRUE(G.CeldasPorReplantar.IsEmpty());
	hasta_vaciar();
	for (const auto& [Clave, C] : V.GetCeldas()) EXPECT_TRUE(V.CeldaCribada(C.CeldaX, C.CeldaY)) << C.CeldaX << " " << C.CeldaY;
	EXPECT_EQ(componentes(), antes);
	// Once sifted, asking again queues nothing.
	G.RecargarVegetacion();
	EXPECT_TRUE(G.CeldasPorCribar.IsEmpty());

	// A test that takes every plant out: the cells are planted again bare, the squares asked on the workers, not here.
	V.PonerPredicadoDeExclusion([](const int64&, const int64&) { return true; });
	G.RecargarVegetacion();
	hasta_vaciar();
	for (const auto& [Clave, C] : V.GetCeldas())
	{
		EXPECT_TRUE(V.CeldaCribada(C.CeldaX, C.CeldaY)) << C.CeldaX << " " << C.CeldaY;
		EXPECT_TRUE(C.Componentes.IsEmpty() && C.GruposPendientes.IsEmpty()) << C.CeldaX << " " << C.CeldaY;
	}
	EXPECT_EQ(V.NumExclusionesGuardadas(), 0);
}

#include "Municipios/plan_de_la_simulacion.h"

TEST(MunicipiosAlrededor, TheHomeVillageIsBuiltAtOnceAndFollowsThePlayerEvery250Metres)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	// The railway clearings laid at the start are taken as applied: new ones would define the real village again.
	G.ClarosDeViasAplicados = int32(G.ClarosDeVias.size());
	const Municipio M = PonerPueblo(G);
	G.Municipios[{M.ZonaX, M.ZonaY}] = std::nullopt; // the village alone, not a town of the list
	G.AldeaDelJugador = mulvo::escena::MarcaDeLugar{M, M.NodoX * 1000000, M.NodoY * 1000000, 300000, 1};
	mulvo::escena::plan_de_la_simulacion(G.PlanDeLaAldea, M);
	const Pasada Pasar{W};
	// Built on the first pass even while cells are pending.
	G.CeldasPendientes = 3;
	Pasar(AlSurDe(M, 5000));
	ASSERT_NE(G.AldeaVista, nullptr);
	EXPECT_EQ(G.MesDeLaAldea, 0);
	EXPECT_DOUBLE_EQ(G.PuntoDeLaAldea.Y, -500000.0);
	Pasar(AlSurDe(M, 5249));
	EXPECT_DOUBLE_EQ(G.PuntoDeLaAldea.Y, -500000.0) << "249 m";
	Pasar(AlSurDe(M, 5250));
	EXPECT_DOUBLE_EQ(G.PuntoDeLaAldea.Y, -525000.0) << "250 m, far as it is";
	// A reset waits for the pending cells.
	G.MesDeLaAldea = -1;
	Pasar(AlSurDe(M, 5250));
	EXPECT_EQ(G.MesDeLaAldea, -1);
	G.CeldasPendientes = 0;
	Pasar(AlSurDe(M, 5250));
	EXPECT_EQ(G.MesDeLaAldea, 0);
}
