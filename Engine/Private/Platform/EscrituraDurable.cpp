/*
 * Replaces a file whole: the bytes go to a .tmp beside it, are synced and then renamed over the
 * target, so a failure on the way leaves the old file in place. EscribirTexto only prepares the
 * bytes for Escribir.
 */
#include "Platform/EscrituraDurable.h"
#include "Platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace
{
	bool EscribirTodo(int Fd, const uint8* P, size_t N)
	{
		while (N > 0)
		{
			// May take fewer bytes than asked, hence the loop.
			const ssize_t Hecho = ::write(Fd, P, N);
			if (Hecho < 0)
			{
				if (errno == EINTR) continue;
				return false;
			}
			P += Hecho;
			N -= size_t(Hecho);
		}
		return true;
	}

	void SincronizarCarpeta(const std::string& Carpeta)
	{
		const int Fd = ::open(Carpeta.empty() ? "." : Carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (Fd < 0) return;
		::fsync(Fd);
		::close(Fd);
	}
}

bool FEscrituraDurable::Escribir(const FString& Ruta, const void* Datos, size_t Bytes)
{
	if (Ruta.IsEmpty()) return false;
	const FString Carpeta = FPaths::GetPath(Ruta);
	if (!Carpeta.IsEmpty() && !FPaths::DirectoryExists(Carpeta) && !IFileManager::Get().MakeDirectory(*Carpeta, true)) return false;
	const std::string Destino = Ruta.Utf8(), Temporal = Destino + ".tmp";
	const int Fd = ::open(Temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	if (Fd < 0) return false;
	// Synced before the rename, or a power cut could leave the final name on data that never
	// reached the disk.
	bool bBien = EscribirTodo(Fd, static_cast<const uint8*>(Datos), Bytes) && ::fsync(Fd) == 0;
	bBien = (::close(Fd) == 0) && bBien;
	if (bBien) bBien = std::rename(Temporal.c_str(), Destino.c_str()) == 0;
	if (!bBien)
	{
		::unlink(Temporal.c_str());
		return false;
	}
	// Makes the rename itself last; its failure is not reported, as the new file is already in
	// place.
	SincronizarCarpeta(Carpeta.Utf8());
	return true;
}

bool FEscrituraDurable::EscribirTexto(const FString& Ruta, const FString& Texto, bool bConBOM)
{
	std::string Bytes;
	if (bConBOM) Bytes = "\xEF\xBB\xBF";
	Bytes += Texto.Utf8();
	return Escribir(Ruta, Bytes.data(), Bytes.size());
}
