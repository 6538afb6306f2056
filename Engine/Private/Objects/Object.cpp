#include "Objects/Object.h"
#include "Objects/Registry.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace
{
	struct FRanura { UObject* Objeto = nullptr; uint32 Serie = 0; };

	struct FTabla
	{
		std::mutex Cerrojo;
		std::vector<FRanura> Ranuras;
		std::vector<int32> Libres;
		int32 Vivos = 0;
	};

	FTabla& Tabla()
	{
		static FTabla T;
		return T;
	}
}

UClass* UObject::StaticClass()
{
	static UClass C("Object", nullptr, []() -> UObject* { return new UObject(); });
	return &C;
}

bool UClass::IsChildOf(const UClass* Otra) const
{
	for (const UClass* C = this; C; C = C->Super)
		if (C == Otra) return true;
	return false;
}

UObject::UObject()
{
	FTabla& T = Tabla();
	std::lock_guard<std::mutex> G(T.Cerrojo);
	if (!T.Libres.empty())
	{
		Indice = T.Libres.back();
		T.Libres.pop_back();
	}
	else
	{
		Indice = int32(T.Ranuras.size());
		T.Ranuras.push_back({});
	}
	FRanura& R = T.Ranuras[size_t(Indice)];
	R.Objeto = this;
	Serie = ++R.Serie;
	++T.Vivos;
}

FString UObject::GetName() const
{
	if (!NumeroDelNombre) return Nombre.ToString();
	return Nombre.ToString() + "_" + FString::FromInt(int64(NumeroDelNombre - 1));
}

UObject::~UObject()
{
	// Children first, newest first, so that later objects never outlive what they were made from.
	// Taken from the list one at a time: a child's destructor may free a sibling, which then
	// leaves the list itself instead of being deleted a second time here.
	while (!Hijos.IsEmpty())
	{
		UObject* Hijo = Hijos.Pop();
		Hijo->Outer = nullptr;
		delete Hijo;
	}
	if (Outer) Outer->Hijos.Remove(this);
	FTabla& T = Tabla();
	std::lock_guard<std::mutex> G(T.Cerrojo);
	FRanura& R = T.Ranuras[size_t(Indice)];
	R.Objeto = nullptr;
	++R.Serie;
	T.Libres.push_back(Indice);
	--T.Vivos;
}

void UObject::AdoptarPor(UObject* O)
{
	if (Outer == O) return;
	if (Outer) Outer->Hijos.Remove(this);
	Outer = O;
	if (O) O->Hijos.Add(this);
}

void UObject::LiberarHijo(UObject* Hijo)
{
	if (!Hijo || Hijo->Outer != this) return;
	delete Hijo;
}

void UObject::LiberarHijos(const TArray<UObject*>& Lista, const std::function<void(UObject*)>& Antes)
{
	std::unordered_set<const UObject*> Suyos, Vistos;
	for (UObject* H : Lista)
		if (H && H->Outer == this) Suyos.insert(H);
	if (!Suyos.empty()) std::erase_if(Hijos, [&](UObject* H) { return Suyos.count(H) != 0; });
	for (UObject* H : Lista)
	{
		if (!H || !Vistos.insert(H).second) continue;
		// Off the list already, a child keeps its outer until it is deleted, for what Antes asks of it.
		if (Antes) Antes(H);
		if (!Suyos.count(H)) continue;
		H->Outer = nullptr;
		delete H;
	}
}

UObject* GetTransientPackage()
{
	static UObject* Paquete = [] {
		UObject* P = new UObject();
		P->Rename(FName("/Engine/Transient"));
		return P;
	}();
	return Paquete;
}

namespace FTablaDeObjetos
{
	UObject* Resolver(int32 Indice, uint32 Serie)
	{
		if (Indice < 0) return nullptr;
		FTabla& T = Tabla();
		std::lock_guard<std::mutex> G(T.Cerrojo);
		if (size_t(Indice) >= T.Ranuras.size()) return nullptr;
		const FRanura& R = T.Ranuras[size_t(Indice)];
		return R.Serie == Serie ? R.Objeto : nullptr;
	}

	int32 NumVivos()
	{
		FTabla& T = Tabla();
		std::lock_guard<std::mutex> G(T.Cerrojo);
		return T.Vivos;
	}
}
