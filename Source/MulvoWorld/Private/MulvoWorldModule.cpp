/*
 * Fills the shared names, registers the console variables and the module, then adds the command
 * tables, all from one function that runs top to bottom. Two small helpers do the repeated work
 * for names and variables and write to FRegistroDeArranque as they go, so the start-up log follows
 * the order of the calls. Moving a call therefore changes that log as well as the moment of
 * registration.
 */
#include "MulvoWorldModule.h"

#include "Cuerpos/comandos_de_actores.h"
#include "Aviacion/comandos_de_aviones.h"
#include "Helicopteros/comandos_de_helicopteros.h"
#include "Aviacion/comandos_de_vuelo.h"
#include "Aviacion/comandos_del_aeroclub.h"
#include "Actores/comandos_de_mirar.h"
#include "Consola/MulvoComandos.h"
#include "Consola/MulvoVariables.h"
#include "Consola/lista_de_comandos.h"
#include "Escena/comandos_del_modo.h"
#include "Objects/Registry.h"
#include "RedVial/comandos_de_red_vial.h"
#include "Urbanismo/comandos_de_urbanismo.h"

namespace mulvo
{
	// These names are default-constructed and get their text in RegistrarConsolaDeMulvoWorld, so
	// code that reads them has to run after it.
	FName NombreMadera;
	FName NombreHoja;
	FName NombreHumedad;
	FName NombreCubierta;
	FName NombreAlbedoCubierta;
	FName NombreRugosidadCubierta;
	FName NombreOscurecimientoMojado;

	namespace
	{
		// Sets the name first and then logs it with a prefix, for example "nombre Madera".
		void Nombre(FName& Destino, const char* Texto)
		{
			Destino = FName(Texto);
			FRegistroDeArranque::Anotar(FString("nombre ") + Texto);
		}

		// A template because it works on any type that offers Registrar, AsVariable and GetName.
		template <typename T> void Variable(T& V)
		{
			V.Registrar();
			// The check comes after Registrar and looks at its outcome: a variable for which
			// AsVariable yields nothing leaves no log entry.
			if (V.AsVariable()) FRegistroDeArranque::Anotar(FString("variable ") + V.GetName());
		}
	}

	void RegistrarConsolaDeMulvoWorld()
	{
		using namespace consola;
		// Body and vegetation switches, with the vegetation meshes' slot names.
		Variable(CVarPersonaBrazos);
		// The text is the key by which a name is matched, so it must stay the same as the slot
		// name used by the meshes.
		Nombre(NombreMadera, "Madera");
		Nombre(NombreHoja, "Hoja");
		Variable(CVarVegetacionRealEspecies);
		Variable(CVarModelosReales);
		Variable(CVarPasos);
		Variable(CVarPersonasReales);
		Variable(CVarPosturaHuesos);
		Variable(CVarVegetacionRealVariantes);
		Variable(CVarVegetacionReal);
		Variable(CVarVehiculosFab);
		Variable(CVarVehiculosReales);
		Variable(CVarVehiculosVivos);
		Variable(CVarMirada);
		Variable(CVarSenalizacionVial);
		Variable(CVarSonidoDeTrenes);
		Variable(CVarTraficoAereo);
		Variable(CVarMiranSiempre);
		Variable(CVarRotulos);
		Variable(CVarSenalizacion);
		// The ground material's weather parameters come just before the real-texture switches.
		Nombre(NombreHumedad, "Humedad");
		Nombre(NombreCubierta, "Cubierta");
		Nombre(NombreAlbedoCubierta, "AlbedoCubierta");
		Nombre(NombreRugosidadCubierta, "RugosidadCubierta");
		Nombre(NombreOscurecimientoMojado, "OscurecimientoMojado");
		// What is handed over is a factory, and each call of it builds a new FDefaultModuleImpl
		// owned by the caller.
		FModuleManager::Get().RegistrarModulo("MulvoWorld", [] { return std::make_unique<FDefaultModuleImpl>(); });
		// Logged by hand because the module goes through neither helper; the entry falls between
		// the weather names and CVarTerrenoReal.
		FRegistroDeArranque::Anotar("modulo MulvoWorld");
		Variable(CVarTerrenoReal);
		Variable(CVarTexturasReales);
		// The game mode's variables.
		Variable(CVarAgua);
		Variable(CVarCamaraDelViaje);
		Variable(CVarCogerLineaAuto);
		Variable(CVarConducirTren);
		Variable(CVarDemo);
		Variable(CVarExposicionMinima);
		Variable(CVarHumedad);
		Variable(CVarNieve);
		Variable(CVarNubes);
		Variable(CVarSmokeFotogramas);
		Variable(CVarSoloMercancias);
		Variable(CVarTemperatura);
		Variable(CVarTiempoDelDia);
		Variable(CVarVelocidadDelDia);
		Variable(CVarVisibilidad);
		// Commands, one table per subsystem.
		RegistrarTabla(ComandosDeConsola());
		RegistrarTabla(ComandosDeLaLista());
		RegistrarTabla(ComandosSinEfecto());
		RegistrarTabla(ComandosDelModoDeJuego());
		RegistrarTabla(ComandosDeActores());
		RegistrarTabla(ComandosDeAvisos());
		RegistrarTabla(ComandosDeRedVial());
		RegistrarTabla(ComandosDeUrbanismo());
		RegistrarTabla(ComandosDeInspeccion());
		RegistrarTabla(ComandosDeAviones());
		RegistrarTabla(ComandosDeHelicopteros());
		RegistrarTabla(ComandosDeVuelo());
		RegistrarTabla(ComandosDelAeroclub());
		RegistrarTabla(ComandosDelJugador());
		RegistrarTabla(ComandosDeManos());
		RegistrarTabla(ComandosDePaneles());
		RegistrarTabla(ComandosDelTiempo());
		RegistrarTabla(ComandosDeCitas());
		RegistrarTabla(ComandosDelCoche());
		RegistrarTabla(ComandosDeEnergia());
		RegistrarTabla(ComandosDelMenu());
		RegistrarTabla(ComandosDelImperio());
		RegistrarTabla(ComandosDeEmpresa());
		RegistrarTabla(ComandosDeLocales());
		RegistrarTabla(ComandosDeVia());
		RegistrarTabla(ComandosDeAgencia());
		RegistrarTabla(ComandosDeVida());
		RegistrarTabla(ComandosDeFincas());
		RegistrarTabla(ComandosDeMaquina());
		RegistrarTabla(ComandosDeEnganche());
		RegistrarTabla(ComandosDeCosecha());
		RegistrarTabla(ComandosDeLaCarta());
	}
}
