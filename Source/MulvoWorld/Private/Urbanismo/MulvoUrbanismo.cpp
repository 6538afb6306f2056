/*
 * Sets up the street actor's mesh components, empties them again, and places railings and trees.
 * Real models are looked up as static meshes, and the placing functions append one transform per
 * piece to InstanciasReales under its mesh. When no real tree can be used, a planter is merged
 * into MallaDeCalle instead. Two flags record whether real instances and real railings exist, and
 * both clearing methods reset them together with the lists.
 */
#include "Urbanismo/MulvoUrbanismo.h"

#include "Activos/activos_reales.h"
#include "Modelos/vegetales.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/Texture.h"
#include "Urbanismo/imagen_de_senal.h"
#include "Urbanismo/mobiliario_urbano.h"
#include "Urbanismo/modelos_de_calle.h"

#include <array>
#include <cmath>
#include <numbers>

IMPLEMENT_MULVO_CLASS(AMulvoUrbanismo, "MulvoUrbanismo")

namespace
{
	// Indexed by furniture type in MallaDeMobiliario, so the order must follow the type values.
	constexpr const char* NombresDeMobiliario[AMulvoUrbanismo::TiposDeMobiliario] = {
		"Farola", "Papelera", "Banco", "Hidrante", "ArmarioElectrico", "BarreraObra", "Barril",
		"CajaObra", "Carretilla", "Bolardo", "PanelInformativo", "Barandilla", "TapaAlcantarilla"};

	constexpr double Grados = 180.0 / std::numbers::pi;
}

AMulvoUrbanismo::AMulvoUrbanismo()
{
	USceneComponent* Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
	// Pairs the address of each member with its component name, so one loop creates and configures
	// them alike.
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
	// Roadway, pavements and fences block movement and queries; the other four components have no
	// collision.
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
	// Emptied right after the components are destroyed, so no pointer to a destroyed one remains
	// in the list.
	Reales.Reset();
	InstanciasReales.clear();
	bInstanciasReales = bBarandillasReales = false;
	MallaDeCalle = mulvo::escena::geo::MallaGeo{};
}

// Unlike LiberarMallas, this leaves the sections of Apisonadora in place and also empties
// LentesDeSemaforo.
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
	// The mark is set whatever the search returns, so a missing model is searched for once and
	// stays null. The fitting transform is discarded here.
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
	// The actor's own lookup of the railing, as it is, without a fitting transform.
	mulvo::escena::CacheDeMobiliario Modelos{{Barandilla, {MallaDeMobiliario(Barandilla), FTransform()}}};
	std::vector<mulvo::escena::geo::Vector3f> Puntos;
	for (const FVector& P : Recorrido) Puntos.push_back({float(P.X), float(P.Y), float(P.Z)});
	bool bPuestas = false;
	mulvo::escena::colocar_barandillas_reales({&Modelos, &InstanciasReales}, bPuestas, Puntos);
	// The flags are only ever raised here, so a later path without a model does not undo an
	// earlier success.
	if (bPuestas) bInstanciasReales = bBarandillasReales = true;
}

void AMulvoUrbanismo::ArbolDeCalle(const FVector& Punto, uint64 Semilla)
{
	// With a null second member plantar_arbol adds no substitute of its own, and false means the
	// planter must be built here.
	if (mulvo::escena::plantar_arbol({&InstanciasReales, nullptr}, Punto, Semilla))
	{
		bInstanciasReales = true;
		return;
	}
	mulvo::escena::geo::MallaGeo Jardinera = mulvo::escena::malla_de_jardinera(Semilla);
	for (mulvo::escena::geo::Vector3f& V : Jardinera.Posiciones)
	{
		V.X += float(Punto.X);
		V.Y += float(Punto.Y);
		V.Z += float(Punto.Z);
	}
	MallaDeCalle.Anadir(Jardinera);
}

