#pragma once
// The runner's command line.
#include "CoreMinimal.h"
#include "teclas.h"

#include <optional>
#include <string>
#include <vector>

namespace mulvo::arranque
{
	struct FOpciones
	{
		uint64 Semilla = 0;
		FString Guardado;                 // empty: the per-user folder
		std::vector<std::string> Exec;    // lines of --exec, split at ';'
		std::optional<int64> Fotogramas;  // --frames
		FString Captura;                  // --captura: a picture after the last frame (absolute path)
		FString CapturaDeCarga;           // --captura-carga: a picture of the loading screen (absolute path)
		std::optional<int64> Peon;        // --peon N: the pawn's report every N frames and after the last
		std::vector<FTeclaInyectada> Teclas; // --teclas: keys and axes injected before given frames
		bool bTiempoReal = false;
		bool bRegistro = false;           // --registro: the world's log lines also go to standard error
		bool bVolcarLugares = false;      // --volcar-lugares: the village places go to lugares.txt in the saved folder
		bool bVentana = false;            // --ventana [WxH]: play in a window, in real time
		int32 AnchoDeVentana = 1280, AltoDeVentana = 720;
		bool bAyuda = false;
	};

	struct FResultadoDeOpciones
	{
		FOpciones Opciones;
		std::string Error; // not empty: a message for the user, exit status 2
	};

	FResultadoDeOpciones LeerOpciones(int Argc, const char* const* Argv);

	// The saved folder given with --saved, made when missing: why a game could not be saved there
	// (a file, /dev/null, a folder that cannot be made or written to), or empty when it can.
	std::string ComprobarCarpetaDeGuardado(const FString& Carpeta);
	std::string TextoDeAyuda();
}
