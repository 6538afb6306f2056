#pragma once
// Names of a kind of GL object (buffers, vertex arrays) made ahead and handed out one at a time: where
// the driver runs the calls on a thread of its own, each call that makes names waits there for every
// command sent before it. The reserve is filled where the frame waits for the driver anyway (after a
// swap) and belongs to the context it was filled in (a key: names are the context's); taken in another,
// or with the reserve empty, a name is made at once.
#include "CoreMinimal.h"

#include <algorithm>
#include <mutex>

class FReservaDeNombres
{
public:
	using FHacer = void (*)(int32 Cuantos, uint32* Nombres); // as glGenBuffers
	explicit FReservaDeNombres(FHacer InHacer) : Hacer(InHacer) {}
	uint32 Tomar(const void* Clave)
	{
		{
			const std::lock_guard<std::mutex> Cerrojo(Mutex);
			if (Clave == DeQuien) ++Tomados;
			if (Clave == DeQuien && !Nombres.IsEmpty()) return Nombres.Pop();
		}
		uint32 N = 0;
		Hacer(1, &N);
		return N;
	}
	// Made in one call up to Cuantos for that key, or up to twice what it took since the last fill if
	// that is more (a frame that fills in many meshes, as the next may); those of another key are let
	// go (their context's).
	void Rellenar(const void* Clave, int32 Cuantos)
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		if (Clave != DeQuien) Nombres.Reset(), Tomados = 0;
		DeQuien = Clave;
		Cuantos = std::max(Cuantos, 2 * Tomados);
		Tomados = 0;
		const int32 Faltan = Cuantos - Nombres.Num();
		if (Faltan <= 0) return;
		const int32 Antes = Nombres.Num();
		Nombres.SetNum(Cuantos);
		Hacer(Faltan, Nombres.GetData() + Antes);
	}
	// The key's context is gone: its names are no one's.
	void Olvidar(const void* Clave)
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		if (Clave == DeQuien) Nombres.Reset(), DeQuien = nullptr;
	}
	int32 Num() const
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		return Nombres.Num();
	}

private:
	FHacer Hacer;
	mutable std::mutex Mutex;
	const void* DeQuien = nullptr;
	TArray<uint32> Nombres;
	int32 Tomados = 0; // by the key since the last fill
};
