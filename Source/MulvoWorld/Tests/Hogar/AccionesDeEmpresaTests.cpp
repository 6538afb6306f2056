// The company panel's keys as the player uses them, the daily catch-up, the events' log and the
// HUD's company lines.
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/controlador_de_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	// The world starts with a null game mode, so no day is available and the amounts below are
	// those of 1996.
	AMulvoPlayerController* controlador_sin_modo()
	{
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(nullptr);
		return Mundo->SpawnActor<AMulvoPlayerController>();
	}

	Empresa empresa_con_caja(int64_t Caja)
	{
		// The legal form keeps its default, which the panel treats as a sole trader.
		Empresa E;
		E.Existe = true;
		E.Nombre = "Lozano";
		E.Caja = Caja;
		return E;
	}

	std::vector<std::string> utf8(const TArray<FString>& L)
	{
		std::vector<std::string> R;
		for (const FString& X : L) R.push_back(X.Utf8());
		return R;
	}
}

TEST(AccionesDeEmpresa, FoundingAndContributingFromTheSummary)
{
	struct Caso
	{
		const char* Nombre;
		int32 Dinero, Cuartos; // quarters chosen
		bool bFunda;
		int64 Caja;
		int32 Queda;
	};
	const Caso Casos[] = {
	    {"3 pts, a quarter: nothing to give", 3, 1, false, 0, 3},
	    {"4 pts, a quarter: 1 pt", 4, 1, true, 1, 3},
	    {"3 pts, all of it: 3 pts", 3, 4, true, 3, 0},
	    {"in debt", -400, 4, false, 0, -400},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		AMulvoPlayerController* PC = controlador_sin_modo();
		PC->Vida.Dinero = C.Dinero;
		PC->PestanaActual = 0;
		// Before founding, key 4 on the summary tab raises the share by a quarter, starting from
		// one: four quarters take three presses.
		for (int32 I = 1; I < C.Cuartos; ++I) PC->AccionDeEmpresa(4);
		PC->AccionDeEmpresa(3);
		const Empresa& E = PC->Vida.Empresa;
		EXPECT_EQ(E.Existe, C.bFunda);
		EXPECT_EQ(PC->Vida.Dinero, C.Queda);
		// Whole pesetas only: a quarter of 3 truncates to 0, which refuses the founding just as a
		// debt does, and the pocket stays untouched.
		if (!C.bFunda)
		{
			EXPECT_EQ(PC->AvisoActual.Utf8(), "No tienes nada que aportar: trabaja y ahorra primero");
			continue;
		}
		EXPECT_EQ(E.Caja, C.Caja);
		EXPECT_TRUE(E.Nombre.starts_with("Hermanos ")) << E.Nombre;
		EXPECT_EQ(E.UltimoDiaProcesado, 0);
		ASSERT_FALSE(PC->UltimoDeLaEmpresa.IsEmpty());
	}

	// With a company, 3 puts a quarter of the pocket in: nothing at all with 3 pts or less.
	for (const int32 Dinero : {3, 0, -8, 9})
	{
		SCOPED_TRACE(Dinero);
		AMulvoPlayerController* PC = controlador_sin_modo();
		PC->Vida.Empresa = empresa_con_caja(1000);
		PC->Vida.Dinero = Dinero;
		// Cleared so that a press that contributes nothing can be seen to leave no notice.
		PC->AvisoActual = "";
		PC->AccionDeEmpresa(3);
		// The guard matters for debts: -8 / 4 is -2, which would move money out of the company.
		// With 9 the quarter is 2, leaving 7 in the pocket and 1002 in the till.
		const int32 Cuarta = Dinero > 3 ? Dinero / 4 : 0;
		EXPECT_EQ(PC->Vida.Dinero, Dinero - Cuarta);
		EXPECT_EQ(PC->Vida.Empresa.Caja, 1000 + Cuarta);
		EXPECT_EQ(PC->AvisoActual.Utf8(), Cuarta > 0 ? "Aportas a la empresa " + texto_de_dinero(1996, Cuarta) : std::string());
	}
}

TEST(AccionesDeEmpresa, AdministratorsPayKeepsThreeMonthsAndThePocketBelowTheLimit)
{
	const int64 Sueldo = salario_de_oficio(3, 1996);
	AMulvoPlayerController* PC = controlador_sin_modo();
	// One peseta short of the pay itself, so the refusal must leave the till as it was.
	PC->Vida.Empresa = empresa_con_caja(Sueldo - 1);
	PC->Vida.Empresa.Negocios.push_back({});
	PC->Vida.Empresa.Negocios[0].Id = 1, PC->Vida.Empresa.Negocios[0].Estado = 2;
	// Asked after the business is added, so that its costs count in the reserve.
	const int64 Gastos = PC->Vida.Empresa.GastosFijosDelMes(1996);
	PC->AccionDeEmpresa(4);
	EXPECT_EQ(PC->AvisoActual.Utf8(), "La caja no aguanta: primero que tenga para tres meses de gastos");
	EXPECT_EQ(PC->Vida.Empresa.Caja, Sueldo - 1);

	// Exactly the pay plus three months of costs is enough: the limit is inclusive.
	PC->Vida.Empresa.Caja = Sueldo + 3 * Gastos;
	// The pocket is a 32-bit integer with room for only 10 more. The pay is cut to those 10 and
	// the till loses the same 10, so no money vanishes and the sum does not overflow.
	PC->Vida.Dinero = INT32_MAX - 10;
	PC->AccionDeEmpresa(4);
	EXPECT_EQ(PC->Vida.Dinero, INT32_MAX);
	EXPECT_EQ(PC->Vida.Empresa.Caja, Sueldo + 3 * Gastos - 10);
	EXPECT_EQ(PC->AvisoActual.Utf8(), "Cobras tu sueldo de administrador: " + texto_de_dinero(1996, 10));
}

