// Households drawn from seeds, and the families that come and go in each dwelling.
#include "Vida/dias_del_curso.h"
#include "Vida/familias_del_pueblo.h"
#include "Vida/mudanzas_del_pueblo.h"
#include "pueblo_de_prueba.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mulvo::escena;

TEST(HogarDeSemilla, TheSeedDecidesTheFamilyAndTheCapacityCutsItsMembers)
{
	// Seed 0x20000: kind 0 (a couple), three children.
	const uint64_t S = 0x20000;
	// The couple and three children fill the capacity of five exactly, so nothing is cut here.
	const Hogar Cinco = hogar_de_semilla(S, 7, 5);
	ASSERT_EQ(Cinco.Miembros.size(), 5u);
	EXPECT_EQ(Cinco.Sitio, 7u);
	// A household made from a fixed seed has no drawn dates: it was there from the start, does not
	// leave and carries no reason.
	EXPECT_EQ(Cinco.DiaDeLlegada, DiaDesdeSiempre);
	EXPECT_EQ(Cinco.DiaDeMarcha, INT32_MAX);
	EXPECT_TRUE(Cinco.Motivo.empty());
	EXPECT_EQ(Cinco.Apellido, "Garcia");
	// For this seed s >> 9 is 256, and 256 mod 3 is 1.
	EXPECT_FALSE(Cinco.Indicador); // (s >> 9) mod 3 = 1
	EXPECT_EQ(Cinco.Miembros[0].Papel, 0);
	// s >> 12 is 32, and 32 mod 15 is 2, which gives 34.
	EXPECT_EQ(Cinco.Miembros[0].Edad, 34); // 32 + (s >> 12) mod 15
	EXPECT_EQ(Cinco.Miembros[1].Papel, 1);
	EXPECT_EQ(Cinco.Miembros[1].Edad, 32);
	// A capacity of four keeps two of the three children.
	const Hogar Cuatro = hogar_de_semilla(S, 7, 4);
	ASSERT_EQ(Cuatro.Miembros.size(), 4u);
	// Cutting drops members from the end without drawing again, so the ones who stay keep their
	// seeds at any capacity that includes them.
	EXPECT_EQ(Cuatro.Miembros[3].Semilla, Cinco.Miembros[3].Semilla);
	// One place: the first member only.
	ASSERT_EQ(hogar_de_semilla(S, 7, 1).Miembros.size(), 1u);

	// Pinned draws of a kind-8 household: a couple, a child and the grandmother.
	const Hogar H = hogar_de_semilla(0x123456789abcdef8ull, 3, 6);
	// There is room for six but the seed yields four: the capacity is a limit, not a target.
	ASSERT_EQ(H.Miembros.size(), 4u);
	EXPECT_EQ(H.Apellido, "Navarro");
	const struct { const char* Nombre; int Papel, Edad; uint64_t Semilla; } Esperados[4] = {
		{"Rafael", 0, 35, 5499826399446162793ull}, {"Pilar", 1, 32, 14373610691703470657ull},
		{"Laura", 3, 6, 5144318724602502676ull}, {"Teresa", 5, 77, 17068246848397853529ull}};
	for (size_t I = 0; I < 4; ++I)
	{
		EXPECT_EQ(H.Miembros[I].Nombre, Esperados[I].Nombre);
		EXPECT_EQ(H.Miembros[I].Papel, Esperados[I].Papel);
		EXPECT_EQ(H.Miembros[I].Edad, Esperados[I].Edad);
		EXPECT_EQ(H.Miembros[I].Semilla, Esperados[I].Semilla);
	}
}

namespace
{
	// A village of one dwelling, so that at most one household has to be followed through its
	// dates. Estreno is the day the dwelling opens.
	std::vector<SitioDelPueblo> UnaCasa(int32_t Estreno)
	{
		std::vector<SitioDelPueblo> S = {pueblo_de_prueba::Casa(0, 0, 1, 6)};
		S[0].DiaDeEstreno = Estreno;
		return S;
	}
}

