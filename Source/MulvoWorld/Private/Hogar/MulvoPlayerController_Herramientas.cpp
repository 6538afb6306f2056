// Tools at work: the hardware store's and the shed's keys, digging, felling and breaking rock in the
// field, holes and their earth, the home fittings, the stove with its flickering light, leaning the
// ladder against a wall, and what a fall costs.
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Jugador/ferreteria.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Explorador/reglas_del_explorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/texto_del_jugador.h"
#include "Manos/herramientas_del_jugador.h"
#include "Manos/obras_de_mano.h"
#include "Render/LightComponent.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace mulvo::escena;

namespace
{
	// Gives null for a null actor, an actor without a world, or a world whose game mode is of
	// another class, so callers test the result before they use it.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}
	// The index is clamped before it reaches the table, so one out of range names the first or
	// last tool instead of reading past the end.
	FString NombreDeHerramienta(int32 I) { return utf8_a_fstring(FichaDeHerramienta[size_t(std::clamp(I, 0, NumHerramientas - 1))].Nombre); }
}

// ---- The hardware store and the shed

void AMulvoPlayerController::AccionDeFerreteria(int32 Tecla)
{
	int32 Hoy = 0, Minuto = 720;
	DiaYMinuto(Hoy, Minuto);
	const int32 T = std::clamp(FilaDeFerreteria(), 0, NumHerramientas - 1);
	if (Tecla == 1 || Tecla == 2)
	{
		// Adding 9 modulo ten rows is one step back without a negative remainder: from row 0, key
		// 1 gives 9, and from row 9, key 2 gives 0. The 9 is a step back only while
		// NumHerramientas is 10.
		FilaDeFerreteria() = (T + (Tecla == 1 ? 9 : 1)) % NumHerramientas;
		return;
	}
	if (Tecla != 3 && Tecla != 4) return;
	const RespuestaDeFerreteria R = Tecla == 3 ? ComprarHerramienta(Vida, T, Hoy, Minuto) : afilar_o_arreglar(Vida, T, Hoy, Minuto);
	Avisar(FString(texto_de_ferreteria_para(R, T, Tecla == 4, Hoy).c_str()));
	// A reply with neither an amount nor code 6 shows its text and writes nothing to the saved
	// game.
	if (R.Importe > 0 || R.Codigo == 6) GuardarPartidaLocal();
}

void AMulvoPlayerController::AccionDeCobertizo(int32 Tecla)
{
	if (Tecla == 1 || Tecla == 2)
	{
		const int32 Paso = Tecla == 1 ? -1 : 1;
		// Looks for the next tool in state 1 or 2, skipping the rest. The last round comes back to
		// the starting row, so with no such tool the selection stays as it was.
		for (int32 K = 1; K <= NumHerramientas; ++K)
		{
			// The second modulo brings negative results back into range: from row 0 going up, (-1
			// % 10 + 10) % 10 is 9.
			const int32 I = ((std::clamp(FilaDeCobertizo(), 0, 9) + Paso * K) % 10 + 10) % 10;
			if (Vida.Herramientas[I].Estado == 1 || Vida.Herramientas[I].Estado == 2) return void(FilaDeCobertizo() = I);
		}
		return;
	}
	if (Tecla == 3) return CogerODejarHerramienta(FilaDeCobertizo());
	if (Tecla == 4) AbrirContenedor(EMulvoContenedor::Cobertizo);
}

void AMulvoPlayerController::CogerODejarHerramienta(int32 Herramienta)
{
	SeleccionDelCobertizo = std::clamp(Herramienta, 0, NumHerramientas - 1);
	const FilaDeHerramienta& F = FichaDeHerramienta[size_t(SeleccionDelCobertizo)];
	// Outcomes 0 and 1 changed what is carried, so they break out to the save at the end; the
	// refusals return before it. The temporary std::string in the notices lasts until the whole
	// statement ends, so its c_str() holds good inside Printf.
	switch (coger_o_dejar_herramienta(Vida, SeleccionDelCobertizo))
	{
	case 0: Avisar(FString::Printf("Coges %s del cobertizo.", std::string(F.ConArticulo).c_str())); break;
	case 1: Avisar(FString::Printf("Dejas %s en el cobertizo.", std::string(F.Nombre).c_str())); break;
	case 2: return Avisar("Ya llevas tres herramientas: deja alguna antes.");
	default: return Avisar("No la tienes.");
	}
	GuardarPartidaLocal();
}

