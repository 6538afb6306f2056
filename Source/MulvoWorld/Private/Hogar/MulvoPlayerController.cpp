#include "Hogar/MulvoPlayerController.h"
#include "Hogar/ficheros_del_jugador.h"
#include "Consola/MulvoComandos.h"
#include "Hogar/fichero_de_partida.h"

#include "Explorador/MulvoExplorador.h"
#include "Explorador/reglas_del_explorador.h"
#include "Render/CameraComponent.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/nombres_de_partida.h"
#include "Platform/Time.h"
#include "Vida/curso.h"

#include <cmath>
#include "Platform/EtapasDelFotograma.h"

IMPLEMENT_MULVO_CLASS(AMulvoPlayerController, "MulvoPlayerController")

AMulvoPlayerController::AMulvoPlayerController() = default;
AMulvoPlayerController::~AMulvoPlayerController() = default;

namespace
{
	const AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		const UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}
}

void AMulvoPlayerController::BeginPlay()
{
	Super::BeginPlay();
	// The settings belong to the player, not to a game: they are read before any game loads.
	LeerAjustes();
	PrepararControles();
	// A second start resumes the running game's file; without one (or with a refused one) a new game starts.
	HayPartidaLocal = false;
	ActualizarPartidas();
	if (!CargarPartidaLocal()) NuevaPartida(0, 0);
}

void AMulvoPlayerController::EndPlay(EEndPlayReason Motivo)
{
	// What this game saved is on disk before anything else reads or writes there; a failure
	// not told by now was logged and ends with the game.
	mulvo::escena::esperar_partida_de_fondo();
	mulvo::escena::resultado_de_partida_de_fondo();
	if (TickerDeEntrada.IsValid()) FTSTicker::GetCoreTicker().RemoveTicker(TickerDeEntrada);
	TickerDeEntrada = {};
	if (PreprocesadorDeControles && FSlateApplication::IsInitialized()) FSlateApplication::Get().UnregisterInputPreProcessor(PreprocesadorDeControles);
	PreprocesadorDeControles.reset();
	Super::EndPlay(Motivo);
}

const mulvo::escena::Curso* AMulvoPlayerController::Curso() const
{
	if (const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this); GM && GM->CursoDeLaPartida) return GM->CursoDeLaPartida.get();
	return CursoActual;
}

int32 AMulvoPlayerController::DiaDeJuego() const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	return GM ? GM->Dia : 0;
}

void AMulvoPlayerController::DiaYMinuto(int32& OutDia, int32& OutMinuto) const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	OutDia = GM ? GM->Dia : 0;
	OutMinuto = GM ? int32(GM->HoraDelDia * 60.0) : 720;
}

double AMulvoPlayerController::HorasDeJuego() const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	return GM ? double(GM->Dia) * 24.0 + GM->HoraDelDia : 0.0;
}

uint8 AMulvoPlayerController::JuegoDeGlifos() const { return TablaDeControles.Iconos; }

uint8 AMulvoPlayerController::EstiloDeMando() const
{
	return !MandoEnUso() ? 0 : JuegoDeGlifos() == 2 ? 2 : 1;
}

bool AMulvoPlayerController::HayPanelAbierto() const
{
	return MenuAbierto || MenuDeAccionesAbierto || InternetAbierto || AyuntamientoAbierto || VentasDePisosAbierto || ConcesionarioAbierto ||
	       BienesAbierto || TrabajoAbierto || FerreteriaAbierta || MostradorAbierto || MochilaAbierta || CobertizoAbierto || CatastroAbierto ||
	       ContenedoresAbierto;
}

