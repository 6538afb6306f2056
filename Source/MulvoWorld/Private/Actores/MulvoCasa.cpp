/*
 * Sets up a house's components and swings its front door. The three door methods only choose a
 * target angle and switch the tick on; Tick moves AnguloDePuerta towards the target, has
 * ActualizarPuerta rebuild the leaf, and switches itself off on arrival. The same angle decides
 * whether the leaf collides, and HojaEntre answers for it while it does not.
 */
#include "Actores/MulvoCasa.h"

#include "Activos/ajustes_de_componentes.h"
#include "Actores/caja_en_arrays.h"
#include "Actores/malla_de_cajas.h"
#include "Actores/montar_muebles.h"
#include "Urbanismo/materiales_de_superficie.h"

#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_MULVO_CLASS(AMulvoCasa, "MulvoCasa")

AMulvoCasa::AMulvoCasa()
{
	using namespace mulvo::actores;
	// The door's tick swings it and switches itself off.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	ColisionCompleta(Malla);
	MallaPuerta = CreateDefaultSubobject<UProceduralMeshComponent>("MallaPuerta");
	MallaPuerta->SetupAttachment(Malla);
	ColisionCompleta(MallaPuerta);
	MallaEscalera = CreateDefaultSubobject<UProceduralMeshComponent>("MallaEscalera");
	MallaEscalera->SetupAttachment(Malla);
	SinColision(MallaEscalera);
	SinSombra(MallaEscalera);
	MallaMuebles = CreateDefaultSubobject<UProceduralMeshComponent>("MallaMuebles");
	MallaMuebles->SetupAttachment(Malla);
	ColisionCompleta(MallaMuebles);
	// All but the door, which swings, stay where the house stands: drawn in batches with their neighbours.
	for (UProceduralMeshComponent* C : {Malla, MallaEscalera, MallaMuebles}) C->SetMobility(EComponentMobility::Static);
	// Unseen and shadowless, yet given the same collision call as the house itself, and kept out
	// of navigation.
	Rampa = CreateDefaultSubobject<UBoxComponent>("Rampa");
	Rampa->SetupAttachment(Malla);
	ColisionCompleta(Rampa);
	Rampa->SetCanEverAffectNavigation(false);
	Rampa->SetHiddenInGame(true, true);
	SinSombra(Rampa);
	LuzInterior = CreateDefaultSubobject<UPointLightComponent>("LuzInterior");
	LuzInterior->SetupAttachment(Malla);
	LuzInterior->SetIntensity(280.f);
	LuzInterior->SetAttenuationRadius(700.f);
	LuzInterior->SetLightColor(FLinearColor(1.0f, 0.85f, 0.6f, 1.0f), true);
	LuzInterior->SetCastShadows(false);
	LuzInterior->bLuzPropia = true;
	LuzInterior->bUseInverseSquaredFalloff = true;
}

// Takes back, for Malla alone, the flag set in the constructor, so it has to come before the
// sections it is meant for are created.
void AMulvoCasa::MallaSinCocinadoAsincrono()
{
	if (Malla) Malla->bUseAsyncCooking = false;
}

void AMulvoCasa::AbrirPuerta()
{
	PuertaCerrada = false;
	AnguloObjetivo = 95.f;
	SetActorTickEnabled(true);
}

void AMulvoCasa::EntornarPuerta()
{
	// Also true while the door stands ajar, so it does not mean that the angle is zero.
	PuertaCerrada = true;
	// A toggle on the target, not on the present angle: from 0 it goes to 35, from 35 or 95 back
	// to 0.
	AnguloObjetivo = AnguloObjetivo <= 1.f ? 35.f : 0.f;
	SetActorTickEnabled(true);
}

void AMulvoCasa::CerrarPuerta()
{
	PuertaCerrada = true;
	AnguloObjetivo = 0.f;
	SetActorTickEnabled(true);
}

void AMulvoCasa::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// A negative step counts as zero. At 0.1 s a frame the door turns 17 degrees, so opening to 95
	// takes six frames.
	const float Paso = std::max(DeltaSeconds, 0.f) * 170.f; // degrees a second
	const float Objetivo = AnguloObjetivoDePuerta();
	// Clamped to the target from either side, so the door cannot overshoot and the test that stops
	// the tick is sure to be met.
	AnguloDePuerta = AnguloDePuerta >= Objetivo ? std::max(AnguloDePuerta - Paso, Objetivo) : std::min(AnguloDePuerta + Paso, Objetivo);
	ActualizarPuerta();
	if (std::abs(AnguloDePuerta - Objetivo) <= 1e-8f) SetActorTickEnabled(false);
}

