// The actors that move by themselves: the house door, the aircraft's propellers,
// lamps and cockpit, the building-site crane.
#include "Aviacion/MulvoAeronave.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"

#include "Framework/World.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>

// Stands in for the aircraft's builder: parts, lamps and the cockpit.
struct FPruebaDeAeronave
{
	// Borrowed from the world that spawned it. The parts and lamps made below are created with
	// this actor as their outer.
	AMulvoAeronave* A;

	// Parts, types and axes are parallel arrays read by the same index, so the three must grow
	// together. The part is placed before it is registered.
	UProceduralMeshComponent* Pieza(uint8 Tipo, const FVector& Eje, const FVector& Donde = FVector())
	{
		auto* C = NewObject<UProceduralMeshComponent>(A);
		C->SetupAttachment(A->GetRaiz());
		C->SetRelativeLocation(Donde);
		C->RegisterComponent();
		A->Piezas.Add(C);
		A->TiposDePieza.Add(Tipo);
		A->EjesDePieza.Add(Eje);
		return C;
	}
	// Lamps and their types are likewise paired by index.
	UPointLightComponent* Luz(uint8 Tipo)
	{
		auto* L = NewObject<UPointLightComponent>(A);
		L->SetupAttachment(A->GetRaiz());
		L->RegisterComponent();
		A->Luces.Add(L);
		A->TiposDeLuz.Add(Tipo);
		return L;
	}
	// Builds the cockpit already hidden, so that the first switch to the inside view has something
	// to reveal. The lever and the control are bare pivots; what hangs from them has to follow
	// their visibility.
	void Cabina()
	{
		A->Cabina = NewObject<UProceduralMeshComponent>(A);
		A->Esferas = NewObject<UProceduralMeshComponent>(A);
		auto* Palanca = NewObject<USceneComponent>(A);
		auto* Mando = NewObject<USceneComponent>(A);
		for (USceneComponent* C : {static_cast<USceneComponent*>(A->Cabina), static_cast<USceneComponent*>(A->Esferas), Palanca, Mando})
		{
			C->SetupAttachment(A->GetRaiz());
			C->SetVisibility(false, true);
		}
		A->PivotesPalanca.Add(Palanca);
		A->PiezasDeMando.Add(Mando);
	}
	UProceduralMeshComponent* GetCabina() const { return A->Cabina; }
	UProceduralMeshComponent* GetEsferas() const { return A->Esferas; }
	USceneComponent* GetMando() const { return A->PiezasDeMando[0]; }
	USceneComponent* GetPalanca() const { return A->PivotesPalanca[0]; }
};

namespace
{
	// Finds a component by its exact name; the result is null when there is none or when it is not
	// a scene component.
	USceneComponent* Llamado(const AActor* A, const char* Nombre)
	{
		for (UActorComponent* C : A->GetComponents())
			if (C->GetName() == Nombre) return Cast<USceneComponent>(C);
		return nullptr;
	}

	bool Bloquea(const AMulvoCasa* Casa) { return Casa->GetMallaPuerta()->GetCollisionEnabled() == ECollisionEnabled::QueryAndPhysics; }

	// Deletes the world when the test ends, also when a failed ASSERT returns early.
	struct FMundo
	{
		UWorld* W = NewObject<UWorld>();
		~FMundo() { delete W; }
	};
}

