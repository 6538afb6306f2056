/*
 * Holds the table of known key names and the kind of each. Validity and the axis questions look
 * the name up there, so a name must be in the table to be a valid key. The mouse questions compare
 * names directly instead.
 */
#include "Input/Keys.h"

#include <map>

namespace
{
	const std::map<FName, ETipoDeTecla>& TablaDeTeclas()
	{
		// Built at the first call, so static initializers elsewhere can already ask for it. C++
		// runs this initialization once even with several threads, and afterwards the table is
		// only read.
		static const std::map<FName, ETipoDeTecla> Tabla = [] {
			std::map<FName, ETipoDeTecla> T;
			auto D = [&](const char* N) { T[FName(N)] = ETipoDeTecla::Digital; };
			// Counts on the letters having consecutive codes, as in ASCII; the second char ends
			// the string.
			for (char C = 'A'; C <= 'Z'; ++C)
			{
				const char N[2] = {C, 0};
				D(N);
			}
			for (const char* N : {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"}) D(N);
			for (const char* N : {"NumPadZero", "NumPadOne", "NumPadTwo", "NumPadThree", "NumPadFour", "NumPadFive", "NumPadSix", "NumPadSeven",
			                      "NumPadEight", "NumPadNine", "Multiply", "Add", "Subtract", "Decimal", "Divide"})
				D(N);
			for (const char* N : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"}) D(N);
			for (const char* N : {"Escape", "Enter", "SpaceBar", "BackSpace", "Tab", "CapsLock", "LeftShift", "RightShift", "LeftControl",
			                      "RightControl", "LeftAlt", "RightAlt", "LeftCommand", "RightCommand", "Up", "Down", "Left", "Right", "PageUp",
			                      "PageDown", "Home", "End", "Insert", "Delete", "Pause", "Equals", "Hyphen", "Comma", "Period", "Slash",
			                      "Semicolon", "Apostrophe", "LeftBracket", "RightBracket", "Backslash", "Tilde"})
				D(N);
			// The wheel appears twice: each scroll direction is a digital key here, and
			// MouseWheelAxis is a one-dimensional axis below.
			for (const char* N : {"LeftMouseButton", "RightMouseButton", "MiddleMouseButton", "ThumbMouseButton", "ThumbMouseButton2",
			                      "MouseScrollUp", "MouseScrollDown"})
				D(N);
			// The gamepad triggers are digital under these names and analog under their
			// TriggerAxis names.
			for (const char* N : {"Gamepad_FaceButton_Bottom", "Gamepad_FaceButton_Right", "Gamepad_FaceButton_Left", "Gamepad_FaceButton_Top",
			                      "Gamepad_LeftShoulder", "Gamepad_RightShoulder", "Gamepad_LeftTrigger", "Gamepad_RightTrigger",
			                      "Gamepad_LeftThumbstick", "Gamepad_RightThumbstick", "Gamepad_Special_Left", "Gamepad_Special_Right",
			                      "Gamepad_DPad_Up", "Gamepad_DPad_Down", "Gamepad_DPad_Left", "Gamepad_DPad_Right"})
				D(N);
			for (const char* N : {"MouseX", "MouseY", "MouseWheelAxis", "Gamepad_LeftX", "Gamepad_LeftY", "Gamepad_RightX", "Gamepad_RightY",
			                      "Gamepad_LeftTriggerAxis", "Gamepad_RightTriggerAxis"})
				T[FName(N)] = ETipoDeTecla::Eje1D;
			for (const char* N : {"Mouse2D", "Gamepad_Left2D", "Gamepad_Right2D"}) T[FName(N)] = ETipoDeTecla::Eje2D;
			return T;
		}();
		return Tabla;
	}
}

ETipoDeTecla EKeys::TipoDe(FName Nombre)
{
	const auto& T = TablaDeTeclas();
	auto It = T.find(Nombre);
	// An unknown name is not an error: it gives Ninguna, which IsValid turns into false.
	return It == T.end() ? ETipoDeTecla::Ninguna : It->second;
}

ETipoDeTecla FKey::Tipo() const { return EKeys::TipoDe(Nombre); }
bool FKey::IsValid() const { return Tipo() != ETipoDeTecla::Ninguna; }
bool FKey::IsAxis1D() const { return Tipo() == ETipoDeTecla::Eje1D; }
bool FKey::IsAxis2D() const { return Tipo() == ETipoDeTecla::Eje2D; }
bool FKey::IsMouseButton() const
{
	// MouseScrollUp and MouseScrollDown are valid digital keys but do not count as buttons here.
	for (const char* N : {"LeftMouseButton", "RightMouseButton", "MiddleMouseButton", "ThumbMouseButton", "ThumbMouseButton2"})
		if (Nombre == FName(N)) return true;
	return false;
}

// Covers both kinds of axis, so Mouse2D answers true here and to IsAxis2D, while MouseX answers
// true here and to IsAxis1D.
bool FKey::IsMouseAxis() const { return Nombre == FName("Mouse2D") || Nombre == FName("MouseX") || Nombre == FName("MouseY") || Nombre == FName("MouseWheelAxis"); }

namespace EKeys
{
	// The order of static initialization between source files is open in C++, so static
	// initializers elsewhere must not rely on these being ready.
	const FKey F2("F2"), Tab("Tab"), Escape("Escape"), Enter("Enter"), BackSpace("BackSpace"), Up("Up"), Down("Down"), Left("Left"),
		Right("Right"), Delete("Delete"), Home("Home"), End("End");
}
