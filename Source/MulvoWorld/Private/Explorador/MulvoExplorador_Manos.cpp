// The walking player's own hands, carried load and tool, placed by the controller each frame.
#include "Explorador/MulvoExplorador.h"

#include "Activos/activos_reales.h"
#include "Hogar/pose_de_brazos.h"
#include "Manos/manos_del_explorador.h"
#include "Activos/puntos_de_uso.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Modelos/cargas.h"
#include "Render/CameraComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Builds a mesh part owned by the walker. It is attached before it is registered, and has no
	// collision, so hands and load can't block him or catch his traces.
	UProceduralMeshComponent* Pieza(AMulvoExplorador* Dueno, USceneComponent* Padre)
	{
		UProceduralMeshComponent* C = NewObject<UProceduralMeshComponent>(Dueno);
		C->SetupAttachment(Padre);
		C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		C->SetCastShadow(false);
		C->bAffectDistanceFieldLighting = false;
		C->RegisterComponent();
		return C;
	}

	void Llenar(UProceduralMeshComponent* C, const geo::MallaGeo& M)
	{
		CrearSeccionDesdeMallaGeo(C, 0, M, 1.f, false);
		C->SetMaterial(0, MaterialDeCuerpos());
	}
}

void AMulvoExplorador::CrearManos()
{
	if (ManosCreadas) return;
	// Set before the parts are built: PonerHerramienta and ColocarManos below call CrearManos
	// again, and without the flag they would recurse without end.
	ManosCreadas = true;
	ManoI = Pieza(this, Camara);
	ManoD = Pieza(this, Camara);
	CargaEnMano = Pieza(this, Camara);
	// Hangs from the right hand and so follows it; ManoD must already exist.
	Herramienta = Pieza(this, ManoD);
	CargaEnMano->SetRelativeScale3D(FVector(0.75));
	Llenar(ManoI, geo::malla_de_mano(-1.f, 0));
	Llenar(ManoD, geo::malla_de_mano(1.f, 0));
	Herramienta->SetVisibility(false, true);
	CargaEnMano->SetVisibility(false, true);
	// 255 means that no tool is loaded. It differs from 0, so the next call builds the mesh
	// instead of returning early.
	HerramientaMostrada = 255;
	PonerHerramienta(0);
	ColocarManos(PosturaDeManos());
}

void AMulvoExplorador::ColocarManos(const PosturaDeManos& P)
{
	CrearManos();
	// The view drops by the pose's crouch on top of what the walk put there (eyes, bob, crouch).
	const FVector Ojo = Camara->GetRelativeLocation();
	// Takes back the previous pose's drop before applying the new one, so drops don't pile up: at
	// Z 60, with 10 before and 25 now, the eye goes to 45.
	Camara->SetRelativeLocation(FVector(Ojo.X, Ojo.Y, Ojo.Z + double(AgachadoDePose) - double(P.BajadaDeCamara)));
	AgachadoDePose = P.BajadaDeCamara;
	ManoI->SetRelativeLocation(P.ManoIzquierda);
	ManoD->SetRelativeLocation(P.ManoDerecha);
	// Hands hide when both are at -70 or lower and neither load nor tool is shown; one raised hand
	// shows both.
	const bool bManos = P.ManoIzquierda.Z > -70.0 || P.ManoDerecha.Z > -70.0 || P.bMostrarCarga || P.bMostrarHerramienta;
	ManoI->SetVisibility(bManos);
	ManoD->SetVisibility(bManos);
	if (CargaGirando)
	{
		// Turns 40 degrees a second, a full turn every 9 seconds.
		const double T = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0;
		CargaEnMano->SetRelativeLocation(FVector(45, 0, -18));
		CargaEnMano->SetRelativeRotation(FRotator(15, std::fmod(T * 40.0, 360.0), 0));
	}
	else
	{
		// Halfway between the hands and 4 lower: hands at (40, -20, -30) and (40, 20, -30) put the
		// load at (40, 0, -34).
		CargaEnMano->SetRelativeLocation((P.ManoIzquierda + P.ManoDerecha) * 0.5 - FVector(0, 0, 4));
		CargaEnMano->SetRelativeRotation(FRotator());
	}
	// The pose may ask for a load when there is none, so type and amount are checked too.
	CargaEnMano->SetVisibility(P.bMostrarCarga && TipoDeCargaMostrada != 0 && CantidadMostrada > 0);
	Herramienta->SetVisibility(P.bMostrarHerramienta);
	Herramienta->SetRelativeRotation(FRotator(-P.CabeceoDeHerramienta, 0, 0));
}

