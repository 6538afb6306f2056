#pragma once
// Multicast delegates: handlers added with the object they belong to, so that
// an object can remove every handler of its own at once.
#include "Core/Containers.h"

#include <functional>

// Names one handler of a multicast delegate, so that it alone can be removed.
struct FDelegateHandle
{
	int64 Id = 0;
	bool IsValid() const { return Id != 0; }
};

template <typename... Argumentos> class TMulticastDelegate
{
public:
	template <typename T> FDelegateHandle AddRaw(T* Objeto, void (T::*Metodo)(Argumentos...))
	{
		Manejadores.Add({Objeto, [Objeto, Metodo](Argumentos... A) { (Objeto->*Metodo)(A...); }, ++UltimoId});
		return {UltimoId};
	}
	FDelegateHandle AddLambda(const void* Dueno, std::function<void(Argumentos...)> F)
	{
		Manejadores.Add({Dueno, std::move(F), ++UltimoId});
		return {UltimoId};
	}
	// Removes the one handler the handle names; false when it is no longer there.
	bool Remove(FDelegateHandle Manejador)
	{
		for (int32 I = 0; I < Manejadores.Num(); ++I)
			if (Manejadores[I].Id == Manejador.Id)
			{
				TArray<FManejador> Quedan;
				for (int32 J = 0; J < Manejadores.Num(); ++J)
					if (J != I) Quedan.Add(std::move(Manejadores[J]));
				Manejadores = std::move(Quedan);
				return true;
			}
		return false;
	}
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
		int64 Id = 0;
	};
	TArray<FManejador> Manejadores;
	int64 UltimoId = 0;
};
