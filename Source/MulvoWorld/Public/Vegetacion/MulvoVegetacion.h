#pragma once
// The trees, shrubs and rocks of every resident cell as instanced meshes, one per
// (kind, variant, climate zone) of a cell, and the ground cover around the player.
// Components are made a few at a time within a frame budget; only the player's
// own cell is finished at once. Only "Solido" components of the full-detail cells
// around the player collide.
#include "Framework/Actor.h"
#include "Platform/Tasks.h"
#include "MulvoGlobalCoord.h"
#include "Geo/coordenada_global.h"
#include "RedVial/eje_via.h"
#include "Plantas/plantas_de_celda.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AMulvoTerrenoActor;
class UHierarchicalInstancedStaticMeshComponent;
class UPrimitiveComponent;

namespace mulvo::escena
{
	struct Celda;
}

// One vegetation cell.
struct FMulvoCeldaVegetal
{
	TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>> Componentes;
	int64 CeldaX = 0;
	int64 CeldaY = 0;
	uint8 Nivel = 0;
	bool ConColision = false;
	uint64 CribadaPor = 0; // the exclusion test its plants went through (AMulvoVegetacion::InstalacionDeExclusion), 0 none
	// Groups (kind << 16 | variant << 8 | zone) still to be made, with their transforms; made last first.
	TArray<int32> GruposPendientes;
	TArray<TArray<FTransform>> TransformadasPendientes;

	static class UScriptStruct* StaticStruct();
};

// A cell's plants as its record takes them: grouped (kind << 16 | variant << 8 | zone) in the order
// each group first appears, each with its instance transforms. Made on the worker that built the cell,
// so that the install only moves the arrays in.
struct FPlantasAgrupadas
{
	TArray<int32> Grupos;
	TArray<TArray<FTransform>> Transformadas;
};

// Which plant an instance is: what the player fells or mines.
struct VegetalEnPunto
{
	bool bEncontrado = false;
	uint8 Tipo = 0;
	int32 EscalaPorMil = 1000;
	uint64 Id = 0; // hash of the plant's global position in mm
	FVector Posicion;
};

class AMulvoVegetacion : public AActor
{
	MULVO_CLASS(AMulvoVegetacion, AActor)
public:
	AMulvoVegetacion();
	~AMulvoVegetacion() override;

	using FClaro = mulvo::escena::Claro;
	using FPredicado = std::function<bool(const int64&, const int64&)>;

