// Imported looks of a vehicle body: a rigged marketplace model or the game's own static
// model. Either keeps the procedural pivots, so wheels and lamps still animate.
#include "Cuerpos/MulvoCuerpo.h"

#include "Cuerpos/coches_reales_aparcados.h"
#include "Cuerpos/vehiculos_reales.h"
#include "Consola/MulvoVariables.h"
#include "Modelos/cuerpos.h"
#include "Modelos/vehiculos.h"
#include "Render/Material.h"
#include "Render/PoseableMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/SkeletalMesh.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"

#include <algorithm>
#include <cctype>
#include <string>

using namespace mulvo::escena;

namespace
{
	std::string Minusculas(const FString& S)
	{
		// The cast to unsigned char matters, as tolower is undefined for negative char values.
		std::string R = S.Utf8();
		for (char& C : R) C = char(std::tolower(static_cast<unsigned char>(C)));
		return R;
	}

	bool Contiene(const std::string& Texto, const char* Parte) { return Texto.find(Parte) != std::string::npos; }

	FLinearColor Lineal(const geo::ColorLineal& C) { return FLinearColor(C.R, C.G, C.B, 1.f); }
}

// All tests come before the component is created, so false leaves the body as it was and another
// look can be tried.
bool AMulvoCuerpo::PonerVehiculoFab(const DescripcionDeCuerpo& D)
{
	const int32 Fila = D.NombreDelModelo.empty() ? -1 : fila_de_vehiculo_fab(D.NombreDelModelo);
	if (Fila < 0 || mulvo::consola::CVarVehiculosFab.GetValueOnGameThread() == 0) return false;
	if (D.Partes.empty() || D.Partes.size() != size_t(Mallas.Num())) return false;
	USkeletalMesh* Malla = CargarVehiculoFab(Fila);
	if (!Malla) return false;

	Fab = NewObject<UPoseableMeshComponent>(this);
	Fab->SetupAttachment(Raiz);
	Fab->SetSkinnedAssetAndUpdate(Malla, true);
	Fab->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Fab->SetCastShadow(true);
	Fab->RegisterComponent();

	HuesosDeRueda.Reset();
	RuedaDelantera.Reset();
	for (int32 H = 0; H < Malla->GetRefSkeleton().GetNum(); ++H)
	{
		const FName Nombre = Malla->GetRefSkeleton().GetBoneName(H);
		const std::string N = Minusculas(Nombre.ToString());
		// Wheels are known by bone name alone, in either case; those also containing "front" will
		// steer. Both arrays grow together and share an index.
		if (!Contiene(N, "wheel")) continue;
		HuesosDeRueda.Add(Nombre);
		RuedaDelantera.Add(Contiene(N, "front") ? 1 : 0);
		// The hub's height over the component's origin serves as the radius, which holds for a
		// model standing at zero height. The highest hub wins.
		RadioDeRuedaFab = std::max(RadioDeRuedaFab, float(Fab->GetBoneTransformComponentSpace(H).GetTranslation().Z));
	}

	LucesFab.Reset();
	NombresDeLuzFab.Reset();
	IntensidadesDeLuzFab.Reset();
	for (int32 S = 0; S < Fab->GetNumMaterials(); ++S)
	{
		UMaterialInterface* M = Fab->GetMaterial(S);
		if (!M) continue;
		TArray<FName> Escalares;
		M->GetAllScalarParameterNames(Escalares);
		const FName* Emisivo = nullptr;
		// A find anchored at position 0 is a prefix test, so names with a suffix after these words
		// match too.
		for (const FName& E : Escalares)
			if (Minusculas(E.ToString()).rfind("emissive intensity", 0) == 0)
			{
				Emisivo = &E;
				break;
			}
		if (!Emisivo) continue;
		float V = 0.f;
		// Read before the copy is darkened, because ActualizarLuces restores this value at night.
		// A stored value of zero or less becomes 10, or the lamp could never light.
		M->GetScalarParameterValue(*Emisivo, V);
		UMaterialInstanceDynamic* Luz = UMaterialInstanceDynamic::Create(M, this);
		Luz->SetScalarParameterValue(*Emisivo, 0.f);
		Fab->SetMaterial(S, Luz);
		LucesFab.Add(Luz);
		NombresDeLuzFab.Add(*Emisivo);
		IntensidadesDeLuzFab.Add(V > 0.f ? V : 10.f);
	}

	// Hidden, not removed: the pivots beneath them go on being animated.
	for (UProceduralMeshComponent* C : Mallas)
		if (C) C->SetVisibility(false);
	// Gives the new wheel bones their current angle at once instead of at the next Animar.
	GirarRuedasFab();
	return true;
}

bool AMulvoCuerpo::PonerVehiculoReal(const DescripcionDeCuerpo& D, std::string_view Nombre)
{
	if (mulvo::consola::CVarVehiculosReales.GetValueOnGameThread() == 0) return false;
	// The loop below uses a part's index for Mallas and Pivotes as well, so the counts must agree;
	// being non-empty also makes Mallas[0] valid.
	if (D.Partes.empty() || D.Partes.size() != size_t(Mallas.Num())) return false;
	const EntradaDeVehiculo* E = modelo_real_de(Nombre);
	if (!E) return false;
	UStaticMesh* Carroceria = CargarVehiculoReal(E->Recurso, "carroceria");
	UStaticMesh* Rueda = CargarVehiculoReal(E->Recurso, "rueda");
	// Body and wheel are both required before anything is attached, so a half-imported vehicle
	// keeps its procedural look.
	if (!Carroceria || !Rueda) return false;

	UStaticMeshComponent* C = AnadirAlVestido(Carroceria, Raiz);
	const char* const Lamparas[3] = {"Faro", "PilotoI", "PilotoD"};
	for (int32 S = 0; S < Carroceria->StaticMaterials.Num(); ++S)
	{
		const FName N = Carroceria->StaticMaterials[S].MaterialSlotName;
		if (es_ranura(N, "Pintura")) C->SetMaterial(S, pintura_de_ranura(Carroceria->GetMaterial(S), this, Lineal(D.Pintura)));
		else if (es_ranura(N, "Franja")) C->SetMaterial(S, pintura_de_ranura(Carroceria->GetMaterial(S), this, Lineal(D.ColorDeFranja())));
		else if (Luces.Num() == 3)
			for (int32 K = 0; K < 3; ++K)
				if (es_ranura(N, Lamparas[K])) C->SetMaterial(S, Luces[K]);
	}
	// Only the main part and, further down, the wheels are replaced; other procedural parts stay
	// visible.
	Mallas[0]->SetVisibility(false);

	const FBox B = Rueda->GetBoundingBox();
	const float Radio = B.IsValid ? float(B.GetSize().Z * 0.5) : 0.f;
	// With a wheel mesh of no usable size the procedural wheels remain in view.
	if (Radio > 1.f)
		for (int32 I = 0; I < int32(D.Partes.size()); ++I)
		{
			const ParteDeCuerpo& P = D.Partes[size_t(I)];
			if (P.Pivote != PivoteRueda) continue;
			// The position is used for the wheel's orientation and scale only, since its pivot
			// already stands there.
			FTransform T = transformada_de_rueda(P.Posicion, Radio);
			T.SetTranslation(FVector()); // on the wheel's own pivot
			AnadirAlVestido(Rueda, Pivotes[I])->SetRelativeTransform(T);
			Mallas[I]->SetVisibility(false);
		}
	return true;
}
