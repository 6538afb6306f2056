// The controller's side of the activities' save lines: tools, land work and the map.
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/secciones_de_exploracion.h"
#include "Hogar/secciones_de_herramientas.h"

FString AMulvoPlayerController::LineasDeHerramientas() const { return FString(mulvo::escena::lineas_de_herramientas(Vida, DiaDeJuego())); }

FString AMulvoPlayerController::LineasDeTierra() const { return FString(mulvo::escena::lineas_de_tierra(Vida)); }

FString AMulvoPlayerController::LineasDeExploracion() const { return FString(mulvo::escena::lineas_de_exploracion(Vida.Explorado, PuntosDeRuta)); }

void AMulvoPlayerController::VaciarRegistrosDelJugador()
{
	Vuelo = {};
	Saltos = {};
	Maquinista = {};
	PuntosDeRuta.clear();
	RutaSucia = true;
	MunicipiosVisitados.Empty();
	ActosCivicos.clear();
	RecogidaDeFirmas = {};
	EspaciosApoyados.Empty();
}
