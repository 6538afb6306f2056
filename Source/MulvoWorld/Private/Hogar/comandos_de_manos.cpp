/*
 * Lets the console do what the player does by hand: use, drop, throw, place and sit, and also work
 * the backpack, job, container and counter panels. Each handler looks up the player controller in
 * the world and does nothing without one; all state lives in that controller, none here. Backpack,
 * jobs and counter share one path: open the panel, store the row in its field, send key 3, then
 * print the lines, so the text shows the result. GManos ties names to handlers and GFirmasDeManos
 * holds the argument rules for some of them.
 */
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Jugador/mostrador.h"
#include "Manos/puesto_de_trabajo.h"

#include <algorithm>

// Console commands of the hands.
namespace mulvo::consola
{
	namespace
	{
		void Soltar(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->Soltar();
		}

		// Judges the throw by comparing the hand before and after it, as the throwing call itself
		// reports nothing here.
		void Lanzar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// What is thrown is gone from the hand: a charge that is no number throws nothing.
			const char* const Uso = UsoDe("mulvo.Lanzar");
			if (SobranArgumentos(Args, 1, Uso)) return;
			const std::optional<double> S = RealOUso(Args, 0, 0.0, Uso);
			if (!S) return;
			// Taken by value before the throw; read any later, it would already show the changed
			// hand.
			const CosaYCantidad Antes = PC->Vida.CosaEnLaMano();
			PC->LanzarTrasCargar(*S);
			const CosaYCantidad Despues = PC->Vida.CosaEnLaMano();
			// The empty hand must be tested first: it is also unchanged afterwards and would
			// otherwise get the second message. With three of a thing before, two after counts as
			// thrown and three after as refused.
			if (Antes.Cosa == 0 || Antes.Cantidad <= 0) DecirSiNoDiceNada("No tienes nada en la mano que lanzar");
			else if (Despues.Cosa == Antes.Cosa && Despues.Cantidad == Antes.Cantidad) DecirSiNoDiceNada("No lanzas nada: lo que llevas no se puede lanzar ahora");
			else DecirSiNoDiceNada(FString::Printf("Lanzado tras cargar %.1f s", *S));
		}

		void EnLaMano(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			const char* const Uso = UsoDe("mulvo.EnLaMano");
			if (SobranArgumentos(Args, 2, Uso)) return;
			// The amount is read only once the kind has passed, so a bad call is refused once, not
			// twice. It also means that testing Cantidad alone covers both values.
			const std::optional<int32> Cosa = EnteroOUso(Args, 0, 1, 5, Uso), Cantidad = Cosa ? EnteroOUso(Args, 1, 0, 1000000, Uso) : std::nullopt;
			if (!Cantidad) return;
			// The kind lies within 1-5 by now, so narrowing it to uint8 loses nothing. An amount
			// of 0 is accepted.
			PC->PonerEnLaMano(uint8(*Cosa), *Cantidad);
			// Saved after the change, so that the save holds the new contents of the hand.
			PC->GuardarPartidaLocal();
		}

