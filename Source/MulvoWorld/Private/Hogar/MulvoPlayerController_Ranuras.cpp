// The named saves beside the running game: the list, saving into a slot, opening and
// deleting one, and the thumbnail taken as the pause menu opens.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/nombres_de_partida.h"
#include "Hogar/partidas_guardadas.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"
#include "Platform/Time.h"

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// The menu shows its file results for this long.
	constexpr double SegundosDelMensaje = 4.0;

	FString EntreComillas(const FString& Nombre) { return FString("«") + Nombre + FString("»"); }
}

void AMulvoPlayerController::ActualizarPartidas()
{
	const std::string Elegida = PartidaElegida >= 0 && size_t(PartidaElegida) < Partidas.size() ? Partidas[size_t(PartidaElegida)].Fichero : std::string();
	Partidas = listar_partidas(carpeta_de_partidas());
	PartidaElegida = Elegida.empty() ? -1 : indice_de_partida(Partidas, Elegida);
	PaginaDePartidas = std::clamp(PaginaDePartidas, 0, paginas_de_partidas(Partidas.size()) - 1);
}

void AMulvoPlayerController::MostrarEnMenu(const FString& Texto)
{
	MensajeDelMenu = Texto;
	FinDelMensaje = FPlatformTime::Seconds() + SegundosDelMensaje;
	// The pages are not drawn yet: the log keeps what they would show.
	UE_LOG(LogMulvo, Display, "[MulvoMenu] %s", *Texto);
}

FString AMulvoPlayerController::TextoDeUltimoGuardado() const
{
	if (!GuardadaAlguna) return "aun no la has guardado";
	if (SegundosDesdeGuardado < 10.0) return "guardada";
	return FString("ultimo guardado ") + FString(texto_hace(int64_t(SegundosDesdeGuardado)));
}

FString AMulvoPlayerController::DetalleDeRanura(const EntradaDePartida& Entrada) const
{
	return FString::Printf("guardada %s, dia %d de juego", texto_hace(segundos_utc_desde_1970() - Entrada.Guardada).c_str(), Entrada.Dia + 1);
}

bool AMulvoPlayerController::GuardarEnRanura(const FString& Nombre)
{
	if (!HayCurso()) return false;
	RecogerBultos();
	const FString Mostrado = NombreDeMundo(Nombre);
	const std::string Fichero = nombre_de_fichero(Mostrado.Utf8());
	// The text must already say it is this slot's save; a write that fails puts the old values back,
	// so nothing counts as saved that is not on disk.
	const FString RanuraAntes = RanuraActual;
	const bool bAlgunaAntes = GuardadaAlguna;
	const double DesdeAntes = SegundosDesdeGuardado;
	NombreDelMundo = Mostrado;
	RanuraActual = FString(Fichero);
	GuardadaAlguna = true;
	SegundosDesdeGuardado = 0;
	IFileManager::Get().MakeDirectory(carpeta_de_partidas().Utf8().c_str(), true);
	const std::string Texto = TextoDePartida().Utf8();
	const bool bGuardada = escribir_fichero_de_partida(RutaDePartida(FString(Fichero)), Texto, true);
	if (bGuardada) EscribirPartidaLocal(Texto, true);
	else
	{
		RanuraActual = RanuraAntes;
		GuardadaAlguna = bAlgunaAntes;
		SegundosDesdeGuardado = DesdeAntes;
		GuardarPartidaLocal();
	}
	// The slot's picture is the one taken when the menu last opened; without one an old picture would mislead.
	const FString Miniatura = ruta_de_miniatura(FString(Fichero));
	if (HayMiniaturaActual) IFileManager::Get().Copy(Miniatura.Utf8().c_str(), ruta_de_miniatura_actual().Utf8().c_str(), true);
	else IFileManager::Get().Delete(Miniatura.Utf8().c_str(), true);
	ActualizarPartidas();
	PartidaElegida = indice_de_partida(Partidas, Fichero);
	MostrarEnMenu(FString(bGuardada ? "Partida guardada: " : "No se pudo guardar ") + EntreComillas(Mostrado));
	NivelDelMenu = EMulvoMenuNivel::Principal;
	return bGuardada;
}

void AMulvoPlayerController::GuardarComoNueva(const FString& Nombre)
{
	if (!HayCurso()) return;
	NombrePendiente = NombreDeMundo(Nombre);
	const std::string Fichero = nombre_de_fichero(NombrePendiente.Utf8());
	ActualizarPartidas();
	// The file must match byte for byte here, unlike the list's own case-blind lookup.
	for (const EntradaDePartida& E : Partidas)
		if (E.Fichero == Fichero)
		{
			PedirConfirmacion(1, FString(E.Fichero), FString(E.NombreMostrado), DetalleDeRanura(E));
			return;
		}
	GuardarEnRanura(NombrePendiente);
}

