// The company panel: the console's words, tab changes and keys, and the lines of every tab as
// the player reads them. A controller without a game mode lives on day 0 among the twelve fixed towns;
// the cases of later years use a test world whose day is set.
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/personal_de_empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/controlador_de_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	// The world is started with a null game mode, which puts the controller on day 0. Each call
	// makes a new world and controller, so table cases that call it inside their loop share no
	// state.
	AMulvoPlayerController* controlador_sin_modo()
	{
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(nullptr);
		return Mundo->SpawnActor<AMulvoPlayerController>();
	}

	// Builds the arguments as the command receives them: the words after the command's name.
	TArray<FString> palabras(std::initializer_list<const char*> P)
	{
		TArray<FString> A;
		for (const char* X : P) A.Add(FString(X));
		return A;
	}

	// Draws the panel from the controller's present state (tab, row, selection, company) and turns
	// it into UTF-8. Lengths and positions in the checks therefore count bytes: "·" and "«" take
	// two each, "—" and "€" three.
	std::vector<std::string> lineas(AMulvoPlayerController& PC)
	{
		TArray<FString> L;
		PC.PanelDeEmpresa(L);
		std::vector<std::string> R;
		for (const FString& X : L) R.push_back(X.Utf8());
		return R;
	}

	// The first line that begins with the text, or empty.
	std::string linea_que_empieza(const std::vector<std::string>& L, const std::string& Inicio)
	{
		for (const std::string& X : L)
			if (X.starts_with(Inicio)) return X;
		// An empty string rather than a failure: a search in it finds nothing, so the check that
		// uses the result fails cleanly when the line is missing.
		return {};
	}
	bool contiene(const std::vector<std::string>& L, const std::string& Trozo)
	{
		for (const std::string& X : L)
			if (X.find(Trozo) != std::string::npos) return true;
		return false;
	}

	// A mid-year day of that calendar year.
	int32 dia_del_anio(int32 Anio) { return int32((Anio - 1996) * 365.25); }

	// A company with 1.000.000 pts in cash and nothing else set: no businesses, staff, offers or
	// loans. The cases add what they need.
	Empresa empresa_basica()
	{
		Empresa E;
		E.Existe = true;
		E.Nombre = "Lozano";
		E.Caja = 1000000;
		return E;
	}

	// As the panel shows them, Estado 0 is a licence being processed, 1 works under way and 2
	// open, while 3 is left out of the list. Municipio is an index into the towns, of which there
	// are twelve without a game mode, so 30 or 40 is a town the panel doesn't know.
	NegocioDeEmpresa negocio(uint32_t Id, TipoDeLocal Tipo, uint32_t Municipio, uint8_t Estado)
	{
		NegocioDeEmpresa N;
		N.Id = Id, N.Tipo = Tipo, N.Municipio = Municipio, N.Estado = Estado;
		return N;
	}

	// A company with a bar (business 1) and offer 9 open for a waiter.
	Empresa empresa_con_oferta()
	{
		Empresa E = empresa_basica();
		E.Negocios = {negocio(1, 6, 0, 2)};
		OfertaDeEmpleo O;
		// The fixed seed makes the offer's candidates the same in every run, so the cases can work
		// out a candidate themselves and compare him with the one in the panel. Destino is the Id
		// of the bar above, not its position in the list.
		O.Id = 9, O.Oficio = 1, O.Destino = 1, O.Salario = salario_de_oficio(1, 1996), O.Canal = 0, O.SemillaDeCandidatos = 1234, O.Indefinido = true;
		E.Ofertas = {O};
		return E;
	}

	// Negocio 0 puts the person in the head office. Satisfaccion 60 is where the "moral media 60"
	// expected in the staff tab comes from.
	EmpleadoDeEmpresa empleado(uint64_t Id, uint8_t Oficio, uint32_t Negocio, int64_t Salario, bool Erte = false)
	{
		EmpleadoDeEmpresa P;
		P.Id = Id, P.Oficio = Oficio, P.Negocio = Negocio, P.Salario = Salario, P.EnErte = Erte, P.Talento = 50, P.Satisfaccion = 60;
		return P;
	}
}

TEST(PanelDeEmpresa, ConsoleWordsPickTheTabTheRowAndTheSelection)
{
	struct Caso
	{
		const char* Nombre;
		TArray<FString> Args;
		int32 Pestana, Fila;
		bool Abierto;
	};
	// Three or more first letters pick a tab, in either case; "ba" is too short. The number after
	// sel is the row itself, counted from 0. A refused line must leave even its valid words
	// without effect, so "ban abc sel 2" doesn't reach the bank. "plant" names the tab already
	// open and so keeps row 4, while "res" changes tab and starts at row 0.
	const Caso Casos[] = {
	    {"ban opens the bank", palabras({"ban"}), 5, 0, true},
	    {"two letters are no word: the line is refused", palabras({"ba"}), 3, 4, true},
	    {"Junta sel 2", palabras({"Junta", "sel", "2"}), 7, 2, true},
	    {"cerrar only closes", palabras({"cerrar", "sel", "2"}), 3, 4, false},
	    {"plant is the staff", palabras({"plant"}), 3, 4, true},
	    {"res starts the summary at its first row", palabras({"res"}), 0, 0, true},
	    {"sel without a number is refused", palabras({"sel"}), 3, 4, true},
	    {"a word it does not know refuses the whole line", palabras({"ban", "abc", "sel", "2"}), 3, 4, true},
	    {"no words just open", palabras({}), 3, 4, true},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		AMulvoPlayerController* PC = controlador_sin_modo();
		ASSERT_NE(PC, nullptr);
		// Tab, row and selection all start away from 0, so that a line left without effect can be
		// told from one that reset them.
		PC->PestanaActual = 3;
		PC->FilaDeEmpresa = 4;
		PC->SeleccionDeEmpresa = 2;
		PC->PanelDeEmpresaAbierto = true;
		PC->OrdenDeEmpresa(C.Args);
		EXPECT_EQ(PC->PestanaActual, C.Pestana);
		EXPECT_EQ(PC->FilaDeEmpresa, C.Fila);
		EXPECT_EQ(PC->PanelDeEmpresaAbierto, C.Abierto);
		// A tab change starts its selection afresh; staying keeps it.
		EXPECT_EQ(PC->SeleccionDeEmpresa, C.Pestana == 3 ? 2 : 0);
	}
}

