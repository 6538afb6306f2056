#pragma once
// The game's configuration files: ini text with [Section] headers and Key=Value
// lines. Read when asked; nothing here writes them.
#include "CoreMinimal.h"

class FConfigCacheIni
{
public:
	// The value of Key in Section of the file; false when the file, the section or the key is
	// missing. Blanks around keys and values are dropped and one pair of quotes is taken off;
	// lines beginning with ';' or '#' are comments.
	bool GetString(const char* Seccion, const char* Clave, FString& Valor, const FString& Fichero) const;
};

extern FConfigCacheIni* GConfig;

// The game's configuration file: Config/DefaultGame.ini in the project's folder.
FString GGameIni();
