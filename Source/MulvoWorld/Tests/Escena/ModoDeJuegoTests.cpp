/*
 * Exercises the scene's game mode: how it starts, what each frame does, and how it answers
 * questions about the ground. Tests that need a player or loaded cells build a MundoDePrueba and
 * read the mode through M.Modo, while the others make a bare mode with NewObject and fill in
 * Origen or Escena by hand. Positions pass between two systems: global coordinates in whole
 * millimetres, and engine vectors relative to Origen in units of 10 mm. The mode's timers, queues
 * and caches are read directly, so a change to when they are filled or emptied shows up here.
 */
#include "Actores/MulvoCasa.h"
#include "mundo_de_prueba.h"

#include "Consola/MulvoVariables.h"
#include "Physics/ShapeComponents.h"
#include "Render/SkyRecords.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "Terreno/altura_del_suelo.h"
#include "Escena/coordenada_del_modelo.h"
#include "RedVial/alta_tension.h"
#include "RedVial/peajes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// Registers the variable before looking it up, because the pointer that comes back is used at
	// once with no test for null.
	void PonerSmoke(int32 N)
	{
		mulvo::consola::CVarSmokeFotogramas.Registrar();
		IConsoleManager::Get().FindConsoleVariable("mulvo.SmokeFotogramas")->Set(N);
	}
}

TEST(ArranqueDelMundo, FixesTheOriginAndLoadsEveryWantedCellAroundTheStart)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	EXPECT_EQ(G.Origen.XMm, 650000000);
	EXPECT_EQ(G.Origen.YMm, 670000000);
	EXPECT_EQ(G.Origen.ZMm, 0);
	EXPECT_EQ(G.Rebases, 0);
	ASSERT_TRUE(G.Escena);
	const PuntoConRumbo& I = G.Escena->Inicio;
	const FMulvoGlobalCoord Inicio(I.X, I.Y, I.Z);

	// The first pass is a full one: every wanted cell is in, the nine around the start fine.
	std::vector<Celda> Cargadas = G.CeldasCargadas(), Deseadas = celdas_deseadas_mm(Inicio, 0, 0);
	// Vector equality compares element by element, so both lists need the same order before they
	// can be compared as sets. X, Y and level together tell cells apart.
	auto Orden = [](const Celda& A, const Celda& B) { return std::tie(A.X, A.Y, A.Nivel) < std::tie(B.X, B.Y, B.Nivel); };
	std::sort(Cargadas.begin(), Cargadas.end(), Orden);
	std::sort(Deseadas.begin(), Deseadas.end(), Orden);
	EXPECT_EQ(Cargadas, Deseadas);
	int32 Finas = 0;
	// A subdivision above 1 marks a fine cell. The comparison yields 0 or 1, so the sum counts the
	// fine ones.
	for (const Celda& C : Cargadas) Finas += G.CeldaDeTerreno(C.X, C.Y)->Subdivision > 1;
	EXPECT_EQ(Finas, 9);
	EXPECT_EQ(G.CeldasPendientes, 0);
	EXPECT_TRUE(G.CeldasEnConstruccion.empty());

	// The player starts at the player start, placed at the start point.
	ASSERT_NE(G.Aparicion, nullptr);
	EXPECT_EQ(G.ChoosePlayerStart_Implementation(nullptr), G.Aparicion);
	const FVector Esperado = Inicio.AVectorLocal(G.Origen);
	EXPECT_EQ(G.Aparicion->GetActorLocation(), Esperado);
	// Inside the house the player stands on its floor.
	ASSERT_NE(G.Casa, nullptr);
	// The floor height depends on the walker's half height, so the expected place is computed from
	// this very pawn, not from the start point alone.
	EXPECT_EQ(M.Peon()->GetActorLocation(), G.Casa->SobreElSuelo(Esperado, AMulvoPrimeraEscenaGameMode::MitadDeAlturaDe(M.Peon())));
	EXPECT_GT(M.Peon()->GetActorLocation().Z, Esperado.Z);
	EXPECT_NE(G.Sol, nullptr);
	EXPECT_NE(G.Exposicion, nullptr);
	EXPECT_TRUE(G.Exposicion->bUnbound);
	EXPECT_EQ(G.CieloActual, cielo_por_defecto());
	// A landmark for each point the scene found.
	const ModeloDeEscena& E = *G.Escena;
	// A valid seat counts twice because it brings the base camp along with its own landmark. With
	// all three points valid the total is 1 + 2 + 1 = 4.
	EXPECT_EQ(G.Hitos.Num(), int32(E.Via.Valido) + 2 * int32(E.Asiento.Valido) + int32(E.Mirador.Valido));
}

