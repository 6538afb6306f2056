// The own car in the running game: getting in and out, what it hits, the gearboxes,
// the held arrows, a load, a seizure and the seat view.
#include "Consola/MulvoComandos.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Modelos/poste_urbano.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Physics/Collision.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/mundo_de_prueba.h"
#include "Explorador/MulvoExplorador.h"
#include "Render/CameraComponent.h"
#include "Hogar/controlador_de_prueba.h"
#include "Modelos/vehiculos.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Vehiculos/MulvoCabinaDelCoche.h"
#include "Physics/ShapeComponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <regex>

namespace
{
	struct Coche
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		explicit Coche(int32 Fila = 4)
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
			PC->Vida.Vehiculo = Fila;
			PC->Vida.SemillaDelVehiculo = 7;
			PC->Vida.AnoDelVehiculo = 1996;
			PC->Vida.MetrosDelVehiculo = 12000;
			PC->Vida.CombustibleDelVehiculo = 30000;
		}
		void Subir()
		{
			Ejecutar("mulvo.Conducir", {});
			ASSERT_TRUE(PC->Conduciendo);
		}
		void Pasos(int32 N)
		{
			for (int32 I = 0; I < N; ++I) PC->PasoDelCoche(1.f / 60.f);
		}
		void Ejecutar(const char* Nombre, std::initializer_list<const char*> Args)
		{
			TArray<FString> A;
			for (const char* P : Args) A.Add(P);
			for (const auto& F : mulvo::consola::ComandosDelCoche())
				if (std::strcmp(F.Nombre, Nombre) == 0) F.Manejador(A, M.Mundo);
		}
		AMulvoCuerpo* Cuerpo() const { return PC->CocheDelJugador(); }
	};
}

TEST(CocheDelControlador, GettingInAndOutAndWhereTheSaveWouldPutThePlayer)
{
	Coche T;
	// The village's columns stand open on foot; at the wheel they close (with the contextual interface).
	for (const int32 Columna : {0, 2, 3}) T.PC->MarcarPanelVisto(Columna, 1234);
	EXPECT_EQ(T.PC->FundidoDePanel(2, false), 1.f);
	T.Subir();
	for (const int32 Columna : {0, 2, 3}) EXPECT_EQ(T.PC->FundidoDePanel(Columna, false), 0.f) << Columna;
	T.PC->MarcarPanelVisto(2, 1234);
	EXPECT_EQ(T.PC->FundidoDePanel(2, false), 0.f);
	T.PC->MarcarPanelVisto(2, 99);
	EXPECT_EQ(T.PC->FundidoDePanel(2, false), 1.f);
	EXPECT_TRUE(T.PC->AvisoActual.StartsWith("Al volante del Utilitario 1.4 de cinco puertas. Flecha arriba: arranca y acelera."));
	EXPECT_TRUE(T.PC->GetPawn()->IsHidden());
	EXPECT_EQ(T.PC->BitsDeEntrada & 7, 7);
	// Driving, the save puts the player 90 cm beyond the car's left side.
	const FVector Lado = T.Cuerpo()->GetActorTransform().TransformPosition(FVector(0.0, -T.PC->MitadDelAnchoDelCoche - 90.0, 0.0));
	const FVector Guardado = T.PC->PosicionDelJugadorParaGuardar().AVectorLocal(T.M.Modo->Origen);
	EXPECT_NEAR(FVector::Dist2D(Guardado, Lado), 0.0, 0.2);

	T.PC->Mecanica->Velocidad = 2.5 / 0.0036;
	T.PC->BajarseDelCoche(false);
	EXPECT_EQ(T.PC->AvisoActual, "Para antes de bajarte");
	EXPECT_TRUE(T.PC->Conduciendo);
	T.PC->Mecanica->Velocidad = 2.0 / 0.0036;
	T.PC->Mecanica->Odometro = 12345.7;
	T.PC->BajarseDelCoche(false);
	EXPECT_EQ(T.PC->AvisoActual, "Quitas la llave, pones el freno de mano y te bajas");
	EXPECT_FALSE(T.PC->Conduciendo);
	EXPECT_FALSE(T.PC->GetPawn()->IsHidden());
	EXPECT_NEAR(FVector::Dist2D(T.PC->GetPawn()->GetActorLocation(), Lado), 0.0, 1.0);
	EXPECT_EQ(T.PC->Vida.MetrosDelVehiculo, 12345);
	EXPECT_TRUE(T.PC->Entradas.FrenoDeManoPuesto);
	EXPECT_EQ(T.PC->Entradas.Llave, 0);
}