	// Marks plants a worker has already passed through an exclusion test: that test's installation.
	static constexpr uint64 SinCribar = UINT64_MAX;
	// Builds a cell's record; the plant list is computed here when none was prepared. Prepared plants
	// sifted by the installed test (Cribadas) go in as they are; those sifted by another test go in
	// as they are too, and the answer is false: the cell wants planting again. Otherwise the plants
	// are passed through the test here.
	// Agrupadas, when given, are those plants grouped ahead (AgruparPlantas): taken as they are unless a
	// felled plant is among them.
	// The cell's axes are kept with it (moved in where the caller has no more use for them).
	bool CargarCelda(const mulvo::escena::MallaCelda& Celda, const FMulvoGlobalCoord& Origen, std::vector<mulvo::escena::EjeVia> Ejes,
	                 const std::vector<mulvo::escena::PlantaColocada>* Plantas = nullptr, uint64 Cribadas = SinCribar,
	                 FPlantasAgrupadas* Agrupadas = nullptr);
	// The plants grouped as a cell's record takes them: pure, for any thread.
	static FPlantasAgrupadas AgruparPlantas(const std::vector<mulvo::escena::PlantaColocada>& Plantas);
	void QuitarCelda(const mulvo::escena::Celda& Celda);
	// Drops everything at an origin move; the player's cell is kept.
	void VaciarCeldas();
	// Everything loaded goes, as when the origin moves.
	void VaciarTodo();
	// Makes the components of the record's last pending group.
	void PasoDeTrabajo(FMulvoCeldaVegetal& Registro);
	// Works through the pending cells: the player's cell whatever the cost, then the
	// others in queue order while the budget lasts, at least one group per call.
	void ProcesarPendientes(double PresupuestoMs);
	void PonerColision(FMulvoCeldaVegetal& Registro, bool bActiva);
	// The start clearing: a square around the start point; and the near clearing radius.
	void Iniciar(int64 X, int64 Y, int64 Z, int64 RadioDeCelda, int64 RadioCercano);
	bool Excluido(int64 Gx, int64 Gy);
	// Excluido for each plant (origin-relative points under Ox, Oy), each 5 m square read once:
	// a batch of plants stands on few squares, and the shared cache is a tree.
	std::vector<bool> ExcluidasDe(const std::vector<mulvo::escena::PlantaColocada>& Plantas, int64 Ox, int64 Oy);
	VegetalEnPunto InstanciaEnPunto(const UPrimitiveComponent* Componente, int32 Indice, const FMulvoGlobalCoord& Origen) const;
	// Takes one instance away from the component and from its companions showing the same plant.
	// A bad index or a component of another actor does nothing.
	void QuitarInstancia(UPrimitiveComponent* Componente, int32 Indice);
	// Takes a felled plant away, from its component and the companions showing the same plant, wherever
	// its cell now holds it (cells are planted again as the player moves): first at the component and
	// index where it was found, else near its place (engine position). False when none of it is shown.
	bool QuitarPlanta(uint64 Id, const FVector& Posicion, const FMulvoGlobalCoord& Origen, UPrimitiveComponent* Componente, int32 Indice);
	// The clearings that reach into the rectangle (global mm), relative to the origin; the start
	// clearing first with radius Extra when Extra is positive.
	std::vector<FClaro> ClarosEnRectangulo(const FMulvoGlobalCoord& Origen, int64 Extra, int64 X0, int64 Y0, int64 X1, int64 Y1) const;
	std::vector<FClaro> ClarosDeCelda(const FMulvoGlobalCoord& Origen, int64 X, int64 Y) const;
	// The same clearings, picked later (on any thread) from the ones held now.
	std::function<std::vector<FClaro>()> ClarosDeCeldaDiferidos(const FMulvoGlobalCoord& Origen, int64 X, int64 Y) const;

	// Takes the towns' clearing discs (global mm); returns the cells whose clearings changed.
	std::vector<std::pair<int32, int32>> ActualizarClaros(std::vector<FClaro> Discos);
	bool EnClaro(int64 X, int64 Y) const;
	// The same test on the clearings as they stand now, for a worker to keep.
	std::function<bool(int64, int64)> PruebaDeClaro() const;
	// The home town's road axes, kept clear of ground cover.
	void PonerSitios(const std::vector<mulvo::escena::EjeVia>& Ejes);
	// Rebuilds the ground cover of the 7 x 7 samples of 15.625 m around the player.
	void ActualizarCerca(const FMulvoGlobalCoord& Origen, const AMulvoTerrenoActor* Terreno);
	// The per-frame step: collision follows the player's cell, pending work gets 6 ms,
	// the ground cover follows the player's sample.
	void SeguirAlJugador(const FMulvoGlobalCoord& Jugador, const FMulvoGlobalCoord& Origen, const AMulvoTerrenoActor* Terreno);

	// Installs the farm's test of worked field; the cached answers of the old one are dropped.
	void PonerPredicadoDeExclusion(FPredicado Predicado);
	// Counts the tests installed so far: 0 before the first.
	uint64 InstalacionDeExclusion() const { return Instalaciones; }
	// The installed test for one worker job: its own copy (the farm's test keeps a small memory of
	// the parcels it saw, so a copy serves one thread) and the installation it was copied from.
	struct FExclusionDeTrabajo
	{
		FPredicado Predicado;
		uint64 Instalacion = 0;
		// Takes out the plants (origin-relative points under Ox, Oy) that stand on an excluded
		// 5 m square, each square asked once as Excluido asks it; returns how many went.
		size_t Cribar(std::vector<mulvo::escena::PlantaColocada>& Plantas, int64 Ox, int64 Oy) const;
	};
	FExclusionDeTrabajo ExclusionParaTrabajo() const { return {PredicadoDeExclusion, Instalaciones}; }
	// The cell's plants went through the installed test (with nothing to take out, or taken out).
	bool CeldaCribada(int64 X, int64 Y) const;
	void MarcarCribada(int64 X, int64 Y, uint64 Instalacion);

	// Trees felled and rocks mined by the player, by the hash of their global position.
	TSet<uint64> TalasHechas;
	// The same set under the name the game mode fills it by.
	TSet<uint64>& ArbolesTalados() { return TalasHechas; }
	double MilisegundosDeCarga = 0.0;