TEST(ArranqueDelMundo, BeforeTheStartThePlayerStartIsTheEnginesChoice)
{
	// No world is started here, so Escena is unset and Aparicion is null. Both queries must cope
	// with that.
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	EXPECT_EQ(G->ChoosePlayerStart_Implementation(nullptr), nullptr);
	EXPECT_EQ(G->TransformadaDeInicio().Translation, FVector(0, 0, 0));
	// A start point without a direction faces yaw 0; with one, its heading.
	auto Escena = std::make_shared<ModeloDeEscena>();
	Escena->Inicio = PuntoConRumbo{1000, 2000, 0, 0, 62500, true};
	G->Escena = Escena;
	// The direction (0, 62500) points along +Y, which is a yaw of 90 degrees.
	EXPECT_NEAR(G->TransformadaDeInicio().Rotator().Yaw, 90.0, 1e-9);
	Escena->Inicio.Valido = false;
	EXPECT_NEAR(G->TransformadaDeInicio().Rotator().Yaw, 0.0, 1e-9);
	// Losing the valid flag takes away only the heading. The position is still used: 1000 and 2000
	// mm from a zero origin become 100 and 200 units.
	EXPECT_EQ(G->TransformadaDeInicio().Translation, FVector(100, 200, 0));
}

TEST(ArranqueDelMundo, LandmarksStandOnlyOnThePointsTheSceneFound)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	// Works on a copy of the scene, so the three points can be set at will while everything else
	// in it stays as loaded.
	auto Escena = std::make_shared<ModeloDeEscena>(*G.Escena);
	const int64 X = G.Origen.XMm + 1500000, Y = G.Origen.YMm + 1200000;
	Escena->Via = PuntoConRumbo{X, Y, 5000, 0, 0, true};
	Escena->Mirador = PuntoConRumbo{X + 10000, Y, 7000, 0, 0, true};
	Escena->Asiento = PuntoConRumbo{};
	// The case without a seat has to come first, because the second pass sets the seat on the same
	// shared scene and nothing clears it again.
	for (const bool bConAsiento : {false, true})
	{
		if (bConAsiento) Escena->Asiento = PuntoConRumbo{X - 10000, Y, 6000, 0, 0, true};
		G.Escena = Escena;
		// Empties the list so that the names gathered below come from this call alone, not from
		// the start of the world or the previous pass.
		G.Hitos.Reset();
		G.ColocarHitos();
		TArray<FString> Nombres;
		for (AMulvoHitoVida* H : G.Hitos) Nombres.Add(H->GetName());
		if (!bConAsiento)
		{
			EXPECT_EQ(Nombres, (TArray<FString>{"HitoVia", "HitoMirador"}));
			continue;
		}
		ASSERT_EQ(Nombres, (TArray<FString>{"HitoVia", "HitoAsiento", "HitoMirador", "CampamentoBase"}));
		const FVector Asiento = FMulvoGlobalCoord(X - 10000, Y, 6000).AVectorLocal(G.Origen);
		// The landmark stands 1.2 m to the side of the seat, not on it. The seat is 1490000 mm
		// east of the origin, or 149000 units, so the landmark's X is 149120. The camp goes to the
		// opposite side, at 148880.
		EXPECT_EQ(G.Hitos[1]->GetActorLocation(), Asiento + FVector(120, 0, 0));
		EXPECT_EQ(G.Hitos[3]->GetActorLocation(), Asiento + FVector(-120, 80, 0));
		EXPECT_EQ(G.Hitos[3]->TipoDeHito, EMulvoHitoTipo::Campamento);
		EXPECT_EQ(G.Hitos[2]->TipoDeHito, EMulvoHitoTipo::Mirador);
	}
}

