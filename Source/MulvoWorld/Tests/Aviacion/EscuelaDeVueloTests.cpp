// The flying club's pure rules: the syllabus and the next lesson, the grading of each exercise
// kind at its tolerances, the bill and the minutes of a flight, the club's list, the theory bank
// and its marking, and the signed angle difference.
#include "Aviacion/escuela_de_vuelo.h"
#include "Aviacion/preguntas_de_vuelo.h"
#include "Aviacion/avion.h"
#include "Geo/splitmix.h"
#include "Partida/secciones_de_partida.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// Feet times Pie give metres and knots times Nudo give metres per second, so 70 * Nudo is
	// about 36 m/s.
	constexpr double Pie = 1 / 3.280839895013123;
	constexpr double Nudo = 1 / 1.9438444924406046;

	// An airborne aircraft at 3000 ft whose state the tests write by hand: nothing here steps the
	// flight model, so Evaluar sees just the altitude, bank, speed and ground flags set before the
	// call. The type pointer is dereferenced unchecked, so the key must exist in the catalogue.
	struct Banco
	{
		Avion A{*modelo_de_avion_por_clave("biplaza_de_escuela")};
		Velocidades V;
		Banco()
		{
			V.subida = 70 * Nudo;
			// With a clean stall at 50 knots, 1.3 Vs comes to 65, which is why the stall test
			// tries 60 and then 66.
			V.perdida_limpio = 50 * Nudo;
			A.en_tierra = 0;
			// An exercise takes its target altitude from the aircraft when it is built, so the
			// height has to be set before that.
			Altitud(3000);
		}
		// The third position component points down, hence the minus: 3000 ft is stored as -914.4
		// m.
		void Altitud(double Pies) { A.posicion[2] = -Pies * Pie; }
		// Only the bank is set. The heading in the attitude stays 0, because the exercises get
		// theirs as an argument of Evaluar.
		void Alabeo(double Grados) { A.actitud = Actitud::DesdeAngulos(Grados * std::numbers::pi / 180, 0, 0); }
	};
}

TEST(EscuelaDeVuelo, TheSyllabusAndTheNextLesson)
{
	const auto P = programa_de_vuelo();
	ASSERT_EQ(P.size(), 12u);
	for (size_t K = 0; K < P.size(); ++K) EXPECT_EQ(P[K].Numero, int32_t(K + 1));
	// The literals are split after \xb1 because a hex escape swallows every hex digit that follows
	// it, and the 1 of "100" would become part of it.
	EXPECT_EQ(P[1].Consigna, "Manten 2.500 pies y el rumbo un minuto: \xc2\xb1" "100 ft y \xc2\xb1" "10 grados.");
	// Indices run one behind lesson numbers: these are lessons 9, 12 and 11.
	EXPECT_TRUE(P[8].Solo && P[11].Solo && !P[10].Solo);
	EXPECT_EQ(P[11].TipoDeEjercicio, 10);
	// Lesson n is bit n of the mask and bit 0 stands for no lesson. The lowest lesson not yet
	// passed comes next, even when later ones are done.
	EXPECT_EQ(siguiente_leccion(0)->Numero, 1);
	EXPECT_EQ(siguiente_leccion((1u << 1) | (1u << 3))->Numero, 2); // 3 passed, 2 not
	EXPECT_EQ(siguiente_leccion(0x1ffeu), nullptr);                 // bits 1 to 12
	EXPECT_EQ(siguiente_leccion(0x0ffeu)->Numero, 12);
}

TEST(EscuelaDeVuelo, StraightAndLevelRestartsOutsideItsTolerances)
{
	struct Caso { const char* Nombre; double Pies; double Rumbo; bool Aprobado; };
	const Caso Casos[] = {
		{"inside", 3099, 99.5, true},
		{"100 ft off", 3100.5, 90, false},
		{"10 degrees off", 3000, 100.1, false},
	};
	for (const Caso& C : Casos)
	{
		Banco B;
		Ejercicio E(1, B.V, B.A, 90);
		EXPECT_EQ(E.AltitudObjetivo, 3000);
		// Fifty-nine seconds leave the minute one short, so the single step below either completes
		// it or clears it.
		for (int I = 0; I < 59; ++I) E.Evaluar(B.A, 90, 1);
		// One moment out: the minute starts again from zero.
		B.Altitud(C.Pies);
		E.Evaluar(B.A, C.Rumbo, 1);
		EXPECT_EQ(E.Hecho, C.Aprobado) << C.Nombre;
		if (!C.Aprobado)
		{
			EXPECT_EQ(E.TiempoEnTolerancia, 0) << C.Nombre;
		}
	}
	// Across north: 355 against a target of 5 is 10 degrees off.
	Banco B;
	Ejercicio E(1, B.V, B.A, 5);
	for (int I = 0; I < 30; ++I) E.Evaluar(B.A, 5, 1);
	// The short way through north is 10.1 degrees, just outside. The 359 that follows is 6 degrees
	// off and must count, which a plain subtraction, giving 354, would refuse.
	E.Evaluar(B.A, 354.9, 1);
	EXPECT_EQ(E.TiempoEnTolerancia, 0);
	for (int I = 0; I < 60; ++I) E.Evaluar(B.A, 359, 1);
	EXPECT_TRUE(E.Hecho);
	EXPECT_EQ(E.Resultado, "Un minuto recto y nivelado dentro de tolerancias");
}

