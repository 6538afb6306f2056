#include "Hogar/MulvoPlayerController.h"

IMPLEMENT_MULVO_CLASS(AMulvoPlayerController, "MulvoPlayerController")

AMulvoPlayerController::AMulvoPlayerController() = default;
AMulvoPlayerController::~AMulvoPlayerController() = default;
