#pragma once
// The land registry of the land around the home: for any point of the scene
// frame (millimetres, the home at the origin) its parcel, worked out again
// from the world seed on every call: a strip of public road, the home's own
// plot, a village site, or a rustic parcel of a jittered 110 m x 75 m lattice.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	enum UsoDelSuelo : std::uint8_t
	{
		UsoDeVivienda = 0, // apart from the towns' own plot use of the same name
		UsoComercio = 1,
		UsoSolarEnObras = 2,
		UsoPlazaPublica = 3,
		UsoViaPublica = 4,
		UsoLaborDeSecano = 5,
		UsoPastos = 6,
		UsoMonte = 7,
	};

	enum ClaseDeDueno : std::uint8_t
	{
		DuenoJugador = 0,
		DuenoParticular = 1,
		DuenoAyuntamiento = 2,
		DuenoComunal = 3,
	};

	// "vivienda", "labor de secano" ...; "?" above 7.
	std::string_view nombre_de_uso_del_suelo(UsoDelSuelo Uso);
	// Pesetas per square metre of each land use for the cadastral value; 0 above 7.
	std::int32_t precio_del_suelo(std::uint8_t Uso);

	struct Parcela
	{
		// 1 road strip, 2 the home plot, 100 + row a village site, 2^63 or more a rustic parcel.
		std::uint64_t Id = 0;
		std::string Referencia; // the cadastral reference, or "dominio publico"
		std::uint8_t Urbana = 0;
		UsoDelSuelo Uso = UsoLaborDeSecano;
		ClaseDeDueno Dueno = DuenoParticular;
		std::int32_t IndiceDeDueno = -1; // 0..11 among the private owners' names
		std::string_view NombreDeDueno;  // when the parcel names its owner itself
		// The rectangle: X0 <= x < X1, Y0 <= y < Y1.
		std::int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		std::int32_t Poligono = 0;        // rustic only
		std::int32_t NumeroDeParcela = 0; // rustic only, 1..400
		// The cadastral value in pesetas: whole square metres times the price of the use per square metre.
		std::int64_t Valor() const;
		std::int64_t MetrosCuadrados() const { return ((Y1 - Y0) / 1000) * ((X1 - X0) / 1000); }
		// The owner as the land record reads it: the kind of owner and the name a parcel gives itself.
		ClaseDeDueno TitularTipo() const { return Dueno; }
		std::string_view NombreDelTitular() const { return NombreDeDueno; }
	};

	// The parcel at a point. JuntoAVia: the point lies beside a road axis.
	Parcela parcela_en(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, bool JuntoAVia);
	// A lot of a town's built area at a point (the same frame as parcela_en): 20 m lots on a grid,
	// urban, a dwelling of a private owner; a premises (Comercio) or a public building's lot (Publico,
	// the council's) otherwise. Its identifier has bit 62 set and depends on the town's key.
	Parcela parcela_de_pueblo(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, std::uint64_t ClaveDelPueblo, bool Comercio, bool Publico);
	// The rustic parcel at the point, whatever else lies there.
	Parcela referencia_rustica(std::int64_t X, std::int64_t Y, std::uint64_t Semilla);
	// 14 characters; every urban reference of a world shares its first nine.
	std::string referencia_urbana(std::uint64_t Semilla, std::uint64_t Numero);
	// A village site's parcel when the point lies in one; Salida untouched otherwise.
	bool parcela_de_sitio(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, Parcela& Salida);

	// Column boundary n (between columns n - 1 and n) and row boundary m within column n.
	std::int64_t linde_de_columna(std::uint64_t Semilla, std::int64_t N);
	std::int64_t linde_de_fila(std::uint64_t Semilla, std::int64_t N, std::int64_t M);

	// The last rustic parcels a land test looked up, to answer the points inside them without looking again.
	struct MemoriaDeParcela
	{
		struct Rectangulo
		{
			std::int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0; // empty until filled
			bool Labor = false;
		};
		std::array<Rectangulo, 64> Vistas{};
		std::size_t Siguiente = 0; // the slot the next look-up fills
	};
	// The point lies on a rustic parcel of dry arable land (as parcela_en off the roads tells).
	bool es_tierra_de_labor(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, MemoriaDeParcela& Memoria);

	// Distance in mm from the point to the parcel's rectangle; 0 inside.
	double distancia_a_parcela(const Parcela& P, std::int64_t X, std::int64_t Y);
}