TEST(AccionesDeEmpresa, RaisesBoardDividendAndLoanTables)
{
	struct Moral { uint8 Antes, Despues; };
	// A raise adds 8 points of satisfaction, capped at 100: 92 reaches it exactly and 93 would
	// make 101. The salary grows by 5% whatever the satisfaction.
	for (const Moral& C : {Moral{92, 100}, Moral{93, 100}, Moral{50, 58}, Moral{100, 100}})
	{
		AMulvoPlayerController* PC = controlador_sin_modo();
		PC->Vida.Empresa = empresa_con_caja(0);
		EmpleadoDeEmpresa P;
		P.Id = 7, P.Salario = 100000, P.Satisfaccion = C.Antes;
		PC->Vida.Empresa.Empleados = {P};
		PC->PestanaActual = 3;
		PC->AccionDeEmpresa(3);
		EXPECT_EQ(PC->Vida.Empresa.Empleados[0].Satisfaccion, C.Despues) << int(C.Antes);
		EXPECT_EQ(PC->Vida.Empresa.Empleados[0].Salario, 105000);
		EXPECT_EQ(PC->AvisoActual.Utf8(), nombre_completo(7, true) + " cobrara " + texto_de_dinero(1996, 105000) + ": se le nota contento");
	}

	// The proposal is a quarter of the last year's result, rounded down: 400003 gives 100000. With
	// no closed year, or with a loss, it is zero.
	Empresa E = empresa_con_caja(0);
	EXPECT_EQ(AMulvoPlayerController::DividendoPropuesto(E), 0);
	E.Ejercicios.push_back({});
	E.Ejercicios.back().Resultado = -500000;
	EXPECT_EQ(AMulvoPlayerController::DividendoPropuesto(E), 0);
	E.Ejercicios.back().Resultado = 400003;
	EXPECT_EQ(AMulvoPlayerController::DividendoPropuesto(E), 100000);

	// The bank tab's keys 4 and 5 step the amount and the term round their tables.
	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->PestanaActual = 5;
	std::vector<int64> Importes;
	std::vector<int32> Plazos;
	// Each value is read before the key press, so index 0 holds the starting choice. Eight rounds
	// go past the end of both tables: the amounts return to the first after seven, the terms after
	// five.
	for (int32 I = 0; I < 8; ++I)
	{
		Importes.push_back(AMulvoPlayerController::ImporteDePrestamo(PC->SeleccionDeEmpresa, 1996));
		Plazos.push_back(AMulvoPlayerController::PlazoDePrestamo(PC->PlazoDelPrestamo));
		PC->AccionDeEmpresa(4);
		PC->AccionDeEmpresa(5);
	}
	EXPECT_EQ(Importes[6], 100000000);
	EXPECT_EQ(Importes[7], 1000000);
	EXPECT_EQ(Plazos[4], 180);
	EXPECT_EQ(Plazos[5], 24);
	// Asking without a company, and away from the branch, are the manager's answers.
	PC->AccionDeEmpresa(3);
	EXPECT_EQ(PC->RespuestaDelDirector.Utf8(), "Sin empresa no hay cuenta: date de alta primero.");
	PC->Vida.Empresa = empresa_con_caja(5000000);
	PC->AccionDeEmpresa(3);
	EXPECT_EQ(PC->RespuestaDelDirector.Utf8(), "Eso hay que hablarlo en la sucursal, en persona.");
	// A refused request must leave no loan behind.
	EXPECT_TRUE(PC->Vida.Empresa.Prestamos.empty());
	// A sole trader has no partners to sell a share to.
	PC->PestanaActual = 7;
	PC->AccionDeEmpresa(4);
	EXPECT_EQ(PC->AvisoActual.Utf8(), "Un autonomo no tiene socios: constituye antes la sociedad");
}

