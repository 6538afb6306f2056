// The village streets as the street actor shows them: built as far as their works have come,
// their cross-section, the works front with its roller, the lens cycle and the refresh by cells.
#include "../Escena/mundo_de_prueba.h"

#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/MulvoUrbanismo.h"
#include "Urbanismo/mobiliario_urbano.h"
#include "Urbanismo/modelos_de_calle.h"
#include "Modelos/poste_urbano.h"
#include "Urbanismo/seccion_de_malla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;

namespace
{
	ObraDeCalle calle(int64_t AX, int64_t AY, int64_t BX, int64_t BY, int32_t Inicio, int32_t Dias = 1)
	{
		ObraDeCalle C;
		C.AX = AX, C.AY = AY, C.BX = BX, C.BY = BY;
		C.DiaDeInicio = Inicio, C.DiasDeObra = Dias;
		C.SemiAncho = 3000, C.Acera = 1500;
		return C;
	}

	int32 vertices(const UProceduralMeshComponent* C, int32 Seccion)
	{
		const FProcMeshSection* S = C->GetProcMeshSection(Seccion);
		return S ? S->Posiciones.Num() : 0;
	}
}

TEST(CallesDelPueblo, LensesFollowTheSixtySecondCycle)
{
	struct Caso
	{
		int32 Cabeza;
		double T;
		int32 Estado; // 0 red, 1 amber or the flashing lens, 2 green
	};
	for (const Caso& K : {Caso{3, 20.3, 2}, {3, 20.7, 1}, {0, 23.9, 2}, {0, 24.0, 1}, {0, 28.0, 0}, {1, 30.0, 2}, {2, 30.0, 2},
	                      {2, 54.0, 0}, {0, -36.1, 2}, {0, 60.0 * 1e6 + 25.0, 1}})
		EXPECT_EQ(estado_de_semaforo(K.Cabeza, K.T), K.Estado) << K.Cabeza << " at " << K.T;
}

TEST(CallesDelPueblo, QuadsFaceTheirNormal)
{
	for (const auto& [Z, Esperado] : {std::pair{1.0, std::vector<int32>{0, 2, 1, 0, 3, 2}}, {-1.0, std::vector<int32>{0, 1, 2, 0, 2, 3}}})
	{
		FSeccionDeMalla S;
		S.Cuadrilatero({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, Z}, FLinearColor(1, 1, 1, 1), 1.f);
		EXPECT_EQ(std::vector<int32>(S.Triangulos.begin(), S.Triangulos.end()), Esperado) << Z;
	}
}

TEST(CallesDelPueblo, ACellTouchingTheStreetsAsksForARebuild)
{
	UWorld* Mundo = NewObject<UWorld>();
	AMulvoUrbanismo* U = Mundo->SpawnActor<AMulvoUrbanismo>();
	EXPECT_FALSE(U->RefrescarSiTocaCelda(0, 0, 1000000)); // no streets yet
	PlanDeCalles Plan;
	Plan.Obras = {calle(0, 0, 100000, 0, 0)};
	U->Preparar(Plan, {}, FMulvoGlobalCoord(5000000, 0, 0));
	// The streets' box reaches 20 m past the far end at x = 5,100 m (global).
	EXPECT_TRUE(U->RefrescarSiTocaCelda(5100000 + 19999, -500000, 1000000));
	EXPECT_FALSE(U->RefrescarSiTocaCelda(5100000 + 20001, -500000, 1000000));
	EXPECT_EQ(U->GetAvances()[0], -1.f);
}

