// The village streets as the street actor shows them: built as far as their works have come,
// their cross-section, the works front with its roller, the lens cycle and the refresh by cells.
#include "../Escena/mundo_de_prueba.h"

#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/MulvoUrbanismo.h"
#include "Urbanismo/mobiliario_urbano.h"
#include "Urbanismo/modelos_de_calle.h"
#include "Urbanismo/seccion_de_malla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
	ObrasDelPueblo Plan;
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
	ObrasDelPueblo Plan;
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
	ObrasDelPueblo Manana;
	Manana.Obras = {calle(X, Y, X + 100000, Y, 15)};
	U->Preparar(Manana, {}, Origen);
	U->Tick(0.1f);
	EXPECT_EQ(U->GetMetrosConstruidos(), 0);
	EXPECT_EQ(U->GetCalzada()->GetNumSections(), 0);
	EXPECT_EQ(U->GetObra()->GetNumSections(), 0);
	EXPECT_FALSE(U->GetApisonadoraVisible());

	// A straight finished street 10 m long: five sub-steps, each with two roadway strips across
	// (6 m in pieces of at most 3.5 m), two sidewalk tops and six kerb-side faces.
	ObrasDelPueblo Corta;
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
		ObrasDelPueblo Plan;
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
	ObrasDelPueblo Glorieta;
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
