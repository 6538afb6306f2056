#pragma once
// Clocks. In a deterministic run every clock is virtual: the runner advances it
// by the frame step, and each read of the performance counter moves it on by a
// small fixed amount, so that work budgets measured in milliseconds do the same
// work on any machine.
#include "CoreMinimal.h"

struct FPlatformTime
{
	static double Seconds();
	static uint64 Cycles64();
	static uint32 Cycles() { return uint32(Cycles64()); }
	static double GetSecondsPerCycle64();
	static double GetSecondsPerCycle() { return GetSecondsPerCycle64(); }
	static double ToMilliseconds64(uint64 Ciclos) { return double(Ciclos) * GetSecondsPerCycle64() * 1000.0; }
	static double ToSeconds64(uint64 Ciclos) { return double(Ciclos) * GetSecondsPerCycle64(); }
};

namespace FRelojDePlataforma
{
	// Switches to the virtual clock, starting at Inicio seconds; each read advances it by PasoPorLectura.
	void UsarVirtual(double Inicio = 0.0, double PasoPorLectura = 20e-6);
	void UsarReal();
	bool EsVirtual();
	void AvanzarVirtual(double Segundos);
}

// Local date and time (the wall clock, or the virtual one in a deterministic run).
struct FDateTime
{
	int32 Ano = 1970, Mes = 1, Dia = 1, Hora = 0, Minuto = 0, Segundo = 0;
	int32 Fraccion = 0; // 100 ns units within the second, so two readings in one second differ
	static FDateTime Now();
	static FDateTime UtcNow();
	int64 GetTicks() const; // 100 ns units since 0001-01-01, the fraction included
	FString ToString(const char* Formato) const; // %d %m %Y %H %M %S
	// Base date of the virtual clock; a deterministic run fixes it from its seed.
	static void FijarBaseVirtual(const FDateTime& Base);
};
