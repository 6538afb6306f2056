/*
 * Joins and splits paths, keeps the project's saved, content and root folders, and wraps file
 * access. The folder getters fill in a default when nothing is set, and the setters replace it.
 * Loading works in layers, from bytes to text to lines, and both save functions end in
 * SaveArrayToFile. File system errors are taken as error codes and turned into return values.
 */
#include "Platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
	FString& Guardado()
	{
		static FString D;
		return D;
	}
	FString& Contenido()
	{
		static FString D;
		return D;
	}
	FString ConBarra(FString D)
	{
		// Empty stays empty: a slash would make it the root, and the getters read empty as not
		// set, so setting an empty folder brings the default back.
		if (!D.IsEmpty() && !D.EndsWith("/")) D += "/";
		return D;
	}

	// "*.save" and "partida?" style matching, case-sensitive as the file system is.
	bool Coincide(const char* Patron, const char* Texto)
	{
		if (!*Patron) return !*Texto;
		// The star either matches nothing more or swallows one character and stays: for "*.save"
		// on "a.save" it swallows the "a", then matches nothing more.
		if (*Patron == '*') return Coincide(Patron + 1, Texto) || (*Texto && Coincide(Patron, Texto + 1));
		if (!*Texto) return false;
		if (*Patron == '?' || *Patron == *Texto) return Coincide(Patron + 1, Texto + 1);
		return false;
	}
}

FString FPaths::CarpetaGuardadaPorUsuario(const FString& Proyecto)
{
	const char* Xdg = std::getenv("XDG_DATA_HOME");
	FString Base;
	if (Xdg && *Xdg) Base = Xdg;
	else
	{
		const char* Casa = std::getenv("HOME");
		// With HOME=/home/u and project Mulvo the result is /home/u/.local/share/Mulvo/Saved/. An
		// empty variable counts as unset.
		Base = FString(Casa && *Casa ? Casa : ".") + "/.local/share";
	}
	return Combine(Combine(Base, Proyecto), "Saved/");
}

FString FPaths::ProjectSavedDir()
{
	if (Guardado().IsEmpty()) Guardado() = CarpetaGuardadaPorUsuario("Mulvo");
	return Guardado();
}

void FPaths::SetProjectSavedDir(const FString& Dir) { Guardado() = ConBarra(Dir); }

FString FPaths::ProjectContentDir()
{
	if (Contenido().IsEmpty()) Contenido() = "Content/";
	return Contenido();
}

void FPaths::SetProjectContentDir(const FString& Dir) { Contenido() = ConBarra(Dir); }

namespace
{
	FString& Proyecto()
	{
		static FString D;
		return D;
	}
}

FString FPaths::ProjectDir()
{
	if (Proyecto().IsEmpty())
	{
		std::error_code E;
		const std::filesystem::path Ejecutable = std::filesystem::read_symlink("/proc/self/exe", E);
		// Two levels up from the executable: /opt/juego/bin/app gives /opt/juego/. If the link
		// cannot be read, the working directory serves.
		Proyecto() = E ? FString("./") : ConBarra(FString(Ejecutable.parent_path().parent_path().string()));
	}
	return Proyecto();
}

void FPaths::SetProjectDir(const FString& Dir) { Proyecto() = ConBarra(Dir); }

FString FPaths::Combine(const FString& A, const FString& B)
{
	if (A.IsEmpty()) return B;
	if (B.IsEmpty()) return A;
	// Leaves exactly one slash at the joint: "a/" and "/b" give "a/b". A leading slash in B does
	// not make it replace A.
	const bool Fin = A.EndsWith("/"), Inicio = B.StartsWith("/");
	if (Fin && Inicio) return A + B.Mid(1);
	if (Fin || Inicio) return A + B;
	return A + "/" + B;
}

