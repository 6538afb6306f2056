#include "Urbanismo/MulvoUrbanismo.h"

#include "Activos/activos_reales.h"
#include "Modelos/vegetales.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/Texture.h"
#include "Urbanismo/imagen_de_senal.h"

#include <array>
#include <cmath>
#include <numbers>

IMPLEMENT_MULVO_CLASS(AMulvoUrbanismo, "MulvoUrbanismo")

namespace
{
	constexpr const char* NombresDeMobiliario[AMulvoUrbanismo::TiposDeMobiliario] = {
		"Farola", "Papelera", "Banco", "Hidrante", "ArmarioElectrico", "BarreraObra", "Barril",
		"CajaObra", "Carretilla", "Bolardo", "PanelInformativo", "Barandilla", "TapaAlcantarilla"};

	constexpr double Grados = 180.0 / std::numbers::pi;
}

AMulvoUrbanismo::AMulvoUrbanismo()
{
	USceneComponent* Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
	for (auto [Miembro, Nombre] : {std::pair{&Calzada, "Calzada"}, {&Aceras, "Aceras"}, {&Mobiliario, "Mobiliario"},
	                               {&Obra, "ObraDeUrbanizacion"}, {&Apisonadora, "Apisonadora"}, {&Senalizacion, "Senalizacion"},
	                               {&Vallas, "Vallas"}})
	{
		*Miembro = CreateDefaultSubobject<UProceduralMeshComponent>(Nombre);
		(*Miembro)->SetupAttachment(Raiz);
		(*Miembro)->bUseAsyncCooking = true;
		(*Miembro)->bAffectDistanceFieldLighting = false;
	}
	PrimaryActorTick.bCanEverTick = true;
	for (UProceduralMeshComponent* C : {Calzada, Aceras, Vallas})
	{
		C->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		C->SetCollisionObjectType(ECollisionChannel::WorldStatic);
		C->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	}
	for (UProceduralMeshComponent* C : {Mobiliario, Obra, Apisonadora, Senalizacion})
		C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Calzada->SetCastShadow(false);
}

AMulvoUrbanismo::~AMulvoUrbanismo() = default;

void AMulvoUrbanismo::LiberarMallas()
{
	for (UProceduralMeshComponent* C : {Calzada, Aceras, Mobiliario, Obra, Apisonadora, Senalizacion, Vallas})
		if (C) C->ClearAllMeshSections();
	for (UHierarchicalInstancedStaticMeshComponent* R : Reales)
		if (R) R->DestroyComponent(false);
	Reales.Reset();
	InstanciasReales.clear();
	bInstanciasReales = bBarandillasReales = false;
	MallaDeCalle = mulvo::escena::geo::MallaGeo{};
}

void AMulvoUrbanismo::QuitarLoConstruido()
{
	for (UProceduralMeshComponent* C : {Calzada, Aceras, Mobiliario, Obra, Senalizacion, Vallas})
		if (C) C->ClearAllMeshSections();
	for (UHierarchicalInstancedStaticMeshComponent* R : Reales)
		if (R) R->DestroyComponent(false);
	Reales.Reset();
	LentesDeSemaforo.Reset();
	InstanciasReales.clear();
	bInstanciasReales = bBarandillasReales = false;
	MallaDeCalle = mulvo::escena::geo::MallaGeo{};
}

UStaticMesh* AMulvoUrbanismo::MallaDeMobiliario(uint8 Tipo)
{
	if (Tipo >= TiposDeMobiliario) return nullptr;
	if (!MobiliarioBuscado[Tipo])
	{
		MobiliarioBuscado[Tipo] = true;
		FTransform Encaje;
		Mobiliarios[Tipo] = MallaRealDeModelo(NombresDeMobiliario[Tipo], 100.f, Encaje);
	}
	return Mobiliarios[Tipo];
}

void AMulvoUrbanismo::BarandillasEnRecorrido(const std::vector<FVector>& Recorrido)
{
	if (UStaticMesh* Malla = MallaDeMobiliario(Barandilla)) ColocarBarandillas(Malla, FTransform(), Recorrido);
}

void AMulvoUrbanismo::ColocarBarandillas(UStaticMesh* Malla, const FTransform& Encaje, const std::vector<FVector>& Recorrido)
{
	if (!Malla || Recorrido.size() < 2) return;
	bInstanciasReales = true;
	bBarandillasReales = true;
	TArray<FTransform>& Lista = InstanciasReales[Malla];
	double Falta = 95.0; // to the next piece
	for (size_t I = 0; I + 1 < Recorrido.size(); ++I)
	{
		const FVector& P = Recorrido[I];
		const FVector& Q = Recorrido[I + 1];
		const double G = std::hypot(Q.X - P.X, Q.Y - P.Y);
		if (!(G > 0.0)) continue;
		const double Rumbo = std::atan2(Q.Y - P.Y, Q.X - P.X) * Grados - 90.0;
		double S = Falta;
		for (; S <= G; S += 190.0) Lista.Add(Encaje * FTransform(FRotator(0.0, Rumbo, 0.0), P + (Q - P) * (S / G)));
		Falta = S - G;
	}
}

bool AMulvoUrbanismo::PlantarArbolReal(const FVector& Punto, uint64 Semilla)
{
	float Escala = 1.f;
	UStaticMesh* Arbol = MallaRealDeVegetal(0, int32(Semilla % 3), Escala);
	if (!Arbol) return false;
	const FBox B = Arbol->GetBoundingBox();
	const double H = B.IsValid ? B.Max.Z - B.Min.Z : 0.0;
	if (!(H > 1.0)) return false;
	bInstanciasReales = true;
	InstanciasReales[Arbol].Add(FTransform(FRotator(0.0, double((Semilla * 47) % 360), 0.0), Punto, FVector(450.0 / H)));
	return true;
}

void AMulvoUrbanismo::ArbolDeCalle(const FVector& Punto, uint64 Semilla)
{
	if (PlantarArbolReal(Punto, Semilla)) return;
	mulvo::escena::geo::MallaGeo Jardinera = mulvo::escena::malla_de_jardinera(Semilla);
	for (mulvo::escena::geo::Vector3f& V : Jardinera.Posiciones)
	{
		V.X += float(Punto.X);
		V.Y += float(Punto.Y);
		V.Z += float(Punto.Z);
	}
	MallaDeCalle.Anadir(Jardinera);
}
