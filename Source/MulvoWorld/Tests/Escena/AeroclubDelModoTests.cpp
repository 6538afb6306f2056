// The flying club in the running game: each flight left into the logbook and billed, the club's
// list and the enrolment, the next lesson, the practical exam graded on its landing and the
// licence it gives, the theory exams, and the logbook through the save.
#include "avisos_de_prueba.h"
#include "mundo_de_prueba.h"

#include "Aviacion/preguntas_de_vuelo.h"
#include "Core/Log.h"
#include "Escena/vuelo_vivo.h"
#include "Hogar/MulvoPlayerController.h"
#include "Partida/secciones_de_partida.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

TEST(AeroclubDelModo, EveryFlightLeftIsLoggedAndBilled)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Controlador(M);
	ASSERT_NE(C, nullptr);
	Avisos Av;
	struct Caso
	{
		const char* Nombre;
		const char* Tipo;
		double Segundos;
		int32 Leccion;
		uint8 Instructor, Aprobado;
		int32 TomasFuera;
		uint8 Licencias;
		int32 Minutos;
		uint8 Papel;
		double Km;
		int64 Importe;
	};
	// Flying costs 250 pts a minute in biplaza_de_escuela and 150 in ultraligero. The instructor
	// adds 3500 an hour, so ten minutes make 2500 + 583 = 3083. An exam adds 25000, passed or
	// failed: 30 minutes make 7500 + 1750 + 25000 = 34250. Minutos -1 marks a flight too short for
	// an entry; Papel is 0 with the instructor, 1 alone without a licence, 2 alone with one.
	const Caso Casos[] = {
		{"59 counted seconds", "biplaza_de_escuela", 59, 0, 0, 0, 0, 0, -1, 0, 0, 0},
		{"89 s: a minute", "biplaza_de_escuela", 89, 0, 0, 0, 0, 0, 1, 1, 0, 250},
		{"90 s: two", "biplaza_de_escuela", 90, 0, 0, 0, 0, 0, 2, 1, 0, 500},
		{"an exam flight passed", "biplaza_de_escuela", 1800, -1, 1, 1, 0, 0, 30, 0, 0, 34250},
		{"an exam flight failed", "biplaza_de_escuela", 1800, -1, 1, 0, 0, 0, 30, 0, 0, 34250},
		{"solo after a licence, another type", "ultraligero", 600, 0, 0, 0, 1, 1, 10, 2, 120, 1500},
		{"no landing away: no distance", "biplaza_de_escuela", 600, 3, 1, 1, 0, 0, 10, 0, 0, 3083},
	};
	for (const Caso& K : Casos)
	{
		EstadoDeVuelo& L = C->Vuelo;
		// L refers to the controller's own record, so this empties the logbook between rows;
		// without it the second entry would break the count of one below.
		L = EstadoDeVuelo{};
		L.Licencias = K.Licencias;
		C->Dinero = 100000;
		FVueloVivo V(*modelo_de_avion_por_clave(K.Tipo));
		V.aerodromo.Codigo = "LEAB";
		V.tiempo_de_vuelo = K.Segundos;
		V.leccion = K.Leccion;
		V.con_instructor = K.Instructor;
		V.ejercicio_aprobado = K.Aprobado;
		V.tomas = 2;
		V.tomas_fuera = K.TomasFuera;
		V.distancia_maxima = 120;
		G.AnotarVuelo(V);
		EXPECT_EQ(C->Dinero, 100000 - K.Importe) << K.Nombre;
		if (K.Minutos < 0)
		{
			EXPECT_TRUE(L.Asientos.empty()) << K.Nombre;
			continue;
		}
		ASSERT_EQ(L.Asientos.size(), 1u) << K.Nombre;
		const AsientoDeVuelo& A = L.Asientos[0];
		EXPECT_EQ(A.Minutos, K.Minutos) << K.Nombre;
		EXPECT_EQ(A.Papel, K.Papel) << K.Nombre;
		EXPECT_EQ(A.DistanciaKm, K.Km) << K.Nombre;
		EXPECT_EQ(A.Salida, "LEAB");
		EXPECT_EQ(A.Llegada, "LEAB");
		EXPECT_EQ(A.Leccion, K.Leccion > 0 ? K.Leccion : 0) << K.Nombre;
		EXPECT_TRUE(Av.Ultimo(*FString::Printf("Libro de vuelo: %d min, 2 tomas. Son %lld pts", K.Minutos, (long long)K.Importe))) << K.Nombre;
		EXPECT_EQ(L.LeccionesHechas, K.Leccion == 3 ? 8u : 0u) << K.Nombre;
	}
	// A licence is issued only for the course enrolled in, and paid for with what there is.
	EstadoDeVuelo& L = C->Vuelo;
	L = EstadoDeVuelo{};
	L.CursoMatriculado = 3;
	// 1000 pts do not cover this flight, yet the licence is issued and the money stops at 0
	// instead of going negative. Course 3 gives licence bit 1 << 3 = 8, and the enrolment stays.
	C->Dinero = 1000;
	FVueloVivo V(*modelo_de_avion_por_clave("planeador_biplaza"));
	V.tiempo_de_vuelo = 1200;
	V.leccion = -1;
	V.ejercicio_aprobado = 1;
	V.con_instructor = 1;
	G.AnotarVuelo(V);
	EXPECT_EQ(L.Licencias, 8);
	EXPECT_TRUE(Av.Hay("Licencia SPL expedida"));
	EXPECT_EQ(C->Dinero, 0);
	EXPECT_EQ(L.CursoMatriculado, 3);
}