TEST(EscuelaDeVuelo, ClimbsNeedMoreThanEightyPerCentAtSpeed)
{
	for (const bool bMas : {false, true})
	{
		Banco B;
		Ejercicio E(2, B.V, B.A, 0);
		// Twenty half-second steps: 16 (exactly 80 %) or 17 at the climb speed.
		for (int I = 0; I < 20; ++I)
		{
			// 72 knots counts as the climb speed of 70 and 80 does not. Sixteen half seconds are 8
			// s of 10, which is not enough; seventeen make 85 %.
			B.A.velocidad_calibrada = (I < (bMas ? 17 : 16) ? 72 : 80) * Nudo;
			// The height is gained only on the last step, so the verdict falls once all twenty
			// steps have been counted.
			B.Altitud(I == 19 ? 4001 : 3000);
			E.Evaluar(B.A, 0, 0.5);
		}
		EXPECT_EQ(E.Hecho, bMas);
		// Too little time at speed leaves the exercise open instead of failing it.
		EXPECT_FALSE(E.Fallado);
	}
	Banco B;
	Ejercicio E(3, B.V, B.A, 0);
	B.A.velocidad_calibrada = 70 * Nudo;
	E.Evaluar(B.A, 0, 1);
	B.Altitud(1999);
	E.Evaluar(B.A, 0, 1);
	EXPECT_EQ(E.Resultado, "Descenso de 1.000 ft a la de planeo");
}

TEST(EscuelaDeVuelo, StallsAndSlowFlight)
{
	for (const int Perdida : {299, 300})
	{
		Banco B;
		Ejercicio E(6, B.V, B.A, 0);
		E.Evaluar(B.A, 0, 0.1);
		B.A.en_perdida = 1;
		// The extra half foot keeps the figure clear of rounding: losses of 299.5 and 300.5 ft are
		// reported as 299 and 300, on either side of the limit.
		B.Altitud(3000 - Perdida - 0.5);
		E.Evaluar(B.A, 0, 0.1);
		EXPECT_FALSE(E.Hecho || E.Fallado);
		// Out of the stall but still slow: no verdict until 1.3 Vs.
		B.A.en_perdida = 0;
		B.A.velocidad_calibrada = 60 * Nudo;
		E.Evaluar(B.A, 0, 0.1);
		EXPECT_FALSE(E.Hecho || E.Fallado);
		B.A.velocidad_calibrada = 66 * Nudo;
		// Climbing back to 2900 ft does not reduce the loss: the lowest point reached is what gets
		// graded.
		B.Altitud(2900);
		E.Evaluar(B.A, 0, 0.1);
		EXPECT_EQ(E.Hecho, Perdida == 299);
		EXPECT_EQ(E.Resultado, Perdida == 299 ? "Perdida recuperada perdiendo 299 ft" : "Has perdido 300 ft");
	}
	Banco B;
	Ejercicio E(5, B.V, B.A, 0);
	B.A.velocidad_calibrada = 61 * Nudo;
	for (int I = 0; I < 59; ++I) E.Evaluar(B.A, 0, 1);
	// 100.1 ft low clears the 59 seconds already flown. 2901 ft is 99 ft low and counts, but a
	// whole new minute is needed.
	B.Altitud(2899.9);
	E.Evaluar(B.A, 0, 1);
	EXPECT_EQ(E.TiempoEnTolerancia, 0);
	B.Altitud(2901);
	for (int I = 0; I < 60; ++I) E.Evaluar(B.A, 0, 1);
	EXPECT_EQ(E.Resultado, "Un minuto de vuelo lento sin perder altura");
}

