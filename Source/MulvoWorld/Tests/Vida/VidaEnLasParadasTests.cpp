// The village-life actor in a started world with the fixture village: the queries the rest of
// the game asks, the benches' seats, the gaze, the outings' start and arrival, and the audit.
#include "Escena/mundo_de_prueba.h"

#include "Actores/MulvoMunicipio.h"
#include "Consola/MulvoVariables.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Physics/ShapeComponents.h"
#include "Vida/MulvoVida.h"
#include "Vida/paradas_de_vecino.h"
#include "Vida/pueblo_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace mulvo::escena;

namespace
{
	struct PuebloVivo
	{
		MundoDePrueba M;
		AMulvoVida* V = nullptr;
		PuebloVivo()
		{
			V = M.Modo->Vida;
			V->TerminarPoblacion();
			V->PoblarPueblo(pueblo_de_prueba::Pueblo(6), {}, {}, M.Modo->Origen, 0, 0, 8, 0x51da, {}, {}, {}, nullptr);
			V->TerminarPoblacion();
		}
		// The first people of the population (Clase 0), up to N.
		std::vector<int32> Personas(size_t N) const
		{
			std::vector<int32> P;
			for (size_t I = 0; I < V->Poblacion.Vecinos.size() && P.size() < N; ++I)
				if (V->Poblacion.Vecinos[I].Clase == 0) P.push_back(int32(I));
			return P;
		}
		int32 Animal() const
		{
			for (size_t I = 0; I < V->Poblacion.Vecinos.size(); ++I)
				if (V->Poblacion.Vecinos[I].Clase != 0) return int32(I);
			return -1;
		}
		void OcultarTodos() const
		{
			for (AMulvoCuerpo* C : V->GetCuerposSeres()) C->SetActorHiddenInGame(true);
		}
		void Poner(int32 I, const FVector& P) const
		{
			AMulvoCuerpo* C = V->GetCuerposSeres()[I];
			C->SetActorHiddenInGame(false);
			C->SetActorLocation(P);
		}
	};
}

