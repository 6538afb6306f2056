#include "Platform/Ventana.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace
{
	SDL_Window* VentanaSDL(void* P) { return static_cast<SDL_Window*>(P); }
	// Adaptive sync where the driver has it, else plain vertical sync; or none. For the context current here.
	void PonerSincronia(bool bSincronia)
	{
		if (!bSincronia) SDL_GL_SetSwapInterval(0);
		else if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
	}
	// The refresh rate of the window's screen, 0 where the screen does not say (a virtual framebuffer).
	int32 RefrescoDe(SDL_Window* V)
	{
		SDL_DisplayMode M;
		return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(V), &M) == 0 ? M.refresh_rate : 0;
	}
}

// The thread that shows the pictures, with the second context current: one job at a time (a copy
// into the back buffer, then the swap); the vertical sync asked for is set on its context before a swap.
struct FVentana::FHiloDePresentacion
{
	std::mutex Mutex;
	std::condition_variable Cambio;
	std::function<void()> Copia;
	bool bOcupado = false; // a job handed and not shown yet
	bool bParar = false;
	bool bSincronia = true;
	uint32 SincroniaPedida = 1, SincroniaPuesta = 0;
	FVentana* Ventana = nullptr;
	std::thread Hilo;

	void Correr(SDL_Window* V, SDL_GLContext C)
	{
		SDL_GL_MakeCurrent(V, C);
		std::unique_lock<std::mutex> Cerrojo(Mutex);
		for (;;)
		{
			Cambio.wait(Cerrojo, [this] { return bOcupado || bParar; });
			if (!bOcupado) break;
			std::function<void()> Trabajo = std::move(Copia);
			const bool bConSincronia = bSincronia;
			const bool bPonerSincronia = SincroniaPuesta != SincroniaPedida;
			SincroniaPuesta = SincroniaPedida;
			Cerrojo.unlock();
			if (bPonerSincronia) PonerSincronia(bConSincronia);
			Trabajo();
			Ventana->EsperarAlRefresco();
			SDL_GL_SwapWindow(V);
			Cerrojo.lock();
			bOcupado = false;
			Cambio.notify_all();
		}
		SDL_GL_MakeCurrent(V, nullptr);
	}
};

FVentana::FVentana() = default;
FVentana::~FVentana() { Cerrar(); }

