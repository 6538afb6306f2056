// The flying club as the game mode runs it: the logbook entry and the bill of every flight the
// player flies, the list of licences, the enrolment, the lessons and the practical exam with
// their graded exercise, and the theory exams.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/helicoptero_vivo.h"
#include "Escena/vuelo_vivo.h"

#include "Aviacion/atmosfera.h"
#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/escuela_de_vuelo.h"
#include "Aviacion/preguntas_de_vuelo.h"
#include "Aviacion/progreso_de_licencia.h"
#include "Consola/argumentos.h"
#include "Hogar/MulvoPlayerController.h"
#include "Partida/secciones_de_partida.h"

#include <cmath>
#include <string>
#include <vector>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// Flights, enrolments and theory exams are all charged under this one expense code.
	constexpr uint8 GastoDeLaEscuela = 9;

	// The bill of a logged flight, told with the entry's figures; the entry and the fee are in the
	// running save at once, so quitting now loses neither.
	void cobrar_el_vuelo(AMulvoPlayerController* C, const AsientoDeVuelo& A, int64 Importe)
	{
		// The caller must already have added the entry to the logbook, and any lesson or licence
		// earned, because the save below writes the state as it stands.
		C->Pagar(GastoDeLaEscuela, Importe);
		C->Avisar(FString::Printf("Libro de vuelo: %d min, %d tomas. Son %lld pts", A.Minutos, A.Tomas, (long long)Importe));
		C->GuardarPartidaLocal();
	}
}

void AMulvoPrimeraEscenaGameMode::AnotarVuelo(FVueloVivo& V)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	// Under a minute in the air nothing is logged or billed, and the time already counted is kept.
	if (!C || V.tiempo_de_vuelo < 60.0) return;
	EstadoDeVuelo& Libro = C->Vuelo;
	AsientoDeVuelo A;
	A.Dia = Dia;
	A.Aeronave = std::string(V.tipo.Id);
	A.Salida = V.aerodromo.Codigo;
	// With no aerodrome recorded at a touch-down, the flight is entered as ending where it began.
	A.Llegada = V.ultimo_aerodromo.IsEmpty() ? A.Salida : std::string(*V.ultimo_aerodromo);
	A.Minutos = minutos_de_vuelo(V.tiempo_de_vuelo);
	// 0 is a flight with the instructor, 2 a flight by the holder of at least one licence, and 1 a
	// flight by a pilot with none.
	A.Papel = V.con_instructor ? 0 : Libro.Licencias != 0 ? 2 : 1;
	A.Tomas = V.tomas;
	// In the tenths the save keeps, so that a saved logbook reads back as it was.
	A.DistanciaKm = V.tomas_fuera > 0 ? std::trunc(V.distancia_maxima * 10.0) * 0.1 : 0.0;
	A.TomasFuera = V.tomas_fuera;
	// A practical exam carries lesson -1 and is entered as 0, the same as a flight without a
	// lesson.
	A.Leccion = V.leccion > 0 ? V.leccion : 0;
	Libro.Asientos.push_back(A);
	// Bit n stands for lesson n, so passing lesson 3 sets the value 8. The upper bound keeps the
	// shift within the 32 bits of the mask.
	if (V.leccion > 0 && V.leccion < 32 && V.ejercicio_aprobado) Libro.Lecciones() |= 1u << V.leccion;
	// A negative lesson marks the practical exam. The course must lie between 0 and 7 because the
	// licences are bits of a uint8: course 2 sets the value 4.
	if (V.leccion < 0 && V.ejercicio_aprobado && Libro.CursoDeLicencia() >= 0 && Libro.CursoDeLicencia() < 8)
	{
		Libro.Licencias |= uint8(1u << Libro.CursoDeLicencia());
		AvisarAlJugador(C, FString::Printf("Licencia %s expedida", std::string(licencia(uint8(Libro.CursoDeLicencia())).Nombre).c_str()));
	}
	// Billing comes after the lesson and licence bits are set, since it also saves the game;
	// billed earlier, a pass could be missing from that save.
	cobrar_el_vuelo(C, A, importe_del_vuelo(A.Aeronave, A.Minutos, V.con_instructor != 0, V.leccion < 0));
	// Told once: leaving the aircraft again finds nothing more to log.
	V.tiempo_de_vuelo = 0;
}

