/*
 * Turns key and axis values into action events for the bound handlers. FijarTecla and FijarEje
 * store raw values between frames; Evaluar then runs them through the mappings, merges the results
 * per action, compares each action's state with its previous one and calls the handlers that
 * match. The mappings are a flat list built from the added contexts by priority, and changes to
 * contexts only mark it dirty, so they take effect at the next Evaluar.
 */
#include "Input/EnhancedInputSubsystem.h"

#include <algorithm>
#include <set>

IMPLEMENT_MULVO_CLASS(UInputComponent, "InputComponent")
IMPLEMENT_MULVO_CLASS(UEnhancedInputComponent, "EnhancedInputComponent")
IMPLEMENT_MULVO_CLASS(ULocalPlayer, "LocalPlayer")
IMPLEMENT_MULVO_CLASS(UEnhancedInputLocalPlayerSubsystem, "EnhancedInputLocalPlayerSubsystem")

FEnhancedInputActionEventBinding& UEnhancedInputComponent::Enlazar(const UInputAction* Accion, ETriggerEvent Evento,
                                                                   std::function<void(const FInputActionValue&)> F)
{
	return Enlaces.Emplace_GetRef(FEnhancedInputActionEventBinding{Accion, Evento, std::move(F)});
}

ULocalPlayer::ULocalPlayer() { Entrada = NewObject<UEnhancedInputLocalPlayerSubsystem>(this, "EnhancedInput"); }
ULocalPlayer::~ULocalPlayer() = default;

// A context as added to this player. Contextos holds these by unique_ptr, so the address in
// FMapeoVivo::Origen stays good when the list grows.
struct UEnhancedInputLocalPlayerSubsystem::FContextoVivo
{
	TWeakObjectPtr<UInputMappingContext> Contexto;
	int32 Prioridad = 0;
	uint64 Orden = 0;
	// The context's version when the mappings were last built; HaCambiado compares it to notice
	// edits.
	uint64 Version = 0;
	std::set<FName> Ignoradas; // held when it was added: ignored until released
};

// One key bound to one action, with the trigger state it carries from frame to frame. Origen can
// dangle after a context is removed, but only until the rebuild at the head of Evaluar.
struct UEnhancedInputLocalPlayerSubsystem::FMapeoVivo
{
	const UInputAction* Accion = nullptr;
	FName Tecla;
	const FContextoVivo* Origen = nullptr;
	TArray<const UInputTrigger*> Disparadores;
	TArray<const UInputModifier*> Modificadores;
	FEstadoDeDisparador Estado;
};

// What is remembered of an action between frames; the previous state is what EventoDe needs to
// tell a press from a hold.
struct UEnhancedInputLocalPlayerSubsystem::FEstadoDeAccion
{
	ETriggerState Estado = ETriggerState::None;
	FInputActionValue Valor;
	// Kept from the action, which may be gone by the time its state is looked at again.
	EInputActionValueType Tipo = EInputActionValueType::Boolean;
	bool bEnPausa = false;
};

UEnhancedInputLocalPlayerSubsystem::UEnhancedInputLocalPlayerSubsystem() = default;
UEnhancedInputLocalPlayerSubsystem::~UEnhancedInputLocalPlayerSubsystem() = default;

void UEnhancedInputLocalPlayerSubsystem::AddMappingContext(const UInputMappingContext* Contexto, int32 Prioridad, const FModifyContextOptions& Opciones)
{
	if (!Contexto) return;
	// A context is listed once: adding it again gives it the new priority and a later order.
	RemoveMappingContext(Contexto);
	auto C = std::make_unique<FContextoVivo>();
	C->Contexto = Contexto;
	C->Prioridad = Prioridad;
	C->Orden = ++Orden;
	if (Opciones.bIgnoreAllPressedKeysUntilRelease)
		for (const auto& [Tecla, V] : Teclas)
			if (V.SizeSquared() > 0.0) C->Ignoradas.insert(Tecla);
	Contextos.push_back(std::move(C));
	bSucio = true;
}

void UEnhancedInputLocalPlayerSubsystem::RemoveMappingContext(const UInputMappingContext* Contexto, const FModifyContextOptions&)
{
	const size_t Antes = Contextos.size();
	// Destroyed contexts are swept out on the same pass, and they too make the mappings dirty.
	std::erase_if(Contextos, [&](const std::unique_ptr<FContextoVivo>& C) { return C->Contexto.Get() == Contexto || !C->Contexto.IsValid(); });
	if (Contextos.size() != Antes) bSucio = true;
}

