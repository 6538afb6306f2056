// The window's pictures shown from its own thread, under an Xvfb of the test's own: after each
// hand-over the window shows that frame's picture, not the one before, also when the window is
// resized while the picture before is on its way; drawn in strips on the window's other contexts,
// the picture is the one drawn whole.
#include "../escena_de_dibujo.h"
#include "Console/ConsoleManager.h"
#include "Framework/Canvas.h"
#include "Platform/Ventana.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <cstring>
#include <vector>

namespace
{
	// An X server on a display number of its own (numbers near 0 are likely taken by other servers).
	struct FXvfb
	{
		pid_t Pid = -1;
		std::string Pantalla;
		bool Arrancar()
		{
			for (int32 Intento = 0; Intento < 5 && Pantalla.empty(); ++Intento)
			{
				const int32 N = 100 + (int32(getpid()) * 7 + Intento * 131 + 57) % 800;
				int Tubo[2];
				if (pipe(Tubo) != 0) return false;
				Pid = fork();
				if (Pid == 0)
				{
					close(Tubo[0]);
					const int Nulo = open("/dev/null", O_WRONLY);
					dup2(Nulo, 1);
					dup2(Nulo, 2);
					const std::string Numero = ":" + std::to_string(N), Fd = std::to_string(Tubo[1]);
					execlp("Xvfb", "Xvfb", Numero.c_str(), "-displayfd", Fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp", nullptr);
					_exit(127);
				}
				close(Tubo[1]);
				// The server writes its number and then a newline, in two writes: closing the pipe after
				// the first would kill it with SIGPIPE on the second, so read up to the newline.
				char Leido[32] = {};
				ssize_t Bytes = 0;
				while (Pid > 0 && Bytes < ssize_t(sizeof(Leido) - 1) && !std::strchr(Leido, '\n'))
				{
					const ssize_t Mas = read(Tubo[0], Leido + Bytes, sizeof(Leido) - 1 - Bytes);
					if (Mas <= 0) break;
					Bytes += Mas;
				}
				close(Tubo[0]);
				if (Bytes > 0 && std::atoi(Leido) == N) Pantalla = ":" + std::to_string(N);
				else Parar();
			}
			return !Pantalla.empty();
		}
		void Parar()
		{
			if (Pid > 0)
			{
				kill(Pid, SIGTERM);
				waitpid(Pid, nullptr, 0);
			}
			Pid = -1;
		}
		// The window's display set to the server's, and the server's display opened once it takes
		// connections (on a busy machine a moment after it says it is up).
		Display* Conectar() const
		{
			setenv("DISPLAY", Pantalla.c_str(), 1);
			unsetenv("WAYLAND_DISPLAY");
			unsetenv("SDL_VIDEODRIVER");
			Display* D = XOpenDisplay(Pantalla.c_str());
			for (int32 I = 0; I < 100 && !D; ++I)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(20));
				D = XOpenDisplay(Pantalla.c_str());
			}
			return D;
		}
		~FXvfb() { Parar(); }
	};

	// The mapped top-level window of that size (no window manager: the window itself).
	Window VentanaDeTamano(Display* D, int32 Ancho, int32 Alto)
	{
		Window Raiz = 0, Padre = 0, *Hijos = nullptr;
		unsigned N = 0;
		XQueryTree(D, DefaultRootWindow(D), &Raiz, &Padre, &Hijos, &N);
		Window Hallada = 0;
		for (unsigned I = 0; I < N && !Hallada; ++I)
		{
			XWindowAttributes A;
			if (XGetWindowAttributes(D, Hijos[I], &A) && A.map_state == IsViewable && A.width == Ancho && A.height == Alto) Hallada = Hijos[I];
		}
		if (Hijos) XFree(Hijos);
		return Hallada;
	}

	FColor PixelDeLaVentana(Display* D, Window V, int32 X, int32 Y)
	{
		XImage* I = XGetImage(D, V, X, Y, 1, 1, AllPlanes, ZPixmap);
		if (!I) return FColor(0, 0, 0, 0);
		const unsigned long P = XGetPixel(I, 0, 0);
		XDestroyImage(I);
		return FColor(uint8((P >> 16) & 0xFF), uint8((P >> 8) & 0xFF), uint8(P & 0xFF), 255);
	}
}

