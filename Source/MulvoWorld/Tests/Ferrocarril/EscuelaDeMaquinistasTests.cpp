#include "Ferrocarril/escuela_de_maquinistas.h"

#include <gtest/gtest.h>

using namespace mulvo::escena::ferrovia;

namespace
{
	// A licence holder with both practice quotas met, one step from the practical exam.
	EstadoDeMaquinista listo_para_el_examen()
	{
		EstadoDeMaquinista E;
		E.TeoricoAprobado = true;
		E.Titulos = 3;
		E.Ejercicios = 0x1FF;
		for (int I = 0; I < 5; ++I) E.Libro.push_back({0, "A a B", "tren", 20.0, 30, 90, true});
		return E;
	}

	AsientoDelMaquinista asiento(double Km, int32_t Nota) { return {3, "A a B", "tren", Km, 40, Nota, false}; }
}

TEST(EscuelaDeMaquinistas, TheTheoryExam)
{
	const std::vector<PreguntaDeExamen> P = preguntas_de_maquinista(semilla_del_examen(0));
	ASSERT_EQ(P.size(), 10u);
	std::vector<bool> Usada(14, false);
	for (const PreguntaDeExamen& Q : P)
	{
		EXPECT_FALSE(Usada[size_t(Q.Pregunta)]);
		Usada[size_t(Q.Pregunta)] = true;
		EXPECT_EQ(Q.Opciones[Q.Correcta], 0);
	}
	EXPECT_EQ(semilla_del_examen(3), semilla_del_examen(3));
	EXPECT_NE(semilla_del_examen(3), semilla_del_examen(4));

	const std::string Bien = respuestas_correctas(P);
	std::string Mayusculas = Bien;
	for (char& C : Mayusculas) C = char(C - 'a' + 'A');
	std::string Dos = Bien;
	Dos[0] = Dos[0] == 'a' ? 'b' : 'a';
	Dos[1] = Dos[1] == 'a' ? 'b' : 'a';
	std::string Tres = Dos;
	Tres[2] = 'x';
	struct Caso { std::string Respuesta; int32_t Aciertos; };
	const Caso Casos[] = {{Bien, 10}, {Mayusculas, 10}, {Bien.substr(0, 3), 3}, {Bien + "abcd", 10}, {Dos, 8}, {Tres, 7}, {"", 0}};
	for (const Caso& C : Casos) EXPECT_EQ(aciertos_del_examen(P, C.Respuesta), C.Aciertos) << C.Respuesta;

	EXPECT_EQ(texto_de_nota(8, 10, 1996), "Examen teorico: 8 de 10. Aprobado: Aptitud de la escuela de maquinistas");
	EXPECT_EQ(texto_de_nota(7, 10, 1996), "Examen teorico: 7 de 10. Suspenso: vuelve a estudiar el reglamento");
	EXPECT_EQ(texto_de_nota(9, 10, 2010), "Examen teorico: 9 de 10. Aprobado: Licencia de conduccion ferroviaria");
}

TEST(EscuelaDeMaquinistas, TheMarkOfAServiceByItsFaults)
{
	// One fault at a time from a clean service; every one of them is what nota_del_servicio takes off.
	struct Caso { const char* Falta; void (*Poner)(EvaluacionDeServicio&); int32_t Nota; };
	const Caso Casos[] = {
		{"none", [](EvaluacionDeServicio&) {}, 100},
		{"one ASFA emergency", [](EvaluacionDeServicio& E) { E.UrgenciasASFA = 1; }, 85},
		{"one dead-man emergency", [](EvaluacionDeServicio& E) { E.UrgenciasHombreMuerto = 1; }, 90},
		{"a stop passed", [](EvaluacionDeServicio& E) { E.PasadasSinParar = 1; }, 80},
		{"5 m of mean error is free", [](EvaluacionDeServicio& E) { E.ErrorMedio = 5.0; }, 100},
		{"1 min of delay is free", [](EvaluacionDeServicio& E) { E.Retraso = 1.0; }, 100},
		{"12 s of overspeed", [](EvaluacionDeServicio& E) { E.ExcesoDeVelocidad = 12.0; }, 94},
		{"a derailment", [](EvaluacionDeServicio& E) { E.Choques = 1; }, 70},
		{"never below 0", [](EvaluacionDeServicio& E) { E.UrgenciasASFA = 9; }, 0},
	};
	for (const Caso& C : Casos)
	{
		EvaluacionDeServicio E;
		C.Poner(E);
		EXPECT_EQ(nota_del_servicio(E), C.Nota) << C.Falta;
		EXPECT_EQ(E.Nota(), C.Nota) << C.Falta;
	}
}

