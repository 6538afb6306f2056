#include "hud_de_prueba.h"

#include "Calendario/fecha_civil.h"
#include "Calendario/texto_de_fecha.h"
#include "Core/Utf8.h"
#include "Hogar/ajustes_del_juego.h"
#include "Hogar/partidas_guardadas.h"
#include "Framework/GameViewportClient.h"
#include "Input/InyeccionDeEntrada.h"
#include "Input/Keys.h"
#include "SMulvoCajaDeNombre.h"
#include "Vida/curso.h"
#include "kit_del_hud.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
	// The menu open on a page, drawn once on the recording canvas (1280 x 720 unless given).
	struct MenuDePrueba : HudDePrueba
	{
		void Dibujar(float W = 1280, float H = 720)
		{
			Lienzo->Init(int32(W), int32(H));
			PC->MenuAbierto = true;
			PC->CapturaPendiente = false;
			Fotograma(0);
		}
		const FHUDHitBox* Caja(const char* Nombre) const
		{
			for (const FHUDHitBox& C : Hud->CajasDeClic())
				if (C.Nombre == FName(Nombre)) return &C;
			return nullptr;
		}
	};
}

TEST(MenuDePausaTest, TheMainPageColumnAndTheCard)
{
	MenuDePrueba P;
	P.Dibujar();
	// No game in course: no card, "Inicio" above the column; the map and save entries have no hit box.
	const FHUDHitBox* Primera = P.Caja("menu_1");
	ASSERT_NE(Primera, nullptr);
	EXPECT_FLOAT_EQ(Primera->Posicion.X, 360.f);
	EXPECT_FLOAT_EQ(Primera->Tamano.X, 560.f);
	EXPECT_EQ(P.Textos("Inicio"), 2);
	EXPECT_EQ(P.Caja("menu_7"), nullptr);
	EXPECT_EQ(P.Caja("menu_3"), nullptr);
	EXPECT_EQ(P.Caja("menu_4"), nullptr);
	EXPECT_EQ(P.Textos("4   Abrir partida guardada   (ninguna aun)"), 2);
	const float SinCurso = float(Primera->Posicion.Y);

	mulvo::escena::Curso Curso;
	P.PC->CursoActual = &Curso;
	P.PC->Partidas.resize(3);
	P.Dibujar();
	EXPECT_EQ(P.Textos("4   Abrir partida guardada   (3)"), 2);
	ASSERT_NE(P.Caja("menu_4"), nullptr);
	ASSERT_NE(P.Caja("menu_7"), nullptr);
	EXPECT_FLOAT_EQ(float(P.Caja("menu_1")->Posicion.Y), SinCurso + 104.f);
	// The card's tile is drawn where the column used to start; the world's name on it.
	EXPECT_EQ(P.Textos("\xC2\xABMi mundo\xC2\xBB"), 2);
	EXPECT_EQ(P.Textos("sin miniatura"), 2);
	// Button height: (H - y - 120) / 7 - 10 kept in 38-50, rows 10 apart.
	const float Y = float(P.Caja("menu_1")->Posicion.Y);
	const float B = std::clamp((720.f - Y - 120.f) / 7.f - 10.f, 38.f, 50.f);
	EXPECT_FLOAT_EQ(float(P.Caja("menu_1")->Tamano.Y), B);
	EXPECT_FLOAT_EQ(float(P.Caja("menu_7")->Posicion.Y), Y + B + 10.f);
	// The selected entry is drawn with the selected fill; a click reaches the controller by name.
	P.PC->EntradaPrincipal = uint8(EMulvoMenuInicio::Ajustes);
	P.Hud->NotifyHitBoxClick(FName("menu_5"));
	EXPECT_EQ(P.PC->NivelDelMenu, EMulvoMenuNivel::Ajustes);
	P.PC->CursoActual = nullptr;
}

