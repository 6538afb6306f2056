// How keys and pad buttons are named to the player, and prompts rewritten for a pad.
#include "Manos/tabla_de_controles.h"

#include <cstring>

namespace mulvo::escena
{
	namespace
	{
		struct EtiquetaDelMando
		{
			const char* Tecla;
			const char* Xbox;
			const char* PlayStation;
		};
		// Several key names share a label because a control can arrive as a button or as an axis,
		// as the triggers do.
		constexpr EtiquetaDelMando Mando[] = {
			{"Gamepad_FaceButton_Bottom", "A", "Cruz"},
			{"Gamepad_FaceButton_Right", "B", "Círculo"},
			{"Gamepad_FaceButton_Left", "X", "Cuadrado"},
			{"Gamepad_FaceButton_Top", "Y", "Triángulo"},
			{"Gamepad_LeftShoulder", "LB", "L1"},
			{"Gamepad_RightShoulder", "RB", "R1"},
			{"Gamepad_LeftTrigger", "LT", "L2"},
			{"Gamepad_RightTrigger", "RT", "R2"},
			{"Gamepad_LeftTriggerAxis", "LT", "L2"},
			{"Gamepad_RightTriggerAxis", "RT", "R2"},
			{"Gamepad_LeftThumbstick", "L3", "L3"},
			{"Gamepad_RightThumbstick", "R3", "R3"},
			{"Gamepad_Special_Left", "View", "Create"},
			{"Gamepad_Special_Right", "Menu", "Options"},
			{"Gamepad_DPad_Up", "Cruceta arriba", "Cruceta arriba"},
			{"Gamepad_DPad_Down", "Cruceta abajo", "Cruceta abajo"},
			{"Gamepad_DPad_Left", "Cruceta izquierda", "Cruceta izquierda"},
			{"Gamepad_DPad_Right", "Cruceta derecha", "Cruceta derecha"},
			{"Gamepad_Left2D", "Stick izquierdo", "Stick izquierdo"},
			{"Gamepad_LeftX", "Stick izquierdo", "Stick izquierdo"},
			{"Gamepad_LeftY", "Stick izquierdo", "Stick izquierdo"},
			{"Gamepad_LeftStick_Up", "Stick izquierdo", "Stick izquierdo"},
			{"Gamepad_Right2D", "Stick derecho", "Stick derecho"},
			{"Gamepad_RightX", "Stick derecho", "Stick derecho"},
			{"Gamepad_RightY", "Stick derecho", "Stick derecho"},
			{"Gamepad_RightStick_Up", "Stick derecho", "Stick derecho"},
		};
		// Letters are left out: etiqueta_de_tecla returns a key found in neither table under its
		// own name.
		constexpr std::pair<const char*, const char*> Teclado[] = {
			{"SpaceBar", "Espacio"}, {"LeftShift", "Mayús"}, {"RightShift", "Mayús dcha."}, {"LeftControl", "Ctrl"},
			{"RightControl", "Ctrl dcha."}, {"LeftAlt", "Alt"}, {"Escape", "Esc"}, {"Enter", "Enter"}, {"Tab", "Tab"},
			{"BackSpace", "Retroceso"}, {"Up", "Flecha arriba"}, {"Down", "Flecha abajo"}, {"Left", "Flecha izquierda"},
			{"Right", "Flecha derecha"}, {"One", "1"}, {"Two", "2"}, {"Three", "3"}, {"Four", "4"}, {"Five", "5"}, {"Six", "6"},
			{"Seven", "7"}, {"Eight", "8"}, {"Nine", "9"}, {"Zero", "0"}, {"NumPadOne", "1 (num)"}, {"NumPadTwo", "2 (num)"},
			{"NumPadThree", "3 (num)"}, {"NumPadFour", "4 (num)"}, {"NumPadFive", "5 (num)"}, {"Equals", "+"}, {"Add", "+ (num)"},
			{"Hyphen", "-"}, {"Subtract", "- (num)"}, {"Mouse2D", "Ratón"}, {"MouseWheelAxis", "Rueda"},
			{"LeftMouseButton", "Clic izquierdo"}, {"RightMouseButton", "Clic derecho"}, {"MiddleMouseButton", "Clic de la rueda"},
			{"ThumbMouseButton", "Botón lateral"}, {"Tilde", "~"},
		};

		bool EsAlfanumerico(char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }

		// Replaces every whole-word occurrence (not touching an ASCII letter or digit on either side).
		void CambiarPalabra(std::string& S, std::string_view Palabra, std::string_view Por)
		{
			size_t I = 0;
			while ((I = S.find(Palabra, I)) != std::string::npos)
			{
				const size_t Fin = I + Palabra.size();
				const bool bSuelta = (I == 0 || !EsAlfanumerico(S[I - 1])) && (Fin == S.size() || !EsAlfanumerico(S[Fin]));
				if (!bSuelta)
				{
					// Part of a longer word, such as "Esc" in "Escalera". Moving on one byte lets
					// the search go on without finding the same place again.
					++I;
					continue;
				}
				S.replace(I, Palabra.size(), Por);
				// Skips the inserted label, so a label that contains the word is not replaced
				// again, which could go on forever.
				I += Por.size();
			}
		}