void UEnhancedInputLocalPlayerSubsystem::ClearAllMappings()
{
	Contextos.clear();
	bSucio = true;
}

bool UEnhancedInputLocalPlayerSubsystem::HasMappingContext(const UInputMappingContext* Contexto) const
{
	for (const auto& C : Contextos)
		if (Contexto && C->Contexto.Get() == Contexto) return true;
	return false;
}

void UEnhancedInputLocalPlayerSubsystem::RequestRebuildControlMappings(const FModifyContextOptions&) { bSucio = true; }

void UEnhancedInputLocalPlayerSubsystem::FijarTecla(FKey Tecla, bool bPulsada)
{
	if (!Tecla.IsValid()) return;
	if (bPulsada) Teclas[Tecla.GetFName()] = FVector(1, 0, 0);
	else Teclas.erase(Tecla.GetFName());
	// The key no longer counts as mouse movement, so Evaluar will not wipe its value at the end of
	// the frame.
	EjesDeRaton.erase(Tecla.GetFName());
}

void UEnhancedInputLocalPlayerSubsystem::FijarEje(FKey Tecla, const FVector& Valor)
{
	if (!Tecla.IsValid()) return;
	FVector V = Valor;
	// Mouse movement reported several times in a frame adds up.
	if (Tecla.IsMouseAxis())
	{
		// The first report of a frame replaces the old value and later ones add to it: 3 and then
		// 2 give 5. The mark stays even if the sum returns to zero.
		if (EjesDeRaton.count(Tecla.GetFName())) V += ValorDeTecla(Tecla);
		EjesDeRaton[Tecla.GetFName()] = true;
	}
	if (V.SizeSquared() > 0.0) Teclas[Tecla.GetFName()] = V;
	else Teclas.erase(Tecla.GetFName());
}

FVector UEnhancedInputLocalPlayerSubsystem::ValorDeTecla(FKey Tecla) const
{
	auto It = Teclas.find(Tecla.GetFName());
	return It == Teclas.end() ? FVector() : It->second;
}

bool UEnhancedInputLocalPlayerSubsystem::HaCambiado() const
{
	for (const auto& C : Contextos)
	{
		const UInputMappingContext* M = C->Contexto.Get();
		if (!M || M->Version() != C->Version) return true;
	}
	return false;
}

void UEnhancedInputLocalPlayerSubsystem::Reconstruir()
{
	// A context that has been destroyed drops out.
	std::erase_if(Contextos, [](const std::unique_ptr<FContextoVivo>& C) { return !C->Contexto.IsValid(); });
	std::vector<const FContextoVivo*> PorPrioridad;
	for (const auto& C : Contextos) PorPrioridad.push_back(C.get());
	// Highest priority first and, at equal priority, the context added earlier.
	std::stable_sort(PorPrioridad.begin(), PorPrioridad.end(), [](const FContextoVivo* A, const FContextoVivo* B) {
		return A->Prioridad != B->Prioridad ? A->Prioridad > B->Prioridad : A->Orden < B->Orden;
	});
	// Trigger state carries over for the mappings that stay, so a rebuild mid-press does not restart a hold.
	std::vector<FMapeoVivo> Antiguos = std::move(Mapeos);
	Mapeos.clear();
	std::set<FName> Tomadas; // keys of higher-priority contexts
	for (const FContextoVivo* C : PorPrioridad)
	{
		const_cast<FContextoVivo*>(C)->Version = C->Contexto.Get()->Version();
		std::set<FName> DeEste;
		for (const FEnhancedActionKeyMapping& M : C->Contexto.Get()->GetMappings())
		{
			if (!M.Action || !M.Key.IsValid() || Tomadas.count(M.Key.GetFName())) continue;
			FMapeoVivo V;
			V.Accion = M.Action;
			V.Tecla = M.Key.GetFName();
			V.Origen = C;
			for (UInputTrigger* T : M.Triggers)
				if (T) V.Disparadores.Add(T);
			for (UInputModifier* Mo : M.Modifiers)
				if (Mo) V.Modificadores.Add(Mo);
			// State is kept only if the action, key, context and trigger objects all match; a
			// mapping with other triggers starts anew.
			for (const FMapeoVivo& A : Antiguos)
				if (A.Accion == V.Accion && A.Tecla == V.Tecla && A.Origen == V.Origen && A.Disparadores == V.Disparadores)
				{
					V.Estado = A.Estado;
					break;
				}
			if (M.Action->bConsumeInput) DeEste.insert(V.Tecla);
			Mapeos.push_back(std::move(V));
		}
		// Taken keys are added after the whole context is read, so one key can drive several
		// actions within a context while the contexts that follow lose it.
		Tomadas.insert(DeEste.begin(), DeEste.end());
	}
	bSucio = false;
}

