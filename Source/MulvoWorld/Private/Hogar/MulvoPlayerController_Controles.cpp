// The controls file, rebinding a key from the controls page or the console, and the labels the
// prompts give the keys for the device in use.
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Partida/texto_de_partida.h"
#include "Input/Keys.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/ficheros_del_jugador.h"
#include "Manos/lectura_de_controles.h"
#include "Platform/EscrituraDurable.h"
#include "Platform/Paths.h"
#include "Platform/Tasks.h"
#include "Platform/Time.h"

#include <algorithm>
#include <filesystem>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// A controls file touching every slot is some 12 KiB: no more than this is read, and no line longer than a few hundred bytes is one of its.
	constexpr size_t BytesMaximosDeControles = 256 * 1024;
	constexpr size_t LineaMaximaDeControles = 4096;

	FString RutaDeControles() { return FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames", "controles.txt"); }

	// The controls write a worker has under way (a hint shown in the middle of play): every later
	// read or write of the file waits for it, so they land in the order asked for.
	UE::Tasks::FTask& EscrituraDeControlesDeFondo()
	{
		static UE::Tasks::FTask T;
		return T;
	}

	bool EsDelMando(const FKey& Tecla) { return Tecla.ToString().Utf8().rfind("Gamepad_", 0) == 0; }

	// The arrow keys' menu directions (0 up, 1 right, 2 down, 3 left); -1 for any other key.
	int32 DireccionDeFlecha(const FKey& Tecla)
	{
		const FName N = Tecla.GetFName();
		return N == FName("Up") ? 0 : N == FName("Right") ? 1 : N == FName("Down") ? 2 : N == FName("Left") ? 3 : -1;
	}

	// Watches which device the player uses and hands the key pressed to a waiting rebinding.
	class FMulvoProcesadorDeEntrada : public IInputProcessor
	{
	public:
		explicit FMulvoProcesadorDeEntrada(AMulvoPlayerController* PC) : Controlador(PC) {}
		// A pad key marks the pad in use; while a capture waits, a key that is not a repeat goes to it.
		// With the pause menu open the arrows (held, they repeat) move through it as the pad's cross does,
		// unless a text box has the keyboard.
		bool AlPulsarTecla(const FKeyEvent& Evento)
		{
			AMulvoPlayerController* PC = Controlador.Get();
			if (!PC) return false;
			PC->UsaElMando() = EsDelMando(Evento.GetKey());
			if (!PC->AccionEnCaptura().IsEmpty()) return !Evento.IsRepeat() && PC->CapturarTecla(Evento.GetKey());
			const int32 Direccion = DireccionDeFlecha(Evento.GetKey());
			if (Direccion < 0 || !PC->MenuAbierto || PC->PeticionDeNombre != 0 || FSlateApplication::Get().GetKeyboardFocusedWidget()) return false;
			PC->NavegarMenu(Direccion);
			return true;
		}
		// A stick pushed beyond 0.35 marks the pad in use.
		bool AlMoverEje(const FAnalogInputEvent& Evento)
		{
			if (AMulvoPlayerController* PC = Controlador.Get(); PC && std::abs(Evento.GetAnalogValue()) > 0.35f) PC->UsaElMando() = true;
			return false;
		}
		// The mouse moved by more than 3 pixels marks keyboard and mouse in use.
		bool AlMoverRaton(const FPointerEvent& Evento)
		{
			const FVector2D& D = Evento.GetCursorDelta();
			if (AMulvoPlayerController* PC = Controlador.Get(); PC && D.X * D.X + D.Y * D.Y > 9.0) PC->UsaElMando() = false;
			return false;
		}
		bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& Evento) override { return AlPulsarTecla(Evento); }
		bool HandleAnalogInputEvent(FSlateApplication&, const FAnalogInputEvent& Evento) override { return AlMoverEje(Evento); }
		bool HandleMouseMoveEvent(FSlateApplication&, const FPointerEvent& Evento) override { return AlMoverRaton(Evento); }

	private:
		TWeakObjectPtr<AMulvoPlayerController> Controlador;
	};

	// The pre-processor the controller registers with the UI layer, under its debug name.
	class MulvoEntradaDeControles : public FMulvoProcesadorDeEntrada
	{
	public:
		explicit MulvoEntradaDeControles(AMulvoPlayerController* PC) : FMulvoProcesadorDeEntrada(PC) {}
		const char* GetDebugName() const override { return "MulvoEntradaDeControles"; }
	};

	FString Descripcion(const TablaDeControles& T, const FString& Accion) { return FString(T.NombreVisible(Accion.Utf8())); }
}