TEST(EscuelaDeMaquinistas, MarksTitlesAndWhatIsMissing)
{
	EvaluacionDeServicio Ev;
	EXPECT_EQ(Ev.Nota(), 100);
	Ev.ErrorMedio = 9.0;  // -2
	Ev.Retraso = 2.0;     // -5
	Ev.Golpes = 1;        // -10
	EXPECT_EQ(Ev.Nota(), 83);
	Ev.Choques = 5;
	EXPECT_EQ(Ev.Nota(), 0);

	const EstadoDeMaquinista Nuevo;
	EXPECT_EQ(requisitos_de_titulo(Nuevo, 0), (std::vector<std::string>{"aprobar el examen teorico"}));
	EXPECT_EQ(requisitos_de_titulo(Nuevo, 1),
		(std::vector<std::string>{"la licencia", "el ejercicio Tomar los mandos", "el ejercicio Arrancar y parar", "el ejercicio Parada al punto",
			"el ejercicio Freno de urgencia", "el ejercicio Hombre muerto", "el ejercicio Enganche"}));
	EXPECT_EQ(requisitos_de_titulo(Nuevo, 2),
		(std::vector<std::string>{"la licencia", "el certificado A", "el ejercicio ASFA", "el ejercicio Puntualidad", "el ejercicio Servicio completo",
			"5 servicios de practicas", "100 km de practicas", "el examen practico (un servicio entero con 70 o mas)"}));
	EXPECT_EQ(ejercicio_de_maquinista(42).Nombre, "Servicio completo");
	EXPECT_EQ(nombre_de_titulo(2, 2010), "Certificado de conduccion, categoria B (linea)");
	EXPECT_EQ(texto_del_libro(Nuevo), "Libro del maquinista: 0 servicios, 0 km, 0 h 00 min; de practicas 0 servicios y 0 km");
	EXPECT_EQ(texto_del_libro(listo_para_el_examen()), "Libro del maquinista: 5 servicios, 100 km, 2 h 30 min; de practicas 5 servicios y 100 km");
}

TEST(EscuelaDeMaquinistas, DrivenServices)
{
	// Without the licence a service is logged as practice and passes nothing.
	EstadoDeMaquinista E;
	ResultadoDePracticas R;
	EvaluacionDeServicio Buena;
	Buena.Paradas = 3;
	Buena.AlPunto = 3;
	Buena.Enganches = 1;
	Buena.UrgenciasRearmadas = 1;
	evaluar_servicio(R, E, asiento(30.0, 100), Buena, true);
	EXPECT_TRUE(R.EjerciciosNuevos.empty());
	ASSERT_EQ(E.Libro.size(), 1u);
	EXPECT_TRUE(E.Libro[0].DePracticas);

	// With it, one complete service passes the shunting exercises and then the title.
	E.Titulos = 1;
	evaluar_servicio(R, E, asiento(30.0, 100), Buena, true);
	EXPECT_EQ(R.EjerciciosNuevos, (std::vector<uint8_t>{0, 1, 2, 3, 4, 6, 7, 8}));
	EXPECT_EQ(R.TitulosNuevos, (std::vector<uint8_t>{1}));
	// An incomplete one never passes 4, 6 or 7.
	EstadoDeMaquinista Otro;
	Otro.Titulos = 1;
	evaluar_servicio(R, Otro, asiento(30.0, 100), Buena, false);
	EXPECT_EQ(R.EjerciciosNuevos, (std::vector<uint8_t>{0, 1, 2, 3, 8}));
	EXPECT_FALSE(R.ExamenHecho);

	// A complete exam service with mark 95 and one ASFA emergency fails; the next one is an attempt too.
	EstadoDeMaquinista X = listo_para_el_examen();
	EvaluacionDeServicio Asfa;
	Asfa.UrgenciasASFA = 1;
	evaluar_servicio(R, X, asiento(10.0, 95), Asfa, true);
	EXPECT_TRUE(R.ExamenHecho);
	EXPECT_FALSE(R.ExamenAprobado);
	EXPECT_FALSE(X.Titulos & 4);
	evaluar_servicio(R, X, asiento(10.0, 95), EvaluacionDeServicio{}, true);
	EXPECT_TRUE(R.ExamenAprobado);
	EXPECT_EQ(R.TitulosNuevos, (std::vector<uint8_t>{2}));
	// Once the line title is held, services are still logged, not as practice, and no exam is taken.
	evaluar_servicio(R, X, asiento(10.0, 95), EvaluacionDeServicio{}, true);
	EXPECT_FALSE(R.ExamenHecho);
	EXPECT_FALSE(X.Libro.back().DePracticas);

	// The exam is not taken on the service that brings the practice kilometres to 100.
	EstadoDeMaquinista Y = listo_para_el_examen();
	Y.Libro.back().Kilometros = 5.0; // 85 km so far
	evaluar_servicio(R, Y, asiento(15.0, 100), EvaluacionDeServicio{}, true);
	EXPECT_FALSE(R.ExamenHecho);
	evaluar_servicio(R, Y, asiento(15.0, 100), EvaluacionDeServicio{}, true);
	EXPECT_TRUE(R.ExamenHecho);
	EXPECT_TRUE(R.ExamenAprobado);
}

