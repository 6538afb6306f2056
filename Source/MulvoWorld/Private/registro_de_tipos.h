#pragma once
// Helpers of the start-up registration of reflected types: member rows and the
// registration of a class, struct or enum with its line in the start-up record.
#include "Objects/Registry.h"

#include <initializer_list>

namespace mulvo::tipos
{
	using FPropiedad = UClass::FPropiedad;

	// A single object reference, an array of them, a map whose values are references (or structs).
	FPropiedad P(const char* Nombre, const char* Clase, uint32 Banderas = 0);
	FPropiedad A(const char* Nombre, const char* Clase, uint32 Banderas = 0);
	FPropiedad M(const char* Nombre, const char* Clave, const char* Valor, uint32 Banderas = 0);

	// Class members are private, as every reflected member of the game's classes is.
	void Clase(const FString& Paquete, UClass* C, std::initializer_list<FPropiedad> Miembros);
	void Clase(const FString& Paquete, UClass* C, const TArray<FPropiedad>& Miembros);
	void Struct(const FString& Paquete, UScriptStruct* S);
	void Enum(const FString& Paquete, const char* Nombre, std::initializer_list<const char*> Valores);

	TArray<FPropiedad> MiembrosDelExplorador();
	TArray<FPropiedad> MiembrosDelModoDeJuego();
}
