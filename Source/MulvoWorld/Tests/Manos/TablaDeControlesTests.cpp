/*
 * Checks the table of key bindings and options from its factory state through saving, reading
 * back, changing options, rebinding and labelling. The writer puts down differences from the
 * factory table, and the reader starts from that table and applies the lines it can use. Both
 * reading and rebinding must end without clashing keys: the reader puts a clashing key back, while
 * rebinding refuses it and offers a swap. The tests build their own tables and share no state, but
 * many expected values are factory keys, so changing a default binding means revisiting them here.
 */
#include "Manos/lectura_de_controles.h"
#include "Manos/tabla_de_controles.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace mulvo::escena;

namespace
{
	// Splits at line feeds; a feed at the end of the text adds no empty last line, so the sizes
	// checked below count real lines.
	std::vector<std::string> Lineas(const std::string& S)
	{
		std::vector<std::string> R;
		std::istringstream In(S);
		for (std::string L; std::getline(In, L);) R.push_back(L);
		return R;
	}
}

TEST(TablaDeControlesTest, TheFactoryTableHasNoClash)
{
	EXPECT_TRUE(TablaDeControles{}.Choques().empty());
}

TEST(TablaDeControlesTest, TheFileWritesOnlyWhatDiffersFromTheFactoryTable)
{
	TablaDeControles T;
	const std::vector<std::string> Fabrica = Lineas(texto_de_controles(T));
	// The header and nine options are written even at their defaults; key and toggle lines appear
	// only when they differ.
	ASSERT_EQ(Fabrica.size(), 10u);
	EXPECT_EQ(Fabrica[0], "mulvo.controles.v1");
	EXPECT_EQ(Fabrica[1], "zona_muerta=0.15");
	EXPECT_EQ(Fabrica[2], "sensibilidad_mando=1.00");
	EXPECT_EQ(Fabrica[9], "pistas=1");

	T.BuscarAccion("saltar")->Teclas[1] = "LeftControl";
	// An emptied slot has to be written as "-". With no line at all, reading back would leave the
	// factory key in place.
	T.BuscarAccion("correr")->Teclas[1].clear();
	T.FijarOpcion(0, +1);
	T.PistasVistas = "usar,carta";
	const std::vector<std::string> L = Lineas(texto_de_controles(T));
	// The ten fixed lines plus four: the hints seen, two changed slots and one toggle. The
	// toggle's first digit is the keyboard and the second the pad, so option 0 has switched both
	// on.
	ASSERT_EQ(L.size(), 14u);
	EXPECT_EQ(L[10], "pistas_vistas=usar,carta");
	EXPECT_EQ(L[11], "tecla.saltar.1=LeftControl");
	EXPECT_EQ(L[12], "tecla.correr.1=-");
	EXPECT_EQ(L[13], "alternar.correr=11");
	// Read back, the same table; and a file that only repeats the defaults writes ten lines again.
	EXPECT_EQ(texto_de_controles(leer_texto_de_controles(texto_de_controles(T))), texto_de_controles(T));
	EXPECT_EQ(Lineas(texto_de_controles(leer_texto_de_controles("mulvo.controles.v1\nzona_muerta=0.15\ntecla.usar.0=E\n"))).size(), 10u);
}

