// A real person's pose of the moment and its bones.
#include "Actores/MulvoCuerpo.h"

using namespace mulvo::escena;

void AMulvoCuerpo::PosturaConTransicion(Postura& Salida, float Dt, uint8 Gesto, float VelocidadMs, float Tiempo)
{
	(void)Dt;
	GestoActual = Gesto;
	postura_de_gesto(Salida, Gesto, Fisico, Tiempo >= 0.f ? Tiempo : TiempoAnimado, VelocidadMs);
	limitar_postura(Salida);
}

void AMulvoCuerpo::AplicarPosturaAlEsqueleto(const Postura& P)
{
	(void)P;
}
