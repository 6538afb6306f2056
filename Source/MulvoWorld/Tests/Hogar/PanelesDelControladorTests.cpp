// The controller's store and shed keys, the input device, the cross on the menus, the key swap
// and the map route's stops.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/controlador_de_prueba.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Terreno/MulvoTerrenoActor.h"

#include <gtest/gtest.h>

// Drives the player controller's handlers directly and checks the fields they leave behind. Each
// test builds its own world and takes the controller from it, so nothing carries over between
// tests. Within a test the calls build on each other: a selection, a list of seen hints or a hit
// result left by one step is the starting point of the next, so steps can't be reordered freely.
TEST(PanelesDelControladorTest, RouteStopsOnTheMap)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	using P = std::vector<PuntoDeRuta>;
	// Coordinates are in millimetres, so 400000 is 400 m. At zoom 4 a click 400 m from a stop
	// still hits and removes it, while one at 600 m misses and replaces the last stop.
	struct Caso
	{
		const char* Nombre;
		int32 Zoom;
		P Antes;
		double X, Y;
		P Despues;
	} Casos[] = {
		{"400 m at zoom 4 removes", 4, {{0, 0}, {1e7, 0}}, 400000, 0, {{1e7, 0}}},
		{"600 m at zoom 4 moves the destination", 4, {{0, 0}, {1e7, 0}}, 600000, 0, {{0, 0}, {600000, 0}}},
		{"the first stop", 4, {}, 5, 6, {{5, 6}}},
		{"three stops, a far click moves the third", 0, {{0, 0}, {1e6, 0}, {2e6, 0}}, 5e6, 5e6, {{0, 0}, {1e6, 0}, {5e6, 5e6}}},
		{"equal distances remove the later", 9, {{-1000, 0}, {1000, 0}}, 0, 0, {{-1000, 0}}},
		{"a zoom past 9 counts as 9", 40, {{0, 0}}, 1.9e7, 0, {}},
	};
	for (const Caso& C : Casos)
	{
		PC->ZoomDeLaCarta = C.Zoom;
		PC->PuntosDeRuta = C.Antes;
		// Cleared for each case, so that adding, moving and removing must each mark the route as
		// changed.
		PC->RutaSucia = false;
		PC->AlternarParadaDeRuta(C.X, C.Y);
		EXPECT_EQ(PC->PuntosDeRuta, C.Despues) << C.Nombre;
		EXPECT_TRUE(PC->RutaSucia) << C.Nombre;
	}
	// The accept key acts on the first tab only.
	PC->PuntosDeRuta.clear();
	PC->PestanaDeCarta = 1;
	PC->AlternarParadaEnCursor();
	EXPECT_TRUE(PC->PuntosDeRuta.empty());
	PC->PestanaDeCarta = 0;
	// Only X is set; the expected stop {7, 0} relies on the cursor's Y still being 0.
	PC->CursorDeCartaX = 7;
	PC->AlternarParadaEnCursor();
	EXPECT_EQ(PC->PuntosDeRuta, (P{{7, 0}}));
}

