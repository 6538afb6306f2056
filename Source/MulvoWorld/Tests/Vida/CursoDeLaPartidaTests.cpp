// The course of a game: its helpers (sine table, heading), its start date, the household,
// the phone book and the first-day guide.
#include "Calendario/fecha_civil.h"
#include "Celdas/modelo_de_escena.h"
#include "Vida/curso.h"
#include "Geo/mezcla_semilla.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CursoDeLaPartida, SineHeadingAndSeedHelpers)
{
	struct Seno { int32_t Angulo, Valor; };
	// Angles are in hundredths of a degree, and negative ones and full turns are accepted. At 45
	// degrees the expected value is 704, not the 707 of an exact sine, so the helper's own
	// approximation is what is pinned.
	for (const Seno S : {Seno{0, 0}, {9000, 1000}, {-9000, -1000}, {4500, 704}, {36000, 0}, {18000, 0}, {27000, -1000}, {13500, 704}})
		EXPECT_EQ(seno_en_milesimas(S.Angulo), S.Valor) << S.Angulo;
	struct Rumbo { int64_t Dx, Dy; int32_t Valor; };
	// Results run from 0 up to a full turn: straight down is 27000 and not -9000. The zero vector
	// has no direction and gives 0.
	for (const Rumbo R : {Rumbo{0, 0, 0}, {1, 0, 0}, {-1, 0, 18000}, {0, -1, 27000}, {0, 5, 9000}, {3, 3, 4500}, {-2, -2, 22500}})
		EXPECT_EQ(rumbo_en_centesimas(R.Dx, R.Dy), R.Valor) << R.Dx << "," << R.Dy;
	// The seed mix: two spellings of the same folding agree.
	const uint64_t A = 77, X = 209, B = 3;
	EXPECT_EQ(mezcla_semilla(A, X, B), splitmix64(A ^ splitmix64(X) ^ splitmix64(B * GoldenGamma + 0x7F4A7C15ULL)));
}

TEST(CursoDeLaPartida, EveryCourseStartsOnTheCalendarsDayZero)
{
	for (const uint64_t Semilla : {uint64_t(0), uint64_t(1), uint64_t(2), uint64_t(77)})
		for (uint8_t Modo = 0; Modo <= 4; ++Modo)
		{
			const Curso C(nullptr, Modo, Semilla, 2);
			// The extra parentheses keep the commas of the braced date inside one macro argument.
			EXPECT_EQ((FechaCivil{C.DiaInicial, C.MesInicial, C.AnoInicial}), fecha_de_dia(0)) << int(Modo) << " " << Semilla;
			// The literal date is needed too, as the comparison above would still pass if the
			// calendar and the course moved together.
			EXPECT_EQ((FechaCivil{C.DiaInicial, C.MesInicial, C.AnoInicial}), (FechaCivil{27, 7, 1996})) << int(Modo) << " " << Semilla;
		}
}

TEST(CursoDeLaPartida, StartKindsDecideMoneyPhoneAndHousehold)
{
	for (uint64_t S = 1; S < 40; ++S)
	{
		// Kind 0 draws two to four relatives although the last argument asks for 0. Kind 1 below
		// ignores a request for 3 and has nobody.
		const Curso Familia(nullptr, 0, S, 0);
		EXPECT_GE(Familia.Dinero, 5000);
		EXPECT_LE(Familia.Dinero, 9000);
		EXPECT_TRUE(Familia.TieneFijo);
		EXPECT_GE(Familia.Familia.size(), 2u);
		EXPECT_LE(Familia.Familia.size(), 4u);
		EXPECT_EQ(Familia.Familia[0].Parentesco, 0);
		EXPECT_GE(Familia.Familia[0].Edad, 42);
		EXPECT_LE(Familia.Familia[0].Edad, 53);
		const Curso Libre(nullptr, 1, S, 3);
		EXPECT_EQ(Libre.Dinero, 15000);
		EXPECT_TRUE(Libre.Familia.empty());
	}
	const Curso EnLinea(nullptr, 4, 99, 4);
	EXPECT_EQ(EnLinea.Dinero, 0);
	EXPECT_FALSE(EnLinea.TieneCasa);
	EXPECT_FALSE(EnLinea.TieneFijo);
	EXPECT_TRUE(EnLinea.Familia.empty());
	EXPECT_EQ(EnLinea.Largo, 3000);
	EXPECT_EQ(EnLinea.Alto, 1800);
	ASSERT_FALSE(EnLinea.Guia.empty());
	EXPECT_EQ(EnLinea.Guia[0].Id, 2); // no house: the guide starts at the letter box
	// Kind 3 does use the requested size, within limits: 7 gives four members and -1 gives none.
	EXPECT_EQ(Curso(nullptr, 3, 5, 7).Familia.size(), 4u);
	EXPECT_TRUE(Curso(nullptr, 3, 5, -1).Familia.empty());
}