bool AMulvoPlayerController::AbrirRanura(const FString& Fichero)
{
	std::string Texto;
	PartidaComprobada Comprobada;
	// A named save that is refused stays where it is: it is the player's, not the running game.
	if (leer_fichero_de_partida(RutaDePartida(Fichero), Texto, Comprobada, false) != EstadoDelFichero::Aceptado || !LeerPartida(Texto))
	{
		MostrarEnMenu("No se pudo abrir esa partida: el fichero no se entiende.");
		return false;
	}
	RanuraActual = Fichero;
	GuardadaAlguna = true;
	SegundosDesdeGuardado = 0;
	MenuAbierto = false;
	NivelDelMenu = EMulvoMenuNivel::Principal;
	TarjetaDeInicio = false;
	PartidaEmpezada = false;
	bShowMouseCursor = true;
	VolverAlJuego();
	GuardarPartidaLocal();
	return true;
}

void AMulvoPlayerController::AbrirRanuraElegida()
{
	if (PartidaElegida < 0 || size_t(PartidaElegida) >= Partidas.size()) return;
	const EntradaDePartida& E = Partidas[size_t(PartidaElegida)];
	if (abrir_sin_preguntar(HayCurso(), SegundosDesdeGuardado)) AbrirRanura(FString(E.Fichero));
	else PedirConfirmacion(3, FString(E.Fichero), FString(E.NombreMostrado), TextoDeUltimoGuardado());
}

void AMulvoPlayerController::BorrarPartida(const FString& Fichero)
{
	const std::string F = Fichero.Utf8();
	const int32 I = indice_de_partida(Partidas, F);
	const FString Mostrado = I >= 0 ? FString(Partidas[size_t(I)].NombreMostrado) : Fichero;
	IFileManager::Get().Delete(RutaDePartida(Fichero).Utf8().c_str(), true);
	IFileManager::Get().Delete(ruta_de_miniatura(Fichero).Utf8().c_str(), true);
	if (Fichero.Equals(RanuraActual, ESearchCase::IgnoreCase))
	{
		RanuraActual.Empty();
		GuardadaAlguna = false;
	}
	PartidaElegida = -1;
	ActualizarPartidas();
	MostrarEnMenu(FString("Partida borrada: ") + EntreComillas(Mostrado));
}

bool AMulvoPlayerController::EsElMundoActual(const PartidaGuardada& Partida) const
{
	return !RanuraActual.IsEmpty() && RanuraActual.Utf8() == Partida.Fichero;
}

FString AMulvoPlayerController::RutaDeMiniaturaActual() const { return HayMiniaturaActual ? ruta_de_miniatura_actual() : FString(); }

void AMulvoPlayerController::EmpezarCaptura()
{
	if (CapturaPendiente) return;
	UWorld* W = GetWorld();
	UGameViewportClient* Vista = W ? W->GetGameViewport() : nullptr;
	if (!Vista || !HayCurso() || !Captura.Empezar(Vista, FPlatformTime::Seconds()))
	{
		AbrirMenu();
		return;
	}
	CapturaPendiente = true;
	// The player stands still until the picture is taken and the menu covers the scene.
	SetIgnoreMoveInput(true);
}

void AMulvoPlayerController::TerminarCaptura()
{
	HayMiniaturaActual = Captura.Terminar(ruta_de_miniatura_actual());
	VersionDeMiniatura = Captura.Version();
	CapturaPendiente = false;
	AbrirMenu();
}

void AMulvoPlayerController::AbrirMenu()
{
	MenuAbierto = true;
	NivelDelMenu = EMulvoMenuNivel::Principal;
	EntradaPrincipal = uint8(EMulvoMenuInicio::Continuar);
	TarjetaDeInicio = false;
	AyudaAbierta = SensibilidadAbierta = MenuDeAccionesAbierto = GuiaAbierta = InternetAbierto = DialogoAbierto = false;
	ActualizarCursor();
	SetIgnoreMoveInput(true);
	ActualizarPartidas();
	if (HayCurso())
		if (UWorld* W = GetWorld()) W->SetPause(true);
	// The page asked for before the capture (an open question stays open over it).
	const uint8 Pagina = std::min<uint8>(PaginaTrasCaptura, uint8(EMulvoMenuNivel::Controles));
	PaginaTrasCaptura = 0;
	if (Pagina == 3 || Pagina == 4) ElegirEnMenu(Pagina);
	else NivelDelMenu = EMulvoMenuNivel(Pagina);
}
