// The railway's console commands: the train camera, the seat view, the level
// crossings, signals and catenary, the speeds of the trains near and watching them.
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Consola/lector_de_argumentos.h"
#include "Console/ConsoleManager.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		void CamaraTren(const TArray<FString>&, UWorld* Mundo)
		{
			// A false answer means there was no train view to change, and the message tells how to
			// get one.
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->CamaraTren())
				ImprimirEnConsola("La camara del tren cambia mirando trenes (mulvo.VerTren) o viajando en uno");
		}

		void MirarPlaza(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			// Without arguments the look goes to heading -90 and 5 degrees down. The message
			// appears only when the game mode refuses.
			if (M && !M->MirarPlaza(ArgReal(Args, 0, -90.0), ArgReal(Args, 1, -5.0))) ImprimirEnConsola("Solo sentado en tu plaza del tren");
		}

		void IrAlPaso(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			// The second argument counts by its presence, not its text, so any word there sets the
			// flag.
			if (M && !M->IrAlPaso(ArgEntero(Args, 0, 0), HayArgumento(Args, 1))) ImprimirEnConsola("No hay ese paso a nivel cerca");
		}

		void MirarSenal(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (M) ImprimirEnConsola(M->MirarSenal(ArgEntero(Args, 0, 0), ArgReal(Args, 1, 2500.0)) ? "Mirando la senal" : "No hay ninguna senal cerca");
		}

		void MirarCatenaria(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			FString Descripcion;
			// The third argument works as a switch: left out or 0 is off, any other number is on.
			// The description is printed only on success; a failure has its own fixed message.
			if (M->MirarCatenaria(ArgReal(Args, 0, 900.0), ArgReal(Args, 1, 350.0), ArgEntero(Args, 2, 0) != 0, &Descripcion))
				ImprimirEnConsola(Descripcion);
			else
				ImprimirEnConsola("No hay catenaria cerca");
		}

		void VelocidadDelTren(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
				for (const FString& L : M->VelocidadDelTren()) ImprimirEnConsola(L);
		}

		void VerTren(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// The word "no" is tested first, in any case, because the other branch reads the
			// argument as a number. So "NO" stops the watching, "3" watches with view 3, and no
			// argument watches with -1, which keeps the present view.
			if (HayArgumento(Args, 0) && Args[0].Equals(FString("no"), ESearchCase::IgnoreCase)) M->VerTren(false, -1);
			else M->VerTren(true, HayArgumento(Args, 0) ? ArgEntero(Args, 0, -1) : -1);
		}

		// Each row ties a console name to its handler, and all of them take the arguments and the
		// world, even the handlers that ignore the arguments.
		const FFilaDeComando GVia[] = {
			{"mulvo.CamaraTren", nullptr, EFormaDeComando::MundoYArgumentos, &CamaraTren},
			{"mulvo.MirarPlaza", nullptr, EFormaDeComando::MundoYArgumentos, &MirarPlaza},
			{"mulvo.IrAlPaso", nullptr, EFormaDeComando::MundoYArgumentos, &IrAlPaso},
			{"mulvo.MirarSenal", nullptr, EFormaDeComando::MundoYArgumentos, &MirarSenal},
			{"mulvo.MirarCatenaria", nullptr, EFormaDeComando::MundoYArgumentos, &MirarCatenaria},
			{"mulvo.VelocidadDelTren", nullptr, EFormaDeComando::MundoYArgumentos, &VelocidadDelTren},
			{"mulvo.VerTren", nullptr, EFormaDeComando::MundoYArgumentos, &VerTren},
		};

		// Distances of the look commands, in cm: within 10 km of the player, never a place beyond the region.
		constexpr double Lejos = 1e6;

		// CamaraTren and VelocidadDelTren read no arguments and have no row. Distances start at 0,
		// while the catenary's height may be negative, so the camera can also be asked for below
		// the reference height.
		const FFirmas GFirmasDeVia({
			{"mulvo.MirarPlaza", {Real("rumbo", -360, 360), Real("cabeceo", -90, 90)}},
			{"mulvo.IrAlPaso", {Entero("paso a nivel", 0, 100000), Texto("tren", 40)}},
			{"mulvo.MirarSenal", {Entero("senal"), Real("distancia", 0, Lejos)}}, // held within the signals, nearest first
			{"mulvo.MirarCatenaria", {Real("distancia", 0, Lejos), Real("alto", -Lejos, Lejos), Entero("alta velocidad")}}, // any number but 0
			{"mulvo.VerTren", {Entero("vista").ConPalabras({"no"})}}, // taken modulo the 9 views; below 0 the view stays
		});
	}

	// The table is static, so the span returned stays valid after the call.
	std::span<const FFilaDeComando> ComandosDeVia() { return GVia; }
}
