/*
 * Prints the weather with its forecast and open jobs, and places the walker in front of a job mark
 * in the world. The first command only relays lines built by the controller; the second scans the
 * world's actors itself and counts the marks in the order it meets them.
 */
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Actores/MulvoHuella.h"
#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <cmath>

// Console commands of the weather and of the village jobs it leaves.
namespace mulvo::consola
{
	namespace
	{
		// Prints today's line and the forecast of the n days after it.
		void Tiempo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			ImprimirEnConsola(PC->TextoDelTiempoDeHoy());
			for (const FString& L : PC->Tiempo(ArgEntero(Args, 0, 0))) ImprimirEnConsola(L);
			for (const FString& L : PC->LineasDeSituaciones()) ImprimirEnConsola(L);
		}

		// Stands the walker d cm from the n-th job mark, at angle a, looking down at it.
		void MirarSituacion(const TArray<FString>& Args, UWorld* Mundo)
		{
			APlayerController* C = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
			APawn* Peon = C ? C->GetPawn() : nullptr;
			if (!Peon) return;
			const int32 N = ArgEntero(Args, 0, 0);
			const double D = ArgReal(Args, 1, 250.0), A = ArgReal(Args, 2, 20.0) * M_PI / 180.0;
			int32 K = 0;
			for (AActor* Actor : Mundo->GetActors())
			{
				const AMulvoHuella* H = Cast<AMulvoHuella>(static_cast<UObject*>(Actor));
				// Only live marks of the job kind are counted, so the numbering shifts when one
				// disappears.
				if (!H || H->IsPendingKill() || H->TipoDeHuella != EMulvoHuella::Situacion) continue;
				// K goes up for each mark passed: N = 2 skips two and takes the third. If none
				// matches, K ends as the total reported below.
				if (K++ != N) continue;
				const FVector P = H->GetActorLocation();
				// Dir runs from the eye to the mark. With 250 and 20 degrees it is about (235, 85,
				// -130), so the walker stands 235 and 85 units back and looks some 27 degrees
				// down.
				const FVector Dir(D * std::cos(A), D * std::sin(A), -130.0);
				Peon->TeleportTo(FVector(P.X - Dir.X, P.Y - Dir.Y, P.Z + 100.0), Peon->GetActorRotation());
				C->SetControlRotation(RotadorDesdeDireccion(Dir));
				ImprimirEnConsola(FString::Printf("Situacion %d delante (id %d)", N, H->IdDeSituacion));
				return;
			}
			ImprimirEnConsola(FString::Printf("No hay situacion %d: el tiempo ha dejado %d", N, K));
		}

		const FFilaDeComando GTiempo[] = {
			{"mulvo.Tiempo", nullptr, EFormaDeComando::MundoYArgumentos, &Tiempo},
			{"mulvo.MirarSituacion", nullptr, EFormaDeComando::MundoYArgumentos, &MirarSituacion},
		};

		const FFirmas GFirmasDelTiempo({
			{"mulvo.Tiempo", {Entero("dias", 0, 365)}},
			{"mulvo.MirarSituacion", {Entero("situacion", 0, 100000), Real("distancia", -1e6, 1e6), Real("angulo", -360, 360)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDelTiempo() { return GTiempo; }
}
