#pragma once
// Loans: the year's reference rate, the bank that serves a year, the instalment of a
// loan, and the branch manager's answer to a request. Signing is Empresa::FirmarPrestamo.
#include "Empresas/empresa.h"

#include <cstdint>
#include <string>

namespace mulvo::escena
{
	// The year's average interbank rate in hundredths of a percent (1996-2026; 1100 before, 220 after).
	int32_t TipoDeReferencia(int32_t Anio);

	// The bank row that exists in that year: successors followed, four steps at most. A row outside
	// the table is returned as it is (no bank serves it).
	uint8_t banco_vigente(uint8_t Banco, int32_t Anio);

	// Monthly instalment of a French-amortisation loan; the whole principal under one month.
	int64_t cuota_de_prestamo(int64_t Principal, int32_t InteresCentesimas, int32_t Meses);

	struct SolicitudDePrestamo
	{
		int64_t Importe = 0;             // principal asked for
		int32_t PlazoMeses = 0;
		int64_t Proyecto = 0;            // what the loan pays for, in all
		int64_t Entrada = 0;             // own money put into it
		int64_t IngresosDelTitular = 0;  // the owner's monthly income from a job
		int64_t Garantia = 0;            // the owner's goods that could back it
		int64_t GananciaPrevista = 0;    // the project's expected monthly profit
	};

	struct DecisionDelBanco
	{
		bool Concedido = false;
		int32_t InteresCentesimas = 0;
		int64_t Cuota = 0;
		int64_t Principal = 0;
		bool ConAval = false;            // against the owner's personal guarantee
		std::string Respuesta;           // the manager's sentence
		friend bool operator==(const DecisionDelBanco&, const DecisionDelBanco&) = default;
	};

	// What the branch manager of bank row Banco answers in that year. Changes nothing.
	DecisionDelBanco decision_del_banco(const Empresa& E, const SolicitudDePrestamo& S, uint8_t Banco, int32_t Anio);
}
