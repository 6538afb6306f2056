#pragma once
// The save lines of the map: the explored 100 m cells as runs, and the stops of the map route.
#include "Jugador/vida_del_jugador.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace mulvo::escena
{
	// The cells (X, PrimeraY) to (X, UltimaY) of one column.
	struct TramoExplorado
	{
		int32_t X = 0, PrimeraY = 0, UltimaY = 0;
		friend bool operator==(const TramoExplorado&, const TramoExplorado&) = default;
	};
	// A run never covers more cells than this; a longer one read from a file is ignored.
	inline constexpr int64_t CeldasPorTramo = 100000;
	// The explored set read from a file never grows past this many cells (40,000 km2 of 100 m cells): many
	// long runs in a hostile file would otherwise fill the memory; cells past it are dropped.
	inline constexpr size_t CeldasExploradasMaximas = 4000000;
	// The map route holds at most this many points; stops read beyond them are dropped.
	inline constexpr size_t ParadasMaximas = 8;

	// The explored set (keys of clave_de_celda_explorada) as runs: by x, then y; consecutive y of one x merge.
	std::vector<TramoExplorado> tramos_explorados(const std::unordered_set<uint64_t>& Explorado);

	// One "explorado=x,first y,last y" per run, then one "parada=x,y" per stop (rounded mm); whole lines.
	std::string lineas_de_exploracion(const std::unordered_set<uint64_t>& Explorado, const std::vector<PuntoDeRuta>& Paradas);
	// Takes "explorado" into the explored set and "parada" into the record's stops read; a reversed run, one
	// of more than CeldasPorTramo cells, the cells past CeldasExploradasMaximas, a stop that is not two whole numbers, or one past ParadasMaximas is
	// taken and ignored.
	bool leer_linea_de_exploracion(std::string_view Clave, std::string_view Valor, VidaDelJugador& Vida);
}