// The nine tabs, 0 to 8, form a ring: forward from 8 gives 0 and back from 0 gives 8.
TEST(PanelDeEmpresa, TabKeyEscAndNumberKeys)
{
	AMulvoPlayerController* PC = controlador_sin_modo();
	ASSERT_NE(PC, nullptr);
	PC->MenuAbierto = false;
	PC->AbrirPanelDeEmpresa(8);
	ASSERT_TRUE(PC->PanelDeEmpresaAbierto);
	EXPECT_EQ(PC->PestanaActual, 8);
	// An interview is planted by hand to show that leaving the tab drops both the flag and the
	// dialogue; otherwise the old conversation would turn up in the next interview.
	PC->HayEntrevista = true;
	PC->Entrevista.Dialogo = {"Hola"};
	PC->FilaDeEmpresa = 3;
	PC->SiguientePagina();
	EXPECT_EQ(PC->PestanaActual, 0);
	EXPECT_EQ(PC->FilaDeEmpresa, 0);
	EXPECT_FALSE(PC->HayEntrevista);
	EXPECT_TRUE(PC->Entrevista.Dialogo.empty());
	PC->CambiarPestanaDeEmpresa(-1);
	EXPECT_EQ(PC->PestanaActual, 8);
	// A tab button above 8, or the open one, leaves the tab and its row.
	PC->FilaDeEmpresa = 2;
	PC->AbrirPanelDeEmpresa(12);
	PC->AbrirPanelDeEmpresa(8);
	EXPECT_EQ(PC->PestanaActual, 8);
	EXPECT_EQ(PC->FilaDeEmpresa, 2);

	// Esc during an interview ends only the interview; the next Esc closes.
	PC->PestanaActual = 4;
	PC->HayEntrevista = true;
	PC->PulsarEscape();
	EXPECT_FALSE(PC->HayEntrevista);
	EXPECT_TRUE(PC->PanelDeEmpresaAbierto);
	PC->PulsarEscape();
	EXPECT_FALSE(PC->PanelDeEmpresaAbierto);

	// Keys 1 and 2 move the row (never below 0) without saving; 3 to 5 run the tab's action and save.
	PC->AbrirPanelDeEmpresa(1);
	PC->FilaDeEmpresa = 0;
	const int32 Guardados = PC->GuardadosLocales;
	PC->PulsarNumero(1);
	EXPECT_EQ(PC->FilaDeEmpresa, 0);
	PC->PulsarNumero(2);
	PC->PulsarNumero(2);
	// The row has no upper limit at this point: there is no company, hence no business to select,
	// and two presses still take it to 2. Code that uses the row as an index has to check it
	// against its list.
	EXPECT_EQ(PC->FilaDeEmpresa, 2);
	EXPECT_EQ(PC->GuardadosLocales, Guardados);
	PC->PulsarNumero(3);
	PC->AbrirPanelDeEmpresa(8);
	PC->PulsarNumero(4); // the map has no actions: the key only saves
	// Two saves, one for key 3 and one for key 4. Key 3 counts although there is no company whose
	// business it could transfer: the save follows the key, not the success of the action.
	EXPECT_EQ(PC->GuardadosLocales, Guardados + 2);
	// The tab buttons of the HUD.
	PC->Boton("empresatab_5");
	// The button's name carries the tab number after the underscore.
	EXPECT_EQ(PC->PestanaActual, 5);
}