void AMulvoPrimeraEscenaGameMode::AnotarVueloDeHelicoptero(FHelicopteroVivo& H)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || !H.estado || H.tiempo_de_vuelo < 60.0) return;
	EstadoDeVuelo& Libro = C->Vuelo;
	AsientoDeVuelo A;
	A.Dia = Dia;
	A.Aeronave = std::string(H.estado->tipo.Clave);
	A.Salida = H.aerodromo.Codigo;
	// Where it was set down: the nearest aerodrome within 3 km, else where it left from.
	A.Llegada = A.Salida;
	// Distances are in millimetres, so this is the 3 km limit. It shrinks with every closer
	// aerodrome, which leaves the nearest one as the arrival.
	double Mejor = 3000000.0;
	const double X = H.XMm(), Y = H.YMm();
	for (const Aerodromo& Ad : AerodromosCerca(std::llround(X), std::llround(Y), 5))
		if (const double D = std::hypot(Ad.X - X, Ad.Y - Y); D < Mejor)
		{
			Mejor = D;
			A.Llegada = Ad.Codigo;
		}
	A.Minutos = minutos_de_vuelo(H.tiempo_de_vuelo);
	A.Papel = Libro.Licencias != 0 ? 2 : 1;
	A.Tomas = H.tomas;
	Libro.Asientos.push_back(A);
	cobrar_el_vuelo(C, A, importe_del_vuelo(A.Aeronave, A.Minutos, false, false));
	// Clearing the time stops a second call from logging the same flight, and the next one counts
	// its touch-downs from zero.
	H.tiempo_de_vuelo = 0;
	H.tomas = 0;
}

void AMulvoPrimeraEscenaGameMode::Escuela()
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C) return;
	for (const std::string& L : lineas_de_escuela(C->Vuelo, Dia)) AvisarAlJugador(C, FString(L));
}

void AMulvoPrimeraEscenaGameMode::Matricularse(const FString& Palabra)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C) return;
	const int32 Curso = curso_de_palabra(std::string(*Palabra), Dia);
	// The day is part of the lookup, so a negative result also covers a licence that does not
	// exist yet on that date.
	if (Curso < 0)
	{
		AvisarAlJugador(C, FString("Esa licencia todavia no existe"));
		return;
	}
	// An enrolment already held is not paid for again.
	if (C->Vuelo.CursoDeLicencia() == Curso)
	{
		AvisarAlJugador(C, FString::Printf("Ya estas matriculado en el curso de %s", std::string(licencia(uint8(Curso)).Nombre).c_str()));
		return;
	}
	// A new course replaces the one held. The lessons and theory subjects already passed are not
	// touched here.
	C->Vuelo.CursoDeLicencia() = Curso;
	C->Pagar(GastoDeLaEscuela, MatriculaDelCurso);
	C->GuardarPartidaLocal();
	AvisarAlJugador(C, FString::Printf("Matriculado en el curso de %s: %lld pts el teorico", std::string(licencia(uint8(Curso)).Nombre).c_str(),
		(long long)MatriculaDelCurso));
}

