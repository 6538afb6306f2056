/*
 * Draws the heads-up display from the state held by the player controller, and passes clicks on
 * its hit boxes back to that controller. DrawHUD first brings the name box into line with the
 * controller's request, then advances the preparation veil, and then draws either the pause menu
 * or the play view with the veil over it. The cheat box lasts from BeginPlay to EndPlay, while the
 * name box comes and goes with the request. Most of the drawing depends on values set earlier in
 * the same frame, so the order of calls in DrawHUD matters.
 */
#include "MulvoHudPrimeraEscena.h"

#include "Framework/GameViewportClient.h"
#include "SMulvoCajaDeNombre.h"
#include "Slate/Aplicacion.h"

#include "Explorador/MulvoExplorador.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoCajaDeTrucos.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Platform/Time.h"
#include "Render/Texture.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_MULVO_CLASS(AMulvoHudPrimeraEscena, "MulvoHudPrimeraEscena")

using namespace mulvo::ui;

AMulvoHudPrimeraEscena::AMulvoHudPrimeraEscena() = default;
AMulvoHudPrimeraEscena::~AMulvoHudPrimeraEscena() = default;

void AMulvoHudPrimeraEscena::BeginPlay()
{
	Super::BeginPlay();
	CajaTrucos = MulvoCajaDeTrucos::Crear(GetWorld());
}

// Both boxes are also held outside the actor, by the viewport and Slate, so dropping the members
// alone would leave them on screen or still receiving keys.
void AMulvoHudPrimeraEscena::EndPlay(EEndPlayReason Motivo)
{
	CerrarCajaDeNombre();
	if (CajaTrucos)
	{
		CajaTrucos->Liberar();
		CajaTrucos.reset();
	}
	Super::EndPlay(Motivo);
}

void AMulvoHudPrimeraEscena::NotifyHitBoxBeginCursorOver(FName Nombre)
{
	Super::NotifyHitBoxBeginCursorOver(Nombre);
	CajaBajoElCursor = Nombre;
}

void AMulvoHudPrimeraEscena::NotifyHitBoxEndCursorOver(FName Nombre)
{
	Super::NotifyHitBoxEndCursorOver(Nombre);
	// Moving straight onto another box: its begin may come first, and must stand.
	if (CajaBajoElCursor == Nombre) CajaBajoElCursor = FName();
}

void AMulvoHudPrimeraEscena::NotifyHitBoxClick(FName Nombre)
{
	Super::NotifyHitBoxClick(Nombre);
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetOwningPlayerController());
	if (!PC) return;
	// A click on the sheet's map goes there with the cursor: the point under it is the sheet's own projection.
	FVector2D Cursor;
	// Without a canvas or a cursor position the click falls through and reaches Boton under the
	// plain name "mapa".
	if (Nombre == FName("mapa") && Canvas && PosicionDelCursor(Cursor)) return PC->PulsarEnCarta(Cursor.X, Cursor.Y, Canvas->ClipX, Canvas->ClipY);
	PC->Boton(Nombre.ToString());
}

