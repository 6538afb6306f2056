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

namespace mulvo::escena
{
	// Instances of real meshes placed by a street build, each mesh with its transforms.
	using InstanciasDeMallas = std::map<const UStaticMesh*, TArray<FTransform>>;
	struct ColocadorDeMobiliario;
}

class AMulvoUrbanismo;

namespace mulvo::escena
{
	// The street actor's set-up: the village's street works (unless they are the actor's own
	// already), its places and the village frame's origin; the next tick builds.
	void copiar_sitios_del_pueblo(AMulvoUrbanismo& Actor, const ObrasDelPueblo& Obras, const std::vector<SitioDelPueblo>& Lugares, const FMulvoGlobalCoord& Origen);
}

class AMulvoUrbanismo : public AActor
{
	friend void mulvo::escena::copiar_sitios_del_pueblo(AMulvoUrbanismo&, const mulvo::escena::ObrasDelPueblo&,
		const std::vector<mulvo::escena::SitioDelPueblo>&, const FMulvoGlobalCoord&);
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
	void Preparar(const mulvo::escena::PlanDeCalles& Plan, const std::vector<mulvo::escena::SitioDelPueblo>& Lugares,
	              const FMulvoGlobalCoord& Origen)
	{
		mulvo::escena::copiar_sitios_del_pueblo(*this, Plan, Lugares, Origen);
	}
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
	// The traffic and pedestrian lights and the metres of raised median of the last build.
	int32 GetSemaforos() const { return Semaforos; }
	int32 GetMetrosDeMediana() const { return MetrosDeMediana; }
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
	const mulvo::escena::InstanciasDeMallas& GetInstanciasReales() const { return InstanciasReales; }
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
	std::vector<mulvo::escena::PlazaDelPlan> Plazas;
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
	int32 Semaforos = 0;
	int32 MetrosDeMediana = 0;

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
	void PasosDeCalleTerminada(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Parte, const mulvo::escena::ObraDeCalle& Calle);
	void ZonaDeObras(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Tramo, const mulvo::escena::ObraDeCalle& Calle, double Hecho);
	void SeccionDeCalle(FConstruccionDeCalles& B, const mulvo::escena::TramoDeCalzada& Parte, const mulvo::escena::ObraDeCalle& Calle);
	void SueloDeCruce(FConstruccionDeCalles& B, const mulvo::escena::CruceDeCalzadas& Cruce);
	void MontarSenalizacion(FConstruccionDeCalles& B);
	// One furniture item at an engine point (relative to the actor) facing Rumbo degrees: its real
	// model when there is one, else the procedural lamp or bench; other kinds show nothing then.
	// The furniture placer of this build, over its model cache, the actor's real instances and the furniture batch.
	mulvo::escena::ColocadorDeMobiliario Colocador(FConstruccionDeCalles& B);

public:
	// The village places the street build keeps clear of.
	const std::vector<mulvo::escena::SitioDelPueblo>& GetSitios() const { return Sitios; }

private:
	// What a build replaces: every mesh but the roller's, the real instances and the lenses.
	void QuitarLoConstruido();
	// Zebras, stop or yield lines, arrows and lights or signs of a junction whose finished streets
	// make three arms or more.
	void EquiparCruce(FConstruccionDeCalles& B, const mulvo::escena::CruceDeCalzadas& Cruce, const mulvo::escena::TrazadoDeCalzadas& Trazado);
	void PlazaRedonda(FConstruccionDeCalles& B, const mulvo::escena::PlazaDelPlan& Plaza);
	void GlorietaDelPueblo(FConstruccionDeCalles& B, const mulvo::escena::GlorietaDelPlan& Glorieta);

	UStaticMesh* Mobiliarios[TiposDeMobiliario] = {};
	bool MobiliarioBuscado[TiposDeMobiliario] = {};
	mulvo::escena::InstanciasDeMallas InstanciasReales;
	bool bInstanciasReales = false;
	mulvo::escena::geo::MallaGeo MallaDeCalle;
};

