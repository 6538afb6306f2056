// The village streets' signage: the junction layout (zebras, stop and yield marks, arrows,
// lights or signs), the boulevard's mid-block crossing and median, and what the street actor
// uploads of it with the signage switch on and off.
#include "../Escena/mundo_de_prueba.h"

#include "Consola/MulvoVariables.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/MulvoUrbanismo.h"
#include "Urbanismo/disposicion_de_cruce.h"
#include "Urbanismo/mobiliario_urbano.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::calles;

namespace
{
	// An arm of half width 3000 and a 1500 sidewalk along (DX, DY), its polyline from the centre.
	BrazoDeCruce brazo(double DX, double DY, double Largo, double LargoDeCalle, double Mediana = 0)
	{
		BrazoDeCruce B;
		B.DirX = DX, B.DirY = DY;
		B.MedioAncho = Mediana > 0 ? 9000 : 3000;
		B.AnchoDeAcera = 1500;
		B.Bulevar = Mediana > 0;
		B.MedioAnchoDeMediana = Mediana;
		B.LargoDeCalle = LargoDeCalle;
		B.Puntos = {{0, 0}, {DX * Largo, DY * Largo}};
		return B;
	}

	// A T: the long street east and west, the side street north (y < 0 is north of nothing; any perpendicular).
	std::vector<BrazoDeCruce> te(double LargoDelLado)
	{
		return {brazo(1, 0, 100000, 200000), brazo(-1, 0, 100000, 200000), brazo(0, -1, LargoDelLado, LargoDelLado)};
	}

	ObraDeCalle calle(int64_t AX, int64_t AY, int64_t BX, int64_t BY, int64_t Mediana = 0)
	{
		ObraDeCalle C;
		C.AX = AX, C.AY = AY, C.BX = BX, C.BY = BY;
		C.DiaDeInicio = 1, C.DiasDeObra = 1;
		C.SemiAncho = Mediana > 0 ? 9000 : 3000, C.Acera = 1500;
		C.MedioAnchoDeMediana = Mediana;
		return C;
	}

	// The widest gap along x between a section's vertices (cm).
	double hueco_mayor(const UProceduralMeshComponent* C, int32 Seccion)
	{
		const FProcMeshSection* S = C->GetProcMeshSection(Seccion);
		if (!S) return 0;
		std::vector<double> X;
		for (const FVector& V : S->Posiciones) X.push_back(V.X);
		std::sort(X.begin(), X.end());
		double H = 0;
		for (size_t I = 1; I < X.size(); ++I) H = std::max(H, X[I] - X[I - 1]);
		return H;
	}

	int32 vertices(const UProceduralMeshComponent* C, int32 Seccion)
	{
		const FProcMeshSection* S = C->GetProcMeshSection(Seccion);
		return S && S->bVisible ? S->Posiciones.Num() : 0;
	}
}

TEST(SenalizacionDeCalles, ZebraStripesAreCentredOnTheAxis)
{
	struct Caso
	{
		double MedioAncho;
		size_t Franjas;
		double Desde, Hasta; // across
	};
	for (const Caso& K : {Caso{3500, 6, -2750, 2750}, {3000, 5, -2250, 2250}, {650, 1, -250, 250}, {649, 0, 0, 0}})
	{
		// Along +y: across runs along (-1, 0), so across r is x = -r.
		const auto F = franjas_de_paso_de_cebra({100, 200, 0, 1, K.MedioAncho, 3000});
		ASSERT_EQ(F.size(), K.Franjas) << K.MedioAncho;
		if (F.empty()) continue;
		EXPECT_DOUBLE_EQ(-F.front()[0].X + 100, K.Desde) << K.MedioAncho;
		EXPECT_DOUBLE_EQ(-F.back()[2].X + 100, K.Hasta) << K.MedioAncho;
		EXPECT_DOUBLE_EQ(F.front()[0].Y, 200 - 1500);
		EXPECT_DOUBLE_EQ(F.front()[1].Y, 200 + 1500);
	}
}

