#pragma once
// What a business of a kind would do in a town (the plan the panel lists and the
// management ranks), the running businesses for sale in a town this month, and the
// premises taken for a new business. Opening, buying and closing are methods of Empresa.
#include "Empresas/empresa.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EstudioDeNegocio
	{
		TipoDeLocal Tipo = 0;
		uint32_t Municipio = 0;
		double Demanda = 0;            // customers a day the kind could have in the town
		double Competidores = 0;       // weight of the trade's other businesses there
		double ClientesPorDia = 0;     // what the new business would take
		int64_t VentasDelMes = 0;
		int64_t GastosDelMes = 0;
		int64_t GananciaMensual = 0;
		int64_t Inversion = 0;
		int64_t AlquilerDelMes = 0;
		int32_t MesesDeRecuperacion = 999;  // 999: never
		int32_t DiasDeLicencia = 0;
		bool Saturado = false;         // the company has enough of the kind in the town
		bool Viable = false;
		friend bool operator==(const EstudioDeNegocio&, const EstudioDeNegocio&) = default;
	};

	struct NegocioEnTraspaso
	{
		TipoDeLocal Tipo = 0;
		uint32_t Municipio = 0;
		int64_t Precio = 0;            // asking price
		int64_t GananciaDeclarada = 0; // the monthly profit the owner claims
		double Clientela = 0.5;        // 0.5-0.8: the business's quality once bought
		uint64_t Semilla = 0;          // of its staff
		friend bool operator==(const NegocioEnTraspaso&, const NegocioEnTraspaso&) = default;
	};

	struct TomaDeLocal
	{
		bool Comprar = false;          // buy the premises instead of renting them
		uint64_t ClaveDelLocal = 0;    // the empty premises chosen on the street, 0 none
	};

	// Monthly rent of one square metre of shop front in a town, at a fractional year.
	int64_t alquiler_por_metro(double Poblacion, double Anio, const CicloEconomico& Ciclo);
	// The plan of a kind in a town; the empty plan for a kind or town the surroundings do not hold.
	EstudioDeNegocio estudio_de_negocio(const Empresa& E, const EntornoDeEmpresa& Entorno, TipoDeLocal Tipo, uint32_t Municipio, int32_t Dia);
	// The days an opening licence takes in a town of that population in that year.
	int32_t dias_de_licencia(double Poblacion, int32_t Anio);
	// 0 to 2 viable businesses for sale; the same all month for one town and game.
	std::vector<NegocioEnTraspaso> negocios_en_traspaso(const Empresa& E, const EntornoDeEmpresa& Entorno, uint32_t Municipio, int32_t Dia);
}
