#pragma once
// Large procedural sections (a kilometre of ground in one section) split into pieces for
// drawing, each with its own bounds, so that what lies outside the view is not sent: the
// software rasteriser pays for every triangle it is given, seen or not.
#include "CoreMinimal.h"

struct FTrozoDeSeccion
{
	int32 PrimerIndice = 0, NumIndices = 0;
	FBox Limites;
};

// Below this many triangles a section is drawn whole.
constexpr int32 TriangulosParaTrocear = 2048;

// The section's triangles reordered piece by piece over a grid across its two widest axes
// (a triangle goes to the piece of its first corner), and the pieces; false (and nothing
// written) when the section is drawn whole.
bool TrocearSeccion(const TArray<FVector>& Posiciones, const TArray<int32>& Indices, TArray<uint32>& Ordenados, TArray<FTrozoDeSeccion>& Trozos);

// A run of a piece's triangles cut further, in their own order, into consecutive runs of about
// this many triangles, each with the bounds of its corners: a wall may hide most of a piece whose
// box shows through a door, and the runs it hides are left out while the rest keeps its order.
constexpr int32 TriangulosPorTramo = 128;
// A run also ends before a triangle that would stretch its box past this side (cm) by half again,
// once it holds this many: consecutive triangles far apart (two buildings, a long fence) go apart.
constexpr double LadoDeUnTramo = 1000.0;
constexpr int32 MinimoPorTramo = 16;
// And before a triangle farther than this (cm) from every side of the run's box, once it holds MinimoPorTramo.
constexpr double HuecoEntreTramos = 100.0;

// The runs of Indices[PrimerIndice, PrimerIndice + NumIndices), in their order, appended to Tramos;
// how many (0 and nothing appended when the run is too short to cut).
int32 PartirEnTramos(const TArray<FVector>& Posiciones, const uint32* Indices, int32 PrimerIndice, int32 NumIndices, TArray<FTrozoDeSeccion>& Tramos);