bool FVentana::Abrir(const char* Titulo, int32 Ancho, int32 Alto, FString& Motivo)
{
	Cerrar();
	const char* Elegido = std::getenv("SDL_VIDEODRIVER");
	const bool bX11 = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
	const bool bWayland = std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY");
	if (!Elegido && !bX11 && !bWayland)
	{
		Motivo = "no hay servidor grafico (DISPLAY y WAYLAND_DISPLAY sin definir)";
		return false;
	}
	// On X alone, SDL would try Wayland first and complain about it on standard error.
	if (!Elegido && !bWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
	// Only video: audio, joysticks and the rest are not ours to open here.
	if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
	{
		Motivo = SDL_GetError();
		return false;
	}
	// SDL falls back to drivers that show nothing; a window there is no window.
	const char* Driver = SDL_GetCurrentVideoDriver();
	if (Driver && (std::strcmp(Driver, "offscreen") == 0 || std::strcmp(Driver, "dummy") == 0))
	{
		Motivo = FString::Printf("el sistema de video \"%s\" no muestra nada", Driver);
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		return false;
	}
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the renderer draws into its own targets
	SDL_Window* V = SDL_CreateWindow(Titulo, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Ancho, Alto,
	                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
	if (!V)
	{
		Motivo = SDL_GetError();
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		return false;
	}
	SDL_GLContext C = SDL_GL_CreateContext(V);
	if (!C)
	{
		Motivo = FString::Printf("no se puede crear un contexto OpenGL 3.3: %s", SDL_GetError());
		SDL_DestroyWindow(V);
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		return false;
	}
	Sdl = V;
	Contexto = C;
	// The second context, for the thread that shows the pictures; without it they are shown from the drawing thread.
	SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
	ContextoDePresentacion = SDL_GL_CreateContext(V);
	SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
	SDL_GL_MakeCurrent(V, C);
	PonerSincronia(true);
	Refresco = RefrescoDe(V);
	bAlRitmo = Refresco <= 0;
	UltimoCambio = {};
	ModoActual = 2;
	MedirDibujable();
	SDL_StartTextInput();
	bCierrePedido = false;
	return true;
}

void FVentana::TamanoDelEscritorio(int32& Ancho, int32& Alto) const
{
	Ancho = Alto = 0;
	SDL_DisplayMode Modo;
	if (Sdl && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(VentanaSDL(Sdl)), &Modo) == 0) Ancho = Modo.w, Alto = Modo.h;
}

void FVentana::AplicarPantalla(int32 Modo, int32 Ancho, int32 Alto, bool bSincronia)
{
	if (!Sdl) return;
	SDL_Window* V = VentanaSDL(Sdl);
	// Nothing on its way to the screen while the window changes.
	EsperarPresentacion();
	if (Modo == 2)
	{
		SDL_SetWindowFullscreen(V, 0);
		if (Ancho > 0 && Alto > 0) SDL_SetWindowSize(V, Ancho, Alto);
	}
	else SDL_SetWindowFullscreen(V, Modo == 0 ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP);
	ModoActual = Modo == 0 || Modo == 1 ? Modo : 2;
	Refresco = RefrescoDe(V);
	AplicarSincronia(bSincronia);
	MedirDibujable();
}

void FVentana::AplicarSincronia(bool bSincronia)
{
	if (!Sdl) return;
	EsperarPresentacion();
	PonerSincronia(bSincronia);
	bAlRitmo = bSincronia && Refresco <= 0;
	if (Presentacion)
	{
		const std::lock_guard<std::mutex> Cerrojo(Presentacion->Mutex);
		Presentacion->bSincronia = bSincronia;
		++Presentacion->SincroniaPedida;
	}
}

namespace
{
	// The few Xlib calls used to read a window's real size, from the library SDL has loaded.
	struct FAtributosX
	{
		int x, y, width, height, border_width, depth;
		void* visual;
		unsigned long root;
		int class_, bit_gravity, win_gravity, backing_store;
		unsigned long backing_planes, backing_pixel;
		int save_under;
		unsigned long colormap;
		int map_installed, map_state;
		long all_event_masks, your_event_mask, do_not_propagate_mask;
		int override_redirect;
		void* screen;
	};
	using FLeerAtributosX = int (*)(void*, unsigned long, FAtributosX*);
	FLeerAtributosX LeerAtributosX()
	{
		static FLeerAtributosX F = [] {
			void* L = SDL_LoadObject("libX11.so.6");
			return L ? reinterpret_cast<FLeerAtributosX>(SDL_LoadFunction(L, "XGetWindowAttributes")) : nullptr;
		}();
		return F;
	}
}

void FVentana::MedirDibujable()
{
	if (!Sdl) return;
	SDL_Window* V = VentanaSDL(Sdl);
	SDL_GL_GetDrawableSize(V, &AnchoActual, &AltoActual);
	SDL_GetWindowSize(V, &UnidadesDeAncho, &UnidadesDeAlto);
	// SDL takes a full screen as done when it asks for it: with no window manager to carry it out the
	// window keeps its size, and a canvas of SDL's size would be drawn cut into it.
	const char* Sistema = SDL_GetCurrentVideoDriver();
	if (!Sistema || std::strcmp(Sistema, "x11") != 0) return;
	SDL_SysWMinfo Info;
	SDL_VERSION(&Info.version);
	FLeerAtributosX Leer = LeerAtributosX();
	if (!Leer || !SDL_GetWindowWMInfo(V, &Info) || Info.subsystem != SDL_SYSWM_X11) return;
	FAtributosX A{};
	if (Leer(Info.info.x11.display, Info.info.x11.window, &A) && A.width > 0 && A.height > 0)
	{
		const int32 W = UnidadesDeAncho, H = UnidadesDeAlto;
		// In window units; the drawable may have more pixels on a dense screen.
		if (W > 0 && H > 0 && (A.width != W || A.height != H))
		{
			AnchoActual = int32(double(A.width) * AnchoActual / W + 0.5);
			AltoActual = int32(double(A.height) * AltoActual / H + 0.5);
			UnidadesDeAncho = A.width;
			UnidadesDeAlto = A.height;
		}
	}
}

void FVentana::SoltarContexto()
{
	if (Sdl) SDL_GL_MakeCurrent(VentanaSDL(Sdl), nullptr);
}

bool FVentana::TomarContexto() { return Sdl && SDL_GL_MakeCurrent(VentanaSDL(Sdl), static_cast<SDL_GLContext>(Contexto)) == 0; }

namespace
{
	// GLX's own calls, as the library SDL loaded gives them: a context made current with no drawable.
	using FContextoActualGLX = int (*)(void* Pantalla, unsigned long Dibujo, unsigned long Lectura, void* Contexto);
	using FPantallaActualGLX = void* (*)();
}

void* FVentana::NuevoContextoCompartido()
{
	if (!Sdl) return nullptr;
	// On X, taken with no drawable (GLX with a 3.3 context allows it). Every context current on the
	// window's drawable checks the drawable's buffers at each draw, and each swap makes them all make
	// them again, each on its own thread with no lock between them: the driver's heap corrupted.
	const char* Sistema = SDL_GetCurrentVideoDriver();
	if (!Sistema || std::strcmp(Sistema, "x11") != 0) return nullptr;
	if (!SinDibujo)
	{
		auto Pantalla = reinterpret_cast<FPantallaActualGLX>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
		SinDibujo = SDL_GL_GetProcAddress("glXMakeContextCurrent");
		PantallaGLX = Pantalla ? Pantalla() : nullptr;
		if (!PantallaGLX) SinDibujo = nullptr;
	}
	if (!SinDibujo) return nullptr;
	// Made, it is current on the window's drawable for a moment: nothing is being shown meanwhile.
	EsperarPresentacion();
	SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
	SDL_GLContext C = SDL_GL_CreateContext(VentanaSDL(Sdl));
	SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
	// Making it made it current: the window's own back on this thread.
	TomarContexto();
	return C;
}

bool FVentana::TomarContextoCompartido(void* C)
{
	return Sdl && C && SinDibujo && reinterpret_cast<FContextoActualGLX>(SinDibujo)(PantallaGLX, 0, 0, C) != 0;
}

void FVentana::SoltarContextoCompartido()
{
	if (Sdl && SinDibujo) reinterpret_cast<FContextoActualGLX>(SinDibujo)(PantallaGLX, 0, 0, nullptr);
}

void FVentana::BorrarContextoCompartido(void* C)
{
	if (C) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(C));
}