TEST(VidaEnLasParadas, QueriesAnswerForShownPeopleOnlyAndIgnoreBadIndices)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	const std::vector<int32> Gente = P.Personas(3);
	const int32 Animal = P.Animal();
	ASSERT_EQ(Gente.size(), 3u);
	ASSERT_GE(Animal, 0);

	Vecino& Paco = V->Poblacion.Vecinos[size_t(Gente[0])];
	Paco.Nombre = "Paco", Paco.Apellido = "Garcia", Paco.Oficio = "jubilado", Paco.Edad = 70;
	Vecino& Lola = V->Poblacion.Vecinos[size_t(Gente[1])];
	Lola.Nombre = "Lola", Lola.Apellido = "", Lola.Oficio = "comercial";
	EXPECT_EQ(V->DescribirVecino(Gente[0]), FString("Paco Garcia (jubilado, 70)"));
	EXPECT_EQ(V->DescribirVecino(Gente[1]), FString("Lola (comercial)"));
	EXPECT_TRUE(V->DescribirVecino(-1).IsEmpty());
	EXPECT_EQ(V->Vecino(-1), nullptr);
	EXPECT_EQ(V->Vecino(Gente[0]), &Paco);

	// Nearest: the animal and the hidden body stand nearer than the shown person.
	P.OcultarTodos();
	const FVector Aqui(500000.0, 500000.0, 0.0);
	P.Poner(Animal, Aqui + FVector(10, 0, 0));
	P.Poner(Gente[0], Aqui + FVector(20, 0, 0));
	P.Poner(Gente[1], Aqui + FVector(300, 0, 0));
	V->GetCuerposSeres()[Gente[0]]->SetActorHiddenInGame(true);
	EXPECT_EQ(V->VecinoMasCercano(Aqui.X, Aqui.Y, 1000.f), Gente[1]);
	EXPECT_EQ(V->VecinoMasCercano(Aqui.X, Aqui.Y, 300.f), -1); // strictly nearer than r
	EXPECT_EQ(V->VecinoMasCercano(Aqui.X, Aqui.Y, 0.f), -1);
	P.Poner(Gente[2], Aqui + FVector(-300, 0, 0));
	EXPECT_EQ(V->VecinoMasCercano(Aqui.X, Aqui.Y, 1000.f), std::min(Gente[1], Gente[2])); // a tie: the lower index
	TArray<AMulvoVida::FVecinoCercano> Cerca;
	V->VecinosCerca(Aqui.X, Aqui.Y, 1000.0, Cerca);
	ASSERT_EQ(Cerca.Num(), 2);
	EXPECT_LT(Cerca[0].Indice, Cerca[1].Indice);
	EXPECT_EQ(V->PosicionDeCuerpo(Gente[1]), Aqui + FVector(300, 0, 0));
	EXPECT_EQ(V->PosicionDeCuerpo(-4), FVector(0, 0, 0));

	EXPECT_EQ(V->EstadoDeVecino(-1), 1);
	EXPECT_EQ(V->SalidaDeVecino(-1), -1);
	EXPECT_EQ(V->FinDelPlan(100000), -1);
	TArray<FVector> Camino;
	V->CaminoEntre(Camino, 0, 0);
	EXPECT_EQ(Camino.Num(), 1);
	V->CaminoEntre(Camino, 0, -1);
	EXPECT_EQ(Camino.Num(), 0);

	// A load in the hands: the look timer never shortens, and reaches at least 3 s.
	V->MirarA(Gente[1], Aqui, 10.f);
	V->CargarAVecino(Gente[1], 1, 3, 5.f);
	EXPECT_FLOAT_EQ(V->EstadosDeSer[size_t(Gente[1])].TiempoDeMirada, 10.f);
	V->MirarA(Gente[1], Aqui, 1.f);
	V->CargarAVecino(Gente[1], 1, 3, 5.f);
	EXPECT_FLOAT_EQ(V->EstadosDeSer[size_t(Gente[1])].TiempoDeMirada, 3.f);
	EXPECT_NE(V->GetCuerposSeres()[Gente[1]]->GetLlevado(), nullptr);
	// In look mode the being stays put and turns to its point.
	V->MirarA(Gente[1], Aqui + FVector(300, 1000, 0), 2.f);
	for (int32 F = 0; F < 30; ++F) V->PasoDeSer(Gente[1], 669.5, 1.f / 30.f, Aqui);
	EXPECT_EQ(V->PosicionDeCuerpo(Gente[1]), Aqui + FVector(300, 0, 0));
	EXPECT_NEAR(V->GetCuerposSeres()[Gente[1]]->GetActorRotation().Yaw, 90.0, 1.0);
}

TEST(VidaEnLasParadas, OneVillagerASeatAndOnlyWithinTenMetres)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	V->Bancos = {BancoDeLaPlaza{0, 0, 0.0}};
	V->OcupanteDeAsiento.assign(2, -1);
	const std::vector<int32> Gente = P.Personas(3);
	ASSERT_EQ(Gente.size(), 3u);
	// Each rests at its stop and is drawn to sit.
	for (int32 I : Gente)
	{
		Vecino& Ve = V->Poblacion.Vecinos[size_t(I)];
		EstadoDeSer& E = V->EstadosDeSer[size_t(I)];
		E.Asiento = -1;
		Ve.Paradas[size_t(E.Parada)].Actividad = Descansando;
		while (!quiere_sentarse(Descansando, E.Parada, Ve.Semilla, Ve.Edad)) ++Ve.Semilla;
	}
	const FVector Asiento = V->AsientoDeBanco(0);
	// Seats no bench has stand at the village origin.
	for (const int32 Malo : {-1, 2, 7}) EXPECT_EQ(V->AsientoDeBanco(Malo), V->PosicionDesdeEscena(0, 0)) << Malo;
	double Rumbo = 0.0;
	FVector Lejos = Asiento + FVector(1000.0, 0, 0);
	EXPECT_EQ(V->SentarseEnBanco(Gente[0], V->EstadosDeSer[size_t(Gente[0])], Lejos, Rumbo, 0.1f), 0);
	EXPECT_EQ(V->EstadosDeSer[size_t(Gente[0])].Asiento, -1);
	int32 Sentados = 0;
	for (int32 I : Gente)
	{
		FVector Cerca = Asiento + FVector(900.0, 0, 0);
		Sentados += V->SentarseEnBanco(I, V->EstadosDeSer[size_t(I)], Cerca, Rumbo, 0.1f) == 1;
	}
	EXPECT_EQ(Sentados, 2);
	EXPECT_NE(V->OcupanteDeAsiento[0], V->OcupanteDeAsiento[1]);
	EXPECT_EQ(V->EstadosDeSer[size_t(Gente[2])].Asiento, -1);
	// Walked there, it sits facing the bench's way; asked to stand, it walks back and frees the seat.
	EstadoDeSer& E = V->EstadosDeSer[size_t(Gente[0])];
	FVector Donde = Asiento + FVector(999.0, 0, 0);
	int32 R = 1;
	for (int32 F = 0; F < 600 && R == 1; ++F)
	{
		Donde = Asiento + FVector(999.0, 0, 0);
		R = V->SentarseEnBanco(Gente[0], E, Donde, Rumbo, 0.05f);
	}
	ASSERT_EQ(R, 2);
	E.Levantarse = 1;
	for (int32 F = 0; F < 600 && R != 0; ++F)
	{
		Donde = Asiento + FVector(999.0, 0, 0);
		R = V->SentarseEnBanco(Gente[0], E, Donde, Rumbo, 0.05f);
	}
	EXPECT_EQ(R, 0);
	EXPECT_EQ(E.Asiento, -1);
	EXPECT_EQ(std::count(V->OcupanteDeAsiento.begin(), V->OcupanteDeAsiento.end(), Gente[0]), 0);
}