TEST(PanelDeEmpresa, SummaryWithoutAndWithACompany)
{
	struct Caso
	{
		int32 Dinero, Seleccion;
		const char* Linea;
	};
	// The selection picks one to four quarters and wraps in both directions: -3 lands on index 1,
	// two quarters. The division drops the fraction towards zero: 1003 / 4 gives 250, 1003 * 2 / 4
	// gives 501 and -1003 / 4 gives -250, not -251.
	const Caso Casos[] = {
	    {1003, 0, "> Darte de alta como autonomo aportando 250 pts (1 de 4 partes de tu bolsillo)"},
	    {1003, 3, "> Darte de alta como autonomo aportando 1.003 pts (4 de 4 partes de tu bolsillo)"},
	    {-1003, 0, "> Darte de alta como autonomo aportando -250 pts (1 de 4 partes de tu bolsillo)"},
	    {1003, -3, "> Darte de alta como autonomo aportando 501 pts (2 de 4 partes de tu bolsillo)"},
	};
	for (const Caso& C : Casos)
	{
		AMulvoPlayerController* PC = controlador_sin_modo();
		PC->Vida.Dinero = C.Dinero;
		PC->SeleccionDeEmpresa = C.Seleccion;
		const std::vector<std::string> L = lineas(*PC);
		ASSERT_EQ(L.size(), 9u);
		EXPECT_EQ(L[0], "Tu empresa — todavia no tienes");
		EXPECT_EQ(L[7], C.Linea);
		EXPECT_EQ(L.back(), "3 darte de alta · 4 cambiar lo que aportas · Tab pestana · Esc cerrar");
	}

	struct Titulo
	{
		uint8_t Forma;
		const char* Linea;
	};
	// Form 7 is none of the known ones: the title then has neither suffix nor description, which
	// leaves two spaces after the dash, and drawing it must not fail. Day 0 is 27 July 1996.
	const Titulo Titulos[] = {
	    {0, "Lozano — autonomo desde el 27 de julio de 1996"},
	    {1, "Lozano S.L. — sociedad limitada desde el 27 de julio de 1996"},
	    {2, "Lozano S.A. — sociedad anonima desde el 27 de julio de 1996"},
	    {7, "Lozano —  desde el 27 de julio de 1996"},
	};
	for (const Titulo& T : Titulos)
	{
		AMulvoPlayerController* PC = controlador_sin_modo();
		PC->Vida.Empresa = empresa_basica();
		PC->Vida.Empresa.FormaJuridica = T.Forma;
		EXPECT_EQ(lineas(*PC)[0], T.Linea);
	}

	// Forty texts in the log: the seven newest, newest first, then an empty line and the legend.
	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->Vida.Empresa = empresa_basica();
	for (int32 I = 0; I < 40; ++I) PC->AnotarEnLaEmpresa(FString::Printf("suceso %d", I));
	const std::vector<std::string> L = lineas(*PC);
	auto It = std::find(L.begin(), L.end(), "Lo ultimo:");
	ASSERT_NE(It, L.end());
	// Ten lines from the heading to the end: the heading, seven texts, the empty line and the
	// legend.
	ASSERT_EQ(L.end() - It, 10);
	// With forty texts numbered 0 to 39, the first one shown is 39 and the seventh is 33.
	for (int32 I = 0; I < 7; ++I) EXPECT_EQ(It[1 + I], "  · suceso " + std::to_string(39 - I));
	EXPECT_EQ(It[8], "");
	EXPECT_EQ(L.back(), "3 aportar la cuarta parte de tu bolsillo · 4 cobrar tu sueldo de administrador · Tab pestana · Esc cerrar");
	EXPECT_FALSE(contiene(L, "El consejo te aparto"));
	EXPECT_EQ(linea_que_empieza(L, "Caja "), "Caja 1.000.000 pts · deuda 0 pts · patrimonio 1.000.000 pts · vale 1.000.000 pts · tuyo el 100 %");
}

// One business in each state plus one in an unknown town, compared as a whole list, so that a
// missing line, an extra one or a change of order also fails.
TEST(PanelDeEmpresa, BusinessesTabStatesStaffAndTowns)
{
	AMulvoPlayerController* PC = controlador_sin_modo();
	Empresa E = empresa_basica();
	NegocioDeEmpresa Licencia = negocio(1, 6, 1, 0);
	// The remaining days are the due day less today, never shown below 0: -5 on day 0 reads "0
	// dias mas".
	Licencia.DiaPrevisto = -5; // due already: the step has not advanced it yet
	NegocioDeEmpresa Obras = negocio(2, 6, 0, 1);
	Obras.DiaPrevisto = 12;
	NegocioDeEmpresa Bar = negocio(3, 6, 2, 2);
	// Shown as a rounded percentage: 0.455 becomes 46 %, not 45 %.
	Bar.Calidad = 0.455;
	NegocioDeEmpresa Cerrado = negocio(4, 6, 2, 3);
	NegocioDeEmpresa Lejos = negocio(5, 6, 40, 2);
	Lejos.LocalEnPropiedad = true;
	E.Negocios = {Licencia, Obras, Bar, Cerrado, Lejos};
	// Someone on ERTE still counts among the staff, so business 3 has 2 of 2. He doesn't count as
	// being in charge: the line says nobody is, although trade 3 is there. At business 5 a single
	// person of trade 8 is enough for that remark to go.
	E.Empleados = {empleado(10, 3, 3, 150000, true), empleado(11, 1, 3, 120000), empleado(12, 8, 5, 200000)};
	PC->Vida.Empresa = E;
	PC->PestanaActual = 1;
	PC->FilaDeEmpresa = 1;
	const std::vector<std::string> L = lineas(*PC);
	const std::vector<std::string> Esperadas = {
	    "Tus negocios — lo que vende cada uno y como esta atendido",
	    "  bar en Torrejara · licencia en tramite: 0 dias mas",
	    "> bar en Villanueva del Campo · en obras: 12 dias mas",
	    "  bar en Alcazares · ventas 0 pts, beneficio 0 pts · fama 46 % · 2 de 2 personas · sin nadie al frente",
	    "  bar en ? (local propio) · ventas 0 pts, beneficio 0 pts · fama 30 % · 1 de 2 personas",
	    "",
	    "1 anterior · 2 siguiente · 3 traspasarlo · 4 cerrarlo · 5 atenderlo tu o dejarlo · Tab pestana · Esc cerrar",
	};
	EXPECT_EQ(L, Esperadas);
	// The owner behind the counter counts and leads.
	PC->Vida.Empresa.NegocioDelTitular = 3;
	// The owner is added to the two employees, so the count can exceed the places: 3 of 2.
	EXPECT_TRUE(contiene(lineas(*PC), "fama 46 % · 3 de 2 personas"));
	EXPECT_FALSE(contiene(lineas(*PC), "sin nadie al frente · "));
	// The most short-handed business: the bar in works has nobody (the first on ties would be the licence).
	ASSERT_NE(PC->NegocioConMasVacantes(), nullptr);
	// Businesses 1 and 2 both lack two people out of two; on a tie the earlier one in the list is
	// returned.
	EXPECT_EQ(PC->NegocioConMasVacantes()->Id, 1u);

	PC->Vida.Empresa.Negocios.clear();
	EXPECT_TRUE(contiene(lineas(*PC), "  Aun no tienes ninguno: busca un bajo vacio o mira la pestana Abrir."));
	// With no businesses the result is null, so whoever calls it has to check before using it.
	EXPECT_EQ(PC->NegocioConMasVacantes(), nullptr);
}

