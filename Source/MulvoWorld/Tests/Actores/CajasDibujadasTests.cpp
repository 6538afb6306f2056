// A building's boxes as they are drawn: gabled prisms, a section per material and the drawn
// shape as what collides.
#include "Activos/ajustes_de_componentes.h"
#include "Actores/montar_muebles.h"
#include "Geo/malla_geo.h"
#include "Modelos/cajas_de_interior.h"
#include "Modelos/montajes_de_edificios.h"
#include "Urbanismo/material_de_seccion.h"

#include "Framework/Actor.h"
#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace mulvo::escena;

namespace
{
	// The box (-1000..1000, -500..500, 0..300) in mm, drawn at the origin: cm.
	CajaDeInterior Caja(uint8_t ADosAguas)
	{
		// C refers to an element inside L, which dies with this function; returning by value
		// copies the box out first.
		CajasDeInterior L;
		CajaDeInterior& C = L.AnadirCaja(-1000, -500, 0, 1000, 500, 300, 5, {120, 125, 130}, 1);
		C.ADosAguas = ADosAguas;
		return C;
	}

	// With a zero offset the vertices are the box's own corners in cm, so a Max of 300 mm is found
	// at Z = 30.
	FProcMeshSection Dibujada(const CajaDeInterior& C)
	{
		FProcMeshSection S;
		caja_de_interior_en_arrays(S, C, FVector(0, 0, 0), FLinearColor(1, 1, 1, 1));
		return S;
	}

	// The faces of a section as (first vertex, corner count), read off its normals: four corners
	// a quad, three a triangle.
	std::vector<std::pair<int32, int32>> Caras(const FProcMeshSection& S)
	{
		std::vector<std::pair<int32, int32>> R;
		// No step in the header: V jumps by the size of the face just read.
		for (int32 V = 0; V < S.Posiciones.Num();)
		{
			// Counting stops at four, so a quad never runs into the next face. A triangle is told
			// apart only by the change of normal after it, so the face that follows must not share
			// its normal.
			int32 N = 1;
			while (V + N < S.Posiciones.Num() && S.Normales[V + N] == S.Normales[V] && N < 4) ++N;
			R.push_back({V, N});
			V += N;
		}
		return R;
	}

	// Compares within a thousandth of a cm, since the positions come out of a conversion from mm.
	bool HayVertice(const FProcMeshSection& S, const FVector& P)
	{
		for (const FVector& Q : S.Posiciones)
			if (FVector::Dist(Q, P) < 1e-3) return true;
		return false;
	}
}

TEST(CajasDibujadas, AGabledBoxIsItsPrismAndAPlainOneItsSixFaces)
{
	const FProcMeshSection Prisma = Dibujada(Caja(1));
	// Ridge along x at mid-y on the top, eaves at both sides at the bottom.
	for (double X : {-100.0, 100.0})
	{
		EXPECT_TRUE(HayVertice(Prisma, FVector(X, 0, 30))) << X;
		EXPECT_TRUE(HayVertice(Prisma, FVector(X, -50, 0))) << X;
		EXPECT_TRUE(HayVertice(Prisma, FVector(X, 50, 0))) << X;
		EXPECT_FALSE(HayVertice(Prisma, FVector(X, -50, 30))) << X;
		EXPECT_FALSE(HayVertice(Prisma, FVector(X, 50, 30))) << X;
	}
	const std::vector<std::pair<int32, int32>> C = Caras(Prisma);
	ASSERT_EQ(C.size(), 4u);
	int32 Pendientes = 0, Hastiales = 0;
	double SignoY = 0;
	for (const auto& [V, N] : C)
	{
		const FVector Normal = Prisma.Normales[V];
		if (N == 4)
		{
			++Pendientes;
			EXPECT_GT(Normal.Z, 0.0);
			EXPECT_NE(Normal.Y, 0.0);
			// Holds the first slope's Y, then its product with the second's. Here they are about
			// 0.51 and -0.51, so the product is negative, as it is whenever the two signs differ.
			SignoY = SignoY == 0 ? Normal.Y : SignoY * Normal.Y;
		}
		else
		{
			++Hastiales;
			EXPECT_EQ(N, 3);
			EXPECT_NEAR(std::abs(Normal.X), 1.0, 1e-9);
			EXPECT_NEAR(Normal.Y, 0.0, 1e-9);
		}
	}
	EXPECT_EQ(Pendientes, 2);
	EXPECT_EQ(Hastiales, 2);
	EXPECT_LT(SignoY, 0.0) << "the two slopes face opposite sides";
	// Two triangles for each of the two slopes and one for each gable: 6 triangles, 18 indices.
	EXPECT_EQ(Prisma.Indices.Num(), 3 * (2 * 2 + 2));

	const FProcMeshSection Plana = Dibujada(Caja(0));
	EXPECT_EQ(Plana.Posiciones.Num(), 24);
	EXPECT_EQ(Plana.Indices.Num(), 36);
	EXPECT_TRUE(HayVertice(Plana, FVector(100, 50, 30)));

	// Cut below its ridge (kept to half its height), the slopes stop at the cut and a level face closes it.
	CajaDeInterior Cortada = Caja(1);
	Cortada.Max[2] = 150;
	// The cut is a fraction of 255: 127 / 255 is about 0.498, which goes with Max[2] lowered from
	// 300 to 150.
	Cortada.CumbreraCortada = 127;
	const FProcMeshSection Corte = Dibujada(Cortada);
	for (const FVector& P : Corte.Posiciones) EXPECT_LE(P.Z, 15.0 + 1e-6);
	EXPECT_TRUE(HayVertice(Corte, FVector(100, -50, 0)));
	// Relies on vertex order: the third vertex of the first face lies on the cut. The slope runs
	// 50 cm from eave to ridge, so it gets to -50 + 24.9 = -25.1.
	EXPECT_NEAR(Corte.Posiciones[2].Y, -50.0 + 50.0 * 127.0 / 255.0, 1e-6) << "the slope reaches the cut where the whole prism would";
}

