#pragma once
// The platform window: an SDL2 window with an OpenGL 3.3 core context that the renderer
// draws into, and the keyboard and mouse turned into engine-side input events.
// Headless runs never create one (nothing here touches SDL until Abrir).
#include "CoreMinimal.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

// One thing the player did, in engine terms: keys by engine name ("W", "SpaceBar",
// "LeftShift", "F2", "Escape", "LeftMouseButton"), axes by name ("MouseX", "MouseY",
// "MouseWheelAxis") with their value, text typed for the console box.
struct FEventoDeEntrada
{
	enum class ETipo : uint8 { Pulsada, Soltada, Repetida, Eje, Texto };
	ETipo Tipo = ETipo::Pulsada;
	FName Tecla;       // the key or the axis
	float Valor = 0.f; // Eje: mouse motion in pixels (Y grows upwards), wheel in notches
	std::string Texto; // Texto: UTF-8
	FVector2D Posicion; // mouse buttons and motion: the cursor, in drawable pixels from the top-left
};

// The engine name of an SDL key (SDL_Keycode); none for a key the engine does not name.
FName NombreDeTeclaSDL(int32 CodigoSDL);
// The engine name of an SDL mouse button (SDL_BUTTON_LEFT ...); none for others.
FName NombreDeBotonSDL(int32 BotonSDL);

class FVentana
{
public:
	FVentana();
	FVentana(const FVentana&) = delete;
	FVentana& operator=(const FVentana&) = delete;
	~FVentana();

	// Opens a resizable window of that size with its GL context current on this thread and
	// vertical sync on. False with the reason (no display, no GL 3.3) when it cannot.
	bool Abrir(const char* Titulo, int32 Ancho, int32 Alto, FString& Motivo);
	void Cerrar();
	bool Abierta() const { return Sdl != nullptr; }

	// Reads what the window system has for us: input goes to the queue, a close request sets
	// CierrePedido, a resize changes the size. Call once per drawn frame.
	void Procesar();

	// The one way out of the queue: the oldest input event, false when there is none.
	bool SacarEventoDeEntrada(FEventoDeEntrada& Evento);

	// Shows the back buffer (waits for the vertical blank when sync is on).
	void Presentar();
	// The screen's refresh period, a 60th of a second where the screen does not say. With vertical sync on
	// such a screen (a virtual framebuffer, whose swaps wait for nothing) the swaps are held to that beat
	// here, as adaptive sync does: a picture is shown no sooner than a period after the one before, and
	// a late one at once.
	double SegundosDelRefresco() const;
	// The window has a second GL context sharing the first's objects, for a thread of its own that puts
	// pictures on screen while the calling thread goes on drawing the next.
	bool PresentaEnSuHilo() const { return ContextoDePresentacion != nullptr; }
	// On that thread, with its context current: Copiar (the picture into the back buffer), then the
	// swap. Waits first for the one handed before to be shown: one picture at most on its way. Without
	// the second context both are done here, with the window's context.
	void PresentarEnSuHilo(std::function<void()> Copiar);
	// Returns once that thread has shown everything handed to it.
	void EsperarPresentacion();
	// The window's GL context let go on this thread, and made current on the calling one: another
	// thread may use it in between (nothing here draws or swaps until it is taken back).
	void SoltarContexto();
	bool TomarContexto();
	// Another context of the window's share group, made with the window's context current here (and
	// left current), to be taken by another thread that draws into framebuffers of its own; null
	// where it cannot be made (a window system other than X). Taken with no drawable (no default
	// framebuffer), let go there, deleted by its maker.
	void* NuevoContextoCompartido();
	bool TomarContextoCompartido(void* C);
	void SoltarContextoCompartido();
	void BorrarContextoCompartido(void* C);

	// The drawable's size in pixels: the viewport of the camera and the HUD's canvas.
	int32 Ancho() const { return AnchoActual; }
	int32 Alto() const { return AltoActual; }
	bool CierrePedido() const { return bCierrePedido; }
	// The desktop's size in pixels (0 x 0 before the window opens).
	void TamanoDelEscritorio(int32& Ancho, int32& Alto) const;
	// The player's screen settings: Modo 0 full screen, 1 borderless full screen, 2 a window of
	// that size; vertical sync on or off.
	void AplicarPantalla(int32 Modo, int32 Ancho, int32 Alto, bool bSincronia);
	// Vertical sync alone: the window's mode and size stay as they are.
	void AplicarSincronia(bool bSincronia);
	// The mode the window is in (2, a window, until AplicarPantalla).
	int32 Modo() const { return ModoActual; }
	// Mouse captured (relative motion, hidden cursor) while the game has the focus.
	void CapturarRaton(bool bCapturar);
	bool RatonCapturado() const { return bRatonCapturado; }

	// Turns one SDL_Event (given as its address) into queue entries; Procesar uses it, and
	// tests hand it synthetic events.
	void TraducirEvento(const void* EventoSDL);

private:
	void Encolar(FEventoDeEntrada::ETipo Tipo, FName Tecla, float Valor = 0.f);
	// A point of the window (its own units) in drawable pixels.
	FVector2D EnPixeles(int32 X, int32 Y) const;
	// Where the window system has the pointer, in drawable pixels; false when it is outside the window.
	bool PunteroEnLaVentana(FVector2D& Punto) const;
	void SoltarTodo();

	void* Sdl = nullptr;     // SDL_Window*
	void* Contexto = nullptr; // SDL_GLContext
	void* ContextoDePresentacion = nullptr; // SDL_GLContext, shared with Contexto
	void* SinDibujo = nullptr; // glXMakeContextCurrent, for the shared contexts taken with no drawable
	void* PantallaGLX = nullptr; // the window's X display, as GLX takes it
	struct FHiloDePresentacion;
	std::unique_ptr<FHiloDePresentacion> Presentacion; // started at the first picture handed to it
	void PararPresentacion();
	int32 AnchoActual = 0, AltoActual = 0;
	int32 ModoActual = 2;
	int32 UnidadesDeAncho = 0, UnidadesDeAlto = 0; // the window's size in its own units, as measured with the drawable
	// The drawable's size, from SDL; where SDL's idea of the window is not the window system's (a full
	// screen no window manager carried out), the window system's.
	void MedirDibujable();
	bool bCierrePedido = false;
	bool bRatonCapturado = false;
	// The screen's refresh rate (0: it does not say), and whether the swaps keep its beat here (sync on
	// such a screen); the last swap's beat, for whichever thread swaps (one at a time).
	static constexpr int32 RefrescoSupuesto = 60;
	int32 Refresco = 0;
	std::atomic<bool> bAlRitmo{false};
	std::chrono::steady_clock::time_point UltimoCambio;
	// Before a swap: waits for the beat when the swaps keep it.
	void EsperarAlRefresco();
	std::deque<FEventoDeEntrada> Cola;
	TArray<FName> Pulsadas; // held keys and buttons, released on focus loss
};