// Tells whether the straight line from A to B passes through the open leaf, taken as a thin
// upright sheet. It answers false while the leaf has collision of its own.
bool AMulvoCasa::HojaEntre(const FVector& A, const FVector& B) const
{
	if (!MallaPuerta || MallaPuerta->GetCollisionEnabled() != ECollisionEnabled::NoCollision) return false;
	// The leaf as ActualizarPuerta builds it: from its hinge, turned by the door's angle, up to the lintel.
	const FTransform T = MallaPuerta->GetComponentTransform();
	const FVector Bisagra(Ancho / 2, AnchoDePuerta / 2 - 2, 0);
	const FVector Punta = Bisagra + FRotator(0, AnguloDePuerta, 0).Quaternion().RotateVector(FVector(0, -(AnchoDePuerta - 4), 0));
	// Both points are brought into the door's local space, where the hinge and the tip are given.
	const FVector P = T.InverseTransformPosition(A), Q = T.InverseTransformPosition(B);
	const double Rx = Q.X - P.X, Ry = Q.Y - P.Y, Sx = Punta.X - Bisagra.X, Sy = Punta.Y - Bisagra.Y;
	// Zero when the line runs parallel to the leaf seen from above, or straight up and down; there
	// is then no single crossing to divide for.
	const double Den = Rx * Sy - Ry * Sx;
	if (std::abs(Den) < 1e-9) return false;
	// U is how far along A to B the crossing lies, V how far from hinge to tip. A line that merely
	// ends on the leaf, with U at 0 or 1, does not count; the leaf's own edges do.
	const double Wx = Bisagra.X - P.X, Wy = Bisagra.Y - P.Y;
	const double U = (Wx * Sy - Wy * Sx) / Den, V = (Wx * Ry - Wy * Rx) / Den;
	if (U <= 0.0 || U >= 1.0 || V < 0.0 || V > 1.0) return false;
	const double Z = P.Z + (Q.Z - P.Z) * U;
	return Z >= NivelDelSuelo && Z <= NivelDelSuelo + AltoDePuerta;
}

void AMulvoCasa::ActualizarPuerta()
{
	if (!MallaPuerta) return;
	// The front wall's outer face is at x = Ancho / 2; the leaf hangs from a hinge at its +y edge.
	const float D = FondoDeCasa(), W = AnchoDePuerta, H = AltoDePuerta, Z = AlturaDeUmbral(), T = GrosorDeMuro;
	FProcMeshSection S;
	// The leaf is 2 short of the opening on each side: a width of 100 gives -48 to 48, with the
	// hinge at 48 and the handle around -28, on the far side from it.
	caja_en_arrays(S, FVector(D / 2 - 0.35f * T, 2 - W / 2, Z), FVector(D / 2 + 6, W / 2 - 2, Z + H - 4),
	               FLinearColor(0.55f, 0.32f, 0.14f, 1.f));
	caja_en_arrays(S, FVector(D / 2 + 6, -0.28f * W - 3, Z + 0.45f * H), FVector(D / 2 + 11, 3 - 0.28f * W, Z + 0.45f * H + 6),
	               FLinearColor(0.25f, 0.25f, 0.28f, 1.f));
	const FQuat Giro = FRotator(0, AnguloDePuerta, 0).Quaternion();
	const FVector Bisagra(D / 2, W / 2 - 2, 0);
	// The vertices are turned, not the component, whose transform therefore stays that of the
	// closed door. Normals and tangents are directions, so they turn without the hinge offset.
	for (FVector& P : S.Posiciones) P = Bisagra + Giro.RotateVector(P - Bisagra);
	for (FVector& N : S.Normales) N = Giro.RotateVector(N);
	for (FProcMeshTangent& Tg : S.Tangentes) Tg.TangentX = Giro.RotateVector(Tg.TangentX);
	// From 5 degrees on the leaf stops colliding, so it neither pushes nor blocks anyone as it
	// swings.
	MallaPuerta->SetCollisionEnabled(AnguloDePuerta < 5.f ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision);
	S.bColision = true;
	MallaPuerta->CrearSeccion(0, std::move(S));
	// Made once and kept, since this method runs on every frame of a swing.
	if (!MaterialPuerta) MaterialPuerta = de_una_cara(crear_material_de_superficie(3, this, FLinearColor(1.f, 1.f, 1.f, 1.f), 0.85f, 0.f, 1.f));
	MallaPuerta->SetMaterial(0, MaterialPuerta);
	MallaPuerta->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	MallaPuerta->SetVisibility(true);
}

AMulvoCasa::~AMulvoCasa() = default;
