#pragma once
// Every worker of the task pool held on a job of its own while this lives, so that nothing launched
// meanwhile starts before it goes (a job waited for still runs on the waiting thread).
#include "Platform/Tasks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

class FTrabajadoresRetenidos
{
public:
	FTrabajadoresRetenidos()
	{
		FPoolDeTareas& P = FPoolDeTareas::Get();
		for (int32 I = 0; I < std::max(P.NumHilos(), 1); ++I)
			UE::Tasks::Launch("retenido", [E = Estado] {
				++E->Ocupados;
				while (!E->bSoltar) std::this_thread::sleep_for(std::chrono::milliseconds(1));
			});
		while (Estado->Ocupados < P.NumHilos()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	~FTrabajadoresRetenidos() { Soltar(); }
	FTrabajadoresRetenidos(const FTrabajadoresRetenidos&) = delete;
	FTrabajadoresRetenidos& operator=(const FTrabajadoresRetenidos&) = delete;
	void Soltar() { Estado->bSoltar = true; }

private:
	// Shared with the jobs, which may still be looking at it after this goes.
	struct FEstado
	{
		std::atomic<bool> bSoltar{false};
		std::atomic<int32> Ocupados{0};
	};
	std::shared_ptr<FEstado> Estado = std::make_shared<FEstado>();
};
