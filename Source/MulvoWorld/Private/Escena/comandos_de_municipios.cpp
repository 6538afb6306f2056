/*
 * Runs the console commands on municipalities, their town hall, signs, spaces and activities.
 * Apart from Apoyar, which works through the player's controller, the handlers find the game mode
 * from the world, read their arguments with defaults, and leave the work to it; without one they
 * do no work. Reports come back as lines to print, and a failed journey becomes a refusal or a
 * message. Nothing is remembered here between commands: where the player is and what is pending
 * live in the game mode and the controller.
 */
#include "Escena/comandos_de_municipios.h"

#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Consola/lector_de_argumentos.h"
#include "Edificios/tecnologias.h"
#include "Consola/MulvoComandos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/llamadas_del_modo.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <string>

namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		void Imprimir(const TArray<FString>& Lineas)
		{
			for (const FString& L : Lineas) ImprimirEnConsola(L);
		}
	}

	void Municipios(const TArray<FString>& Args, UWorld* Mundo)
	{
		// The mere presence of an argument sets the flag, whatever its text: "0" turns it on as
		// well.
		if (AModo* M = ModoDeJuego<AModo>(Mundo)) Imprimir(M->InformeDeMunicipios(Args.Num() > 0));
	}

	void PlanDe(const TArray<FString>& Args, UWorld* Mundo)
	{
		if (AModo* M = ModoDeJuego<AModo>(Mundo)) Imprimir(M->PlanDe(ArgEntero(Args, 0, 0)));
	}

	void Carteles(const TArray<FString>&, UWorld* Mundo)
	{
		if (AModo* M = ModoDeJuego<AModo>(Mundo)) Imprimir(M->Carteles());
	}

	void IrAMunicipio(const TArray<FString>& Args, UWorld* Mundo)
	{
		// The number is read ahead of the call so that the refusal can name it.
		const int32 N = ArgEntero(Args, 0, 0);
		if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->IrAMunicipio(N, ArgEntero(Args, 1, 300)))
			RehusarComando("mulvo.IrAMunicipio", FString::Printf("no hay municipio %d cerca", N));
	}

	void IrAlAyuntamiento(const TArray<FString>& Args, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		if (!M) return;
		// Taken before the call, so that the message below speaks of where the player was when the
		// command was given, whatever the call does to that state.
		const bool bYaDentro = M->EnElAyuntamiento;
		if (M->IrALaPuertaDelAyuntamiento()) ImprimirEnConsola("Ante la puerta del ayuntamiento");
		else ImprimirEnConsola(bYaDentro ? "Ya estas en el ayuntamiento" : "Aqui no hay ayuntamiento al que ir: no estas en ningun municipio que lo tenga");
		// Any argument also asks for the counter's service, whichever message was printed above.
		if (Args.Num() > 0) M->VentanillaDelAyuntamiento(M->ControladorDelJugador());
	}

	void AlMostrador(const TArray<FString>&, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		AMulvoPlayerController* C = M ? M->ControladorDelJugador() : nullptr;
		APawn* Peon = C ? C->GetPawn() : nullptr;
		// A pawn implies both a controller and a game mode, as each was reached through the one
		// before, so this single test covers the dereferences below.
		if (!Peon) return;
		if (!M->EnElAyuntamiento) return ImprimirEnConsola("No estas en el ayuntamiento (mulvo.IrAlAyuntamiento entrar)");
		// To the counter, then served as the use action there serves.
		mulvo::escena::llevar_al_jugador(Peon, C, M->SalaDelAyuntamiento().Mostrador + FVector(0.0, 0.0, 120.0), 90.0);
		// The view is set after the move, level with the same heading of 90 but tilted 5 degrees
		// down.
		C->SetControlRotation(FRotator(-5.0, 90.0, 0.0));
		M->VentanillaDelAyuntamiento(C);
	}

	void Ayuntamiento(const TArray<FString>&, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		if (!M) return;
		// AlternarPanel is a toggle, so it is called only when the panel is not already there;
		// otherwise repeating the command would put it away.
		if (AMulvoPlayerController* C = M->ControladorDelJugador(); C && !C->PanelDelAyuntamiento()) C->AlternarPanel();
		Imprimir(M->TextoDelAyuntamiento());
	}

	void Votar(const TArray<FString>& Args, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		// The player counts options from 1 and the game mode from 0: "3" votes for index 2.
		// Numbers outside are held at the ends, so "0" gives 0 and "9" gives 3.
		if (M && HayArgumento(Args, 0)) M->Votar(std::clamp(ArgEntero(Args, 0, 1) - 1, 0, 3));
	}

	void Proponer(const TArray<FString>& Args, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		// Proposals are counted from 0 on both sides, so there is no shift as in Votar: "4" stays
		// 4 and "7" becomes 4.
		if (M && HayArgumento(Args, 0)) M->Proponer(std::clamp(ArgEntero(Args, 0, 0), 0, 4));
	}

	int32 SentidoDeLaAlegacion(const FString& Palabra)
	{
		const std::string& P = Palabra.Utf8();
		// The first letter alone decides: "contra" and "C" give -1, anything else, an empty word
		// included, gives 1. The cast is needed because tolower is undefined for negative char
		// values, which accented letters can have.
		return !P.empty() && std::tolower(static_cast<unsigned char>(P[0])) == 'c' ? -1 : 1;
	}

	void Alegar(const TArray<FString>& Args, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		if (M) M->Alegar(HayArgumento(Args, 0) ? SentidoDeLaAlegacion(Args[0]) : 1);
	}

	void AccionAyuntamiento(const TArray<FString>& Args, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		// The clamp has to come before the conversion: -1 becomes 0, where a direct cast to
		// unsigned would make it a huge number.
		if (M && HayArgumento(Args, 0)) M->AccionAyuntamiento(uint32(std::clamp(ArgEntero(Args, 0, 0), 0, 9)));
	}

	void Espacios(const TArray<FString>&, UWorld* Mundo)
	{
		if (AModo* M = ModoDeJuego<AModo>(Mundo)) Imprimir(M->Espacios());
	}

	void ApoyarEspacio(const TArray<FString>&, UWorld* Mundo)
	{
		if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->ApoyarEspacio();
	}

	void CartaOcio(const TArray<FString>&, UWorld* Mundo)
	{
		if (AModo* M = ModoDeJuego<AModo>(Mundo)) Imprimir(M->CartaOcio());
	}

	void Actividades(const TArray<FString>& Args, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		if (!M) return;
		int32 N = -1;
		bool bAhora = false;
		// The words may come in either order: "3 ahora" and "ahora 3" both ask for 3 with the flag
		// set. With several numbers the last one wins, and with none N stays at -1.
		for (const FString& A : Args)
		{
			std::string Palabra(*A);
			std::transform(Palabra.begin(), Palabra.end(), Palabra.begin(), [](unsigned char C) { return char(std::tolower(C)); });
			if (Palabra == "ahora")
				bAhora = true;
			else
				N = int32(std::atoi(Palabra.c_str()));
		}
		Imprimir(M->ActividadesDe(N, bAhora));
	}

	void Aldea(const TArray<FString>&, UWorld* Mundo)
	{
		if (AModo* M = ModoDeJuego<AModo>(Mundo)) Imprimir(M->Aldea());
	}

	void IrAlCartel(const TArray<FString>& Args, UWorld* Mundo)
	{
		const int32 K = ArgEntero(Args, 0, 0);
		if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->IrAlCartel(K)) RehusarComando("mulvo.IrAlCartel", FString::Printf("no hay cartel %d en el municipio mas cercano", K));
	}

	void IrASuperficie(const TArray<FString>& Args, UWorld* Mundo)
	{
		const int32 N = ArgEntero(Args, 0, 0);
		if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->IrASuperficie(N))
			RehusarComando("mulvo.IrASuperficie", FString::Printf("no hay gran superficie %d en el municipio donde estas", N));
	}

	void Apoyar(const TArray<FString>& Args, UWorld* Mundo)
	{
		AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
		const std::optional<uint64> Id = ArgU64Obligatorio(Args, 0);
		if (!PC || !Id) return;
		// Support only for a technology the catalogue has: the record would keep any number.
		if (!mulvo::escena::tecnologia_por_id(*Id)) return RehusarComando("mulvo.Apoyar", FString::Printf("no hay tecnologia %llu", (unsigned long long)*Id));
		PC->AnotarHecho(7, *Id);
	}

	void IrAGente(const TArray<FString>& Args, UWorld* Mundo)
	{
		AModo* M = ModoDeJuego<AModo>(Mundo);
		const double S = ArgReal(Args, 0, 0.0);
		// An infinite or NaN delay is turned away, since std::max would let it through into the
		// stored moment and no clock time could reach it.
		if (!M || !Mundo || !std::isfinite(S)) return;
		// What is stored is a moment of world time, not a delay: at 100 s, "5" stores 105. A
		// negative delay counts as 0.
		M->MomentoDeIrAGente = float(Mundo->GetTimeSeconds() + std::max(S, 0.0));
		ImprimirEnConsola(S > 0.0 ? FString::Printf("Dentro de %g s, la camara detras de la persona mas cercana", S)
		                          : FString("La camara ira detras de la persona mas cercana"));
	}
}