TEST(MenuDePausaTest, PadLabelsReplaceTheKeysOnThePage)
{
	MenuDePrueba P;
	P.PC->DispositivoForzado = 1;
	P.Dibujar();
	EXPECT_EQ(P.Textos("Continuar partida"), 2);
	EXPECT_EQ(P.Textos("clic o teclas [Cruceta]  \xC2\xB7  [A] elige"), 2);
}

TEST(MenuDePausaTest, TheDialogIsSizedByItsTexts)
{
	MenuDePrueba P;
	mulvo::escena::Curso Curso;
	P.PC->CursoActual = &Curso;
	P.PC->PedirConfirmacion(4, "a", "A", "ayer");
	P.Dibujar();
	const FHUDHitBox* No = P.Caja("no");
	const FHUDHitBox* Si = P.Caja("si");
	ASSERT_TRUE(No && Si);
	EXPECT_EQ(P.Caja("otra"), nullptr);
	// One line of explanation: 174 high, centred; buttons at y + 64 + 24 + 18.
	const float Alto = 174.f, Y = (720.f - Alto) * 0.5f;
	EXPECT_FLOAT_EQ(float(No->Posicion.Y), Y + 64 + 24 + 18);
	EXPECT_FLOAT_EQ(float(No->Posicion.X), (1280.f - 660.f) * 0.5f + 24);
	EXPECT_FLOAT_EQ(float(Si->Tamano.X), 220.f);
	EXPECT_FLOAT_EQ(float(Si->Posicion.X + Si->Tamano.X), (1280.f - 660.f) * 0.5f + 660.f - 24.f);

	// 600 wide: the dialog is 540 wide; the accepting button grows leftwards with its label.
	P.PC->PedirConfirmacion(2, "", "", "hace un rato");
	P.Dibujar(600, 720);
	ASSERT_NE(P.Caja("otra"), nullptr);
	EXPECT_FLOAT_EQ(float(P.Caja("no")->Posicion.X), 30.f + 24.f);
	EXPECT_FLOAT_EQ(float(P.Caja("otra")->Posicion.X), 30.f + 196.f);
	const FHUDHitBox* Largo = P.Caja("si");
	EXPECT_FLOAT_EQ(float(Largo->Tamano.X), std::max(AMulvoHudPrimeraEscena::AnchoDeTexto(P.Lienzo, "Empezar sin guardar", 1.15f) + 48.f, 220.f));
	EXPECT_FLOAT_EQ(float(Largo->Posicion.X + Largo->Tamano.X), 30.f + 540.f - 24.f);
	P.Hud->NotifyHitBoxClick(FName("no"));
	EXPECT_EQ(P.PC->ConfirmacionPendiente, 0);
	P.PC->CursoActual = nullptr;
}

TEST(MenuDePausaTest, CoverCropAndTexts)
{
	using mulvo::ui::rectangulo_de_portada;
	// A picture wider than the screen is cropped left and right around the focus; a taller one top and bottom.
	const mulvo::ui::RectanguloUV Ancha = rectangulo_de_portada(2000, 500, 1000, 500, 0.5f, 0.5f);
	EXPECT_FLOAT_EQ(Ancha.Ancho, 0.5f);
	EXPECT_FLOAT_EQ(Ancha.U, 0.25f);
	EXPECT_FLOAT_EQ(rectangulo_de_portada(2000, 500, 1000, 500, 0.0f, 0.5f).U, 0.f);
	const mulvo::ui::RectanguloUV Alta = rectangulo_de_portada(500, 1000, 1000, 500, 0.5f, 0.5f);
	EXPECT_FLOAT_EQ(Alta.Alto, 0.25f);
	EXPECT_FLOAT_EQ(Alta.V, 0.375f);
	EXPECT_FLOAT_EQ(rectangulo_de_portada(0, 10, 10, 10, 0.5f, 0.5f).Ancho, 1.f);
	EXPECT_EQ(mulvo::escena::texto_de_fecha(mulvo::escena::FechaCivil{3, 7, 1996}), "3 de julio de 1996");
	EXPECT_EQ(mulvo::escena::texto_de_fecha(mulvo::escena::FechaCivil{1, 13, 2001}), "1 de diciembre de 2001");
}

