#pragma once
// The stations of a railway line: the platform record by kind, era and gauge,
// the platform body with its edge strips, the canopy, the benches and lamp
// posts, the passenger building of the station's era, and which stations of a
// line stand near enough to be built. Geometry in engine cm relative to the
// origin, in the flat frame of the track beside which the platform stands.
#include "Ferrocarril/eje_ferroviario.h"
#include "Geo/malla_geo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct LineaDeTransporte;
}

namespace mulvo::escena::ferrovia
{
	struct DatosDeAnden
	{
		uint8_t Tipo = 0;  // 0 halt, 1 small terminal, 2 city terminal up to 1989, 3 city terminal later, 4 high-speed station
		uint8_t Epoca = 0;
		double Altura = 0.0;            // above the rail top, mm
		double DistanciaAlBorde = 0.0;  // track axis to platform edge, mm
		double Anchura = 0.0;           // mm
		double Longitud = 0.0;          // m
		double FranjaDeSeguridad = 0.0; // mm
		uint8_t BandaTactil = 0;
		uint8_t LineaDeSeguridad = 0;
		double Marquesina = 0.0; // canopy length, m
		uint8_t SinPasoEntreAndenes = 0;
	};

	// The platform of a station of that kind on a track of that gauge (mm), in that year, for that speed class.
	DatosDeAnden datos_de_anden(uint8_t Tipo, int32_t Ancho, int32_t Ano, int32_t ClaseDeVelocidad);

	struct ColoresDeAnden
	{
		geo::ColorLineal Pavimento, Borde, Muro, BandaTactil, LineaAmarilla, LineaBlanca;
	};
	ColoresDeAnden colores_de_anden();

	struct ColoresDeEstacion
	{
		geo::ColorLineal Pared, Zocalo, Tejado, Abertura, Estructura, Cubierta, Acento;
	};
	ColoresDeEstacion colores_de_estacion(uint8_t Epoca);

	// Era 0, 1 or 2 of a station's furniture: from the opening year for stations with a building, from
	// the later of it and thirty years ago for halts.
	uint8_t epoca_de_estacion(uint8_t Tipo, int32_t AnoDeApertura, int32_t Ano);
	// The kind of station I of a line (0 and 1 the terminals): 4 on high-speed lines; terminals by the size
	// class of their town and the opening year; 0 for the stops between.
	uint8_t tipo_de_estacion(uint8_t Clase, int32_t I, int32_t TamanoEnOrigen, int32_t TamanoEnDestino, int32_t AnoDeApertura);

	// A station of a line: its index (0 first stop, 1 last stop, 2.. the stops between) and chainage (m).
	struct EstacionDeLinea
	{
		int32_t Indice = 0;
		double S = 0.0;
	};
	// The stations of the line on that axis from TramoCompartido on whose axis point lies within 3 km of the player (global mm).
	std::vector<EstacionDeLinea> estaciones_cerca(const LineaDeTransporte& Linea, const EjeFerroviario& Eje, double TramoCompartido, double JugadorX,
		double JugadorY);

	// The builders: the axis of the platform's track, the station's chainage X (m), the side Lado (-1 right of the
	// direction of travel, +1 left), the platform record from its height on, the origin (mm) last.
	void anden(geo::MallaGeo& M, const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, const ColoresDeAnden& Colores, double Ox,
		double Oy, double Oz);
	void marquesina(geo::MallaGeo& M, const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, double Largo, uint8_t Epoca, double Ox,
		double Oy, double Oz);
	void mobiliario_de_anden(geo::MallaGeo& M, const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, double LargoDelAnden,
		double LargoDeMarquesina, uint8_t Epoca, double Ox, double Oy, double Oz);
	void edificio_de_viajeros(geo::MallaGeo& M, const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, uint8_t Tipo,
		uint8_t Epoca, double Ox, double Oy, double Oz);

	// What a station's build put up, for its callers and tests.
	struct EstacionVestida
	{
		int32_t Andenes = 0;
		int32_t Edificios = 0;
		int32_t Pasos = 0; // boarded foot crossings
	};
	// Each platform's signs: the platform's track axis, the side, the track label ("1" or "2") and double track.
	using RotularAnden = std::function<void(const EjeFerroviario& Via, int32_t Lado, const std::string& Etiqueta, bool DobleVia)>;
	// A whole station at X: on single track (Vias one axis) one platform right of the track with its building;
	// on double track (Vias the left-hand then the right-hand track) the building on the right and a second
	// platform on the left, then the boarded crossing on the line's own axis unless the record forbids it.
	// Where a player stands on a station's main platform (the one vestir_estacion builds right of the
	// right-hand track): global mm on the platform's surface, facing along the track.
	struct SitioEnAnden
	{
		double X = 0.0, Y = 0.0, Z = 0.0; // global mm, Z the platform top
		double DirX = 1.0, DirY = 0.0;    // the track's heading there
	};
	// On Vias as vestir_estacion takes them, station at X: a little short of the canopy, well inside
	// the platform's edge and clear of its columns, benches and lamp posts.
	SitioEnAnden sitio_en_anden(const std::vector<const EjeFerroviario*>& Vias, double X, const DatosDeAnden& D);

	EstacionVestida vestir_estacion(geo::MallaGeo& Cerca, const std::vector<const EjeFerroviario*>& Vias, const EjeFerroviario& EjeDeLinea,
		double X, const DatosDeAnden& D, double Entrevia, const RotularAnden& Rotular, double Ox, double Oy, double Oz);
}