// Zero and negative settings both mean no smoke test. The setting goes in before each world is
// built, so it holds from that world's first frame.
TEST(PasoDelMundo, TheSmokeTestAsksToQuitOnceAtItsFrame)
{
	struct Caso { int32 N; int32 FotogramaDeSalida; };
	for (const Caso K : {Caso{3, 3}, Caso{0, 0}, Caso{-2, 0}})
	{
		PonerSmoke(K.N);
		MundoDePrueba M;
		int32 Salida = 0;
		// Six frames run well past the request at frame 3, which lets the later checks show that
		// the counter stays at 3 afterwards.
		for (int32 F = 1; F <= 6; ++F)
		{
			M.Mundo->Tick(1.f / 60.f);
			// Keeps the first frame at which the request is seen. Later frames still report it,
			// and must not overwrite the number.
			if (M.Mundo->SalidaPedida() && !Salida) Salida = F;
		}
		EXPECT_EQ(Salida, K.FotogramaDeSalida) << K.N;
		EXPECT_EQ(M.Modo->SalidaPedida, K.N > 0);
		EXPECT_EQ(M.Modo->FotogramasDePrueba, K.N > 0 ? K.N : 0) << "nothing is counted after the request";
	}
	// The console variable outlives the worlds built here, so it goes back to 0 to keep later
	// tests from being asked to quit.
	PonerSmoke(0);
}

TEST(PasoDelMundo, TheLeisureStepRunsOnlyPastTwoSeconds)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.Tick(2.0f);
	EXPECT_FLOAT_EQ(G.TemporizadorDeDosSegundos, 2.0f) << "exactly 2 s after a reset does not run it";
	// 2.0 + 0.5 = 2.5 passes the limit. The timer then returns to zero and does not carry the 0.5
	// left over.
	G.Tick(0.5f);
	EXPECT_FLOAT_EQ(G.TemporizadorDeDosSegundos, 0.0f);
	G.Tick(2.01f);
	EXPECT_FLOAT_EQ(G.TemporizadorDeDosSegundos, 0.0f) << "a delta alone above 2 s runs it at once";
}

TEST(PasoDelMundo, WithOneSecondFramesTheTownsPassRunsEveryFourthStreamingPass)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	// Building the world may already have made passes, so the count is measured from here.
	const int64 Antes = G.PasadasDeCeldas;
	// The towns' timer gains 0.25 for each streaming pass, even though a frame here lasts a full
	// second. The fourth pass brings it to 1.0, which runs the towns' pass and sets it back to 0.
	const float Esperado[] = {0.25f, 0.5f, 0.75f, 0.f, 0.25f};
	for (int32 F = 0; F < 5; ++F)
	{
		M.Mundo->Tick(1.f);
		EXPECT_EQ(G.PasadasDeCeldas, Antes + F + 1);
		EXPECT_FLOAT_EQ(G.TemporizadorDeMunicipios, Esperado[F]) << F;
		EXPECT_FLOAT_EQ(G.TemporizadorDeCeldas, 0.f);
	}
}

// Cells waiting to be sown again (their clearings changed) are taken on every streaming pass, not only
// on the towns' one in four: after a jump they were what the picture waited on for seconds.
TEST(PasoDelMundo, CellsToSowAgainAreTakenOnEveryStreamingPass)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	// Leaves the towns' timer at 0.25, so the next two passes, at 0.5 and 0.75, fall short of the
	// towns' turn.
	M.Mundo->Tick(1.f); // a first streaming pass
	ASSERT_FLOAT_EQ(G.TemporizadorDeMunicipios, 0.25f);
	// The queue must hold at least four cells for two batches of two to be taken from it.
	ASSERT_GE(G.CeldasCargadas().size(), 9u);
	for (const Celda& C : G.CeldasCargadas()) G.CeldasPorReplantar.Add({int32(C.X), int32(C.Y)});
	const int32 Antes = G.CeldasPorReplantar.Num();
	M.Mundo->Tick(1.f); // a streaming pass, not the towns'
	EXPECT_FLOAT_EQ(G.TemporizadorDeMunicipios, 0.5f);
	// A cell leaves the queue when its sowing begins, not when it ends, so the two missing here
	// are the two in progress below.
	EXPECT_EQ(G.CeldasPorReplantar.Num(), Antes - 2) << "two sown at a time";
	EXPECT_EQ(G.PlantacionesEnCurso.size(), 2u);
	M.Mundo->Tick(1.f);
	EXPECT_EQ(G.CeldasPorReplantar.Num(), Antes - 4) << "the two finished went in and two more went out";
}

