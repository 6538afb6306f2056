// The walker's input actions and control layers, and the controls table mapped into them.
#include "Explorador/MulvoExplorador.h"

#include "Hogar/MulvoPlayerController.h"
#include "Input/EnhancedInputSubsystem.h"
#include "Manos/tabla_de_controles.h"

#include <utility>

using mulvo::escena::ControlDeAccion;
using mulvo::escena::DefinicionDeAccion;
using mulvo::escena::ModoDeTecla;
using mulvo::escena::TablaDeControles;

namespace
{
	// Gives null for a missing controller or one that isn't a player's, so callers must test the
	// result before using it.
	UEnhancedInputLocalPlayerSubsystem* EntradaDe(const AController* C)
	{
		const APlayerController* PC = Cast<APlayerController>(static_cast<const UObject*>(C));
		return PC ? ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PC->GetLocalPlayer()) : nullptr;
	}

	// The engine key of an engine key name.
	FKey TeclaDeNombre(std::string_view Nombre) { return FKey(FName(std::string(Nombre).c_str())); }
}

void AMulvoExplorador::CrearControles()
{
	// The actions and layers must exist first: AplicarControles looks up action pointers by name
	// and returns at once if the layers haven't been made.
	CrearAcciones();
	if (const AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController()))
	{
		const TablaDeControles Copia = PC->TablaDeControles;
		AplicarControles(Copia);
	}
	else
		AplicarControles(TablaDeControles{}); // the factory rows and options
}

