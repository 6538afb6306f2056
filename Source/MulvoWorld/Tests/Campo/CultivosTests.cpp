#include "Campo/cultivo_de_finca.h"
#include "Campo/cultivos.h"
#include "Campo/maquinaria.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	const int32_t Maiz = indice_de_cultivo("maiz");
	const int32_t Olivo = indice_de_cultivo("olivo");
	const int32_t Alfalfa = indice_de_cultivo("alfalfa");
	const int32_t Trigo = indice_de_cultivo("trigo-blando");
}

TEST(CultivosTest, CatalogueLookups)
{
	struct Caso { std::string_view Clave; int32_t Indice; };
	const Caso Casos[] = {{"trigo-blando", 0}, {"trigo", -1}, {"", -1}, {"Maiz", -1}, {"maiz", 5}, {"remolacha", 12}, {"pradera", 19}};
	for (const Caso& C : Casos) EXPECT_EQ(indice_de_cultivo(C.Clave), C.Indice) << C.Clave;
	EXPECT_EQ(ficha_de_cultivo(-1), nullptr);
	EXPECT_EQ(ficha_de_cultivo(20), nullptr);
	ASSERT_NE(ficha_de_cultivo(19), nullptr);
	EXPECT_EQ(ficha_de_cultivo(12)->Nombre, "remolacha azucarera");
	EXPECT_EQ(ficha_de_cultivo(18)->DiaDeBrotacion, 32);
	EXPECT_EQ(texto_de_etapa(EtapaEnReposo), "en reposo");
	EXPECT_EQ(texto_de_etapa(EtapaDeCultivo(8)), "?");
	EXPECT_EQ(texto_de_aspecto(AspectoPajaEnHileras), "paja en hileras");
	EXPECT_EQ(texto_de_clase_de_finca(FincaVinedo), "vinedo");
	EXPECT_EQ(texto_de_clase_de_finca(ClaseDeFinca(5)), "?");
}

TEST(CultivosTest, SoilMoistureAtCapacity170)
{
	struct Caso { double Agua; EstadoDeHumedadDelSuelo Estado; };
	const Caso Casos[] = {{33.9, SueloSeco}, {34, SueloTempero}, {145, SueloTempero}, {160, SueloTempero}, {160.1, SueloMojado},
		{167.5, SueloMojado}, {167.6, SueloEncharcado}};
	Cultivo C;
	ASSERT_DOUBLE_EQ(C.CapacidadDeAgua(), 170.0);
	for (const Caso& K : Casos)
	{
		C.Agua = K.Agua;
		EXPECT_EQ(C.EstadoDeHumedad(), K.Estado) << K.Agua;
	}
	C.Agua = 170;
	EXPECT_DOUBLE_EQ(C.ExcesoDeAgua(), 1.0);
	C.Textura = 9;
	EXPECT_DOUBLE_EQ(C.CapacidadDeAgua(), 150.0);
}

TEST(CultivosTest, StageByDegreeDays)
{
	const FichaDeCultivo& M = *ficha_de_cultivo(Maiz);
	struct Caso { double Grados; EtapaDeCultivo Etapa; };
	const Caso Casos[] = {{89.9, EtapaSembrado}, {90, EtapaNacido}, {509.9, EtapaNacido}, {510, EtapaEnDesarrollo}, {850, EtapaEnFlor},
		{984.9, EtapaEnFlor}, {985, EtapaMadurando}, {1750, EtapaMaduro}};
	for (const Caso& C : Casos) EXPECT_EQ(etapa_por_grados(M, C.Grados), C.Etapa) << C.Grados;
}