TEST(PanelesDelControladorTest, TheCrossMovesThroughTheMainMenuAndThePanels)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->MenuAbierto = true;
	PC->NivelDelMenu = EMulvoMenuNivel::Principal;
	PC->EntradaPrincipal = uint8(EMulvoMenuInicio::Continuar);
	PC->NavegarMenu(2);
	EXPECT_EQ(PC->EntradaPrincipal, uint8(EMulvoMenuInicio::Mapa));
	// The first step up goes from Mapa back to Continuar, the second wraps from the first entry to
	// Salir, the last.
	PC->NavegarMenu(0);
	PC->NavegarMenu(0);
	EXPECT_EQ(PC->EntradaPrincipal, uint8(EMulvoMenuInicio::Salir));
	PC->NavegarMenu(2);
	EXPECT_EQ(PC->EntradaPrincipal, uint8(EMulvoMenuInicio::Continuar));
	PC->NavegarMenu(1); // right does nothing on the main page
	EXPECT_EQ(PC->EntradaPrincipal, uint8(EMulvoMenuInicio::Continuar));

	// Out of the menu the cross acts as keys 1-4: up the previous row, right the next.
	PC->MenuAbierto = false;
	PC->AbrirFerreteria();
	PC->NavegarMenu(1);
	EXPECT_EQ(PC->SeleccionDeFerreteria, 1);
	// From row 1 the two steps up pass row 0 and wrap to row 9.
	PC->NavegarMenu(0);
	PC->NavegarMenu(0);
	EXPECT_EQ(PC->SeleccionDeFerreteria, 9);
	// Emptied first so that only tools 3 and 7 are owned; the shed's keys skip the empty slots
	// between them.
	for (HerramientaPropia& H : PC->Vida.Herramientas) H = {};
	PC->Vida.Herramientas[3] = {1, 500, -1};
	PC->Vida.Herramientas[7] = {2, 500, -1};
	PC->AbrirCobertizo();
	EXPECT_FALSE(PC->FerreteriaAbierta);
	PC->SeleccionDelCobertizo = 3;
	PC->PulsarNumero(2);
	EXPECT_EQ(PC->SeleccionDelCobertizo, 7);
	PC->PulsarNumero(2);
	EXPECT_EQ(PC->SeleccionDelCobertizo, 3);
	// Key 1 goes backwards: from 3, the first owned tool, it wraps to 7.
	PC->PulsarNumero(1);
	EXPECT_EQ(PC->SeleccionDelCobertizo, 7);
	TArray<FString> L;
	PC->TextoDelCobertizo(L);
	ASSERT_GE(L.Num(), 5);
	EXPECT_EQ(L[4], FString("> pala de nieve · contigo · usada (500 por mil)"));
	EXPECT_FALSE(PC->LlevaLaEscalera());
	PC->Vida.Herramientas[9].Estado = 2;
	EXPECT_TRUE(PC->LlevaLaEscalera());
}

TEST(PanelesDelControladorTest, EachHintIsShownOnce)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->TablaDeControles.PistasVistas = "pesado";
	EXPECT_FALSE(PC->ConsejoPorVer(2));
	EXPECT_TRUE(PC->ConsejoPorVer(0));
	EXPECT_FALSE(PC->ConsejoPorVer(0));
	// The new name stands before the one already there, so the list isn't in the order of showing.
	EXPECT_EQ(PC->TablaDeControles.PistasVistas, "mirar,pesado");
	EXPECT_FALSE(PC->ConsejoPorVer(8));
	PC->TablaDeControles.Pistas = false; // hints off: none shows
	EXPECT_FALSE(PC->ConsejoPorVer(5));
}

TEST(PanelesDelControladorTest, TheFieldTraceReadsFlatGroundOnly)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	AMulvoTerrenoActor* Suelo = M.Mundo->SpawnActor<AMulvoTerrenoActor>();
	ASSERT_NE(Suelo, nullptr);
	FHitResult Golpe;
	Golpe.Actor = Suelo;
	Golpe.ImpactPoint = FVector(-1500.0, 2500.0, 0.0);
	AMulvoPlayerController::ResultadoDeCampo R;
	Golpe.ImpactNormal = FVector(0.0, 0.866, 0.5); // a rock face
	EXPECT_FALSE(PC->CampoDelGolpe(Golpe, R));
	EXPECT_EQ(R.Tipo, 0);
	Golpe.ImpactNormal = FVector(0.0, 0.0, 1.0);
	ASSERT_TRUE(PC->CampoDelGolpe(Golpe, R));
	EXPECT_EQ(R.Tipo, 3);
	int64 X = 0, Y = 0;
	Cast<AMulvoPrimeraEscenaGameMode>(M.Mundo->GetAuthGameMode())->ACoordenadaGlobal(Golpe.ImpactPoint, X, Y);
	// For X = -1500 the metre must be -2, since -2000 <= -1500 < -1000; cutting towards zero would
	// give -1 and fail.
	EXPECT_LE(R.X * 1000, X); // whole metres, rounded down (also below zero)
	EXPECT_GT(R.X * 1000 + 1000, X);
	EXPECT_LE(R.Y * 1000, Y);
	EXPECT_GT(R.Y * 1000 + 1000, Y);
	// The normal is still flat here, so the missing actor alone causes the refusal.
	Golpe.Actor = nullptr;
	EXPECT_FALSE(PC->CampoDelGolpe(Golpe, R));
}
