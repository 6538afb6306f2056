#pragma once
// The seeded course of one game. What is here so far is its start: the start
// kind, the course seed and the start date that the calendar counts from.
#include <cstdint>

namespace mulvo::escena
{
	struct Curso
	{
		uint8_t Modo = 0;
		uint64_t Semilla = 0;
		int32_t AnoInicial = 1996;
		int32_t MesInicial = 1; // 1-12
		int32_t DiaInicial = 1; // 1-31
	};
}
