#include "Render/Renderer.h"

#include "ContextoGL.h"
#include "DibujoDelLienzo.h"
#include "DibujoDelMundo.h"
#include "EscalaPorCarga.h"
#include "EsperaDelRelleno.h"
#include "NivelesDeCalidad.h"
#include "Console/DeferredConsoleVariable.h"
#include "Framework/Canvas.h"
#include "Framework/GameViewportClient.h"
#include "Framework/World.h"
#include "Platform/Memoria.h"
#include "Platform/Paths.h"
#include "Platform/Procesadores.h"
#include "Platform/Png.h"
#include "Render/CameraComponent.h"
#include "Render/Screenshot.h"
#include "Render/Texture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

IMPLEMENT_MULVO_CLASS(UCameraComponent, "CameraComponent")

namespace
{
	constinit TDeferredConsoleVariable<float> CVarDistanciaDeSombra("r.Sombras.Distancia", 10000.f,
	                                                                "Hasta donde llega la sombra del sol delante de la camara, en cm (0: sin sombras)");
	constinit TDeferredConsoleVariable<int32> CVarResolucionDeSombra("r.Sombras.Resolucion", 1024, "Lado del mapa de sombra del sol, en texeles");
	constinit TDeferredConsoleVariable<int32> CVarMuestrasDeSombra("r.Sombras.Muestras", 1,
	                                                               "Muestras filtradas del borde de la sombra: 1, o 4 (mas suave, mas caro)");
	constinit TDeferredConsoleVariable<int32> CVarGuardarSombra(
		"r.Sombras.Guardar", 1, "1: el mapa de sombra del fotograma anterior se queda si este dibujaria lo mismo en el; 0: se dibuja cada vez");
	constinit TDeferredConsoleVariable<int32> CVarPartirSombra(
		"r.Sombras.Partir", 1,
		"1: lo que esta quieto se guarda en un mapa de sombra propio, y cada fotograma se copia y se dibuja encima lo que se mueve; 0: el mapa entero cada vez");
	constinit TDeferredConsoleVariable<float> CVarRetenerSol(
		"r.Sombras.Retener", 0.5f,
		"En la ventana, el mapa de sombra guarda la direccion del sol con que se dibujo hasta que una sombra echada desde 8 m se moveria estos texeles (0: sigue cada paso del sol)");
	constinit TDeferredConsoleVariable<int32> CVarQuietoPorFotograma(
		"r.Sombras.QuietoPorFotograma", 40000,
		"En la ventana, con un paso del sol el mapa de sombra de lo quieto se dibuja por partes de unos estos triangulos, una por fotograma (0: entero en uno)");
	constinit TDeferredConsoleVariable<int32> CVarPartesDeLaImagen(
		"r.PartesDeLaImagen", 4, "En cuantas partes se entrega la imagen al rasterizador (1: entera al final); cada una se rellena mientras se envia la siguiente");
	constinit TDeferredConsoleVariable<int32> CVarFranjasDeLaImagen(
		"r.FranjasDeLaImagen", 0,
		"En cuantas franjas verticales se dibuja la imagen a la vez, cada una en un hilo y contexto propios con las mismas llamadas recortadas a ella (1: entera; 0: las de la ventana en ella, 1 en las imagenes leidas)");
	constinit TDeferredConsoleVariable<float> CVarPrepaso(
		"r.Prepaso", 0.f,
		"Pixeles por triangulo (los de la caja en pantalla) desde los que una llamada se dibuja antes solo en profundidad, para no sombrear lo que tapa ella misma (0: nunca, lo de siempre; 256 lo hace con las grandes)");
	constinit TDeferredConsoleVariable<float> CVarPrepasoSiLlenaLento(
		"r.Prepaso.SiLlenaLento", 256.f,
		"Lo mismo, con r.Prepaso a 0, mientras la ventana espera a que se rellene cada imagen mas de lo que tarda en mandarla (0: nunca)");
	constinit TDeferredConsoleVariable<int32> CVarJuntarFijos(
		"r.JuntarFijos", 1, "1: lo que nunca se mueve se dibuja junto con lo de su cuadro de terreno, una llamada por material; 0: cada componente por su lado");
	constinit TDeferredConsoleVariable<int32> CVarLucesLocales("r.LucesLocales", 8, "Cuantas luces puntuales iluminan la imagen (0 a 8), las mas cercanas");
	constinit TDeferredConsoleVariable<float> CVarEscalaDelMundo(
		"r.EscalaDelMundo", 1.f, "Escala a la que se dibuja el mundo (0.25 a 1), ampliado luego a la imagen; el HUD y el texto siempre a tamano completo");

	// The GL state that drawing between two items of the warm-up changes, taken as it is and set back
	// as the scope ends.
	class FEstadoGuardado
	{
	public:
		FEstadoGuardado()
		{
			glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &Dibujo);
			glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &Lectura);
			glGetIntegerv(GL_VIEWPORT, Vista);
			glGetIntegerv(GL_CURRENT_PROGRAM, &Programa);
			glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &Vao);
			glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &Buffer);
			glGetIntegerv(GL_ACTIVE_TEXTURE, &Unidad);
			glActiveTexture(GL_TEXTURE0);
			glGetIntegerv(GL_TEXTURE_BINDING_2D, &Textura);
			glGetIntegerv(GL_BLEND_SRC_RGB, &Mezcla[0]);
			glGetIntegerv(GL_BLEND_DST_RGB, &Mezcla[1]);
			glGetIntegerv(GL_BLEND_SRC_ALPHA, &Mezcla[2]);
			glGetIntegerv(GL_BLEND_DST_ALPHA, &Mezcla[3]);
			glGetIntegerv(GL_UNPACK_ALIGNMENT, &Alineacion);
			glGetFloatv(GL_COLOR_CLEAR_VALUE, Fondo);
			glGetBooleanv(GL_COLOR_WRITEMASK, Mascara);
			for (auto& [Que, bSi] : Activos) bSi = glIsEnabled(Que);
		}
		~FEstadoGuardado()
		{
			glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(Dibujo));
			glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(Lectura));
			glViewport(Vista[0], Vista[1], Vista[2], Vista[3]);
			glUseProgram(GLuint(Programa));
			glBindVertexArray(GLuint(Vao));
			glBindBuffer(GL_ARRAY_BUFFER, GLuint(Buffer));
			glActiveTexture(GL_TEXTURE0);
			glBindTexture(GL_TEXTURE_2D, GLuint(Textura));
			glActiveTexture(GLenum(Unidad));
			glBlendFuncSeparate(GLenum(Mezcla[0]), GLenum(Mezcla[1]), GLenum(Mezcla[2]), GLenum(Mezcla[3]));
			glPixelStorei(GL_UNPACK_ALIGNMENT, Alineacion);
			glClearColor(Fondo[0], Fondo[1], Fondo[2], Fondo[3]);
			glColorMask(Mascara[0], Mascara[1], Mascara[2], Mascara[3]);
			for (const auto& [Que, bSi] : Activos) bSi ? glEnable(Que) : glDisable(Que);
		}
		FEstadoGuardado(const FEstadoGuardado&) = delete;
		FEstadoGuardado& operator=(const FEstadoGuardado&) = delete;

	private:
		GLint Dibujo = 0, Lectura = 0, Vista[4] = {}, Programa = 0, Vao = 0, Buffer = 0, Unidad = GL_TEXTURE0, Textura = 0, Mezcla[4] = {}, Alineacion = 4;
		GLfloat Fondo[4] = {};
		GLboolean Mascara[4] = {};
		std::pair<GLenum, GLboolean> Activos[5] = {{GL_DEPTH_TEST, 0}, {GL_BLEND, 0}, {GL_CULL_FACE, 0}, {GL_STENCIL_TEST, 0}, {GL_SCISSOR_TEST, 0}};
	};

	// A capture's size: the request's, else the canvas's (1280 x 720 without one).
	std::pair<int32, int32> TamanoDeLaCaptura(const FPeticionDeCaptura& Peticion, const UCanvas* Lienzo)
	{
		return {Peticion.Ancho > 0 ? Peticion.Ancho : (Lienzo ? Lienzo->SizeX : 1280), Peticion.Alto > 0 ? Peticion.Alto : (Lienzo ? Lienzo->SizeY : 720)};
	}

	// A value typed at the console since the last picture goes into the settings; settings made in
	// code stay while the console leaves its variable alone.
	template <typename T, typename V> void Aplicar(const TDeferredConsoleVariable<T>& C, T& Visto, V& Ajuste)
	{
		const T Valor = C.GetValueOnGameThread();
		if (Valor == Visto) return;
		Visto = Valor;
		Ajuste = V(Valor);
	}
}