TEST(CallesDelPueblo, StreetsShowAsFarAsTheirWorksHaveCome)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.Dia = 14; // a Monday: works run from 8:00 to 18:00
	G.HoraDelDia = 13.0;
	const FVector P = M.Peon()->GetActorLocation();
	const int64_t X = int64_t(P.X * 10) + 200000, Y = int64_t(P.Y * 10);
	const FMulvoGlobalCoord Origen = G.Origen;
	AMulvoUrbanismo* U = M.Mundo->SpawnActor<AMulvoUrbanismo>();

	// One finished street of 123.9 m, one half built of 100 m, and the link to the roads (never shown).
	PlanDeCalles Plan;
	Plan.Obras = {calle(X, Y, X + 123900, Y, 1), calle(X, Y + 60000, X + 100000, Y + 60000, 14), calle(X, Y - 60000, X + 50000, Y - 60000, 1)};
	Plan.Obras[2].Enlace = 1;
	U->Preparar(Plan, {}, Origen);
	U->Tick(0.1f);
	EXPECT_EQ(U->GetMetrosConstruidos(), 173);
	EXPECT_EQ(U->GetCallesEnObras(), 1);
	EXPECT_TRUE(U->GetApisonadoraVisible());
	EXPECT_GT(vertices(U->GetCalzada(), 0), 0);
	EXPECT_GT(vertices(U->GetAceras(), 0), 0);
	EXPECT_GT(vertices(U->GetObra(), 0), 0); // the works earth ahead of the front
	// The roller works 2 to 7 m behind the front of the half-built street, 4 cm over the ground.
	for (int I = 0; I < 8; ++I)
	{
		U->Tick(1.3f);
		const FVector R = U->GetApisonadora()->GetComponentLocation();
		FVector Frente;
		U->PosicionLocal(Frente, double(X + 50000), double(Y + 60000));
		const double Detras = Frente.X - R.X;
		EXPECT_GE(Detras, 199.9);
		EXPECT_LE(Detras, 700.1);
		EXPECT_NEAR(R.Z, G.AlturaDelSuelo(FVector(R.X, R.Y, 0)) + 4.0, 0.01);
	}

	// Nothing of a street whose works have not started, not even a works zone; no roller.
	PlanDeCalles Manana;
	Manana.Obras = {calle(X, Y, X + 100000, Y, 15)};
	U->Preparar(Manana, {}, Origen);
	U->Tick(0.1f);
	EXPECT_EQ(U->GetMetrosConstruidos(), 0);
	EXPECT_EQ(U->GetCalzada()->GetNumSections(), 0);
	EXPECT_EQ(U->GetObra()->GetNumSections(), 0);
	EXPECT_FALSE(U->GetApisonadoraVisible());

	// A straight finished street 10 m long: five sub-steps, each with two roadway strips across
	// (6 m in pieces of at most 3.5 m), two sidewalk tops and six kerb-side faces.
	PlanDeCalles Corta;
	Corta.Obras = {calle(X, Y, X + 10000, Y, 1)};
	U->Preparar(Corta, {}, Origen);
	U->Tick(0.1f);
	EXPECT_EQ(vertices(U->GetCalzada(), 0), 5 * 2 * 4);
	EXPECT_EQ(vertices(U->GetAceras(), 0), 5 * 2 * 4);
	EXPECT_EQ(vertices(U->GetAceras(), 1), 5 * 6 * 4);
	const FProcMeshSection* Calzada = U->GetCalzada()->GetProcMeshSection(0);
	double UMin = 1e9, UMax = -1e9;
	for (const FVector2D& T : Calzada->UV0) UMin = std::min(UMin, T.X), UMax = std::max(UMax, T.X);
	EXPECT_NEAR(UMin, -300.0 / 1750.0, 1e-6);
	EXPECT_NEAR(UMax, 300.0 / 1750.0, 1e-6);

	// A jump to another day empties the actor.
	U->Vaciar();
	for (UProceduralMeshComponent* C : {U->GetCalzada(), U->GetAceras(), U->GetObra(), U->GetMobiliario(), U->GetVallas(), U->GetApisonadora()})
		EXPECT_EQ(C->GetNumSections(), 0);
	EXPECT_TRUE(U->GetReales().IsEmpty());
	EXPECT_TRUE(U->GetAvances().IsEmpty());
}

