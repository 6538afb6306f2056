#include "Physics/Bvh.h"
#include "Physics/Collision.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
	// One axis of the slab test: the segment's span inside the box's slab narrows [T0, T1].
	inline bool DentroDelEje(double P, double InvD, double Min, double Max, double& T0, double& T1)
	{
		double A = (Min - P) * InvD, C = (Max - P) * InvD;
		if (std::isnan(A) || std::isnan(C)) return !(P < Min || P > Max);
		if (A > C) std::swap(A, C);
		T0 = std::max(T0, A);
		T1 = std::min(T1, C);
		return !(T0 > T1);
	}

	bool SegmentoContraCajaAlineada(const FVector& P, const FVector& InvD, const FBox& B, double TMax)
	{
		double T0 = 0.0, T1 = TMax;
		return DentroDelEje(P.X, InvD.X, B.Min.X, B.Max.X, T0, T1) && DentroDelEje(P.Y, InvD.Y, B.Min.Y, B.Max.Y, T0, T1) &&
		       DentroDelEje(P.Z, InvD.Z, B.Min.Z, B.Max.Z, T0, T1);
	}
}

namespace
{
	constexpr int32 ProfundidadMaxima = 40;

	// The nodes of a tree over N items: its splits go by the counts alone (the lower half, then the rest).
	// At each depth the runs come in at most two sizes, so the counts are kept by size and depth.
	int32 NodosDelArbol(int32 N, int32 Profundidad, int32 HojaMaxima, std::vector<std::pair<int64, int32>>& Vistos)
	{
		if (N <= HojaMaxima || Profundidad > ProfundidadMaxima) return 1;
		const int64 Clave = int64(N) * 64 + Profundidad;
		for (const auto& [K, V] : Vistos)
			if (K == Clave) return V;
		const int32 Total = 1 + NodosDelArbol(N / 2, Profundidad + 1, HojaMaxima, Vistos) + NodosDelArbol(N - N / 2, Profundidad + 1, HojaMaxima, Vistos);
		Vistos.emplace_back(Clave, Total);
		return Total;
	}

	// Whether a node's box may be its children's two boxes joined: min and max give the box of the
	// items' box in any order unless a corner is NaN or a signed zero, where the first one met wins.
	bool CajasSinEmpates(const TArray<FBox>& Cajas)
	{
		for (const FBox& B : Cajas)
			if (B.IsValid)
				for (const double V : {B.Min.X, B.Min.Y, B.Min.Z, B.Max.X, B.Max.Y, B.Max.Z})
					if (std::isnan(V) || (V == 0.0 && std::signbit(V))) return false;
		return true;
	}
}

void FBvhDeCajas::Construir(TArray<FBox> InCajas, int32 InHojaMaxima)
{
	Cajas = std::move(InCajas);
	HojaMaxima = std::max(InHojaMaxima, 1);
	Nodos.Reset();
	Orden.Reset();
	for (int32 I = 0; I < Cajas.Num(); ++I)
		if (Cajas[I].IsValid) Orden.Add(I);
	if (Orden.IsEmpty()) return;
	// Every split reads the boxes' centres again and again: worked out once.
	std::vector<FVector> Centros(size_t(Cajas.Num()));
	for (int32 I = 0; I < Cajas.Num(); ++I) Centros[size_t(I)] = Cajas[I].GetCenter();
	std::vector<std::pair<int64, int32>> Vistos;
	Nodos.Reserve(NodosDelArbol(Orden.Num(), 0, HojaMaxima, Vistos));
	bUnirHijos = CajasSinEmpates(Cajas);
	Claves.reserve(size_t(Orden.Num()));
	ConstruirNodo(0, Orden.Num(), 0, Centros);
	std::vector<FClave>().swap(Claves);
}

