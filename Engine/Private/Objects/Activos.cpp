#include "Objects/Activos.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace
{
	std::mutex Cerrojo;
	TMap<std::string, TWeakObjectPtr<UObject>>& Tabla()
	{
		static TMap<std::string, TWeakObjectPtr<UObject>> T;
		return T;
	}
	std::string Clave(const FString& Ruta)
	{
		std::string S = Ruta.Utf8();
		std::transform(S.begin(), S.end(), S.begin(), [](unsigned char C) { return char(std::tolower(C)); });
		return S;
	}
}

namespace FActivos
{
	void Montar(const FString& Ruta, UObject* Objeto)
	{
		std::lock_guard<std::mutex> L(Cerrojo);
		Tabla().Add(Clave(Ruta), TWeakObjectPtr<UObject>(Objeto));
	}

	void Desmontar(const FString& Ruta)
	{
		std::lock_guard<std::mutex> L(Cerrojo);
		Tabla().Remove(Clave(Ruta));
	}

	UObject* Buscar(const FString& Ruta)
	{
		std::lock_guard<std::mutex> L(Cerrojo);
		const TWeakObjectPtr<UObject>* O = Tabla().Find(Clave(Ruta));
		return O ? O->Get() : nullptr;
	}
}
