#pragma once
// FText: text shown to the player. Here a plain UTF-8 string; the game builds its
// texts already in their one language.
#include "Core/String.h"

class FText
{
public:
	FText() = default;
	static FText FromString(FString S)
	{
		FText T;
		T.Cadena = std::move(S);
		return T;
	}
	static FText GetEmpty() { return FText(); }
	const FString& ToString() const { return Cadena; }
	bool IsEmpty() const { return Cadena.IsEmpty(); }
	friend bool operator==(const FText& A, const FText& B) { return A.Cadena == B.Cadena; }

private:
	FString Cadena;
};
