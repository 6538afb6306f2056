// The comarca's supply chain: stocks that do not pile up, the year's yields and
// the seasons of the industries, and a replay that is the same every time.
#include "Campo/cadena_de_precios.h"
#include "Geo/aritmetica.h"
#include "Vida/dias_del_curso.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mulvo::escena;

namespace
{
	RegistroDelCurso Registro(uint64_t Semilla)
	{
		RegistroDelCurso R;
		R.semilla = Semilla;
		return R;
	}

	const CultivoDeMercado& Cultivo(std::string_view Nombre)
	{
		for (const CultivoDeMercado& C : cultivos_de_mercado())
			if (C.Nombre == Nombre) return C;
		return cultivos_de_mercado()[0];
	}
}

TEST(CadenaDePrecios, FeedConcreteAndFlourLoseWhatPilesUp)
{
	const RegistroDelCurso R = Registro(42);
	const CadenaDelDia Ayer = cadena_de_precios(R, 299, 120), Hoy = cadena_de_precios(R, 300, 120);
	// Nothing takes feed or concrete and the village needs none: a fifth of the whole stock goes each day.
	for (size_t P : {size_t(ProductoPienso), size_t(ProductoHormigon)})
	{
		EXPECT_GT(Hoy.Existencias[P], 0.0) << P;
		EXPECT_NEAR(Hoy.Existencias[P], 0.8 * (Ayer.Existencias[P] + Hoy.SalidaDeHoy[P]), 1e-6 * Hoy.Existencias[P]) << P;
	}
	// Flour: the bakery takes 60 kg a day, so what exceeds 400 x 60 loses a fifth of the excess.
	const double Antes = Ayer.Existencias[ProductoHarina] + Hoy.SalidaDeHoy[ProductoHarina] - Hoy.EntradaDeHoy[9];
	ASSERT_GT(Antes, 24000.0);
	EXPECT_NEAR(Hoy.Existencias[ProductoHarina], Antes - (Antes - 24000.0) / 5.0, 1e-6 * Antes);
	EXPECT_DOUBLE_EQ(Hoy.EntradaDeHoy[9], 60.0);
}

TEST(CadenaDePrecios, RainAndWaterSetTheYearsYield)
{
	// A seed whose 1997 brings 450 of rain.
	uint64_t Semilla = 0;
	while (splitmix64((uint64_t(1997) * 40503u) ^ Semilla ^ 0xA6A0u) % 351u != 300u) ++Semilla;
	const RegistroDelCurso R = Registro(Semilla);
	const int32_t DiaDe1997 = 200;
	std::array<int32_t, 7> SinTecnologia;
	SinTecnologia.fill(-1);
	std::array<int32_t, 7> Resistentes = SinTecnologia;
	Resistentes[1] = 0;
	const CultivoDeMercado& Trigo = Cultivo("trigo duro");
	EXPECT_DOUBLE_EQ(rendimiento_del_cultivo(R, Trigo, DiaDe1997, SinTecnologia), 1800.0 * 1.4);
	EXPECT_DOUBLE_EQ(rendimiento_del_cultivo(R, Trigo, DiaDe1997, Resistentes), 1800.0 * 1.75);
	// In 1996 the irrigation water is at most 600: irrigated crops reach at most 0.76 of their yield.
	const CultivoDeMercado& Lechuga = Cultivo("lechuga");
	for (uint64_t S = 0; S < 200; ++S) EXPECT_LE(rendimiento_del_cultivo(Registro(S), Lechuga, 0, SinTecnologia), 0.76 * 35000.0 + 1e-9) << S;
}

TEST(CadenaDePrecios, SeasonalIndustriesStandStillOutOfSeasonAndTheReplayRepeats)
{
	const RegistroDelCurso R = Registro(7);
	// Day 0 is in late July: the almond huller (August-November) and the oil mill (November-February) stand.
	const CadenaDelDia Julio = cadena_de_precios(R, 0, 80);
	EXPECT_EQ(Julio.EntradaDeHoy[2], 0.0);
	EXPECT_EQ(Julio.EntradaDeHoy[3], 0.0);
	// In mid-December the oil mill takes olives in.
	const CadenaDelDia Diciembre = cadena_de_precios(R, 140, 80);
	EXPECT_GT(Diciembre.EntradaDeHoy[3], 0.0);
	EXPECT_GT(Diciembre.EmpleosDeHoy, 0);
	const CadenaDelDia Otra = cadena_de_precios(R, 140, 80);
	EXPECT_EQ(Otra.Existencias, Diciembre.Existencias);
	EXPECT_EQ(Otra.EntradaDelAno, Diciembre.EntradaDelAno);
	EXPECT_EQ(Otra.ValorDelAno, Diciembre.ValorDelAno);
	// The farthest day the console takes is answered as the course's last one, not replayed day by day.
	EXPECT_EQ(cadena_de_precios(R, INT32_MAX, 80).Existencias, cadena_de_precios(R, DiaMaximoDelCurso, 80).Existencias);
}

// The day's harvest: the olives of mid-December are yield x 40 ha / 60 harvest days and are what the
// replay's fields give that day; out of the harvest, under a name that is no crop or into a product
// past the last, nothing is added.
TEST(CadenaDePrecios, TheDaysHarvestEntersTheChain)
{
	const RegistroDelCurso R = Registro(7);
	CosechaDeLaComarca C;
	C.Tecnologias = &R;
	C.DiasDeTecnologia = tecnologias_agrarias(R, 140);
	C.Dia = 140;
	sumar_cosecha(C, "olivo", 3);
	const double Olivas = rendimiento_del_cultivo(R, Cultivo("olivo"), 140, C.DiasDeTecnologia) * 40.0 / 60.0;
	EXPECT_DOUBLE_EQ(C.Produccion[3], Olivas);
	EXPECT_DOUBLE_EQ(cadena_de_precios(R, 140, 80).ProduccionDeHoy[3], Olivas);
	sumar_cosecha(C, "olivo", 3); // the same day again adds the same again
	EXPECT_DOUBLE_EQ(C.Produccion[3], 2.0 * Olivas);

	const std::array<double, NumProductosDeLaComarca> Antes = C.Produccion;
	sumar_cosecha(C, "aguacate", 0);
	sumar_cosecha(C, "olivo", NumProductosDeLaComarca);
	C.Dia = 0; // late July: no olive harvest
	sumar_cosecha(C, "olivo", 3);
	EXPECT_EQ(C.Produccion, Antes);
	EXPECT_EQ(cadena_de_precios(R, 0, 80).ProduccionDeHoy[3], 0.0);
}