TEST(EscuelaDeVuelo, TurnsAndTheirAltitudeBand)
{
	// A steep turn that has gone 359 degrees fails when the altitude leaves the 300 ft band.
	Banco B;
	B.Alabeo(45);
	Ejercicio E(9, B.V, B.A, 0);
	// The first call only records the heading, so 360 calls add up to 359 degrees.
	for (int I = 0; I <= 359; ++I) E.Evaluar(B.A, I, 1);
	EXPECT_NEAR(E.GiroAcumulado, 359, 1e-9);
	EXPECT_FALSE(E.Hecho);
	B.Altitud(3301);
	E.Evaluar(B.A, 359.5, 1);
	EXPECT_TRUE(E.Fallado);
	EXPECT_EQ(E.Resultado, "Te has ido de altitud en el viraje");
	// A turn at 30 degrees: out of the bank the heading change does not count; through north it does.
	Banco T;
	T.Alabeo(30);
	Ejercicio G(4, T.V, T.A, 300);
	double Rumbo = 300;
	for (int I = 0; I < 360; ++I)
	{
		Rumbo = std::fmod(Rumbo + 1, 360);
		T.Alabeo(I == 100 ? 40 : 30);
		G.Evaluar(T.A, Rumbo, 1);
	}
	// 358 counted: the first step and the one out of the bank add nothing.
	EXPECT_NEAR(G.GiroAcumulado, 358, 1e-9);
	// The assignment inside the argument moves Rumbo on for the next call as well: this step
	// brings the total to 359 and the next to 360, which completes the turn.
	G.Evaluar(T.A, Rumbo = std::fmod(Rumbo + 1, 360), 1);
	EXPECT_FALSE(G.Hecho);
	G.Evaluar(T.A, std::fmod(Rumbo + 1, 360), 1);
	EXPECT_TRUE(G.Hecho);
	EXPECT_EQ(G.Resultado, "Vuelta completa dentro de tolerancias");
}

TEST(EscuelaDeVuelo, TheFirstTouchDownAfterFlyingDecides)
{
	struct Caso { double PiesPorMinuto; bool Accidente; const char* Resultado; };
	// Rates are cut, not rounded, in the text. The last case shows that an accident makes the
	// landing hard however gentle the rate.
	const Caso Casos[] = {{299.5, false, "Toma a 299 ft/min"}, {300.2, false, "Toma dura: 300 ft/min"}, {120.5, true, "Toma dura: 120 ft/min"}};
	for (const Caso& C : Casos)
	{
		Banco B;
		B.A.en_tierra = 1;
		Ejercicio E(7, B.V, B.A, 0);
		E.Evaluar(B.A, 0, 1); // rolling: no touch-down yet
		B.A.en_tierra = 0;
		E.Evaluar(B.A, 0, 1);
		B.A.en_tierra = 1;
		B.A.accidentado = C.Accidente;
		// The aircraft keeps the touch-down rate in metres per second; 1 m/s is about 196.85
		// ft/min.
		B.A.velocidad_de_toma = C.PiesPorMinuto / 196.85039370078738;
		E.Evaluar(B.A, 0, 1);
		EXPECT_EQ(E.Resultado, C.Resultado);
	}
	// Started in the air: graded at its first touch-down.
	Banco B;
	Ejercicio E(10, B.V, B.A, 0);
	E.Evaluar(B.A, 0, 1);
	B.A.en_tierra = 1;
	B.A.velocidad_de_toma = 1;
	E.Evaluar(B.A, 0, 1);
	EXPECT_EQ(E.Resultado, "Toma a 196 ft/min");
	// Familiarisation: over two minutes; a kind beyond 10 is never graded.
	Ejercicio F(0, B.V, B.A, 0), X(11, B.V, B.A, 0);
	for (int I = 0; I < 121; ++I) F.Evaluar(B.A, 0, 1), X.Evaluar(B.A, 0, 1);
	EXPECT_EQ(F.Resultado, "Familiarizacion hecha");
	EXPECT_FALSE(X.Hecho || X.Fallado);
}