TEST(AeroclubDelModo, TheClubsListAndEnrolment)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Controlador(M);
	ASSERT_NE(C, nullptr);
	Avisos Av;
	G.Dia = 0;
	G.Escuela();
	EXPECT_TRUE(Av.Hay("PPL(A): 45 h (25 de doble mando, 10 solo). Faltan 45 h, 25 de doble mando, 10 solo, 9 materias"));
	EXPECT_TRUE(Av.Hay("LAPL(A): todavia no existe (llega con la EASA en 2012)"));
	EXPECT_FALSE(Av.Hay("PPL(H)"));
	C->Dinero = 100000;
	G.Matricularse(FString("LAPL"));
	EXPECT_TRUE(Av.Ultimo("Esa licencia todavia no existe"));
	EXPECT_EQ(C->Dinero, 100000);
	EXPECT_EQ(C->Vuelo.CursoMatriculado, -1);
	G.Matricularse(FString("autogiro"));
	EXPECT_TRUE(Av.Ultimo("Matriculado en el curso de PPL(A): 60000 pts el teorico"));
	EXPECT_EQ(C->Dinero, 40000);
	EXPECT_EQ(C->Vuelo.CursoMatriculado, 1);
	// 1997 begins on day 158 and 2013 would begin 5844 days later, on day 6002, so day 6000 is
	// still in 2012. The fee is 60000 with 40000 left: enrolment goes through and the money stops
	// at 0.
	G.Dia = 6000;
	G.Matricularse(FString("lapl"));
	EXPECT_TRUE(Av.Ultimo("Matriculado en el curso de LAPL(A): 60000 pts el teorico"));
	EXPECT_EQ(C->Dinero, 0);
	EXPECT_EQ(C->Vuelo.CursoMatriculado, 0);
}

