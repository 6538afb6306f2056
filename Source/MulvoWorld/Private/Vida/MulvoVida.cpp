#include "Vida/MulvoVida.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Render/ProceduralMeshComponent.h"
#include "Platform/EtapasDelFotograma.h"

IMPLEMENT_MULVO_CLASS(AMulvoVida, "MulvoVida")

AMulvoVida::AMulvoVida()
{
	USceneComponent* Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
	Sendas = CreateDefaultSubobject<UProceduralMeshComponent>("Sendas");
	Sendas->SetupAttachment(Raiz);
	PrimaryActorTick.bCanEverTick = true;
}

void AMulvoVida::Tick(float DeltaSeconds)
{
	MULVO_ETAPA("vida");
	AActor::Tick(DeltaSeconds);
	if (UWorld* W = GetWorld())
		if (const AMulvoPrimeraEscenaGameMode* G = W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>()) HoraDelDia() = float(G->HoraDelDia);
}

AMulvoVida::~AMulvoVida() = default;

void AMulvoVida::VaciarCuerpos()
{
	for (TArray<TObjectPtr<AMulvoCuerpo>>* Lista : {&CuerposSeres, &CuerposVehiculos, &CuerposFurgonetas})
	{
		for (AMulvoCuerpo* C : *Lista)
			if (C) C->Destroy();
		Lista->Reset();
	}
}

void AMulvoVida::CaminoEntre(TArray<FVector>& Camino, int32 Desde, int32 Hasta) const
{
	Camino.Reset();
	const mulvo::escena::RedDeSendas& R = Poblacion.Red;
	const auto Nodo = [&R](int32 Sitio) { return Sitio >= 0 && size_t(Sitio) < R.NodoDeSitio.size() ? R.NodoDeSitio[size_t(Sitio)] : -1; };
	const int32 A = Nodo(Desde), B = Nodo(Hasta);
	if (A < 0 || B < 0) return;
	for (uint32 N : mulvo::escena::ruta_en_red_de_sendas(R, uint32(A), uint32(B), 0.7))
		if (N < R.Nodos.size()) Camino.Add(FVector(double(R.Nodos[N].X) * 0.1, double(R.Nodos[N].Y) * 0.1, 0.0));
}
