// The use key at work: the one fitting thing with what is in front (villagers, loads, the ladder,
// seats, doors, premises, the own car, world objects, the ground, the camp), the world objects by
// kind with their gathering, the villagers' errands and their hand-over, the telephone's list and
// the hint the HUD's prompt draws.
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoHitoVida.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Jugador/ferreteria.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/texto_del_jugador.h"
#include "Hogar/objetivos_del_dia.h"
#include "Manos/herramientas_del_jugador.h"
#include "Jugador/mano_y_mochila.h"
#include "Manos/obras_de_mano.h"
#include "Modelos/cargas.h"
#include "Vehiculos/concesionario.h"
#include "Vida/MulvoVida.h"
#include "Vida/curso.h"

#include <memory>

using namespace mulvo::escena;

namespace
{
	// A null actor, a missing world or another game mode class all give null, so the result is
	// tested before each use.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	FString NombreDeCosa(uint8 Cosa) { return utf8_a_fstring(nombre_de_cosa(Cosa)); }

	// What a gathering kind gives and how it is done.
	struct Recogida
	{
		// Opens the notice shown when the gathering ends, before the units and the name of the
		// thing.
		const char* Accion;
		uint8 Cosa;
		int32 Unidades;
		// Handed to EmpezarAccion as the type of the timed action.
		uint8 TipoDeAccion;
		// Step n sets bit n - 1 of Vida.Hechos: step 6 sets 1 << 5, which is 32, and step 7 sets
		// 64.
		int32 PasoDeGuia; // 0 none
		// True takes the object out of the world once gathered; the well and the fountain stay for
		// the next press.
		bool bSeQuita;
		// Zero or more is cast to LaborDeCampo and makes the gathering depend on a land permit and
		// a fitting tool.
		int32 Labor;      // -1 none
	};
	// Gives a pointer into static records, so the callbacks of a timed action can keep it long
	// after the press that started them. Null means the kind is not gathered, and
	// UsarObjetoDelMundo then goes on to its switch.
	const Recogida* RecogidaDe(uint8 Tipo)
	{
		static const Recogida Lena{"Coges un haz de lena", 1, 3, 0, 6, true, -1}, Pozo{"Subes un cubo de agua del pozo", 2, 1, 1, 7, false, -1},
			Roca{"Partes la roca", 3, 2, 3, 0, true, 3}, Arbusto{"Arrancas el arbusto", 1, 1, 0, 0, true, -1},
			Arbol{"Talas el arbol y recoges los troncos", 1, 4, 2, 6, true, 0}, Fuente{"Llenas un cubo en la fuente", 2, 1, 1, 0, false, -1},
			Cultivo{"Coges verduras del huerto", 4, 2, 0, 0, true, -1};
		switch (EMulvoObjetoTipo(Tipo))
		{
		case EMulvoObjetoTipo::Lena: return &Lena;
		case EMulvoObjetoTipo::Pozo: return &Pozo;
		case EMulvoObjetoTipo::Roca: return &Roca;
		case EMulvoObjetoTipo::Arbusto: return &Arbusto;
		case EMulvoObjetoTipo::Arbol: return &Arbol;
		case EMulvoObjetoTipo::Fuente: return &Fuente;
		case EMulvoObjetoTipo::Cultivo: return &Cultivo;
		default: return nullptr;
		}
	}

	// Picks the day's objective that a gathered thing advances: thing 2 goes to objective 5, 3 to
	// 3, 4 to 4, and the rest, firewood among them, to 6.
	uint8 ObjetivoDeCosa(uint8 Cosa) { return Cosa == 2 ? 5 : Cosa == 3 ? 3 : Cosa == 4 ? 4 : 6; }
}

// ---- The use key

