#pragma once
// A bounding-volume hierarchy over triangles, for exact segment traces on large
// generated meshes (a ground cell has some 50,000 triangles).
#include "CoreMinimal.h"

#include <functional>
#include <vector>

// A bounding-volume hierarchy over boxes (the instances of an instanced mesh):
// the segment is tested against the boxes it may cross, nearest answer kept.
class FBvhDeCajas
{
public:
	// Leaves hold at most HojaMaxima items (more only past a depth of 40).
	void Construir(TArray<FBox> Cajas, int32 HojaMaxima = 4);
	bool IsEmpty() const { return Nodos.IsEmpty(); }
	// Probar(i, t) tests item i and, on a hit, writes its parameter along P + t * D. The nearest
	// hit wins, the lower item on a tie.
	bool Trazar(const FVector& P, const FVector& D, const std::function<bool(int32, double&)>& Probar, double& T, int32& Item) const;
	// Every item whose box meets the zone, in no set order.
	void Consultar(const FBox& Zona, const std::function<void(int32)>& Visitar) const;

	// Every node covers the run [Primero, Primero + Cuenta) of the order, its children the two halves; node 0 is the root.
	struct FNodo { FBox Caja; int32 Primero = 0; int32 Cuenta = 0; int32 Izquierdo = -1; int32 Derecho = -1; };
	const TArray<FNodo>& GetNodos() const { return Nodos; }
	// The items with a valid box, grouped leaf by leaf.
	const TArray<int32>& GetOrden() const { return Orden; }

private:
	int32 ConstruirNodo(int32 Inicio, int32 Fin, int32 Profundidad, const std::vector<FVector>& Centros);
	TArray<FBox> Cajas;
	int32 HojaMaxima = 4;
	bool bUnirHijos = true; // a node's box is its children's joined (see CajasSinEmpates)
	struct FClave { double Centro; int32 Item; };
	std::vector<FClave> Claves; // a split's keys, while the tree is built
	TArray<int32> Orden;
	TArray<FNodo> Nodos;
};

class FBvhDeTriangulos
{
public:
	// Triangles are (A, B, C) index triples into Vertices; Etiquetas gives each triangle's owner (a section).
	void Construir(TArray<FVector> Vertices, TArray<int32> Indices, TArray<int32> Etiquetas);
	bool IsEmpty() const { return Cajas.IsEmpty(); }
	// Nearest hit of the segment P + t * D, t in [0, 1]; the triangle and its owner.
	bool Trazar(const FVector& P, const FVector& D, double& T, int32& Triangulo, int32& Etiqueta, FVector& Normal) const;
	const FBox& Limites() const { return LimitesTotales; }
	// Every triangle whose box meets the zone, with its three corners.
	void Consultar(const FBox& Zona, const std::function<void(int32, const FVector&, const FVector&, const FVector&)>& Visitar) const;

private:
	TArray<FVector> Vertices;
	TArray<int32> Indices;
	TArray<int32> Etiquetas;
	FBvhDeCajas Cajas; // one box per triangle
	FBox LimitesTotales;
};
