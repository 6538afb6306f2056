/*
 * Checks level crossings, train sounds and cab needles against fixed figures. The crossing and
 * needle functions are judged on what one call returns or adds to a mesh. oir_el_tren and
 * tono_de_cabina carry an EstadoDeVoz and a running sample count from call to call, so the order
 * of those calls matters.
 */
#include "Ferrocarril/agujas_de_cabina.h"
#include "Ferrocarril/pasos_a_nivel.h"
#include "Ferrocarril/voces_de_tren.h"
#include "Geo/aritmetica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

TEST(PasosANivel, EquipmentByRoadClassAndYear)
{
	// Keys of a class-4 track: before its install year a warning board, from it barriers.
	for (uint64_t Clave = 1; Clave <= 40; ++Clave)
	{
		CruceConCarretera C;
		C.clase = 4;
		C.clave = Clave;
		const InstalacionDePaso Antes = instalacion_de_paso(C, 1996);
		ASSERT_GE(Antes.ano, 2002);
		ASSERT_LE(Antes.ano, 2016);
		EXPECT_EQ(Antes.equipo, PasoConCartel);
		EXPECT_EQ(instalacion_de_paso(C, Antes.ano - 1).equipo, PasoConCartel);
		EXPECT_EQ(instalacion_de_paso(C, Antes.ano).equipo, PasoConBarreras);
	}
	// Motorways and nationals: seven keys in ten from 1996, the others 1998 to 2007 with lights until then.
	int32_t DeInicio = 0;
	for (uint64_t Clave = 0; Clave < 1000; ++Clave)
	{
		CruceConCarretera C;
		C.clase = Clave % 2;
		C.clave = Clave;
		const InstalacionDePaso I = instalacion_de_paso(C, 1996);
		if (I.ano == 1996)
		{
			++DeInicio;
			EXPECT_EQ(I.equipo, PasoConBarreras);
			continue;
		}
		EXPECT_GE(I.ano, 1998);
		EXPECT_LE(I.ano, 2007);
		EXPECT_EQ(I.equipo, PasoConLuces);
	}
	// The share comes out of the keys themselves, so 640 to 760 in 1000 passes, not an exact
	// count.
	EXPECT_NEAR(DeInicio, 700, 60);
}

TEST(PasosANivel, ATrainCloserThan900mLowersTheBarriers)
{
	CruceConCarretera C;
	C.x = 5.0e6;
	C.y = -2.0e6;
	// Coordinates are in millimetres and the limit itself is outside: 899 m is near, exactly 900 m
	// is not.
	EXPECT_TRUE(tren_cerca_del_paso(C, C.x + 899000.0, C.y));
	EXPECT_FALSE(tren_cerca_del_paso(C, C.x + 900000.0, C.y));
	EXPECT_FALSE(tren_cerca_del_paso(C, C.x, C.y - 900000.0));
}

TEST(VocesDeTren, TheThreeNearestAndTheOneRiddenFirst)
{
	// A distance of -1 marks the train being ridden, which goes ahead of 120 m and 300 m; 800 m
	// and 1400 m fall to the limit of 3.
	const std::vector<TrenAudible> Oidos = trenes_oidos({{1, 800.0}, {2, 120.0}, {3, 1400.0}, {4, -1.0}, {5, 300.0}}, 3);
	ASSERT_EQ(Oidos.size(), 3u);
	EXPECT_EQ(Oidos[0].tren, 4u);
	EXPECT_EQ(Oidos[1].tren, 2u);
	EXPECT_EQ(Oidos[2].tren, 5u);
	EXPECT_EQ(trenes_oidos({{7, 10.0}}, 3).size(), 1u);
}

TEST(VocesDeTren, StartUpSoundsEachTimeTheTrainStarts)
{
	EstadoDeVoz V;
	int32_t Arranques = 0;
	bool Antes = false;
	// Stopped, starting, running, stopping, starting again: 0.1 s frames.
	const double Velocidades[] = {0.0, 0.0, 0.06, 0.5, 2.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 0.02, 0.0, 0.04, 0.051, 0.3};
	for (const double Velocidad : Velocidades)
	{
		const SonidoDeTren S = oir_el_tren(V, 2, true, Velocidad, 0.15, 0.0, 200.0, 0.1);
		// ConBocina may stay true over many frames, so rising edges are counted. It must fall
		// again before the second start, or that start gives no edge.
		if (S.ConBocina && !Antes) ++Arranques;
		Antes = S.ConBocina;
	}
	EXPECT_EQ(Arranques, 2);
	// The approach speed is the change of distance; inside the train the listener is at 0 m.
	EstadoDeVoz A;
	oir_el_tren(A, 1, false, 10.0, 0.8, 0.0, 500.0, 0.5);
	// The call before left 500 m in A, so this one gives (500 - 495) / 0.5 = 10 m/s.
	EXPECT_DOUBLE_EQ(oir_el_tren(A, 1, false, 10.0, 0.8, 0.0, 495.0, 0.5).VelocidadDeAcercamiento, 10.0);
	const SonidoDeTren Dentro = oir_el_tren(A, 1, false, 10.0, 0.8, 0.0, -1.0, 0.5);
	EXPECT_TRUE(Dentro.DentroDelTren);
	EXPECT_EQ(Dentro.DistanciaAlOyente, 0.0);
}

TEST(VocesDeTren, CabToneOfTheWarnings)
{
	auto cruces = [](const std::vector<int16_t>& M) {
		int32_t N = 0;
		// Zero counts as positive, so a full cycle gives two sign changes.
		for (size_t I = 1; I < M.size(); ++I) N += (M[I - 1] < 0) != (M[I] < 0);
		return N;
	};
	std::vector<int16_t> Bloque;
	int64_t Muestras = 0;
	// Both warnings: the 1,000 Hz sine (100 cycles in 0.1 s), not the square.
	tono_de_cabina(Bloque, Muestras, true, true);
	EXPECT_EQ(Bloque.size(), size_t(MuestrasPorBloqueDeTren));
	EXPECT_NEAR(cruces(Bloque), 200, 2);
	EXPECT_NEAR(nivel_de_bloque(Bloque), 9000.0 / std::sqrt(2.0), 20.0);
	EXPECT_EQ(Muestras, MuestrasPorBloqueDeTren);
	// The second alone: a 400 Hz square of 0.6.
	tono_de_cabina(Bloque, Muestras, false, true);
	// 40 cycles in 0.1 s make 80 changes, and 0.6 of the 9000 peak is 5400.
	EXPECT_NEAR(cruces(Bloque), 80, 2);
	for (const int16_t X : Bloque) EXPECT_EQ(std::abs(X), 5400);
	tono_de_cabina(Bloque, Muestras, false, false);
	EXPECT_EQ(nivel_de_bloque(Bloque), 0.0);
}

TEST(AgujasDeCabina, TheLimitNeedleOnlyWithALimit)
{
	const PupitreDeTren P = geo::malla_de_pupitre(2, 140.f, 110.f);
	LecturasDeCabina L;
	L.velocidad = 90.0;
	geo::MallaGeo Sin, Con;
	agujas_de_cabina(Sin, P, L, 160.0);
	L.velocidad_de_referencia = 120.0;
	agujas_de_cabina(Con, P, L, 160.0);
	EXPECT_GT(Sin.NumVertices(), 0u);
	// Comparing as 5 to 4 holds whatever number of vertices a needle has, as long as all have the
	// same.
	EXPECT_EQ(Con.NumVertices() * 4, Sin.NumVertices() * 5) << "five needles against four";
}
