/*
 * Finds assets by path, ignoring case: mounted objects first, then the engine's basic shapes, then
 * its master materials.
 */
#include "Objects/Activos.h"
#include "../Render/FormasBasicas.h"
#include "../Render/MaterialesMaestros.h"

#include <mutex>

namespace
{
	std::mutex Cerrojo;
	struct FMontado
	{
		// Held weakly, so mounting does not keep the object alive; once it is gone, the path falls
		// back to the built-in assets.
		TWeakObjectPtr<UObject> Objeto;
		bool bNada = false; // mounted as absent: the path finds nothing, not even the engine's own
	};
	TMap<std::string, FMontado>& Tabla()
	{
		static TMap<std::string, FMontado> T;
		return T;
	}
	std::string Clave(const FString& Ruta) { return mulvo::texto::Minusculas(Ruta.Utf8()); }
}

namespace FActivos
{
	void Montar(const FString& Ruta, UObject* Objeto)
	{
		std::lock_guard<std::mutex> L(Cerrojo);
		Tabla().Add(Clave(Ruta), FMontado{TWeakObjectPtr<UObject>(Objeto), Objeto == nullptr});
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
			// Released before the built-in lookups, as std::mutex cannot be locked again by the
			// same thread.
			std::lock_guard<std::mutex> L(Cerrojo);
			if (const FMontado* O = Tabla().Find(K))
			{
				if (O->bNada) return nullptr;
				if (UObject* X = O->Objeto.Get()) return X;
			}
		}
		if (UObject* Forma = mulvo::activos::FormaBasica(K)) return Forma;
		return mulvo::activos::MaterialMaestro(K);
	}
}