TEST(CallesDelPueblo, FurnitureAlongAFinishedStreet)
{
	const auto tipos = [](const std::vector<MuebleDeCalle>& L) {
		std::vector<int> T;
		for (const MuebleDeCalle& M : L) T.push_back(M.Tipo);
		return T;
	};
	EXPECT_TRUE(mobiliario_de_calle(0.5, 3000, 3000, {}).empty());
	// 10 m: one lamp at 5 m on the right, 40 cm in from the sidewalk's edge; bins and benches
	// keep 6 m from the ends and bollards need 12 m.
	const std::vector<MuebleDeCalle> Diez = mobiliario_de_calle(10000, 3000, 3000, {});
	ASSERT_EQ(Diez.size(), 1u);
	EXPECT_EQ(Diez[0], (MuebleDeCalle{0, 5000, 1, 5600, 0}));
	struct Caso
	{
		double Largo;
		int64_t Acera;
		size_t Farolas;
		bool bOtros; // bins, benches or bollards
	};
	for (const Caso& K : {Caso{30000, 3000, 1, true}, {37500, 3000, 2, true}, {100000, 1900, 4, false}, {100000, 3000, 4, true}})
	{
		const std::vector<int> T = tipos(mobiliario_de_calle(K.Largo, 3000, K.Acera, {}));
		EXPECT_EQ(size_t(std::count(T.begin(), T.end(), 0)), K.Farolas) << K.Largo;
		const bool bOtros = std::any_of(T.begin(), T.end(), [](int X) { return X == 1 || X == 2 || X == 9; });
		EXPECT_EQ(bOtros, K.bOtros) << K.Largo << " " << K.Acera;
	}
	// A narrow sidewalk still gets the hydrant and the cabinet on a long street; benches need three lamps.
	const std::vector<int> Estrecha = tipos(mobiliario_de_calle(100000, 3000, 1900, {}));
	EXPECT_EQ(std::count(Estrecha.begin(), Estrecha.end(), 3), 1);
	EXPECT_EQ(std::count(Estrecha.begin(), Estrecha.end(), 4), 1);
	const std::vector<int> Dos = tipos(mobiliario_de_calle(50000, 3000, 3000, {}));
	EXPECT_EQ(std::count(Dos.begin(), Dos.end(), 2), 0);
	// A bollard inside an occupied stretch is simply missing.
	const std::vector<int> Libre = tipos(mobiliario_de_calle(30000, 3000, 3000, {}));
	const std::vector<int> Ocupada = tipos(mobiliario_de_calle(30000, 3000, 3000, {{0, 6000}}));
	EXPECT_EQ(std::count(Libre.begin(), Libre.end(), 9), 8);
	EXPECT_EQ(std::count(Ocupada.begin(), Ocupada.end(), 9), 4);

	// Free stretches 9 m from each end; occupied stretches under 2 m apart act as one.
	EXPECT_EQ(tramos_libres(20000, {}), (std::vector<TramoLibre>{{9000, 11000}}));
	EXPECT_TRUE(tramos_libres(19000, {}).empty());
	EXPECT_EQ(tramos_libres(60000, {{20000, 25000}, {26000, 30000}}), (std::vector<TramoLibre>{{9000, 20000}, {30000, 51000}}));
}

TEST(CallesDelPueblo, StreetModels)
{
	const auto alturas = [](const geo::MallaGeo& M) {
		std::vector<float> Z;
		for (const geo::Vector3f& P : M.Posiciones) Z.push_back(P.Z);
		return Z;
	};
	// One seed, one tree; the next seed another.
	EXPECT_EQ(alturas(malla_de_arbol_de_calle(7)), alturas(malla_de_arbol_de_calle(7)));
	EXPECT_NE(alturas(malla_de_arbol_de_calle(7)), alturas(malla_de_arbol_de_calle(8)));
	// Posts stand at 0, 250, 500 and 750 along a straight 1000, given in one piece or in ten.
	const auto postes = [](const geo::MallaGeo& M) {
		// Only the posts reach 104 above the points: the middle of each pair of their top corners.
		std::vector<float> X;
		for (const geo::Vector3f& P : M.Posiciones)
			if (P.Z == 104.f) X.push_back(P.X);
		std::sort(X.begin(), X.end());
		X.erase(std::unique(X.begin(), X.end()), X.end());
		std::vector<float> Centros;
		for (size_t I = 0; I + 1 < X.size(); I += 2) Centros.push_back((X[I] + X[I + 1]) / 2);
		return Centros;
	};
	std::vector<geo::Vector3f> Largo{{0, 0, 0}, {1000, 0, 0}}, Partido;
	for (int I = 0; I <= 10; ++I) Partido.push_back({100.f * I, 0, 0});
	EXPECT_EQ(postes(barandilla_a_lo_largo(Largo)), (std::vector<float>{0, 250, 500, 750}));
	EXPECT_EQ(postes(barandilla_a_lo_largo(Partido)), (std::vector<float>{0, 250, 500, 750}));
	EXPECT_TRUE(barandilla_a_lo_largo({{0, 0, 0}}).Posiciones.empty());
}