int32 FBvhDeCajas::ConstruirNodo(int32 Inicio, int32 Fin, int32 Profundidad, const std::vector<FVector>& Centros)
{
	const int32 Id = Nodos.AddDefaulted();
	Nodos[Id].Primero = Inicio;
	Nodos[Id].Cuenta = Fin - Inicio;
	const bool bHoja = Fin - Inicio <= HojaMaxima || Profundidad > ProfundidadMaxima;
	if (bHoja || !bUnirHijos)
	{
		FBox Caja;
		for (int32 I = Inicio; I < Fin; ++I) Caja += Cajas[Orden[I]];
		Nodos[Id].Caja = Caja;
		if (bHoja) return Id;
	}
	// The split's axis: the longest side of the centres' box (the same minima and maxima, in the same order, as FBox's).
	FVector Menor = Centros[size_t(Orden[Inicio])], Mayor = Menor;
	for (int32 I = Inicio + 1; I < Fin; ++I)
	{
		const FVector& C = Centros[size_t(Orden[I])];
		Menor = {std::min(Menor.X, C.X), std::min(Menor.Y, C.Y), std::min(Menor.Z, C.Z)};
		Mayor = {std::max(Mayor.X, C.X), std::max(Mayor.Y, C.Y), std::max(Mayor.Z, C.Z)};
	}
	const FVector Tam = Mayor - Menor;
	const int32 Eje = Tam.X >= Tam.Y && Tam.X >= Tam.Z ? 0 : (Tam.Y >= Tam.Z ? 1 : 2);
	const int32 Medio = (Inicio + Fin) / 2;
	// The median by centre along the axis, the lower item on a tie. Selected over the run's keys laid side
	// by side with their items: the same comparisons at the same places as over the items themselves,
	// so the same order comes out, without reading each centre from afar at every comparison.
	Claves.resize(size_t(Fin - Inicio));
	for (int32 I = Inicio; I < Fin; ++I) Claves[size_t(I - Inicio)] = {Centros[size_t(Orden[I])][Eje], Orden[I]};
	std::nth_element(Claves.begin(), Claves.begin() + (Medio - Inicio), Claves.end(), [](const FClave& A, const FClave& B) {
		return A.Centro < B.Centro || (A.Centro == B.Centro && A.Item < B.Item);
	});
	for (int32 I = Inicio; I < Fin; ++I) Orden[I] = Claves[size_t(I - Inicio)].Item;
	const int32 Izq = ConstruirNodo(Inicio, Medio, Profundidad + 1, Centros);
	const int32 Der = ConstruirNodo(Medio, Fin, Profundidad + 1, Centros);
	if (bUnirHijos)
	{
		FBox Caja = Nodos[Izq].Caja;
		Caja += Nodos[Der].Caja;
		Nodos[Id].Caja = Caja;
	}
	Nodos[Id].Izquierdo = Izq;
	Nodos[Id].Derecho = Der;
	return Id;
}

namespace
{
	// The tree's trace with the test called directly: a triangle tree's traces test thousands of triangles.
	template <typename F>
	bool TrazarEnCajas(const FBvhDeCajas& Arbol, const FVector& P, const FVector& D, F&& Probar, double& T, int32& Item)
	{
		const TArray<FBvhDeCajas::FNodo>& Nodos = Arbol.GetNodos();
		const TArray<int32>& Orden = Arbol.GetOrden();
		if (Nodos.IsEmpty()) return false;
		const FVector InvD(1.0 / D.X, 1.0 / D.Y, 1.0 / D.Z);
		double Mejor = 2.0;
		int32 MejorItem = -1;
		int32 Pila[128];
		int32 Cima = 0;
		Pila[Cima++] = 0;
		while (Cima > 0)
		{
			const FBvhDeCajas::FNodo& Nodo = Nodos[Pila[--Cima]];
			if (!SegmentoContraCajaAlineada(P, InvD, Nodo.Caja, std::min(Mejor, 1.0))) continue;
			if (Nodo.Izquierdo < 0)
			{
				for (int32 I = Nodo.Primero; I < Nodo.Primero + Nodo.Cuenta; ++I)
				{
					const int32 K = Orden[I];
					double TT;
					if (Probar(K, TT) && (TT < Mejor || (TT == Mejor && K < MejorItem)))
					{
						Mejor = TT;
						MejorItem = K;
					}
				}
				continue;
			}
			if (Cima + 2 <= 128)
			{
				Pila[Cima++] = Nodo.Izquierdo;
				Pila[Cima++] = Nodo.Derecho;
			}
		}
		if (MejorItem < 0) return false;
		T = Mejor;
		Item = MejorItem;
		return true;
	}
}