TEST(PasoDelMundo, ThePlayerFarBelowTheGroundIsBroughtBack)
{
	// The two depths sit one metre either side of the 50 m limit.
	struct Caso { double MetrosBajoElSuelo; bool bRescatado; };
	for (const Caso K : {Caso{49.0, false}, Caso{51.0, true}})
	{
		MundoDePrueba M;
		AMulvoPrimeraEscenaGameMode& G = *M.Modo;
		TArray<FString> Avisos;
		// The observer captures Avisos by reference, so it has to be removed before that array
		// goes out of scope at the end of the pass.
		const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });
		const FVector L = M.Peon()->GetActorLocation();
		const FMulvoGlobalCoord P = M.PosicionDelPeon();
		const float Suelo = G.AlturaDelTerreno(double(P.XMm), double(P.YMm));
		// Only the height changes, so the ground height taken beforehand still applies. Metres
		// become engine units by the factor 100: 49 m is 4900 units.
		M.Peon()->SetActorLocation(FVector(L.X, L.Y, Suelo - K.MetrosBajoElSuelo * 100.0));
		G.RescatarDelSubsuelo();
		FLog::QuitarObservador(Observador);
		const double Z = M.Peon()->GetActorLocation().Z;
		if (K.bRescatado)
		{
			// The rescue puts the player 2 m above the ground, not on it.
			EXPECT_NEAR(Z, Suelo + 200.0, 1e-3);
			EXPECT_EQ(G.Rescates, 1);
			ASSERT_EQ(Avisos.Num(), 1);
			EXPECT_TRUE(Avisos[0].Contains("Te habias caido por debajo del suelo: vuelves a la superficie"));
		}
		else
		{
			EXPECT_NEAR(Z, Suelo - 4900.0, 1e-3);
			EXPECT_EQ(G.Rescates, 0);
			EXPECT_EQ(Avisos.Num(), 0);
		}
	}
}

TEST(PasoDelMundo, TheScheduledRescueTestDropsThePlayerAndRescuesNextFrame)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const float Suelo = G.AlturaDelTerreno(double(P.XMm), double(P.YMm));
	// A moment of 0 is already due. The first call drops the player 150 m and disarms itself with
	// -1, without rescuing. The second finds him beyond the 50 m limit and brings him back.
	G.MomentoDelRescate = 0.f;
	G.RescatarDelSubsuelo();
	EXPECT_NEAR(M.Peon()->GetActorLocation().Z, Suelo - 15000.0, 1e-3);
	EXPECT_EQ(G.MomentoDelRescate, -1.f);
	EXPECT_EQ(G.Rescates, 0);
	G.RescatarDelSubsuelo();
	EXPECT_EQ(G.Rescates, 1);
	// Inside the town hall nothing is checked.
	G.EnElAyuntamiento = true;
	// This is 10 km down, far past the limit, so only the town hall flag can keep the count at 1.
	M.Peon()->SetActorLocation(FVector(0, 0, -1.0e6));
	G.RescatarDelSubsuelo();
	EXPECT_EQ(G.Rescates, 1);
}