TEST(CocheDelControlador, GettingInIsRefusedBeforeTheHandOverOutOfReachAndWithoutAKey)
{
	struct Caso { const char* Que; const char* Aviso; };
	for (const Caso& C : {Caso{"sin entregar", "Aun no te lo han entregado: mira en el concesionario cuando llega"},
	                      Caso{"lejos", "Acercate a tu vehiculo para subir"}, Caso{"sin llave", "No tienes ninguna llave que abra este coche"}})
	{
		Coche T;
		const std::string Que = C.Que;
		bool bTraer = true;
		if (Que == "sin entregar")
		{
			// Ordered today: the car comes on a later day.
			T.PC->Vida.DiaDelPedido = T.M.Modo->Dia;
			T.PC->Vida.MinutoDelPedido = int32(T.M.Modo->HoraDelDia * 60.0);
		}
		else if (Que == "lejos")
		{
			// 50 m from the car: refused on foot; the console's getting in brings the car first.
			T.PC->AparcarEnCasa();
			ASSERT_NE(T.Cuerpo(), nullptr);
			T.M.Peon()->SetActorLocation(T.Cuerpo()->GetActorLocation() + FVector(5000.0, 0.0, 100.0));
			bTraer = false;
		}
		else
		{
			T.Subir();
			T.PC->BajarseDelCoche(true);
			RegistroDeBienes& R = T.PC->Vida.Registro;
			for (const Bien* L : R.LlavesDe(TitularJugador, T.PC->PrimerBienDelJugador(BienVehiculo))) R.Buscar(L->Id)->Borrado = true;
		}
		EXPECT_FALSE(T.PC->SubirAlVehiculo(bTraer)) << C.Que;
		EXPECT_EQ(T.PC->AvisoActual, C.Aviso) << C.Que;
		EXPECT_FALSE(T.PC->Conduciendo) << C.Que;
		if (!bTraer) continue;
		// mulvo.ArranqueAuto after a refusal does nothing more: the automatic cold start stays off.
		T.Ejecutar("mulvo.ArranqueAuto", {});
		EXPECT_FALSE(T.PC->Conduciendo) << C.Que;
		EXPECT_FALSE(T.PC->Mandos.ArranqueActivo) << C.Que;
	}
	// Brought beside him, the far car takes him in, and mulvo.ArranqueAuto then starts the cold start.
	Coche T;
	T.PC->AparcarEnCasa();
	T.M.Peon()->SetActorLocation(T.Cuerpo()->GetActorLocation() + FVector(5000.0, 0.0, 100.0));
	EXPECT_TRUE(T.PC->SubirAlVehiculo(true));
	T.Ejecutar("mulvo.ArranqueAuto", {});
	EXPECT_TRUE(T.PC->Mandos.ArranqueActivo);
}

TEST(CocheDelControlador, TheConsoleStartEndsWithTheEngineRunningAndTheCarStill)
{
	Coche T;
	T.Subir();
	const FVector Antes = T.Cuerpo()->GetActorLocation();
	T.Ejecutar("mulvo.ArranqueAuto", {});
	bool bEnMarcha = false;
	for (int32 I = 0; I < 60 * 20 && !bEnMarcha; ++I)
	{
		T.Pasos(1);
		bEnMarcha = T.PC->AvisoActual == "motor en marcha";
	}
	ASSERT_TRUE(bEnMarcha) << *T.PC->AvisoActual;
	EXPECT_FALSE(T.PC->Mandos.ArranqueActivo);
	EXPECT_TRUE(T.PC->Mecanica->EnMarcha);
	EXPECT_EQ(T.PC->Entradas.Llave, 1);
	// Ten seconds later, untouched: handbrake on, neutral, engine idling, not a centimetre further.
	T.Pasos(600);
	EXPECT_TRUE(T.PC->Mecanica->EnMarcha);
	EXPECT_TRUE(T.PC->Entradas.FrenoDeManoPuesto);
	EXPECT_EQ(T.PC->Entradas.MarchaMetida, 0);
	EXPECT_EQ(T.PC->Mecanica->Velocidad, 0.0);
	EXPECT_NEAR(FVector::Dist2D(T.Cuerpo()->GetActorLocation(), Antes), 0.0, 1.0);
}

