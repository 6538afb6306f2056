/*
 * Builds small meshes in code and reads back what the mesh and its components keep. The first two
 * tests cover the clean-up of a LOD's indices and the lookup of materials; the other two cover
 * instances, first their coordinate spaces and then the tree of clusters over them. Clusters are
 * made on demand: adding an instance or a LOD leaves them stale until GetGrupos is called.
 */
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Material.h"
#include "Render/StaticMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(StaticMeshTest, LODsDropTrianglesPastTheVerticesAndKeepTheirSections)
{
	UStaticMesh* M = NewObject<UStaticMesh>();
	FStaticMeshLOD L;
	L.Posiciones = {{0, 0, 0}, {100, 0, 0}, {0, 50, 0}, {0, 0, 200}};
	// Triangles 0 and 2 are good, 1 names vertex 9.
	L.Indices = {0, 1, 2, 0, 9, 1, 1, 2, 3};
	// Starts count indices and lengths count triangles, both against the list as passed in. With
	// indices 3 to 5 dropped, the start at 6 moves to 3, while the last section, which began on
	// the dropped triangle, stays at 3 and takes the one that moved there. Its count times three
	// does not fit in an int32, so its end can't be worked out that way.
	L.Secciones = {{0, 2, 0}, {6, 1, 1}, {30, 5, 2}, {3, INT32_MAX, 0}};
	const uint64 V = M->GetVersion();
	EXPECT_EQ(M->AnadirLOD(std::move(L)), 0);
	EXPECT_GT(M->GetVersion(), V);
	const FStaticMeshLOD* G = M->GetLOD(0);
	ASSERT_NE(G, nullptr);
	EXPECT_EQ(G->Indices, (TArray<uint32>{0, 1, 2, 1, 2, 3}));
	// Section 0 had the good and the bad triangle, section 1 the last one; one past the end is empty.
	ASSERT_EQ(G->Secciones.Num(), 4);
	EXPECT_EQ(G->Secciones[0].PrimerIndice, 0);
	EXPECT_EQ(G->Secciones[0].NumTriangulos, 1);
	EXPECT_EQ(G->Secciones[1].PrimerIndice, 3);
	EXPECT_EQ(G->Secciones[1].NumTriangulos, 1);
	EXPECT_EQ(G->Secciones[2].NumTriangulos, 0);
	// The largest count reaches the end of the list.
	EXPECT_EQ(G->Secciones[3].PrimerIndice, 3);
	EXPECT_EQ(G->Secciones[3].NumTriangulos, 1);
	EXPECT_TRUE(M->GetBoundingBox().Max.Equals(FVector(100, 50, 200)));
	EXPECT_EQ(M->GetLOD(1), nullptr);
}

TEST(StaticMeshTest, ComponentMaterialsFallBackToTheMeshSlots)
{
	UStaticMesh* M = NewObject<UStaticMesh>();
	UMaterial* Corteza = NewObject<UMaterial>();
	UMaterial* Hoja = NewObject<UMaterial>();
	M->StaticMaterials = {FStaticMaterial(Corteza, FName("Corteza")), FStaticMaterial(Hoja, FName("Hoja"))};
	EXPECT_EQ(M->GetMaterialIndex(FName("Hoja")), 1);
	EXPECT_EQ(M->GetMaterialIndex(FName("Raiz")), INDEX_NONE);
	UStaticMeshComponent* C = NewObject<UStaticMeshComponent>();
	EXPECT_TRUE(C->SetStaticMesh(M));
	EXPECT_FALSE(C->SetStaticMesh(M));
	UMaterial* Otra = NewObject<UMaterial>();
	// Overrides slot 1 only, so slot 0 still comes from the mesh and slot 2, which neither has,
	// gives null.
	C->SetMaterial(1, Otra);
	EXPECT_EQ(C->GetMaterial(0), Corteza);
	EXPECT_EQ(C->GetMaterial(1), Otra);
	EXPECT_EQ(C->GetMaterial(2), nullptr);
	EXPECT_EQ(C->GetNumMaterials(), 2);
}

TEST(StaticMeshTest, InstancesAreKeptInComponentSpace)
{
	UInstancedStaticMeshComponent* C = NewObject<UHierarchicalInstancedStaticMeshComponent>();
	C->SetRelativeLocation(FVector(1000, 0, 0));
	C->SetRelativeRotation(FRotator(0, 90, 0));
	const uint64 V = C->GetVersion();
	// The true marks a world transform: taking off the location leaves (0, 500, 0), and undoing
	// the 90 degree yaw turns that into (500, 0, 0).
	EXPECT_EQ(C->AddInstance(FTransform(FVector(1000, 500, 0)), true), 0);
	// Here true asks for the new indices; the transforms are taken as local, so x = 10 reads back
	// in the world as (1000, 10, 0).
	EXPECT_EQ(C->AddInstances({FTransform(FVector(10, 0, 0)), FTransform(FVector(20, 0, 0))}, true), (TArray<int32>{1, 2}));
	EXPECT_GT(C->GetVersion(), V);
	EXPECT_EQ(C->GetInstanceCount(), 3);
	FTransform T;
	ASSERT_TRUE(C->GetInstanceTransform(0, T));
	EXPECT_TRUE(T.Translation.Equals(FVector(500, 0, 0), 1e-6)); // 5 m to the component's right is its forward
	ASSERT_TRUE(C->GetInstanceTransform(0, T, true));
	EXPECT_TRUE(T.Translation.Equals(FVector(1000, 500, 0), 1e-6));
	ASSERT_TRUE(C->GetInstanceTransform(1, T, true));
	EXPECT_TRUE(T.Translation.Equals(FVector(1000, 10, 0), 1e-6));
	EXPECT_FALSE(C->GetInstanceTransform(3, T));
	EXPECT_FALSE(C->GetInstanceTransform(-1, T));
	C->ClearInstances();
	EXPECT_EQ(C->GetInstanceCount(), 0);
}