namespace mulvo::escena
{
	// The lens materials' "Intensidad" at that time of the 60 s cycle: four heads of three lenses
	// (red, amber, green): the vehicle lights of both phase groups, then their pedestrian lights.
	void animar_semaforos(const TArray<UMaterialInstanceDynamic*>& Lentes, double Segundos);
	inline void ciclo_de_semaforos(const TArray<UMaterialInstanceDynamic*>& Lentes, double Segundos) { animar_semaforos(Lentes, Segundos); }
	// The state of a head at that time: 0 red, 1 amber (or the flashing lens), 2 green.
	int32 estado_de_semaforo(int32 Cabeza, double Segundos);

	// A furniture kind's real model and the transform that fits it to the kind's size; a null
	// model when the asset is missing or real models are off.
	struct ModeloDeMobiliario
	{
		UStaticMesh* Malla = nullptr;
		FTransform Encaje;
	};
	using CacheDeMobiliario = std::map<uint8, ModeloDeMobiliario>;
	// The kind's entry, looked up on first use; a miss is kept as well and not asked for again.
	const ModeloDeMobiliario& modelo_real_de_mobiliario(CacheDeMobiliario& Cache, uint8 Tipo);

	// Places single furniture items of one street build: a kind's real model as an instance (at the
	// point plus Origen, the actor's location for points relative to it) when the model cache has
	// one, else the procedural lamp or bench copied into the furniture batch; other kinds without a
	// real model are not shown. bReales is set when a real instance goes in.
	struct ColocadorDeMobiliario
	{
		CacheDeMobiliario& Modelos;
		InstanciasDeMallas& Instancias;
		geo::MallaGeo& Lote;
		const geo::MallaGeo& Farola;
		const geo::MallaGeo& Banco;
		FVector Origen{0, 0, 0};
		bool* bReales = nullptr;
		// Kind, position (engine units, relative to the actor) and heading in degrees.
		void Colocar(uint8 Tipo, const FVector& Posicion, double Rumbo) const;
	};

	// Where real railings go: the model cache and the instance map; Origen is added to the points
	// (the actor's location for points relative to it).
	struct ContextoDeBarandillas
	{
		CacheDeMobiliario* Modelos = nullptr;
		InstanciasDeMallas* Reales = nullptr;
		FVector Origen{0, 0, 0};
	};
	// With the real railing model (kind 11) and two points or more: sets bPuestas and adds one
	// piece every 190 cm along the polyline on the ground plan, the first 95 cm from its start and
	// the remainder carried from segment to segment, each at the point on its segment (height
	// interpolated), turned to the segment's yaw - 90, the model's fitting transform first.
	// Otherwise nothing.
	void colocar_barandillas_reales(const ContextoDeBarandillas& Contexto, bool& bPuestas, const std::vector<geo::Vector3f>& Recorrido);

	// Where a street tree goes: the instance map of the real trees and the furniture batch of the
	// procedural one (none: no procedural tree); Origen is added to the point for real trees.
	struct ContextoDeArbol
	{
		InstanciasDeMallas* Reales = nullptr;
		geo::MallaGeo* Muebles = nullptr;
		FVector Origen{0, 0, 0};
	};
	// A real broadleaf tree of variant Semilla mod 3, 450 cm tall, turned (Semilla x 47) mod 360
	// degrees, when one exists (true); else the procedural street tree of that seed at the point.
	bool plantar_arbol(const ContextoDeArbol& Contexto, const FVector& Punto, uint64 Semilla);

	// No village place occupied by a building contains the engine point (relative to the actor),
	// each place grown by 800 mm.
	bool punto_libre_de_edificios(const AMulvoUrbanismo& Urbanismo, const FVector& Punto);

	// A loaded square (x, y its corner in global mm, Lado its side) that meets the street dressing, its
	// pieces widened by 20 m, makes it refit to the new ground: its cached heights are forgotten and a
	// refresh is forced. True when it did so.
	bool limites_en_celda(AMulvoUrbanismo& Urbanismo, int64 X, int64 Y, int64 Lado);
}
