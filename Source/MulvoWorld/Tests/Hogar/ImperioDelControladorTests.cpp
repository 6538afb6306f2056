// mulvo.Imperio in a running test world, typed as a tester types it: the managed run's days,
// the world moved and saved, the towns around home discovered, and the way to a company town.
#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/partidas_guardadas.h"
#include "Manos/puesto_de_trabajo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
	std::string Imperio(UWorld* Mundo, const std::string& Argumentos)
	{
		IConsoleManager& C = IConsoleManager::Get();
		if (!C.FindConsoleObject("mulvo.Imperio") || mulvo::consola::EsPendiente("mulvo.Imperio"))
			mulvo::consola::RegistrarTabla(mulvo::consola::ComandosDelImperio());
		FStringOutputDevice Salida;
		EXPECT_TRUE(C.ProcessUserConsoleInput(("mulvo.Imperio " + Argumentos).c_str(), Salida, Mundo));
		return Salida.Texto.Utf8();
	}

	std::string partida_guardada()
	{
		std::ifstream F(mulvo::escena::ruta_de_partida_local().Utf8(), std::ios::binary);
		std::stringstream T;
		T << F.rdbuf();
		return T.str();
	}
}

TEST(ImperioDelControlador, TheRunStartsAfterTheCompanysLastStepEndsOnAWeekdayMovesTheWorldAndSaves)
{
	struct Caso { const char* Orden; int32 Hoy, UltimoPaso; int32 Desde, Hasta; };
	const Caso Casos[] = {
		{"jugar prudente 0", 2, -1, 2, 2},       // today only
		{"jugar prudente 0", 5, -1, 5, 7},       // a Saturday: on to Monday
		{"jugar prudente 0", 6, -1, 6, 7},
		{"jugar temerario 1", 3, -1, 3, 368},    // a year of 365 days
		{"jugar prudente 0", 3, 20, 21, 21},     // the company's step is ahead of today
		{"jugar p 99", 0, -1, 0, 14610},         // forty years at most
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Orden);
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		// A new game each time: the test world resumes the last one saved.
		PC->NuevaPartida(1, 3);
		M.Modo->Dia = C.Hoy;
		if (C.UltimoPaso >= 0)
		{
			PC->Vida.Empresa.Existe = true;
			PC->Vida.Empresa.Nombre = "Lozano";
			PC->Vida.Empresa.UltimoDiaProcesado = C.UltimoPaso;
		}
		const std::string Salida = Imperio(M.Mundo, C.Orden);
		EXPECT_NE(Salida.find("Imperio: del dia " + std::to_string(C.Desde) + " al " + std::to_string(C.Hasta) + ", "), std::string::npos) << Salida;
		EXPECT_EQ(M.Modo->Dia, C.Hasta);
		EXPECT_NE(partida_guardada().find("\ndia=" + std::to_string(C.Hasta) + "\n"), std::string::npos);
		if (C.UltimoPaso >= 0) { EXPECT_EQ(PC->Vida.Empresa.UltimoDiaProcesado, C.Hasta); }
	}
}

TEST(ImperioDelControlador, DiscoveringRecordsTheTownsAroundHomeNearestFirstAndGoingTakesThePlayerToOne)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->NuevaPartida(1, 3);
	ASSERT_TRUE(M.Modo->AldeaDelJugador.has_value());
	const int64 X = M.Modo->AldeaDelJugador->X, Y = M.Modo->AldeaDelJugador->Y;
	const auto Nuevos = [&](int64 Km) {
		int32 N = 0;
		for (const mulvo::escena::Municipio& T : M.Modo->MunicipiosCerca(X, Y, Km)) N += PC->MunicipioVisitado(T.ZonaX, T.ZonaY) ? 0 : 1;
		return N;
	};
	// 0 km looks 1 km round home.
	const int32 EnUno = Nuevos(1);
	EXPECT_EQ(Imperio(M.Mundo, "descubrir 0"), "Imperio: " + std::to_string(EnUno) + " municipios nuevos\n");
	const int32 Antes = PC->MunicipiosVisitados.Num(), Esperados = Nuevos(45);
	ASSERT_GT(Esperados, 0);
	EXPECT_EQ(Imperio(M.Mundo, "descubrir 45"), "Imperio: " + std::to_string(Esperados) + " municipios nuevos\n");
	ASSERT_EQ(PC->MunicipiosVisitados.Num(), Antes + Esperados);
	EXPECT_EQ(Nuevos(45), 0);
	EXPECT_EQ(Imperio(M.Mundo, "descubrir 45"), "Imperio: 0 municipios nuevos\n");
	// They are the company's towns now, and in the save.
	EXPECT_EQ(int32(PC->EntornoDeLaEmpresa().Plazas.size()), 1 + PC->MunicipiosVisitados.Num());
	EXPECT_NE(partida_guardada().find("\nmunicipio="), std::string::npos);
	// Their map points: home first at (0, 0), then each town in km from home.
	const std::vector<std::pair<double, double>> Puntos = mulvo::escena::puntos_de_municipios(*M.Modo);
	ASSERT_EQ(int32(Puntos.size()), 1 + PC->MunicipiosVisitados.Num());
	EXPECT_EQ(Puntos[0], (std::pair<double, double>{0.0, 0.0}));
	const mulvo::escena::Municipio* Uno = M.Modo->MunicipioEn(PC->MunicipiosVisitados[0].ZonaX, PC->MunicipiosVisitados[0].ZonaY);
	ASSERT_NE(Uno, nullptr);
	EXPECT_NEAR(Puntos[1].first, double(Uno->NodoX) - double(X) * 1e-6, 1e-6);
	EXPECT_NEAR(Puntos[1].second, double(Uno->NodoY) - double(Y) * 1e-6, 1e-6);

	// Town 0 is home, not a visit: "ir 0" leaves the player where he is; "ir 1" takes him to the first.
	const FVector Donde = M.Peon()->GetActorLocation();
	Imperio(M.Mundo, "ir 0");
	EXPECT_EQ(M.Peon()->GetActorLocation(), Donde);
	EXPECT_FALSE(M.Modo->IrAPlazaDeEmpresa(-3));
	EXPECT_FALSE(M.Modo->IrAPlazaDeEmpresa(Antes + Esperados + 1));
	const AMulvoPlayerController::FMunicipioVisitado Primero = PC->MunicipiosVisitados[0];
	Imperio(M.Mundo, "ir 1");
	ASSERT_NE(M.Peon()->GetActorLocation(), Donde);
	FMulvoGlobalCoord P;
	ASSERT_TRUE(M.Modo->PosicionDelJugador(P));
	const std::vector<mulvo::escena::Municipio> Aqui = M.Modo->MunicipiosCerca(P.XMm, P.YMm, 3);
	ASSERT_FALSE(Aqui.empty());
	EXPECT_EQ(Aqui[0].ZonaX, Primero.ZonaX);
	EXPECT_EQ(Aqui[0].ZonaY, Primero.ZonaY);
}