// Makes one input action per command and one empty mapping context per layer, all with this walker
// as outer. Keys are attached later by AplicarControles, so rebinding keeps the same action
// objects and whatever is bound to them stays valid.
void AMulvoExplorador::CrearAcciones()
{
	// Actions are on/off unless a type is given; the ones read as a stick or a signed amount must
	// ask for Axis2D or Axis1D.
	auto Nueva = [this](const char* Nombre, EInputActionValueType Tipo = EInputActionValueType::Boolean) {
		UInputAction* A = NewObject<UInputAction>(this, Nombre);
		A->ValueType = Tipo;
		return A;
	};
	using T = EInputActionValueType;
	AccionMover = Nueva("Mover", T::Axis2D);
	AccionMirar = Nueva("Mirar", T::Axis2D);
	AccionMirarMando = Nueva("MirarMando", T::Axis2D);
	AccionSaltar = Nueva("Saltar");
	AccionCorrer = Nueva("Correr");
	AccionCorrerMando = Nueva("CorrerMando");
	AccionAyuda = Nueva("Ayuda");
	AccionConfiguracion = Nueva("Configuracion");
	AccionMenuAcciones = Nueva("MenuAcciones");
	AccionDetalle = Nueva("DetalleTecnico");
	AccionCerrar = Nueva("Cerrar");
	AccionSensibilidadMas = Nueva("SensibilidadMas");
	AccionSensibilidadMenos = Nueva("SensibilidadMenos");
	AccionMundo1 = Nueva("AccionMundo1");
	AccionMundo2 = Nueva("AccionMundo2");
	AccionMundo3 = Nueva("AccionMundo3");
	AccionMundo4 = Nueva("AccionMundo4");
	AccionMundo5 = Nueva("AccionMundo5");
	AccionFundar = Nueva("FundarCampamento");
	AccionGuia = Nueva("GuiaVida");
	AccionOrientar = Nueva("Orientar");
	AccionUsarMantener = Nueva("UsarMantener");
	AccionAgacharse = Nueva("Agacharse");
	AccionSoltar = Nueva("Soltar");
	AccionLanzar = Nueva("Lanzar");
	AccionColocar = Nueva("Colocar");
	AccionRuedaRapida = Nueva("RuedaRapida");
	AccionPatada = Nueva("Patada");
	// Emptied first, so a second call leaves four slots and not eight. The order matters:
	// AccionPorNombre turns "Hueco1" to "Hueco4" into indices 0 to 3.
	AccionesHueco.Reset();
	for (int32 I = 1; I <= 4; ++I) AccionesHueco.Add(Nueva(*FString::Printf("Hueco%d", I)));
	AccionAgacharseMando = Nueva("AgacharseMando");
	AccionConfirmar = Nueva("Confirmar");
	AccionCambiarMano = Nueva("CambiarMano");
	AccionLlave = Nueva("Llave");
	AccionFrenoMano = Nueva("FrenoMano");
	AccionVistaCoche = Nueva("VistaCoche");
	AccionApero = Nueva("Apero");
	AccionEnganche = Nueva("Enganche");
	AccionPlaza = Nueva("Plaza");
	AccionTimon = Nueva("Timon", T::Axis1D);
	AccionGases = Nueva("Gases", T::Axis1D);
	AccionCompensador = Nueva("Compensador", T::Axis1D);
	AccionFlapsAbajo = Nueva("FlapsAbajo");
	AccionFlapsArriba = Nueva("FlapsArriba");
	AccionTren = Nueva("Tren");
	AccionFrenos = Nueva("Frenos");
	AccionFrenoAparcamiento = Nueva("FrenoAparcamiento");
	AccionPilotoAutomatico = Nueva("PilotoAutomatico");
	AccionCamaraTren = Nueva("CamaraTren");
	AccionMarchaAtras = Nueva("MarchaAtras");
	AccionCambio = Nueva("CambioDeMarchas");
	AccionPropiedades = Nueva("Propiedades");
	AccionFinca = Nueva("Finca");
	AccionTrabajo = Nueva("Trabajo");
	AccionCarta = Nueva("Carta");
	AccionBorrarRuta = Nueva("BorrarRuta");
	AccionEstado = Nueva("Estado");
	AccionMochila = Nueva("Mochila");
	AccionAyuntamiento = Nueva("Ayuntamiento");
	AccionRueda = Nueva("Rueda", T::Axis1D);
	AccionNavArriba = Nueva("NavArriba");
	AccionNavDerecha = Nueva("NavDerecha");
	AccionNavAbajo = Nueva("NavAbajo");
	AccionNavIzquierda = Nueva("NavIzquierda");
	// Closing, confirming, the map, the numbers and menu navigation work in the pause menu.
	for (UInputAction* A : {AccionCerrar, AccionConfirmar, AccionCarta, AccionMundo1, AccionMundo2, AccionMundo3, AccionMundo4, AccionMundo5,
	                        AccionNavArriba, AccionNavDerecha, AccionNavAbajo, AccionNavIzquierda})
		A->bTriggerWhenPaused = true;

	// A layer's index here is also its bit in the mask of CambiarCapaDeControles and its place in
	// PrioridadDeCapa.
	Capas.Reset();
	for (int32 I = 0; I < mulvo::escena::NumeroDeCapas; ++I) Capas.Add(NewObject<UInputMappingContext>(this, *FString::Printf("ControlesCapa%d", I)));
}

// Gathers the actions that CrearAcciones makes into one list, slots included. It is kept by hand,
// so a new action has to be added here as well.
TArray<UInputAction*> AMulvoExplorador::Acciones() const
{
	TArray<UInputAction*> R = {AccionMover, AccionMirar, AccionMirarMando, AccionCorrerMando, AccionAgacharse, AccionAgacharseMando, AccionOrientar,
	                           AccionUsarMantener, AccionSoltar, AccionLanzar, AccionColocar, AccionRuedaRapida, AccionPatada};
	for (UInputAction* A : AccionesHueco) R.Add(A);
	for (UInputAction* A :
	     {AccionNavArriba, AccionNavDerecha, AccionNavAbajo, AccionNavIzquierda, AccionSaltar, AccionCorrer, AccionAyuda, AccionConfiguracion,
	      AccionMenuAcciones, AccionDetalle, AccionCerrar, AccionSensibilidadMas, AccionSensibilidadMenos, AccionMundo1, AccionMundo2, AccionMundo3,
	      AccionMundo4, AccionMundo5, AccionFundar, AccionGuia, AccionConfirmar, AccionCambiarMano, AccionLlave, AccionFrenoMano, AccionVistaCoche,
	      AccionApero, AccionEnganche, AccionPlaza, AccionTimon, AccionGases, AccionCompensador, AccionFlapsAbajo, AccionFlapsArriba, AccionTren,
	      AccionFrenos, AccionFrenoAparcamiento, AccionPilotoAutomatico, AccionCamaraTren, AccionMarchaAtras, AccionCambio, AccionPropiedades,
	      AccionFinca, AccionTrabajo, AccionCarta, AccionBorrarRuta, AccionEstado, AccionMochila, AccionRueda, AccionAyuntamiento})
		R.Add(A);
	return R;
}