TEST(PanelDeEmpresa, OpeningTabRanksNineStudiesAndFollowsTheChosenPremises)
{
	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->PestanaActual = 2;
	// Built from the controller's own seed, so that these studies concern the same towns as the
	// panel's.
	const EntornoDeEmpresa Entorno = entorno_de_prueba(PC->Vida.Semilla);
	int32 Viables = 0;
	for (uint32_t I = 0; I < Entorno.Plazas.size(); ++I)
		for (const FichaDeNegocio& F : fichas_de_negocio()) Viables += estudio_de_negocio(PC->Vida.Empresa, Entorno, F.Tipo, I, 0).Viable ? 1 : 0;
	// More than nine viable studies are needed here, or the limit of nine checked below would
	// prove nothing.
	ASSERT_GT(Viables, 9);
	std::vector<EstudioDeNegocio> P;
	PC->PropuestasDeApertura(P);
	ASSERT_EQ(P.size(), 9u);
	// The order is by monthly gain per peseta invested, best first. Comparing a/b with c/d as a*d
	// against c*b avoids rounding, and 128 bits hold the product of two 64-bit amounts without
	// overflow. Equal returns may come in either order.
	for (size_t I = 1; I < P.size(); ++I)
		EXPECT_GE(__int128(P[I - 1].GananciaMensual) * P[I].Inversion, __int128(P[I].GananciaMensual) * P[I - 1].Inversion) << I;
	std::vector<std::string> L = lineas(*PC);
	EXPECT_EQ(L[0], "Abrir un negocio — lo que mas rinde en los municipios que conoces");
	// A title and one more line, nine studies in L[2] to L[10], the notice in L[11] and two
	// closing lines.
	EXPECT_EQ(L.size(), 2u + 9u + 1u + 2u);
	EXPECT_EQ(L[2].substr(0, 2), "> ");
	EXPECT_EQ(L[11], "Primero date de alta como autonomo (pestana Resumen).");

	struct Caso
	{
		const char* Nombre;
		uint32_t Municipio;
		bool Empresa;
	};
	// Town 30 is beyond the twelve known ones: it yields no studies, and the title falls back to
	// the general one because there is no town name to show.
	const Caso Casos[] = {{"the third town", 2, false}, {"a town outside the list", 30, false}, {"outside the list, with a company", 30, true}};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		PC->Vida.Empresa = C.Empresa ? empresa_basica() : Empresa();
		PC->AbrirBajoVacio(77, int32(C.Municipio));
		EXPECT_EQ(PC->PestanaActual, 2);
		PC->PropuestasDeApertura(P);
		// For the unknown town the list is empty and this loop checks nothing; the lines compared
		// below cover that case.
		for (const EstudioDeNegocio& S : P) EXPECT_EQ(S.Municipio, C.Municipio);
		L = lineas(*PC);
		if (C.Municipio < Entorno.Plazas.size())
		{
			EXPECT_FALSE(P.empty());
			EXPECT_EQ(L[0], "El bajo vacio de Alcazares — que abrir aqui");
			continue;
		}
		EXPECT_EQ(L[0], "Abrir un negocio — lo que mas rinde en los municipios que conoces");
		EXPECT_EQ(L[2], "  Nada sale a cuenta ahora mismo.");
		EXPECT_EQ(L[3], C.Empresa ? "" : "Primero date de alta como autonomo (pestana Resumen).");
	}
}

// On this tab SeleccionDeEmpresa holds the view, 0 for openings and 1 for transfers, so the same
// key does different things: key 4 opens a business in view 0 and goes back in view 1.
TEST(PanelDeEmpresa, OpeningKeysSwitchViewsAndOpenBuying)
{
	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->Vida.Empresa = empresa_basica();
	PC->Vida.Empresa.Caja = 900000000;
	PC->AbrirPanelDeEmpresa(2);
	// The studies are taken before any key is pressed, because opening a business changes the
	// company they are worked out from. P[0] is what row 0 stands for.
	std::vector<EstudioDeNegocio> P;
	PC->PropuestasDeApertura(P);
	ASSERT_FALSE(P.empty());
	// View 1 (transfers): key 4 goes back to the openings.
	PC->SeleccionDeEmpresa = 1;
	PC->FilaDeEmpresa = 3;
	PC->AccionDeEmpresa(4);
	EXPECT_EQ(PC->SeleccionDeEmpresa, 0);
	EXPECT_EQ(PC->FilaDeEmpresa, 0);
	// Going back must not buy anything on the way: key 4 in the other view spends money.
	EXPECT_TRUE(PC->Vida.Empresa.Negocios.empty());
	PC->AccionDeEmpresa(5);
	EXPECT_EQ(PC->SeleccionDeEmpresa, 1);
	EXPECT_EQ(lineas(*PC)[0], "Negocios que se traspasan este mes — con su clientela y su plantilla");
	PC->AccionDeEmpresa(5);
	// View 0: key 4 opens the first study buying its premises; it becomes the owner's own.
	PC->AccionDeEmpresa(4);
	ASSERT_EQ(PC->Vida.Empresa.Negocios.size(), 1u);
	const NegocioDeEmpresa& N = PC->Vida.Empresa.Negocios[0];
	EXPECT_TRUE(N.LocalEnPropiedad);
	EXPECT_EQ(N.Tipo, P[0].Tipo);
	EXPECT_EQ(N.Municipio, P[0].Municipio);
	// With no job and no counter of his own yet, the owner is placed in the business he has just
	// opened.
	EXPECT_EQ(PC->Vida.Empresa.NegocioDelTitular, N.Id);
	EXPECT_FALSE(PC->UltimoDeLaEmpresa.IsEmpty());
	// With a job elsewhere the next one opened is not his counter.
	PC->Vida.Empresa.NegocioDelTitular = 0;
	PC->Empleo = 1;
	PC->AccionDeEmpresa(3);
	ASSERT_EQ(PC->Vida.Empresa.Negocios.size(), 2u);
	EXPECT_EQ(PC->Vida.Empresa.NegocioDelTitular, 0u);
	PC->Empleo = -1;
	// No money: the refusal says what is missing.
	PC->Vida.Empresa.Caja = 0;
	PC->AccionDeEmpresa(3);
	EXPECT_EQ(PC->Vida.Empresa.Negocios.size(), 2u);
	EXPECT_TRUE(PC->AvisoActual.StartsWith("A la empresa le faltan "));
	PC->Vida.Empresa = Empresa();
	PC->AccionDeEmpresa(3);
	EXPECT_EQ(PC->AvisoActual.Utf8(), "Primero date de alta como autonomo (pestana Resumen)");
}

