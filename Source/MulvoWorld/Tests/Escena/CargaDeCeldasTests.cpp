#include "Ferrocarril/corredores_ferroviarios.h"
#include "mundo_de_prueba.h"

#include "Platform/Time.h"
#include "Render/Renderer.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Terreno/municipio.h"
#include "Terreno/poblamiento.h"
#include "Vegetacion/MulvoVegetacion.h"

#include "Platform/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

using namespace mulvo::escena;

namespace
{
	using Clave = std::tuple<int64, int64, int32>;

	std::set<Clave> claves(const std::vector<Celda>& L)
	{
		std::set<Clave> S;
		for (const Celda& C : L) S.emplace(C.X, C.Y, C.Nivel);
		return S;
	}

	// Every resident cell is wanted at its level, and a fine ground is resident exactly on the near
	// cells and the cells under a present aerodrome (its levelled strips).
	void ComprobarAsentado(const AMulvoPrimeraEscenaGameMode& G, const FMulvoGlobalCoord& P)
	{
		EXPECT_EQ(claves(G.CeldasCargadas()), claves(celdas_deseadas_mm(P, 0, 0)));
		const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
		for (const Celda& C : G.CeldasCargadas())
		{
			const bool bCerca = C.Nivel == 0 && std::abs(C.X - Cx) <= 1 && std::abs(C.Y - Cy) <= 1;
			const bool bAerodromo = G.CeldasDeDetalle.count({int32(C.X), int32(C.Y)}) != 0;
			EXPECT_EQ(G.CeldaDeTerreno(C.X, C.Y)->Subdivision > 1, bCerca || bAerodromo) << C.X << ", " << C.Y << " level " << int(C.Nivel);
		}
		EXPECT_EQ(G.CeldasPendientes, 0);
		EXPECT_TRUE(G.CeldasEnConstruccion.empty());
	}

	// Passes at P until nothing is pending; the number of passes it took.
	int32 Asentar(MundoDePrueba& M, const FMulvoGlobalCoord& P)
	{
		int32 N = 0;
		do
		{
			M.Pasada(P);
			FPoolDeTareas::Get().EsperarTodas();
			++N;
		} while ((M.Modo->CeldasPendientes > 0 || !M.Modo->CeldasEnConstruccion.empty()) && N < 200);
		return N;
	}

	// Drives inline and on the workers (waited for between passes, as a fixed-step run does):
	// the cells after every pass and the grounds held at the end must be the same. Gives the
	// number of origin moves the drive made.
	int32 MismoMundoConYSinHilos(int32 Pasadas, const std::function<void(MundoDePrueba&, const FMulvoGlobalCoord&, int32)>& Pasada)
	{
		auto Conducir = [&](bool bEnLinea) {
			FRelojDePlataforma::UsarVirtual();
			MundoDePrueba M(bEnLinea);
			const FMulvoGlobalCoord P0 = M.PosicionDelPeon();
			std::vector<std::vector<Celda>> Cargadas;
			for (int32 N = 0; N < Pasadas; ++N)
			{
				Pasada(M, P0, N);
				FPoolDeTareas::Get().EsperarTodas();
				Cargadas.push_back(M.Modo->CeldasCargadas());
			}
			std::vector<MallaCelda> Suelos;
			for (const Celda& C : M.Modo->CeldasCargadas()) Suelos.push_back(*M.Modo->CeldaDeTerreno(C.X, C.Y));
			return std::make_tuple(Cargadas, Suelos, M.Modo->Rebases);
		};
		const auto EnLinea = Conducir(true);
		const auto ConHilos = Conducir(false);
		FRelojDePlataforma::UsarReal();
		EXPECT_TRUE(std::get<0>(EnLinea) == std::get<0>(ConHilos));
		EXPECT_TRUE(std::get<1>(EnLinea) == std::get<1>(ConHilos));
		EXPECT_EQ(std::get<2>(EnLinea), std::get<2>(ConHilos));
		return std::get<2>(EnLinea);
	}
}

