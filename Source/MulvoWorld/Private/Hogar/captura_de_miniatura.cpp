/*
 * Takes one screenshot at a time and saves it as a thumbnail. Empezar binds the callback and
 * requests the shot, AlCapturarPantalla stores the pixels when they come, Lista is polled with the
 * same clock, and Terminar unbinds, saves and clears the state for the next capture.
 */
#include "Hogar/captura_de_miniatura.h"
#include "Framework/GameViewportClient.h"
#include "Hogar/partidas_guardadas.h"
#include "Render/Screenshot.h"

namespace mulvo::escena
{
	CapturaDeMiniatura::~CapturaDeMiniatura() { Soltar(); }

	void CapturaDeMiniatura::Soltar()
	{
		// The callback holds a raw pointer to this object, so it has to be removed before the
		// object dies; the destructor comes through here too.
		if (Vista) Vista->OnScreenshotCaptured().Remove(ManejadorDeCaptura);
		ManejadorDeCaptura = {};
		Vista = nullptr;
	}

	bool CapturaDeMiniatura::Empezar(UGameViewportClient* NuevaVista, double Ahora)
	{
		if (bPendiente || !NuevaVista) return false;
		bPendiente = true;
		CapturaRecibida = false;
		PixelesCapturados.Reset();
		HoraDeCaptura = Ahora;
		Vista = NuevaVista;
		ManejadorDeCaptura = Vista->OnScreenshotCaptured().AddRaw(this, &CapturaDeMiniatura::AlCapturarPantalla);
		FScreenshotRequest::RequestScreenshot("", false, false);
		return true;
	}

	void CapturaDeMiniatura::AlCapturarPantalla(int32 Ancho, int32 Alto, const TArray<uint8>& Pixeles)
	{
		AnchoCapturado = Ancho;
		AltoCapturado = Alto;
		PixelesCapturados = Pixeles;
		CapturaRecibida = true;
	}

	// A capture that never arrives also counts as ready once the wait is over, so Terminar can end
	// it.
	bool CapturaDeMiniatura::Lista(double Ahora) const { return bPendiente && (CapturaRecibida || Ahora - HoraDeCaptura > EsperaDeCaptura); }

	bool CapturaDeMiniatura::Terminar(const FString& Ruta)
	{
		Soltar();
		bPendiente = false;
		bool bHay = false;
		// The saver expects four bytes per pixel: 320 by 180 needs exactly 230400 bytes.
		if (CapturaRecibida && AnchoCapturado > 0 && AltoCapturado > 0 && size_t(AnchoCapturado) * size_t(AltoCapturado) * 4 == PixelesCapturados.size())
		{
			bHay = guardar_miniatura(AnchoCapturado, AltoCapturado, PixelesCapturados, Ruta);
			++VersionDeMiniatura;
		}
		PixelesCapturados = TArray<uint8>();
		CapturaRecibida = false;
		return bHay;
	}
}