TEST(EscuelaDeVuelo, MinutesBillsCoursesAndTheLaplDate)
{
	// Seconds round to the nearest minute with halves going up: 89 s is 1.48 minutes and 90 s is
	// 1.5.
	EXPECT_EQ(minutos_de_vuelo(89), 1);
	EXPECT_EQ(minutos_de_vuelo(90), 2);
	EXPECT_EQ(importe_del_vuelo("biplaza_de_escuela", 30, true, true), 34250);
	EXPECT_EQ(importe_del_vuelo("planeador_biplaza", 7, false, false), 466);
	EXPECT_EQ(importe_del_vuelo("utilitario_turbohelice", 60, false, false), 30000);
	EXPECT_EQ(tarifa_por_hora("monomotor_ala_alta"), 19000);
	EXPECT_EQ(tarifa_por_hora("ultraligero"), 9000);
	EXPECT_FALSE(existe_lapl(5953));
	EXPECT_TRUE(existe_lapl(5954));
	// Before its first day the LAPL gives -1 rather than another course. Case does not matter, and
	// a word for a course the club does not list falls back to 1, the PPL(A).
	EXPECT_EQ(curso_de_palabra("LAPL", 0), -1);
	EXPECT_EQ(curso_de_palabra("Lapl", 6000), 0);
	EXPECT_EQ(curso_de_palabra("ULM", 0), 2);
	EXPECT_EQ(curso_de_palabra("planeador", 0), 3);
	EXPECT_EQ(curso_de_palabra("helicoptero", 0), 1);
}

TEST(EscuelaDeVuelo, TheClubsListAndTheLogbook)
{
	EstadoDeVuelo Libro;
	std::vector<std::string> L = lineas_de_escuela(Libro, 0);
	ASSERT_EQ(L.size(), 4u);
	EXPECT_EQ(L[0], "LAPL(A): todavia no existe (llega con la EASA en 2012)");
	EXPECT_EQ(L[1], "PPL(A): 45 h (25 de doble mando, 10 solo). Faltan 45 h, 25 de doble mando, 10 solo, 9 materias");
	for (const std::string& T : L) EXPECT_EQ(T.find("PPL(H)"), std::string::npos);
	// One missing minute shows as an hour, 61 as two; held and ready are told.
	AsientoDeVuelo A;
	A.Aeronave = "ultraligero";
	A.Minutos = 899;
	Libro.Asientos.push_back(A);
	A.Papel = 1;
	A.Minutos = 539;
	Libro.Asientos.push_back(A);
	L = lineas_de_escuela(Libro, 0);
	// The flights total 899 + 539 = 1438 of 1500 minutes, so 62 are missing and show as 2 h. Each
	// shortfall is rounded up on its own, so the parts need not add up to the total.
	EXPECT_EQ(L[2], "Piloto de ultraligero: 25 h (15 de doble mando, 10 solo). Faltan 2 h, 1 de doble mando, 2 solo, 9 materias");
	Libro.Asientos[0].Minutos = 900;
	Libro.Asientos[1].Minutos = 600;
	Libro.MateriasAprobadas = 0x1ff;
	// Licences are bits by course index: 4 is bit 2, the ultralight.
	Libro.Licencias = 4;
	L = lineas_de_escuela(Libro, 6000);
	// Searching backwards from position 0 can only match at the start, so this is a prefix test.
	EXPECT_EQ(L[0].rfind("LAPL(A): 30 h", 0), 0u);
	EXPECT_EQ(L[2], "Piloto de ultraligero (la tienes): 25 h (15 de doble mando, 10 solo). Faltan 0 h, 0 de doble mando, 0 solo, 0 materias: lista para el examen practico");

	EXPECT_EQ(lineas_del_libro(EstadoDeVuelo{}), std::vector<std::string>{"Libro de vuelo: 0 vuelos, 0 h 00 min, 0 tomas"});
	A.Minutos = 601;
	A.Tomas = 1;
	for (int I = 0; I < 5; ++I) Libro.Asientos.push_back(A);
	L = lineas_del_libro(Libro);
	// Seven flights give a heading and five lines, while the heading still totals all of them: 900
	// + 600 + 5 * 601 = 4505 minutes, or 75 h 05.
	ASSERT_EQ(L.size(), 6u);
	EXPECT_EQ(L[0], "Libro de vuelo: 7 vuelos, 75 h 05 min, 5 tomas");
	EXPECT_EQ(L[5], "Dia 0: ultraligero de - a -, 601 min, solo, 1 tomas (0 fuera), 0.0 km");
}

