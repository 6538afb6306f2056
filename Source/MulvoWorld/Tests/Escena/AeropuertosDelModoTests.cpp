/*
 * Runs the aviation side of a whole game mode in a test world: the airport network with its
 * monthly routes and boards, the aerodromes round a point, boarding with the crew's announcements,
 * and the marks on the map sheet. The network and the aerodrome zones are worked out by background
 * tasks, and the game mode takes the results in on a later call, so the tests wait or call again
 * before they check. Positions are in millimetres: 60e6 is 60 km.
 */
#include "mundo_de_prueba.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/cabina_de_pasajeros.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena::aviacion;

TEST(AeropuertosDelModo, TheNetworkIsBuiltInTheBackgroundAndRoutesComeByTheMonth)
{
	MundoDePrueba M(false);
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	// Before the build is in, nothing is known.
	EXPECT_FALSE(G.PrepararAviacion(P));
	EXPECT_TRUE(G.Aeropuertos.empty());
	// The task may or may not have finished by this second call; either answer is fine as long as
	// true never comes with an empty network.
	EXPECT_FALSE(G.PrepararAviacion(P) && G.Aeropuertos.empty());
	G.TareaDeAeropuertos.Wait();
	EXPECT_TRUE(G.PrepararAviacion(P));
	ASSERT_FALSE(G.Aeropuertos.empty());
	// An unknown airport gives null for its routes but an empty list for its board, so callers
	// must handle the two differently.
	EXPECT_EQ(G.RutasDelAeropuerto(12345), nullptr);
	EXPECT_TRUE(G.SalidasDelAeropuerto(12345, 1).empty());

	// The two first international airports (each asks for its town's state), and a national one
	// beside the first.
	DestinoAereo Nacional = G.Aeropuertos[0];
	ASSERT_FALSE(Nacional.Lejano);
	// The copy needs an identifier of its own, since routes are looked up by it, and it stands 40
	// km further along X.
	Nacional.Identificador ^= 1;
	Nacional.Clase = Categoria::Aeropuerto;
	Nacional.X += 40e6;
	G.Aeropuertos.push_back(Nacional);
	// Pointers into the vector are taken only after the push_back, which may move its elements;
	// adding another airport later could leave them dangling.
	std::vector<const DestinoAereo*> Muestra{&G.Aeropuertos.back()};
	for (const DestinoAereo& A : G.Aeropuertos)
		if (!A.Lejano && A.Clase != Categoria::Aeropuerto && Muestra.size() < 3) Muestra.push_back(&A);
	ASSERT_EQ(Muestra.size(), 3u);
	EXPECT_FALSE(G.RutasDelAeropuerto(Nacional.Identificador)->empty());
	bool bLejanoDeInternacional = false;
	for (const DestinoAereo* Aeropuerto : Muestra)
	{
		const DestinoAereo& A = *Aeropuerto;
		const std::vector<RutaAerea>* R = G.RutasDelAeropuerto(A.Identificador);
		ASSERT_NE(R, nullptr);
		const bool bInternacional = A.Clase == Categoria::Internacional || A.Clase == Categoria::InternacionalMayor;
		for (const RutaAerea& Ruta : *R)
		{
			EXPECT_GT(Ruta.Vuelos, 0);
			EXPECT_LE(Ruta.Vuelos, 24);
			const DestinoAereo* Otro = G.AeropuertoDeLaRed(Ruta.IdPrimero == A.Identificador ? Ruta.IdSegundo : Ruta.IdPrimero);
			ASSERT_NE(Otro, nullptr);
			if (Otro->Lejano)
			{
				// Far destinations belong to international airports only, so the national copy
				// must have none; the flag makes sure the sample held at least one and this check
				// really ran.
				EXPECT_TRUE(bInternacional) << A.Nombre;
				bLejanoDeInternacional = true;
			}
		}
		EXPECT_TRUE(std::is_sorted(R->begin(), R->end(), [](const RutaAerea& X, const RutaAerea& Y) { return X.Demanda > Y.Demanda; }));
	}
	EXPECT_TRUE(bLejanoDeInternacional);

	// The busiest one's board: departures by departure time, arrivals by arrival time.
	const DestinoAereo* Mayor = Muestra[0];
	// Busiest means most routes here, whatever their demand; on a tie the earlier airport stays.
	for (const DestinoAereo* A : Muestra)
		if (G.RutasDelAeropuerto(A->Identificador)->size() > G.RutasDelAeropuerto(Mayor->Identificador)->size()) Mayor = A;
	// The second argument chooses the board: 1 for departures, 0 for arrivals.
	const std::vector<VueloDeLinea> Salidas = G.SalidasDelAeropuerto(Mayor->Identificador, 1);
	const std::vector<VueloDeLinea> Llegadas = G.SalidasDelAeropuerto(Mayor->Identificador, 0);
	ASSERT_FALSE(Salidas.empty());
	ASSERT_FALSE(Llegadas.empty());
	for (const VueloDeLinea& V : Salidas) EXPECT_EQ(V.Origen, Mayor->Identificador);
	for (const VueloDeLinea& V : Llegadas) EXPECT_EQ(V.Destino, Mayor->Identificador);
	EXPECT_TRUE(std::is_sorted(Salidas.begin(), Salidas.end(), [](const auto& A, const auto& B) { return A.Salida < B.Salida; }));
	EXPECT_TRUE(std::is_sorted(Llegadas.begin(), Llegadas.end(), [](const auto& A, const auto& B) { return A.Llegada < B.Llegada; }));

	// Kept for the month; the next month works them out again.
	const std::vector<RutaAerea>* Antes = G.RutasDelAeropuerto(Mayor->Identificador);
	EXPECT_EQ(G.RutasPorAeropuerto[Mayor->Identificador].Mes, 0);
	G.Dia = 31;
	// The new month is worked out into the same stored entry, so the address stays and a pointer
	// kept from last month now shows the new routes.
	EXPECT_EQ(G.RutasDelAeropuerto(Mayor->Identificador), Antes);
	EXPECT_EQ(G.RutasPorAeropuerto[Mayor->Identificador].Mes, 1);
}

