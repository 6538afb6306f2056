#pragma once
// The ground of every resident 1 km cell: far cells as sections of one shared
// mesh, near cells as meshes of their own; and the samples of the cells held.
#include "Escena/cielo_a_la_hora.h"
#include "Framework/Actor.h"
#include "MulvoGlobalCoord.h"

#include <memory>

class UMaterialInstanceDynamic;
class UMaterialInterface;
class UProceduralMeshComponent;
struct FProcMeshSection;
class FBvhDeTriangulos;

namespace mulvo::escena
{
	struct Celda;
	struct MallaCelda;
	struct MuestraDeTerreno;
}

class AMulvoTerrenoActor : public AActor
{
	MULVO_CLASS(AMulvoTerrenoActor, AActor)
public:
	AMulvoTerrenoActor();
	~AMulvoTerrenoActor() override;

	// A held cell and the load that made it: every load gets a new generation, so a
	// holder can tell a reloaded cell from the one it saw even if the record's address is reused.
	struct FResidente
	{
		std::shared_ptr<const mulvo::escena::MallaCelda> Celda;
		uint64 Generacion = 0;
	};

	// Loads or reloads a cell; near cells cook their collision in the background when asked. A reload
	// of the same record as the one held (equal samples and triangles) keeps the held one and its mesh,
	// and returns false: the ground did not change.
	bool CargarCelda(const mulvo::escena::MallaCelda& Celda, bool bCocinadoAsincrono);
	// The same from a record held already (kept, not copied) and, when given, the section
	// PrepararSeccion made from it on a worker (taken over).
	// Arbol, when given with Hecha, is a fine cell's collision tree cooked from it (CocinarArbolDe, taken over).
	bool CargarCelda(std::shared_ptr<const mulvo::escena::MallaCelda> Celda, bool bCocinadoAsincrono, FProcMeshSection* Hecha = nullptr,
		std::shared_ptr<FBvhDeTriangulos> Arbol = nullptr);
	// The section ConstruirSeccion makes from a cell, on any thread.
	static void PrepararSeccion(const mulvo::escena::MallaCelda& Celda, FProcMeshSection& Salida);
	// Nothing for a cell that is not resident.
	void QuitarCelda(const mulvo::escena::Celda& Celda);
	// Drops every cell; section numbering starts again at 0.
	void VaciarCeldas();
	// Everything loaded goes, as when the origin moves.
	void VaciarTodo();
	TArray<mulvo::escena::Celda> CeldasResidentes() const;
	// The held record, valid until the cell is unloaded or reloaded; null when not resident.
	const mulvo::escena::MallaCelda* CeldaDeTerreno(int32 X, int32 Y) const;
	// The same record, shared: a worker can read it after the cell has gone.
	std::shared_ptr<const mulvo::escena::MallaCelda> CompartirCelda(int32 X, int32 Y) const;
	const FResidente* BuscarResidente(uint64 Clave) const;
	// The held sample at the centre of the 62.5 m square holding the point; outputs untouched when not held.
	bool MuestraCargada(const FMulvoGlobalCoord& Punto, mulvo::escena::MuestraDeTerreno& Muestra, int32& Nivel) const;
	// One mesh section from the cell's samples and triangles, with collision and the ground material.
	void ConstruirSeccion(UProceduralMeshComponent* Componente, int32 Seccion, const mulvo::escena::MallaCelda& Celda, FProcMeshSection* Hecha = nullptr);
	// The ground's material, made on the first call from the ground master with grass and earth
	// detail and the weather of the sky copy; the engine's vertex-colour material when the
	// master is missing (tried once).
	UMaterialInterface* CrearMaterialTerreno();
	// The sky state the ground was last told of.
	const mulvo::escena::EstadoDelCielo& CieloDelSuelo() const { return Cielo; }
	// Keeps a copy of the weather and sets the ground material's wetness and cover from it:
	// snow (20000 full) or standing water (3000 full), whichever covers more, with its colour
	// and roughness. Without a material only the copy is kept.
	void AplicarTiempo(const mulvo::escena::TiempoDelCielo& Tiempo);
	void ActualizarTiempo(const mulvo::escena::TiempoDelCielo& Tiempo) { AplicarTiempo(Tiempo); }
	const mulvo::escena::TiempoDelCielo& TiempoAplicado() const { return UltimoTiempo; }
	UMaterialInstanceDynamic* GetMaterialTerreno() const { return MaterialTerreno; }

	UProceduralMeshComponent* GetMalla() const { return Malla; }
	// The component of a near cell, or null.
	UProceduralMeshComponent* ComponenteFino(uint64 Clave) const;
	// The section of a far cell in the shared mesh, or INDEX_NONE.
	int32 SeccionLejana(uint64 Clave) const;
	int32 GetTotalDeMuestras() const { return TotalDeMuestras; }
	int32 GetTotalDeTriangulos() const { return TotalDeTriangulos; }

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
	TObjectPtr<UMaterialInstanceDynamic> MaterialTerreno = nullptr;
	TObjectPtr<UMaterialInterface> MaterialDeRespaldo = nullptr;
	TMap<uint64, TObjectPtr<UProceduralMeshComponent>> Finas; // by cell key
	bool bMaterialIntentado = false;
	mulvo::escena::EstadoDelCielo Cielo;

	TMap<uint64, int32> SeccionesLejanas;
	TMap<uint64, FResidente> Residentes;
	TArray<int32> SeccionesLibres; // a stack: the last freed is reused first
	int32 SiguienteSeccion = 0;
	int32 TotalDeMuestras = 0;
	int32 TotalDeTriangulos = 0;
	uint64 UltimaGeneracion = 0;
	mulvo::escena::TiempoDelCielo UltimoTiempo;
};
