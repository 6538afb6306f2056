/*
 * Checks leisure activities from three sides: who turns up and what a visit yields, how an
 * appointment is kept, and how dates are worded. Participants are drawn from an activity and a
 * seed, and such a list then feeds the outcome. For an appointment the text and time window come
 * first; settling it then updates the activity list and clears the appointment. The last tests
 * hold two date functions to one weekday rule and check booking texts.
 */
#include "Jugador/participar_en_ocio.h"

#include "Calendario/texto_de_fecha.h"

#include <gtest/gtest.h>

#include <set>

using namespace mulvo::escena;

TEST(ParticiparEnOcioTest, ParticipantsAndOutcome)
{
	const ActividadDeOcio& Futbol = *actividad_de_ocio(1);
	const ActividadDeOcio& Patinar = *actividad_de_ocio(29);
	std::set<size_t> Tamanos;
	for (uint64_t S = 0; S < 30; ++S)
	{
		EXPECT_EQ(jugadores_del_partido(Futbol, S, 0, 50, false).size(), 22u);
		Tamanos.insert(jugadores_del_partido(Patinar, S, 0, 50, false).size());
	}
	// The set must hold exactly 1, 2 and 3, so across the thirty seeds each size has to turn up at
	// least once and no other may.
	EXPECT_EQ(Tamanos, (std::set<size_t>{1, 2, 3}));
	// Friends come first after the player when the activity allows them.
	const std::vector<Participante> P = jugadores_del_partido(Futbol, 5, 3, 50, true);
	ASSERT_EQ(P.size(), 22u);
	EXPECT_TRUE(P[0].soy_yo);
	EXPECT_EQ(P[1].nombre, "jugador 2");
	EXPECT_EQ(P[3].nombre, "jugador 4");
	EXPECT_TRUE(P[3].de_mi_equipo);
	EXPECT_FALSE(P[4].de_mi_equipo);
	EXPECT_EQ(jugadores_del_partido(*actividad_de_ocio(90), 5, 3, 50, true).size(), 1 + (5 % 3) + 0u);

	// Skill points: 100 gives one (two in a class), 0 gives five; effortless visits none; a quiz still some.
	const ActividadDeOcio& Aerobic = *actividad_de_ocio(19);
	struct Caso { const ActividadDeOcio* A; uint8_t Habilidad; int32_t Puntos; };
	for (const Caso& C : {Caso{&Futbol, 100, 1}, Caso{&Futbol, 0, 5}, Caso{&Aerobic, 100, 2}, Caso{actividad_de_ocio(211), 0, 0},
	                      Caso{actividad_de_ocio(165), 50, 3}})
		EXPECT_EQ(resultado_de_actividad(*C.A, {{"tu", C.Habilidad, true, true}}, 1).puntos, C.Puntos) << C.A->nombre;
	const ResultadoDeActividad R = resultado_de_actividad(Futbol, P, 9);
	EXPECT_EQ(R.participantes, 22);
	EXPECT_EQ(R.texto.rfind("Futbol 11 (liga local): ", 0), 0u);
	EXPECT_EQ(R.energia, 42.0);
	EXPECT_EQ(R.hambre, 23.0);
	EXPECT_EQ(resultado_de_actividad(*actividad_de_ocio(281), {}, 1).hambre, -35.0);
}

TEST(ParticiparEnOcioTest, KeepingAnAppointment)
{
	ListaDeActividades L;
	EXPECT_FALSE(L.Anadir(85));
	EXPECT_TRUE(L.Anadir(2));
	EXPECT_FALSE(L.Anadir(2));

	// The text cuts 18.75 down to 18. The window runs one hour from the start with its end
	// included: 19.75 still counts, 19.76 does not.
	Cita C{2, 40, 18.75, "Pilar"};
	EXPECT_EQ(texto_de_cita(C), "Hoy a las 18: Pachanga de futbol con Pilar (el campo de futbol)");
	EXPECT_TRUE(C.EsAhora(40, 19.75));
	EXPECT_FALSE(C.EsAhora(40, 19.76));
	EXPECT_FALSE(C.EsAhora(41, 18.75));
	L.habilidad[0] = 98;
	const ResultadoDeActividad R = resultado_de_cita(L, C, 77);
	EXPECT_EQ(R.texto_con.rfind("Con Pilar: Pachanga de futbol", 0), 0u);
	EXPECT_EQ(L.hechas, (std::vector<int16_t>{2}));
	EXPECT_EQ(L.habilidad[0], 99);
	// Settling resets the appointment in place: activity 0, day -1 and no companion, while the
	// hour stays. EsAhora then refuses the very slot it accepted before.
	EXPECT_EQ(C, (Cita{0, -1, 18.75, ""}));
	EXPECT_FALSE(C.EsAhora(40, 18.75));

	Cita Rara{85, 1, 1.0, "X"};
	const ResultadoDeActividad V = resultado_de_cita(L, Rara, 1);
	EXPECT_TRUE(V.ganado);
	EXPECT_EQ(V.participantes, 1);
	EXPECT_TRUE(V.texto.empty());
	EXPECT_EQ(texto_de_cita(Rara), "");
}

TEST(ParticiparEnOcioTest, TheBoardsAndTheTripsNameTheSameWeekday)
{
	// One weekday rule: day 0 is a Monday, and the days before it wrap back the same way.
	const std::pair<int32_t, const char*> Dias[] = {{0, "lunes 27 de julio"}, {5, "sabado 1 de agosto"}, {6, "domingo 2 de agosto"},
	                                                {7, "lunes 3 de agosto"}, {-1, "domingo 26 de julio"},
	                                                {-8, "domingo 19 de julio"}, {-58, "sabado 30 de mayo"}};
	// -8 has to land on weekday 6, a Sunday, though -8 % 7 is -1 in C++; a plain remainder would
	// break the days before 0.
	for (const auto& [Dia, Texto] : Dias)
	{
		EXPECT_EQ(texto_de_fecha(Dia), Texto) << Dia;
		EXPECT_EQ(texto_de_dia_y_mes(Dia), Texto) << Dia;
	}
}

TEST(ParticiparEnOcioTest, DatesAndBookings)
{
	EXPECT_EQ(texto_de_dia_y_mes(0), "lunes 27 de julio");
	EXPECT_EQ(texto_de_dia_y_mes(6), "domingo 2 de agosto");
	// Day 4 is 31 July and the next five months add 153 days, so 158 is 1 January; 158 % 7 = 4
	// makes it a Friday.
	EXPECT_EQ(texto_de_dia_y_mes(158), "viernes 1 de enero");
	EXPECT_EQ(texto_de_dia_y_mes(-1), "domingo 26 de julio");
	EXPECT_EQ(texto_de_reserva({220, 7, 2, 15000}), "Reservado: Fin de semana en la costa. Sale el lunes 3 de agosto a las 8 desde la parada; 2 dias. Has pagado 15.000 pts.");
	EXPECT_NE(texto_de_reserva({219, 7, 1, 0}).find("; 1 dia. Has pagado gratis."), std::string::npos);
	EXPECT_EQ(texto_de_reserva({85, 7, 1, 0}), "");
}