// ---- The field: holes, digging, felling and breaking rock

FString AMulvoPlayerController::PistaDelCampo() const
{
	const double Ahora = TiempoDelMundo();
	// The hint is traced again at most every 0.2 s. The second test covers a clock that has gone
	// back: a stored time ahead of now would otherwise keep the old hint until the clock caught
	// up.
	if (Ahora - HoraDePistaDelCampo < 0.2 && Ahora >= HoraDePistaDelCampo) return PistaDelCampoGuardada;
	HoraDePistaDelCampo = Ahora;
	// Cleared before the trace, so looking at nothing is remembered as an empty hint too.
	PistaDelCampoGuardada.Reset();
	ImpactoDeCampo R;
	if (!TrazarCampo(R)) return PistaDelCampoGuardada;
	if (R.Tipo == 1)
	{
		const uint8 P = R.Vegetal.Tipo;
		PistaDelCampoGuardada = P == 0 ? "E  talar el arbol" : P == 1 ? "E  talar el pino" : P == 3 ? "E  partir la roca" : "";
	}
	else if (R.Tipo == 2)
	{
		// The lookup runs on a copy, which keeps this const method away from the player's real
		// holes. H must not be used once Copia is gone.
		VidaDelJugador Copia = Vida;
		const Hoyo* H = hoyo_en(Copia.Hoyos, R.X, R.Y);
		// Same order as UsarElSuelo: earth in the hand goes first, then a pile beside the hole,
		// and digging deeper comes last. Changing one without the other would make the hint
		// promise something the key doesn't do.
		if (Vida.CosaEnLaMano().Cosa == 5) PistaDelCampoGuardada = "E  echar la tierra en el hoyo";
		else PistaDelCampoGuardada = H && H->Espuertas > 0 ? "E  coger tierra del monton" : "E  cavar mas hondo";
	}
	else if (R.Tipo == 3 && herramienta_para_labor(Vida.Herramientas, LaborCavar).Encontrada) PistaDelCampoGuardada = "E  cavar aqui";
	else if (R.Tipo == 4) PistaDelCampoGuardada = "E  echar una mano";
	return PistaDelCampoGuardada;
}

// True means the key press was used, even if all it brought was a refusal with a message; false
// means there was nothing here to act on.
bool AMulvoPlayerController::UsarElSuelo()
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	ImpactoDeCampo R;
	if (!G || !TrazarCampo(R)) return false;
	// Puts the last hint far in the past, so the next PistaDelCampo traces again instead of
	// showing what was there before the action.
	HoraDePistaDelCampo = -1e12;
	if (R.Tipo == 2)
	{
		const CosaYCantidad M = Vida.CosaEnLaMano();
		const Hoyo* H = hoyo_en(Vida.Hoyos, R.X, R.Y);
		// The callbacks run after this method has returned, so they carry copies of the
		// coordinates and look the hole up again. Neither R nor the pointer H may be captured.
		const int64 X = R.X, Y = R.Y;
		if (M.Cosa == 5)
		{
			EmpezarAccion(4, [X, Y](VidaDelJugador& V) { echar_tierra_en_hoyo(V, X, Y); }, [this] { ActualizarHuellas(); }, [this] { AvisarTierraEchada(); });
			return true;
		}
		if (H && H->Espuertas > 0)
		{
			// An empty hand goes straight on; a load that doesn't fit in the backpack stops the
			// action. The comma runs LoDeLaManoCabe and still returns true, so the key counts as
			// used.
			if (!CabeLoDeLaManoEnLaMochila() && M.Cosa != 0) return LoDeLaManoCabe(), true;
			EmpezarAccion(4, [X, Y](VidaDelJugador& V) { coger_tierra_del_monton(V, X, Y); }, [this] { ActualizarHuellas(); },
			              [this] { AvisarEspuertasLlenas(); });
			return true;
		}
		return Cavar(R.Punto, X, Y);
	}
	if (R.Tipo == 4) return EcharUnaMano(R.Situacion, R.Punto);
	// On untouched ground a missing tool returns false before Cavar is called, so its dialog about
	// tools doesn't appear. That dialog is reached from an existing hole, where Cavar is called
	// without this test.
	if (R.Tipo == 3) return herramienta_para_labor(Vida.Herramientas, LaborCavar).Encontrada && Cavar(R.Punto, R.X, R.Y);
	return R.Tipo == 1 && TrabajarArbolORoca(R);
}

