#pragma once
// Names of worlds and their save files: the cleaned display name, the file name
// made from it and a name whose file is not in use yet.
#include "CoreMinimal.h"

#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// Blanks trimmed and collapsed to one space; at most 32 characters.
	std::string limpiar_nombre(std::string_view Texto);
	// Lower-case letters and digits, accents folded, runs of anything else as one "-"; at most 40 bytes, "partida" when empty.
	std::string nombre_de_fichero(std::string_view Nombre);
	// The cleaned base (or "Mi mundo"), with " (n)" from 2 to 999 until its file name is not among the used ones.
	std::string nombre_libre(std::string_view Base, const std::vector<std::string>& Usados);
}

// The cleaned typed name; "Mi mundo" when nothing is left.
FString NombreDeMundo(const FString& Tecleado);