namespace
{
	mulvo::escena::EntradaDePartida Partida(const char* Nombre)
	{
		mulvo::escena::EntradaDePartida E;
		E.Fichero = Nombre;
		E.NombreMostrado = Nombre;
		E.Valida = true;
		E.Guardada = 850000000;
		return E;
	}
}

TEST(MenuDePausaTest, SaveAndOpenListsPageByFive)
{
	MenuDePrueba P;
	P.PC->NivelDelMenu = EMulvoMenuNivel::Abrir;
	for (const char* N : {"a", "b", "c", "d", "e", "f", "g"}) P.PC->Partidas.push_back(Partida(N));
	struct Caso
	{
		int32 Pagina;
		bool bFila3, bAnterior, bSiguiente;
	};
	for (const Caso& C : {Caso{0, true, false, true}, Caso{1, false, true, false}})
	{
		P.PC->PaginaDePartidas = C.Pagina;
		P.Dibujar();
		EXPECT_NE(P.Caja("partida_2"), nullptr) << C.Pagina;
		EXPECT_EQ(P.Caja("partida_3") != nullptr, C.bFila3) << C.Pagina;
		EXPECT_EQ(P.Caja("pagant") != nullptr, C.bAnterior) << C.Pagina;
		EXPECT_EQ(P.Caja("pagsig") != nullptr, C.bSiguiente) << C.Pagina;
	}
	EXPECT_EQ(P.Textos("pagina 2 de 2  \xC2\xB7  7 partidas"), 2);
	EXPECT_EQ(P.Textos("1  f"), 2);
	// The row of the world being played says so.
	P.PC->RanuraActual = "g";
	P.Dibujar();
	EXPECT_EQ(P.Textos("2  g   \xC2\xB7 esta partida"), 2);
	EXPECT_EQ(P.Textos("1  f"), 2);
	P.PC->RanuraActual.Empty();
	// Five saves: one page and no page buttons; the open page has no panel without a selection.
	P.PC->Partidas.resize(5);
	P.Dibujar();
	EXPECT_EQ(P.Caja("pagant"), nullptr);
	EXPECT_EQ(P.Caja("pagsig"), nullptr);
	EXPECT_EQ(P.Caja("abrir"), nullptr);
	P.PC->PartidaElegida = 1;
	P.Dibujar();
	EXPECT_NE(P.Caja("abrir"), nullptr);
	EXPECT_NE(P.Caja("borrar"), nullptr);
	// Rows are 58-78 high; a small H keeps 58 and leaves out the saved-time line.
	P.Dibujar(1280, 400);
	EXPECT_FLOAT_EQ(float(P.Caja("partida_1")->Tamano.Y), 58.f);
	EXPECT_EQ(P.Textos(mulvo::ui::texto_de_guardada(850000000).c_str()), 2); // the panel's line only
	P.Dibujar(1280, 1200);
	EXPECT_FLOAT_EQ(float(P.Caja("partida_1")->Tamano.Y), 78.f);
	// The save page offers a new save and, with nothing selected, describes the game in course.
	P.PC->NivelDelMenu = EMulvoMenuNivel::Guardar;
	P.PC->PartidaElegida = -1;
	P.Dibujar();
	EXPECT_NE(P.Caja("guardarnueva"), nullptr);
	EXPECT_EQ(P.Textos("Elige una de la lista para guardar encima, o una nueva."), 2);
	P.PC->Partidas.clear();
	P.Dibujar();
	EXPECT_EQ(P.Textos("No hay partidas guardadas todavia."), 2);
}

