/*
 * Builds one display sentence for each of the leading technologies, telling from the simulated
 * market whether, and in which year, a company sells it.
 */
#include "Edificios/tecnologias.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	std::string linea_de_mercado(const Tecnologia& T, const RegistroDelCurso& Curso, int32_t Hoy)
	{
		const ResultadoDeMercado R = mercado_de_tecnologia(T, Curso, OpcionesDeMercado{1.0, 0.0, false});
		std::string S(T.nombre);
		// A negative sale day marks a technology that never reaches the market, so its year is not
		// read.
		if (R.dia_de_venta < 0) return S + ": no llega: nadie la compra lo bastante para que una empresa la venda";
		char Ano[48];
		std::snprintf(Ano, sizeof Ano, "%s %.1f", Hoy < R.dia_de_venta ? "llegaria hacia" : "se vende desde", R.ano_de_venta);
		return S + ": " + Ano;
	}

	std::vector<std::string> lineas_de_mercado(const RegistroDelCurso& Curso, int32_t Hoy)
	{
		std::vector<std::string> L;
		const std::vector<Tecnologia>& T = tecnologias();
		// The smaller bound stops the loop at a shorter list.
		for (size_t I = 0; I < std::min(T.size(), TecnologiasDeLasDosPrimerasTablas); ++I) L.push_back(linea_de_mercado(T[I], Curso, Hoy));
		return L;
	}
}
