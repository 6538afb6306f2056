#pragma once
// The flying club's theory: nine subjects, the bank of 28 questions (the right answer stored
// first), the order in which a day shows the answers, and the marking of an attempt.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct PreguntaDeExamen
	{
		int32_t Materia = 0;
		std::string_view Pregunta;
		std::array<std::string_view, 4> Respuestas; // the right one first
		int32_t Correcta = 0;
	};

	inline constexpr int32_t NumeroDeMaterias = 9;
	inline constexpr std::string_view MateriasDeTeoria[NumeroDeMaterias] = {"Derecho aereo", "Factores humanos", "Meteorologia",
		"Comunicaciones", "Principios de vuelo", "Procedimientos operacionales", "Performance y planificacion",
		"Conocimiento general de la aeronave", "Navegacion"};
	inline constexpr int64_t TasaDelTeorico = 2500;

	std::span<const PreguntaDeExamen> banco_de_preguntas();
	// Bank positions of the subject's questions, in bank order (none for a subject out of range).
	std::vector<int32_t> preguntas_de_materia(int32_t Materia);
	// Display position p (a to d) shows stored answer Orden[p].
	std::array<int32_t, 4> orden_de_respuestas(int32_t Posicion, uint64_t Semilla);

	// The subject of the command's first word: an integer (no digits read 0) clamped to 0..8.
	int32_t materia_de_texto(std::string_view Texto);
	// The seed of a subject's answer order on a game day.
	uint64_t semilla_del_teorico(int32_t Dia, int32_t Materia);
	// One answer: "a" to "d" (lower case) 0 to 3, anything else read as an integer.
	int32_t respuesta_de_texto(std::string_view Texto);
	// The display positions that show each question's right answer.
	std::vector<int32_t> respuestas_estudiadas(int32_t Materia, uint64_t Semilla);
	// Passed: one answer per question, at least one question, and three right of four.
	bool teorico_aprobado(int32_t Materia, std::span<const int32_t> Respuestas, uint64_t Semilla);
}
