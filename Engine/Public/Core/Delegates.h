#pragma once
// Multicast delegates: handlers added with the object they belong to, so that
// an object can remove every handler of its own at once.
#include "Core/Containers.h"

#include <functional>

template <typename... Argumentos> class TMulticastDelegate
{
public:
	template <typename T> void AddRaw(T* Objeto, void (T::*Metodo)(Argumentos...))
	{
		Manejadores.Add({Objeto, [Objeto, Metodo](Argumentos... A) { (Objeto->*Metodo)(A...); }});
	}
	void AddLambda(const void* Dueno, std::function<void(Argumentos...)> F) { Manejadores.Add({Dueno, std::move(F)}); }
	// Removes every handler bound to that object.
	void RemoveAll(const void* Objeto)
	{
		TArray<FManejador> Quedan;
		for (FManejador& M : Manejadores)
			if (M.Dueno != Objeto) Quedan.Add(std::move(M));
		Manejadores = std::move(Quedan);
	}
	bool IsBoundToObject(const void* Objeto) const
	{
		for (const FManejador& M : Manejadores)
			if (M.Dueno == Objeto) return true;
		return false;
	}
	bool IsBound() const { return !Manejadores.IsEmpty(); }
	// Calls a copy of the list, so a handler may add or remove handlers.
	void Broadcast(Argumentos... A) const
	{
		const TArray<FManejador> Copia = Manejadores;
		for (const FManejador& M : Copia) M.F(A...);
	}

private:
	struct FManejador
	{
		const void* Dueno;
		std::function<void(Argumentos...)> F;
	};
	TArray<FManejador> Manejadores;
};
