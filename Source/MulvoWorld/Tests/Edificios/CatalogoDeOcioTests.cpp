/*
 * Pins the leisure catalogue and the rules that turn it into what a town offers on a given day. An
 * activity names a place, DiaDeApertura says when that place opens in the town, and
 * CanalesDeAnuncio gives the town's channels as a bit mask. actividades_disponibles joins these:
 * it lists activities whose place is already open and masks their channels with the town's. An
 * opening day of -1 stands for a place that is not open.
 */
#include "Edificios/lugares_de_ocio.h"
#include "Edificios/tecnologias.h"
#include "Empresas/actividades_disponibles.h"
#include "Geo/azar.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

using namespace mulvo::escena;

namespace
{
	// The braced rows fill these fields by position, so a field inserted here shifts the values
	// after it.
	struct Fila
	{
		int16_t id;
		const char* nombre;
		uint8_t cat, lugar, modo, minimo, maximo;
		int16_t duracion;
		int32_t precio;
		uint8_t franja, temporada, edad, x, r, e;
		uint64_t tec;
		uint16_t canales;
		bool gente, amigos;
	};
}

TEST(CatalogoDeOcioTest, TellingRowsAndCounts)
{
	const Fila Filas[] = {
		{1, "Futbol 11 (liga local)", 0, 19, 2, 22, 22, 105, 0, 1, 0, 14, 6, 2, 3, 0, 0x3f7, true, true},
		{2, "Pachanga de futbol", 0, 19, 2, 6, 14, 60, 0, 2, 0, 8, 0, 1, 3, 0, 0x013, true, true},
		{3, "Futbol sala", 0, 32, 2, 10, 10, 50, 300, 2, 0, 10, 1, 2, 3, 0, 0x3d7, true, true},
		{14, "Carrera popular de 10 km", 0, 1, 5, 1, 200, 60, 1000, 1, 5, 14, 1, 1, 3, 0, 0x1e7, true, true},
		{19, "Aerobic (clase)", 0, 35, 1, 4, 20, 50, 4000, 2, 0, 14, 6, 0, 2, 0, 0x0d3, true, true},
		{64, "Paddle surf", 1, 8, 6, 1, 6, 60, 1500, 4, 1, 8, 1, 1, 2, 418, 0x0d3, true, true},
		{80, "Excursion en barco", 1, 62, 4, 1, 40, 120, 2000, 4, 1, 0, 7, 0, 0, 0, 0x0eb, true, true},
		{90, "Esqui alpino", 2, 61, 0, 1, 6, 300, 3500, 4, 6, 5, 2, 2, 3, 0, 0x1fb, true, true},
		{108, "Carreras de drones", 3, 2, 3, 2, 8, 120, 1000, 4, 0, 14, 2, 0, 0, 417, 0x2c0, true, true},
		{110, "Karting", 4, 71, 3, 1, 10, 30, 2500, 4, 0, 8, 1, 1, 2, 402, 0x0fb, true, true},
		{165, "Trivial del bar", 6, 15, 3, 2, 12, 90, 300, 3, 0, 16, 0, 0, 0, 0, 0x0c3, true, true},
		{211, "Museo", 8, 55, 4, 1, 10, 90, 300, 4, 0, 0, 7, 0, 0, 0, 0x0ff, true, true},
		{260, "Verbena de las fiestas", 10, 0, 5, 1, 60, 240, 0, 3, 5, 0, 0, 0, 2, 0, 0x0e7, true, true},
		{262, "Novillada", 10, 26, 5, 1, 60, 120, 1500, 2, 5, 0, 7, 0, 0, 0, 0x0e7, true, true},
		{351, "Corrida de toros", 10, 51, 5, 1, 100, 150, 3500, 2, 5, 0, 7, 0, 0, 0, 0x0ef, true, true},
	};
	for (const Fila& F : Filas)
	{
		const ActividadDeOcio* A = actividad_de_ocio(F.id);
		ASSERT_NE(A, nullptr) << F.id;
		EXPECT_EQ(A->nombre, F.nombre);
		// Both sides are widened to int64_t arrays so that one comparison covers all 17 fields and
		// a failure prints plain numbers.
		EXPECT_EQ((std::array<int64_t, 17>{A->categoria, A->lugar, int64_t(A->modo), A->minimo, A->maximo, A->duracion, A->precio, A->franja,
		                                    A->temporada, A->edad_minima, A->exigencia, A->riesgo, A->esfuerzo, int64_t(A->tecnologia), A->canales,
		                                    A->con_gente, A->con_amigos}),
		          (std::array<int64_t, 17>{F.cat, F.lugar, F.modo, F.minimo, F.maximo, F.duracion, F.precio, F.franja, F.temporada, F.edad, F.x, F.r,
		                                    F.e, int64_t(F.tec), F.canales, F.gente, F.amigos}))
		    << F.nombre;
	}
	// Ids have gaps, so an id cannot serve as an index into the catalogue.
	EXPECT_EQ(actividad_de_ocio(85), nullptr);
	EXPECT_EQ(actividad_de_ocio(352), nullptr);
	EXPECT_EQ(actividad_de_ocio(288)->nombre, "Terraza de verano");

	const std::vector<ActividadDeOcio>& C = catalogo_de_ocio();
	ASSERT_EQ(C.size(), size_t(NumActividadesDeOcio));
	std::array<int32_t, 15> Cat{};
	std::array<int32_t, 7> Modo{};
	std::map<uint8_t, int32_t> Temp;
	int32_t SinGente = 0, SinAmigos = 0, ConTecnologia = 0;
	for (size_t I = 0; I < C.size(); ++I)
	{
		// Strictly rising ids also rule out duplicates.
		if (I > 0) { EXPECT_LT(C[I - 1].id, C[I].id); }
		// ASSERT and not EXPECT, because both values index the arrays just below.
		ASSERT_LT(C[I].categoria, 15);
		ASSERT_LT(uint8_t(C[I].modo), 7);
		++Cat[C[I].categoria];
		++Modo[size_t(C[I].modo)];
		++Temp[C[I].temporada];
		SinGente += !C[I].con_gente;
		SinAmigos += !C[I].con_amigos;
		ConTecnologia += C[I].tecnologia != 0;
		EXPECT_LT(C[I].lugar, NumLugaresDeOcio);
		EXPECT_LE(C[I].minimo, C[I].maximo) << C[I].nombre;
		EXPECT_FALSE(C[I].descripcion.empty()) << C[I].nombre;
		// Technology 0 means the activity needs none; any other id has to exist in the technology
		// table.
		if (C[I].tecnologia != 0) { EXPECT_NE(tecnologia_por_id(C[I].tecnologia), nullptr) << C[I].nombre; }
	}
	// The category counts and the mode counts each add up to 310, so adding an activity changes
	// one number in both rows.
	EXPECT_EQ(Cat, (std::array<int32_t, 15>{60, 25, 10, 10, 16, 12, 25, 29, 27, 20, 19, 15, 16, 11, 15}));
	EXPECT_EQ(Modo, (std::array<int32_t, 7>{88, 60, 43, 14, 22, 49, 34}));
	EXPECT_EQ(Temp[5], 20);
	EXPECT_EQ(Temp[6], 8);
	EXPECT_EQ(SinGente, 21);
	EXPECT_EQ(SinAmigos, 45);
	EXPECT_EQ(ConTecnologia, 20);
	EXPECT_EQ(nombre_de_categoria(14), "juegos de mesa");
	// Categories run from 0 to 14; a number past them gets a placeholder name.
	EXPECT_EQ(nombre_de_categoria(15), "?");
}

