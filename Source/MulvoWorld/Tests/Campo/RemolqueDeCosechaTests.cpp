#include "Campo/cultivos.h"
#include "Campo/remolque_de_cosecha.h"
#include "Campo/ruta_de_labor.h"

#include "labor_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	// A live combine of 1996 at (50, 20) heading along x with its hopper half full, and the year's trailer called.
	struct Cosecha
	{
		MaquinaDeLabor M;
		const ModeloDeMaquina* Mq = nullptr;

		Cosecha()
		{
			const std::int32_t Fila = prueba::cosechadora_del_ano(1996);
			Mq = maquina_de_tabla(Fila);
			M.EnVivo = 1;
			M.ConTolva = 1;
			M.CapacidadTolva = 6.0, M.CargaTolva = 3.0, M.DensidadGrano = 0.75;
			M.Movimiento = MovimientoDeMaquina(Fila, -1, LaborCosechar, Cultivo{}, 50.0, 20.0, 0.0, -1.0);
		}
		// The trailer tractor placed so that its box's centre lies Atras m behind the spout, at the combine's heading.
		void remolque_debajo(double Atras)
		{
			ASSERT_TRUE(preparar_remolque(M, Cultivo{}, 1996, false));
			const BocaDelTubo S = boca_del_tubo(*Mq, M.Movimiento.X, M.Movimiento.Y, 0.0);
			const double O = medio_largo_de_caja(apero_de_tabla(M.AperoRemolque)->Ancho);
			MovimientoDeMaquina& R = M.MovimientoRemolque;
			R.Colocar(S.X + O + 1.0 - Atras - R.Enganche.DesplazamientoDeEnganche, S.Y, 0.0);
		}
		double caudal() const { return caudal_del_tubo(*Mq) * 0.001; } // m3 in one second
	};
}

TEST(RemolqueDeCosecha, WhereTheGrainOfOneSecondGoes)
{
	ASSERT_GE(prueba::cosechadora_del_ano(1996), 0);
	enum Remolque { Ninguno, Debajo, Atrasado, Lleno };
	struct Caso
	{
		const char* Nombre;
		bool Jugador, Abierto;
		Remolque R;
		double MasRapido; // km/h the trailer goes faster than the combine
		bool AlRemolque, AlRastrojo;
		const char* Aviso;
	};
	const char* Pierde = "el grano cae al rastrojo: el remolque no esta debajo del tubo o no va a la par";
	const char* Descarga = "descargando la tolva en el remolque, en marcha";
	const Caso Casos[] = {
	    {"the player's open pipe with no trailer", true, true, Ninguno, 0.0, false, true, Pierde},
	    {"the player's closed pipe", true, false, Debajo, 0.0, false, false, ""},
	    {"the player's open pipe over the trailer at pace", true, true, Debajo, 0.0, true, false, Descarga},
	    {"a trailer 1.5 km/h too fast", true, true, Debajo, 1.5, false, true, Pierde},
	    {"a trailer 0.9 km/h too slow", true, true, Debajo, -0.9, true, false, Descarga},
	    {"a trailer 2.3 m too far back", true, true, Atrasado, 0.0, false, true, Pierde},
	    {"a full trailer under the open pipe", true, true, Lleno, 0.0, false, false, ""},
	    {"the owner over the trailer at pace", false, false, Debajo, 0.0, true, false, Descarga},
	    {"the owner with no trailer", false, true, Ninguno, 0.0, false, false, ""},
	    {"the owner beside a trailer out of pace", false, false, Debajo, 2.0, false, false, ""},
	    {"the owner beside a full trailer", false, false, Lleno, 0.0, false, false, ""},
	};
	for (const Caso& C : Casos)
	{
		Cosecha K;
		K.M.AlVolanteJugador = C.Jugador;
		K.M.TuboAbierto = C.Abierto;
		if (C.R != Ninguno) K.remolque_debajo(C.R == Atrasado ? 2.3 : 0.0);
		if (C.R == Lleno) K.M.CargaRemolque = K.M.CapacidadRemolqueM3;
		K.M.VelocidadKmh = 5.0;
		K.M.MovimientoRemolque.VelocidadSuelo = (5.0 + C.MasRapido) / 3.6;
		const double Antes = K.M.CargaTolva, EnElRemolque = K.M.CargaRemolque;
		std::string Aviso;
		descargar_tolva(K.M, *K.Mq, 1.0, Aviso);
		const double Q = K.caudal();
		EXPECT_NEAR(K.M.CargaRemolque - EnElRemolque, C.AlRemolque ? Q : 0.0, 1e-9) << C.Nombre;
		EXPECT_NEAR(K.M.GranoPerdido, C.AlRastrojo ? Q : 0.0, 1e-9) << C.Nombre;
		EXPECT_NEAR(Antes - K.M.CargaTolva, C.AlRemolque || C.AlRastrojo ? Q : 0.0, 1e-9) << C.Nombre;
		EXPECT_EQ(K.M.Descargando, C.AlRemolque || C.AlRastrojo) << C.Nombre;
		EXPECT_EQ(Aviso, C.Aviso) << C.Nombre;
	}
}