TEST(CargaDeCeldas, AnIncrementalPassLaunchesAtMostSixBuildsAndInstallsThemLater)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P0 = M.PosicionDelPeon();
	// One cell east: a new column, a column that comes nearer, and the near block shifts.
	const FMulvoGlobalCoord P(P0.XMm + 1000000, P0.YMm, P0.ZMm);
	const std::set<Clave> Deseadas = claves(celdas_deseadas_mm(P, 0, 0));
	std::set<Clave> Quedan;
	for (const Clave& K : claves(G.CeldasCargadas()))
		if (Deseadas.count(K)) Quedan.insert(K);
	M.Pasada(P);
	EXPECT_EQ(G.CeldasEnConstruccion.size(), 6u);
	EXPECT_GT(G.CeldasPendientes, 7);
	// What is no longer wanted at its level goes at once; nothing launched in a pass is installed by it.
	EXPECT_EQ(claves(G.CeldasCargadas()), Quedan);
	for (const auto& [K, B] : G.CeldasEnConstruccion) EXPECT_EQ(B.Pasada, G.PasadasDeCeldas);
	M.Pasada(P);
	EXPECT_GT(G.CeldasCargadas().size(), Quedan.size());
	Asentar(M, P);
	ComprobarAsentado(G, P);
}

TEST(CargaDeCeldas, AFullPassInstallsEverythingAndATeleportFarAwayMovesTheOrigin)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P0 = M.PosicionDelPeon();
	const FVector Aparicion = G.Aparicion->GetActorLocation();
	const FMulvoGlobalCoord Lejos(P0.XMm + 7300000, P0.YMm - 2000000, P0.ZMm);
	G.ActualizarCeldasAlrededor(Lejos, 0, 0, nullptr);
	EXPECT_EQ(G.Rebases, 1);
	EXPECT_EQ(G.Origen.XMm, 660000000);
	EXPECT_EQ(G.Origen.YMm, 670000000);
	ComprobarAsentado(G, Lejos);
	// What was placed once at start moves with the origin.
	EXPECT_EQ(G.Aparicion->GetActorLocation(), Aparicion - FVector(1000000, 0, 0));
	// A move with a pawn takes the pawn along into the new engine coordinates.
	const FMulvoGlobalCoord Otra(Lejos.XMm, Lejos.YMm + 6000000, Lejos.ZMm);
	G.ActualizarCeldasAlrededor(Otra, 0, 0, M.Peon());
	EXPECT_EQ(G.Rebases, 2);
	EXPECT_EQ(G.Origen.YMm, 680000000);
	const FVector Local = Otra.AVectorLocal(G.Origen);
	EXPECT_NEAR(M.Peon()->GetActorLocation().X, Local.X, 1e-6);
	EXPECT_NEAR(M.Peon()->GetActorLocation().Y, Local.Y, 1e-6);
	ComprobarAsentado(G, Otra);
	// The roadside zones of the old origins are not kept.
	EXPECT_FALSE(G.ZonasPorBloque.empty());
	for (const auto& [K, Zonas] : G.ZonasPorBloque)
		EXPECT_EQ(std::make_tuple(std::get<0>(K), std::get<1>(K), std::get<2>(K)), std::make_tuple(G.Origen.XMm, G.Origen.YMm, G.Origen.ZMm));
}

// A long trip keeps the records made by 32 km block only near the player: those of the start place
// are dropped by the move 400 km away, and made again the same on the way back.
TEST(CargaDeCeldas, AMoveFarAwayDropsTheBlockRecordsOutOfReachAndTheyComeBackTheSame)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P0 = M.PosicionDelPeon();
	G.ActualizarCeldasAlrededor(P0, 0, 0, nullptr);
	const AMulvoPrimeraEscenaGameMode::Bloque Inicio{mulvo::escena::dividir_hacia_abajo(P0.XMm, 32000000), mulvo::escena::dividir_hacia_abajo(P0.YMm, 32000000)};
	ASSERT_TRUE(G.SitiosPorBloque.count(Inicio));
	ASSERT_TRUE(G.RedesElectricasPorBloque.count(Inicio));
	const mulvo::escena::RegistroDeSitio Sitios = G.SitiosPorBloque.at(Inicio);
	const mulvo::escena::RedElectricaDelBloque Red = *G.RedesElectricasPorBloque.at(Inicio);

	const FMulvoGlobalCoord Lejos(P0.XMm + 400000000, P0.YMm, P0.ZMm);
	G.ActualizarCeldasAlrededor(Lejos, 0, 0, nullptr);
	const int64 Bx = mulvo::escena::dividir_hacia_abajo(Lejos.XMm, 32000000), By = mulvo::escena::dividir_hacia_abajo(Lejos.YMm, 32000000);
	const auto Cerca = [&](const auto& Mapa) {
		for (const auto& [B, V] : Mapa)
			if (std::max(std::llabs(B.first - Bx), std::llabs(B.second - By)) > 6) return false;
		return true;
	};
	EXPECT_FALSE(G.SitiosPorBloque.count(Inicio));
	EXPECT_TRUE(Cerca(G.SitiosPorBloque));
	EXPECT_TRUE(Cerca(G.RedesElectricasPorBloque));
	EXPECT_TRUE(Cerca(G.AreasPorCelda));
	EXPECT_TRUE(Cerca(G.AerodromosPorZona));

	G.ActualizarCeldasAlrededor(P0, 0, 0, nullptr);
	ASSERT_TRUE(G.SitiosPorBloque.count(Inicio));
	EXPECT_TRUE(G.SitiosPorBloque.at(Inicio) == Sitios);
	EXPECT_EQ(G.RedesElectricasPorBloque.at(Inicio)->Lineas.size(), Red.Lineas.size());
	EXPECT_TRUE(G.RedesElectricasPorBloque.at(Inicio)->ZonasLibres == Red.ZonasLibres);
}