void FVentana::Cerrar()
{
	if (!Sdl) return;
	CapturarRaton(false);
	SDL_StopTextInput();
	PararPresentacion();
	SDL_GL_MakeCurrent(VentanaSDL(Sdl), nullptr);
	if (ContextoDePresentacion) SDL_GL_DeleteContext(ContextoDePresentacion);
	ContextoDePresentacion = nullptr;
	SDL_GL_DeleteContext(Contexto);
	SDL_DestroyWindow(VentanaSDL(Sdl));
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
	Sdl = Contexto = nullptr;
	SinDibujo = PantallaGLX = nullptr;
	AnchoActual = AltoActual = UnidadesDeAncho = UnidadesDeAlto = 0;
	Cola.clear();
	Pulsadas.Reset();
}

void FVentana::Procesar()
{
	if (!Sdl) return;
	SDL_Event E;
	while (SDL_PollEvent(&E)) TraducirEvento(&E);
}

void FVentana::Encolar(FEventoDeEntrada::ETipo Tipo, FName Tecla, float Valor)
{
	FEventoDeEntrada Ev;
	Ev.Tipo = Tipo;
	Ev.Tecla = Tecla;
	Ev.Valor = Valor;
	Cola.push_back(std::move(Ev));
}

FVector2D FVentana::EnPixeles(int32 X, int32 Y) const
{
	const int32 W = UnidadesDeAncho, H = UnidadesDeAlto;
	// High-density screens have more drawable pixels than window units.
	const double EX = W > 0 && AnchoActual > 0 ? double(AnchoActual) / W : 1.0, EY = H > 0 && AltoActual > 0 ? double(AltoActual) / H : 1.0;
	return FVector2D(X * EX, Y * EY);
}

