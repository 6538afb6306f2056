#pragma once
// The flying club: the syllabus of twelve lessons, the graded exercise of a lesson or of the
// practical exam, the logbook entry and the bill of a flight, and the texts of the club's list
// of licences and of the logbook.
#include "Aviacion/velocidades.h"
#include "Geo/diferencia_angular.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct AsientoDeVuelo;
	struct EstadoDeVuelo;
}

namespace mulvo::escena::aviacion
{
	struct Avion;

	struct LeccionDeVuelo
	{
		int32_t Numero = 0;
		std::string_view Titulo;
		std::string_view Consigna; // the instructor's words
		uint8_t TipoDeEjercicio = 0;
		bool Solo = false;
		int32_t Minutos = 0;       // planned length
	};

	// The twelve lessons in teaching order.
	std::span<const LeccionDeVuelo> programa_de_vuelo();
	// The first lesson whose bit is clear in the lessons passed; null when all are.
	const LeccionDeVuelo* siguiente_leccion(uint32_t LeccionesHechas);

	// Exercise kinds: 0 familiarisation, 1 straight and level, 2 climb, 3 descent, 4 turn at 30
	// degrees, 5 slow flight, 6 stall, 7 take-off and circuit, 8 first solo, 9 steep turn at 45
	// degrees, 10 navigation. 7, 8 and 10 are graded on the landing.
	struct Ejercicio
	{
		uint8_t Tipo = 0;
		Velocidades Referencias;       // m/s
		double AltitudObjetivo = 0;    // ft, to the nearest 100
		double RumboObjetivo = 0;      // degrees
		bool Empezado = false, Hecho = false, Fallado = false;
		std::string Resultado;
		double TiempoTotal = 0;
		double TiempoEnTolerancia = 0;
		double AltitudInicial = 0;     // ft
		double AltitudMinima = 1e9;    // ft
		double GiroAcumulado = 0;      // degrees
		double UltimoRumbo = 0;        // degrees
		bool EnPerdida = false, HaVolado = false, EnTierraAntes = true;

		// Set up on the aircraft's state at that heading (degrees).
		Ejercicio(uint8_t Tipo, const Velocidades& Referencias, const Avion& A, double Rumbo);
		// One step of dt seconds; nothing once passed or failed.
		void Evaluar(const Avion& A, double Rumbo, double Dt);
	};

	// Whether the exercise of that kind waits until the aircraft is up (1,500 ft above the ground).
	constexpr bool ejercicio_en_altura(int32_t Tipo) { return Tipo != 7 && Tipo != 8 && Tipo != 10; }
	inline constexpr double AlturaDelEjercicio = 457.2; // m

	// The LAPL(A) exists from this day of the game on.
	bool existe_lapl(int32_t Dia);
	// The course of an enrolment word (any case): 0 "lapl" (-1 before it exists), 2 "ulm",
	// 3 "planeador", 1 any other.
	int32_t curso_de_palabra(std::string_view Palabra, int32_t Dia);

	// Counted seconds as logbook minutes, to the nearest (halves up).
	int32_t minutos_de_vuelo(double Segundos);
	// Pesetas an hour of the aircraft type.
	int64_t tarifa_por_hora(std::string_view ClaveDeAvion);
	// The bill of a flight: the hour's rate (3,500 more with an instructor or examiner) for the
	// minutes, truncated, and 25,000 for the practical exam.
	int64_t importe_del_vuelo(std::string_view ClaveDeAvion, int32_t Minutos, bool ConInstructor, bool Examen);

	inline constexpr int64_t MatriculaDelCurso = 60000;

	// The club's list of licences, one line each (the helicopter licence is not offered).
	std::vector<std::string> lineas_de_escuela(const EstadoDeVuelo& Libro, int32_t Dia);
	// The logbook's totals line and its last five entries, newest last.
	std::vector<std::string> lineas_del_libro(const EstadoDeVuelo& Libro);
}
