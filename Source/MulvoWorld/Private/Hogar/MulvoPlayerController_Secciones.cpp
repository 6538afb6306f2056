// The controller's side of the activities' save lines: tools, land work and the map.
#include "Hogar/MulvoPlayerController.h"
#include "Jugador/lineas_de_empresa.h"
#include "Hogar/secciones_de_bienes.h"
#include "Hogar/secciones_de_exploracion.h"
#include "Hogar/secciones_de_herramientas.h"

// Turns the player's records into the text lines of the save, handing each group to a free
// function that formats it, and empties a set of those records in one go. Land holdings have two
// entry points that give the same text.
FString AMulvoPlayerController::LineasDeHerramientas() const { return FString(mulvo::escena::lineas_de_herramientas(Vida, DiaDeJuego())); }

FString AMulvoPlayerController::LineasDeTierra() const { return FString(mulvo::escena::lineas_de_tierra(Vida)); }

FString AMulvoPlayerController::TextoDeTierras() const { return FString(mulvo::escena::lineas_de_fincas(Vida)); }

FString AMulvoPlayerController::LineasDeFincas() const { return TextoDeTierras(); }

FString AMulvoPlayerController::LineasDeExploracion() const { return FString(mulvo::escena::lineas_de_exploracion(Vida.Explorado, PuntosDeRuta)); }

FString AMulvoPlayerController::LineasDeEmpresa() const { return FString(mulvo::escena::lineas_de_empresa(Vida.Empresa)); }

std::vector<mulvo::escena::LocalDelJugador> AMulvoPlayerController::LocalesDeLaEmpresa(int32 Municipio) const
{
	// A negative number would turn into a huge one in the unsigned cast, -1 into 4294967295, so it
	// gets an empty list first.
	if (Municipio < 0) return {};
	return mulvo::escena::locales_de_empresa(Vida.Empresa, uint32_t(Municipio));
}

// Vida is not touched here; only the records kept in the controller itself are reset.
void AMulvoPlayerController::VaciarRegistrosDelJugador()
{
	Vuelo = {};
	Saltos = {};
	Maquinista = {};
	PuntosDeRuta.clear();
	RutaSucia = true;
	MunicipiosVisitados.Empty();
	ActosCiudadanos.clear();
	RecogidaDeFirmas = {};
	EspaciosApoyados.Empty();
	Actividades = {};
}