void FVentana::SoltarTodo()
{
	for (FName T : Pulsadas) Encolar(FEventoDeEntrada::ETipo::Soltada, T);
	Pulsadas.Reset();
}

void FVentana::TraducirEvento(const void* EventoSDL)
{
	using ETipo = FEventoDeEntrada::ETipo;
	const SDL_Event& E = *static_cast<const SDL_Event*>(EventoSDL);
	switch (E.type)
	{
	case SDL_QUIT: bCierrePedido = true; break;
	case SDL_WINDOWEVENT:
		switch (E.window.event)
		{
		case SDL_WINDOWEVENT_CLOSE: bCierrePedido = true; break;
		case SDL_WINDOWEVENT_SIZE_CHANGED: MedirDibujable(); break;
		case SDL_WINDOWEVENT_FOCUS_LOST:
			// Key-up events of keys held while the focus goes never reach us.
			SoltarTodo();
			if (bRatonCapturado && Sdl) SDL_SetRelativeMouseMode(SDL_FALSE);
			break;
		case SDL_WINDOWEVENT_FOCUS_GAINED:
			if (bRatonCapturado && Sdl) SDL_SetRelativeMouseMode(SDL_TRUE);
			break;
		default: break;
		}
		break;
	case SDL_KEYDOWN:
	case SDL_KEYUP:
	{
		const FName T = NombreDeTeclaSDL(int32(E.key.keysym.sym));
		if (T.IsNone()) break;
		if (E.type == SDL_KEYUP)
		{
			// A release without a press (the key went down in another window) is not passed on.
			if (Pulsadas.Remove(T) > 0) Encolar(ETipo::Soltada, T);
		}
		else if (E.key.repeat || Pulsadas.Contains(T)) Encolar(ETipo::Repetida, T);
		else
		{
			Pulsadas.Add(T);
			Encolar(ETipo::Pulsada, T);
		}
		break;
	}
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
	{
		const FName T = NombreDeBotonSDL(int32(E.button.button));
		if (T.IsNone()) break;
		if (E.type == SDL_MOUSEBUTTONUP)
		{
			if (Pulsadas.Remove(T) > 0) Encolar(ETipo::Soltada, T);
			else break;
		}
		else if (!Pulsadas.Contains(T))
		{
			Pulsadas.Add(T);
			Encolar(ETipo::Pulsada, T);
		}
		else break;
		// A free pointer is where the window system has it: SDL's position may still be the one its count of
		// the captured motion gave, until the pointer moves.
		if (bRatonCapturado || !PunteroEnLaVentana(Cola.back().Posicion)) Cola.back().Posicion = EnPixeles(E.button.x, E.button.y);
		break;
	}
	case SDL_MOUSEMOTION:
		// The engine's mouse Y grows upwards; the window's rows grow downwards.
		if (E.motion.xrel)
		{
			Encolar(ETipo::Eje, FName("MouseX"), float(E.motion.xrel));
			Cola.back().Posicion = EnPixeles(E.motion.x, E.motion.y);
		}
		if (E.motion.yrel)
		{
			Encolar(ETipo::Eje, FName("MouseY"), float(-E.motion.yrel));
			Cola.back().Posicion = EnPixeles(E.motion.x, E.motion.y);
		}
		break;
	case SDL_MOUSEWHEEL:
	{
		const float Muescas = float(E.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -E.wheel.y : E.wheel.y);
		if (Muescas != 0.f) Encolar(ETipo::Eje, FName("MouseWheelAxis"), Muescas);
		break;
	}
	case SDL_TEXTINPUT:
	{
		FEventoDeEntrada Ev;
		Ev.Tipo = ETipo::Texto;
		Ev.Texto = E.text.text;
		Cola.push_back(std::move(Ev));
		break;
	}
	default: break;
	}
}

