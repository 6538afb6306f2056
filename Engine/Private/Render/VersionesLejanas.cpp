#include "VersionesLejanas.h"

#include "Console/DeferredConsoleVariable.h"
#include "Platform/Tasks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
	constinit TDeferredConsoleVariable<float> CVarVersionesLejanas(
		"r.VersionesLejanas", 1.f,
		"Pixeles que puede moverse una esquina de una malla procedural lejana al juntarla con sus vecinas (en el punto mas cercano "
		"de cada trozo); 0: siempre la malla entera");

	uint64 Mezclar(uint64 X)
	{
		X ^= X >> 33;
		X *= 0xff51afd7ed558ccdull;
		X ^= X >> 33;
		X *= 0xc4ceb9fe1a85ec53ull;
		X ^= X >> 33;
		return X;
	}

	uint32 Potencia(size_t N)
	{
		uint32 P = 16;
		while (P < N * 2) P <<= 1;
		return P;
	}

	// Cell of the grid -> the vertex that stands for it.
	struct FCeldas
	{
		struct FHueco
		{
			int64 X = 0, Y = 0, Z = 0;
			int32 Vertice = -1;
		};
		std::vector<FHueco> Huecos;
		uint32 Mascara = 0;
		void Empezar(size_t N)
		{
			const uint32 P = Potencia(N);
			Huecos.assign(P, FHueco());
			Mascara = P - 1;
		}
		// The vertex the cell kept; -1: none of its vertices is named.
		int32 Buscar(int64 X, int64 Y, int64 Z) const
		{
			uint32 H = Hueco(X, Y, Z);
			for (;; H = (H + 1) & Mascara)
			{
				const FHueco& C = Huecos[H];
				if (C.Vertice < 0) return -1;
				if (C.X == X && C.Y == Y && C.Z == Z) return C.Vertice;
			}
		}
		uint32 Hueco(int64 X, int64 Y, int64 Z) const
		{
			return uint32(Mezclar(uint64(X) * 0x9e3779b97f4a7c15ull ^ uint64(Y) * 0xc2b2ae3d27d4eb4full ^ uint64(Z) * 0x165667b19e3779f9ull)) & Mascara;
		}
		int32 Representante(int64 X, int64 Y, int64 Z, int32 Vertice)
		{
			uint32 H = Hueco(X, Y, Z);
			for (;; H = (H + 1) & Mascara)
			{
				FHueco& C = Huecos[H];
				if (C.Vertice < 0)
				{
					C = {X, Y, Z, Vertice};
					return Vertice;
				}
				if (C.X == X && C.Y == Y && C.Z == Z) return C.Vertice;
			}
		}
	};

	// Triangles already kept in a piece, whatever their corners' order; stamped so that it is not cleared piece by piece.
	struct FTriangulos
	{
		struct FHueco
		{
			uint32 A = 0, B = 0, C = 0, Sello = 0;
		};
		std::vector<FHueco> Huecos;
		uint32 Mascara = 0, Sello = 0;
		void Empezar(size_t N)
		{
			const uint32 P = Potencia(N);
			if (Huecos.size() < P) Huecos.assign(P, FHueco());
			Mascara = uint32(Huecos.size()) - 1;
			++Sello;
		}
		bool Nuevo(uint32 A, uint32 B, uint32 C)
		{
			if (A > B) std::swap(A, B);
			if (B > C) std::swap(B, C);
			if (A > B) std::swap(A, B);
			uint32 H = uint32(Mezclar((uint64(A) << 32 | B) ^ Mezclar(C))) & Mascara;
			for (;; H = (H + 1) & Mascara)
			{
				FHueco& T = Huecos[H];
				if (T.Sello != Sello)
				{
					T = {A, B, C, Sello};
					return true;
				}
				if (T.A == A && T.B == B && T.C == C) return false;
			}
		}
	};
}

float ToleranciaDeVersionesLejanas() { return CVarVersionesLejanas.GetValueOnGameThread(); }

void RegistrarVersionesLejanas() { CVarVersionesLejanas.Registrar(); }

int32 NivelLejano(const FTramoLejano (&Lejanas)[NivelesLejanos], double Permitido)
{
	int32 Nivel = -1;
	for (int32 L = 0; L < NivelesLejanos; ++L)
		if (double(Lejanas[L].Movido) <= Permitido) Nivel = L;
	return Nivel;
}

