#pragma once
// A list of draws sent once per vertical strip of its target, the strips at once: the first on the
// calling thread, each other on a thread of its own with a context of the caller's share group.
#include "ListaDeDibujo.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A context of the share group, made on the thread that owns the original and taken by a strip's thread.
class FContextoDeFranja
{
public:
	virtual ~FContextoDeFranja() = default;
	virtual bool Tomar() = 0; // current on the calling thread
	virtual void Soltar() = 0; // current nowhere
};

class FFranjas
{
public:
	~FFranjas() { Terminar(); }
	// Strips of at least this many columns, their edges on multiples of it (the rasteriser's tile).
	static constexpr int32 Baldosa = 64;
	// NumFranjas strips, with NumFranjas - 1 contexts from Hacer (called here, with the recording
	// context current); fewer when a context cannot be made, one when a strip's thread cannot take
	// its own. Returns how many strips there are.
	int32 Iniciar(int32 NumFranjas, const std::function<std::unique_ptr<FContextoDeFranja>()>& Hacer);
	void Terminar();
	int32 Num() const { return int32(Hilos.size()) + 1; }
	// The columns where each of N strips of a target that wide starts, and its end last.
	static std::vector<int32> Bordes(int32 Ancho, int32 N);
	// Sends the list on every strip, the first here (the recording context, current): returns once every
	// strip is drawn into the target. A list drawn into a window's own framebuffer goes whole, here.
	void Enviar(const FListaDeDibujo& Lista);
	// Each strip's copies of the list's programs and arrays made now (say, while loading), not at its first draw.
	void Preparar(const FListaDeDibujo& Lista);

private:
	struct FHilo
	{
		std::unique_ptr<FContextoDeFranja> Contexto;
		std::thread Hilo;
	};
	std::vector<FHilo> Hilos;
	std::mutex Mutex;
	std::condition_variable Aviso, Hecho;
	// The turn being sent: the list, the strips, the fence of what the caller sent before it, and how
	// many strips have their copies made and are drawn.
	const FListaDeDibujo* Lista = nullptr;
	bool bSoloPreparar = false;
	std::vector<int32> BordesDelTurno;
	void* Valla = nullptr; // GLsync
	uint64 Turno = 0;
	int32 Preparadas = 0, Dibujadas = 0;
	int32 Tomados = 0, SinContexto = 0; // strips' threads that took their context, or could not
	bool bSalir = false;
	void Trabajar(int32 Franja, FContextoDeFranja* Contexto);
	void Repartir(const FListaDeDibujo& Lista, bool bSoloPreparar);
};
