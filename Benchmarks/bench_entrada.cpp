// The walker's input: one frame of evaluation of the default controls table (layers 0 and 1 live,
// W, D, left Shift and the mouse held or moved, the handlers run), and one application of the
// table to the seven layers.
#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Input/EnhancedInputSubsystem.h"
#include "Input/InyeccionDeEntrada.h"

#include <benchmark/benchmark.h>

namespace
{
	class AModoDeBanco : public AGameModeBase
	{
		MULVO_CLASS(AModoDeBanco, AGameModeBase)
	public:
		AModoDeBanco()
		{
			PlayerControllerClass = AMulvoPlayerController::StaticClass();
			DefaultPawnClass = AMulvoExplorador::StaticClass();
		}
	};
	IMPLEMENT_MULVO_CLASS(AModoDeBanco, "ModoDeBancoDeEntrada")

	struct FBanco
	{
		UWorld* Mundo = NewObject<UWorld>();
		AMulvoPlayerController* PC = nullptr;
		AMulvoExplorador* E = nullptr;
		UEnhancedInputLocalPlayerSubsystem* Entrada = nullptr;
		FBanco()
		{
			FLog::SilenciarSalida(true);
			Mundo->IniciarJuego(AModoDeBanco::StaticClass());
			PC = Cast<AMulvoPlayerController>(Mundo->GetFirstPlayerController());
			E = PC->GetPawn<AMulvoExplorador>();
			Entrada = ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PC->GetLocalPlayer());
		}
		~FBanco() { delete Mundo; }
	};
}

static void BM_FotogramaDeEntrada(benchmark::State& S)
{
	FBanco B;
	for (const char* T : {"W", "D", "LeftShift"}) mulvo::entrada::InyectarEntrada(B.Mundo, {FKey(T), EEventoDeTecla::Pulsar, FVector()});
	TArray<UEnhancedInputComponent*> Componentes = {Cast<UEnhancedInputComponent>(B.E->InputComponent)};
	B.Entrada->Evaluar(1.f / 60.f, false, Componentes);
	for (auto _ : S)
	{
		B.Entrada->FijarEje(FKey("Mouse2D"), FVector(1.5, -0.5, 0));
		B.Entrada->Evaluar(1.f / 60.f, false, Componentes);
		B.E->ConsumeMovementInputVector();
		B.PC->OrdenesPendientes.Reset();
	}
}
BENCHMARK(BM_FotogramaDeEntrada);

static void BM_AplicarControles(benchmark::State& S)
{
	FBanco B;
	for (auto _ : S) B.E->AplicarControles(B.PC->TablaDeControles);
}
BENCHMARK(BM_AplicarControles)->Unit(benchmark::kMicrosecond);