TEST(AeroclubDelModo, LessonsAndThePracticalExam)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Controlador(M);
	ASSERT_NE(C, nullptr);
	Avisos Av;
	G.Leccion();
	EXPECT_TRUE(Av.Ultimo("Primero hay que matricularse (mulvo.Matricularse)"));
	C->Vuelo.CursoMatriculado = 1;
	// Bits 1 to 12 set: the twelve lessons of the programme, with bit 0 unused because lessons
	// count from 1.
	C->Vuelo.LeccionesHechas = 0x1ffe;
	G.Leccion();
	EXPECT_TRUE(Av.Ultimo("Has hecho todo el programa: a sumar horas y al examen practico"));
	EXPECT_TRUE(G.VuelosVivos.empty());

	// Lesson 3 passed, 2 not: lesson 2, with the instructor.
	C->Vuelo.LeccionesHechas = (1u << 1) | (1u << 3);
	G.Leccion();
	FVueloVivo* V = G.VueloALosMandos();
	ASSERT_NE(V, nullptr) << *Av.Lineas.Last();
	EXPECT_EQ(V->tipo.Id, "biplaza_de_escuela");
	EXPECT_EQ(V->leccion, 2);
	EXPECT_EQ(V->clase_de_ejercicio, 1);
	EXPECT_EQ(V->con_instructor, 1);
	EXPECT_TRUE(Av.Ultimo("Leccion 2, Vuelo recto y nivelado. Instructor: Manten 2.500 pies"));
	// On the ground nothing is graded yet: the exercise waits for 1,500 ft.
	G.SupervisarEjercicio(*V, 0.1);
	EXPECT_FALSE(V->ejercicio.has_value());
	// The player has to leave first, since a second aircraft is refused while one is flown. With
	// no flight time nothing is logged.
	ASSERT_TRUE(G.BajarDelAvionALosMandos());

	// The exam is refused before the requirements; then graded on its first landing.
	G.ExamenPractico();
	EXPECT_TRUE(Av.Ultimo("Aun no puedes presentarte: mira mulvo.Escuela"));
	// These entries meet what the club asks for PPL(A): 1500 minutes are 25 hours with the
	// instructor, 1200 are 20 hours solo, 45 in all, and 0x1ff sets the bits of nine subjects.
	// push_back copies A, so changing it afterwards leaves the first entry alone.
	AsientoDeVuelo A;
	A.Aeronave = "biplaza_de_escuela";
	A.Minutos = 1500;
	C->Vuelo.Asientos.push_back(A);
	A.Papel = 1;
	A.Minutos = 1200;
	A.DistanciaKm = 280;
	A.TomasFuera = 2;
	C->Vuelo.Asientos.push_back(A);
	C->Vuelo.MateriasAprobadas = 0x1ff;
	G.ExamenPractico();
	V = G.VueloALosMandos();
	ASSERT_NE(V, nullptr) << *Av.Lineas.Last();
	EXPECT_TRUE(Av.Ultimo("Examinador: despega, haz el circuito y una toma en la zona"));
	EXPECT_EQ(V->leccion, -1);
	EXPECT_EQ(V->clase_de_ejercicio, 7);
	EXPECT_EQ(V->con_instructor, 1);
	Avion& Av2 = V->avion;
	// A landing is seen as a change from air to ground between two calls, so the order counts: the
	// first call creates the exercise, the second sees the aircraft airborne, and the third sees
	// it down and grades it.
	G.SupervisarEjercicio(*V, 0.1);
	ASSERT_TRUE(V->ejercicio.has_value());
	Av2.en_tierra = 0;
	G.SupervisarEjercicio(*V, 0.1);
	Av2.en_tierra = 1;
	Av2.velocidad_de_toma = 1.0;
	G.SupervisarEjercicio(*V, 0.1);
	EXPECT_TRUE(V->ejercicio_terminado);
	EXPECT_TRUE(V->ejercicio_aprobado);
	// 1 m/s is 196.85 ft/min, and the text drops the decimals.
	EXPECT_TRUE(Av.Ultimo("Examinador: Toma a 196 ft/min"));
	// Thirty minutes are set by hand so that leaving is billed like the exam rows of the first
	// test, 34250. Course 1 gives licence bit 1 << 1 = 2.
	V->tiempo_de_vuelo = 1800;
	C->Dinero = 50000;
	ASSERT_TRUE(G.BajarDelAvionALosMandos());
	EXPECT_TRUE(Av.Hay("Licencia PPL(A) expedida"));
	EXPECT_EQ(C->Vuelo.Licencias, 2);
	EXPECT_EQ(C->Dinero, 50000 - 34250);
}