void AMulvoHudPrimeraEscena::DrawHUD()
{
	Super::DrawHUD();
	AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetOwningPlayerController());
	if (!PC || !Canvas) return;
	AMulvoExplorador* Peon = Cast<AMulvoExplorador>(PC->GetPawn());
	UWorld* Mundo = GetWorld();
	AMulvoPrimeraEscenaGameMode* Modo = Mundo ? Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	const float W = Canvas->ClipX, H = Canvas->ClipY;
	// Swapping before clearing keeps the previous frame's panels readable while this frame's list
	// is filled from empty.
	PanelesDelUltimoFotograma.swap(PanelesDeEsteFotograma);
	PanelesDeEsteFotograma.clear();

	CargarMarca();
	// Comes before the capture return below, so the name box still follows its request in a frame
	// drawn without the HUD.
	GestionarCajaDeNombre(*PC);
	// The pause thumbnail shows the world without the HUD.
	if (PC->CapturaPendiente) return;
	// Called with the menu open as well: the veil starts on the change from open to closed, which
	// can only be seen if the open state was recorded.
	ActualizarPreparacion(PC->MenuAbierto, PC->bReanudada, Modo);

	if (PC->MenuAbierto)
	{
		DibujarMenuDePausa(W, H, *PC);
		const FString Version = TituloDelJuego() + "  v" + VersionDelProyecto();
		TextoConSombra(W - AnchoDeTexto(Canvas, Version, 0.9f) - 24, H - 30, Version, FLinearColor(0.8f, 0.8f, 0.8f, 1.f), 0.9f);
		return;
	}

	// Nothing is drawn under a fully opaque veil; once it begins to fade, the HUD appears beneath
	// it.
	if ((!bPreparacionActiva || OpacidadPreparacion < 1.f) && Peon && Modo)
	{
		if (PC->CartaAbierta) DibujarCarta(W, H, *PC, *Modo, *Peon);
		else
		{
			// Marking and layout come before the drawing calls: DibujarAvisos, for one, takes its
			// position and widest card from Disposicion.
			MarcarPaneles(*PC, *Modo);
			DisponerPaneles(W, H, *PC);
			DibujarColumnaDeObjetivos(W, H, *PC, *Modo);
			DibujarReloj(W, H, *PC, *Modo);
			if (PC->Ajustes.Minimapa) DibujarMinimapa(W, H, *PC);
			DibujarIndicadores(W, H, *PC);
			DibujarIndicacion(W, H, *PC);
			if (!PC->bCartaDeMensaje) DibujarAvisos(W, H, *PC);
			DibujarMira(W, H, *PC);
			DibujarCentro(W, H, *PC);
			DibujarPanelDeMochila(W, H, *PC);
			DibujarBarraDeAyudas(W, H, *PC);
			DibujarPaneles(W, H, *PC);
			DibujarMenuDeAcciones(W, H, *PC);
			DibujarAyudaYCamara(W, H, *PC);
			DibujarDepuracion(W, H, *PC);
		}
	}
	// Drawn last, so that the veil covers the HUD while it fades.
	DibujarPreparacion(W, H, *PC);
}

// Decides when the veil starts, how opaque it is and when it ends. It starts only when the menu
// was open at the last call, is closed now and bReanudada is false; resuming a game therefore
// shows no veil, and opening the menu cancels one that is running.
void AMulvoHudPrimeraEscena::ActualizarPreparacion(bool bMenuAbierto, bool bReanudada, const AMulvoPrimeraEscenaGameMode* Modo)
{
	const double Ahora = FPlatformTime::Seconds();
	if (bMenuAbierto || bMenuAbierto == bMenuEstabaAbierto || bReanudada)
	{
		bMenuEstabaAbierto = bMenuAbierto;
		if (bMenuAbierto) bPreparacionActiva = false;
	}
	else
	{
		// The menu has just closed on a new or loaded game (or this is the first frame).
		bPreparacionActiva = true;
		// Negative means not ready yet. Once set, it holds seconds since InicioPreparacion, not a
		// clock time.
		HoraDeListo = -1;
		bMenuEstabaAbierto = false;
		InicioPreparacion = Ahora;
	}
	if (!bPreparacionActiva)
	{
		OpacidadPreparacion = 0;
		return;
	}
	TranscurridoPreparacion = float(Ahora - InicioPreparacion);
	// For the log: the world's own time, which a long frame (the first picture's wait) does not advance.
	const auto SegundosDeJuego = [this] { return GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0; };
	// The ground the first view shows, not every cell still streaming in or being built again round it.
	int32 Residentes = 0, Deseadas = 0;
	if (Modo) Modo->CeldasDeLaPrimeraVista(Residentes, Deseadas);
	// At least 1, so a missing game mode or an empty request reads as 0 of 1 cells and not 0 of 0.
	const int32 Total = std::max(1, Deseadas);
	Preparacion P = progreso_de_preparacion(TranscurridoPreparacion, Residentes, Total, HoraDeListo);
	if (P.bLista && HoraDeListo < 0)
	{
		HoraDeListo = TranscurridoPreparacion;
		// Asked again now that the ready time is known, so this frame's progress and opacity
		// already take it into account.
		P = progreso_de_preparacion(TranscurridoPreparacion, Residentes, Total, HoraDeListo);
		UE_LOG(LogMulvo, Display, "[MulvoPreparacion] Mundo listo a %.2f s (%.2f s de juego): %d celdas residentes de %d", HoraDeListo, SegundosDeJuego(), Residentes, Total);
	}
	ProgresoPreparacion = P.Progreso;
	OpacidadPreparacion = P.Opacidad;
	// The flag is still true here, as the false case returned earlier, so this is logged once, on
	// the frame the veil ends.
	if (bPreparacionActiva && !P.bActiva) UE_LOG(LogMulvo, Display, "[MulvoPreparacion] Velo quitado a %.2f s (%.2f s de juego)", TranscurridoPreparacion, SegundosDeJuego());
	bPreparacionActiva = P.bActiva;
}

