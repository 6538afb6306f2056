/*
 * Makes a mark that visibility queries can find, with a separate box that may block as well.
 * Construir does it all: it replaces the mesh, then fits the box round the whole shape, or to a
 * given radius, or turns it off. Each of these outcomes sets the box's collision mode anew, so a
 * mark can be rebuilt as another kind.
 */
#include "Actores/MulvoHuella.h"

#include "Activos/activos_reales.h"
#include "Geo/malla_geo.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Physics/ShapeComponents.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoHuella, "MulvoHuella")

AMulvoHuella::AMulvoHuella()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	// Queries on the visibility channel find it; nothing else collides with it.
	Malla->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Ignore);
	Malla->SetCollisionResponseToChannel(ECollisionChannel::Visibility, ECollisionResponse::Block);
	Bloqueo = CreateDefaultSubobject<UBoxComponent>("Bloqueo");
	Bloqueo->SetupAttachment(Malla);
	Bloqueo->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

AMulvoHuella::~AMulvoHuella() = default;

namespace
{
	// Queries only, every channel ignored but the one that blocks.
	void SoloBloquea(UPrimitiveComponent* C, ECollisionEnabled Modo, ECollisionChannel Canal)
	{
		C->SetCollisionEnabled(Modo);
		// Ignoring everything has to come first; the other way round it would undo the one channel
		// that blocks.
		C->SetCollisionResponseToAllChannels(ECollisionResponse::Ignore);
		C->SetCollisionResponseToChannel(Canal, ECollisionResponse::Block);
	}
}

void AMulvoHuella::Construir(EMulvoHuella Tipo, const mulvo::escena::geo::MallaGeo& Forma, float Radio)
{
	TipoDeHuella = Tipo;
	if (!Malla || !Bloqueo) return;
	Malla->ClearAllMeshSections();
	CrearSeccionDesdeMallaGeo(Malla, 0, Forma, 1.f, true);
	Malla->SetMaterial(0, MaterialDeCuerpos());
	SoloBloquea(Malla, ECollisionEnabled::QueryOnly, ECollisionChannel::Visibility);
	// A Situacion with an empty shape has nothing to measure and is handled by its radius, like
	// the other kinds.
	if (Tipo == EMulvoHuella::Situacion && !Forma.Posiciones.empty())
	{
		// Both corners start from the first point, not from zero, which would stretch the box to
		// the origin for a shape lying away from it.
		FVector Min(Forma.Posiciones[0].X, Forma.Posiciones[0].Y, Forma.Posiciones[0].Z), Max = Min;
		for (const auto& P : Forma.Posiciones)
		{
			Min = FVector(std::min<double>(Min.X, P.X), std::min<double>(Min.Y, P.Y), std::min<double>(Min.Z, P.Z));
			Max = FVector(std::max<double>(Max.X, P.X), std::max<double>(Max.Y, P.Y), std::max<double>(Max.Z, P.Z));
		}
		// Half the size plus 20 on each side: a shape 100 wide gets a half extent of 70, and even
		// a flat one has a box with some depth to hit.
		Bloqueo->SetBoxExtent((Max - Min) * 0.5 + FVector(20, 20, 20));
		Bloqueo->SetRelativeLocation((Min + Max) * 0.5);
		SoloBloquea(Bloqueo, ECollisionEnabled::QueryOnly, ECollisionChannel::Visibility);
	}
	else if (Radio > 0.f)
	{
		// Centred at 40 with a half height of 60, the box reaches from 20 below the mark to 100
		// above it, and it stops pawns where the other box answers visibility queries.
		Bloqueo->SetBoxExtent(FVector(Radio, Radio, 60));
		Bloqueo->SetRelativeLocation(FVector(0, 0, 40));
		SoloBloquea(Bloqueo, ECollisionEnabled::QueryAndPhysics, ECollisionChannel::Pawn);
	}
	else
		Bloqueo->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}
