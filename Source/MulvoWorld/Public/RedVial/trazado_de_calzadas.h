#pragma once
// The carriageway layout of a road-axis network: road pieces between
// junctions, trimmed where they meet other roads and rounded at bends, and the
// junction areas with their outlines, kerbs, roundabouts and the roads that
// pass over at another level. One pure function shared by the road cells, the
// streets, village life and the game mode.
#include "RedVial/eje_via.h"
#include "RedVial/punto_plano.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// What happens at one end of a piece.
	struct ExtremoDeTramo
	{
		double Giro = 0.0; // signed turn of the corner arc, radians
		double Radio = 0.0; // radius of that arc
		double MedioArco = 0.0; // half its length
		bool EnCruce = false; // at a junction of three or more arms, or a roundabout
		bool Cede = false; // a minor approach that gives way
		bool CedeAViaMayor = false; // ... to a motorway or a wide road
		bool DistintoNivel = false; // passes this node at another level
		PuntoPlano PuntoDeCruce;
		double Galibo = 7000.0; // how much higher the road is made there
		bool EntraEnGlorieta = false;
		bool GlorietaConPaso = false;
		bool Pare = false; // a STOP arm: the layout lays none, the priority signs draw one

		// The same fields by the names the junction priorities and the roundabout layout write them.
		bool& CedeAViaPrincipal() { return CedeAViaMayor; }
		PuntoPlano& PuntoDelCruce() { return PuntoDeCruce; }
		bool& EnGlorieta() { return EntraEnGlorieta; }
		// ... and as the raise profile and the exit signs read them.
		bool PasoADistintoNivel() const { return DistintoNivel; }
		double PasoX() const { return PuntoDeCruce.X; }
		double PasoY() const { return PuntoDeCruce.Y; }
		// ... and as the village traffic reads them: traffic slows or stops at this end; it stops.
		bool Regulado() const { return Cede; }
		bool Parada() const { return CedeAViaMayor; }
		// ... and as the urban influence reads them: the end counts when the road passes there at
		// another level, weighing what the road is raised.
		bool EnPoblado() const { return DistintoNivel; }
		double Peso() const { return Galibo; }

		friend bool operator==(const ExtremoDeTramo&, const ExtremoDeTramo&) = default;
	};

	// One carriageway piece.
	struct TramoDeCalzada
	{
		uint64_t Eje = 0; // index of the source axis in the input
		std::vector<PuntoPlano> Puntos; // centre line, corner arcs included
		std::vector<double> Parametros; // fraction of the source axis per point
		double Semiancho = 0.0;
		int64_t Clase = 0;
		PuntoPlano DireccionInicial{1.0, 0.0};
		PuntoPlano DireccionFinal{1.0, 0.0};
		ExtremoDeTramo Inicio;
		ExtremoDeTramo Fin;
		std::vector<CruceDeAgua> Lagos; // the source axis's water crossings

		// The end directions as the roadside dressing reads them.
		const PuntoPlano& DirInicio() const { return DireccionInicial; }
		const PuntoPlano& DirFin() const { return DireccionFinal; }

		friend bool operator==(const TramoDeCalzada&, const TramoDeCalzada&) = default;
	};

	// One junction area.
	struct CruceDeCalzadas
	{
		PuntoPlano Centro;
		std::vector<PuntoPlano> Contorno; // counter-clockwise, not closed
		uint64_t Brazos = 0;
		std::vector<std::vector<PuntoPlano>> Bordillos; // one kerb per pair of neighbouring arms
		bool EsGlorieta = false;
		double RadioExterior = 0.0;
		double RadioInterior = 0.0;
		int32_t Carriles = 1;
		bool ConPaso = false; // a road passes over the roundabout
		PuntoPlano DireccionDePaso{1.0, 0.0};
		double SemianchoDePaso = 0.0;

		// The through road as the cell dressing reads it.
		bool Atravesada() const { return ConPaso; }
		double DirPasoX() const { return DireccionDePaso.X; }
		double DirPasoY() const { return DireccionDePaso.Y; }
		double MedioAnchoDePaso() const { return SemianchoDePaso; }

		friend bool operator==(const CruceDeCalzadas&, const CruceDeCalzadas&) = default;
	};

	struct TrazadoDeCalzadas
	{
		std::vector<TramoDeCalzada> Tramos; // in split-axis order
		std::vector<CruceDeCalzadas> Cruces; // in node order, separated through roads last

		friend bool operator==(const TrazadoDeCalzadas&, const TrazadoDeCalzadas&) = default;
	};

	// tolerancia: ends closer than this merge, split points closer are dropped.
	// radio_urbano, when positive, replaces the bend radius of class-3 axes.
	// tope bounds every cut-back at bends and ordinary junctions.
	TrazadoDeCalzadas trazar_cruces_y_tramos(const std::vector<EjeVia>& Ejes, double tolerancia, double radio_urbano, double tope);

	// The builder's options as one record; a new one has every option 0.
	struct OpcionesDeFranja
	{
		double Tolerancia = 0.0;
		double RadioUrbano = 0.0;
		double Tope = 0.0;
	};

	inline TrazadoDeCalzadas trazar_cruces_y_tramos(const std::vector<EjeVia>& Ejes, const OpcionesDeFranja& Opciones)
	{
		return trazar_cruces_y_tramos(Ejes, Opciones.Tolerancia, Opciones.RadioUrbano, Opciones.Tope);
	}

	struct PuntoDelEje
	{
		double X = 0.0;
		double Y = 0.0;
		double DX = 1.0;
		double DY = 0.0;
	};

	// The point at that distance along the piece's polyline and the unit
	// direction of its segment there; past the end it stays at the last point.
	PuntoDelEje punto_del_eje_a_distancia(const TramoDeCalzada& Tramo, double Distancia);
	// Sum of the segment lengths of the piece's polyline.
	double longitud_de_traza(const TramoDeCalzada& Tramo);
	// The piece cut at that distance along its polyline: the points before it with their
	// parameters, then the point at the distance (unless within 1 mm of the last kept) with the
	// parameter of the first point dropped; the end direction is the one there. A distance
	// beyond the end gives the piece unchanged.
	TramoDeCalzada tramo_hasta(const TramoDeCalzada& Tramo, double Distancia);

	// How much a town weighs on a road piece at a point, 0 to 1: the pieces carry no town
	// marks yet, so 0 everywhere.
	// The piece's urban influence at a point: the raise profile of its passes at another level and of
	// its water crossings, 0 away from them.
	double influencia_urbana(const TramoDeCalzada& Tramo, double X, double Y);
}