TEST(TablaDeControlesTest, TheParserIgnoresBadLinesAndClampsNumbers)
{
	struct Caso
	{
		const char* Texto;
		std::function<bool(const TablaDeControles&)> Cumple;
	};
	// Numbers are read from the front and what follows is ignored, so "2x" gives 2. Dead zone and
	// sensitivity are clamped, but an icon set out of range is dropped: 7 leaves 0 instead of
	// becoming 2. Switches take only 0 or 1. Slots 0 and 1 of an action hold keyboard keys and
	// slot 2 the pad's, and a key of the wrong device is dropped. "-" empties slot 1 of usar but
	// not its slot 0.
	const std::vector<Caso> Casos = {
		{"zona_muerta=abc", [](const TablaDeControles& T) { return T.ZonaMuerta == 0.15f; }},
		{"zona_muerta=0.9", [](const TablaDeControles& T) { return T.ZonaMuerta == 0.4f; }},
		{"zona_muerta=  0.25 y mas", [](const TablaDeControles& T) { return T.ZonaMuerta == 0.25f; }},
		{"sensibilidad_mando=0.1", [](const TablaDeControles& T) { return T.SensibilidadMando == 0.25f; }},
		{"cabeceo=no", [](const TablaDeControles& T) { return T.Cabeceo; }},
		{"cabeceo=0", [](const TablaDeControles& T) { return !T.Cabeceo; }},
		{"invertir_y_mando=true", [](const TablaDeControles& T) { return !T.InvertirYMando; }},
		{"invertir_y_mando=1", [](const TablaDeControles& T) { return T.InvertirYMando; }},
		{"iconos=7", [](const TablaDeControles& T) { return T.Iconos == 0; }},
		{"iconos=2x", [](const TablaDeControles& T) { return T.Iconos == 2; }},
		{"tecla.usar.2=E", [](const TablaDeControles& T) { return T.BuscarAccion("usar")->Teclas[2] == "Gamepad_FaceButton_Left"; }},
		{"tecla.usar.0=Gamepad_FaceButton_Top", [](const TablaDeControles& T) { return T.BuscarAccion("usar")->Teclas[0] == "E"; }},
		{"tecla.usar.1=V\ntecla.usar.1=-", [](const TablaDeControles& T) { return T.BuscarAccion("usar")->Teclas[1].empty(); }},
		{"tecla.usar.0=-", [](const TablaDeControles& T) { return T.BuscarAccion("usar")->Teclas[0] == "E"; }},
		{"tecla.usar.3=V\ntecla.usar.01=V\ntecla.usar=V", [](const TablaDeControles& T) { return T.BuscarAccion("usar")->Teclas[0] == "E"; }},
		{"tecla.mover.0=V", [](const TablaDeControles& T) { return T.BuscarAccion("mover")->Teclas[0] == "W"; }},
		{"tecla.usar.0=V\r\n", [](const TablaDeControles& T) { return T.BuscarAccion("usar")->Teclas[0] == "V"; }},
		{"alternar.correr=1", [](const TablaDeControles& T) { return !T.BuscarAccion("correr")->AlternarTeclado && T.BuscarAccion("correr")->AlternarMando; }},
		{"alternar.correr=10", [](const TablaDeControles& T) { return T.BuscarAccion("correr")->AlternarTeclado && !T.BuscarAccion("correr")->AlternarMando; }},
		{"alternar.saltar=11", [](const TablaDeControles& T) { return !T.BuscarAccion("saltar")->AlternarTeclado; }},
		// Clashing keys are repaired: guia on E clashes with usar, orientar on E with usar_mantener.
		{"tecla.guia.0=E", [](const TablaDeControles& T) { return T.BuscarAccion("guia")->Teclas[0] == "G"; }},
		{"tecla.orientar.0=E", [](const TablaDeControles& T) { return T.BuscarAccion("orientar")->Teclas[0] == "G"; }},
		// The last line counts; when it clashes the earlier line's key comes back.
		{"tecla.guia.0=V\ntecla.guia.0=E", [](const TablaDeControles& T) { return T.BuscarAccion("guia")->Teclas[0] == "V"; }},
		{"pistas_vistas=a=b,c", [](const TablaDeControles& T) { return T.PistasVistas == "a=b,c"; }},
	};
	// The byte order mark goes before the header in each case, so the reader must step over it to
	// recognise the file at all.
	for (const Caso& C : Casos) EXPECT_TRUE(C.Cumple(leer_texto_de_controles(std::string("\xEF\xBB\xBFmulvo.controles.v1\n") + C.Texto))) << C.Texto;
}

// Every line the table cannot use is counted, so the file is kept aside and the player told;
// a line it uses counts nothing.
TEST(TablaDeControlesTest, TheLinesTheTableCannotUseAreCounted)
{
	// Stands in for the engine's key list with just the names the cases need; "Nada" is left out
	// on purpose.
	const auto Conocida = [](std::string_view K) { return K == "V" || K == "E" || K == "G" || K == "LeftControl"; };
	// The text is a std::string because one case carries a NUL: its length of 15 is 14 characters
	// plus the NUL, which a plain C string would lose.
	const struct { std::string Texto; int32 Rehusadas; } Casos[] = {
		{"tecla.saltar.1=LeftControl\nalternar.correr=11\nzona_muerta=0.2", 0},
		{"tecla.volar_alto.0=V", 1},                              // an action the table does not have
		{"tecla.usar.1=V\ntecla.usar.1=E", 1},                    // a second line for one slot leaves the first unused
		{"tecla.guia.0=E", 1},                                    // clashes with usar: put back
		{"brillo=3", 1},                                          // an option the file does not have
		{"tecla.usar.7=V\ntecla.mover.0=V", 2},                   // no such slot; a fixed action
		{"alternar.saltar=11\nalternar.correr=1", 2},             // not alternable; one digit
		{std::string("tecla.usar.1=V\0", 15), 1},                 // a key name with a NUL at its end
		{"tecla.usar.1=Nada", 1},                                 // a key the engine does not know
	};
	for (const auto& C : Casos)
	{
		int32 Rehusadas = 0;
		const TablaDeControles T = leer_texto_de_controles_con_teclas("mulvo.controles.v1\n" + C.Texto, Conocida, &Rehusadas);
		EXPECT_EQ(Rehusadas, C.Rehusadas) << C.Texto;
		// Holds for the clashing case too: a refused line must not leave its key in the table.
		EXPECT_TRUE(T.Choques().empty()) << C.Texto;
	}
	// The NUL is never kept in the key.
	const TablaDeControles T = leer_texto_de_controles_con_teclas(std::string("mulvo.controles.v1\ntecla.usar.1=V\0", 34), Conocida, nullptr);
	// Asks only that no NUL got in, whether the slot ends up empty or not. The count is optional,
	// so null is passed for it above.
	EXPECT_EQ(T.BuscarAccion("usar")->Teclas[1].find('\0'), std::string::npos);
}

