#pragma once
// FName: an interned, case-insensitive name. The text keeps the case it was first made with.
#include "Core/String.h"

class FName
{
public:
	FName() = default;
	FName(const char* Texto);
	FName(const FString& Texto) : FName(*Texto) {}

	FString ToString() const;
	const char* c_str() const;
	bool IsNone() const { return Indice == 0; }
	uint32 GetComparisonIndex() const { return Indice; }

	friend bool operator==(FName A, FName B) { return A.Indice == B.Indice; }
	friend bool operator<(FName A, FName B) { return A.Indice < B.Indice; }

private:
	uint32 Indice = 0; // 0 is the empty name "None"
};

#define NAME_None FName()
