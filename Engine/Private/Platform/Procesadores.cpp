#include "Platform/Procesadores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <unistd.h>
#endif

namespace
{
	// The last reading of the usable processors' busy time and this process's CPU time, in clock ticks.
	struct FLectura
	{
		double Ocupado = 0, Propio = 0;
		std::chrono::steady_clock::time_point Cuando;
		bool bValida = false;
	};

#if defined(__linux__)
	bool Leer(FLectura& L)
	{
		cpu_set_t Mascara;
		CPU_ZERO(&Mascara);
		const bool bMascara = sched_getaffinity(0, sizeof(Mascara), &Mascara) == 0;
		std::FILE* F = std::fopen("/proc/stat", "r");
		if (!F) return false;
		char Linea[512];
		double Ocupado = 0;
		bool bAlguna = false;
		while (std::fgets(Linea, sizeof(Linea), F))
		{
			// "cpuN user nice system idle iowait irq softirq steal ...": the processors one by one.
			if (std::strncmp(Linea, "cpu", 3) != 0) break;
			int N = -1;
			unsigned long long V[8] = {};
			if (std::sscanf(Linea, "cpu%d %llu %llu %llu %llu %llu %llu %llu %llu", &N, &V[0], &V[1], &V[2], &V[3], &V[4], &V[5], &V[6], &V[7]) < 5)
				continue;
			if (N < 0 || (bMascara && (N >= CPU_SETSIZE || !CPU_ISSET(N, &Mascara)))) continue;
			// Busy: all but idle and waiting for the disk; time stolen by the host is not ours either.
			Ocupado += double(V[0] + V[1] + V[2] + V[5] + V[6] + V[7]);
			bAlguna = true;
		}
		std::fclose(F);
		F = std::fopen("/proc/self/stat", "r");
		if (!F) return false;
		char Estado[1024];
		const size_t Leidos = std::fread(Estado, 1, sizeof(Estado) - 1, F);
		std::fclose(F);
		Estado[Leidos] = 0;
		// After the command's closing parenthesis: the state is field 3, utime and stime fields 14 and 15.
		const char* P = std::strrchr(Estado, ')');
		unsigned long long Usuario = 0, Sistema = 0;
		if (!P || std::sscanf(P + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &Usuario, &Sistema) != 2 || !bAlguna) return false;
		L.Ocupado = Ocupado;
		L.Propio = double(Usuario + Sistema);
		L.Cuando = std::chrono::steady_clock::now();
		L.bValida = true;
		return true;
	}
#else
	bool Leer(FLectura&) { return false; }
#endif

	std::mutex Cerrojo;
	FLectura Anterior;
	std::atomic<double> Ultimo{-1.0};

	// The first reading as the program starts, so that the first measure covers its start-up.
	[[maybe_unused]] const bool bLeidoAlArrancar = [] {
		std::lock_guard<std::mutex> G(Cerrojo);
		return Leer(Anterior);
	}();
}

int32 FProcesadores::Usables()
{
#if defined(__linux__)
	cpu_set_t Mascara;
	CPU_ZERO(&Mascara);
	if (sched_getaffinity(0, sizeof(Mascara), &Mascara) == 0) return std::max(1, CPU_COUNT(&Mascara));
	return int32(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
#else
	return 1;
#endif
}

namespace
{
	// A new reading against the last; the caller holds the lock. Under a tick's worth since the last,
	// the counts say nothing yet: the last figure, or all of them free.
	double Medir(int32 N, double Antes)
	{
		FLectura L;
		if (!Leer(L)) return double(N);
		double Libre = double(N);
		const double Segundos = std::chrono::duration<double>(L.Cuando - Anterior.Cuando).count();
#if defined(__linux__)
		const double Tics = double(sysconf(_SC_CLK_TCK)) * Segundos;
#else
		const double Tics = 100.0 * Segundos;
#endif
		if (Anterior.bValida && Tics >= 1.0)
		{
			const double Otros = std::max(0.0, (L.Ocupado - Anterior.Ocupado) - (L.Propio - Anterior.Propio)) / Tics;
			Libre = std::clamp(double(N) - Otros, 0.0, double(N));
		}
		else if (Antes >= 0)
			Libre = std::min(Antes, double(N));
		if (!Anterior.bValida || Tics >= 1.0) Anterior = L;
		Ultimo.store(Libre, std::memory_order_relaxed);
		return Libre;
	}
}

double FProcesadores::Libres()
{
	const int32 N = Usables();
	std::unique_lock<std::mutex> G(Cerrojo, std::try_to_lock);
	const double Antes = Ultimo.load(std::memory_order_relaxed);
	if (!G.owns_lock()) return Antes >= 0 ? std::min(Antes, double(N)) : double(N);
	const auto Ahora = std::chrono::steady_clock::now();
	if (Antes >= 0 && Anterior.bValida && Ahora - Anterior.Cuando < std::chrono::milliseconds(250)) return std::min(Antes, double(N));
	return Medir(N, Antes);
}

double FProcesadores::LibresMedidos(double Segundos)
{
	const int32 N = Usables();
	std::lock_guard<std::mutex> G(Cerrojo);
	const auto Lapso = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(Segundos));
	// A last reading long ago would mix what the machine did then into the figure: a new one, and the whole span.
	if (!Anterior.bValida || std::chrono::steady_clock::now() - Anterior.Cuando > 2 * Lapso)
	{
		Leer(Anterior);
		std::this_thread::sleep_for(Lapso);
	}
	else
		std::this_thread::sleep_until(Anterior.Cuando + Lapso);
	return Medir(N, Ultimo.load(std::memory_order_relaxed));
}

int32 FProcesadores::LibresAlMenos(int32 Minimo)
{
	const int32 N = Usables();
	return std::clamp(int32(std::lround(Libres())), std::min(Minimo, N), N);
}
