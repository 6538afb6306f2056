#pragma once
// The world's broad phase for traces, sweeps and overlaps: every primitive component of a spawned
// actor sits in the cells of a uniform grid (x, y) its bounds cover, so a query tests only the
// components whose bounds it may reach. Components tell it when they move or change shape; their
// bounds are worked out again on the next query, not at each move.
#include "CoreMinimal.h"

#include <unordered_map>
#include <vector>

class AActor;
class UPrimitiveComponent;
class USceneComponent;

class FIndiceDeConsultas
{
public:
	// Side of a cell, cm; a component whose bounds cover more cells than MaximoDeCeldas sits in the
	// cells of a coarser grid instead, and one too big for that one is kept apart and looked at by
	// every query.
	static constexpr double LadoDeCelda = 1600.0;
	static constexpr double LadoGrueso = LadoDeCelda * 32.0;
	static constexpr int32 MaximoDeCeldas = 64;

	struct FCandidato
	{
		AActor* Actor = nullptr;
		UPrimitiveComponent* Componente = nullptr;
	};

	FIndiceDeConsultas() = default;
	FIndiceDeConsultas(const FIndiceDeConsultas&) = delete;
	FIndiceDeConsultas& operator=(const FIndiceDeConsultas&) = delete;
	~FIndiceDeConsultas();

	// Every primitive component of the actor, as it lists them; OrdenDelActor is its place in the world.
	void AnadirActor(AActor* A, uint64 OrdenDelActor);
	// One more component of an actor already in (listed after its others); nothing if it is in already.
	void Anadir(AActor* A, uint64 OrdenDelActor, UPrimitiveComponent* C);
	void Quitar(USceneComponent* C);
	// Its bounds are to be worked out again before the next query.
	void Marcar(int32 Ranura);
	// What was spawned is about to move by D all together (the world's origin moved): every component is
	// looked at again, and the grid's cells move with them, so that one that did move by D stays in the
	// cells it sat in instead of leaving and entering each.
	void Desplazar(const FVector& D);

	// The components whose bounds the segment may touch, in the world's order: actors as spawned,
	// each one's components as it lists them. Salida is replaced.
	void DelSegmento(const FVector& Inicio, const FVector& Fin, TArray<FCandidato>& Salida);
	// The same for the components whose bounds meet the zone.
	void DeZona(const FBox& Zona, TArray<FCandidato>& Salida);

	int32 Num() const { return Entradas.Num() - Libres.Num(); }

private:
	struct FEntrada
	{
		UPrimitiveComponent* Componente = nullptr; // null: a free slot
		AActor* Actor = nullptr;
		uint64 OrdenDelActor = 0, Orden = 0;
		FBox Caja;                     // the bounds with a margin; invalid: nothing to meet
		int32 X0 = 0, Y0 = 0, X1 = -1, Y1 = -1; // the cells it sits in (none when X1 < X0), the fine grid's moved by Desfase
		bool bGruesa = false;          // those cells are the coarse grid's
		bool bGrande = false;          // in Grandes instead of cells
		bool bSucia = false;
		bool bDeMalla = false;         // its shape is a mesh's, which may change under it
		uint32 Sello = 0;              // the last query that looked at it
	};
	void Actualizar();
	void Recalcular(int32 R);
	void SacarDeCeldas(int32 R);
	void MeterEnCeldas(int32 R);
	void Mirar(int32 R, const FVector& Inicio, const FVector* Fin, const FBox* Zona);
	void Entregar(TArray<FCandidato>& Salida);
	void Todas(const FVector& Inicio, const FVector* Fin, const FBox* Zona, TArray<FCandidato>& Salida);
	// The entries of one grid's cells that the segment crosses, or that the zone covers, looked at.
	void MirarSegmento(const std::unordered_map<uint64, std::vector<int32>>& Rejilla, double Lado, int32 DesX, int32 DesY, const FVector& Inicio, const FVector& Fin);
	void MirarZona(const std::unordered_map<uint64, std::vector<int32>>& Rejilla, double Lado, int32 DesX, int32 DesY, const FBox& Zona);
	static uint64 Clave(int32 X, int32 Y) { return (uint64(uint32(X)) << 32) | uint64(uint32(Y)); }

	TArray<FEntrada> Entradas;
	TArray<int32> Libres;
	TArray<int32> Sucias;
	TArray<int32> Grandes;
	std::unordered_map<uint64, std::vector<int32>> Celdas;
	std::unordered_map<uint64, std::vector<int32>> CeldasGruesas;
	// The fine grid's keys are a cell's coordinates plus these: a move of everything by whole cells is a
	// change of them. The coarse grid's side does not divide such moves: its keys are the cells'.
	int32 DesfaseX = 0, DesfaseY = 0;
	uint64 SiguienteOrden = 1;
	uint32 SelloActual = 0;
	uint64 EpocaDeFormasVista = 0;
	TArray<int32> Vistas; // the slots a query gathered, before sorting
};
