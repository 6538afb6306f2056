#pragma once
// The comarca's supply chain: a day-by-day replay of its fields, flocks, quarry
// and agro-industries that gives, for a game day, the stock of its 21 products
// and the day's flows. The shop's prices and the household's daily basket read
// the stocks; the result depends only on the course's seed and the day.
#include "Campo/cultivos_de_mercado.h"
#include "Edificios/tecnologias.h"

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

namespace mulvo::escena
{
	inline constexpr std::size_t NumProductosDeLaComarca = 21;
	inline constexpr std::size_t NumIndustriasDeLaComarca = 11;

	// Products: 0-6 the harvested crops (durum wheat, barley, almonds in the shell, olives, tomatoes,
	// artichokes, paprika peppers), 7 milk, 8 pigs, 9 aggregate, then what the industries make.
	enum ProductoDeLaComarca : std::uint8_t
	{
		ProductoTrigoDuro = 0,
		ProductoCebada = 1,
		ProductoTomate = 4,
		ProductoLeche = 7,
		ProductoHarina = 10,
		ProductoPienso = 11,
		ProductoAlmendraPelada = 12,
		ProductoAceite = 13,
		ProductoPan = 19,
		ProductoHormigon = 20,
	};

	struct FichaDeIndustria
	{
		std::string_view Nombre;
		std::uint8_t Entrada;         // the product it takes in
		std::int32_t EntradaPorMil;   // input that makes 1000 of output
		std::uint8_t Salida;          // the product it makes
		std::string_view Subproducto;
		double Capacidad;             // input a day
		double Energia;               // per 1000 of output
		std::int32_t Empleos;
		std::int8_t MesDesde, MesHasta; // season, months 0-11 both included and wrapping; -1 all year
		std::int32_t PrecioDeSalida;  // hundredths of a peseta a kilogram
		std::string_view Lugar, Clientes;
	};
	std::span<const FichaDeIndustria, NumIndustriasDeLaComarca> industrias_de_la_comarca();

	struct CadenaDelDia
	{
		std::array<double, NumProductosDeLaComarca> Existencias{};     // stock at the end of the day
		std::array<double, NumProductosDeLaComarca> SalidaDeHoy{};     // what the industries made today
		std::array<double, NumProductosDeLaComarca> ProduccionDeHoy{}; // what fields, animals and quarry gave today
		std::array<double, NumIndustriasDeLaComarca> EntradaDeHoy{};
		std::array<double, NumIndustriasDeLaComarca> EntradaDelAno{}; // over the 365 days ending today
		double EnergiaDelAno = 0.0;
		double ValorDelAno = 0.0; // pesetas
		std::int32_t EmpleosDeHoy = 0;
	};

	// The days from which the farming technologies 101 to 107 are on the market, when that day is not
	// after Dia; -1 otherwise.
	std::array<std::int32_t, 7> tecnologias_agrarias(const RegistroDelCurso& Tecnologias, std::int32_t Dia);
	// Kilograms a hectare of a crop in the calendar year of Dia (the year's rain and irrigation water).
	double rendimiento_del_cultivo(const RegistroDelCurso& Tecnologias, const CultivoDeMercado& Cultivo, std::int32_t Dia,
	                               const std::array<std::int32_t, 7>& DiasDeTecnologia);
	// What the day's harvest of a replay reads and adds to: the technology record and days of the
	// replay, the simulated day, that day's production, and the yields worked out so far (a crop's
	// yield holds for a calendar year while the same technologies are on the market).
	struct CosechaDeLaComarca
	{
		const RegistroDelCurso* Tecnologias = nullptr;
		std::array<std::int32_t, 7> DiasDeTecnologia{};
		std::int32_t Dia = 0;
		std::array<double, NumProductosDeLaComarca> Produccion{};
		std::array<std::int64_t, NumCultivosDeMercado> ClaveDelRendimiento{};
		std::array<double, NumCultivosDeMercado> Rendimiento{};
		CosechaDeLaComarca() { ClaveDelRendimiento.fill(INT64_MIN); }
	};
	// Adds the crop's harvest of the simulated day to that product: on a day of its harvest phase, its
	// yield times the comarca's hectares of it over its harvest days (at least 1). A name that is no crop
	// of the table, or a product past the last, adds nothing.
	void sumar_cosecha(CosechaDeLaComarca& Cosecha, std::string_view Cultivo, std::size_t Producto);
	// The comarca on day Dia with Habitantes people in the village (a replay of the 365 days before it and
	// every day since the start). Days past the course's hundredth year are answered as its last day.
	CadenaDelDia cadena_de_precios(const RegistroDelCurso& Tecnologias, std::int32_t Dia, std::int32_t Habitantes);
}
