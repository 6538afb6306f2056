#include "Consola/MulvoComandos.h"

#include "Consola/argumentos.h"
#include "Hogar/MulvoPlayerController.h"

// Console commands of the hands.
namespace mulvo::consola
{
	namespace
	{
		void Soltar(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->Soltar();
		}

		void Lanzar(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->LanzarTrasCargar(ArgReal(Args, 0, 0.0));
		}

		void EnLaMano(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			const std::optional<int32> Cosa = ArgEnteroObligatorio(Args, 0), Cantidad = ArgEnteroObligatorio(Args, 1);
			if (!PC || !Cosa || !Cantidad || *Cosa < 1 || *Cosa > 5) return;
			PC->PonerEnLaMano(uint8(*Cosa), *Cantidad);
		}

		void Colocar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !HayArgumento(Args, 0)) return;
			if (PalabraEs(Args, 0, "aqui")) PC->ColocarAqui();
			else if (Args[0] == "0") PC->CerrarVistaPrevia();
			else PC->AbrirVistaPrevia();
		}

		// "mantener" is the hold of the use key, "soltar" lets go of what is dragged, anything else is the tap.
		void Usar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			if (PalabraEs(Args, 0, "mantener")) PC->MantenerUsar();
			else if (PalabraEs(Args, 0, "soltar")) PC->SoltarAsa();
			else PC->PulsarUsar();
		}

		const FFilaDeComando GManos[] = {
			{"mulvo.Usar", nullptr, EFormaDeComando::MundoYArgumentos, &Usar},
			{"mulvo.Soltar", nullptr, EFormaDeComando::MundoYArgumentos, &Soltar},
			{"mulvo.Lanzar", nullptr, EFormaDeComando::MundoYArgumentos, &Lanzar},
			{"mulvo.EnLaMano", nullptr, EFormaDeComando::MundoYArgumentos, &EnLaMano},
			{"mulvo.Colocar", nullptr, EFormaDeComando::MundoYArgumentos, &Colocar},
		};
	}

	std::span<const FFilaDeComando> ComandosDeManos() { return GManos; }
}
