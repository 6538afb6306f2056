#include "Cuerpos/seguir_vehiculo.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"

namespace mulvo::escena
{
	VehiculoMirado& vehiculo_mirado()
	{
		static VehiculoMirado V;
		return V;
	}

	void seguir_vehiculo_mirado(UWorld* Mundo)
	{
		if (!Mundo) return;
		VehiculoMirado& S = vehiculo_mirado();
		APlayerController* PC = Mundo->GetFirstPlayerController();
		ACharacter* Personaje = PC ? Cast<ACharacter>(static_cast<UObject*>(PC->GetPawn())) : nullptr;
		AActor* Vehiculo = S.Vehiculo.Get();
		if (!PC || !Personaje || !Vehiculo || double(S.Fin) < Mundo->GetTimeSeconds())
		{
			FTimerManager& T = Mundo->GetTimerManager();
			if (T.IsTimerActive(S.Temporizador)) T.ClearTimer(S.Temporizador);
			S.Temporizador.Invalidate();
			return;
		}
		const USceneComponent* Raiz = Vehiculo->GetRootComponent();
		const FVector V = Raiz ? Raiz->GetComponentLocation() : FVector();
		const AMulvoCuerpo* Cuerpo = Cast<AMulvoCuerpo>(Vehiculo);
		const double Mira = V.Z + (Cuerpo ? double(Cuerpo->Altura) * 0.5 : 0.0);
		// Level: the vehicle's pitch does not lift the view.
		FVector Rumbo = Raiz ? Raiz->GetForwardVector() : FVector(1, 0, 0);
		Rumbo.Z = 0.0;
		Rumbo = Rumbo.SizeSquared() < 1e-8 ? FVector() : Rumbo.GetSafeNormal();
		Rumbo = Rumbo.RotateAngleAxis(S.Angulo, FVector(0, 0, 1));
		const FVector P(V.X + Rumbo.X * S.Distancia, V.Y + Rumbo.Y * S.Distancia, Mira + 60.0);
		Personaje->SetActorLocation(P);
		// Held in the air between placements, a fall would gather speed frame after frame and the
		// view would sag further below this point each frame.
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->StopMovementImmediately();
		PC->SetControlRotation(RotadorDesdeDireccion(FVector(V.X, V.Y, Mira) - P));
	}
}
