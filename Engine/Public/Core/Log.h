#pragma once
// Logging: each line goes to the log file in the saved directory and, by default, to standard
// output. Game lines carry their own bracketed tag ("[MulvoCielo] ..."). A program whose standard
// output is a console's (the runner) sends the log elsewhere and lets through only the lines
// written while a console line runs (`FLog::FSalidaDeConsola`).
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
	// Where the lines written outside a console line go besides the file: standard output (the
	// default), standard error, or nowhere.
	enum class EDestino : uint8 { SalidaEstandar, ErrorEstandar, Ninguno };
	void DirigirRegistro(EDestino Destino);
	// While one lives on a thread, what that thread logs is a console line's output: it goes to
	// standard output wherever the rest of the log goes.
	struct FSalidaDeConsola
	{
		FSalidaDeConsola();
		~FSalidaDeConsola();
		FSalidaDeConsola(const FSalidaDeConsola&) = delete;
		FSalidaDeConsola& operator=(const FSalidaDeConsola&) = delete;
	};
	int32 AnadirObservador(std::function<void(const FString&)> Observador);
	void QuitarObservador(int32 Id);
}

#define UE_LOG(Categoria, Nivel, Formato, ...) \
	FLog::Escribir(Categoria, ELogVerbosity::Nivel, FString::Printf(Formato, ##__VA_ARGS__))