void AMulvoPlayerController::PulsarUsar()
{
	// Activities that take the key for themselves (a jump, an aircraft's controls) do it from their own
	// steps; in a game of bowls it plays the rest of the game.
	if (MenuAbierto || ModoDeActividad != 0) return;
	// At an aircraft's controls the key gets out, once it stands still.
	if (EnLaCabina)
	{
		if (AMulvoPrimeraEscenaGameMode* G = ModoDe(this)) G->BajarDelAvionALosMandos();
		return;
	}
	// During a jump the key goes out of the aircraft at the green light, then opens the canopy.
	if (EnElSalto)
	{
		TArray<FString> Usar;
		Usar.Add(FString("usar"));
		if (AMulvoPrimeraEscenaGameMode* G = ModoDe(this)) G->OrdenDelSalto(Usar);
		return;
	}
	if (JugandoBolos) return ResumirPartidaDeBolos();
	// With a dialog open the press is spent on closing it, so the same press can't also act on
	// what stands behind it.
	if (DialogoAbierto) return void(DialogoAbierto = false);
	if (Conduciendo) return BajarseDelCoche(false);
	// A timed action under way swallows the key; otherwise a second press could start another one
	// over it.
	if (bAccionEnCurso) return;
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	const AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	// Riding a line vehicle the key only gets off at a stop.
	if (bEnCocheDeLinea)
	{
		// The result is dropped on purpose: whether or not the player could get off, nothing below
		// may run while riding.
		if (G) G->CogerLinea(this, false);
		return;
	}
	// Inside premises the exit, the counter and the lanes come first.
	if (G && G->EnElLocal && G->UsarLocal(this)) return;
	// From here on the order is the priority: the first branch that fits takes the press and
	// returns. The calls that return a bool let the press fall through when they have nothing to
	// do.
	if (Foco.HayFoco && Foco.Tipo == TipoDeFoco::Vecino && Foco.Vecino >= 0) return HablarConVecino(Foco.Vecino);
	if (AMulvoBulto* B = Foco.Bulto.Get()) return CogerBulto(B);
	if (AMulvoEscalera* S = Foco.Escalera.Get()) return UsarEscalera(S);
	// Being seated is enough, whatever is in focus, so the player can stand up while looking at
	// nothing.
	if ((E && E->EstaSentado) || (Foco.HayFoco && Foco.EsAsiento)) return SentarseOLevantarse();
	if (AMulvoCasa* C = Foco.Casa.Get()) return LlamarALaPuerta(C, false);
	if (Foco.HayFoco && Foco.Tipo == TipoDeFoco::Cartel) return LeerCartel(Foco.Municipio.Get(), Foco.Cartel);
	// UsarLocal is tried here only from outside, since the call above has already had its turn
	// when the player is inside.
	if (G && (G->VentanillaDelAyuntamiento(this) || (!G->EnElLocal && G->UsarLocal(this)))) return;
	// The agency coach at its stop on the departure morning (a coach gone is told here too).
	if (G && Actividades.viaje.actividad != 0 && SalirDeViaje(false)) return;
	// A line coach or train at its stop (or getting off the one ridden).
	if (G && G->CogerLinea(this, false)) return;
	// Something else in focus keeps its own use even beside the car: the car takes the press only
	// when the focus is empty or is the car itself. TextoDeUsoCercano repeats the 180 reach and
	// this focus test, so change both together.
	if (TieneLlaveDelCoche() && CercaDelCoche(180.f) && (!Foco.HayFoco || Foco.Tipo == TipoDeFoco::Coche))
	{
		SubirAlVehiculo(true);
		return;
	}
	// A village odd job's spot in front takes the press before the world object.
	if (ResultadoDeCampo Campo; TrazarCampo(Campo) && Campo.Tipo == 4 && EcharUnaMano(Campo.Situacion, Campo.Punto)) return;
	if (AMulvoObjetoMundo* O = Foco.Objeto.Get()) return UsarObjetoMundo(O);
	// Covers a telephone known only by the focus type, with no world object behind it; it opens as
	// a house telephone, without the booth's charge.
	if (Foco.HayFoco && Foco.TipoDeObjeto == int16(EMulvoObjetoTipo::Telefono))
	{
		AbrirTelefono(false);
		return GuardarPartidaLocal();
	}
	// Last resort: the camp is pitched only if the ground had no use for the press, and
	// PlantarCampamento ignores it when there is a camp already.
	if (!UsarElSuelo()) PlantarCampamento();
}

// ---- World objects

void AMulvoPlayerController::UsarObjetoMundo(AMulvoObjetoMundo* O)
{
	if (!O) return;
	// A range test on the enum's values: whatever lies from Grifo to Comoda goes to the household
	// code. A kind inserted between those two in the enum would be sent there as well, so the
	// order of the enum matters here.
	if (O->Tipo >= uint8(EMulvoObjetoTipo::Grifo) && O->Tipo <= uint8(EMulvoObjetoTipo::Comoda)) return UsarEnCasa(O);
	UsarObjetoDelMundo(O);
}

