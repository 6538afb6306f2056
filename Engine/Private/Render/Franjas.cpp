#include "Franjas.h"

#include "ContextoGL.h"

#include <algorithm>
#include <chrono>
#if defined(__linux__)
#include <pthread.h>
#endif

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

bool FHiloDeLaImagen::Iniciar(std::unique_ptr<FContextoDeFranja> C)
{
	Terminar();
	if (!C) return false;
	Contexto = std::move(C);
	bSalir = false;
	Estado = 0;
	Cola.clear();
	PorCopiar.clear();
	CopiasHechasAlEnviar = 0;
	Pasadas = Enviadas = Esperadas = 0;
	Hilo = std::thread([this] { Trabajar(); });
	bool bTomado = false;
	{
		std::unique_lock<std::mutex> Cerrojo(Mutex);
		Hecho.wait(Cerrojo, [this] { return Estado != 0; });
		bTomado = Estado > 0;
	}
	if (!bTomado) Terminar();
	return bTomado;
}

void FHiloDeLaImagen::Terminar()
{
	if (!Hilo.joinable())
	{
		Contexto.reset();
		return;
	}
	Esperar();
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		bSalir = true;
	}
	Aviso.notify_all();
	Hilo.join();
	Contexto.reset();
	if (VallaDelFin) glDeleteSync(static_cast<GLsync>(VallaDelFin));
	VallaDelFin = nullptr;
	// Pieces of a list not handed over whole (the recording cut short) are dropped with their fences.
	for (FTrozoDeLista& T : Cola)
		if (T.Valla) glDeleteSync(static_cast<GLsync>(T.Valla));
	Cola.clear();
	PorCopiar.clear();
}

void FHiloDeLaImagen::Preparar(std::vector<GLuint> Programas)
{
	if (!Activo()) return;
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		OriginalesPorCopiar = ContextoActual();
		PorCopiar.insert(PorCopiar.end(), Programas.begin(), Programas.end());
	}
	Aviso.notify_one();
}

void FHiloDeLaImagen::Pasar(FTrozoDeLista&& T)
{
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		Pasadas += T.bUltimo;
		Cola.push_back(std::move(T));
	}
	Aviso.notify_one();
}

double FHiloDeLaImagen::Esperar()
{
	if (!EnCurso()) return 0.0;
	const auto T0 = std::chrono::steady_clock::now();
	{
		std::unique_lock<std::mutex> Cerrojo(Mutex);
		Hecho.wait(Cerrojo, [this] { return Enviadas == Pasadas || Estado < 0; });
		Esperadas = Pasadas;
		// What this context sends from now on comes after the lists' draws.
		if (VallaDelFin)
		{
			glWaitSync(static_cast<GLsync>(VallaDelFin), 0, GL_TIMEOUT_IGNORED);
			glDeleteSync(static_cast<GLsync>(VallaDelFin));
			VallaDelFin = nullptr;
		}
	}
	return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
}

void FHiloDeLaImagen::Trabajar()
{
#if defined(__linux__)
	// Told apart from the others in a profile or under top.
	pthread_setname_np(pthread_self(), "mulvo-imagen");
#endif
	const bool bActual = Contexto->Tomar();
	{
		const std::lock_guard<std::mutex> Cerrojo(Mutex);
		Estado = bActual ? 1 : -1;
	}
	Hecho.notify_all();
	if (!bActual) return;
	FClonesDeContexto Clones;
	FEnvioPorTrozos Envio;
	bool bEnUnaLista = false; // its first piece sent, not its last: the state it left is the next piece's
	int32 Copiadas = 0;
	double MsCopiando = 0.0;
	std::unique_lock<std::mutex> Cerrojo(Mutex);
	for (;;)
	{
		const auto Copiar = [&] { return !bSalir && !bEnUnaLista && !PorCopiar.empty(); };
		Aviso.wait(Cerrojo, [&] { return bSalir || !Cola.empty() || Copiar(); });
		if (Copiar())
		{
			// Between lists: one program's copy made, as the next list would make it.
			const GLuint P = PorCopiar.front();
			PorCopiar.pop_front();
			const bool bUltima = PorCopiar.empty();
			Clones.ContextoDeLosOriginales = OriginalesPorCopiar;
			Cerrojo.unlock();
			const auto T0 = std::chrono::steady_clock::now();
			Clones.Programa(P);
			glUseProgram(0);
			MsCopiando += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
			++Copiadas;
			if (bUltima)
			{
				glFlush();
				UE_LOG(LogTemp, Display, "[MulvoRender] El hilo de la imagen tiene sus copias de %d programas (%.0f ms)", Copiadas, MsCopiando);
			}
			Cerrojo.lock();
			continue;
		}
		if (Cola.empty()) break;
		FTrozoDeLista T = std::move(Cola.front());
		Cola.pop_front();
		Cerrojo.unlock();
		const int32 Antes = Clones.Hechos;
		Envio.Enviar(T, Clones);
		if (Clones.Hechos != Antes)
		{
			CopiasHechasAlEnviar.fetch_add(Clones.Hechos - Antes, std::memory_order_relaxed);
			if (Copiadas)
				UE_LOG(LogTemp, Display, "[MulvoRender] Copia de un programa hecha al enviar en el hilo de la imagen (el ultimo: %u)", Clones.UltimoHecho);
		}
		bEnUnaLista = !T.bUltimo;
		// Sent: the caller's commands after its fence are filled in after it (the rasteriser takes every
		// context's work in turn); what it reads while filled in, the driver waits for before it changes.
		GLsync Fin = T.bUltimo ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
		if (Fin) glFlush();
		Cerrojo.lock();
		if (T.bUltimo)
		{
			if (VallaDelFin) glDeleteSync(static_cast<GLsync>(VallaDelFin));
			VallaDelFin = Fin;
			++Enviadas;
			Hecho.notify_all();
		}
	}
	Cerrojo.unlock();
	Clones.Terminar();
	glFinish();
	Contexto->Soltar();
}
