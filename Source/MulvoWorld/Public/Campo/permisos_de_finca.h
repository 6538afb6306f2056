#pragma once
// Whether the player may cut trees, dig or clear snow on the plot under him, and the
// fine he risks if seen doing it without leave.
#include "Aldea/labor_de_campo.h"
#include "Campo/parcelas.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// Leave of the owner to work his plot, up to a day.
	struct PermisoDeSuelo
	{
		uint64_t Finca = 0;
		int32_t Hasta = 0;       // last valid day
		bool MitadDeLena = false; // half of the firewood to the owner
		friend bool operator==(const PermisoDeSuelo&, const PermisoDeSuelo&) = default;
	};

	// A lot of trees of the common forest allotted for one season.
	struct SuerteDeLena
	{
		uint64_t Finca = 0;
		int32_t Temporada = 0; // the year in whose October the season starts
		int32_t Arboles = 0;   // trees left
		friend bool operator==(const SuerteDeLena&, const SuerteDeLena&) = default;
	};

	struct PermisoDeFinca
	{
		bool permitido = false;
		int32_t multa = 0; // pesetas if seen without leave
		std::string_view texto;
		// Who could allow it: 1 a private owner, 2 the firewood lot of the common forest, 3 a council
		// licence, 4 nobody; 0 where nobody's leave is asked.
		uint8_t autoridad = 0;
	};

	// Felling, clearing snow and clearing brushwood have their own rules; cutting up, carrying and
	// climbing are always allowed; the other labours dig or take stone.
	PermisoDeFinca permiso_en_finca(const Parcela& Finca, LaborDeCampo Labor, const std::vector<PermisoDeSuelo>& Permisos,
	                                const std::vector<SuerteDeLena>& Suertes, int32_t Hoy, int32_t Ano, int32_t DiaDelAno);
}
