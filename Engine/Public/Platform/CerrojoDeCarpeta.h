#pragma once
// One process at a time on a folder: an advisory lock on a small file inside it, held while
// the object lives and let go by the system when the process ends, however it ends.
#include "CoreMinimal.h"

class FCerrojoDeCarpeta
{
public:
	enum class EResultado : uint8 { Tomado, EnUso, NoSePuede };
	// Takes the lock on "<Carpeta>/.cerrojo", making the folder when it is missing. EnUso when
	// another process holds it (nothing in the folder is touched then); NoSePuede when the file
	// cannot be opened (a read-only folder, say), in which case nothing is held.
	EResultado Tomar(const FString& Carpeta);
	~FCerrojoDeCarpeta();
	FCerrojoDeCarpeta() = default;
	FCerrojoDeCarpeta(const FCerrojoDeCarpeta&) = delete;
	FCerrojoDeCarpeta& operator=(const FCerrojoDeCarpeta&) = delete;

private:
	int Descriptor = -1;
};