TEST(AccionesDeEmpresa, EventsLogInsolvencyAndTheCatchUp)
{
	// The 41st event pushes the oldest out; a sole trader's insolvency takes his pocket, a company's does not.
	for (const uint8 Forma : {uint8(0), uint8(1)})
	{
		AMulvoPlayerController* PC = controlador_sin_modo();
		PC->Vida.Empresa = empresa_con_caja(0);
		PC->Vida.Empresa.FormaJuridica = Forma;
		PC->Vida.Dinero = 5000;
		std::vector<SucesoDeEmpresa> S;
		// With the insolvency there are 42 events and the log keeps 40, so the first two fall out
		// and "suceso 2" becomes the oldest.
		for (int32 I = 0; I < 41; ++I) S.push_back({0, 9, "suceso " + std::to_string(I), 0});
		S.push_back({0, 18, "concurso", 0});
		PC->PublicarSucesosDeEmpresa(S, true);
		ASSERT_EQ(PC->UltimoDeLaEmpresa.Num(), 40);
		EXPECT_EQ(PC->UltimoDeLaEmpresa[0].Utf8(), "suceso 2");
		EXPECT_EQ(PC->UltimoDeLaEmpresa.Last().Utf8(), "concurso");
		// Form 0 answers for the company with his own money and loses all 5000; form 1 keeps it.
		EXPECT_EQ(PC->Vida.Dinero, Forma == 0 ? 0 : 5000);
		// Kind 9 stays out of the notice feed.
		ASSERT_FALSE(PC->Avisos.Historial.empty());
		EXPECT_EQ(PC->Avisos.Historial.front().Texto, "concurso");
		for (const AvisoDelHistorial& A : PC->Avisos.Historial) EXPECT_FALSE(A.Texto.starts_with("suceso")) << A.Texto;
	}

	// 1,000 days away: 400 a frame, with no notices.
	MundoDePrueba M;
	// This part needs a world with a game mode, because the catch-up reads the current day from
	// it.
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->Vida.Empresa = empresa_con_caja(900000000);
	PC->Vida.Empresa.UltimoDiaProcesado = 0;
	M.Modo->Dia = 1000;
	const size_t Avisos = PC->Avisos.Historial.size();
	// Each call handles at most 400 days: 0 to 400, to 800, then the remaining 200. The fourth
	// call finds nothing left and must not go past the current day.
	for (const int32 Hasta : {400, 800, 1000, 1000})
	{
		PC->AvanzarEmpresa();
		EXPECT_EQ(PC->Vida.Empresa.UltimoDiaProcesado, Hasta);
	}
	EXPECT_EQ(PC->Avisos.Historial.size(), Avisos);
}

TEST(AccionesDeEmpresa, SummaryLinesOfTheHud)
{
	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->Vida.Dinero = 1500000;
	// Without a company the summary shrinks to two lines, the pocket still among them.
	EXPECT_EQ(utf8(PC->ResumenDeEmpresa()), (std::vector<std::string>{"Sin empresa", "Tu bolsillo 1.500.000 pts"}));

	Empresa E = empresa_con_caja(250000);
	E.FormaJuridica = 1;
	E.Liquidada = true;
	// One business in each of the four states, yet the summary counts a single one, so the other
	// three states must stay out of the tally.
	for (const uint8 Estado : {uint8(0), uint8(1), uint8(2), uint8(3)})
	{
		NegocioDeEmpresa N;
		N.Id = uint32(E.Negocios.size() + 1), N.Estado = Estado, N.Municipio = 0;
		E.Negocios.push_back(N);
	}
	PC->Vida.Empresa = E;
	const std::vector<std::string> L = utf8(PC->ResumenDeEmpresa());
	// Stops here on a wrong count, since the lines below index the list directly.
	ASSERT_EQ(L.size(), 6u);
	EXPECT_EQ(L[0], "Lozano S.L. · EN CONCURSO");
	EXPECT_EQ(L[1], "Caja 250.000 pts");
	EXPECT_EQ(L[2], "Deuda 0 pts");
	EXPECT_TRUE(L[3].starts_with("Patrimonio ")) << L[3];
	EXPECT_EQ(L[4], "1 negocio · 1 municipio · 0 personas");
	EXPECT_EQ(L[5], "Tu bolsillo 1.500.000 pts");

	// From 2002 every amount is in euros.
	MundoDePrueba M;
	AMulvoPlayerController* P2 = ControladorDe(M);
	ASSERT_NE(P2, nullptr);
	// Six years of 365.25 days are 2191.5, truncated to 2191. The next check confirms that this
	// day already belongs to 2002, on which the currency depends.
	M.Modo->Dia = int32((2002 - 1996) * 365.25);
	ASSERT_EQ(anio_de_empresa(M.Modo->Dia), 2002);
	// Balances stay in pesetas whatever the year and only the text converts them: at 166.386 to
	// the euro this is 10000 euros, and the pocket below holds 1000.
	P2->Vida.Empresa = empresa_con_caja(1663860);
	P2->Vida.Dinero = 166386;
	const std::vector<std::string> L2 = utf8(P2->ResumenDeEmpresa());
	ASSERT_EQ(L2.size(), 6u);
	EXPECT_EQ(L2[0], "Lozano");
	EXPECT_EQ(L2[1], "Caja " + texto_de_dinero(2002, 1663860));
	EXPECT_EQ(L2[5], "Tu bolsillo " + texto_de_dinero(2002, 166386));
	for (const std::string& X : L2) EXPECT_EQ(X.find(" pts"), std::string::npos) << X;
}
