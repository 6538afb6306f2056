#pragma once
// Votes of the partners on what touches them: the accounts, dividends, growth, loans,
// capital increases, closing a business and removing the director.
#include "Empresas/empresa.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// Kinds: 0 accounts, 1 dividend of Importe, 2 grow, 3 another loan, 4 capital increase,
	// 5 close a loss-making business, 6 remove the director.
	struct MocionDeJunta
	{
		uint8_t Tipo = 0;
		int64_t Importe = 0;
	};

	struct VotoDeSocio
	{
		std::string Nombre;
		int32_t Peso = 0;  // per mille
		bool AFavor = false;
		std::string Motivo;
		friend bool operator==(const VotoDeSocio&, const VotoDeSocio&) = default;
	};

	struct ResultadoDeVotacion
	{
		std::vector<VotoDeSocio> Votos;  // the player first, then the partners in order
		int32_t AFavor = 0, EnContra = 0;  // per mille
		bool Aprobada = false;
	};

	// What the partners look at: loan debt over net worth, last closed result, loss years.
	struct SituacionDeJunta
	{
		double Endeudamiento = 0;
		int64_t UltimoResultado = 0;
		int32_t AniosEnPerdidas = 0;
	};

	SituacionDeJunta situacion_de_junta(const Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia);
	// A partner's vote by his profile (0 prudente, 1 ambicioso, 2 de la familia, 3 inversor), with his reason.
	bool voto_de_socio(uint8_t Perfil, const MocionDeJunta& Mocion, const SituacionDeJunta& Situacion, std::string& Motivo);
	// The player with his share, then every partner; passes with more than 500 per mille in favour.
	ResultadoDeVotacion votacion_de_junta(const Empresa& E, const EntornoDeEmpresa& Entorno, const MocionDeJunta& Mocion, int32_t Dia);
}