// The street lamp: a tapered pole and a rising arm in iron, then the head, the warm lens under it and the
// base, each a box of one colour.
TEST(CallesDelPueblo, TheStreetLampsBoxesAndColours)
{
	const geo::MallaGeo& M = malla_de_poste_urbano();
	const geo::ColorLineal Hierro = geo::color_lineal(55, 60, 62);
	struct Caja
	{
		const char* Que;
		geo::Vector3f Min, Max;
		geo::ColorLineal Color;
	};
	const Caja Cajas[] = {
		{"head", {70, -18, 500}, {120, 18, 520}, Hierro},
		{"lens", {74, -14, 494}, {116, 14, 500}, geo::color_lineal(255, 245, 215)},
		{"base", {-12, -12, 0}, {12, 12, 40}, geo::color_lineal(90, 92, 95)},
	};
	ASSERT_GT(M.Posiciones.size(), 72u);
	const size_t Cilindros = M.Posiciones.size() - 72; // the pole's and the arm's vertices come first
	for (size_t K = 0; K < 3; ++K)
	{
		const Caja& C = Cajas[K];
		geo::Vector3f Min{1e9f, 1e9f, 1e9f}, Max{-1e9f, -1e9f, -1e9f};
		for (size_t I = Cilindros + 24 * K; I < Cilindros + 24 * (K + 1); ++I)
		{
			const geo::Vector3f& P = M.Posiciones[I];
			Min = {std::min(Min.X, P.X), std::min(Min.Y, P.Y), std::min(Min.Z, P.Z)};
			Max = {std::max(Max.X, P.X), std::max(Max.Y, P.Y), std::max(Max.Z, P.Z)};
			EXPECT_EQ(M.Colores[I].R, C.Color.R) << C.Que;
			EXPECT_EQ(M.Colores[I].G, C.Color.G) << C.Que;
			EXPECT_EQ(M.Colores[I].B, C.Color.B) << C.Que;
		}
		EXPECT_EQ((std::array{Min.X, Min.Y, Min.Z, Max.X, Max.Y, Max.Z}), (std::array{C.Min.X, C.Min.Y, C.Min.Z, C.Max.X, C.Max.Y, C.Max.Z})) << C.Que;
	}
	// The pole (radius 7 at the foot to 5 at 500) and the arm (from 490 on the pole to the head at 90 along x),
	// iron shaded towards the ground.
	float Alto = 0, Lejos = 0, Pie = 0;
	for (size_t I = 0; I < Cilindros; ++I)
	{
		const geo::Vector3f& P = M.Posiciones[I];
		Alto = std::max(Alto, P.Z), Lejos = std::max(Lejos, P.X);
		if (P.Z == 0.f) Pie = std::max(Pie, std::hypot(P.X, P.Y));
		EXPECT_NEAR(M.Colores[I].G * Hierro.R, M.Colores[I].R * Hierro.G, 1e-6f) << I;
		if (P.Z >= 120.f) { EXPECT_FLOAT_EQ(M.Colores[I].G, Hierro.G) << I; }
	}
	EXPECT_NEAR(Pie, 7.f, 1e-4f);
	EXPECT_NEAR(Alto, 520.f, 3.5f);
	EXPECT_NEAR(Lejos, 90.f, 3.5f);
}

