#include "Input/InputAction.h"

IMPLEMENT_MULVO_CLASS(UInputAction, "InputAction")
IMPLEMENT_MULVO_CLASS(UInputMappingContext, "InputMappingContext")

FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Accion, FName Tecla)
{
	return Mappings.Emplace_GetRef(FEnhancedActionKeyMapping{Accion, Tecla});
}