TEST(EscuelaDeMaquinistas, MinutesAtTheControls)
{
	struct Caso { int32_t D0; double M0; int32_t D1; double M1; int32_t Minutos; };
	// A service across midnight counts the whole days between its start and its end.
	const Caso Casos[] = {{4, 600.0, 4, 640.4, 40}, {4, 600.0, 4, 640.5, 41}, {4, 1430.0, 5, 20.0, 30}, {4, 700.0, 4, 650.0, 0}, {4, 0.0, 6, 0.0, 2880}};
	for (const Caso& C : Casos) EXPECT_EQ(minutos_de_servicio(C.D0, C.M0, C.D1, C.M1), C.Minutos) << C.M0 << " " << C.M1;
}

TEST(EscuelaDeMaquinistas, TheInstructor)
{
	EstadoDeConduccion C;
	C.VelocidadMaxima = 30.0;
	C.Deceleracion = 1.0;
	struct Caso { double V; int32_t Traccion, Freno; bool Asfa, Hombre, Listo; double D; uint8_t Consejo; };
	const Caso Casos[] = {
		{10, 0, 0, true, true, false, 0, 1},
		{10, 0, 0, false, true, false, 0, 2},
		{20, 0, 0, false, false, false, 100, 3}, // sqrt(160) + 1 < 20
		{20, 0, 4, false, false, false, 100, 0}, // braking hard already
		{32, 0, 0, false, false, false, 0, 4},
		{0, 0, 5, false, false, true, 0, 5},
		{29.5, 10, 0, false, false, false, 0, 6},
		{10, 5, 0, false, false, false, 0, 0},
	};
	for (const Caso& K : Casos)
	{
		C.Velocidad = K.V;
		C.PuntoDeTraccion = K.Traccion;
		C.PuntoDeFreno = K.Freno;
		C.AsfaPendiente = K.Asfa;
		C.HombreMuertoPendiente = K.Hombre;
		EXPECT_EQ(consejo_del_instructor(C, K.D, K.Listo), K.Consejo) << K.V;
	}
	EXPECT_EQ(texto_de_consejo(4), "El instructor: vas por encima de la maxima, quita traccion");

	// Said at once, again after a little more than 10 s while it lasts, and each time it changes.
	InstructorDeMaquinista I;
	EXPECT_TRUE(I.Paso(0.1f, 4));
	EXPECT_FALSE(I.Paso(5.f, 4));
	EXPECT_FALSE(I.Paso(5.f, 4));
	EXPECT_TRUE(I.Paso(0.5f, 4));
	EXPECT_TRUE(I.Paso(0.1f, 5));
	EXPECT_TRUE(I.Paso(0.1f, 4));
	EXPECT_FALSE(I.Paso(0.1f, 0));
	EXPECT_TRUE(I.Paso(0.1f, 4));
}