// A choice of premises lives from AbrirBajoVacio until the first opening: it filters the studies
// by town, gives its key to the new business and is then forgotten.
TEST(PanelDeEmpresa, OpeningAtTheChosenPremisesTakesItsKeyOnce)
{
	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->Vida.Empresa = empresa_basica();
	PC->Vida.Empresa.Caja = 900000000;
	PC->AbrirPanelDeEmpresa(2);
	// The premises 4242 chosen in town 2: the openings listed are that town's, and the first takes it.
	PC->AbrirBajoVacio(4242, 2);
	EXPECT_EQ(PC->LocalElegido(), 4242u);
	EXPECT_EQ(PC->MunicipioDelLocalElegido(), 2u);
	std::vector<EstudioDeNegocio> P;
	PC->PropuestasDeApertura(P);
	ASSERT_FALSE(P.empty());
	PC->AccionDeEmpresa(3);
	ASSERT_EQ(PC->Vida.Empresa.Negocios.size(), 1u);
	EXPECT_EQ(PC->Vida.Empresa.Negocios[0].ClaveDelLocal, 4242u);
	EXPECT_EQ(PC->Vida.Empresa.Negocios[0].Municipio, 2u);
	// Were the key kept, the next business would be opened on the same premises as this one. 0
	// stands for no choice.
	EXPECT_EQ(PC->LocalElegido(), 0u);
	// With the choice cleared the next opening is anywhere, on no premises of its own.
	PC->PropuestasDeApertura(P);
	ASSERT_FALSE(P.empty());
	PC->FilaDeEmpresa = 0;
	PC->AccionDeEmpresa(3);
	ASSERT_EQ(PC->Vida.Empresa.Negocios.size(), 2u);
	EXPECT_EQ(PC->Vida.Empresa.Negocios[1].ClaveDelLocal, 0u);
}

TEST(PanelDeEmpresa, StaffPayAndTheRowsShown)
{
	struct Caso
	{
		int32 Anio;
		EmpleadoDeEmpresa P;
		// A Neto of -1 means the net pay isn't checked for that year; the line is then compared up
		// to the opening bracket.
		int64_t Bruto, Neto, Nominas;
	};
	// Nominas is the wage plus the employer's contribution: 112.000 at 30.8 % adds 34.496 and
	// gives 146.496. The rate follows the year, 31.4 % in 2015 and 32 % in 2024. On ERTE the wage
	// shown is 0, yet 11.550 remains to be paid, 7.7 % of the 150.000 agreed. The net pay takes
	// off 8.4 % from 112.000 and 17 % from 300.000.
	const Caso Casos[] = {
	    {2010, empleado(3, 1, 0, 150000, true), 0, 0, 11550},
	    {1996, empleado(3, 1, 0, 112000), 112000, 102592, 112000 + 112000 * 308 / 1000},
	    {1996, empleado(3, 1, 0, 300000), 300000, 249000, 300000 + 300000 * 308 / 1000},
	    {2015, empleado(3, 1, 0, 300000), 300000, -1, 300000 + 300000 * 314 / 1000},
	    {2024, empleado(3, 1, 0, 300000), 300000, -1, 300000 + 300000 * 320 / 1000},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Anio);
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		// Day 0 falls in late July, so whole years counted from it land in mid-year: 2010 is 14 *
		// 365.25 = 5113.5, cut to day 5113. The assertion after it guards this conversion.
		M.Modo->Dia = dia_del_anio(C.Anio);
		ASSERT_EQ(anio_de_empresa(M.Modo->Dia), C.Anio);
		PC->Vida.Empresa = empresa_basica();
		PC->Vida.Empresa.Empleados = {C.P};
		PC->PestanaActual = 3;
		const std::vector<std::string> L = lineas(*PC);
		EXPECT_EQ(L[0], "Plantilla — 1 personas · nominas con Seguridad Social " + texto_de_dinero(C.Anio, C.Nominas) + " al mes · moral media 60");
		const std::string Paga = C.Neto >= 0 ? texto_de_dinero(C.Anio, C.Bruto) + " brutos (" + texto_de_dinero(C.Anio, C.Neto) + " netos)"
		                                     : texto_de_dinero(C.Anio, C.Bruto) + " brutos (";
		EXPECT_NE(L[1].find(" · camarero en la sede · " + Paga), std::string::npos) << L[1];
		EXPECT_EQ(L[1].ends_with(" · en ERTE"), C.P.EnErte);
	}

	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->Vida.Empresa = empresa_basica();
	for (uint64_t I = 0; I < 30; ++I) PC->Vida.Empresa.Empleados.push_back(empleado(100 + I, 1, 0, 120000));
	PC->PestanaActual = 3;
	PC->FilaDeEmpresa = 20;
	const std::vector<std::string> L = lineas(*PC);
	// Sixteen of the thirty people are shown, between the title and two closing lines.
	ASSERT_EQ(L.size(), 1u + 16u + 2u);
	// The window starts nine rows above the selected one: row 20 gives rows 11 to 26, Ids 111 to
	// 126. The selected row is therefore the tenth shown, L[10], with Id 120.
	EXPECT_NE(L[1].find(nombre_completo(111, true)), std::string::npos);
	EXPECT_NE(L[16].find(nombre_completo(126, false)), std::string::npos);
	EXPECT_EQ(L[10].substr(0, 2), "> ");
	EXPECT_NE(L[10].find(nombre_completo(120, false)), std::string::npos);
}