// Returns whether the situation took the press; on false PulsarUsar carries on with the object in
// front. The place plays no part in the result.
bool AMulvoPlayerController::EcharUnaMano(int32 Id, const FVector& Lugar)
{
	(void)Lugar;
	return AtenderSituacion(Id);
}

// Works in two halves. A kind with a Recogida record runs as a timed action whose callbacks change
// the player's life, the world and the messages. The other kinds are answered at once in the
// switch, most of them by a dialog or a panel followed by a save.
void AMulvoPlayerController::UsarObjetoDelMundo(AMulvoObjetoMundo* O)
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (!O || !G) return;
	const auto DialogoYGuardar = [this](const FString& Titulo, const FString& Cuerpo) {
		MostrarDialogo(Titulo, Cuerpo);
		GuardarPartidaLocal();
	};
	const EMulvoObjetoTipo Tipo = EMulvoObjetoTipo(O->Tipo);
	if (const Recogida* R = RecogidaDe(O->Tipo))
	{
		const int32 Hoy = DiaDeJuego();
		if (Tipo == EMulvoObjetoTipo::Pozo && !sacar_cubo_del_pozo(Vida, Hoy))
			return MostrarDialogo("Pozo", "El pozo esta seco: el acuifero se recarga muy despacio. Hay agua en la fuente.");
		// Herramienta stays at -1 for gathering by hand, and the callbacks read that as no tool to
		// wear. Unidades starts from the table and may be cut below for a felled tree.
		int32 Herramienta = -1, Nota = 0, Unidades = R->Unidades;
		const FVector Sitio = O->GetActorLocation();
		if (R->Labor >= 0)
		{
			// Felling and breaking rock answer to the land rules first; in a firewood allotment half the wood stays.
			FString Aviso;
			bool bMitad = false;
			uint64 Finca = 0;
			// The permit is asked before the tool, so a player who lacks both hears about the land
			// first. A refusal shows the notice filled in by the call and starts no action.
			if (!PermisoDeSueloConAviso(Sitio, LaborDeCampo(R->Labor), Aviso, bMitad, Finca)) return MostrarDialogo(O->Nombre, Aviso);
			// The halving applies to trees only: a tree's 4 units go in with the allotment flag,
			// while a rock keeps its 2.
			if (Tipo == EMulvoObjetoTipo::Arbol) Unidades = lena_de_la_tala(Unidades, bMitad);
			// When no tool is found the dialog names those that would serve, together with the
			// reason given by the search.
			const EleccionDeHerramienta H = herramienta_para_labor(Vida.Herramientas, LaborDeCampo(R->Labor));
			if (!H.Encontrada)
				return MostrarDialogo(O->Nombre, FString::Printf("Para %s hace falta: %s. %s", R->Labor == 0 ? "talar" : "picar",
				                                                 herramientas_que_sirven(LaborDeCampo(R->Labor)).c_str(), std::string(H.Motivo).c_str()));
			// The chosen tool is fixed now and captured by the callbacks, so the one that wears is
			// the one picked at the start. Its Golpes value goes to EmpezarAccion.
			Herramienta = H.Herramienta, Nota = H.Golpes;
		}
		// Held weakly because the object may disappear while the action runs; a plain pointer
		// could dangle by the time the callback uses it.
		const TWeakObjectPtr<AMulvoObjetoMundo> Objeto(O);
		// The three callbacks have separate duties. The first may be tried on a copy, so it must
		// touch only the V it receives; the second changes the world; the third reads the real
		// Vida to report. Moving a world change or a message into the first could make it happen
		// on a trial run.
		EmpezarAccion(
			R->TipoDeAccion,
			[R, Herramienta, Unidades](VidaDelJugador& V) {
				if (Herramienta >= 0) gastar_herramienta(V.Herramientas, Herramienta);
				V.CogerEnLaMano(R->Cosa, Unidades);
				if (R->PasoDeGuia > 0) V.Hechos |= 1u << (R->PasoDeGuia - 1);
			},
			[this, R, Objeto] {
				// The game mode is looked up again instead of captured, since this runs later than
				// the press.
				AMulvoPrimeraEscenaGameMode* M = ModoDe(this);
				if (R->bSeQuita && M && Objeto.IsValid()) M->QuitarDelMundo(Objeto.Get());
			},
			[this, R, Herramienta, Unidades, Sitio] {
				// Uses the copied position, not the object, which may already have been taken out
				// of the world.
				if (R->Labor >= 0) ComprobarPermisoDeSuelo(Sitio, LaborDeCampo(R->Labor));
				// Read after the wear has been applied, so a tool whose condition ran out on this
				// very job is reported as broken here.
				if (Herramienta >= 0 && Vida.Herramientas[Herramienta].Condicion <= 0)
					MostrarDialogo(utf8_a_fstring(FichaDeHerramienta[size_t(Herramienta)].Nombre), "Se ha roto: el ferretero del pueblo la arregla.");
				// Counts one per gathering, not per unit: a tree that gives 4 logs still advances
				// the objective by 1.
				AvanzarObjetivoDelDia(ObjetivoDeCosa(R->Cosa), 1);
				// The hand may hold something other than what was gathered, so its own thing is
				// named, while the backpack figure is for the gathered thing.
				const CosaYCantidad M = Vida.CosaEnLaMano();
				Avisar(FString::Printf("%s: +%d %s   \xC2\xB7   en la mano %d %s, en la mochila %d", R->Accion, Unidades, *NombreDeCosa(R->Cosa), M.Cantidad,
				                       *NombreDeCosa(M.Cosa), Vida.ExistenciasDe(R->Cosa)));
			},
			Nota, Herramienta >= 0 ? uint32(Herramienta) : 10u);
		return;
	}
	switch (Tipo)
	{
	case EMulvoObjetoTipo::Familiar:
		// These marks share the mask with the gathering steps: 4 is bit 2, the place step 3 would
		// have. The mailbox sets bit 1 and a telephone call bit 3.
		Vida.Hechos |= 4u;
		return DialogoYGuardar(O->Nombre, O->Texto);
	case EMulvoObjetoTipo::Telefono:
	case EMulvoObjetoTipo::Cabina:
		// The flag tells the two apart: LlamarPorTelefono charges only for calls from the booth.
		AbrirTelefono(Tipo == EMulvoObjetoTipo::Cabina);
		return GuardarPartidaLocal();
	case EMulvoObjetoTipo::Buzon:
		Vida.Hechos |= 2u;
		return DialogoYGuardar("Buzon", O->Texto);
	case EMulvoObjetoTipo::Cartel: return DialogoYGuardar("Cartel", O->Texto);
	case EMulvoObjetoTipo::Cobertizo:
		// Only an object named exactly "cobertizo", in upper or lower case, opens the player's
		// shed panel. Renaming that object would turn it into a neighbour's shed.
		if (O->Nombre.ToLower() != "cobertizo") return DialogoYGuardar(O->Nombre, "Es de los vecinos: lo que hay dentro es suyo.");
		AbrirCobertizo();
		return GuardarPartidaLocal();
	case EMulvoObjetoTipo::CasetaVentas:
		AbrirVentasDePisos();
		return GuardarPartidaLocal();
	case EMulvoObjetoTipo::Concesionario:
		AbrirConcesionario();
		return GuardarPartidaLocal();
	case EMulvoObjetoTipo::Surtidor:
		// The own car standing at the pump (its body within 9 m in plan) fills up; otherwise the pump tells how.
		if (Vida.Vehiculo >= 0 && CocheJuntoAlSurtidor(CuerpoVehiculo, O))
		{
			Repostar(-1);
			return GuardarPartidaLocal();
		}
		return DialogoYGuardar(O->Nombre, O->Texto + " Trae tu vehiculo junto al surtidor para repostar.");
	case EMulvoObjetoTipo::Cama: Dormir(); return;
	case EMulvoObjetoTipo::Mesa: Comer(); return;
	// The flag is false at the stand and true when the taxi is called by telephone.
	case EMulvoObjetoTipo::ParadaTaxi: G->TaxiACasa(this, false); return;
	case EMulvoObjetoTipo::Ferreteria:
		AbrirFerreteria();
		return GuardarPartidaLocal();
	case EMulvoObjetoTipo::Grifo:
	case EMulvoObjetoTipo::Estufa:
	case EMulvoObjetoTipo::Interruptor:
	case EMulvoObjetoTipo::Armario:
	case EMulvoObjetoTipo::Comoda: return UsarEnCasa(O);
	case EMulvoObjetoTipo::MarquesinaGasolinera:
	case EMulvoObjetoTipo::TotemGasolinera:
	case EMulvoObjetoTipo::PuntoDeCarga: return DialogoYGuardar(O->Nombre, O->Texto);
	// A kind with neither a gathering record nor a case above ends here as plain scenery, so a new
	// kind needs one or the other to become usable.
	default: return DialogoYGuardar(O->Nombre, "Es duro: no se mueve ni se coge. Rodealo.");
	}
}

