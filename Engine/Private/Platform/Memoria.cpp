#include "Platform/Memoria.h"

#include "Platform/Tasks.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace
{
	int64 CampoDeEstado(const char* Campo)
	{
		std::FILE* F = std::fopen("/proc/self/status", "r");
		if (!F) return 0;
		char Linea[256];
		int64 Kib = 0;
		const size_t N = std::strlen(Campo);
		while (std::fgets(Linea, sizeof Linea, F))
			if (std::strncmp(Linea, Campo, N) == 0 && Linea[N] == ':')
			{
				Kib = std::atoll(Linea + N + 1);
				break;
			}
		std::fclose(F);
		return Kib * 1024;
	}

	// The value of Atributo="..." in the first element of Texto that starts with Elemento.
	int64 Atributo(const char* Texto, const char* Elemento, const char* Atributo)
	{
		const char* E = std::strstr(Texto, Elemento);
		const char* A = E ? std::strstr(E, Atributo) : nullptr;
		return A ? std::atoll(A + std::strlen(Atributo)) : 0;
	}
}

namespace FMemoriaDelProceso
{
	int64 Residente() { return CampoDeEstado("VmRSS"); }
	int64 PicoResidente() { return CampoDeEstado("VmHWM"); }

	void DevolverLoGrandeAlLiberar()
	{
#if defined(__GLIBC__)
		// Fixed values also stop the allocator raising them as it frees large blocks (to 32 MiB).
		constexpr int Grande = 256 * 1024;
		mallopt(M_MMAP_THRESHOLD, Grande);
		mallopt(M_TRIM_THRESHOLD, Grande);
#endif
	}

	FMonton Monton()
	{
		FMonton M;
#if defined(__GLIBC__)
		// The allocator's report lists each heap, then the totals over all of them after the last.
		char* Texto = nullptr;
		size_t Largo = 0;
		std::FILE* F = open_memstream(&Texto, &Largo);
		if (!F) return M;
		malloc_info(0, F);
		std::fclose(F);
		const char* Fin = Texto;
		for (const char* P = Texto; (P = std::strstr(P, "</heap>")); P += 7) Fin = P;
		// Free: the small chunks kept for reuse and the rest (the top of each heap among them).
		const int64 Libre = Atributo(Fin, "<total type=\"fast\"", "size=\"") + Atributo(Fin, "<total type=\"rest\"", "size=\"");
		const int64 Sistema = Atributo(Fin, "<system type=\"current\"", "size=\"");
		const int64 Mapeado = Atributo(Fin, "<total type=\"mmap\"", "size=\"");
		std::free(Texto);
		M.Libre = Libre;
		M.EnUso = Sistema - Libre + Mapeado;
#endif
		return M;
	}

	void DevolverLoLibre(bool bAqui)
	{
		(void)bAqui;
#if defined(__GLIBC__)
		// Pages given back are faulted in again when used: only once the resident memory has risen over
		// what the last hand-back left, 64 MiB and not more often than every ten seconds on a worker. On
		// the calling thread it is a wait already taken (a jump): 128 MiB, however soon after the last,
		// else a run of jumps seconds apart held hundreds of MiB of freed pages between two hand-backs.
		static std::atomic<bool> bEnCurso{false};
		static std::atomic<int64> UltimaVez{INT64_MIN / 2}, Dejado{0};
		const int64 Ahora = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
		if ((!bAqui && Ahora - UltimaVez.load() < 10000) || bEnCurso.load()) return;
		if (Residente() < Dejado.load() + (int64(bAqui ? 128 : 64) << 20) || bEnCurso.exchange(true)) return;
		UltimaVez = Ahora;
		const auto Devolver = [] {
			DevolverLoLibreYa();
			Dejado = Residente();
			bEnCurso = false;
		};
		if (bAqui) Devolver();
		else UE::Tasks::Launch("DevolverLoLibre", Devolver);
#endif
	}

	void DevolverLoLibreYa()
	{
#if defined(__GLIBC__)
		malloc_trim(0);
#endif
	}

	struct FPaginasPorDelante::FImpl
	{
		std::atomic<bool> bParar{false};
		std::atomic<int64> Hechas{0};
		std::thread Hilo;
	};

	FPaginasPorDelante::FPaginasPorDelante(int64 Bytes) : Impl(std::make_unique<FImpl>())
	{
#if defined(__GLIBC__) && defined(__linux__)
#ifndef MADV_POPULATE_WRITE
		constexpr int MADV_POPULATE_WRITE = 23; // Linux 5.14
#endif
		if (Bytes <= 0) return;
		// The heap's end as the kernel has it, to its page's end (it need not be on a page's start). What lies
		// below it now is in use or given back; read here, before the caller's next allocation grows it.
		const uintptr_t Pagina = uintptr_t(sysconf(_SC_PAGESIZE));
		const auto FinDelMonton = [Pagina] { return (uintptr_t(syscall(SYS_brk, 0)) + Pagina - 1) & ~(Pagina - 1); };
		const uintptr_t Desde = FinDelMonton();
		mallopt(M_TOP_PAD, int(std::min<int64>(Bytes, 1 << 30)));
		Impl->Hilo = std::thread([I = Impl.get(), FinDelMonton, Desde] {
			uintptr_t Hasta = Desde;
			while (!I->bParar.load(std::memory_order_relaxed))
			{
				const uintptr_t Fin = FinDelMonton();
				if (Fin <= Hasta)
				{
					Hasta = Fin; // trimmed back meanwhile, if less
					std::this_thread::sleep_for(std::chrono::microseconds(200));
					continue;
				}
				// Faulted in writable as a write would, the contents untouched: the allocator may be handing the
				// same pages out meanwhile. A MiB at a time, from the bottom, where the allocations come first.
				constexpr uintptr_t Pieza = 1 << 20;
				for (uintptr_t A = Hasta; A < Fin && !I->bParar.load(std::memory_order_relaxed); A += Pieza)
				{
					const uintptr_t N = std::min(Pieza, Fin - A);
					if (madvise(reinterpret_cast<void*>(A), N, MADV_POPULATE_WRITE) != 0 && errno == EINVAL) return; // not on this kernel
					I->Hechas += int64(N);
				}
				Hasta = Fin;
			}
		});
#else
		(void)Bytes;
#endif
	}

	FPaginasPorDelante::~FPaginasPorDelante()
	{
		if (!Impl->Hilo.joinable()) return;
		Impl->bParar = true;
		Impl->Hilo.join();
#if defined(__GLIBC__)
		mallopt(M_TOP_PAD, 128 * 1024); // the allocator's own
#endif
	}

	int64 FPaginasPorDelante::Hechas() const { return Impl->Hechas.load(); }
}