bool FBvhDeCajas::Trazar(const FVector& P, const FVector& D, const std::function<bool(int32, double&)>& Probar, double& T, int32& Item) const
{
	return TrazarEnCajas(*this, P, D, Probar, T, Item);
}

void FBvhDeCajas::Consultar(const FBox& Zona, const std::function<void(int32)>& Visitar) const
{
	if (Nodos.IsEmpty() || !Zona.IsValid) return;
	int32 Pila[128];
	int32 Cima = 0;
	Pila[Cima++] = 0;
	while (Cima > 0)
	{
		const FNodo& Nodo = Nodos[Pila[--Cima]];
		if (!Nodo.Caja.Intersect(Zona)) continue;
		if (Nodo.Izquierdo < 0)
		{
			for (int32 I = Nodo.Primero; I < Nodo.Primero + Nodo.Cuenta; ++I)
				if (Cajas[Orden[I]].Intersect(Zona)) Visitar(Orden[I]);
			continue;
		}
		if (Cima + 2 <= 128)
		{
			Pila[Cima++] = Nodo.Izquierdo;
			Pila[Cima++] = Nodo.Derecho;
		}
	}
}

void FBvhDeTriangulos::Construir(TArray<FVector> InVertices, TArray<int32> InIndices, TArray<int32> InEtiquetas)
{
	Vertices = std::move(InVertices);
	Indices = std::move(InIndices);
	Etiquetas = std::move(InEtiquetas);
	const int32 N = Indices.Num() / 3;
	TArray<FBox> PorTriangulo;
	PorTriangulo.Reserve(N);
	LimitesTotales = FBox();
	for (int32 I = 0; I < N; ++I)
	{
		FBox B;
		for (int32 K = 0; K < 3; ++K) B += Vertices[Indices[I * 3 + K]];
		LimitesTotales += B;
		PorTriangulo.Add(B);
	}
	Cajas.Construir(std::move(PorTriangulo));
}

bool FBvhDeTriangulos::Trazar(const FVector& P, const FVector& D, double& T, int32& Triangulo, int32& Etiqueta, FVector& Normal) const
{
	auto Probar = [&](int32 Tri, double& TT) {
		return mulvo::colision::SegmentoContraTriangulo(P, D, Vertices[Indices[Tri * 3]], Vertices[Indices[Tri * 3 + 1]], Vertices[Indices[Tri * 3 + 2]], TT);
	};
	int32 Mejor;
	if (!TrazarEnCajas(Cajas, P, D, Probar, T, Mejor)) return false;
	Triangulo = Mejor;
	Etiqueta = Etiquetas.IsValidIndex(Mejor) ? Etiquetas[Mejor] : 0;
	const FVector& A = Vertices[Indices[Mejor * 3]], &B = Vertices[Indices[Mejor * 3 + 1]], &C = Vertices[Indices[Mejor * 3 + 2]];
	// Facing the trace: the segment hit whichever face it met.
	Normal = (C - A).Cross(B - A).GetSafeNormal();
	if (Normal.Dot(D) > 0) Normal = -Normal;
	return true;
}

void FBvhDeTriangulos::Consultar(const FBox& Zona, const std::function<void(int32, const FVector&, const FVector&, const FVector&)>& Visitar) const
{
	Cajas.Consultar(Zona, [&](int32 Tri) { Visitar(Tri, Vertices[Indices[Tri * 3]], Vertices[Indices[Tri * 3 + 1]], Vertices[Indices[Tri * 3 + 2]]); });
}