// Turns the action name of a controls row into this walker's action, or null for an unknown name.
// The names are the table's own and can differ from the object names given in CrearAcciones:
// "Detalle" finds the object "DetalleTecnico", and "Fundar" finds "FundarCampamento". The separate
// gamepad actions for looking, sprinting and crouching aren't listed; the mapping code uses them
// directly.
UInputAction* AMulvoExplorador::AccionPorNombre(std::string_view Nombre) const
{
	using P = std::pair<std::string_view, UInputAction* AMulvoExplorador::*>;
	// Holds pointers to members and not to actions, so a single static table serves every walker.
	// A null member marks the numbered slots, which live in an array.
	static const P Tabla[] = {
		{"Cerrar", &AMulvoExplorador::AccionCerrar}, {"Detalle", &AMulvoExplorador::AccionDetalle}, {"Mover", &AMulvoExplorador::AccionMover},
		{"Mirar", &AMulvoExplorador::AccionMirar}, {"Saltar", &AMulvoExplorador::AccionSaltar}, {"Correr", &AMulvoExplorador::AccionCorrer},
		{"Fundar", &AMulvoExplorador::AccionFundar}, {"CambiarMano", &AMulvoExplorador::AccionCambiarMano},
		{"MenuAcciones", &AMulvoExplorador::AccionMenuAcciones}, {"Carta", &AMulvoExplorador::AccionCarta},
		{"BorrarRuta", &AMulvoExplorador::AccionBorrarRuta}, {"Estado", &AMulvoExplorador::AccionEstado}, {"Mochila", &AMulvoExplorador::AccionMochila},
		{"GuiaVida", &AMulvoExplorador::AccionGuia}, {"Orientar", &AMulvoExplorador::AccionOrientar},
		{"UsarMantener", &AMulvoExplorador::AccionUsarMantener}, {"Agacharse", &AMulvoExplorador::AccionAgacharse},
		{"Soltar", &AMulvoExplorador::AccionSoltar}, {"Lanzar", &AMulvoExplorador::AccionLanzar}, {"Colocar", &AMulvoExplorador::AccionColocar},
		{"RuedaRapida", &AMulvoExplorador::AccionRuedaRapida}, {"Patada", &AMulvoExplorador::AccionPatada},
		{"Hueco1", nullptr}, {"Hueco2", nullptr}, {"Hueco3", nullptr}, {"Hueco4", nullptr},
		{"AyudaControles", &AMulvoExplorador::AccionAyuda}, {"Propiedades", &AMulvoExplorador::AccionPropiedades},
		{"Finca", &AMulvoExplorador::AccionFinca}, {"Trabajo", &AMulvoExplorador::AccionTrabajo},
		{"Ayuntamiento", &AMulvoExplorador::AccionAyuntamiento}, {"Configuracion", &AMulvoExplorador::AccionConfiguracion},
		{"SensibilidadMas", &AMulvoExplorador::AccionSensibilidadMas}, {"SensibilidadMenos", &AMulvoExplorador::AccionSensibilidadMenos},
		{"Llave", &AMulvoExplorador::AccionLlave}, {"FrenoMano", &AMulvoExplorador::AccionFrenoMano}, {"VistaCoche", &AMulvoExplorador::AccionVistaCoche},
		{"Apero", &AMulvoExplorador::AccionApero}, {"Enganche", &AMulvoExplorador::AccionEnganche}, {"Plaza", &AMulvoExplorador::AccionPlaza},
		{"Timon", &AMulvoExplorador::AccionTimon}, {"Gases", &AMulvoExplorador::AccionGases}, {"Compensador", &AMulvoExplorador::AccionCompensador},
		{"FlapsAbajo", &AMulvoExplorador::AccionFlapsAbajo}, {"FlapsArriba", &AMulvoExplorador::AccionFlapsArriba},
		{"Tren", &AMulvoExplorador::AccionTren}, {"Frenos", &AMulvoExplorador::AccionFrenos},
		{"FrenoAparcamiento", &AMulvoExplorador::AccionFrenoAparcamiento}, {"PilotoAutomatico", &AMulvoExplorador::AccionPilotoAutomatico},
		{"CamaraTren", &AMulvoExplorador::AccionCamaraTren}, {"MarchaAtras", &AMulvoExplorador::AccionMarchaAtras},
		{"CambioDeMarchas", &AMulvoExplorador::AccionCambio}, {"Mundo1", &AMulvoExplorador::AccionMundo1}, {"Mundo2", &AMulvoExplorador::AccionMundo2},
		{"Mundo3", &AMulvoExplorador::AccionMundo3}, {"Mundo4", &AMulvoExplorador::AccionMundo4}, {"Mundo5", &AMulvoExplorador::AccionMundo5},
		{"Confirmar", &AMulvoExplorador::AccionConfirmar}, {"Rueda", &AMulvoExplorador::AccionRueda}, {"NavArriba", &AMulvoExplorador::AccionNavArriba},
		{"NavDerecha", &AMulvoExplorador::AccionNavDerecha}, {"NavAbajo", &AMulvoExplorador::AccionNavAbajo},
		{"NavIzquierda", &AMulvoExplorador::AccionNavIzquierda}};
	for (int32 I = 0; I < int32(std::size(Tabla)); ++I)
	{
		if (Tabla[I].first != Nombre) continue;
		if (Tabla[I].second) return this->*Tabla[I].second;
		// The last digit gives the index: for "Hueco3", '3' - '1' = 2. The check below covers a
		// slot array that hasn't been filled yet.
		const int32 Hueco = Nombre.back() - '1';
		return Hueco < AccionesHueco.Num() ? AccionesHueco[Hueco] : nullptr;
	}
	return nullptr;
}