	const TMap<uint64, FMulvoCeldaVegetal>& GetCeldas() const { return Celdas; }
	const TArray<uint64>& GetPendientes() const { return Pendientes; }
	const TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>>& GetHierba() const { return Hierba; }
	int32 GetInstanciasCercanas() const { return InstanciasCercanas; }
	int32 NumComponentesConocidos() const { return ComponenteAVegetal.Num(); }
	int32 NumExclusionesGuardadas() const { return CacheDeExclusion.Num(); }
	int32 NumMuestrasDeCobertura() const { return CoberturaCercana.Num(); }
	// Ground-cover samples whose plants are being placed on a worker.
	int32 NumMuestrasDeCoberturaEnCurso() const { return CoberturaEnCurso.Num(); }

private:
	struct FEntradaDeCobertura
	{
		TArray<FTransform> Variantes[3];
		int64 Sx = 0, Sy = 0;
		uint64 GeneracionDelSuelo = 0; // the ground load the entry was built from
		uint8 Clima = 9;
		int32 Cuenta = 0;
	};
	// A sample's ground cover placed on a worker, from its own copy of what it reads.
	struct FCoberturaEnCurso
	{
		UE::Tasks::FTask Tarea;
		std::shared_ptr<std::vector<mulvo::escena::PlantaColocada>> Plantas; // written by the task
		std::shared_ptr<std::vector<FTransform>> Transformadas;                // each plant's instance, likewise
		int64 Sx = 0, Sy = 0;
		uint64 GeneracionDelSuelo = 0;
		uint64 Paso = 0; // the step that launched it: taken on a later one
	};
	struct FVegetalDeComponente
	{
		uint8 Tipo = 0;
		TArray<UHierarchicalInstancedStaticMeshComponent*> Companeros; // showing the real mesh
	};

	void OlvidarComponente(UHierarchicalInstancedStaticMeshComponent* C);
	void OlvidarExclusionesDeCelda(int64 X, int64 Y);
	bool ColisionDeseada(const FMulvoCeldaVegetal& Registro) const;
	UHierarchicalInstancedStaticMeshComponent* NuevoComponente();

	TMap<uint64, FMulvoCeldaVegetal> Celdas; // by cell key
	TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>> Hierba;

	std::shared_ptr<const std::vector<FClaro>> Claros = std::make_shared<const std::vector<FClaro>>(); // replaced whole, never changed

	TMap<std::pair<int32, int32>, uint64> FirmasDeClaros;
	TArray<uint64> Pendientes;
	// Held shared, never changed once made: the ground-cover workers read them as they were.
	TMap<uint64, std::shared_ptr<const std::vector<mulvo::escena::EjeVia>>> EjesPorCelda;
	mulvo::GlobalCoord OrigenDeEscena;
	int64 RadioDeClaroDeCelda = 0;
	int64 RadioDeClaroCercano = 0;
	struct FPuntoDelJugador { int64 X = INT64_MAX, Y = INT64_MAX; };
	FPuntoDelJugador MuestraDelJugador, CeldaDelJugador;
	int32 InstanciasCercanas = 0;
	TMap<uint64, FEntradaDeCobertura> CoberturaCercana; // by sample key
	TMap<uint64, FCoberturaEnCurso> CoberturaEnCurso;   // by sample key
	uint64 PasosDeCobertura = 0;
	int64 VentanaDeHierbaX = INT64_MAX, VentanaDeHierbaY = INT64_MAX; // the sample the grass was last gathered around
	float DensidadDeHierba = 1.f; // the share of its tufts it was laid with
	mulvo::GlobalCoord OrigenDeCobertura;
	std::shared_ptr<const std::vector<mulvo::escena::EjeVia>> EjesDelPueblo = std::make_shared<const std::vector<mulvo::escena::EjeVia>>();
	FPredicado PredicadoDeExclusion;
	uint64 Instalaciones = 0;
	TMap<std::pair<int32, int32>, bool> CacheDeExclusion; // by 5 m square
	// Keyed by a weak reference, whose identity a later object at the same address cannot take.
	TMap<TWeakObjectPtr<UPrimitiveComponent>, FVegetalDeComponente> ComponenteAVegetal;
};
