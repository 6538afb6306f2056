// The window's input queue: SDL events in, engine keys and axes out. No display is needed:
// the events are built by hand and handed to the translation the window's pump uses.
#include "Platform/Ventana.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
	// Builds a keyboard event by hand. Repeticion is SDL's auto-repeat mark: 0 stands for a real
	// press or a release, 1 for a press the system repeats while the key stays down.
	SDL_Event Tecla(Uint32 Tipo, SDL_Keycode Codigo, Uint8 Repeticion = 0)
	{
		SDL_Event E;
		// SDL_Event is a union, so every byte is cleared first; a field left unset here would
		// otherwise hold garbage that the translation might read.
		std::memset(&E, 0, sizeof(E));
		E.type = Tipo;
		E.key.keysym.sym = Codigo;
		E.key.repeat = Repeticion;
		return E;
	}

	// Window events share one type, and what happened goes in window.event, so both fields must be
	// set.
	SDL_Event DeVentana(Uint8 Que)
	{
		SDL_Event E;
		std::memset(&E, 0, sizeof(E));
		E.type = SDL_WINDOWEVENT;
		E.window.event = Que;
		return E;
	}

	// The queue as "W+", "W-", "W*" (repeat), "MouseX=3", "'text'".
	std::vector<std::string> Vaciar(FVentana& V)
	{
		std::vector<std::string> R;
		FEventoDeEntrada Ev;
		// Runs until the queue gives nothing more, so V is left empty and a second call on the
		// same window returns only what was translated in between.
		while (V.SacarEventoDeEntrada(Ev))
		{
			using ETipo = FEventoDeEntrada::ETipo;
			switch (Ev.Tipo)
			{
			case ETipo::Pulsada: R.push_back(std::string(Ev.Tecla.c_str()) + "+"); break;
			case ETipo::Soltada: R.push_back(std::string(Ev.Tecla.c_str()) + "-"); break;
			case ETipo::Repetida: R.push_back(std::string(Ev.Tecla.c_str()) + "*"); break;
			// The cast to int drops any fraction and keeps the text short: 7 comes out as
			// "MouseX=7", where to_string on a floating value would add decimals.
			case ETipo::Eje: R.push_back(std::string(Ev.Tecla.c_str()) + "=" + std::to_string(int(Ev.Valor))); break;
			case ETipo::Texto: R.push_back("'" + Ev.Texto + "'"); break;
			}
		}
		return R;
	}
}

TEST(Ventana, KeysCarryTheEngineNamesOfTheControlsTable)
{
	const struct { SDL_Keycode Codigo; const char* Nombre; } Casos[] = {
		{SDLK_w, "W"}, {SDLK_a, "A"}, {SDLK_z, "Z"}, {SDLK_SPACE, "SpaceBar"}, {SDLK_LSHIFT, "LeftShift"}, {SDLK_RSHIFT, "RightShift"},
		{SDLK_LCTRL, "LeftControl"}, {SDLK_LALT, "LeftAlt"}, {SDLK_F1, "F1"}, {SDLK_F2, "F2"}, {SDLK_F12, "F12"},
		{SDLK_ESCAPE, "Escape"}, {SDLK_RETURN, "Enter"}, {SDLK_TAB, "Tab"}, {SDLK_BACKSPACE, "BackSpace"}, {SDLK_1, "One"},
		{SDLK_0, "Zero"}, {SDLK_KP_1, "NumPadOne"}, {SDLK_MINUS, "Hyphen"}, {SDLK_EQUALS, "Equals"}, {SDLK_KP_PLUS, "Add"},
		{SDLK_KP_MINUS, "Subtract"}, {SDLK_PAGEUP, "PageUp"}, {SDLK_UP, "Up"}, {SDLK_RIGHT, "Right"},
	};
	// The name is streamed so that a failure tells which row of the table broke.
	for (const auto& C : Casos) EXPECT_STREQ(NombreDeTeclaSDL(C.Codigo).c_str(), C.Nombre) << C.Nombre;
	EXPECT_TRUE(NombreDeTeclaSDL(SDLK_AUDIOPLAY).IsNone());
	EXPECT_STREQ(NombreDeBotonSDL(SDL_BUTTON_LEFT).c_str(), "LeftMouseButton");
	EXPECT_STREQ(NombreDeBotonSDL(SDL_BUTTON_RIGHT).c_str(), "RightMouseButton");
}

TEST(Ventana, PressRepeatAndReleaseComeOutInOrder)
{
	FVentana V;
	const SDL_Event Eventos[] = {
		Tecla(SDL_KEYDOWN, SDLK_w), Tecla(SDL_KEYDOWN, SDLK_w, 1), Tecla(SDL_KEYDOWN, SDLK_LSHIFT),
		Tecla(SDL_KEYUP, SDLK_w), Tecla(SDL_KEYUP, SDLK_LSHIFT),
		Tecla(SDL_KEYUP, SDLK_e),          // released without a press here: not passed on
		Tecla(SDL_KEYDOWN, SDLK_AUDIOPLAY), // a key the engine does not name
	};
	for (const SDL_Event& E : Eventos) V.TraducirEvento(&E);
	// Seven events in, five entries out: the last two leave nothing in the queue.
	EXPECT_EQ(Vaciar(V), (std::vector<std::string>{"W+", "W*", "LeftShift+", "W-", "LeftShift-"}));
	FEventoDeEntrada Ev;
	EXPECT_FALSE(V.SacarEventoDeEntrada(Ev));
}

