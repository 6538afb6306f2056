#pragma once
// Keys by their engine name. A name the engine does not know is a key that never fires.
#include "Core/Name.h"

enum class ETipoDeTecla : uint8 { Ninguna, Digital, Eje1D, Eje2D };

struct FKey
{
	FKey() = default;
	FKey(FName N) : Nombre(N) {}
	FKey(const char* N) : Nombre(N) {}
	FName GetFName() const { return Nombre; }
	FString ToString() const { return Nombre.ToString(); }
	bool IsValid() const;
	bool IsAxis1D() const;
	bool IsAxis2D() const;
	// Mouse movement lasts the frame it is reported in.
	bool IsMouseAxis() const;
	bool IsMouseButton() const;
	ETipoDeTecla Tipo() const;
	friend bool operator==(const FKey& A, const FKey& B) { return A.Nombre == B.Nombre; }
	friend bool operator<(const FKey& A, const FKey& B) { return A.Nombre < B.Nombre; }

	FName Nombre;
};

namespace EKeys
{
	// The kind of the named key; Ninguna for a name the engine does not know.
	ETipoDeTecla TipoDe(FName Nombre);
	// The keys the interface reads by name.
	extern const FKey F2, Tab, Escape, Enter, BackSpace, Up, Down, Left, Right, Delete, Home, End;
}
