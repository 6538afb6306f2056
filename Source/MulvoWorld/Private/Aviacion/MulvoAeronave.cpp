/*
 * Builds an aircraft as a tree of mesh and light components and animates it. Construir fills
 * Piezas, TiposDePieza and EjesDePieza side by side, and Luces with TiposDeLuz, so one index means
 * the same part in each; the later loops rely on that. MoverSuperficies sets control angles and
 * stores Regimen, from which Tick turns the propeller. PrepararPiezas can convert the meshes
 * beforehand, and Construir then takes them over instead of converting them itself. The cabin is
 * separate: PonerCabina supplies it, PonerLamparasDeCabina lights it and MostrarCabina swaps it
 * with the outer body.
 */
#include "Aviacion/MulvoAeronave.h"

#include "Activos/activos_reales.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Modelos/modelo_de_avion.h"
#include "Render/Material.h"

#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"

#include <cmath>

IMPLEMENT_MULVO_CLASS(AMulvoAeronave, "MulvoAeronave")

AMulvoAeronave::AMulvoAeronave()
{
	PrimaryActorTick.bCanEverTick = true;
	Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
}

void AMulvoAeronave::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	TiempoDeAeronave() += DeltaSeconds;
	const float T = TiempoDeAeronave();
	// The exhibition drives the flaps between 0 and 30 degrees and leaves Regimen at 0.35, so the
	// propeller below makes 0.35 * 25 + 2 = 10.75 turns a second.
	if (MandosDeExhibicion())
		MoverSuperficies(std::sin(1.3f * T), std::sin(0.9f * T), std::cos(0.7f * T), 15.f * (std::sin(1.3f * T) + 1.f), 1.f, 0.35f);
	// Two turns a second at idle, 27 at full throttle. Kept within one turn: an ever-growing
	// float would soon step by whole degrees.
	AnguloDeHelice = std::fmod(AnguloDeHelice + (Regimen * 25.f + 2.f) * DeltaSeconds * 360.f, 360.f);
	// std::fmod keeps a negative sign, which a Regimen below -0.08 would bring.
	if (AnguloDeHelice < 0.f) AnguloDeHelice += 360.f;
	for (int32 I = 0; I < Piezas.Num() && I < TiposDePieza.Num(); ++I)
	{
		if (TiposDePieza[I] != 7 || !Piezas[I]) continue;
		const FVector Eje = EjesDePieza.IsValidIndex(I) ? EjesDePieza[I].GetSafeNormal() : FVector();
		if (Eje.IsNearlyZero()) continue;
		Piezas[I]->SetRelativeRotation(FQuat(Eje, FMath::DegreesToRadians(double(AnguloDeHelice))));
	}
	// Type 3 lights flash for 0.12 s once a second; type 4 gives two flashes of 0.05 s, at 0 and
	// 0.15 s, in a cycle of 1.2 s.
	const float Destello = std::fmod(T, 1.f), Estrobo = std::fmod(T, 1.2f);
	for (int32 I = 0; I < Luces.Num() && I < TiposDeLuz.Num(); ++I)
	{
		if (!Luces[I]) continue;
		if (TiposDeLuz[I] == 3) Luces[I]->SetIntensity(Destello < 0.12f ? 400.f : 0.f);
		else if (TiposDeLuz[I] == 4) Luces[I]->SetIntensity(Estrobo < 0.05f || (Estrobo > 0.15f && Estrobo < 0.2f) ? 2000.f : 0.f);
	}
}

// From inside, the type 0 pieces are hidden with their children and the cabin parts shown; pieces
// of other types keep their visibility. Lamps hang from Cabina and follow it.
void AMulvoAeronave::MostrarCabina(bool bDentro)
{
	for (int32 I = 0; I < Piezas.Num() && I < TiposDePieza.Num(); ++I)
		if (TiposDePieza[I] == 0 && Piezas[I]) Piezas[I]->SetVisibility(!bDentro, true);
	for (USceneComponent* C : {static_cast<USceneComponent*>(Cabina), static_cast<USceneComponent*>(Esferas)})
		if (C) C->SetVisibility(bDentro, true);
	for (const TArray<TObjectPtr<USceneComponent>>* Lista : {&PivotesPalanca, &PiezasDeMando})
		for (USceneComponent* C : *Lista)
			if (C) C->SetVisibility(bDentro, true);
}