TEST(CocheDelControlador, AWallStopsTheCarAndNamesItselfAbove8KmH)
{
	for (const double Kmh : {8.0, 9.0})
	{
		Coche T;
		T.Subir();
		UWorld* W = T.M.Mundo;
		AMulvoCuerpo* Coche = T.Cuerpo();
		// Out in the open, clear of the house it is parked against.
		FVector Lejos = Coche->GetActorLocation() + FVector(0.0, 3000.0, 0.0);
		Lejos.Z = T.M.Modo->AlturaDelSuelo(Lejos) + 2.0;
		T.PC->DesplazarCoche(Lejos - Coche->GetActorLocation());
		const FVector Delante = Coche->GetActorForwardVector();
		AMulvoCuerpo* Muro = W->SpawnActor<AMulvoCuerpo>(Coche->GetActorLocation(), Coche->GetActorRotation());
		Muro->Construir(mulvo::escena::cuerpo_de_vehiculo(mulvo::escena::VehiculoFurgoneta, 3, false), false, 3, 0, {});
		Muro->AjustarCajaDeChoque();
		Muro->Rename(FName("Muro"));
		const FVector E = Muro->GetCajaDeChoque()->GetUnscaledBoxExtent();
		const double Hueco = 5.0;
		Muro->SetActorLocation(Coche->GetActorLocation() + Delante * (0.95 * T.PC->MitadDelLargoDelCoche + E.X + Hueco) +
		                       Coche->GetActorTransform().TransformVector(T.PC->CentroDelCoche) - Muro->GetActorTransform().TransformVector(Muro->GetCajaDeChoque()->GetRelativeLocation()));
		T.PC->Entradas.FrenoDeManoPuesto = false;
		T.PC->Mecanica->Velocidad = Kmh / 0.0036 + 1.0;
		const FVector Antes = Coche->GetActorLocation();
		T.PC->PasoDelCoche(1.f / 30.f); // 7 cm at 8 km/h
		EXPECT_EQ(T.PC->Mecanica->Velocidad, 0.0) << Kmh;
		EXPECT_NEAR(FVector::Dist2D(Coche->GetActorLocation(), Antes), 0.0, 1e-6) << Kmh;
		if (Kmh > 8.5)
			EXPECT_EQ(T.PC->AvisoActual, "Golpe a 9 km/h contra un coche");
		else
			EXPECT_FALSE(T.PC->AvisoActual.StartsWith("Golpe"));
	}
}

TEST(CocheDelControlador, AKerbIsMountedAWallOfTheSameFootIsNot)
{
	// A block across the car's way at 45 km/h, standing from below the ground: 12 cm or 20 cm above the
	// bottom of the car's collision box it is a kerb to climb, 60 cm a wall.
	struct Caso { double Sobre; bool Para; };
	for (const Caso& C : {Caso{12.0, false}, Caso{20.0, false}, Caso{60.0, true}})
	{
		Coche T;
		T.Subir();
		AMulvoCuerpo* Coche = T.Cuerpo();
		FVector Lejos = Coche->GetActorLocation() + FVector(0.0, 3000.0, 0.0);
		Lejos.Z = T.M.Modo->AlturaDelSuelo(Lejos) + 2.0;
		T.PC->DesplazarCoche(Lejos - Coche->GetActorLocation());
		const FVector Delante = Coche->GetActorForwardVector();
		const double FondoDeLaCaja = Coche->GetActorLocation().Z + T.PC->CentroDelCoche.Z + 15.0 - std::max(0.6 * T.PC->MitadDelAltoDelCoche, 20.0);
		const double Arriba = FondoDeLaCaja + C.Sobre, Abajo = Coche->GetActorLocation().Z - 100.0;
		const FVector Centro = Coche->GetActorLocation() + Delante * (0.95 * T.PC->MitadDelLargoDelCoche + 40.0) + FVector(0.0, 0.0, 0.0);
		AActor* Bloque = T.M.Mundo->SpawnActor<AActor>(FTransform(FVector(Centro.X, Centro.Y, (Arriba + Abajo) / 2)));
		UBoxComponent* Caja = Bloque->CreateDefaultSubobject<UBoxComponent>("Bordillo");
		Bloque->SetRootComponent(Caja);
		Caja->SetWorldLocation(FVector(Centro.X, Centro.Y, (Arriba + Abajo) / 2));
		Caja->SetWorldRotation(Coche->GetActorRotation());
		Caja->SetBoxExtent(FVector(15.0, 600.0, (Arriba - Abajo) / 2));
		Caja->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		Caja->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
		T.PC->Entradas.FrenoDeManoPuesto = false;
		const FVector Antes = Coche->GetActorLocation();
		bool bParado = false;
		for (int32 I = 0; I < 20 && !bParado; ++I)
		{
			T.PC->Mecanica->Velocidad = 45.0 / 0.0036;
			T.PC->PasoDelCoche(1.f / 60.f);
			bParado = T.PC->Mecanica->Velocidad == 0.0;
		}
		EXPECT_EQ(bParado, C.Para) << C.Sobre;
		// 20 steps at 45 km/h are 4.2 m: past the block, or held before it.
		const double Hecho = FVector::Dist2D(Coche->GetActorLocation(), Antes);
		if (C.Para) { EXPECT_LT(Hecho, 60.0) << C.Sobre; }
		else { EXPECT_GT(Hecho, 300.0) << C.Sobre; }
		EXPECT_EQ(T.PC->AvisoActual.StartsWith("Golpe a 45 km/h"), C.Para) << C.Sobre;
	}
}