TEST(ConsultasDelSuelo, TheGroundProbeTakesTheGroundWithinFiftyMetres)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	// On the streamed ground: the fine cell under the player, as the ground height has it. The
	// walker's capsule would be met by the world trace straight above him: it is out of the way.
	M.Peon()->SetActorEnableCollision(false);
	const FVector L = M.Peon()->GetActorLocation();
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const float Suelo = G.AlturaDelTerreno(double(P.XMm), double(P.YMm));
	EXPECT_NEAR(G.AlturaDelSuelo(FVector(L.X, L.Y, Suelo + 3000.0)), Suelo, 0.5);
	// At 51 m above the ground the probe finds nothing in reach and hands back the height it was
	// given.
	EXPECT_FLOAT_EQ(G.AlturaDelSuelo(FVector(L.X, L.Y, Suelo + 5100.0)), Suelo + 5100.f);
	// Away from the loaded cells nothing is below: the point's own height.
	const double Fuera = -300000.0;
	EXPECT_FLOAT_EQ(G.AlturaDelSuelo(FVector(Fuera, Fuera, 123.0)), 123.f);
	// There, a floor of the world whose top lies at z = 100.
	AActor* Plataforma = M.Mundo->SpawnActor<AActor>(FTransform(FVector(Fuera, Fuera, 0)));
	UBoxComponent* Caja = Plataforma->CreateDefaultSubobject<UBoxComponent>("Plataforma");
	Plataforma->SetRootComponent(Caja);
	// The centre at 99 plus a half height of 1 puts the top at 100.
	Caja->SetWorldLocation(FVector(Fuera, Fuera, 99));
	Caja->SetBoxExtent(FVector(10000, 10000, 1));
	Caja->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Caja->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	// The probe reaches 50 m both ways from the point. With the floor at 100, it is found from
	// 5099 but not from 5101, and from -4899 but not from -4905. A point below the floor therefore
	// gets the floor above it.
	struct Caso { double Z; float Esperado; };
	for (const Caso K : {Caso{2000.0, 100.f}, Caso{5099.0, 100.f}, Caso{5101.0, 5101.f}, Caso{-4899.0, 100.f}, Caso{-4905.0, -4905.f}})
		EXPECT_FLOAT_EQ(G.AlturaDelSuelo(FVector(Fuera + 10, Fuera + 20, K.Z)), K.Esperado) << K.Z;
	// The game's own landmarks are passed through.
	AMulvoHitoVida* Hito = M.Mundo->SpawnActor<AMulvoHitoVida>(FVector(Fuera, Fuera, 150), FRotator());
	// Being in Hitos is what puts an actor on the ignore list. The vegetation comes first in that
	// list and the landmarks last.
	G.Hitos.Add(Hito);
	const TArray<AActor*> Ignorados = G.ActoresAIgnorar();
	EXPECT_EQ(Ignorados.Num(), 1 + G.Objetos.Num() + G.Hitos.Num());
	EXPECT_EQ(Ignorados[0], static_cast<AActor*>(G.Vegetacion));
	EXPECT_EQ(Ignorados.Last(), static_cast<AActor*>(Hito));
	// Elsewhere, one of the game's own objects alone under the point: passed through, the point's own height;
	// a floor under it: the floor's.
	const double Otro = -600000.0;
	AMulvoHitoVida* Solo = M.Mundo->SpawnActor<AMulvoHitoVida>(FVector(Otro, Otro, 150), FRotator());
	G.Hitos.Add(Solo);
	EXPECT_FLOAT_EQ(G.AlturaDelSuelo(FVector(Otro, Otro, 2000.0)), 2000.f);
	// Moves the same platform under the lone landmark. The probe from 2000 meets the landmark's
	// place at 150 first, and must go on to the floor at 100.
	Caja->SetWorldLocation(FVector(Otro, Otro, 99));
	EXPECT_FLOAT_EQ(G.AlturaDelSuelo(FVector(Otro, Otro, 2000.0)), 100.f);
}

TEST(ConsultasDelSuelo, BlocksOfThirtyTwoCellsRoundDown)
{
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	// The records are told apart by address, so a record must stay where it is while other blocks
	// are added. Division that cuts towards zero would put cell -1 in block 0; rounding down puts
	// -1 and -32 both in block -1.
	const RegistroDeSitio* A = &G->RegistroDelBloque(-1, 5);
	EXPECT_EQ(&G->RegistroDelBloque(-32, 0), A);
	EXPECT_NE(&G->RegistroDelBloque(31, 0), A);
	EXPECT_EQ(&G->RegistroDelBloque(0, 31), &G->RegistroDelBloque(31, 0));
	const std::vector<std::pair<int64, int64>> Claves = [&] {
		std::vector<std::pair<int64, int64>> R;
		for (const auto& [K, V] : G->SitiosPorBloque) R.push_back(K);
		return R;
	}();
	// The five lookups made only two records, since cells of one block share an entry.
	EXPECT_EQ(Claves, (std::vector<std::pair<int64, int64>>{{-1, 0}, {0, 0}}));
}