// Checks the kind of plant, then the permission, then the tool, and starts the timed action only
// when all three pass. Each refusal after the first opens a dialog and returns true.
bool AMulvoPlayerController::TrabajarArbolORoca(const ResultadoDeCampo& R)
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (!G) return false;
	const uint8 Planta = R.Vegetal.Tipo;
	// Kinds 0 and 1 are felled and 3 is broken as rock; any other kind is left alone and the key
	// is not used.
	if (Planta != 0 && Planta != 1 && Planta != 3) return false;
	const bool bRoca = Planta == 3;
	const LaborDeCampo Labor = bRoca ? LaborPicar : LaborTalar;
	const uint8 Cosa = bRoca ? 3 : 1;
	const FVector Sitio = R.Punto;
	FString Aviso;
	bool bMitad = false;
	uint64 Finca = 0;
	// Asked before the tool, so a player with neither leave nor tool hears about the leave. The
	// call also fills bMitad, which is used below to work out the logs.
	if (!PermisoDeSueloConAviso(Sitio, Labor, Aviso, bMitad, Finca))
	{
		MostrarDialogo(bRoca ? "Roca" : "Arbol", Aviso);
		return true;
	}
	const EleccionDeHerramienta H = herramienta_para_labor(Vida.Herramientas, Labor);
	if (!H.Encontrada)
	{
		MostrarDialogo(bRoca ? "Roca" : "Arbol", FString::Printf("Para %s hace falta: %s. %s", bRoca ? "picar" : "talar",
		                                                         herramientas_que_sirven(Labor).c_str(), std::string(H.Motivo).c_str()));
		return true;
	}
	// With the owner's leave for half the wood, half the logs stay for him.
	const int32 Tamano = R.Vegetal.EscalaPorMil;
	const int32 Piezas = piezas_de_arbol_o_roca(bRoca, false, Tamano);
	const int32 Unidades = bRoca ? Piezas : lena_de_la_tala(Piezas, bMitad);
	int64 X = 0, Y = 0;
	G->ACoordenadaGlobal(R.Vegetal.Posicion, X, Y);
	// The values are given by position, so their order must follow that of ArbolTalado.
	const ArbolTalado Arbol{R.Vegetal.Id, X, Y, Unidades, Planta, R.Vegetal.EscalaPorMil};
	const int32 Herramienta = H.Herramienta;
	// Held weakly because the component may be destroyed while the action runs; Get() then gives
	// null, and the plant's key and position are still passed along.
	const TWeakObjectPtr<UPrimitiveComponent> Componente = R.Componente;
	const int32 Instancia = R.Instancia;
	const FVector Donde = R.Vegetal.Posicion;
	// A tree already down (felled by an earlier action that ended meanwhile) gives nothing.
	const auto bYaTalado = std::make_shared<bool>(false);
	// First comes the change to the player's data, then the change to the world, then the notices.
	// Each lambda keeps its own copies, so bYaTalado is a shared pointer: a plain bool set in the
	// first callback would not be seen by the last.
	EmpezarAccion(
		bRoca ? 3 : 2,
		[Herramienta, Arbol, Cosa, Unidades, bRoca, bYaTalado](VidaDelJugador& V) {
			// Trees are entered in the felled list before anything else, and a refused entry
			// leaves the tool unworn and the hand without wood. Rocks skip the list.
			if (!bRoca && !anotar_talado(V, Arbol))
			{
				*bYaTalado = true;
				return;
			}
			gastar_herramienta(V.Herramientas, Herramienta);
			V.CogerEnLaMano(Cosa, Unidades);
		},
		[this, Componente, Instancia, Donde, Id = Arbol.Clave] {
			// The game mode is fetched again when the callback runs, not kept from the start of
			// the action.
			AMulvoPrimeraEscenaGameMode* M = ModoDe(this);
			if (M && M->Vegetacion) M->Vegetacion->QuitarPlanta(Id, Donde, M->Origen, Componente.Get(), Instancia);
			ActualizarHuellas();
		},
		[this, bRoca, Cosa, Unidades, Herramienta, Sitio, Labor, bYaTalado] {
			if (*bYaTalado) return;
			ComprobarPermisoDeSuelo(Sitio, Labor);
			// The wear was already taken in the first callback, so this reads the tool's condition
			// after the work.
			if (Vida.Herramientas[Herramienta].Condicion <= 0) MostrarDialogo(NombreDeHerramienta(Herramienta), "Se ha roto: el ferretero del pueblo la arregla.");
			AvisarTalaOPiedra(bRoca, Cosa, Unidades);
		},
		dificultad_de_tamano(Tamano) + H.Golpes, uint32(Herramienta));
	return true;
}