TEST(CargaDeCeldas, ADayChangeMakesTheBuildsInFlightStale)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P0 = M.PosicionDelPeon();
	const FMulvoGlobalCoord P(P0.XMm, P0.YMm + 1000000, P0.ZMm);
	M.Pasada(P);
	ASSERT_EQ(G.CeldasEnConstruccion.size(), 6u);
	const size_t Residentes = G.CeldasCargadas().size();
	G.Dia = 1;
	M.Pasada(P);
	EXPECT_EQ(G.CeldasCargadas().size(), Residentes) << "nothing from before the day change is installed";
	for (const auto& [K, B] : G.CeldasEnConstruccion) EXPECT_EQ(B.Dia, 1);
	M.Pasada(P);
	EXPECT_GT(G.CeldasCargadas().size(), Residentes);
	Asentar(M, P);
	ComprobarAsentado(G, P);
}

TEST(CargaDeCeldas, UnloadingAroundAPointDropsTheCellsThatMeetTheSquare)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
	// The corner shared by four cells, edges included.
	G.DescargarCeldasCerca(Cx * 1000000 - G.Origen.XMm, Cy * 1000000 - G.Origen.YMm, 0);
	EXPECT_EQ(G.CeldasCargadas().size(), 45u);
	for (const auto& [X, Y] : {std::pair{Cx, Cy}, {Cx - 1, Cy}, {Cx, Cy - 1}, {Cx - 1, Cy - 1}}) EXPECT_EQ(G.CeldaDeTerreno(X, Y), nullptr);
	Asentar(M, P);
	ComprobarAsentado(G, P);
}

namespace
{
	// A town whose km node is the corner east of the player's cell, reaching 500 m round it, with one
	// street 100 m long and 8 m wide 20 m south of the node.
	struct FPuebloDePrueba
	{
		Municipio Pueblo;
		std::vector<CalleDeMalla> Calles = {{0.f, -2000.f, 1.f, 0.f, 5000.f, 800.f}};
		std::vector<TramoDeMalla> Tramos = {{-5000.f, -2000.f, 5000.f, -2000.f, 800.f}};
		explicit FPuebloDePrueba(const FMulvoGlobalCoord& P)
		{
			Pueblo.NodoX = dividir_hacia_abajo(P.XMm, 1000000) + 1;
			Pueblo.NodoY = dividir_hacia_abajo(P.YMm, 1000000);
			Pueblo.Radio = 2;
		}
	};
}