TEST(ConsultasDelSuelo, ABlockMadeAheadHoldsWhatTheFirstCellOfItWouldWorkOut)
{
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	G->Origen = FMulvoGlobalCoord(652000000, 672000000, 0);
	const Celda C{655, 673, 0};
	// The origin is part of the key because road axes are relative to it, so a block prepared
	// under another origin cannot match. Cell (655, 673) lies in block (20, 21).
	const auto Clave = std::make_tuple(G->Origen.XMm, G->Origen.YMm, G->Origen.ZMm, dividir_hacia_abajo(C.X, 32), dividir_hacia_abajo(C.Y, 32));
	// A cell 8 km short of the block asks for it too.
	G->AdelantarBloques({Celda{C.X - 8 - (C.X % 32), C.Y, 0}});
	ASSERT_TRUE(G->BloquesAdelantados.count(Clave));
	// Prepared blocks wait in a store of their own and enter the site records only when a cell
	// first reads them.
	EXPECT_TRUE(G->SitiosPorBloque.empty());
	const ViasEnCelda V = G->DatosViariosDeCelda(C);
	EXPECT_FALSE(G->BloquesAdelantados.count(Clave)) << "taken on the first read";
	const std::vector<EjeVia> Ejes = G->EjesCercanos(C);

	// The expected values are worked out with a fresh cache, so they owe nothing to what the mode
	// has stored.
	CacheDeCarreteras Cache;
	const std::vector<EjeVia> Directos = ejes_de_carreteras(carreteras_cercanas(Cache, C.X, C.Y), como_global(G->Origen), -SinLimite, -SinLimite, SinLimite, SinLimite);
	EXPECT_FALSE(Directos.empty());
	EXPECT_TRUE(std::equal(Directos.begin(), Directos.end(), Ejes.begin(), Ejes.end()));
	EXPECT_EQ(V.EjesDeZonas, zonas_junto_a_carreteras(Directos));
	// The site is looked up at the middle of the block: 20 * 32000000 + 16000000 = 656000000 mm in
	// X, and 688000000 in Y.
	const RegistroDeSitio Registro = registro_de_sitio(double(dividir_hacia_abajo(C.X, 32) * 32000000 + 16000000), double(dividir_hacia_abajo(C.Y, 32) * 32000000 + 16000000));
	EXPECT_EQ(G->RegistroDelBloque(C.X, C.Y), Registro);
	const RedElectricaDelBloque Red = red_electrica_del_sitio(Registro);
	const RedElectricaDelBloque& Tomada = G->LineasDeAltaTension(C.X, C.Y);
	// Sizes are asserted first because the loop indexes both lists.
	ASSERT_EQ(Tomada.Lineas.size(), Red.Lineas.size());
	for (size_t I = 0; I < Red.Lineas.size(); ++I)
		EXPECT_TRUE(Tomada.Lineas[I].X0 == Red.Lineas[I].X0 && Tomada.Lineas[I].Y0 == Red.Lineas[I].Y0 && Tomada.Lineas[I].X1 == Red.Lineas[I].X1 &&
			Tomada.Lineas[I].Y1 == Red.Lineas[I].Y1) << I;
	EXPECT_EQ(Tomada.ZonasLibres.size(), Red.ZonasLibres.size());
	// Nothing is made ahead for a block already known.
	G->AdelantarBloques({C});
	EXPECT_FALSE(G->BloquesAdelantados.count(Clave));
}

TEST(ConsultasDelSuelo, ACellsRoadDataIsKeptWhileTheOriginAndTheYearStand)
{
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	G->Origen = FMulvoGlobalCoord(652000000, 672000000, 0);
	const Celda C{655, 673, 0};
	// Held by value, since the stored entry is replaced later in the test and these figures are
	// still needed for comparison.
	const ViasEnCelda Primera = G->ViasDeCelda(C);
	ASSERT_EQ(G->ViasPorCelda.count({C.X, C.Y}), 1u);
	ASSERT_FALSE(Primera.EjesDeZonas.empty());
	const ViasEnCelda Otra = G->ViasDeCelda(C);
	EXPECT_EQ(Otra.EjesDeZonas, Primera.EjesDeZonas);
	EXPECT_EQ(Otra.Corredores, Primera.Corredores);
	EXPECT_EQ(Otra.EjesDePueblos, Primera.EjesDePueblos);

	// A new year is read afresh.
	G->Dia += 366;
	EXPECT_EQ(G->ViasDeCelda(C).Ano, Primera.Ano + 1);
	// So is an origin move: the axes are relative to the origin.
	G->Origen = FMulvoGlobalCoord(662000000, 672000000, 0);
	// The count is raised by hand along with the origin, because the stored entry carries the
	// count it was read at. Moving the origin 10 km east lowers every relative X by 10000000 mm.
	++G->Rebases;
	const ViasEnCelda Movida = G->ViasDeCelda(C);
	ASSERT_EQ(Movida.EjesDeZonas.size(), Primera.EjesDeZonas.size());
	EXPECT_EQ(Movida.EjesDeZonas.front().X0, Primera.EjesDeZonas.front().X0 - 10000000);
	EXPECT_EQ(G->ViasPorCelda.at({C.X, C.Y}).Rebases, G->Rebases);
}