void RegistrarVariablesDeDibujo()
{
	CVarDistanciaDeSombra.Registrar();
	CVarResolucionDeSombra.Registrar();
	CVarMuestrasDeSombra.Registrar();
	CVarGuardarSombra.Registrar();
	CVarPartirSombra.Registrar();
	CVarRetenerSol.Registrar();
	CVarQuietoPorFotograma.Registrar();
	CVarLucesLocales.Registrar();
	CVarEscalaDelMundo.Registrar();
	CVarPartesDeLaImagen.Registrar();
	CVarFranjasDeLaImagen.Registrar();
	CVarPrepaso.Registrar();
	CVarPrepasoSiLlenaLento.Registrar();
	CVarJuntarFijos.Registrar();
	RegistrarNivelesDeCalidad();
}

namespace
{
	class FContextoDeFranjaCompartido final : public FContextoDeFranja
	{
	public:
		FContextoDeFranjaCompartido(const FRenderizador::FContextosCompartidos& InDe, void* InC) : De(InDe), C(InC) {}
		~FContextoDeFranjaCompartido() override { De.Borrar(C); }
		bool Tomar() override { return De.Tomar(C); }
		void Soltar() override { De.Soltar(); }

	private:
		FRenderizador::FContextosCompartidos De;
		void* C;
	};
}

struct FRenderizador::FImpl
{
	enum class EEstado : uint8 { SinIniciar, Listo, NoDisponible } Estado = EEstado::SinIniciar;
	FContextoGL Contexto;
	FDibujoDelMundo Mundo;
	FDibujoDelLienzo Lienzo;
	std::unique_ptr<FLejanasAdelantadas> Adelantadas; // for a run's last picture (AdelantarLaUltima)
	// The storages of the last picture's textures and of its casters' buffers the game thread asks for
	// (AdelantarLaUltima), made by the worker between its warm-up's items: the textures' by side, the
	// buffers by size.
	struct FAlmacenesPedidos
	{
		TMap<int32, int32> Lados;
		TArray<int64> Buferes;
	};
	std::mutex MutexDeAlmacenes;
	std::optional<FAlmacenesPedidos> AlmacenesPedidos; // under MutexDeAlmacenes
	// The picture's size, with them: its targets and the sun's maps are made as the warm-up ends.
	std::optional<std::pair<int32, int32>> DestinoPedido; // under MutexDeAlmacenes
	// The worker's: a request taken off its slot, which it leaves empty.
	template <typename T> std::optional<T> TomarPedido(std::optional<T>& Pedido)
	{
		std::optional<T> Tomado;
		std::lock_guard<std::mutex> Cerrojo(MutexDeAlmacenes);
		Tomado.swap(Pedido);
		return Tomado;
	}
	bool bAlmacenesPedidos = false; // the game thread's: asked for once
	// The heaps' free pages handed back as the warm-up is told to stop, on the pool, while the worker's item
	// in hand and the last frames go on (the worker, trimming after its last item, held the picture 15 ms).
	UE::Tasks::FTask RecorteDelFinal;
	// How many frames before the run's end they are asked for: the worker takes the request as its item in
	// hand ends, and a 300-frame run's last 150 frames take some 0.3 s, time for its longest items. Over the
	// last FotogramasSinCalentar frames the warm-up starts no item.
	static constexpr int64 FotogramasParaLosAlmacenes = 150;
	static constexpr int64 FotogramasSinCalentar = 30;
	void HacerAlmacenesPedidos()
	{
		const std::optional<FAlmacenesPedidos> Pedidos = TomarPedido(AlmacenesPedidos);
		if (!Pedidos) return;
		// The pages the world's steps freed go back first: the storages then take the place of what the
		// picture's own trim would have handed back (the run's peak is no higher).
		FMemoriaDelProceso::DevolverLoLibreYa();
		Mundo.AdelantarAlmacenesDe(Pedidos->Lados);
		AdelantarBuferes(Pedidos->Buferes);
	}
	void HacerDestinoPedido()
	{
		const std::optional<std::pair<int32, int32>> Destino = TomarPedido(DestinoPedido);
		if (!Destino) return;
		// What the frames freed since the storages were made goes back first (as the warm-up was told to stop,
		// where a run's end launched it, else here): with those storages and buffers in memory, the run's last
		// frames held its peak (10-30 MB over the picture's, in one run of some ten).
		if (RecorteDelFinal.IsValid())
			RecorteDelFinal.Wait();
		else
			FMemoriaDelProceso::DevolverLoLibreYa();
		// The driver clears a new target's storage as it makes it: some 15 MB at 1280 x 720 with the maps,
		// faulted in here while the last frames step rather than by the picture.
		FString Motivo;
		Contexto.PrepararDestino(Destino->first, Destino->second, Motivo);
		Mundo.AdelantarMapasDelSol();
	}
	double Milisegundos = 0; // of the last picture
	double MsHastaLaLectura = 0; // of the last picture read back: from the end of its walk to the read's
	double MsDelLienzo = 0; // the canvas over the last picture
	double MsEsperandoLaAnterior = 0; // before the last window picture's walk, for the one before (AtenderLaAnterior)
	FEsperaDelRelleno EsperaDelRelleno; // that wait over the last frames, and the gaps between them
	std::chrono::steady_clock::time_point UltimaEnLaVentana; // when the last window picture was begun
	FEscalaPorCarga EscalaPorCarga; // the window's world drawn smaller while the machine is busy
	double MsDelRitmo = 1000.0 / 60.0; // the gap between frames the window aims at
	float DistanciaVista = CVarDistanciaDeSombra.GetDefault();
	int32 ResolucionVista = CVarResolucionDeSombra.GetDefault(), LucesVistas = CVarLucesLocales.GetDefault();
	int32 MuestrasVistas = CVarMuestrasDeSombra.GetDefault(), GuardarVisto = CVarGuardarSombra.GetDefault();
	int32 PartesVistas = CVarPartesDeLaImagen.GetDefault(), PartirVisto = CVarPartirSombra.GetDefault();
	int32 FranjasVistas = CVarFranjasDeLaImagen.GetDefault();
	float PrepasoVisto = CVarPrepaso.GetDefault(), RetenerVisto = CVarRetenerSol.GetDefault();
	float PrepasoSiLlenaLentoVisto = CVarPrepasoSiLlenaLento.GetDefault();
	int32 QuietoPorFotogramaVisto = CVarQuietoPorFotograma.GetDefault();
	int32 JuntarVisto = CVarJuntarFijos.GetDefault();
	bool bVentana = false;   // the context is the window's
	// A window's picture in this many strips (r.FranjasDeLaImagen 0) where the window makes contexts for them.
	int32 FranjasDeLaVentana = 1;
	FRenderizador::FContextosCompartidos Compartidos; // the window's, for the picture's strips
	std::thread Preparacion; // making the offscreen context ready on a worker
	// Contexts of their own that take programs of the same list, each made once over them all: what
	// they compile goes to the driver's shader cache, where the worker's context reads it back
	// sooner than it would compile it.
	std::vector<std::thread> Ayudantes;
	FDibujoDelMundo::FRepartoDelCalentado Reparto; // which of the programs each context took
	std::function<bool()> TomarVentana; // makes a window's context, prepared on the worker, current on the drawing thread
	std::function<void()> PresentarVentana; // swaps a window's buffers, on the worker