TEST(CargaDeCeldas, ATownsStreetsRebuildTheCellsAroundItOnlyWhenTheyChange)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const FPuebloDePrueba T(P);
	const Municipio& Pueblo = T.Pueblo;
	const std::vector<CalleDeMalla>& Calles = T.Calles;
	const std::vector<TramoDeMalla>& Tramos = T.Tramos;
	// The railway corridors laid at the start have rebuilt the cells around the player first.
	Asentar(M, P);
	const size_t Residentes = G.CeldasCargadas().size();
	const MallaCelda* Antes = G.CeldaDeTerreno(Pueblo.NodoX, Pueblo.NodoY);
	G.RegistrarCalzadasDelMunicipio(77, Pueblo, Calles, Tramos);
	// The node is the corner of four cells, all within the reach: they stay as they are until built again.
	EXPECT_EQ(G.CeldasCargadas().size(), Residentes);
	EXPECT_EQ(G.CeldaDeTerreno(Pueblo.NodoX, Pueblo.NodoY), Antes);
	const auto Clave = [](int64 X, int64 Y) { return clave_de_celda_xy(X, Y); };
	EXPECT_EQ(G.CeldasPorRehacer, (std::set<uint64>{Clave(Pueblo.NodoX, Pueblo.NodoY), Clave(Pueblo.NodoX - 1, Pueblo.NodoY),
		Clave(Pueblo.NodoX, Pueblo.NodoY - 1), Clave(Pueblo.NodoX - 1, Pueblo.NodoY - 1)}));
	ASSERT_EQ(G.EjesPorPueblo[77].size(), 1u);
	const EjeVia& E = G.EjesPorPueblo[77][0];
	EXPECT_EQ(E.Clase, 3);
	EXPECT_EQ(E.SemiAncho, 8000);
	EXPECT_EQ(E.X1 - E.X0, 100000);
	EXPECT_EQ(E.Y0, Pueblo.NodoY * 1000000 - G.Origen.YMm - 20000);
	ASSERT_EQ(G.TramosPorCelda[77].size(), 1u);
	EXPECT_EQ(G.TramosPorCelda[77][0].Ancho, 8000.0);
	Asentar(M, P);
	EXPECT_EQ(G.CeldasCargadas().size(), 49u);
	EXPECT_TRUE(G.CeldasPorRehacer.empty()) << "built again with the streets";
	G.RegistrarCalzadasDelMunicipio(77, Pueblo, Calles, Tramos);
	EXPECT_TRUE(G.CeldasPorRehacer.empty()) << "the same streets again change nothing";
	// An origin move forgets every town's streets; only the railway corridors are laid again.
	G.ActualizarCeldasAlrededor(FMulvoGlobalCoord(P.XMm + 9000000, P.YMm, P.ZMm), 0, 0, nullptr);
	EXPECT_TRUE(G.EjesPorPueblo.empty());
	for (const auto& [K, Lista] : G.TramosPorCelda) EXPECT_EQ(K, mulvo::escena::ferrovia::ClaveDeCorredores);
}

// A jump that builds the ground round its target with the streets of the towns there: when the towns'
// meshes land and register the same streets, no cell is built again, and the ground is the one that
// building it first and again for the streets settles on.
TEST(CargaDeCeldas, AJumpWithTheTownsStreetsFirstBuildsNoCellAgainWhenTheirMeshesLand)
{
	struct Salto
	{
		bool bConLasCalles = false;
		bool bSuyaRehechaAntes = false; // the player's cell built again before the meshes land, without the streets
		std::set<uint64> PorRehacer;
		bool bSuyaPorRehacer = false;
		std::vector<MallaCelda> Suelos;
	};
	Salto Casos[3];
	Casos[0].bConLasCalles = true;
	Casos[2].bConLasCalles = Casos[2].bSuyaRehechaAntes = true;
	for (Salto& K : Casos)
	{
		MundoDePrueba M;
		AMulvoPrimeraEscenaGameMode& G = *M.Modo;
		// 150 m from the node of the town nearest the start, into its streets.
		const Municipio T = *municipio_de_zona(20, 21);
		const FMulvoGlobalCoord P(T.NodoX * 1000000 + 150000, T.NodoY * 1000000 + 150000, G.Origen.ZMm);
		G.ActualizarCeldasAlrededor(P, 0, 0, nullptr, K.bConLasCalles);
		// Lent to the pass's builds only: the registry has the town's streets once its mesh lands.
		EXPECT_EQ(G.CallesPrestadas.count(clave_de_municipio(T)) != 0, K.bConLasCalles);
		EXPECT_FALSE(G.EjesPorPueblo.count(clave_de_municipio(T)));
		M.Peon()->SetActorLocation(P.AVectorLocal(G.Origen));
		if (K.bSuyaRehechaAntes)
		{
			G.RehacerCeldasCerca(dividir_hacia_abajo(P.XMm, 1000000) * 1000000 + 500000 - G.Origen.XMm,
				dividir_hacia_abajo(P.YMm, 1000000) * 1000000 + 500000 - G.Origen.YMm, 100000);
			Asentar(M, P);
		}
		G.ActualizarMunicipios(P);
		G.InstalarMunicipiosConstruidos(true);
		ASSERT_TRUE(G.EjesPorPueblo.count(clave_de_municipio(T)));
		const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
		K.PorRehacer = G.CeldasPorRehacer;
		K.bSuyaPorRehacer = K.PorRehacer.count(clave_de_celda_xy(Cx, Cy)) != 0;
		Asentar(M, P);
		for (int64 X = Cx - 1; X <= Cx + 1; ++X)
			for (int64 Y = Cy - 1; Y <= Cy + 1; ++Y) K.Suelos.push_back(*G.CeldaDeTerreno(X, Y));
	}
	EXPECT_TRUE(Casos[0].PorRehacer.empty());
	// Built before the streets were known, the ground under the player is built again for them; so is
	// the cell built again without them after the jump, and only that one.
	EXPECT_TRUE(Casos[1].bSuyaPorRehacer);
	EXPECT_EQ(Casos[2].PorRehacer.size(), 1u);
	EXPECT_TRUE(Casos[2].bSuyaPorRehacer);
	EXPECT_TRUE(Casos[0].Suelos == Casos[1].Suelos);
	EXPECT_TRUE(Casos[2].Suelos == Casos[1].Suelos);
}