// ---- Villagers and their errands

std::vector<EncargoDeVecino> AMulvoPlayerController::EncargosDeVecinos() const
{
	// The list is built anew on each call from the villagers, the day and the player's seed. Other
	// methods use an errand's position in it as the key for entregado_hoy, so the same day and
	// seed must keep giving the same order. Without a game mode or its Vida it is empty.
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (!G || !G->Vida) return {};
	return encargos_de_vecinos(G->Vida->Poblacion.Vecinos, DiaDeJuego(), Vida.Semilla);
}

// Chooses between handing over, asking and chatting. A pending errand comes first: with some of
// the thing at hand it is delivered, without any the villager says what he lacks. Only a villager
// with nothing pending gets to his trade or an ordinary phrase.
void AMulvoPlayerController::HablarConVecino(int32 I)
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	const APawn* Peon = GetPawn();
	if (!G || !G->Vida || !Peon || I < 0 || size_t(I) >= G->Vida->Poblacion.Vecinos.size()) return;
	AMulvoVida* V = G->Vida;
	// The talk keeps the player facing him while its dialog stays open.
	VecinoDeLaConversacion = I;
	const FString Quien = V->DescribirVecino(I);
	const std::vector<EncargoDeVecino> Encargos = EncargosDeVecinos();
	const int32 Hoy = DiaDeJuego();
	// A negative K means this villager has nothing pending today; otherwise it is the errand's
	// position in Encargos.
	const int32 K = encargo_pendiente_de(Vida, Encargos, I, Hoy);
	if (K >= 0)
	{
		const EncargoDeVecino& E = Encargos[size_t(K)];
		if (Vida.Cantidad(E.Cosa) > 0)
		{
			V->MirarA(I, Peon->GetActorLocation(), 8.f);
			// What is already in the hand is delivered at once. Anything carried elsewhere needs
			// an action first to bring it to the hand.
			if (Vida.CosaEnLaMano().Cosa == E.Cosa) return EntregarAlVecino(Encargos, K);
			// Copied because E refers into the local list, which is gone when the action's effect
			// runs.
			const uint8 Cosa = E.Cosa;
			// The list and K are captured by value for the same reason. The delivery is a second
			// timed action, started from the last callback of this one.
			EmpezarAccion(5, [Cosa](VidaDelJugador& W) { W.SacarALaMano(Cosa); }, nullptr, [this, Encargos, K] { EntregarAlVecino(Encargos, K); });
			return;
		}
		V->MirarA(I, Peon->GetActorLocation(), 5.f);
		// What is left for today, not the whole request: 5 needed with 2 already given leaves 3.
		const int32 Falta = E.Necesita - entregado_hoy(Vida, size_t(K), Hoy);
		return MostrarDialogo(Quien, FString::Printf("%s  (Necesita %d %s y paga %d pts cada una. Se consigue en %s.)", std::string(E.Pide).c_str(), Falta,
		                                             *NombreDeCosa(E.Cosa), E.Precio, std::string(donde_se_consigue(E.Cosa)).c_str()));
	}
	V->MirarA(I, Peon->GetActorLocation(), 4.f);
	const Vecino& Ficha = V->Poblacion.Vecinos[size_t(I)];
	// This trade opens the sales panel in place of a phrase, and only once no errand is pending.
	if (Ficha.Oficio == "comercial") return AbrirVentasDePisos();
	MostrarDialogo(Quien, V->FraseDeVecino(I));
}