TEST(RemolqueDeCosecha, AnOpenPipeWithNoTrailerEmptiesTheHopperOnTheStubbleWithOneNotice)
{
	Cosecha K;
	K.M.AlVolanteJugador = 1, K.M.TuboAbierto = 1;
	int Avisos = 0;
	for (int I = 0; I < 3000 && K.M.CargaTolva > 0; ++I)
	{
		std::string Aviso;
		descargar_tolva(K.M, *K.Mq, 1.0 / 30.0, Aviso);
		Avisos += !Aviso.empty();
	}
	EXPECT_DOUBLE_EQ(K.M.CargaTolva, 0.0);
	EXPECT_NEAR(K.M.GranoPerdido, 3.0, 1e-9);
	EXPECT_EQ(Avisos, 1);
	// Empty: nothing flows, so the pipe shows no grain.
	std::string Aviso;
	descargar_tolva(K.M, *K.Mq, 1.0 / 30.0, Aviso);
	EXPECT_EQ(K.M.Descargando, 0);
	// Closing and opening again tells it again.
	K.M.CargaTolva = 1.0;
	K.M.UltimoAviso.clear();
	descargar_tolva(K.M, *K.Mq, 1.0 / 30.0, Aviso);
	EXPECT_FALSE(Aviso.empty());
}

TEST(RemolqueDeCosecha, TheTrailerOf1996WaitsBesideThePlot)
{
	Cosecha K;
	ASSERT_TRUE(preparar_remolque(K.M, Cultivo{}, 1996, true));
	EXPECT_EQ(apero_de_tabla(K.M.AperoRemolque)->Clave, "remolque-8");
	EXPECT_DOUBLE_EQ(K.M.CapacidadRemolqueM3, 10.0);
	EXPECT_DOUBLE_EQ(K.M.CapacidadRemolqueT, 8.0);
	EXPECT_DOUBLE_EQ(K.M.DensidadRemolque, 0.75);
	EXPECT_EQ(K.M.ConRemolque, 1);
	EXPECT_EQ(K.M.RemolquePresente, 1);
	EXPECT_EQ(K.M.JugadorLlevaRemolque, 1);
	EXPECT_LT(K.M.HoraDeVuelta, 0.0);
	EXPECT_DOUBLE_EQ(K.M.MovimientoRemolque.X, EsperaDelRemolqueX);
	EXPECT_DOUBLE_EQ(K.M.MovimientoRemolque.Y, EsperaDelRemolqueY);
	EXPECT_EQ(K.M.MovimientoRemolque.ConMotor, 1);
	// Without a grain hopper the load is reckoned at 0.75 t/m3.
	MaquinaDeLabor SinTolva;
	SinTolva.DensidadGrano = 0.6;
	ASSERT_TRUE(preparar_remolque(SinTolva, Cultivo{}, 1996, false));
	EXPECT_DOUBLE_EQ(SinTolva.DensidadRemolque, 0.75);
	EXPECT_EQ(SinTolva.JugadorLlevaRemolque, 0);
}