TEST(MenuDePausaTest, SavedGameTexts)
{
	using mulvo::ui::texto_de_momento_de_partida;
	mulvo::escena::EntradaDePartida E = Partida("x");
	E.Dia = 4;
	E.Hora = 10.5;
	EXPECT_EQ(texto_de_momento_de_partida(E), "dia 5  \xC2\xB7  10:30");
	E.Hora = 30.0;
	EXPECT_EQ(texto_de_momento_de_partida(E), "dia 5  \xC2\xB7  23:59");
	E.FechaValida = true;
	E.Fecha = mulvo::escena::FechaCivil{3, 7, 1996};
	EXPECT_EQ(texto_de_momento_de_partida(E).rfind("3 de julio de 1996", 0), 0u);
	EXPECT_STREQ(mulvo::ui::nombre_de_modo(2), "Aleatorio");
	EXPECT_STREQ(mulvo::ui::nombre_de_modo(7), "?");
	EXPECT_EQ(mulvo::ui::texto_de_guardada(0), "fecha desconocida");
}

TEST(MenuDePausaTest, TheNameBoxCutsCancelsAndAnswers)
{
	MenuDePrueba P;
	auto Pedir = [&P] {
		P.PC->NivelDelMenu = EMulvoMenuNivel::Modo;
		P.PC->PeticionDeNombre = 1;
		P.PC->NombrePropuesto = "Mi mundo";
		P.Dibujar();
		return P.Hud->CajaDeNombreAbierta();
	};
	SMulvoCajaDeNombre* Caja = Pedir();
	ASSERT_NE(Caja, nullptr);
	EXPECT_EQ(Caja->Campo()->GetText().ToString(), "Mi mundo");
	// Typing past 32 letters keeps the first 32, counted as characters, not bytes.
	Caja->Campo()->SetText(FText::FromString(""));
	for (int32 I = 0; I < 40; ++I) Caja->OnKeyChar(FCharacterEvent(I % 2 ? 'a' : 0xF1));
	EXPECT_EQ(NumeroDeCaracteres(Caja->Campo()->GetText().ToString().Utf8()), 32);
	// Esc cancels: the box is gone the next frame and the page stays.
	EXPECT_TRUE(Caja->OnKeyDown(FKeyEvent(EKeys::Escape)).IsEventHandled());
	EXPECT_EQ(P.PC->PeticionDeNombre, 0);
	P.Dibujar();
	EXPECT_EQ(P.Hud->CajaDeNombreAbierta(), nullptr);
	EXPECT_EQ(P.PC->NivelDelMenu, EMulvoMenuNivel::Modo);
	// Blank names become "Mi mundo", by Enter and by the button alike.
	for (bool bBoton : {false, true})
	{
		Caja = Pedir();
		ASSERT_NE(Caja, nullptr);
		Caja->Campo()->SetText(FText::FromString("    "));
		if (bBoton) Caja->BotonAceptar()->Click();
		else Caja->OnKeyDown(FKeyEvent(EKeys::Enter));
		EXPECT_EQ(P.PC->PeticionDeNombre, 0) << bBoton;
		EXPECT_EQ(P.PC->NombreDelMundo, "Mi mundo") << bBoton;
		P.Dibujar();
		EXPECT_EQ(P.Hud->CajaDeNombreAbierta(), nullptr) << bBoton;
	}
}