// Runs the hand-over as a timed action: the effect writes its outcome into a shared Entrega, and
// the two later callbacks read it to load the villager's arms and to word the thanks.
void AMulvoPlayerController::EntregarAlVecino(const std::vector<EncargoDeVecino>& Encargos, int32 K)
{
	if (K < 0 || size_t(K) >= Encargos.size()) return;
	// A copy, because the callbacks outlive the caller's list.
	const EncargoDeVecino E = Encargos[size_t(K)];
	// Fixed before the action starts, so the delivery is booked on the day it began even if the
	// day changes meanwhile.
	const int32 Hoy = DiaDeJuego();
	// The timed action tries its effect on a copy first: only the last run's result is kept.
	const std::shared_ptr<Entrega> Hecha = std::make_shared<Entrega>();
	EmpezarAccion(
		4, [Encargos, K, Hoy, Hecha](VidaDelJugador& V) { *Hecha = entregar_encargo(V, Encargos, size_t(K), Hoy); },
		// What was handed over is seen in the villager's arms for a while.
		[this, E, Hecha] {
			const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
			// Zero units handed over leaves the villager's arms as they were.
			if (Hecha->Unidades > 0 && G && G->Vida) G->Vida->CargarAVecino(int32(E.Vecino), E.Cosa, Hecha->Unidades, 25.f);
		},
		[this, E, Hecha] {
			const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
			FString Cuerpo = FString::Printf("%s  (+%d pts por %d %s)", std::string(E.Gracias).c_str(), Hecha->Pesetas, Hecha->Unidades, *NombreDeCosa(E.Cosa));
			// A part delivery is paid but doesn't count for objective 2; that moves only when the
			// errand is complete.
			if (Hecha->Completo) AvanzarObjetivoDelDia(2, 1);
			else Cuerpo += "  Aun me faltan; si traes mas, te las pago igual.";
			MostrarDialogo(G && G->Vida ? G->Vida->DescribirVecino(int32(E.Vecino)) : FString(), Cuerpo);
		});
}

