/*
 * Runs the game mode in a test world and checks what it builds for stations: departure boards,
 * clocks and platform signs. The first test fills the pending track mesh by hand and steps the
 * clock; the second travels to a station and lets a pass fill it. Both then read the components
 * and textures that the mode holds.
 */
#include "Actores/MulvoMunicipio.h"
#include "Escena/mundo_de_prueba.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Texture.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

// The departure boards refresh once a game minute into one texture, refilled every time.
TEST(EstacionesDelModo, BoardsRefreshEveryMinuteIntoOneTexture)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& GM = *W.Modo;
	if (!GM.ViaVista)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		GM.ViaVista = W.Mundo->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
	}
	Teleindicador T;
	T.Colocacion.Centro = {0, 0, 300}, T.Colocacion.Normal = {1, 0}, T.Colocacion.Ancho = 200, T.Colocacion.Alto = 80, T.Colocacion.DosCaras = 1;
	// Departures run from 9:00 to 11:55, so some are still to come at every minute stepped through
	// below.
	for (int32 M = 540; M < 720; M += 7) T.Salidas.push_back({M, "Soria", "1"});
	GM.MallaDeViaPendiente.Teleindicadores = {T, T};
	GM.MallaDeViaPendiente.Relojes = {{{0, 0, 400}, {1, 0}}};
	GM.HoraDelDia = 9.0;
	// No minute of the day is -1, so the next call cannot take the boards as already drawn.
	GM.MallaDeViaPendiente.MinutoDeLosTeleindicadores = -1;
	GM.ActualizarTeleindicadores();
	ASSERT_NE(GM.TeleindicadoresDeVia, nullptr);
	ASSERT_NE(GM.TexturaDeTeleindicadores, nullptr);
	EXPECT_EQ(GM.TexturaDeTeleindicadores->GetSizeX(), 1024);
	EXPECT_EQ(GM.TeleindicadoresDeVia->GetNumSections(), 1);
	EXPECT_NE(GM.RelojesVista, nullptr);
	UTexture2D* Primera = GM.TexturaDeTeleindicadores;
	const uint64 Version = Primera->GetVersion();
	// Counted after the first drawing, so the objects made once are included and any growth comes
	// from the refreshes.
	const int32 Vivos = FTablaDeObjetos::NumVivos();
	for (int32 K = 1; K <= 60; ++K)
	{
		// The extra half minute keeps the time clear of a minute boundary, where rounding could
		// pick the wrong one. The last step is 10:00:30, which is minute 600.
		GM.HoraDelDia = 9.0 + (K + 0.5) / 60.0;
		GM.ActualizarTeleindicadores();
	}
	EXPECT_EQ(GM.MallaDeViaPendiente.MinutoDeLosTeleindicadores, 600);
	EXPECT_EQ(GM.TexturaDeTeleindicadores, Primera);
	EXPECT_NE(Primera->GetVersion(), Version);
	EXPECT_EQ(FTablaDeObjetos::NumVivos(), Vivos);
	// Without boards the component keeps no section and the slot its texture.
	GM.MallaDeViaPendiente.Teleindicadores.clear();
	// Minute 690 differs from the last one drawn, so the boards are due again and the empty list
	// takes effect.
	GM.HoraDelDia = 11.5;
	GM.ActualizarTeleindicadores();
	EXPECT_EQ(GM.TeleindicadoresDeVia->GetNumSections(), 0);
	EXPECT_EQ(GM.TexturaDeTeleindicadores, Primera);
}

// Going to the first station runs the railway pass there: its platforms' signs on their plates,
// its boards and, with a building, its clock.
TEST(EstacionesDelModo, TheFirstStationIsDressed)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& GM = *W.Modo;
	ASSERT_TRUE(GM.IrAEstacion(0, 0));
	// The pass is made where the pawn stands after the move, so it has to follow the trip to the
	// station.
	W.Pasada(W.PosicionDelPeon());
	ASSERT_FALSE(GM.MallaDeViaPendiente.AtlasDeRotulosDeVia.Rotulos.empty());
	bool Nombre = false;
	// One sign of type 0 with a first text is enough; the others may differ.
	for (const ferrovia::RotuloDeVia& R : GM.MallaDeViaPendiente.AtlasDeRotulosDeVia.Rotulos) Nombre |= R.Tipo == 0 && !R.Textos[0].empty();
	EXPECT_TRUE(Nombre);
	ASSERT_NE(GM.RotulosDeVia, nullptr);
	EXPECT_EQ(GM.RotulosDeVia->GetNumSections(), 1);
	ASSERT_NE(GM.TexturaDeRotulos, nullptr);
	EXPECT_EQ(GM.TexturaDeRotulos->GetSizeX(), 1024);
	EXPECT_FALSE(GM.MallaDeRotulosDeVia.Indices.empty());
}