	// A window's loading screen while the worker holds the window's context (MostrarMientrasSePrepara):
	// painted on the game thread and handed to the worker as copies, the newest one not shown yet.
	struct FPantallaDeEspera
	{
		TArray<FLlamadaDeCanvas> Llamadas;
		int32 Ancho = 0, Alto = 0;
	};
	std::mutex MutexDeLaEspera;
	std::shared_ptr<const FPantallaDeEspera> EsperaPorMostrar;
	// Of the game thread: how it is painted, into which canvas, when last, and the copies of the
	// textures its calls name (by the texture's object, with the version copied), made there and
	// destroyed there once the worker is done.
	std::function<bool(UCanvas&)> PintarEspera;
	UCanvas* LienzoDeEspera = nullptr;
	std::chrono::steady_clock::time_point EsperaPintada;
	struct FCopiaDeTextura { UTexture2D* Copia = nullptr; uint64 Version = 0; };
	TMap<uint64, FCopiaDeTextura> CopiasDeEspera;
	TArray<UTexture2D*> TexturasDeEspera;
	// Of the worker (read once it is joined): the loading screens shown, their milliseconds, the first's time.
	int32 EsperasMostradas = 0;
	double MsDeEsperas = 0;
	std::chrono::steady_clock::time_point PrimeraEspera{};
	static constexpr std::chrono::milliseconds CadaEspera{150};