// Taps and holds share one time limit, so the same key can serve two rows: released before the
// limit it counts as a tap, kept down up to it as a hold. Other modes get no trigger and follow
// the key's plain pressed state.
void AMulvoExplorador::AnadirDisparador(UInputMappingContext* Capa, FEnhancedActionKeyMapping& Mapeo, uint8 Modo)
{
	if (Modo == uint8(ModoDeTecla::Tocar))
	{
		UInputTriggerTap* T = NewObject<UInputTriggerTap>(Capa);
		T->TapReleaseTimeThreshold = mulvo::escena::SegundosDeToqueOMantener;
		Mapeo.Triggers.Add(T);
	}
	else if (Modo == uint8(ModoDeTecla::Mantener))
	{
		UInputTriggerHold* T = NewObject<UInputTriggerHold>(Capa);
		T->HoldTimeThreshold = mulvo::escena::SegundosDeToqueOMantener;
		// Fires once per press; without it the hold would fire again on each frame while the key
		// stays down.
		T->bIsOneShot = true;
		Mapeo.Triggers.Add(T);
	}
}

// Flips the sign of the chosen axes. Modifiers run in the order they were added, so bX and bY
// refer to the axes as they stand after earlier modifiers, such as a swap.
void AMulvoExplorador::AnadirNegacion(UInputMappingContext* Capa, FEnhancedActionKeyMapping& Mapeo, bool bX, bool bY)
{
	UInputModifierNegate* N = NewObject<UInputModifierNegate>(Capa);
	N->bX = bX;
	N->bY = bY;
	N->bZ = false;
	Mapeo.Modifiers.Add(N);
}

// Input under Umbral reads as zero and the rest is stretched back to the full range. Along one
// axis with a threshold of 0.2, a push of 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5.
void AMulvoExplorador::AnadirZonaMuerta(UInputMappingContext* Capa, FEnhancedActionKeyMapping& Mapeo, float Umbral)
{
	UInputModifierDeadZone* Z = NewObject<UInputModifierDeadZone>(Capa);
	Z->LowerThreshold = Umbral;
	Z->UpperThreshold = 1.f;
	Mapeo.Modifiers.Add(Z);
}

