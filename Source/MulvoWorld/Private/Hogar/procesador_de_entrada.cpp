/*
 * Watches keys, analogue axes and the mouse to keep the controller's UsaElMando on the device last
 * used, and passes a pressed key on while an action is waiting to be bound.
 */
#include "Hogar/procesador_de_entrada.h"

#include "Hogar/MulvoPlayerController.h"

#include <cmath>

FMulvoProcesadorDeEntrada::FMulvoProcesadorDeEntrada(AMulvoPlayerController* C) : Controlador(C) {}

bool FMulvoProcesadorDeEntrada::AlPulsarTecla(const FKeyEvent& Evento)
{
	AMulvoPlayerController* PC = Controlador.Get();
	if (!PC) return false;
	PC->UsaElMando = Evento.GetKey().IsGamepadKey();
	// Repeats are ignored so that a key still held down is not captured.
	if (!PC->AccionEnCaptura.IsEmpty() && !Evento.IsRepeat()) return PC->CapturarTecla(Evento.GetKey().ToString());
	return false;
}

bool FMulvoProcesadorDeEntrada::AlMoverEje(const FAnalogInputEvent& Evento)
{
	AMulvoPlayerController* PC = Controlador.Get();
	if (PC && std::abs(Evento.GetAnalogValue()) > 0.35f) PC->UsaElMando = true;
	return false;
}

bool FMulvoProcesadorDeEntrada::AlMoverRaton(const FPointerEvent& Evento)
{
	AMulvoPlayerController* PC = Controlador.Get();
	const FVector2D D = Evento.GetCursorDelta();
	// Compares squared lengths: movements of up to 3 units do not leave gamepad mode.
	if (PC && D.X * D.X + D.Y * D.Y > 9.0) PC->UsaElMando = false;
	return false;
}
