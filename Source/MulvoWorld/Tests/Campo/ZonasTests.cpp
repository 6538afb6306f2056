/*
 * Checks the farm calendar, the monthly climate tables, the zone given to a map node, the soil of
 * a zone and the day loop of a farm. The day number is what links them: it picks the month, the
 * month gives climate values, and zone, seed and day together give one day's weather. Weather and
 * soil are expected to be repeatable for equal arguments, so the tests call them twice or compare
 * against a fresh call instead of storing results. Some expected values are exact, while the
 * random parts are held to ranges or averages.
 */
#include "Campo/calendario_agrario.h"
#include "Campo/cultivo_de_finca.h"
#include "Campo/zonas_agrarias.h"
#include "Terreno/altura_del_suelo.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CalendarioAgrarioTest, FarmDaysCountYearsOf365Days)
{
	struct Caso { int32_t Ano, Mes, Dia; int32_t DiaDeJuego; int32_t DiaDeCampo; };
	// Each row is a start date, the game days since then and the expected farm day, counted from 1
	// January 1996. 27 July is 181 + 26 = 207, and 158 days later is 365, the first day of the
	// second year.
	const Caso Casos[] = {
		{1996, 1, 1, 0, 0},
		{1996, 3, 1, 0, 59},
		{1997, 3, 1, 0, 365 + 59},
		{1996, 2, 28, 1, 59}, // 29 February shares its day with 1 March
		{1996, 2, 28, 2, 59},
		{1996, 2, 28, 3, 60},
		{1996, 7, 27, 0, 207},
		{1996, 7, 27, 158, 365}, // 1 January 1997
		{1996, 9, 1, 0, 243},
	};
	for (const Caso& C : Casos)
	{
		Curso K;
		K.AnoInicial = C.Ano;
		K.MesInicial = C.Mes;
		K.DiaInicial = C.Dia;
		EXPECT_EQ(dia_del_calendario(&K, C.DiaDeJuego), C.DiaDeCampo) << C.Dia << "/" << C.Mes << "/" << C.Ano << " + " << C.DiaDeJuego;
	}
	// Without a course there is no start date to add, so the game day comes back unchanged.
	EXPECT_EQ(dia_del_calendario(nullptr, 41), 41);

	// Days before zero wrap backwards, so -1 is the last day of a year and not a negative index.
	EXPECT_EQ(dia_del_ano_agrario(-1), 364);
	// Months count from 0: day 58 is 28 February (1) and day 59 is 1 March (2).
	EXPECT_EQ(mes_del_dia_del_ano(58), 1);
	EXPECT_EQ(mes_del_dia_del_ano(59), 2);
	EXPECT_EQ(mes_del_dia_del_ano(364), 11);
	// The farming year turns on day 243, 1 September. Negative days need rounding down: -122 is
	// 243 - 365, the first day of year -1, and -123 falls in year -2.
	EXPECT_EQ(ano_agricola(242), -1);
	EXPECT_EQ(ano_agricola(243), 0);
	EXPECT_EQ(ano_agricola(-122), -1);
	EXPECT_EQ(ano_agricola(-123), -2);
}

TEST(ZonasAgrariasTest, MonthlyValuesBetweenMidpoints)
{
	// Values set to the months' own midpoints read back the day itself, across the new year too.
	std::array<double, 12> Medios{};
	for (size_t M = 0; M < 12; ++M) Medios[M] = PrimerDiaDelMesAgrario[M] + DiasDelMesAgrario[M] / 2.0;
	Medios[11] = -15.5; // December's midpoint seen from January
	// Day 14 lies before January's midpoint of 15.5, so it is read between December at -15.5 and
	// January: -15.5 + 29.5 = 14.
	EXPECT_DOUBLE_EQ(valor_del_dia(Medios, 14), 14.0);
	EXPECT_DOUBLE_EQ(valor_del_dia(Medios, 365 + 14), 14.0);
	EXPECT_DOUBLE_EQ(valor_del_dia(Medios, 181), 181.0);
	EXPECT_DOUBLE_EQ(valor_del_dia(Medios, 15), 15.0);
	// Day 360 lies after December's midpoint, so both ends move on a year: 334 + 15.5 = 349.5 and
	// 365 + 15.5 = 380.5.
	Medios[11] = 349.5;
	Medios[0] = 380.5; // January's midpoint seen from December
	EXPECT_DOUBLE_EQ(valor_del_dia(Medios, 360), 360.0);

	// Day 196 is half a day short of July's midpoint at 196.5, and June's is at 166, hence 0.5 /
	// 30.5 of the way back from 20.5 to 17.
	EXPECT_DOUBLE_EQ(valor_del_dia(clima_de_zona(ZonaMontana).Temperatura, 196), 20.5 - 0.5 / 30.5 * (20.5 - 17));
}