TEST(CajasDibujadas, EachMaterialHasItsSectionAndVertexColoursAreLinear)
{
	CajasDeInterior L;
	L.AnadirCaja(0, 0, 0, 1000, 1000, 1000, 0, {200, 100, 50}, 1);
	L.AnadirCaja(0, 0, 1000, 1000, 1000, 2000, 4, {255, 255, 255}, 1).ADosAguas = 1;
	L.AnadirCaja(2000, 0, 0, 3000, 1000, 1000, 6, {255, 255, 255}, 1);
	L.AnadirCaja(4000, 0, 0, 5000, 1000, 1000, 0, {10, 20, 30}, 1);
	// Solida is 0 here, which puts this box in section 1, apart from the solid ones of the same
	// material.
	L.AnadirCaja(6000, 0, 0, 7000, 1000, 10, 0, {10, 20, 30}, 0);

	UWorld* W = NewObject<UWorld>();
	AActor* A = W->SpawnActor<AActor>();
	UProceduralMeshComponent* M = NewObject<UProceduralMeshComponent>(A);
	montar_muebles_procedurales(M, L, 0, FVector(), {}, {});
	std::set<int32> ConAlgo;
	for (int32 I = 0; I < M->GetNumSections(); ++I)
		if (!M->GetProcMeshSection(I)->IsEmpty()) ConAlgo.insert(I);
	// Stone solid and loose, tile, glass; the two solid stone boxes share their section.
	EXPECT_EQ(ConAlgo, (std::set<int32>{0, 1, 8, 12}));
	EXPECT_EQ(M->GetProcMeshSection(0)->Posiciones.Num(), 48);
	for (int32 I : ConAlgo)
	{
		// A section's index is twice the material plus one if loose: 0 and 1 are both material 0,
		// 8 is material 4 and 12 is material 6.
		EXPECT_EQ(M->GetMaterial(I), static_cast<UMaterialInterface*>(material_de_seccion(I / 2))) << I;
		EXPECT_EQ(M->GetProcMeshSection(I)->bColision, I % 2 == 0) << I;
	}
	const geo::ColorLineal C = geo::color_lineal(200, 100, 50);
	EXPECT_EQ(M->GetProcMeshSection(0)->Colores[0], FLinearColor(C.R, C.G, C.B, 1.f));
	// Built again with fewer materials, the sections it no longer needs are emptied.
	L.Cajas.resize(1);
	montar_muebles_procedurales(M, L, 0, FVector(), {}, {});
	// Starts at 1 because the box that is left is solid with material 0 and keeps section 0
	// filled.
	for (int32 I = 1; I < M->GetNumSections(); ++I) EXPECT_TRUE(M->GetProcMeshSection(I)->IsEmpty()) << I;
}