TEST(CursoDeLaPartida, PhoneBookHasTheServicesAndTheHouseholdHomeLineFirst)
{
	const Agenda Sola = agenda_del_curso(7, {}, false);
	ASSERT_EQ(Sola.Cuantas, 5u);
	const char* Servicios[] = {"Ayuntamiento", "Medico de guardia", "Taxi", "Tienda de telefonos", "Vecina de la carretera"};
	for (int I = 0; I < 5; ++I) EXPECT_EQ(Sola.Entradas[I].Nombre, Servicios[I]);
	const std::vector<MiembroDeLaFamilia> Cuatro = familia_del_curso(7, 4);
	const Agenda Llena = agenda_del_curso(7, Cuatro, true);
	// The home line, four members and the five services.
	ASSERT_EQ(Llena.Cuantas, 10u);
	EXPECT_EQ(Llena.Entradas[0].Nombre, "Casa (tu fijo)");
	for (int I = 0; I < 4; ++I) EXPECT_EQ(Llena.Entradas[1 + I].Nombre, Cuatro[I].Nombre);
	// The prefix is the book's, whatever the household or the phone; members keep their numbers either way.
	const Agenda SinFijo = agenda_del_curso(7, Cuatro, false);
	EXPECT_EQ(SinFijo.Entradas[0].Prefijo, Llena.Entradas[0].Prefijo);
	// Without the home line the members move up one place, so entry 0 here matches entry 1 of the
	// full book.
	EXPECT_EQ(SinFijo.Entradas[0].Numero, Llena.Entradas[1].Numero);
	for (uint64_t I = 0; I < Llena.Cuantas; ++I)
	{
		EXPECT_GE(Llena.Entradas[I].Prefijo, 910);
		EXPECT_LT(Llena.Entradas[I].Prefijo, 990);
		EXPECT_GE(Llena.Entradas[I].Numero, 100000);
		EXPECT_LE(Llena.Entradas[I].Numero, 999999);
	}
}

TEST(CursoDeLaPartida, GuideFollowsTheSceneAndTheHouse)
{
	ModeloDeEscena E;
	E.Inicio = {1000000, 2000000, 500000, 0, 1, true}; // facing +y: heading 9000
	E.Via = {1030000, 2000000, 490000, 1, 0, true};
	E.Mirador = {900000, 2100000, 600000, 1, 0, true};
	const Curso C(&E, 0, 11, 0);
	EXPECT_EQ(C.Rumbo, 9000);
	// The player starts 1500 mm below the height stored in the scene's start point.
	EXPECT_EQ(C.Z, 500000 - 1500);
	std::vector<uint8_t> Ids;
	for (const PasoDeGuia& P : C.Guia) Ids.push_back(P.Id);
	// The steps are not in numeric order: 5 comes after 7, which is why index 6 below is the road.
	EXPECT_EQ(Ids, (std::vector<uint8_t>{1, 2, 3, 4, 6, 7, 5, 8}));
	// Step 1: 1500 mm beyond the front wall, along the heading (+y here).
	EXPECT_EQ(C.Guia[0].X, 1000000);
	EXPECT_EQ(C.Guia[0].Y, 2000000 + 4000 + 1500);
	// 4000 to the front wall plus 1500 beyond it, measured from the start point.
	EXPECT_EQ(C.Guia[0].Distancia, 5500);
	EXPECT_EQ(C.Guia[6].Titulo, "Baja a la carretera");
	// The road point lies 30 m away along X.
	EXPECT_EQ(C.Guia[6].Distancia, 30000);
	// Without a phone, step 4 is the roadside booth; without a road it is gone.
	const Curso Libre(&E, 4, 11, 0);
	EXPECT_EQ(Libre.Guia[1].Titulo, "Ve a la cabina de la carretera");
	// The courses built above keep their guides; only the one created in the next line sees the
	// scene without a road.
	E.Via.Valido = false;
	// The loop binds a reference to a member of the temporary course, which keeps the whole
	// temporary alive until the loop ends.
	for (const PasoDeGuia& P : Curso(&E, 4, 11, 0).Guia) EXPECT_NE(P.Id, 4);
}
