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