void AMulvoPrimeraEscenaGameMode::Leccion()
{
	AMulvoPlayerController* C = ControladorDelJugador();
	// The controller may be null in this branch, so the message goes through the game mode rather
	// than through C.
	if (!C || C->Vuelo.CursoMatriculado < 0)
	{
		avisar_al_jugador(this, FString("Primero hay que matricularse (mulvo.Matricularse)"));
		return;
	}
	const LeccionDeVuelo* L = siguiente_leccion(C->Vuelo.LeccionesHechas);
	if (!L)
	{
		AvisarAlJugador(C, FString("Has hecho todo el programa: a sumar horas y al examen practico"));
		return;
	}
	TArray<FString> Tipo;
	Tipo.Add(FString(std::string(licencia(uint8(C->Vuelo.CursoMatriculado)).TipoDeAeronave).c_str()));
	// The instructor comes along unless the lesson is solo. If the flight cannot begin, the method
	// ends here without marking anything.
	if (!Pilotar(Tipo, !L->Solo)) return;
	FVueloVivo* V = VueloALosMandos();
	if (!V) return;
	// The lesson is written on the flight, not in the logbook: SupervisarEjercicio reads the
	// exercise from it, and AnotarVuelo credits the lesson when the flight is logged.
	V->leccion = L->Numero;
	V->clase_de_ejercicio = L->TipoDeEjercicio;
	// The familiarisation is flown by the instructor: a take-off and a climb above the exercise's height,
	// on a wide circuit, and the controls handed over in the cruise.
	if (L->TipoDeEjercicio == 0 && !L->Solo)
	{
		PilotoDeTrafico& P = V->piloto;
		// The circuit is set 150 above the exercise's height, so that the climb is sure to aim
		// past the threshold at which ActualizarVueloALosMandos hands over the controls.
		P.ruta = circuito_de_trafico(P.pista, P.velocidades, AlturaDelEjercicio + 150.0, 3000.0, 1);
		P.punto_actual = 0;
		P.aterriza = 0;
		P.fase = FaseDeVuelo::CarreraDeDespegue;
		// The accumulated corrections are cleared, or the take-off run would start with control
		// offsets left from an earlier phase.
		P.consignas.integral_de_cabeceo = P.consignas.integral_de_gases = P.consignas.integral_vertical = P.consignas.integral_de_velocidad = 0;
		V->instructor_a_los_mandos = 1;
	}
	AvisarAlJugador(C, FString::Printf("Leccion %d, %s. Instructor: %s", L->Numero, std::string(L->Titulo).c_str(), std::string(L->Consigna).c_str()));
}

void AMulvoPrimeraEscenaGameMode::ExamenPractico()
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C) return;
	if (C->Vuelo.CursoMatriculado < 0) return AvisarAlJugador(C, FString("No estas matriculado en ninguna licencia: mulvo.Matricularse ppl"));
	const uint8 Curso = uint8(C->Vuelo.CursoMatriculado);
	if (!progreso_de_licencia(C->Vuelo, Curso).Listo)
	{
		AvisarAlJugador(C, FString("Aun no puedes presentarte: mira mulvo.Escuela"));
		return;
	}
	TArray<FString> Tipo;
	Tipo.Add(FString(std::string(licencia(Curso).TipoDeAeronave).c_str()));
	if (!Pilotar(Tipo, true)) return;
	FVueloVivo* V = VueloALosMandos();
	if (!V) return;
	// The value -1 is what makes this an exam: AnotarVuelo then grants the licence and bills it as
	// one, and the verdict is spoken by the examiner.
	V->leccion = -1;
	V->clase_de_ejercicio = 7;
	AvisarAlJugador(C, FString("Examinador: despega, haz el circuito y una toma en la zona"));
}