namespace
{
	// Drops what the action's type cannot hold: (0, 0.5, 0) becomes (1, 0, 0) as Boolean but zero
	// as Axis1D, which keeps only X.
	FVector AjustarAlTipo(const FVector& V, EInputActionValueType Tipo)
	{
		switch (Tipo)
		{
		case EInputActionValueType::Boolean: return FVector(V.SizeSquared() > 0.0 ? 1.0 : 0.0, 0, 0);
		case EInputActionValueType::Axis1D: return FVector(V.X, 0, 0);
		case EInputActionValueType::Axis2D: return FVector(V.X, V.Y, 0);
		case EInputActionValueType::Axis3D: return V;
		}
		return V;
	}

	// Names the change between two frames. A tap on a mapping without triggers goes None,
	// Triggered, None and yields Started with Triggered, then Completed; letting go while still
	// Ongoing yields Canceled.
	ETriggerEvent EventoDe(ETriggerState Antes, ETriggerState Ahora, bool& bTambienDisparo)
	{
		bTambienDisparo = false;
		using S = ETriggerState;
		if (Antes == S::None && Ahora == S::Ongoing) return ETriggerEvent::Started;
		// Two events fall in one frame here; the flag has the caller send Triggered right after
		// Started.
		if (Antes == S::None && Ahora == S::Triggered) { bTambienDisparo = true; return ETriggerEvent::Started; }
		if (Ahora == S::Triggered) return ETriggerEvent::Triggered;
		if (Antes == S::Ongoing && Ahora == S::Ongoing) return ETriggerEvent::Ongoing;
		if (Antes == S::Triggered && Ahora == S::Ongoing) return ETriggerEvent::Ongoing;
		if (Antes == S::Triggered && Ahora == S::None) return ETriggerEvent::Completed;
		if (Antes == S::Ongoing && Ahora == S::None) return ETriggerEvent::Canceled;
		return ETriggerEvent::None;
	}
}

