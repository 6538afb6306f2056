#pragma once
// Records kept in place in an array, a freed one's place given to the next: what names a record by
// its place keeps naming it while it lives, however many come and go.
#include "CoreMinimal.h"

// A place for a new record, fresh: the last one freed, else one more at the end.
template <typename T> int32 TomarLugar(TArray<T>& Lugares, TArray<int32>& Libres)
{
	if (Libres.IsEmpty())
	{
		Lugares.Emplace_GetRef();
		return Lugares.Num() - 1;
	}
	const int32 Lugar = Libres.Last();
	Libres.Pop();
	Lugares[Lugar] = T();
	return Lugar;
}

// A record's place by its 64-bit key, in a flat table open-addressed by the key (at least twice as large
// as the keys put in): emptied and filled again frame after frame without allocating, once it is as
// large as the most keys it held. The first place put under a key is the one found.
class FLugaresPorClave
{
public:
	// Empty, with room for that many keys.
	void Vaciar(int32 Claves)
	{
		int32 Lado = 64;
		while (Lado < 2 * Claves) Lado *= 2;
		if (Tabla.Num() < Lado) Tabla.SetNum(Lado);
		for (FHueco& H : Tabla) H.Lugar = -1;
		Mascara = uint32(Tabla.Num() - 1);
	}
	void Poner(uint64 Clave, int32 Lugar)
	{
		uint32 P = Casa(Clave);
		for (; Tabla[P].Lugar >= 0; P = (P + 1) & Mascara)
			if (Tabla[P].Clave == Clave) return;
		Tabla[P] = {Clave, Lugar};
	}
	int32 Buscar(uint64 Clave) const // -1: none
	{
		if (Tabla.IsEmpty()) return -1;
		for (uint32 P = Casa(Clave); Tabla[P].Lugar >= 0; P = (P + 1) & Mascara)
			if (Tabla[P].Clave == Clave) return Tabla[P].Lugar;
		return -1;
	}

private:
	struct FHueco
	{
		uint64 Clave = 0;
		int32 Lugar = -1;
	};
	uint32 Casa(uint64 Clave) const { return uint32((Clave * 0x9E3779B97F4A7C15ull) >> 32) & Mascara; }
	TArray<FHueco> Tabla;
	uint32 Mascara = 0;
};