TEST(StaticMeshTest, HierarchicalInstancesAreGroupedInClustersMadeAgainOnlyAfterAChange)
{
	UStaticMesh* M = NewObject<UStaticMesh>();
	FStaticMeshLOD L;
	L.Posiciones = {{-10, -10, 0}, {10, -10, 0}, {0, 10, 50}};
	L.Indices = {0, 1, 2};
	M->AnadirLOD(std::move(L));
	FStaticMeshLOD Basto; // a coarser LOD reaching higher than LOD 0
	Basto.Posiciones = {{-10, -10, 0}, {10, -10, 0}, {0, 10, 80}};
	Basto.Indices = {0, 1, 2};
	M->AnadirLOD(std::move(Basto));
	EXPECT_EQ(M->LimitesDeTodosLosLOD().Max.Z, 80);
	EXPECT_EQ(M->GetBoundingBox().Max.Z, 50);

	UHierarchicalInstancedStaticMeshComponent* C = NewObject<UHierarchicalInstancedStaticMeshComponent>();
	EXPECT_TRUE(C->GetGrupos().Nodos.IsEmpty()) << "no mesh, no instances";
	C->SetStaticMesh(M);
	// Fixed multipliers scatter the instances the same way on each run: K = 1 lands at (1919, 729)
	// with scale 2. The scale is equal on the three axes, which is why X alone is compared below.
	for (int32 K = 0; K < 300; ++K) C->AddInstance(FTransform(FRotator(), FVector((K * 7919) % 3000, (K * 104729) % 2000, 0), FVector(1 + K % 3)));
	EXPECT_FALSE(C->GruposAlDia());
	const FGruposDeInstancias& G = C->GetGrupos();
	EXPECT_TRUE(C->GruposAlDia());
	EXPECT_EQ(&C->GetGrupos(), &G) << "nothing changed, nothing made again";
	ASSERT_FALSE(G.Nodos.IsEmpty());
	// Sorted in a copy, since the nodes' ranges index G.Orden in its own order.
	TArray<int32> Orden = G.Orden;
	std::sort(Orden.begin(), Orden.end());
	for (int32 K = 0; K < 300; ++K) ASSERT_EQ(Orden[K], K) << "every instance once";
	int32 EnHojas = 0;
	for (const FGruposDeInstancias::FNodo& N : G.Nodos)
	{
		// Worked out again from the node's own instances; a box made from LOD 0 alone would stop
		// at 50 times the scale instead of 80 and fail.
		FBox Origenes, Limites;
		double Escala = 0;
		for (int32 I = N.Primera; I < N.Primera + N.Numero; ++I)
		{
			const FTransform& T = C->GetInstances()[G.Orden[I]];
			Origenes += T.Translation;
			Limites += M->LimitesDeTodosLosLOD().TransformBy(T);
			Escala = std::max(Escala, T.Scale3D.X);
		}
		EXPECT_TRUE(N.Origenes.Min.Equals(Origenes.Min) && N.Origenes.Max.Equals(Origenes.Max));
		EXPECT_TRUE(N.Limites.Min.Equals(Limites.Min) && N.Limites.Max.Equals(Limites.Max));
		EXPECT_EQ(N.EscalaMaxima, Escala);
		// A negative first child marks a leaf, which has no children to look up.
		if (N.Hijos[0] < 0)
		{
			EXPECT_LE(N.Numero, UHierarchicalInstancedStaticMeshComponent::InstanciasPorHoja);
			EnHojas += N.Numero;
			continue;
		}
		// The two children split the parent's range with no gap or overlap.
		const FGruposDeInstancias::FNodo &A = G.Nodos[N.Hijos[0]], &B = G.Nodos[N.Hijos[1]];
		EXPECT_EQ(A.Primera, N.Primera);
		EXPECT_EQ(B.Primera, A.Primera + A.Numero);
		EXPECT_EQ(A.Numero + B.Numero, N.Numero);
	}
	EXPECT_EQ(EnHojas, 300);

	C->AddInstance(FTransform(FVector(5000, 0, 0)));
	EXPECT_FALSE(C->GruposAlDia()) << "an instance added";
	EXPECT_EQ(C->GetGrupos().Orden.Num(), 301);
	EXPECT_TRUE(C->GruposAlDia());
	FStaticMeshLOD Otro;
	Otro.Posiciones = {{-10, -10, 0}, {10, -10, 0}, {0, 10, 90}};
	Otro.Indices = {0, 1, 2};
	// The component isn't touched here, yet its boxes are now too low: the new LOD reaches 90, not
	// 80.
	M->AnadirLOD(std::move(Otro));
	EXPECT_FALSE(C->GruposAlDia()) << "the mesh changed";
	// A plain component keeps one cluster in its own order.
	UInstancedStaticMeshComponent* S = NewObject<UInstancedStaticMeshComponent>();
	S->SetStaticMesh(M);
	S->AddInstances(C->GetInstances(), false);
	ASSERT_EQ(S->GetGrupos().Nodos.Num(), 1);
	EXPECT_EQ(S->GetGrupos().Orden[300], 300);
	EXPECT_EQ(S->GetGrupos().Nodos[0].Numero, 301);
}