void AMulvoPlayerController::CargarControles()
{
	EscrituraDeControlesDeFondo().Wait();
	const FString Ruta = RutaDeControles();
	controles_rehusados() = false;
	LecturaDeFicheroDeTexto L;
	if (!leer_fichero_de_texto(Ruta, LineaMaximaDeControles, BytesMaximosDeControles, L))
	{
		// Something that is not a file stands there (a named pipe): refused unopened, told, and the defaults stand.
		if (L.NoEsFichero)
		{
			UE_LOG(LogMulvo, Warning, "[MulvoControles] %s no es un fichero normal: no se lee", *Ruta);
			Avisar("Los controles no se pudieron leer: controles.txt no es un fichero normal. Se usan los de fabrica");
		}
		return;
	}
	int32 Rehusadas = 0;
	const auto Conocida = [](std::string_view T) { return EKeys::TipoDe(FName(FString(std::string(T)))) != ETipoDeTecla::Ninguna; };
	TablaDeControles = leer_texto_de_controles_con_teclas(L.Texto, Conocida, &Rehusadas);
	bool bConComprobacion = false;
	const bool bComprobado = texto_comprobado(L.Texto, bConComprobacion);
	if (!L.Danado() && !Rehusadas && bComprobado) return;
	// What could be read is kept; the file as it was is kept aside, and only a change of the player's writes over it.
	controles_rehusados() = true;
	const std::string Aparte = copiar_aparte_rechazado(Ruta.Utf8());
	UE_LOG(LogMulvo, Warning, "[MulvoControles] %s: %d lineas demasiado largas, %d lineas que no se pueden usar%s%s; se queda lo demas y queda aparte como %s",
	       *Ruta, L.LineasLargas, Rehusadas, L.Cortado ? ", cortado" : "", L.Truncado ? ", demasiado grande" : "",
	       Aparte.empty() ? "(no se pudo copiar)" : Aparte.c_str());
	// Told once in the game, naming the copy as it is on disk.
	const int32 Malas = Rehusadas + L.LineasLargas + (L.Cortado ? 1 : 0);
	if (!bComprobado)
	{
		UE_LOG(LogMulvo, Warning, "[MulvoControles] %s no coincide con su comprobacion: cortado o cambiado", *Ruta);
		Avisar(FString::Printf("Los controles estaban cortados o cambiados: se usa lo que se pudo leer%s%s", Aparte.empty() ? "" : " y el fichero queda aparte como ",
		                       Aparte.empty() ? "" : std::filesystem::path(Aparte).filename().string().c_str()));
		return;
	}
	const std::string Copia = Aparte.empty() ? std::string() : std::filesystem::path(Aparte).filename().string();
	Avisar(FString::Printf("Los controles tenian %d %s que no se pueden usar%s: se usa lo demas%s%s", Malas, Malas == 1 ? "linea" : "lineas",
	                       L.Truncado ? " (y el fichero es demasiado grande)" : "", Copia.empty() ? "" : " y el fichero queda aparte como ", Copia.c_str()));
}