	void PintarLaEspera(bool bYa)
	{
		if (!PintarEspera || !LienzoDeEspera) return;
		const auto Ahora = std::chrono::steady_clock::now();
		if (!bYa && Ahora - EsperaPintada < CadaEspera) return;
		EsperaPintada = Ahora;
		LienzoDeEspera->EmpezarFotograma();
		if (!PintarEspera(*LienzoDeEspera)) return;
		auto P = std::make_shared<FPantallaDeEspera>();
		P->Llamadas = LienzoDeEspera->Llamadas();
		P->Ancho = LienzoDeEspera->SizeX;
		P->Alto = LienzoDeEspera->SizeY;
		for (FLlamadaDeCanvas& L : P->Llamadas)
			if (L.Textura) L.Textura = CopiaParaLaEspera(*L.Textura);
		std::lock_guard<std::mutex> Cerrojo(MutexDeLaEspera);
		EsperaPorMostrar = std::move(P);
	}
	const UTexture2D* CopiaParaLaEspera(const UTexture2D& T)
	{
		FCopiaDeTextura& C = CopiasDeEspera.FindOrAdd((uint64(uint32(T.IndiceDeObjeto())) << 32) | T.SerieDeObjeto());
		if (C.Copia && C.Version == T.GetVersion()) return C.Copia;
		TArray<uint8> Pixeles = T.Mip0();
		C.Copia = UTexture2D::CreateTransient(T.GetSizeX(), T.GetSizeY(), T.GetPixelFormat(), NAME_None, std::move(Pixeles));
		C.Version = T.GetVersion();
		if (!C.Copia) return nullptr;
		C.Copia->SRGB = T.SRGB;
		C.Copia->Filter = T.Filter;
		C.Copia->AddressX = T.AddressX;
		C.Copia->AddressY = T.AddressY;
		TexturasDeEspera.Add(C.Copia);
		return C.Copia;
	}
	// On the game thread once the worker is joined: the loading screen is over.
	void AcabarLaEspera()
	{
		PintarEspera = {};
		EsperaPorMostrar.reset();
		UObject* Paquete = GetTransientPackage();
		for (UTexture2D* T : TexturasDeEspera) Paquete->LiberarHijo(T);
		TexturasDeEspera.Reset();
		CopiasDeEspera.Reset();
		if (LienzoDeEspera) Paquete->LiberarHijo(LienzoDeEspera);
		LienzoDeEspera = nullptr;
	}
	// On the worker, holding the window's context: the newest loading screen painted, if not shown yet,
	// into the target and onto the window. The GL state of what it was doing is left as it was.
	void MostrarLaEspera()
	{
		if (!PresentarVentana) return;
		std::shared_ptr<const FPantallaDeEspera> P;
		{
			std::lock_guard<std::mutex> Cerrojo(MutexDeLaEspera);
			P = std::move(EsperaPorMostrar);
		}
		if (!P) return;
		const auto T0 = std::chrono::steady_clock::now();
		{
			FEstadoGuardado Estado;
			glDisable(GL_SCISSOR_TEST);
			glDisable(GL_STENCIL_TEST);
			glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
			if (!DibujarSoloElLienzo(P->Llamadas, P->Ancho, P->Alto, P->Ancho, P->Alto)) return;
			Contexto.CopiarALaVentana();
			PresentarVentana();
			Lienzo.TodoHecho();
		}
		const auto T1 = std::chrono::steady_clock::now();
		if (!EsperasMostradas++) PrimeraEspera = T1;
		MsDeEsperas += std::chrono::duration<double, std::milli>(T1 - T0).count();
	}
	// Canvas calls alone over black, into the target of that size; false (and a log line) when it cannot.
	bool DibujarSoloElLienzo(const TArray<FLlamadaDeCanvas>& Llamadas, int32 TamanoX, int32 TamanoY, int32 Ancho, int32 Alto)
	{
		FString Motivo;
		if (!Preparar(Ancho, Alto, Motivo))
		{
			UE_LOG(LogTemp, Warning, "No se puede dibujar la imagen: %s", *Motivo);
			return false;
		}
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		Lienzo.DibujarLlamadas(Llamadas, TamanoX, TamanoY, Ancho, Alto);
		return true;
	}
	std::atomic<bool> Parar{false}; // the workers stop having the driver's code made: the context is wanted
	// A window's other contexts go on through their share of the list once the window has its context,
	// for the shader cache, until this is set (TerminarPreparacion): the window's first picture waits only
	// for the likeliest programs, and the rest come sooner from the cache than compiled at a draw.
	std::atomic<bool> PararAyudantes{false};
	void JuntarAyudantes()
	{
		PararAyudantes = true;
		for (std::thread& A : Ayudantes) A.join();
		Ayudantes.clear();
	}
	// A window's first picture waits for the programs its pictures take within their first seconds in
	// any place (or this long): a frame that meets one not drawn yet stalls for a few hundred milliseconds.
	std::atomic<bool> Probables{false};
	std::atomic<bool> bTerminada{false}; // the worker is done (or gave up)
	static constexpr double SegundosParaLosProbables = 10.0;
	std::chrono::steady_clock::time_point DesdeLaPreparacion;
	double MilisegundosDeCalentar = 0;
	bool bCalentado = false; // every program was drawn before the context was wanted
	// The context, the programs and the driver's code for them; false (and the reason) when it cannot start.
	bool Iniciar(FString& Motivo, bool bCalentar)
	{
		const bool bContexto = bVentana ? Contexto.IniciarSobreElActual(Motivo) : Contexto.Iniciar(FPaths::ProjectSavedDir() + "ShaderCache", Motivo);
		// The canvas first: a window's loading screen is drawn with it while the rest is made.
		if (!bContexto || !Lienzo.Iniciar(Motivo)) return false;
		MostrarLaEspera();
		if (!Mundo.Iniciar(Motivo)) return false;
		if (!bVentana) Mundo.HacerContextoDeFranja = [this] { return Contexto.NuevoContextoDeFranja(); };
		// Under the driver's own thread every context's calls would queue behind one another's on it.
		else if (Compartidos.Hacer && !Contexto.bHiloDelControlador)
			Mundo.HacerContextoDeFranja = [this]() -> std::unique_ptr<FContextoDeFranja> {
				void* C = Compartidos.Hacer();
				if (!C) return nullptr;
				return std::make_unique<FContextoDeFranjaCompartido>(Compartidos, C);
			};
		if (bVentana && Mundo.HacerContextoDeFranja) Mundo.Calidad.FranjasDeLaImagen = FranjasDeLaVentana;
		MostrarLaEspera();
		if (bVentana)
		{
			// A window's first seconds bring a few large atlases (a junction's four) and a few cells' sign
			// atlases: their storages now.
			Mundo.Calidad.AlmacenesAdelantados = 4;
			Mundo.Calidad.AlmacenesDeEnterasAdelantados = 4;
			Mundo.AdelantarAlmacenes();
		}
		Mundo.bCalentarSoloLoProbable = !bVentana;
		if (bCalentar && Contexto.PrepararDestino(16, 16, Motivo))
		{
			// As every picture is drawn: the depth range of the context.
				if (Contexto.bProfundidadDeCeroAUno) glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
			const auto T0 = std::chrono::steady_clock::now();
			bCalentado = Mundo.Calentar(Parar, &Reparto, true, &Probables, [this] { Lienzo.Calentar(); }, [this] {
				MostrarLaEspera();
				HacerAlmacenesPedidos();
			});
			HacerDestinoPedido();
			glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
			glFinish();
			MilisegundosDeCalentar = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
		}
		return true;
	}
	bool bCopiaPendiente = false; // the target holds a window's picture not yet copied to its back buffer
	// A window's pictures shown from the window's own presenting thread (PresentarDesdeOtroHilo): each is
	// drawn into one of the two colour targets with a fence after it, and the next into the other one;
	// a target handed over (EntregarALaVentana) is not drawn into again until its copy there is done.
	bool bDesdeOtroHilo = false;
	bool EnOtroHilo() const { return bDesdeOtroHilo && bVentana && !Contexto.bHiloDelControlador; }
	int32 Pendiente = 0; // the target of the picture bCopiaPendiente says, shown from the other thread
	GLsync Vallas[2] = {}; // after the last window picture drawn into each target
	GLsync UltimaValla = nullptr; // after the last window picture drawn
	bool bAnteriorAtendida = true; // what waits for the last window picture to be done was done
	std::mutex MutexDeDestinos;
	std::condition_variable DestinoDevuelto;
	bool bFuera[2] = {}; // the target is with the presenting thread
	// The target in use back from the presenting thread, before anything is drawn into it.
	void EsperarDestino()
	{
		const int32 D = Contexto.DestinoEnUso();
		{
			std::unique_lock<std::mutex> Cerrojo(MutexDeDestinos);
			DestinoDevuelto.wait(Cerrojo, [this, D] { return !bFuera[D]; });
		}
		if (!Vallas[D]) return;
		if (UltimaValla == Vallas[D]) UltimaValla = nullptr, bAnteriorAtendida = true;
		glDeleteSync(Vallas[D]);
		Vallas[D] = nullptr;
	}
	bool Preparar(int32 Ancho, int32 Alto, FString& Motivo)
	{
		EsperarDestino();
		return Contexto.PrepararDestino(Ancho, Alto, Motivo);
	}
	// Once the last window picture is filled in (asked without waiting, or waited for): the canvas's
	// vertices are written from the start again, the name reserves filled, and the sun's still map
	// copied ahead for the next frame. Call it after the frame's start (the map the last picture read is
	// the free one) and before its canvas is drawn. The picture is waited for before the next one's
	// walk: that reads which components the last one's depth hid, as it did after the last one's copy.
	void AtenderLaAnterior(bool bEsperar)
	{
		if (bAnteriorAtendida || !UltimaValla) return;
		const GLenum R = glClientWaitSync(UltimaValla, 0, bEsperar ? GL_TIMEOUT_IGNORED : 0);
		if (R != GL_ALREADY_SIGNALED && R != GL_CONDITION_SATISFIED) return;
		bAnteriorAtendida = true;
		Lienzo.TodoHecho();
		RellenarNombres();
		Mundo.AdelantarCopiaDeLaSombra(true);
	}
	void CopiarPendiente()
	{
		if (!bCopiaPendiente || EnOtroHilo()) return;
		bCopiaPendiente = false;
		Contexto.CopiarALaVentana();
		Mundo.AdelantarCopiaDeLaSombra(true);
	}
	// The world and the canvas into the targets of that size; false (and a log line) when it cannot.
	bool DibujarDestino(const UWorld* M, const FVistaDeCamara& Vista, const UCanvas* L, int32 Ancho, int32 Alto, bool bAlDia)
	{
		if (!EmpezarDestino(M, Vista, Ancho, Alto, bAlDia)) return false;
		// The frame's start let go, in the heaps of the threads that made them, the far versions worked out
		// ahead that the picture does not take and those the casters' uploads took: back to the system
		// before the picture's uploads take their pages (2-3 ms, 20-35 MB off a first picture's peak).
		if (bDevolverTrasElMapa) FMemoriaDelProceso::DevolverLoLibreYa();
		// The walk's own allocations (the driver's for its draws and uploads) find their pages faulted in by
		// another thread; the sun's map, where the run's peak lies, is left as it was.
		std::optional<FMemoriaDelProceso::FPaginasPorDelante> Paginas;
		if (bDevolverTrasElMapa) Paginas.emplace(int64(32) << 20);
		AcabarDestino(L, Ancho, Alto);
		return true;
	}
	bool bDevolverTrasElMapa = false; // a screenshot's (Capturar)
	// In two: the frame's start into the targets (the sun's map), and the picture and the canvas over it.
	bool bEmpezado = false;
	bool bMapaConLaImagen = false; // the frame started leaves the sun's map for its second half
	bool bReducido = false; // the frame started draws the world smaller (r.EscalaDelMundo)
	int32 AnchoDelMundo = 0, AltoDelMundo = 0;
	int32 AnchoEmpezado = 0, AltoEmpezado = 0;
	// The drawing's console variables typed or set by a level since the last look, into the settings.
	void TomarVariables()
	{
		Aplicar(CVarDistanciaDeSombra, DistanciaVista, Mundo.Calidad.DistanciaDeSombra);
		Aplicar(CVarResolucionDeSombra, ResolucionVista, Mundo.Calidad.ResolucionDeSombra);
		Aplicar(CVarLucesLocales, LucesVistas, Mundo.Calidad.LucesLocales);
		Aplicar(CVarMuestrasDeSombra, MuestrasVistas, Mundo.Calidad.MuestrasDeSombra);
		Aplicar(CVarGuardarSombra, GuardarVisto, Mundo.Calidad.bGuardarSombra);
		Aplicar(CVarPartirSombra, PartirVisto, Mundo.Calidad.bPartirSombra);
		Aplicar(CVarRetenerSol, RetenerVisto, Mundo.Calidad.TexelesDelSolRetenido);
		Aplicar(CVarQuietoPorFotograma, QuietoPorFotogramaVisto, Mundo.Calidad.TriangulosQuietosPorFotograma);
		Aplicar(CVarPartesDeLaImagen, PartesVistas, Mundo.Calidad.PartesDeLaImagen);
		Aplicar(CVarPrepaso, PrepasoVisto, Mundo.Calidad.PixelesPorTrianguloDelPrepaso);
		Aplicar(CVarPrepasoSiLlenaLento, PrepasoSiLlenaLentoVisto, Mundo.Calidad.PixelesPorTrianguloSiLlenaLento);
		Aplicar(CVarJuntarFijos, JuntarVisto, Mundo.Calidad.bJuntarFijos);
	}

