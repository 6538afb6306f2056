#include "Platform/Tasks.h"

#include "Platform/Procesadores.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace
{
#if defined(__linux__)
	// How far below the game thread (in nice steps) the workers run: about a third of its weight.
	constexpr int PasosPorDebajoDelJuego = 5;
#endif

	// The queue a waiting thread can take its job back from.
	struct FColaDeTareas
	{
		virtual bool Adelantar(const std::shared_ptr<UE::Tasks::FTask::FEstado>& E) = 0;

	protected:
		~FColaDeTareas() = default;
	};
}

struct UE::Tasks::FTask::FEstado
{
	std::mutex Cerrojo;
	std::condition_variable Listo;
	// Set under the lock (for Wait) and read without it: asking whether a job is done never waits for
	// a worker, which may be put aside by the system in the middle of its few instructions under the lock.
	std::atomic<bool> bHecho{false};
	FColaDeTareas* Pool = nullptr; // the pool whose queue holds it, none when run inline
};

struct FPoolDeTareas::FImpl final : FColaDeTareas
{
	std::mutex Cerrojo;
	// One token for each queued job (and one for each worker at shutdown). A launch only adds a token,
	// which never waits: signalling a condition variable can hold the game thread until a woken
	// worker, queued behind other processes on a busy machine, gets to run.
	std::counting_semaphore<> HayTrabajo{0};
	std::condition_variable TodoHecho;
	using FTrabajo = std::pair<std::function<void()>, std::shared_ptr<UE::Tasks::FTask::FEstado>>;
	std::deque<FTrabajo> Cola;
	// Jobs launched and not in the queue yet, newest first. A launch pushes here without the lock: a
	// worker runs a few steps below the game thread, and one put aside while it held the lock held
	// the game thread's launch for as long (tens of milliseconds on a busy machine). The workers
	// move them to the queue, in launch order, under the lock.
	struct FEntrante
	{
		FTrabajo Trabajo;
		FEntrante* Siguiente = nullptr;
	};
	std::atomic<FEntrante*> Entrantes{nullptr};
	std::vector<std::thread> Hilos;
	std::atomic<bool> bArrancado{false};
	std::atomic<int32> Pendientes{0}; // queued or running; back to 0 only under the lock
	bool bSalir = false;
	std::atomic<bool> bEnLinea{false};

	void Entrar(FTrabajo T)
	{
		FEntrante* N = new FEntrante{std::move(T), Entrantes.load(std::memory_order_relaxed)};
		while (!Entrantes.compare_exchange_weak(N->Siguiente, N, std::memory_order_release, std::memory_order_relaxed)) {}
	}

	// Under the lock: the launched jobs to the end of the queue, oldest first.
	void RecogerEntrantes()
	{
		FEntrante* L = Entrantes.exchange(nullptr, std::memory_order_acquire);
		const size_t Antes = Cola.size();
		for (; L; )
		{
			FEntrante* Siguiente = L->Siguiente;
			Cola.push_back(std::move(L->Trabajo));
			delete L;
			L = Siguiente;
		}
		std::reverse(Cola.begin() + std::ptrdiff_t(Antes), Cola.end());
	}

	std::mutex CerrojoJuego;
	std::vector<std::function<void()>> ColaDelJuego;

	void Arrancar()
	{
		if (!Hilos.empty()) return;
		const unsigned N = std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1;
		for (unsigned I = 0; I < N; ++I) Hilos.emplace_back([this] { Bucle(); });
	}