void AMulvoPlayerController::ActualizarCursor()
{
	const bool bQuiere = MenuAbierto || AyudaAbierta || SensibilidadAbierta || MenuDeAccionesAbierto || GuiaAbierta || InternetAbierto ||
	                     DialogoAbierto || CartaAbierta || VentasDePisosAbierto || ConcesionarioAbierto || BienesAbierto || TrabajoAbierto ||
	                     PanelDeEmpresaAbierto || FerreteriaAbierta || MostradorAbierto || MochilaAbierta || CobertizoAbierto || CatastroAbierto;
	if (bQuiere == bShowMouseCursor) return;
	bShowMouseCursor = bQuiere;
	if (bQuiere) SetInputModeGameAndUI();
	else SetInputModeGameOnly();
	SetIgnoreLookInput(bQuiere);
}

uint8 AMulvoPlayerController::CalcularBitsDeEntrada() const
{
	uint8 Bits = Conduciendo || bEnLaMaquina || EnLaMaquina ? 7 : 3;
	if (HayPanelAbierto()) Bits |= 8;
	if (CartaAbierta) Bits |= 16;
	if (EnLaCabina) Bits |= 32; // at an aircraft's controls
	if (EnElSalto) Bits |= 64;  // a parachute jump
	return Bits;
}

void AMulvoPlayerController::ActualizarModoDeEntrada()
{
	AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	if (!E) return;
	BitsDeEntrada = CalcularBitsDeEntrada();
	E->CambiarCapaDeControles(BitsDeEntrada);
}

void AMulvoPlayerController::CambiarModo(bool bSalto)
{
	EnElSalto = bSalto;
	MandosDeCabina = FMandosDeCabina{};
	PedirVistaDelSalto = 0;
	ActualizarModoDeEntrada();
}

void AMulvoPlayerController::RegistrarTickerDeEntrada()
{
	if (TickerDeEntrada.IsValid()) return;
	// Held weakly: once the controller is gone the ticker takes itself off.
	const TWeakObjectPtr<AMulvoPlayerController> Debil(this);
	TickerDeEntrada = FTSTicker::GetCoreTicker().AddTicker([Debil](float) {
		AMulvoPlayerController* PC = Debil.Get();
		if (!PC) return false;
		PC->ActualizarModoDeEntrada();
		return true;
	});
}

FString AMulvoPlayerController::NombreLibre(const FString& Base) const
{
	std::vector<std::string> Usados;
	for (const mulvo::escena::EntradaDePartida& P : Partidas) Usados.push_back(P.Fichero);
	return FString(mulvo::escena::nombre_libre(Base.Utf8(), Usados));
}

void AMulvoPlayerController::PlayerTick(float DeltaTime)
{
	MULVO_ETAPA("jugador");
	// What the tick saves (a bill paid, a need met, the day's count) is written while the frames go on.
	const mulvo::escena::FGuardadoDeFondo EnSegundoPlano;
	Super::PlayerTick(DeltaTime);
	ActualizarCursor();
	if (CapturaPendiente && Captura.Lista(FPlatformTime::Seconds())) TerminarCaptura();
	{
		MULVO_ETAPA("cuerpos");
		ActualizarCuerpo(DeltaTime);
	}
	ActualizarCartaYRuta();
	ActualizarLugar(DeltaTime);
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>())
		if (UCameraComponent* Cam = E->GetCamara(); Cam && std::abs(Cam->FieldOfView - float(Ajustes.CampoDeVision)) > 1e-8f)
			Cam->SetFieldOfView(float(Ajustes.CampoDeVision));
	// The HUD's own timing: the show-all level and the notice feed.
	ActualizarOpacidadBase(std::max(0.0, double(DeltaTime)));
	Avisos.Actualizar(TiempoDelMundo());
	// A save written in the background: on disk now, or told as any failed save is.
	if (const int32 Fondo = mulvo::escena::resultado_de_partida_de_fondo(); Fondo > 0) HayPartidaLocal = true;
	else if (Fondo < 0) Avisar(mulvo::escena::AvisoDePartidaSinGuardar);
	if (mulvo::escena::sacar_controles_sin_guardar()) Avisar(mulvo::escena::AvisoDeControlesSinGuardar);
	if (MenuAbierto) return;
	++PasosDelTick;
	if (HayCurso() && !CapturaPendiente)
	{
		SegundosDesdeGuardado += DeltaTime;
		SegundosJugados += DeltaTime;
	}
	if (TarjetaDeInicio)
	{
		TiempoDeTarjeta += DeltaTime;
		if (TarjetaCerrada || TiempoDeTarjeta >= 18.f) TarjetaDeInicio = false;
	}
	ActualizarConsejos(DeltaTime);
	ActualizarMirada();
	SeguirLaGuia();
	ActualizarPiso();
	CobrarCuotasDelVehiculo();
	EntregarPiezasPedidas();
	PasoDelCoche(DeltaTime);
	ActualizarAsa();
	ActualizarEstufa();
	VigilarMarcasDeSituaciones();
	ContarJornada();
	AvanzarEmpresa();
	ActualizarCasa();
	ActualizarNecesidades();
	AvanzarTiroDeBolos(DeltaTime);
	SeguirLaConversacion();
	ColocarJuntoAlVecino();
}

