#include "TrozosDeSeccion.h"

#include <algorithm>
#include <cmath>

bool TrocearSeccion(const TArray<FVector>& Posiciones, const TArray<int32>& Indices, TArray<uint32>& Ordenados, TArray<FTrozoDeSeccion>& Trozos)
{
	const int32 NumTriangulos = Indices.Num() / 3;
	if (NumTriangulos < TriangulosParaTrocear) return false;
	FBox Caja;
	for (const FVector& P : Posiciones) Caja += P;
	const FVector Tam = Caja.GetSize();
	// The two widest axes; a piece of some thousand triangles, so that occlusion can leave out
	// what a wall hides of a fence or a town (each piece is one more draw, cheap beside its triangles).
	int32 Ejes[3] = {0, 1, 2};
	std::sort(Ejes, Ejes + 3, [&](int32 A, int32 B) { return Tam[A] != Tam[B] ? Tam[A] > Tam[B] : A < B; });
	const int32 Lado = std::clamp(int32(std::ceil(std::sqrt(NumTriangulos / 1024.0))), 1, 8);
	auto Celda = [&](const FVector& P, int32 Eje) {
		const double Ancho = Tam[Eje];
		if (Ancho <= 0) return 0;
		return std::clamp(int32((P[Eje] - Caja.Min[Eje]) / Ancho * Lado), 0, Lado - 1);
	};
	TArray<int32> TrozoDe;
	TrozoDe.SetNum(NumTriangulos);
	TArray<int32> Cuenta;
	Cuenta.SetNum(Lado * Lado);
	for (int32 T = 0; T < NumTriangulos; ++T)
	{
		const int32 V = Indices[T * 3];
		if (!Posiciones.IsValidIndex(V)) return false;
		const FVector& P = Posiciones[V];
		TrozoDe[T] = Celda(P, Ejes[1]) * Lado + Celda(P, Ejes[0]);
		++Cuenta[TrozoDe[T]];
	}
	// Each piece's run, in grid order; triangles keep their order within a piece.
	TArray<int32> Inicio;
	Inicio.SetNum(Lado * Lado);
	int32 Suma = 0;
	for (int32 K = 0; K < Lado * Lado; ++K)
	{
		Inicio[K] = Suma;
		Suma += Cuenta[K];
	}
	Ordenados.SetNum(Indices.Num());
	Trozos.Reset();
	for (int32 K = 0; K < Lado * Lado; ++K) Trozos.Add({Inicio[K] * 3, Cuenta[K] * 3, FBox()});
	TArray<int32> Siguiente = Inicio;
	for (int32 T = 0; T < NumTriangulos; ++T)
	{
		FTrozoDeSeccion& Z = Trozos[TrozoDe[T]];
		const int32 D = Siguiente[TrozoDe[T]]++ * 3;
		for (int32 C = 0; C < 3; ++C)
		{
			const int32 V = Indices[T * 3 + C];
			Ordenados[D + C] = uint32(V);
			if (Posiciones.IsValidIndex(V)) Z.Limites += Posiciones[V];
		}
	}
	std::erase_if(Trozos, [](const FTrozoDeSeccion& Z) { return Z.NumIndices == 0; });
	return true;
}

int32 PartirEnTramos(const TArray<FVector>& Posiciones, const uint32* Indices, int32 PrimerIndice, int32 NumIndices, TArray<FTrozoDeSeccion>& Tramos)
{
	const int32 NumTriangulos = NumIndices / 3;
	if (NumTriangulos < 2 * TriangulosPorTramo) return 0;
	const int32 Antes = Tramos.Num();
	auto Lado = [](const FBox& B) {
		const FVector T = B.GetSize();
		return std::max({T.X, T.Y, T.Z});
	};
	FTrozoDeSeccion Z;
	Z.PrimerIndice = PrimerIndice;
	for (int32 T = 0; T < NumTriangulos; ++T)
	{
		FBox Triangulo;
		for (int32 C = 0; C < 3; ++C)
			if (const int32 V = int32(Indices[PrimerIndice + T * 3 + C]); Posiciones.IsValidIndex(V)) Triangulo += Posiciones[V];
		// A run ends at its share of triangles, or where the next would stretch its box past the
		// largest side a run may have (once it holds a few: a run of one large triangle each saves nothing).
		if (Z.NumIndices > 0 && Triangulo.IsValid && Z.Limites.IsValid)
		{
			FBox Con = Z.Limites;
			Con += Triangulo;
			const bool bLleno = Z.NumIndices >= TriangulosPorTramo * 3;
			const bool bEstira = Z.NumIndices >= MinimoPorTramo * 3 && Lado(Con) > LadoDeUnTramo && Lado(Con) > Lado(Z.Limites) * 1.5;
			// A run of one small thing (a tree of an orchard, a post) ends where the next triangle stands
			// apart from it: a wall or a tuft may hide the one and not the next.
			const bool bAparte = Z.NumIndices >= MinimoPorTramo * 3 && !Z.Limites.ExpandBy(HuecoEntreTramos).Intersect(Triangulo);
			if (bLleno || bEstira || bAparte)
			{
				Tramos.Add(Z);
				Z = FTrozoDeSeccion();
				Z.PrimerIndice = PrimerIndice + T * 3;
			}
		}
		Z.NumIndices += 3;
		if (Triangulo.IsValid) Z.Limites += Triangulo;
	}
	if (Z.NumIndices > 0) Tramos.Add(Z);
	return Tramos.Num() - Antes;
}