TEST(CultivosTest, SoilNitrogenAndWaterOfADay)
{
	// Mineralisation: 20 degrees, 60 % of capacity, 1.5 % organic matter; nothing at or below 0 degrees.
	struct Caso { double T; double Mineralizado; };
	for (const Caso& K : {Caso{20, 0.18308219178082191}, Caso{0, 0}, Caso{-5, 0}, Caso{30, 0.36616438356164382}})
	{
		Cultivo C;
		C.Agua = 0.6 * 170;
		C.AvanzarDia(100, {K.T, 0, 0}, 0);
		EXPECT_NEAR(C.NitrogenoMineralizado, K.Mineralizado, 1e-12) << K.T;
		EXPECT_NEAR(C.NitrogenoMineral, 40 + K.Mineralizado, 1e-12);
	}

	// 30 mm on a soil at capacity on a cold day: all of it drains and takes 30/170 of the nitrogen.
	Cultivo C;
	C.Agua = 170;
	C.AvanzarDia(100, {0, 30, 0}, 0);
	EXPECT_DOUBLE_EQ(C.Drenaje, 30.0);
	EXPECT_DOUBLE_EQ(C.Agua, 170.0);
	EXPECT_NEAR(C.NitrogenoLavado, 40 * 30.0 / 170.0, 1e-12);
	EXPECT_NEAR(C.NitrogenoLavado / 40, 0.176, 5e-4);

	// Bare soil loses its excess above capacity - 25 mm first, ploughed soil little besides.
	Cultivo Labrado;
	Labrado.Agua = 100;
	Labrado.Labrado = 1;
	Labrado.AvanzarDia(100, {10, 0, 4}, 0);
	EXPECT_NEAR(Labrado.Agua, 100 - 4 * 0.03 * 100 / 170, 1e-12);
}

TEST(CultivosTest, FrostKillsOrRipensMaizeEarly)
{
	struct Caso { double Grados; int32_t Indice; EtapaDeCultivo Etapa; };
	for (const Caso& K : {Caso{1312.4, -1, EtapaSinCultivo}, Caso{1312.5, Maiz, EtapaMaduro}})
	{
		Cultivo C;
		C.Sembrar(Maiz, 100);
		C.Etapa = EtapaNacido;
		C.Grados = K.Grados;
		C.Agua = 150;
		C.AvanzarDia(150, {2.5, 0, 2}, 0);
		EXPECT_EQ(C.IndiceDeCultivo, K.Indice) << K.Grados;
		EXPECT_EQ(C.Etapa, K.Etapa) << K.Grados;
		EXPECT_EQ(C.Malogrado, 1);
	}
	// Wheat (base 0) takes no frost, but ends by age 331 days after sowing.
	Cultivo T;
	T.Sembrar(Trigo, 0);
	T.Etapa = EtapaNacido;
	T.Grados = 200;
	T.Agua = 150;
	T.AvanzarDia(330, {2.5, 0, 1}, 0);
	EXPECT_EQ(T.IndiceDeCultivo, Trigo);
	T.AvanzarDia(331, {2.5, 0, 1}, 0);
	EXPECT_EQ(T.IndiceDeCultivo, -1);
	EXPECT_EQ(T.CultivoAnterior, Trigo);
}

TEST(CultivosTest, OliveAgeFactor)
{
	Cultivo C;
	C.Sembrar(Olivo, 0);
	struct Caso { int32_t Anos; double Factor; };
	for (const Caso& K : {Caso{3, 0.0}, Caso{4, 0.35}, Caso{5, 0.57}, Caso{7, 1.0}, Caso{30, 1.0}})
		EXPECT_NEAR(C.FactoresDeRendimiento(K.Anos * 365).Edad, K.Factor, 1e-12) << K.Anos;
	EXPECT_EQ(C.Etapa, EtapaEnReposo);
}