	bool EmpezarDestino(const UWorld* M, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto, bool bAlDia, bool bConMapa = true)
	{
		bEmpezado = false;
		// 0: the context's own (a window's FranjasDeLaVentana, where it has contexts for them; else 1).
		if (const int32 F = CVarFranjasDeLaImagen.GetValueOnGameThread(); F != FranjasVistas)
		{
			FranjasVistas = F;
			Mundo.Calidad.FranjasDeLaImagen = F > 0 ? F : bVentana && Mundo.HacerContextoDeFranja ? FranjasDeLaVentana : 1;
		}
		// Strips are drawn only into targets of textures: both are made again as such once strips are
		// asked for, with neither on its way to the window.
		if (Mundo.Calidad.FranjasDeLaImagen > 1 && Mundo.HacerContextoDeFranja && !Contexto.DeTexturas())
		{
			{
				std::unique_lock<std::mutex> Cerrojo(MutexDeDestinos);
				DestinoDevuelto.wait(Cerrojo, [this] { return !bFuera[0] && !bFuera[1]; });
			}
			// A picture not copied yet to the window is copied now, or (for the presenting thread) dropped.
			CopiarPendiente();
			bCopiaPendiente = false;
			Contexto.DestinosDeTexturas();
		}
		FString Motivo;
		if (!Preparar(Ancho, Alto, Motivo))
		{
			UE_LOG(LogTemp, Warning, "No se puede dibujar la imagen: %s", *Motivo);
			return false;
		}
		// The world smaller than the picture: drawn into targets of its own, scaled up under the canvas.
		float Escala = std::clamp(CVarEscalaDelMundo.GetValueOnGameThread(), 0.25f, 1.f);
		// A window's pictures read back (its captures) are drawn as it shows them.
		if (bVentana) Escala = std::max(Escala * EscalaPorCarga.Escala(), 0.25f);
		AnchoDelMundo = std::max(int32(std::lround(double(Ancho) * Escala)), 1);
		AltoDelMundo = std::max(int32(std::lround(double(Alto) * Escala)), 1);
		bReducido = AnchoDelMundo < Ancho || AltoDelMundo < Alto;
		if (bReducido && !Contexto.PrepararDestinoReducido(AnchoDelMundo, AltoDelMundo, Motivo))
		{
			UE_LOG(LogTemp, Warning, "El mundo se dibuja a tamano completo: %s", *Motivo);
			bReducido = false;
			Contexto.PrepararDestino(Ancho, Alto, Motivo);
		}
		if (!bReducido) AnchoDelMundo = Ancho, AltoDelMundo = Alto;
		if (Contexto.bProfundidadDeCeroAUno) glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
		Mundo.bProfundidadDeCeroAUno = Contexto.bProfundidadDeCeroAUno;
		TomarVariables();
		Mundo.EmpezarFotograma(M, Vista, AnchoDelMundo, AltoDelMundo, bAlDia, bConMapa);
		bMapaConLaImagen = !bConMapa;
		bEmpezado = true;
		AnchoEmpezado = Ancho;
		AltoEmpezado = Alto;
		return true;
	}
	void AcabarDestino(const UCanvas* L, int32 Ancho, int32 Alto)
	{
		bEmpezado = false;
		// The canvas's new glyphs before the picture, whose draws may read the atlas the last canvas left bound.
		if (L) Lienzo.AdelantarGlifos(*L, Alto);
		// A window's copy of the last picture between the two halves left the full-size target bound.
		FString Motivo;
		if (bReducido) Contexto.PrepararDestinoReducido(AnchoDelMundo, AltoDelMundo, Motivo);
		Mundo.AcabarFotograma();
		if (bReducido) Contexto.AmpliarAlDestino();
		const auto T0 = std::chrono::steady_clock::now();
		if (L) Lienzo.Dibujar(*L, Ancho, Alto);
		else Lienzo.UltimasLlamadas = 0, Lienzo.UltimosTriangulos = 0;
		MsDelLienzo = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
		if (Mundo.bDesglosar && L)
		{
			glFinish();
			FDibujoDelMundo::FClase& H = Mundo.Desglose.FindOrAdd("HUD");
			H.Cuenta.Llamadas = Lienzo.UltimasLlamadas;
			H.Cuenta.Triangulos = Lienzo.UltimosTriangulos;
			H.Milisegundos = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
		}
	}
};

FRenderizador& FRenderizador::Get()
{
	// Never destroyed: tearing GL down while the process exits gains nothing and races the driver's threads.
	static FRenderizador* R = new FRenderizador;
	return *R;
}

FRenderizador::FRenderizador() : Impl(new FImpl) {}

FRenderizador::~FRenderizador()
{
	if (Impl->Estado == FImpl::EEstado::Listo)
	{
		Impl->Lienzo.Terminar();
		Impl->Mundo.Terminar();
	}
	delete Impl;
}

bool FRenderizador::Disponible()
{
	if (Impl->Preparacion.joinable())
	{
		// Made ready on a worker: this thread takes the context over.
		const auto Espera = std::chrono::steady_clock::now();
		if (Impl->bVentana)
			while (!Impl->Probables && !Impl->bTerminada &&
			       std::chrono::duration<double>(std::chrono::steady_clock::now() - Impl->DesdeLaPreparacion).count() < FImpl::SegundosParaLosProbables)
			{
				Impl->PintarLaEspera(false);
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
			}
		Impl->Parar = true;
		Impl->Preparacion.join();
		Impl->AcabarLaEspera();
		if (!Impl->bVentana) Impl->JuntarAyudantes();
		const bool bActual = Impl->TomarVentana ? Impl->TomarVentana() : Impl->Contexto.HacerActual();
		if (Impl->Estado == FImpl::EEstado::Listo && !bActual)
		{
			Impl->Estado = FImpl::EEstado::NoDisponible;
			UE_LOG(LogTemp, Warning, "No se puede dibujar en esta maquina (no se puede activar el contexto OpenGL): se sigue sin imagen y sin capturas");
		}
		else if (Impl->Estado == FImpl::EEstado::Listo)
		{
			UE_LOG(LogTemp, Display, "Dibujo preparado en segundo plano: %.0f ms dibujando cada programa una vez (%s); la primera imagen espero %.0f ms",
			       Impl->MilisegundosDeCalentar, Impl->bCalentado ? "todos" : "cortado al hacer falta el contexto",
			       std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Espera).count());
			if (Impl->EsperasMostradas)
				UE_LOG(LogTemp, Display, "Pantalla de carga mostrada %d veces mientras tanto (%.1f ms cada una), la primera a %.0f ms de empezar", Impl->EsperasMostradas,
				       Impl->MsDeEsperas / Impl->EsperasMostradas,
				       std::chrono::duration<double, std::milli>(Impl->PrimeraEspera - Impl->DesdeLaPreparacion).count());
		}
	}
	if (Impl->Estado == FImpl::EEstado::SinIniciar) return Iniciar(false);
	// A context made and let go on this thread since (a tool's, a second renderer's) left none current:
	// the caller's drawing would go nowhere.
	return Impl->Estado == FImpl::EEstado::Listo && (Impl->bVentana || Impl->Contexto.SerElActual());
}

bool FRenderizador::Iniciar(bool bCalentar)
{
	FString Motivo;
	if (Impl->Iniciar(Motivo, bCalentar))
	{
		Impl->Estado = FImpl::EEstado::Listo;
		if (Impl->Lienzo.RutaDeLaFuente().IsEmpty())
			UE_LOG(LogTemp, Warning, "No se encuentra la fuente DejaVu Sans (paquete fonts-dejavu-core): las capturas saldran sin texto");
		return true;
	}
	Impl->Estado = FImpl::EEstado::NoDisponible;
	Impl->Contexto.Terminar();
	UE_LOG(LogTemp, Warning, "No se puede dibujar en esta maquina (%s): se sigue sin imagen y sin capturas", *Motivo);
	return false;
}