TEST(RemolqueDeCosecha, AFullTrailerGoesToTheThreshingFloorAndComesBackEmpty)
{
	Cosecha K;
	ASSERT_TRUE(preparar_remolque(K.M, Cultivo{}, 1996, false));
	K.M.CargaRemolque = 10.0 * 0.9995; // full by volume
	K.M.CargaTolva = 0.0;
	std::vector<std::string> Avisos;
	const double Sale = 18.0 + 40.0 / 60.0;
	// Nobody else drives it: it heads for the threshing floor and is gone on arrival.
	for (int I = 0; I < 1200 && K.M.Viajes == 0; ++I) viajes_del_remolque(K.M, *K.Mq, Sale, 0.1, MandoDeMaquina{}, Avisos);
	ASSERT_EQ(K.M.Viajes, 1);
	EXPECT_LT(std::hypot(K.M.MovimientoRemolque.X - EraDelRemolqueX, K.M.MovimientoRemolque.Y - EraDelRemolqueY), 4.0);
	ASSERT_EQ(Avisos.size(), 2u);
	EXPECT_EQ(Avisos[0], "el remolque se va a la era con 7.5 t (viaje 1); vuelve a las 18.92");
	// No crop was named: the owner keeps the grain; the load is booked all the same.
	EXPECT_EQ(Avisos[1], "en la era: 7.5 t de grano; el dueno las guarda en su granero");
	EXPECT_NEAR(K.M.ToneladasEnLaEra, 7.5, 0.01);
	EXPECT_EQ(K.M.HaciaLaEra, 0);
	// Away until a quarter of an hour later: nothing moves.
	const double X = K.M.MovimientoRemolque.X;
	viajes_del_remolque(K.M, *K.Mq, 18.9, 0.1, MandoDeMaquina{1.0, 0.0, 0.0}, Avisos);
	EXPECT_EQ(Avisos.size(), 2u);
	EXPECT_DOUBLE_EQ(K.M.MovimientoRemolque.X, X);
	// Back empty, waiting at its place.
	viajes_del_remolque(K.M, *K.Mq, Sale + 0.25, 0.1, MandoDeMaquina{}, Avisos);
	ASSERT_EQ(Avisos.size(), 3u);
	EXPECT_EQ(Avisos[2], "el remolque vuelve vacio de la era");
	EXPECT_LT(K.M.HoraDeVuelta, 0.0);
	EXPECT_DOUBLE_EQ(K.M.CargaRemolque, 0.0);
	EXPECT_NEAR(K.M.MovimientoRemolque.X, EsperaDelRemolqueX, 0.1);
	EXPECT_NEAR(K.M.MovimientoRemolque.Y, EsperaDelRemolqueY, 0.1);
}

TEST(RemolqueDeCosecha, TheTrailerComesAlongsideAndTakesTheGrainAtTheCombinesPace)
{
	// On bare ground and on the field being harvested: a ripe crop on soil in temper is firm going.
	Cultivo Maduro;
	Maduro.Sembrar(indice_de_cultivo("avena"), 0);
	Maduro.Grados = Maduro.Ficha()->GradosMadurez;
	Maduro.Etapa = etapa_por_grados(*Maduro.Ficha(), Maduro.Grados);
	ASSERT_EQ(Maduro.EstadoDeMadurez(), 3);
	for (const Cultivo& Suelo : {Cultivo{}, Maduro})
	{
		Cosecha K;
		K.M.Movimiento = MovimientoDeMaquina(prueba::cosechadora_del_ano(1996), -1, LaborCosechar, Suelo, 30.0, 25.0, 0.0, -1.0);
		ASSERT_TRUE(preparar_remolque(K.M, Suelo, 1996, false));
		K.M.CargaTolva = 0.75 * K.M.CapacidadTolva; // calls it alongside
		std::vector<std::string> Avisos;
		double Atras = -1.0; // s the trailer took to be under the spout at pace
		for (int I = 0; I < 120 * 30; ++I)
		{
			MovimientoDeMaquina& V = K.M.Movimiento;
			V.Avanzar(mando_hacia_punto(V.X, V.Y, V.Rumbo, V.VelocidadSuelo * 3.6, V.X + 100.0, 25.0, 5.0), 1.0 / 30.0);
			K.M.VelocidadKmh = V.VelocidadSuelo * 3.6;
			viajes_del_remolque(K.M, *K.Mq, 10.0, 1.0 / 30.0, MandoDeMaquina{}, Avisos);
			std::string Aviso;
			descargar_tolva(K.M, *K.Mq, 1.0 / 30.0, Aviso);
			double D = 0;
			if (Atras < 0 && remolque_bajo_el_tubo(K.M, *K.Mq, D) && std::fabs(D) < 1.0) Atras = I / 30.0;
		}
		// It caught up within a minute; the owner unloaded into it down to what he leaves, none on the stubble.
		const bool Ripe = Suelo.EstadoDeMadurez() > 0;
		EXPECT_GT(Atras, 0.0) << Ripe;
		EXPECT_LT(Atras, 60.0) << Ripe;
		EXPECT_NEAR(K.M.CargaTolva, 0.02, 0.01) << Ripe;
		EXPECT_NEAR(K.M.GranoDescargado, 4.5 - K.M.CargaTolva, 1e-9) << Ripe;
		EXPECT_DOUBLE_EQ(K.M.GranoPerdido, 0.0) << Ripe;
		// Then, the hopper low and no grain flowing, it goes back to wait.
		EXPECT_LT(K.M.MovimientoRemolque.Rumbo, -0.5) << Ripe;
	}
}

