// A storey's furniture in boxes or imported models, and the use-point registry.
#include "Activos/activos_reales.h"
#include "Actores/montar_muebles.h"
#include "Activos/puntos_de_uso.h"
#include "Consola/MulvoVariables.h"
#include "Geo/malla_geo.h"
#include "Modelos/cajas_de_interior.h"

#include "Framework/World.h"
#include "Objects/Activos.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	const char* RutaDeSilla = "/Game/Real/Modelos/silla_pintada/SM_silla_pintada.SM_silla_pintada";

	// A cube of that side centred on the origin.
	UStaticMesh* Cubo(double Lado)
	{
		UStaticMesh* M = NewObject<UStaticMesh>();
		FStaticMeshLOD L;
		const float H = float(Lado / 2);
		L.Posiciones = {FVector3f(-H, -H, -H), FVector3f(H, H, H), FVector3f(H, -H, H)};
		L.Indices = {0, 1, 2};
		M->AnadirLOD(std::move(L));
		return M;
	}

	// A room of storey 0: a table, a chair turned a quarter, a sofa, a plain solid box and a
	// rug that does not collide; and one box on storey 1.
	CajasDeInterior Habitacion()
	{
		CajasDeInterior L;
		L.Insertar(cajas_de_mesa(1200, 800, {180, 130, 90}), 0, 0, 0);
		L.Insertar(cajas_de_silla({170, 120, 80}), 1000, 0, 1);
		L.Insertar(cajas_de_sofa({80, 110, 90}), -2000, 0, 0);
		L.AnadirCaja(-3000, -500, 0, -2800, 500, 1000, 3, {200, 200, 200}, 1);
		L.AnadirCaja(2000, -600, 0, 3600, 600, 12, 7, {128, 64, 255}, 0);
		L.AnadirCaja(0, 0, 3000, 100, 100, 3100, 3, {1, 2, 3}, 1).Capa = 1;
		return L;
	}
	constexpr int32 CajasSolidas = 16, CajasDeSilla = 6;

	// The vertices of a storey's solid or loose sections, whatever their material.
	int32 Vertices(const UProceduralMeshComponent* M, bool bSolidas, int32 Planta = 0)
	{
		int32 N = 0;
		for (int32 I = SeccionesPorPlanta * Planta + (bSolidas ? 0 : 1); I < SeccionesPorPlanta * (Planta + 1); I += 2)
			if (const FProcMeshSection* S = M->GetProcMeshSection(I)) N += S->Posiciones.Num();
		return N;
	}

	// An actor at (1000, 2000, 0) turned a quarter, its furniture mesh the root; the registry
	// empty, nothing mounted and the switch on.
	struct FCasa
	{
		UWorld* W = NewObject<UWorld>();
		AActor* Casa = W->SpawnActor<AActor>();
		UProceduralMeshComponent* Malla = NewObject<UProceduralMeshComponent>(Casa);
		CajasDeInterior Cajas = Habitacion();
		FMueblesReales Reales;
		FAlturaDeCaja Suelo = [](const CajaDeInterior&) { return 140.f; };
		const FVector Origen{500, 0, 100}; // mm

		FCasa()
		{
			Malla->RegisterComponent();
			Casa->SetRootComponent(Malla);
			Casa->SetActorLocationAndRotation(FVector(1000, 2000, 0), FRotator(0, 90, 0));
			Reponer();
		}
		~FCasa()
		{
			Reponer();
			delete W;
		}
		static void Reponer()
		{
			mulvo::consola::CVarModelosReales.Registrar();
			ModelosReales(true);
			FActivos::Desmontar(RutaDeSilla);
			OlvidarActivosReales();
			puntos_de_uso().clear();
		}
		static void ModelosReales(bool b) { mulvo::consola::CVarModelosReales.AsVariable()->Set(b ? 1 : 0); }
		int32 Montar() { return montar_muebles(Malla, Cajas, 0, Origen, Suelo, Reales); }
		TArray<UStaticMeshComponent*> Modelos() const
		{
			TArray<UStaticMeshComponent*> M;
			Casa->GetComponents(M);
			return M;
		}
		TArray<const PuntoDeUso*> Puntos() const
		{
			TArray<const PuntoDeUso*> P;
			for (const PuntoDeUso& E : puntos_de_uso())
				if (E.Dueno.Get() == Malla) P.Add(&E);
			return P;
		}
	};

	void EsperaVector(const FVector& A, const FVector& B) { EXPECT_NEAR((A - B).Size(), 0.0, 1e-4) << A.X << " " << A.Y << " " << A.Z; }
}