TArray<FString> AMulvoPlayerController::TextoDeEncargos() const
{
	TArray<FString> L;
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (!G || !G->Vida) return L;
	const std::vector<EncargoDeVecino> Encargos = EncargosDeVecinos();
	const int32 Hoy = DiaDeJuego();
	for (size_t I = 0; I < Encargos.size(); ++I)
	{
		const EncargoDeVecino& E = Encargos[I];
		const int32 Hecho = entregado_hoy(Vida, I, Hoy);
		// Ticked once the delivered amount reaches the request: 3 of 3 shows "[x]" and 2 of 3
		// shows "[ ]".
		L.Add(FString::Printf("%s %s: %d/%d %s \xC2\xB7 %d pts/u", Hecho >= E.Necesita ? "[x]" : "[ ]", *G->Vida->DescribirVecino(int32(E.Vecino)), Hecho,
		                      E.Necesita, *NombreDeCosa(E.Cosa), E.Precio));
	}
	return L;
}

TArray<FString> AMulvoPlayerController::LineasDeEncargos() const
{
	TArray<FString> L = TextoDeEncargos();
	L.Append(LineasDeSituaciones());
	return L;
}

TArray<FString> AMulvoPlayerController::TextoDeDondeConseguir() const
{
	TArray<FString> L;
	const std::vector<EncargoDeVecino> Encargos = EncargosDeVecinos();
	const int32 Hoy = DiaDeJuego();
	// One bit per thing already listed, which requires the ids of things to stay below 32.
	uint32 Vistas = 0;
	for (size_t I = 0; I < Encargos.size(); ++I)
	{
		const EncargoDeVecino& E = Encargos[I];
		// Two villagers short of thing 3 give a single line: the first sets bit 3, value 8, and
		// the second is skipped. A finished errand is passed over without marking its thing, so a
		// later unfinished one can still list it.
		if (entregado_hoy(Vida, I, Hoy) >= E.Necesita || (Vistas & (1u << E.Cosa))) continue;
		Vistas |= 1u << E.Cosa;
		L.Add(FString::Printf("%s: %s", *NombreDeCosa(E.Cosa), std::string(donde_se_consigue_corto(E.Cosa)).c_str()));
	}
	return L;
}

void AMulvoPlayerController::AvisarDeLaMano()
{
	const CosaYCantidad M = Vida.CosaEnLaMano();
	// Thing 0 stands for empty hands.
	Avisar(M.Cosa == 0 ? FString("Manos libres: todo en la mochila.") : FString::Printf("En la mano: %d %s", M.Cantidad, *NombreDeCosa(M.Cosa)));
}

// ---- The telephone