TEST(PuertaDeCasaTest, AClosingDoorSwingsAt170DegreesASecondAndBlocksOnlyWhenNearlyShut)
{
	FMundo M;
	AMulvoCasa* Casa = M.W->SpawnActor<AMulvoCasa>(FTransform());
	Casa->AnguloDePuerta = Casa->AnguloObjetivo = 95.f;
	// The angle was written directly, so the leaf and its collision must be brought into line with
	// it before the first check.
	Casa->ActualizarPuerta();
	EXPECT_FALSE(Bloquea(Casa));
	// Ticking is switched off first so that the check below proves that the closing order turned
	// it on.
	Casa->SetActorTickEnabled(false);
	Casa->CerrarPuerta();
	// The door counts as shut as soon as the order is given, while the leaf is still at 95
	// degrees.
	EXPECT_TRUE(Casa->PuertaCerrada);
	EXPECT_EQ(Casa->AnguloObjetivo, 0.f);
	ASSERT_TRUE(Casa->IsActorTickEnabled());

	// Frames of 10 ms: 95 / 170 s is 55.9 frames, so the door arrives on the 56th.
	int32 Fotogramas = 0;
	float Antes = Casa->AnguloDePuerta;
	// The limit makes a door that never arrives fail the test instead of hanging it.
	while (Casa->IsActorTickEnabled() && Fotogramas < 1000)
	{
		Casa->Tick(0.01f);
		++Fotogramas;
		// A frame moves 170 x 0.01 = 1.7 degrees, and the last one only what is left: after 55
		// frames the door has turned 93.5, so the 56th covers 1.5 and does not overshoot.
		EXPECT_NEAR(Antes - Casa->AnguloDePuerta, std::min(1.7f, Antes), 1e-4f) << Fotogramas;
		// Collision comes back below 5 degrees: after 52 frames the leaf is at 6.6 and still lets
		// people through, after 53 it is at 4.9 and blocks.
		EXPECT_EQ(Bloquea(Casa), Casa->AnguloDePuerta < 5.f) << Casa->AnguloDePuerta;
		Antes = Casa->AnguloDePuerta;
	}
	EXPECT_EQ(Fotogramas, 56);
	EXPECT_EQ(Casa->AnguloDePuerta, 0.f);
	EXPECT_TRUE(Bloquea(Casa));

	// Shut, the leaf fills the opening just outside the front wall's face at x = 400.
	const FProcMeshSection* S = Casa->GetMallaPuerta()->GetProcMeshSection(0);
	ASSERT_NE(S, nullptr);
	EXPECT_TRUE(S->bColision);
	EXPECT_EQ(S->Posiciones.Num(), 48); // leaf and handle, six faces of four vertices each
	EXPECT_NEAR(S->Limites.Min.X, 400 - 0.35 * 25, 1e-4);
	EXPECT_NEAR(S->Limites.Max.X, 411, 1e-4);
	EXPECT_NEAR(S->Limites.Min.Y, -78, 1e-4);
	EXPECT_NEAR(S->Limites.Max.Y, 78, 1e-4);
	EXPECT_NEAR(S->Limites.Min.Z, 140, 1e-4);
	EXPECT_NEAR(S->Limites.Max.Z, 140 + 210 - 4, 1e-4);
	EXPECT_NE(Casa->GetMallaPuerta()->GetMaterial(0), nullptr);
	EXPECT_TRUE(Casa->GetMallaPuerta()->IsVisible());
}

TEST(PuertaDeCasaTest, TheDoorTurnsAboutItsHingeAndStandsStillOnANegativeFrame)
{
	FMundo M;
	AMulvoCasa* Casa = M.W->SpawnActor<AMulvoCasa>(FTransform());
	Casa->AbrirPuerta();
	EXPECT_FALSE(Casa->PuertaCerrada);
	EXPECT_EQ(Casa->AnguloObjetivo, 95.f);
	// A negative frame must not move the door past its shut position, nor make it look arrived: it
	// keeps ticking because the target is still 95.
	Casa->Tick(-0.5f);
	EXPECT_EQ(Casa->AnguloDePuerta, 0.f);
	EXPECT_TRUE(Casa->IsActorTickEnabled());
	// At 170 degrees a second this frame turns the leaf exactly 90 degrees, short of the target.
	Casa->Tick(90.f / 170.f);
	EXPECT_NEAR(Casa->AnguloDePuerta, 90.f, 1e-4f);
	// At 90 degrees the leaf stands out from the hinge at (400, 78), along +x.
	const FBox& L = Casa->GetMallaPuerta()->GetProcMeshSection(0)->Limites;
	EXPECT_NEAR(L.Min.X, 400, 1e-3);
	// The shut leaf runs 156 from the hinge towards -Y; a quarter turn sends that length to +X. In
	// the same way the 8.75 it had behind the wall face now lies on the lower Y side.
	EXPECT_NEAR(L.Max.X, 400 + 156, 1e-3);
	EXPECT_NEAR(L.Min.Y, 78 - 0.35 * 25, 1e-3);
	EXPECT_NEAR(L.Max.Y, 78 + 11, 1e-3); // the handle, now on the outer side
	EXPECT_FALSE(Bloquea(Casa));
}

TEST(PuertaDeCasaTest, ADoorAtItsTargetRebuildsOnceAndStopsTicking)
{
	FMundo M;
	AMulvoCasa* Casa = M.W->SpawnActor<AMulvoCasa>(FTransform());
	Casa->SetActorTickEnabled(true);
	// The version shows that the mesh was rebuilt even though the angle did not change.
	const uint64 Version = Casa->GetMallaPuerta()->GetVersion();
	Casa->Tick(1.f / 60.f);
	EXPECT_GT(Casa->GetMallaPuerta()->GetVersion(), Version);
	EXPECT_FALSE(Casa->IsActorTickEnabled());
	EXPECT_NE(Casa->GetMallaPuerta()->GetProcMeshSection(0), nullptr);
}