bool FVentana::SacarEventoDeEntrada(FEventoDeEntrada& Evento)
{
	if (Cola.empty()) return false;
	Evento = std::move(Cola.front());
	Cola.pop_front();
	return true;
}

void FVentana::Presentar()
{
	if (!Sdl) return;
	EsperarAlRefresco();
	SDL_GL_SwapWindow(VentanaSDL(Sdl));
}

double FVentana::SegundosDelRefresco() const { return 1.0 / double(Refresco > 0 ? Refresco : RefrescoSupuesto); }

void FVentana::EsperarAlRefresco()
{
	if (!bAlRitmo)
	{
		UltimoCambio = {};
		return;
	}
	const auto Ahora = std::chrono::steady_clock::now();
	const auto Siguiente = UltimoCambio + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(SegundosDelRefresco()));
	if (UltimoCambio.time_since_epoch().count() && Ahora < Siguiente)
	{
		std::this_thread::sleep_until(Siguiente);
		UltimoCambio = Siguiente; // on the refresh's own beat, whatever the sleep overslept
	}
	else UltimoCambio = Ahora; // late: shown at once, as adaptive sync does
}

void FVentana::PresentarEnSuHilo(std::function<void()> Copiar)
{
	if (!Sdl) return;
	if (!ContextoDePresentacion)
	{
		// No thread for it: the copy and the swap here, with the window's context.
		if (Copiar) Copiar();
		Presentar();
		return;
	}
	if (!Presentacion)
	{
		Presentacion = std::make_unique<FHiloDePresentacion>();
		Presentacion->Ventana = this;
		Presentacion->Hilo = std::thread([P = Presentacion.get(), V = VentanaSDL(Sdl), C = static_cast<SDL_GLContext>(ContextoDePresentacion)] {
			P->Correr(V, C);
		});
	}
	FHiloDePresentacion& P = *Presentacion;
	std::unique_lock<std::mutex> Cerrojo(P.Mutex);
	P.Cambio.wait(Cerrojo, [&P] { return !P.bOcupado; });
	P.Copia = std::move(Copiar);
	P.bOcupado = true;
	P.Cambio.notify_all();
}

void FVentana::EsperarPresentacion()
{
	if (!Presentacion) return;
	std::unique_lock<std::mutex> Cerrojo(Presentacion->Mutex);
	Presentacion->Cambio.wait(Cerrojo, [this] { return !Presentacion->bOcupado; });
}

void FVentana::PararPresentacion()
{
	if (!Presentacion) return;
	{
		// What was handed is shown first: its copy gives its target back to the drawing thread.
		const std::lock_guard<std::mutex> Cerrojo(Presentacion->Mutex);
		Presentacion->bParar = true;
		Presentacion->Cambio.notify_all();
	}
	Presentacion->Hilo.join();
	Presentacion.reset();
}

void FVentana::CapturarRaton(bool bCapturar)
{
	bRatonCapturado = bCapturar;
	if (!Sdl) return;
	SDL_SetRelativeMouseMode(bCapturar ? SDL_TRUE : SDL_FALSE);
	// The pointer let go shows where the window system has it, which is not where SDL's own count of the
	// captured motion left it: the interface learns it now, not at the next motion.
	FVector2D P;
	if (!bCapturar && PunteroEnLaVentana(P))
	{
		FEventoDeEntrada Ev;
		Ev.Tipo = FEventoDeEntrada::ETipo::Eje;
		Ev.Tecla = FName("MouseX");
		Ev.Posicion = P;
		Cola.push_back(std::move(Ev));
	}
}

bool FVentana::PunteroEnLaVentana(FVector2D& Punto) const
{
	if (!Sdl) return false;
	int32 X = 0, Y = 0, VX = 0, VY = 0;
	SDL_GetGlobalMouseState(&X, &Y);
	SDL_GetWindowPosition(VentanaSDL(Sdl), &VX, &VY);
	X -= VX, Y -= VY;
	if (X < 0 || Y < 0 || X >= UnidadesDeAncho || Y >= UnidadesDeAlto) return false;
	Punto = EnPixeles(X, Y);
	return true;
}