// Opens a new hole or deepens the one at X, Y. Tool, depth and permission are checked here, before
// the action; the hole itself changes only in the first callback.
bool AMulvoPlayerController::Cavar(const FVector& Punto, int64 X, int64 Y)
{
	const EleccionDeHerramienta H = herramienta_para_labor(Vida.Herramientas, LaborCavar);
	if (!H.Encontrada)
	{
		MostrarDialogo("Cavar", "Para cavar hace falta una pala, un pico o una azada. " + utf8_a_fstring(H.Motivo));
		return true;
	}
	VidaDelJugador Copia = Vida;
	// It is the depth after the next step that counts: a step that lands exactly on HondoMaximo is
	// still allowed. With no hole here yet O is null and the test passes.
	if (const Hoyo* O = hoyo_en(Copia.Hoyos, X, Y); O && O->Profundidad + CmPorPaso > HondoMaximo)
	{
		Avisar("El hoyo ya esta todo lo hondo que se puede cavar a mano.");
		return true;
	}
	FString Aviso;
	bool bMitadDeLena = false;
	uint64 Finca = 0;
	if (!PermisoDeSueloConAviso(Punto, LaborCavar, Aviso, bMitadDeLena, Finca))
	{
		MostrarDialogo("Cavar", Aviso);
		return true;
	}
	// The day is read when the action starts, so a hole finished after midnight still carries the
	// day it was begun.
	const int32 Herramienta = H.Herramienta, Hoy = DiaDeJuego();
	EmpezarAccion(
		6,
		[Herramienta, X, Y, Hoy](VidaDelJugador& V) {
			gastar_herramienta(V.Herramientas, Herramienta);
			// The call inside the test is the digging itself, not a query. A stone turned up on
			// the way adds one to the stock.
			if (cavar_hoyo(V.Hoyos, X, Y, Herramienta, Hoy).Piedra) ++V.Existencias[indice_de_existencia(3)];
		},
		[this] { ActualizarHuellas(); },
		[this, X, Y, Herramienta, Punto] {
			ComprobarPermisoDeSuelo(Punto, LaborCavar);
			AvisarCavado(X, Y, Herramienta);
		},
		H.Golpes, uint32(Herramienta));
	return true;
}

void AMulvoPlayerController::AvisarCavado(int64 X, int64 Y, int32 Herramienta)
{
	// Looked up again after the digging, so the figures include the step just made; if no hole is
	// found the notice shows zeros.
	const Hoyo* H = hoyo_en(Vida.Hoyos, X, Y);
	Avisar(FString::Printf("Cavas con %s: el hoyo tiene %d cm y %d espuertas de tierra al lado.", *NombreDeHerramienta(Herramienta), H ? H->Profundidad : 0,
	                       H ? H->Espuertas : 0));
}

void AMulvoPlayerController::AvisarTalaOPiedra(bool bRoca, uint8 Cosa, int32 Cantidad)
{
	// One tree or one rock advances the day's goal by 1, however many pieces it gave.
	AvanzarObjetivoDelDia(bRoca ? 3 : 6, 1);
	Avisar(FString::Printf("%s: +%d %s", bRoca ? "Partes la roca" : "El arbol cae", Cantidad, std::string(nombre_de_cosa(Cosa)).c_str()));
}

void AMulvoPlayerController::AvisarTierraEchada() { Avisar("Echas la tierra en el hoyo."); }

void AMulvoPlayerController::AvisarEspuertasLlenas()
{
	const CosaYCantidad M = Vida.CosaEnLaMano();
	Avisar(FString::Printf("Llenas las espuertas: %d de tierra en la mano.", M.Cosa >= 1 && M.Cosa <= 5 ? M.Cantidad : 0));
}

void AMulvoPlayerController::ActualizarHuellas()
{
	if (AMulvoPrimeraEscenaGameMode* G = ModoDe(this)) G->ActualizarHuellas();
}

// ---- Home fittings

