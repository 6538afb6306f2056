#pragma once
// Paths of the project's folders and plain file services. Text files are UTF-8.
#include "CoreMinimal.h"

struct FPaths
{
	// The saved directory (ends with '/'); set by the runner, defaults to the per-user folder.
	static FString ProjectSavedDir();
	static void SetProjectSavedDir(const FString& Dir);
	static FString ProjectContentDir();
	static void SetProjectContentDir(const FString& Dir);
	// The project's folder (ends with '/'): by default the parent of the executable's folder,
	// where the build puts the game's Config/.
	static FString ProjectDir();
	static void SetProjectDir(const FString& Dir);
	static FString ProjectConfigDir() { return ProjectDir() + "Config/"; }
	static FString ProjectLogDir() { return ProjectSavedDir() + "Logs/"; }
	// Where pictures asked for by name go.
	static FString ScreenShotDir() { return ProjectSavedDir() + "Screenshots/"; }
	// Joins with exactly one '/' between the parts.
	static FString Combine(const FString& A, const FString& B);
	template <typename... R> static FString Combine(const FString& A, const FString& B, const R&... Resto) { return Combine(Combine(A, B), Resto...); }
	static FString GetCleanFilename(const FString& Ruta);
	static FString GetPath(const FString& Ruta);
	static FString GetBaseFilename(const FString& Ruta);
	static FString GetExtension(const FString& Ruta);
	static bool FileExists(const FString& Ruta);
	static bool DirectoryExists(const FString& Ruta);
	// The per-user saved folder: $XDG_DATA_HOME/Mulvo/Saved, else ~/.local/share/Mulvo/Saved.
	static FString CarpetaGuardadaPorUsuario(const FString& Proyecto);
};

struct FFileHelper
{
	static bool LoadFileToString(FString& Resultado, const char* Ruta);
	static bool LoadFileToArray(TArray<uint8>& Resultado, const char* Ruta);
	// Writes the text as UTF-8, optionally with a byte-order mark; creates the folder first.
	static bool SaveStringToFile(const FString& Texto, const char* Ruta, bool bConBOM = false);
	static bool SaveArrayToFile(const TArray<uint8>& Datos, const char* Ruta);
	static bool LoadFileToStringArray(TArray<FString>& Lineas, const char* Ruta);
};

class IFileManager
{
public:
	static IFileManager& Get();
	bool MakeDirectory(const char* Ruta, bool bArbol = true);
	bool DirectoryExists(const char* Ruta);
	bool Delete(const char* Ruta, bool bQuiet = true);
	bool DeleteDirectory(const char* Ruta, bool bArbol = true);
	bool Copy(const char* Destino, const char* Origen, bool bReemplazar = true);
	bool Move(const char* Destino, const char* Origen);
	// Files (not folders) in a folder matching a wildcard such as "*.save"; names only.
	void FindFiles(TArray<FString>& Resultado, const char* Carpeta, const char* Comodin);
	int64 FileSize(const char* Ruta);
};