TEST(SenalizacionDeCalles, JunctionMarksDependOnTheArmsLength)
{
	// Two arms: nothing at all.
	const DisposicionDeCruce Dos = disposicion_de_cruce({0, 0}, {brazo(1, 0, 50000, 50000), brazo(-1, 0, 50000, 50000)}, nullptr);
	EXPECT_TRUE(Dos.Pasos.empty() && Dos.Marcas.empty() && Dos.Senales.empty());

	// The side street gives way: three yield dashes (100 to 2900 across), then its triangle, and
	// its turning arrows (left and right: shaft and two branches of two polygons). The through
	// street has priority and a straight-on movement: no line, no arrows.
	struct Caso
	{
		double Largo;
		size_t Marcas;
	};
	for (const Caso& K : {Caso{5900, 0}, {5901, 3}, {11900, 3}, {11901, 8}, {12000, 8}, {12001, 9}})
	{
		const DisposicionDeCruce D = disposicion_de_cruce({0, 0}, te(K.Largo), nullptr);
		EXPECT_EQ(D.Marcas.size(), K.Marcas) << K.Largo;
		EXPECT_EQ(D.Pasos.size(), 3u);
	}
	const DisposicionDeCruce D = disposicion_de_cruce({0, 0}, te(50000), nullptr);
	// Zebras 2.5 m out on every arm; no lights without a boulevard.
	EXPECT_DOUBLE_EQ(D.Pasos[0].X, 2500);
	EXPECT_DOUBLE_EQ(D.Pasos[2].Y, -2500);
	EXPECT_TRUE(D.Semaforos.empty() && D.SemaforosDePeatones.empty());
	// The through arms get a crossing sign, the side street a yield sign and, 1.5 m further, its crossing sign;
	// each 500 past the carriageway on the approaching traffic's right, facing it.
	ASSERT_EQ(D.Senales.size(), 4u);
	EXPECT_EQ(D.Senales[0].Tipo, 2);
	EXPECT_DOUBLE_EQ(D.Senales[0].X, 5000);
	EXPECT_DOUBLE_EQ(D.Senales[0].Y, -3500);
	EXPECT_EQ(D.Senales[2].Tipo, 1);
	EXPECT_EQ(D.Senales[3].Tipo, 2);
	EXPECT_DOUBLE_EQ(D.Senales[2].Y, -5000);
	EXPECT_DOUBLE_EQ(D.Senales[3].Y, -6500);
	EXPECT_DOUBLE_EQ(D.Senales[3].X, -3500);
	EXPECT_DOUBLE_EQ(D.Senales[3].DirY, -1);
}

TEST(SenalizacionDeCalles, BoulevardJunctionsGetLightsAndPostsNeedRoom)
{
	// One boulevard arm lights the junction: stop lines on every arm, a light per arm (group 0 along
	// the main street, 1 across) and two pedestrian lights per crossing.
	std::vector<BrazoDeCruce> B = te(50000);
	B[0] = brazo(1, 0, 100000, 300000, 2000);
	const DisposicionDeCruce D = disposicion_de_cruce({0, 0}, B, nullptr);
	ASSERT_EQ(D.Semaforos.size(), 3u);
	EXPECT_EQ(D.Semaforos[0].Grupo, 0);
	EXPECT_EQ(D.Semaforos[1].Grupo, 0);
	EXPECT_EQ(D.Semaforos[2].Grupo, 1);
	EXPECT_EQ(D.SemaforosDePeatones.size(), 6u);
	EXPECT_TRUE(D.Senales.empty());
	// The boulevard's pedestrian lights: 600 outside its carriageway, 1.8 m back from the zebra, facing across.
	EXPECT_DOUBLE_EQ(D.SemaforosDePeatones[0].X, 2500 - 1800);
	EXPECT_DOUBLE_EQ(D.SemaforosDePeatones[0].Y, 9600);
	EXPECT_DOUBLE_EQ(D.SemaforosDePeatones[0].DirY, -1);

	// A narrow sidewalk still tries 500 past the carriageway, once; a carriageway passing there
	// leaves the sign out, and the crossing sign is still sought 1.5 m further on.
	std::vector<BrazoDeCruce> Estrecha = te(50000);
	for (BrazoDeCruce& A : Estrecha) A.AnchoDeAcera = 800;
	TrazadoDeCalzadas T;
	TramoDeCalzada Cerca;
	Cerca.Puntos = {{-3500, -4900}, {-3500, -5100}};
	Cerca.Semiancho = 100;
	T.Tramos.push_back(Cerca);
	const DisposicionDeCruce S = disposicion_de_cruce({0, 0}, Estrecha, &T);
	ASSERT_EQ(S.Senales.size(), 3u);
	EXPECT_EQ(S.Senales[2].Tipo, 2);
	EXPECT_DOUBLE_EQ(S.Senales[2].Y, -6500);
	EXPECT_DOUBLE_EQ(disposicion_de_cruce({0, 0}, Estrecha, nullptr).Senales[2].X, -3500);
}