TEST(MenuDePausaTest, ClicksReachTheNameBoxButtonsAndTheMenuBoxes)
{
	MenuDePrueba P;
	auto Clic = [&P](const FVector2D& Punto) {
		FEventoDeTecla E(FKey("LeftMouseButton"), EEventoDeTecla::Pulsar);
		E.bEnPunto = true;
		E.Punto = Punto;
		mulvo::entrada::InyectarEntrada(P.Mundo, E);
		mulvo::entrada::InyectarEntrada(P.Mundo, FEventoDeTecla(FKey("LeftMouseButton"), EEventoDeTecla::Soltar));
	};
	// The box painted over the menu as the runner paints the viewport: a click on a button's label presses it.
	auto Boton = [&P](const char* Etiqueta) {
		P.Mundo->GetGameViewport()->PintarWidgets(*P.Lienzo, 0);
		const FLlamadaDeCanvas* L = P.Texto(Etiqueta);
		return L ? L->Posicion + FVector2D(4, 4) : FVector2D(-1, -1);
	};
	P.PC->NivelDelMenu = EMulvoMenuNivel::Modo;
	P.PC->PeticionDeNombre = 1;
	P.PC->NombrePropuesto = "Mi mundo";
	P.Dibujar();
	ASSERT_NE(P.Hud->CajaDeNombreAbierta(), nullptr);
	P.PC->ActualizarCursor();
	// A click beside the box presses nothing of it (the menu's boxes wait while a name is asked).
	Clic(FVector2D(5, 5));
	EXPECT_EQ(P.PC->PeticionDeNombre, 1);
	Clic(Boton("Cancelar"));
	EXPECT_EQ(P.PC->PeticionDeNombre, 0);
	EXPECT_EQ(P.PC->NivelDelMenu, EMulvoMenuNivel::Modo);
	P.Dibujar();
	EXPECT_EQ(P.Hud->CajaDeNombreAbierta(), nullptr);

	P.PC->PeticionDeNombre = 1;
	P.Dibujar();
	ASSERT_NE(P.Hud->CajaDeNombreAbierta(), nullptr);
	P.Hud->CajaDeNombreAbierta()->Campo()->SetText(FText::FromString("La Vega"));
	Clic(Boton("Empezar"));
	EXPECT_EQ(P.PC->PeticionDeNombre, 0);
	EXPECT_EQ(P.PC->NombreDelMundo, "La Vega");

	// With no box, a click on the menu's page reaches the hit box under it.
	P.PC->AbrirMenu();
	P.PC->NivelDelMenu = EMulvoMenuNivel::Principal;
	P.Dibujar();
	P.PC->ActualizarCursor();
	ASSERT_TRUE(P.PC->bShowMouseCursor);
	const FHUDHitBox* Ajustes = P.Caja("menu_5");
	ASSERT_NE(Ajustes, nullptr);
	Clic(Ajustes->Posicion + Ajustes->Tamano * 0.5);
	EXPECT_EQ(P.PC->NivelDelMenu, EMulvoMenuNivel::Ajustes);
}

TEST(MenuDePausaTest, NewGameModesAndOwnFamily)
{
	MenuDePrueba P;
	// A game started in "Aleatorio" (mode 2, the third entry): the list shows it chosen next time.
	P.PC->AbrirMenu();
	P.PC->NivelDelMenu = EMulvoMenuNivel::Modo;
	P.PC->CapturaPendiente = false;
	P.PC->Boton("menu_3");
	ASSERT_EQ(P.PC->PeticionDeNombre, 1);
	P.PC->AlEscribirNombre("Azar");
	EXPECT_EQ(P.PC->ModoElegido, 2);
	P.PC->NivelDelMenu = EMulvoMenuNivel::Modo;
	P.Dibujar();
	for (int32 I = 1; I <= 5; ++I) EXPECT_NE(P.Caja(("menu_" + std::to_string(I)).c_str()), nullptr) << I;
	EXPECT_FLOAT_EQ(float(P.Caja("menu_3")->Posicion.Y - P.Caja("menu_1")->Posicion.Y), 144.f);
	EXPECT_EQ(P.Textos("Aleatorio"), 2);
	auto Relleno = [&P](const char* Nombre) {
		const FHUDHitBox* C = P.Caja(Nombre);
		for (const FLlamadaDeCanvas& L : P.Lienzo->Llamadas())
			if (C && L.Tipo == FLlamadaDeCanvas::ETipo::Baldosa && L.Posicion == C->Posicion && L.Tamano == C->Tamano) return L.Color;
		return FLinearColor(0, 0, 0, 0);
	};
	EXPECT_FLOAT_EQ(Relleno("menu_3").R, 0.32f);
	EXPECT_FLOAT_EQ(Relleno("menu_1").R, 0.012f);
	// The family size greys the button at each end; the digit sits in its field.
	P.PC->NivelDelMenu = EMulvoMenuNivel::FamiliaPropia;
	struct Caso
	{
		int32 Familia;
		bool bMenos, bMas;
		const char* Texto;
	};
	for (const Caso& C : {Caso{0, false, true, "Nadie: solo tu"}, Caso{2, true, true, "Madre y padre"}, Caso{4, true, false, "Y un abuelo o abuela"}})
	{
		P.PC->FamiliaElegida = C.Familia;
		P.Dibujar();
		EXPECT_EQ(P.Caja("menos") != nullptr, C.bMenos) << C.Familia;
		EXPECT_EQ(P.Caja("mas") != nullptr, C.bMas) << C.Familia;
		EXPECT_EQ(P.Textos(C.Texto), 2) << C.Familia;
		EXPECT_NE(P.Caja("empezar"), nullptr);
	}
}

