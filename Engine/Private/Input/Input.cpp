/*
 * Turns key values into trigger states and reshaped vectors, and edits the key mappings of a
 * context. What a trigger must remember between evaluations (whether it was actuated, how long it
 * was held, whether it has fired) lives in the FEstadoDeDisparador passed in, so each trigger
 * needs the same state back every time. Modifiers remember nothing: each maps one vector to
 * another.
 */
#include "Input/InputAction.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_MULVO_CLASS(UInputAction, "InputAction")
IMPLEMENT_MULVO_CLASS(UInputMappingContext, "InputMappingContext")
IMPLEMENT_MULVO_CLASS(UInputTrigger, "InputTrigger")
IMPLEMENT_MULVO_CLASS(UInputTriggerPressed, "InputTriggerPressed")
IMPLEMENT_MULVO_CLASS(UInputTriggerTap, "InputTriggerTap")
IMPLEMENT_MULVO_CLASS(UInputTriggerHold, "InputTriggerHold")
IMPLEMENT_MULVO_CLASS(UInputModifier, "InputModifier")
IMPLEMENT_MULVO_CLASS(UInputModifierNegate, "InputModifierNegate")
IMPLEMENT_MULVO_CLASS(UInputModifierSwizzleAxis, "InputModifierSwizzleAxis")
IMPLEMENT_MULVO_CLASS(UInputModifierDeadZone, "InputModifierDeadZone")
IMPLEMENT_MULVO_CLASS(UInputModifierScalar, "InputModifierScalar")

FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Accion, FKey Tecla)
{
	++VersionDeMapeos;
	FEnhancedActionKeyMapping M;
	M.Action = Accion;
	M.Key = Tecla;
	// The reference points into Mappings, so add triggers and modifiers through it before the next
	// MapKey or UnmapAll, which may move or drop the element.
	return Mappings.Emplace_GetRef(std::move(M));
}

void UInputMappingContext::UnmapAll()
{
	++VersionDeMapeos;
	// The triggers and modifiers made for these mappings would otherwise pile up under the context.
	TArray<UObject*> Propios;
	for (const FEnhancedActionKeyMapping& M : Mappings)
	{
		// Two mappings may share one trigger. AddUnique keeps it once, since LiberarHijo reads the
		// object's outer and must not get one already deleted.
		for (UObject* T : M.Triggers)
			if (T && T->GetOuter() == this) Propios.AddUnique(T);
		for (UObject* Mo : M.Modifiers)
			if (Mo && Mo->GetOuter() == this) Propios.AddUnique(Mo);
	}
	// The mappings go before the objects, so none is left pointing at a deleted trigger or
	// modifier.
	Mappings.Reset();
	for (UObject* O : Propios) LiberarHijo(O);
}

// Without a trigger of its own a mapping fires while it has any value.
ETriggerState UInputTrigger::Actualizar(FEstadoDeDisparador& Estado, const FInputActionValue& Valor, float Dt) const
{
	(void)Dt;
	Estado.bActuado = Valor.Activa();
	return Estado.bActuado ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerPressed::Actualizar(FEstadoDeDisparador& Estado, const FInputActionValue& Valor, float Dt) const
{
	(void)Dt;
	// The old state is read before it is overwritten, so only the rise fires: off, on, on, off, on
	// gives Triggered at the second and fifth evaluations.
	const bool bAntes = Estado.bActuado;
	Estado.bActuado = EstaActuado(Valor);
	return Estado.bActuado && !bAntes ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerTap::Actualizar(FEstadoDeDisparador& Estado, const FInputActionValue& Valor, float Dt) const
{
	const float Antes = Estado.Mantenido;
	Estado.bActuado = EstaActuado(Valor);
	if (!Estado.bActuado)
	{
		// Clearing the time makes a release count once: at the next idle evaluation Antes is 0.
		// With a threshold of 0.2, a release after 0.1 fires and one after 0.25 does not.
		Estado.Mantenido = 0.f;
		return Antes > 0.f && Antes < TapReleaseTimeThreshold ? ETriggerState::Triggered : ETriggerState::None;
	}
	Estado.Mantenido += Dt;
	// A press evaluated with no time passing still counts as a moment held, so its release is a tap.
	if (Estado.Mantenido <= 0.f) Estado.Mantenido = 1e-6f;
	// The same tolerance as the hold, so a key held exactly as long as both thresholds is a hold only.
	return Estado.Mantenido + 1e-5f >= TapReleaseTimeThreshold ? ETriggerState::None : ETriggerState::Ongoing;
}

ETriggerState UInputTriggerHold::Actualizar(FEstadoDeDisparador& Estado, const FInputActionValue& Valor, float Dt) const
{
	Estado.bActuado = EstaActuado(Valor);
	if (!Estado.bActuado)
	{
		Estado.Mantenido = 0.f;
		// Letting go rearms a one-shot hold.
		Estado.bDisparado = false;
		return ETriggerState::None;
	}
	Estado.Mantenido += Dt;
	// The tolerance absorbs the rounding of summed frame times. After this point a one-shot hold
	// fires once and then gives None, while a repeating one fires at every evaluation.
	if (Estado.Mantenido + 1e-5f >= HoldTimeThreshold)
	{
		const bool bPrimera = !Estado.bDisparado;
		Estado.bDisparado = true;
		return bPrimera || !bIsOneShot ? ETriggerState::Triggered : ETriggerState::None;
	}
	return ETriggerState::Ongoing;
}

FVector UInputModifierNegate::Modificar(const FVector& V, EInputActionValueType) const
{
	return {bX ? -V.X : V.X, bY ? -V.Y : V.Y, bZ ? -V.Z : V.Z};
}

FVector UInputModifierSwizzleAxis::Modificar(const FVector& V, EInputActionValueType) const
{
	// The letters name the source of the new X, Y and Z: YZX turns (1, 2, 3) into (2, 3, 1).
	switch (Order)
	{
	case EInputAxisSwizzle::YXZ: return {V.Y, V.X, V.Z};
	case EInputAxisSwizzle::ZYX: return {V.Z, V.Y, V.X};
	case EInputAxisSwizzle::XZY: return {V.X, V.Z, V.Y};
	case EInputAxisSwizzle::YZX: return {V.Y, V.Z, V.X};
	case EInputAxisSwizzle::ZXY: return {V.Z, V.X, V.Y};
	}
	return V;
}

FVector UInputModifierDeadZone::Modificar(const FVector& V, EInputActionValueType) const
{
	// Alto stays above Bajo, so the division below never meets a zero range. With thresholds 0.2
	// and 1.0, a magnitude of 0.6 becomes 0.5.
	const double Bajo = LowerThreshold, Alto = std::max(double(UpperThreshold), Bajo + 1e-6);
	auto Escala = [&](double M) { return std::clamp((M - Bajo) / (Alto - Bajo), 0.0, 1.0); };
	if (Type == EDeadZoneType::Axial)
	{
		auto Eje = [&](double C) { return std::copysign(Escala(std::abs(C)), C); };
		return {Eje(V.X), Eje(V.Y), Eje(V.Z)};
	}
	const double M = V.Size();
	// The zero check matters when the lower threshold is negative, as M divides below.
	if (M <= Bajo || M <= 0.0) return FVector();
	// Only the length changes: with 0.2 and 1.0, (0.36, 0.48, 0) becomes (0.3, 0.4, 0).
	return V * (Escala(M) / M);
}
