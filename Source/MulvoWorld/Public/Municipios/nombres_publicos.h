#pragma once
// Names of public buildings and streets: the sign faces of each kind of public
// building in the wording of its period, the street names by the period in
// which a street was laid out, and the street plates at street ends.
#include "Geo/rotulos.h"
#include "Geo/vectores.h"
#include "Edificios/descripciones_de_rotulo.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	struct Municipio;
	struct MallaMunicipio;

	// 1 town hall, 2 medical office, 3 primary school, 4 library, 5 health centre,
	// 6 secondary school, 7 sports hall, 8 indoor pool, 9 bus station, 10 county
	// hospital, 11 university, 12 hypermarket, 13 shopping centre, 14 business park,
	// 15 logistics centre, 16 building for sale.
	using TipoDeEdificioPublico = uint8_t;

	struct RotulosDeEdificioPublico
	{
		DescripcionDeRotulo Principal;  // the building's sign
		DescripcionDeRotulo Parroquia;  // the parish church sign, beside the town hall only
	};

	// The year a public building went up: a 20-year step after 1966 plus the seed's low
	// two bits, never after the current year. Its era is the era of the building's sign.
	int32_t ano_de_edificio_publico(int32_t Anio, uint64_t Semilla);

	void rotulos_de_edificio_publico(RotulosDeEdificioPublico& Rotulos, TipoDeEdificioPublico Tipo, int32_t Anio, std::string_view Municipio,
	                                 uint64_t Semilla);

	// The patron of a school: one of the first eight before 1999, of all nine from 1999.
	std::string nombre_de_patrono(uint64_t Semilla, int32_t Anio, uint64_t Sal);

	// The name of a street, the same along its whole length.
	void nombre_de_calle(NombreDeCalle& Nombre, uint64_t SemillaDelPueblo, int32_t Orientacion, int64_t Linea, int64_t Manzana, uint8_t Tipo,
	                     int32_t AnoDeTrazado);
	// The row of a street table for the street's seed, line and orientation.
	std::string nombre_de_calle_en_tabla(uint64_t S, int64_t Linea, int32_t Orientacion, std::span<const std::string_view> Tabla);

	// A corner of a block: its two grid indices and a flag (0 gives old-style plates).
	struct EsquinaDeCalle
	{
		int16_t X = 0, Y = 0;
		uint8_t Marca = 0;
	};

	// One street plate at a street end: corner 0-3 of the block, the corner point, the unit
	// direction along the street and the facing.
	void colocar_placa_de_calle(MallaMunicipio& Malla, const Municipio& M, const EsquinaDeCalle& Esquina, int32_t NumeroDeEsquina, float X,
	                            float Y, float DirX, float DirY, const geo::Vector3f& Frente, float Suelo, int32_t Plantas, int32_t Anio,
	                            int32_t AnoDeTrazado);

	// The name tables, in their fixed order.
	std::span<const std::string_view> patronos();                 // 9
	std::span<const std::string_view> plantillas_de_hipermercado(); // 5
	std::span<const std::string_view> calles_hasta_1950();        // 40
	std::span<const std::string_view> calles_hasta_1978();        // 30
	std::span<const std::string_view> calles_hasta_1999();        // 30
	std::span<const std::string_view> calles_desde_2000();        // 24
}
