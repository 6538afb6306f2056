// The player's own company as his life record holds it: the company record with the operations his
// company panel's keys call, in the panel's own terms (a study of a loan, a business closed or
// transferred, an office rented, a day of the company run), each one the company's own operation.
#pragma once

#include "Empresas/banco_de_empresa.h"
#include "Empresas/empresa.h"
#include "Empresas/junta_de_empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/personal_de_empresa.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// One event of the player's company as the panel posts it: its day, kind, text and amount.
	struct NoticiaDeEmpresa : SucesoDeEmpresa
	{
	};

	struct EmpresaDelJugador : Empresa
	{
		EmpresaDelJugador() = default;
		EmpresaDelJugador(const Empresa& E) : Empresa(E) {}

		// In insolvency proceedings: the liquidation has run.
		bool& EnConcurso() { return Liquidada; }
		bool EnConcurso() const { return Liquidada; }
		std::vector<NegocioDeEmpresa>& NegociosPropios() { return Negocios; }
		const std::vector<NegocioDeEmpresa>& NegociosPropios() const { return Negocios; }
		// The business the owner works in himself (its back room his office); 0 none.
		uint32_t& LocalDeOficina() { return NegocioDelTitular; }

		// An owner's movement into (positive) or out of (negative) the company's cash.
		void AnotarMovimiento(int32_t Dia, int64_t Importe, std::string Concepto) { Apuntar(Dia, Importe, std::move(Concepto)); }
		// An office of that many square metres in that town, rented (Comprar false) or bought; false without the cash or with a head office.
		bool AlquilarOficina(const EntornoDeEmpresa& Entorno, uint32_t Municipio, int32_t Metros, bool Comprar, int32_t Dia,
		                     std::vector<SucesoDeEmpresa>& Sucesos)
		{
			return AbrirOficina(Entorno, Municipio, Metros, Comprar, Dia, Sucesos);
		}
		void CerrarOTraspasar(NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno, int32_t Dia, bool Traspasar, std::vector<SucesoDeEmpresa>& Sucesos)
		{
			CerrarNegocio(N, Entorno, Dia, Traspasar, Sucesos);
		}
		// The branch manager's answer to a loan application at that bank in that year.
		void EstudiarPrestamo(DecisionDelBanco& Salida, const SolicitudDePrestamo& Solicitud, uint8_t Banco, int32_t Anio) const
		{
			Salida = decision_del_banco(*this, Solicitud, Banco, Anio);
		}
		// One game day of the company; its events appended.
		void PasoDiarioDeEmpresa(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos)
		{
			std::vector<SucesoDeEmpresa> Del = AvanzarDia(Entorno, Dia);
			Sucesos.insert(Sucesos.end(), std::make_move_iterator(Del.begin()), std::make_move_iterator(Del.end()));
		}
		// The businesses for sale this month in that town of the company's list.
		std::vector<NegocioEnTraspaso> TraspasosDelMunicipio(const EntornoDeEmpresa& Entorno, uint32_t Municipio, int32_t Dia) const
		{
			return negocios_en_traspaso(*this, Entorno, Municipio, Dia);
		}
		ResultadoDeVotacion VotarPropuesta(const EntornoDeEmpresa& Entorno, const MocionDeJunta& Mocion, int32_t Dia) const
		{
			return votacion_de_junta(*this, Entorno, Mocion, Dia);
		}
		// The figures the summaries show: businesses open and under way, towns, staff, cash, debt, worth.
		void ResumenDeCifras(ResumenDeEmpresa& Salida, const EntornoDeEmpresa& Entorno, int32_t Dia) const { Salida = Resumen(Entorno, Dia); }
	};

	// The interview record of a candidate who comes in.
	inline void FichaDeAspirante(Entrevista& Salida, const Aspirante& A) { Salida = empezar_entrevista(A); }
}
