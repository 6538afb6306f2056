// What the walker's input hands to the game mode for the farm machine (the train's are in
// _Cabina.cpp and _VistasDeTren.cpp; boarding, getting off and the place key in _Maquina.cpp).
// The implement and hitch keys, B and N, are in _Enganche.cpp.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/flechas_retenidas.h"
#include "Campo/labores.h"

void AMulvoPrimeraEscenaGameMode::MandosDeLaMaquina(float A, float B)
{
	MandosDelVehiculo(A, B);
	ConducirMaquina(A, B);
}

void AMulvoPrimeraEscenaGameMode::MandosDelVehiculo(float A, float B)
{
	// The move input on a ridden machine is its key input: the same rule as the driven machine's controls.
	const mulvo::escena::MandosDeMaquina M = mulvo::escena::mandos_de_maquina(A, B);
	mulvo::escena::EstadoDeLabores& E = EstadoDeLasLabores();
	E.MandoTeclas = {M.Acelerador, M.Freno, M.Direccion};
	E.DesdeTeclas = 0.0;
}
