// The pause menu's pages: the main page's choices, the new-game, save and open pages over the
// saved games, the questions asked before anything is lost, and the HUD's buttons.
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/partidas_guardadas.h"
#include "Platform/Time.h"

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	using EMenu = EMulvoMenuNivel;

	std::string EntreComillas(const FString& Nombre) { return "«" + Nombre.Utf8() + "»"; }

	// A button id split at its first "_": the name before, and the number after (0 when unreadable).
	struct FIdDeBoton
	{
		FString Nombre;
		bool bNumerado = false;
		int32 N = 0;
	};

	// "menu_3" gives the name "menu" and 3; "cerrar" has no number and bNumerado stays false;
	// "menu_x" counts as numbered, with 0. Only the first "_" splits.
	FIdDeBoton PartirId(const FString& Id)
	{
		FIdDeBoton B;
		const std::string T = Id.Utf8();
		const size_t Raya = T.find('_');
		B.Nombre = FString(T.substr(0, Raya));
		if (Raya != std::string::npos)
		{
			B.bNumerado = true;
			B.N = leer_entero(std::string_view(T).substr(Raya + 1), 0);
		}
		return B;
	}
}

// Carries out a choice of the main page, 1 to 7, and moves the highlight, EntradaPrincipal, to it.
// Saving and the map need a game in progress; without one they return with the highlight unmoved.
void AMulvoPlayerController::ElegirEnMenu(int32 Eleccion)
{
	switch (Eleccion)
	{
	case 1:
		EntradaPrincipal = uint8(EMulvoMenuInicio::Continuar);
		ReanudarPartida();
		break;
	case 2:
		EntradaPrincipal = uint8(EMulvoMenuInicio::NuevaPartida);
		// The question comes only when a running game was last saved 10 seconds ago or more; 4
		// seconds after a save the mode page opens at once.
		if (HayCurso() && SegundosDesdeGuardado >= 10.0) PedirConfirmacion(2, FString(), FString(), TextoDeUltimoGuardado());
		else NivelDelMenu = EMenu::Modo;
		break;
	case 3:
		if (!HayCurso()) return;
		EntradaPrincipal = uint8(EMulvoMenuInicio::Guardar);
		NivelDelMenu = EMenu::Guardar;
		ActualizarPartidas();
		// The page opens with the current game's own slot chosen and its page showing; if that
		// slot isn't in the list, nothing is chosen.
		PartidaElegida = -1;
		if (!RanuraActual.IsEmpty())
		{
			const std::string Ranura = RanuraActual.Utf8();
			for (size_t I = 0; I < Partidas.size(); ++I)
				if (Partidas[I].Fichero == Ranura)
				{
					PartidaElegida = int32(I);
					PaginaDePartidas = int32(I) / PartidasPorPagina;
					break;
				}
		}
		break;
	case 4:
		EntradaPrincipal = uint8(EMulvoMenuInicio::Abrir);
		NivelDelMenu = EMenu::Abrir;
		ActualizarPartidas();
		// An earlier choice is kept; the first game is chosen only when there was none.
		if (PartidaElegida < 0 && !Partidas.empty())
		{
			PartidaElegida = 0;
			PaginaDePartidas = 0;
		}
		break;
	case 5:
		EntradaPrincipal = uint8(EMulvoMenuInicio::Ajustes);
		NivelDelMenu = EMenu::Ajustes;
		RefrescarPantalla();
		break;
	case 6:
		EntradaPrincipal = uint8(EMulvoMenuInicio::Salir);
		// The save comes before the request to quit, so the progress up to this moment is in it.
		GuardarPartidaLocal();
		bSalidaPedida = true;
		if (UWorld* W = GetWorld()) W->PedirSalida();
		break;
	case 7:
		if (!HayCurso()) return;
		EntradaPrincipal = uint8(EMulvoMenuInicio::Mapa);
		AbrirCartaDesdeMenu();
		break;
	default: break;
	}
}

