/*
 * Implements the console commands for flying or riding in an aircraft, looking around its cockpit,
 * setting the altimeter and buying tickets. The handlers check or convert the words and leave the
 * work to the game mode, doing nothing when there is none. Commands that take an aircraft type
 * pass it first through TipoDeAvionValido, so an unknown type is refused before any flight is
 * touched. As with the other command files, one table binds names to handlers and another
 * describes their arguments.
 */
#include "Aviacion/comandos_de_vuelo.h"

#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_de_comandos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/vuelo_vivo.h"
#include "Modelos/tipo_de_avion.h"

#include <string>

namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		// A type the catalogue has, or empty (the light single); else refused.
		bool TipoDeAvionValido(const char* Comando, const FString& Tipo)
		{
			// An empty type is accepted and travels on as empty. On failure the refusal has
			// already been printed, so callers just return.
			if (Tipo.IsEmpty() || mulvo::escena::aviacion::modelo_de_avion_por_clave(std::string(*Tipo))) return true;
			RehusarComando(Comando, FString::Printf("no hay avion %s", *Citado(Tipo)));
			return false;
		}

		void Pilotar(const TArray<FString>& Args, UWorld* Mundo)
		{
			// The type is checked before the game mode is sought, so a wrong name is refused even
			// where there is nothing to fly.
			if (!TipoDeAvionValido("mulvo.Pilotar", HayArgumento(Args, 0) ? Args[0] : FString())) return;
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->Pilotar(Args, false);
		}

		void Avion(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->OrdenAlAvion(Args);
		}

		// Every "observador" sets the observer's place; the last other word is the type.
		void IrDeCopiloto(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			bool bObservador = false;
			FString Tipo;
			for (int32 I = 0; I < Args.Num(); ++I)
			{
				// The two words may come in either order, and repeating "observador" changes
				// nothing. A second word of another kind is refused at once, before the game mode
				// has been told anything.
				if (PalabraEs(Args, I, "observador"))
					bObservador = true;
				else if (Tipo.IsEmpty())
					Tipo = Args[I];
				else
					return RehusarComando("mulvo.IrDeCopiloto", FString::Printf("sobra %s", *Citado(Args[I])));
			}
			if (TipoDeAvionValido("mulvo.IrDeCopiloto", Tipo)) M->IrDeCopiloto(Tipo, bObservador);
		}

		void MirarPanel(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// All three are required: a piloted flight, a cockpit built for it and an actor that
			// still exists.
			if (const FVueloVivo* V = M->VueloPilotado(); !V || !V->cabina || !V->actor.Get()) return ImprimirEnConsola("No vas en ninguna cabina (mulvo.Pilotar)");
			// 2 is the right-hand seat, 1 outside and 0 the panel; no word, or an unknown one,
			// falls to 0. The message below must keep the same codes.
			const int32 Hacia = PalabraEs(Args, 0, "derecha") ? 2 : PalabraEs(Args, 0, "fuera") ? 1 : 0;
			M->MirarPanel(Hacia);
			ImprimirEnConsola(Hacia == 2 ? "Miras al asiento de la derecha" : Hacia == 1 ? "Miras al frente" : "Miras al panel");
		}

		void Qnh(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			// The argument is read even when there is no game mode, and the setting changes only
			// if both are present.
			if (const std::optional<double> H = ArgRealObligatorio(Args, 0); M && H) M->Qnh(*H);
		}

		void Instrumentos(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
				for (const FString& L : M->InformeDeInstrumentos()) ImprimirEnConsola(L);
		}

		void ComprarBillete(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->ComprarBillete(BilleteDeComprar(Args));
		}

		void Salidas(const TArray<FString>&, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// The fallback text is handed over before Salidas runs, so that it is in place if that
			// call prints nothing.
			DecirSiNoDiceNada("No se sabe donde estas: no hay panel de salidas");
			M->Salidas();
		}

		// Rows marked Mundo belong to handlers that ignore their arguments; a handler that starts
		// reading them needs MundoYArgumentos.
		const FFilaDeComando GComandosDeVuelo[] = {
			{"mulvo.Pilotar", nullptr, EFormaDeComando::MundoYArgumentos, &Pilotar},
			{"mulvo.Avion", nullptr, EFormaDeComando::MundoYArgumentos, &Avion},
			{"mulvo.IrDeCopiloto", nullptr, EFormaDeComando::MundoYArgumentos, &IrDeCopiloto},
			{"mulvo.MirarPanel", nullptr, EFormaDeComando::MundoYArgumentos, &MirarPanel},
			{"mulvo.Qnh", nullptr, EFormaDeComando::MundoYArgumentos, &Qnh},
			{"mulvo.Instrumentos", nullptr, EFormaDeComando::Mundo, &Instrumentos},
			{"mulvo.ComprarBillete", nullptr, EFormaDeComando::MundoYArgumentos, &ComprarBillete},
			{"mulvo.Salidas", nullptr, EFormaDeComando::Mundo, &Salidas},
		};

		// Commands without arguments, such as mulvo.Salidas, have no entry here. A new argument
		// has to be declared here as well as read in its handler.
		const FFirmas GFirmasDeVuelo({
			{"mulvo.Pilotar", {Texto("tipo", 60)}},
			// The type and "observador" in either order.
			{"mulvo.IrDeCopiloto", {Texto("tipo", 60), Texto("tipo", 60)}},
			{"mulvo.Avion", {},
			 {{"palanca", {Real("profundidad", -1, 1).ConPalabras({"suelta"}), Real("alerones", -1, 1), Real("timon", -1, 1)}},
			  {"gases", {Real("gases")}}, // read beyond 0..1 as its end
			  {"flaps", {Real("punto")}}, // beyond the type's settings, its last
			  {"frenos", {Real("frenos")}},
			  {"pa", {Real("rumbo", -360, 360).ConPalabras({"no", "appr"}), Real("altitud", -2000, 60000), Real("velocidad", 0, 1000)}},
			  {"tren", {}}, {"aparcamiento", {}}, {"recogida", {}}, {"vista", {}}, {"bajar", {}}},
			 false},
			{"mulvo.ComprarBillete", {Entero("salida", -1, 1000)}}, // -1: the list only
			{"mulvo.MirarPanel", {Palabra("mirar", {"derecha", "fuera"})}},
			{"mulvo.Qnh", {Real("hPa", 900, 1100).Obligatorio()}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeVuelo() { return GComandosDeVuelo; }
}