TEST(CallesDelPueblo, SquaresAndRoundaboutsFromTheirDay)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.Dia = 14;
	G.HoraDelDia = 13.0;
	const FVector P = M.Peon()->GetActorLocation();
	const int64_t X = int64_t(P.X * 10) + 200000, Y = int64_t(P.Y * 10);
	AMulvoUrbanismo* U = M.Mundo->SpawnActor<AMulvoUrbanismo>();
	// The radii (cm from the centre) of a section's vertices, and their heights over the ground.
	const auto radios = [&](const UProceduralMeshComponent* C, int32 Seccion, double CX, double CY) {
		std::pair<double, double> R{1e9, -1e9};
		if (const FProcMeshSection* S = C->GetProcMeshSection(Seccion))
			for (const FVector& V : S->Posiciones)
			{
				const double D = std::hypot(V.X - CX, V.Y - CY);
				R = {std::min(R.first, D), std::max(R.second, D)};
			}
		return R;
	};
	FVector Centro;
	for (const auto& [Dia, bHecha] : {std::pair{14, true}, {15, false}})
	{
		PlanDeCalles Plan;
		Plan.Obras = {calle(X - 500000, Y, X - 490000, Y, 1)}; // something to keep the actor checking
		Plan.Plazas = {{X, Y, 20000, Dia}};
		U->Preparar(Plan, {}, G.Origen);
		U->Tick(0.1f);
		U->PosicionLocal(Centro, double(X), double(Y));
		// The ring path is centred on 12.4 m, 1.4 m wide: its inner edge at 11.7 m (the street's
		// sidewalks lie 500 m away); a square dated after the build's day is not built.
		const double Dentro = radios(U->GetAceras(), 0, Centro.X, Centro.Y).first;
		if (bHecha)
		{
			EXPECT_NEAR(Dentro, 1170.0, 1.0);
		}
		else
		{
			EXPECT_GT(Dentro, 40000.0);
		}
	}
	PlanDeCalles Glorieta;
	Glorieta.Obras = {calle(X - 500000, Y, X - 490000, Y, 1)};
	Glorieta.Glorietas = {{X, Y, 4000, 12000, 14}};
	U->Preparar(Glorieta, {}, G.Origen);
	U->Tick(0.1f);
	const FProcMeshSection* Anillo = U->GetCalzada()->GetProcMeshSection(0);
	ASSERT_TRUE(Anillo);
	int32 EnElAnillo = 0;
	for (const FVector& V : Anillo->Posiciones)
	{
		const double D = std::hypot(V.X - Centro.X, V.Y - Centro.Y);
		if (D > 10000.0) continue; // the street's own roadway
		EXPECT_TRUE(std::abs(D - 400.0) < 0.5 || std::abs(D - 1200.0) < 0.5) << D;
		EXPECT_NEAR(V.Z, G.AlturaDelSuelo(FVector(V.X, V.Y, 0)) + 6.0, 0.01);
		++EnElAnillo;
	}
	EXPECT_EQ(EnElAnillo, 40 * 4);
	const auto [IslaDentro, IslaFuera] = radios(U->GetAceras(), 2, Centro.X, Centro.Y);
	EXPECT_NEAR(IslaDentro, 1.0, 0.01);
	EXPECT_NEAR(IslaFuera, 400.0, 0.5);
}

TEST(CallesDelPueblo, ManholesAndGulliesBesideAStreet)
{
	std::vector<PuestoDeTramo> P;
	puestos_junto_al_tramo(P, 60000, 3000, 0);
	// Manholes at 10 and 50 m on the manhole line; gullies at 7 and 32 m on alternate kerbs.
	EXPECT_EQ(P, (std::vector<PuestoDeTramo>{{10000, -1500, 1}, {50000, -1500, 1}, {7000, -2750, 0}, {32000, 2750, 0}}));
	puestos_junto_al_tramo(P, 16000, 3000, 0);
	EXPECT_EQ(P, (std::vector<PuestoDeTramo>{{7000, -2750, 0}}));
	puestos_junto_al_tramo(P, 13999, 3000, 0);
	EXPECT_TRUE(P.empty());
	// A boulevard's manhole line runs down the middle of its left-hand carriageway.
	puestos_junto_al_tramo(P, 20000, 9000, 2000);
	ASSERT_FALSE(P.empty());
	EXPECT_EQ(P.front().Traves, -2000 - 3500);
}

