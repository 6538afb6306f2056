#pragma once
// Street and roadside dressing: roadway, sidewalks, furniture, works, signage and fences.
#include "Framework/Actor.h"
#include "Geo/malla_geo.h"
#include "MulvoGlobalCoord.h"
#include "Vida/calles_del_pueblo.h"
#include "RedVial/trazado_de_calzadas.h"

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

	// Every frame: the lenses' cycle; every 1.5 s whether some street's works front moved 2 m or
	// a street was finished, and then the whole build; the road roller behind the works front.
	void Tick(float DeltaSeconds) override;
	// The build: the streets as far as their works have come by that day and minute.
	void Actualizar(uint32 Dia, double Minuto);
	// The engine position (cm, from the moving origin) of a village-frame point (mm).
	void PosicionLocal(FVector& Salida, double X, double Y) const;

	// The set-up: the village's street plan, its places and the village frame's origin; the next
	// tick builds.
	void Preparar(const mulvo::escena::ObrasDelPueblo& Plan, const std::vector<mulvo::escena::SitioDelPueblo>& Lugares,
	              const FMulvoGlobalCoord& Origen);
	// Everything shown and the plan forgotten (a jump to another day rebuilds the village).
	void Vaciar();
	// A loaded cell (lower corner and side, global mm) that touches the streets makes the next
	// check rebuild them over the ground as it now stands.
	bool RefrescarSiTocaCelda(int64 X, int64 Y, int64 Lado);

	// The village's street works as planned, their ends in mm from GetOrigenDelPueblo.
	const std::vector<mulvo::escena::ObraDeCalle>& GetCalles() const { return Calles; }
	const FMulvoGlobalCoord& GetOrigenDelPueblo() const { return OrigenDelPueblo; }
	int32 GetMetrosConstruidos() const { return MetrosConstruidos; }
	int32 GetCallesEnObras() const { return CallesEnObras; }
	bool GetApisonadoraVisible() const { return ApisonadoraVisible; }
	const TArray<float>& GetAvances() const { return Avances; }
	UProceduralMeshComponent* GetAceras() const { return Aceras; }
	UProceduralMeshComponent* GetObra() const { return Obra; }
	UProceduralMeshComponent* GetApisonadora() const { return Apisonadora; }
	UProceduralMeshComponent* GetMobiliario() const { return Mobiliario; }
	UProceduralMeshComponent* GetSenalizacion() const { return Senalizacion; }
	TArray<TObjectPtr<UMaterialInstanceDynamic>>& GetLentesDeSemaforo() { return LentesDeSemaforo; }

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

	// The plan and what the last build used.
	std::vector<mulvo::escena::ObraDeCalle> Calles;
	std::vector<mulvo::escena::PlazaDeLasObras> Plazas;
	std::vector<mulvo::escena::GlorietaDelPlan> Glorietas;
	int64 Arranque[2] = {0, 0};
	int32 Destinos = 0, Enlazados = 0;
	std::vector<mulvo::escena::SitioDelPueblo> Sitios;
	FMulvoGlobalCoord OrigenDelPueblo{0, 0, 0};
	TArray<float> Avances; // per street; -1 until a build used it
	float RelojDeComprobacion = 0.f;
	float TiempoDeAnimacion = 0.f;
	FVector BaseDeApisonadora = FVector(0, 0, 0);
	FVector RumboDeApisonadora = FVector(1, 0, 0);
	bool ApisonadoraVisible = false;
	int32 MetrosConstruidos = 0;
	int32 CallesEnObras = 0;

	bool bBarandillasReales = false;

public:
	// The working batches of one build.
	struct FConstruccionDeCalles;

private:
	// The painted lines of a built part (Tramo the whole piece, for the margins at junctions).
	void MarcasDeCalle(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Tramo, const mulvo::escena::TramoDeCalzada& Parte,
	                   const mulvo::escena::ObraDeCalle& Calle);
	// A boulevard's signal-controlled zebra in mid-block (80 m or more), its stretch kept free.
	void CruceEnMedio(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Parte, const mulvo::escena::ObraDeCalle& Calle);
	// A boulevard's median: railings along both edges between the crossings, trees every 12 m.
	void MedianaDeBulevar(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Parte, const mulvo::escena::ObraDeCalle& Calle);
	// Railing pieces of a real mesh every 190 cm along a world path, the fitting transform first.
	void ColocarBarandillas(UStaticMesh* Malla, const FTransform& Encaje, const std::vector<FVector>& Recorrido);
	// A real broadleaf tree 450 cm tall at a world point, turned by the seed; false without one.
	bool PlantarArbolReal(const FVector& Punto, uint64 Semilla);
	void PasosDeCalleTerminada(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Parte, const mulvo::escena::ObraDeCalle& Calle);
	void ZonaDeObras(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Tramo, const mulvo::escena::ObraDeCalle& Calle, double Hecho);
	void SeccionDeCalle(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Parte, const mulvo::escena::ObraDeCalle& Calle);
	void SueloDeCruce(FConstruccionDeCalles& B, const mulvo::escena::CruceDeCalzadas& Cruce);
	void MontarSenalizacion(FConstruccionDeCalles& B);
	// One furniture item at an engine point (relative to the actor) facing Rumbo degrees: its real
	// model when there is one, else the procedural lamp or bench; other kinds show nothing then.
	void ColocarMueble(FConstruccionDeCalles& B, uint8 Tipo, const FVector& Posicion, double Rumbo);
	// The kind's real model and its fitting transform (null when missing), looked up once per build.
	const std::pair<UStaticMesh*, FTransform>& ModeloDeMueble(FConstruccionDeCalles& B, uint8 Tipo);
	// A street tree at an engine point (relative to the actor): the real broadleaf 4.5 m tall
	// when there is one, else the procedural street tree of that seed.
	void PlantarArbol(FConstruccionDeCalles& B, const FVector& Punto, uint64 Semilla);

public:
	// No place with a building contains the engine point (grown by 80 cm).
	bool PuntoLibreDeEdificios(const FVector& Punto) const;

private:
	// What a build replaces: every mesh but the roller's, the real instances and the lenses.
	void QuitarLoConstruido();
	// Zebras, stop or yield lines, arrows and lights or signs of a junction whose finished streets
	// make three arms or more.
	void EquiparCruce(FConstruccionDeCalles& B, const mulvo::escena::CruceDeCalzadas& Cruce, const mulvo::escena::TrazadoDeCalzadas& Trazado);
	void PlazaRedonda(FConstruccionDeCalles& B, const mulvo::escena::PlazaDeLasObras& Plaza);
	void GlorietaDelPueblo(FConstruccionDeCalles& B, const mulvo::escena::GlorietaDelPlan& Glorieta);

	UStaticMesh* Mobiliarios[TiposDeMobiliario] = {};
	bool MobiliarioBuscado[TiposDeMobiliario] = {};
	std::map<const UStaticMesh*, TArray<FTransform>> InstanciasReales;
	bool bInstanciasReales = false;
	mulvo::escena::geo::MallaGeo MallaDeCalle;
};

namespace mulvo::escena
{
	// The lens materials' "Intensidad" at that time of the 60 s cycle: four heads of three lenses
	// (red, amber, green): the vehicle lights of both phase groups, then their pedestrian lights.
	void animar_semaforos(const TArray<UMaterialInstanceDynamic*>& Lentes, double Segundos);
	// The state of a head at that time: 0 red, 1 amber (or the flashing lens), 2 green.
	int32 estado_de_semaforo(int32 Cabeza, double Segundos);
}