TEST(MenuDePausaTest, SettingsRowsAndValueTexts)
{
	AjustesDelJuego A;
	struct Caso
	{
		int32 Fila;
		std::function<void(AjustesDelJuego&)> Poner;
		const char* Texto;
	};
	const Caso Casos[] = {
		{0, [](AjustesDelJuego& X) { X.Sensibilidad = 1.f; }, "1.00"},     {3, [](AjustesDelJuego& X) { X.Calidad = 4; }, "Cine"},
		{6, [](AjustesDelJuego& X) { X.LimiteDeFotogramas = 0; }, "Sin limite"}, {6, [](AjustesDelJuego& X) { X.LimiteDeFotogramas = 4; }, "144"},
		{2, [](AjustesDelJuego& X) { X.CampoDeVision = 110; }, "110\xC2\xB0"}, {11, [](AjustesDelJuego& X) { X.CambioManual = 1; }, "Manual, con embrague"},
		{12, [](AjustesDelJuego&) {}, ""},
	};
	for (const Caso& C : Casos)
	{
		C.Poner(A);
		EXPECT_EQ(mulvo::ui::texto_de_ajuste(A, C.Fila), C.Texto) << C.Fila;
	}
	// At 720 high the rows are 34 high when the page starts at 120; the buttons carry the row number.
	MenuDePrueba P;
	P.PC->NivelDelMenu = EMulvoMenuNivel::Ajustes;
	P.Dibujar();
	const FHUDHitBox* Primero = P.Caja("amenos_0");
	ASSERT_NE(Primero, nullptr);
	EXPECT_FLOAT_EQ(float(Primero->Tamano.Y) + 10.f, 34.f);
	// Rows 40 apart: 34 high and 6 between.
	EXPECT_FLOAT_EQ(float(P.Caja("amenos_1")->Posicion.Y - Primero->Posicion.Y), 40.f);
	EXPECT_NE(P.Caja("amas_11"), nullptr);
	EXPECT_EQ(P.Caja("amas_12"), nullptr);
	// The longest value fits between its arrows at 1280 x 720 and up, drawn whole.
	P.PC->Ajustes.RitmoDelDia = 0;
	for (const float W : {1280.f, 1920.f})
	{
		P.Dibujar(W, W * 9.f / 16.f);
		const FHUDHitBox *Menos = P.Caja("amenos_10"), *Mas = P.Caja("amas_10");
		ASSERT_TRUE(Menos && Mas);
		const float Sitio = float(Mas->Posicion.X - Menos->Posicion.X - Menos->Tamano.X);
		EXPECT_LE(AMulvoHudPrimeraEscena::AnchoDeTexto(P.Lienzo, "Normal (un dia en 24 minutos)", 1.f) + 12.f, Sitio) << W;
		const FLlamadaDeCanvas* Valor = P.Texto("Normal (un dia en 24 minutos)");
		ASSERT_NE(Valor, nullptr);
		EXPECT_FLOAT_EQ(Valor->Escala, 1.f) << W;
	}
	EXPECT_NE(P.Caja("omision"), nullptr);
	EXPECT_NE(P.Caja("controles"), nullptr);
	// Down from the last row (the controls entry) comes back to the first.
	P.PC->FilaDeAjustes = 12;
	P.PC->NavegarMenu(2);
	EXPECT_EQ(P.PC->FilaDeAjustes, 0);
}

