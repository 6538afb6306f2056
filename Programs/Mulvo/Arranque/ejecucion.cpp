#include <cstdlib>
#include "ejecucion.h"
#include "Platform/CerrojoDeCarpeta.h"

#include "Consola/MulvoVariables.h"
#include "HistorialDeTrucos.h"
#include "Platform/LineaDeOrdenes.h"
#include "Platform/Memoria.h"
#include "Framework/Canvas.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/GameUserSettings.h"
#include "Framework/GameViewportClient.h"
#include "Framework/Tickable.h"
#include "Framework/World.h"
#include "Objects/CoreUObjectDelegates.h"
#include "Objects/Registry.h"
#include "Platform/EstadisticasDeFotograma.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Platform/Tasks.h"
#include "Platform/Ticker.h"
#include "Platform/Time.h"
#include "Render/Renderer.h"
#include "Render/Screenshot.h"
#include "Slate/Aplicacion.h"
#include "Slate/MoviePlayer.h"
#include "arranque.h"
#include "senales.h"
#include "Hogar/MulvoPlayerController.h"
#include "Platform/Ventana.h"
#include "ventana.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <memory>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace mulvo::arranque
{
	namespace
	{
		constexpr double PasoFijo = 1.0 / 60.0;
		// In the window, a slow drawn frame is caught up by at most this many steps: the game
		// then slows down rather than spending ever longer on steps.
		constexpr int32 PasosMaximosPorFotograma = 4;
		const char* RutaDelModoDeJuego = "/Script/MulvoWorld.MulvoPrimeraEscenaGameMode";

		// Reads a whole line of any length; false at the end of the input with nothing read.
		// A trailing '\r' is left for LimpiarLinea, which every line goes through.
		bool LeerLinea(std::FILE* F, std::string& Linea)
		{
			Linea.clear();
			int C;
			bool bAlgo = false;
			while ((C = std::fgetc(F)) != EOF)
			{
				bAlgo = true;
				if (C == '\n') return true;
				Linea.push_back(char(C));
			}
			return bAlgo;
		}

		// A closed standard stream would hand its number to the next file opened (the log, the
		// graphics driver's), and reading "standard input" would then read that file.
		void AsegurarDescriptoresEstandar()
		{
			for (int Fd = 0; Fd <= 2; ++Fd)
				if (fcntl(Fd, F_GETFD) == -1)
				{
					const int Nulo = open("/dev/null", Fd == 0 ? O_RDONLY : O_WRONLY);
					if (Nulo >= 0 && Nulo != Fd)
					{
						dup2(Nulo, Fd);
						close(Nulo);
					}
				}
		}

		// Lines read one a frame on the fixed step. The wait for the next line also ends when a signal
		// asks the run to end, which a blocked read of the stream would not see had the signal come
		// just before it. A stream without a descriptor is read as it is.
		class FEntradaPorFotogramas
		{
		public:
			explicit FEntradaPorFotogramas(std::FILE* F) : F(F), Fd(F ? fileno(F) : -1) {}
			// False at the end of the input, or when an ending signal came first (the line read so far is dropped).
			bool Leer(std::string& Linea)
			{
				if (Fd < 0) return LeerLinea(F, Linea) && !SenalDeFin();
				Linea.clear();
				bool bAlgo = false;
				for (;;)
				{
					while (Pos < Lleno)
					{
						const char C = Bufer[Pos++];
						bAlgo = true;
						if (C == '\n') return true;
						Linea.push_back(C);
					}
					if (SenalDeFin()) return false;
					if (bFin) return bAlgo;
					pollfd Espera[2] = {{Fd, POLLIN, 0}, {DescriptorDeAvisoDeFin(), POLLIN, 0}};
					if (poll(Espera, Espera[1].fd >= 0 ? 2 : 1, -1) < 0) continue; // interrupted: the signal is checked above
					if (Espera[1].fd >= 0 && (Espera[1].revents & POLLIN)) continue;
					const ssize_t N = read(Fd, Bufer, sizeof Bufer);
					if (N < 0 && (errno == EINTR || errno == EAGAIN)) continue;
					Pos = 0;
					Lleno = N > 0 ? size_t(N) : 0;
					if (N <= 0) bFin = true;
				}
			}

		private:
			std::FILE* F;
			int Fd;
			char Bufer[65536];
			size_t Pos = 0, Lleno = 0;
			bool bFin = false;
		};

		// Lines typed while the world runs in real time: a reader thread fills the queue.
		// The thread is left blocked in its read when a run with a frame count ends, so the
		// queue is shared with it and lives until the thread is done, not just the run.
		class FLectorEnFondo
		{
		public:
			explicit FLectorEnFondo(std::FILE* F)
			{
				std::thread([C = Comun, F] {
					std::string L;
					while (LeerLinea(F, L))
					{
						std::lock_guard<std::mutex> G(C->Cerrojo);
						C->Lineas.push_back(L);
					}
					C->bFin = true;
				}).detach(); // a blocked read must not hold up the end of the run
			}
			bool Sacar(std::string& L)
			{
				std::lock_guard<std::mutex> G(Comun->Cerrojo);
				if (Comun->Lineas.empty()) return false;
				L = std::move(Comun->Lineas.front());
				Comun->Lineas.pop_front();
				return true;
			}
			bool Fin() const { return Comun->bFin; }

		private:
			struct FComun
			{
				std::mutex Cerrojo;
				std::deque<std::string> Lineas;
				std::atomic<bool> bFin{false};
			};
			std::shared_ptr<FComun> Comun = std::make_shared<FComun>();
		};
	}

	bool CapturarPantallaDeCarga(const FString& Ruta)
	{
		IGameMoviePlayer* R = GetMoviePlayer();
		UCanvas* Lienzo = NewObject<UCanvas>();
		FImagenBGRA Imagen;
		if (!R || !R->IsMovieCurrentlyPlaying() || !R->DibujarPantalla(1280, 720, *Lienzo))
		{
			UE_LOG(LogTemp, Warning, "No hay pantalla de carga que capturar");
			return false;
		}
		if (!FRenderizador::Get().DibujarInterfaz(*Lienzo, 1280, 720, Imagen)) return false;
		if (!FPng::Guardar(Ruta, Imagen.Pixeles.GetData(), Imagen.Ancho, Imagen.Alto))
		{
			UE_LOG(LogTemp, Warning, "No se puede escribir la captura en %s", *Ruta);
			return false;
		}
		UE_LOG(LogTemp, Display, "Pantalla de carga guardada en %s (1280 x 720)", *Ruta);
		return true;
	}

	std::string LimpiarLinea(std::string Linea)
	{
		if (!Linea.empty() && Linea.back() == '\r') Linea.pop_back();
		for (char& C : Linea)
			if ((uint8(C) < 0x20 && C != '\t') || uint8(C) == 0x7F) C = '?';
		return Linea;
	}

	std::string LineaDelPeon(const UWorld& Mundo, int64 Fotograma)
	{
		const APlayerController* PC = Mundo.GetFirstPlayerController();
		const APawn* Peon = PC ? PC->GetPawn() : nullptr;
		if (!Peon) return {};
		const ACharacter* C = Cast<ACharacter>(static_cast<const UObject*>(Peon));
		const UCharacterMovementComponent* M = C ? C->GetCharacterMovement() : nullptr;
		const char* Modo = "ninguno";
		if (M && M->MovementMode == MOVE_Walking) Modo = "andando";
		else if (M && M->MovementMode == MOVE_Falling) Modo = "cayendo";
		else if (M && M->MovementMode == MOVE_Flying) Modo = "volando";
		const FVector P = Peon->GetActorLocation();
		const double Giro = FRotator::NormalizeAxis(PC->GetControlRotation().Yaw);
		return FString::Printf("[MulvoPeon] fotograma %lld pos %.1f %.1f %.1f vel %.1f giro %.1f modo %s agachado %d", (long long)Fotograma, P.X, P.Y, P.Z,
		                       Peon->GetVelocity().Size2D(), Giro, Modo, C && C->bIsCrouched ? 1 : 0)
			.Utf8();
	}

	int Ejecutar(const FOpciones& Opciones, std::FILE* Entrada, FTiemposDeVentana* TiemposDeLaVentana)
	{
		AsegurarDescriptoresEstandar();
		InstalarSenalesDeFin();
		struct FSenalesDeVuelta
		{
			~FSenalesDeVuelta() { QuitarSenalesDeFin(); }
		} SenalesDeVuelta;
		RegistrarTodo();
		FApp::SetSemillaDeEjecucion(Opciones.Semilla);
		if (!Opciones.Guardado.IsEmpty()) FPaths::SetProjectSavedDir(Opciones.Guardado);
		// One game per saved folder: a second runner on it says so and goes, before it writes anything there.
		FCerrojoDeCarpeta Cerrojo;
		if (Cerrojo.Tomar(FPaths::ProjectSavedDir()) == FCerrojoDeCarpeta::EResultado::EnUso)
		{
			std::fprintf(stderr, "mulvo: %s (%s)\n", MensajeDeCarpetaEnUso, *FPaths::ProjectSavedDir());
			return 3;
		}
		if (Opciones.bVolcarLugares)
			FLineaDeOrdenes::PonerInterruptor("MulvoVolcarLugares");
		else
			FLineaDeOrdenes::QuitarInterruptor("MulvoVolcarLugares");
		if (!IFileManager::Get().MakeDirectory(*FPaths::ProjectLogDir(), true))
			UE_LOG(LogTemp, Warning, "No se puede crear la carpeta de guardado %s", *FPaths::ProjectSavedDir());
		else if (const FString Registro = FPaths::ProjectLogDir() + "Mulvo.log"; !FLog::AbrirFichero(Registro))
			UE_LOG(LogTemp, Warning, "No se puede abrir el registro %s", *Registro);
		// Standard output is the console's: its answers, what the commands print and the runner's reports.
		// The world's own lines go to the log file, and to standard error when asked for.
		FLog::DirigirRegistro(Opciones.bRegistro ? FLog::EDestino::ErrorEstandar : FLog::EDestino::Ninguno);
		struct FRegistroDeVuelta
		{
			~FRegistroDeVuelta() { FLog::DirigirRegistro(FLog::EDestino::SalidaEstandar); }
		} RegistroDeVuelta;
		// The window before the world: without a display there is nothing to start the world for.
		std::unique_ptr<FVentana> Ventana;
		if (Opciones.bVentana && !(Ventana = AbrirVentanaDeJuego(Opciones.AnchoDeVentana, Opciones.AltoDeVentana)))
		{
			FLog::CerrarFichero();
			return 2;
		}
		// The pictures go on screen from the window's own thread where it has a second context.
		if (Ventana && Ventana->PresentaEnSuHilo()) FRenderizador::Get().PresentarDesdeOtroHilo();
		const auto Abierta = std::chrono::steady_clock::now();
		const bool bTiempoReal = Opciones.bTiempoReal || Ventana;
		// Each run starts with the engine's settings of a fresh process (they live in memory only);
		// the settings the player changes are honoured by the window from here on.
		GEngine->GetGameUserSettings()->Restablecer();
		if (Ventana)
		{
			int32 AnchoE = 0, AltoE = 0;
			Ventana->TamanoDelEscritorio(AnchoE, AltoE);
			GEngine->GetGameUserSettings()->FijarResolucionDelEscritorio(FIntPoint(AnchoE, AltoE));
			// The screen is the window opened, as asked on the command line, until the player changes its mode.
			GEngine->GetGameUserSettings()->FijarPantallaAbierta(EWindowMode::Windowed, FIntPoint(Ventana->Ancho(), Ventana->Alto()));
		}
		uint32 VersionDePantalla = GEngine->GetGameUserSettings()->VersionDeLaPantalla();
		uint32 VersionDelResto = GEngine->GetGameUserSettings()->VersionDelResto();

		if (!bTiempoReal)
		{
			// Every clock is derived from the frame count and the seed.
			FRelojDePlataforma::UsarVirtual(double(Opciones.Semilla % 100000));
			// The C generator too (the spin of a throw), so a fixed-step run repeats itself.
			std::srand(unsigned(Opciones.Semilla));
			FDateTime::FijarBaseVirtual({1996, 6, 3, 8, 0, 0});
		}

		// A run that draws only its last picture gets the renderer ready on a worker while the world is
		// built and stepped; a window's, while the world is built, its context lent to the worker.
		if (!Ventana && !Opciones.Captura.IsEmpty()) FRenderizador::Get().PrepararEnSegundoPlano();
		if (Ventana)
		{
			// The level the player's settings apply as play starts, set now: the renderer's warm-up below
			// makes the programs that level's pictures take (Cine's four-tap reading of the sun's map met
			// them first at a draw, a frame of some 200 ms for each).
			AplicarNivelDeCalidad(AMulvoPlayerController::CalidadDelFichero());
			FVentana* V = Ventana.get();
			V->SoltarContexto();
			FRenderizador::Get().UsarContextosCompartidos({[V] { return V->NuevoContextoCompartido(); }, [V](void* C) { return V->TomarContextoCompartido(C); },
			                                               [V] { V->SoltarContextoCompartido(); }, [V](void* C) { V->BorrarContextoCompartido(C); }});
			FRenderizador::Get().PrepararEnSegundoPlano([V] { return V->TomarContexto(); }, [V] { V->SoltarContexto(); }, [V] { V->Presentar(); });
		}
		// The loading screen is set up as the modules start and shown while the map loads.
		CrearReproductorDePeliculas();
		FModuleManager::Get().CargarTodos();
		FCoreUObjectDelegates::PreLoadMap.Broadcast("PrimeraEscena");
		if (!Opciones.CapturaDeCarga.IsEmpty())
		{
			FLog::FSalidaDeConsola Informe;
			CapturarPantallaDeCarga(Opciones.CapturaDeCarga);
		}
		// The window shows the loading screen until its first picture of the world: painted here (the widget kept
		// past the map's load, which ends the screen), drawn and shown by the renderer's worker meanwhile.
		if (IGameMoviePlayer* R = GetMoviePlayer(); Ventana && R && R->IsMovieCurrentlyPlaying() && R->Atributos().WidgetLoadingScreen)
		{
			FVentana* V = Ventana.get();
			FRenderizador::Get().MostrarMientrasSePrepara(
				[V, Pantalla = R->Atributos().WidgetLoadingScreen, Desde = FPlatformTime::Seconds()](UCanvas& L) {
					L.Init(V->Ancho(), V->Alto());
					Pantalla->PintarVentana(float(L.SizeX), float(L.SizeY), L, FPlatformTime::Seconds() - Desde);
					return true;
				});
		}
		// The interface (console box, name box) needs Slate before the HUD begins play.
		FSlateApplication::Create();
		UWorld* Mundo = NewObject<UWorld>(nullptr, FName("PrimeraEscena"));
		UClass* ClaseDeModo = LoadClassPorRuta(RutaDelModoDeJuego, AGameModeBase::StaticClass());
		Mundo->IniciarJuego(ClaseDeModo ? ClaseDeModo : AGameModeBase::StaticClass());
		FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(Mundo);
		UCanvas* Lienzo = NewObject<UCanvas>();
		HistorialDeTrucos Historial;

		auto EjecutarLineaDeConsola = [&](const std::string& Linea) {
			FLog::FSalidaDeConsola Salida;
			FResultadoDeTrucos R = mulvo::ui::EjecutarLinea(FString(LimpiarLinea(Linea)), Mundo, Historial, 0);
			if (R.bEjecutado) UE_LOG(LogTemp, Display, "%s", *R.Mensaje);
		};

		for (const std::string& L : Opciones.Exec) EjecutarLineaDeConsola(L);

		FPoolDeTareas& Pool = FPoolDeTareas::Get();
		std::unique_ptr<FLectorEnFondo> Lector;
		if (bTiempoReal) Lector = std::make_unique<FLectorEnFondo>(Entrada);
		auto EntradaFija = std::make_unique<FEntradaPorFotogramas>(Entrada);
		FTiemposDeVentana Tiempos;
		FEtapasDeVentana Etapas;
		// What the frames' pictures cost, summed: draw calls, instances, triangles, and the sun's map's calls.
		int64 SumaDeLlamadas = 0, SumaDeInstancias = 0, SumaDeTriangulos = 0, SumaDeLlamadasDeSombra = 0, FotogramasContados = 0;
		std::array<double, FEtapasDeVentana::NumEtapas> FilaAnterior{};
		double EsperaAnterior = 0; // the last frame's wait for the picture before it, in its copy's stage
		std::array<double, 4> CpuAnterior{};
		// The renderer's counts at the last frame shown, for what happened in each gap.
		auto SucesosDe = [](const FRenderizador::FEstadisticas& E) {
			return FEtapasDeVentana::FSucesos{E.Subidas, E.Mallas, E.SubidasDeTexturas, E.BytesDeBuferesDelHilo, E.BytesDeTexturasDelHilo,
			                                  E.ProgramasDelHilo, E.MsDeProgramasDelHilo, E.SombrasEnteras + E.SombrasQuietas, E.MsDeSubidasDelHilo,
			                                  E.MsDeTexturasDelHilo};
		};
		FEtapasDeVentana::FSucesos SucesosAlMostrar, SucesosDelHueco;
		// Of the last frame's picture, shown at the end of this frame's gap.
		struct FDeLaAnterior { int64 Triangulos = 0; int32 Ocultos = 0, LejanasEnCurso = 0; } DeLaAnterior;
		const auto CpuDelHilo = FEtapasDelFotograma::CpuDelHiloEnMs;
		auto MsEntre = [](std::chrono::steady_clock::time_point A, std::chrono::steady_clock::time_point B) {
			return std::chrono::duration<double, std::milli>(B - A).count();
		};
		// A window's picture is handed over at the end of a frame and shown after the next frame's steps (from
		// the window's thread, as soon as it is filled in, while they run); the frame counts it shown there.
		bool bPorPresentar = false;
		double EnvioMs = 0;
		const auto Inicio = std::chrono::steady_clock::now();
		double Acumulado = 0;
		FRitmoDePasos Ritmo;
		bool bFinDeEntrada = false;
		auto Anterior = std::chrono::steady_clock::now();
		int64 Hechos = 0, UltimoInforme = -1;
		FEstadisticasDeFotograma UltimoFotograma;
		size_t Inyectada = 0; // the next of --teclas
		int32 PasosSinLienzo = 0; // steps run since the canvas was last drawn
		auto InformarDelPeon = [&] {
			if (!Opciones.Peon || UltimoInforme == Hechos) return;
			UltimoInforme = Hechos;
			FLog::FSalidaDeConsola Informe;
			if (const std::string L = LineaDelPeon(*Mundo, Hechos); !L.empty()) UE_LOG(LogMulvo, Display, "%s", L.c_str());
		};

		for (int64 Fotograma = 0; !Opciones.Fotogramas || Fotograma < *Opciones.Fotogramas; ++Fotograma)
		{
			if (SenalDeFin()) break;
			const auto InicioDelFotograma = std::chrono::steady_clock::now();
			double Delta = PasoFijo;
			int32 Pasos = 1;
			if (bTiempoReal)
			{
				// The end flag is read before draining: the reader queues its last line before setting it.
				const bool bFin = Lector->Fin();
				std::string L;
				while (Lector->Sacar(L)) EjecutarLineaDeConsola(L);
				// A window runs until it is closed, whatever its standard input does.
				if (bFin && !Opciones.Fotogramas && !Ventana) break;
				auto Ahora = std::chrono::steady_clock::now();
				Delta = std::chrono::duration<double>(Ahora - Anterior).count();
				// A window draws at the player's frame-rate limit (none: as fast as it can, or the screen's
				// refresh with vertical sync); the world's steps stay at the fixed rate, so a frame shorter
				// than a step runs none and shows the latest state again.
				const double Minimo = Ventana ? SegundosPorFotograma(GEngine->GetGameUserSettings()->LimiteAplicado()) : PasoFijo;
				if (Ventana)
					FRenderizador::Get().RitmoDeLaVentana(Minimo > 0.0                                       ? Minimo
					                                      : GEngine->GetGameUserSettings()->VsyncAplicada() ? Ventana->SegundosDelRefresco()
					                                                                                         : 1.0 / 60.0);
				if (Delta < Minimo)
				{
					std::this_thread::sleep_for(std::chrono::duration<double>(Minimo - Delta));
					Ahora = std::chrono::steady_clock::now();
					Delta = std::chrono::duration<double>(Ahora - Anterior).count();
				}
				Anterior = Ahora;
			}
			else
			{
				// Work started in the last frame is finished before this one begins.
				Pool.EsperarTodas();
				if (!bFinDeEntrada)
				{
					std::string L;
					if (EntradaFija->Leer(L)) EjecutarLineaDeConsola(L);
					else if (SenalDeFin()) break;
					else bFinDeEntrada = true;
				}
				if (bFinDeEntrada && !Opciones.Fotogramas) break;
			}
			if (Ventana)
			{
				Ventana->Procesar();
				FEventoDeEntrada Evento;
				while (Ventana->SacarEventoDeEntrada(Evento)) EntregarEventoDeEntrada(*Mundo, Evento);
				// The mouse is the game's while the player's controller hides the cursor; a free pointer otherwise.
				const APlayerController* Jugador = Mundo->GetFirstPlayerController();
				if (const bool bCapturar = !(Jugador && Jugador->bShowMouseCursor); Ventana->RatonCapturado() != bCapturar) Ventana->CapturarRaton(bCapturar);
				// Closed by the window manager (the frame's close button): kept as the menu's quit keeps it.
				if (Ventana->CierrePedido())
				{
					GuardarAlCerrarLaVentana(*Mundo);
					break;
				}
				// The screen settings the player changed since the last frame: the mode and size only when those
				// were applied, vertical sync alone when only the rest was (a quality level, the frame-rate limit).
				if (const UGameUserSettings* A = GEngine->GetGameUserSettings(); A->VersionDeLaPantalla() != VersionDePantalla)
				{
					FRenderizador::Get().Disponible(); // the window's context back from the renderer's worker
					VersionDePantalla = A->VersionDeLaPantalla();
					VersionDelResto = A->VersionDelResto();
					const FIntPoint R = A->GetLastConfirmedScreenResolution();
					Ventana->AplicarPantalla(int32(A->GetLastConfirmedFullscreenMode()), R.X, R.Y, A->VsyncAplicada());
				}
				else if (A->VersionDelResto() != VersionDelResto)
				{
					FRenderizador::Get().Disponible();
					VersionDelResto = A->VersionDelResto();
					Ventana->AplicarSincronia(A->VsyncAplicada());
				}
				// Fixed steps for the time that passed, at most a few per drawn frame.
				Pasos = PasosDelFotograma(Acumulado, Delta, PasoFijo, PasosMaximosPorFotograma, Tiempos.Perdidos, &Ritmo);
				Delta = PasoFijo;
				if (Lienzo->SizeX != Ventana->Ancho() || Lienzo->SizeY != Ventana->Alto()) Lienzo->Init(Ventana->Ancho(), Ventana->Alto());
			}
			if (Ventana) FEstadisticasDelMotor::SetResolucionDePantalla(Ventana->Ancho(), Ventana->Alto());
			const auto InicioDePasos = std::chrono::steady_clock::now();
			const double CpuDePasos = Ventana ? CpuDelHilo() : 0.0;
			bool bLienzoAlDia = true; // the canvas holds the HUD of the last step run
			const auto DibujarLienzo = [&] {
				AHUD* Hud = Mundo->GetFirstPlayerController() ? Mundo->GetFirstPlayerController()->GetHUD() : nullptr;
				if (Hud)
				{
					Hud->PasosDelDibujo = std::max(PasosSinLienzo, 1);
					Hud->DibujarFotograma(Lienzo);
				}
				else Lienzo->EmpezarFotograma();
				PasosSinLienzo = 0;
				// The viewport's widgets (the console box) are drawn over the HUD.
				if (UGameViewportClient* Vista = Mundo->GetGameViewport()) Vista->PintarWidgets(*Lienzo, Mundo->GetRealTimeSeconds());
				bLienzoAlDia = true;
			};
			for (int32 Paso = 0; Paso < Pasos && !Mundo->SalidaPedida(); ++Paso)
			{
				const auto InicioDelPaso = std::chrono::steady_clock::now();
				// What this step is: its length, and the cost of the last one (the measures read it).
				FApp::SetDeltaTime(Delta);
				FEstadisticasDelMotor::AnotarFotograma(UltimoFotograma);
				Pool.EjecutarColaDelHiloDeJuego();
				// --teclas counts steps: one a frame headless.
				for (; Inyectada < Opciones.Teclas.size() && Opciones.Teclas[Inyectada].Fotograma <= Hechos; ++Inyectada)
					if (Opciones.Teclas[Inyectada].Fotograma == Hechos) mulvo::entrada::InyectarEntrada(Mundo, Opciones.Teclas[Inyectada].Evento);
				Mundo->Tick(float(Delta));
				FTickableGameObject::TickObjects(float(Delta));
				FTSTicker::GetCoreTicker().Tick(float(Delta));
				// A window shows the canvas of a frame's last step only: the steps before it draw none, unless a
				// screenshot taken at one of them needs it.
				bLienzoAlDia = false;
				++PasosSinLienzo;
				if (!Ventana || Paso + 1 >= Pasos) DibujarLienzo();
				// A screenshot asked for during the frame is written at its end.
				FPeticionDeCaptura Captura;
				if (FScreenshotRequest::Tomar(Captura))
				{
					if (!bLienzoAlDia) DibujarLienzo();
					FRenderizador::Get().Capturar(Mundo, Lienzo, Captura);
				}
				UltimoFotograma.JuegoMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - InicioDelPaso).count();
				UltimoFotograma.RenderMs = 0.0;
				UltimoFotograma.Draws = UltimoFotograma.Triangulos = 0;
				if (!bTiempoReal) FRelojDePlataforma::AvanzarVirtual(Delta);
				++Hechos;
				if (Opciones.Peon && Hechos % *Opciones.Peon == 0) InformarDelPeon();
			}
			// The steps ended early (the game asked to quit): the canvas still shows the last one run.
			if (!bLienzoAlDia) DibujarLienzo();
			if (!Ventana && !Opciones.Captura.IsEmpty()) FRenderizador::Get().AdelantarLaUltima(Mundo, Lienzo, Opciones.Fotogramas ? *Opciones.Fotogramas - Fotograma - 1 : -1);
			if (Ventana)
			{
				// This frame's picture starts (the sun's map) behind the last one, which was being filled in while
				// the steps ran and goes on screen now; then the rest of this one is sent. (With the driver's
				// calls on a thread of its own, the map is sent after the swap, which would wait for it.)
				const auto T0 = std::chrono::steady_clock::now();
				const double Cpu0 = CpuDelHilo();
				double HuecoMs = -1, HuecoS = 0; // the gap this frame's showing ends, after the first second
				Tiempos.MsPasos += MsEntre(InicioDePasos, T0);
				const FVistaDeCamara Vista = FRenderizador::VistaDelJugador(Mundo);
				FRenderizador::Get().EmpezarEnLaVentana(Mundo, Vista, Ventana->Ancho(), Ventana->Alto());
				const auto TE = std::chrono::steady_clock::now();
				const double CpuE = CpuDelHilo();
				const double EmpiezoMs = MsEntre(T0, TE);
				const FRenderizador::FEstadisticas DelEmpiezo = FRenderizador::Get().Estadisticas();
				if (bPorPresentar)
				{
					if (!FRenderizador::Get().PresentaDesdeOtroHilo())
					{
						FRenderizador::Get().CopiarALaVentana();
						Ventana->Presentar();
						FRenderizador::Get().Mostrada();
					}
					bPorPresentar = false;
					const auto T1 = std::chrono::steady_clock::now();
					const double Presentar = MsEntre(TE, T1);
					const double Segundo = std::chrono::duration<double>(T1 - Inicio).count();
					if (Tiempos.PrimeraS >= 0 && Segundo > Tiempos.PrimeraS + 1.0) HuecoMs = (Segundo - Tiempos.UltimaS) * 1000.0, HuecoS = Segundo;
					const FEtapasDeVentana::FSucesos Ahora = SucesosDe(DelEmpiezo);
					SucesosDelHueco = Ahora - SucesosAlMostrar;
					SucesosAlMostrar = Ahora;
					if (Tiempos.SegundosHastaElMundo < 0) Tiempos.SegundosHastaElMundo = std::chrono::duration<double>(T1 - Abierta).count();
					Tiempos.Anotar(EnvioMs + Presentar, Segundo, Presentar);
					UltimoFotograma.RenderMs = EnvioMs + Presentar;
				}
				const auto T1 = std::chrono::steady_clock::now();
				const double Cpu1 = CpuDelHilo();
				bPorPresentar = FRenderizador::Get().DibujarEnLaVentana(Mundo, Vista, Lienzo, Ventana->Ancho(), Ventana->Alto());
				// Shown from the window's thread, the picture goes there at once: it is copied as soon as it is
				// filled in, while this thread runs the next frame's steps.
				if (bPorPresentar && FRenderizador::Get().PresentaDesdeOtroHilo()) Ventana->PresentarEnSuHilo(FRenderizador::Get().EntregarALaVentana());
				const auto T2 = std::chrono::steady_clock::now();
				EnvioMs = EmpiezoMs + MsEntre(T1, T2);
				Tiempos.MsEnvio += EnvioMs;
				const FRenderizador::FEstadisticas E = FRenderizador::Get().Estadisticas();
				{
					using EE = FEtapasDeVentana;
					std::array<double, EE::NumEtapas> M{};
					M[EE::Espera] = MsEntre(InicioDelFotograma, InicioDePasos);
					M[EE::Pasos] = MsEntre(InicioDePasos, T0);
					// The sun's map is in the frame's start, or (E.bMapaConLaImagen) sent after the copy with the picture.
					const FRenderizador::FEstadisticas& DelMapa = E.bMapaConLaImagen ? E : DelEmpiezo;
					M[EE::Huella] = DelMapa.MsDeLaHuella;
					M[EE::Quieto] = DelMapa.MsDeLoQuieto;
					M[EE::Mapa] = DelMapa.MsDelMapa;
					const double MsDelMapa = M[EE::Huella] + M[EE::Quieto] + M[EE::Mapa];
					M[EE::Reunir] = EmpiezoMs - (E.bMapaConLaImagen ? 0.0 : MsDelMapa);
					// The copy's: handing the picture over, and the wait for it to be filled in (before this one's walk,
					// where it is shown from the window's thread).
					M[EE::Copia] = MsEntre(TE, T1) + E.MsEsperandoLaAnterior;
					M[EE::Imagen] = E.MsDeLaImagen;
					M[EE::Lienzo] = E.MsDelLienzo;
					M[EE::Resto] = MsEntre(T1, T2) - E.MsDeLaImagen - E.MsDelLienzo - E.MsEsperandoLaAnterior - (E.bMapaConLaImagen ? MsDelMapa : 0.0);
					const std::array<double, 4> C = {Cpu0 - CpuDePasos, CpuE - Cpu0, Cpu1 - CpuE, CpuDelHilo() - Cpu1};
					Etapas.Anotar(M, C);
					if (HuecoMs >= 0)
					{
						// The gap ran from the last frame's showing: its picture, canvas and rest, then this frame's steps, start and copy.
						EE::FHueco H{HuecoMs, HuecoS, Fotograma, Pasos, M, C, SucesosDelHueco, DeLaAnterior.Triangulos, DeLaAnterior.Ocultos, DeLaAnterior.LejanasEnCurso};
						for (const int32 Etapa : {EE::Imagen, EE::Lienzo, EE::Resto}) H.Etapas[size_t(Etapa)] = FilaAnterior[size_t(Etapa)];
						H.Etapas[EE::Copia] += EsperaAnterior - E.MsEsperandoLaAnterior;
						H.Cpu[3] = CpuAnterior[3];
						Etapas.AnotarHueco(H);
					}
					FilaAnterior = M;
					DeLaAnterior = {E.Triangulos, E.Ocultos, E.LejanasEnCurso};
					EsperaAnterior = E.MsEsperandoLaAnterior;
					CpuAnterior = C;
				}
				UltimoFotograma.Draws = E.Llamadas;
				UltimoFotograma.Triangulos = E.Triangulos;
				SumaDeLlamadas += E.Llamadas;
				SumaDeInstancias += E.Instancias;
				SumaDeTriangulos += E.Triangulos;
				SumaDeLlamadasDeSombra += E.LlamadasDeSombra;
				++FotogramasContados;
				Tiempos.Pasos += Pasos;
			}
			if (Mundo->SalidaPedida()) break;
		}
		// Ended by a signal: saved as the game's own quit saves, every change told so far.
		if (SenalDeFin())
		{
			FLog::FSalidaDeConsola Salida;
			UE_LOG(LogMulvo, Display, "[MulvoSenal] Fin pedido por la senal %d: se guarda la partida", SenalDeFin());
			if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(Mundo->GetFirstPlayerController())) PC->GuardarPartidaLocal();
		}
		// The run's reports are the runner's output.
		std::optional<FLog::FSalidaDeConsola> Informe;
		Informe.emplace();
		if (Ventana)
		{
			FRenderizador::Get().TerminarPreparacion(); // the context back from the worker if closed before its first picture; the helpers stopped
			const FRenderizador::FEstadisticas DeLaCarga = FRenderizador::Get().Estadisticas();
			Tiempos.SegundosHastaLaPrimera = DeLaCarga.PantallasDeCarga ? std::chrono::duration<double>(DeLaCarga.PrimeraPantallaDeCarga - Abierta).count()
			                                                            : Tiempos.SegundosHastaElMundo;
			InformarDeLaVentana(*Ventana, Tiempos, Opciones.AnchoDeVentana, Opciones.AltoDeVentana);
			if (TiemposDeLaVentana) *TiemposDeLaVentana = Tiempos;
			UE_LOG(LogMulvo, Display, "%s", *Etapas.Linea());
			UE_LOG(LogMulvo, Display, "%s", *Etapas.LineaDeHuecos());
			for (const FString& L : Etapas.LineasDeLargos()) UE_LOG(LogMulvo, Display, "%s", *L);
			const FRenderizador::FEstadisticas E = FRenderizador::Get().Estadisticas();
			UE_LOG(LogMulvo, Display, "[MulvoVentana] Mapa del sol: %d veces entero, %d partido (%d sobre el quieto anterior; el de lo quieto dibujado %d veces, %d con solo lo nuevo), %d guardado",
			       E.SombrasEnteras, E.SombrasPartidas, E.SombrasSobreLaAnterior, E.SombrasQuietas, E.SombrasQuietasAnadidas, E.SombrasGuardadas);
			UE_LOG(LogMulvo, Display,
			       "[MulvoVentana] Subidas aplazadas a otro fotograma: %lld; programas de mallas hechos al dibujar: %d; almacenes de texturas hechos al subir: %d",
			       (long long)E.SubidasAplazadas, E.ProgramasHechosAlDibujar, E.AlmacenesAlSubir);
			UE_LOG(LogMulvo, Display, "[MulvoVentana] Antes en profundidad por esperar al relleno: %lld fotogramas; %d pruebas, %d ganadas",
			       (long long)E.FotogramasConPrepasoPorElRelleno, E.PruebasDelPrepaso, E.PruebasGanadas);
			UE_LOG(LogMulvo, Display, "[MulvoVentana] Mundo dibujado mas pequeno por la carga de la maquina: %lld fotogramas (el menor a %.2f de los lados)",
			       (long long)E.FotogramasReducidosPorCarga, double(E.MenorEscalaPorCarga));
			const double N = double(std::max<int64>(FotogramasContados, 1));
			UE_LOG(LogMulvo, Display, "[MulvoVentana] De media por fotograma: %.0f llamadas, %.0f instancias, %.0f triangulos; sombra %.0f llamadas",
			       double(SumaDeLlamadas) / N, double(SumaDeInstancias) / N, double(SumaDeTriangulos) / N, double(SumaDeLlamadasDeSombra) / N);
		}
		InformarDelPeon();
		// The smoke run closed the scene by itself.
		if (Mundo->SalidaPedida() && mulvo::consola::CVarSmokeFotogramas.GetValueOnGameThread() > 0) UE_LOG(LogMulvo, Display, "[MulvoSmoke] OK");

		if (!Opciones.Captura.IsEmpty())
		{
			// The run ends with it: its peak is the run's.
			FMemoriaDelProceso::DevolverLoGrandeAlLiberar();
			FPeticionDeCaptura Final;
			Final.Ruta = Opciones.Captura;
			FRenderizador::Get().Capturar(Mundo, Lienzo, Final);
		}
		Informe.reset();

		Pool.EsperarTodas();
		Pool.EjecutarColaDelHiloDeJuego();
		Mundo->TerminarJuego();
		delete Mundo;
		FSlateApplication::Shutdown();
		FModuleManager::Get().DescargarTodos();
		DestruirReproductorDePeliculas();
		FLog::CerrarFichero();
		if (Ventana)
		{
			FRenderizador::Get().SoltarFranjas();
			Ventana->Cerrar();
		}
		return 0;
	}
}
