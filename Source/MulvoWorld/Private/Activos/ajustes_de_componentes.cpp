/*
 * Sets collision and shadow on a component in place; full collision means static world geometry
 * that blocks every channel, for queries and physics alike.
 */
#include "Activos/ajustes_de_componentes.h"

#include "Render/PrimitiveComponent.h"

namespace mulvo::actores
{
	void ColisionCompleta(UPrimitiveComponent* C)
	{
		C->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		C->SetCollisionObjectType(ECollisionChannel::WorldStatic);
		C->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	}

	void SinColision(UPrimitiveComponent* C) { C->SetCollisionEnabled(ECollisionEnabled::NoCollision); }

	void SinSombra(UPrimitiveComponent* C) { C->SetCastShadow(false); }
}