TEST(FamiliasDelPueblo, ACourseDepartureThreeDaysAfterTheEventComesWithAReason)
{
	// A dwelling opened on day 20 whose first family would leave on day 60.
	const std::vector<SitioDelPueblo> S = UnaCasa(20);
	// The drawn dates depend on the course seed, so the test searches for a seed with the dates it
	// needs. It looks on day 40 without events, and the break leaves the matching seed in Curso
	// for all the calls below.
	uint64_t Curso = 0;
	for (; Curso < 1000; ++Curso)
	{
		const std::vector<Hogar> H = familias_con_sucesos(S, 40, 99, &Curso, {});
		if (H.size() == 1 && H[0].DiaDeMarcha == 60) break;
	}
	// Fails here if the search ran out, since the days used below only make sense for a departure
	// drawn on day 60.
	ASSERT_LT(Curso, 1000u);
	// Kind 1 is a departure. 0x380 >> 7 is 7, and 7 mod 6 is 1. Day 50 plus three brings the move
	// forward from 60 to 53.
	const SucesoDelCurso Marcha{50, 1, 0x380}; // reason (0x380 >> 7) mod 6 = 1
	const std::vector<Hogar> H53 = familias_con_sucesos(S, 53, 99, &Curso, {Marcha});
	ASSERT_EQ(H53.size(), 1u);
	EXPECT_EQ(H53[0].DiaDeMarcha, 53);
	EXPECT_EQ(H53[0].Motivo, "a la madre le sale plaza de maestra en Lorca");
	// The departure day still counts as inhabited; the dwelling is empty from the day after.
	EXPECT_TRUE(familias_con_sucesos(S, 54, 99, &Curso, {Marcha}).empty());
	// An event whose day + 3 is not before the drawn departure changes nothing.
	const std::vector<Hogar> Tarde = familias_con_sucesos(S, 58, 99, &Curso, {{57, 1, 0x380}});
	ASSERT_EQ(Tarde.size(), 1u);
	EXPECT_EQ(Tarde[0].DiaDeMarcha, 60);
	EXPECT_TRUE(Tarde[0].Motivo.empty());
	// An arrival event brings the next family forward to two days after it.
	const std::vector<Hogar> Nueva = familias_con_sucesos(S, 70, 99, &Curso, {Marcha, {54, 2, 0x5}});
	ASSERT_EQ(Nueva.size(), 1u);
	// Kind 2 is an arrival: 54 + 2 = 56. The departure event is passed again because the dwelling
	// has to be empty by then.
	EXPECT_EQ(Nueva[0].DiaDeLlegada, 56);
}

TEST(FamiliasDelPueblo, ADwellingOpenedOnDayThirtyIsFirstInhabitedOnDayThirtyOneOrThirtyTwo)
{
	const std::vector<SitioDelPueblo> S = UnaCasa(30);
	// Records which of the two possible gaps has been seen. Both must turn up among the 40 seeds,
	// or a fixed delay would pass too.
	bool Vistos[2] = {false, false};
	for (uint64_t P = 0; P < 40; ++P)
	{
		EXPECT_TRUE(familias_del_pueblo(S, 29, P, nullptr).empty());
		EXPECT_TRUE(familias_del_pueblo(S, 30, P, nullptr).empty());
		const std::vector<Hogar> H = familias_del_pueblo(S, 32, P, nullptr);
		ASSERT_EQ(H.size(), 1u);
		// Asserted and not just expected, because the next line turns the day into an index and
		// any other day would write outside the array.
		ASSERT_TRUE(H[0].DiaDeLlegada == 31 || H[0].DiaDeLlegada == 32) << H[0].DiaDeLlegada;
		Vistos[H[0].DiaDeLlegada - 31] = true;
		// The same seed asked one day earlier: somebody is there only if the drawn arrival was day
		// 31.
		EXPECT_EQ(familias_del_pueblo(S, 31, P, nullptr).size(), H[0].DiaDeLlegada == 31 ? 1u : 0u);
	}
	EXPECT_TRUE(Vistos[0] && Vistos[1]);
}

TEST(FamiliasDelPueblo, ReasonsComeOnlyFromTheCourseAndFixedFamiliesNeverMove)
{
	std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(10);
	// Listing family seeds makes the dwelling's households fixed. Of the two entries only 0x20000
	// produces one.
	S[15].Familias = {0, 0x20000}; // a zero seed makes no household
	const RegistroDelCurso C{777, 0, {}};
	int ConMotivo = 0;
	for (int32_t D = 0; D <= 400; D += 3)
	{
		// Without a course there are no events to force a move, so no household may have a reason
		// on any of the sampled days.
		const std::vector<Hogar> Sin = familias_del_pueblo(S, D, 5, nullptr);
		for (const Hogar& H : Sin) EXPECT_TRUE(H.Motivo.empty());
		for (const Hogar& H : familias_del_pueblo(S, D, 5, &C)) ConMotivo += !H.Motivo.empty();
		ASSERT_FALSE(Sin.empty());
		EXPECT_EQ(Sin[0].Sitio, 15u);
		EXPECT_EQ(Sin[0].DiaDeMarcha, INT32_MAX);
		// The second household belongs to another dwelling, so the fixed family shares its own
		// with nobody drawn. With a single household the 0 stands in and the check passes.
		EXPECT_NE(Sin.size() > 1 ? Sin[1].Sitio : 0u, 15u);
	}
	// Guards against an empty proof: with the course, some reason must really have appeared.
	EXPECT_GT(ConMotivo, 0);
}

