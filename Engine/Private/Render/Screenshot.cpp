/*
 * Keeps a single pending screenshot request in one shared state. RequestScreenshot settles the
 * path and fills it, replacing a request not yet taken; Tomar hands it over once and empties it.
 */
#include "Render/Screenshot.h"
#include "Platform/Paths.h"

#include <filesystem>

namespace
{
	struct FEstado
	{
		bool bPedida = false;
		FPeticionDeCaptura Peticion;
	};
	FEstado& Estado()
	{
		static FEstado E;
		return E;
	}

	// "vista.png" -> "vista_00003.png", the first number whose file does not exist yet.
	FString ConSufijoLibre(const FString& Ruta)
	{
		const std::filesystem::path P(Ruta.Utf8());
		const std::string Base = (P.parent_path() / P.stem()).string(), Extension = P.extension().string();
		for (int32 N = 0; N < 100000; ++N)
		{
			// For N = 3, "fotos/vista.png" gives "fotos/vista_00003.png": the folder stays in
			// Base.
			FString Candidata = FString::Printf("%s_%05d%s", Base.c_str(), N, Extension.c_str());
			if (!FPaths::FileExists(Candidata)) return Candidata;
		}
		// With all 100000 numbers taken, the path comes back without a suffix.
		return Ruta;
	}
}

void FScreenshotRequest::RequestScreenshot(const FString& Filename, bool bShowUI, bool bAddFilenameSuffix, int32 Ancho, int32 Alto)
{
	FEstado& E = Estado();
	FString Ruta = Filename;
	// An empty name stays empty, with neither folder nor suffix added.
	if (!Ruta.IsEmpty() && !std::filesystem::path(Ruta.Utf8()).is_absolute()) Ruta = FPaths::Combine(FPaths::ProjectSavedDir(), Ruta);
	if (bAddFilenameSuffix && !Ruta.IsEmpty()) Ruta = ConSufijoLibre(Ruta);
	E.Peticion = {Ruta, std::max(Ancho, 0), std::max(Alto, 0), bShowUI};
	E.bPedida = true;
}

bool FScreenshotRequest::IsScreenshotRequested() { return Estado().bPedida; }
// The reference is into the shared state, so Reset, Tomar or a new request changes what it reads.
const FString& FScreenshotRequest::GetFilename() { return Estado().Peticion.Ruta; }
bool FScreenshotRequest::ShouldShowUI() { return Estado().Peticion.bConInterfaz; }

void FScreenshotRequest::Reset()
{
	Estado() = FEstado();
}

bool FScreenshotRequest::Tomar(FPeticionDeCaptura& Peticion)
{
	FEstado& E = Estado();
	if (!E.bPedida) return false;
	Peticion = std::move(E.Peticion);
	// Also clears bPedida, so the next Tomar returns false.
	Reset();
	return true;
}