void FRenderizador::PrepararEnSegundoPlano(std::function<bool()> Tomar, std::function<void()> Soltar, std::function<void()> Presentar)
{
	if (Impl->Estado != FImpl::EEstado::SinIniciar || Impl->Preparacion.joinable() || Impl->bVentana != bool(Tomar && Soltar)) return;
	Impl->TomarVentana = Tomar;
	Impl->PresentarVentana = Impl->bVentana ? std::move(Presentar) : std::function<void()>();
	// A run that draws only at its end spends its picture's time making the driver's code for the programs
	// it meets (some 100 ms each, over a second at the start place), against little running it: the code
	// is made unoptimised, in far less time for the same pixels, and its warm-up gets through the likeliest list.
	if (!Impl->bVentana) CompilarShadersSinOptimizar();
	// The warm-up draws the programs of the level in force (the sun's map read with one tap or four, the
	// lamps): the variables set by then go into the settings first, as the first picture would take them.
	Impl->TomarVariables();
	Impl->DesdeLaPreparacion = std::chrono::steady_clock::now();
	Impl->Preparacion = std::thread([this, Tomar, Soltar] {
		struct FAlAcabar { std::atomic<bool>& B; ~FAlAcabar() { B = true; } } AlAcabar{Impl->bTerminada};
		// Without the window's context the drawing thread starts the renderer itself.
		if (Tomar && !Tomar()) return;
		const bool bListo = Iniciar(true);
		if (Soltar) Soltar();
		else if (bListo) Impl->Contexto.Soltar();
	});
	double Carga = 0.0;
	const int32 Hilos = int32(std::thread::hardware_concurrency());
	if (getloadavg(&Carga, 1) != 1) Carga = double(Hilos);
	// A run that draws only at its end draws few of the programs: the worker makes the likeliest first
	// and the picture the rest it meets. More contexts there each held the driver's rasteriser threads
	// and its code for the whole list, through the world's first seconds: 0.8 GiB more at the peak and
	// three times the processor time of the run without the picture.
	const int32 Ayudantes = Impl->bVentana ? AyudantesDeLaPreparacion(Hilos, Carga) : 0;
	for (int32 J = 0; J < Ayudantes; ++J)
		Impl->Ayudantes.emplace_back([this, Calidad = Impl->Mundo.Calidad] {
			FContextoGL C;
			FDibujoDelMundo M;
			// The same list as the picture's worker, item by item: the same settings.
			M.Calidad = Calidad;
			FString Motivo;
			if (C.Iniciar(FPaths::ProjectSavedDir() + "ShaderCache", Motivo) && M.Iniciar(Motivo) && C.PrepararDestino(16, 16, Motivo))
			{
				if (C.bProfundidadDeCeroAUno) glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
				M.Calentar(Impl->bVentana ? Impl->PararAyudantes : Impl->Parar, &Impl->Reparto, false);
				glFinish();
				M.Terminar();
			}
			C.Terminar();
		});
}

int32 FRenderizador::AyudantesDeLaPreparacion(int32 Hilos, double Carga)
{
	const int32 Minimo = std::clamp(Hilos / 4, 0, 4);
	const double Libres = double(Hilos) - std::max(Carga, 0.0);
	return std::max(Minimo, std::min(int32(std::floor(Libres / 2.0)), 8));
}

void FRenderizador::MostrarMientrasSePrepara(std::function<bool(UCanvas& Lienzo)> Pintar)
{
	if (!Impl->PresentarVentana || !Impl->Preparacion.joinable()) return;
	Impl->PintarEspera = std::move(Pintar);
	if (!Impl->LienzoDeEspera) Impl->LienzoDeEspera = NewObject<UCanvas>();
	Impl->PintarLaEspera(true);
}

void FRenderizador::TerminarPreparacion()
{
	Disponible();
	Impl->JuntarAyudantes();
}

FVistaDeCamara FRenderizador::VistaDelJugador(const UWorld* Mundo)
{
	FVistaDeCamara V;
	const APlayerController* PC = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
	if (!PC) return V;
	V.Rotacion = PC->GetControlRotation();
	V.Posicion = PC->GetActorLocation();
	if (const APawn* Peon = PC->GetPawn())
	{
		V.Posicion = Peon->GetActorLocation();
		if (const UCameraComponent* Camara = Peon->FindComponentByClass<UCameraComponent>())
		{
			V.Posicion = Camara->GetComponentLocation();
			if (!Camara->bUsePawnControlRotation) V.Rotacion = Camara->GetComponentRotation();
			V.CampoDeVision = Camara->FieldOfView;
		}
	}
	return V;
}

bool FRenderizador::Dibujar(const UWorld* Mundo, const FVistaDeCamara& Vista, const UCanvas* Lienzo, int32 Ancho, int32 Alto, FImagenBGRA& Imagen,
                            bool bAlDia)
{
	if (!Disponible()) return false;
	// Any context made and let go on this thread since the last picture left none current: the
	// picture would come out black and be taken for a drawn one.
	if (!Impl->bVentana && !Impl->Contexto.SerElActual())
	{
		UE_LOG(LogTemp, Warning, "No se puede activar el contexto OpenGL del dibujo: la imagen no se dibuja");
		return false;
	}
	Impl->CopiarPendiente();
	const auto T0 = std::chrono::steady_clock::now();
	Impl->Mundo.UsarLejanasAdelantadas(Impl->Adelantadas.get());
	if (!Impl->DibujarDestino(Mundo, Vista, Lienzo, Ancho, Alto, bAlDia)) return false;
	Imagen.Ancho = Ancho;
	Imagen.Alto = Alto;
	Impl->Contexto.LeerPixeles(Imagen.Pixeles);
	Impl->Lienzo.TodoHecho();
	Impl->MsHastaLaLectura = FDibujoDelMundo::RelojEnMs() - Impl->Mundo.FinDeLaImagen;
	// Read back, the picture holds the map no longer.
	Impl->Mundo.AdelantarCopiaDeLaSombra();
	Impl->Milisegundos = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
	return true;
}

void FRenderizador::AdelantarLaUltima(const UWorld* Mundo, const UCanvas* Lienzo, int64 Quedan)
{
	if (Impl->Estado == FImpl::EEstado::NoDisponible) return;
	if (!Impl->Adelantadas) Impl->Adelantadas = std::make_unique<FLejanasAdelantadas>();
	// The view of the picture a request of the canvas's size takes, as Capturar sizes it.
	const auto [Ancho, Alto] = TamanoDeLaCaptura(FPeticionDeCaptura(), Lienzo);
	Impl->Adelantadas->Anotar(Mundo, VistaDelJugador(Mundo), Ancho, Alto, Impl->Mundo.Calidad.DistanciaDeSombra);
	// The last frames' worth of the warm-up is left: the picture would wait for the item in hand (up to some
	// 100 ms of the driver's compiling), and the few items it would get through are seldom the picture's.
	if (Quedan >= 0 && Quedan <= FImpl::FotogramasSinCalentar && !Impl->Parar)
	{
		Impl->Parar = true;
		if (!Impl->bTerminada) Impl->RecorteDelFinal = UE::Tasks::Launch("RecorteDelFinal", [] { FMemoriaDelProceso::DevolverLoLibreYa(); });
	}
	// The storages of the textures the view shows, asked for once as the end nears: the worker makes them
	// between its warm-up's items (none once it is done).
	if (Quedan < 0 || Quedan > FImpl::FotogramasParaLosAlmacenes || Impl->bAlmacenesPedidos || Impl->bTerminada) return;
	Impl->bAlmacenesPedidos = true;
	FImpl::FAlmacenesPedidos Pedidos;
	Pedidos.Lados = FDibujoDelMundo::LadosDeTexturasEnLaVista(Mundo, VistaDelJugador(Mundo), Ancho, Alto);
	Pedidos.Buferes = Impl->Adelantadas->BytesDeBuferes();
	const std::lock_guard<std::mutex> Cerrojo(Impl->MutexDeAlmacenes);
	Impl->AlmacenesPedidos = std::move(Pedidos);
	Impl->DestinoPedido = std::make_pair(Ancho, Alto);
}