TEST(VidaEnLasParadas, WithMiranSiempreEveryPersonWithinEightMetresLooksAtThePlayer)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	const std::vector<int32> Gente = P.Personas(4);
	const int32 Animal = P.Animal();
	const FVector Jugador(500000.0, 500000.0, 100.0);
	const double Distancias[] = {100.0, 500.0, 790.0, 810.0};
	mulvo::consola::CVarMiranSiempre.Registrar();
	mulvo::consola::CVarMiranSiempre.AsVariable()->Set(1);
	for (size_t K = 0; K < Gente.size(); ++K)
	{
		AMulvoCuerpo* C = V->GetCuerposSeres()[Gente[K]];
		C->SetActorLocationAndRotation(Jugador + FVector(Distancias[K], 0, -100), FRotator(0, 0, 0)); // its back to the player
		C->MiradaActiva = false;
		V->MiradaDeVecino(Gente[K], C, Jugador, FVector(0, 0, 0), false);
		EXPECT_EQ(C->MiradaActiva, Distancias[K] < 800.0) << Distancias[K];
		if (Distancias[K] < 800.0)
		{
			EXPECT_EQ(C->ObjetivoDeMirada, Jugador + FVector(0, 0, 64));
		}
	}
	AMulvoCuerpo* Perro = V->GetCuerposSeres()[Animal];
	Perro->SetActorLocation(Jugador + FVector(100, 0, 0));
	Perro->MiradaActiva = false;
	V->MiradaDeVecino(Animal, Perro, Jugador, FVector(0, 0, 0), false);
	EXPECT_FALSE(Perro->MiradaActiva);
	mulvo::consola::CVarMiranSiempre.AsVariable()->Set(0);
	// Normally a villager with its back to the player looks about what it faces instead.
	AMulvoCuerpo* C = V->GetCuerposSeres()[Gente[0]];
	C->MiradaActiva = false;
	V->MiradaDeVecino(Gente[0], C, Jugador, FVector(0, 0, 0), false);
	EXPECT_FALSE(C->MiradaActiva);
	V->MiradaDeVecino(Gente[0], C, Jugador, C->GetActorLocation() + FVector(1000, 0, 0), false);
	EXPECT_TRUE(C->MiradaActiva);
	EXPECT_NEAR(C->ObjetivoDeMirada.Z - C->GetActorLocation().Z, 150.0, 1e-6);
}

