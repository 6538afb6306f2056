/*
 * Keeps the set of command-line switches, which several threads may set, remove and query: each
 * operation runs under Cerrojo and goes through Clave, so case does not matter.
 */
#include "Platform/LineaDeOrdenes.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <string>

namespace
{
	std::mutex Cerrojo;
	std::set<std::string>& Interruptores()
	{
		// Built on first use, so static initialisers elsewhere can already call in.
		static std::set<std::string> S;
		return S;
	}
	std::string Clave(const FString& Nombre)
	{
		std::string S = *Nombre;
		// Taken as unsigned because tolower is undefined for negative values, which bytes over 127
		// may be.
		std::transform(S.begin(), S.end(), S.begin(), [](unsigned char C) { return char(std::tolower(C)); });
		return S;
	}
}

void FLineaDeOrdenes::PonerInterruptor(const FString& Nombre)
{
	std::lock_guard<std::mutex> L(Cerrojo);
	Interruptores().insert(Clave(Nombre));
}

void FLineaDeOrdenes::QuitarInterruptor(const FString& Nombre)
{
	std::lock_guard<std::mutex> L(Cerrojo);
	Interruptores().erase(Clave(Nombre));
}

bool FLineaDeOrdenes::TieneInterruptor(const FString& Nombre)
{
	std::lock_guard<std::mutex> L(Cerrojo);
	return Interruptores().count(Clave(Nombre)) != 0;
}

void FLineaDeOrdenes::Vaciar()
{
	std::lock_guard<std::mutex> L(Cerrojo);
	Interruptores().clear();
}