void AnadirVersionesLejanas(const TArray<FVector>& Posiciones, TArray<uint32>& Indices, const TArray<FTramoLejano>& Piezas,
                            TArray<FTramoLejano>& Lejanos, int64 LeidosEnElPool)
{
	Lejanos.Reset();
	Lejanos.SetNum(Piezas.Num() * NivelesLejanos);
	for (int32 P = 0; P < Piezas.Num(); ++P)
		for (int32 L = 0; L < NivelesLejanos; ++L) Lejanos[P * NivelesLejanos + L] = Piezas[P];
	size_t Usados = 0;
	for (const FTramoLejano& P : Piezas) Usados += size_t(P.NumIndices);
	// Small meshes are drawn whole at every distance.
	if (Usados < 3 * 256) return;
	for (const FTramoLejano& P : Piezas)
		for (int32 I = P.PrimerIndice; I < P.PrimerIndice + P.NumIndices; ++I)
			if (Indices[I] >= uint32(Posiciones.Num())) return;

	// Each level merges the one before it: its cells hold whole cells of that level, so every
	// level still keeps only vertices of the section, and each pass reads fewer triangles.
	std::vector<int32> Rep(Posiciones.Num());
	FCeldas Celdas;
	FTriangulos Vistos;
	double Celda = CeldaLejanaMinima;
	for (int32 L = 0; L < NivelesLejanos; ++L, Celda *= 2)
	{
		auto Fuente = [&](int32 P) -> FTramoLejano { return L == 0 ? Piezas[P] : Lejanos[P * NivelesLejanos + L - 1]; };
		size_t Leidos = 0;
		for (int32 P = 0; P < Piezas.Num(); ++P) Leidos += size_t(Fuente(P).NumIndices);
		const double Inversa = 1.0 / Celda;
		// A sample of the triangles first: where hardly any would collapse (ground far coarser
		// than the cell), the level would save too little to be kept, and its pass is spared.
		auto Celda3 = [&](uint32 V) {
			const FVector& X = Posiciones[V];
			return std::array<int64, 3>{int64(std::floor(X.X * Inversa)), int64(std::floor(X.Y * Inversa)), int64(std::floor(X.Z * Inversa))};
		};
		int32 Muestra = 0, Caen = 0;
		const size_t Paso = std::max<size_t>(1, Leidos / 3 / 1024);
		for (int32 P = 0; P < Piezas.Num(); ++P)
		{
			const FTramoLejano F = Fuente(P);
			for (size_t T = 0; T * 3 + 2 < size_t(F.NumIndices); T += Paso, ++Muestra)
			{
				const int32 I = F.PrimerIndice + int32(T * 3);
				const auto A = Celda3(Indices[I]), B = Celda3(Indices[I + 1]), C = Celda3(Indices[I + 2]);
				Caen += A == B || B == C || A == C;
			}
		}
		if (Caen * 20 < Muestra)
		{
			for (int32 P = 0; P < Piezas.Num(); ++P) Lejanos[P * NivelesLejanos + L] = Fuente(P);
			continue;
		}
		std::fill(Rep.begin(), Rep.end(), -1);
		Celdas.Empezar(std::min(Leidos, Posiciones.size()));
		for (int32 P = 0; P < Piezas.Num(); ++P)
		{
			const FTramoLejano F = Fuente(P);
			for (int32 I = F.PrimerIndice; I < F.PrimerIndice + F.NumIndices; ++I)
			{
				const uint32 V = Indices[I];
				if (Rep[V] >= 0) continue;
				const FVector& X = Posiciones[V];
				Rep[V] = Celdas.Representante(int64(std::floor(X.X * Inversa)), int64(std::floor(X.Y * Inversa)), int64(std::floor(X.Z * Inversa)),
				                              int32(V));
			}
		}
		// Each piece's level on its own (a large section's pieces on the pool at once), then put after the
		// indices in the pieces' order: the same indices as piece after piece.
		auto Nivel = [&](int32 P, FTriangulos& Vistos, TArray<uint32>& Salida) -> FTramoLejano {
			const FTramoLejano F = Fuente(P);
			Vistos.Empezar(size_t(F.NumIndices / 3));
			for (int32 I = F.PrimerIndice; I + 2 < F.PrimerIndice + F.NumIndices; I += 3)
			{
				const uint32 A = uint32(Rep[Indices[I]]), B = uint32(Rep[Indices[I + 1]]), C = uint32(Rep[Indices[I + 2]]);
				if (A == B || B == C || A == C || !Vistos.Nuevo(A, B, C)) continue;
				Salida.Add(A);
				Salida.Add(B);
				Salida.Add(C);
			}
			const int32 Numero = Salida.Num();
			// Under a tenth fewer triangles is not worth its memory: the level before it stands.
			if (Numero * 10 > F.NumIndices * 9)
			{
				Salida.Reset();
				return F;
			}
			// How far the piece's corners went: each to the vertex its cell kept (cells hold whole cells of
			// the level before, so that is where the levels before took it too). A corner whose cell lost
			// all its triangles (the surface round it gone) is counted at the cell's diagonal, the bound
			// levels were chosen by before they kept this.
			double Movido = 0;
			const FTramoLejano& Pieza = Piezas[P];
			for (int32 I = Pieza.PrimerIndice; I < Pieza.PrimerIndice + Pieza.NumIndices; ++I)
			{
				const FVector& X = Posiciones[Indices[I]];
				const int32 R = Celdas.Buscar(int64(std::floor(X.X * Inversa)), int64(std::floor(X.Y * Inversa)), int64(std::floor(X.Z * Inversa)));
				Movido = std::max(Movido, R < 0 ? Celda * std::sqrt(3.0) : (Posiciones[R] - X).Size());
			}
			return {-1, Numero, float(Movido)};
		};
		auto Poner = [&](int32 P, const FTramoLejano& Hecho, const TArray<uint32>& Salida) {
			if (Hecho.PrimerIndice >= 0)
			{
				Lejanos[P * NivelesLejanos + L] = Hecho;
				return;
			}
			Lejanos[P * NivelesLejanos + L] = {Indices.Num(), Hecho.NumIndices, Hecho.Movido};
			Indices.Append(Salida);
		};
		if (Piezas.Num() > 1 && int64(Leidos) >= LeidosEnElPool)
		{
			std::vector<TArray<uint32>> Salidas(Piezas.Num());
			std::vector<FTramoLejano> Hechos(Piezas.Num());
			ParallelFor(Piezas.Num(), [&](int32 P) {
				FTriangulos Propios;
				Hechos[P] = Nivel(P, Propios, Salidas[P]);
			});
			for (int32 P = 0; P < Piezas.Num(); ++P) Poner(P, Hechos[P], Salidas[P]);
		}
		else
		{
			TArray<uint32> Salida;
			for (int32 P = 0; P < Piezas.Num(); ++P)
			{
				Salida.Reset();
				Poner(P, Nivel(P, Vistos, Salida), Salida);
			}
		}
	}
}
