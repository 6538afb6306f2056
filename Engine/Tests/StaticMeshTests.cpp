#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Material.h"
#include "Render/StaticMesh.h"

#include <gtest/gtest.h>

TEST(StaticMeshTest, LODsDropTrianglesPastTheVerticesAndKeepTheirSections)
{
	UStaticMesh* M = NewObject<UStaticMesh>();
	FStaticMeshLOD L;
	L.Posiciones = {{0, 0, 0}, {100, 0, 0}, {0, 50, 0}, {0, 0, 200}};
	// Triangles 0 and 2 are good, 1 names vertex 9.
	L.Indices = {0, 1, 2, 0, 9, 1, 1, 2, 3};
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
	EXPECT_EQ(C->AddInstance(FTransform(FVector(1000, 500, 0)), true), 0);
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
