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
