/*
 * Opens the management panels from the console and runs their actions without the keyboard. The
 * panel handlers open the panel first, check the arguments, store the selected row where the
 * action needs one, run the action by number and, in most cases, print the panel's text
 * afterwards. A refused argument therefore still leaves the panel open. Herramienta is the
 * exception, writing straight into the player's saved data, and Cruceta only passes on a direction
 * of the pad.
 */
#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Consola/lecturas_de_comandos.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vehiculos/concesionario.h"

#include <algorithm>

// Console commands of the store, shed, possessions and cadastre panels and of the pad's cross.
namespace mulvo::consola
{
	namespace
	{
		void Imprimir(const TArray<FString>& Lineas)
		{
			for (const FString& L : Lineas) ImprimirEnConsola(L);
		}

		void Ferreteria(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirFerreteria();
			const char* const Uso = UsoDe("mulvo.Ferreteria");
			if (HayArgumento(Args, 0) && !SobranArgumentos(Args, 1, Uso))
				if (const std::optional<int32> N = EnteroOUso(Args, 0, 0, 9, Uso))
				{
					// The selection must be set before the action, which receives only its own
					// number and not the row.
					PC->SeleccionDeFerreteria = *N;
					PC->AccionDeFerreteria(3);
				}
			TArray<FString> Lineas;
			// Fills the list it is given. Asked for after the action, so the text shows what the
			// purchase changed.
			PC->TextoDeFerreteria(Lineas);
			Imprimir(Lineas);
		}

		void Cobertizo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirCobertizo();
			const char* const Uso = UsoDe("mulvo.Cobertizo");
			// The tool number goes straight into the call, with no selection to set first.
			if (HayArgumento(Args, 0) && !SobranArgumentos(Args, 1, Uso))
				if (const std::optional<int32> N = EnteroOUso(Args, 0, 0, 9, Uso)) PC->CogerODejarHerramienta(*N);
			TArray<FString> Lineas;
			PC->TextoDelCobertizo(Lineas);
			Imprimir(Lineas);
		}

		// Sets a tool's record for tests: tool, place (0 none, 1 shed, 2 carried), condition per mille (1000).
		void Herramienta(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			const std::optional<int32> T = ArgEnteroObligatorio(Args, 0), E = ArgEnteroObligatorio(Args, 1);
			// The range test has to come before the indexing below, since T picks one of the
			// records 0-9.
			if (!PC || !T || !E || *T < 0 || *T > 9) return;
			// A reference, so the lines below change the player's own record and not a copy.
			HerramientaPropia& H = PC->Vida.Herramientas[*T];
			// Clamped before the cast to uint8: 5 becomes 2 and -1 becomes 0 instead of wrapping
			// round to 255.
			H.Estado = uint8(std::clamp(*E, 0, 2));
			H.Condicion = std::clamp(ArgEntero(Args, 2, 1000), 0, 1000);
			// Replaces whatever order day the record held.
			H.DiaDelEncargo = -1;
			PC->Vida.AtributosSembrados = true;
			// Saved last, so that the save takes in the record and the flag together.
			PC->GuardarPartidaLocal();
		}

		void Cruceta(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			const int32 D = DireccionDeCruceta(Args);
			static constexpr const char* Sentidos[4] = {"arriba", "derecha", "abajo", "izquierda"};
			// The clamp keeps the lookup within the four words.
			const char* Sentido = Sentidos[std::clamp(D, 0, 3)];
			// Worded before the move, which may close or change the very menu it names. Direction
			// 1 reads "derecha", or key 2 when neither the menu nor the map sheet is open.
			const FString Dicho = PC->MenuAbierto    ? FString::Printf("Cruceta %s en el menu de pausa", Sentido)
			                      : PC->CartaAbierta ? FString::Printf("Cruceta %s en la carta", Sentido)
			                                         : FString::Printf("Cruceta %s: como la tecla %d del panel abierto", Sentido, D + 1);
			PC->NavegarMenu(D);
			DecirSiNoDiceNada(Dicho);
		}