	void Bucle()
	{
#if defined(__linux__)
		// Background work: a worker woken by a launch never preempts the thread that launched it
		// (the game thread in the middle of its frame), and a few steps below the thread that made it,
		// so that with more workers busy than processors free the game thread still runs its frame whole
		// instead of taking turns with them (a turn lost is several milliseconds of frame).
		sched_param Parametros{};
		Parametros.sched_priority = 0;
		pthread_setschedparam(pthread_self(), SCHED_BATCH, &Parametros);
		const id_t Hilo = id_t(syscall(SYS_gettid));
		errno = 0;
		const int Actual = getpriority(PRIO_PROCESS, Hilo);
		if (errno == 0) setpriority(PRIO_PROCESS, Hilo, std::min(Actual + PasosPorDebajoDelJuego, 19));
#endif
		for (;;)
		{
			std::pair<std::function<void()>, std::shared_ptr<UE::Tasks::FTask::FEstado>> T;
			HayTrabajo.acquire();
			{
				std::unique_lock<std::mutex> G(Cerrojo);
				RecogerEntrantes();
				if (Cola.empty())
				{
					if (bSalir) return;
					continue;
				}
				T = std::move(Cola.front());
				Cola.pop_front();
			}
			T.first();
			Terminar(*T.second);
		}
	}

	// Runs the job on the calling thread when it is still queued; false when a worker has it.
	// The token it leaves in the semaphore wakes a worker that finds the queue short by one.
	bool Adelantar(const std::shared_ptr<UE::Tasks::FTask::FEstado>& E) override
	{
		std::function<void()> Trabajo;
		{
			std::lock_guard<std::mutex> G(Cerrojo);
			RecogerEntrantes();
			const auto It = std::find_if(Cola.begin(), Cola.end(), [&E](const auto& Entrada) { return Entrada.second == E; });
			if (It == Cola.end()) return false;
			Trabajo = std::move(It->first);
			Cola.erase(It);
		}
		Trabajo();
		Terminar(*E);
		return true;
	}

	void Terminar(UE::Tasks::FTask::FEstado& E)
	{
		{
			std::lock_guard<std::mutex> G(E.Cerrojo);
			E.bHecho.store(true, std::memory_order_release);
		}
		E.Listo.notify_all();
		std::lock_guard<std::mutex> G(Cerrojo);
		if (Pendientes.fetch_sub(1) == 1) TodoHecho.notify_all();
	}
};

FPoolDeTareas::FPoolDeTareas() : Impl(new FImpl) {}

FPoolDeTareas::~FPoolDeTareas()
{
	{
		std::lock_guard<std::mutex> G(Impl->Cerrojo);
		Impl->bSalir = true;
	}
	Impl->HayTrabajo.release(std::ptrdiff_t(Impl->Hilos.size()));
	for (auto& H : Impl->Hilos) H.join();
	delete Impl;
}

namespace
{
	// Set as the program starts, on the thread that starts it.
	const std::thread::id HiloPrincipal = std::this_thread::get_id();
}

bool EnElHiloPrincipal() { return std::this_thread::get_id() == HiloPrincipal; }

FPoolDeTareas& FPoolDeTareas::Get()
{
	static FPoolDeTareas P;
	return P;
}

void FPoolDeTareas::SetEnLinea(bool bEnLinea) { Impl->bEnLinea = bEnLinea; }
bool FPoolDeTareas::EnLinea() const { return Impl->bEnLinea; }

void FPoolDeTareas::EsperarTodas()
{
	std::unique_lock<std::mutex> G(Impl->Cerrojo);
	Impl->TodoHecho.wait(G, [this] { return Impl->Pendientes.load() == 0; });
}

int32 FPoolDeTareas::EnCurso() const
{
	return Impl->Pendientes.load();
}

int32 FPoolDeTareas::NumHilos() const
{
	std::lock_guard<std::mutex> G(Impl->Cerrojo);
	return int32(Impl->Hilos.size());
}

void FPoolDeTareas::EncolarEnHiloDeJuego(std::function<void()> Trabajo)
{
	std::lock_guard<std::mutex> G(Impl->CerrojoJuego);
	Impl->ColaDelJuego.push_back(std::move(Trabajo));
}

