/*
 * Builds enclosures as up to four sections of one static mesh, one for each material.
 * PrepararSecciones turns the shapes into sections and CocinarArbol cooks their collision tree,
 * both working only on the FSecciones they are given; Construir then hands the result to the
 * component. The index K means the same material in all three steps.
 */
#include "Actores/MulvoCercados.h"

#include "Geo/malla_geo.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Render/Material.h"
#include "Urbanismo/materiales_de_superficie.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoCercados, "MulvoCercados")

AMulvoCercados::AMulvoCercados()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Cercados");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	Malla->SetCastShadow(true);
	Malla->SetMobility(EComponentMobility::Static);
}

AMulvoCercados::~AMulvoCercados() = default;

void AMulvoCercados::Construir(const mulvo::escena::geo::MallaGeo& Piedra, const mulvo::escena::geo::MallaGeo& Madera,
                               const mulvo::escena::geo::MallaGeo& Galvanizado, const mulvo::escena::geo::MallaGeo& Oscuro)
{
	// The short way, with no call to CocinarArbol in between.
	FSecciones Hechas;
	PrepararSecciones(Piedra, Madera, Galvanizado, Oscuro, Hechas);
	Construir(Hechas);
}

void AMulvoCercados::PrepararSecciones(const mulvo::escena::geo::MallaGeo& Piedra, const mulvo::escena::geo::MallaGeo& Madera,
                                       const mulvo::escena::geo::MallaGeo& Galvanizado, const mulvo::escena::geo::MallaGeo& Oscuro, FSecciones& Salida)
{
	// This order must match the table of materials in Construir, which is read with the same
	// index.
	const mulvo::escena::geo::MallaGeo* Mallas[4] = {&Piedra, &Madera, &Galvanizado, &Oscuro};
	for (size_t K = 0; K < 4; ++K)
	{
		// Reset first, so that a reused FSecciones does not keep the mark of an earlier shape. An
		// empty shape stays false, and the later steps pass over it.
		Salida.Hechas[K] = false;
		if (Mallas[K]->Indices.empty()) continue;
		// The tangents are written into the mesh itself, and the caller's is const, hence the
		// copy.
		mulvo::escena::geo::MallaGeo Copia = *Mallas[K];
		Copia.CalcularTangentes();
		Salida.Hechas[K] = SeccionDesdeMallaGeo(Salida.Secciones[K], Copia, 1.f, K == 0);
	}
}

void AMulvoCercados::CocinarArbol(FSecciones& Hechas)
{
	std::vector<const FProcMeshSection*> Colision;
	for (size_t K = 0; K < 4; ++K)
	{
		FProcMeshSection* S = Hechas.Hechas[K] ? &Hechas.Secciones[K] : nullptr;
		// Checked as the component checks it when the section is handed over.
		if (S && !S->bPreparada) UProceduralMeshComponent::PrepararSeccion(*S);
		// A missing section goes in as null rather than being left out, so positions in the list
		// remain section numbers.
		Colision.push_back(S);
	}
	Hechas.Arbol = UProceduralMeshComponent::CocinarArbolDe(Colision);
}

bool AMulvoCercados::TieneArbol() const { return Malla && Malla->TieneArbol(); }

// Uses up what it is given: the sections and the tree are moved out, so the same FSecciones cannot
// be built from twice.
void AMulvoCercados::Construir(FSecciones& Hechas)
{
	if (!Malla) return;
	Malla->ClearAllMeshSections();
	struct FMaterial
	{
		uint8 Superficie;
		FLinearColor Tinte;
		float Rugosidad, Metalico;
	};
	static const FMaterial Materiales[4] = {{codigo_de_superficie(SuperficieDeMaterial::Piedra), FLinearColor(1, 1, 1, 1), 0.9f, 0.f},
	                                        {codigo_de_superficie(SuperficieDeMaterial::MaderaDesgastada), FLinearColor(0.72f, 0.66f, 0.58f, 1), 0.85f, 0.f},
	                                        {codigo_de_superficie(SuperficieDeMaterial::Galvanizado), FLinearColor(1, 1, 1, 1), 0.5f, 0.6f},
	                                        {codigo_de_superficie(SuperficieDeMaterial::Liso), FLinearColor(0.2f, 0.19f, 0.18f, 1), 0.5f, 0.7f}};
	for (int32 K = 0; K < 4; ++K)
	{
		// Numbers are not closed up: with no wood, sections 0, 2 and 3 are created, each still
		// with its own material.
		if (!Hechas.Hechas[size_t(K)]) continue;
		// The colours are linear already.
		Malla->bSRGBConversion = false;
		Malla->CrearSeccion(K, std::move(Hechas.Secciones[size_t(K)]));
		UMaterialInstanceDynamic* M = crear_material_de_superficie(Materiales[K].Superficie, this, Materiales[K].Tinte, Materiales[K].Rugosidad,
		                                                           Materiales[K].Metalico, 1.f);
		// The stone's blocks are closed but for their bottoms, in the ground; the posts and wires are
		// open tubes, and the gates' bars hang open below, so those show their backs.
		Malla->SetMaterial(K, K == 0 ? de_una_cara(M) : M);
	}
	// Handed over last, once the sections it belongs to are in place.
	Malla->TomarArbolCocinado(std::move(Hechas.Arbol));
}
