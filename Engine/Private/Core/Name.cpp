#include "Core/Name.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <deque>

namespace
{
	struct FTablaDeNombres
	{
		std::mutex Cerrojo;
		std::deque<std::string> Textos{"None"}; // a deque never moves its entries, so c_str() stays valid
		std::unordered_map<std::string, uint32> PorClave; // key: lower-cased text
	};

	FTablaDeNombres& Tabla()
	{
		static FTablaDeNombres T;
		return T;
	}
}

FName::FName(const char* Texto)
{
	if (!Texto || !*Texto) return;
	std::string Clave = mulvo::texto::Minusculas(Texto);
	if (Clave == "none") return;
	FTablaDeNombres& T = Tabla();
	std::lock_guard<std::mutex> G(T.Cerrojo);
	auto It = T.PorClave.find(Clave);
	if (It != T.PorClave.end()) { Indice = It->second; return; }
	Indice = uint32(T.Textos.size());
	T.Textos.emplace_back(Texto);
	T.PorClave.emplace(std::move(Clave), Indice);
}

const char* FName::c_str() const
{
	FTablaDeNombres& T = Tabla();
	std::lock_guard<std::mutex> G(T.Cerrojo);
	return T.Textos[Indice].c_str();
}

FString FName::ToString() const
{
	FTablaDeNombres& T = Tabla();
	std::lock_guard<std::mutex> G(T.Cerrojo);
	return FString(T.Textos[Indice]);
}
