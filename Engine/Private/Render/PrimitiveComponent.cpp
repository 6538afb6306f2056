/*
 * Keeps a component's collision settings and its material overrides. A profile name is translated
 * into a collision mode, an object type and one response per channel, while a newly built
 * component blocks every channel. The base line trace reports no hit, so a component that can be
 * hit has to override it.
 */
#include "Render/PrimitiveComponent.h"

IMPLEMENT_MULVO_CLASS(UPrimitiveComponent, "PrimitiveComponent")

bool UPrimitiveComponent::LineTraceComponent(FHitResult&, const FVector&, const FVector&, const FCollisionQueryParams&) const { return false; }

UPrimitiveComponent::UPrimitiveComponent() { SetCollisionResponseToAllChannels(ECollisionResponse::Block); }

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse R)
{
	for (auto& X : Respuestas) X = R;
}

void UPrimitiveComponent::SetCollisionProfileName(FName NuevoPerfil, bool)
{
	// The name is stored before it is matched, whatever its case. One that matches no branch
	// changes only this field: mode, object type and responses stay as they were.
	Perfil = NuevoPerfil;
	const FString P = NuevoPerfil.ToString();
	if (P.Equals("NoCollision", ESearchCase::IgnoreCase))
	{
		Colision = ECollisionEnabled::NoCollision;
		SetCollisionResponseToAllChannels(ECollisionResponse::Ignore);
	}
	else if (P.Equals("BlockAll", ESearchCase::IgnoreCase))
	{
		Colision = ECollisionEnabled::QueryAndPhysics;
		TipoDeObjeto = ECollisionChannel::WorldStatic;
		SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	}
	else if (P.Equals("BlockAllDynamic", ESearchCase::IgnoreCase))
	{
		Colision = ECollisionEnabled::QueryAndPhysics;
		TipoDeObjeto = ECollisionChannel::WorldDynamic;
		SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	}
	else if (P.Equals("PhysicsActor", ESearchCase::IgnoreCase))
	{
		Colision = ECollisionEnabled::QueryAndPhysics;
		TipoDeObjeto = ECollisionChannel::PhysicsBody;
		SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	}
	else if (P.Equals("Pawn", ESearchCase::IgnoreCase))
	{
		// A walking body: it stops at the world and at other bodies, and sight lines pass it.
		Colision = ECollisionEnabled::QueryAndPhysics;
		TipoDeObjeto = ECollisionChannel::Pawn;
		SetCollisionResponseToAllChannels(ECollisionResponse::Block);
		// These two exceptions have to follow the call for all channels, which would overwrite
		// them.
		SetCollisionResponseToChannel(ECollisionChannel::Visibility, ECollisionResponse::Ignore);
		SetCollisionResponseToChannel(ECollisionChannel::Camera, ECollisionResponse::Ignore);
	}
	else if (P.Equals("OverlapAll", ESearchCase::IgnoreCase))
	{
		// The object type is not set here: a component that was Pawn before OverlapAll still has
		// that type.
		Colision = ECollisionEnabled::QueryOnly;
		SetCollisionResponseToAllChannels(ECollisionResponse::Overlap);
	}
}

void UPrimitiveComponent::SetMaterial(int32 Indice, UMaterialInterface* M)
{
	if (Indice < 0) return;
	// The list grows to fit and does not shrink here: index 3 on an empty list makes four entries,
	// of which only the last is assigned.
	if (Indice >= Materiales.Num()) Materiales.SetNum(Indice + 1);
	Materiales[Indice] = M;
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32 Indice) const
{
	// Null means either an index out of range or an entry holding no material.
	return Materiales.IsValidIndex(Indice) ? Materiales[Indice] : nullptr;
}