TEST(AeropuertosDelModo, AerodromesAroundThePlayerNearestFirst)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const std::vector<Aerodromo> Cerca = G.AerodromosCerca(P.XMm, P.YMm, 60);
	ASSERT_FALSE(Cerca.empty());
	double Antes = 0;
	for (const Aerodromo& A : Cerca)
	{
		const double D = std::hypot(A.X - double(P.XMm), A.Y - double(P.YMm));
		EXPECT_LE(D, 60e6);
		EXPECT_GE(D, Antes);
		Antes = D;
	}
	EXPECT_EQ(G.AerodromosCerca(P.XMm, P.YMm, 60), Cerca);
}

TEST(AeropuertosDelModo, BoardingBuildsTheCabinAndTheCrewSpeaksInOrder)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const TipoDeAvion* Tipo = nullptr;
	for (const TipoDeAvion& T : catalogo_de_aviones())
		if (T.Id == "pasillo_unico") Tipo = &T;
	ASSERT_NE(Tipo, nullptr);
	FormaDeAvion F = forma_de_avion(Tipo->Id);
	ModeloDeAvion Modelo;
	modelo_de_avion(Modelo, *Tipo, F, colores_de_avion(Tipo->Id));
	FActorSpawnParameters Parametros;
	Parametros.bAlwaysSpawn = true;
	AMulvoAeronave* A = M.Mundo->SpawnActor<AMulvoAeronave>(FTransform(), Parametros);
	ASSERT_NE(A, nullptr);
	A->Construir(Modelo);
	const ColoresDeAvion Colores = colores_de_cabina("pasillo_unico", {0.8, 0.1, 0.1, 0.2, 0.3, 0.7, 0.78, 0.78, 0.8});
	EXPECT_FALSE(G.MontarCabinaDePasajeros(nullptr, Modelo, "pasillo_unico", Colores));
	EXPECT_TRUE(G.MontarCabinaDePasajeros(A, Modelo, "pasillo_unico", Colores));

	TArray<FString> Avisos;
	// The observer holds Avisos by reference, so it is removed before the array goes, and before
	// the second boarding could add lines to the count.
	const int32 Observador = FLog::AnadirObservador([&](const FString& L) { if (L.Contains("[MulvoAviso]")) Avisos.Add(L); });
	G.BienvenidaABordo("Aero Teruel");
	// Phases may be skipped but only go up, once each: 0 has nothing to say, 3 is refused after 4,
	// and so is the second 8. With the welcome that makes four notices, so Avisos[2] is phase 4
	// and Avisos[3] phase 8.
	EXPECT_FALSE(G.AnunciarEnCabina(0, "Aero Teruel", "Soria", 0, 0));
	EXPECT_TRUE(G.AnunciarEnCabina(2, "Aero Teruel", "Soria", 0, 0));
	EXPECT_TRUE(G.AnunciarEnCabina(4, "Aero Teruel", "Soria", 70, 35000));
	EXPECT_FALSE(G.AnunciarEnCabina(3, "Aero Teruel", "Soria", 0, 0));
	EXPECT_TRUE(G.AnunciarEnCabina(8, "Aero Teruel", "Soria", 0, 0));
	EXPECT_FALSE(G.AnunciarEnCabina(8, "Aero Teruel", "Soria", 0, 0));
	FLog::QuitarObservador(Observador);
	ASSERT_EQ(Avisos.Num(), 4);
	EXPECT_TRUE(Avisos[0].Contains("bienvenidos a bordo de Aero Teruel"));
	EXPECT_TRUE(Avisos[2].Contains("Volaremos a 35000 pies"));
	EXPECT_TRUE(Avisos[3].Contains("Bienvenidos a Soria"));
	// A new boarding starts the flight's announcements again.
	G.BienvenidaABordo("Aero Teruel");
	EXPECT_TRUE(G.AnunciarEnCabina(2, "Aero Teruel", "Soria", 0, 0));
}

