/*
 * Shares the module's console settings as global objects, so that a reader in another source file
 * uses the same variable instead of its own copy. The variables are only declared here, without
 * defaults or help texts, and the weather check at the end condenses six of them into one yes or
 * no.
 */
#pragma once
// The world module's console variables. Readers read them at the moment of use;
// no game code writes them.
#include "Console/DeferredConsoleVariable.h"

namespace mulvo::consola
{
	// The value type is part of the declaration and has to match the definition: a float here
	// holds a fraction such as 0.5, which an int32 cannot.
	extern TDeferredConsoleVariable<float> CVarPersonaBrazos;
	// Being globals of another source file, these have no guaranteed construction order, so a
	// static initialiser elsewhere must not read them.
	extern TDeferredConsoleVariable<int32> CVarVegetacionRealEspecies;
	extern TDeferredConsoleVariable<int32> CVarModelosReales;
	extern TDeferredConsoleVariable<int32> CVarPasos;
	extern TDeferredConsoleVariable<int32> CVarPersonasReales;
	extern TDeferredConsoleVariable<int32> CVarPosturaHuesos;
	extern TDeferredConsoleVariable<int32> CVarVegetacionRealVariantes;
	extern TDeferredConsoleVariable<int32> CVarVegetacionReal;
	extern TDeferredConsoleVariable<int32> CVarVehiculosFab;
	extern TDeferredConsoleVariable<int32> CVarVehiculosReales;
	extern TDeferredConsoleVariable<int32> CVarVehiculosVivos;
	extern TDeferredConsoleVariable<int32> CVarMirada;
	extern TDeferredConsoleVariable<int32> CVarSenalizacionVial;
	extern TDeferredConsoleVariable<int32> CVarSonidoDeTrenes;
	extern TDeferredConsoleVariable<int32> CVarTraficoAereo;
	extern TDeferredConsoleVariable<int32> CVarMiranSiempre;
	extern TDeferredConsoleVariable<int32> CVarRotulos;
	extern TDeferredConsoleVariable<int32> CVarSenalizacion;
	extern TDeferredConsoleVariable<int32> CVarTerrenoReal;
	extern TDeferredConsoleVariable<int32> CVarTexturasReales;
	extern TDeferredConsoleVariable<int32> CVarAgua;
	extern TDeferredConsoleVariable<int32> CVarCamaraDelViaje;
	extern TDeferredConsoleVariable<int32> CVarCogerLineaAuto;
	extern TDeferredConsoleVariable<int32> CVarConducirTren;
	extern TDeferredConsoleVariable<int32> CVarDemo;
	extern TDeferredConsoleVariable<float> CVarExposicionMinima;
	extern TDeferredConsoleVariable<int32> CVarHumedad;
	extern TDeferredConsoleVariable<int32> CVarNieve;
	extern TDeferredConsoleVariable<int32> CVarNubes;
	extern TDeferredConsoleVariable<int32> CVarSmokeFotogramas;
	extern TDeferredConsoleVariable<int32> CVarSoloMercancias;
	extern TDeferredConsoleVariable<int32> CVarTemperatura;
	extern TDeferredConsoleVariable<int32> CVarTiempoDelDia;
	extern TDeferredConsoleVariable<float> CVarVelocidadDelDia;
	// An extern line creates no object: a new variable also needs exactly one definition, or its
	// first use fails at link time.
	extern TDeferredConsoleVariable<int32> CVarVisibilidad;

	// True while the six hand-set weather variables all hold their defaults, so the day's weather may drive them.
	bool TiempoSinTocarAMano();
}