// A number means something different on each page. While a question, a name or a capture is
// pending numbers are ignored, so the page underneath can't change.
void AMulvoPlayerController::PulsarNumeroEnMenu(int32 N)
{
	if (!MenuAbierto || ConfirmacionPendiente != 0 || PeticionDeNombre != 0 || CapturaPendiente) return;
	switch (NivelDelMenu)
	{
	case EMenu::Principal: ElegirEnMenu(N); break;
	case EMenu::Modo:
		if (N < 1 || N > 5) return;
		ModoElegido = uint8(N - 1);
		// Choices 1 to 5 are modes 0 to 4. The fourth, mode 3, needs a family first, so it goes on
		// to the family page, which then asks for the name with that same 3.
		if (N == 4) NivelDelMenu = EMenu::FamiliaPropia;
		else PedirNombreDeMundoNuevo(uint8(N - 1), 0);
		break;
	case EMenu::FamiliaPropia:
		if (N < 1 || N > 5) return;
		FamiliaElegida = N - 1;
		PedirNombreDeMundoNuevo(3, N - 1);
		break;
	case EMenu::Guardar:
	case EMenu::Abrir: ElegirPartidaDeLaPagina(N); break;
	case EMenu::Ajustes:
	case EMenu::Controles: break;
	}
}

void AMulvoPlayerController::ElegirPartidaDeLaPagina(int32 N)
{
	const int32 Cuantas = int32(Partidas.size());
	const int32 Pagina = std::clamp(PaginaDePartidas, 0, paginas_de_partidas(Partidas.size()) - 1);
	const int32 Primera = Pagina * PartidasPorPagina;
	// The last page may be short: if pages held 5 and there were 12 games, page 2 would start at
	// 10 and accept only 1 and 2. Other numbers leave the choice alone.
	if (N >= 1 && N <= std::min(PartidasPorPagina, Cuantas - Primera)) PartidaElegida = Primera + N - 1;
}

int32 AMulvoPlayerController::PasarPaginaDePartidas(int32 Delta)
{
	// Added in 64 bits, so even a huge Delta ends at the first or last page instead of
	// overflowing. The chosen game doesn't move with the page.
	const int64 Pagina = int64(PaginaDePartidas) + Delta;
	PaginaDePartidas = int32(std::clamp<int64>(Pagina, 0, paginas_de_partidas(Partidas.size()) - 1));
	return PaginaDePartidas;
}

// The words for the pending question: question, explanation, and the labels for yes, no and a
// third way out. Overwriting and deleting have no third way, so that label is empty.
AMulvoPlayerController::TextoDeDialogo AMulvoPlayerController::TextoDeConfirmacion() const
{
	const std::string N = EntreComillas(PartidaAConfirmar.NombreMostrado), W = EntreComillas(NombreDelMundo), D = PartidaAConfirmar.Detalle.Utf8();
	switch (ConfirmacionPendiente)
	{
	case 1:
		return {"¿Sobrescribir " + N + "?",
		        "Ya hay una partida guardada con ese nombre (" + D + "). Se reemplazara por la partida en curso y la anterior no se podra recuperar.",
		        "Si, sobrescribir", "Cancelar", ""};
	case 2:
		return {"¿Empezar una partida nueva?", W + " tiene cambios sin guardar (" + D + "). Si empiezas otra, se perderan.", "Empezar sin guardar",
		        "Cancelar", "Guardar antes"};
	case 3:
		return {"¿Abrir " + N + "?", W + " tiene cambios sin guardar (" + D + "). Si abres otra partida, se perderan.", "Abrir sin guardar", "Cancelar",
		        "Guardar antes"};
	case 4:
		return {"¿Borrar " + N + "?", "Se borrara para siempre esta partida guardada (" + D + ") y su miniatura.", "Si, borrar", "Cancelar", ""};
	default: return {};
	}
}

void AMulvoPlayerController::PedirConfirmacion(uint8 Tipo, const FString& Ranura, const FString& Nombre, const FString& Detalle)
{
	// The type and the details must be set before TextoDeConfirmacion is called below, since it
	// builds the text from them.
	ConfirmacionPendiente = Tipo;
	PartidaAConfirmar = {Ranura, Nombre, Detalle};
	HoraDeConfirmacion = FPlatformTime::Seconds();
	// The dialog shows the question; the log keeps it for runs without a screen.
	const TextoDeDialogo T = TextoDeConfirmacion();
	UE_LOG(LogMulvo, Display, "[MulvoMenu] %s %s", T.Pregunta.c_str(), T.Explicacion.c_str());
}