TEST(CocheDelControlador, CrashNoticesNameWhatWasHitInTheDriversWords)
{
	Coche T;
	T.Subir();
	AMulvoPrimeraEscenaGameMode* GM = T.M.Modo;
	ASSERT_NE(GM->Casa, nullptr);
	// Drives from Desde straight at Hacia at 30 km/h until something stops the car; the notice, or empty.
	const auto Chocar = [&](const FVector& Desde, const FVector& Hacia) {
		FVector P = Desde;
		P.Z = GM->AlturaDelSuelo(P) + 2.0;
		T.PC->DesplazarCoche(P - T.Cuerpo()->GetActorLocation());
		T.PC->Mecanica->Guinada = std::atan2(Hacia.Y - Desde.Y, Hacia.X - Desde.X);
		T.PC->Entradas.FrenoDeManoPuesto = false;
		T.PC->AvisoActual.Empty();
		for (int32 I = 0; I < 240; ++I)
		{
			T.PC->Mecanica->Velocidad = 30.0 / 0.0036;
			T.PC->PasoDelCoche(1.f / 60.f);
			if (T.PC->AvisoActual.StartsWith("Golpe")) return T.PC->AvisoActual;
		}
		return FString();
	};
	const auto Alrededor = [](const FVector& C, double Radio, int32 K) {
		const double A = K * 3.14159265358979323846 / 4.0;
		return C + FVector(Radio * std::cos(A), Radio * std::sin(A), 0.0);
	};
	// Whichever side the car comes from, what it hits is said in words.
	const FVector Casa = GM->Casa->GetActorLocation();
	FVector Claro = Casa + FVector(0.0, 4000.0, 0.0);
	Claro.Z = GM->AlturaDelSuelo(Claro);
	AMulvoObjetoMundo* Arbol = T.M.Mundo->SpawnActor<AMulvoObjetoMundo>(Claro, FRotator());
	Arbol->Construir(EMulvoObjetoTipo::Arbol, "Arbol", 0, "", 9);
	int32 Casas = 0, Arboles = 0;
	for (int32 K = 0; K < 8; ++K)
	{
		const FString A = Chocar(Alrededor(Casa, 2500.0, K), Casa), B = Chocar(Alrededor(Claro, 800.0, K), Claro);
		Casas += A == "Golpe a 30 km/h contra una casa";
		Arboles += B == "Golpe a 30 km/h contra un arbol";
	}
	EXPECT_GT(Casas, 0);
	EXPECT_GT(Arboles, 0);
	// A town's near mesh is houses and lamp posts in one: a hit by a lamp's post is the lamp, elsewhere a house.
	AMulvoMunicipio* Pueblo = T.M.Mundo->SpawnActor<AMulvoMunicipio>(Claro + FVector(0.0, 3000.0, 0.0), FRotator(0.0, 30.0, 0.0));
	mulvo::escena::MallaMunicipio Malla;
	Malla.Cerca.Caja({0, 0, 0}, {100, 100, 100}, mulvo::escena::geo::Blanco);
	Malla.Cerca.Caja({392, -8, 0}, {408, 8, 500}, mulvo::escena::geo::Blanco); // the lamp's post
	Malla.Farolas.push_back(mulvo::escena::lampara_de_poste_urbano(400.f, 0.f, 15.f, -90.0));
	Pueblo->Construir(Malla);
	// Driven into the post from the side away from the house, the car has hit a lamp.
	const FVector Poste = Pueblo->GetActorTransform().TransformPosition(FVector(400.0, 0.0, 0.0));
	int32 Farolas = 0;
	for (int32 K = -2; K <= 2; ++K)
		Farolas += Chocar(Pueblo->GetActorTransform().TransformPosition(FVector(400.0 + 900.0 * std::cos(K * 0.3), 900.0 * std::sin(K * 0.3), 0.0)), Poste) ==
		           "Golpe a 30 km/h contra una farola";
	EXPECT_GT(Farolas, 0);
	FHitResult Golpe;
	Golpe.Actor = Pueblo;
	Golpe.ImpactPoint = Pueblo->GetActorTransform().TransformPosition(FVector(400.0, 0.0, 60.0));
	EXPECT_EQ(AMulvoPlayerController::LoGolpeado(Golpe), "una farola");
	Golpe.ImpactPoint = Pueblo->GetActorTransform().TransformPosition(FVector(900.0, 0.0, 60.0));
	EXPECT_EQ(AMulvoPlayerController::LoGolpeado(Golpe), "una casa");
	Golpe.Actor = Arbol;
	EXPECT_EQ(AMulvoPlayerController::LoGolpeado(Golpe), "un arbol");
	Golpe.Actor = nullptr;
	EXPECT_EQ(AMulvoPlayerController::LoGolpeado(Golpe), "algo");
	// No notice of the whole drive into the house, the tree and the lamp, in the feed or its history, names an
	// actor the engine's way.
	const std::regex Interno("[A-Za-z]+_[0-9]+");
	for (const auto& H : T.PC->Avisos.Historial) EXPECT_FALSE(std::regex_search(H.Texto, Interno)) << H.Texto;
	for (const auto& V : T.PC->Avisos.EnPantalla) EXPECT_FALSE(std::regex_search(V.Texto, Interno)) << V.Texto;
}