TEST(TablaDeControlesTest, OptionsStepAndWrap)
{
	TablaDeControles T;
	std::vector<int> Iconos;
	// The value is noted after each step, which shows the wrap from 2 back to 0.
	for (int I = 0; I < 3; ++I) T.FijarOpcion(5, +1), Iconos.push_back(T.Iconos);
	EXPECT_EQ(Iconos, (std::vector<int>{1, 2, 0}));
	T.Iconos = 2;
	T.FijarOpcion(5, -1);
	EXPECT_EQ(T.Iconos, 1);
	T.FijarOpcion(5, -1);
	EXPECT_EQ(T.Iconos, 0);
	// More steps than the range needs: unlike the icon set, the dead zone stops at its upper limit
	// and does not wrap.
	for (int I = 0; I < 10; ++I) T.FijarOpcion(2, +1);
	EXPECT_FLOAT_EQ(T.ZonaMuerta, 0.4f);
	T.FijarOpcion(6, +1); // crouch: both toggles follow the keyboard's, negated
	EXPECT_FALSE(T.BuscarAccion("agacharse")->AlternarTeclado);
	EXPECT_FALSE(T.BuscarAccion("agacharse")->AlternarMando);
	// Switching the hints off keeps the list of those seen; switching them on again empties it.
	T.PistasVistas = "usar";
	T.FijarOpcion(11, +1);
	EXPECT_FALSE(T.Pistas);
	EXPECT_EQ(T.PistasVistas, "usar");
	T.FijarOpcion(11, +1);
	EXPECT_TRUE(T.Pistas);
	EXPECT_TRUE(T.PistasVistas.empty());
}

TEST(TablaDeControlesTest, RebindingRefusesWrongSlotsAndClashesAndSwaps)
{
	TablaDeControles T;
	// The codes tell the refusals apart: 2 is a key of the wrong device for the slot, 1 a fixed
	// action, 4 an unknown action and 3 a clash; 0 means accepted.
	EXPECT_EQ(T.Reasignar("saltar", "Gamepad_FaceButton_Top", 0).Codigo, 2);
	EXPECT_EQ(T.Reasignar("usar", "C", 2).Codigo, 2);
	EXPECT_EQ(T.Reasignar("mover", "V", 0).Codigo, 1);
	EXPECT_EQ(T.Reasignar("nada", "V", 0).Codigo, 4);
	const ResultadoDeReasignar R = T.Reasignar("guia", "E", 0);
	ASSERT_EQ(R.Codigo, 3);
	ASSERT_FALSE(R.Choques.empty());
	EXPECT_EQ(R.Choques[0].Tecla, "E");
	// A refused change leaves the old key where it was, which the swap below relies on to have G
	// to hand over.
	EXPECT_EQ(T.BuscarAccion("guia")->Teclas[0], "G");
	EXPECT_EQ(T.Reasignar("correr", "C", 0).Codigo, 3); // against agacharse
	// A true exchange: guia takes E and usar receives the G that guia held, so neither is left
	// without a key and no new clash appears.
	EXPECT_TRUE(T.Intercambiar("guia", 0, "E", "usar"));
	EXPECT_EQ(T.BuscarAccion("guia")->Teclas[0], "E");
	EXPECT_EQ(T.BuscarAccion("usar")->Teclas[0], "G");
	EXPECT_TRUE(T.Choques().empty());
	EXPECT_FALSE(T.Intercambiar("guia", 0, "E", "gas")); // gas is not rebindable
	// E for usar elsewhere (the parachute) is accepted and noted.
	TablaDeControles U;
	EXPECT_EQ(U.Reasignar("usar", "E", 0).Codigo, 0);
	EXPECT_FALSE(U.OtrasSituaciones("usar", "E").empty());
}