// A key delivers its value on X. Swapping X and Y moves it to the second axis, so (1, 0) becomes
// (0, 1).
void AMulvoExplorador::AnadirIntercambioDeEjes(UInputMappingContext* Capa, FEnhancedActionKeyMapping& Mapeo)
{
	UInputModifierSwizzleAxis* S = NewObject<UInputModifierSwizzleAxis>(Capa);
	S->Order = EInputAxisSwizzle::YXZ;
	Mapeo.Modifiers.Add(S);
}

// Maps two opposite keys to one axis of an action: X as it comes, Y with bIntercambiar. On
// AccionMover, W gives (1, 0) and S gives (-1, 0); with the swap, D gives (0, 1) and A gives (0,
// -1).
void AMulvoExplorador::MapearParDeTeclas(UInputMappingContext* Capa, const UInputAction* Accion, const char* Positiva, const char* Negativa, bool bIntercambiar)
{
	FEnhancedActionKeyMapping& P = Capa->MapKey(Accion, FKey(Positiva));
	if (bIntercambiar) AnadirIntercambioDeEjes(Capa, P);
	// The first mapping is finished before this call. MapKey adds to the context's list, which may
	// move its entries, so P must not be used from here on.
	FEnhancedActionKeyMapping& N = Capa->MapKey(Accion, FKey(Negativa));
	if (bIntercambiar) AnadirIntercambioDeEjes(Capa, N);
	// Negating both axes works with or without the swap, because the unused axis is zero.
	AnadirNegacion(Capa, N, true, true);
}

void AMulvoExplorador::MapearTeclaDeEje(UInputMappingContext* Capa, const UInputAction* Accion, std::string_view Tecla, bool bNegar)
{
	// An empty key name means an unbound slot, and a null action an unknown name; both are skipped
	// without a mapping.
	if (!Accion || Tecla.empty()) return;
	FEnhancedActionKeyMapping& M = Capa->MapKey(Accion, TeclaDeNombre(Tecla));
	// These actions have a single axis, so only X needs its sign changed.
	if (bNegar) AnadirNegacion(Capa, M, true, false);
}

