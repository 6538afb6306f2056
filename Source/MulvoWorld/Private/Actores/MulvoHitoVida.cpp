/*
 * Draws a coloured post with a lamp near its top, both chosen by the kind of marker. FijarTipo is
 * the way in: it takes the look from AspectoDeHito, has ConstruirPoste rebuild the mesh, and then
 * sets the lamp. Until it is called there is a light but no post. AnadirCara makes each side and
 * settles which way its triangles face.
 */
#include "Actores/MulvoHitoVida.h"

#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/materiales_de_superficie.h"

IMPLEMENT_MULVO_CLASS(AMulvoHitoVida, "MulvoHitoVida")

AMulvoHitoVida::AMulvoHitoVida()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	Malla->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Malla->SetCollisionObjectType(ECollisionChannel::WorldStatic);
	Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	// Lit from the start, before the kind sets its own colour and strength.
	Luz = CreateDefaultSubobject<UPointLightComponent>("Luz");
	Luz->SetupAttachment(Malla);
	Luz->SetIntensity(450.f);
	Luz->SetAttenuationRadius(900.f);
	Luz->SetCastShadows(false);
}

AMulvoHitoVida::~AMulvoHitoVida() = default;

namespace
{
	struct FAspectoDeHito
	{
		FLinearColor Color;
		float Alto, Ancho, Intensidad;
	};

	FAspectoDeHito AspectoDeHito(EMulvoHitoTipo Tipo)
	{
		switch (Tipo)
		{
		case EMulvoHitoTipo::Via: return {FLinearColor(0.2f, 0.75f, 1.0f, 1.0f), 380.f, 35.f, 350.f};
		case EMulvoHitoTipo::Asiento: return {FLinearColor(0.95f, 0.75f, 0.2f, 1.0f), 520.f, 45.f, 500.f};
		case EMulvoHitoTipo::Mirador: return {FLinearColor(0.85f, 0.35f, 1.0f, 1.0f), 600.f, 35.f, 450.f};
		case EMulvoHitoTipo::Campamento: return {FLinearColor(1.0f, 0.45f, 0.15f, 1.0f), 280.f, 80.f, 600.f};
		}
		// Reached by a kind with no case above, so every value gets a look.
		return {FLinearColor(0.2f, 0.8f, 0.4f, 1.0f), 450.f, 35.f, 400.f};
	}
}

void AMulvoHitoVida::FijarTipo(EMulvoHitoTipo Tipo)
{
	TipoDeHito = Tipo;
	const FAspectoDeHito A = AspectoDeHito(Tipo);
	ConstruirPoste(A.Color, A.Alto, A.Ancho);
	// The post is already up by now; without a lamp only the lighting is skipped.
	if (!Luz) return;
	Luz->SetLightColor(A.Color, true);
	Luz->SetIntensity(A.Intensidad);
	// At 85 per cent of the height: 323 for a post of 380.
	Luz->SetRelativeLocation(FVector(0, 0, 0.85 * A.Alto));
}

// The four corners must go round the face in order, since it is split along the line from the
// first to the third. N must point outwards.
void AMulvoHitoVida::AnadirCara(FProcMeshSection& S, const FVector (&E)[4], const FVector& N, const FLinearColor& Color)
{
	// Taken before the corners are added, so the indices point at this face's own vertices and not
	// at those of earlier faces.
	const int32 M = S.Posiciones.Num();
	for (const FVector& P : E)
	{
		S.Posiciones.Add(P);
		S.Normales.Add(N);
		S.UV0.Add(FVector2D(0, 0));
		S.Colores.Add(Color);
	}
	// Compares the corner order with N and picks the matching winding, so callers may list corners
	// either way round. For the side facing -y the product points to +y, against N, and the second
	// order is used.
	const FVector Giro = FVector::CrossProduct(E[2] - E[0], E[1] - E[0]);
	const int32 Orden[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
	for (int32 K : Orden[FVector::DotProduct(Giro, N) >= 0 ? 0 : 1]) S.Indices.Add(M + K);
}

void AMulvoHitoVida::ConstruirPoste(const FLinearColor& Color, float Alto, float Ancho)
{
	if (!Malla) return;
	// Ancho is the full width, halved here, and the base is at zero height, so the actor's
	// position is the foot of the post. The underside gets no face.
	const double H = Ancho * 0.5, Z = Alto;
	FProcMeshSection S;
	AnadirCara(S, {FVector(-H, -H, 0), FVector(H, -H, 0), FVector(H, -H, Z), FVector(-H, -H, Z)}, FVector(0, -1, 0), Color);
	AnadirCara(S, {FVector(H, -H, 0), FVector(H, H, 0), FVector(H, H, Z), FVector(H, -H, Z)}, FVector(1, 0, 0), Color);
	AnadirCara(S, {FVector(H, H, 0), FVector(-H, H, 0), FVector(-H, H, Z), FVector(H, H, Z)}, FVector(0, 1, 0), Color);
	AnadirCara(S, {FVector(-H, H, 0), FVector(-H, -H, 0), FVector(-H, -H, Z), FVector(-H, H, Z)}, FVector(-1, 0, 0), Color);
	AnadirCara(S, {FVector(-H, -H, Z), FVector(H, -H, Z), FVector(H, H, Z), FVector(-H, H, Z)}, FVector(0, 0, 1), Color);
	// Always section 0, so a change of kind replaces the post instead of adding a second one.
	Malla->CreateMeshSection_LinearColor(0, S.Posiciones, S.Indices, S.Normales, S.UV0, {}, {}, {}, S.Colores, {}, true, false);
	// A new material on each call, because the colour is part of it.
	Malla->SetMaterial(0, crear_material_de_superficie(9, this, Color, 0.75f, 0.15f, 0.5f));
	Malla->SetCastShadow(false);
	Malla->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
}
