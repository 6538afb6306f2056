#include "Campo/cuerpos_de_maquina.h"
#include "Campo/plazas_de_maquina.h"
#include "Escena/labor_en_vivo.h"
#include "Escena/vista_en_maquina.h"

#include <numbers>

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	const ModeloDeMaquina& maquina(std::string_view Clave)
	{
		for (const ModeloDeMaquina& M : tabla_de_maquinas())
			if (M.Clave == Clave) return M;
		ADD_FAILURE() << Clave;
		return tabla_de_maquinas()[0];
	}

	const ModeloDeApero* apero(std::string_view Clave)
	{
		for (const ModeloDeApero& A : tabla_de_aperos())
			if (A.Clave == Clave) return &A;
		ADD_FAILURE() << Clave;
		return nullptr;
	}
}

TEST(PlazasDeMaquinaTest, PlaceByWord)
{
	struct Caso
	{
		const char* Texto;
		std::optional<PlazaEnMaquina> Plaza;
	};
	const Caso Casos[] = {
	    {"aco", PlazaAcompanante}, {"conductora", PlazaConductor}, {"pi", std::nullopt}, {"", PlazaConductor},
	    {"pie", PlazaAPie},        {"tol", PlazaTolva},            {"remolque", PlazaRemolque}, {"Aco", std::nullopt},
	    {"xyz", std::nullopt},     {"plataformas", PlazaPlataforma},
	};
	for (const Caso& C : Casos) EXPECT_EQ(plaza_por_palabra(C.Texto), C.Plaza) << C.Texto;
	for (int P = 0; P <= 5; ++P) EXPECT_EQ(plaza_por_palabra(palabra_de_plaza(PlazaEnMaquina(P))), PlazaEnMaquina(P));
}

TEST(PlazasDeMaquinaTest, MuleTeamIsDrivenOnFoot)
{
	const ModeloDeMaquina& Yunta = maquina("yunta-de-mulas");
	const std::vector<PuestoEnMaquina> L = plazas_de_maquina(Yunta, apero("rastra"));
	ASSERT_EQ(L.size(), 2u);
	const PuestoEnMaquina* P = puesto_para(L, PlazaConductor);
	ASSERT_TRUE(P);
	EXPECT_EQ(P, &L[0]); // the first place that drives, not the harrow's
	EXPECT_EQ(P->Plaza, PlazaAPie);
	EXPECT_EQ(P->Conduce, 1);
	EXPECT_FLOAT_EQ(P->Adelante, -360.f);
	EXPECT_FLOAT_EQ(P->Lado, 30.f);
	EXPECT_FLOAT_EQ(P->Altura, 165.f);
	EXPECT_EQ(P->Tarea, "llevar la yunta y la mancera del arado");
	EXPECT_EQ(L[1].EnElApero, 1);
	EXPECT_EQ(L[1].Conduce, 0);
	EXPECT_EQ(plaza_de_maquina(Yunta, nullptr, PlazaConductor).Plaza, PlazaAPie);
}