TEST(FamiliasDelPueblo, PinnedVillageAndAFarDayAnsweredAsTheLastDayOfTheCourse)
{
	const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(6);
	const RegistroDelCurso C{12345, 0, {}};
	// Day 100 lies within every expected stay. Only the Navarro of dwelling 16 has a reason, and
	// it is already set two days before they leave on 102. A change in the order or number of
	// random draws shows up in this table.
	const std::vector<Hogar> H = familias_del_pueblo(S, 100, 0x51da, &C);
	const struct { uint64_t Sitio; const char* Apellido; int32_t Llegada, Marcha; size_t Miembros; bool Motivo; } Esperados[] = {
		{15, "Gomez", -1000, INT32_MAX, 4, false},  {15, "Diaz", -1000, INT32_MAX, 2, false},   {16, "Navarro", 85, 102, 1, true},
		{16, "Martinez", 86, 124, 5, false},        {17, "Romero", 86, 142, 4, false},          {17, "Navarro", -1000, INT32_MAX, 5, false},
		{18, "Navarro", 93, 131, 1, false},         {18, "Munoz", -1000, INT32_MAX, 5, false},  {19, "Perez", 91, 144, 2, false},
		{19, "Sanchez", 59, 115, 2, false},         {20, "Moreno", -1000, INT32_MAX, 2, false}, {20, "Hernandez", -1000, INT32_MAX, 2, false}};
	// The sizes must match before the loop, which indexes both lists by the length of the first.
	ASSERT_EQ(H.size(), std::size(Esperados));
	for (size_t I = 0; I < H.size(); ++I)
	{
		EXPECT_EQ(H[I].Sitio, Esperados[I].Sitio) << I;
		EXPECT_EQ(H[I].Apellido, Esperados[I].Apellido) << I;
		EXPECT_EQ(H[I].DiaDeLlegada, Esperados[I].Llegada) << I;
		EXPECT_EQ(H[I].DiaDeMarcha, Esperados[I].Marcha) << I;
		EXPECT_EQ(H[I].Miembros.size(), Esperados[I].Miembros) << I;
		EXPECT_EQ(!H[I].Motivo.empty(), Esperados[I].Motivo) << I;
	}

	const std::vector<Hogar> Siglo = familias_del_pueblo(S, DiaMaximoDelCurso, 0x51da, &C);
	// A day beyond the calendar is answered like the last day of the course, so both lists must
	// agree in length, dates and household sizes.
	const std::vector<Hogar> Lejos = familias_del_pueblo(S, INT32_MAX, 0x51da, &C);
	ASSERT_EQ(Lejos.size(), Siglo.size());
	for (size_t I = 0; I < Lejos.size(); ++I)
	{
		EXPECT_EQ(Lejos[I].DiaDeLlegada, Siglo[I].DiaDeLlegada);
		EXPECT_EQ(Lejos[I].Miembros.size(), Siglo[I].Miembros.size());
	}
}

// The day's moves as the news tells them, from the households' arrival and departure days.
TEST(Familias, TheDaysMovesAsTheNewsTellsThem)
{
	using mulvo::escena::MudanzaDeFamilia;
	struct Caso
	{
		const char* Que;
		std::vector<MudanzaDeFamilia> Mudanzas;
		std::string Texto;
	};
	// All rows are told for day 40. A family that arrives and leaves that day is told only as
	// arriving, moves on other days, such as those of the Ruiz, are left out, and the rest are
	// joined with a semicolon in list order.
	const Caso Casos[] = {
		{"arrives", {{"Garcia", 40, 90, ""}}, "se mudan al pueblo los Garcia"},
		{"leaves for a place", {{"Garcia", 10, 40, "Murcia"}}, "los Garcia se van del pueblo: Murcia"},
		{"leaves", {{"Garcia", 10, 40, ""}}, "los Garcia se van del pueblo"},
		{"arrives and leaves the same day", {{"Garcia", 40, 40, "Murcia"}}, "se mudan al pueblo los Garcia"},
		{"two moves", {{"Garcia", 40, 90, ""}, {"Ruiz", 3, 70, ""}, {"Lopez", 5, 40, ""}}, "se mudan al pueblo los Garcia; los Lopez se van del pueblo"},
		{"nobody", {{"Garcia", 39, 41, ""}}, ""},
		{"none", {}, ""},
	};
	for (const Caso& K : Casos) EXPECT_EQ(mulvo::escena::texto_de_mudanzas(K.Mudanzas, 40), K.Texto) << K.Que;

	// From the households: the forced departure's reason is the destination.
	mulvo::escena::Hogar H;
	H.Apellido = "Moreno", H.DiaDeLlegada = 5, H.DiaDeMarcha = 40, H.Motivo = "heredan una casa en la costa";
	const std::vector<MudanzaDeFamilia> M = mulvo::escena::mudanzas_de_los_hogares({H});
	ASSERT_EQ(M.size(), 1u);
	// One record holds both dates, so the same list tells the departure on day 40 and the arrival
	// on day 5; the destination appears only with the departure.
	EXPECT_EQ(mulvo::escena::texto_de_mudanzas(M, 40), "los Moreno se van del pueblo: heredan una casa en la costa");
	EXPECT_EQ(mulvo::escena::texto_de_mudanzas(M, 5), "se mudan al pueblo los Moreno");
}