// A window of the renderer's on an X server of the test's own.
struct VentanaEnSuHilo : ::testing::Test
{
	FXvfb Servidor;
	Display* X = nullptr;
	FRenderizador& R = FRenderizador::Get();
	FVentana V;
	FString Motivo;
	void SetUp() override
	{
		if (!Servidor.Arrancar()) MULVO_FALTA_EN_LA_MAQUINA("sin Xvfb");
		X = Servidor.Conectar();
		ASSERT_TRUE(X);
		R.UsarContextoDeLaVentana();
	}
	void TearDown() override
	{
		V.Cerrar();
		if (X) XCloseDisplay(X);
	}
};

TEST_F(VentanaEnSuHilo, EachHandOverShowsThatFramesPictureAlsoAcrossAResizeInFlight)
{
	ASSERT_TRUE(V.Abrir("Mulvo", 160, 120, Motivo)) << *Motivo;
	ASSERT_TRUE(V.PresentaEnSuHilo());
	R.PresentarDesdeOtroHilo();
	ASSERT_TRUE(R.Disponible());
	ASSERT_TRUE(R.PresentaDesdeOtroHilo());

	FEscena E;
	UCanvas* Lienzo = NewObject<UCanvas>();
	// Each frame a colour over the whole picture, of the window's size then; a resize comes while the
	// picture before it is on its way, growing the window and then shrinking it.
	struct FFotograma { FColor Color; int32 Ancho, Alto; };
	const FFotograma Fotogramas[] = {
	    {FColor(255, 0, 0), 160, 120}, {FColor(0, 255, 0), 160, 120}, {FColor(0, 0, 255), 160, 120}, {FColor(255, 255, 0), 200, 150},
	    {FColor(0, 255, 255), 200, 150}, {FColor(255, 0, 255), 120, 90},  {FColor(255, 255, 255), 120, 90},
	};
	const int32 N = int32(std::size(Fotogramas));
	Window Xv = 0;
	for (int32 K = 0; K <= N; ++K)
	{
		if (K > 0) V.PresentarEnSuHilo(R.EntregarALaVentana());
		if (K < N)
		{
			const FFotograma& F = Fotogramas[K];
			if (F.Ancho != V.Ancho() || F.Alto != V.Alto())
			{
				ASSERT_TRUE(Xv);
				XResizeWindow(X, Xv, unsigned(F.Ancho), unsigned(F.Alto));
				XSync(X, False);
				const auto Hasta = std::chrono::steady_clock::now() + std::chrono::seconds(10);
				while ((V.Ancho() != F.Ancho || V.Alto() != F.Alto) && std::chrono::steady_clock::now() < Hasta)
				{
					V.Procesar();
					std::this_thread::sleep_for(std::chrono::milliseconds(2));
				}
				ASSERT_EQ(V.Ancho(), F.Ancho);
				ASSERT_EQ(V.Alto(), F.Alto);
			}
			Lienzo->Init(F.Ancho, F.Alto);
			Lienzo->EmpezarFotograma();
			Lienzo->DrawTile(0, 0, float(F.Ancho), float(F.Alto), FLinearColor(F.Color.R / 255.f, F.Color.G / 255.f, F.Color.B / 255.f, 1.f), false);
			ASSERT_TRUE(R.EmpezarEnLaVentana(E.Mundo, E.Vista, F.Ancho, F.Alto));
			ASSERT_TRUE(R.DibujarEnLaVentana(E.Mundo, E.Vista, Lienzo, F.Ancho, F.Alto));
		}
		if (K == 0) continue;
		// Nothing else is on its way: the window keeps showing what was handed last.
		V.EsperarPresentacion();
		const FFotograma& Mostrado = Fotogramas[K - 1];
		const auto Hasta = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		while (!Xv && std::chrono::steady_clock::now() < Hasta)
		{
			V.Procesar();
			Xv = VentanaDeTamano(X, Mostrado.Ancho, Mostrado.Alto);
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		ASSERT_TRUE(Xv) << "no hay ventana de " << Mostrado.Ancho << " x " << Mostrado.Alto;
		// A picture of the window's size fills it to its corners. One that was on its way as the window
		// changed lands in its top-left or bottom-left corner, whichever size the window had for the swap:
		// its middle is in both.
		XWindowAttributes A;
		ASSERT_TRUE(XGetWindowAttributes(X, Xv, &A));
		std::vector<std::pair<int32, int32>> Puntos = {{A.width / 2, A.height / 2}};
		if (A.width == Mostrado.Ancho && A.height == Mostrado.Alto) Puntos.insert(Puntos.end(), {{1, 1}, {A.width - 2, A.height - 2}});
		for (const auto& [Px, Py] : Puntos)
		{
			FColor Visto = PixelDeLaVentana(X, Xv, Px, Py);
			for (int32 I = 0; I < 50 && Visto != Mostrado.Color; ++I)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(10));
				Visto = PixelDeLaVentana(X, Xv, Px, Py);
			}
			EXPECT_EQ(Visto, Mostrado.Color) << "fotograma " << K - 1 << ", pixel " << Px << " " << Py;
		}
	}
}