namespace mulvo::escena
{
	const ModeloDeMobiliario& modelo_real_de_mobiliario(CacheDeMobiliario& Cache, uint8 Tipo)
	{
		// A type seen before is answered from the cache, including one whose mesh came back null.
		auto [I, bNuevo] = Cache.try_emplace(Tipo);
		if (bNuevo)
		{
			const std::string Nombre(nombre_de_mobiliario(Tipo));
			I->second.Malla = Nombre.empty() ? nullptr : MallaRealDeModelo(Nombre.c_str(), altura_de_mobiliario_urbano(Tipo), I->second.Encaje);
		}
		return I->second;
	}

	// Sets a piece every 190 units along the path, the first at 95, half a spacing in. Falta
	// carries the remainder round corners: with legs of 300 and 200, pieces fall at 95 and 285,
	// then 175 into the second leg, leaving 165.
	void colocar_barandillas_reales(const ContextoDeBarandillas& C, bool& bPuestas, const std::vector<geo::Vector3f>& Recorrido)
	{
		if (!C.Modelos || !C.Reales || Recorrido.size() < 2) return;
		const ModeloDeMobiliario& M = modelo_real_de_mobiliario(*C.Modelos, AMulvoUrbanismo::Barandilla);
		if (!M.Malla) return;
		// Raised as soon as the mesh exists, even if the path is too short to receive a piece.
		bPuestas = true;
		TArray<FTransform>& Lista = (*C.Reales)[M.Malla];
		double Falta = 95.0; // to the next piece
		for (size_t I = 0; I + 1 < Recorrido.size(); ++I)
		{
			const FVector P = FVector(Recorrido[I].X, Recorrido[I].Y, Recorrido[I].Z) + C.Origen;
			const FVector Q = FVector(Recorrido[I + 1].X, Recorrido[I + 1].Y, Recorrido[I + 1].Z) + C.Origen;
			const double G = std::hypot(Q.X - P.X, Q.Y - P.Y);
			// Skips legs with no horizontal length, which would divide by zero in S / G.
			if (!(G > 0.0)) continue;
			// Heading less 90 degrees: a leg along +X gives -90, one along +Y gives 0.
			const double Rumbo = std::atan2(Q.Y - P.Y, Q.X - P.X) * Grados - 90.0;
			double S = Falta;
			for (; S <= G; S += 190.0) Lista.Add(M.Encaje * FTransform(FRotator(0.0, Rumbo, 0.0), P + (Q - P) * (S / G)));
			Falta = S - G;
		}
	}

	// True means a real tree instance was added; adding the substitute piece still returns false.
	// The seed fixes the look: 10 picks variant 1 and a turn of 110 degrees.
	bool plantar_arbol(const ContextoDeArbol& C, const FVector& Punto, uint64 Semilla)
	{
		float Escala = 1.f;
		if (UStaticMesh* Arbol = C.Reales ? MallaRealDeVegetal(0, int32(Semilla % 3), Escala) : nullptr)
		{
			const FBox B = Arbol->GetBoundingBox();
			const double H = B.IsValid ? B.Max.Z - B.Min.Z : 0.0;
			// The height divides 450 to give the scale, so 900 yields 0.5; invalid or nearly flat
			// bounds go to the substitute.
			if (H > 1.0)
			{
				(*C.Reales)[Arbol].Add(FTransform(FRotator(0.0, double((Semilla * 47) % 360), 0.0), Punto + C.Origen, FVector(450.0 / H)));
				return true;
			}
		}
		if (C.Muebles) C.Muebles->AnadirPieza(malla_de_arbol_de_calle(Semilla), {Punto.X, Punto.Y, Punto.Z}, 0.0);
		return false;
	}

	bool punto_libre_de_edificios(const AMulvoUrbanismo& U, const FVector& Punto)
	{
		FVector Cero;
		U.PosicionLocal(Cero, 0, 0);
		const double X = (Punto.X + U.GetActorLocation().X - Cero.X) * 10.0, Y = (Punto.Y + U.GetActorLocation().Y - Cero.Y) * 10.0;
		// Sites without a building are ignored, and one containing the point is enough to refuse
		// it.
		for (const SitioDelPueblo& S : U.GetSitios())
			if (S.Edificio && S.Contiene(X, Y, 800.0)) return false;
		return true;
	}
}