void UEnhancedInputLocalPlayerSubsystem::Evaluar(float Dt, bool bPausado, const TArray<UEnhancedInputComponent*>& Componentes)
{
	// Must come before any mapping is read, since Origen may point to a context already removed.
	if (bSucio || HaCambiado()) Reconstruir();
	// Released keys reach the contexts that were ignoring them from now on.
	for (const auto& C : Contextos)
		std::erase_if(C->Ignoradas, [&](FName T) { return !Teclas.count(T); });

	struct FSuma
	{
		FVector Valor;
		ETriggerState Estado = ETriggerState::None;
		bool bConMapeo = false;
	};
	std::map<const UInputAction*, FSuma> Ahora;
	for (FMapeoVivo& M : Mapeos)
	{
		// A skipped action keeps its state through the pause. If its key is released meanwhile,
		// Completed arrives on the first evaluation after the pause.
		if (bPausado && !M.Accion->bTriggerWhenPaused) continue;
		FSuma& S = Ahora[M.Accion];
		if (!S.bConMapeo)
		{
			FEstadoDeAccion& A = Acciones[M.Accion];
			A.Tipo = M.Accion->ValueType;
			A.bEnPausa = M.Accion->bTriggerWhenPaused;
		}
		S.bConMapeo = true;
		FVector V;
		// A key its context still ignores reads as zero, as if it were not pressed.
		if (!M.Origen->Ignoradas.count(M.Tecla))
			if (auto It = Teclas.find(M.Tecla); It != Teclas.end()) V = It->second;
		// Each modifier works on the result of the one before, so their order matters. They run
		// for keys at rest too.
		for (const UInputModifier* Mo : M.Modificadores) V = Mo->Modificar(V, M.Accion->ValueType);
		const FInputActionValue Valor(M.Accion->ValueType, V);
		ETriggerState E = ETriggerState::None;
		if (M.Disparadores.IsEmpty())
		{
			// Without triggers, the action fires for as long as its value is large enough; both
			// sides are squared to spare a root.
			M.Estado.bActuado = V.SizeSquared() >= UE_KINDA_SMALL_NUMBER * UE_KINDA_SMALL_NUMBER;
			E = M.Estado.bActuado ? ETriggerState::Triggered : ETriggerState::None;
		}
		else
			for (const UInputTrigger* T : M.Disparadores) E = std::max(E, T->Actualizar(M.Estado, Valor, Dt));
		// Values of several keys: each axis takes the one of largest size.
		for (int32 I = 0; I < 3; ++I)
			if (std::abs(V[I]) > std::abs(S.Valor[I])) S.Valor[I] = V[I];
		// The highest state among the mappings wins, which relies on the order of the values in
		// ETriggerState.
		S.Estado = std::max(S.Estado, E);
	}
	// Actions that lost every mapping stop as if released.
	for (auto& [Accion, Estado] : Acciones)
		if (!Ahora.count(Accion) && Estado.Estado != ETriggerState::None && !(bPausado && !Estado.bEnPausa)) Ahora[Accion];

	struct FEvento
	{
		const UInputAction* Accion;
		ETriggerEvent Evento;
		FInputActionValue Valor;
	};
	// Events are gathered first and sent once all states are stored, so a handler that asks for an
	// action's value gets this frame's, and one that changes contexts or keys disturbs no loop
	// above.
	TArray<FEvento> Eventos;
	for (auto& [Accion, S] : Ahora)
	{
		FEstadoDeAccion& A = Acciones[Accion];
		bool bTambien = false;
		const ETriggerEvent Ev = EventoDe(A.Estado, S.Estado, bTambien);
		A.Estado = S.Estado;
		// Uses the stored type, not the action's own, as an action without mappings may no longer
		// exist.
		A.Valor = FInputActionValue(A.Tipo, AjustarAlTipo(S.Valor, A.Tipo));
		if (Ev != ETriggerEvent::None) Eventos.Add({Accion, Ev, A.Valor});
		if (bTambien) Eventos.Add({Accion, ETriggerEvent::Triggered, A.Valor});
	}
	// Actions no longer mapped and at rest are forgotten (their objects may be gone).
	std::erase_if(Acciones, [&](const auto& P) { return P.second.Estado == ETriggerState::None && !Ahora.count(P.first); });
	// Mouse movement is reported per frame.
	for (const auto& [Tecla, b] : EjesDeRaton) Teclas.erase(Tecla);
	EjesDeRaton.clear();

	// Handlers run in the order they were bound, whatever order the actions fired in.
	for (UEnhancedInputComponent* C : Componentes)
	{
		if (!C) continue;
		// By index: a handler may change the bindings.
		for (size_t I = 0; I < C->GetActionEventBindings().size(); ++I)
			for (const FEvento& Ev : Eventos)
			{
				// Checked again for each event, because the previous handler may have shortened
				// the list.
				if (I >= C->GetActionEventBindings().size()) break;
				const FEnhancedInputActionEventBinding& E = C->GetActionEventBindings()[I];
				if (Ev.Accion != E.Accion || Ev.Evento != E.Evento || !E.Manejador) continue;
				const auto Manejador = E.Manejador; // the call may rebind
				Manejador(Ev.Valor);
			}
	}
}

FInputActionValue UEnhancedInputLocalPlayerSubsystem::ValorDeAccion(const UInputAction* Accion) const
{
	// Gives the value from the last Evaluar, not the current keys; an action that is not being
	// tracked gives a default value.
	auto It = Acciones.find(Accion);
	return It == Acciones.end() ? FInputActionValue() : It->second.Valor;
}

ETriggerState UEnhancedInputLocalPlayerSubsystem::EstadoDeAccion(const UInputAction* Accion) const
{
	auto It = Acciones.find(Accion);
	return It == Acciones.end() ? ETriggerState::None : It->second.Estado;
}
