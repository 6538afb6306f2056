#pragma once
// Input actions, their values, and mapping contexts: which keys drive an action, through which
// modifiers (applied in order) and triggers.
#include "Core/Containers.h"
#include "Core/Math.h"
#include "Input/Keys.h"
#include "Objects/Object.h"

enum class EInputActionValueType : uint8 { Boolean, Axis1D, Axis2D, Axis3D };

struct FInputActionValue
{
	FInputActionValue() = default;
	FInputActionValue(EInputActionValueType T, const FVector& V) : Tipo(T), Valor(V) {}
	FInputActionValue(double X) : Tipo(EInputActionValueType::Axis1D), Valor(X, 0, 0) {}
	FInputActionValue(double X, double Y) : Tipo(EInputActionValueType::Axis2D), Valor(X, Y, 0) {}
	double X() const { return Valor.X; }
	double Y() const { return Valor.Y; }
	bool Activa() const { return Valor.SizeSquared() > 0.0; }
	double Magnitud() const { return Valor.Size(); }
	EInputActionValueType GetValueType() const { return Tipo; }
	const FVector& Get() const { return Valor; }

	EInputActionValueType Tipo = EInputActionValueType::Boolean;
	FVector Valor;
};

class UInputAction : public UObject
{
	MULVO_CLASS(UInputAction, UObject)
public:
	EInputActionValueType ValueType = EInputActionValueType::Boolean;
	bool bConsumeInput = true;
	bool bTriggerWhenPaused = false;
};

// A trigger's answer for one mapping in one frame.
enum class ETriggerState : uint8 { None, Ongoing, Triggered };

// What a trigger remembers between frames for one mapping (kept by the player's input, not the trigger).
struct FEstadoDeDisparador
{
	float Mantenido = 0.f;   // seconds actuated
	bool bDisparado = false; // a one-shot hold has fired
	bool bActuado = false;   // actuated last frame
};

class UInputTrigger : public UObject
{
	MULVO_CLASS(UInputTrigger, UObject)
public:
	float ActuationThreshold = 0.5f;
	bool EstaActuado(const FInputActionValue& V) const { return V.Valor.SizeSquared() >= double(ActuationThreshold) * ActuationThreshold; }
	virtual ETriggerState Actualizar(FEstadoDeDisparador& Estado, const FInputActionValue& Valor, float Dt) const;
};

// Fires once, the frame the key becomes actuated.
class UInputTriggerPressed : public UInputTrigger
{
	MULVO_CLASS(UInputTriggerPressed, UInputTrigger)
public:
	ETriggerState Actualizar(FEstadoDeDisparador& Estado, const FInputActionValue& Valor, float Dt) const override;
};

// Fires once when released within the threshold; held longer, nothing.
class UInputTriggerTap : public UInputTrigger
{
	MULVO_CLASS(UInputTriggerTap, UInputTrigger)
public:
	float TapReleaseTimeThreshold = 0.2f;
	ETriggerState Actualizar(FEstadoDeDisparador& Estado, const FInputActionValue& Valor, float Dt) const override;
};

// Fires once held for the threshold (every frame after it unless one-shot).
class UInputTriggerHold : public UInputTrigger
{
	MULVO_CLASS(UInputTriggerHold, UInputTrigger)
public:
	float HoldTimeThreshold = 1.f;
	bool bIsOneShot = false;
	ETriggerState Actualizar(FEstadoDeDisparador& Estado, const FInputActionValue& Valor, float Dt) const override;
};

class UInputModifier : public UObject
{
	MULVO_CLASS(UInputModifier, UObject)
public:
	virtual FVector Modificar(const FVector& V, EInputActionValueType Tipo) const { (void)Tipo; return V; }
};

class UInputModifierNegate : public UInputModifier
{
	MULVO_CLASS(UInputModifierNegate, UInputModifier)
public:
	bool bX = true, bY = true, bZ = true;
	FVector Modificar(const FVector& V, EInputActionValueType Tipo) const override;
};

enum class EInputAxisSwizzle : uint8 { YXZ, ZYX, XZY, YZX, ZXY };

class UInputModifierSwizzleAxis : public UInputModifier
{
	MULVO_CLASS(UInputModifierSwizzleAxis, UInputModifier)
public:
	EInputAxisSwizzle Order = EInputAxisSwizzle::YXZ;
	FVector Modificar(const FVector& V, EInputActionValueType Tipo) const override;
};

enum class EDeadZoneType : uint8 { Axial, Radial };

// Below the lower threshold nothing; between the thresholds scaled back to 0..1.
class UInputModifierDeadZone : public UInputModifier
{
	MULVO_CLASS(UInputModifierDeadZone, UInputModifier)
public:
	float LowerThreshold = 0.2f;
	float UpperThreshold = 1.f;
	EDeadZoneType Type = EDeadZoneType::Radial;
	FVector Modificar(const FVector& V, EInputActionValueType Tipo) const override;
};

class UInputModifierScalar : public UInputModifier
{
	MULVO_CLASS(UInputModifierScalar, UInputModifier)
public:
	FVector Scalar{1, 1, 1};
	FVector Modificar(const FVector& V, EInputActionValueType Tipo) const override { (void)Tipo; return V * Scalar; }
};

struct FEnhancedActionKeyMapping
{
	const UInputAction* Action = nullptr;
	FKey Key;
	TArray<UInputTrigger*> Triggers;
	TArray<UInputModifier*> Modifiers;
};

class UInputMappingContext : public UObject
{
	MULVO_CLASS(UInputMappingContext, UObject)
public:
	FEnhancedActionKeyMapping& MapKey(const UInputAction* Accion, FKey Tecla);
	// Drops every mapping, and the triggers and modifiers this context made for them.
	void UnmapAll();
	const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }
	// Changes with every edit, so a player's input knows to rebuild.
	uint64 Version() const { return VersionDeMapeos; }

private:
	TArray<FEnhancedActionKeyMapping> Mappings;
	uint64 VersionDeMapeos = 0;
};
