// The rules of a jump's frame: who opens and when for each kind of jump, the reserve of a solo
// jumper who never opens, the physics' steps, the stick's toggles and posture, and the log.
#include "Aviacion/paso_del_salto.h"
#include "Partida/secciones_de_partida.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	EstadoDeSalto cayendo(TipoDeSalto Tipo)
	{
		EstadoDeSalto S;
		S.tipo = Tipo;
		S.fase = FaseDelSalto::CaidaLibre;
		S.masa = Tipo == 0 ? 170 : 85;
		S.entorno.area = Tipo == 0 ? 34 : 23;
		return S;
	}
}

TEST(PasoDelSalto, WhoOpensAndWhen)
{
	struct Caso { const char* Nombre; TipoDeSalto Tipo; double Altura; double Propia; uint8_t Avisos; uint8_t Fase; uint8_t Propio; };
	const Caso Casos[] = {
		{"a tandem never warns", 0, 1699, 1800, 0, FaseDelSalto::CaidaLibre, 0},
		{"a tandem opens at 1,500 m whatever the order", 0, 1499, 1800, AbreElInstructorDelTandem, FaseDelSalto::Apertura, 0},
		{"an AFF student is warned", 1, 1699, -1, AvisoDeAltimetro, FaseDelSalto::CaidaLibre, 0},
		{"an AFF student opens at his height", 1, 1599, 1600, AvisoDeAltimetro, FaseDelSalto::Apertura, 1},
		{"an AFF student who does not open", 1, 1199, -1, AvisoDeAltimetro | TiraElInstructor, FaseDelSalto::Apertura, 0},
		{"a solo jumper is never opened for", 2, 300, 200, AvisoDeAltimetro, FaseDelSalto::CaidaLibre, 0},
	};
	for (const Caso& C : Casos)
	{
		EstadoDeSalto S = cayendo(C.Tipo);
		EXPECT_EQ(apertura_del_salto(S, C.Altura, C.Propia), C.Avisos) << C.Nombre;
		EXPECT_EQ(S.fase, C.Fase) << C.Nombre;
		EXPECT_EQ(S.abierto_por_el_saltador, C.Propio) << C.Nombre;
		// The call is given once.
		if (S.fase == FaseDelSalto::CaidaLibre)
		{
			EXPECT_EQ(apertura_del_salto(S, C.Altura - 1, C.Propia) & AvisoDeAltimetro, 0) << C.Nombre;
		}
	}
	EstadoDeSalto T = cayendo(0), A = cayendo(1);
	EXPECT_FALSE(abrir_ahora(T));
	EXPECT_TRUE(abrir_ahora(A));
	EXPECT_EQ(A.abierto_por_el_saltador, 1);
	EXPECT_FALSE(abrir_ahora(A));
}

TEST(PasoDelSalto, ASoloJumperBelowTheOpenerReliesOnTheReserve)
{
	EstadoDeSalto S = cayendo(2);
	S.posicion[2] = -1000;
	for (int F = 0; F < 60 * 120 && S.fase == FaseDelSalto::CaidaLibre; ++F)
	{
		apertura_del_salto(S, -S.posicion[2], 200);
		avanzar_salto(S, 1.0 / 60);
	}
	EXPECT_EQ(S.reserva, 1);
	EXPECT_EQ(S.abierto_por_el_saltador, 0);
	EXPECT_GT(-S.posicion[2], 150);
}

TEST(PasoDelSalto, TheFrameIsCutToATenthInHundredths)
{
	EstadoDeSalto S = cayendo(1);
	S.posicion[2] = -3000;
	EXPECT_EQ(avanzar_salto(S, 0.1), 10);
	EXPECT_DOUBLE_EQ(S.reloj, 0.1);
	EXPECT_EQ(avanzar_salto(S, 0.015), 2);
	EXPECT_EQ(avanzar_salto(S, 0), 0);
}

TEST(PasoDelSalto, StickPostureBodyAndLog)
{
	EstadoDeSalto S = cayendo(1);
	// In free fall pulling back does not brake; under the canopy it brakes both.
	EXPECT_EQ(objetivo_de_mandos(S, {-0.8, 0.3}), (std::array<double, 2>{0, 0.3}));
	S.fase = FaseDelSalto::Campana;
	EXPECT_EQ(objetivo_de_mandos(S, {-0.8, 0.3}), (std::array<double, 2>{0.8, 0.8}));
	EXPECT_EQ(objetivo_de_mandos(S, {0, -0.5}), (std::array<double, 2>{0.5, 0}));
	EXPECT_EQ(postura_de_caida(0.6, -1), PosturaDeCaida::Deriva);
	EXPECT_EQ(postura_de_caida(-0.5, -1), PosturaDeCaida::BocaAbajo);
	EXPECT_EQ(postura_de_caida(-0.6, -1), PosturaDeCaida::Cabeza);
	EXPECT_EQ(postura_de_caida(0.9, 0), PosturaDeCaida::BocaAbajo);
	EXPECT_EQ(postura_de_caida(0, 2), PosturaDeCaida::Cabeza);
	EstadoDeSalto C = cayendo(1);
	C.postura = PosturaDeCaida::Cabeza;
	EXPECT_EQ(cabeceo_del_saltador(C), -180);
	C.fase = FaseDelSalto::Apertura;
	C.tiempo_de_apertura = 0.75;
	EXPECT_DOUBLE_EQ(cabeceo_del_saltador(C), -45);

	// The AFF level passes only opened by the student, without reserve or a hard landing, and stops at 7.
	LibroDeSaltos L;
	L.NivelAff = 6;
	EstadoDeSalto Aff = cayendo(1);
	Aff.abierto_por_el_saltador = 1;
	EXPECT_TRUE(anotar_salto(L, Aff, 12.4));
	EXPECT_TRUE(anotar_salto(L, Aff, 30));
	EXPECT_EQ(L.NivelAff, 7);
	EXPECT_EQ(L.MejorDistancia, 12);
	Aff.abierto_por_el_saltador = 0;
	EXPECT_FALSE(anotar_salto(L, Aff, 3));
	EXPECT_EQ(L.MejorDistancia, 3);
	// A tandem or a hard landing counts the jump and no distance.
	EstadoDeSalto T = cayendo(0);
	EXPECT_FALSE(anotar_salto(L, T, 1));
	Aff.toma_dura = 1;
	Aff.abierto_por_el_saltador = 1;
	EXPECT_FALSE(anotar_salto(L, Aff, 0));
	EXPECT_EQ(L, (LibroDeSaltos{5, 1, 7, 3}));
}
