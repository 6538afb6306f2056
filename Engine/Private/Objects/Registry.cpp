/*
 * Keeps the process-wide registries of reflected types and modules, along with the project name,
 * startup lines and run seed. Types are listed under a package and looked up by path. Modules are
 * registered with a factory, then created and started by CargarTodos and stopped in reverse by
 * DescargarTodos. Nothing here takes a lock, so registration must not overlap other use from
 * another thread.
 */
#include "Objects/Registry.h"

FRegistroDeClases& FRegistroDeClases::Get()
{
	static FRegistroDeClases R;
	return R;
}

void FRegistroDeClases::RegistrarClase(const FString& Paquete, UClass* Clase)
{
	// The first registration decides the package: a later one under another package changes
	// nothing.
	if (!Clase || Clases.Contains(Clase)) return;
	Clase->Paquete = Paquete;
	Clases.Add(Clase);
	ListaDePaquetes.AddUnique(Paquete);
}

namespace
{
	// A struct or an enum joins its package once.
	template <typename T> bool AnotarEnPaquete(TArray<T*>& Lista, const FString& Paquete, T* X)
	{
		// False tells the caller not to list the package, since nothing joined it.
		if (!X || Lista.Contains(X)) return false;
		X->Paquete = Paquete;
		Lista.Add(X);
		return true;
	}

	// Structs and enums are found by "package.name", case ignored.
	template <typename T> T* BuscarPorRuta(const TArray<T*>& Lista, const FString& Ruta)
	{
		// Package "/Script/Juego" and name "Estado" match "/script/juego.estado"; the first one
		// registered wins.
		for (T* X : Lista)
			if ((X->Paquete + "." + X->Nombre).Equals(Ruta, ESearchCase::IgnoreCase)) return X;
		return nullptr;
	}
}

void FRegistroDeClases::RegistrarStruct(const FString& Paquete, UScriptStruct* Struct)
{
	if (AnotarEnPaquete(Structs, Paquete, Struct)) ListaDePaquetes.AddUnique(Paquete);
}

void FRegistroDeClases::RegistrarEnum(const FString& Paquete, UEnum* Enum)
{
	if (AnotarEnPaquete(Enums, Paquete, Enum)) ListaDePaquetes.AddUnique(Paquete);
}

UClass* FRegistroDeClases::BuscarClase(const FString& Ruta) const
{
	for (UClass* C : Clases)
		if (C->GetPathName().Equals(Ruta, ESearchCase::IgnoreCase)) return C;
	return nullptr;
}

UScriptStruct* FRegistroDeClases::BuscarStruct(const FString& Ruta) const { return BuscarPorRuta(Structs, Ruta); }

UEnum* FRegistroDeClases::BuscarEnum(const FString& Ruta) const { return BuscarPorRuta(Enums, Ruta); }

TArray<UClass*> FRegistroDeClases::ClasesDelPaquete(const FString& Paquete) const
{
	TArray<UClass*> R;
	for (UClass* C : Clases)
		if (C->GetPackageName() == Paquete) R.Add(C);
	return R;
}

TArray<FString> FRegistroDeClases::Paquetes() const { return ListaDePaquetes; }

UClass* LoadClassPorRuta(const FString& Ruta, const UClass* Base)
{
	UClass* C = FRegistroDeClases::Get().BuscarClase(Ruta);
	// A class outside Base's line gives null, just like an unknown path; a null Base accepts any
	// class.
	return (C && (!Base || C->IsChildOf(Base))) ? C : nullptr;
}

FModuleManager& FModuleManager::Get()
{
	static FModuleManager M;
	return M;
}

void FModuleManager::RegistrarModulo(const FString& Nombre, FFabrica Fabrica)
{
	if (EstaRegistrado(Nombre)) return;
	auto E = std::make_shared<FEntrada>();
	E->Nombre = Nombre;
	E->Fabrica = std::move(Fabrica);
	Entradas.Add(E);
}

void FModuleManager::CargarTodos()
{
	for (auto& E : Entradas)
	{
		// A repeated call starts only modules that are not loaded, including those whose factory
		// gave null before.
		if (E->Objeto || !E->Fabrica) continue;
		E->Objeto = E->Fabrica();
		// The object is stored before it starts, so StartupModule can already find its own module
		// through GetModule.
		if (E->Objeto) E->Objeto->StartupModule();
	}
}

void FModuleManager::DescargarTodos()
{
	// Backwards, so a module stops before those started ahead of it. The factories stay, and
	// CargarTodos can create the modules again.
	for (auto It = Entradas.rbegin(); It != Entradas.rend(); ++It)
	{
		if (!(*It)->Objeto) continue;
		(*It)->Objeto->ShutdownModule();
		(*It)->Objeto.reset();
	}
}

IModuleInterface* FModuleManager::GetModule(const FString& Nombre) const
{
	// Null means either an unknown name or a module not loaded; EstaRegistrado tells them apart.
	for (auto& E : Entradas)
		if (E->Nombre == Nombre) return E->Objeto.get();
	return nullptr;
}

bool FModuleManager::EstaRegistrado(const FString& Nombre) const
{
	for (auto& E : Entradas)
		if (E->Nombre == Nombre) return true;
	return false;
}

TArray<FString> FModuleManager::Modulos() const
{
	TArray<FString> R;
	for (auto& E : Entradas) R.Add(E->Nombre);
	return R;
}


namespace
{
	FString& NombreDelProyecto()
	{
		// A function static exists from its first use, even if that comes during static
		// initialization.
		static FString N("Untitled");
		return N;
	}

	TArray<FString>& LineasDeArranque()
	{
		static TArray<FString> L;
		return L;
	}
}

namespace FApp
{
	void SetProjectName(const FString& Nombre) { NombreDelProyecto() = Nombre; }
	const FString& GetProjectName() { return NombreDelProyecto(); }
}

namespace FRegistroDeArranque
{
	void Anotar(const FString& Linea) { LineasDeArranque().Add(Linea); }
	const TArray<FString>& Lineas() { return LineasDeArranque(); }
}

namespace
{
	// FGuid::NewGuid reads this at each call under a virtual clock, so set it before the first
	// identifier is made or the sequence will not repeat.
	uint64 GSemilla = 0;
}

namespace FApp
{
	void SetSemillaDeEjecucion(uint64 Semilla) { GSemilla = Semilla; }
	uint64 GetSemillaDeEjecucion() { return GSemilla; }
}
