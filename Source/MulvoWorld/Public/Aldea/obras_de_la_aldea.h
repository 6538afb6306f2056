#pragma once
// The fixed table of the home village's building works: what is built, from
// which day, where in the village's own frame and by whom.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// Kinds of work (the game mode names them).
	enum TipoDeObraDeLaAldea : std::int32_t
	{
		ObraCasaDeVecino = 0,
		ObraValla = 1,
		ObraCartelDelLugar = 2,
		ObraHuerto = 3,
		ObraPosteDeTelefono = 4,
		ObraCobertizo = 5,
		ObraFuente = 6,
		ObraCasaDePiedra = 7,
		ObraTienda = 8,
		ObraAlmacen = 9,
		ObraObra = 10,
		ObraFerreteria = 11,
	};

	struct ObraDeLaAldea
	{
		std::int32_t Tipo = 0;
		std::int32_t Umbral = 0; // the day from which the work is due
		std::int64_t X = 0, Y = 0; // mm, village frame
		std::int64_t Rumbo = 0; // hundredths of a degree, added to the village's heading
		std::string_view Promotor;
	};

	inline constexpr std::size_t NumObrasDeLaAldea = 21;

	// The 21 rows in their fixed order.
	std::span<const ObraDeLaAldea, NumObrasDeLaAldea> tabla_de_obras_de_la_aldea();

	// The rows due by that day, in table order, each with its effective day: a row of day 0 is due
	// at once, one of day c > 0 on day c, c + 1 or c + 2 as the seed draws it for that row.
	std::vector<ObraDeLaAldea> obras_del_pueblo(std::int32_t Dia, std::uint64_t Semilla);
	// The same rows in the order they fall due (by effective day, then table order): the list of a later
	// day only adds entries at its end, so an entry keeps its index from the day it is due on, and a
	// village raised day by day counts and seeds its works as one raised in a single jump.
	std::vector<ObraDeLaAldea> obras_que_vencen(std::int32_t Dia, std::uint64_t Semilla);
}