bool AMulvoPlayerController::GuardarControles()
{
	// A write is a change of the player's (a hint seen checks controles_rehusados first): the file read may be replaced now.
	controles_rehusados() = false;
	const FString Ruta = RutaDeControles();
	IFileManager::Get().MakeDirectory(FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames").Utf8().c_str(), true);
	// With a check as the save has: a file cut short, even at a line's end, is told when read.
	const std::string Texto = "\xEF\xBB\xBF" + con_comprobacion(texto_de_controles(TablaDeControles));
	EscrituraDeControlesDeFondo().Wait();
	// Asked for in the middle of play: written by a worker, its failure logged alike.
	if (FGuardadoDeFondo::Pedido())
	{
		EscrituraDeControlesDeFondo() = UE::Tasks::Launch("GuardarControles", [Ruta, Texto] {
			if (!FEscrituraDurable::Escribir(Ruta, Texto.data(), Texto.size()))
			{
				UE_LOG(LogMulvo, Warning, "[MulvoControles] No se pudieron guardar los controles en %s", *Ruta);
				anotar_controles_sin_guardar();
			}
		});
		return true;
	}
	// Written aside and renamed over the old file: a crash leaves the old controls or the new ones.
	if (FEscrituraDurable::Escribir(Ruta, Texto.data(), Texto.size())) return true;
	UE_LOG(LogMulvo, Warning, "[MulvoControles] No se pudieron guardar los controles en %s", *Ruta);
	Avisar(AvisoDeControlesSinGuardar);
	return false;
}

void AMulvoPlayerController::PrepararControles()
{
	CargarControles();
	if (FSlateApplication::IsInitialized() && !PreprocesadorDeControles)
	{
		PreprocesadorDeControles = MakeShared<MulvoEntradaDeControles>(this);
		FSlateApplication::Get().RegisterInputPreProcessor(PreprocesadorDeControles);
	}
	RegistrarTickerDeEntrada();
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>()) E->AplicarControles(TablaDeControles);
}

void AMulvoPlayerController::AplicarControles()
{
	GuardarControles();
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>()) E->AplicarControles(TablaDeControles);
}

void AMulvoPlayerController::CambiarOpcionDeControles(int32 Opcion, int32 Paso)
{
	if (Opcion < 0 || Opcion >= TablaDeControles::NumeroDeOpciones) return;
	TablaDeControles.FijarOpcion(uint8(Opcion), Paso);
	AplicarControles();
}

void AMulvoPlayerController::ControlesDeFabrica()
{
	TablaDeControles = mulvo::escena::TablaDeControles{};
	ReasignacionPendiente.Reset();
	CambioAccion.Reset();
	CambioOtra.Reset();
	CambioTecla.Reset();
	AplicarControles();
	MensajeDeControles("Controles de fábrica");
}

void AMulvoPlayerController::EmpezarReasignacion(int32 Fila, int32 Columna)
{
	const std::vector<std::string_view> Acciones = acciones_reasignables(TablaDeControles);
	if (Fila < 0 || size_t(Fila) >= Acciones.size() || Columna < 0 || Columna >= 3) return;
	FilaReasignada() = Fila;
	ColumnaReasignada() = Columna;
	CambioAccion.Reset();
	CambioOtra.Reset();
	CambioTecla.Reset();
	AccionReasignada() = FString(std::string(Acciones[size_t(Fila)]));
	RanuraReasignada = Columna;
}