TEST(RemolqueDeCosecha, ThePlayerDrivesHisTrailerUnlessTheAssistantDoes)
{
	Cosecha K;
	ASSERT_TRUE(preparar_remolque(K.M, Cultivo{}, 1996, true));
	std::vector<std::string> Avisos;
	const MandoDeMaquina Adelante{1.0, 0.0, 0.0};
	for (int I = 0; I < 60; ++I) viajes_del_remolque(K.M, *K.Mq, 10.0, 0.1, Adelante, Avisos);
	EXPECT_GT(K.M.MovimientoRemolque.X, EsperaDelRemolqueX + 1.0); // heading 0: along x
	// The assistant heads for the combine instead, whatever the player's keys say.
	K.M.AsistenteLlevaRemolque = 1;
	K.M.MovimientoRemolque.Colocar(EsperaDelRemolqueX, EsperaDelRemolqueY, 3.14159);
	for (int I = 0; I < 300; ++I) viajes_del_remolque(K.M, *K.Mq, 10.0, 0.1, MandoDeMaquina{}, Avisos);
	const double Antes = std::hypot(50.0 - EsperaDelRemolqueX, 20.0 - EsperaDelRemolqueY);
	EXPECT_LT(std::hypot(50.0 - K.M.MovimientoRemolque.X, 20.0 - K.M.MovimientoRemolque.Y), Antes - 5.0);
	EXPECT_TRUE(Avisos.empty());
	// Full, the assistant takes the player's trailer to the threshing floor too (or the harvest would stop there).
	K.M.CargaRemolque = K.M.CapacidadRemolqueM3;
	for (int I = 0; I < 1200 && K.M.Viajes == 0; ++I) viajes_del_remolque(K.M, *K.Mq, 10.0, 0.1, MandoDeMaquina{}, Avisos);
	EXPECT_EQ(K.M.Viajes, 1);
	const double Sale = 18.0 + 40.0 / 60.0;
	// By hand, the player drives it wherever he likes; brought full to the threshing floor it is emptied
	// there as the driver's is (leaving at 18:40, back at 18.92), and it comes back to wait empty.
	K.M.HoraDeVuelta = -1.0;
	K.M.AsistenteLlevaRemolque = 0;
	K.M.CargaRemolque = K.M.CapacidadRemolqueM3;
	K.M.MovimientoRemolque.Colocar(EraDelRemolqueX + 4.5, EraDelRemolqueY, 3.14159);
	Avisos.clear();
	viajes_del_remolque(K.M, *K.Mq, Sale, 0.1, Adelante, Avisos);
	EXPECT_EQ(K.M.Viajes, 1) << "4.5 m off the floor it is not there yet";
	for (int I = 0; I < 40 && K.M.Viajes == 1; ++I) viajes_del_remolque(K.M, *K.Mq, Sale, 0.1, Adelante, Avisos);
	ASSERT_EQ(K.M.Viajes, 2);
	ASSERT_EQ(Avisos.size(), 2u);
	EXPECT_EQ(Avisos[0], "el remolque se va a la era con 7.5 t (viaje 2); vuelve a las 18.92");
	viajes_del_remolque(K.M, *K.Mq, Sale + 0.25, 0.1, MandoDeMaquina{}, Avisos);
	ASSERT_EQ(Avisos.size(), 3u);
	EXPECT_EQ(Avisos[2], "el remolque vuelve vacio de la era");
	EXPECT_DOUBLE_EQ(K.M.CargaRemolque, 0.0);
	EXPECT_NEAR(K.M.MovimientoRemolque.X, EsperaDelRemolqueX, 0.1);
	// Not full, it is not taken from him at the floor.
	K.M.CargaRemolque = 0.5 * K.M.CapacidadRemolqueM3;
	K.M.MovimientoRemolque.Colocar(EraDelRemolqueX, EraDelRemolqueY, 0.0);
	viajes_del_remolque(K.M, *K.Mq, 19.5, 0.1, Adelante, Avisos);
	EXPECT_EQ(K.M.Viajes, 2);
}