		void Colocar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !HayArgumento(Args, 0)) return;
			// "aqui" places the thing at once, "0" closes the preview and anything else opens it.
			if (PalabraEs(Args, 0, "aqui")) PC->ColocarAqui();
			else if (Args[0] == "0") PC->CerrarVistaPrevia();
			else PC->AbrirVistaPrevia();
		}

		// "mantener" is the hold of the use key, "soltar" lets go of what is dragged, anything else is the tap.
		void Usar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			// The first condition that holds wins, so the order is a priority: someone driving
			// with a usable thing in view is told about leaving the vehicle, not about the thing.
			// The focus counts only when none of the earlier states does.
			if (!PC) return;
			// Why the key may do nothing, told before it is pressed: it may open or close what is told.
			const FString Dicho = PC->MenuAbierto              ? FString("Con el menu de pausa abierto E no hace nada (Esc lo cierra)")
			                      : PC->ModoDeActividad != 0   ? FString("E la lleva la actividad en curso")
			                      : PC->Conduciendo            ? FString("Te bajas del vehiculo")
			                      : !PC->Foco.HayFoco          ? FString("No miras nada que se use con E")
			                                                   : FString("E sobre lo que miras");
			if (PalabraEs(Args, 0, "mantener")) PC->MantenerUsar();
			else if (PalabraEs(Args, 0, "soltar")) PC->SoltarAsa();
			else PC->PulsarUsar();
			DecirSiNoDiceNada(Dicho);
		}

		void LeerCartel(const TArray<FString>&, UWorld* Mundo)
		{
			// The reach is in cm, 600 for the 6 m of the message. The call itself reads the sign,
			// and its false result is the only case reported here.
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo); PC && !PC->LeerCartelCercano(600.0))
				ImprimirEnConsola("No hay ningun cartel a menos de 6 m");
		}

		void Sentarse(const TArray<FString>&, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// Null when the pawn is of another class, which the message below reports as not being
			// on foot.
			const AMulvoExplorador* E = PC->GetPawn<AMulvoExplorador>();
			// Noted before the call, which flips this state; afterwards, standing up could not be
			// told from sitting down.
			const bool bSentado = E && E->EstaSentado;
			PC->SentarseOLevantarse();
			DecirSiNoDiceNada(!E                                  ? "No vas a pie: no hay donde sentarse"
			                  : bSentado                          ? "Te levantas"
			                  : !PC->Foco.HayFoco || !PC->Foco.EsAsiento ? "No miras ningun asiento"
			                                                      : "Te sientas");
		}

		void Patada(const TArray<FString>&, UWorld* Mundo)
		{
			if (AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo)) PC->Patada();
		}

		void Encarar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			// The distance falls back to 200. The refusal prints only when the controller looked
			// for the name and did not find it, not when the argument is missing.
			if (PC && HayArgumento(Args, 0) && !PC->Encarar(Args[0], ArgReal(Args, 1, 200.0)))
				RehusarOrden(FString::Printf("no hay nada que se llame %s", *Citado(Args[0])), UsoDe("mulvo.Encarar"));
		}

		void Rueda(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			// The word goes on unread; the signature below limits it to sectors 0-5, "abrir" and
			// "cerrar".
			if (PC && HayArgumento(Args, 0)) PC->RuedaPorConsola(Args[0]);
		}

		void Sensacion(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			// A second argument implies a first, so this one test also covers Args[0]. The value
			// loses its decimals: 0.9 becomes 0.
			if (PC && HayArgumento(Args, 1)) PC->CambiarSensacion(Args[0], int32(ArgReal(Args, 1, 0.0)));
		}

		// The pulse number is held within 0-4.
		void Sacudir(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			// The clamp comes before the narrowing to uint8. 300 becomes 4 and -3 becomes 0,
			// whereas a bare cast would turn 300 into 44.
			if (PC && HayArgumento(Args, 0)) PC->Vibrar(uint8(std::clamp(int32(ArgReal(Args, 0, 0.0)), 0, 4)));
		}

		void Hueco(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			const std::optional<int32> N = ArgEnteroObligatorio(Args, 0);
			// Slots are numbered 1-4 for the user and 0-3 for the controller, so slot 4 is passed
			// as 3. Numbers outside the range do nothing.
			if (PC && N && *N >= 1 && *N <= 4) PC->UsarHueco(*N - 1);
		}

		// Opens the backpack and prints its lines; with a number it uses that entry (from 0).
		void Mochila(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirMochila();
			if (const std::optional<int32> N = ArgEnteroObligatorio(Args, 0))
			{
				// The row goes in before the key, since the key call carries no row of its own.
				PC->FilaDeMochila = *N;
				PC->TeclaDeLaMochila(3);
			}
			for (const FString& L : PC->LineasDeMochila()) ImprimirEnConsola(L);
		}

		// Opens the job offers and prints them; with a number it signs that offer (from 0).
		void Trabajo(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			// Offers that are already open are left as they are.
			if (!PC->TrabajoAbierto) PC->AbrirOfertasDeTrabajo();
			const char* const Uso = UsoDe("mulvo.Trabajo");
			// A refused argument signs nothing, yet the offers stay open and are still printed
			// below.
			if (HayArgumento(Args, 0) && !SobranArgumentos(Args, 1, Uso))
				if (const std::optional<int32> N = EnteroOUso(Args, 0, 0, mulvo::escena::NumOfertasDeTrabajo - 1, Uso))
				{
					PC->FilaDeOfertas = *N;
					PC->TeclaDeOfertasDeTrabajo(3);
				}
			for (const FString& L : PC->LineasDeTrabajo()) ImprimirEnConsola(L);
		}

		// "maletero" opens the boot, any other word the shed; the panel's lines are printed.
		void Contenedor(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC || !HayArgumento(Args, 0)) return;
			PC->AbrirContenedor(PalabraEs(Args, 0, "maletero") ? EMulvoContenedor::Maletero : EMulvoContenedor::Cobertizo);
			// Opening can leave the panel shut, so the lines are printed only if it really is
			// open.
			if (PC->ContenedoresAbierto)
				for (const FString& L : PC->LineasDeContenedor()) ImprimirEnConsola(L);
		}

		// Opens the counter, buys product n (0 without a number) and prints the panel.
		void Comprar(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return;
			PC->AbrirMostrador();
			// A row of the counter in reach: nonsense, or a row it does not have, buys nothing.
			const char* const Uso = UsoDe("mulvo.Comprar");
			AMulvoPlayerController::FMostradorAlAlcance Mostrador;
			// The number of rows depends on the kind of counter and the game year, so it is
			// counted on each call. No counter in reach and a counter without offers both give 0.
			const int32 Filas = PC->MostradorAlAlcance(Mostrador) ? int32(mulvo::escena::ofertas_del_mostrador(Mostrador.Tipo, PC->AnioDeJuego()).size()) : 0;
			if (SobranArgumentos(Args, 1, Uso)) return;
			// Handled before the number is read, because the range 0 to Filas - 1 would be 0 to
			// -1. Without an argument there is nothing to refuse, and only the panel's lines
			// follow. With five offers the valid rows are 0-4.
			if (Filas == 0)
			{
				if (HayArgumento(Args, 0)) RehusarOrden("no hay mostrador al alcance", Uso);
			}
			else if (const std::optional<int32> N = EnteroOpcionalOUso(Args, 0, 0, 0, Filas - 1, Uso))
			{
				PC->FilaDelMostrador = *N;
				PC->TeclaDelMostrador(3);
			}
			for (const FString& L : PC->LineasDeMostrador()) ImprimirEnConsola(L);
		}

		// LeerCartel is the one row in the Mundo form; the others are registered as taking
		// arguments too.
		const FFilaDeComando GManos[] = {
			{"mulvo.Usar", nullptr, EFormaDeComando::MundoYArgumentos, &Usar},
			{"mulvo.Soltar", nullptr, EFormaDeComando::MundoYArgumentos, &Soltar},
			{"mulvo.Lanzar", nullptr, EFormaDeComando::MundoYArgumentos, &Lanzar},
			{"mulvo.EnLaMano", nullptr, EFormaDeComando::MundoYArgumentos, &EnLaMano},
			{"mulvo.Colocar", nullptr, EFormaDeComando::MundoYArgumentos, &Colocar},
			{"mulvo.LeerCartel", nullptr, EFormaDeComando::Mundo, &LeerCartel},
			{"mulvo.Sentarse", nullptr, EFormaDeComando::MundoYArgumentos, &Sentarse},
			{"mulvo.Patada", nullptr, EFormaDeComando::MundoYArgumentos, &Patada},
			{"mulvo.Encarar", nullptr, EFormaDeComando::MundoYArgumentos, &Encarar},
			{"mulvo.Rueda", nullptr, EFormaDeComando::MundoYArgumentos, &Rueda},
			{"mulvo.Sensacion", nullptr, EFormaDeComando::MundoYArgumentos, &Sensacion},
			{"mulvo.Sacudir", nullptr, EFormaDeComando::MundoYArgumentos, &Sacudir},
			{"mulvo.Hueco", nullptr, EFormaDeComando::MundoYArgumentos, &Hueco},
			{"mulvo.Mochila", nullptr, EFormaDeComando::MundoYArgumentos, &Mochila},
			{"mulvo.Trabajo", nullptr, EFormaDeComando::MundoYArgumentos, &Trabajo},
			{"mulvo.Contenedor", nullptr, EFormaDeComando::MundoYArgumentos, &Contenedor},
			{"mulvo.Comprar", nullptr, EFormaDeComando::MundoYArgumentos, &Comprar},
		};

		// Gives the backpack rule its entry figure. It is passed as a function because the rules
		// are built at start-up, without a world, while the backpack changes during play. No
		// controller gives no figure.
		std::optional<int64> EntradasDeLaMochila(UWorld* Mundo)
		{
			const AMulvoPlayerController* PC = Controlador<AMulvoPlayerController>(Mundo);
			if (!PC) return std::nullopt;
			return int64(PC->EntradasDeMochila());
		}

		// Soltar, LeerCartel, Sentarse and Patada read no arguments and have no entry. EnLaMano,
		// Trabajo and Comprar have none either: they check their own ranges, and Comprar's depends
		// on the counter in reach. Keep the limits here in step with the handlers, as with Hueco's
		// 1-4, which is tested in both places.
		const FFirmas GFirmasDeManos({
			{"mulvo.Mochila", {Entero("entrada", 0).Ids(&EntradasDeLaMochila)}},
			// A charge of less than nothing is no throw.
			{"mulvo.Lanzar", {Real("segundos", 0, 86400)}},
			{"mulvo.Colocar", {Entero("vista previa").ConPalabras({"aqui"}).Obligatorio()}}, // any number but 0 opens it
			{"mulvo.Usar", {Palabra("como", {"mantener", "soltar"})}},
			{"mulvo.Encarar", {Texto("que", 40).Obligatorio(), Real("distancia", 0, 100000)}},
			{"mulvo.Rueda", {Entero("sector", 0, 5).ConPalabras({"abrir", "cerrar"}).Obligatorio()}},
			{"mulvo.Sensacion", {Palabra("ajuste", {"mira", "vibracion", "pistas"}).Obligatorio(), Entero("valor").Obligatorio()}}, // any number but 0 switches it on
			{"mulvo.Sacudir", {Entero("golpe").Obligatorio()}}, // held within 0-4 by the handler
			{"mulvo.Hueco", {Entero("hueco", 1, 4).Obligatorio()}},
			{"mulvo.Contenedor", {Palabra("contenedor", {"maletero", "cobertizo"}).Obligatorio()}},
		});
	}

	// A view of the static table, valid for the whole run.
	std::span<const FFilaDeComando> ComandosDeManos() { return GManos; }
}