// Types 1 and 2 receive the same angle, as do 3 and 4, so an opposite deflection can come only
// from opposite axes. Rotations are set outright from the inputs, not added to the last ones.
void AMulvoAeronave::MoverSuperficies(float A, float B, float C, float Flaps, float TrenAbajo, float Gases)
{
	Regimen = Gases;
	Tren = TrenAbajo;
	for (int32 I = 0; I < Piezas.Num() && I < TiposDePieza.Num(); ++I)
	{
		UProceduralMeshComponent* P = Piezas[I];
		if (!P) continue;
		double Angulo = 0;
		switch (TiposDePieza[I])
		{
		case 1:
		case 2: Angulo = A * -20.0; break;
		case 3:
		case 4: Angulo = Flaps; break;
		case 5: Angulo = B * -25.0; break;
		case 6: Angulo = C * 25.0; break;
		case 8:
		case 9:
			// Fully down (1) gives 0 degrees, half way 42.5, retracted 85; at 0.05 or less the
			// piece is hidden.
			Angulo = (1.0 - TrenAbajo) * 85.0;
			P->SetVisibility(TrenAbajo > 0.05f, false);
			break;
		// Leaves fixed pieces and the type 7 propeller alone; a rotation set here would undo the
		// one from Tick.
		default: continue;
		}
		FVector Eje = EjesDePieza.IsValidIndex(I) ? EjesDePieza[I] : FVector();
		const double L2 = Eje.SizeSquared();
		Eje = L2 == 1.0 ? Eje : L2 < 1e-8 ? FVector() : Eje / std::sqrt(L2);
		// Without an axis nothing turns (a bare cos(angle/2) would be a quaternion that is not a rotation).
		const double Medio = FMath::DegreesToRadians(Angulo) * 0.5;
		const double S = std::sin(Medio);
		P->SetRelativeRotation(Eje.IsZero() ? FQuat::Identity() : FQuat(Eje.X * S, Eje.Y * S, Eje.Z * S, std::cos(Medio)));
	}
}

void AMulvoAeronave::PrepararPiezas(const mulvo::escena::aviacion::ModeloDeAvion& Modelo, FPiezasDeAeronave& Salida)
{
	Salida.Secciones.Reset();
	Salida.Arboles.clear();
	Salida.Secciones.SetNum(int32(Modelo.Piezas.size()));
	Salida.Arboles.resize(Modelo.Piezas.size());
	for (size_t I = 0; I < Modelo.Piezas.size(); ++I)
	{
		const bool bFija = uint8(Modelo.Piezas[I].Tipo) == 0;
		FProcMeshSection& S = Salida.Secciones[int32(I)];
		// The tree is cooked from the section just filled, so the conversion has to succeed first;
		// moving pieces get none because Construir gives them no collision.
		if (SeccionDesdeMallaGeo(S, Modelo.Piezas[I].Malla, 1.f, bFija) && bFija) Salida.Arboles[I] = UProceduralMeshComponent::CocinarArbolDe({&S});
	}
	Salida.bHechas = true;
}