// Of the cells to build again, the player's own goes in first: it is the ground he stands on, which a
// town's streets met after a jump may raise by metres.
TEST(CargaDeCeldas, OfTheCellsBuiltAgainThePlayersOwnGoesInFirst)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	Asentar(M, P);
	const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
	const uint64 Suya = clave_de_celda_xy(Cx, Cy);
	// The square round the player's cell that reaches the two rings about it.
	G.RehacerCeldasCerca(Cx * 1000000 + 500000 - G.Origen.XMm, Cy * 1000000 + 500000 - G.Origen.YMm, 2400000);
	ASSERT_EQ(G.CeldasPorRehacer.size(), 25u);
	ASSERT_TRUE(G.CeldasPorRehacer.count(Suya));
	for (int32 N = 0; N < 200 && G.CeldasPorRehacer.size() == 25u; ++N)
	{
		M.Pasada(P);
		FPoolDeTareas::Get().EsperarTodas();
	}
	// The first pass that installs any installs his, and only his.
	EXPECT_EQ(G.CeldasPorRehacer.size(), 24u);
	EXPECT_FALSE(G.CeldasPorRehacer.count(Suya));
	Asentar(M, P);
	EXPECT_TRUE(G.CeldasPorRehacer.empty());
}

// The towns' axes and segments the cell builds read are made once and shared while neither list
// changes; after any change (a town's axes or segments set, one dropped, every one cleared, the lists
// moved away and back as the builds ahead of an origin move do) they are those of the lists as they stand.
TEST(CargaDeCeldas, TheTownsAxesAndSegmentsAreSharedUntilEitherListChanges)
{
	AMulvoPrimeraEscenaGameMode* G = NewObject<AMulvoPrimeraEscenaGameMode>();
	const auto eje = [](int64 X, uint64 Clave) {
		EjeVia E;
		E.X0 = X, E.X1 = X + 50000, E.Clase = 3, E.Clave = Clave;
		return E;
	};
	const TramoDeCalle Tramo{0.0, 7000.0, 40000.0, 7000.0, 0.0, 0.0, 6000.0};
	const auto esperados = [G]() {
		std::vector<std::pair<uint64, int64>> V;
		for (const auto& [K, Ejes] : G->EjesPorPueblo)
			for (const EjeVia& E : Ejes) V.push_back({E.Clave, E.X0});
		for (const auto& [K, Tramos] : G->TramosPorCelda)
			for (const TramoDeCalle& T : Tramos) V.push_back({eje_de_tramo_de_calle(T).Clave, eje_de_tramo_de_calle(T).X0});
		return V;
	};
	const auto hechos = [G]() {
		std::vector<std::pair<uint64, int64>> V;
		for (const EjeVia& E : *G->EjesConTramos()) V.push_back({E.Clave, E.X0});
		return V;
	};
	struct Caso
	{
		const char* Cambio;
		std::function<void()> Hacer;
	};
	const std::vector<Caso> Casos = {
		{"a town's axes", [&] { G->EjesPorPueblo[1] = {eje(0, 11), eje(1000, 12)}; }},
		{"another town's segments", [&] { G->TramosPorCelda[2] = {Tramo}; }},
		{"a town's axes set again in place", [&] { G->EjesPorPueblo[1][0].X0 = 5000; }},
		{"a second town's axes", [&] { G->EjesPorPueblo[3] = {eje(9000, 31)}; }},
		{"a town dropped", [&] { G->EjesPorPueblo.erase(1); }},
		{"the lists moved away", [&] {
			 auto Ejes = std::move(G->EjesPorPueblo);
			 auto Tramos = std::move(G->TramosPorCelda);
			 EXPECT_TRUE(G->EjesConTramos()->empty());
			 G->TramosPorCelda[4] = {Tramo};
			 EXPECT_EQ(G->EjesConTramos()->size(), 1u);
			 G->EjesPorPueblo = std::move(Ejes);
			 G->TramosPorCelda = std::move(Tramos);
		 }},
		{"every list cleared", [&] {
			 G->EjesPorPueblo.clear();
			 G->TramosPorCelda.clear();
		 }},
	};
	for (const Caso& C : Casos)
	{
		C.Hacer();
		EXPECT_EQ(hechos(), esperados()) << C.Cambio;
		EXPECT_EQ(G->EjesConTramos(), G->EjesConTramos()) << C.Cambio << ": unchanged lists give the list already made";
	}
	FPoolDeTareas::Get().EsperarTodas();
}

