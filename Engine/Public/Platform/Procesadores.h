#pragma once
// The processors this process may run on, and how many of them the rest of the machine leaves it.
#include "CoreMinimal.h"

namespace FProcesadores
{
	// The processors of this process's mask (taskset, a container's share), at least 1.
	int32 Usables();

	// The usable processors that the machine's other processes left idle, in processors (0 to
	// Usables()): over the time since the last measure (the first measures from the program's start),
	// the usable processors' busy time that was not this process's, taken from the usable ones. This
	// process's own work (its threads, the rasteriser's) counts as free: it is what the figure shares out.
	// Called again within a quarter of a second, it gives the last figure without measuring; called from
	// several threads at once, the others get the last figure too. Where the system does not say, Usables().
	double Libres();

	// Libres() measured now, over the last Segundos to twice that (waiting out the rest): for a choice made
	// once, which the last quarter second's figure, a few milliseconds' or the whole run's would make at random.
	double LibresMedidos(double Segundos);

	// Libres() rounded to whole processors, at least Minimo and at most Usables().
	int32 LibresAlMenos(int32 Minimo);
}