TEST(ZonasAgrariasTest, RainDaysAndTheDaysWeather)
{
	struct Caso { double P; double R; };
	// The cases fit one rain day per 8 mm, held between 1 and 20: 80 mm gives 10, 2 mm is raised
	// to 1 and 400 mm is cut to 20.
	for (const Caso& C : {Caso{2, 1}, Caso{0, 1}, Caso{80, 10}, Caso{160, 20}, Caso{400, 20}}) EXPECT_DOUBLE_EQ(dias_de_lluvia(C.P), C.R) << C.P;

	// Campina in July: 2 mm in the month, one rain day on average, about 2 mm x the year's factor when it rains.
	int Lluviosos = 0, Dias = 0;
	for (uint64_t S = 0; S < 200; ++S)
		for (int32_t D = 181; D < 212; ++D, ++Dias)
		{
			const TiempoDeCampo T = tiempo_de_campo(ZonaCampina, S, D);
			EXPECT_EQ(T.Lluvia, tiempo_de_campo(ZonaCampina, S, D).Lluvia);
			if (T.Lluvia > 0)
			{
				++Lluviosos;
				// The two spreads multiply, so a rainy day may bring 0.33 to 4.93 mm.
				EXPECT_GE(T.Lluvia, 0.3 * 0.55 * 2);
				EXPECT_LE(T.Lluvia, 1.7 * 1.45 * 2);
				// A rainy day halves the evapotranspiration, here from about 7.26 to 3.63.
				EXPECT_DOUBLE_EQ(T.Evapotranspiracion, 225.0 / 31 / 2);
			}
			else
				EXPECT_DOUBLE_EQ(T.Evapotranspiracion, 225.0 / 31);
			EXPECT_NEAR(T.Temperatura, valor_del_dia(clima_de_zona(ZonaCampina).Temperatura, D), 2.0);
		}
	// 200 seeds by 31 days make 6200 samples, so about 200 rainy ones are expected and roughly 138
	// to 262 pass.
	EXPECT_NEAR(double(Lluviosos) / Dias, 1.0 / 31, 0.01);
}

TEST(ZonasAgrariasTest, ZoneOfANode)
{
	// High ground is mountain whatever the province; the coast is the coastal strip unless the wet field makes it the humid fringe.
	int Altos = 0, Costeros = 0;
	// The early stop is tested only between values of I, so a started row is scanned to its end.
	for (int64_t I = -3000; I <= 3000 && (Altos < 5 || Costeros < 5); I += 23)
		for (int64_t J = -3000; J <= 3000; J += 23)
		{
			const uint8_t T = clase_de_terreno(I, J);
			const ZonaAgraria Z = zona_agraria_de_nodo(I, J);
			if (T == TerrenoAlto)
			{
				++Altos;
				EXPECT_EQ(Z, ZonaMontana) << I << "," << J << " at " << altura_de_nodo(I, J) << " m";
			}
			else if (campo_suave_de_nodo(I, J) >= 900)
				EXPECT_EQ(Z, ZonaCornisaHumeda);
			else if (T == TerrenoCostero)
			{
				++Costeros;
				EXPECT_EQ(Z, ZonaLitoral);
			}
		}
	// Without these two checks the scan could meet no such node and pass having compared nothing.
	EXPECT_GT(Altos, 0);
	EXPECT_GT(Costeros, 0);
	EXPECT_EQ(clima_de_zona(ZonaMontana).Nombre, "montana");
	EXPECT_EQ(clima_de_zona(9).Nombre, "meseta de secano");
}

TEST(ZonasAgrariasTest, SoilOfAZone)
{
	const Cultivo A = suelo_de_zona(ZonaMesetaDeSecano, 5), B = suelo_de_zona(ZonaMesetaDeSecano, 5);
	EXPECT_EQ(A.Potasio, B.Potasio);
	EXPECT_EQ(A.Textura, 3);
	// The seed scales the zone's 1.3 by a factor from 0.85 up to 1.15, giving 1.105 to 1.495.
	EXPECT_GE(A.MateriaOrganica, 1.3 * 0.85);
	EXPECT_LT(A.MateriaOrganica, 1.3 * 1.15);
	EXPECT_GE(A.Profundidad, 0.6 * 0.85);
	EXPECT_NEAR(A.Ph, 8.0, 0.3);
	// Water follows the depth drawn for this same soil: a depth of 0.6 gives 45.6.
	EXPECT_DOUBLE_EQ(A.Agua, 0.4 * 190 * A.Profundidad);
	EXPECT_EQ(A.IndiceDeCultivo, -1);
	const Cultivo Otra = suelo_de_zona(7, 5);
	EXPECT_EQ(Otra.Textura, 2);
	EXPECT_NEAR(Otra.Ph, 7.5, 0.3);
	EXPECT_NE(suelo_de_zona(ZonaMesetaDeSecano, 6).Potasio, A.Potasio);
}

TEST(ZonasAgrariasTest, SimulateRunsEveryDayWithTheZonesWeather)
{
	CultivoDeFinca F;
	F.Zona = ZonaCornisaHumeda;
	std::vector<int32_t> Dias;
	// Both end days are included, so -2 to 4 makes seven calls in rising order, and the callback
	// gets the farm itself, not a copy.
	F.Simular(3, -2, 4, [&](CultivoDeFinca& Finca, int32_t D, const TiempoDeCampo& T) {
		EXPECT_EQ(&Finca, &F);
		EXPECT_EQ(T.Temperatura, tiempo_de_campo(ZonaCornisaHumeda, 3, D).Temperatura);
		Dias.push_back(D);
	});
	EXPECT_EQ(Dias, (std::vector<int32_t>{-2, -1, 0, 1, 2, 3, 4}));
	Dias.clear();
	// A first day after the last is an empty range and makes no call.
	F.Simular(3, 5, 4, [&](CultivoDeFinca&, int32_t D, const TiempoDeCampo&) { Dias.push_back(D); });
	EXPECT_TRUE(Dias.empty());

	// Rotations: each zone's weights add up to 100, and every named crop is in the catalogue.
	for (uint8_t Z = 0; Z < NumZonasAgrarias; ++Z)
	{
		int32_t Suma = 0;
		for (const RotacionDeZona& R : rotaciones_de_zona(Z))
		{
			Suma += R.Peso;
			for (const std::string_view C : R.Rotacion)
				if (!C.empty()) { EXPECT_GE(indice_de_cultivo(C), 0) << C; }
		}
		EXPECT_EQ(Suma, 100) << int(Z);
	}
	EXPECT_EQ(rotaciones_de_zona(12)[0].Rotacion[0], "trigo-blando");
}
