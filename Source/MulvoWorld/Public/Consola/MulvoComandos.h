#pragma once
// Console commands are declared in one table per subsystem: a row is a name, a
// help text, a handler shape and the handler. Adding a command is adding a row.
#include "CoreMinimal.h"

#include <span>

class UWorld;

namespace mulvo::consola
{
	enum class EFormaDeComando : uint8
	{
		MundoYArgumentos, // the argument list and the world
		Mundo,            // the world only: words after the name are ignored
		Argumentos,       // the argument list only
	};

	using FManejadorDeComando = void (*)(const TArray<FString>& Args, UWorld* Mundo);

	struct FFilaDeComando
	{
		const char* Nombre;
		const char* Ayuda; // null: the catalogue's help
		EFormaDeComando Forma;
		FManejadorDeComando Manejador;
	};

	// Registers every row with the console manager, in order. A row replaces the stand-in
	// of its name when one was registered before it. A declared command's line is checked before
	// its handler; a handler that prints nothing on the console has the notices and dialogs it
	// showed the player written there too, so the console says what the command did.
	void RegistrarTabla(std::span<const FFilaDeComando> Tabla);

	// What a running handler says when it says nothing else: printed once it returns, only when it
	// printed no line and showed no notice or dialog (a bare "mulvo.Usar" looking at nothing says so).
	// The last call wins; outside a declared command's handler it is dropped.
	void DecirSiNoDiceNada(const FString& Texto);

	// How a notice to the player and a dialog shown to him start in the log (both are logged).
	inline constexpr const char* PrefijoDeAviso = "[MulvoAviso] ";
	inline constexpr const char* PrefijoDeDialogo = "[MulvoDialogo] ";

	// One row of the list of every console command of the game.
	struct FComandoDelCatalogo
	{
		const char* Nombre;
		const char* Ayuda;
		EFormaDeComando Forma;
		bool bInterfaz = false; // registered by the interface module (mulvo.Trucos)
	};
	std::span<const FComandoDelCatalogo> CatalogoDeComandos();
	const FComandoDelCatalogo* ComandoDelCatalogo(const char* Nombre); // null for a name not in it

	// Registers, for every catalogue command of the world module (or of the interface module)
	// that no table has registered, a stand-in that prints "Pendiente: <name>" and changes
	// nothing. Run after the module's tables.
	void RegistrarPendientes(bool bInterfaz);
	// Whether the command of that name is a stand-in.
	bool EsPendiente(const char* Nombre);

	// The world module's tables, in registration order.
	std::span<const FFilaDeComando> ComandosDeConsola(); // commands of the console layer itself (mulvo.Despues)
	std::span<const FFilaDeComando> ComandosSinEfecto();  // the two that only make their look-up
	std::span<const FFilaDeComando> ComandosDeAvisos();   // mulvo.Avisar, mulvo.AvisoDelPueblo
	std::span<const FFilaDeComando> ComandosDelJugador(); // mulvo.Curso, mulvo.Dinero, mulvo.Ayuda, mulvo.Familia
	std::span<const FFilaDeComando> ComandosDeManos();    // mulvo.Soltar, mulvo.Lanzar, mulvo.EnLaMano, mulvo.Colocar
	std::span<const FFilaDeComando> ComandosDelTiempo();  // mulvo.Tiempo, mulvo.MirarSituacion
	std::span<const FFilaDeComando> ComandosDeCitas();    // mulvo.Invitaciones, mulvo.Apuntarse, mulvo.CumplirCita, mulvo.SeguirAlVecino
	std::span<const FFilaDeComando> ComandosDePaneles();  // mulvo.Ferreteria, mulvo.Cobertizo, mulvo.Cruceta, mulvo.Propiedades, mulvo.Finca
	std::span<const FFilaDeComando> ComandosDelCoche();   // mulvo.Conducir, mulvo.Acelerar, mulvo.Flechas, mulvo.Donde ...
	std::span<const FFilaDeComando> ComandosDeEnergia();  // mulvo.Gasolinera, mulvo.CambiarBateria, mulvo.Wallbox, mulvo.TransformarGlp
	std::span<const FFilaDeComando> ComandosDelMenu();    // keys, buttons and pages of the pause menu, test placing
	std::span<const FFilaDeComando> ComandosDelImperio(); // mulvo.Imperio
	std::span<const FFilaDeComando> ComandosDeEmpresa();  // mulvo.Empresa
	std::span<const FFilaDeComando> ComandosDeAgencia();  // mulvo.ContratarViaje, mulvo.SalirDeViaje, mulvo.Equipo, mulvo.Bolos, mulvo.Internet, mulvo.Reservar
	std::span<const FFilaDeComando> ComandosDeLocales();  // mulvo.UsarLocal, IrAlLocal, LocalDePrueba ...
	std::span<const FFilaDeComando> ComandosDeVia();      // mulvo.CamaraTren, IrAlPaso, MirarSenal, VerTren ...
	std::span<const FFilaDeComando> ComandosDeVida();     // mulvo.AuditarVida, mulvo.PlanesDelPueblo, mulvo.IrAlPlan
	std::span<const FFilaDeComando> ComandosDeFincas();   // mulvo.MirarFinca, HoraDeLabor, IrALabor, Cultivo, Labor, Maquinaria, Campo
	std::span<const FFilaDeComando> ComandosDeMaquina();  // mulvo.SubirALaMaquina, BajarDeLaMaquina, Plaza, Plazas, VistaDeMaquina
	std::span<const FFilaDeComando> ComandosDeEnganche(); // mulvo.Apero, mulvo.Enganche, mulvo.Arrimar
	std::span<const FFilaDeComando> ComandosDeCosecha();  // mulvo.Turnos, TramoDeLabor, Colaborar, LlevarRemolque, Tubo
	std::span<const FFilaDeComando> ComandosDeLaCarta();  // the map sheet and route, mulvo.Contexto, mulvo.Puerta, mulvo.IrAEdificio ...

	// mulvo.Despues: runs a command line after a delay in seconds, through the first player controller.
	void EjecutarMasTarde(const TArray<FString>& Args, UWorld* Mundo);
}
