#include "Framework/Components.h"
#include "Framework/Actor.h"
#include "Physics/IndiceDeConsultas.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"

#include <cstring>
#include <unordered_set>
#include <vector>

IMPLEMENT_MULVO_CLASS(UActorComponent, "ActorComponent")
IMPLEMENT_MULVO_CLASS(USceneComponent, "SceneComponent")

AActor* UActorComponent::GetOwner() const
{
	for (UObject* O = GetOuter(); O; O = O->GetOuter())
		if (AActor* A = Cast<AActor>(O)) return A;
	return nullptr;
}

UWorld* UActorComponent::GetWorld() const
{
	AActor* A = GetOwner();
	return A ? A->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	MULVO_CONTAR_ETAPA("componentes", 1);
	bRegistrado = true;
	if (AActor* A = GetOwner()) A->AnotarComponente(this);
}

void UActorComponent::DestroyComponent(bool)
{
	if (AActor* A = GetOwner()) A->QuitarComponente(this);
	if (UObject* O = GetOuter()) O->LiberarHijo(this);
	else delete this;
}

void UActorComponent::DestroyComponents(const TArray<UActorComponent*>& Lista)
{
	std::unordered_set<const UActorComponent*> Conjunto;
	std::vector<AActor*> Duenos;
	std::vector<USceneComponent*> Padres;
	std::unordered_set<const UObject*> Vistos;
	for (UActorComponent* C : Lista)
	{
		if (!C || !Conjunto.insert(C).second) continue;
		USceneComponent* S = Cast<USceneComponent>(C);
		AActor* A = C->GetOwner();
		if (A && Vistos.insert(A).second) Duenos.push_back(A);
		if (S && A && A->GetRootComponent() == S) A->SetRootComponent(nullptr);
		if (S && S->Padre && Vistos.insert(S->Padre).second) Padres.push_back(S->Padre);
	}
	for (AActor* A : Duenos) A->QuitarComponentes(Lista, Conjunto);
	// Out of their parents' children before any goes: a parent destroyed with them lets its own go first.
	for (USceneComponent* P : Padres)
		if (!Conjunto.count(P)) std::erase_if(P->Hijos, [&](USceneComponent* H) { return Conjunto.count(H) != 0; });
	for (UActorComponent* C : Lista)
		if (USceneComponent* S = Cast<USceneComponent>(C); S && S->Padre && !Conjunto.count(S->Padre)) S->Padre = nullptr;
	std::unordered_set<const UActorComponent*> Hechos;
	for (UActorComponent* C : Lista)
	{
		if (!C || !Hechos.insert(C).second) continue;
		if (UObject* O = C->GetOuter()) O->LiberarHijo(C);
		else delete C;
	}
}

USceneComponent::~USceneComponent()
{
	// However it goes (on its own or with its actor), nothing attached keeps pointing at it.
	// Children are not promoted: they keep their relative transform and lose their parent.
	for (USceneComponent* H : Hijos)
	{
		H->Padre = nullptr;
		H->Movido();
	}
	Hijos.Reset();
	DetachFromComponent();
	if (IndiceDeConsultas) IndiceDeConsultas->Quitar(this);
}

void USceneComponent::AvisarMovimiento()
{
	if (IndiceDeConsultas) IndiceDeConsultas->Marcar(RanuraDeConsulta);
	for (USceneComponent* H : Hijos)
	{
		H->bMundoAlDia = false;
		H->AvisarMovimiento();
	}
}

void USceneComponent::LimitesCambiados() const
{
	if (IndiceDeConsultas) IndiceDeConsultas->Marcar(RanuraDeConsulta);
}

void USceneComponent::SetupAttachment(USceneComponent* NuevoPadre)
{
	if (NuevoPadre == this) return;
	DetachFromComponent();
	Padre = NuevoPadre;
	if (Padre) Padre->Hijos.Add(this);
	Movido();
}

void USceneComponent::DetachFromComponent()
{
	if (!Padre) return;
	Padre->Hijos.Remove(this);
	Padre = nullptr;
	Movido();
}

FTransform USceneComponent::GetComponentTransform() const
{
	if (!Padre) return Relativa;
	// The main thread runs the world; others (workers) work the transform out afresh and leave the kept one alone.
	if (!EnElHiloPrincipal()) return Relativa * Padre->GetComponentTransform();
	if (!bMundoAlDia)
	{
		Mundo = Relativa * Padre->GetComponentTransform();
		bMundoAlDia = true;
	}
	return Mundo;
}

void USceneComponent::PonerRelativa(const FTransform& T)
{
	// Compared bit for bit: a zero's sign or a NaN's bits make it another transform.
	static_assert(sizeof(FTransform) == 10 * sizeof(double));
	if (std::memcmp(&T, &Relativa, sizeof(FTransform)) == 0) return;
	Relativa = T;
	Movido();
}

void USceneComponent::SetWorldTransform(const FTransform& T) { PonerRelativa(Padre ? T * Padre->GetComponentTransform().Inverse() : T); }

void USceneComponent::SetWorldLocation(const FVector& V)
{
	FTransform T = GetComponentTransform();
	T.Translation = V;
	SetWorldTransform(T);
}

void USceneComponent::SetWorldRotation(const FRotator& R)
{
	FTransform T = GetComponentTransform();
	T.Rotation = R.Quaternion();
	SetWorldTransform(T);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& V, const FRotator& R)
{
	FTransform T = GetComponentTransform();
	T.Translation = V;
	T.Rotation = R.Quaternion();
	SetWorldTransform(T);
}

void USceneComponent::SetVisibility(bool bV, bool bPropagar)
{
	bVisible = bV;
	if (bPropagar)
		for (USceneComponent* H : Hijos) H->SetVisibility(bV, true);
}

void USceneComponent::SetHiddenInGame(bool bOculto, bool bPropagar)
{
	bHiddenInGame = bOculto;
	if (bPropagar)
		for (USceneComponent* H : Hijos) H->SetHiddenInGame(bOculto, true);
}

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
	// The destructor detaches; the owner is asked here, while this is still a whole component.
	(void)bPromoteChildren;
	if (AActor* A = GetOwner(); A && A->GetRootComponent() == this) A->SetRootComponent(nullptr);
	UActorComponent::DestroyComponent(false);
}
