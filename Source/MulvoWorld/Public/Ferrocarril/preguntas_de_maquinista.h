#pragma once
// The texts of the driver school's theory exam: fourteen questions with four
// options each, option 0 the right one.
#include "Ferrocarril/escuela_de_maquinistas.h"

#include <string>
#include <string_view>

namespace mulvo::escena::ferrovia
{
	inline constexpr int32_t PreguntasEscritas = 14;
	std::string_view enunciado_de_pregunta(int64_t Pregunta);
	std::string_view opcion_de_pregunta(int64_t Pregunta, int64_t Opcion);
	// "<k>. <question> a) ... b) ... c) ... d) ...", the options in the order drawn; k counts from 1.
	std::string texto_de_pregunta(const PreguntaDeExamen& P, int32_t K);
}
