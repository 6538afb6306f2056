#pragma once
// One railway line drawn around the player into the railway's town-mesh record:
// ballast, embankments, rails, sleeper faces, signals and overhead line, with
// the records the game keeps from it (clearings, the signals in view, the
// track viewpoint). Plain code over copies of its inputs, so the railway pass
// runs it on a worker.
#include "Ferrocarril/disposicion_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"
#include "Ferrocarril/equipo_de_linea.h"
#include "Ferrocarril/linea_de_transporte.h"
#include "Ferrocarril/senales_en_vista.h"
#include "Ferrocarril/via_de_linea.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Plantas/plantas_de_celda.h"

#include <functional>
#include <optional>
#include <vector>

namespace mulvo::escena::ferrovia
{
	struct ContextoDeVia
	{
		double Ox = 0.0, Oy = 0.0, Oz = 0.0; // origin, global mm
		int32_t Dia = 0;
		int32_t Ano = 1996;                   // the railway's calendar year
		double X = 0.0, Y = 0.0;              // the player, global mm
		SueloEnCm Suelo;                      // ground height for the embankments
	};

	struct LineaADibujar
	{
		int32_t Indice = 0; // in the game mode's line list
		LineaDeTransporte Linea;
		EjeFerroviario Eje;
		std::optional<DisposicionDeVia> Disposicion;
		uint8_t Clase = 0;
	};

	struct DibujoDeLinea
	{
		int32_t Indice = -1;
		int32_t Vertices = 0;          // added to the far mesh by the track bed and track
		bool ConSenales = false;       // the line's signal list is replaced by Senales
		std::vector<SenalDeLinea> Senales;
		std::vector<SenalVista> Vistas;
		std::vector<Claro> Claros;
		bool ConPieza = false;         // a track viewpoint (engine cm)
		geo::Vector3d PiezaPosicion, PiezaDireccion;
		bool ConEstaciones = false;    // a built line within reach: its stations are drawn next
		std::vector<EjeFerroviario> Vias; // the line's track axes, track order
		int32_t AnoDeApertura = 0;
		// Where the track was drawn, for the overhead line and the sleeper faces drawn after it: the
		// chainage nearest the player, the first chainage of the line's own track and the line's drawn
		// length (m), the detailed window (m) and the track's equipment.
		bool ConVia = false;
		double Cercana = 0.0, Desde = 0.0, Largo = 0.0, NLo = 0.0, NHi = 0.0;
		EquipoDeVia Equipo;
	};

	// The chainage windows (m) around the nearest chainage D: everything drawn in [Lo, Hi], detailed
	// rails and sleeper faces in [NLo, NHi], embankments outside 1.5 km of D; nothing below S0 or past L.
	struct VentanasDeLinea
	{
		double Lo = 0.0, Hi = 0.0, NLo = 0.0, NHi = 0.0;
		bool Vacia() const { return !(Hi > Lo); }
	};

	// The overhead line of a built line from its electrification year, 2.5 km each side of the player,
	// over the tracks the drawing laid.
	void catenaria_de_linea(geo::MallaGeo& Lejos, const LineaADibujar& L, const ContextoDeVia& C, const DibujoDeLinea& Dibujo);
	// The sleeper faces of a built line over the detailed window of each track; counted in the drawing's vertices.
	void caras_de_traviesas_de_linea(geo::MallaGeo& Lejos, const LineaADibujar& L, const ContextoDeVia& C, DibujoDeLinea& Dibujo);
	// One line's whole drawing: the track, its overhead line and its sleeper faces.
	using DibujoPorLinea = std::function<void(MallaMunicipio&, const LineaADibujar&, const ContextoDeVia&, DibujoDeLinea&)>;
	VentanasDeLinea ventanas_de_linea(double D, double S0, double L);

	// Draws what of the line lies within reach of the player into Malla (works vehicle in Cerca, the rest in Lejos).
	void dibujar_via_de_linea(MallaMunicipio& Malla, const LineaADibujar& L, const ContextoDeVia& C, DibujoDeLinea& Salida);
	// Every line so, each on its own thread of the pool, then joined into Malla in list order: the same record
	// as drawing them one after the other. Salida gets one drawing per line, in the same order.
	// Each line is drawn by Dibujar, by default the track, its overhead line and its sleeper faces.
	void dibujar_vias_de_lineas(MallaMunicipio& Malla, const std::vector<LineaADibujar>& Lineas, const ContextoDeVia& C, std::vector<DibujoDeLinea>& Salida,
		const DibujoPorLinea& Dibujar = {});
	// The full sleepers of a built line within 350 m of the player, fastenings within 120 m.
	void traviesas_cerca(geo::MallaGeo& Malla, const LineaADibujar& L, const ContextoDeVia& C);
	// The region's own ground at a global point (mm), in cm over the origin height Oz. The heights are
	// kept process-wide (at most some 300,000 points, any thread): the slopes of the next rebuild ask
	// mostly the same points again.
	float suelo_de_la_region_en_cm(double X, double Y, double Oz);
}
