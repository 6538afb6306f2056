#pragma once
// The local player and its enhanced input: the live mapping contexts by priority, the keys
// held, and the evaluation that turns them into action events.
#include "Input/EnhancedInputComponent.h"

#include <map>
#include <memory>
#include <vector>

class UEnhancedInputLocalPlayerSubsystem;

struct FModifyContextOptions
{
	// Keys already held when the context is added reach it only after their release.
	bool bIgnoreAllPressedKeysUntilRelease = true;
	bool bForceImmediately = false;
};

class ULocalPlayer : public UObject
{
	MULVO_CLASS(ULocalPlayer, UObject)
public:
	ULocalPlayer();
	~ULocalPlayer() override;
	template <typename T> static T* GetSubsystem(const ULocalPlayer* Jugador);
	UEnhancedInputLocalPlayerSubsystem* GetEnhancedInput() const { return Entrada; }

private:
	UEnhancedInputLocalPlayerSubsystem* Entrada = nullptr;
};

class UEnhancedInputLocalPlayerSubsystem : public UObject
{
	MULVO_CLASS(UEnhancedInputLocalPlayerSubsystem, UObject)
public:
	UEnhancedInputLocalPlayerSubsystem();
	~UEnhancedInputLocalPlayerSubsystem() override;

	void AddMappingContext(const UInputMappingContext* Contexto, int32 Prioridad, const FModifyContextOptions& Opciones = FModifyContextOptions());
	void RemoveMappingContext(const UInputMappingContext* Contexto, const FModifyContextOptions& Opciones = FModifyContextOptions());
	void ClearAllMappings();
	bool HasMappingContext(const UInputMappingContext* Contexto) const;
	void RequestRebuildControlMappings(const FModifyContextOptions& Opciones = FModifyContextOptions());

	// Device state: a key pressed or released, an axis value (held until the key's next event;
	// mouse movement lasts one evaluation, and what is reported within one adds up). Unknown keys are ignored.
	void FijarTecla(FKey Tecla, bool bPulsada);
	void FijarEje(FKey Tecla, const FVector& Valor);
	FVector ValorDeTecla(FKey Tecla) const;

	// One frame: every action's value and trigger state from the live mappings, and the events
	// bound in the components (in order). While paused only actions marked for it are evaluated.
	void Evaluar(float Dt, bool bPausado, const TArray<UEnhancedInputComponent*>& Componentes);

	// The action's value and whether it fired this frame (for tests and the HUD).
	FInputActionValue ValorDeAccion(const UInputAction* Accion) const;
	ETriggerState EstadoDeAccion(const UInputAction* Accion) const;

private:
	struct FContextoVivo;
	struct FMapeoVivo;
	struct FEstadoDeAccion;
	void Reconstruir();
	bool HaCambiado() const;

	std::vector<std::unique_ptr<FContextoVivo>> Contextos;
	std::vector<FMapeoVivo> Mapeos;
	std::map<const UInputAction*, FEstadoDeAccion> Acciones;
	std::map<FName, FVector> Teclas;
	std::map<FName, bool> EjesDeRaton;
	bool bSucio = true;
	uint64 Orden = 0;
};

template <typename T> T* ULocalPlayer::GetSubsystem(const ULocalPlayer* Jugador)
{
	static_assert(std::is_same_v<T, UEnhancedInputLocalPlayerSubsystem>, "only the enhanced input subsystem is kept");
	return Jugador ? Jugador->Entrada : nullptr;
}