int32 AMulvoPlayerController::PaginasDeCinco() const
{
	// Rounds up to pages of five: 12 entries give (12 + 4) / 5 = 3 pages. An empty list or no
	// course still gives one page. The result is also the index of the first internet page, as
	// pages count from 0.
	const mulvo::escena::Curso* C = Curso();
	const int64 N = C ? int64(C->Agenda.Cuantas) : 1;
	return int32(std::max<int64>((N + 4) / 5, 1));
}

// Always starts on page 0, the first of the telephone list, and remembers whether the call is made
// from a booth for the later charge.
void AMulvoPlayerController::AbrirTelefono(bool bCabina)
{
	DejarSoloPanel(&InternetAbierto);
	InternetAbierto = true;
	bDesdeLaCabina = bCabina;
	PaginaDeInternet = 0;
	ActualizarOfertasDeInternet();
	ActualizarCursor();
}

void AMulvoPlayerController::LlamarPorTelefono(int32 Tecla)
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	const mulvo::escena::Curso* C = Curso();
	// The pages after the list's are the internet's: a key there books.
	if (PaginaDeInternet >= PaginasDeCinco()) return (void)Reservar(Tecla);
	if (!G || !C || Tecla < 1 || Tecla > 5) return;
	// Keys count from 1 and pages from 0: key 2 on page 1 is entry 2 + 5 = 7, stored at index 6.
	const int64 B = int64(Tecla) + 5 * int64(PaginaDeInternet);
	// Bounded by both the announced count and the real size of the vector, so a key on a
	// half-filled last page does nothing.
	if (B < 1 || uint64(B) > std::min<uint64>(C->Agenda.Cuantas, C->Agenda.Entradas.size())) return;
	const EntradaDeAgenda& E = C->Agenda.Entradas[size_t(B - 1)];
	if (bDesdeLaCabina)
	{
		// The coin is taken before the entry is looked at, so every booth call costs 25, the taxi
		// included. With less than that nothing is charged and no call is made.
		if (Vida.Dinero < 25) return MostrarDialogo("Cabina", "No tienes 25 pesetas. La cabina no fia.");
		Vida.Dinero -= 25;
	}
	// The taxi has no spoken answer: the panel closes, the ride is ordered and the method ends
	// here.
	if (E.Nombre == "Taxi")
	{
		InternetAbierto = false;
		Vida.Hechos |= 8u;
		G->TaxiACasa(this, true);
		return GuardarPartidaLocal();
	}
	FString Cuerpo = utf8_a_fstring(E.Respuesta);
	if (E.Nombre == "Tienda de telefonos" && !Vida.Movil)
	{
		// From a booth the 25 have already gone: with 35010 pesetas the player is left with 34985
		// and is told that 15 are missing. A player who owns a mobile gets only the ordinary
		// answer.
		if (Vida.Dinero >= 35000)
		{
			Vida.Movil = true;
			Vida.Dinero -= 35000;
			Cuerpo += "  Compras un movil: desde ahora puedes llamar desde cualquier sitio.";
		}
		else Cuerpo += FString::Printf("  Te faltan %d pesetas.", 35000 - Vida.Dinero);
	}
	Vida.Hechos |= 8u;
	InternetAbierto = false;
	// The number is padded to six digits, so 1234 reads 001234.
	MostrarDialogo(FString::Printf("%s  (%d %06d)", std::string(E.Nombre).c_str(), E.Prefijo, E.Numero), Cuerpo);
	GuardarPartidaLocal();
}

// ---- The camp

void AMulvoPlayerController::PlantarCampamento()
{
	// The flag allows a single camp: once it is set, further presses leave the camp where it is.
	if (MenuAbierto || bCampamento) return;
	bCampamento = true;
	MontarCampamento();
	// Saved last, so that the camp's position, set by MontarCampamento, is already in place.
	GuardarPartidaLocal();
}

void AMulvoPlayerController::MontarCampamento()
{
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (const APawn* P = GetPawn(); P && GetWorld())
	{
		const FVector L = P->GetActorLocation();
		// A failed spawn only loses the marker; the position below is recorded all the same.
		if (AMulvoHitoVida* H = GetWorld()->SpawnActor<AMulvoHitoVida>(L, FRotator()))
		{
			H->FijarTipo(EMulvoHitoTipo::Campamento);
			H->Rename(FName("TuCampamento"));
		}
		// Kept as a global coordinate, made from the local position and the current origin, so it
		// doesn't depend on that origin later.
		if (G) PosicionDelCampamento = FMulvoGlobalCoord::DesdeVectorLocal(L, G->Origen);
	}
}