TEST(PanelDeEmpresa, JobsTabChannelNamesAndTheInterview)
{
	struct Caso
	{
		int32 Anio;
		const char* Canal;
	};
	// Two neighbouring years, because the employment office changes its name in the panel between
	// 2002 and 2003.
	for (const Caso C : {Caso{2002, "en oficina del INEM ("}, Caso{2003, "en oficina de empleo (SEPE) ("}})
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		M.Modo->Dia = dia_del_anio(C.Anio);
		PC->Vida.Empresa = empresa_basica();
		PC->PestanaActual = 4;
		PC->CanalDeLaOferta = 2;
		PC->PuestoDeLaOferta = 1;
		const std::vector<std::string> L = lineas(*PC);
		EXPECT_TRUE(L[1].starts_with("> Nueva oferta: camarero para (abre antes un negocio), ")) << L[1];
		EXPECT_NE(L[1].find(C.Canal), std::string::npos) << L[1];
	}

	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->Vida.Empresa = empresa_con_oferta();
	// A copy, so the candidate is worked out from the offer as it was, whatever wage the steps
	// below write into the company's own.
	const OfertaDeEmpleo O = PC->Vida.Empresa.Ofertas[0];
	PC->MenuAbierto = false;
	PC->AbrirPanelDeEmpresa(4);
	EXPECT_EQ(lineas(*PC)[2].substr(0, 17), "  Oferta de camar");
	const Aspirante A = aspirante_de_oferta(O, 2, 1996);
	// An interview set up by hand needs all of these to agree: the conversation, the flag, the Id
	// of the offer and the candidate's number within it. OfrecerContrato finds the offer by that
	// Id.
	PC->Entrevista = empezar_entrevista(A);
	PC->HayEntrevista = true;
	PC->OfertaDeLaEntrevista = 9;
	PC->AspiranteDeLaEntrevista = 2;
	// Each press of key 4 asks the next question, so the same key gives three different notices in
	// this order.
	for (const char* Pregunta : {"Cuanto quiere ganar?: ", "Llamar a su ultimo trabajo: ", "Que disponibilidad tiene?: "})
	{
		PC->PulsarNumero(4);
		EXPECT_TRUE(PC->AvisoActual.Utf8().starts_with(Pregunta)) << PC->AvisoActual.Utf8();
	}
	std::vector<std::string> L = lineas(*PC);
	EXPECT_EQ(L[0], "Entrevista — " + A.Nombre + ", " + std::to_string(A.Edad) + " anos");
	// Four bytes: two spaces and the two of "«".
	EXPECT_EQ(L[1].substr(0, 4), "  «");
	EXPECT_NE(linea_que_empieza(L, "Lo que ves: talento ").find(" · pide " + texto_de_dinero(1996, A.SalarioPedido)), std::string::npos);

	// Below the minimum wage the candidate says no flat: he leaves the offer's list and the interview ends.
	PC->Vida.Empresa.Ofertas[0].Salario = 1;
	PC->PulsarNumero(5);
	EXPECT_FALSE(PC->HayEntrevista);
	// Candidatos is a set of bits, one for each candidate already dealt with: number 2 sets bit 2,
	// the value 4.
	EXPECT_EQ(PC->Vida.Empresa.Ofertas[0].Candidatos, 1u << 2);
	EXPECT_TRUE(PC->Vida.Empresa.Empleados.empty());
	EXPECT_EQ(PC->RespuestaDelCandidato.Utf8(), A.Nombre + ": «Eso es menos del salario minimo: no es legal.»");
	// A wage well above what he asks: hired, his events logged.
	PC->Vida.Empresa.Ofertas[0].Salario = A.SalarioPedido * 2;
	// The refusal ended the interview, so it has to be started again. This time the offer is made
	// with the console word, which leads to the same place as key 5.
	PC->Entrevista = empezar_entrevista(A);
	PC->HayEntrevista = true;
	PC->OrdenDeEmpresa(palabras({"contratar"}));
	EXPECT_FALSE(PC->HayEntrevista);
	ASSERT_EQ(PC->Vida.Empresa.Empleados.size(), 1u);
	EXPECT_EQ(PC->Vida.Empresa.Empleados[0].Id, A.Id);
	// An interview whose offer is gone simply ends.
	PC->Entrevista = empezar_entrevista(A);
	PC->HayEntrevista = true;
	// No offer has the Id 99, as happens when an offer goes away while the candidate is still
	// being interviewed.
	PC->OfertaDeLaEntrevista = 99;
	PC->OfrecerContrato();
	EXPECT_FALSE(PC->HayEntrevista);
	// Questions without an interview do nothing.
	PC->AvisoActual = "";
	PC->PreguntarEnEntrevista(4);
	EXPECT_TRUE(PC->AvisoActual.IsEmpty());
}