void FPoolDeTareas::EjecutarColaDelHiloDeJuego()
{
	// In the order posted, for about 2 ms a frame: what is left (several towns' results arriving
	// together) waits for the next frames instead of stalling this one. At least one job runs, unless
	// a worker is posting one just then.
	const auto Inicio = std::chrono::steady_clock::now();
	for (bool bPrimero = true;; bPrimero = false)
	{
		std::function<void()> T;
		{
			// Held by a worker posting, the queue waits for the next frame: a worker put aside by the
			// system while it held the lock would hold this frame as long.
			std::unique_lock<std::mutex> G(Impl->CerrojoJuego, std::try_to_lock);
			if (!G.owns_lock() || Impl->ColaDelJuego.empty()) return;
			if (!bPrimero && std::chrono::steady_clock::now() - Inicio > std::chrono::milliseconds(2)) return;
			T = std::move(Impl->ColaDelJuego.front());
			Impl->ColaDelJuego.erase(Impl->ColaDelJuego.begin());
		}
		T();
	}
}

namespace UE::Tasks
{
	bool FTask::IsCompleted() const
	{
		return !Estado || Estado->bHecho.load(std::memory_order_acquire);
	}

	void FTask::Wait() const
	{
		if (!Estado) return;
		// A job no worker has taken yet is taken off the queue and run here: waiting for it can
		// then never take longer than doing it, however busy the workers or the machine are.
		if (Estado->Pool && Estado->Pool->Adelantar(Estado)) return;
		std::unique_lock<std::mutex> G(Estado->Cerrojo);
		Estado->Listo.wait(G, [this] { return Estado->bHecho.load(); });
	}

	FTask Launch(const char*, std::function<void()> Trabajo)
	{
		auto E = std::make_shared<FTask::FEstado>();
		FPoolDeTareas::FImpl& P = *FPoolDeTareas::Get().Impl;
		if (P.bEnLinea)
		{
			Trabajo();
			E->bHecho = true;
			return FTask(E);
		}
		if (!P.bArrancado.load(std::memory_order_acquire))
		{
			std::lock_guard<std::mutex> G(P.Cerrojo);
			P.Arrancar();
			P.bArrancado.store(true, std::memory_order_release);
		}
		E->Pool = &P;
		++P.Pendientes;
		P.Entrar({std::move(Trabajo), E});
		P.HayTrabajo.release();
		return FTask(E);
	}
}

void ParallelFor(int32 N, const std::function<void(int32)>& Cuerpo)
{
	if (N <= 0) return;
	// Helpers that start late find nothing left to take and never touch the caller's body.
	struct FReparto
	{
		std::atomic<int32> Siguiente{0}, Hechos{0};
		int32 N = 0;
		const std::function<void(int32)>* Cuerpo = nullptr;
		std::mutex Cerrojo;
		std::condition_variable Listo;
	};
	auto R = std::make_shared<FReparto>();
	R->N = N;
	R->Cuerpo = &Cuerpo;
	auto Trabajar = [R] {
		for (int32 I = R->Siguiente.fetch_add(1); I < R->N; I = R->Siguiente.fetch_add(1))
		{
			(*R->Cuerpo)(I);
			if (R->Hechos.fetch_add(1) + 1 == R->N)
			{
				std::lock_guard<std::mutex> G(R->Cerrojo);
				R->Listo.notify_all();
			}
		}
	};
	// Helpers for the processors the machine's other processes leave free, the caller's own among them:
	// on a busy machine a helper queued behind them, or put aside with an index in hand, holds the caller
	// until it runs, where the caller alone would have gone on. Which thread does an index never changes
	// what it writes.
	FPoolDeTareas& Pool = FPoolDeTareas::Get();
	if (!Pool.EnLinea())
	{
		const int32 Ayudantes = std::min({N - 1, 7, FProcesadores::LibresAlMenos(1) - 1});
		for (int32 K = 0; K < Ayudantes; ++K) UE::Tasks::Launch("ParallelFor", Trabajar);
	}
	Trabajar();
	std::unique_lock<std::mutex> G(R->Cerrojo);
	R->Listo.wait(G, [&] { return R->Hechos.load() == N; });
}