TEST(PuertaDeCasaTest, AjarAndShutAlternate)
{
	FMundo M;
	AMulvoCasa* Casa = M.W->SpawnActor<AMulvoCasa>(FTransform());
	// An order given as a pointer to a method, with the target and the shut flag expected after
	// it.
	struct Paso { void (AMulvoCasa::*Orden)(); float Objetivo; bool bCerrada; };
	// EntornarPuerta goes to 35 when the target is 0 and back to 0 from 35 or 95. No frame runs
	// between orders, so the angle itself stays at 0 and the choice can depend only on the target.
	// An ajar door still counts as shut.
	for (const Paso P : {Paso{&AMulvoCasa::EntornarPuerta, 35.f, true}, Paso{&AMulvoCasa::EntornarPuerta, 0.f, true},
	                     Paso{&AMulvoCasa::AbrirPuerta, 95.f, false}, Paso{&AMulvoCasa::EntornarPuerta, 0.f, true},
	                     Paso{&AMulvoCasa::EntornarPuerta, 35.f, true}, Paso{&AMulvoCasa::CerrarPuerta, 0.f, true}})
	{
		Casa->SetActorTickEnabled(false);
		(Casa->*P.Orden)();
		EXPECT_EQ(Casa->AnguloObjetivo, P.Objetivo);
		EXPECT_EQ(Casa->PuertaCerrada, P.bCerrada);
		EXPECT_TRUE(Casa->IsActorTickEnabled());
	}
}

TEST(AeronaveTest, PropellersTurnTwiceASecondAtIdleAndStayWithinOneTurn)
{
	FMundo M;
	FPruebaDeAeronave P{M.W->SpawnActor<AMulvoAeronave>(FTransform())};
	UProceduralMeshComponent* Fija = P.Pieza(0, FVector(1, 0, 0));
	// The axis is deliberately not of unit length; the turn must still come out as a pure
	// rotation, without scaling the blade.
	UProceduralMeshComponent* Helice = P.Pieza(7, FVector(2, 0, 0), FVector(300, 0, 50));
	P.A->Regimen = 0.f;
	P.A->Tick(0.25f);
	// Idle is two turns a second, 720 degrees, so a quarter of a second gives 180 and the blade
	// points the opposite way.
	EXPECT_NEAR(P.A->AnguloDeHelice, 180.f, 1e-4f);
	const FVector Pala = Helice->GetRelativeTransform().Rotation.RotateVector(FVector(0, 1, 0));
	EXPECT_NEAR(Pala.Y, -1.0, 1e-6);
	EXPECT_EQ(Helice->GetRelativeLocation(), FVector(300, 0, 50));
	EXPECT_EQ(Fija->GetRelativeTransform().Rotation.RotateVector(FVector(0, 1, 0)), FVector(0, 1, 0));

	// Full throttle: 27 turns a second, the angle kept modulo 360 (20 minutes of frames).
	P.A->Regimen = 1.f;
	P.A->AnguloDeHelice = 359.f;
	P.A->Tick(1.f / 60.f);
	// 27 turns a second is 162 degrees in this frame: 359 + 162 = 521, less a full turn is 161.
	EXPECT_NEAR(P.A->AnguloDeHelice, 161.f, 1e-3f);
	for (int32 I = 0; I < 72000; ++I) P.A->Tick(1.f / 60.f);
	EXPECT_GE(P.A->AnguloDeHelice, 0.f);
	EXPECT_LT(P.A->AnguloDeHelice, 360.f);
	const float Antes = P.A->AnguloDeHelice;
	P.A->Tick(0.001f);
	// Without the wrap the angle would pass 11 million degrees, where a float can only hold whole
	// degrees and this step of 27 x 360 x 0.001 = 9.72 would be rounded. Adding 360 before fmod
	// keeps the difference positive if the angle wraps in this frame.
	EXPECT_NEAR(std::fmod(P.A->AnguloDeHelice - Antes + 360.f, 360.f), 9.72f, 1e-3f); // still steps by fractions of a degree
}

