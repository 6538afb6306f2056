/*
 * Holds the fixed table of village works and tells which have begun by a given day. Each row has a
 * threshold day, which the seed may push back a little, so villages differ while one seed always
 * gives the same dates. obras_que_vencen takes the list from obras_del_pueblo and puts it in order
 * of threshold.
 */
#include "Aldea/obras_de_la_aldea.h"

#include "Geo/mezcla_semilla.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// clang-format off
		constexpr ObraDeLaAldea Obras[NumObrasDeLaAldea] = {
			{ObraCartelDelLugar,  0,   7500,  -4500,     0, "el ayuntamiento"},
			{ObraValla,           0,   5000,   9000,     0, "tu familia"},
			{ObraCasaDeVecino,    0,   4000,  28000, 18000, "los vecinos"},
			{ObraCasaDeVecino,    0,   8000, -32000,  9000, "los vecinos"},
			{ObraCasaDeVecino,    0,  22000,   8000, 27000, "los vecinos"},
			{ObraCobertizo,       0, -10000,  12000,     0, "tu familia"},
			{ObraFuente,          0,  18000,   6000,     0, "el ayuntamiento"},
			{ObraPosteDeTelefono, 1,  12000, -12000,     0, "la compania de telefonos"},
			{ObraHuerto,          2, -14000,   5000,     0, "tu familia"},
			{ObraCasaDeVecino,    6,   4000, -60000, 18000, "una familia nueva"},
			{ObraValla,           8,   5000,  -9000,     0, "tu familia"},
			{ObraCasaDeVecino,   14, -40000,  45000, 27000, "una familia nueva"},
			{ObraHuerto,         18, -40000,  60000,     0, "los vecinos"},
			{ObraCasaDeVecino,   24, -40000, -45000,  9000, "una familia nueva"},
			{ObraCobertizo,      28,  30000,  20000,     0, "los vecinos"},
			{ObraTienda,          0,  30000, -14000,     0, "el tendero"},
			{ObraAlmacen,         0, -28000, -20000,     0, "la cooperativa"},
			{ObraObra,            0,  45000, -45000,     0, "una constructora"},
			{ObraCasaDePiedra,    3, -25000,  25000,     0, "una familia nueva"},
			{ObraCasaDePiedra,   10,  40000,  30000, 18000, "una familia nueva"},
			{ObraFerreteria,      0,  30000, -29000,     0, "el ferretero"},
		};
		// clang-format on
	}

	// Gives the table as written, without the delays that the seed adds.
	std::span<const ObraDeLaAldea, NumObrasDeLaAldea> tabla_de_obras_de_la_aldea() { return std::span<const ObraDeLaAldea, NumObrasDeLaAldea>(Obras); }

	std::vector<ObraDeLaAldea> obras_del_pueblo(std::int32_t Dia, std::uint64_t Semilla)
	{
		std::vector<ObraDeLaAldea> Salida;
		for (std::size_t I = 0; I < NumObrasDeLaAldea; ++I)
		{
			ObraDeLaAldea O = Obras[I];
			// Rows at 0 stay there, and the others move by 0 to 2 days: a 14 becomes 14, 15 or 16.
			// The row index feeds the hash, so reordering the table changes the delays. The
			// returned copy carries the moved day.
			if (O.Umbral != 0) O.Umbral += std::int32_t(mezcla_semilla(Semilla, 192, I) % 3u);
			if (Dia >= O.Umbral) Salida.push_back(O);
		}
		return Salida;
	}

	std::vector<ObraDeLaAldea> obras_que_vencen(std::int32_t Dia, std::uint64_t Semilla)
	{
		std::vector<ObraDeLaAldea> Salida = obras_del_pueblo(Dia, Semilla);
		// The table is not sorted by day. A stable sort keeps table order among equal thresholds,
		// such as the many at 0.
		std::stable_sort(Salida.begin(), Salida.end(), [](const ObraDeLaAldea& A, const ObraDeLaAldea& B) { return A.Umbral < B.Umbral; });
		return Salida;
	}
}