TEST(SenalizacionDeCalles, BoulevardCrossingAndMedian)
{
	struct Caso
	{
		double Largo, Cruce;
	};
	for (const Caso& K : {Caso{100000, 50000}, {90000, 45000}, {80000, 80000.0 / 3}, {79999, -1}})
		EXPECT_NEAR(cruce_en_medio_de_bulevar(K.Largo), K.Cruce, 1e-6) << K.Largo;
	// A 40 m boulevard without a crossing: one free stretch 9 to 31 m, railing stations every metre,
	// trees at 20 and 32 m; 26 m gets none.
	const std::vector<TramoLibre> Libres = tramos_libres(40000, {});
	ASSERT_EQ(Libres, (std::vector<TramoLibre>{{9000, 31000}}));
	const std::vector<double> Pasos = pasos_de_barandilla(Libres[0]);
	ASSERT_EQ(Pasos.size(), 23u);
	EXPECT_DOUBLE_EQ(Pasos[1], 10000);
	EXPECT_DOUBLE_EQ(Pasos.back(), 31000);
	EXPECT_EQ(arboles_de_mediana(40000), (std::vector<double>{2000, 3200}));
	EXPECT_TRUE(arboles_de_mediana(26000).empty());
	// A long stretch steps by 2.5 % and ends on its end.
	const std::vector<double> Largos = pasos_de_barandilla({0, 100500});
	EXPECT_DOUBLE_EQ(Largos[1], 2512.5);
	EXPECT_DOUBLE_EQ(Largos.back(), 100500);
}

// In a started world: a 100 m boulevard ending at a crossroads of a side street, all finished. Signage on,
// the marks, sign faces and lenses are uploaded and the median has its railing; off, none of the
// signage, the twelve lens materials all the same, streets and railing unchanged.
TEST(SenalizacionDeCalles, TheStreetActorUploadsItsSignageUnlessSwitchedOff)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.Dia = 14;
	G.HoraDelDia = 13.0;
	const FVector P = M.Peon()->GetActorLocation();
	const int64_t X = int64_t(P.X * 10) + 200000, Y = int64_t(P.Y * 10);
	PlanDeCalles Plan;
	Plan.Obras = {calle(X, Y, X + 100000, Y, 2000), calle(X + 100000, Y, X + 100000, Y + 40000), calle(X + 100000, Y, X + 100000, Y - 40000)};
	int32 Calzada = 0;
	mulvo::consola::CVarSenalizacion.Registrar();
	for (const int32 Senalizacion : {1, 0})
	{
		mulvo::consola::CVarSenalizacion.AsVariable()->Set(Senalizacion);
		AMulvoUrbanismo* U = M.Mundo->SpawnActor<AMulvoUrbanismo>();
		U->Preparar(Plan, {}, G.Origen);
		U->Tick(0.1f);
		UProceduralMeshComponent* S = U->GetSenalizacion();
		EXPECT_EQ(U->GetLentesDeSemaforo().Num(), 12) << Senalizacion;
		if (Senalizacion)
		{
			EXPECT_GT(vertices(S, 6), 0);  // lines, zebras, stop lines, arrows
			EXPECT_GT(vertices(S, 0), 0);  // poles and housings
			EXPECT_GT(vertices(S, 9), 0);  // head 0's green: the mid-block lights and the main street's
			EXPECT_GT(vertices(S, 12), 0); // head 1's green: the side streets' lights
			EXPECT_GT(vertices(S, 15), 0); // the pedestrians' walking figure
			EXPECT_EQ(vertices(S, 14), 0); // no amber for pedestrians
			Calzada = vertices(U->GetCalzada(), 0);
			EXPECT_GT(hueco_mayor(U->GetVallas(), 0), 650.0); // the railing stops 3.5 m either side of the crossing
		}
		else
		{
			EXPECT_EQ(S->GetNumSections() > 0 ? vertices(S, 6) + vertices(S, 0) + vertices(S, 9) : 0, 0);
			EXPECT_EQ(vertices(U->GetCalzada(), 0), Calzada);
			EXPECT_GT(vertices(U->GetVallas(), 0), 0);
			EXPECT_LT(hueco_mayor(U->GetVallas(), 0), 300.0); // unbroken where the crossing stood
		}
		U->Destroy();
	}
	mulvo::consola::CVarSenalizacion.AsVariable()->Set(1);
}