FString AMulvoPlayerController::PistaDeObjetoDeCasa(const AMulvoObjetoMundo* O) const
{
	// Makes the same tests in the same order as UsarObjetoDeCasa, so hint and key give the same
	// reason for a refusal. The need for a free hand is tested only when the key is pressed.
	if (!O || !es_objeto_de_casa(O->Tipo)) return FString();
	const ReglaDeCasa* A = regla_de_casa(O->Tipo, Vida);
	if (!A) return FString::Printf("%s: %s", *O->Nombre, std::string(motivo_sin_accion(O->Tipo)).c_str());
	// An empty text means nothing stands in the way.
	if (const std::string_view M = motivo_de_regla_de_casa(*A, Vida); !M.empty()) return FString::Printf("%s: %s", *O->Nombre, std::string(M).c_str());
	if (A->Operacion == OperacionDeCasa::Luz) return Vida.LuzEncendida ? "E  apagar la luz" : "E  encender la luz";
	FString Pista = "E  " + utf8_a_fstring(A->Verbo);
	// The stove's row adds its state and its wood, turned into kilos: a stored 2500 shows as 2.5
	// kg.
	if (A->Objeto == 26) Pista += FString::Printf("  \xC2\xB7  %s, %.1f kg de lena", Vida.EstufaEncendida ? "encendida" : "apagada", Vida.LenaEnLaEstufa / 1000.0);
	return Pista;
}

void AMulvoPlayerController::UsarObjetoDeCasa(AMulvoObjetoMundo* O)
{
	if (!O || !es_objeto_de_casa(O->Tipo)) return;
	const ReglaDeCasa* A = regla_de_casa(O->Tipo, Vida);
	if (!A) return Avisar(FString::Printf("%s: %s", *O->Nombre, std::string(motivo_sin_accion(O->Tipo)).c_str()));
	if (const std::string_view M = motivo_de_regla_de_casa(*A, Vida); !M.empty())
		return Avisar(FString::Printf("%s: %s", *O->Nombre, std::string(M).c_str()));
	// The switch and the doors of the wardrobe and the chest need a hand free of a heavy load.
	const bool bConLaMano = A->Operacion == OperacionDeCasa::Luz || A->Operacion == OperacionDeCasa::AbrirArmario || A->Operacion == OperacionDeCasa::AbrirCajones;
	if (bConLaMano && !ManosLibresParaAbrir()) return;
	switch (A->Operacion)
	{
	case OperacionDeCasa::Luz:
		// The light takes no timed action: the change applies and is saved at once. The notice
		// comes after it because it reads the new state.
		A->Aplicar(Vida);
		Avisar(Vida.LuzEncendida ? "Enciendes la luz" : "Apagas la luz");
		return GuardarPartidaLocal();
	case OperacionDeCasa::AbrirArmario: return AbrirContenedor(EMulvoContenedor::Armario);
	case OperacionDeCasa::AbrirCajones: return AbrirContenedor(EMulvoContenedor::Comoda);
	default: break;
	}
	// Copied into the callback, which shows it when the action ends.
	const FString Hecho = utf8_a_fstring(A->Hecho);
	// The rows live in a fixed table: the pointer stays good until the action ends.
	EmpezarAccion(A->Operacion == OperacionDeCasa::LlenarCubo ? 1 : 4, [A](VidaDelJugador& V) { A->Aplicar(V); }, nullptr, [this, Hecho] { AvisarAccionDeCasa(Hecho); });
	// The row's own length; its change applies at the end.
	TiemposDeAccion.Duracion = TiemposDeAccion.MomentoDelEfecto = TiemposDeAccion.MomentoDeLaMano = A->Segundos;
}

void AMulvoPlayerController::AvisarAccionDeCasa(const FString& Hecho) { Avisar(Hecho); }

// ---- The stove