TEST(CajasDibujadas, TheDrawnShapeIsWhatCollides)
{
	UWorld* W = NewObject<UWorld>();
	AActor* A = W->SpawnActor<AActor>();
	UProceduralMeshComponent* M = NewObject<UProceduralMeshComponent>(A);
	A->SetRootComponent(M);
	mulvo::actores::ColisionCompleta(M);
	// Cooked on the spot, the collision is ready for the traces that follow straight after the
	// build.
	M->bUseAsyncCooking = false;
	M->RegisterComponent();
	CajasDeInterior L;
	L.Cajas.push_back(Caja(1));
	CajaDeInterior Suelta = Caja(0);
	Suelta.Solida = 0;
	// 5000 mm moves the box to X 400..600 cm, so the probe at X = 500 goes through its middle.
	Suelta.Min[0] += 5000, Suelta.Max[0] += 5000;
	L.Cajas.push_back(Suelta);
	montar_muebles_procedurales(M, L, 0, FVector(), {}, {});

	// Traces straight down from above the 30 cm ridge to below the floor and returns the height
	// hit, or nothing on a miss.
	const auto Altura = [&](double X, double Y) -> std::optional<double> {
		FHitResult G;
		if (!W->LineTraceSingleByChannel(G, FVector(X, Y, 100), FVector(X, Y, -10), ECollisionChannel::WorldStatic, FCollisionQueryParams()))
			return std::nullopt;
		return G.ImpactPoint.Z;
	};
	ASSERT_TRUE(Altura(0, 40).has_value());
	// The slope drops 30 cm over 50, so at Y = 40 it stands at 30 * (1 - 40 / 50) = 6; a flat lid
	// would give 30.
	EXPECT_NEAR(*Altura(0, 40), 6.0, 1.0) << "on the slope, not on a box's lid";
	ASSERT_TRUE(Altura(0, 0).has_value());
	EXPECT_NEAR(*Altura(0, 0), 30.0, 1.0) << "the ridge";
	EXPECT_FALSE(Altura(500, 0).has_value()) << "a box without Solida is walked through";
}

TEST(CajasDibujadas, UnderWorksOnlyTheShellShowsAndAGabledRoofIsCutAtTheHeightReached)
{
	MontajeDeEdificio Casa, EnObra;
	montaje_de_edificio(Casa, 0, 77, 1000);
	montaje_en_obra(EnObra, Casa, 500);
	int64_t Tope = 0;
	for (const CajaDeInterior& C : Casa.Cajas.Cajas) Tope = std::max(Tope, C.Max[2]);
	for (const CajaDeInterior& C : EnObra.Cajas.Cajas)
	{
		// These two kinds of box belong to the works themselves, so neither the DeObra check nor
		// the height limit applies to them.
		if (C.Nombre == "valla de obra" || C.Nombre == "andamio") continue;
		EXPECT_TRUE(C.DeObra) << "no furniture, sign or vehicle under works: " << C.Nombre;
		// 500 thousandths is half the height. A box starting near the cut may still be up to 50 mm
		// tall: with Tope 6000, one starting at 2990 may reach 3040.
		EXPECT_LE(C.Max[2], std::max(Tope / 2, C.Min[2] + 50));
	}

	// The warehouse halfway up its roof: the prism below the cut, nothing above it.
	MontajeDeEdificio Almacen, Cortado;
	montaje_de_edificio(Almacen, 2, 77, 1000);
	const CajaDeInterior* Tejado = nullptr;
	Tope = 0;
	for (const CajaDeInterior& C : Almacen.Cajas.Cajas)
	{
		Tope = std::max(Tope, C.Max[2]);
		// Points into Almacen's own list, which must not change while Tejado is in use. With
		// several gabled boxes the last one is kept.
		if (C.ADosAguas) Tejado = &C;
	}
	ASSERT_NE(Tejado, nullptr);
	const int64_t Corte = (Tejado->Min[2] + Tejado->Max[2]) / 2;
	// Turns the height into thousandths of the building. The division rounds down, so 1 is added
	// to keep the cut from landing under the middle: for 7000 of 9000, 777 gives 6993 and 778
	// gives 7002.
	montaje_en_obra(Cortado, Almacen, int32_t(Corte * 1000 / Tope) + 1);
	bool HayTejado = false;
	for (const CajaDeInterior& C : Cortado.Cajas.Cajas)
	{
		if (!C.ADosAguas) continue;
		HayTejado = true;
		EXPECT_GT(C.CumbreraCortada, 0);
		const FProcMeshSection S = Dibujada(C);
		double Alto = 0;
		// Vertices are in cm and the boxes in mm, hence the factor of 10. The drawn peak must
		// match the stored Max[2].
		for (const FVector& P : S.Posiciones) Alto = std::max(Alto, P.Z * 10.0);
		EXPECT_NEAR(Alto, double(C.Max[2]), 1e-3);
		EXPECT_LT(Alto, double(Tejado->Max[2]));
		EXPECT_EQ(Caras(S).size(), 5u) << "two slopes, the cut and two ends";
	}
	// Without this, a result with no gabled box would pass, as the loop would have checked
	// nothing.
	EXPECT_TRUE(HayTejado);
}