// Takes "si", "no" or "otra" in any case; any other answer leaves the question open. For types 2
// and 3 "otra" leads to the save page, and the new or opened game has to be asked for again.
void AMulvoPlayerController::ResponderConfirmacion(const FString& Respuesta)
{
	const uint8 Tipo = ConfirmacionPendiente;
	if (Respuesta.Equals("si", ESearchCase::IgnoreCase))
	{
		// Closed before the action runs, so a question that the action itself raises isn't wiped
		// afterwards.
		ConfirmacionPendiente = 0;
		if (Tipo == 1) GuardarEnRanura(NombrePendiente);
		else if (Tipo == 2) NivelDelMenu = EMenu::Modo;
		else if (Tipo == 3) AbrirRanura(PartidaAConfirmar.Ranura);
		else if (Tipo == 4) BorrarPartida(PartidaAConfirmar.Ranura);
	}
	else if (Respuesta.Equals("no", ESearchCase::IgnoreCase)) ConfirmacionPendiente = 0;
	else if (Respuesta.Equals("otra", ESearchCase::IgnoreCase))
	{
		ConfirmacionPendiente = 0;
		if (Tipo == 2 || Tipo == 3) ElegirEnMenu(3);
	}
}

FString AMulvoPlayerController::TituloDeGuardar() const
{
	return PeticionDeNombre == 1 ? FString("¿Como se llama tu mundo nuevo?") : FString("Guardar como partida nueva");
}

FString AMulvoPlayerController::TextoDeTiempoJugado() const { return FString(texto_de_duracion(int64(SegundosJugados))); }

void AMulvoPlayerController::AbrirCartaDesdeMenu()
{
	if (MenuAbierto) ReanudarPartida();
	// Called only when the map isn't open yet, so one that is already open stays open.
	if (!CartaAbierta) AlternarCarta();
	CartaDesdeElMenu = true;
}

// Entry point for every button id. With the menu closed only the game's own panels answer, each if
// it is open; with it open, a pending name or capture blocks everything and a pending question
// takes the id as its answer.
void AMulvoPlayerController::Boton(const FString& Id)
{
	const FIdDeBoton B = PartirId(Id);
	auto Es = [&Id](const char* Nombre) { return Id.Equals(Nombre, ESearchCase::IgnoreCase); };
	auto Numerado = [&B](const char* Nombre) { return B.bNumerado && B.Nombre.Equals(Nombre, ESearchCase::IgnoreCase); };
	// The buttons for deleting and overwriting index Partidas with the choice, which may be -1 or
	// beyond a list that has since become shorter.
	const bool bElegida = PartidaElegida >= 0 && size_t(PartidaElegida) < Partidas.size();

	if (!MenuAbierto)
	{
		if (Numerado("empresatab"))
		{
			if (PanelDeEmpresaAbierto) AbrirPanelDeEmpresa(B.N);
			return;
		}
		// A legend row flips on the open sheet; a click on the map comes with its cursor (PulsarEnCarta).
		if (Numerado("leyenda"))
		{
			if (CartaAbierta) MapaLeyenda(B.N);
			return;
		}
		if (Es("mapa")) return;
		if (Numerado("agenda"))
		{
			if (InternetAbierto) LlamarPorTelefono(B.N);
			return;
		}
		if (Numerado("accion"))
		{
			if (MenuDeAccionesAbierto) PulsarNumero(B.N);
			return;
		}
		if (Es("cerrar")) DialogoAbierto = false;
		return;
	}
	if (PeticionDeNombre != 0 || CapturaPendiente) return;
	if (ConfirmacionPendiente != 0)
	{
		ResponderConfirmacion(Id);
		return;
	}
	if (Numerado("menu")) PulsarNumeroEnMenu(B.N);
	else if (Numerado("partida")) ElegirPartidaDeLaPagina(B.N);
	else if (Numerado("amas")) CambiarAjuste(B.N, +1);
	else if (Numerado("amenos")) CambiarAjuste(B.N, -1);
	else if (Es("pagsig")) PasarPaginaDePartidas(+1);
	else if (Es("pagant")) PasarPaginaDePartidas(-1);
	else if (Es("abrir")) AbrirRanuraElegida();
	else if (Es("borrar"))
	{
		if (!bElegida) return;
		const EntradaDePartida& E = Partidas[size_t(PartidaElegida)];
		PedirConfirmacion(4, FString(E.Fichero), FString(E.NombreMostrado), DetalleDeRanura(E));
	}
	else if (Es("sobrescribir"))
	{
		if (bElegida) GuardarComoNueva(FString(Partidas[size_t(PartidaElegida)].NombreMostrado));
	}
	else if (Es("guardarnueva"))
	{
		NombrePropuesto = NombreLibre(NombreDelMundo);
		PeticionDeNombre = 2;
	}
	else if (Es("omision")) RestablecerAjustes();
	else if (Es("controles")) NivelDelMenu = EMenu::Controles;
	else if (Numerado("cpag")) PrimeraFilaDeControles = std::max(0, int32(std::min<int64>(int64(B.N) * 9, FilasDeControles() - 1)));
	else if (Numerado("ctecla")) EmpezarReasignacion(B.N / 3, B.N % 3);
	else if (Numerado("cmas")) CambiarOpcionDeControles(B.N, +1);
	else if (Numerado("cmenos")) CambiarOpcionDeControles(B.N, -1);
	else if (Es("comision")) ControlesDeFabrica();
	else if (Es("intercambiar")) IntercambiarTeclas();
	else if (Es("volver")) PulsarEscape();
	else if (Es("mas")) FamiliaElegida = std::clamp(FamiliaElegida + 1, 0, 4);
	else if (Es("menos")) FamiliaElegida = std::clamp(FamiliaElegida - 1, 0, 4);
	else if (Es("empezar")) PedirNombreDeMundoNuevo(3, FamiliaElegida);
}