TEST(ImperioDelControlador, TheManagedCompanyIsThePlayersAndTheOwnersMoneyAndJobFollowTheRun)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->NuevaPartida(1, 3);
	Imperio(M.Mundo, "descubrir 45");
	PC->Vida.Dinero = 20000000;
	PC->Vida.TrabajoDelJugador[0] = 2;
	M.Modo->MesDeLaAldea = 5;
	const std::string Salida = Imperio(M.Mundo, "jugar ambicioso 4");
	// The towns are built again, with the company's premises on their fronts.
	EXPECT_LT(M.Modo->MesDeLaAldea, 0);
	const mulvo::escena::Empresa& E = PC->Vida.Empresa;
	ASSERT_TRUE(E.Existe) << Salida;
	EXPECT_NE(Salida.find(", " + std::to_string(E.NegociosAbiertos()) + " negocios abiertos\n"), std::string::npos) << Salida;
	EXPECT_FALSE(E.Negocios.empty());
	// The owner left his job for the counter of the first business; his money is what the management left him.
	EXPECT_EQ(PC->Vida.TrabajoDelJugador[0], -1);
	EXPECT_GE(PC->Vida.Dinero, 0);
	// Its texts are in the company log, without the offers and payrolls.
	EXPECT_GT(PC->UltimoDeLaEmpresa.Num(), 0);
	EXPECT_LE(PC->UltimoDeLaEmpresa.Num(), AMulvoPlayerController::TextosDeLaEmpresa);
	const std::string Guardada = partida_guardada();
	EXPECT_NE(Guardada.find("\nempresa="), std::string::npos);
	EXPECT_NE(Guardada.find("\nemp_negocio="), std::string::npos);
	// The next days are the running game's own step.
	const int32 Ultimo = E.UltimoDiaProcesado;
	EXPECT_EQ(Ultimo, M.Modo->Dia);
	M.Modo->Dia = Ultimo + 2;
	PC->AvanzarEmpresa();
	EXPECT_EQ(E.UltimoDiaProcesado, Ultimo + 2);
}

TEST(ImperioDelControlador, TheManagementCountsOnTheDayWageOfThePlayersOwnJob)
{
	// A week over the first of August with too little to found anything: the month's pay of 18.7
	// days at the signed job's day wage (3,400 pts without a job) less the same living costs.
	const auto Ahorros = [](int32 Trabajo) {
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		EXPECT_NE(PC, nullptr);
		if (!PC) return int64(0);
		PC->NuevaPartida(1, 3);
		PC->Vida.Dinero = 0;
		PC->Vida.TrabajoDelJugador[0] = Trabajo;
		Imperio(M.Mundo, "jugar prudente 0.02");
		EXPECT_FALSE(PC->Vida.Empresa.Existe) << Trabajo;
		return int64(PC->Vida.Dinero);
	};
	const int64 SinEmpleo = Ahorros(-1);
	EXPECT_GT(SinEmpleo, 0);
	struct Caso { int32 Trabajo; int32 Jornal; };
	for (const Caso& C : {Caso{0, 4800}, Caso{1, 3400}, Caso{2, 3900}, Caso{5, 3600}})
	{
		ASSERT_EQ(mulvo::escena::oferta_de_trabajo(C.Trabajo)->Jornal(), C.Jornal);
		EXPECT_EQ(Ahorros(C.Trabajo) - SinEmpleo, int64(C.Jornal) * 1870 / 100 - 3400 * 1870 / 100) << C.Trabajo;
	}
}
