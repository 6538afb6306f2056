/*
 * Gives tests a game mode that pairs the walker pawn with the player's controller, and a floor to
 * put in the world.
 */
#include "Explorador/mundo_del_explorador.h"

#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Physics/ShapeComponents.h"

namespace
{
	class AModoDePrueba : public AGameModeBase
	{
		MULVO_CLASS(AModoDePrueba, AGameModeBase)
	public:
		AModoDePrueba()
		{
			PlayerControllerClass = AMulvoPlayerController::StaticClass();
			DefaultPawnClass = AMulvoExplorador::StaticClass();
		}
	};
	IMPLEMENT_MULVO_CLASS(AModoDePrueba, "ModoDePruebaDelExplorador")
}

namespace prueba
{
	UClass* ModoDelExplorador() { return AModoDePrueba::StaticClass(); }

	void SueloPlano(UWorld* W)
	{
		AActor* A = W->SpawnActor<AActor>(FTransform());
		UBoxComponent* B = A->CreateDefaultSubobject<UBoxComponent>("Suelo");
		A->SetRootComponent(B);
		// The box reaches 50 each way from its centre, so a centre at -50 puts the top at 0.
		B->SetWorldLocation(FVector(0, 0, -50));
		B->SetBoxExtent(FVector(50000, 50000, 50));
	}
}