TEST(VidaEnLasParadas, AnOutingStartsAfterTwoSecondsAndLlegarYaMovesOnlyThoseGoing)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	const std::vector<int32> Gente = P.Personas(2);
	P.M.Modo->HoraDelDia = 11.0;
	// Both to the square at 11:10: at 11:00 they are on their way (phase 1).
	V->AplicarPlanesDeOcio({{Gente[0], 0, 11.0 + 10.0 / 60.0, 60}, {Gente[1], 0, 11.0 + 10.0 / 60.0, 60}}, false);
	ASSERT_EQ(V->PlanesDeVecino.size(), V->Poblacion.Vecinos.size());
	EXPECT_GE(V->SalidaDeVecino(Gente[0]), 0);
	EXPECT_EQ(V->EstadoDeVecino(Gente[0]), LugarPlaza);
	const FVector Jugador = V->PosicionDeCuerpo(Gente[0]);
	const FVector Q = V->PosicionDesdeEscena(0, 0);
	V->TiempoDeVida = 1.9;
	EXPECT_FALSE(V->PasoDeSalida(Gente[0], 669.5, 1.f / 30.f, Jugador, Q));
	EXPECT_FALSE(V->PlanesDeVecino[size_t(Gente[0])].EnCurso);
	V->TiempoDeVida = 2.1;
	for (int32 I : Gente) EXPECT_TRUE(V->PasoDeSalida(I, 669.5, 1.f / 30.f, Jugador, Q + FVector(20000, 0, 0)));
	FVector Destino;
	EXPECT_TRUE(V->DestinoDelPlan(Gente[0], Destino));
	EXPECT_EQ(Destino, V->PlanesDeVecino[size_t(Gente[0])].Destino);
	// The same list again changes nothing; forced, the outings start afresh.
	V->AplicarPlanesDeOcio(std::vector<PlanDeOcioDelDia>(V->PlanesDelDia.begin(), V->PlanesDelDia.end()), false);
	EXPECT_TRUE(V->PlanesDeVecino[size_t(Gente[0])].EnCurso);

	V->PlanesDeVecino[size_t(Gente[1])].Volviendo = 1;
	const double Antes = V->PlanesDeVecino[size_t(Gente[1])].Recorrido;
	V->LlegarYa();
	EXPECT_EQ(V->PlanesDeVecino[size_t(Gente[0])].Recorrido, 1e12);
	EXPECT_EQ(V->PlanesDeVecino[size_t(Gente[1])].Recorrido, Antes);
	// Its next frame puts it at its place in the square's ring, chatting.
	V->PasoDeSalida(Gente[0], 669.5, 1.f / 30.f, Jugador, Q + FVector(20000, 0, 0));
	const SalidaDeOcio& S = V->PlanesDeVecino[size_t(Gente[0])];
	EXPECT_TRUE(S.EnDestino);
	EXPECT_EQ(V->EstadosDeSer[size_t(Gente[0])].Actividad, Charlando);
	EXPECT_NEAR(V->PosicionDeCuerpo(Gente[0]).X, S.Destino.X, 1.0);
	EXPECT_NEAR(V->PosicionDeCuerpo(Gente[0]).Y, S.Destino.Y, 1.0);
	V->AplicarPlanesDeOcio(std::vector<PlanDeOcioDelDia>(V->PlanesDelDia.begin(), V->PlanesDelDia.end()), true);
	EXPECT_FALSE(V->PlanesDeVecino[size_t(Gente[0])].EnCurso);
}

TEST(VidaEnLasParadas, WhoIsHereListsShownBeingsUpToTheRadiusWithTheirPlans)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	const std::vector<int32> Gente = P.Personas(4);
	const int32 Animal = P.Animal();
	const FVector Aqui(-300000, -300000, 50);
	P.OcultarTodos();
	P.Poner(Gente[0], Aqui);
	P.Poner(Gente[1], Aqui + FVector(600, 800, 0)); // exactly 10 m away
	P.Poner(Gente[2], Aqui + FVector(1000.5, 0, 0));
	P.Poner(Animal, Aqui + FVector(0, -300, 0));
	V->GetCuerposSeres()[Gente[3]]->SetActorLocation(Aqui); // hidden
	V->AplicarPlanesDeOcio({{Gente[1], 0, 11.0, 60}}, true);
	const TArray<FString> L = V->TextoDeQuienHay(Aqui + FVector(0, 0, 900), 1000.0);
	std::vector<int32> Listados;
	for (const FString& T : L) Listados.push_back(std::atoi(T.Utf8().c_str()));
	std::vector<int32> Esperados{Gente[0], Gente[1], Animal};
	std::sort(Esperados.begin(), Esperados.end());
	EXPECT_EQ(Listados, Esperados);
	const mulvo::escena::Vecino& Uno = V->Poblacion.Vecinos[size_t(Gente[1])];
	const EstadoDeSer& E = V->EstadosDeSer[size_t(Gente[1])];
	const FString Linea = FString::Printf("%d %s (%d): actividad %d, tramo %d, en parada %d, plan 0 activo 0 sitio 1; banco %d; en (%.0f, %.0f)", Gente[1],
		std::string(Uno.Nombre).c_str(), Uno.Edad, int32(E.Actividad), int32(E.Parada), int32(E.Llegado != 0), E.Asiento, Aqui.X + 600, Aqui.Y + 800);
	EXPECT_TRUE(L.Contains(Linea)) << Linea.Utf8();
	// Without a plan its fields read -1, 0, -1.
	for (const FString& T : L)
		if (std::atoi(T.Utf8().c_str()) == Gente[0])
		{
			EXPECT_TRUE(T.Contains("plan -1 activo 0 sitio -1;")) << T.Utf8();
		}
}