TEST_F(VentanaEnSuHilo, APictureDrawnInStripsOnTheWindowsContextsIsThePictureDrawnWhole)
{
	// Wide enough for four strips of the rasteriser's tiles.
	constexpr int32 W = 384, H = 96;
	ASSERT_TRUE(V.Abrir("Mulvo", W, H, Motivo)) << *Motivo;
	// The window makes contexts of its share group that another thread takes, with no drawable.
	void* Otro = V.NuevoContextoCompartido();
	ASSERT_TRUE(Otro);
	bool bTomado = false;
	std::thread([&] {
		bTomado = V.TomarContextoCompartido(Otro);
		V.SoltarContextoCompartido();
	}).join();
	V.BorrarContextoCompartido(Otro);
	ASSERT_TRUE(bTomado);
	R.UsarContextosCompartidos({[this] { return V.NuevoContextoCompartido(); }, [this](void* C) { return V.TomarContextoCompartido(C); },
	                            [this] { V.SoltarContextoCompartido(); }, [this](void* C) { V.BorrarContextoCompartido(C); }});
	R.PresentarDesdeOtroHilo();
	ASSERT_TRUE(R.Disponible());
	RegistrarVariablesDeDibujo();
	IConsoleVariable& Franjas = *IConsoleManager::Get().FindConsoleVariable("r.FranjasDeLaImagen");

	// Boxes across the whole view, each of its own colour, under the sun (its map read in every strip).
	FEscena E;
	for (int32 I = 0; I < 6; ++I)
		CajaDeColorEn(E.Mundo, FVector(400, -330 + 132 * I, -40 + 25 * (I % 3)), FVector(40, 50, 40 + 10 * I),
		              FLinearColor(0.2f + 0.13f * I, 0.9f - 0.12f * I, 0.3f + 0.1f * (I % 2), 1));
	Window Xv = 0;
	// A few frames in turn (each target of the two drawn into), then the window's picture read back.
	auto Dibujar = [&] {
		for (int32 K = 0; K < 4; ++K)
		{
			if (!R.EmpezarEnLaVentana(E.Mundo, E.Vista, W, H) || !R.DibujarEnLaVentana(E.Mundo, E.Vista, nullptr, W, H)) return std::vector<uint32>();
			V.PresentarEnSuHilo(R.EntregarALaVentana());
		}
		V.EsperarPresentacion();
		const auto Hasta = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		while (!Xv && std::chrono::steady_clock::now() < Hasta)
		{
			V.Procesar();
			Xv = VentanaDeTamano(X, W, H);
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		std::vector<uint32> P;
		XImage* I = Xv ? XGetImage(X, Xv, 0, 0, W, H, AllPlanes, ZPixmap) : nullptr;
		if (!I) return P;
		for (int32 Y = 0; Y < H; ++Y)
			for (int32 Xp = 0; Xp < W; ++Xp) P.push_back(uint32(XGetPixel(I, Xp, Y) & 0xFFFFFFu));
		XDestroyImage(I);
		return P;
	};
	Franjas.Set(1);
	const std::vector<uint32> Entera = Dibujar();
	ASSERT_EQ(Entera.size(), size_t(W) * H);
	std::vector<uint32> Colores(Entera);
	std::sort(Colores.begin(), Colores.end());
	EXPECT_GE(std::unique(Colores.begin(), Colores.end()) - Colores.begin(), 8) << "las cajas se ven";
	for (const int32 N : {4, 2})
	{
		Franjas.Set(N);
		const std::vector<uint32> EnFranjas = Dibujar();
		ASSERT_EQ(EnFranjas.size(), Entera.size());
		int32 Distintos = 0;
		for (size_t I = 0; I < Entera.size(); ++I) Distintos += EnFranjas[I] != Entera[I];
		EXPECT_EQ(Distintos, 0) << N << " franjas";
	}
	Franjas.Set(0);
	R.SoltarFranjas();
}