void AMulvoPlayerController::ActualizarEstufa()
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (!G) return;
	const double H = HorasDeJuego();
	// A negative hour means there is no earlier reading, so the first call burns nothing. After
	// that the stove burns for the time since the last call: from 10.0 to 10.5 is half an hour.
	if (HoraDeLaEstufa >= 0.0 && Vida.EstufaEncendida && quemar_estufa(Vida, H - HoraDeLaEstufa)) Avisar("La estufa se ha apagado: no le queda lena");
	// Moves on even when the stove is out; otherwise lighting it would burn wood for all the hours
	// it had been cold.
	HoraDeLaEstufa = H;
	// The house is called only when its light differs from the saved state, not on every update.
	if (G->Casa && G->Casa->GetLuzInterior() && G->Casa->GetLuzInterior()->IsVisible() != Vida.LuzEncendida) G->Casa->EncenderLuzInterior(Vida.LuzEncendida);
	// The light belongs to one stove actor. When that actor is gone both pointers are dropped and
	// the first live stove in the list gets a new light; any others stay without one.
	if (!EstufaDeLaLuz.IsValid() || EstufaDeLaLuz->IsPendingKill())
	{
		LuzDeLaEstufa = nullptr;
		EstufaDeLaLuz = nullptr;
		for (AMulvoObjetoMundo* O : G->Objetos)
			if (O && !O->IsPendingKill() && O->Tipo == uint8(EMulvoObjetoTipo::Estufa) && O->GetRootComponent())
			{
				UPointLightComponent* L = NewObject<UPointLightComponent>(O);
				L->SetupAttachment(O->GetRootComponent());
				L->SetRelativeLocation(FVector(40.0, 0.0, 45.0));
				L->SetLightColor(FLinearColor(1.0f, 0.55f, 0.2f), true);
				L->SetAttenuationRadius(450.f);
				L->SetCastShadows(false);
				L->bLuzPropia = true;
				// Registered last, so the light enters the world with its colour, radius and place
				// already set.
				L->RegisterComponent();
				LuzDeLaEstufa = L;
				EstufaDeLaLuz = O;
				break;
			}
	}
	if (!LuzDeLaEstufa) return;
	if (LuzDeLaEstufa->IsVisible() != Vida.EstufaEncendida) LuzDeLaEstufa->SetVisibility(Vida.EstufaEncendida);
	if (Vida.EstufaEncendida) LuzDeLaEstufa->SetIntensity(float(intensidad_de_la_estufa(GetWorld()->GetTimeSeconds())));
}

// ---- The ladder

void AMulvoPlayerController::MedirEscalera(bool bPared, const FVector& P, const FVector& Normal, bool bApoyos, double Techo, double Suelo)
{
	const double I = Techo - Suelo;
	MotivoDeEscalera = utf8_a_fstring(veredicto_de_escalera(bPared, Normal.Z, bApoyos, I));
	// The verdict's text is also the test: rewording "cabe" in veredicto_de_escalera would make
	// every ladder count as not fitting.
	EscaleraCabe = MotivoDeEscalera == "cabe";
	// Past this point the wall is within about 20 degrees of upright and both heights are real.
	// Returning here leaves the transform and length of the previous measurement in place, so the
	// caller must not show them.
	if (!bPared || std::abs(Normal.Z) > 0.35 || !bApoyos) return;
	// Flat direction into the wall, opposite to the surface normal.
	const FVector N = FVector(-Normal.X, -Normal.Y, 0.0).GetSafeNormal();
	// The centre stands back from the wall in proportion to the height: for 300 cm, 40.2 cm back
	// and 150 cm above the floor. The max keeps it above the floor when the height is zero or
	// negative.
	const FVector Centro(P.X - N.X * 0.134 * I, P.Y - N.Y * 0.134 * I, Suelo + std::max(I, 1.0) / 2.0);
	TransformDeEscalera = FTransform(FRotator(0.0, std::atan2(N.Y, N.X) * 57.29577951308232, 0.0), Centro);
	LargoDeEscalera = I;
}

