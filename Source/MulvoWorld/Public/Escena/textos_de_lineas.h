#pragma once
// Plain UTF-8 lines as engine texts, same order.
#include "Core/Containers.h"
#include "Core/String.h"

#include <string>
#include <vector>

namespace mulvo::escena
{
	inline TArray<FString> textos_de_lineas(const std::vector<std::string>& Lineas)
	{
		TArray<FString> Salida;
		Salida.reserve(Lineas.size());
		for (const std::string& L : Lineas) Salida.Add(FString(L.c_str()));
		return Salida;
	}
}
