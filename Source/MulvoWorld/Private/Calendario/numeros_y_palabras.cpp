/*
 * Small text helpers that turn numbers and category codes into the words and figures shown to the
 * player, without keeping any state.
 */
#include "Calendario/numeros_y_palabras.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	std::string numero_con_ceros(double Valor, int32_t Ancho)
	{
		// NaN is the one value unequal to itself and becomes 0. Negatives also give 0, and the
		// upper limit keeps the cast within int64_t.
		const double V = std::round(std::clamp(Valor == Valor ? Valor : 0.0, 0.0, 9.2e18));
		std::string T = std::to_string(int64_t(V));
		// Pads but does not cut: 7 at width 3 gives "007", and 1234 stays whole.
		if (int64_t(T.size()) < int64_t(Ancho)) T.insert(0, size_t(Ancho) - T.size(), '0');
		return T;
	}

	std::string linea_de_salidas(int32_t Minuto, const std::string& Primero, const std::string& Segundo)
	{
		char Hora[32];
		std::snprintf(Hora, sizeof Hora, "%02d:%02d", (Minuto / 60) - (Minuto / 1440) * 24, Minuto % 60);
		return std::string(Hora) + "  " + Primero + "  " + Segundo;
	}

	std::string_view de_que_vive(uint8_t Tipo)
	{
		switch (Tipo)
		{
		case 0: return "de la huerta";
		case 1: return "del secano";
		case 2: return "del ganado";
		case 3: return "del mar y del turismo";
		case 4: return "de la industria";
		case 5: return "del comercio y los servicios";
		default: return "";
		}
	}

	std::string cuenta_de(int64_t Cuantos, std::string_view Singular, std::string_view Plural)
	{
		// Only exactly 1 takes the singular, so 0 takes the plural.
		return std::to_string(Cuantos) + " " + std::string(Cuantos == 1 ? Singular : Plural);
	}

	std::string_view clase_de_municipio(uint64_t Clase)
	{
		switch (Clase)
		{
		case 0: return "aldea";
		case 1: return "villa";
		case 2: return "ciudad";
		default: return "gran ciudad";
		}
	}
}