TEST(VidaEnLasParadas, TheDaysDueOutingsSetOutAFewAFrame)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	const std::vector<int32> Gente = P.Personas(6);
	ASSERT_EQ(Gente.size(), 6u);
	P.M.Modo->HoraDelDia = 11.0;
	std::vector<PlanDeOcioDelDia> Planes;
	for (int32 I : Gente) Planes.push_back({I, 0, 11.0 + 10.0 / 60.0, 60});
	V->AplicarPlanesDeOcio(Planes, true);
	V->TiempoDeVida = 2.5;
	const auto EnCamino = [&] {
		int32 N = 0;
		for (int32 I : Gente) N += V->PlanesDeVecino[size_t(I)].EnCurso;
		return N;
	};
	// All six are due: the first frame's searches take four of them, the next frame's the other two.
	V->Tick(1.f / 30.f);
	EXPECT_EQ(EnCamino(), 4);
	EXPECT_EQ(V->BusquedasDelFotograma, 4);
	V->Tick(1.f / 30.f);
	EXPECT_EQ(EnCamino(), 6);
	EXPECT_EQ(V->BusquedasDelFotograma, 2);
}

TEST(VidaEnLasParadas, ASportsOutingGoesToTheVillagesFacilityAndOutOfTheVillageWithoutIt)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	AMulvoPrimeraEscenaGameMode& G = *P.M.Modo;
	// The home village's actor turned a quarter round, its ground east of the centre; a big village
	// (every facility opens) on a summer day of 1999.
	const FVector Donde(1000, 2000, 300);
	G.AldeaVista = P.M.Mundo->SpawnActor<AMulvoMunicipio>(FTransform(FRotator(0, 90, 0), Donde));
	G.SitioDeportivoDelPueblo = {SitioDeInstalacion{30000, 5000, 1, 0, 19000, 8400, 1}, 120.f};
	if (!G.AldeaDelJugador) G.AldeaDelJugador.emplace();
	G.EstadoDeLaAldea.Poblacion = 5000;
	G.EstadoDeLaAldea.PoblacionPorAno.clear();
	G.Dia = 1096;

	FVector Centro, Eje;
	FVector2D Medidas;
	bool bTemporada = false;
	ASSERT_TRUE(G.InstalacionDelPueblo(19, Centro, Eje, Medidas, bTemporada));
	// (25900, 5000, 120) in the village frame, turned: (-5000, 25900).
	EXPECT_NEAR(FVector::Dist(Centro, Donde + FVector(-5000, 25900, 120)), 0.0, 1e-6);
	EXPECT_NEAR(FVector::Dist(Eje, FVector(0, 1, 0)), 0.0, 1e-9);
	EXPECT_EQ(Medidas, FVector2D(4800, 2900));
	EXPECT_FALSE(bTemporada);
	ASSERT_TRUE(G.InstalacionDelPueblo(21, Centro, Eje, Medidas, bTemporada));
	EXPECT_TRUE(bTemporada);
	EXPECT_FALSE(G.InstalacionDelPueblo(15, Centro, Eje, Medidas, bTemporada));
	FVector Zona;
	ASSERT_TRUE(G.ZonaDeportivaDelPueblo(Zona));
	EXPECT_NEAR(FVector::Dist(Zona, Donde + FVector(-5000, 30000, 120)), 0.0, 1e-6);

	// A villager's football outing sets out for the pitch.
	const int32 Uno = P.Personas(1)[0];
	G.HoraDelDia = 11.0;
	V->AplicarPlanesDeOcio({{Uno, 19, 11.0 + 10.0 / 60.0, 60}}, true);
	ASSERT_EQ(V->EstadoDeVecino(Uno), LugarDeportivo);
	V->TiempoDeVida = 2.1;
	const FVector Q = V->PosicionDesdeEscena(0, 0);
	EXPECT_TRUE(V->PasoDeSalida(Uno, 669.5, 1.f / 30.f, Q, Q));
	ASSERT_TRUE(G.InstalacionDelPueblo(19, Centro, Eje, Medidas, bTemporada));
	EXPECT_EQ(V->EstadoDeVecino(Uno), LugarDeportivo);
	EXPECT_EQ(V->PlanesDeVecino[size_t(Uno)].Destino, Centro);
	EXPECT_EQ(V->PlanesDeVecino[size_t(Uno)].Medidas, Medidas);
	// There he plays on the ground's surface, whatever lies under it, near the pitch.
	V->LlegarYa();
	EXPECT_TRUE(V->PasoDeSalida(Uno, 669.5, 1.f / 30.f, Centro, Q));
	EXPECT_EQ(V->EstadosDeSer[size_t(Uno)].Actividad, Jugando);
	EXPECT_GE(V->PosicionDeCuerpo(Uno).Z, Centro.Z);
	EXPECT_LT(FVector::Dist2D(V->PosicionDeCuerpo(Uno), Centro), 6000.0);

	// A village too small for a summer pool; without a site no facility nor zone, and the outing
	// becomes a walk out of the village.
	G.EstadoDeLaAldea.Poblacion = 100;
	EXPECT_FALSE(G.InstalacionDelPueblo(21, Centro, Eje, Medidas, bTemporada));
	G.SitioDeportivoDelPueblo.Sitio.Encontrado = 0;
	EXPECT_FALSE(G.InstalacionDelPueblo(19, Centro, Eje, Medidas, bTemporada));
	EXPECT_FALSE(G.ZonaDeportivaDelPueblo(Zona));
	V->AplicarPlanesDeOcio({{Uno, 19, 11.0 + 10.0 / 60.0, 60}}, true);
	V->PasoDeSalida(Uno, 669.5, 1.f / 30.f, Q, Q);
	EXPECT_EQ(V->EstadoDeVecino(Uno), LugarFuera);
}

