#pragma once
// The console manager: integer and float variables and commands, looked up
// without regard to case, run from a typed line.
#include "CoreMinimal.h"

#include <functional>

class UWorld;

class FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;
	virtual void Log(const FString& Linea) = 0;
};

// Collects everything written to it, each line followed by a line end.
class FStringOutputDevice : public FOutputDevice
{
public:
	void Log(const FString& Linea) override { Texto += Linea; Texto += "\n"; }
	FString Texto;
};

enum EConsoleVariableFlags : uint32 { ECVF_Default = 0, ECVF_Cheat = 1, ECVF_ReadOnly = 4 };

class IConsoleVariable;
class IConsoleCommand;

class IConsoleObject
{
public:
	virtual ~IConsoleObject() = default;
	const FString& GetName() const { return Nombre; }
	const FString& GetHelp() const { return Ayuda; }
	uint32 GetFlags() const { return Banderas; }
	virtual IConsoleVariable* AsVariable() { return nullptr; }
	virtual IConsoleCommand* AsCommand() { return nullptr; }

protected:
	IConsoleObject(FString N, FString A, uint32 B) : Nombre(std::move(N)), Ayuda(std::move(A)), Banderas(B) {}
	FString Nombre, Ayuda;
	uint32 Banderas;
};

class IConsoleVariable : public IConsoleObject
{
public:
	IConsoleVariable(FString Nombre, FString Ayuda, uint32 Banderas, bool bReal, double Defecto);
	IConsoleVariable* AsVariable() override { return this; }
	// A real value read as an integer is truncated and clamped to int32; NaN reads 0.
	int32 GetInt() const { return AEntero(Valor); }
	float GetFloat() const { return float(Valor); }
	bool IsFloat() const { return bReal; }
	FString GetString() const;
	// Reads the text as the variable's type: integers as the C conversion does (clamped), floats likewise;
	// text that is not a number reads 0 (the console's typed values go through SetTecleado, which refuses
	// it). A value outside the variable's range is brought to its nearer end.
	void Set(const char* Texto);
	// A value typed at the console: a whole number in digits for an integer variable, a number with
	// nothing after it for a real one (NaN refused); taken as Set takes it. Otherwise nothing changes
	// and Motivo says why ("'abc' no es un numero entero").
	bool SetTecleado(const FString& Texto, FString& Motivo);
	void Set(int32 V) { Valor = EnRango(bReal ? double(float(V)) : double(V)); }
	void Set(float V) { Valor = EnRango(bReal ? double(V) : double(AEntero(V))); }
	double ValorPorDefecto() const { return Defecto; }
	// The values the variable takes, both ends included (its help states them); none by default.
	void FijarRango(double Min, double Max);
	bool TieneRango() const { return bConRango; }
	double Minimo() const { return RangoMin; }
	double Maximo() const { return RangoMax; }

private:
	static int32 AEntero(double V);
	double EnRango(double V) const;
	bool bReal;
	double Defecto;
	double Valor;
	bool bConRango = false;
	double RangoMin = 0.0, RangoMax = 0.0;
};

using FConsoleCommandWithWorldAndArgsDelegate = std::function<void(const TArray<FString>&, UWorld*)>;
using FConsoleCommandWithWorldDelegate = std::function<void(UWorld*)>;
using FConsoleCommandWithArgsDelegate = std::function<void(const TArray<FString>&)>;

class IConsoleCommand : public IConsoleObject
{
public:
	IConsoleCommand(FString Nombre, FString Ayuda, uint32 Banderas, FConsoleCommandWithWorldAndArgsDelegate Manejador)
		: IConsoleObject(std::move(Nombre), std::move(Ayuda), Banderas), Manejador(std::move(Manejador)) {}
	IConsoleCommand* AsCommand() override { return this; }
	void Execute(const TArray<FString>& Args, UWorld* Mundo) const { if (Manejador) Manejador(Args, Mundo); }

private:
	FConsoleCommandWithWorldAndArgsDelegate Manejador;
};

class IConsoleManager
{
public:
	static IConsoleManager& Get();

	// A name already taken (by a variable or a command, in any case) is refused: null and a warning.
	IConsoleVariable* RegisterConsoleVariable(const char* Nombre, int32 Defecto, const char* Ayuda, uint32 Banderas = ECVF_Default);
	IConsoleVariable* RegisterConsoleVariable(const char* Nombre, float Defecto, const char* Ayuda, uint32 Banderas = ECVF_Default);
	IConsoleCommand* RegisterConsoleCommand(const char* Nombre, const char* Ayuda, FConsoleCommandWithWorldAndArgsDelegate D, uint32 Banderas = ECVF_Default);
	IConsoleCommand* RegisterConsoleCommand(const char* Nombre, const char* Ayuda, FConsoleCommandWithWorldDelegate D, uint32 Banderas = ECVF_Default);
	IConsoleCommand* RegisterConsoleCommand(const char* Nombre, const char* Ayuda, FConsoleCommandWithArgsDelegate D, uint32 Banderas = ECVF_Default);
	void UnregisterConsoleObject(const char* Nombre);

	IConsoleObject* FindConsoleObject(const char* Nombre) const;
	IConsoleVariable* FindConsoleVariable(const char* Nombre) const;
	// Visits the objects whose names start with the prefix (case ignored), in registration order.
	void ForEachConsoleObjectThatStartsWith(const std::function<void(const char* Nombre, IConsoleObject*)>& Visitante, const char* Prefijo) const;
	// Every registered name in registration order.
	TArray<FString> NombresEnOrden() const;
	// The one or two registered names nearest to the typed one (case ignored), nearest first, when
	// they are a slip of a few letters away; none otherwise.
	TArray<FString> NombresParecidos(const FString& Nombre) const;

	// Runs one typed line: a command with its arguments, a variable's name alone
	// (prints "name = value"), a variable with a value (sets it), or a name and "?"
	// (prints its help). Returns whether the line named a console object. Whatever
	// the command prints goes to Salida.
	bool ProcessUserConsoleInput(const char* Linea, FOutputDevice& Salida, UWorld* Mundo);

	// The output device of the line being run, or null outside a console call.
	FOutputDevice* SalidaActual() const;

private:
	IConsoleObject* Anadir(std::unique_ptr<IConsoleObject> Objeto);
	struct FDatos;
	FDatos& Datos() const;
};

// What a line that names no console object gets: "No existe el comando: <line>", and, when
// a registered name is close to its first word, ". ¿Querias decir <name>?" (or "<a> o <b>").
FString MensajeDeComandoDesconocido(const FString& Linea);

// Writes a line into the console output of the command being run; outside a
// command it goes to the log.
void ImprimirEnConsola(const FString& Linea);
// How many lines this thread has written into a console line's output so far: a caller that
// compares it before and after a command tells whether the command printed anything.
uint64 LineasImpresasEnConsola();