TEST(CocheDelControlador, AfterALoadTheCarStandsAtTheHouseWithItsFuelAndOdometer)
{
	Coche T;
	T.Subir();
	T.PC->Mecanica->X += 300000.0;
	T.PC->Mecanica->Velocidad = 5000.0;
	T.PC->Mecanica->Odometro = 31000.4;
	T.PC->Mecanica->Combustible = 21000.9;
	T.Pasos(2);
	const std::string Texto = T.PC->TextoDePartida().Utf8();
	ASSERT_TRUE(T.PC->LeerPartida(Texto));
	EXPECT_FALSE(T.PC->Conduciendo);
	T.Pasos(1);
	ASSERT_NE(T.Cuerpo(), nullptr);
	FVector Sitio;
	FRotator Giro;
	ASSERT_TRUE(T.M.Modo->SitioDelCocheEnCasa(Sitio, Giro));
	EXPECT_NEAR(FVector::Dist2D(T.Cuerpo()->GetActorLocation(), Sitio), 0.0, 1.0);
	EXPECT_EQ(T.PC->Mecanica->Velocidad, 0.0);
	EXPECT_TRUE(T.PC->Entradas.FrenoDeManoPuesto);
	EXPECT_EQ(T.PC->Mecanica->Combustible, 21000.0);
	EXPECT_EQ(T.PC->Mecanica->Odometro, 31000.0);
	int64 X = 0, Y = 0;
	EXPECT_TRUE(T.PC->PosicionDelCoche(X, Y));
}

TEST(CocheDelControlador, TheGearboxesAnswerTheDigitsTheirOwnWay)
{
	Coche T;
	T.Subir();
	ASSERT_FALSE(T.PC->Mandos.CambioManual);
	T.PC->MeterMarcha(3);
	EXPECT_EQ(T.PC->AvisoActual, "Con el cambio automatico las marchas van solas: X para el manual");
	EXPECT_EQ(T.PC->Entradas.MarchaMetida, 0);
	T.PC->CambiarTipoDeCambio();
	ASSERT_TRUE(T.PC->Mandos.CambioManual);
	EXPECT_EQ(T.PC->AvisoActual, "Cambio manual: Espacio embrague, 1-5 marchas, R atras, Q punto muerto");
	T.PC->Mecanica->EnMarcha = true;
	T.PC->Mecanica->Rpm = 850.0;
	T.PC->MeterMarcha(2);
	EXPECT_EQ(T.PC->AvisoActual, "Rasca la caja: pisa el embrague (Espacio) para cambiar de marcha");
	EXPECT_EQ(T.PC->Entradas.MarchaMetida, 0);
	T.PC->Entradas.Embrague = 1.0;
	T.PC->Mecanica->Velocidad = 4.0 / 0.0036;
	T.PC->MeterMarcha(-1);
	EXPECT_EQ(T.PC->AvisoActual, "La marcha atras se mete parado");
	T.PC->MeterMarcha(9);
	EXPECT_EQ(T.PC->Entradas.MarchaMetida, 5);
	T.PC->CambiarTipoDeCambio(); // the setting back as it was
}