// Directions are 0 up, 1 right, 2 down and 3 left. Outside the menu they move the open map or,
// without it, stand for the numbers 1 to 4.
void AMulvoPlayerController::NavegarMenu(int32 Direccion)
{
	if (!MenuAbierto)
	{
		if (CartaAbierta) NavegarCarta(Direccion);
		else PulsarNumero(Direccion + 1);
		return;
	}
	if (PeticionDeNombre != 0 || CapturaPendiente || ConfirmacionPendiente != 0 || EsperandoTecla()) return;
	const bool bVertical = Direccion == 0 || Direccion == 2;
	const int32 Sentido = Direccion == 0 || Direccion == 3 ? -1 : +1;
	switch (NivelDelMenu)
	{
	case EMenu::Principal:
	{
		if (!bVertical) return;
		static constexpr uint8 Orden[7] = {0, 6, 1, 2, 3, 4, 5}; // as the page shows them
		int32 I = 0;
		while (I < 7 && Orden[I] != EntradaPrincipal) ++I;
		EntradaPrincipal = Orden[((I % 7) + Sentido + 7) % 7];
		break;
	}
	case EMenu::Guardar:
	case EMenu::Abrir:
		if (bVertical)
		{
			if (Partidas.empty()) return;
			// With nothing chosen (-1) either direction lands on the first game. The list doesn't
			// wrap, and the page follows the choice.
			PartidaElegida = std::clamp(PartidaElegida + Sentido, 0, int32(Partidas.size()) - 1);
			PaginaDePartidas = PartidaElegida / PartidasPorPagina;
		}
		else PasarPaginaDePartidas(Sentido);
		break;
	case EMenu::Ajustes:
		// Adding 13 after the first remainder makes up from row 0 land on row 12, as C++ gives -1
		// for -1 % 13. Row 12 has no value to change sideways.
		if (bVertical) FilaDeAjustes = ((FilaDeAjustes + Sentido) % 13 + 13) % 13;
		else if (FilaDeAjustes >= 0 && FilaDeAjustes < 12) CambiarAjuste(FilaDeAjustes, Sentido);
		break;
	case EMenu::Controles:
	{
		// The action rows come first, with three key columns each, and the last 12 rows are
		// options. Sideways moves the column on the former and changes the value on the latter.
		const int32 Filas = FilasDeControles(), Acciones = Filas - 12;
		if (bVertical) FilaDeControles = ((FilaDeControles + Sentido) % Filas + Filas) % Filas;
		else if (FilaDeControles >= 0 && FilaDeControles < Acciones) ColumnaDeControles = ((ColumnaDeControles + Sentido) % 3 + 3) % 3;
		else CambiarOpcionDeControles(FilaDeControles - Acciones, Sentido);
		break;
	}
	case EMenu::Modo:
	case EMenu::FamiliaPropia: PulsarNumero(Direccion + 1); break;
	}
}
