// While it lives, the first thread's heap grows in long stretches that another thread faults in: the
// allocations that then take a stretch touch their pages without faulting them in themselves.
#include "Platform/Memoria.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>
#if defined(__GLIBC__) && defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

TEST(PaginasPorDelante, TheHeapsNewStretchIsFaultedInAheadOfTheAllocationsThatTakeIt)
{
#if defined(__GLIBC__) && defined(__linux__)
	const auto Faltas = [] {
		rusage U{};
		getrusage(RUSAGE_THREAD, &U);
		return int64(U.ru_minflt);
	};
	constexpr size_t Bloque = 64 << 10; // under the allocator's threshold: from the heap, not a mapping of its own
	constexpr int64 Tramo = int64(32) << 20;
	std::vector<void*> Bloques;
	const auto Tomar = [&] {
		void* P = std::malloc(Bloque);
		std::memset(P, 1, Bloque);
		Bloques.push_back(P);
	};
	{
		FMemoriaDelProceso::FPaginasPorDelante Paginas(Tramo);
		// Until the heap grows (what it held free comes first), then until the thread has faulted the stretch in.
		const void* Fin = sbrk(0);
		while (sbrk(0) == Fin && Bloques.size() < 4096) Tomar();
		ASSERT_NE(sbrk(0), Fin) << "the heap never grew";
		const auto Hasta = std::chrono::steady_clock::now() + std::chrono::seconds(5);
		while (Paginas.Hechas() < Tramo / 2 && std::chrono::steady_clock::now() < Hasta) std::this_thread::sleep_for(std::chrono::milliseconds(1));
		ASSERT_GE(Paginas.Hechas(), Tramo / 2);
		// A quarter of the stretch, written: a page in ten faulted in here would be the thread falling behind.
		const int64 Antes = Faltas();
		for (int64 Hecho = 0; Hecho < Tramo / 4; Hecho += Bloque) Tomar();
		EXPECT_LT(Faltas() - Antes, Tramo / 4 / 4096 / 10);
	}
	for (void* P : Bloques) std::free(P);
#else
	GTEST_SKIP() << "the heap's growth is read from the system on Linux with glibc only";
#endif
}
