#pragma once
// The railway pass's station step over copies of what it reads, so it runs on
// the pass's worker: each near station of a drawn line with its platforms,
// canopies, furniture and building into the record's near mesh, its signs on
// plates mapped to the shared sign atlas, its departure boards and its clock.
#include "Ferrocarril/dibujo_de_linea.h"
#include "Ferrocarril/rotulos_de_via.h"

#include <string>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// Where the station step writes: the sign plates and atlas, the boards and the clocks.
	struct DestinoDeEstaciones
	{
		geo::MallaGeo& Rotulos;
		AtlasDeRotulosDeVia& Atlas;
		std::vector<Teleindicador>& Tableros;
		std::vector<RelojDeEstacion>& Relojes;
	};

	// What a line's stations need besides its drawing input: the "Linea NNN" text of its number (empty
	// without one), the year the platforms are built for and the year their signs are written in.
	struct EstacionesDeLinea
	{
		const LineaADibujar& Linea;
		std::string TextoDeLinea;
		int32_t Ano = 1996;
		int32_t AnoDeRotulos = 1996;
	};

	// The platform record of station I of a line (0 first stop, 1 last, 2.. the stops between) on a line
	// of that class and layout, opened in AnoDeApertura, built for the year Ano: its kind, gauge and era.
	DatosDeAnden anden_de_estacion(const LineaDeTransporte& L, uint8_t Clase, int32_t I, const DisposicionDeVia* D, int32_t Ano, int32_t AnoDeApertura);

	// The stations of a built line near the player (global mm): Vias are its track axes in track order,
	// AnoDeApertura its opening year; the origin (mm) comes with the context.
	void estaciones_de_linea(MallaMunicipio& Malla, const EstacionesDeLinea& E, double JugadorX, double JugadorY, const std::vector<EjeFerroviario>& Vias,
		int32_t AnoDeApertura, double Ox, double Oy, double Oz, DestinoDeEstaciones Destino);

	// One platform's signs, boards and clock: station I of the line (0 first stop, 1 last, 2.. the stops
	// between) at chainage X of Via, on side Lado, labelled Etiqueta.
	void rotular_estacion(const LineaDeTransporte& L, const std::string& TextoDeLinea, int32_t Ano, int32_t I, const EjeFerroviario& Via, double X,
		int32_t Lado, const DatosDeAnden& D, const std::string& Etiqueta, bool Doble, geo::MallaGeo& Cerca, double Ox, double Oy, double Oz,
		DestinoDeEstaciones Destino);
}
