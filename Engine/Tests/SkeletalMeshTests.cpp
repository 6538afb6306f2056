#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/PoseableMeshComponent.h"
#include "Render/SkeletalMesh.h"
#include "Render/StaticMesh.h"

#include <gtest/gtest.h>

namespace
{
	// root -> a (up 10) -> b (turned 90 about z, 5 along x).
	USkeletalMesh* Cadena()
	{
		USkeletalMesh* M = NewObject<USkeletalMesh>();
		FReferenceSkeleton& E = M->GetRefSkeleton();
		const int32 R = E.AnadirHueso("root", INDEX_NONE, FTransform());
		const int32 A = E.AnadirHueso("a", R, FTransform(FVector(0, 0, 10)));
		E.AnadirHueso("b", A, FTransform(FRotator(0, 90, 0), FVector(5, 0, 0)));
		M->GetMaterials().Add(FSkeletalMaterial(NewObject<UMaterial>(), "Cuerpo"));
		return M;
	}
}

TEST(PoseableMeshTest, BonesStartAtTheReferencePoseAndChainToComponentSpace)
{
	UPoseableMeshComponent* P = NewObject<UPoseableMeshComponent>();
	USkeletalMesh* M = Cadena();
	P->SetSkinnedAssetAndUpdate(M);
	ASSERT_EQ(P->GetNumBones(), 3);
	EXPECT_EQ(P->GetBoneIndex("b"), 2);
	EXPECT_EQ(P->GetBoneIndex("nadie"), INDEX_NONE);
	EXPECT_TRUE(P->GetBoneTransformComponentSpace(2).GetTranslation().Equals(FVector(5, 0, 10), 1e-9));
	// A child of b one unit along its x sits along the component's y: b is turned.
	M->GetRefSkeleton().AnadirHueso("c", 2, FTransform(FVector(1, 0, 0)));
	P->SetSkinnedAssetAndUpdate(M, true);
	EXPECT_TRUE(P->GetBoneTransformComponentSpace(3).GetTranslation().Equals(FVector(5, 1, 10), 1e-9));

	// Written bone-space transforms move the children; the mark counts the changes.
	const uint64 Marcas = P->NumRefrescos();
	P->BoneSpaceTransforms[1].SetRotation(FRotator(0, 90, 0).Quaternion());
	P->MarkRefreshTransformDirty();
	EXPECT_EQ(P->NumRefrescos(), Marcas + 1);
	EXPECT_TRUE(P->GetBoneTransformComponentSpace(2).GetTranslation().Equals(FVector(0, 5, 10), 1e-9));
	// A component-space rotation set by name keeps the bone where it is.
	P->SetBoneRotationByName("b", FRotator(30, 0, 0), EBoneSpaces::ComponentSpace);
	const FTransform B = P->GetBoneTransformComponentSpace(2);
	EXPECT_TRUE(B.GetTranslation().Equals(FVector(0, 5, 10), 1e-9));
	EXPECT_TRUE(B.GetRotation().Equals(FRotator(30, 0, 0).Quaternion(), 1e-9));
	// Slots come from the mesh unless overridden.
	EXPECT_EQ(P->GetNumMaterials(), 1);
	EXPECT_EQ(P->GetMaterial(0), M->GetMaterials()[0].MaterialInterface);
	EXPECT_EQ(P->GetMaterialSlotNames()[0], FName("Cuerpo"));
}

TEST(MaterialTest, ScalarParameterNamesIncludeTheParents)
{
	UMaterial* Base = NewObject<UMaterial>();
	Base->Escalares.Add("Emissive Intensity", 3.f);
	UMaterialInstanceDynamic* D = UMaterialInstanceDynamic::Create(Base, nullptr);
	D->SetScalarParameterValue("Emissive Intensity", 0.f);
	D->SetScalarParameterValue("Rugosidad", 0.5f);
	TArray<FName> Nombres;
	D->GetAllScalarParameterNames(Nombres);
	EXPECT_EQ(Nombres.Num(), 2);
	EXPECT_TRUE(Nombres.Contains(FName("Emissive Intensity")));
	EXPECT_TRUE(Nombres.Contains(FName("Rugosidad")));
}

TEST(BasicShapesTest, SphereOfRadiusFifty)
{
	const UStaticMesh* E = CargarActivo<UStaticMesh>("/Engine/BasicShapes/Sphere.Sphere");
	ASSERT_NE(E, nullptr);
	EXPECT_EQ(E, CargarActivo<UStaticMesh>("/engine/basicshapes/sphere.sphere"));
	const FBox B = E->GetBoundingBox();
	EXPECT_TRUE(B.Min.Equals(FVector(-50, -50, -50), 1e-4));
	EXPECT_TRUE(B.Max.Equals(FVector(50, 50, 50), 1e-4));
	EXPECT_TRUE(E->bSinTarjetas); // a far card would light it with the open sky, even in a room underground
}

TEST(BasicShapesTest, CylinderOfRadiusFiftyAndOneMetreHigh)
{
	const UStaticMesh* C = CargarActivo<UStaticMesh>("/Engine/BasicShapes/Cylinder.Cylinder");
	ASSERT_NE(C, nullptr);
	EXPECT_EQ(C, CargarActivo<UStaticMesh>("/engine/basicshapes/cylinder.cylinder"));
	const FBox B = C->GetBoundingBox();
	EXPECT_TRUE(B.Min.Equals(FVector(-50, -50, -50), 1e-4));
	EXPECT_TRUE(B.Max.Equals(FVector(50, 50, 50), 1e-4));
	EXPECT_TRUE(C->bSinTarjetas);
}
