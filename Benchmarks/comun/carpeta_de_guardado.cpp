// Every benchmark program runs with its own empty saved folder, removed at exit: a benchmark
// that starts a world loads and autosaves the running game, and must never resume or
// overwrite the player's own saves.
#include "Platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
	struct FCarpetaDelBanco
	{
		std::filesystem::path Carpeta;
		FCarpetaDelBanco()
		{
			std::error_code E;
			Carpeta = std::filesystem::temp_directory_path(E) / ("mulvo_banco_" + std::to_string(getpid()));
			std::filesystem::remove_all(Carpeta, E);
			FPaths::SetProjectSavedDir(FString(Carpeta.string() + "/"));
		}
		~FCarpetaDelBanco()
		{
			std::error_code E;
			std::filesystem::remove_all(Carpeta, E);
		}
	};
	const FCarpetaDelBanco GCarpeta;
}
