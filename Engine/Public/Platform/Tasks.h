#pragma once
// Background tasks: a small thread pool and a queue of work for the game thread.
// In a deterministic run the runner waits, at the start of each frame, for every
// task started before it; tests can also run tasks inline, at the call.
#include "CoreMinimal.h"

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>

namespace UE::Tasks
{
	class FTask
	{
	public:
		struct FEstado;
		FTask() = default;
		explicit FTask(std::shared_ptr<FEstado> E) : Estado(std::move(E)) {}
		bool IsValid() const { return Estado != nullptr; }
		bool IsCompleted() const; // an empty task counts as completed
		void Wait() const;

	private:
		std::shared_ptr<FEstado> Estado;
	};

	// Runs the job on a pool thread (or at once when the pool is inline).
	FTask Launch(const char* NombreDeDepuracion, std::function<void()> Trabajo);
}

// Whether the calling thread is the one that started the program, the one that runs the world.
bool EnElHiloPrincipal();

// Runs Cuerpo for every index 0 .. N - 1, once each, on the pool and the calling thread together,
// and returns when all are done; with the pool inline they run here, in order. Each index must
// write only what is its own.
void ParallelFor(int32 N, const std::function<void(int32)>& Cuerpo);

// Frees Valor on a pool thread. What a worker built lives in that worker's heap: freed on the game
// thread it takes that heap's lock, which the worker, put aside on a busy machine while it holds it,
// can keep for milliseconds.
template <typename T>
void LiberarEnUnTrabajador(T&& Valor)
{
	auto P = std::make_shared<std::decay_t<T>>(std::forward<T>(Valor));
	UE::Tasks::Launch("Liberar", [P = std::move(P)]() mutable { P.reset(); });
}

// A result filled by a background job and read by the game thread once Hecho is true.
template <typename T>
struct TResultadoDeFondo
{
	T Valor{};
	std::atomic<bool> Hecho{false};
};

class FPoolDeTareas
{
public:
	static FPoolDeTareas& Get();
	// Inline: every job runs at Launch on the calling thread (tests).
	void SetEnLinea(bool bEnLinea);
	bool EnLinea() const;
	// Blocks until every job launched so far has finished.
	void EsperarTodas();
	int32 EnCurso() const;
	int32 NumHilos() const;

	// Work posted from any thread, run by the game thread at EjecutarColaDelHiloDeJuego (every world
	// tick starts with it), in the order posted, about 2 ms of it a frame.
	void EncolarEnHiloDeJuego(std::function<void()> Trabajo);
	void EjecutarColaDelHiloDeJuego();

	~FPoolDeTareas();

private:
	FPoolDeTareas();
	friend UE::Tasks::FTask UE::Tasks::Launch(const char*, std::function<void()>);
	struct FImpl;
	FImpl* Impl;
};