TEST(Ventana, FocusLossReleasesEverythingHeld)
{
	FVentana V;
	SDL_Event Boton;
	std::memset(&Boton, 0, sizeof(Boton));
	Boton.type = SDL_MOUSEBUTTONDOWN;
	Boton.button.button = SDL_BUTTON_LEFT;
	// When the focus goes, W and the left button are still down but D is already up, so D must not
	// be released a second time.
	const SDL_Event Eventos[] = {Tecla(SDL_KEYDOWN, SDLK_w), Tecla(SDL_KEYDOWN, SDLK_d), Boton, Tecla(SDL_KEYUP, SDLK_d),
	                             DeVentana(SDL_WINDOWEVENT_FOCUS_LOST),
	                             Tecla(SDL_KEYUP, SDLK_w)}; // its late key-up is not a second release
	for (const SDL_Event& E : Eventos) V.TraducirEvento(&E);
	EXPECT_EQ(Vaciar(V), (std::vector<std::string>{"W+", "D+", "LeftMouseButton+", "D-", "W-", "LeftMouseButton-"}));
	// Pressed again after the focus came back: a fresh press.
	const SDL_Event Otra = Tecla(SDL_KEYDOWN, SDLK_w);
	// This would not come out as a plain press if W were still counted as held after the focus
	// loss.
	V.TraducirEvento(&Otra);
	EXPECT_EQ(Vaciar(V), (std::vector<std::string>{"W+"}));
}

TEST(Ventana, MouseWheelTextAndClose)
{
	FVentana V;
	SDL_Event E[4];
	std::memset(E, 0, sizeof(E));
	E[0].type = SDL_MOUSEMOTION;
	E[0].motion.xrel = 7;
	E[0].motion.yrel = 4; // down the window: negative on the engine's Y
	E[1].type = SDL_MOUSEWHEEL;
	// Unlike the motion's Y, the wheel keeps its sign: -2 is expected as -2.
	E[1].wheel.y = -2;
	E[2].type = SDL_TEXTINPUT;
	std::strcpy(E[2].text.text, "ñ1");
	E[3] = DeVentana(SDL_WINDOWEVENT_CLOSE);
	// Checked before any event, so that the true at the end can only come from the close event.
	EXPECT_FALSE(V.CierrePedido());
	for (const SDL_Event& Ev : E) V.TraducirEvento(&Ev);
	// One motion gives two entries, X before Y, while the close adds none: it shows only through
	// CierrePedido.
	EXPECT_EQ(Vaciar(V), (std::vector<std::string>{"MouseX=7", "MouseY=-4", "MouseWheelAxis=-2", "'ñ1'"}));
	EXPECT_TRUE(V.CierrePedido());
}

TEST(Ventana, MouseButtonsAndMotionCarryTheCursorPoint)
{
	FVentana V;
	SDL_Event E[3];
	std::memset(E, 0, sizeof(E));
	E[0].type = SDL_MOUSEMOTION;
	// yrel stays 0, so this motion must queue the X axis alone; a MouseY entry would take the
	// place of the press read next.
	E[0].motion.x = 300, E[0].motion.y = 200, E[0].motion.xrel = 2;
	E[1].type = SDL_MOUSEBUTTONDOWN;
	E[1].button.button = SDL_BUTTON_LEFT, E[1].button.x = 310, E[1].button.y = 205;
	// The copy keeps the button and y = 205; with x changed to 320, the release is expected at
	// (320, 205).
	E[2] = E[1];
	E[2].type = SDL_MOUSEBUTTONUP;
	E[2].button.x = 320;
	for (const SDL_Event& Ev : E) V.TraducirEvento(&Ev);
	FEventoDeEntrada Ev;
	// ASSERT rather than EXPECT: with nothing taken out, the checks below would read an event that
	// was never filled in.
	ASSERT_TRUE(V.SacarEventoDeEntrada(Ev));
	EXPECT_EQ(Ev.Posicion, FVector2D(300, 200));
	ASSERT_TRUE(V.SacarEventoDeEntrada(Ev));
	EXPECT_EQ(Ev.Tecla, FName("LeftMouseButton"));
	EXPECT_EQ(Ev.Tipo, FEventoDeEntrada::ETipo::Pulsada);
	EXPECT_EQ(Ev.Posicion, FVector2D(310, 205));
	ASSERT_TRUE(V.SacarEventoDeEntrada(Ev));
	EXPECT_EQ(Ev.Tipo, FEventoDeEntrada::ETipo::Soltada);
	EXPECT_EQ(Ev.Posicion, FVector2D(320, 205));
	EXPECT_FALSE(V.SacarEventoDeEntrada(Ev));
}