		// Searches again from the same position after a replacement, so runs shrink fully: "[[["
		// becomes "[[" and then "[". Por must not contain De, or the loop would not end.
		void Cambiar(std::string& S, std::string_view De, std::string_view Por)
		{
			size_t I = 0;
			while ((I = S.find(De, I)) != std::string::npos) S.replace(I, De.size(), Por);
		}

		// A key at the start of a segment: the text's start, after " · " and after two spaces.
		void CambiarTeclasDeSegmento(std::string& S, const TablaDeControles& T, uint8 Estilo)
		{
			// The middle dot takes two bytes in UTF-8, so this separator is four bytes long.
			static constexpr std::string_view Punto = " \xC2\xB7 ";
			std::string R;
			R.reserve(S.size() + 32);
			size_t I = 0;
			bool bInicio = true;
			while (I < S.size())
			{
				if (bInicio)
				{
					// Extra spaces are copied before the key is looked for, so the prompt keeps
					// its spacing.
					size_t J = I;
					while (J < S.size() && S[J] == ' ') ++J;
					R.append(S, I, J - I);
					I = J;
					bInicio = false;
					// Only a single character followed by a space counts as a key: "E hablar" gets
					// a label, "Entrar" stays as it is.
					if (I + 1 < S.size() && S[I + 1] == ' ')
					{
						// The digits follow the order of this array: '1' picks "subir" and '4'
						// picks "izquierda".
						static constexpr const char* Numeros[5] = {"subir", "derecha", "bajar", "izquierda", "opcion_5"};
						const char C = S[I];
						const char* Accion = C >= '1' && C <= '5' ? Numeros[C - '1'] : C == 'E' ? "usar" : nullptr;
						if (Accion)
						{
							R += T.EtiquetaDe(Estilo, Accion);
							++I;
						}
					}
					continue;
				}
				if (S.compare(I, Punto.size(), Punto) == 0)
				{
					R.append(Punto);
					I += Punto.size();
					bInicio = true;
				}
				else if (S.compare(I, 2, "  ") == 0)
				{
					R.append("  ");
					I += 2;
					bInicio = true;
				}
				else R.push_back(S[I++]);
			}
			S = std::move(R);
		}
	}

	std::string etiqueta_de_tecla(std::string_view Tecla, uint8 Estilo)
	{
		// Style 2 picks the PlayStation name and any other value the Xbox one.
		for (const EtiquetaDelMando& E : Mando)
			if (Tecla == E.Tecla) return Estilo == 2 ? E.PlayStation : E.Xbox;
		for (const auto& [K, Etiqueta] : Teclado)
			if (Tecla == K) return Etiqueta;
		return std::string(Tecla);
	}

	// Rewrites keyboard prompts with the pad's labels. The same letter can mean different actions
	// on foot and at the wheel, so the two cases use separate replacements; on foot, lone keys are
	// changed only at the start of a segment.
	std::string texto_para_el_mando(std::string_view Texto, const TablaDeControles& T, uint8 Estilo, bool bConduciendo)
	{
		std::string S(Texto);
		auto E = [&T, Estilo](const char* Accion) { return T.EtiquetaDe(Estilo, Accion); };
		if (bConduciendo)
		{
			CambiarPalabra(S, "W/S", E("gas") + "/" + E("freno"));
			// Both steering keys become one label, while W/S above keeps two.
			CambiarPalabra(S, "A/D", E("volante"));
			CambiarPalabra(S, "Espacio", E("embrague"));
			// The first pair is spelled out because the list takes its element type from it; the
			// bare braces after it could not supply one.
			for (const auto& [Letra, Accion] : {std::pair{"W", "gas"}, {"S", "freno"}, {"K", "llave"}, {"F", "freno_mano"}, {"R", "marcha_atras"},
			                                    {"Q", "punto_muerto"}, {"E", "usar"}})
				CambiarPalabra(S, Letra, E(Accion));
		}
		else
		{
			// The literal is split because a hex escape takes in as many hex digits as follow, so
			// a joined "5" would become part of the last byte.
			CambiarPalabra(S, "1\xE2\x80\x93" "5", "[Cruceta]");
			CambiarPalabra(S, "1-5", "[Cruceta]");
			CambiarPalabra(S, "Esc", E("volver"));
			CambiarPalabra(S, "Enter", E("confirmar"));
			CambiarPalabra(S, "Tab", E("pagina"));
			CambiarTeclasDeSegmento(S, T, Estilo);
		}
		// A bracketed key in the text and the label's own brackets leave one pair.
		for (bool bOtra = true; bOtra;)
		{
			// "[1-5]" has become "[[Cruceta]]" by now and ends as "[Cruceta]". The loop stops
			// after a pass that leaves the length unchanged.
			const size_t Antes = S.size();
			Cambiar(S, "[[", "[");
			Cambiar(S, "]]", "]");
			bOtra = S.size() != Antes;
		}
		return S;
	}
}