		// The dealership: opened; with 'offer months' that offer is bought (months 0 in cash).
		void Concesionario(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirConcesionario();
			if (!HayArgumento(Args, 0)) return Imprimir(PC->TextoDelConcesionario());
			const char* const Uso = UsoDe("mulvo.Concesionario");
			if (SobranArgumentos(Args, 2, Uso)) return;
			const std::optional<int32> Linea = EnteroOUso(Args, 0, 0, mulvo::escena::LineasDelConcesionario - 1, Uso);
			// Read only if the offer was valid, so one bad call gives one refusal. Left out, the
			// months are 0, which means cash.
			const std::optional<int32> Meses = Linea ? EnteroOpcionalOUso(Args, 1, 0, 0, 60, Uso) : std::nullopt;
			if (!Meses) return;
			// -1 marks that no term of the lender has that many months.
			int32 Plazo = -1;
			for (int32 I = 0; I < 5; ++I)
				if (mulvo::escena::plazos_de_la_financiera[size_t(I)] == *Meses) Plazo = I;
			// Cash needs no term, so only a positive number of months can fail here. It returns
			// before any selection changes, leaving the panel as it was opened.
			if (*Meses > 0 && Plazo < 0) return RehusarOrden(FString::Printf("no hay plazo de %d meses", *Meses), Uso);
			PC->SeleccionDelConcesionario = *Linea;
			if (Plazo >= 0) PC->PlazoDelConcesionario = Plazo;
			// Action 4 buys on credit with the term stored just above, and action 3 pays in cash.
			PC->AccionDelConcesionario(*Meses > 0 ? 4 : 3);
		}

		// The possessions panel: opened; with 'row action' that action runs on that row.
		void Propiedades(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirPropiedades();
			const char* const Uso = UsoDe("mulvo.Propiedades");
			if (HayArgumento(Args, 0) && !SobranArgumentos(Args, 2, Uso))
			{
				// Counted from the panel's present contents: three possessions allow rows 0-2. An
				// empty panel is refused first, as it has no valid row at all.
				const int32 Filas = int32(PC->BienesDelPanel().size());
				if (Filas == 0) RehusarOrden("no tienes bienes en el panel", Uso);
				else if (!HayArgumento(Args, 1)) RehusarOrden("falta la accion", Uso);
				else if (const std::optional<int32> Fila = EnteroOUso(Args, 0, 0, Filas - 1, Uso))
					if (const std::optional<int32> Accion = EnteroOUso(Args, 1, 1, 5, Uso))
					{
						// Both numbers have passed by now, so a bad action cannot leave a new row
						// selected.
						PC->FilaDeBienes = *Fila;
						PC->AccionDeBien(*Accion);
					}
			}
			Imprimir(PC->LineasDeBienes());
		}

		// The cadastre of the plot underfoot: opened; with 3, 4 or 5 that land action runs.
		void Finca(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirFinca();
			const char* const Uso = UsoDe("mulvo.Finca");
			// Numbers from 1 to 5 go through to the panel; the lines are printed whether or not an
			// action ran.
			if (HayArgumento(Args, 0) && !SobranArgumentos(Args, 1, Uso))
				if (const std::optional<int32> N = EnteroOUso(Args, 0, 1, 5, Uso)) PC->AccionDeFinca(*N);
			Imprimir(PC->LineasDeCatastro());
		}

		const FFilaDeComando GPaneles[] = {
			{"mulvo.Propiedades", nullptr, EFormaDeComando::MundoYArgumentos, &Propiedades},
			{"mulvo.Finca", nullptr, EFormaDeComando::MundoYArgumentos, &Finca},
			{"mulvo.Concesionario", nullptr, EFormaDeComando::MundoYArgumentos, &Concesionario},
			{"mulvo.Ferreteria", nullptr, EFormaDeComando::MundoYArgumentos, &Ferreteria},
			{"mulvo.Cobertizo", nullptr, EFormaDeComando::MundoYArgumentos, &Cobertizo},
			{"mulvo.Herramienta", nullptr, EFormaDeComando::MundoYArgumentos, &Herramienta},
			{"mulvo.Cruceta", nullptr, EFormaDeComando::MundoYArgumentos, &Cruceta},
		};

		// Only the commands that read their numbers loosely are listed. The panels with rows check
		// their ranges in the handler, where the refusal is also worded.
		const FFirmas GFirmasDePaneles({
			// The place is held within 0-2 and the wear within 0-1000.
			{"mulvo.Herramienta", {Entero("herramienta", 0, 9).Obligatorio(), Entero("estado").Obligatorio(), Entero("por mil")}},
			{"mulvo.Cruceta", {Entero("direccion", 0, 3)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDePaneles() { return GPaneles; }
}
