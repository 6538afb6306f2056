#pragma once
// Following a vehicle with the player's view: the vehicle watched, how far and at what
// turn from its heading the view stands, until when, and the looping timer that moves it.
#include "Framework/TimerManager.h"
#include "Objects/Object.h"

class AActor;
class UWorld;

namespace mulvo::escena
{
	struct VehiculoMirado
	{
		TWeakObjectPtr<AActor> Vehiculo;
		double Distancia = 600.0; // cm
		double Angulo = 30.0;     // degrees from the vehicle's heading, about the vertical
		float Fin = 0.f;          // world seconds
		FTimerHandle Temporizador;
	};
	// The one followed vehicle of the program.
	VehiculoMirado& vehiculo_mirado();

	// The timer's body: the player's character stands by the vehicle, 60 cm above its mid-height,
	// and looks at it; once the time is up or something is missing, the timer stops.
	void seguir_vehiculo_mirado(UWorld* Mundo);
}