TEST(CocheDelControlador, HeldArrowsStartTheStoppedEngineDriveAndTurn)
{
	Coche T;
	T.Subir();
	const double Rumbo = T.PC->Mecanica->Guinada;
	T.Ejecutar("mulvo.Flechas", {"1", "0", "0.5", "3"});
	T.Pasos(185);
	EXPECT_TRUE(T.PC->Mecanica->EnMarcha);
	EXPECT_GT(T.PC->Mecanica->Velocidad, 1000.0);
	EXPECT_GT(T.PC->Mecanica->Guinada - Rumbo, 0.05);
	EXPECT_EQ(T.PC->FlechasDelCoche.Segundos, 0.f);
	EXPECT_FALSE(T.PC->Entradas.FrenoDeManoPuesto);
}

TEST(CocheDelControlador, ASeizedCarVanishesWhileDrivenAndThePlayerStandsBesideIt)
{
	Coche T;
	T.Subir();
	const FVector Lado = T.Cuerpo()->GetActorTransform().TransformPosition(FVector(0.0, -T.PC->MitadDelAnchoDelCoche - 90.0, 0.0));
	T.PC->Vida.Vehiculo = -1;
	T.Pasos(1);
	EXPECT_EQ(T.Cuerpo(), nullptr);
	EXPECT_EQ(T.PC->Mecanica, nullptr);
	EXPECT_FALSE(T.PC->Conduciendo);
	EXPECT_NEAR(FVector::Dist2D(T.PC->GetPawn()->GetActorLocation(), Lado), 0.0, 1.0);
	T.Ejecutar("mulvo.Conducir", {});
	EXPECT_EQ(T.PC->AvisoActual, "No tienes vehiculo: los vende el concesionario de la carretera");
}

