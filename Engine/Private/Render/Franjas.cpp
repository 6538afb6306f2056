#include "Franjas.h"

#include <algorithm>

int32 FFranjas::Iniciar(int32 NumFranjas, const std::function<std::unique_ptr<FContextoDeFranja>()>& Hacer)
{
	Terminar();
	bSalir = false;
	// The threads made now start from the first turn: left at the count of the threads before, a new one
	// took the last turn's list again (recorded anew meanwhile), and its counts were taken for the next
	// turn's (the caller hung, or read a strip before it was drawn).
	Turno = 0;
	Lista = nullptr;
	Preparadas = Dibujadas = 0;
	for (int32 I = 1; I < NumFranjas; ++I)
	{
		std::unique_ptr<FContextoDeFranja> C = Hacer ? Hacer() : nullptr;
		if (!C) break;
		FHilo& H = Hilos.emplace_back();
		H.Contexto = std::move(C);
	}
	Tomados = SinContexto = 0;
	for (int32 I = 0; I < int32(Hilos.size()); ++I) Hilos[size_t(I)].Hilo = std::thread([this, I] { Trabajar(I + 1, Hilos[size_t(I)].Contexto.get()); });
	bool bTodos = true;
	{
		std::unique_lock<std::mutex> Cerrojo(Mutex);
		Hecho.wait(Cerrojo, [this] { return Tomados + SinContexto == int32(Hilos.size()); });
		bTodos = SinContexto == 0;
	}
	if (!bTodos) Terminar();
	return Num();
}

void FFranjas::Terminar()
{
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		bSalir = true;
	}
	Aviso.notify_all();
	for (FHilo& H : Hilos)
		if (H.Hilo.joinable()) H.Hilo.join();
	Hilos.clear();
}

std::vector<int32> FFranjas::Bordes(int32 Ancho, int32 N)
{
	std::vector<int32> B{0};
	for (int32 I = 1; I < N; ++I)
	{
		const int32 X = std::clamp(int32((int64(Ancho) * I / N + Baldosa / 2) / Baldosa * Baldosa), B.back(), Ancho);
		if (X > B.back() && X < Ancho) B.push_back(X);
	}
	B.push_back(Ancho);
	return B;
}

void FFranjas::Trabajar(int32 Franja, FContextoDeFranja* Contexto)
{
	const bool bActual = Contexto->Tomar();
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		++(bActual ? Tomados : SinContexto);
	}
	Hecho.notify_all();
	// Without its context a strip would be left undrawn: Iniciar lets them all go.
	if (!bActual) return;
	FClonesDeContexto Clones;
	uint64 Visto = 0;
	std::unique_lock<std::mutex> Cerrojo(Mutex);
	for (;;)
	{
		Aviso.wait(Cerrojo, [&] { return bSalir || Turno != Visto; });
		if (bSalir) break;
		Visto = Turno;
		const FListaDeDibujo& L = *Lista;
		const bool bSolo = bSoloPreparar;
		const bool bConFranja = Franja + 1 < int32(BordesDelTurno.size());
		const int32 X0 = bConFranja ? BordesDelTurno[size_t(Franja)] : 0, X1 = bConFranja ? BordesDelTurno[size_t(Franja) + 1] : 0;
		GLsync V = static_cast<GLsync>(Valla);
		Cerrojo.unlock();
		// What the caller sent before the list (its uploads) is in before anything here reads it.
		if (V) glWaitSync(V, 0, GL_TIMEOUT_IGNORED);
		L.Preparar(Clones);
		Cerrojo.lock();
		++Preparadas;
		Hecho.notify_all();
		if (bSolo) continue;
		Cerrojo.unlock();
		if (bConFranja)
		{
			L.Enviar(&Clones, X0, X1);
			// Filled in before the caller reads the target or draws over it.
			glFinish();
		}
		Cerrojo.lock();
		++Dibujadas;
		Hecho.notify_all();
	}
	Cerrojo.unlock();
	Clones.Terminar();
	glFinish();
	Contexto->Soltar();
}

void FFranjas::Repartir(const FListaDeDibujo& L, bool bSolo)
{
	GLsync V = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
	glFlush();
	std::unique_lock<std::mutex> Cerrojo(Mutex);
	Lista = &L;
	bSoloPreparar = bSolo;
	BordesDelTurno = Bordes(L.AnchoDelDestino(), Num());
	Valla = V;
	Preparadas = Dibujadas = 0;
	++Turno;
	Aviso.notify_all();
	// The copies are made from the originals, which the first strip changes as it is sent here.
	Hecho.wait(Cerrojo, [&] { return Preparadas == int32(Hilos.size()); });
	Cerrojo.unlock();
	if (!bSolo)
	{
		const bool bConFranja = BordesDelTurno.size() > 2;
		L.Enviar(nullptr, 0, bConFranja ? BordesDelTurno[1] : 0);
		Cerrojo.lock();
		Hecho.wait(Cerrojo, [&] { return Dibujadas == int32(Hilos.size()); });
		Cerrojo.unlock();
	}
	glDeleteSync(V);
}

void FFranjas::Enviar(const FListaDeDibujo& L)
{
	if (Hilos.empty() || L.SoloEnElSuyo() || L.Vacia() || Bordes(L.AnchoDelDestino(), Num()).size() <= 2)
	{
		L.Enviar(nullptr);
		return;
	}
	Repartir(L, false);
}

void FFranjas::Preparar(const FListaDeDibujo& L)
{
	if (!Hilos.empty() && !L.Vacia()) Repartir(L, true);
}