void AMulvoAeronave::Construir(const mulvo::escena::aviacion::ModeloDeAvion& Modelo, FPiezasDeAeronave* Preparadas)
{
	// Unfinished work or a different piece count falls back to converting here. Equal counts are
	// the sole check, so Preparadas must come from this same model.
	if (Preparadas && (!Preparadas->bHechas || Preparadas->Secciones.Num() != int32(Modelo.Piezas.size()))) Preparadas = nullptr;
	for (UProceduralMeshComponent* P : Piezas)
		if (P) P->DestroyComponent();
	for (UPointLightComponent* L : Luces)
		if (L) L->DestroyComponent();
	Piezas.Reset();
	Luces.Reset();
	TiposDePieza.Reset();
	EjesDePieza.Reset();
	TiposDeLuz.Reset();
	for (const auto& Pieza : Modelo.Piezas)
	{
		const uint8 Tipo = uint8(Pieza.Tipo);
		UProceduralMeshComponent* P = NewObject<UProceduralMeshComponent>(this);
		P->SetupAttachment(Raiz);
		P->RegisterComponent();
		P->SetRelativeLocation(FVector(Pieza.Posicion.X, Pieza.Posicion.Y, Pieza.Posicion.Z));
		P->SetCollisionEnabled(Tipo == 0 ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision);
		if (Preparadas)
		{
			// The piece is added at the end of the pass, so the current count is its index.
			const int32 I = Piezas.Num();
			if (!Preparadas->Secciones[I].IsEmpty())
			{
				P->bSRGBConversion = false; // the colours are linear already
				// Handed over by move: one Preparadas serves one aircraft.
				P->CrearSeccion(0, std::move(Preparadas->Secciones[I]));
				P->TomarArbolCocinado(std::move(Preparadas->Arboles[size_t(I)]));
			}
		}
		else
			CrearSeccionDesdeMallaGeo(P, 0, Pieza.Malla, 1.f, Tipo == 0);
		P->SetMaterial(0, MaterialDeCuerpos());
		Piezas.Add(P);
		TiposDePieza.Add(Tipo);
		EjesDePieza.Add(FVector(Pieza.EjeDeGiro.X, Pieza.EjeDeGiro.Y, Pieza.EjeDeGiro.Z));
	}
	for (const auto& Luz : Modelo.Luces)
	{
		const uint8 Tipo = uint8(Luz.Tipo);
		UPointLightComponent* L = NewObject<UPointLightComponent>(this);
		L->SetupAttachment(Raiz);
		L->RegisterComponent();
		L->SetRelativeLocation(FVector(Luz.Posicion.X, Luz.Posicion.Y, Luz.Posicion.Z));
		const FLinearColor Color = Tipo == 0 ? FLinearColor(1, 0.05f, 0.03f, 1) : Tipo == 1 ? FLinearColor(0.05f, 1, 0.25f, 1)
		                         : Tipo == 3 ? FLinearColor(1, 0.08f, 0.04f, 1) : FLinearColor(1, 0.97f, 0.9f, 1);
		L->SetLightColor(Color, true);
		// Type 5 starts dark with a far longer reach, and Tick leaves its intensity alone.
		L->SetIntensity(Tipo == 5 ? 0.f : 40.f);
		L->SetAttenuationRadius(Tipo == 5 ? 30000.f : 500.f);
		L->SetCastShadows(false);
		Luces.Add(L);
		TiposDeLuz.Add(Tipo);
	}
}

void AMulvoAeronave::PonerCabina(const mulvo::escena::geo::MallaGeo& Interior, const mulvo::escena::geo::MallaGeo* PorFuera)
{
	if (!Cabina)
	{
		Cabina = NewObject<UProceduralMeshComponent>(this);
		Cabina->SetupAttachment(Raiz);
		Cabina->RegisterComponent();
		Cabina->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
	Cabina->ClearAllMeshSections();
	// Old lamps go with the old interior, so lamps have to be placed after the cabin, not before.
	PonerLamparasDeCabina({});
	CrearSeccionDesdeMallaGeo(Cabina, 0, Interior, 1.f, false);
	Cabina->SetMaterial(0, MaterialDeCuerpos());
	if (PorFuera && PorFuera->NumVertices() > 0)
	{
		CrearSeccionDesdeMallaGeo(Cabina, 1, *PorFuera, 1.f, false);
		Cabina->SetMaterial(1, MaterialDeCuerposPorFuera());
	}
}

void AMulvoAeronave::PonerLamparasDeCabina(const std::vector<mulvo::escena::geo::Vector3f>& Puntos)
{
	for (UPointLightComponent* L : LamparasDeCabina)
		if (L) L->DestroyComponent();
	LamparasDeCabina.Reset();
	if (!Cabina) return;
	for (const mulvo::escena::geo::Vector3f& P : Puntos)
	{
		UPointLightComponent* L = NewObject<UPointLightComponent>(this);
		L->SetupAttachment(Cabina);
		L->RegisterComponent();
		L->SetRelativeLocation(FVector(P.X, P.Y, P.Z));
		// Warm ceiling light: on the seats about half the midday sun, on the walls a quarter.
		L->SetLightColor(FLinearColor(1.f, 0.93f, 0.8f, 1.f), true);
		L->SetIntensity(12.f);
		L->SetAttenuationRadius(500.f);
		L->SetCastShadows(false);
		L->bLuzPropia = true;
		// MostrarCabina may already have hidden the cabin; a new lamp starts in the same state.
		L->SetVisibility(Cabina->IsVisible(), false);
		LamparasDeCabina.Add(L);
	}
}

AMulvoAeronave::~AMulvoAeronave() = default;