TEST(CultivosTest, HarvestAndCut)
{
	// Alfalfa after a cut restarts at 150 degree-days, emerged.
	Cultivo A;
	A.Sembrar(Alfalfa, 0);
	A.Etapa = EtapaMaduro;
	A.Grados = 650;
	const CosechaDeCultivo K = A.Cosechar(100, true);
	EXPECT_GT(K.Rendimiento, 0);
	EXPECT_EQ(A.IndiceDeCultivo, Alfalfa);
	EXPECT_DOUBLE_EQ(A.Grados, 150);
	EXPECT_EQ(A.Etapa, EtapaNacido);

	// Below 75 % of maturity a grain crop yields nothing, and the field is left bare.
	Cultivo T;
	T.Sembrar(Trigo, 0);
	T.Etapa = EtapaMadurando;
	T.Grados = 0.74 * 2250;
	T.NitrogenoAbsorbido = 1000;
	EXPECT_DOUBLE_EQ(T.Cosechar(200, false).Rendimiento, 0);
	EXPECT_EQ(T.Etapa, EtapaSinCultivo);
	// Nothing stands, nothing is harvested.
	const Cultivo Antes = T;
	EXPECT_DOUBLE_EQ(T.Cosechar(201, false).Rendimiento, 0);
	EXPECT_EQ(T.Fosforo, Antes.Fosforo);

	// A ripe, well-fed crop yields its maximum under the law of the minimum.
	Cultivo M;
	M.Sembrar(Maiz, 0);
	M.Etapa = EtapaMaduro;
	M.Grados = 1750;
	M.NitrogenoAbsorbido = 24 * 14;
	M.Fosforo = 20;
	M.Potasio = 200;
	EXPECT_DOUBLE_EQ(M.RendimientoEsperado(200), 14.0);
	M.Repeticiones = 2;
	EXPECT_DOUBLE_EQ(M.RendimientoEsperado(200), 14.0 * 0.8);
	const CosechaDeCultivo Km = M.Cosechar(200, true);
	EXPECT_DOUBLE_EQ(Km.Rendimiento, 14.0 * 0.8);
	EXPECT_DOUBLE_EQ(Km.N, Km.Rendimiento * 24);
	EXPECT_EQ(M.CultivoAnterior, Maiz);
}

TEST(CultivosTest, RipenessThroughTheCycleAndTheRollingClassOfTheSoil)
{
	// Maize ripens at 1750 degree-days; the days left follow the pace kept so far.
	struct Caso { int32_t Indice; double Grados; int32_t Dias; uint8_t Madurez; };
	const Caso Casos[] = {{-1, 0, 0, 0}, {Maiz, 340, 30, 0}, {Maiz, 350, 30, 1}, {Maiz, 875, 60, 1}, {Maiz, 1575, 180, 2},
		{Maiz, 1662.5, 190, 3}, {Maiz, 1750, 200, 3}};
	for (const Caso& K : Casos)
	{
		Cultivo C;
		if (K.Indice >= 0) C.Sembrar(K.Indice, 0);
		C.Grados = K.Grados;
		C.DiasDeCultivo = K.Dias;
		if (K.Indice >= 0) C.Etapa = etapa_por_grados(*C.Ficha(), K.Grados);
		EXPECT_EQ(C.EstadoDeMadurez(), K.Madurez) << K.Grados;
		// The going is the soil's, not the crop's: a ripe field on soil in temper is firm ground.
		EXPECT_EQ(firmeza_para(C, LaborCosechar, false), 0) << K.Grados;
	}
	// Wet and waterlogged soil and sand are soft going, ripe crop or not; harrowing and sowing loosen.
	Cultivo Arena, Mojado, Encharcado, MaduroMojado;
	Arena.Textura = 0;
	Mojado.Agua = 167;
	Encharcado.Agua = 175;
	MaduroMojado.Sembrar(Maiz, 0);
	MaduroMojado.Grados = 1750;
	MaduroMojado.Etapa = etapa_por_grados(*MaduroMojado.Ficha(), 1750);
	MaduroMojado.Agua = 167;
	ASSERT_EQ(Mojado.EstadoDeHumedad(), SueloMojado);
	ASSERT_EQ(Encharcado.EstadoDeHumedad(), SueloEncharcado);
	EXPECT_EQ(firmeza_para(Arena, LaborAlzar, false), 2);
	EXPECT_EQ(firmeza_para(Mojado, LaborAlzar, false), 2);
	EXPECT_EQ(firmeza_para(Encharcado, LaborSembrar, true), 2);
	EXPECT_EQ(firmeza_para(MaduroMojado, LaborCosechar, false), 2);
	EXPECT_EQ(firmeza_para(Cultivo{}, LaborGradear, false), 1);
	EXPECT_EQ(firmeza_para(Cultivo{}, LaborSembrar, true), 0);

	// The days of the cycle count from sowing, day by day.
	Cultivo C;
	C.Sembrar(Maiz, 100);
	for (int32_t D = 100; D < 110; ++D) C.AvanzarDia(D, {25.0, 0.0, 4.0}, 0.0);
	EXPECT_EQ(C.DiasDeCultivo, 10);
}
