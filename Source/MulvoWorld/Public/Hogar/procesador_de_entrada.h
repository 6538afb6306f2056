#pragma once
// The game's input pre-processor: it tells the controller which device is in use (pad glyphs while
// the gamepad is) and hands a key to the controls page while it waits for one.
#include "Slate/Aplicacion.h"
#include "Slate/Eventos.h"

#include "Objects/Object.h"

class AMulvoPlayerController;

class FMulvoProcesadorDeEntrada : public IInputProcessor
{
public:
	explicit FMulvoProcesadorDeEntrada(AMulvoPlayerController* Controlador);
	// The pad becomes the device in use; a key captured for the controls page is consumed.
	bool AlPulsarTecla(const FKeyEvent& Evento);
	// A stick or trigger moved past 0.35 makes the pad the device in use.
	bool AlMoverEje(const FAnalogInputEvent& Evento);
	// A mouse move of more than 3 pixels makes the keyboard and mouse the device in use.
	bool AlMoverRaton(const FPointerEvent& Evento);

	bool HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& Evento) override { return AlPulsarTecla(Evento); }
	bool HandleAnalogInputEvent(FSlateApplication&, const FAnalogInputEvent& Evento) override { return AlMoverEje(Evento); }
	bool HandleMouseMoveEvent(FSlateApplication&, const FPointerEvent& Evento) override { return AlMoverRaton(Evento); }
	const char* GetDebugName() const override { return "MulvoProcesadorDeEntrada"; }

private:
	TWeakObjectPtr<AMulvoPlayerController> Controlador;
};
