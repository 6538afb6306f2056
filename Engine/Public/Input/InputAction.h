#pragma once
// Input actions and mapping contexts as data: what an action yields and which
// keys drive it. Devices are not read here; the runner's console drives the game.
#include "Objects/Object.h"

enum class EInputActionValueType : uint8 { Boolean, Axis1D, Axis2D, Axis3D };

class UInputAction : public UObject
{
	MULVO_CLASS(UInputAction, UObject)
public:
	EInputActionValueType ValueType = EInputActionValueType::Boolean;
	bool bConsumeInput = true;
};

struct FEnhancedActionKeyMapping
{
	const UInputAction* Action = nullptr;
	FName Key;
};

class UInputMappingContext : public UObject
{
	MULVO_CLASS(UInputMappingContext, UObject)
public:
	FEnhancedActionKeyMapping& MapKey(const UInputAction* Accion, FName Tecla);
	void UnmapAll() { Mappings.Reset(); }
	const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }

private:
	TArray<FEnhancedActionKeyMapping> Mappings;
};
