/*
 * Holds an exclusive lock on a folder through a .cerrojo file inside it. Tomar takes it without
 * waiting, and closing the descriptor in the destructor lets it go.
 */
#include "Platform/CerrojoDeCarpeta.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

FCerrojoDeCarpeta::EResultado FCerrojoDeCarpeta::Tomar(const FString& Carpeta)
{
	// Already held here: flock through a second descriptor would clash with our own lock.
	if (Descriptor >= 0) return EResultado::Tomado;
	std::error_code Error;
	const std::filesystem::path Dir(Carpeta.Utf8());
	std::filesystem::create_directories(Dir, Error);
	const std::string Ruta = (Dir / ".cerrojo").string();
	int D = ::open(Ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
	// A read-only folder with the file already there still locks through a read-only descriptor.
	if (D < 0) D = ::open(Ruta.c_str(), O_RDONLY | O_CLOEXEC);
	if (D < 0) return EResultado::NoSePuede;
	if (::flock(D, LOCK_EX | LOCK_NB) != 0)
	{
		// Read before close, which may overwrite errno.
		const bool bEnUso = errno == EWOULDBLOCK;
		::close(D);
		return bEnUso ? EResultado::EnUso : EResultado::NoSePuede;
	}
	Descriptor = D;
	return EResultado::Tomado;
}

FCerrojoDeCarpeta::~FCerrojoDeCarpeta()
{
	if (Descriptor >= 0) ::close(Descriptor);
}
