/*
 * Builds a leaning ladder out of bars, inside a box that does the colliding, and can knock it
 * over. Construir lays the bars out from the foot and then shifts the mesh so that the actor's
 * position is the middle of the ladder. Caer and PuntoDeSubida both count on that position and on
 * the Longitud stored there.
 */
#include "Actores/MulvoEscalera.h"

#include "Actores/MulvoBulto.h"
#include "Activos/activos_reales.h"

#include "Physics/ShapeComponents.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/materiales_de_superficie.h"

IMPLEMENT_MULVO_CLASS(AMulvoEscalera, "MulvoEscalera")

AMulvoEscalera::AMulvoEscalera()
{
	PrimaryActorTick.bCanEverTick = false;
	Caja = CreateDefaultSubobject<UBoxComponent>("Caja");
	RootComponent = Caja;
	Caja->SetCollisionProfileName("BlockAllDynamic", true);
	// The walker climbs the ladder rather than bumping into it.
	Caja->SetCollisionResponseToChannel(ECollisionChannel::Pawn, ECollisionResponse::Ignore);
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	Malla->SetupAttachment(Caja);
	Malla->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

AMulvoEscalera::~AMulvoEscalera() = default;

// To be called after Construir, which sets slot 0 back to the ordinary material.
void AMulvoEscalera::MarcarValida(bool bValida)
{
	// This preview's own pair, made together on first use and shared by every preview of its kind.
	static UMaterialInstanceDynamic* const Pareja[2] = {
		crear_material_de_superficie(13, GetTransientPackage(), ColorDePrevisualizacionValida, 0.6f, 0.f, 1.f),
		crear_material_de_superficie(13, GetTransientPackage(), ColorDePrevisualizacionInvalida, 0.6f, 0.f, 1.f),
	};
	if (Malla) Malla->SetMaterial(0, Pareja[bValida ? 0 : 1]);
}

// Adds a square bar from P to Q, Ancho thick. The side direction comes from a cross product with
// straight up, so the bar must not be vertical or of no length: the rails lean and the rungs lie
// flat.
void AMulvoEscalera::AnadirBarra(FProcMeshSection& S, const FVector& P, const FVector& Q, float Ancho, const FLinearColor& Color)
{
	const FVector A = (Q - P).GetSafeNormal();
	const FVector Lado = FVector::CrossProduct(A, FVector(0, 0, 1)).GetSafeNormal();
	const FVector H = Lado * (Ancho * 0.5);
	const FVector C = FVector::CrossProduct(Lado, A) * (Ancho * 0.5);
	// Corners 0 to 3 go round the P end, 4 to 7 round the Q end in the same order.
	const FVector E[8] = {P - H - C, P + H - C, P + H + C, P - H + C, Q - H - C, Q + H - C, Q + H + C, Q - H + C};
	static constexpr int32 Caras[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
	for (const auto& K : Caras)
	{
		// Each face has four vertices of its own, 24 a bar, so that the edges stay sharp instead
		// of sharing a normal.
		const FVector N = FVector::CrossProduct(E[K[1]] - E[K[0]], E[K[2]] - E[K[0]]).GetSafeNormal();
		const int32 M = S.Posiciones.Num();
		for (int32 I : K)
		{
			S.Posiciones.Add(E[I]);
			S.Normales.Add(N);
			S.Colores.Add(Color);
		}
		for (int32 D : {0, 2, 1, 0, 3, 2}) S.Indices.Add(M + D);
	}
}

void AMulvoEscalera::Construir(float L, bool bSinColisionAlgo)
{
	Longitud = L;
	// L is the upright height; the top lies 0.268 of it forward, a lean of about 15 degrees.
	const double B = 0.268 * L;
	const FLinearColor Color(0.75f, 0.77f, 0.8f, 1.0f);
	FProcMeshSection S;
	for (double Y : {-22.0, 22.0}) AnadirBarra(S, FVector(0, Y, 0), FVector(B, Y, L), 5.f, Color);
	for (int32 I = 1; I <= 7; ++I)
	{
		// Seven rungs at eighths of the height: for 400, from 50 up to 350, none at either end.
		const double F = I / 8.0;
		AnadirBarra(S, FVector(F * B, -22, F * L), FVector(F * B, 22, F * L), 3.5f, Color);
	}
	if (Malla)
	{
		Malla->ClearAllMeshSections();
		Malla->CreateMeshSection_LinearColor(0, S.Posiciones, S.Indices, S.Normales, {}, {}, {}, {}, S.Colores, {}, false, false);
		Malla->SetMaterial(0, MaterialDeCuerpos());
		// Brings the middle of the ladder to the centre of the box.
		Malla->SetRelativeLocation(FVector(-B * 0.5, 0, -L * 0.5));
	}
	if (Caja) Caja->SetBoxExtent(FVector(B * 0.5 + 5, 26, L * 0.5));
	bSinColision = bSinColisionAlgo;
	if (bSinColisionAlgo) SetActorEnableCollision(false);
}

void AMulvoEscalera::Caer(const FVector& Empuje)
{
	// The ladder falls once; further pushes are ignored.
	if (bCaida) return;
	bCaida = true;
	if (!Caja) return;
	Caja->SetCollisionProfileName("PhysicsActor", true);
	Caja->SetSimulatePhysics(true);
	Caja->SetMassOverrideInKg(7.f);
	const FVector F = RootComponent ? GetActorForwardVector() : FVector(1, 0, 0);
	// Only the part of the push across the ladder's forward direction is kept. A push straight
	// along it leaves zero, and the ladder simply goes over backwards.
	const FVector D = (Empuje - F * FVector::DotProduct(Empuje, F)).GetSafeNormal();
	const FVector P = GetActorLocation();
	// Applied near the top, 0.45 of the length above the middle, so that it tips the ladder and
	// does not just slide it.
	Caja->AddImpulseAtLocation((D * 0.4 - F) * 1400.0, FVector(P.X, P.Y, P.Z + 0.45 * Longitud));
}

FVector AMulvoEscalera::PuntoDeSubida() const
{
	const FVector F = RootComponent ? GetActorForwardVector() : FVector(1, 0, 0);
	// The foot lies half the lean, 0.134 of the length, behind the middle, and the climber stands
	// 45 further back: for 300, that is 85.2 back and 150 down.
	const double K = 0.134 * Longitud + 45.0;
	const FVector P = GetActorLocation();
	return FVector(P.X - K * F.X, P.Y - K * F.Y, P.Z - K * F.Z - 0.5 * Longitud);
}