// The works zone ahead of the front of a 200 m street: half built, the earth runs 15 m in 7 pieces, five
// cones stand 60 cm ahead 130 cm apart and two barriers 15 m ahead 110 cm either side; with 2 m left,
// the earth is one piece of 200 cm and the barriers stand 2 m ahead.
TEST(CallesDelPueblo, TheWorksZoneAheadOfTheFront)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.Dia = 14; // a Monday
	const FVector P = M.Peon()->GetActorLocation();
	const int64_t X = int64_t(P.X * 10) + 200000, Y = int64_t(P.Y * 10);
	AMulvoUrbanismo* U = M.Mundo->SpawnActor<AMulvoUrbanismo>();
	const geo::MallaGeo Cono = malla_de_cono(), Valla = malla_de_valla_de_obra();
	const auto centro = [](const TArray<FVector>& V, int32 Desde, int32 N) {
		FVector C(0, 0, 0);
		for (int32 I = Desde; I < Desde + N; ++I) C += V[I];
		return C / double(N);
	};
	const auto centro_de = [](const geo::MallaGeo& Malla) {
		FVector C(0, 0, 0);
		for (const geo::Vector3f& V : Malla.Posiciones) C += FVector(V.X, V.Y, V.Z);
		return C / double(Malla.Posiciones.size());
	};
	struct Caso
	{
		int32 Dias;
		double Hora;
		double Frente, Zona; // m along, cm ahead
		int32 Piezas;
	};
	for (const Caso& K : {Caso{2, 18.0, 100.0, 1500.0, 7}, Caso{1, 17.9, 198.0, 200.0, 1}})
	{
		G.HoraDelDia = K.Hora;
		PlanDeCalles Plan;
		Plan.Obras = {calle(X, Y, X + 200000, Y, 14, K.Dias)};
		U->Preparar(Plan, {}, G.Origen);
		U->Tick(0.1f);
		ASSERT_EQ(U->GetCallesEnObras(), 1);
		FVector F;
		U->PosicionLocal(F, double(X) + K.Frente * 1000.0, double(Y));
		F -= U->GetActorLocation();
		const FProcMeshSection* Tierra = U->GetObra()->GetProcMeshSection(0);
		ASSERT_TRUE(Tierra);
		ASSERT_EQ(Tierra->Posiciones.Num(), K.Piezas * 4) << K.Frente;
		double XMin = 1e9, XMax = -1e9;
		for (const FVector& V : Tierra->Posiciones) XMin = std::min(XMin, V.X), XMax = std::max(XMax, V.X);
		EXPECT_NEAR(XMin, F.X, 0.5) << K.Frente;
		EXPECT_NEAR(XMax - XMin, K.Zona, 0.5) << K.Frente;
		const FProcMeshSection* Obras = U->GetObra()->GetProcMeshSection(1);
		ASSERT_TRUE(Obras);
		const int32 NC = int32(Cono.Posiciones.size()), NV = int32(Valla.Posiciones.size());
		ASSERT_EQ(Obras->Posiciones.Num(), 5 * NC + 2 * NV);
		for (int32 I = 0; I < 5; ++I)
		{
			const FVector C = centro(Obras->Posiciones, I * NC, NC) - centro_de(Cono);
			EXPECT_NEAR(C.X - F.X, 60.0, 0.5) << I;
			EXPECT_NEAR(C.Y - F.Y, 130.0 * (I - 2), 0.5) << I;
		}
		for (int32 K2 = 0; K2 < 2; ++K2)
		{
			const FVector C = centro(Obras->Posiciones, 5 * NC + K2 * NV, NV) - centro_de(Valla);
			EXPECT_NEAR(C.X - F.X, K.Zona, 0.5) << K2;
			EXPECT_NEAR(C.Y - F.Y, K2 == 0 ? -110.0 : 110.0, 0.5) << K2;
		}
	}
	U->Destroy();
}

