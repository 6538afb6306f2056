/*
 * Dresses an actor with an imported vehicle model: one body mesh plus a wheel mesh repeated at
 * each wheel of the description. A model counts as available only when both meshes load and the
 * console variable allows it, and otherwise nothing is attached and the caller gets false. Paint
 * and stripe slots receive tinted materials; other slots keep the mesh's own.
 */
#include "Cuerpos/vehiculos_reales.h"

#include "Cuerpos/coches_reales_aparcados.h"
#include "Consola/MulvoVariables.h"
#include "Framework/Actor.h"
#include "Modelos/cuerpos.h"
#include "Modelos/vehiculos.h"
#include "Render/Material.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"

#include <cctype>

using namespace mulvo::escena;

namespace
{
	UStaticMeshComponent* Pieza(AActor* Dueno, USceneComponent* Padre, UStaticMesh* Malla)
	{
		UStaticMeshComponent* C = NewObject<UStaticMeshComponent>(Dueno);
		C->SetupAttachment(Padre);
		C->SetStaticMesh(Malla);
		C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		C->SetCastShadow(true);
		C->bAffectDistanceFieldLighting = false;
		C->RegisterComponent();
		return C;
	}

	FLinearColor Lineal(const geo::ColorLineal& C) { return FLinearColor(C.R, C.G, C.B, 1.f); }
}

bool es_ranura(FName Ranura, std::string_view Nombre)
{
	// Kept in a local because R may refer into it during the loop.
	const FString Texto = Ranura.ToString();
	const std::string& R = Texto.Utf8();
	if (R.size() != Nombre.size()) return false;
	for (size_t I = 0; I < R.size(); ++I)
		if (std::tolower(static_cast<unsigned char>(R[I])) != std::tolower(static_cast<unsigned char>(Nombre[I]))) return false;
	return true;
}

UMaterialInstanceDynamic* pintura_de_ranura(UMaterialInterface* Base, UObject* Dueno, const FLinearColor& Color)
{
	UMaterialInstanceDynamic* D = UMaterialInstanceDynamic::Create(Base, Dueno);
	D->SetScalarParameterValue(FName("Ganancia"), 1.5625f);
	// Alpha is forced to 1 whatever the colour passed in.
	D->SetVectorParameterValue(FName("Tinte"), FLinearColor(Color.R, Color.G, Color.B, 1.f));
	return D;
}

FTransform transformada_de_rueda(const geo::Vector3f& P, float Radio)
{
	// The wheel's centre height is taken as its radius, so the scaled wheel just touches the
	// ground: a centre at 33 with a mesh radius of 30 gives 1.1. Radio must not be zero. Wheels on
	// the positive Y side are turned half round.
	const double Escala = double(P.Z) / double(Radio);
	return FTransform(FRotator(0, P.Y > 0 ? 180 : 0, 0), FVector(P.X, P.Y, P.Z), FVector(Escala, Escala, Escala));
}

bool tiene_modelo_real(std::string_view Modelo)
{
	if (mulvo::consola::CVarVehiculosReales.GetValueOnGameThread() == 0) return false;
	const EntradaDeVehiculo* E = modelo_real_de(Modelo);
	return E && CargarVehiculoReal(E->Recurso, "carroceria") && CargarVehiculoReal(E->Recurso, "rueda");
}

bool vestir_vehiculo_real(AActor* Dueno, USceneComponent* Padre, const DescripcionDeCuerpo& D, const FTransform& Relativa)
{
	// This check also proves that the entry and both meshes exist, which is why they are used
	// below without null tests.
	if (!Dueno || !Padre || !tiene_modelo_real(D.NombreDelModelo)) return false;
	const EntradaDeVehiculo* E = modelo_real_de(D.NombreDelModelo);
	UStaticMesh* Carroceria = CargarVehiculoReal(E->Recurso, "carroceria");
	UStaticMesh* Rueda = CargarVehiculoReal(E->Recurso, "rueda");
	UStaticMeshComponent* C = Pieza(Dueno, Padre, Carroceria);
	// The wheels are attached to this component, so they inherit this transform and must not apply
	// it again.
	C->SetRelativeTransform(Relativa);
	for (int32 S = 0; S < Carroceria->StaticMaterials.Num(); ++S)
	{
		const FName N = Carroceria->StaticMaterials[S].MaterialSlotName;
		if (es_ranura(N, "Pintura")) C->SetMaterial(S, pintura_de_ranura(Carroceria->GetMaterial(S), Dueno, Lineal(D.Pintura)));
		else if (es_ranura(N, "Franja")) C->SetMaterial(S, pintura_de_ranura(Carroceria->GetMaterial(S), Dueno, Lineal(D.ColorDeFranja())));
	}
	const FBox B = Rueda->GetBoundingBox();
	const float Radio = B.IsValid ? float(B.GetSize().Z * 0.5) : 0.f;
	// An invalid box gives radius 0. The wheels are then left out, which avoids dividing by a tiny
	// radius, and the call still returns true.
	if (Radio > 1.f)
		for (const ParteDeCuerpo& P : D.Partes)
			if (P.Pivote == PivoteRueda) Pieza(Dueno, C, Rueda)->SetRelativeTransform(transformada_de_rueda(P.Posicion, Radio));
	return true;
}