TEST(CargaDeCeldas, TheSameDriveLoadsTheSameCellsHoweverFastTheWorkersAre)
{
	// A pass takes only builds launched by earlier passes: the inline pool (every build done
	// at its launch) and the workers (done by the next frame) give the same world. The clock
	// behind the 12 ms budget is the fixed-step run's, which moves only as it is read; each drive
	// starts it afresh, so both get the same budget whatever the machine's load.
	MismoMundoConYSinHilos(40, [](MundoDePrueba& M, const FMulvoGlobalCoord& P0, int32 N) {
		M.Pasada(FMulvoGlobalCoord(P0.XMm + (N + 1) * 50000, P0.YMm - (N + 1) * 20000, P0.ZMm), 200000, -80000);
	});
}

TEST(CargaDeCeldas, AcrossAnOriginMoveTheSameDriveLoadsTheSameCellsHoweverFastTheWorkersAre)
{
	// The builds made ahead start and go in on passes fixed by the drive, never by the workers.
	const int32 Rebases = MismoMundoConYSinHilos(81, [](MundoDePrueba& M, const FMulvoGlobalCoord& P0, int32 N) {
		const int64 X0 = (M.Modo->Rebases ? M.Modo->Origen.XMm - 10000000 : M.Modo->Origen.XMm) + 4500000;
		M.Pasada(FMulvoGlobalCoord(X0 + N * 8333, P0.YMm, P0.ZMm), 33333, 0);
	});
	EXPECT_EQ(Rebases, 1);
}

