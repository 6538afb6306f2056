/*
 * Checks the moving figures that trafico_del_municipio places in a real town for a given hour,
 * time and viewpoint. Walkers are counted with a single plot standing, so that the numbers depend
 * on few inputs, while cars are tested in the full town at several moments. Each car's position is
 * traced back to its street, whose measures then say where it may drive.
 */
#include "Aldea/trafico_del_municipio.h"

#include "Edificios/medidas_de_casa.h"
#include "Municipios/calles.h"
#include "Municipios/pueblo_cercano_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// The real town with only its first plot standing, at that building level.
	EstadoMunicipio con_un_solar(uint8_t Nivel)
	{
		// A copy, because caberrubia() hands out one shared town that the other tests read as
		// well.
		EstadoMunicipio E = prueba::caberrubia().Estado;
		E.Ocupacion.assign(prueba::caberrubia().Plan.Solares.size(), 0);
		E.Ocupacion[0] = Nivel;
		return E;
	}

	int32_t caminantes(const std::vector<MovilDeCalle>& L)
	{
		int32_t N = 0;
		for (const MovilDeCalle& M : L) N += M.Clase == 0;
		return N;
	}
}

TEST(TraficoDelMunicipioTest, WalkersByTheHour)
{
	const prueba::PuebloDePrueba& P = prueba::caberrubia();
	const SolarDelPlan& S = P.Plan.Solares[0];
	// Plots are 10000 units wide, so adding 5000 puts the viewpoint at the plot's centre.
	const float X = float(S.X) * 10000.f + 5000.f, Y = float(S.Y) * 10000.f + 5000.f;
	const EstadoMunicipio E = con_un_solar(5);
	std::vector<MovilDeCalle> L;
	struct Caso { double Hora; int32_t Caminantes; };
	for (const Caso& C : {Caso{3.0, 1}, Caso{12.0, 12}, Caso{15.0, 7}, Caso{23.0, 4}})
	{
		trafico_del_municipio(L, P.M, P.Plan, E, C.Hora, 1000.0, X, Y, 1e6f);
		EXPECT_EQ(caminantes(L), C.Caminantes) << C.Hora;
	}
	// No plot standing: nobody.
	EstadoMunicipio Vacio = E;
	Vacio.Ocupacion.assign(Vacio.Ocupacion.size(), 0);
	// L still holds the walkers of the last call, so an empty list also shows that each call
	// starts afresh.
	trafico_del_municipio(L, P.M, P.Plan, Vacio, 12.0, 1000.0, X, Y, 1e6f);
	EXPECT_TRUE(L.empty());

	// The same town, hour, time and point give the same list; time moves each one at its speed.
	std::vector<MovilDeCalle> A, B, C;
	trafico_del_municipio(A, P.M, P.Plan, E, 12.0, 500.0, X, Y, 1e6f);
	trafico_del_municipio(B, P.M, P.Plan, E, 12.0, 500.0, X, Y, 1e6f);
	trafico_del_municipio(C, P.M, P.Plan, E, 12.0, 500.1, X, Y, 1e6f);
	ASSERT_EQ(A.size(), B.size());
	ASSERT_EQ(A.size(), C.size());
	for (size_t I = 0; I < A.size(); ++I)
	{
		EXPECT_EQ(A[I].X, B[I].X);
		EXPECT_EQ(A[I].Hash, B[I].Hash);
		const float Paso = std::hypot(C[I].X - A[I].X, C[I].Y - A[I].Y);
		// The two times lie 0.1 s apart. At speed 140 the step should be 14; the tolerance of 15
		// admits a shortened one but nothing above 29.
		EXPECT_NEAR(Paso, A[I].Velocidad * 0.1f, A[I].Velocidad * 0.1f + 1.f) << I; // a corner may shorten the step
	}
}

TEST(TraficoDelMunicipioTest, CarsKeepToTheirStreets)
{
	const prueba::PuebloDePrueba& P = prueba::caberrubia();
	std::vector<MovilDeCalle> L;
	int32_t Coches = 0;
	for (double Segundos : {0.0, 37.0, 911.0})
	{
		trafico_del_municipio(L, P.M, P.Plan, P.Estado, 12.0, Segundos, 0.f, 0.f, 1e7f);
		for (const MovilDeCalle& C : L)
		{
			if (C.Clase != 1) continue;
			++Coches;
			// Rumbo is in radians: a sine near zero means travel along x, in either direction.
			const bool Fila = std::abs(std::sin(C.Rumbo)) < 1e-3f;
			// Streets lie on multiples of 10000, so rounding finds the street line despite the
			// lane offset.
			const int64_t K = Fila ? std::llround(C.Y / 10000.f) : std::llround(C.X / 10000.f);
			const float A = Fila ? C.X : C.Y;
			// The piece along the street is found by rounding down: -2500 lies in piece -1.
			const MedidasDeCasa T = medidas_de_tipo_de_casa(tipo_de_casa_en_calle(P.M, K, Fila ? 0 : 1, int64_t(std::floor(A * 0.0001f))));
			EXPECT_TRUE(T.ConTrafico) << "a car on a pedestrian piece";
			const float Lado = Fila ? C.Y - float(K) * 10000.f : float(K) * 10000.f - C.X;
			if (T.SentidoUnico) { EXPECT_EQ(Lado, 0.f); }
			else { EXPECT_NEAR(std::abs(Lado), (float(T.Carriles) - 0.5f) * T.AnchoDeCarril + T.Mediana, 0.5f); }
		}
	}
	// Without any car the checks in the loop would pass unseen.
	EXPECT_GT(Coches, 0);
	EXPECT_EQ(densidad_de_calle(5.99), 0.05);
	EXPECT_EQ(densidad_de_calle(22.0), 0.3);
}
