// The player's settings: read once as play starts, rewritten after every change, the four
// engine settings handed to the engine at once.
#include "Framework/Canvas.h"
#include "Framework/GameUserSettings.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/ficheros_del_jugador.h"
#include "Platform/EscrituraDurable.h"
#include "Platform/Paths.h"

#include <algorithm>
#include <filesystem>

using namespace mulvo::escena;

namespace
{
	// A settings file is a few hundred bytes: no more than this is read, and no longer line is one of its.
	constexpr size_t BytesMaximosDeAjustes = 64 * 1024;
	constexpr size_t LineaMaximaDeAjustes = 1024;

	constexpr const char* AvisoDeAjustesCambiados = "Los ajustes traian valores que el juego no usa y se han cambiado";

	FString RutaDeAjustes() { return FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames", "ajustes.txt"); }
	UGameUserSettings* AjustesDelMotor() { return GEngine ? GEngine->GetGameUserSettings() : nullptr; }
}

int32 AMulvoPlayerController::CalidadDelFichero()
{
	LecturaDeFicheroDeTexto L;
	if (!leer_fichero_de_texto(RutaDeAjustes(), LineaMaximaDeAjustes, BytesMaximosDeAjustes, L)) return AjustesDelJuego().Calidad;
	return leer_texto_de_ajustes(L.Texto).Calidad;
}

void AMulvoPlayerController::LeerAjustes()
{
	const FString Ruta = RutaDeAjustes();
	LecturaDeFicheroDeTexto L;
	const bool bLeido = leer_fichero_de_texto(Ruta, LineaMaximaDeAjustes, BytesMaximosDeAjustes, L);
	if (L.NoEsFichero)
	{
		// A named pipe (or anything but a file) is refused unopened: the defaults stand, and the player is told.
		UE_LOG(LogMulvo, Warning, "[MulvoAjustes] %s no es un fichero normal: no se lee", *Ruta);
		Avisar("Los ajustes no se pudieron leer: ajustes.txt no es un fichero normal. Se usan los de siempre");
	}
	if (bLeido)
	{
		Ajustes = leer_texto_de_ajustes(L.Texto);
		// A value the game does not use (a word, a number out of range) is told, with the key, as a save's are.
		if (const std::vector<std::string> Claves = ajustes_no_tomados(L.Texto, Ajustes); !Claves.empty())
		{
			std::string Lista;
			for (const std::string& K : Claves) Lista += (Lista.empty() ? "" : ", ") + K.substr(0, 40);
			UE_LOG(LogMulvo, Warning, "[MulvoAjustes] %s: %s", AvisoDeAjustesCambiados, Lista.c_str());
			Avisar(FString::Printf("%s (%s)", AvisoDeAjustesCambiados, Lista.c_str()));
		}
		if (L.Danado())
		{
			// The lines read are kept; the file as it was is kept aside until a change writes a sound one.
			const std::string Aparte = copiar_aparte_rechazado(Ruta.Utf8());
			UE_LOG(LogMulvo, Warning, "[MulvoAjustes] %s: %d lineas demasiado largas%s%s; se queda lo demas y queda aparte como %s", *Ruta, L.LineasLargas,
			       L.Cortado ? ", cortado" : "", L.Truncado ? ", demasiado grande" : "", Aparte.empty() ? "(no se pudo copiar)" : Aparte.c_str());
			// Told in the game too, naming the copy as it is on disk.
			const std::string Copia = Aparte.empty() ? std::string() : std::filesystem::path(Aparte).filename().string();
			Avisar(FString::Printf("Los ajustes estaban danados: se usa lo que se pudo leer%s%s", Copia.empty() ? "" : " y el fichero queda aparte como ",
			                       Copia.c_str()));
		}
	}
	UGameUserSettings* M = AjustesDelMotor();
	if (!M) return;
	if (M->Guardados > 0)
	{
		// The engine's four settings are the ones it keeps itself: they win over the file's.
		const int32 Nivel = M->GetOverallScalabilityLevel();
		Ajustes.Calidad = Nivel == -1 ? 3 : Nivel;
		Ajustes.ModoDePantalla = int32(M->GetLastConfirmedFullscreenMode());
		Ajustes.Vsync = M->IsVSyncEnabled() ? 1 : 0;
		Ajustes.LimiteDeFotogramas = indice_de_limite(M->GetFrameRateLimit());
		Ajustes = acotar_ajustes(Ajustes);
		return;
	}
	// An engine that has kept nothing yet (a fresh process: it stores them in memory) takes them from the
	// player's file; without one it keeps what the program started with. An open window keeps its mode and
	// size (--ventana's): the screen changes only when the player changes it, and the page shows it as it is.
	if (bLeido)
		for (int32 I = 3; I <= 6; ++I)
			if (I != 4 || !M->HayPantalla()) AplicarAjuste(I);
	if (M->HayPantalla()) RefrescarPantalla();
}

bool AMulvoPlayerController::GuardarAjustes()
{
	const FString Ruta = RutaDeAjustes();
	IFileManager::Get().MakeDirectory(FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames").Utf8().c_str(), true);
	const std::string Texto = "\xEF\xBB\xBF" + texto_de_ajustes(Ajustes);
	// Written aside and renamed over the old file: a crash leaves the old settings or the new ones.
	if (FEscrituraDurable::Escribir(Ruta, Texto.data(), Texto.size())) return true;
	UE_LOG(LogMulvo, Warning, "[MulvoAjustes] No se pudieron guardar los ajustes en %s", *Ruta);
	Avisar(AvisoDeAjustesSinGuardar);
	return false;
}

void AMulvoPlayerController::CambiarAjuste(int32 Indice, int32 Paso)
{
	if (Indice < 0 || Indice >= NumeroDeAjustes) return;
	Ajustes = paso_de_ajuste(Ajustes, Indice, Paso);
	if (Indice >= 3 && Indice <= 6) AplicarAjuste(Indice);
	GuardarAjustes();
}

void AMulvoPlayerController::CambiarSensibilidad(float Direccion)
{
	Ajustes = paso_de_ajuste(Ajustes, 0, Direccion > 0.f ? 1 : -1);
	GuardarAjustes();
}

void AMulvoPlayerController::AplicarAjuste(int32 Indice)
{
	UGameUserSettings* M = AjustesDelMotor();
	if (!M) return;
	switch (Indice)
	{
	case 3:
		M->SetOverallScalabilityLevel(Ajustes.Calidad);
		M->ApplyNonResolutionSettings();
		break;
	case 4:
	{
		M->SetFullscreenMode(EWindowMode::Type(std::clamp(Ajustes.ModoDePantalla, 0, 2)));
		const FIntPoint Escritorio = M->GetDesktopResolution();
		int32 Ancho = 0, Alto = 0;
		resolucion_de_pantalla(Ajustes.ModoDePantalla, Escritorio.X, Escritorio.Y, Ancho, Alto);
		M->SetScreenResolution(FIntPoint(Ancho, Alto));
		M->ApplyResolutionSettings(false);
		break;
	}
	case 5:
		M->SetVSyncEnabled(Ajustes.Vsync != 0);
		M->ApplyNonResolutionSettings();
		break;
	case 6:
		M->SetFrameRateLimit(limite_de_fotogramas(Ajustes.LimiteDeFotogramas));
		M->ApplyNonResolutionSettings();
		break;
	default: return;
	}
	M->SaveSettings();
}

void AMulvoPlayerController::RestablecerAjustes()
{
	const int32 Pantalla = Ajustes.ModoDePantalla;
	Ajustes = AjustesDelJuego();
	Ajustes.ModoDePantalla = Pantalla;
	for (int32 I : {3, 5, 6}) AplicarAjuste(I);
	GuardarAjustes();
	MostrarEnMenu("Ajustes restablecidos");
}

void AMulvoPlayerController::RefrescarPantalla()
{
	if (const UGameUserSettings* M = AjustesDelMotor()) Ajustes.ModoDePantalla = int32(M->GetLastConfirmedFullscreenMode());
}
