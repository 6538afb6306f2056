// Runs between two stops, the timed speed profile and its cache key.
#include "Ferrocarril/marcha_del_tren.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// The train both kinds of test share. Its top speed of 33.3 m/s is the ceiling whenever a line
	// limit is higher: a limit of 40 counts as 33.3, a limit of 20 stays 20.
	DinamicaDeTren Automotor()
	{
		DinamicaDeTren T;
		T.Masa = 120000;
		T.MasaAdherente = 60000;
		T.Potencia = 1200000;
		T.FuerzaMaxima = 150000;
		T.VelocidadMaxima = 33.3;
		T.ResistenciaA = 1500;
		T.ResistenciaB = 30;
		T.ResistenciaC = 6;
		T.FactorDeInercia = 0.08;
		T.DeceleracionDeServicio = 0.8;
		T.DeceleracionPlena = 1.2;
		T.TiempoDeRespuesta = 1.5;
		return T;
	}
}

TEST(MarchaDelTren, ARunOfNoDistanceEndsAtTheFirstStep)
{
	std::vector<double> X, V;
	// Covering nothing still costs the first step, so the time is 0.5 and not 0.
	EXPECT_EQ(simular_marcha(Automotor(), 0, 30, &X, &V), 0.5);
	EXPECT_EQ(X.size(), 2u);
	EXPECT_EQ(V.back(), 0.0);
}

TEST(PerfilDeVelocidad, TheLowestTopSpeedThatKeepsTime)
{
	const DinamicaDeTren T = Automotor();
	struct Caso
	{
		double Distancia, Tiempo, Limite;
		bool Alcanzable;
	};
	// 5000 m in 400 s asks for an average of 12.5 m/s, which fits under 33.3; in 60 s it would
	// take over 83, so no speed keeps time and the ceiling itself is chosen.
	for (const Caso& C : {Caso{5000, 400, 40, true}, Caso{5000, 60, 40, false}, Caso{2000, 900, 20, true}})
	{
		PerfilDeVelocidad P;
		perfil_de_marcha(P, T, C.Distancia, C.Tiempo, C.Limite);
		EXPECT_EQ(P.Alcanzable, C.Alcanzable ? 1 : 0) << C.Tiempo;
		ASSERT_EQ(P.Avance.size(), 129u);
		ASSERT_EQ(P.Velocidad.size(), 129u);
		EXPECT_EQ(P.Avance.front(), 0.0);
		EXPECT_DOUBLE_EQ(P.Avance.back(), 1.0);
		// The slack of 1e-12 lets rounding pass while still catching a sample that goes back.
		for (size_t K = 1; K < 129; ++K) EXPECT_GE(P.Avance[K] + 1e-12, P.Avance[K - 1]);
		if (!C.Alcanzable) { EXPECT_DOUBLE_EQ(P.VelocidadElegida, std::min(C.Limite, T.VelocidadMaxima)); }
		else
		{
			EXPECT_LE(simular_marcha(T, C.Distancia, P.VelocidadElegida), C.Tiempo);
			EXPECT_LT(P.VelocidadElegida, std::min(C.Limite, T.VelocidadMaxima));
		}
	}
}

TEST(PerfilDeVelocidad, TimesThatTruncateAlikeShareAKey)
{
	const DinamicaDeTren T = Automotor();
	// Rounding would put 0.99 with 1.0; truncation puts 1.1 there instead.
	EXPECT_EQ(clave_de_perfil_de_marcha(T, 1000, 1.0, 20), clave_de_perfil_de_marcha(T, 1000, 1.1, 20));
	EXPECT_NE(clave_de_perfil_de_marcha(T, 1000, 1.0, 20), clave_de_perfil_de_marcha(T, 1000, 0.99, 20));
	EXPECT_NE(clave_de_perfil_de_marcha(T, 1000, 1.0, 20), clave_de_perfil_de_marcha(T, 1001, 1.0, 20));
}
