#pragma once
// Far versions of a procedural section: the same triangles with their corners merged cell by
// cell over a grid of the mesh's own space, so that a piece seen from afar is sent with what
// the screen can still show. Every merged corner is one of the section's own vertices, so a
// version is only another run of indices over the section's vertex buffer; a level's cell is
// twice the one before, and a piece takes the coarsest level whose cell stays under the
// tolerance in pixels at the piece's nearest point ("r.VersionesLejanas"; 0: always the full mesh).
#include "CoreMinimal.h"

constexpr int32 NivelesLejanos = 6;
constexpr double CeldaLejanaMinima = 25.0; // cm, the finest level's cell

// A run of the index buffer: where a far version of one piece lies.
struct FTramoLejano
{
	int32 PrimerIndice = 0, NumIndices = 0;
};

// The far versions of a section drawn in pieces, each piece a run of Indices. For each level
// the section's vertices are merged by cell (a cell keeps the first of its vertices the triangles
// name), so pieces of one level still meet; each piece's triangles are then mapped, those that
// collapse or repeat another of the piece dropped. The versions go after the end of Indices, and
// Lejanos[piece * NivelesLejanos + level] says where; a level that would save little repeats the
// level before it (or the piece itself).
void AnadirVersionesLejanas(const TArray<FVector>& Posiciones, TArray<uint32>& Indices, const TArray<FTramoLejano>& Piezas,
                            TArray<FTramoLejano>& Lejanos);

// The tolerance of "r.VersionesLejanas", in pixels, and the variable put on the console.
float ToleranciaDeVersionesLejanas();
void RegistrarVersionesLejanas();

// The level for a piece whose coarsest allowed cell, in the mesh's space, is that size; -1: the full piece.
int32 NivelLejano(double CeldaPermitida);