void AMulvoExplorador::MapearEjes(const ControlDeAccion& Fila, UInputMappingContext* C, float Z)
{
	const std::string_view Id = Fila.Definicion->Id;
	// The dead zone goes in before the swap. The returned reference lets the caller add further
	// modifiers, but only until the next MapKey on this context.
	auto Palo = [&](const UInputAction* A, const char* Tecla, bool bIntercambiar) -> FEnhancedActionKeyMapping& {
		FEnhancedActionKeyMapping& M = C->MapKey(A, FKey(Tecla));
		AnadirZonaMuerta(C, M, Z);
		if (bIntercambiar) AnadirIntercambioDeEjes(C, M);
		return M;
	};
	if (Id == "mover" || Id == "carta_mover" || Id == "palanca")
	{
		MapearParDeTeclas(C, AccionMover, "W", "S", false);
		MapearParDeTeclas(C, AccionMover, "D", "A", true);
		// A stick reports right on X and up on Y, the reverse of AccionMover, hence the swap:
		// pushed fully up, (0, 1) becomes (1, 0), the same as W.
		Palo(AccionMover, "Gamepad_Left2D", true);
	}
	else if (Id == "mover_flechas" || Id == "palanca_flechas")
	{
		MapearParDeTeclas(C, AccionMover, "Up", "Down", false);
		MapearParDeTeclas(C, AccionMover, "Right", "Left", true);
	}
	else if (Id == "mirar")
	{
		// The vertical axis is negated for both mouse and stick, so they agree on direction. The
		// mouse gets no dead zone, which would swallow small movements.
		AnadirNegacion(C, C->MapKey(AccionMirar, FKey("Mouse2D")), false, true);
		AnadirNegacion(C, Palo(AccionMirarMando, "Gamepad_Right2D", false), false, true);
	}
	else if (Id == "gas" || Id == "freno")
	{
		for (const std::string& T : Fila.Teclas)
		{
			if (T.empty()) continue;
			FEnhancedActionKeyMapping& M = C->MapKey(AccionMover, TeclaDeNombre(T));
			// Both pedals share the forward axis: a gas key gives +1 on X and a brake key -1.
			if (Id == "freno") AnadirNegacion(C, M, true, false);
		}
	}
	else if (Id == "volante")
	{
		MapearParDeTeclas(C, AccionMover, "D", "A", true);
		MapearParDeTeclas(C, AccionMover, "Right", "Left", true);
		// Only the stick's horizontal axis steers.
		FEnhancedActionKeyMapping& M = Palo(AccionMover, "Gamepad_Left2D", true);
		UInputModifierScalar* S = NewObject<UInputModifierScalar>(C);
		// Comes after the swap, when X holds the stick's vertical part. Leaving the dead zone
		// aside, 0.5 right and 0.8 up is swapped to (0.8, 0.5) and scaled to (0, 0.5). Placed
		// before the swap, it would remove the steering instead.
		S->Scalar = FVector(0, 1, 1);
		M.Modifiers.Add(S);
	}
	else if (Id == "timon" || Id == "gases" || Id == "compensador")
	{
		const UInputAction* A = AccionPorNombre(Fila.Definicion->NombreDeAccion);
		const bool bTimon = Id == "timon";
		// The player's keys and the fixed keys pull in opposite directions, and the sign is
		// reversed for the rudder: there the player's keys give -1 and the fixed ones +1, while
		// for throttle and trim the player's keys give +1 and the fixed ones -1.
		MapearTeclaDeEje(C, A, Fila.Teclas[0], bTimon);
		MapearTeclaDeEje(C, A, Fila.Teclas[2], bTimon);
		MapearTeclaDeEje(C, A, Fila.Definicion->TeclasFijas[0], !bTimon);
		MapearTeclaDeEje(C, A, Fila.Definicion->TeclasFijas[1], !bTimon);
	}
	else if (Id == "carta_acercar")
	{
		C->MapKey(AccionRueda, FKey("MouseWheelAxis"));
		FEnhancedActionKeyMapping& Derecho = C->MapKey(AccionRueda, FKey("Gamepad_RightTriggerAxis"));
		// The Pressed trigger makes one pull of the gamepad trigger count as one step; without it,
		// the action would keep firing while it is held. The left one is negated, so it steps the
		// other way.
		Derecho.Triggers.Add(NewObject<UInputTriggerPressed>(C));
		FEnhancedActionKeyMapping& Izquierdo = C->MapKey(AccionRueda, FKey("Gamepad_LeftTriggerAxis"));
		AnadirNegacion(C, Izquierdo, true, false);
		Izquierdo.Triggers.Add(NewObject<UInputTriggerPressed>(C));
	}
	// Any other axis row ("salto_cuerpo") maps nothing: the walking keys of layer 1 stay live.
}