// ---- The hint the HUD's prompt draws

FString AMulvoPlayerController::LineaDeUsar() const { return TextoDeUsoCercano(); }

// Only describes: nothing here changes state. It reads the same focus fields as PulsarUsar, so a
// new use of the key needs a branch in both or the prompt and the action will disagree.
FString AMulvoPlayerController::TextoDeUsoCercano() const
{
	const AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (JugandoBolos) return "E  resumir la partida";
	if (Conduciendo) return "E  bajar del vehiculo (parado)";
	if (E && E->EstaSentado) return "E  levantarse";
	if (Foco.HayFoco && Foco.Tipo == TipoDeFoco::Cartel) return "E  leer el cartel";
	if (PuedeSubirAlAutocar()) return "E  subir al autocar de la agencia";
	if (const std::optional<VehiculoDeCatalogo> Coche = FichaDelVehiculoPropio();
	    Coche && CercaDelCoche(180.f) && (!Foco.HayFoco || Foco.Tipo == TipoDeFoco::Coche))
		return FString::Printf("E  subir al %s", std::string(Coche->Nombre).c_str());
	if (Foco.HayFoco && Foco.Tipo == TipoDeFoco::Vecino)
	{
		const FString Quien = G && G->Vida ? G->Vida->DescribirVecino(Foco.Vecino) : FString();
		if (Quien.IsEmpty()) return FString();
		const std::vector<EncargoDeVecino> Encargos = EncargosDeVecinos();
		const int32 Hoy = DiaDeJuego();
		const int32 K = encargo_pendiente_de(Vida, Encargos, Foco.Vecino, Hoy);
		if (K < 0) return "E  hablar con " + Quien;
		const EncargoDeVecino& R = Encargos[size_t(K)];
		const int32 Falta = R.Necesita - entregado_hoy(Vida, size_t(K), Hoy), Tiene = Vida.Cantidad(R.Cosa);
		if (Tiene <= 0) return FString::Printf("E  hablar con %s  \xC2\xB7  necesita %d %s", *Quien, Falta, *NombreDeCosa(R.Cosa));
		// The offer is limited by both sides: with 3 missing, 5 carried and a price of 40, the
		// prompt says to give 3 for 120 pts.
		const int32 Dar = std::min(Falta, Tiene);
		return FString::Printf("E  dar %d %s a %s  \xC2\xB7  %d pts", Dar, *NombreDeCosa(R.Cosa), *Quien, Dar * R.Precio);
	}
	if (const AMulvoCasa* C = Foco.Casa.Get())
	{
		if (!C->PuertaCerrada) return "E  cerrar la puerta";
		// The game mode's own Casa counts as number 0, whatever its index, when the keys are
		// checked.
		const int32 Numero = G && C == G->Casa ? 0 : C->IndiceDeCasa;
		return tiene_llave_de(Numero, Vida.LlaveCasa, Vida.LlavesVecinas) ? "E  abrir con la llave" : "E  llamar al timbre";
	}
	if (const AMulvoEscalera* S = Foco.Escalera.Get()) return S->bCaida ? "E  recoger la escalera" : "E  subir por la escalera";
	if (Foco.HayFoco && Foco.EsAsiento) return "E  sentarse";
	if (const AMulvoBulto* B = Foco.Bulto.Get()) return "E  coger " + FString(texto_de_carga(B->TipoDeCarga, B->Cantidad).c_str());
	if (const AMulvoObjetoMundo* O = Foco.Objeto.Get())
	{
		// A household object may supply its own hint; an empty one falls back to the object's verb
		// and name.
		const FString Casa = PistaDeObjetoDeCasa(O);
		return Casa.IsEmpty() ? FString::Printf("E  %s %s", *O->Verbo(), *O->Nombre) : Casa;
	}
	if (Foco.HayFoco && Foco.TipoDeObjeto == int16(EMulvoObjetoTipo::Telefono)) return "E  llamar desde Telefono fijo";
	// Something in focus without a hint shows nothing. The field's hint is left for an empty
	// focus, so the two never compete.
	if (Foco.HayFoco) return FString();
	return PistaDelCampo();
}