TEST(AeroclubDelModo, TheoryExams)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Controlador(M);
	ASSERT_NE(C, nullptr);
	Avisos Av;
	C->Dinero = 10000;
	G.ExamenTeorico({});
	EXPECT_EQ(Av.Lineas.Num(), 0);
	G.ExamenTeorico(Palabras({"12"}));
	// A subject without answers only shows its questions, a heading and three lines, and charges
	// nothing. The number 12 is past the nine subjects and ends on Navegacion.
	ASSERT_EQ(Av.Lineas.Num(), 4);
	EXPECT_TRUE(Av.Lineas[0].Contains("Examen de Navegacion: 3 preguntas"));
	EXPECT_TRUE(Av.Lineas[1].Contains("1. Un grado de latitud son a) "));
	EXPECT_EQ(C->Dinero, 10000);
	// -3 ends on the first subject, index 0, and capital A counts as answer 0. The seed depends on
	// the day and the subject, so whether four a's pass is worked out with the same seed.
	G.ExamenTeorico(Palabras({"-3", "A", "A", "A", "A"}));
	const bool bCero = teorico_aprobado(0, std::vector<int32>{0, 0, 0, 0}, semilla_del_teorico(G.Dia, 0));
	EXPECT_TRUE(Av.Ultimo(bCero ? "Derecho aereo: aprobado" : "Derecho aereo: suspenso (hace falta el 75 %)"));
	EXPECT_EQ(C->Dinero, 7500);
	// The word meteo ends on the first subject too, and ESTUDIADO passes it without answers. Each
	// sitting costs 2500 pts, passed or failed: three take 10000 down to 2500.
	G.ExamenTeorico(Palabras({"meteo", "ESTUDIADO"}));
	EXPECT_TRUE(Av.Ultimo("Derecho aereo: aprobado"));
	EXPECT_EQ(C->Vuelo.MateriasAprobadas, 1u);
	G.ExamenTeorico(Palabras({"4", "a", "b"}));
	EXPECT_TRUE(Av.Ultimo("Principios de vuelo: suspenso (hace falta el 75 %)"));
	EXPECT_EQ(C->Vuelo.MateriasAprobadas, 1u);
	EXPECT_EQ(C->Dinero, 2500);
}

TEST(AeroclubDelModo, TheLogbookThroughTheSave)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	AMulvoPlayerController* C = Controlador(M);
	ASSERT_NE(C, nullptr);
	C->Dinero = 200000;
	G.Matricularse(FString("ulm"));
	FVueloVivo V(*modelo_de_avion_por_clave("ultraligero"));
	V.tiempo_de_vuelo = 2000;
	V.tomas = 3;
	V.tomas_fuera = 1;
	V.distancia_maxima = 43.987654;
	V.leccion = 2;
	V.ejercicio_aprobado = 1;
	V.aerodromo.Codigo = "LEQX";
	V.ultimo_aerodromo = FString("LEZZ");
	G.AnotarVuelo(V);
	C->Vuelo.MateriasAprobadas = 0x15;
	const EstadoDeVuelo Antes = C->Vuelo;
	ASSERT_EQ(Antes.Asientos.size(), 1u);
	EXPECT_EQ(Antes.Asientos[0].Llegada, "LEZZ");
	const std::string Texto = C->TextoDePartida().Utf8();
	// Emptied first, so what is compared below can come only from the text.
	C->Vuelo = EstadoDeVuelo{};
	ASSERT_TRUE(C->LeerPartida(Texto));
	EXPECT_EQ(C->Vuelo, Antes);
	const TArray<FString> Libro = G.InformeDelLibroDeVuelo();
	ASSERT_EQ(Libro.Num(), 2);
	EXPECT_EQ(Libro[0], FString("Libro de vuelo: 1 vuelos, 0 h 33 min, 3 tomas"));
}