// Called on every frame of the flight. The exercise is created late: one flown at height waits for
// the climb, then takes its targets from the aircraft's state at that moment. Once there is a
// verdict, later calls do nothing.
void AMulvoPrimeraEscenaGameMode::SupervisarEjercicio(FVueloVivo& V, double Dt)
{
	if (V.clase_de_ejercicio < 0 || V.ejercicio_terminado) return;
	const double Rumbo = rumbo_en_grados(V.avion.actitud.Rumbo());
	if (!V.ejercicio)
	{
		const bool bEnAltura = ejercicio_en_altura(V.clase_de_ejercicio);
		if (bEnAltura && V.AlturaSobreElSuelo() < AlturaDelEjercicio) return;
		V.ejercicio.emplace(uint8(V.clase_de_ejercicio), V.piloto.velocidades, V.avion, Rumbo);
		if (bEnAltura)
			avisar_al_jugador(this, FString::Printf("Instructor: ahora, a %.0f pies y rumbo %03.0f", V.ejercicio->AltitudObjetivo, V.ejercicio->RumboObjetivo));
	}
	Ejercicio& E = *V.ejercicio;
	E.Evaluar(V.avion, Rumbo, Dt);
	if (!E.Hecho && !E.Fallado) return;
	V.ejercicio_terminado = 1;
	// Only the verdict is kept here; the lesson or licence is credited when AnotarVuelo logs the
	// flight.
	V.ejercicio_aprobado = E.Hecho ? 1 : 0;
	avisar_al_jugador(this, FString::Printf("%s: %s", V.leccion < 0 ? "Examinador" : "Instructor", E.Resultado.c_str()));
}

// With the subject alone it lists the questions, free of charge; with more arguments it charges
// the fee and grades the answers.
void AMulvoPrimeraEscenaGameMode::ExamenTeorico(const TArray<FString>& Args)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || Args.Num() == 0) return;
	const int32 Materia = materia_de_texto(std::string(*Args[0]));
	const std::vector<int32> Preguntas = preguntas_de_materia(Materia);
	// The seed comes from the day and the subject, so answers given later the same day are graded
	// against the order in which they were listed.
	const uint64 Semilla = semilla_del_teorico(Dia, Materia);
	const std::string Nombre(MateriasDeTeoria[Materia]);
	if (Args.Num() == 1)
	{
		AvisarAlJugador(C, FString::Printf("Examen de %s: %d preguntas", Nombre.c_str(), int32(Preguntas.size())));
		const auto Banco = banco_de_preguntas();
		for (size_t K = 0; K < Preguntas.size(); ++K)
		{
			const PreguntaDeExamen& P = Banco[size_t(Preguntas[K])];
			// Letters follow the shuffled order, not the stored one: with the order 2, 0, 3, 1,
			// the letter a shows stored answer 2.
			const std::array<int32, 4> Orden = orden_de_respuestas(Preguntas[K], Semilla);
			std::string Texto = std::to_string(K + 1) + ". " + std::string(P.Pregunta);
			for (size_t D = 0; D < 4; ++D) Texto += std::string(D == 0 ? " " : "; ") + char('a' + D) + ") " + std::string(P.Respuestas[size_t(Orden[D])]);
			AvisarAlJugador(C, FString(Texto));
		}
		return;
	}
	std::vector<int32> Respuestas;
	if (Args[1].Equals(FString("estudiado"), ESearchCase::IgnoreCase) && !Preguntas.empty())
		Respuestas = respuestas_estudiadas(Materia, Semilla);
	else
		for (int32 K = 1; K < Args.Num(); ++K) Respuestas.push_back(respuesta_de_texto(std::string(*Args[K])));
	// The fee is taken before grading, so a failed exam costs the same as a pass.
	C->Pagar(GastoDeLaEscuela, TasaDelTeorico);
	const bool bAprobado = teorico_aprobado(Materia, Respuestas, Semilla);
	// One bit for each subject, so passing the same one again changes nothing.
	if (bAprobado) C->Vuelo.MateriasAprobadas |= 1u << Materia;
	C->GuardarPartidaLocal();
	AvisarAlJugador(C, FString::Printf("%s: %s", Nombre.c_str(), bAprobado ? "aprobado" : "suspenso (hace falta el 75 %)"));
}

// Without a player controller the report is an empty list.
TArray<FString> AMulvoPrimeraEscenaGameMode::InformeDelLibroDeVuelo() const
{
	TArray<FString> Lineas;
	if (const AMulvoPlayerController* C = ControladorDelJugador())
		for (const std::string& L : lineas_del_libro(C->Vuelo)) Lineas.Add(FString(L));
	return Lineas;
}