// Follows a candidate from the list to the room: the row picks the offer, the selection picks the
// person among those who have arrived, and key 4 starts the interview and puts him in the clerk's
// place.
TEST(PanelDeEmpresa, KeyFourBringsTheSelectedCandidateIn)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	// Candidates turn up as days go by, so the day is moved on until at least two have arrived;
	// the assertion below makes sure of it.
	M.Modo->Dia = 40;
	PC->Vida.Empresa = empresa_con_oferta();
	const OfertaDeEmpleo O = PC->Vida.Empresa.Ofertas[0];
	const std::vector<Aspirante> Llegados = aspirantes_llegados(O, PC->ParoDeLaOferta(O), PC->DiaDeJuego(), PC->AnioDeJuego());
	ASSERT_GE(Llegados.size(), 2u);
	// Inside premises the candidate takes the clerk's place; the game mode is asked once, for him.
	M.Modo->EnElLocal = true;
	PC->MenuAbierto = false;
	PC->AbrirPanelDeEmpresa(4);
	// Row 0 is the new offer being drawn up, so the first published one is row 1. The selection
	// counts from 0: 1 is the second candidate.
	PC->FilaDeEmpresa = 1;
	PC->SeleccionDeEmpresa = 1;
	PC->AccionDeEmpresa(4);
	ASSERT_TRUE(PC->HayEntrevista);
	EXPECT_EQ(PC->Entrevista.Aspirante.Id, Llegados[1].Id);
	EXPECT_EQ(PC->AvisoActual.Utf8(), "Entra " + Llegados[1].Nombre + " para la entrevista");
	ASSERT_NE(M.Modo->Dependiente, nullptr);
	EXPECT_EQ(M.Modo->Visita.NombreDelDependiente.Utf8(), Llegados[1].Nombre);
	// Counts the living bodies at the clerk's spot: two would mean that the previous clerk was
	// left standing inside the candidate. Those already marked for destruction are skipped, since
	// they can still be in the list of actors.
	int32 Cuerpos = 0;
	for (AActor* A : M.Mundo->GetActors())
		if (Cast<AMulvoCuerpo>(A) && !A->IsPendingKill() && Cast<AMulvoCuerpo>(A)->GetActorLocation() == M.Modo->Dependiente->GetActorLocation()) ++Cuerpos;
	EXPECT_EQ(Cuerpos, 1);
}

TEST(PanelDeEmpresa, BankTabBanksRatesStatementAndTheLoanLine)
{
	struct Caso
	{
		// The rate line is checked at both ends, by Tipo and Credito. The figure between them is
		// left open, except in 2021, where Tipo includes it because the sign of a negative rate
		// matters.
		int32 Anio;
		const char* Banco;
		const char* Tipo;
		const char* Credito;
	};
	const Caso Casos[] = {
	    {2015, "Banco — Banco Sureste · para pedir un prestamo hay que ir a la sucursal", "Precio del dinero este ano: Euribor ", " (media del ano); el credito fluye: piden el 25 % de entrada"},
	    {2021, "Banco — ", "Precio del dinero este ano: Euribor -0.49 % (media del ano)", "; el credito fluye: piden el 25 % de entrada"},
	    {1998, "Banco — Caja de Ahorros de Mulvo · ", "Precio del dinero este ano: Euribor ", " % (MIBOR antes del euro); el credito fluye: piden el 25 % de entrada"},
	    {2011, "Banco — ", "Precio del dinero este ano: Euribor ", " % (media del ano); el credito esta cerrado: piden el 40 % de entrada"},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Anio);
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		M.Modo->Dia = dia_del_anio(C.Anio);
		PC->Vida.Empresa = empresa_basica();
		PC->PestanaActual = 5;
		const std::vector<std::string> L = lineas(*PC);
		EXPECT_TRUE(L[0].starts_with(C.Banco)) << L[0];
		EXPECT_TRUE(L[1].starts_with(C.Tipo)) << L[1];
		EXPECT_TRUE(L[1].ends_with(C.Credito)) << L[1];
	}

	AMulvoPlayerController* PC = controlador_sin_modo();
	PC->Vida.Empresa = empresa_basica();
	for (int32 I = 1; I <= 11; ++I) PC->Vida.Empresa.Movimientos.push_back({I, I * 100, "mov " + std::to_string(I)});
	PrestamoDeEmpresa P;
	P.Principal = 1000000, P.Pendiente = 400000, P.Cuota = 30000, P.PlazoMeses = 36, P.CuotasPagadas = 20, P.InteresCentesimas = 850, P.RecibosDevueltos = 1;
	PrestamoDeEmpresa Pagado = P;
	// A loan with nothing pending stays in the company's list, but the panel leaves it out: the
	// heading of the statement comes right after the first loan.
	Pagado.Pendiente = 0;
	PC->Vida.Empresa.Prestamos = {P, Pagado};
	PC->Vida.Empresa.Caja = -5000;
	PC->PestanaActual = 5;
	PC->SeleccionDeEmpresa = -3; // "sub -3" from the console: kept inside the amounts' table
	// The term is also put past its choices; the line below must still name a valid amount and a
	// valid term.
	PC->PlazoDelPrestamo = 6;
	std::vector<std::string> L = lineas(*PC);
	EXPECT_EQ(L[2], "Cuenta de la empresa: -5.000 pts EN DESCUBIERTO (29 % anual)");
	EXPECT_EQ(L[3], "  Prestamo de 1.000.000 pts al 8.50 %: quedan 400.000 pts, cuota 30.000 pts (20 de 36) · RECIBOS DEVUELTOS");
	EXPECT_EQ(L[4], "Extracto:");
	// Of eleven movements the last seven are shown, oldest first: 5 to 11 in L[5] to L[11].
	for (int32 I = 0; I < 7; ++I) EXPECT_TRUE(L[size_t(5 + I)].ends_with("  mov " + std::to_string(5 + I))) << L[size_t(5 + I)];
	EXPECT_EQ(L[12], "");
	EXPECT_TRUE(L[13].starts_with("> Pedir 25.000.000 pts a 5 anos (cuota de unos ")) << L[13];
	EXPECT_EQ(L.back(), "3 pedir el prestamo · 4 cambiar el importe · 5 cambiar el plazo · Tab pestana");
	PC->RespuestaDelDirector = "Vuelva con avales";
	EXPECT_EQ(lineas(*PC)[14], "  El director: «Vuelva con avales»");

	PC->Vida.Empresa = Empresa();
	L = lineas(*PC);
	EXPECT_EQ(L[2], "Para tener cuenta de empresa, primero date de alta (pestana Resumen).");
	// Without a company the loan can still be looked at; the line moves up to L[4] because there
	// is no account, loan or statement to show.
	EXPECT_TRUE(L[4].starts_with("> Pedir ")) << L[4];
}

