// What the game mode answers for the farms: today's farm calendar day and the
// agricultural zone of a place.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/calendario_agrario.h"
#include "Campo/zonas_agrarias.h"
#include "Geo/aritmetica.h"

using namespace mulvo::escena;

int32 AMulvoPrimeraEscenaGameMode::DiaDelCalendario() const { return dia_del_calendario(CursoDeLaPartida.get(), Dia); }

uint8 AMulvoPrimeraEscenaGameMode::ZonaAgrariaEn(const FVector& Posicion) const
{
	int64 X = 0, Y = 0;
	ACoordenadaGlobal(Posicion, X, Y);
	return zona_agraria_de_nodo(div_piso(X, 1000000), div_piso(Y, 1000000));
}