// ---- Notices, panels and dialogs

void AMulvoPlayerController::Avisar(const FString& Texto)
{
	AvisoActual = Texto;
	TiempoDelAviso = 0.f;
	AvisarConCategoria(Texto);
}

void AMulvoPlayerController::MostrarDialogo(const FString& Titulo, const FString& Texto)
{
	// Logged like the notices, so runs without a picture see the bed, the table and the other dialogs.
	UE_LOG(LogMulvo, Display, "%s%s: %s", mulvo::consola::PrefijoDeDialogo, *Titulo, *Texto);
	TituloDelDialogo = Titulo;
	TextoDelDialogo = Texto;
	DialogoAbierto = true;
	DejarSoloPanel(&DialogoAbierto);
}

void AMulvoPlayerController::DejarSoloPanel(const bool* Abierto)
{
	for (bool* F : {&AyudaAbierta, &SensibilidadAbierta, &MenuDeAccionesAbierto, &GuiaAbierta, &InternetAbierto, &VentasDePisosAbierto,
	                &ConcesionarioAbierto, &BienesAbierto, &TrabajoAbierto, &EmpresaAbierta(), &FerreteriaAbierta, &MostradorAbierto,
	                &MochilaAbierta, &CobertizoAbierto, &ContenedoresAbierto, &CatastroAbierto, &DialogoAbierto})
		if (F != Abierto) *F = false;
	TarjetaDeInicio = false;
}

void AMulvoPlayerController::CerrarTarjetaDeInicio()
{
	if (MenuAbierto) return;
	TarjetaCerrada = true;
	TarjetaDeInicio = false;
}

void AMulvoPlayerController::VolverAlJuego()
{
	ActualizarCursor();
	ResetIgnoreMoveInput();
	if (UWorld* W = GetWorld()) W->SetPause(false);
}

void AMulvoPlayerController::ReanudarPartida()
{
	if (ModoDe(this) && HayCurso())
	{
		bShowMouseCursor = true;
		PartidaEmpezada = true;
		MenuAbierto = false;
		NivelDelMenu = EMulvoMenuNivel::Principal;
		VolverAlJuego();
		return;
	}
	// No game running: the running game's save loads; without one the menu offers the new-game page.
	if (ModoDe(this) && CargarPartidaLocal())
	{
		VolverAlJuego();
		return;
	}
	NivelDelMenu = EMulvoMenuNivel::Modo;
}

FString AMulvoPlayerController::TextoDeCaida(const mulvo::escena::GolpeDeCaida& Golpe, double Altura)
{
	if (Golpe.Gravedad == 0) return FString::Printf("Ruedas al caer de %.1f m: sin dano", Altura / 100.0);
	return FString::Printf("%s al caer de %.1f m: -%d de energia%s", Golpe.Gravedad == 2 ? "Te has hecho mucho dano" : "Te has hecho dano", Altura / 100.0,
	                       FMath::RoundToInt(Golpe.Dano), Golpe.Rodando ? " (rodando, la mitad)" : "");
}