bool AMulvoPlayerController::CapturarTecla(const FKey& Tecla)
{
	if (AccionReasignada().IsEmpty()) return false;
	const std::string Nombre = Tecla.ToString().Utf8();
	if (Nombre == "Escape" || Nombre == "Gamepad_Special_Right")
	{
		AccionReasignada().Reset();
		MensajeDeControles("Sin cambios");
		return true;
	}
	// The mouse is for the page itself: a click or a movement neither answers nor cancels the wait.
	if (Nombre.find("Mouse") != std::string::npos || Tecla.IsAxis2D() || Tecla.Tipo() == ETipoDeTecla::Eje2D) return false;
	const FString Accion = AccionReasignada();
	const int32 Ranura = RanuraReasignada;
	AccionReasignada().Reset();
	const ResultadoDeReasignar R = TablaDeControles.Reasignar(Accion.Utf8(), Nombre, Ranura);
	const uint8 Estilo = EsDelMando(Tecla) ? (TablaDeControles.Iconos == 2 ? 2 : 1) : 0;
	const FString Etiqueta(etiqueta_de_tecla(Nombre, Estilo));
	switch (R.Codigo)
	{
	case 0:
	{
		AplicarControles();
		FString M = Descripcion(TablaDeControles, Accion) + ": " + Etiqueta;
		const std::vector<const DefinicionDeAccion*> Otras = TablaDeControles.OtrasSituaciones(Accion.Utf8(), Nombre);
		if (!Otras.empty()) M += FString(" (en otra situación, ") + Etiqueta + " es " + FString(std::string(Otras[0]->Descripcion)) + ")";
		MensajeDeControles(M);
		break;
	}
	case 2:
		MensajeDeControles(Ranura == 2 ? FString("Esa columna es del mando: pulsa un botón") : FString("Esa columna es del teclado: pulsa una tecla"));
		break;
	case 3:
	{
		const ChoqueDeTeclas& C = R.Choques.front();
		const std::string Otra(C.A == Accion.Utf8() ? C.B : C.A);
		const ControlDeAccion* F = TablaDeControles.BuscarAccion(Otra);
		if (!F) MensajeDeControles(Etiqueta + " ya es ? y no se puede cambiar");
		else if (!F->Definicion->Reasignable)
			MensajeDeControles(Etiqueta + " ya es " + FString(std::string(F->Definicion->Descripcion)) + " y no se puede cambiar");
		else
		{
			CambioAccion = Accion;
			CambioOtra = FString(Otra);
			CambioTecla = FString(Nombre);
			CambioRanura = Ranura;
			MensajeDeControles(Etiqueta + " ya es " + FString(std::string(F->Definicion->Descripcion)) +
			                   ". Confirmar: intercambiarlas \xC2\xB7 Esc: dejarlo");
		}
		break;
	}
	default: MensajeDeControles("Eso no se puede cambiar"); break;
	}
	return true;
}

void AMulvoPlayerController::IntercambiarTeclas()
{
	if (AccionPendiente().IsEmpty()) return;
	if (TablaDeControles.Intercambiar(AccionPendiente().Utf8(), HuecoPendiente(), TeclaPendiente().Utf8(), AccionConEsaTecla().Utf8()))
	{
		AplicarControles();
		MensajeDeControles(FString("Intercambiadas: ") + Descripcion(TablaDeControles, AccionPendiente()) + " y " +
		                   Descripcion(TablaDeControles, AccionConEsaTecla()));
	}
	else MensajeDeControles("No se pueden intercambiar");
	AccionPendiente().Reset();
	AccionConEsaTecla().Reset();
	TeclaPendiente().Reset();
}

void AMulvoPlayerController::Reasignar(const FString& Accion, int32 Ranura, const FString& Tecla, bool bIntercambiar)
{
	if (Ranura < 0 || Ranura >= 3) return;
	const std::vector<std::string_view> Acciones = acciones_reasignables(TablaDeControles);
	const auto Donde = std::find(Acciones.begin(), Acciones.end(), Accion.Utf8());
	if (Donde == Acciones.end()) return;
	EmpezarReasignacion(int32(Donde - Acciones.begin()), Ranura);
	CapturarTecla(FKey(FName(Tecla)));
	if (bIntercambiar) IntercambiarTeclas();
}

FString AMulvoPlayerController::TeclaDeAccion(const FString& Accion) const
{
	const ControlDeAccion* F = TablaDeControles.BuscarAccion(Accion.Utf8());
	if (!F) return FString();
	const bool bMando = IconosForzados() >= 0 ? IconosForzados() == 1 : UltimaEntradaMando();
	const std::string& Tecla = bMando ? F->Teclas[2] : !F->Teclas[0].empty() ? F->Teclas[0] : F->Teclas[1];
	if (Tecla.empty()) return FString();
	return FString(etiqueta_de_tecla(Tecla, EstiloDeMando()));
}

FString AMulvoPlayerController::TextoParaElMando(const FString& Texto) const
{
	if (!MandoEnUso()) return Texto;
	return FString(texto_para_el_mando(Texto.Utf8(), TablaDeControles, TablaDeControles.Iconos == 2 ? 2 : 1, Conduciendo));
}

FString AMulvoPlayerController::MensajeDeControlesVigente() const
{
	return FPlatformTime::Seconds() < FinDelMensaje ? MensajeDelMenu : FString();
}