TEST(EscuelaDeVuelo, AngleDifference)
{
	const double Pi = std::numbers::pi;
	struct Caso { double A, B, R; };
	// The result is A minus B brought into the range above -Pi up to and including Pi, so a half
	// turn comes out positive from either side.
	for (const Caso& C : {Caso{0, 2 * Pi, 0}, Caso{Pi, 0, Pi}, Caso{-Pi, 0, Pi}, Caso{3 * Pi / 2, 0, -Pi / 2}, Caso{-3 * Pi / 2, 0, Pi / 2}})
		EXPECT_NEAR(diferencia_angular(C.A, C.B), C.R, 1e-12) << C.A << " " << C.B;
}

TEST(TeoricoDeVuelo, TheBankAndItsSubjects)
{
	const auto B = banco_de_preguntas();
	ASSERT_EQ(B.size(), 28u);
	EXPECT_EQ(preguntas_de_materia(0), (std::vector<int32_t>{0, 1, 2, 3}));
	EXPECT_EQ(preguntas_de_materia(8), (std::vector<int32_t>{25, 26, 27}));
	for (int32_t M = 1; M < 9; ++M) EXPECT_EQ(preguntas_de_materia(M).size(), 3u) << M;
	EXPECT_TRUE(preguntas_de_materia(9).empty());
	EXPECT_EQ(B[11].Respuestas[0], "Tres veces");
	EXPECT_TRUE(B[0].Pregunta.ends_with("nivel. \xc2\xbfQuien cede el paso?"));
	// The order is a permutation, the same for a seed, and it changes with the day for some question.
	bool bCambia = false;
	for (int32_t P = 0; P < 28; ++P)
	{
		const auto O = orden_de_respuestas(P, 77);
		EXPECT_EQ(std::set<int32_t>(O.begin(), O.end()).size(), 4u);
		EXPECT_EQ(O, orden_de_respuestas(P, 77));
		// Four answers have only 24 orders, so one question may keep its order from one day to the
		// next; a change in at least one is all that can be asked.
		bCambia = bCambia || orden_de_respuestas(P, semilla_del_teorico(10, 0)) != orden_de_respuestas(P, semilla_del_teorico(11, 0));
	}
	EXPECT_TRUE(bCambia);
	EXPECT_EQ(semilla_del_teorico(2, 3), mulvo::escena::splitmix64(65));
}

TEST(TeoricoDeVuelo, ReadingAndMarkingAnAttempt)
{
	// Numbers are clamped to the subjects 0 to 8, and text that is no number reads as 0.
	EXPECT_EQ(materia_de_texto("12"), 8);
	EXPECT_EQ(materia_de_texto("-3"), 0);
	EXPECT_EQ(materia_de_texto("meteo"), 0);
	EXPECT_EQ(materia_de_texto("4"), 4);
	// Letters in either case and digits counted from 0 are accepted; anything else tried here
	// reads as answer 0.
	EXPECT_EQ(respuesta_de_texto("c"), 2);
	EXPECT_EQ(respuesta_de_texto("A"), 0);
	EXPECT_EQ(respuesta_de_texto("3"), 3);
	EXPECT_EQ(respuesta_de_texto("e"), 0);

	const uint64_t S = semilla_del_teorico(40, 0);
	// Answers are positions in the shuffled order, so they must be marked with the seed they were
	// made with.
	std::vector<int32_t> R = respuestas_estudiadas(0, S);
	ASSERT_EQ(R.size(), 4u);
	EXPECT_TRUE(teorico_aprobado(0, R, S));
	// Subject 0: three of four pass; three answers fail whatever they are.
	std::vector<int32_t> Tres = R;
	// Adding 1 modulo 4 gives a valid position that is sure to differ from the right one.
	Tres[2] = (Tres[2] + 1) % 4;
	EXPECT_TRUE(teorico_aprobado(0, Tres, S));
	Tres[1] = 7; // out of range: wrong
	EXPECT_FALSE(teorico_aprobado(0, Tres, S));
	EXPECT_FALSE(teorico_aprobado(0, std::vector<int32_t>(R.begin(), R.begin() + 3), S));
	// The other subjects need all three.
	const uint64_t T = semilla_del_teorico(40, 5);
	std::vector<int32_t> Q = respuestas_estudiadas(5, T);
	EXPECT_TRUE(teorico_aprobado(5, Q, T));
	Q[0] = (Q[0] + 1) % 4;
	EXPECT_FALSE(teorico_aprobado(5, Q, T));
	// A subject without questions cannot be passed, even though an empty attempt has no wrong
	// answers.
	EXPECT_FALSE(teorico_aprobado(9, {}, T));
}
