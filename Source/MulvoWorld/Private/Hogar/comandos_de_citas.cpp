#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"
#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/MulvoVida.h"

#include <cstdio>

// Console commands of the villagers' invitations and the player's appointment with one of them.
namespace mulvo::consola
{
	namespace
	{
		// The villager of an invitation line ("  [12] ..."); -1 for any other line.
		int32 VecinoDeLaLinea(const FString& Linea)
		{
			int32 N = -1;
			return std::sscanf(*Linea, "  [%d]", &N) == 1 ? N : -1;
		}

		void SaludarDosVeces(AMulvoPlayerController& PC, int32 N)
		{
			PC.SaludarAlVecino(N);
			PC.SaludarAlVecino(N);
		}

		void Invitaciones(const TArray<FString>&, UWorld* Mundo)
		{
			if (const AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo))
				for (const FString& L : PC->Invitaciones()) ImprimirEnConsola(L);
		}

		// Signs up for the plan of villager n, of the first villager with a plan, or ("zona") of the first
		// going to the sports ground who has not left yet, with the clock just past his leaving and the view on him.
		void Apuntarse(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			const AMulvoPrimeraEscenaGameMode* G = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!PC) return;
			if (PalabraEs(Args, 0, "zona"))
			{
				const AMulvoVida* V = G ? G->Vida : nullptr;
				if (!V) return;
				const double Minuto = G->HoraDelDia * 60.0;
				for (const FString& L : PC->Invitaciones())
				{
					const int32 N = VecinoDeLaLinea(L);
					const int32 T0 = V->SalidaDeVecino(N);
					if (N < 0 || V->EstadoDeVecino(N) != 4 || !(Minuto + 3.0 < double(T0))) continue;
					SaludarDosVeces(*PC, N);
					PC->ConsoleCommand(FString::Printf("mulvo.Hora %.4f", (double(T0) + 1.0) / 60.0), true);
					PC->VecinoSeguido = N;
					PC->AnguloDeSeguimiento = -1000.f;
					return;
				}
				return;
			}
			const int32 N = ArgEntero(Args, 0, -1);
			if (N >= 0) return SaludarDosVeces(*PC, N);
			for (const FString& L : PC->Invitaciones())
				if (const int32 K = VecinoDeLaLinea(L); K >= 0) return SaludarDosVeces(*PC, K);
		}

		void CumplirCita(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo); PC && PC->CitaDeOcio.actividad == 0)
				ImprimirEnConsola("No tienes ninguna cita apuntada (mulvo.Apuntarse)");
			else if (PC) PC->CumplirCita(-1, true);
		}

		// The view follows villager n, or the appointment's ("cita"), the first at the sports ground ("zona")
		// or the first out of the village ("fuera"), each in the middle of his activity; at that angle when given.
		void SeguirAlVecino(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !HayArgumento(Args, 0)) return;
			const AMulvoPrimeraEscenaGameMode* G = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			const AMulvoVida* V = G ? G->Vida : nullptr;
			const auto primero_en = [V](uint8 Estado) {
				for (int32 I = 0; V && I < int32(V->Poblacion.Vecinos.size()); ++I)
					if (V->EstadoDeVecino(I) == Estado && V->FaseDelPlan(I) == 2) return I;
				return -1;
			};
			int32 N;
			if (PalabraEs(Args, 0, "cita")) N = PC->VecinoDeLaCita();
			else if (PalabraEs(Args, 0, "zona")) N = primero_en(4);
			else if (PalabraEs(Args, 0, "fuera")) N = primero_en(2);
			else N = ArgEntero(Args, 0, -1);
			PC->VecinoSeguido = N;
			PC->AnguloDeSeguimiento = float(ArgReal(Args, 1, -1000.0));
		}

		const FFilaDeComando GCitas[] = {
			{"mulvo.Invitaciones", nullptr, EFormaDeComando::Mundo, &Invitaciones},
			{"mulvo.Apuntarse", nullptr, EFormaDeComando::MundoYArgumentos, &Apuntarse},
			{"mulvo.CumplirCita", nullptr, EFormaDeComando::Mundo, &CumplirCita},
			{"mulvo.SeguirAlVecino", nullptr, EFormaDeComando::MundoYArgumentos, &SeguirAlVecino},
		};

		// The neighbours of the village now, numbered from 0.
		std::optional<int64> Vecinos(UWorld* Mundo)
		{
			const AMulvoPrimeraEscenaGameMode* G = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!G || !G->Vida) return std::nullopt;
			return int64(G->Vida->Poblacion.Vecinos.size());
		}

		const FFirmas GFirmasDeCitas({
			{"mulvo.Apuntarse", {Entero("vecino").Ids(&Vecinos).ConPalabras({"zona"})}}, // below 0: the first with a plan
			{"mulvo.SeguirAlVecino", {Entero("vecino", -1).Ids(&Vecinos).ConPalabras({"cita", "zona", "fuera"}).Obligatorio(), Real("angulo", -1000, 360)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeCitas() { return GCitas; }
}
