#pragma once
// Far versions of a procedural section: the same triangles with their corners merged cell by
// cell over a grid of the mesh's own space, so that a piece seen from afar is sent with what
// the screen can still show. Every merged corner is one of the section's own vertices, so a
// version is only another run of indices over the section's vertex buffer; a level's cell is
// twice the one before, and a piece takes the coarsest level whose corners, as far as they
// moved in that version of it, move under the tolerance in pixels at the piece's nearest point
// ("r.VersionesLejanas"; 0: always the full mesh).
#include "CoreMinimal.h"

constexpr int32 NivelesLejanos = 6;
constexpr double CeldaLejanaMinima = 25.0; // cm, the finest level's cell

// A run of the index buffer: where a far version of one piece lies, and how far (in the mesh's
// space) the farthest moved of the piece's corners went in it (0 for the piece itself).
struct FTramoLejano
{
	int32 PrimerIndice = 0, NumIndices = 0;
	float Movido = 0;
};

// The far versions of a section drawn in pieces, each piece a run of Indices. For each level
// the section's vertices are merged by cell (a cell keeps the first of its vertices the triangles
// name), so pieces of one level still meet; each piece's triangles are then mapped, those that
// collapse or repeat another of the piece dropped. The versions go after the end of Indices, and
// Lejanos[piece * NivelesLejanos + level] says where and how far the piece's corners moved in it
// (to the vertex their cell kept: never past the cell's diagonal); a level that would save little
// repeats the level before it (or the piece itself). Where a level reads at least LeidosEnElPool
// indices, its pieces are worked out on the pool at once: the same versions as one after another.
constexpr int64 LeidosDeVersionesEnElPool = 3 * 65536;
void AnadirVersionesLejanas(const TArray<FVector>& Posiciones, TArray<uint32>& Indices, const TArray<FTramoLejano>& Piezas,
                            TArray<FTramoLejano>& Lejanos, int64 LeidosEnElPool = LeidosDeVersionesEnElPool);

// The tolerance of "r.VersionesLejanas", in pixels, and the variable put on the console.
float ToleranciaDeVersionesLejanas();
void RegistrarVersionesLejanas();

// The level for a piece whose corners may move that far (in the mesh's space): the coarsest of its
// versions whose corners moved no farther; -1: none, the full piece.
int32 NivelLejano(const FTramoLejano (&Lejanas)[NivelesLejanos], double Permitido);
