#include "Objects/Activos.h"
#include "../Render/FormasBasicas.h"
#include "../Render/MaterialesMaestros.h"

#include <mutex>

namespace
{
	std::mutex Cerrojo;
	TMap<std::string, TWeakObjectPtr<UObject>>& Tabla()
	{
		static TMap<std::string, TWeakObjectPtr<UObject>> T;
		return T;
	}
	std::string Clave(const FString& Ruta) { return mulvo::texto::Minusculas(Ruta.Utf8()); }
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
		const std::string K = Clave(Ruta);
		{
			std::lock_guard<std::mutex> L(Cerrojo);
			const TWeakObjectPtr<UObject>* O = Tabla().Find(K);
			if (UObject* X = O ? O->Get() : nullptr) return X;
		}
		if (UObject* Forma = mulvo::activos::FormaBasica(K)) return Forma;
		return mulvo::activos::MaterialMaestro(K);
	}
}
