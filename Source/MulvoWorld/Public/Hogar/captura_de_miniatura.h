#pragma once
// The thumbnail of the scene taken as the pause menu opens: a screenshot without the
// interface is asked of the viewport, and the next frames wait for it (at most 0.75 s)
// before it is reduced to 384 pixels wide and written.
#include "CoreMinimal.h"
#include "Core/Delegates.h"

class UGameViewportClient;

namespace mulvo::escena
{
	class CapturaDeMiniatura
	{
	public:
		CapturaDeMiniatura() = default;
		CapturaDeMiniatura(const CapturaDeMiniatura&) = delete;
		CapturaDeMiniatura& operator=(const CapturaDeMiniatura&) = delete;
		~CapturaDeMiniatura();

		// Binds to the viewport's screenshot handlers and asks for the picture. False (nothing
		// asked) while one is pending or without a viewport.
		bool Empezar(UGameViewportClient* Vista, double Ahora);
		bool Pendiente() const { return bPendiente; }
		// Time to finish: the picture arrived, or more than EsperaDeCaptura passed.
		bool Lista(double Ahora) const;
		// Unbinds first (a late picture is not seen), then writes the thumbnail when the
		// picture arrived with matching sizes. Returns whether the file now holds it.
		bool Terminar(const FString& Ruta);
		// Raised at each valid picture turned into the thumbnail (written or not).
		int32 Version() const { return VersionDeMiniatura; }

	private:
		void AlCapturarPantalla(int32 Ancho, int32 Alto, const TArray<uint8>& Pixeles);
		void Soltar();

		UGameViewportClient* Vista = nullptr;
		FDelegateHandle ManejadorDeCaptura; // the binding to the viewport's screenshot event
		bool bPendiente = false;
		bool CapturaRecibida = false;
		double HoraDeCaptura = 0.0;
		int32 AnchoCapturado = 0;
		int32 AltoCapturado = 0;
		TArray<uint8> PixelesCapturados;
		int32 VersionDeMiniatura = 0;
	};
}
