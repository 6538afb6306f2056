// SDL's key codes to the engine's key names, the names the controls table and the controls file use.
#include "Platform/Ventana.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

namespace
{
	struct FTecla
	{
		SDL_Keycode Codigo;
		const char* Nombre;
	};

	// Searched in order, after the letter, digit and function-key ranges. Two codes may share a
	// name: Return and the keypad's Enter both give "Enter". FVentana tracks held keys by name, so
	// pressing one while the other is down is queued as a repeat, not a press.
	const FTecla Teclas[] = {
		{SDLK_SPACE, "SpaceBar"}, {SDLK_RETURN, "Enter"}, {SDLK_KP_ENTER, "Enter"}, {SDLK_ESCAPE, "Escape"}, {SDLK_TAB, "Tab"},
		{SDLK_BACKSPACE, "BackSpace"}, {SDLK_DELETE, "Delete"}, {SDLK_INSERT, "Insert"}, {SDLK_HOME, "Home"}, {SDLK_END, "End"},
		{SDLK_PAGEUP, "PageUp"}, {SDLK_PAGEDOWN, "PageDown"}, {SDLK_UP, "Up"}, {SDLK_DOWN, "Down"}, {SDLK_LEFT, "Left"},
		{SDLK_RIGHT, "Right"}, {SDLK_LSHIFT, "LeftShift"}, {SDLK_RSHIFT, "RightShift"}, {SDLK_LCTRL, "LeftControl"},
		{SDLK_RCTRL, "RightControl"}, {SDLK_LALT, "LeftAlt"}, {SDLK_RALT, "RightAlt"}, {SDLK_LGUI, "LeftCommand"},
		{SDLK_RGUI, "RightCommand"}, {SDLK_CAPSLOCK, "CapsLock"}, {SDLK_PAUSE, "Pause"}, {SDLK_PRINTSCREEN, "PrintScreen"},
		{SDLK_SCROLLLOCK, "ScrollLock"}, {SDLK_NUMLOCKCLEAR, "NumLock"},
		{SDLK_EQUALS, "Equals"}, {SDLK_MINUS, "Hyphen"}, {SDLK_PLUS, "Add"}, {SDLK_COMMA, "Comma"}, {SDLK_PERIOD, "Period"},
		{SDLK_SLASH, "Slash"}, {SDLK_BACKSLASH, "Backslash"}, {SDLK_SEMICOLON, "Semicolon"}, {SDLK_QUOTE, "Apostrophe"},
		{SDLK_LEFTBRACKET, "LeftBracket"}, {SDLK_RIGHTBRACKET, "RightBracket"}, {SDLK_BACKQUOTE, "Tilde"},
		{SDLK_KP_0, "NumPadZero"}, {SDLK_KP_1, "NumPadOne"}, {SDLK_KP_2, "NumPadTwo"}, {SDLK_KP_3, "NumPadThree"},
		{SDLK_KP_4, "NumPadFour"}, {SDLK_KP_5, "NumPadFive"}, {SDLK_KP_6, "NumPadSix"}, {SDLK_KP_7, "NumPadSeven"},
		{SDLK_KP_8, "NumPadEight"}, {SDLK_KP_9, "NumPadNine"}, {SDLK_KP_PLUS, "Add"}, {SDLK_KP_MINUS, "Subtract"},
		{SDLK_KP_MULTIPLY, "Multiply"}, {SDLK_KP_DIVIDE, "Divide"}, {SDLK_KP_PERIOD, "Decimal"},
	};

	// Indexed by digit value, so the order must stay zero to nine.
	const char* const Cifras[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
}

// The contiguous ranges are worked out by arithmetic and the rest is looked up in Teclas. A key
// with no name gives NAME_None, on which TraducirEvento drops the event.
FName NombreDeTeclaSDL(int32 CodigoSDL)
{
	const SDL_Keycode C = SDL_Keycode(CodigoSDL);
	// SDL's letter codes are the lowercase ASCII values, whatever Shift does: SDLK_c is 2 past
	// SDLK_a and becomes "C".
	if (C >= SDLK_a && C <= SDLK_z)
	{
		const char Letra[2] = {char('A' + (C - SDLK_a)), '\0'};
		return FName(Letra);
	}
	if (C >= SDLK_0 && C <= SDLK_9) return FName(Cifras[C - SDLK_0]);
	// SDLK_F5 is 4 past SDLK_F1, hence the + 1. SDL's codes for F13 onwards do not follow F12, so
	// the range stops there.
	if (C >= SDLK_F1 && C <= SDLK_F12) return FName(FString::Printf("F%d", int(C - SDLK_F1) + 1));
	for (const FTecla& T : Teclas)
		if (T.Codigo == C) return FName(T.Nombre);
	return NAME_None;
}

// These names share the Pulsadas set with the keys, so none may equal a key's name.
FName NombreDeBotonSDL(int32 BotonSDL)
{
	switch (BotonSDL)
	{
	case SDL_BUTTON_LEFT: return FName("LeftMouseButton");
	case SDL_BUTTON_RIGHT: return FName("RightMouseButton");
	case SDL_BUTTON_MIDDLE: return FName("MiddleMouseButton");
	case SDL_BUTTON_X1: return FName("ThumbMouseButton");
	case SDL_BUTTON_X2: return FName("ThumbMouseButton2");
	default: return NAME_None;
	}
}