TEST(VidaEnLasParadas, TheAuditCountsShownPeopleAndFindsTheFloatingOnes)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	// A floor of the world whose top lies at z = 100, away from the loaded ground.
	const double Fuera = -300000.0;
	AActor* Plataforma = P.M.Mundo->SpawnActor<AActor>(FTransform(FVector(Fuera, Fuera, 0)));
	UBoxComponent* Caja = Plataforma->CreateDefaultSubobject<UBoxComponent>("Plataforma");
	Plataforma->SetRootComponent(Caja);
	Caja->SetWorldLocation(FVector(Fuera, Fuera, 99));
	Caja->SetBoxExtent(FVector(10000, 10000, 1));
	Caja->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Caja->SetCollisionResponseToAllChannels(ECollisionResponse::Block);

	const std::vector<int32> Gente = P.Personas(4);
	const int32 Animal = P.Animal();
	P.OcultarTodos();
	P.Poner(Gente[0], FVector(Fuera, Fuera, 100));         // standing on it
	P.Poner(Gente[1], FVector(Fuera + 500, Fuera, 120));   // 20 cm above
	P.Poner(Gente[2], FVector(Fuera + 1000, Fuera, 130));  // 30 cm above
	P.Poner(Animal, FVector(Fuera + 1500, Fuera, 300));    // an animal: not examined
	V->GetCuerposSeres()[Gente[3]]->SetActorLocation(FVector(Fuera + 2000, Fuera, 300)); // hidden
	V->EmpezarAuditoria(1.f);
	V->PasoDeAuditoria(0.25f);
	EXPECT_EQ(V->SeresAuditados, 3);
	EXPECT_EQ(V->SeresFlotando, 1);
	EXPECT_NEAR(V->MayorFlotacion, 30.f, 1e-3);
	EXPECT_EQ(V->SeresEnPared, 0);
	EXPECT_EQ(V->SeresBajoTecho, 0);
	EXPECT_FLOAT_EQ(V->AuditoriaRestante, 0.75f);
	const FString Esperado = FString::Printf("%s flota 30 cm en (%.0f, %.0f)", *V->DescribirVecino(Gente[2]), Fuera + 1000, Fuera);
	EXPECT_EQ(V->UltimoHallazgo, Esperado);
	// A low roof over one of them, and a new audit restarts the counts.
	AActor* Techo = P.M.Mundo->SpawnActor<AActor>(FTransform(FVector(Fuera, Fuera, 0)));
	UBoxComponent* Losa = Techo->CreateDefaultSubobject<UBoxComponent>("Losa");
	Techo->SetRootComponent(Losa);
	Losa->SetWorldLocation(FVector(Fuera, Fuera, 250));
	Losa->SetBoxExtent(FVector(100, 100, 5));
	Losa->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Losa->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	V->EmpezarAuditoria(1.f);
	V->PasoDeAuditoria(0.25f);
	EXPECT_EQ(V->SeresAuditados, 3);
	EXPECT_EQ(V->SeresBajoTecho, 1);
	EXPECT_TRUE(V->UltimoBajoTecho.Contains(V->DescribirVecino(Gente[0])));
}

