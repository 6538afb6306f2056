#pragma once
// Start-up registration: script packages with their classes, structs and enums,
// the module registry with its factories, the project name, and a record of the
// order in which the game registered everything (shown by `mulvo --help`).
#include "Objects/Object.h"

#include <functional>

class UScriptStruct
{
public:
	struct FOperaciones
	{
		std::function<void(void*)> Construir;  // zero construction
		std::function<void(void*)> Destruir;
		std::function<bool(void*, const void*, int32)> CopiarArray;
	};
	UScriptStruct(FString Nombre, int32 Tamano, FOperaciones Ops) : Nombre(std::move(Nombre)), Tamano(Tamano), Operaciones(std::move(Ops)) {}
	const FString& GetName() const { return Nombre; }
	FString Paquete;
	FString Nombre;
	int32 Tamano;
	FOperaciones Operaciones;
	TArray<UClass::FPropiedad> Propiedades;
};

class UEnum
{
public:
	UEnum(FString Nombre, TArray<FString> Valores) : Nombre(std::move(Nombre)), Valores(std::move(Valores)) {}
	FString Paquete;
	FString Nombre;
	TArray<FString> Valores;
};

class FRegistroDeClases
{
public:
	static FRegistroDeClases& Get();
	void RegistrarClase(const FString& Paquete, UClass* Clase);
	void RegistrarStruct(const FString& Paquete, UScriptStruct* Struct);
	void RegistrarEnum(const FString& Paquete, UEnum* Enum);
	// "/Script/MulvoUI.MulvoHudPrimeraEscena"; null when nothing is registered under that path.
	UClass* BuscarClase(const FString& Ruta) const;
	UScriptStruct* BuscarStruct(const FString& Ruta) const;
	UEnum* BuscarEnum(const FString& Ruta) const;
	TArray<UClass*> ClasesDelPaquete(const FString& Paquete) const;
	TArray<FString> Paquetes() const;

private:
	TArray<UClass*> Clases;
	TArray<UScriptStruct*> Structs;
	TArray<UEnum*> Enums;
	TArray<FString> ListaDePaquetes;
};

// Loads a class by path and checks that it derives from Base; null otherwise.
UClass* LoadClassPorRuta(const FString& Ruta, const UClass* Base);

class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;
	virtual void StartupModule() {}
	virtual void ShutdownModule() {}
	virtual bool IsGameModule() const { return false; }
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
};

class FDefaultModuleImpl : public IModuleInterface {};
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

class FModuleManager
{
public:
	using FFabrica = std::function<std::unique_ptr<IModuleInterface>()>;
	static FModuleManager& Get();

	void RegistrarModulo(const FString& Nombre, FFabrica Fabrica);
	void PonerModuloPrimario(const FString& Nombre) { Primario = Nombre; }
	const FString& ModuloPrimario() const { return Primario; }
	// Creates every registered module object in registration order and starts it up.
	void CargarTodos();
	void DescargarTodos(); // shuts down in reverse order
	IModuleInterface* GetModule(const FString& Nombre) const;
	bool EstaRegistrado(const FString& Nombre) const;
	TArray<FString> Modulos() const;

private:
	struct FEntrada { FString Nombre; FFabrica Fabrica; std::unique_ptr<IModuleInterface> Objeto; };
	TArray<std::shared_ptr<FEntrada>> Entradas;
	FString Primario;
};

namespace FApp
{
	void SetProjectName(const FString& Nombre);
	const FString& GetProjectName(); // "Untitled" until the game sets its name
}

// What was registered at start-up, in order: one line each ("modulo MulvoCarga", "paquete /Script/MulvoCore" ...).
namespace FRegistroDeArranque
{
	void Anotar(const FString& Linea);
	const TArray<FString>& Lineas();
}

namespace FApp
{
	// The run's seed (the runner's --seed); clocks and the game's seeded choices start from it.
	void SetSemillaDeEjecucion(uint64 Semilla);
	uint64 GetSemillaDeEjecucion();
}