// Where a square's and a roundabout's furniture stands (procedural models, no real ones): a square of
// radius 20 m has its benches and trees on 14 m, its lamps on 11 m and its swing 16.6 m east; a
// roundabout of island 4 m and outer radius 12 m has its tree in the middle and its lamps on 13.5 m at
// 45, 135, 225 and 315 degrees.
TEST(CallesDelPueblo, WhereTheSquaresAndRoundaboutsFurnitureStands)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.Dia = 14;
	G.HoraDelDia = 13.0;
	const FVector P = M.Peon()->GetActorLocation();
	const int64_t X = int64_t(P.X * 10) + 200000, Y = int64_t(P.Y * 10);
	AMulvoUrbanismo* U = M.Mundo->SpawnActor<AMulvoUrbanismo>();
	// The models as appended one after another into the furniture mesh, each with the point and
	// heading (degrees) it should stand at: its vertices' mean there is the model's own mean turned.
	struct Pieza
	{
		geo::MallaGeo Malla;
		double Radio, Angulo, Rumbo; // cm and radians from the centre; degrees
	};
	const auto comprobar = [&](const std::vector<Pieza>& Piezas, size_t Desde) {
		FVector Centro;
		U->PosicionLocal(Centro, double(X), double(Y));
		Centro -= U->GetActorLocation();
		const FProcMeshSection* S = U->GetMobiliario()->GetProcMeshSection(0);
		ASSERT_TRUE(S);
		size_t V = Desde;
		for (size_t K = 0; K < Piezas.size(); ++K)
		{
			const Pieza& Q = Piezas[K];
			const size_t N = Q.Malla.Posiciones.size();
			ASSERT_LE(V + N, size_t(S->Posiciones.Num())) << K;
			double MX = 0, MY = 0, SX = 0, SY = 0;
			for (size_t I = 0; I < N; ++I) MX += Q.Malla.Posiciones[I].X, MY += Q.Malla.Posiciones[I].Y;
			for (size_t I = V; I < V + N; ++I) SX += S->Posiciones[int32(I)].X, SY += S->Posiciones[int32(I)].Y;
			MX /= double(N), MY /= double(N), SX /= double(N), SY /= double(N);
			const double R = Q.Rumbo * std::numbers::pi / 180.0;
			const double EX = Centro.X + Q.Radio * std::cos(Q.Angulo) + MX * std::cos(R) - MY * std::sin(R);
			const double EY = Centro.Y + Q.Radio * std::sin(Q.Angulo) + MX * std::sin(R) + MY * std::cos(R);
			EXPECT_NEAR(SX, EX, 0.05) << K;
			EXPECT_NEAR(SY, EY, 0.05) << K;
			V += N;
		}
		EXPECT_EQ(V, size_t(S->Posiciones.Num()));
	};
	constexpr double Pi = std::numbers::pi, Grados = 180.0 / Pi;
	const size_t Farola = malla_de_poste_urbano().Posiciones.size(); // the far street's own lamp comes first

	PlanDeCalles Plan;
	Plan.Obras = {calle(X - 500000, Y, X - 490000, Y, 1)};
	Plan.Plazas = {{X, Y, 20000, 14}};
	U->Preparar(Plan, {}, G.Origen);
	U->Tick(0.1f);
	std::vector<Pieza> Plaza;
	for (int32 I = 0; I < 8; ++I)
	{
		const double A = I * 0.7853981852531433 + 0.2;
		if (I % 2 == 0) Plaza.push_back({malla_de_banco(), 1400, A, A * Grados + 180.0});
		else Plaza.push_back({malla_de_arbol_de_calle(uint64_t(I)), 1400, A, 0.0});
	}
	for (int32 J = 0; J < 3; ++J) Plaza.push_back({malla_de_poste_urbano(), 1100, J * 2.094395160675049 + 1.0, (J * 2.094395160675049 + 1.0) * Grados});
	Plaza.push_back({malla_de_columpio(), 1660, 0.0, 90.0});
	comprobar(Plaza, Farola);

	PlanDeCalles Glorieta;
	Glorieta.Obras = Plan.Obras;
	Glorieta.Glorietas = {{X, Y, 4000, 12000, 14}};
	U->Preparar(Glorieta, {}, G.Origen);
	U->Tick(0.1f);
	std::vector<Pieza> Anillo{{malla_de_arbol_de_calle(7), 0, 0, 0}};
	for (int32 J = 0; J < 4; ++J) Anillo.push_back({malla_de_poste_urbano(), 1350, J * Pi / 2 + Pi / 4, (J * Pi / 2 + Pi / 4) * Grados + 180.0});
	comprobar(Anillo, Farola);
	U->Destroy();
}