TEST(PlazasDeMaquinaTest, PlacesOfMachineAndImplement)
{
	// A shaker on a tractor: two places on foot beside the implement, left first.
	const ModeloDeMaquina& Tractor = maquina("roja-6170");
	const ModeloDeApero* Vibrador = apero("vibrador");
	const std::vector<PuestoEnMaquina> L = plazas_de_maquina(Tractor, Vibrador);
	ASSERT_EQ(L.size(), 4u);
	EXPECT_EQ(L[0].Plaza, PlazaConductor);
	EXPECT_EQ(L[1].Plaza, PlazaAcompanante);
	EXPECT_FLOAT_EQ(L[2].Lado, -(120.f + 500.f));
	EXPECT_FLOAT_EQ(L[3].Lado, 120.f + 500.f);
	EXPECT_EQ(puesto_para(L, PlazaAPie), &L[2]);
	EXPECT_EQ(L[2].Tarea, "trabajar a pie junto a la maquina");
	// Seats by kind: the tractor's driver at 1.3 R + 75, the companion to the left of the track.
	const ProporcionesDeTractor T = proporciones_de_tractor(Tractor);
	EXPECT_FLOAT_EQ(L[0].Altura, 1.3f * T.RadioTrasero + 75.f);
	EXPECT_FLOAT_EQ(L[1].Lado, 55.f - T.Via / 2.f);
	// The potato planter's platform is seated; the hopper place stands beside the implement.
	const std::vector<PuestoEnMaquina> P = plazas_de_maquina(maquina("ebria-6100"), apero("plantadora"));
	ASSERT_EQ(P.size(), 4u);
	EXPECT_EQ(P[2].Plaza, PlazaPlataforma);
	EXPECT_EQ(P[2].Sentado, 1);
	EXPECT_FLOAT_EQ(P[3].Lado, 75.f + 80.f);
	// A machine without a companion seat puts a companion on the step.
	const PuestoEnMaquina Estribo = plaza_de_maquina(maquina("ebria-160"), nullptr, PlazaAcompanante);
	EXPECT_EQ(Estribo.Tarea, "ir de pie en el estribo");
	EXPECT_FLOAT_EQ(Estribo.Altura, 165.f + proporciones_de_tractor(maquina("ebria-160")).RadioTrasero);
	// No place of that code: none to board.
	EXPECT_EQ(puesto_para(plazas_de_maquina(maquina("ebria-160"), nullptr), PlazaTolva), nullptr);
}

TEST(PlazasDeMaquinaTest, EyeOnTheMachine)
{
	// In a 74 kW cab tractor (rear wheels of 80.9 cm) the driver looks from 0.7 R + 12 ahead of the origin.
	const ModeloDeMaquina& Cabina = maquina("ebria-6100");
	EXPECT_NEAR(proporciones_de_tractor(Cabina).RadioTrasero, 80.9f, 1e-4f);
	const PuestoEnMaquina Conductor = plaza_de_maquina(Cabina, nullptr, PlazaConductor);
	EXPECT_FLOAT_EQ(Conductor.Adelante, -5.f);
	EXPECT_NEAR(adelante_del_ojo(Cabina, Conductor), 68.63, 1e-3);
	// Without a cab the seat itself.
	const ModeloDeMaquina& Abierto = maquina("ebria-160");
	EXPECT_FLOAT_EQ(float(adelante_del_ojo(Abierto, plaza_de_maquina(Abierto, nullptr, PlazaConductor))), -5.f);
	// From outside, over a ditch, the eye stays 4 m above the ground under it; on flat ground 7 m up.
	const FTransform T(FRotator(0.0, 90.0, 0.0), FVector(1000.0, 0.0, 0.0));
	const FVector Ojo = ojo_en_la_maquina(T, Cabina, Conductor, true, [](const FVector&) { return 500.0; });
	EXPECT_DOUBLE_EQ(Ojo.Z, 900.0);
	EXPECT_NEAR(Ojo.X, 1000.0, 1e-6);
	EXPECT_NEAR(Ojo.Y, -1500.0, 1e-6);
	EXPECT_DOUBLE_EQ(ojo_en_la_maquina(T, Cabina, Conductor, true, [](const FVector&) { return 0.0; }).Z, 700.0);
	const FVector Sentado = ojo_en_la_maquina(T, Cabina, Conductor, false, [](const FVector&) { return 0.0; });
	EXPECT_NEAR(Sentado.Y, adelante_del_ojo(Cabina, Conductor), 1e-4);
}

TEST(PlazasDeMaquinaTest, BodyPoseInThePlotFrame)
{
	const FTransform Marco(FRotator(0.0, 30.0, 0.0), FVector(100.0, 200.0, 0.0));
	const double X0 = -4000.0, Y0 = 2500.0; // the plot's corner, scene cm
	const FVector Cuerpo = Marco.TransformPosition(FVector(X0 + 500.0, Y0 + 300.0, 0.0));
	const PosturaDelEnganche P = pose_en_finca(Marco, X0, Y0, Cuerpo, 75.0);
	EXPECT_NEAR(P.X, 5.0, 1e-9);
	EXPECT_NEAR(P.Y, 3.0, 1e-9);
	EXPECT_NEAR(P.Rumbo, std::numbers::pi / 4.0, 1e-12);
}
