#pragma once
// Per-stage timing of the frame. The game marks its costly stages with
// MULVO_ETAPA("name") scopes; each stage keeps its time in the running frame,
// without the stages nested inside it, and a count of the pieces of work it
// did (MULVO_CONTAR_ETAPA) since the timing was switched on. It is read by
// benchmarks and reports only: nothing the game computes looks at it, so it
// reads the real clock even in a deterministic run. Off, a scope costs a test.
// Stages are timed on the thread that switched the timing on; other threads pass through.
#include "CoreMinimal.h"

namespace FEtapasDelFotograma
{
	constexpr int32 Maximo = 160;

	// On: clears every stage's times and counts, and times this thread from now on.
	void Activar(bool bActivo);
	bool Activo();
	// The frame's times start again from zero (the world calls it as its Tick begins).
	void EmpezarFotograma();
	// The index of a stage by name, made on its first use (at most Maximo stages).
	int32 Indice(const char* Nombre);
	int32 Numero();
	const char* Nombre(int32 Etapa);
	// Milliseconds spent in the stage in the running frame, nested stages left out.
	double Milisegundos(int32 Etapa);
	// Of those, the timed thread's own CPU time: the rest it spent waiting (a lock, a task, the disk)
	// or put aside by the system.
	double MilisegundosDeCpu(int32 Etapa);
	// Pieces counted for the stage since the timing was switched on.
	int64 Cuenta(int32 Etapa);
	void Contar(int32 Etapa, int64 Piezas = 1);

	void Entrar(int32 Etapa);
	void Salir();

	// The calling thread's CPU time so far, ms, on the real clock: what a stage did, apart from the time
	// it waited or was put aside by the system.
	double CpuDelHiloEnMs();
}

// One timed stage for the scope's life.
class FEtapaDelFotograma
{
public:
	explicit FEtapaDelFotograma(int32 Etapa) : bDentro(FEtapasDelFotograma::Activo())
	{
		if (bDentro) FEtapasDelFotograma::Entrar(Etapa);
	}
	~FEtapaDelFotograma()
	{
		if (bDentro) FEtapasDelFotograma::Salir();
	}
	FEtapaDelFotograma(const FEtapaDelFotograma&) = delete;
	FEtapaDelFotograma& operator=(const FEtapaDelFotograma&) = delete;

private:
	bool bDentro;
};

#define MULVO_ETAPA_CONCAT2(A, B) A##B
#define MULVO_ETAPA_CONCAT(A, B) MULVO_ETAPA_CONCAT2(A, B)
#define MULVO_ETAPA(NombreDeEtapa)                                                                           \
	static const int32 MULVO_ETAPA_CONCAT(IndiceDeEtapa_, __LINE__) = FEtapasDelFotograma::Indice(NombreDeEtapa); \
	const FEtapaDelFotograma MULVO_ETAPA_CONCAT(Etapa_, __LINE__)(MULVO_ETAPA_CONCAT(IndiceDeEtapa_, __LINE__))
#define MULVO_CONTAR_ETAPA(NombreDeEtapa, Piezas)                                                            \
	do                                                                                                        \
	{                                                                                                         \
		static const int32 IndiceDeCuenta = FEtapasDelFotograma::Indice(NombreDeEtapa);                       \
		if (FEtapasDelFotograma::Activo()) FEtapasDelFotograma::Contar(IndiceDeCuenta, Piezas);               \
	} while (0)
