// The clusters an instanced mesh is drawn in. The hierarchical component splits its
// instances along the longest axis of their centres, as the collision tree does, down
// to leaves of a few dozen; the plain one keeps a single cluster in its own order.
#include "Render/InstancedStaticMeshComponent.h"

#include "Physics/Bvh.h"
#include "Render/StaticMesh.h"

#include <algorithm>
#include <cmath>

namespace
{
	double EscalaMaximaDe(const FTransform& T)
	{
		return std::max({std::abs(T.Scale3D.X), std::abs(T.Scale3D.Y), std::abs(T.Scale3D.Z)});
	}

	// The positions and largest scale of a node's run, from its children or its instances.
	void CompletarNodo(FGruposDeInstancias& G, int32 Id, const TArray<FTransform>& Instancias)
	{
		FGruposDeInstancias::FNodo& N = G.Nodos[Id];
		N.Origenes = FBox();
		N.EscalaMaxima = 0;
		for (int32 I = N.Primera; I < N.Primera + N.Numero; ++I)
		{
			const FTransform& T = Instancias[G.Orden[I]];
			N.Origenes += T.Translation;
			N.EscalaMaxima = std::max(N.EscalaMaxima, EscalaMaximaDe(T));
		}
	}
}

bool UInstancedStaticMeshComponent::GruposAlDia() const
{
	const UStaticMesh* M = GetStaticMesh();
	return Grupos && VersionDeGrupos == Version && MallaDeGrupos == M && VersionDeMallaDeGrupos == (M ? M->GetVersion() : 0);
}

const FGruposDeInstancias& UInstancedStaticMeshComponent::GetGrupos() const
{
	if (!GruposAlDia())
	{
		const UStaticMesh* M = GetStaticMesh();
		Grupos = std::make_shared<FGruposDeInstancias>();
		const FBox Limites = M ? M->LimitesDeTodosLosLOD() : FBox();
		if (Limites.IsValid && !Instancias.IsEmpty()) AgruparInstancias(*Grupos, Limites);
		VersionDeGrupos = Version;
		MallaDeGrupos = M;
		VersionDeMallaDeGrupos = M ? M->GetVersion() : 0;
	}
	return *Grupos;
}

void UInstancedStaticMeshComponent::AgruparInstancias(FGruposDeInstancias& G, const FBox& LimitesDeMalla) const
{
	FGruposDeInstancias::FNodo Raiz;
	Raiz.Numero = Instancias.Num();
	G.Orden.Reserve(Instancias.Num());
	for (int32 I = 0; I < Instancias.Num(); ++I)
	{
		G.Orden.Add(I);
		Raiz.Limites += LimitesDeMalla.TransformBy(Instancias[I]);
	}
	G.Nodos.Add(Raiz);
	CompletarNodo(G, 0, Instancias);
}

void UHierarchicalInstancedStaticMeshComponent::AgruparInstancias(FGruposDeInstancias& G, const FBox& LimitesDeMalla) const
{
	const TArray<FTransform>& Instancias = GetInstances();
	TArray<FBox> Cajas;
	Cajas.Reserve(Instancias.Num());
	for (const FTransform& T : Instancias) Cajas.Add(LimitesDeMalla.TransformBy(T));
	FBvhDeCajas Arbol;
	Arbol.Construir(std::move(Cajas), InstanciasPorHoja);
	G.Orden = Arbol.GetOrden();
	G.Nodos.Reserve(Arbol.GetNodos().Num());
	for (const FBvhDeCajas::FNodo& N : Arbol.GetNodos())
	{
		FGruposDeInstancias::FNodo& D = G.Nodos.Emplace_GetRef();
		D.Limites = N.Caja;
		D.Primera = N.Primero;
		D.Numero = N.Cuenta;
		D.Hijos[0] = N.Izquierdo;
		D.Hijos[1] = N.Derecho;
	}
	// Children come after their parent: filled from the last node back, each parent reads its children.
	for (int32 Id = G.Nodos.Num() - 1; Id >= 0; --Id)
	{
		FGruposDeInstancias::FNodo& N = G.Nodos[Id];
		if (N.Hijos[0] < 0)
		{
			CompletarNodo(G, Id, Instancias);
			continue;
		}
		const FGruposDeInstancias::FNodo &A = G.Nodos[N.Hijos[0]], &B = G.Nodos[N.Hijos[1]];
		N.Origenes = A.Origenes;
		N.Origenes += B.Origenes;
		N.EscalaMaxima = std::max(A.EscalaMaxima, B.EscalaMaxima);
	}
}