TEST(PuntosDeUsoTest, AnOwnerKeepsOneSinglePointAndDeadOwnersGo)
{
	FCasa::Reponer();
	UWorld* W = NewObject<UWorld>();
	AActor* Pozo = W->SpawnActor<AActor>();
	AActor* Banco = W->SpawnActor<AActor>();
	AActor* Caido = W->SpawnActor<AActor>();
	puntos_de_uso().Add(PuntoDeUso{TWeakObjectPtr<UObject>(Pozo), 2, FVector(), FVector(), FVector(), 45.f}); // furniture of the same owner
	registrar_punto_de_uso(Banco, FVector(5, 5, 0), FVector(0, 1, 0), 50.f);
	registrar_punto_de_uso(Caido, FVector(), FVector(1, 0, 0), 45.f);
	registrar_punto_de_uso(Pozo, FVector(1, 2, 3), FVector(1, 0, 0), 0.f);
	Caido->Destroy();
	registrar_punto_de_uso(Pozo, FVector(10, 20, 30), FVector(0, -1, 0), 45.f);
	const TArray<PuntoDeUso>& P = puntos_de_uso();
	ASSERT_EQ(P.Num(), 3);
	EXPECT_EQ(P[0].Tipo, 2);
	EXPECT_EQ(P[1].Dueno.Get(), Banco);
	EXPECT_EQ(P[2].Dueno.Get(), Pozo);
	EXPECT_EQ(P[2].Tipo, 0);
	EXPECT_EQ(P[2].Base, FVector(10, 20, 30));
	EXPECT_EQ(P[2].Punto, FVector(10, 20, 75));
	EXPECT_EQ(P[2].Direccion, FVector(0, -1, 0));
	EXPECT_EQ(P[2].Altura, 45.f);
	registrar_punto_de_uso(nullptr, FVector(), FVector(), 45.f);
	EXPECT_EQ(puntos_de_uso().Num(), 3);
	puntos_de_uso().clear();
	delete W;
}

TEST(MontarMueblesTest, BoxesInLinearColourAndTheSeatsOfTheStoreyRegisteredOnce)
{
	FCasa F;
	FCasa::ModelosReales(false);
	const int32 Componentes = F.Casa->GetComponents().Num();
	for (int32 Vez = 0; Vez < 2; ++Vez)
	{
		EXPECT_EQ(F.Montar(), 0);
		EXPECT_EQ(F.Casa->GetComponents().Num(), Componentes) << "no collision body without imported models";
		EXPECT_FALSE(F.Reales.Colision.IsValid());
		EXPECT_EQ(Vertices(F.Malla, true), CajasSolidas * 24);
		EXPECT_EQ(Vertices(F.Malla, false), 24);
		for (int32 I = 0; I < F.Malla->GetNumSections(); ++I)
			if (!F.Malla->GetProcMeshSection(I)->IsEmpty()) { EXPECT_EQ(F.Malla->GetProcMeshSection(I)->bColision, I % 2 == 0) << I; }
		EXPECT_LE(F.Malla->GetNumSections(), SeccionesPorPlanta); // storey 1 is not built
		// The rug is cloth (7), walked through.
		const FProcMeshSection* Sueltas = F.Malla->GetProcMeshSection(2 * 7 + 1);
		ASSERT_TRUE(Sueltas && Sueltas->Posiciones.Num() == 24);
		// The rug: mm to cm less the origin, on the 140 cm floor, its sRGB bytes made linear.
		EsperaVector(Sueltas->Limites.Min, FVector(150, -60, 130));
		EsperaVector(Sueltas->Limites.Max, FVector(310, 60, 131.2));
		const geo::ColorLineal L = geo::color_lineal(128, 64, 255);
		EXPECT_EQ(Sueltas->Colores[0], FLinearColor(L.R, L.G, L.B, 1.f));
		EXPECT_NEAR(Sueltas->Colores[0].R, std::pow(128.0 / 255.0, 2.2), 1e-6);

		const TArray<const PuntoDeUso*> P = F.Puntos();
		ASSERT_EQ(P.Num(), 3) << Vez;
		EXPECT_EQ(P[0]->Tipo, 1);
		EXPECT_EQ(P[0]->Altura, 0.f);
		EXPECT_EQ(P[1]->Tipo, 2);
		EXPECT_EQ(P[1]->Altura, 45.f);
		EXPECT_EQ(P[2]->Tipo, 3);
		EXPECT_EQ(P[2]->Altura, 42.f);
		// The chair stands at local (50, 0) on the 140 cm floor, facing its quarter turn, all turned with the
		// house; its upper point is the centre of its box without the floor.
		EsperaVector(P[1]->Base, FVector(1000, 2050, 130));
		EsperaVector(P[1]->Punto, FVector(1000, 2050, 35));
		EsperaVector(P[1]->Direccion, FVector(-1, 0, 0));
		EsperaVector(P[0]->Direccion, FVector(0, 1, 0));
	}
	EXPECT_EQ(puntos_de_uso().Num(), 3);
	EXPECT_EQ(montar_muebles(nullptr, F.Cajas, 0, F.Origen, F.Suelo, F.Reales), 0);
}

