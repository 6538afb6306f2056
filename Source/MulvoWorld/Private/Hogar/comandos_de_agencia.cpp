#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Edificios/mostrador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <string>

// Console commands of the travel agency's trips and the home equipment.
namespace mulvo::consola
{
	namespace
	{
		void ContratarViaje(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// The price recorded is the agency's own for that trip, as its counter sells it.
			const int32 Tipo = ArgEntero(Args, 0, 0);
			const std::vector<mulvo::escena::OfertaDelMostrador> Ofertas = mulvo::escena::ofertas_del_mostrador(38, 2010);
			const int32 Precio = Tipo >= 0 && Tipo < int32(Ofertas.size()) ? Ofertas[size_t(Tipo)].Precio : 0;
			PC->ContratarViajeDeAgencia(Tipo, Precio);
		}

		void SalirDeViaje(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->SalirDeViaje(true);
		}

		void Equipo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			std::string Que = Args.IsEmpty() ? std::string("todo") : Args[0].Utf8();
			for (char& C : Que) C = char(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
			const bool bTodo = Que == "todo";
			if (bTodo || Que == "ordenador") PC->DarEquipo("Ordenador", 0);
			if (bTodo || Que == "internet") PC->DarEquipo("Alta de internet", 0);
			if (bTodo || Que == "movil") PC->DarEquipo("Tel\xC3\xA9" "fono inteligente", 0);
		}

		const FFilaDeComando GAgencia[] = {
			{"mulvo.ContratarViaje", nullptr, EFormaDeComando::MundoYArgumentos, &ContratarViaje},
			{"mulvo.SalirDeViaje", nullptr, EFormaDeComando::Mundo, &SalirDeViaje},
			{"mulvo.Equipo", nullptr, EFormaDeComando::MundoYArgumentos, &Equipo},
		};
	}

	std::span<const FFilaDeComando> ComandosDeAgencia() { return GAgencia; }
}