// Rebuilds the contents of all the layers from a controls table. It can be called again after a
// rebinding: the context objects stay the same, so layers already given to the player remain in
// place and only their keys change.
void AMulvoExplorador::AplicarControles(const TablaDeControles& Tabla)
{
	// Does nothing until CrearAcciones has made the full set of layers.
	if (Capas.Num() != mulvo::escena::NumeroDeCapas) return;
	// Clears old keys first; otherwise a changed binding would work alongside its former key.
	for (UInputMappingContext* C : Capas) C->UnmapAll();
	for (const ControlDeAccion& Fila : Tabla.Acciones)
	{
		const DefinicionDeAccion* D = Fila.Definicion;
		// Rows with no definition or a layer outside the array are ignored, which also protects
		// the index below.
		if (!D || D->Capa >= Capas.Num()) continue;
		UInputMappingContext* C = Capas[D->Capa];
		if (D->Modo == uint8(ModoDeTecla::DeEje))
		{
			MapearEjes(Fila, C, Tabla.ZonaMuerta);
			continue;
		}
		// These two rows always take the keys One to Five for the five numbered actions; the row's
		// own keys aren't read and no tap or hold trigger is added.
		if (D->Id == "marchas" || D->Id == "carta_capas")
		{
			const char* Numeros[] = {"One", "Two", "Three", "Four", "Five"};
			UInputAction* Mundo[] = {AccionMundo1, AccionMundo2, AccionMundo3, AccionMundo4, AccionMundo5};
			for (int32 I = 0; I < 5; ++I) C->MapKey(Mundo[I], FKey(Numeros[I]));
			continue;
		}
		UInputAction* A = AccionPorNombre(D->NombreDeAccion);
		if (!A) continue;
		auto Mapear = [&](const UInputAction* Accion, std::string_view Tecla) {
			if (Tecla.empty()) return;
			AnadirDisparador(C, C->MapKey(Accion, TeclaDeNombre(Tecla)), D->Modo);
		};
		Mapear(A, Fila.Teclas[0]);
		Mapear(A, Fila.Teclas[1]);
		// Slot 2 goes to a separate action when the row has MandoAparte. Only "agacharse" has its
		// own case; another row with that flag lands on AccionCorrerMando, so a new one needs a
		// case here.
		Mapear(D->MandoAparte ? (D->Id == "agacharse" ? AccionAgacharseMando : AccionCorrerMando) : A, Fila.Teclas[2]);
		for (std::string_view K : D->TeclasFijas) Mapear(A, K);
	}
	// Layers already active don't pick up the new keys until the player's mappings are rebuilt.
	// With no player there is nothing to refresh.
	if (UEnhancedInputLocalPlayerSubsystem* E = EntradaDe(GetController())) E->RequestRebuildControlMappings();
}

// Makes the active layers match a bit mask, touching only those that differ. Going from 3 (layers
// 0 and 1) to 1 removes layer 1 and leaves layer 0 in place.
void AMulvoExplorador::CambiarCapaDeControles(uint8 Mascara)
{
	if (Mascara == CapasActivas || Capas.Num() != mulvo::escena::NumeroDeCapas) return;
	UEnhancedInputLocalPlayerSubsystem* E = EntradaDe(GetController());
	// Returns before CapasActivas changes, so the same mask can be asked for again once there is a
	// player.
	if (!E) return;
	for (int32 I = 0; I < mulvo::escena::NumeroDeCapas; ++I)
	{
		const bool bAhora = (Mascara >> I) & 1, bAntes = (CapasActivas >> I) & 1;
		if (bAhora && !bAntes) E->AddMappingContext(Capas[I], mulvo::escena::PrioridadDeCapa[I]);
		else if (!bAhora && bAntes) E->RemoveMappingContext(Capas[I]);
	}
	CapasActivas = Mascara;
}

// Removes each layer whatever CapasActivas says, and leaves that mask as it was. It finds the
// player through the current controller, so it must run while the walker still has one.
void AMulvoExplorador::QuitarCapasDelJugador()
{
	if (UEnhancedInputLocalPlayerSubsystem* E = EntradaDe(GetController()))
		for (UInputMappingContext* C : Capas) E->RemoveMappingContext(C);
}

void AMulvoExplorador::NotifyControllerChanged()
{
	ACharacter::NotifyControllerChanged();
	// Made once and kept for later controllers, so the actions aren't replaced when the walker
	// changes hands.
	if (Capas.IsEmpty()) CrearControles();
	// The new player starts without this walker's layers (the same player taking him again too).
	QuitarCapasDelJugador();
	// Has to match the removal above. If the mask still said 3, CambiarCapaDeControles(3) would
	// see no change and return, leaving the player without controls.
	CapasActivas = 0;
	if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(GetController()))
	{
		// The player's own table is applied before the layers go in, so they start with the right
		// keys. Mask 3 turns on layers 0 and 1, and the controller is told last, when the input is
		// ready. A plain APlayerController has no such table and gets the same layers with the
		// keys they already hold.
		AplicarControles(PC->TablaDeControles);
		CambiarCapaDeControles(3);
		PC->AlTomarElExplorador();
	}
	else if (Cast<APlayerController>(GetController()))
		CambiarCapaDeControles(3);
}

void AMulvoExplorador::UnPossessed()
{
	// The player left behind keeps none of this walker's layers.
	QuitarCapasDelJugador();
	// Must come after the removal, because the base call drops the controller through which the
	// layers are found.
	ACharacter::UnPossessed();
}