void FRenderizador::UsarContextosCompartidos(FContextosCompartidos Contextos)
{
	if (!Contextos.Hacer || !Contextos.Tomar || !Contextos.Soltar || !Contextos.Borrar) return;
	Impl->Compartidos = std::move(Contextos);
}

void FRenderizador::SoltarFranjas()
{
	Impl->Mundo.TerminarFranjas();
}

void FRenderizador::PonerLlenadoLento(bool bLento) { Impl->Mundo.bLlenadoLento = bLento; }

void FRenderizador::UsarContextoDeLaVentana()
{
	Impl->bVentana = true;
	Impl->Mundo.bPrepasoSoloCalentado = true;
	UsarCarpetaDeCacheDeShaders(FPaths::ProjectSavedDir() + "ShaderCache");
	double Libres = -1;
	const int32 Hilos = ElegirHilosDelRasterizador(Libres);
	if (Libres >= 0)
		UE_LOG(LogTemp, Display, "[MulvoRender] El rasterizador en %d hilos: %.1f de %d procesadores libres", Hilos, Libres, FProcesadores::Usables());
	else
		UE_LOG(LogTemp, Display, "[MulvoRender] El rasterizador en los hilos de LP_NUM_THREADS (%d)", Hilos);
}

void FRenderizador::RitmoDeLaVentana(double Segundos) { Impl->MsDelRitmo = Segundos * 1000.0; }

bool FRenderizador::EmpezarEnLaVentana(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto)
{
	if (!Impl->bVentana || !Disponible()) return false;
	// A target of another size is made again: the last picture is copied out of it first.
	if (Ancho != Impl->Contexto.Ancho() || Alto != Impl->Contexto.Alto()) Impl->CopiarPendiente();
	// Where the driver runs the calls on a thread of its own, the swap waits for that thread to run every
	// call sent before it: the sun's map is sent after the copy and swap instead, with the rest.
	return Impl->EmpezarDestino(Mundo, Vista, Ancho, Alto, false, !Impl->Contexto.bHiloDelControlador);
}

bool FRenderizador::DibujarEnLaVentana(const UWorld* Mundo, const FVistaDeCamara& Vista, const UCanvas* Lienzo, int32 Ancho, int32 Alto)
{
	if (!Impl->bVentana || !Disponible()) return false;
	Impl->CopiarPendiente();
	const auto T0 = std::chrono::steady_clock::now();
	if (!(Impl->bEmpezado && Impl->AnchoEmpezado == Ancho && Impl->AltoEmpezado == Alto) && !Impl->EmpezarDestino(Mundo, Vista, Ancho, Alto, false))
		return false;
	const auto TE = std::chrono::steady_clock::now();
	Impl->AtenderLaAnterior(true);
	Impl->MsEsperandoLaAnterior = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - TE).count();
	// Where the drawing thread waits for the rasteriser's threads, the next frames may trade some of its
	// time for theirs.
	const double Hueco = Impl->UltimaEnLaVentana.time_since_epoch().count() ? std::chrono::duration<double, std::milli>(T0 - Impl->UltimaEnLaVentana).count() : 0.0;
	Impl->UltimaEnLaVentana = T0;
	Impl->Mundo.bLlenadoLento = Impl->EsperaDelRelleno.Anotar(Hueco, Impl->MsEsperandoLaAnterior);
	// Busy: the other programs take a quarter of the processors this one may run on, or more.
	Impl->EscalaPorCarga.Anotar(Hueco, Impl->MsDelRitmo, [] { return FProcesadores::Libres() < 0.75 * FProcesadores::Usables(); });
	Impl->AcabarDestino(Lienzo, Ancho, Alto);
	if (Impl->EnOtroHilo())
	{
		// The presenting thread waits for the fence; this one goes on into the other target.
		const int32 D = Impl->Contexto.DestinoEnUso();
		Impl->Vallas[D] = Impl->UltimaValla = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
		Impl->bAnteriorAtendida = false;
		Impl->Pendiente = D;
		Impl->Contexto.OtroDestino();
	}
	// Sent to the rasteriser's threads now, not at the copy.
	glFlush();
	Impl->bCopiaPendiente = true;
	Impl->Milisegundos = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
	return true;
}

void FRenderizador::CopiarALaVentana()
{
	if (Impl->bVentana && Impl->Estado == FImpl::EEstado::Listo) Impl->CopiarPendiente();
}

void FRenderizador::PresentarDesdeOtroHilo() { Impl->bDesdeOtroHilo = true; }

bool FRenderizador::PresentaDesdeOtroHilo() const { return Impl->Estado == FImpl::EEstado::Listo && Impl->EnOtroHilo(); }

std::function<void()> FRenderizador::EntregarALaVentana()
{
	if (!PresentaDesdeOtroHilo() || !Impl->bCopiaPendiente) return {};
	Impl->bCopiaPendiente = false;
	const int32 D = Impl->Pendiente;
	{
		const std::lock_guard<std::mutex> Cerrojo(Impl->MutexDeDestinos);
		Impl->bFuera[D] = true;
	}
	Impl->AtenderLaAnterior(false);
	return [I = Impl, D, Valla = Impl->Vallas[D], Color = Impl->Contexto.ColorDe(D), bTextura = Impl->Contexto.DeTexturas(), Ancho = Impl->Contexto.AnchoDe(D), Alto = Impl->Contexto.AltoDe(D)] {
		glClientWaitSync(Valla, 0, GL_TIMEOUT_IGNORED);
		FContextoGL::CopiarColorALaVentana(Color, bTextura, Ancho, Alto);
		// Copied for good before the target goes back to be drawn into.
		glFinish();
		const std::lock_guard<std::mutex> Cerrojo(I->MutexDeDestinos);
		I->bFuera[D] = false;
		I->DestinoDevuelto.notify_all();
	};
}

void FRenderizador::Mostrada()
{
	if (Impl->bVentana && Impl->Estado == FImpl::EEstado::Listo)
	{
		Impl->Lienzo.TodoHecho();
		// The driver's thread has nothing queued: names made now wait for nothing.
		RellenarNombres();
		// Without a driver's thread a large upload waits for nothing: it is copied only once, as data.
		if (Impl->Contexto.bHiloDelControlador) SubidasHechas();
	}
}

bool FRenderizador::DibujarInterfaz(const UCanvas& Lienzo, int32 Ancho, int32 Alto, FImagenBGRA& Imagen)
{
	if (!Disponible()) return false;
	Impl->CopiarPendiente();
	if (!Impl->DibujarSoloElLienzo(Lienzo.Llamadas(), Lienzo.SizeX, Lienzo.SizeY, Ancho, Alto)) return false;
	Impl->Lienzo.Podar();
	Imagen.Ancho = Ancho;
	Imagen.Alto = Alto;
	Impl->Contexto.LeerPixeles(Imagen.Pixeles);
	Impl->Lienzo.TodoHecho();
	return true;
}