// Seats lie 300 mm either side of the bench's middle and 60 mm behind its front; the villagers that
// can be picked are those on show on their way (not at a stop, not away), in increasing order.
TEST(VidaEnLasParadas, BenchSeatsAndTheVillagersThatCanBePicked)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	V->Bancos = {BancoDeLaPlaza{5000, 7000, 0.0}, BancoDeLaPlaza{0, 0, 90.0}};
	struct Caso { int32 Asiento; double X, Y; };
	for (const Caso& K : {Caso{0, 4940, 6700}, Caso{1, 4940, 7300}, Caso{2, 300, -60}, Caso{3, -300, -60}})
		EXPECT_TRUE(V->AsientoDeBanco(K.Asiento).Equals(V->PosicionDesdeEscena(K.X, K.Y), 1e-6)) << K.Asiento;

	const std::vector<int32> Gente = P.Personas(4);
	ASSERT_EQ(Gente.size(), 4u);
	P.OcultarTodos();
	for (int32 I : Gente) P.Poner(I, FVector(-300000, -300000, 50));
	for (int32 I : Gente) V->EstadosDeSer[size_t(I)].Llegado = 0, V->EstadosDeSer[size_t(I)].Visible = 1;
	V->EstadosDeSer[size_t(Gente[1])].Llegado = 1; // waiting at its stop
	V->EstadosDeSer[size_t(Gente[2])].Visible = 0; // away
	V->GetCuerposSeres()[Gente[3]]->SetActorHiddenInGame(true);
	const TArray<int32> Disponibles = V->VecinosDisponibles();
	ASSERT_EQ(Disponibles.Num(), 1);
	EXPECT_EQ(Disponibles[0], Gente[0]);
}

// A villager stands on what is under him: a bench 45 cm high gives 45 over the ground; a trace that
// starts inside a wall gives the ground.
TEST(VidaEnLasParadas, TheSupportHeightIsTheSeatOrTheGround)
{
	PuebloVivo P;
	AMulvoVida* V = P.V;
	const double Fuera = -300000.0;
	FCollisionQueryParams Consulta(FName("MulvoApoyo"), false, V);
	const ContextoDeApoyo SinTraza{P.M.Modo, V, nullptr};
	const FVector Banco(Fuera, Fuera, 0), Muro(Fuera + 2000, Fuera, 0);
	const float SueloBanco = altura_de_apoyo(SinTraza, Banco, 0.f), SueloMuro = altura_de_apoyo(SinTraza, Muro, 0.f);
	const auto caja = [&](const FVector& En, double Bajo, double Alto) {
		AActor* A = P.M.Mundo->SpawnActor<AActor>(FTransform(En));
		UBoxComponent* C = A->CreateDefaultSubobject<UBoxComponent>("Caja");
		A->SetRootComponent(C);
		C->SetWorldLocation(FVector(En.X, En.Y, (Bajo + Alto) * 0.5));
		C->SetBoxExtent(FVector(50, 50, (Alto - Bajo) * 0.5));
		C->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		C->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	};
	caja(Banco, SueloBanco, SueloBanco + 45.0);
	caja(Muro, SueloMuro, SueloMuro + 300.0);
	const ContextoDeApoyo Contexto{P.M.Modo, V, &Consulta};
	EXPECT_NEAR(altura_de_apoyo(Contexto, Banco, SueloBanco), SueloBanco + 45.f, 1e-3);
	EXPECT_NEAR(altura_de_apoyo(Contexto, Muro, SueloMuro), SueloMuro, 1e-3);
}