FString FPaths::GetCleanFilename(const FString& Ruta)
{
	int32 I = Ruta.Find("/", ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return I == INDEX_NONE ? Ruta : Ruta.Mid(I + 1);
}

FString FPaths::GetPath(const FString& Ruta)
{
	int32 I = Ruta.Find("/", ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// The slash itself is dropped, so "/x" gives an empty path, just as "x" does.
	return I == INDEX_NONE ? FString() : Ruta.Left(I);
}

FString FPaths::GetBaseFilename(const FString& Ruta)
{
	FString N = GetCleanFilename(Ruta);
	// Searched in the file name alone, so dots in folders do not count: "v1.2/datos.tar.gz" gives
	// "datos.tar", and "v1.2/datos" gives "datos".
	int32 I = N.Find(".", ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return I == INDEX_NONE ? N : N.Left(I);
}

FString FPaths::GetExtension(const FString& Ruta)
{
	FString N = GetCleanFilename(Ruta);
	int32 I = N.Find(".", ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return I == INDEX_NONE ? FString() : N.Mid(I + 1);
}

bool FPaths::FileExists(const FString& Ruta)
{
	std::error_code E;
	return fs::is_regular_file(fs::path(Ruta.Utf8()), E);
}

bool FPaths::DirectoryExists(const FString& Ruta)
{
	std::error_code E;
	return fs::is_directory(fs::path(Ruta.Utf8()), E);
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Resultado, const char* Ruta)
{
	std::ifstream F(Ruta, std::ios::binary);
	if (!F) return false;
	// A folder opens but throws on reading: it is simply not a readable file.
	try
	{
		Resultado.assign(std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>());
	}
	catch (const std::exception&)
	{
		// Drops whatever was read before the failure.
		Resultado.clear();
		return false;
	}
	return !F.bad();
}

bool FFileHelper::LoadFileToString(FString& Resultado, const char* Ruta)
{
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Ruta)) return false;
	size_t Inicio = 0;
	// Skips the UTF-8 byte order mark that SaveStringToFile can write, so it never becomes part of
	// the first line or key.
	if (Bytes.size() >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF) Inicio = 3;
	Resultado = FString(std::string(Bytes.begin() + long(Inicio), Bytes.end()));
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Lineas, const char* Ruta)
{
	FString Texto;
	if (!LoadFileToString(Texto, Ruta)) return false;
	Texto.Replace("\r", "").ParseIntoArray(Lineas, "\n", false);
	// A closing newline would otherwise count as one more line: "a\n\nb\n" gives "a", "" and "b",
	// with the blank line in the middle kept.
	if (!Lineas.IsEmpty() && Lineas.Last().IsEmpty()) Lineas.Pop();
	return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Datos, const char* Ruta)
{
	std::error_code E;
	fs::path P(Ruta);
	if (P.has_parent_path()) fs::create_directories(P.parent_path(), E);
	// Write beside the target and rename, so a failed write never leaves half a file.
	fs::path Temporal = P;
	Temporal += ".tmp";
	{
		std::ofstream F(Temporal, std::ios::binary | std::ios::trunc);
		if (!F) return false;
		F.write(reinterpret_cast<const char*>(Datos.data()), std::streamsize(Datos.size()));
		// Pushes the buffered bytes out now, so a full disk shows up in the check below, before
		// the rename replaces the good file.
		F.flush();
		if (!F) { F.close(); fs::remove(Temporal, E); return false; }
	}
	fs::rename(Temporal, P, E);
	if (E) { fs::remove(Temporal, E); return false; }
	return true;
}

bool FFileHelper::SaveStringToFile(const FString& Texto, const char* Ruta, bool bConBOM)
{
	TArray<uint8> Bytes;
	if (bConBOM) Bytes = {0xEF, 0xBB, 0xBF};
	Bytes.insert(Bytes.end(), Texto.Utf8().begin(), Texto.Utf8().end());
	return SaveArrayToFile(Bytes, Ruta);
}

IFileManager& IFileManager::Get()
{
	static IFileManager M;
	return M;
}

bool IFileManager::MakeDirectory(const char* Ruta, bool bArbol)
{
	std::error_code E;
	// Answered first because the create functions return false for a folder that already exists.
	if (fs::is_directory(Ruta, E)) return true;
	return bArbol ? fs::create_directories(Ruta, E) : fs::create_directory(Ruta, E);
}

bool IFileManager::DirectoryExists(const char* Ruta) { return FPaths::DirectoryExists(Ruta); }

bool IFileManager::Delete(const char* Ruta, bool)
{
	std::error_code E;
	return fs::remove(Ruta, E);
}

bool IFileManager::DeleteDirectory(const char* Ruta, bool bArbol)
{
	std::error_code E;
	return bArbol ? fs::remove_all(Ruta, E) > 0 : fs::remove(Ruta, E);
}

bool IFileManager::Copy(const char* Destino, const char* Origen, bool bReemplazar)
{
	std::error_code E;
	// The standard call takes the source first, the reverse of this method. Without bReemplazar an
	// existing target is an error.
	fs::copy_file(Origen, Destino, bReemplazar ? fs::copy_options::overwrite_existing : fs::copy_options::none, E);
	return !E;
}

bool IFileManager::Move(const char* Destino, const char* Origen)
{
	std::error_code E;
	// Replaces an existing target file, and fails between different file systems, as nothing is
	// copied.
	fs::rename(Origen, Destino, E);
	return !E;
}

void IFileManager::FindFiles(TArray<FString>& Resultado, const char* Carpeta, const char* Comodin)
{
	Resultado.Reset();
	std::error_code E;
	// Advances with increment(E) since ++ would throw on an error. A folder that cannot be opened
	// gives an empty list.
	for (fs::directory_iterator It(Carpeta, E), Fin; !E && It != Fin; It.increment(E))
	{
		if (!It->is_regular_file(E)) continue;
		std::string N = It->path().filename().string();
		if (Coincide(Comodin, N.c_str())) Resultado.Add(FString(N));
	}
	// Directory order is unspecified; sorting makes the result repeatable.
	std::sort(Resultado.begin(), Resultado.end());
}

int64 IFileManager::FileSize(const char* Ruta)
{
	std::error_code E;
	auto S = fs::file_size(Ruta, E);
	// -1 tells a failure from an empty file, which gives 0.
	return E ? -1 : int64(S);
}