bool FRenderizador::Capturar(const UWorld* Mundo, const UCanvas* Lienzo, const FPeticionDeCaptura& Peticion)
{
	if (!Disponible()) return false;
	// The heap's pages freed since (a trip's cells let go, the warm-up's compiling, a run's last frames:
	// some 150 MB at the start place) go back to the system before the picture's uploads take theirs:
	// some 20-30 MB off a 3,000-frame trip's peak, at its end. (On a thread of its own beside the sun's
	// map it gave them back as the map's own allocations grew: the run's peak came 10-30 MB higher.)
	FMemoriaDelProceso::DevolverLoLibreYa();
	const auto [Ancho, Alto] = TamanoDeLaCaptura(Peticion, Lienzo);
	FImagenBGRA Imagen;
	Impl->bDevolverTrasElMapa = true;
	const bool bDibujada = Dibujar(Mundo, VistaDelJugador(Mundo), Peticion.bConInterfaz ? Lienzo : nullptr, Ancho, Alto, Imagen);
	Impl->bDevolverTrasElMapa = false;
	if (!bDibujada) return false;
	// A request without a file hands the picture to the viewport's bound handlers.
	if (Peticion.Ruta.IsEmpty())
	{
		UGameViewportClient* Vista = Mundo ? Mundo->GetGameViewport() : nullptr;
		if (!Vista || !Vista->OnScreenshotCaptured().IsBound()) return false;
		Vista->OnScreenshotCaptured().Broadcast(Imagen.Ancho, Imagen.Alto, Imagen.Pixeles);
		return true;
	}
	if (!FPng::Guardar(Peticion.Ruta, Imagen.Pixeles.GetData(), Imagen.Ancho, Imagen.Alto))
	{
		UE_LOG(LogTemp, Warning, "No se puede escribir la captura en %s", *Peticion.Ruta);
		return false;
	}
	const FEstadisticas E = Estadisticas();
	UE_LOG(LogTemp, Display,
	       "Captura guardada en %s (%d x %d): %d llamadas, %lld instancias, %lld triangulos, %.1f ms; %d translucidas, %d luces, "
	       "sombra %d llamadas y %lld triangulos",
	       *Peticion.Ruta, Ancho, Alto, E.Llamadas, (long long)E.Instancias, (long long)E.Triangulos, E.Milisegundos, E.Translucidas, E.Luces,
	       E.LlamadasDeSombra, (long long)E.TriangulosDeSombra);
	return true;
}

void FRenderizador::DesglosarPorClase(bool bSi) { Impl->Mundo.bDesglosar = bSi; }

TArray<FRenderizador::FCosteDeClase> FRenderizador::Desglose() const
{
	TArray<FCosteDeClase> Salida;
	for (const auto& [Clase, K] : Impl->Mundo.Desglose)
		Salida.Add({Clase, K.Cuenta.Llamadas, K.Cuenta.Instancias, K.Cuenta.Tarjetas, K.Cuenta.Triangulos, K.Milisegundos, K.Cuenta.Fragmentos, K.MilisegundosDeCpu});
	std::sort(Salida.begin(), Salida.end(), [](const FCosteDeClase& A, const FCosteDeClase& B) {
		return A.Milisegundos != B.Milisegundos ? A.Milisegundos > B.Milisegundos : A.Clase < B.Clase;
	});
	return Salida;
}

FRenderizador::FEstadisticas FRenderizador::Estadisticas() const
{
	FEstadisticas E;
	E.Mallas = Impl->Mundo.NumMallas();
	E.Subidas = Impl->Mundo.Subidas;
	E.LejanasEnCurso = Impl->Mundo.LejanasEnCurso();
	E.LejanasAdelantadas = Impl->Mundo.TomadasAdelantadas;
	E.LejanasAdelantadasHechas = Impl->Adelantadas ? Impl->Adelantadas->Hechas() : 0;
	E.BytesDeMallasConLejanas = Impl->Mundo.BytesDeMallasConLejanas();
	E.Texturas = Impl->Lienzo.NumTexturas();
	const FDibujoDelMundo::FCuenta& C = Impl->Mundo.UltimoFotograma;
	E.Llamadas = C.Llamadas + Impl->Lienzo.UltimasLlamadas;
	E.Instancias = C.Instancias;
	E.PixelesDelMundo = int64(Impl->AnchoDelMundo) * Impl->AltoDelMundo;
	E.Tarjetas = C.Tarjetas;
	E.Ocultos = C.Ocultos;
	E.Prepasos = C.Prepasos;
	E.FotogramasConPrepasoPorElRelleno = Impl->EsperaDelRelleno.FotogramasLentos;
	E.PruebasDelPrepaso = Impl->EsperaDelRelleno.Pruebas;
	E.PruebasGanadas = Impl->EsperaDelRelleno.Ganadas;
	E.FotogramasReducidosPorCarga = Impl->EscalaPorCarga.Reducidos;
	E.MenorEscalaPorCarga = Impl->EscalaPorCarga.Menor;
	E.Redibujadas = Impl->Mundo.RedibujadasPorOclusion;
	E.Triangulos = C.Triangulos + Impl->Lienzo.UltimosTriangulos;
	E.Milisegundos = Impl->Milisegundos;
	E.Translucidas = C.Translucidas;
	E.Luces = C.Luces;
	E.LlamadasDeSombra = C.LlamadasDeSombra;
	E.TriangulosDeSombra = C.TriangulosDeSombra;
	E.bSombraGuardada = Impl->Mundo.bSombraGuardada;
	E.bSombraPartida = Impl->Mundo.bSombraPartida;
	E.LlamadasDeSombraMoviles = E.bSombraPartida ? Impl->Mundo.LlamadasMoviles : 0;
	E.TriangulosDeSombraMoviles = E.bSombraPartida ? Impl->Mundo.TriangulosMoviles : 0;
	E.SombrasEnteras = Impl->Mundo.SombrasEnteras;
	E.SombrasPartidas = Impl->Mundo.SombrasPartidas;
	E.SombrasGuardadas = Impl->Mundo.SombrasGuardadas;
	E.SombrasQuietas = Impl->Mundo.SombrasQuietasDibujadas;
	E.SombrasQuietasAnadidas = Impl->Mundo.SombrasQuietasAnadidas;
	E.SombrasSobreLaAnterior = Impl->Mundo.SombrasSobreLaAnterior;
	E.MsAntesDeLaImagen = Impl->Mundo.MsAntesDeLaImagen;
	E.MsDeLaImagen = Impl->Mundo.MsDeLaImagen;
	E.CpuDeLaImagen = Impl->Mundo.CpuDeLaImagen;
	E.MsHastaLaLectura = Impl->MsHastaLaLectura;
	E.MsDeLaHuella = Impl->Mundo.MsDeLaHuella;
	E.MsDeLoQuieto = Impl->Mundo.MsDeLoQuieto;
	E.MsDelMapa = Impl->Mundo.MsDelMapa;
	E.bMapaConLaImagen = Impl->bMapaConLaImagen;
	E.MsDelLienzo = Impl->MsDelLienzo;
	E.MsEsperandoLaAnterior = Impl->MsEsperandoLaAnterior;
	E.TexturasDeMallas = Impl->Mundo.TexturasDeMallas().Num();
	E.SubidasDeTexturas = Impl->Mundo.TexturasDeMallas().Subidas;
	E.FilasSubidasDeTexturas = Impl->Mundo.TexturasDeMallas().FilasSubidas;
	E.SubidasAplazadas = Impl->Mundo.Aplazadas;
	E.ProgramasHechosAlDibujar = Impl->Mundo.ProgramasHechosAlDibujar;
	E.AlmacenesAlSubir = Impl->Mundo.TexturasDeMallas().AlmacenesAlSubir;
	const FEnviosDelHilo& Envios = EnviosDelHilo();
	E.BytesDeBuferesDelHilo = Envios.BytesDeBuferes;
	E.BytesDeTexturasDelHilo = Envios.BytesDeTexturas;
	E.MsDeSubidasDelHilo = Envios.MsDeSubidas;
	E.MsDeTexturasDelHilo = Envios.MsDeTexturas;
	E.ProgramasDelHilo = Envios.Programas;
	E.MsDeProgramasDelHilo = Envios.MsDeProgramas;
	E.PantallasDeCarga = Impl->EsperasMostradas;
	E.PrimeraPantallaDeCarga = Impl->PrimeraEspera;
	return E;
}

FCalidadDeDibujo& FRenderizador::Calidad() { return Impl->Mundo.Calidad; }