TEST(MontarMueblesTest, AnImportedModelStandsInForItsPieceWhoseBoxesOnlyCollide)
{
	FCasa F;
	FActivos::Montar(RutaDeSilla, Cubo(1));
	UProceduralMeshComponent* Colision = nullptr;
	for (int32 Vez = 0; Vez < 2; ++Vez)
	{
		EXPECT_EQ(F.Montar(), 1);
		const TArray<UStaticMeshComponent*> M = F.Modelos();
		ASSERT_EQ(M.Num(), 1) << "a second furnishing replaces the first set";
		EXPECT_EQ(M[0]->GetAttachParent(), F.Malla);
		EXPECT_EQ(M[0]->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		EXPECT_TRUE(M[0]->CastShadow);
		EXPECT_EQ(M[0]->LDMaxDrawDistance, 2500.f);
		EXPECT_TRUE(M[0]->IsRegistered());
		// A 1 cm cube in a 44 x 44 x 90 box is scaled up four times, no more, turned by the piece.
		const FTransform& T = M[0]->GetRelativeTransform();
		EsperaVector(T.Scale3D, FVector(4, 4, 4));
		EsperaVector(T.Translation, FVector(50, 0, 132));
		EXPECT_NEAR(T.Rotator().Yaw, 90.0, 1e-6);

		ASSERT_TRUE(F.Reales.Colision.IsValid());
		if (Vez == 1)
		{
			EXPECT_EQ(F.Reales.Colision.Get(), Colision);
		}
		Colision = F.Reales.Colision.Get();
		EXPECT_EQ(Colision->GetAttachParent(), F.Malla);
		EXPECT_FALSE(Colision->IsVisible());
		EXPECT_FALSE(Colision->CastShadow);
		EXPECT_FALSE(Colision->bUseAsyncCooking);
		EXPECT_EQ(Colision->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
		EXPECT_EQ(Vertices(Colision, true), CajasDeSilla * 24);
		EXPECT_EQ(Vertices(Colision, false), 0);
		// The table and the sofa have no model here: they stay boxes.
		EXPECT_EQ(Vertices(F.Malla, true), (CajasSolidas - CajasDeSilla) * 24);
		EXPECT_EQ(F.Puntos().Num(), 3);
	}

	// A model far larger than its box is shrunk to a quarter at least.
	OlvidarActivosReales();
	FActivos::Montar(RutaDeSilla, Cubo(1000));
	EXPECT_EQ(F.Montar(), 1);
	ASSERT_EQ(F.Modelos().Num(), 1);
	EsperaVector(F.Modelos()[0]->GetRelativeTransform().Scale3D, FVector(0.25, 0.25, 0.25));

	// Switched off, the models go, the collision body is emptied and the chair is boxes again.
	FCasa::ModelosReales(false);
	EXPECT_EQ(F.Montar(), 0);
	EXPECT_EQ(F.Modelos().Num(), 0);
	EXPECT_EQ(Colision->GetNumSections(), 0);
	EXPECT_EQ(Vertices(F.Malla, true), CajasSolidas * 24);
}
