// The whole population of the fixture village on a weekday, a Saturday and a
// moving day, against a golden text. Set MULVO_REGENERAR_DORADOS=1 to rewrite
// the golden file after an intended change, and read the difference.
#include "Vida/poblacion_del_dia.h"
#include "pueblo_de_prueba.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mulvo::escena;

namespace
{
	std::string Texto(std::string_view V) { return std::string(V); }

	// Every field, space and order written here is part of the golden text, so a change of format
	// needs the file regenerated even when the population is the same. Without ConTramos the links
	// appear only as a count in the heading.
	void Escribir(std::ostringstream& O, int32_t Dia, const PoblacionDelPueblo& P, bool ConTramos)
	{
		O << "dia " << Dia << ": " << P.Hogares.size() << " hogares, " << P.Vecinos.size() << " seres, " << P.Residentes << " residentes, "
		  << P.Forasteros << " forasteros; red " << P.Red.Nodos.size() << " nodos, " << P.Red.Tramos.size() << " tramos\n";
		// The conditional yields a temporary vector, which the range-for keeps alive for the whole
		// loop. The length loses its decimals, so tiny floating-point differences seldom reach the
		// text.
		for (const TramoDeSenda& T : ConTramos ? P.Red.Tramos : std::vector<TramoDeSenda>())
			O << " tramo " << T.A << "-" << T.B << " " << int64_t(T.Longitud) << (T.Troncal ? " troncal" : "") << (T.Preferido ? " preferido" : "") << "\n";
		for (const Hogar& H : P.Hogares)
		{
			O << " hogar " << H.Sitio << " " << Texto(H.Apellido) << " " << H.DiaDeLlegada << " " << H.DiaDeMarcha << (H.Indicador ? " perro" : "");
			if (!H.Motivo.empty()) O << " (" << Texto(H.Motivo) << ")";
			for (const MiembroDelHogar& M : H.Miembros) O << " | " << Texto(M.Nombre) << " " << int(M.Papel) << " " << M.Edad;
			O << "\n";
		}
		for (const Vecino& V : P.Vecinos)
		{
			O << " ser " << int(V.Clase) << " " << Texto(V.Nombre) << " [" << Texto(V.Oficio) << "] " << Texto(V.Apellido) << " h" << V.Hogar << " "
			  << V.Edad << " r" << V.Radio << " v" << V.Velocidad << " s" << V.Semilla << "\n";
			for (const ParadaDeJornada& S : V.Paradas)
			{
				O << "  " << S.Inicio << "-" << S.Fin << " " << Texto(palabra_de_actividad(S.Actividad)) << " @" << S.X << "," << S.Y;
				if (S.Cosa) O << " cosa " << int(S.Cosa);
				for (const PuntoDelPueblo& C : S.Camino) O << " " << C.X << "," << C.Y;
				O << "\n";
			}
		}
		for (const FurgonetaDeMudanza& F : P.Furgonetas)
			O << " furgoneta " << F.X << "," << F.Y << " " << F.Rumbo << " " << F.Inicio << "-" << F.Fin << (F.Llegan ? " llegan" : " se van") << "\n";
	}

	// The variable gives the root of the sources. Without it the path the compiler saw is used,
	// which works only if that path can still be reached when the test runs.
	std::filesystem::path Dorado()
	{
		const char* Fuentes = std::getenv("MULVO_FUENTES");
		if (Fuentes) return std::filesystem::path(Fuentes) / "Source/MulvoWorld/Tests/Vida/poblacion_del_dia.dorado";
		return std::filesystem::path(__FILE__).parent_path() / "poblacion_del_dia.dorado";
	}
}

TEST(PoblacionDorada, WeekdaySaturdayAndAMovingDayOfTheFixtureVillage)
{
	const std::vector<SitioDelPueblo> S = pueblo_de_prueba::Pueblo(6);
	// The course, the seed 0x51da, the deliveries and the pavements are fixed, because the text
	// can be compared only if every run starts from the same input.
	const RegistroDelCurso Curso{12345, 0, {}};
	const std::vector<int32_t> Entregas = {660, 750};
	const std::vector<TramoDeAcera> Aceras = {{-20000, 30000, 0, 30000}, {0, 30000, 20000, 30000}};
	// The first day after the first week on which a family moves.
	int32_t Mudanza = 8;
	// Uses the same sites, seed and course as the text below, so the day found is a moving day
	// there too. If no day up to 400 has a move, the loop leaves with 401 and the assertion after
	// it fails.
	for (;; ++Mudanza)
	{
		bool Hay = false;
		for (const Hogar& H : familias_del_pueblo(S, Mudanza, 0x51da, &Curso)) Hay |= H.DiaDeLlegada == Mudanza || H.DiaDeMarcha == Mudanza;
		if (Hay || Mudanza > 400) break;
	}
	ASSERT_LE(Mudanza, 400);
	std::ostringstream O;
	// The footpath graph is the same every day: its links are written once.
	for (const int32_t Dia : {7, 12, Mudanza})
		Escribir(O, Dia, poblacion_del_dia(S, Dia, 0x51da, 1.0, Entregas, Aceras, &Curso), Dia == 7);
	const std::string Hoy = O.str();
	EXPECT_NE(Hoy.find("furgoneta"), std::string::npos);

	if (const char* R = std::getenv("MULVO_REGENERAR_DORADOS"); R && std::string(R) == "1")
	{
		// The unnamed stream closes at the end of the statement, so the file is complete before
		// the skip leaves the test. Binary mode, here and when reading, keeps line ends
		// untranslated.
		std::ofstream(Dorado(), std::ios::binary) << Hoy;
		GTEST_SKIP() << "rewrote " << Dorado();
	}
	std::ifstream F(Dorado(), std::ios::binary);
	ASSERT_TRUE(F) << Dorado();
	std::stringstream Antes;
	Antes << F.rdbuf();
	// Line by line, so a difference names its first line.
	std::istringstream A(Antes.str()), B(Hoy);
	std::string La, Lb;
	for (int N = 1; std::getline(A, La); ++N)
	{
		// These stop at the first difference; otherwise one inserted line would make all the
		// following ones fail as well.
		ASSERT_TRUE(std::getline(B, Lb)) << "line " << N << " missing: " << La;
		ASSERT_EQ(Lb, La) << "line " << N;
	}
	// The loop ends with the golden text, so whatever is left in the new one is an addition it
	// could not see.
	EXPECT_FALSE(std::getline(B, Lb)) << "extra line: " << Lb;
}
