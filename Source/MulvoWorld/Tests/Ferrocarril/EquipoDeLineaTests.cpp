/*
 * Checks the fixed equipment worked out for a railway line: where signals and speed boards stand,
 * which posts it gets, what the departure indicator shows and which class of signalling equipment
 * applies. The tests call free functions with literal inputs and compare the results, so no state
 * passes between them. Positions are metres along the line and clock times are minutes of the day.
 */
#include "Ferrocarril/equipo_de_linea.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Ferrocarril/senales_en_vista.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

// A 10 km line with its two terminal stations of 400 m: exit, block, advance and entry signals each way.
TEST(EquipoDeLinea, SignalsOfALine)
{
	// Exits stand at half the station length, 400 / 2 = 200. The entry is 300 m outside the far
	// station, 10000 - 200 - 300 = 9500, and the advance 1500 m before it. Direction 1 comes
	// first, then direction 0 from the far end; the comparison by index depends on that order.
	const std::vector<SenalDeLinea> S = senales_de_linea(10000.0, {}, 400.0);
	const std::vector<SenalDeLinea> Esperadas = {
		{200, 1, SenalDeSalida}, {2800, 1, SenalDeBloqueo}, {5400, 1, SenalDeBloqueo}, {8000, 1, SenalAvanzada}, {9500, 1, SenalDeEntrada},
		{9800, 0, SenalDeSalida}, {5400, 0, SenalDeBloqueo}, {2800, 0, SenalDeBloqueo}, {2000, 0, SenalAvanzada}, {500, 0, SenalDeEntrada},
	};
	ASSERT_EQ(S.size(), Esperadas.size());
	for (size_t I = 0; I < S.size(); ++I)
	{
		EXPECT_NEAR(S[I].posicion, Esperadas[I].posicion, 1e-9) << I;
		EXPECT_EQ(S[I].sentido, Esperadas[I].sentido) << I;
		EXPECT_EQ(S[I].tipo, Esperadas[I].tipo) << I;
	}

	// Signals within 1 m of an end go; block signals need two blocks between the stations.
	struct Caso
	{
		double L, B;
		size_t Bloqueo, Salida;
	};
	// With 2.0 the exits lie exactly 1 m from the ends and go; with 2.5 they lie at 1.25 m and
	// stay. At 7200 m the exit at 200 and the advance at 5200 are 5000 m apart, just enough for
	// block signals.
	for (const Caso& K : {Caso{10000, 2.0, 4, 0}, Caso{10000, 2.5, 4, 2}, Caso{7199, 400, 0, 2}, Caso{7200, 400, 2, 2}})
	{
		size_t Bloqueo = 0, Salida = 0;
		for (const SenalDeLinea& X : senales_de_linea(K.L, {}, K.B)) Bloqueo += X.tipo == SenalDeBloqueo, Salida += X.tipo == SenalDeSalida;
		EXPECT_EQ(Bloqueo, K.Bloqueo) << K.L << " " << K.B;
		EXPECT_EQ(Salida, K.Salida) << K.L << " " << K.B;
	}
	// An intermediate station: an exit both ways and entries and advances from both sides.
	size_t Entradas = 0;
	for (const SenalDeLinea& X : senales_de_linea(20000.0, {0.5}, 400.0)) Entradas += X.tipo == SenalDeEntrada;
	EXPECT_EQ(Entradas, 4u);
}

TEST(EquipoDeLinea, SpeedBoardsWithThe160Warning)
{
	struct Caso
	{
		int32_t Despues;
		bool Aviso160;
		size_t Tableros;
	};
	for (const Caso& K : {Caso{200, true, 3}, Caso{120, false, 3}, Caso{120, true, 4}})
	{
		SCOPED_TRACE(K.Despues);
		const std::vector<CartelDeVelocidad> C = carteles_de_velocidad({{0, 20000, 300}, {20000, 40000, K.Despues}}, 40000.0, K.Aviso160);
		ASSERT_EQ(C.size(), K.Tableros);
		// Braking distance at 0.5 m/s2 for speeds in km/h. From 300 to 120 it is 75600 / 12.96 =
		// 5833.3 m, which puts the warning at 14166.7.
		const double D = (300.0 * 300.0 - double(K.Despues) * K.Despues) / 12.96;
		// The warning is third from the end, because the 160 board, when there is one, comes
		// before it.
		const CartelDeVelocidad& Aviso = C[K.Tableros - 3];
		EXPECT_NEAR(Aviso.S, 20000.0 - D, 1e-9);
		EXPECT_EQ((std::pair{Aviso.Clase, Aviso.Velocidad}), (std::pair{uint8_t(1), K.Despues}));
		if (K.Tableros == 4)
		{
			EXPECT_NEAR(C[0].S, 20000.0 - D - (300.0 * 300.0 - 160.0 * 160.0) / 12.96, 1e-9);
			EXPECT_EQ((std::pair{C[0].Clase, C[0].Velocidad}), (std::pair{uint8_t(0), 160}));
		}
	}
	EXPECT_NEAR(carteles_de_velocidad({{0, 20000, 300}, {20000, 40000, 200}}, 40000.0, true)[0].S, 20000.0 - 3858.0247, 1e-3);
}

TEST(EquipoDeLinea, PostsIndicatorAndBeacons)
{
	// Two stations 70 km apart: a passing loop midway, crossover posts at a quarter and three quarters.
	std::vector<std::string> Nombres;
	for (const PuestoDeLinea& P : puestos_de_la_linea({}, 70000.0)) Nombres.push_back(P.Nombre);
	EXPECT_EQ(Nombres, (std::vector<std::string>{"PB PK 18", "PAET PK 35", "PB PK 53"}));

	const std::vector<SalidaDelTablero> Salidas = {{605, "Zamora", ""}, {600, "Leon", "Via 2"}, {1500, "Soria", ""}};
	// A departure stays listed until 30 s after its minute. Minute 1500 wraps past midnight to
	// 01:00, and an empty last field takes the given default text.
	EXPECT_EQ(lineas_del_teleindicador(Salidas, 600.5, "Regional"),
		(std::array<std::string, 3>{"10:00  Leon  Via 2", "10:05  Zamora  Regional", "01:00  Soria  Regional"}));
	EXPECT_EQ(lineas_del_teleindicador(Salidas, 600.52, "Regional"), (std::array<std::string, 3>{"10:05  Zamora  Regional", "01:00  Soria  Regional", ""}))
		<< "31 seconds gone";

	struct Caso
	{
		uint8_t Tipo;
		int32_t AnoDeLaLinea, Ano;
		uint8_t Clase;
	};
	// Neighbouring years pin the steps: for type 1, 2007 gives 2 and 2008 gives 3, and in 2011 a
	// line of 2002 gets 2 where one of 2003 gets 4.
	for (const Caso& K : {Caso{1, 2003, 2011, 4}, Caso{1, 2002, 2011, 2}, Caso{1, 2003, 2009, 3}, Caso{1, 2003, 2007, 2}, Caso{1, 2003, 2008, 3},
			 Caso{0, 1950, 1977, 0}, Caso{2, 1990, 1978, 1}, Caso{2, 1990, 1977, 0}})
		EXPECT_EQ(clase_de_equipo_de_senales(K.Tipo, K.AnoDeLaLinea, K.Ano), K.Clase) << int(K.Tipo) << " " << K.AnoDeLaLinea << " " << K.Ano;
}