TEST(RemolqueDeCosecha, OneUnloadingUnderThePlayersPipeIsToldOnceAndTheTrailerHoldsItsPlace)
{
	// The player harvests at 5 km/h with the pipe open; the crop comes in slower than the pipe takes it,
	// and every half minute the cutter lifts for two seconds (a headland): nothing flows for a moment.
	Cosecha K;
	K.M.Movimiento = MovimientoDeMaquina(prueba::cosechadora_del_ano(1996), -1, LaborCosechar, Cultivo{}, 30.0, 25.0, 0.0, -1.0);
	ASSERT_TRUE(preparar_remolque(K.M, Cultivo{}, 1996, false));
	K.M.AlVolanteJugador = 1, K.M.TuboAbierto = 1;
	K.M.CargaTolva = 0.75 * K.M.CapacidadTolva;
	const double Dt = 1.0 / 30.0;
	std::vector<std::string> Dichos;
	double Debajo = 0.0, Tiempo = 0.0; // s under the spout once first there, and since then
	bool Llegado = false;
	for (int I = 0; I < 150 * 30; ++I)
	{
		const double S = I * Dt;
		MovimientoDeMaquina& V = K.M.Movimiento;
		V.Avanzar(mando_hacia_punto(V.X, V.Y, V.Rumbo, V.VelocidadSuelo * 3.6, V.X + 100.0, 25.0, 5.0), Dt);
		K.M.VelocidadKmh = V.VelocidadSuelo * 3.6;
		if (std::fmod(S, 30.0) >= 2.0) K.M.CargaTolva = std::min(K.M.CargaTolva + 0.01 * Dt, K.M.CapacidadTolva);
		if (S >= 120.0) K.M.TuboAbierto = 0; // the player shuts the pipe
		std::vector<std::string> Avisos;
		viajes_del_remolque(K.M, *K.Mq, 10.0, Dt, MandoDeMaquina{}, Avisos);
		std::string Aviso;
		descargar_tolva(K.M, *K.Mq, Dt, Aviso);
		for (const std::string& A : Avisos) Dichos.push_back(A);
		if (!Aviso.empty()) Dichos.push_back(Aviso);
		double D = 0;
		const bool Ahora = remolque_bajo_el_tubo(K.M, *K.Mq, D);
		Llegado = Llegado || Ahora;
		if (Llegado && S < 120.0) Tiempo += Dt, Debajo += Ahora ? Dt : 0.0;
	}
	// Some grain falls while the trailer comes; from its first start the unloading is one, told at its start and at its end.
	ASSERT_TRUE(Llegado);
	std::vector<std::string> DeLaDescarga;
	for (const std::string& A : Dichos)
		if (A.rfind("descarga", 0) == 0) DeLaDescarga.push_back(A);
	ASSERT_EQ(DeLaDescarga.size(), 2u) << ::testing::PrintToString(Dichos);
	EXPECT_EQ(DeLaDescarga[0], "descargando la tolva en el remolque, en marcha");
	EXPECT_EQ(DeLaDescarga[1].rfind("descarga terminada: el remolque lleva ", 0), 0u) << DeLaDescarga[1];
	EXPECT_LE(std::count(Dichos.begin(), Dichos.end(), "el grano cae al rastrojo: el remolque no esta debajo del tubo o no va a la par"), 1);
	// Under the pipe it stays, through the headlands too.
	EXPECT_GT(Debajo, 0.95 * Tiempo) << Debajo << " of " << Tiempo;
}