TEST(CatalogoDeOcioTest, OpeningDaysOfPlaces)
{
	const FichaDeLugarDeOcio& Gimnasio = *ficha_de_lugar_de_ocio(35);
	OcioDelMunicipio O;
	O.id = 12345;
	O.habitantes = 3500;
	// First reaches 3,000 in 2001 (index 4): 1 January 2001 + 4 × 30 + hash mod 240.
	O.poblacion = {2000, 2400, 2700, 2900, 3050, 3200};
	// 5 * 365.25 - 208 = 1618.25, which rounds to day 1618. Index 4 adds 120 days and the hash up
	// to 239, so the gym opens between day 1738 and day 1977.
	const int32_t Enero2001 = int32_t(std::floor(5 * 365.25 - 208.0 + 0.5));
	const int32_t Esperado = Enero2001 + 120 + int32_t(mezcla64(35ull * 0x9e3779b97f4a7c15ull ^ O.id) % 240u);
	// Day 5000 lies past that window. One day before the opening the answer must still be -1, so
	// it depends on today as well as on the town.
	EXPECT_EQ(O.DiaDeApertura(Gimnasio, 5000, nullptr), Esperado);
	EXPECT_EQ(O.DiaDeApertura(Gimnasio, Esperado - 1, nullptr), -1);
	// Above 3,000 already in 1997: open from the first day. Never reached: never.
	O.poblacion = {3100};
	EXPECT_EQ(O.DiaDeApertura(Gimnasio, 0, nullptr), 0);
	O.poblacion = {100, 200};
	EXPECT_EQ(O.DiaDeApertura(Gimnasio, 100000, nullptr), -1);
	// With no yearly figures the habitantes field decides: 3500 is enough and 2999 is not.
	O.poblacion.clear();
	EXPECT_EQ(O.DiaDeApertura(Gimnasio, 0, nullptr), 0);
	O.habitantes = 2999;
	EXPECT_EQ(O.DiaDeApertura(Gimnasio, 0, nullptr), -1);

	// A public facility exists exactly when its bit is set, whatever the population.
	const FichaDeLugarDeOcio& Universidad = *ficha_de_lugar_de_ocio(34);
	O.habitantes = 10;
	EXPECT_EQ(O.DiaDeApertura(Universidad, 0, nullptr), -1);
	// Bit 9 of miembros is the one that stands for the university.
	O.miembros = 1u << 9;
	EXPECT_EQ(O.DiaDeApertura(Universidad, 0, nullptr), 0);

	// A mountain town has "el monte" without its flag; the beach needs the coast.
	O.montana = true;
	EXPECT_EQ(O.DiaDeApertura(*ficha_de_lugar_de_ocio(4), 0, nullptr), 0);
	EXPECT_EQ(O.DiaDeApertura(*ficha_de_lugar_de_ocio(8), 0, nullptr), -1);
	// Works on a copy, so the shared record of place 0 keeps its value. Requirement 7 must answer
	// closed rather than count as met.
	FichaDeLugarDeOcio Raro = *ficha_de_lugar_de_ocio(0);
	Raro.requisito = 7;
	EXPECT_EQ(O.DiaDeApertura(Raro, 0, nullptr), -1);
}