void AMulvoExplorador::PonerPose(const PoseDeBrazos& Pose)
{
	PosturaDeManos P;
	P.BajadaDeCamara = Pose.Agachado;
	P.ManoIzquierda = FVector(Pose.ManoIzquierda[0], Pose.ManoIzquierda[1], Pose.ManoIzquierda[2]);
	P.ManoDerecha = FVector(Pose.ManoDerecha[0], Pose.ManoDerecha[1], Pose.ManoDerecha[2]);
	P.CabeceoDeHerramienta = Pose.HerramientaVisible ? Pose.GiroDeHerramienta : 0.f;
	P.bMostrarHerramienta = Pose.HerramientaVisible;
	P.bMostrarCarga = Pose.CargaVisible;
	ColocarManos(P);
}

void AMulvoExplorador::MostrarCarga(uint8 Tipo, int32 Cantidad)
{
	CrearManos();
	// Cheap to call repeatedly: the mesh is rebuilt only when type or amount changes.
	if (Tipo == TipoDeCargaMostrada && Cantidad == CantidadMostrada) return;
	TipoDeCargaMostrada = Tipo;
	CantidadMostrada = Cantidad;
	// Cleared first, so type 0 or an amount below 1 leaves the hands empty.
	CargaEnMano->ClearAllMeshSections();
	if (Tipo != 0 && Cantidad >= 1) Llenar(CargaEnMano, geo::malla_de_carga(Tipo, Cantidad, 5));
}

void AMulvoExplorador::PonerHerramienta(uint8 Tipo)
{
	CrearManos();
	if (Tipo == HerramientaMostrada) return;
	HerramientaMostrada = Tipo;
	Herramienta->ClearAllMeshSections();
	Llenar(Herramienta, geo::malla_de_herramienta(Tipo));
}

void AMulvoExplorador::PonerHerramientaDeLabor(int32 Labor)
{
	// Labour 3 is shown with tool 4.
	if (Labor == 3) return PonerHerramienta(4);
	// Other labours show no tool of their own: the hand is emptied.
	CrearManos();
	if (HerramientaMostrada == 255) return;
	HerramientaMostrada = 255;
	Herramienta->ClearAllMeshSections();
}

void AMulvoExplorador::FijarCampoDeVision(float Grados)
{
	// Sets the angle only when it really differs, and tolerates a missing camera.
	if (Camara && std::abs(Camara->FieldOfView - Grados) > 1e-8f) Camara->SetFieldOfView(Grados);
}

FMulvoGlobalCoord CoordenadaGlobalDe(const AActor* Actor)
{
	// A null actor gives a default coordinate. Without the game mode the origin is zero, so local
	// and global positions agree.
	if (!Actor) return {};
	const UWorld* W = Actor->GetWorld();
	const AMulvoPrimeraEscenaGameMode* G = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	return FMulvoGlobalCoord::DesdeVectorLocal(Actor->GetActorLocation(), G ? G->Origen : FMulvoGlobalCoord{0, 0, 0});
}

// Appends to Salida without emptying it. Points whose owner is gone or whose height isn't positive
// are skipped. Actor stays null when the owner is neither an actor nor a component with one, so
// callers must check it.
void PuntosCercanos(const FVector2D& Centro, double Radio, TArray<PuntoDeUsoCercano>& Salida)
{
	for (const PuntoDeUso& P : puntos_de_uso())
	{
		UObject* Dueno = P.Dueno.Get();
		if (!Dueno || P.Altura <= 0.f) continue;
		// Distance is measured on the ground plane, so points on other floors also count; squares
		// are compared to spare the root.
		if (FVector2D(P.Base.X - Centro.X, P.Base.Y - Centro.Y).SizeSquared() > Radio * Radio) continue;
		AActor* Actor = Cast<AActor>(Dueno);
		if (!Actor)
			if (const UActorComponent* C = Cast<UActorComponent>(Dueno)) Actor = C->GetOwner();
		Salida.Add({Actor, P.Punto, P.Base, P.Direccion, P.Altura, P.Tipo == 0});
	}
}