TEST(CargaDeCeldas, ThirtyKilometresEastTheResidentCellsFollowTheWantedOnes)
{
	MundoDePrueba M(false); // the worker threads, waited for between frames as a fixed-step run does
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P0 = M.PosicionDelPeon();
	// 120 km/h with frames of 0.25 s: every frame runs a streaming pass.
	M.PonerVelocidad(FVector(3333.3, 0, 0));
	FMulvoGlobalCoord P = P0;
	for (int64 Recorrido = 0; Recorrido <= 30000000; Recorrido += 8333)
	{
		P = FMulvoGlobalCoord(P0.XMm + Recorrido, P0.YMm, P0.ZMm);
		// Along the ground: the height is what the rescue and the cell loads made of it.
		const FVector L = P.AVectorLocal(G.Origen);
		M.Peon()->SetActorLocation(FVector(L.X, L.Y, M.Peon()->GetActorLocation().Z));
		M.Mundo->Tick(0.25f);
		FPoolDeTareas::Get().EsperarTodas();
		const std::set<Clave> Deseadas = claves(celdas_deseadas_mm(P, 33333, 0));
		for (const Celda& C : G.CeldasCargadas()) ASSERT_TRUE(Deseadas.count(Clave(C.X, C.Y, C.Nivel))) << C.X << ", " << C.Y << " at " << Recorrido;
		const TArray<Celda> EnElSuelo = G.Terreno->CeldasResidentes();
		ASSERT_EQ(claves(G.CeldasCargadas()), claves(std::vector<Celda>(EnElSuelo.begin(), EnElSuelo.end())));
		int32 Lanzadas = 0;
		for (const auto& [K, B] : G.CeldasEnConstruccion) Lanzadas += B.Pasada == G.PasadasDeCeldas;
		ASSERT_LE(Lanzadas, 6);
	}
	EXPECT_EQ(G.Rebases, 3);
	EXPECT_EQ(G.Origen.XMm, 680000000);
	M.PonerVelocidad(FVector(0, 0, 0));
	// The rescue kept the player within 50 m under the streamed ground all the way.
	EXPECT_GT(M.Peon()->GetActorLocation().Z, double(G.AlturaDelTerreno(double(P.XMm), double(P.YMm))) - 5000.0);
	P = M.PosicionDelPeon();
	Asentar(M, P);
	ComprobarAsentado(G, P);
	// Nothing of the cells left behind is held: no ground, no plants, no build.
	std::set<uint64> Residentes;
	for (const auto& [K, R] : G.CeldasResidentes) Residentes.insert(K);
	for (const auto& [K, V] : G.Vegetacion->GetCeldas()) EXPECT_TRUE(Residentes.count(K)) << V.CeldaX << ", " << V.CeldaY;
	EXPECT_EQ(G.Terreno->CeldasResidentes().Num(), 49);
}

TEST(CargaDeCeldas, NearingTheBoundTheNextOriginsCellsAreBuiltAheadAndTheMoveSwapsThemIn)
{
	FRelojDePlataforma::UsarVirtual();
	MundoDePrueba M(false);
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P0 = M.PosicionDelPeon();
	const FMulvoGlobalCoord Antes(G.Origen.XMm + 4700000, P0.YMm, P0.ZMm), Cruce(G.Origen.XMm + 5000001, P0.YMm, P0.ZMm);
	Asentar(M, Antes);
	const int32 Rebases = G.Rebases;
	// Passes 300 m before the bound build the 49 cells of the next origin, a few at a time.
	for (int32 N = 0; N < 30; ++N)
	{
		M.Pasada(Antes, 33333, 0);
		FPoolDeTareas::Get().EsperarTodas();
	}
	EXPECT_EQ(G.OrigenPreparado.XMm, G.Origen.XMm + 10000000);
	EXPECT_EQ(G.CeldasPreparadas.size(), 49u);
	EXPECT_EQ(G.Rebases, Rebases);

	// The move installs only the player's cell, fine, and leaves the rest to the frames after it.
	M.Pasada(Cruce, 33333, 0);
	EXPECT_EQ(G.Rebases, Rebases + 1);
	const int64 Cx = dividir_hacia_abajo(Cruce.XMm, 1000000), Cy = dividir_hacia_abajo(Cruce.YMm, 1000000);
	ASSERT_EQ(G.CeldasCargadas().size(), 1u);
	ASSERT_NE(G.CeldaDeTerreno(Cx, Cy), nullptr);
	EXPECT_GT(G.CeldaDeTerreno(Cx, Cy)->Subdivision, 1);
	EXPECT_TRUE(G.QuedanCeldasAdelantadas());
	EXPECT_TRUE(G.CeldasPreparadas.empty());
	int32 Fotogramas = 0;
	while (G.QuedanCeldasAdelantadas() && Fotogramas < 120)
	{
		M.Pasada(Cruce, 33333, 0);
		FPoolDeTareas::Get().EsperarTodas();
		++Fotogramas;
	}
	EXPECT_LT(Fotogramas, 120);
	Asentar(M, Cruce);
	ComprobarAsentado(G, Cruce);

	// The same ground as a full pass there builds.
	MundoDePrueba Otro;
	Otro.Modo->ActualizarCeldasAlrededor(Cruce, 0, 0, nullptr);
	ASSERT_EQ(Otro.Modo->Origen.XMm, G.Origen.XMm);
	for (const Celda& C : G.CeldasCargadas())
	{
		const MallaCelda* Suyo = Otro.Modo->CeldaDeTerreno(C.X, C.Y);
		ASSERT_NE(Suyo, nullptr);
		EXPECT_TRUE(*Suyo == *G.CeldaDeTerreno(C.X, C.Y)) << C.X << ", " << C.Y;
	}
	FRelojDePlataforma::UsarReal();
}

