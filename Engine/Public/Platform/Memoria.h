#pragma once
// The process's memory as the system sees it.
#include "CoreMinimal.h"

#include <memory>

namespace FMemoriaDelProceso
{
	// The resident memory (VmRSS) and its peak (VmHWM) in bytes; 0 where the system does not say.
	int64 Residente();
	int64 PicoResidente();
	// The bytes the allocator has handed out and not had back, over every thread's heap (the live
	// data, whatever of it is resident), and the bytes it holds free; 0 where the allocator does not say.
	struct FMonton { int64 EnUso = 0, Libre = 0; };
	FMonton Monton();

	// Hands the free pages the allocator keeps in every thread's heap back to the system, on a pool
	// worker, at most one at a time, once in ten seconds, when the resident memory has grown 64 MiB
	// since the last. The pool's threads each allocate in a
	// heap of their own; what a dropped cell held is freed there in pieces of every size and stays
	// resident unless given back, so a trip over new ground kept growing though its live data did not.
	// While the allocator gives the pages back it holds each heap in turn, the game thread's too: any
	// allocation there waits for it, up to a tenth of a second in a large heap. The caller is a frame
	// that waits anyway (a full streaming pass: the start, a jump); bAqui gives them back on the calling
	// thread, before it returns, so that no later frame waits for it, without the ten seconds and once
	// the resident memory rose 128 MiB: each jump of a run of them gives back what those before left.
	void DevolverLoLibre(bool bAqui);
	// The same hand-back now, on the calling thread, whatever the last one and the memory's growth: for a
	// stretch whose peak matters more than the pages faulted in again (a run's last picture and its run-up).
	void DevolverLoLibreYa();

	// From now on, blocks of 256 KiB or more come straight from the system and go back to it as they are
	// freed, and so does a heap's free top over that size: for a last stretch whose peak matters more
	// than the speed of its allocations (a run's final picture, whose meshes are laid out and let go in
	// the workers' heaps while the driver's copies grow in the game thread's).
	void DevolverLoGrandeAlLiberar();

	// While it lives, the heap the program's first thread allocates in (the game thread's) grows by at
	// least Bytes at a time, and a thread of its own faults each new stretch in as it appears, ahead of
	// the allocations that take it: for a stretch that allocates a great deal on that thread and whose
	// speed matters (a run's final picture, where the driver's allocations would each fault their pages in
	// on it). Up to Bytes more of that heap stay resident meanwhile. Nothing where the system cannot say.
	class FPaginasPorDelante
	{
	public:
		explicit FPaginasPorDelante(int64 Bytes);
		~FPaginasPorDelante();
		FPaginasPorDelante(const FPaginasPorDelante&) = delete;
		FPaginasPorDelante& operator=(const FPaginasPorDelante&) = delete;
		int64 Hechas() const; // bytes faulted in so far

	private:
		struct FImpl;
		std::unique_ptr<FImpl> Impl;
	};
}