// A finished 100 m boulevard on its own: the mid-block crossing at 50 m with its vehicle lights at 47.5
// and 52.5 m and its pedestrian lights at 48.2 and 51.8 m, and the whole street's raised median, as the
// build's summary counts them.
TEST(SenalizacionDeCalles, ABoulevardsMidBlockLightsStandEitherSideOfItsCrossing)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.Dia = 14;
	G.HoraDelDia = 13.0;
	const FVector P = M.Peon()->GetActorLocation();
	const int64_t X = int64_t(P.X * 10) + 200000, Y = int64_t(P.Y * 10);
	PlanDeCalles Plan;
	Plan.Obras = {calle(X, Y, X + 100000, Y, 2000)};
	mulvo::consola::CVarSenalizacion.Registrar();
	mulvo::consola::CVarSenalizacion.AsVariable()->Set(1);
	AMulvoUrbanismo* U = M.Mundo->SpawnActor<AMulvoUrbanismo>();
	U->Preparar(Plan, {}, G.Origen);
	U->Tick(0.1f);
	EXPECT_EQ(U->GetSemaforos(), 4);
	EXPECT_EQ(U->GetMetrosDeMediana(), 100);
	FVector Inicio;
	U->PosicionLocal(Inicio, double(X), double(Y));
	// Metres along the street of a section's nearest and farthest vertex.
	const auto alcance = [&](int32 Seccion) {
		const FProcMeshSection* S = U->GetSenalizacion()->GetProcMeshSection(Seccion);
		double Menor = 1e9, Mayor = -1e9;
		for (const FVector& V : S ? S->Posiciones : TArray<FVector>{})
		{
			const double D = (V.X + U->GetActorLocation().X - Inicio.X) * 0.01;
			Menor = std::min(Menor, D), Mayor = std::max(Mayor, D);
		}
		return std::pair{Menor, Mayor};
	};
	const auto [Coche0, Coche1] = alcance(9);     // the vehicles' green lenses of phase group 0
	const auto [Peaton0, Peaton1] = alcance(15);  // the pedestrians' walking figures
	EXPECT_NEAR(Coche0, 47.5, 0.4);
	EXPECT_NEAR(Coche1, 52.5, 0.4);
	EXPECT_NEAR(Peaton0, 48.2, 0.2);
	EXPECT_NEAR(Peaton1, 51.8, 0.2);
	// A plain street has neither lights nor median.
	Plan.Obras = {calle(X, Y, X + 100000, Y)};
	U->Preparar(Plan, {}, G.Origen);
	U->Tick(0.1f);
	EXPECT_EQ(U->GetSemaforos(), 0);
	EXPECT_EQ(U->GetMetrosDeMediana(), 0);
	U->Destroy();
}
