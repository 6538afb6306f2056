#pragma once
// Logging: each line goes to standard output and to the log file in the saved
// directory. Game lines carry their own bracketed tag ("[MulvoCielo] ...").
#include "Core/String.h"

#include <functional>

enum class ELogVerbosity : uint8 { Fatal, Error, Warning, Display, Log, Verbose, VeryVerbose };

struct FLogCategory
{
	const char* Nombre;
};

#define DECLARE_LOG_CATEGORY_EXTERN(Nombre, ...) extern FLogCategory Nombre
#define DEFINE_LOG_CATEGORY(Nombre) FLogCategory Nombre{#Nombre}
#define DEFINE_LOG_CATEGORY_STATIC(Nombre, ...) static FLogCategory Nombre{#Nombre}

DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogMulvo, Log, All);

namespace FLog
{
	void Escribir(const FLogCategory& Categoria, ELogVerbosity Nivel, const FString& Linea);
	// Opens (or reopens) the log file; lines written before this go to standard output only.
	// False when the file cannot be opened: lines then go to standard output only.
	bool AbrirFichero(const FString& Ruta);
	void CerrarFichero();
	// Standard output can be silenced (tests) and every line observed (tests and the console box).
	void SilenciarSalida(bool bSilencio);
	int32 AnadirObservador(std::function<void(const FString&)> Observador);
	void QuitarObservador(int32 Id);
}

#define UE_LOG(Categoria, Nivel, Formato, ...) \
	FLog::Escribir(Categoria, ELogVerbosity::Nivel, FString::Printf(Formato, ##__VA_ARGS__))