TEST(AeronaveTest, BeaconsFlashOnceASecondAndStrobesTwiceEvery1_2Seconds)
{
	FMundo M;
	struct Caso { float Inicio, Paso; bool bFaro, bEstrobo; };
	// The lamps are judged at start plus step, so time advances before they are set. The strobe is
	// lit at 0.03 and 0.17 and dark at 0.12, 0.15 and 0.2; at 5.05 it is 0.25 into its fifth
	// cycle, dark, while the beacon is just starting its second.
	for (const Caso C : {Caso{5.f, 0.05f, true, false}, Caso{5.f, 0.2f, false, false}, Caso{0.f, 0.17f, false, true},
	                     Caso{0.f, 0.15f, false, false}, Caso{0.f, 0.2f, false, false}, Caso{0.f, 0.03f, true, true},
	                     Caso{0.f, 0.12f, false, false}})
	{
		FPruebaDeAeronave P{M.W->SpawnActor<AMulvoAeronave>(FTransform())};
		UPointLightComponent* Faro = P.Luz(3);
		UPointLightComponent* Estrobo = P.Luz(4);
		UPointLightComponent* Posicion = P.Luz(0);
		// The steady lamp gets an intensity of its own, which the tick must leave alone.
		Posicion->SetIntensity(40.f);
		P.A->Tiempo = C.Inicio;
		P.A->Tick(C.Paso);
		EXPECT_EQ(Faro->Intensity, C.bFaro ? 400.f : 0.f) << C.Inicio + C.Paso;
		EXPECT_EQ(Estrobo->Intensity, C.bEstrobo ? 2000.f : 0.f) << C.Inicio + C.Paso;
		EXPECT_EQ(Posicion->Intensity, 40.f);
	}
}

TEST(AeronaveTest, TheCockpitViewHidesTheFixedOutsidePartsOnly)
{
	FMundo M;
	FPruebaDeAeronave P{M.W->SpawnActor<AMulvoAeronave>(FTransform())};
	UProceduralMeshComponent* Fuselaje = P.Pieza(0, FVector());
	// A child of the fuselage that is not in the list of parts: it can only disappear if hiding
	// reaches the children.
	auto* Remache = NewObject<UProceduralMeshComponent>(P.A);
	Remache->SetupAttachment(Fuselaje);
	UProceduralMeshComponent* Helice = P.Pieza(7, FVector(1, 0, 0));
	UProceduralMeshComponent* Aleron = P.Pieza(1, FVector(0, 1, 0));
	UProceduralMeshComponent* Tren = P.Pieza(8, FVector(0, 1, 0));
	P.Cabina();
	// Hung from the control and hidden by itself, so showing the cockpit has to reach it through
	// its parent.
	auto* Palo = NewObject<UProceduralMeshComponent>(P.A);
	Palo->SetupAttachment(P.GetMando());
	Palo->SetVisibility(false);
	// Going in, out and in again checks that both directions undo each other.
	for (bool bDentro : {true, false, true})
	{
		P.A->MostrarCabina(bDentro);
		EXPECT_EQ(Fuselaje->IsVisible(), !bDentro);
		EXPECT_EQ(Remache->IsVisible(), !bDentro);
		for (const UProceduralMeshComponent* C : {Helice, Aleron, Tren}) EXPECT_TRUE(C->IsVisible());
		for (const USceneComponent* C : std::initializer_list<const USceneComponent*>{P.GetCabina(), P.GetEsferas(), P.GetMando(), P.GetPalanca(), Palo})
			EXPECT_EQ(C->IsVisible(), bDentro);
	}
}

TEST(GruaDelEdificioTest, TheArmRocksOnlyWhileTheCraneHasWork)
{
	FMundo M;
	struct Caso { bool bTareas; uint8 EsObra; };
	for (const Caso C : {Caso{false, 0}, Caso{false, 1}, Caso{true, 0}, Caso{true, 1}})
	{
		AMulvoEdificio* E = M.W->SpawnActor<AMulvoEdificio>(FTransform());
		USceneComponent* Grua = Llamado(E, "PivoteGrua");
		USceneComponent* Brazo = Llamado(E, "PivoteBrazo");
		ASSERT_TRUE(Grua && Brazo);
		E->EsObra = C.EsObra;
		// One default task is enough to count as work for the crane.
		if (C.bTareas) E->TareasDeGrua.resize(1);
		// 45 frames at 30 a second add up to 1.5 seconds of site time, which advances in all four
		// cases, with work or without.
		for (int32 I = 0; I < 45; ++I) E->Tick(1.f / 30.f);
		EXPECT_NEAR(E->TiempoDeObra, 1.5f, 1e-4f);
		const FRotator G = Grua->GetRelativeRotation(), B = Brazo->GetRelativeRotation();
		// The crane turns only when it has tasks and EsObra is 0; with EsObra at 1 its yaw stays
		// at 0 even with a task.
		EXPECT_NEAR(G.Yaw, C.bTareas && C.EsObra == 0 ? 90.0 : 0.0, 1e-4);
		EXPECT_NEAR(G.Pitch, 0.0, 1e-4);
		EXPECT_NEAR(B.Pitch, C.bTareas ? 18.0 * std::sin(1.05 * double(E->TiempoDeObra)) - 18.0 : 0.0, 1e-3);
		EXPECT_NEAR(B.Yaw, 0.0, 1e-4);
	}
}
