#pragma once
// The pawn's input component: which handler each action event calls.
#include "Input/InputAction.h"

#include <functional>

// Started on the first frame an action is actuated, Triggered each frame its triggers fire,
// Completed when it stops after firing, Canceled when it stops without firing.
enum class ETriggerEvent : uint8 { None, Started, Ongoing, Triggered, Completed, Canceled };

class UInputComponent : public UObject
{
	MULVO_CLASS(UInputComponent, UObject)
};

struct FEnhancedInputActionEventBinding
{
	const UInputAction* Accion = nullptr;
	ETriggerEvent Evento = ETriggerEvent::None;
	std::function<void(const FInputActionValue&)> Manejador;
};

class UEnhancedInputComponent : public UInputComponent
{
	MULVO_CLASS(UEnhancedInputComponent, UInputComponent)
public:
	template <typename T> FEnhancedInputActionEventBinding& BindAction(const UInputAction* Accion, ETriggerEvent Evento, T* Objeto, void (T::*Metodo)())
	{
		return Enlazar(Accion, Evento, [Objeto, Metodo](const FInputActionValue&) { (Objeto->*Metodo)(); });
	}
	template <typename T>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Accion, ETriggerEvent Evento, T* Objeto, void (T::*Metodo)(const FInputActionValue&))
	{
		return Enlazar(Accion, Evento, [Objeto, Metodo](const FInputActionValue& V) { (Objeto->*Metodo)(V); });
	}
	FEnhancedInputActionEventBinding& Enlazar(const UInputAction* Accion, ETriggerEvent Evento, std::function<void(const FInputActionValue&)> F);
	const TArray<FEnhancedInputActionEventBinding>& GetActionEventBindings() const { return Enlaces; }
	void ClearActionEventBindings() { Enlaces.Reset(); }

private:
	TArray<FEnhancedInputActionEventBinding> Enlaces;
};