TEST(CocheDelControlador, TheSeatViewMountsTheCabAndItsInstrumentsFollowTheCar)
{
	Coche T;
	T.Subir();
	T.Ejecutar("mulvo.VistaAlVolante", {"asiento"});
	EXPECT_EQ(T.PC->AvisoActual, "Desde el asiento: el cuadro marca lo que lleva el coche");
	ASSERT_TRUE(T.PC->VistaAlVolanteActiva);
	AMulvoCabinaDelCoche* Cab = T.PC->CabinaMontada();
	ASSERT_NE(Cab, nullptr);
	// The cab's first mesh is its shell, made in the cab's own frame.
	TArray<UProceduralMeshComponent*> Mallas;
	Cab->GetComponents(Mallas);
	ASSERT_FALSE(Mallas.IsEmpty());
	ASSERT_NE(Mallas[0]->GetProcMeshSection(0), nullptr);
	EXPECT_EQ(size_t(Mallas[0]->GetProcMeshSection(0)->Posiciones.Num()), T.PC->VistaDelPuesto.Disposicion.Cuerpo.NumVertices());
	EXPECT_EQ(Mallas[0]->GetAttachParent(), Cab->GetRootComponent());
	EXPECT_TRUE(Mallas[0]->GetRelativeTransform().Equals(FTransform::Identity()));
	// The body's own meshes are hidden while the seat view lasts; the body actor itself stays.
	ASSERT_FALSE(T.Cuerpo()->GetMallas().IsEmpty());
	EXPECT_FALSE(T.Cuerpo()->GetMallas()[0]->IsVisible());
	EXPECT_FALSE(T.Cuerpo()->IsHidden());
	// The tachometer reads up to the car's own red line; the player sits at the eye point in the car's frame.
	EXPECT_EQ(Cab->Esferas()[1].FondoDeEscala, float(T.PC->Mecanica->RpmDeCorte));
	const FVector Centro(T.PC->CentroDelCoche.X, T.PC->CentroDelCoche.Y, 0.0);
	const FVector Ojo = T.Cuerpo()->GetActorTransform().TransformPosition(Centro + T.PC->VistaDelPuesto.Ojo);
	const AMulvoExplorador* Explorador = Cast<AMulvoExplorador>(T.PC->GetPawn());
	ASSERT_NE(Explorador, nullptr);
	EXPECT_NEAR(FVector::Dist(Explorador->GetCamara()->GetComponentLocation(), Ojo), 0.0, 1e-6);
	// Key off: needles at rest, every lamp dark. Key on with the engine stopped: battery and oil lamps lit.
	T.PC->Entradas.Llave = 0;
	T.PC->Entradas.Direccion = 0.5;
	T.PC->ActualizarSalpicadero();
	EXPECT_NEAR(Cab->GetAguja(0)->GetRelativeRotation().Roll, -135.0, 1e-6);
	for (int32 I = 0; I < 5; ++I)
	{
		float F = -1.f;
		EXPECT_TRUE(Cab->GetLuzDeTestigo(I)->GetScalarParameterValue(FName("Intensidad"), F));
		EXPECT_EQ(F, 0.f) << I;
	}
	EXPECT_NEAR(Cab->GetVolante()->GetRelativeRotation().Roll, 225.0 - 360.0, 1e-6); // half lock: 225 degrees
	T.PC->Mecanica->EnMarcha = T.PC->Mecanica->MotorTermicoEncendido = false;
	T.PC->Entradas.Llave = 1;
	T.PC->ActualizarSalpicadero();
	float Bateria = 0.f;
	Cab->GetLuzDeTestigo(0)->GetScalarParameterValue(FName("Intensidad"), Bateria);
	EXPECT_EQ(Bateria, 8.f);
	// A further piece hangs in the cab's frame at the transform given; without a cab there is none.
	mulvo::escena::geo::MallaGeo Pieza;
	Pieza.Caja({0, 0, 0}, {1, 1, 1}, mulvo::escena::geo::color_lineal(200, 200, 200));
	const FTransform Donde = AMulvoPlayerController::TransformadaDeVista(FVector(30.0, -20.0, 90.0), FRotator(0.0, 15.0, 0.0));
	UProceduralMeshComponent* Extra = T.PC->ComponenteDeMalla(Pieza, Donde);
	ASSERT_NE(Extra, nullptr);
	EXPECT_EQ(Extra->GetOwner(), Cab);
	EXPECT_EQ(Extra->GetAttachParent(), Cab->GetRootComponent());
	EXPECT_NEAR(FVector::Dist(Extra->GetRelativeLocation(), FVector(30.0, -20.0, 90.0)), 0.0, 1e-9);
	EXPECT_NEAR(Extra->GetRelativeTransform().Rotator().Yaw, 15.0, 1e-6);
	// The cab goes with the car, and away with the view.
	T.Cuerpo()->SetActorLocation(T.Cuerpo()->GetActorLocation() + FVector(500.0, 0.0, 0.0));
	T.PC->ActualizarSalpicadero();
	EXPECT_NEAR(FVector::Dist(Cab->GetActorLocation(), T.Cuerpo()->GetActorTransform().TransformPosition(Centro)), 0.0, 1e-6);
	T.Ejecutar("mulvo.VistaAlVolante", {"fuera"});
	EXPECT_EQ(T.PC->AvisoActual, "Vista desde fuera");
	EXPECT_EQ(T.PC->CabinaMontada(), nullptr);
	EXPECT_TRUE(T.Cuerpo()->GetMallas()[0]->IsVisible());
	EXPECT_EQ(T.PC->ComponenteDeMalla(Pieza, Donde), nullptr);

	// Open vehicles and too small a body get no cab.
	Coche Moto(1);
	Moto.Subir();
	Moto.Ejecutar("mulvo.VistaAlVolante", {"asiento"});
	EXPECT_EQ(Moto.PC->AvisoActual, "Desde el asiento no: Ciclomotor de 49 cc va al aire: no tiene cabina desde la que mirar");
	EXPECT_FALSE(Moto.PC->VistaAlVolanteActiva);
	EXPECT_EQ(T.PC->DescribirVistaAlVolante(3, 150, 49, 140).Motivo, "es demasiado pequeno para sentarse dentro");
}