// The first view's ground is the wanted cells within three of the player's: a cell being built
// again still shows its last version and counts; a dropped one does not, until it is back.
// The lightest quality level builds the finest ground on the 3 x 3 cells round the player: the streaming's
// passes after the level changes take the ring beyond them at the next level, and the default brings it back.
TEST(CargaDeCeldas, AQualityLevelsFinestReachIsWhatThePassesBuild)
{
	RegistrarVariablesDeDibujo();
	// The default level back for the tests after this one, whatever happens here.
	struct FAlAcabar { ~FAlAcabar() { AplicarNivelDeCalidad(NivelDeCalidadPorOmision); } } AlAcabar;
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	auto Finas = [&G] {
		int32 N = 0;
		for (const Celda& C : G.CeldasCargadas()) N += C.Nivel == 0;
		return N;
	};
	Asentar(M, P);
	ASSERT_EQ(Finas(), 25);
	AplicarNivelDeCalidad(0);
	Asentar(M, P);
	EXPECT_EQ(Finas(), 9);
	EXPECT_EQ(claves(G.CeldasCargadas()), claves(celdas_deseadas_mm(P, 0, 0, 1)));
	AplicarNivelDeCalidad(NivelDeCalidadPorOmision);
	Asentar(M, P);
	EXPECT_EQ(Finas(), 25);
	ComprobarAsentado(G, P);
}

TEST(CargaDeCeldas, TheFirstViewCountsTheWantedCellsOnShowWithinThreeOfThePlayers)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
	auto Vista = [&G] {
		int32 R = -1, D = -1;
		G.CeldasDeLaPrimeraVista(R, D);
		return std::pair{R, D};
	};
	EXPECT_EQ(Vista(), (std::pair{49, 49}));
	G.RehacerCeldasCerca(Cx * 1000000 - G.Origen.XMm, Cy * 1000000 - G.Origen.YMm, 3000000);
	EXPECT_FALSE(G.CeldasPorRehacer.empty());
	EXPECT_EQ(Vista(), (std::pair{49, 49}));
	// The corner shared by four cells.
	G.DescargarCeldasCerca(Cx * 1000000 - G.Origen.XMm, Cy * 1000000 - G.Origen.YMm, 0);
	EXPECT_EQ(Vista(), (std::pair{45, 49}));
	Asentar(M, P);
	EXPECT_EQ(Vista(), (std::pair{49, 49}));
}

// A town's streets shape the ground of the cells round it; after the origin moves away and back, the same
// streets registered again (as the town's mesh does once mounted) leave those cells with that ground.
TEST(CargaDeCeldas, AfterAnOriginMoveTheSameStreetsStillShapeTheGroundRoundTheTown)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const FMulvoGlobalCoord P = M.PosicionDelPeon();
	const FPuebloDePrueba T(P);
	const Municipio& Pueblo = T.Pueblo;
	const auto Suelo = [&] {
		std::vector<float> H;
		// Along the street (20 m south of the node, 100 m long) and across it.
		for (int32 I = -12; I <= 12; ++I)
			for (int32 J = -3; J <= 3; ++J)
				H.push_back(G.AlturaDelTerreno(double(Pueblo.NodoX * 1000000 + I * 4000), double(Pueblo.NodoY * 1000000 - 20000 + J * 2000)));
		return H;
	};
	Asentar(M, P);
	const std::vector<float> SinCalles = Suelo();
	G.RegistrarCalzadasDelMunicipio(77, Pueblo, T.Calles, T.Tramos);
	Asentar(M, P);
	const std::vector<float> ConCalles = Suelo();
	ASSERT_NE(ConCalles, SinCalles) << "the streets change the ground here";
	Asentar(M, FMulvoGlobalCoord(P.XMm + 12000000, P.YMm, P.ZMm));
	Asentar(M, P);
	G.RegistrarCalzadasDelMunicipio(77, Pueblo, T.Calles, T.Tramos);
	Asentar(M, P);
	EXPECT_EQ(Suelo(), ConCalles);
}