TEST(AeropuertosDelModo, TheSheetMarksTheAerodromesInView)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	mulvo::escena::EstadoCarta E;
	E.CentroX = double(P.XMm);
	E.CentroY = double(P.YMm);
	E.Paso = 8;
	// The first pass starts the zones under the sheet; the marks come once they are in.
	for (int32 I = 0; I < 40 && G.DibujoDeLaCarta.AerodromosEnLaCarta.empty(); ++I) G.PrepararCarta(E, 1280, 720, {}, 0, nullptr);
	const auto& Marcas = G.DibujoDeLaCarta.AerodromosEnLaCarta;
	ASSERT_FALSE(Marcas.empty());
	bool bAeropuerto = false;
	for (const auto& A : Marcas)
	{
		EXPECT_GE(A.X, -40);
		EXPECT_LE(A.X, 1320);
		EXPECT_GE(A.Y, -40);
		EXPECT_LE(A.Y, 760);
		EXPECT_FALSE(A.Nombre.empty());
		EXPECT_TRUE(A.Rumbo >= 0 && A.Rumbo < 360);
		if (A.Mayor)
		{
			bAeropuerto = true;
			EXPECT_EQ(A.Nombre.rfind("Aeropuerto de ", 0), 0u) << A.Nombre;
		}
	}
	EXPECT_TRUE(bAeropuerto);
}

TEST(AeropuertosDelModo, TheSheetShowsAerodromesOutToAHundredKmAndStartsThreeBlocksACall)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	mulvo::escena::EstadoCarta E;
	E.CentroX = double(P.XMm);
	E.CentroY = double(P.YMm);
	E.Paso = 8; // 500 m a pixel: the half diagonal is some 367 km
	EXPECT_DOUBLE_EQ(mulvo::escena::radio_de_aerodromos_en_la_carta(mulvo::escena::vista_de_la_carta(E, 1280, 720)), 100.0);
	mulvo::escena::EstadoCarta Cerca = E;
	Cerca.Paso = 4; // 25 m a pixel: 18 km to the corners
	EXPECT_NEAR(mulvo::escena::radio_de_aerodromos_en_la_carta(mulvo::escena::vista_de_la_carta(Cerca, 1280, 720)), 18.36, 0.01);
	for (int32 I = 0; I < 80; ++I)
	{
		// Zones done and zones under way are added up, so one that finishes between calls does not
		// change the sum and growth counts just the new starts.
		const size_t Antes = G.AerodromosPorZona.size() + G.ZonasDeAerodromosEnCurso.size();
		G.PrepararCarta(E, 1280, 720, {}, 0, nullptr);
		EXPECT_LE(G.AerodromosPorZona.size() + G.ZonasDeAerodromosEnCurso.size(), Antes + 3) << I;
		// Waiting after each call lets the next one take the zones in; at three a call, 81 need 27
		// calls, well within the 80.
		FPoolDeTareas::Get().EsperarTodas();
	}
	G.PrepararCarta(E, 1280, 720, {}, 0, nullptr);
	const auto& Marcas = G.DibujoDeLaCarta.AerodromosEnLaCarta;
	ASSERT_FALSE(Marcas.empty());
	double Lejos = 0;
	for (const auto& A : Marcas) Lejos = std::max(Lejos, std::hypot(A.XGlobal - E.CentroX, A.YGlobal - E.CentroY));
	EXPECT_LE(Lejos, 100e6);
	EXPECT_GT(Lejos, 50e6); // the whole 100 km, not the old corners of a closer sheet
	// Nine by nine blocks of 32 km were asked for, never the rings out to the sheet's 367 km.
	EXPECT_LE(G.AerodromosPorZona.size(), size_t(81 + 9));
}
