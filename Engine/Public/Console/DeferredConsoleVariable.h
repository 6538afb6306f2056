#pragma once
// A console variable declared as a constant-initialised global and registered
// later, at a fixed point of start-up, so that the registration order is the
// game's and not the linker's. Before registration it reads its default.
#include "Console/ConsoleManager.h"

template <typename T>
class TDeferredConsoleVariable
{
	static_assert(std::is_same_v<T, int32> || std::is_same_v<T, float>, "int32 or float");

public:
	constexpr TDeferredConsoleVariable(const char* InNombre, T InDefecto, const char* InAyuda)
		: Nombre(InNombre), Defecto(InDefecto), Ayuda(InAyuda) {}
	// With the range its help gives: a value set outside it is brought to its nearer end.
	constexpr TDeferredConsoleVariable(const char* InNombre, T InDefecto, const char* InAyuda, T InMinimo, T InMaximo)
		: Nombre(InNombre), Defecto(InDefecto), Ayuda(InAyuda), bConRango(true), Minimo(InMinimo), Maximo(InMaximo) {}

	void Registrar()
	{
		if (Objeto) return;
		Objeto = IConsoleManager::Get().RegisterConsoleVariable(Nombre, Defecto, Ayuda, ECVF_Default);
		if (Objeto && bConRango) Objeto->FijarRango(double(Minimo), double(Maximo));
	}
	T GetValueOnGameThread() const
	{
		if (!Objeto) return Defecto;
		if constexpr (std::is_same_v<T, int32>) return Objeto->GetInt();
		else return Objeto->GetFloat();
	}
	T operator*() const { return GetValueOnGameThread(); }
	const char* GetName() const { return Nombre; }
	T GetDefault() const { return Defecto; }
	const char* GetHelp() const { return Ayuda; }
	IConsoleVariable* AsVariable() const { return Objeto; }

private:
	const char* Nombre;
	T Defecto;
	const char* Ayuda;
	bool bConRango = false;
	T Minimo = T(0), Maximo = T(0);
	IConsoleVariable* Objeto = nullptr;
};
