// Landmarks, field marks, ladders, crates and world objects: their shapes and collision.
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoHitoVida.h"
#include "Actores/MulvoHuella.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Actores/malla_de_cajas.h"
#include "Activos/mallas_de_vegetal.h"
#include "Activos/puntos_de_uso.h"
#include "Consola/MulvoVariables.h"
#include "Geo/malla_geo.h"
#include "Modelos/cuerpos.h"

#include "Console/ConsoleManager.h"
#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"

#include <gtest/gtest.h>

namespace
{
	// Owns a world for the length of a scope. Actors spawned from it should not be used after that
	// scope ends.
	struct FMundo
	{
		UWorld* W = NewObject<UWorld>();
		~FMundo() { delete W; }
	};

	// Bounds of one mesh section in the mesh's own frame. The section must exist, since it is read
	// without a null check; callers assert that first.
	FBox Limites(const UProceduralMeshComponent* M, int32 S)
	{
		FBox B;
		for (const FVector& P : M->GetProcMeshSection(S)->Posiciones) B += P;
		return B;
	}

	void EsperaVector(const FVector& A, const FVector& B, double Tol = 1e-3)
	{
		EXPECT_NEAR(A.X, B.X, Tol);
		EXPECT_NEAR(A.Y, B.Y, Tol);
		EXPECT_NEAR(A.Z, B.Z, Tol);
	}
}

TEST(HitoVidaTest, EachKindHasItsPostAndLight)
{
	struct Caso
	{
		uint8 Tipo;
		// Height and width are in cm, followed by the light's intensity and the green part of its
		// colour, which tells the lamps' hues apart.
		float Alto, Ancho, Intensidad, G;
	} Casos[] = {{0, 380, 35, 350, 0.75f}, {1, 520, 45, 500, 0.75f}, {2, 600, 35, 450, 0.35f}, {3, 280, 80, 600, 0.45f}, {7, 450, 35, 400, 0.8f}};
	for (const Caso& K : Casos)
	{
		FMundo M;
		AMulvoHitoVida* H = M.W->SpawnActor<AMulvoHitoVida>(FTransform());
		H->FijarTipo(EMulvoHitoTipo(K.Tipo));
		const FProcMeshSection* S = H->GetMalla()->GetProcMeshSection(0);
		ASSERT_NE(S, nullptr);
		// Four corners per face, shared with no other face, let each face keep its own flat
		// normal.
		EXPECT_EQ(S->Posiciones.Num(), 20); // five faces, no bottom
		EXPECT_TRUE(S->bColision);
		const FBox B = Limites(H->GetMalla(), 0);
		EsperaVector(B.Min, FVector(-K.Ancho / 2, -K.Ancho / 2, 0));
		EsperaVector(B.Max, FVector(K.Ancho / 2, K.Ancho / 2, K.Alto));
		EXPECT_FLOAT_EQ(H->GetLuz()->Intensity, K.Intensidad) << int(K.Tipo);
		EXPECT_FLOAT_EQ(H->GetLuz()->LightColor.G, K.G);
		// The lamp sits at 85 % of the post's height: 323 cm on the 380 cm one.
		EXPECT_NEAR(H->GetLuz()->GetRelativeLocation().Z, 0.85 * K.Alto, 1e-3);
		EXPECT_FALSE(H->GetMalla()->CastShadow);
		// Every face is wound to be seen from the side its normal points to (fronts run clockwise).
		for (int32 T = 0; T < S->Indices.Num(); T += 3)
		{
			const FVector &A = S->Posiciones[S->Indices[T]], &Bv = S->Posiciones[S->Indices[T + 1]], &C = S->Posiciones[S->Indices[T + 2]];
			// For a clockwise front the cross product of the two edges points into the solid, so
			// its dot product with the outward normal is negative. A face wound the other way
			// would give a positive value and be culled from outside.
			EXPECT_LT(FVector::DotProduct(FVector::CrossProduct(Bv - A, C - A), S->Normales[S->Indices[T]]), 0.0);
		}
	}
}

