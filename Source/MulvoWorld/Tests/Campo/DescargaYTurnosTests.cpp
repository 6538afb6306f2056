#include "Campo/descarga_de_grano.h"
#include "Campo/turnos_al_volante.h"

#include <gtest/gtest.h>

#include <numbers>
#include <tuple>

using namespace mulvo::escena;

namespace
{
	ModeloDeMaquina cosechadora(double Kw)
	{
		for (const ModeloDeMaquina& M : tabla_de_maquinas())
			if (M.Clase == MaquinaCosechadora)
			{
				ModeloDeMaquina C = M;
				C.Potencia = Kw;
				return C;
			}
		ADD_FAILURE() << "no combine in the table";
		return tabla_de_maquinas()[0];
	}
}

TEST(DescargaDeGrano, PipeFlowIsHeldWithinItsBounds)
{
	const struct { double Kw, Litros; } Casos[] = {{60, 35.6}, {350, 111}, {10, 25}, {500, 130}};
	for (const auto& C : Casos)
		EXPECT_NEAR(caudal_del_tubo(cosechadora(C.Kw)), C.Litros, 1e-9) << C.Kw << " kW";
}

TEST(DescargaDeGrano, SpoutOverTheBoxOfATrailerAlongside)
{
	ModeloDeMaquina M = cosechadora(200);
	M.AnchoDeCorte = 5;
	// Heading north: the spout lies to the west (left) and south (behind) of the machine.
	const BocaDelTubo B = boca_del_tubo(M, 100, 50, std::numbers::pi / 2);
	const double Atras = 2.275 + 0.525 * 1.0, Lado = 1.8 + 2.5;
	EXPECT_NEAR(B.X, 100 - Lado, 1e-9);
	EXPECT_NEAR(B.Y, 50 - Atras, 1e-9);
	ModeloDeMaquina Estrecha = cosechadora(10);
	Estrecha.AnchoDeCorte = 1;
	EXPECT_NEAR(boca_del_tubo(Estrecha, 0, 0, 0).Y, 1.8 + 0.75, 1e-12); // a narrow header counts as 1.5 m

	// A 2.3 m trailer (5 m box, 2.2 m of play lengthways) beside it, heading the same way: its tractor's
	// hitch 3.5 m ahead of the box centre. 1.4 m too far back still receives grain, 2.3 m does not.
	const double Centro = medio_largo_de_caja(2.3) + 1;
	EXPECT_EQ(Centro, 3.5);
	for (const auto& [Atrasado, Bajo] : {std::pair{0.0, true}, {1.4, true}, {2.3, false}, {-2.3, false}})
		EXPECT_EQ(bajo_el_tubo(B, B.X, B.Y + Centro - Atrasado, B.Rumbo, 2.3), Bajo) << Atrasado;
	EXPECT_FALSE(bajo_el_tubo(B, B.X + 0.9, B.Y + Centro, B.Rumbo, 2.3)); // 0.85 m of play sideways
	EXPECT_EQ(medio_largo_de_caja(1.6), 1.5);
}

TEST(DescargaDeGrano, TrailerCapacityAndTheYearsTrailer)
{
	const EquipoDeLabor E = remolque_del_ano(1996);
	ASSERT_GE(E.Maquina, 0);
	const ModeloDeApero& R = tabla_de_aperos()[E.Apero];
	const ModeloDeMaquina& T = tabla_de_maquinas()[E.Maquina];
	EXPECT_EQ(R.Clave, "remolque-8");
	EXPECT_LE(T.Clase, MaquinaTractor);
	// The least powerful machine of the year that can pull the trailer to the threshing floor: never the
	// walking tractor, which is in use every year.
	EXPECT_NE(T.Clase, MaquinaMotocultor);
	EXPECT_LE(potencia_para_el_remolque(T, R), T.Potencia);
	for (const ModeloDeMaquina& M : tabla_de_maquinas())
		if (M.Clase >= MaquinaMotocultor && M.Clase <= MaquinaTractor && M.Desde <= 1996 && M.Hasta >= 1996 && potencia_para_el_remolque(M, R) <= M.Potencia)
		{
			EXPECT_GE(M.Potencia, T.Potencia) << M.Clave;
		}
	for (const ModeloDeMaquina& M : tabla_de_maquinas())
		if (M.Clave == "motocultor-9")
		{
			EXPECT_GT(potencia_para_el_remolque(M, R), M.Potencia);
		}
	// Over the years: the mules' cart before the first tractor strong enough, a tractor after it.
	for (const auto& [Ano, Remolque, Clase] : {std::tuple{1930, "carro", MaquinaYunta}, {1961, "carro", MaquinaYunta}, {1970, "remolque-8", MaquinaTractor},
	                                           {1996, "remolque-8", MaquinaTractor}, {2020, "remolque-8", MaquinaTractor}})
	{
		const EquipoDeLabor P = remolque_del_ano(Ano);
		ASSERT_GE(P.Maquina, 0) << Ano;
		EXPECT_EQ(tabla_de_aperos()[P.Apero].Clave, Remolque) << Ano;
		EXPECT_EQ(tabla_de_maquinas()[P.Maquina].Clase, Clase) << Ano;
	}

	const CapacidadDeRemolque C = capacidad_de_remolque(R);
	EXPECT_DOUBLE_EQ(C.Volumen, 10);
	EXPECT_DOUBLE_EQ(C.Toneladas, 8);
	// Light grain fills the volume first; grain of 0.9 t/m3 reaches the weight limit first.
	EXPECT_NEAR(sitio_en_el_remolque(C, 0, 0.65), 10, 1e-9);
	EXPECT_NEAR(sitio_en_el_remolque(C, 0, 0.9), 8 / 0.9, 1e-9);
	EXPECT_NEAR(sitio_en_el_remolque(C, 2, 0.75), std::min(8.0, (8 - 1.5) / 0.75), 1e-9);
	EXPECT_EQ(sitio_en_el_remolque(C, 12, 0.75), 0);
	EXPECT_TRUE(remolque_lleno(C, 9.995, 0.5));
	EXPECT_TRUE(remolque_lleno(C, 8 / 0.75, 0.75));
	EXPECT_FALSE(remolque_lleno(C, 5, 0.75));
}

TEST(TurnosAlVolante, ShiftsAlternateFromWhoeverStarts)
{
	TurnosAlVolante T;
	T.Activos = 1;
	T.Inicio = 10.0;
	T.Duracion = 1.5;
	const struct { double Hora; int32_t Indice; double Fin; bool Jugador; } Casos[] = {
		{9.0, 0, 10.0, true}, {10.0, 0, 11.5, true}, {11.49, 0, 11.5, true}, {11.5, 1, 13.0, false}, {13.0, 2, 14.5, true},
	};
	for (const auto& C : Casos)
	{
		EXPECT_EQ(T.IndiceDeTurno(C.Hora), C.Indice) << C.Hora;
		EXPECT_DOUBLE_EQ(T.FinDelTurno(C.Hora), C.Fin) << C.Hora;
		EXPECT_EQ(T.DelJugador(T.IndiceDeTurno(C.Hora)), C.Jugador) << C.Hora;
	}
	T.EmpiezaElJugador = 0;
	EXPECT_FALSE(T.DelJugador(0));
	T.Duracion = 0;
	EXPECT_EQ(T.IndiceDeTurno(20), 0);
	EXPECT_EQ(T.FinDelTurno(20), 0);
}