TEST(PanelDeEmpresa, HeadOfficeBoardAndMapTabs)
{
	AMulvoPlayerController* PC = controlador_sin_modo();
	Empresa E = empresa_basica();
	E.TieneSede = true;
	// Estado follows the businesses' numbers: 1 is works under way and 2, set further down, is
	// open.
	E.Sede.Municipio = 2, E.Sede.MetrosCuadrados = 900, E.Sede.EnPropiedad = true, E.Sede.EdificioPropio = true, E.Sede.Estado = 1;
	E.Sede.DiaDeApertura = -3; // due, before the step opens it
	E.Empleados = {empleado(21, 5, 0, 200000), empleado(22, 1, 0, 120000)};
	E.Negocios = {negocio(1, 6, 2, 2), negocio(2, 6, 2, 1), negocio(3, 6, 1, 0)};
	PC->Vida.Empresa = E;
	PC->PestanaActual = 6;
	std::vector<std::string> L = lineas(*PC);
	EXPECT_EQ(L[1], "Edificio propio en Alcazares, 900 m2 (de la empresa) · en obras 0 dias mas");
	EXPECT_EQ(L[3], "  " + nombre_completo(21, true) + ", contable");
	PC->Vida.Empresa.Sede.Municipio = 40;
	PC->Vida.Empresa.Sede.EdificioPropio = false, PC->Vida.Empresa.Sede.EnPropiedad = false;
	PC->Vida.Empresa.Sede.Alquiler = 80000, PC->Vida.Empresa.Sede.Estado = 2;
	EXPECT_EQ(lineas(*PC)[1], "Oficina en , 900 m2 (alquiler 80.000 pts) · abierta");

	PC->PestanaActual = 7;
	PC->Vida.Empresa.FormaJuridica = 1;
	PC->Vida.Empresa.CapitalSocial = 500000;
	SocioDeEmpresa S;
	// Participacion is in thousandths: 150 is 15 %, which leaves the player the 85 % stated in the
	// title.
	S.Id = 31, S.Participacion = 150, S.Perfil = 3, S.PorAmpliacion = true, S.Aportacion = 2000000;
	PC->Vida.Empresa.Socios = {S};
	PC->LineasDeLaReunion = {"Votacion: dividendo — aprobada (85 % a favor)"};
	L = lineas(*PC);
	EXPECT_EQ(L[0], "Junta — sociedad limitada, capital 500.000 pts; tuyo el 85 %");
	EXPECT_EQ(L[1], "  " + nombre_completo(31, true) + ", inversor: el 15 %, consejero (puso 2.000.000 pts)");
	EXPECT_EQ(L[2], "Ejercicios cerrados:");
	EXPECT_EQ(L[3], "Votacion: dividendo — aprobada (85 % a favor)");
	// Eight closed years, of which the last six are shown: 2002 in L[3] to 2007 in L[8].
	for (int32 A = 2000; A < 2008; ++A) PC->Vida.Empresa.Ejercicios.push_back({A, 1000000, 500000, 100000, 0, 2, 3, 0});
	L = lineas(*PC);
	// Amounts are kept in pesetas and shown in the currency of the year they belong to. At 166,386
	// pesetas to the euro, 1.000.000 becomes 6.010,12 €.
	EXPECT_EQ(L[3], "  2002: ventas 6.010,12 € · beneficio 3.005,06 € · impuesto 601,01 € · dividendo 0,00 € · 2 negocios · 3 personas");
	EXPECT_TRUE(L[8].starts_with("  2007: ")) << L[8];

	PC->PestanaActual = 8;
	// Moved back from the unknown town 40, so that the head office falls on one of the towns on
	// the map.
	PC->Vida.Empresa.Sede.Municipio = 2;
	TArray<AMulvoPlayerController::EntradaDeMapaDeEmpresa> Mapa;
	PC->MapaDeEmpresa(Mapa);
	ASSERT_EQ(Mapa.Num(), 12);
	EXPECT_EQ(Mapa[2].Abiertos, 1);
	// EnMarcha takes in both the works and the licences: in town 2 it is business 2, in works, and
	// in town 1 business 3, still waiting for its licence.
	EXPECT_EQ(Mapa[2].EnMarcha, 1);
	EXPECT_TRUE(Mapa[2].EsSede);
	EXPECT_EQ(Mapa[1].EnMarcha, 1);
	L = lineas(*PC);
	// A title, the twelve towns in index order and the legend, so town 2 is in L[3].
	ASSERT_EQ(L.size(), 14u);
	EXPECT_EQ(L[3], "  Alcazares · 14500 habitantes · a 14 km · 1 negocios y 1 en obras · SEDE");
	EXPECT_EQ(L[1], "  Villanueva del Campo · 2400 habitantes · a 0 km · 0 negocios");
	EXPECT_EQ(L.back(), "Para llegar a un municipio nuevo hay que descubrirlo: ir hasta el. Tab pestana");
}