TEST(ConsultasDelSuelo, TheGroundHeightReadsAFineCellElseTheLattice)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	// A cell is 1000000 mm wide, and the division rounds down so that negative positions also find
	// their cell.
	const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
	const MallaCelda* Fina = G.CeldaDeTerreno(Cx, Cy);
	ASSERT_TRUE(Fina && Fina->Subdivision > 1);
	// A sample of the fine grid is returned exactly.
	const MuestraDeTerreno& S = Fina->Muestras[size_t(37 * 161 + 52)];
	EXPECT_FLOAT_EQ(G.AlturaDelTerreno(double(S.X + G.Origen.XMm), double(S.Y + G.Origen.YMm)), float(S.Z) * 0.1f);
	// Far from every loaded cell, a lattice node is its own height, in engine units.
	const int64 I = 1000, J = -2000;
	// Nodes lie 62500 mm apart, shifted by half a step. I = 1000 gives X = 62531250 and J = -2000
	// gives Y = -124968750.
	const double X = 31250.0 + 62500.0 * double(I), Y = 31250.0 + 62500.0 * double(J);
	const mulvo::GlobalCoord O{G.Origen.XMm, G.Origen.YMm, G.Origen.ZMm};
	EXPECT_FLOAT_EQ(G.AlturaDelTerreno(X, Y), float(nodo_del_terreno(I, J, O, G.CarreterasPorBloque).Z) * 0.1f);
	EXPECT_EQ(G.RebasesDeLasAlturas, 0);
	// After an origin move the first lattice query drops every cached node.
	G.Rebases = 1;
	EXPECT_GT(G.CacheDeAlturas.size(), 1u);
	G.AlturaDelTerreno(X, Y);
	// What remains is the four nodes read by this one query.
	EXPECT_EQ(G.CacheDeAlturas.size(), 4u);
	EXPECT_EQ(G.RebasesDeLasAlturas, 1);
}

TEST(ConsultasDelSuelo, TheDebugLineNamesTheSampleUnderThePlayer)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	FString Texto;
	// The global zero point is some 650 km from the origin, so no resident cell covers it.
	G.TextoDeDepuracionDeCelda(Texto, FMulvoGlobalCoord(0, 0, 0));
	EXPECT_EQ(Texto, FString("fuera de las celdas residentes"));
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	G.TextoDeDepuracionDeCelda(Texto, P);
	// The chunk numbers are the global position divided by 62500 mm and rounded down, so they do
	// not change when the origin moves.
	EXPECT_TRUE(Texto.StartsWith(FString::Printf("chunk (%lld, %lld)  natural  bioma ", (long long)dividir_hacia_abajo(P.XMm, 62500),
		(long long)dividir_hacia_abajo(P.YMm, 62500)))) << *Texto;
	EXPECT_TRUE(Texto.EndsWith("celdas residentes 49  rebases 0  nivel de detalle bajo los pies 0")) << *Texto;
	// An unknown biome shows "?" and takes the temperate look.
	const AspectoDeSuelo A = aspecto_de_depuracion(0, 12), B = aspecto_de_depuracion(0, 9);
	EXPECT_EQ(A.Material, B.Material);
	EXPECT_EQ(A.Rugosidad, B.Rugosidad);
	EXPECT_STREQ(texto_de_zona_climatica(12), "?");
	EXPECT_STREQ(texto_de_material(aspecto_de_depuracion(1, 3).Material), "asfalto");
	EXPECT_STREQ(texto_de_terreno(3), "terraplen");
}
