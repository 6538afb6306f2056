#pragma once
// Hiring: the recruitment channels, the candidates an offer brings (all drawn from the
// offer's seed), the interview and the candidate's answer to a contract. Publishing,
// hiring and dismissing are methods of Empresa.
#include "Empresas/empresa.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct CanalDeEmpleo
	{
		uint64_t Codigo;
		std::string_view Nombre;
		int32_t DesdeAnio;      // first year it exists
		int32_t Precio;         // 1996 pts
		double Alcance;         // candidates at best
		int32_t DiasDeLlegada;  // days over which they turn up
		uint8_t Cualificado;    // reaches qualified people too
	};
	std::span<const CanalDeEmpleo> canales_de_empleo();  // CanalesDeEmpleo rows
	// The channel as the texts of that year name it; empty for a channel outside the table.
	std::string texto_de_canal(uint8_t Canal, int32_t Anio);
	// What publishing costs: a consultancy more than two monthly wages, a free channel nothing.
	int64_t coste_de_canal(uint8_t Canal, int64_t Salario, int32_t Anio);

	struct Aspirante
	{
		uint64_t Id = 0;              // the person's seed
		std::string Nombre;
		bool Mujer = false;
		int32_t Edad = 0;             // 19-58
		int32_t Experiencia = 0;      // years
		uint8_t Estudios = 0;         // 0-3
		uint8_t Talento = 0;          // 5-99
		uint8_t Actitud = 0;          // 5-99
		int64_t SalarioPedido = 0;    // gross a month
		int32_t DiaDeLlegada = 0;
		friend bool operator==(const Aspirante&, const Aspirante&) = default;
	};

	// Candidate number I of the offer.
	Aspirante aspirante_de_oferta(const OfertaDeEmpleo& O, int32_t I, int32_t Anio);
	// Those who have turned up by that day and still count, in number order.
	std::vector<Aspirante> aspirantes_llegados(const OfertaDeEmpleo& O, double Paro, int32_t Dia, int32_t Anio);

	struct Entrevista
	{
		::mulvo::escena::Aspirante Aspirante;
		uint8_t Preguntas = 0;        // bit i: question i asked
		int32_t TalentoVisto = 0;
		int32_t MargenDeTalento = 0;
		int32_t ActitudVista = 0;
		int32_t MargenDeActitud = 0;
		bool SalarioConocido = false;
		std::vector<std::string> Dialogo;

		// Question 0-5: the answer, also added to the dialogue; the estimates narrow. The year is the money text's.
		std::string Preguntar(uint8_t Pregunta, int32_t Anio);
	};
	Entrevista empezar_entrevista(const Aspirante& A);
	// Narrows an estimate to the new margin around the true value; never widens it.
	void afinar_estimacion(int32_t& Estimacion, int32_t& Margen, int32_t Verdadero, int32_t NuevoMargen, uint64_t Semilla);

	struct RespuestaDeAspirante
	{
		bool Acepta = false;
		int64_t Contraoferta = 0;     // 0 none
		std::string Texto;
	};
	RespuestaDeAspirante respuesta_del_aspirante(const Aspirante& A, int64_t Salario, bool Indefinido, int32_t Anio);
}
