#pragma once
// UObject and its class descriptors. Classes are registered under a script
// package ("/Script/MulvoWorld") and found by path ("/Script/MulvoWorld.MulvoVida").
#include "CoreMinimal.h"

#include <functional>

class UClass;
class UObject;

// Declares the reflection members of a class; IMPLEMENT_MULVO_CLASS defines them.
#define MULVO_CLASS(Clase, Base)                                    \
public:                                                             \
	using Super = Base;                                             \
	static UClass* StaticClass();                                   \
	UClass* GetClassDeclarada() const override { return StaticClass(); } \
private:

// Defines StaticClass() of a class; NombreSinPrefijo is the registered name ("MulvoVida").
#define IMPLEMENT_MULVO_CLASS(Clase, NombreSinPrefijo)                                                     \
	UClass* Clase::StaticClass()                                                                           \
	{                                                                                                      \
		static UClass C(NombreSinPrefijo, Clase::Super::StaticClass(), []() -> UObject* { return new Clase(); }); \
		return &C;                                                                                         \
	}

class UClass
{
public:
	using FFabrica = std::function<UObject*()>;
	UClass(const char* Nombre, UClass* Super, FFabrica Fabrica) : Nombre(Nombre), Super(Super), Fabrica(std::move(Fabrica)) {}

	const FString& GetName() const { return Nombre; }
	const FString& GetPackageName() const { return Paquete; }
	FString GetPathName() const { return Paquete.IsEmpty() ? Nombre : Paquete + "." + Nombre; }
	UClass* GetSuperClass() const { return Super; }
	bool IsChildOf(const UClass* Otra) const;
	UObject* Construir() const { return Fabrica ? Fabrica() : nullptr; }

	// Reflected members: a name and a type text each, enough for listing and tests.
	struct FPropiedad { FString Nombre; FString Tipo; uint32 Banderas = 0; };
	TArray<FPropiedad> Propiedades;

private:
	friend class FRegistroDeClases;
	FString Nombre;
	FString Paquete;
	UClass* Super;
	FFabrica Fabrica;
};

enum EObjectFlags : uint32 { RF_NoFlags = 0, RF_Transient = 1, RF_MarkAsRootSet = 2 };

// How a reflected member is declared: visible (read-only) in the editor, transient, private.
enum EPropertyFlags : uint32
{
	CPF_None = 0,
	CPF_VisibleAnywhere = 1,
	CPF_Transient = 2,
	CPF_NativeAccessSpecifierPrivate = 4,
};

// A reflected object reference. Objects here belong to their outer, so the pointer itself
// keeps nothing alive; the type only marks the member as one the engine would track.
template <typename T> using TObjectPtr = T*;

class UObject
{
public:
	UObject();
	virtual ~UObject();
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	static UClass* StaticClass();
	virtual UClass* GetClassDeclarada() const { return StaticClass(); }
	UClass* GetClass() const { return GetClassDeclarada(); }
	bool IsA(const UClass* C) const { return GetClass()->IsChildOf(C); }
	template <typename T> bool IsA() const { return IsA(T::StaticClass()); }

	FString GetName() const;
	FName GetFName() const { return NumeroDelNombre ? FName(GetName()) : Nombre; }
	void Rename(FName Nuevo) { Nombre = Nuevo; NumeroDelNombre = 0; }
	// Names the object Base_Numero ("MulvoCasa_812") without keeping that text among the interned
	// names for good: only the base is interned, so objects made by the thousand add nothing there.
	void Rename(FName Base, uint64 Numero) { Nombre = Base; NumeroDelNombre = Numero + 1; }
	UObject* GetOuter() const { return Outer; }
	// Makes O the outer and owner of this object.
	void AdoptarPor(UObject* O);
	// Deletes an owned object now (components destroyed at run time).
	void LiberarHijo(UObject* Hijo);
	// Each object of the list in its order, once: Antes(it) (when given), then, if it is a child of this
	// object, deleted. The list of children is walked once for them all, not once each.
	void LiberarHijos(const TArray<UObject*>& Lista, const std::function<void(UObject*)>& Antes = {});
	int32 GetUniqueID() const { return Indice; }
	bool IsValidLowLevel() const { return true; }
	bool IsPendingKill() const { return bPendienteDeBorrar; }
	void MarkAsGarbage() { bPendienteDeBorrar = true; }
	void AddToRoot() { Banderas |= RF_MarkAsRootSet; }
	void RemoveFromRoot() { Banderas &= ~uint32(RF_MarkAsRootSet); }
	bool IsRooted() const { return (Banderas & RF_MarkAsRootSet) != 0; }
	uint32 GetFlags() const { return Banderas; }
	void SetFlags(uint32 F) { Banderas |= F; }

	// Index and serial of the object's slot in the live-object table (weak pointers use them).
	int32 IndiceDeObjeto() const { return Indice; }
	uint32 SerieDeObjeto() const { return Serie; }

private:
	FName Nombre;
	uint64 NumeroDelNombre = 0; // 1 + the number after the base name; 0 for none
	UObject* Outer = nullptr;
	TArray<UObject*> Hijos;
	int32 Indice = -1;
	uint32 Serie = 0;
	uint32 Banderas = 0;
	bool bPendienteDeBorrar = false;
};

// Live-object table: lets weak pointers test whether an object still exists.
namespace FTablaDeObjetos
{
	UObject* Resolver(int32 Indice, uint32 Serie);
	int32 NumVivos();
}

template <typename T>
T* Cast(UObject* O) { return (O && O->IsA(T::StaticClass())) ? static_cast<T*>(O) : nullptr; }
template <typename T>
const T* Cast(const UObject* O) { return (O && O->IsA(T::StaticClass())) ? static_cast<const T*>(O) : nullptr; }

inline bool IsValid(const UObject* O) { return O && !O->IsPendingKill(); }

template <typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(const T* O) { *this = O; }
	TWeakObjectPtr& operator=(const T* O)
	{
		Indice = O ? O->IndiceDeObjeto() : -1;
		Serie = O ? O->SerieDeObjeto() : 0;
		return *this;
	}
	// Null once the object is gone or marked for destruction.
	T* Get() const
	{
		UObject* O = FTablaDeObjetos::Resolver(Indice, Serie);
		return (O && !O->IsPendingKill()) ? static_cast<T*>(O) : nullptr;
	}
	bool IsValid() const { return Get() != nullptr; }
	bool IsStale() const { return Indice >= 0 && !IsValid(); }
	void Reset() { Indice = -1; Serie = 0; }
	T* operator->() const { return Get(); }
	explicit operator bool() const { return IsValid(); }
	bool operator==(const TWeakObjectPtr& O) const { return Indice == O.Indice && Serie == O.Serie; }
	bool operator<(const TWeakObjectPtr& O) const { return Indice != O.Indice ? Indice < O.Indice : Serie < O.Serie; }

private:
	int32 Indice = -1;
	uint32 Serie = 0;
};

// The object belongs to its outer, which deletes it when it is deleted itself;
// without an outer it belongs to the transient package, which lives for the run.
UObject* GetTransientPackage();

template <typename T>
T* NewObject(UObject* Outer = nullptr, FName Nombre = NAME_None)
{
	T* O = new T();
	O->AdoptarPor(Outer ? Outer : GetTransientPackage());
	if (!Nombre.IsNone()) O->Rename(Nombre);
	return O;
}
