#pragma once
// Street and roadside dressing: roadway, sidewalks, furniture, works, signage and fences.
#include "Framework/Actor.h"
#include "Geo/malla_geo.h"

#include <map>
#include <vector>

class UHierarchicalInstancedStaticMeshComponent;
class UMaterialInstanceDynamic;
class UProceduralMeshComponent;
class UStaticMesh;
class UTexture2D;

class AMulvoUrbanismo : public AActor
{
	MULVO_CLASS(AMulvoUrbanismo, AActor)
public:
	AMulvoUrbanismo();
	~AMulvoUrbanismo() override;

	// The street-furniture kinds with a real mesh: "Farola" 0 ... "Barandilla" 11, "TapaAlcantarilla" 12.
	static constexpr int32 TiposDeMobiliario = 13;
	static constexpr uint8 Barandilla = 11;

	// Clears the seven meshes, destroys the real-instance components and forgets what was dressed.
	void LiberarMallas();
	// Railing pieces every 190 cm along the path (engine cm), the first 95 cm from its start,
	// measured on the ground plan; nothing without the real railing mesh or two points.
	void BarandillasEnRecorrido(const std::vector<FVector>& Recorrido);
	// A real broadleaf tree 450 cm tall at the point, turned by the seed; the seeded planter in the
	// street mesh where there is no real tree.
	void ArbolDeCalle(const FVector& Punto, uint64 Semilla);

	// The real mesh of a furniture kind, looked up once; null when the asset is missing.
	UStaticMesh* MallaDeMobiliario(uint8 Tipo);

	// The transforms of each real mesh placed so far, and whether any was.
	const std::map<const UStaticMesh*, TArray<FTransform>>& GetInstanciasReales() const { return InstanciasReales; }
	bool HayInstanciasReales() const { return bInstanciasReales; }
	// The procedural street mesh being dressed.
	const mulvo::escena::geo::MallaGeo& GetMallaDeCalle() const { return MallaDeCalle; }
	UProceduralMeshComponent* GetCalzada() const { return Calzada; }
	UProceduralMeshComponent* GetVallas() const { return Vallas; }
	TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>>& GetReales() { return Reales; }

private:
	TObjectPtr<UProceduralMeshComponent> Calzada = nullptr;
	TObjectPtr<UProceduralMeshComponent> Aceras = nullptr;
	TObjectPtr<UProceduralMeshComponent> Mobiliario = nullptr;
	TObjectPtr<UProceduralMeshComponent> Obra = nullptr;
	TObjectPtr<UProceduralMeshComponent> Apisonadora = nullptr;
	TObjectPtr<UProceduralMeshComponent> Senalizacion = nullptr;
	TObjectPtr<UProceduralMeshComponent> Vallas = nullptr;
	TArray<TObjectPtr<UMaterialInstanceDynamic>> LentesDeSemaforo;
	TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>> Reales;

	UStaticMesh* Mobiliarios[TiposDeMobiliario] = {};
	bool MobiliarioBuscado[TiposDeMobiliario] = {};
	std::map<const UStaticMesh*, TArray<FTransform>> InstanciasReales;
	bool bInstanciasReales = false;
	mulvo::escena::geo::MallaGeo MallaDeCalle;
};

namespace mulvo::escena
{
	// The 256 x 256 runtime texture of a procedural pattern kind, made once and kept (rooted) for
	// the run; null, caching nothing, when the engine cannot make it.
	UTexture2D* textura_procedural(uint8 Tipo);
}