void AMulvoPlayerController::ProbarEscalera()
{
	UWorld* W = GetWorld();
	FVector V;
	FRotator Giro;
	// Cleared first, so leaving early can't keep a fit from an earlier look.
	EscaleraCabe = false;
	if (!ModoDe(this) || !W || !PuntoDeVista(V, Giro)) return;
	const FVector D = Giro.Vector();
	FCollisionQueryParams Q(FName("MulvoEscalera"), false, GetPawn());
	// Without this the preview ladder, standing in the line of sight, would be hit in place of the
	// wall.
	if (AMulvoEscalera* E = EscaleraDePrueba.Get()) Q.AddIgnoredActor(E);
	FHitResult Pared, Techo, Suelo;
	const bool bPared = W->LineTraceSingleByChannel(Pared, V, V + D * 250.0, ECollisionChannel::Visibility, Q);
	bool bApoyos = false;
	if (bPared && std::abs(Pared.ImpactNormal.Z) <= 0.35)
	{
		const FVector N = FVector(-Pared.ImpactNormal.X, -Pared.ImpactNormal.Y, 0.0).GetSafeNormal();
		const FVector P = Pared.ImpactPoint;
		// A lies 20 cm behind the wall's face, to find its top; B lies 60 cm in front, to find the
		// floor where the ladder stands.
		const FVector A = P + N * 20.0, B = P - N * 60.0;
		// Both traces go downwards. For a hit at height 150 the top is sought from 550 to 100 and
		// the floor from 300 to -250. If no top is found the floor isn't traced, and bApoyos is
		// false.
		bApoyos = W->LineTraceSingleByChannel(Techo, FVector(A.X, A.Y, P.Z + 400.0), FVector(A.X, A.Y, P.Z - 50.0), ECollisionChannel::Visibility, Q) &&
		          W->LineTraceSingleByChannel(Suelo, FVector(B.X, B.Y, P.Z + 150.0), FVector(B.X, B.Y, P.Z - 400.0), ECollisionChannel::Visibility, Q);
	}
	MedirEscalera(bPared, Pared.ImpactPoint, Pared.ImpactNormal, bApoyos, Techo.ImpactPoint.Z, Suelo.ImpactPoint.Z);
	ColocacionValida = EscaleraCabe;
	VeredictoDeColocacion = MotivoDeEscalera;
	AMulvoEscalera* E = EscaleraDePrueba.Get();
	// The same condition under which MedirEscalera keeps its old transform, so the preview is
	// hidden. The actor is kept for the next look.
	if (!bPared || std::abs(Pared.ImpactNormal.Z) > 0.35 || !bApoyos)
	{
		if (E) E->SetActorHiddenInGame(true);
		return;
	}
	if (!E)
	{
		FActorSpawnParameters S;
		S.bAlwaysSpawn = true;
		E = W->SpawnActor<AMulvoEscalera>(TransformDeEscalera.GetTranslation(), TransformDeEscalera.Rotator(), S);
		EscaleraDePrueba = E;
	}
	if (!E) return;
	E->SetActorHiddenInGame(false);
	// The clamp shapes only the preview: a measured 30 cm is drawn as 50, while ApoyarEscalera
	// builds with the length as measured.
	E->Construir(float(std::clamp(LargoDeEscalera, 50.0, 400.0)), true);
	E->SetActorLocationAndRotation(TransformDeEscalera.GetTranslation(), TransformDeEscalera.Rotator());
	E->MarcarValida(EscaleraCabe);
}

// Places the ladder from the last measurement of ProbarEscalera, without tracing again. If the
// spawn fails the hands are not emptied, so the player can try again.
void AMulvoPlayerController::ApoyarEscalera()
{
	UWorld* W = GetWorld();
	if (!ModoDe(this) || !W || !EscaleraCabe) return Avisar("Ahi no: " + MotivoDeEscalera);
	FActorSpawnParameters S;
	S.bAlwaysSpawn = true;
	AMulvoEscalera* E = W->SpawnActor<AMulvoEscalera>(TransformDeEscalera.GetTranslation(), TransformDeEscalera.Rotator(), S);
	if (!E) return;
	E->Construir(float(LargoDeEscalera), false);
	EscaleraApoyada = E;
	EscaleraPuesta = E;
	Avisar(FString::Printf("Apoyas la escalera: llega a %.1f m. E para subir", LargoDeEscalera / 100.0));
	VaciarManos();
}

void AMulvoPlayerController::ColocarEscalera() { ApoyarEscalera(); }

void AMulvoPlayerController::VaciarManos()
{
	CerrarVistaPrevia();
	MotivoDeEscalera.Reset();
}

// ---- Falls

void AMulvoPlayerController::AvisarCaida(const GolpeDeCaida& Golpe, double Altura)
{
	Vibrar(Golpe.Gravedad == 2 ? 4 : 1);
	// A fall of gravity 0 vibrates and shows its text but costs no energy.
	if (Golpe.Gravedad >= 1) Necesidades.Energia = energia_tras_caida(Necesidades.Energia, Golpe.Dano);
	Avisar(TextoDeCaida(Golpe, Altura));
}

void AMulvoPlayerController::AlCaer(const GolpeDeCaida& Golpe, double Altura)
{
	// Goes before the save, since this call is what lowers the energy.
	AvisarCaida(Golpe, Altura);
	// The energy a fall took is kept at once.
	if (Golpe.Gravedad >= 1) GuardarPartidaLocal();
}
