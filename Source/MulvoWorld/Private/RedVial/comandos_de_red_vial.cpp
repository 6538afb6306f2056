/*
 * Provides a console command that moves the player's pawn in front of a road sign and turns the
 * view towards it. The command finds the road actor, picks a sign by index or by name, places the
 * camera from the sign's front direction and then aims. Table and signature list name the same
 * command, and the signature's argument order must match the positions read by the handler.
 */
#include "RedVial/comandos_de_red_vial.h"

#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Framework/GameFramework.h"

#include <algorithm>
#include <limits>

namespace mulvo::consola
{
	int32 ElegirSenalVial(const TArray<SenalColocada>& Senales, const TArray<FString>& Args, const FVector& Peon)
	{
		const int32 N = Senales.Num();
		// Must come before the clamp, whose upper bound would otherwise be -1, below its lower
		// bound. The caller takes -1 as nothing to show.
		if (N == 0) return -1;
		// Out-of-range numbers land on the nearest end: with five signs, 9 gives 4 and -3 gives 0.
		int32 Indice = std::clamp(ArgEntero(Args, 0, 0), 0, N - 1);
		if (EmpiezaPor(Args, 0, 't'))
		{
			// The added space makes the first word match whole: "tA7" finds "A7 ..." but not "A70
			// ...". If nothing matches, the index from above stays.
			const FString Prefijo = Args[0].Mid(1) + FString(" ");
			double Mejor = std::numeric_limits<double>::infinity();
			for (int32 I = 0; I < N; ++I)
			{
				if (!Senales[I].Nombre.StartsWith(Prefijo, ESearchCase::IgnoreCase)) continue;
				// Squared distance is enough for comparing, and height is ignored.
				const double DX = Senales[I].Posicion.X - Peon.X, DY = Senales[I].Posicion.Y - Peon.Y, D = DX * DX + DY * DY;
				if (D < Mejor) Mejor = D, Indice = I;
			}
		}
		return Indice;
	}

	FVector CamaraFrenteASenal(const SenalColocada& S, double D, double L)
	{
		const FVector& P = S.Posicion;
		const FVector& F = S.Frente;
		// D moves along the front and L sideways. For a front of (1, 0, 0), D = 1500 and L = 300
		// give an offset of (1500, -300, 170).
		return FVector(P.X + F.X * D + F.Y * L, P.Y + F.Y * D - F.X * L, P.Z + F.Z * D + 170.0);
	}

	namespace
	{
		void MirarSenalVial(const TArray<FString>& Args, UWorld* Mundo)
		{
			APlayerController* PC = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
			APawn* Peon = PC ? PC->GetPawn() : nullptr;
			if (!Peon) return;
			AMulvoRedVial* Red = nullptr;
			for (AActor* A : Mundo->GetActors())
				if ((Red = Cast<AMulvoRedVial>(A))) break;
			if (!Red) return RehusarComando("mulvo.MirarSenalVial", "no hay red de carreteras montada");
			const TArray<SenalColocada>& Senales = Red->SenalesColocadasEnCeldas();
			const int32 I = ElegirSenalVial(Senales, Args, Peon->GetActorLocation());
			if (I < 0) return RehusarComando("mulvo.MirarSenalVial", "no hay ninguna senal de carretera montada cerca");
			const SenalColocada& S = Senales[I];
			const FVector Camara = CamaraFrenteASenal(S, ArgReal(Args, 1, 1500.0), ArgReal(Args, 2, 300.0));
			Peon->TeleportTo(Camara, Peon->GetActorRotation());
			// Aims from the new camera position, not the pawn's old one, at a point by default 180
			// above the sign's position.
			PC->SetControlRotation(RotadorDesdeDireccion(FVector(S.Posicion.X, S.Posicion.Y, S.Posicion.Z + ArgReal(Args, 3, 180.0)) - Camara));
			ImprimirEnConsola(FString::Printf("Frente a la senal de carretera %d (%s)", I, *S.Nombre));
		}

		const FFilaDeComando GComandosDeRedVial[] = {
			{"mulvo.MirarSenalVial", nullptr, EFormaDeComando::MundoYArgumentos, &MirarSenalVial},
		};

		const FFirmas GFirmasDeRedVial({
			{"mulvo.MirarSenalVial", {Texto("senal", 40), Real("distancia", -1e6, 1e6), Real("lado", -1e6, 1e6), Real("alto", -1e5, 1e5)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeRedVial() { return GComandosDeRedVial; }
}