void AMulvoHudPrimeraEscena::CargarMarca()
{
	if (bMarcaCargada) return;
	// Set before loading, so a picture that fails to load is not tried again on every frame.
	bMarcaCargada = true;
	auto Cargar = [](const char* Fichero) { return TexturaDePng(FPaths::Combine(FPaths::ProjectContentDir(), "Marca", Fichero), Fichero); };
	TexturaLogo = Cargar("logo.png");
	TexturaEmblema = Cargar("emblema.png");
	TexturaPortada = Cargar("portada.png");
}

// Runs each frame and acts only on a difference between request and box. An open box is left as it
// is, so what the player has typed is not replaced by the proposed name.
void AMulvoHudPrimeraEscena::GestionarCajaDeNombre(AMulvoPlayerController& PC)
{
	const bool bQuerida = PC.MenuAbierto && PC.PeticionDeNombre != 0;
	if (!bQuerida)
	{
		if (CajaDeNombre) CerrarCajaDeNombre();
		return;
	}
	if (CajaDeNombre) return;
	UWorld* Mundo = GetWorld();
	UGameViewportClient* Vista = Mundo ? Mundo->GetGameViewport() : nullptr;
	if (!Vista) return; // the request stays pending
	SMulvoCajaDeNombre::FArguments Argumentos;
	Argumentos.Controlador = &PC;
	Argumentos.Titulo = FText::FromString(PC.TituloDeGuardar());
	Argumentos.NombreInicial = FText::FromString(PC.NombrePropuesto);
	Argumentos.TextoDelBoton = FText::FromString(PC.NivelDelMenu == EMulvoMenuNivel::Guardar ? "Guardar" : "Empezar");
	CajaDeNombre = MakeShared<SMulvoCajaDeNombre>();
	CajaDeNombre->Construct(Argumentos);
	Vista->AddViewportWidgetContent(CajaDeNombre->shared_from_this(), 50);
	FSlateApplication::Get().SetKeyboardFocus(CajaDeNombre, EFocusCause::SetDirectly);
}

// Without a box this returns before touching the focus. The viewport gives up the widget first,
// while the pointer needed to name it is still held.
void AMulvoHudPrimeraEscena::CerrarCajaDeNombre()
{
	if (!CajaDeNombre) return;
	UWorld* Mundo = GetWorld();
	if (UGameViewportClient* Vista = Mundo ? Mundo->GetGameViewport() : nullptr) Vista->RemoveViewportWidgetContent(CajaDeNombre->shared_from_this());
	CajaDeNombre.reset();
	if (FSlateApplication::IsInitialized()) FSlateApplication::Get().SetAllUserFocusToGameViewport(EFocusCause::SetDirectly);
}