// The load at the threshing floor: wheat and barley (and the small grains with them) are sold at the village
// economy's prices; a crop it does not trade is kept in the owner's granary. The harvest done, the trailer that
// is not full takes its last load there.
TEST(RemolqueDeCosecha, TheLastLoadGoesToTheFloorAndIsBooked)
{
	EXPECT_DOUBLE_EQ(venta_de_grano(indice_de_cultivo("trigo-blando")).PesetasPorKilo, 28.0);
	EXPECT_DOUBLE_EQ(venta_de_grano(indice_de_cultivo("avena")).PesetasPorKilo, 24.0);
	EXPECT_EQ(venta_de_grano(indice_de_cultivo("girasol")).PesetasPorKilo, 0.0);
	MaquinaDeLabor M;
	M.CultivoCosechado = indice_de_cultivo("trigo-duro");
	EXPECT_EQ(apuntar_en_la_era(M, 2.5), "en la era: 2.5 t de trigo duro; el dueno las vende (silo de la cooperativa y harinera) a 28 pts el kilo: 70.000 pts");
	EXPECT_EQ(M.PesetasDeLaCosecha, 70000);
	M.CultivoCosechado = indice_de_cultivo("girasol");
	EXPECT_EQ(apuntar_en_la_era(M, 1.0), "en la era: 1.0 t de girasol; el dueno las guarda en su granero");
	EXPECT_NEAR(M.ToneladasEnLaEra, 3.5, 1e-9);

	Cosecha K;
	ASSERT_TRUE(preparar_remolque(K.M, Cultivo{}, 1996, false));
	K.M.CargaRemolque = 3.0; // far from full
	K.M.CargaTolva = 0.0;
	std::vector<std::string> Avisos;
	for (int I = 0; I < 200; ++I) viajes_del_remolque(K.M, *K.Mq, 12.0, 0.1, MandoDeMaquina{}, Avisos);
	EXPECT_EQ(K.M.Viajes, 0) << "not full and the plot not harvested: it waits";
	K.M.Acabada = 1;
	for (int I = 0; I < 1200 && K.M.Viajes == 0; ++I) viajes_del_remolque(K.M, *K.Mq, 12.0, 0.1, MandoDeMaquina{}, Avisos);
	ASSERT_EQ(K.M.Viajes, 1);
	ASSERT_EQ(Avisos.size(), 3u);
	EXPECT_EQ(Avisos[2], "cosecha acabada: 2.2 t en la era en 1 viajes");

	// Finished by the owner alone, away from the player: the hopper into the trailer and all of it to the floor,
	// in as many trips as the trailer's 8 t need.
	MaquinaDeLabor Solo;
	ASSERT_TRUE(preparar_remolque(Solo, Cultivo{}, 1996, false));
	Solo.ConTolva = 1;
	Solo.CargaTolva = 4.0;
	Solo.CargaRemolque = 8.0; // 12 m3 of grain of 0.75 t/m3: 9 t
	Avisos.clear();
	cosecha_a_la_era_sin_verla(Solo, 12.0, Avisos);
	EXPECT_EQ(Solo.Viajes, 0) << "not finished yet";
	Solo.Acabada = 1;
	cosecha_a_la_era_sin_verla(Solo, 12.0, Avisos);
	EXPECT_EQ(Solo.Viajes, 2);
	EXPECT_NEAR(Solo.ToneladasEnLaEra, 9.0, 1e-9);
	EXPECT_EQ(Solo.CargaTolva, 0.0);
	ASSERT_FALSE(Avisos.empty());
	EXPECT_EQ(Avisos.back(), "cosecha acabada: 9.0 t en la era en 2 viajes");
	EXPECT_NEAR(Solo.MovimientoRemolque.X, EraDelRemolqueX, 1e-9);
	EXPECT_GT(Solo.CargaRemolque, 0.0) << "it stands at the floor with the last load";
	cosecha_a_la_era_sin_verla(Solo, 13.0, Avisos);
	EXPECT_EQ(Solo.Viajes, 2) << "booked once";
}