TEST(MenuDePausaTest, ControlsPageCellsOptionsAndPages)
{
	mulvo::escena::TablaDeControles T;
	using mulvo::ui::texto_de_opcion_de_controles;
	EXPECT_EQ(texto_de_opcion_de_controles(T, 0), "mantener");
	T.ZonaMuerta = 0.15f;
	EXPECT_EQ(texto_de_opcion_de_controles(T, 2), "15 %");
	EXPECT_EQ(texto_de_opcion_de_controles(T, 10), "normal");
	EXPECT_EQ(texto_de_opcion_de_controles(T, 12), "");
	// A pad button in the key column keeps the Xbox name; the pad column follows the icons.
	using mulvo::ui::texto_de_celda_de_control;
	EXPECT_EQ(texto_de_celda_de_control("", 1, 0), "\xE2\x80\x94");
	EXPECT_EQ(texto_de_celda_de_control("Gamepad_FaceButton_Bottom", 0, 2), mulvo::escena::etiqueta_de_tecla("Gamepad_FaceButton_Bottom", 1));
	EXPECT_EQ(texto_de_celda_de_control("Gamepad_FaceButton_Bottom", 2, 2), mulvo::escena::etiqueta_de_tecla("Gamepad_FaceButton_Bottom", 2));

	// 20 actions and the 12 options: 32 rows on 4 pages, the last holding rows 27-31.
	struct Pagina
	{
		int32 Elegida, Primera, Fin, Pagina;
	};
	for (const Pagina& C : {Pagina{0, 0, 9, 0}, Pagina{8, 0, 9, 0}, Pagina{9, 9, 18, 1}, Pagina{30, 27, 32, 3}, Pagina{99, 27, 32, 3}, Pagina{-4, 0, 9, 0}})
	{
		const mulvo::ui::PaginaDeControles V = mulvo::ui::pagina_de_controles(32, C.Elegida);
		EXPECT_EQ(V.Paginas, 4) << C.Elegida;
		EXPECT_EQ(V.Primera, C.Primera) << C.Elegida;
		EXPECT_EQ(V.Fin, C.Fin) << C.Elegida;
		EXPECT_EQ(V.Pagina, C.Pagina) << C.Elegida;
	}
	EXPECT_EQ(mulvo::ui::pagina_de_controles(0, 0).Paginas, 1);

	MenuDePrueba P;
	P.PC->NivelDelMenu = EMulvoMenuNivel::Controles;
	const int32 Filas = P.PC->FilasDeControles();
	struct Caso
	{
		int32 Fila, Primera;
	};
	for (const Caso& C : {Caso{0, 0}, Caso{9, 9}, Caso{Filas - 1, (Filas - 1) / 9 * 9}})
	{
		P.PC->FilaDeControles = C.Fila;
		P.Dibujar();
		const int32 N = Filas - 12;
		const std::string Primera = C.Primera < N ? "ctecla_" + std::to_string(C.Primera * 3) : "cmenos_" + std::to_string(C.Primera - N);
		EXPECT_NE(P.Caja(Primera.c_str()), nullptr) << C.Fila;
		EXPECT_EQ(P.Caja(("ctecla_" + std::to_string((C.Primera + 9) * 3)).c_str()), nullptr) << C.Fila;
		EXPECT_EQ(P.Caja("intercambiar"), nullptr);
	}
	// The last page ends with the options; the swap button shows only while one is offered.
	EXPECT_NE(P.Caja("cmas_11"), nullptr);
	P.PC->CambioAccion = "saltar";
	P.Dibujar();
	EXPECT_NE(P.Caja("intercambiar"), nullptr);
	P.PC->CambioAccion.Empty();
}
