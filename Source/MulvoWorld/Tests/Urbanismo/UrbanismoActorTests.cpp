#include "Urbanismo/MulvoUrbanismo.h"

#include "Activos/activos_reales.h"
#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "Objects/Activos.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/Texture.h"
#include "Urbanismo/texturas_procedurales.h"

#include <gtest/gtest.h>

namespace
{
	const char* RutaBarandilla = "/Game/Real/Fab/Calle/SM_Barandilla.SM_Barandilla";
	const char* RutaFrondosa = "/Game/Real/Vegetacion/frondosa_isla/SM_frondosa_isla.SM_frondosa_isla";

	// A one-triangle mesh Alto cm tall.
	UStaticMesh* MallaDe(double Alto)
	{
		UStaticMesh* M = NewObject<UStaticMesh>();
		FStaticMeshLOD L;
		L.Posiciones = {FVector3f(-10, 0, 0), FVector3f(10, 0, 0), FVector3f(0, 30, float(Alto))};
		L.Indices = {0, 1, 2};
		M->AnadirLOD(std::move(L));
		return M;
	}

	// A street actor with nothing mounted, and whatever a case mounts taken down after it.
	struct FCalle
	{
		UWorld* Mundo = NewObject<UWorld>();
		AMulvoUrbanismo* U = nullptr;
		FCalle(bool bBarandilla, double AltoDeArbol = 0)
		{
			using namespace mulvo::consola;
			for (auto* V : {&CVarVegetacionReal, &CVarVegetacionRealEspecies, &CVarVegetacionRealVariantes, &CVarModelosReales})
			{
				V->Registrar();
				V->AsVariable()->Set(V->GetDefault());
			}
			OlvidarActivosReales();
			if (bBarandilla) FActivos::Montar(RutaBarandilla, MallaDe(100));
			if (AltoDeArbol > 0) FActivos::Montar(RutaFrondosa, MallaDe(AltoDeArbol));
			U = Mundo->SpawnActor<AMulvoUrbanismo>();
		}
		~FCalle()
		{
			FActivos::Desmontar(RutaBarandilla);
			FActivos::Desmontar(RutaFrondosa);
			OlvidarActivosReales();
		}
		TArray<FTransform> Piezas() { return U->GetInstanciasReales().empty() ? TArray<FTransform>{} : U->GetInstanciasReales().begin()->second; }
	};
}

TEST(UrbanismoActorTest, RailingPiecesAlongAPath)
{
	struct Caso
	{
		std::vector<FVector> Recorrido;
		std::vector<FVector> Piezas;
	};
	const Caso Casos[] = {
		{{{0, 0, 0}, {100, 0, 0}}, {{95, 0, 0}}},
		{{{0, 0, 0}, {300, 0, 0}}, {{95, 0, 0}, {285, 0, 0}}},
		// Carried over: 45 cm into the second segment; height follows the segment.
		{{{0, 0, 0}, {50, 0, 0}, {50, 200, 100}}, {{50, 45, 22.5}}},
		{{{7, 7, 7}}, {}},
	};
	for (const Caso& K : Casos)
	{
		FCalle C(true);
		C.U->BarandillasEnRecorrido(K.Recorrido);
		EXPECT_EQ(C.U->HayInstanciasReales(), K.Recorrido.size() >= 2);
		const TArray<FTransform> P = C.Piezas();
		ASSERT_EQ(size_t(P.Num()), K.Piezas.size());
		for (size_t I = 0; I < K.Piezas.size(); ++I) EXPECT_TRUE(P[int32(I)].GetLocation().Equals(K.Piezas[I], 1e-9)) << I;
	}
	{
		// Turned to the segment's yaw minus 90 degrees.
		FCalle C(true);
		C.U->BarandillasEnRecorrido({{0, 0, 0}, {0, 300, 0}});
		EXPECT_NEAR(C.Piezas()[0].Rotator().Yaw, 0.0, 1e-9);
	}

	// Without the real railing: nothing, and the flag stays down.
	FCalle Sin(false);
	Sin.U->BarandillasEnRecorrido({{0, 0, 0}, {300, 0, 0}});
	EXPECT_FALSE(Sin.U->HayInstanciasReales());
	EXPECT_TRUE(Sin.U->GetInstanciasReales().empty());
}

TEST(UrbanismoActorTest, StreetTreesRealOrPlanter)
{
	{
		FCalle C(false, 900);
		for (const uint64 Semilla : {0u, 3u, 6u}) C.U->ArbolDeCalle(FVector(10, 20, 30), Semilla);
		ASSERT_EQ(C.U->GetInstanciasReales().size(), 1u); // one variant for the three seeds
		const TArray<FTransform> P = C.Piezas();
		ASSERT_EQ(P.Num(), 3);
		const double Giros[3] = {0, 141, 282};
		for (int32 I = 0; I < 3; ++I)
		{
			EXPECT_NEAR(P[I].Rotator().Yaw < 0 ? P[I].Rotator().Yaw + 360 : P[I].Rotator().Yaw, Giros[I], 1e-6);
			EXPECT_NEAR(P[I].GetScale3D().Z, 0.5, 1e-12); // 900 high, 450 wanted
		}
		EXPECT_EQ(C.U->GetMallaDeCalle().NumVertices(), 0u);
	}
	// No real tree: the seeded planter at the point in the street mesh.
	FCalle C(false);
	C.U->ArbolDeCalle(FVector(1000, 0, 50), 4);
	EXPECT_TRUE(C.U->GetInstanciasReales().empty());
	const auto& M = C.U->GetMallaDeCalle();
	ASSERT_GT(M.NumVertices(), 24u);
	EXPECT_FLOAT_EQ(M.Posiciones[0].Z >= 50.f ? 1.f : 0.f, 1.f);
	for (const auto& V : M.Posiciones) EXPECT_NEAR(V.X, 1000.f, 60.f);

	// Releasing forgets it all and empties the meshes.
	C.U->GetReales().Add(NewObject<UHierarchicalInstancedStaticMeshComponent>(C.U));
	C.U->LiberarMallas();
	EXPECT_EQ(C.U->GetMallaDeCalle().NumVertices(), 0u);
	EXPECT_TRUE(C.U->GetReales().IsEmpty());
	EXPECT_EQ(C.U->GetCalzada()->GetNumSections(), 0);
}

TEST(UrbanismoActorTest, ProceduralTexturesAreMadeOncePerKind)
{
	UTexture2D* A = mulvo::escena::textura_procedural(3);
	ASSERT_NE(A, nullptr);
	EXPECT_EQ(mulvo::escena::textura_procedural(3), A);
	UTexture2D* B = mulvo::escena::textura_procedural(4);
	EXPECT_NE(B, A);
	EXPECT_EQ(A->GetSizeX(), 256);
	EXPECT_EQ(A->GetPixelFormat(), PF_B8G8R8A8);
	EXPECT_TRUE(A->IsRooted());
	// The middle of the no-entry face is its white bar, stored B, G, R, A.
	const uint8* P = &A->Mip0()[(128 * 256 + 128) * 4];
	EXPECT_EQ(P[0], 240);
	EXPECT_EQ(P[2], 244);
	EXPECT_EQ(P[3], 255);
}