TEST(CatalogoDeOcioTest, ChannelsAndAvailableActivities)
{
	OcioDelMunicipio O;
	O.id = 7;
	O.habitantes = 599;
	// The comparison is exact, so bit 6 must be absent too: on day 0 home internet is not open
	// even with both flags set.
	const uint16_t Base = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 4) | (1u << 5);
	EXPECT_EQ(O.CanalesDeAnuncio({true, true}, 0, nullptr), Base);
	O.habitantes = 600;
	// Bit 9 appears at 600 inhabitants, one more than in the check above.
	EXPECT_EQ(O.CanalesDeAnuncio({}, 0, nullptr), Base | (1u << 9));
	// Home internet is open once it is on sale, decades on.
	EXPECT_TRUE(O.CanalesDeAnuncio({true, false}, 20000, nullptr) & (1u << 6));
	// Same day as the line above, so here the first flag is what decides.
	EXPECT_FALSE(O.CanalesDeAnuncio({false, false}, 20000, nullptr) & (1u << 6));

	// A small inland village: the square, the street, the field and the bar; no beach, no karting.
	O.habitantes = 200;
	const std::vector<ActividadDisponible> L = actividades_disponibles(O, 0);
	ASSERT_FALSE(L.empty());
	bool Pachanga = false;
	for (size_t I = 0; I < L.size(); ++I)
	{
		const ActividadDeOcio& A = *L[I].actividad;
		if (I > 0) { EXPECT_LT(L[I - 1].actividad->id, A.id); }
		EXPECT_NE(A.lugar, 8);
		EXPECT_NE(A.id, 110);
		// An entry keeps the channels that the activity and the town share. Activity 2 has 0x013,
		// bits 0, 1 and 4, and all three are in Base, so it would keep them all.
		EXPECT_EQ(L[I].canales, A.canales & O.CanalesDeAnuncio({}, 0, nullptr));
		// The list was asked for on day 0, so nothing that opens later may be in it.
		EXPECT_LE(L[I].desde, 0);
		Pachanga |= A.id == 2;
	}
	EXPECT_FALSE(Pachanga); // the football ground needs 300 inhabitants
	O.habitantes = 300;
	bool Hay = false;
	for (const ActividadDisponible& E : actividades_disponibles(O, 0)) Hay |= E.actividad->id == 2;
	EXPECT_TRUE(Hay);
}