TEST(HuellaTest, HolesBlockOnlyTheWalkerAndSituationsWrapTheirMesh)
{
	FMundo M;
	mulvo::escena::geo::MallaGeo Forma;
	// The shape is 100 x 60 x 10 cm with its base at z = 0; the sizes expected for the situation's
	// box come from these numbers.
	Forma.Caja({-50, -30, 0}, {50, 30, 10}, mulvo::escena::geo::Blanco);
	AMulvoHuella* Hoyo = M.W->SpawnActor<AMulvoHuella>(FTransform());
	Hoyo->Construir(EMulvoHuella::Hoyo, Forma, 40.f);
	UBoxComponent* B = Hoyo->GetBloqueo();
	// A radius of 40 gives a box 80 cm square and 120 cm tall. With its underside at -20 it
	// reaches up to 100, high enough to stop a walker at the rim.
	EsperaVector(B->GetUnscaledBoxExtent() * 2.0, FVector(80, 80, 120));
	EXPECT_NEAR(B->GetRelativeLocation().Z - B->GetUnscaledBoxExtent().Z, -20, 1e-6);
	EXPECT_EQ(B->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	for (ECollisionChannel C : {ECollisionChannel::Visibility, ECollisionChannel::Camera, ECollisionChannel::WorldDynamic})
		EXPECT_EQ(B->GetCollisionResponseToChannel(C), ECollisionResponse::Ignore);
	EXPECT_EQ(B->GetCollisionResponseToChannel(ECollisionChannel::Pawn), ECollisionResponse::Block);
	// Mesh and blocker have opposite roles: the mesh lets the walker pass but catches visibility
	// traces, so aiming finds the drawn hole and not the invisible box.
	EXPECT_EQ(Hoyo->GetMalla()->GetCollisionResponseToChannel(ECollisionChannel::Pawn), ECollisionResponse::Ignore);
	EXPECT_EQ(Hoyo->GetMalla()->GetCollisionResponseToChannel(ECollisionChannel::Visibility), ECollisionResponse::Block);

	AMulvoHuella* Tocon = M.W->SpawnActor<AMulvoHuella>(FTransform());
	Tocon->Construir(EMulvoHuella::Tocon, Forma, 0.f);
	EXPECT_EQ(Tocon->GetBloqueo()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

	AMulvoHuella* Situacion = M.W->SpawnActor<AMulvoHuella>(FTransform());
	Situacion->Construir(EMulvoHuella::Situacion, Forma, 0.f);
	// Half the shape's size plus 20 cm on each side: 50 + 20, 30 + 20 and 5 + 20. The box is
	// centred on the shape, hence z = 5 below.
	EsperaVector(Situacion->GetBloqueo()->GetUnscaledBoxExtent(), FVector(70, 50, 25));
	EsperaVector(Situacion->GetBloqueo()->GetRelativeLocation(), FVector(0, 0, 5));
	// The reverse of a hole's box: it can be aimed at but does not hold a pawn back.
	EXPECT_EQ(Situacion->GetBloqueo()->GetCollisionResponseToChannel(ECollisionChannel::Visibility), ECollisionResponse::Block);
	EXPECT_EQ(Situacion->GetBloqueo()->GetCollisionResponseToChannel(ECollisionChannel::Pawn), ECollisionResponse::Ignore);

	AMulvoHuella* Vacia = M.W->SpawnActor<AMulvoHuella>(FTransform());
	// An empty shape has no bounds to wrap, so the box must not collide at all.
	Vacia->Construir(EMulvoHuella::Situacion, mulvo::escena::geo::MallaGeo(), 0.f);
	EXPECT_EQ(Vacia->GetBloqueo()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
}

TEST(EscaleraTest, ALadderLeansItsRailsAndRungsAndCentresItsBox)
{
	FMundo M;
	AMulvoEscalera* E = M.W->SpawnActor<AMulvoEscalera>(FTransform());
	E->Construir(200.f, false);
	const FProcMeshSection* S = E->GetMalla()->GetProcMeshSection(0);
	ASSERT_NE(S, nullptr);
	// Nine boxes of 24 corners: two rails, then seven rungs at the eighths of the height from 1/8
	// to 7/8.
	EXPECT_EQ(S->Posiciones.Num(), 9 * 24);
	// The drawn mesh does not collide; the box around the ladder does that work.
	EXPECT_FALSE(S->bColision);
	// The first rail's far end: its four corners sit around (53.6, -22, 200).
	FVector Centro;
	// Corners 4 to 7 are the second face of the first box, the rail's far end. Its lean is 0.268
	// of the length: 0.268 x 200 = 53.6.
	for (int32 I = 4; I < 8; ++I) Centro += S->Posiciones[I];
	EsperaVector(Centro * 0.25, FVector(53.6, -22, 200));
	// The first rung at an eighth of the height.
	FVector Peldano;
	// The first rung's corners follow the two rails, so they start at 2 x 24. Their average is the
	// rung's centre, an eighth of the way along the lean.
	for (int32 I = 2 * 24; I < 3 * 24; ++I) Peldano += S->Posiciones[I];
	EsperaVector(Peldano / 24.0, FVector(53.6 / 8, 0, 25));
	// Half the lean plus 5 cm in depth (26.8 + 5), the rail's offset plus 4 cm across (22 + 4) and
	// half the height.
	EsperaVector(E->GetCaja()->GetUnscaledBoxExtent(), FVector(31.8, 26, 100));
	// The mesh is built from the foot upwards, then shifted by half the lean and half the height
	// so that the actor's origin is the centre of the box. Physics and the foot point rely on
	// that.
	EsperaVector(E->GetMalla()->GetRelativeLocation(), FVector(-26.8, 0, -100));
	EXPECT_TRUE(E->GetActorEnableCollision());
	// Foot point: 0.134 L + 45 behind the facing, half the length down.
	E->SetActorLocation(FVector(100, 0, 100));
	// For 200 cm the offset is 26.8 + 45 = 71.8. The actor's centre is at z = 100, so half the
	// length down is the ground at 0.
	EsperaVector(E->PuntoDeSubida(), FVector(100 - 71.8, 0, 0));

	AMulvoEscalera* Fantasma = M.W->SpawnActor<AMulvoEscalera>(FTransform());
	Fantasma->Construir(120.f, true);
	// The second argument makes a preview ladder, whose whole actor has collision switched off.
	EXPECT_FALSE(Fantasma->GetActorEnableCollision());
}

TEST(EscaleraTest, AKickTopplesTheLadderOnce)
{
	FMundo M;
	AMulvoEscalera* E = M.W->SpawnActor<AMulvoEscalera>(FVector(0, 0, 100), FRotator());
	E->Construir(200.f, false);
	E->Caer(FVector(1, 1, 0));
	// The second kick comes from another direction and must add nothing: one impulse is recorded,
	// and it matches the first kick.
	E->Caer(FVector(0, 1, 0));
	UBoxComponent* C = E->GetCaja();
	EXPECT_TRUE(C->IsSimulatingPhysics());
	EXPECT_FLOAT_EQ(C->GetMass(), 7.f);
	ASSERT_EQ(C->Impulsos.Num(), 1);
	// The push along the facing is dropped: 1400 (0.4 (0, 1, 0) - (1, 0, 0)).
	EsperaVector(C->Impulsos[0].Impulso, FVector(-1400, 560, 0));
	// The push acts 90 cm above the centre, 10 cm below the top of a ladder standing from 0 to
	// 200, so it tips the ladder over instead of sliding it.
	EsperaVector(C->Impulsos[0].Punto, FVector(0, 0, 190));
}

TEST(BultoTest, CratesGrowAcrossThenUpAndWeighTheirLoad)
{
	struct Caso
	{
		uint8 Tipo;
		int32 N;
		// Half sizes with 6 cm per crate in Y and Z. Six crates stand three across and two high
		// (18, 12); a seventh starts a third layer (18, 18). A count of 0 is built as 1.
		FVector Mitad;
	} Casos[] = {{1, 6, {22.5, 18, 12}}, {1, 7, {22.5, 18, 18}}, {1, 1, {22.5, 6, 6}}, {1, 0, {22.5, 6, 6}}};
	for (const Caso& K : Casos)
	{
		FMundo M;
		AMulvoBulto* B = M.W->SpawnActor<AMulvoBulto>(FTransform());
		// With the last argument false the load is just shown: no physics and no collision.
		B->PonerCarga(K.Tipo, K.N, false);
		EsperaVector(B->GetCajaFisica()->GetUnscaledBoxExtent(), K.Mitad);
		EXPECT_GE(B->Cantidad, 1);
		EXPECT_FALSE(B->GetCajaFisica()->IsSimulatingPhysics());
		EXPECT_FALSE(B->GetActorEnableCollision());
		EXPECT_GT(B->GetMalla()->GetProcMeshSection(0)->Posiciones.Num(), 0);
	}
	FMundo M;
	// The turned and shifted start lets the transform check below notice a rebuild that resets the
	// actor's place or heading.
	AMulvoBulto* Agua = M.W->SpawnActor<AMulvoBulto>(FVector(10, 20, 30), FRotator(0, 40, 0));
	Agua->PonerCarga(2, 3, true);
	EXPECT_TRUE(Agua->GetCajaFisica()->IsSimulatingPhysics());
	// Three units of kind 2 weigh 30 kg, 10 kg each.
	EXPECT_FLOAT_EQ(Agua->GetCajaFisica()->GetMass(), 30.f);
	ASSERT_NE(Agua->GetCajaFisica()->GetPhysMaterialOverride(), nullptr);
	EXPECT_FLOAT_EQ(Agua->GetCajaFisica()->GetPhysMaterialOverride()->Restitution, 0.1f);
	// A new count rebuilds in place and keeps the physics.
	const FTransform Antes = Agua->GetActorTransform();
	Agua->FijarCantidad(1);
	EXPECT_TRUE(Agua->GetActorTransform().Equals(Antes));
	EXPECT_TRUE(Agua->GetCajaFisica()->IsSimulatingPhysics());
	EXPECT_EQ(Agua->Cantidad, 1);
	// Setting the count to 0 destroys the actor, whereas PonerCarga raises 0 to 1. Do not use the
	// pointer as a live crate afterwards.
	Agua->FijarCantidad(0);
	EXPECT_TRUE(Agua->IsActorBeingDestroyed());
}

TEST(MallaDeCajasTest, AQuadFacesItsNormalWhicheverWayItsCornersTurn)
{
	// The same square given counter-clockwise and clockwise seen from +z, and a wall facing -x.
	struct Caso { FVector Esquinas[4]; FVector Normal; FVector2D Tercera; };
	// Texture coordinates are in metres on the plane the normal faces: the third corner of the
	// wall, at y = 300 and z = 200, gets (3, 2).
	const Caso Casos[] = {
		{{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, {0, 0, 1}, {1, 1}},
		{{{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, {0, 0, 1}, {1, 1}},
		{{{0, 0, 0}, {0, 300, 0}, {0, 300, 200}, {0, 0, 200}}, {-1, 0, 0}, {3, 2}},
	};
	for (const Caso& K : Casos)
	{
		MallaDeCajas M;
		anadir_cuadrilatero(M, K.Esquinas, K.Normal, FLinearColor(1, 1, 1, 1));
		ASSERT_EQ(M.Posiciones.Num(), 4);
		ASSERT_EQ(M.Triangulos.Num(), 6);
		EXPECT_NEAR(M.UV0[2].X, K.Tercera.X, 1e-9);
		EXPECT_NEAR(M.UV0[2].Y, K.Tercera.Y, 1e-9);
		for (int32 T = 0; T < 6; T += 3)
		{
			const FVector &A = M.Posiciones[M.Triangulos[T]], &B = M.Posiciones[M.Triangulos[T + 1]], &C = M.Posiciones[M.Triangulos[T + 2]];
			// The same test must hold for both corner orders, so the quad has to pick its winding
			// from the given normal and not from the order of the corners.
			EXPECT_LT(FVector::DotProduct(FVector::CrossProduct(B - A, C - A), K.Normal), 0.0);
		}
	}
}

TEST(MallaDeCajasTest, ABoxHasSixOutwardFacesWithMetreUVs)
{
	MallaDeCajas M;
	M.AnadirCaja(FVector3f(0, 0, 0), FVector3f(200, 100, 50), FLinearColor(1, 0, 0, 1));
	ASSERT_EQ(M.Posiciones.Num(), 24);
	ASSERT_EQ(M.Triangulos.Num(), 36);
	// The order of the faces is part of the check: face F owns corners from 4F and indices from
	// 6F.
	const FVector Normales[6] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
	// The third corner of each face on the plane its normal faces most, in metres.
	const FVector2D Extremos[6] = {{2, 0.5}, {1, 0.5}, {0, 0.5}, {0, 0.5}, {2, 1}, {2, 0}};
	for (int32 F = 0; F < 6; ++F)
	{
		EXPECT_EQ(M.Normales[F * 4], Normales[F]);
		EXPECT_NEAR(M.UV0[F * 4 + 2].X, Extremos[F].X, 1e-9);
		EXPECT_NEAR(M.UV0[F * 4 + 2].Y, Extremos[F].Y, 1e-9);
		for (int32 T = F * 6; T < F * 6 + 6; T += 3)
		{
			const FVector &A = M.Posiciones[M.Triangulos[T]], &B = M.Posiciones[M.Triangulos[T + 1]], &C = M.Posiciones[M.Triangulos[T + 2]];
			EXPECT_LT(FVector::DotProduct(FVector::CrossProduct(B - A, C - A), Normales[F]), 0.0) << F;
		}
	}
}

// A gable roof: two slopes up to the ridge over the middle and two end triangles, every face seen from outside;
// a roof with no rise and no width gets the default normal, straight up.
TEST(MallaDeCajasTest, AGableRoofHasTwoSlopesMeetingAtTheRidgeAndTwoEnds)
{
	MallaDeCajas M;
	// The two footprint corners are given from high to low, so the roof must sort them itself;
	// otherwise its faces would turn inwards.
	anadir_tejado_a_dos_aguas(M, FVector2D(300, 100), FVector2D(-300, -100), 250, 325, FLinearColor(1, 1, 1, 1));
	ASSERT_EQ(M.Posiciones.Num(), 4 + 4 + 3 + 3);
	ASSERT_EQ(M.Triangulos.Num(), 3 * (2 * 2 + 2));
	// The ridge rises 75 over a half width of 100, so the slope is 125 long and its unit normals
	// are (0, -0.6, 0.8) and (0, 0.6, 0.8).
	const double S = 1.0 / std::sqrt(75.0 * 75.0 + 100.0 * 100.0);
	const FVector Normales[4] = {{0, -75 * S, 100 * S}, {0, 75 * S, 100 * S}, {-1, 0, 0}, {1, 0, 0}};
	// First corner and first triangle of each face: a slope has four corners and two triangles, an
	// end has three corners and one triangle.
	const int32 Primero[4] = {0, 4, 8, 11}, Triangulo[4] = {0, 2, 4, 5};
	for (int32 F = 0; F < 4; ++F)
	{
		EXPECT_NEAR(FVector::Dist(M.Normales[Primero[F]], Normales[F]), 0.0, 1e-9) << F;
		const int32 T = Triangulo[F] * 3;
		const FVector &A = M.Posiciones[M.Triangulos[T]], &B = M.Posiciones[M.Triangulos[T + 1]], &C = M.Posiciones[M.Triangulos[T + 2]];
		EXPECT_LT(FVector::DotProduct(FVector::CrossProduct(B - A, C - A), Normales[F]), 0.0) << F;
	}
	for (const FVector& P : M.Posiciones)
		EXPECT_TRUE(P.Z == 250.0 ? std::abs(P.Y) == 100.0 : P.Z == 325.0 && P.Y == 0.0) << P.Y << " " << P.Z;

	MallaDeCajas Plano;
	// Both footprint corners have y = 50 and the ridge is at eave height, so the slopes have zero
	// length and cannot yield a normal by division. Corners 0 and 4 start the two slopes.
	anadir_tejado_a_dos_aguas(Plano, FVector2D(0, 50), FVector2D(100, 50), 200, 200, FLinearColor(1, 1, 1, 1));
	EXPECT_EQ(Plano.Normales[0], FVector(0, 0, 1));
	EXPECT_EQ(Plano.Normales[4], FVector(0, 0, 1));
}

namespace
{
	// A world for objects built from plain boxes and shapes. The model switch is off meanwhile, so
	// section and corner counts do not depend on mounted assets, and it is set back to 1 at the
	// end.
	struct FObjetos : FMundo
	{
		FObjetos()
		{
			mulvo::consola::CVarModelosReales.Registrar();
			mulvo::consola::CVarModelosReales.AsVariable()->Set(0);
			// The list of use points is shared by the whole process, so entries left by earlier
			// cases are dropped first.
			purgar_puntos_de_uso();
		}
		~FObjetos() { mulvo::consola::CVarModelosReales.AsVariable()->Set(1); }
		AMulvoObjetoMundo* Objeto(EMulvoObjetoTipo T, const FVector& Donde = FVector(), const char* Nombre = "")
		{
			AMulvoObjetoMundo* O = W->SpawnActor<AMulvoObjetoMundo>(Donde, FRotator());
			O->Construir(T, Nombre, 3, "texto", 9);
			return O;
		}
	};
}

TEST(ObjetoMundoTest, RockVariantsFollowTheGlobalPosition)
{
	FObjetos F;
	struct Caso
	{
		FVector Donde, Origen;
		uint8 Especie;
	} Casos[] = {{{150, 0, 0}, {}, 1}, {{-150, 0, 0}, {}, 2}, {{0, 0, 0}, {150, 0, 0}, 1}};
	for (const Caso& K : Casos)
	{
		AMulvoObjetoMundo* O = F.W->SpawnActor<AMulvoObjetoMundo>(K.Donde, FRotator());
		// The origin must be set before the build, which picks the variant. Local x = 0 with
		// origin 150 gives the same rock as x = 150 with origin 0, so a rock keeps its shape when
		// the world's origin moves.
		O->OrigenGlobalCm = K.Origen;
		O->Construir(EMulvoObjetoTipo::Roca, "Roca", 0, "", 9);
		// The variant picks the rock's shape: compare with a rock built at the variant's own spot.
		AMulvoObjetoMundo* Patron = F.W->SpawnActor<AMulvoObjetoMundo>(FVector(100.0 * K.Especie, 0, 0), FRotator());
		Patron->Construir(EMulvoObjetoTipo::Roca, "Roca", 0, "", 9);
		// Comparing all corners, not just their count, tells apart variants built with the same
		// number of points.
		EXPECT_EQ(O->GetMalla()->GetProcMeshSection(0)->Posiciones, Patron->GetMalla()->GetProcMeshSection(0)->Posiciones);
		EXPECT_EQ(O->Solidez, EMulvoSolidez::Subible);
		// The shape is seen through the variant's generated mesh, with its levels of detail, at
		// the rock's scale; the hidden procedural shape is only the collider.
		const UStaticMeshComponent* Visto = nullptr;
		for (UActorComponent* C : O->GetComponents())
			if (UStaticMeshComponent* E = Cast<UStaticMeshComponent>(C)) Visto = E;
		ASSERT_NE(Visto, nullptr);
		EXPECT_EQ(Visto->GetStaticMesh(), MallaDeVegetalGenerada(3, K.Especie));
		EXPECT_GT(Visto->GetStaticMesh()->GetNumLODs(), 1);
		// The visible mesh is unscaled and shared, so its component carries the rock's 0.7.
		EXPECT_NEAR(Visto->GetComponentTransform().Scale3D.X, 0.7, 1e-6);
		EXPECT_TRUE(Visto->IsVisible());
		EXPECT_TRUE(Visto->CastShadow);
		EXPECT_FALSE(O->GetMalla()->IsVisible());
		EXPECT_FALSE(O->GetMalla()->CastShadow);
		EXPECT_EQ(O->GetMalla()->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	}
}

TEST(ObjetoMundoTest, SolidityAndCollisionFollowTheKind)
{
	FObjetos F;
	struct Caso
	{
		EMulvoObjetoTipo Tipo;
		EMulvoSolidez Solidez;
		// Expected responses to walkers and to moving objects. Beds and tables overlap both, a
		// family member overlaps walkers but blocks moving objects, and a mailbox blocks both.
		ECollisionResponse Peon, Dinamico;
	} Casos[] = {
		{EMulvoObjetoTipo::Cama, EMulvoSolidez::Cogible, ECollisionResponse::Overlap, ECollisionResponse::Overlap},
		{EMulvoObjetoTipo::Mesa, EMulvoSolidez::Cogible, ECollisionResponse::Overlap, ECollisionResponse::Overlap},
		{EMulvoObjetoTipo::Familiar, EMulvoSolidez::Roza, ECollisionResponse::Overlap, ECollisionResponse::Block},
		{EMulvoObjetoTipo::Buzon, EMulvoSolidez::Bloquea, ECollisionResponse::Block, ECollisionResponse::Block},
	};
	for (const Caso& K : Casos)
	{
		AMulvoObjetoMundo* O = F.Objeto(K.Tipo);
		EXPECT_EQ(O->Solidez, K.Solidez);
		EXPECT_EQ(O->Numero, 3);
		EXPECT_EQ(O->Texto, FString("texto"));
		UProceduralMeshComponent* M = O->GetMalla();
		// A family member's step aside starts from a begin-overlap notice, which needs these
		// events switched on.
		EXPECT_TRUE(M->bGenerateOverlapEvents);
		EXPECT_EQ(M->GetCollisionResponseToChannel(ECollisionChannel::Pawn), K.Peon);
		EXPECT_EQ(M->GetCollisionResponseToChannel(ECollisionChannel::WorldDynamic), K.Dinamico);
		EXPECT_EQ(M->GetCollisionResponseToChannel(ECollisionChannel::WorldStatic), ECollisionResponse::Block);
	}
}

TEST(ObjetoMundoTest, AnUnnamedFamilyMemberIsBuiltFromSeedSeven)
{
	FObjetos F;
	AMulvoObjetoMundo* O = F.Objeto(EMulvoObjetoTipo::Familiar);
	// The helper passes an empty name, whose hash is 0; such a person is built from seed 7
	// instead.
	const mulvo::escena::DescripcionDeCuerpo C = mulvo::escena::cuerpo_de_persona(7);
	ASSERT_EQ(O->GetMalla()->GetNumSections(), int32(C.Partes.size()));
	const auto& P = C.Partes[0];
	const FVector Primero = O->GetMalla()->GetProcMeshSection(0)->Posiciones[0];
	// Each body part becomes one section with its position already added to its corners, so the
	// section's first corner is the part's own corner plus the part's offset.
	EsperaVector(Primero, FVector(P.Geometria.Posiciones[0].X + P.Posicion.X, P.Geometria.Posiciones[0].Y + P.Posicion.Y,
	                              P.Geometria.Posiciones[0].Z + P.Posicion.Z), 1e-4);
	EXPECT_EQ(AMulvoObjetoMundo::StrHash(""), 0u);
	// Hashing ignores letter case, so a name written in capitals gives the same person.
	EXPECT_EQ(AMulvoObjetoMundo::StrHash("Abuela"), AMulvoObjetoMundo::StrHash("ABUELA"));
	EXPECT_NE(AMulvoObjetoMundo::StrHash("Abuela"), AMulvoObjetoMundo::StrHash("Abuelo"));
}

TEST(ObjetoMundoTest, TheBoxBusStopSeatsAt50cm)
{
	FObjetos F;
	AMulvoObjetoMundo* O = F.Objeto(EMulvoObjetoTipo::ParadaAutobus, FVector(1000, 0, 0));
	ASSERT_EQ(O->GetMalla()->GetNumSections(), 2);
	// The stop's first section holds six boxes and its second three, with 24 corners per box.
	EXPECT_EQ(O->GetMalla()->GetProcMeshSection(0)->Posiciones.Num(), 6 * 24);
	EXPECT_EQ(O->GetMalla()->GetProcMeshSection(1)->Posiciones.Num(), 3 * 24);
	const PuntoDeUso* Asiento = nullptr;
	// Use points of other objects may be in the shared list, so the seat is found by its owner.
	for (const PuntoDeUso& P : puntos_de_uso())
		if (P.Dueno.Get() == O) Asiento = &P;
	ASSERT_NE(Asiento, nullptr);
	EXPECT_FLOAT_EQ(Asiento->Altura, 50.f);
	// The seat's base is in world space: 31 cm from the stop's origin towards -X, the way the
	// sitter faces.
	EsperaVector(Asiento->Base, FVector(1000 - 31, 0, 0));
	EsperaVector(Asiento->Direccion, FVector(-1, 0, 0));
	// The pump and the taxi rank show their box rows.
	EXPECT_EQ(F.Objeto(EMulvoObjetoTipo::Surtidor)->GetMalla()->GetNumSections(), 2);
	EXPECT_EQ(F.Objeto(EMulvoObjetoTipo::ParadaTaxi)->GetMalla()->GetProcMeshSection(1)->Posiciones.Num(), 3 * 24);
	EXPECT_EQ(F.Objeto(EMulvoObjetoTipo::Interruptor)->GetMalla()->GetNumSections(), 1);
}

TEST(ObjetoMundoTest, AFamilyMemberStepsAsideFromItsAnchorOnlyForPawns)
{
	FObjetos F;
	F.W->IniciarJuego(nullptr);
	AMulvoObjetoMundo* O = F.Objeto(EMulvoObjetoTipo::Familiar, FVector(100, 0, 0));
	APawn* Peon = F.W->SpawnActor<APawn>(FVector(0, 0, 0), FRotator());
	AActor* Otro = F.W->SpawnActor<AActor>(FVector(0, 0, 0), FRotator());
	// An actor that is not a pawn, and a null one, must leave the family member where it stands.
	O->NotifyActorBeginOverlap(Otro);
	EsperaVector(O->GetActorLocation(), FVector(100, 0, 0));
	O->NotifyActorBeginOverlap(nullptr);
	O->NotifyActorBeginOverlap(Peon);
	// The step is 14 cm at right angles to the line from the pawn: along +X that line gives a side
	// of (0, -1, 0).
	EsperaVector(O->GetActorLocation(), FVector(100, -14, 0));
	// Measured from the anchor: again it is the same spot, not a drift.
	O->NotifyActorBeginOverlap(Peon);
	// The member now stands at (100, -14), so the side direction turns to (-14, -100), normalised.
	// Added to the anchor it gives about (98.06, -13.86); added to the current place, y would
	// drift to about -27.86.
	const FVector D = FVector(-14, -100, 0).GetSafeNormal();
	EsperaVector(O->GetActorLocation(), FVector(100, 0, 0) + D * 14.0);
	EXPECT_EQ(O->PosicionInicial, FVector(100, 0, 0));
	AMulvoObjetoMundo* Buzon = F.Objeto(EMulvoObjetoTipo::Buzon, FVector(50, 0, 0));
	// Other kinds of object ignore the overlap: the mailbox keeps its place.
	Buzon->NotifyActorBeginOverlap(Peon);
	EsperaVector(Buzon->GetActorLocation(), FVector(50, 0, 0));
}
