/*
 * Makes 128-bit identifiers: repeatable ones from the run's seed and a counter while the platform
 * clock is virtual, random ones otherwise.
 */
#include "Misc/Guid.h"

#include "Objects/Registry.h"
#include "Platform/Time.h"

#include <atomic>
#include <random>

namespace
{
	uint64 Mezclar(uint64 Z)
	{
		Z += 0x9e3779b97f4a7c15ULL;
		Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ULL;
		Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebULL;
		return Z ^ (Z >> 31);
	}
	std::atomic<uint64> GContador{0};
}

FGuid FGuid::NewGuid()
{
	uint64 Alto = 0, Bajo = 0;
	if (FRelojDePlataforma::EsVirtual())
	{
		const uint64 N = GContador.fetch_add(1);
		// The call with N = 3 mixes 6 and 7, so its halves start from different numbers.
		Alto = Mezclar(FApp::GetSemillaDeEjecucion() ^ Mezclar(2 * N));
		Bajo = Mezclar(FApp::GetSemillaDeEjecucion() ^ Mezclar(2 * N + 1));
	}
	else
	{
		std::random_device R;
		Alto = (uint64(R()) << 32) | R();
		Bajo = (uint64(R()) << 32) | R();
	}
	return {uint32(Alto >> 32), uint32(Alto), uint32(Bajo >> 32), uint32(Bajo)};
}