TEST(TablaDeControlesTest, LabelsAndPadPrompts)
{
	// The number is the icon set. Sets 0 and 1 give a pad button the same name, so a pad key has a
	// label even while the keyboard set is chosen.
	EXPECT_EQ(etiqueta_de_tecla("Gamepad_FaceButton_Bottom", 2), "Cruz");
	EXPECT_EQ(etiqueta_de_tecla("Gamepad_FaceButton_Bottom", 1), "A");
	EXPECT_EQ(etiqueta_de_tecla("Gamepad_FaceButton_Bottom", 0), "A");
	EXPECT_EQ(etiqueta_de_tecla("LeftShift", 0), "Mayús");
	// A key without a label of its own is shown by its engine name.
	EXPECT_EQ(etiqueta_de_tecla("PageUp", 0), "PageUp");
	TablaDeControles T;
	EXPECT_EQ(T.EtiquetaDe(0, "usar"), "[E]");
	EXPECT_EQ(T.EtiquetaDe(2, "usar"), "[Cuadrado]");
	EXPECT_EQ(T.EtiquetaDe(0, "nada"), "");
	// With slot 0 empty the label comes from slot 1, so the prompt does not go blank while a key
	// is still bound.
	T.BuscarAccion("usar")->Teclas[0].clear();
	T.BuscarAccion("usar")->Teclas[1] = "E";
	EXPECT_EQ(T.EtiquetaDe(0, "usar"), "[E]");
	const TablaDeControles F;
	// Key names in a prompt give way to the pad's labels, while the other words and the UTF-8
	// middle dot pass through unchanged. "[Esc]" already has brackets and must not come out with
	// two pairs.
	EXPECT_EQ(texto_para_el_mando("1 anterior \xC2\xB7 2 siguiente  [Esc] cerrar", F, 2, false),
	          "[Cruceta arriba] anterior \xC2\xB7 [Cruceta derecha] siguiente  [Círculo] cerrar");
	// A range of digits becomes one label, not one for each end. The literal is split before the 5
	// because a hex escape takes in every hex digit after it, and \x93 would swallow the 5.
	EXPECT_EQ(texto_para_el_mando("clic o teclas 1\xE2\x80\x93" "5  \xC2\xB7  Enter elige", F, 1, false), "clic o teclas [Cruceta]  \xC2\xB7  [A] elige");
	EXPECT_EQ(texto_para_el_mando("W/S  A/D  Espacio embrague, E bajar", F, 1, true), "[RT]/[LT]  [Stick izquierdo]  [A] embrague, [X] bajar");
	// Only whole words count as keys: neither the "E" nor the "Esc" that opens this word may be
	// replaced.
	EXPECT_EQ(texto_para_el_mando("Escoba", F, 1, false), "Escoba");
}

TEST(TablaDeControlesTest, ClashesComeInTableOrder)
{
	// Every pair of rows in table order, for each key of the later row the earlier one holds too.
	auto UnoAUno = [](const TablaDeControles& T) {
		// A plain reference for Choques(): it compares each pair of rows directly, so its order is
		// the earlier row, then the later row, then the later row's own key order.
		std::vector<ChoqueDeTeclas> R;
		for (size_t I = 0; I < T.Acciones.size(); ++I)
			for (size_t J = I + 1; J < T.Acciones.size(); ++J)
			{
				const DefinicionDeAccion &A = *T.Acciones[I].Definicion, &B = *T.Acciones[J].Definicion;
				// Pairs that may share a key: rows in two different layers when neither is 0, rows
				// with the same action name, and mode 1 against mode 2. Layers 1 and 2 are
				// skipped, but 0 and 2 are compared, since layer 0 meets all the others.
				if ((A.Capa != B.Capa && A.Capa && B.Capa) || A.NombreDeAccion == B.NombreDeAccion || (A.Modo == 1 && B.Modo == 2) || (A.Modo == 2 && B.Modo == 1))
					continue;
				const std::vector<std::string_view> KA = TablaDeControles::TeclasDe(T.Acciones[I]);
				for (std::string_view K : TablaDeControles::TeclasDe(T.Acciones[J]))
					if (std::find(KA.begin(), KA.end(), K) != KA.end()) R.push_back({std::string(K), A.Id, B.Id});
			}
		return R;
	};
	TablaDeControles T;
	// The keys are written straight into the slots because Reasignar would refuse them. Three
	// shared keys on one row test the order within a pair as well as between pairs.
	T.BuscarAccion("guia")->Teclas = {"E", "C", "Gamepad_FaceButton_Left"};
	T.BuscarAccion("correr")->Teclas[1] = "C";
	T.BuscarAccion("saltar")->Teclas[0] = "Escape";
	const std::vector<ChoqueDeTeclas> C = T.Choques();
	// Without a minimum, two empty lists would compare equal and the test would prove nothing.
	EXPECT_GE(C.size(), 4u);
	EXPECT_EQ(C, UnoAUno(T));
}
