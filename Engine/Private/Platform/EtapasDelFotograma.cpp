/*
 * Measures the wall and CPU time of each named stage of a frame, on the one thread that last
 * called Activar. Indice gives a name its slot, and Entrar and Salir open and close stages in
 * strict nesting. Elapsed time goes to the innermost open stage, so a stage's figure leaves out
 * the stages inside it.
 */
#include "Platform/EtapasDelFotograma.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include <time.h>

namespace
{
	using Reloj = std::chrono::steady_clock;

	struct FEstado
	{
		std::mutex Nombres; // stages may be named from any thread; they are timed on one
		const char* Nombre[FEtapasDelFotograma::Maximo] = {};
		std::atomic<int32> Numero{0};
		std::atomic<bool> Activo{false};
		std::thread::id Hilo;
		double Ms[FEtapasDelFotograma::Maximo] = {};
		double MsCpu[FEtapasDelFotograma::Maximo] = {}; // the timed thread's own CPU time in each
		int64 Piezas[FEtapasDelFotograma::Maximo] = {};
		// The open stages, innermost last, and when the innermost last started or resumed.
		int32 Pila[64] = {};
		int32 Profundidad = 0;
		Reloj::time_point Desde;
		double CpuDesde = 0.0;
	};

	FEstado& Estado()
	{
		static FEstado E;
		return E;
	}

	bool EnSuHilo(const FEstado& E) { return E.Activo.load(std::memory_order_relaxed) && std::this_thread::get_id() == E.Hilo; }

	double MsDesde(Reloj::time_point T0, Reloj::time_point T1) { return std::chrono::duration<double, std::milli>(T1 - T0).count(); }
}

namespace FEtapasDelFotograma
{
	double CpuDelHiloEnMs()
	{
		timespec T{};
		if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T) != 0) return 0.0;
		return double(T.tv_sec) * 1000.0 + double(T.tv_nsec) / 1.0e6;
	}

	void Activar(bool bActivo)
	{
		FEstado& E = Estado();
		// Off during the reset and on again last, once Hilo is set. Names keep their slots, so
		// indices already handed out stay valid.
		E.Activo = false;
		for (int32 I = 0; I < Maximo; ++I) E.Ms[I] = 0.0, E.MsCpu[I] = 0.0, E.Piezas[I] = 0;
		E.Profundidad = 0;
		E.Hilo = std::this_thread::get_id();
		E.Activo = bActivo;
	}

	bool Activo() { return Estado().Activo.load(std::memory_order_relaxed); }

	void EmpezarFotograma()
	{
		FEstado& E = Estado();
		if (!EnSuHilo(E)) return;
		// The counts in Piezas are not cleared here, only in Activar, so they add up over frames.
		// Stages still open stay on the stack and are timed from now on.
		for (int32 I = 0; I < Maximo; ++I) E.Ms[I] = 0.0, E.MsCpu[I] = 0.0;
		E.Desde = Reloj::now();
		E.CpuDesde = CpuDelHiloEnMs();
	}

	int32 Indice(const char* Nombre)
	{
		FEstado& E = Estado();
		std::lock_guard<std::mutex> Cierre(E.Nombres);
		const int32 N = E.Numero.load();
		for (int32 I = 0; I < N; ++I)
			if (std::strcmp(E.Nombre[I], Nombre) == 0) return I;
		// Callers may pass the -1 on: Contar ignores it, and Entrar still pauses the outer stage
		// while the time goes to none.
		if (N >= Maximo) return -1;
		// Only the pointer is kept, so the name must outlive its use here, as a literal does.
		E.Nombre[N] = Nombre;
		// Raised after the name is stored, since Nombre reads without the lock and trusts every
		// slot below Numero.
		E.Numero = N + 1;
		return N;
	}

	int32 Numero() { return Estado().Numero.load(); }
	const char* Nombre(int32 I) { return I >= 0 && I < Numero() ? Estado().Nombre[I] : ""; }
	double Milisegundos(int32 I) { return I >= 0 && I < Maximo ? Estado().Ms[I] : 0.0; }
	double MilisegundosDeCpu(int32 I) { return I >= 0 && I < Maximo ? Estado().MsCpu[I] : 0.0; }
	int64 Cuenta(int32 I) { return I >= 0 && I < Maximo ? Estado().Piezas[I] : 0; }

	void Contar(int32 I, int64 Piezas)
	{
		FEstado& E = Estado();
		if (I >= 0 && I < Maximo && EnSuHilo(E)) E.Piezas[I] += Piezas;
	}

	void Entrar(int32 I)
	{
		FEstado& E = Estado();
		if (!EnSuHilo(E)) return;
		const Reloj::time_point Ahora = Reloj::now();
		const double Cpu = CpuDelHiloEnMs();
		// The stage it interrupts stops counting until this one is over.
		if (E.Profundidad > 0)
		{
			const int32 Abierta = E.Pila[E.Profundidad - 1];
			// With A entered at 0 ms, B at 3, B left at 5 and A at 10, A gets 3 here and 5 in
			// Salir, 8 in all, and B gets 2.
			if (Abierta >= 0) E.Ms[Abierta] += MsDesde(E.Desde, Ahora), E.MsCpu[Abierta] += Cpu - E.CpuDesde;
		}
		if (E.Profundidad < int32(std::size(E.Pila))) E.Pila[E.Profundidad] = I;
		++E.Profundidad;
		E.Desde = Ahora;
		E.CpuDesde = Cpu;
	}

	void Salir()
	{
		FEstado& E = Estado();
		if (!EnSuHilo(E) || E.Profundidad <= 0) return;
		const Reloj::time_point Ahora = Reloj::now();
		const double Cpu = CpuDelHiloEnMs();
		--E.Profundidad;
		if (E.Profundidad < int32(std::size(E.Pila)))
			if (const int32 Cerrada = E.Pila[E.Profundidad]; Cerrada >= 0 && Cerrada < Maximo)
				E.Ms[Cerrada] += MsDesde(E.Desde, Ahora), E.MsCpu[Cerrada] += Cpu - E.CpuDesde;
		E.Desde = Ahora;
		E.CpuDesde = Cpu;
	}
}
