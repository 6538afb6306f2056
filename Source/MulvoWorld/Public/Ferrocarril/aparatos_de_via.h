#pragma once
// Track devices around the player: turnouts with their bearers, frog, check rails,
// point machine and fouling post; crossovers between two parallel tracks, passing
// sidings beside a track, and at each end of a line a stub track closed by a buffer
// stop with a short siding beside it.
#include "Ferrocarril/desvio_de_via.h"
#include "Ferrocarril/disposicion_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"
#include "Ferrocarril/equipo_de_via.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena::ferrovia
{
	struct ColoresDeAparatos
	{
		geo::ColorLineal MotorDeAguja = geo::color_lineal(118, 122, 120);
		geo::ColorLineal Corazon = geo::color_lineal(150, 150, 146);
		geo::ColorLineal Amarillo = geo::color_lineal(232, 190, 20);
		geo::ColorLineal Blanco = geo::color_lineal(236, 236, 230);
		geo::ColorLineal Rojo = geo::color_lineal(196, 36, 30);
		geo::ColorLineal Tope = geo::color_lineal(64, 64, 66);

		// In that order (the buffer stop reads entries 3, 4 and 5).
		std::array<geo::ColorLineal, 6> Lista() const { return {MotorDeAguja, Corazon, Amarillo, Blanco, Rojo, Tope}; }
	};

	// Lays plain track over a stretch [Desde, Hasta] m of one axis.
	using TendidoDeVia = std::function<void(geo::MallaGeo&, const EjeFerroviario&, double Desde, double Hasta)>;

	// What the device builders lay into and with: the mesh, the line's track equipment, the colours,
	// the origin (global mm) and the line drawing's own layers of plain track (any may be empty).
	// It keeps the toe of every turnout and the place of every buffer stop it laid.
	struct ObraDeVia
	{
		explicit ObraDeVia(geo::MallaGeo& M) : Malla(M) {}

		geo::MallaGeo& Malla;
		EquipoDeVia Equipo;
		ColoresDeAparatos Aparatos;
		geo::ColorLineal Hormigon, AlmaDelCarril; // of the track colours: bearers, check rails
		double Ox = 0.0, Oy = 0.0, Oz = 0.0;
		TendidoDeVia Balasto, Carriles, Traviesas;

		std::vector<PuntoDeEje> Agujas;
		std::vector<PuntoDeEje> Toperas;
	};

	// A turnout whose toe lies at chainage S of the axis, with its diverging rails when asked; the diverging
	// straight Recta m long, or the design's default when negative. Returns the diverging axis.
	EjeFerroviario desvio(ObraDeVia& Obra, const EjeFerroviario& Eje, double S, const DesvioDeVia& Desvio, bool ConCarriles, double Recta);
	// The same turnout as the passing loops lay it.
	inline EjeFerroviario tender_desvio(ObraDeVia& Obra, const EjeFerroviario& Eje, double S, const GeometriaDeDesvio& Desvio, bool ConCarriles, double Recta)
	{
		return desvio(Obra, Eje, S, Desvio, ConCarriles, Recta);
	}

	// A straight axis continuing the axis outward from its start (or its end), a point every 25 m up to
	// Metros, at the end point's height; chainage 0 at that end.
	EjeFerroviario prolongacion(const EjeFerroviario& Eje, bool DesdeElInicio, double Metros);

	// A crossover from track A at chainage En to the parallel track B Entrevia m to side Lado (1 left):
	// the second turnout is left out when it would lie beyond B's end.
	void escape(ObraDeVia& Obra, const EjeFerroviario& A, const EjeFerroviario& B, double En, uint8_t Lado, DesvioDeVia& Desvio, double Entrevia);
	void tender_escape(ObraDeVia& Obra, const EjeFerroviario& A, const EjeFerroviario& B, double En, uint8_t Lado, DesvioDeVia& Desvio,
		double Entrevia);

	// A passing siding Desplazamiento m beside the axis (positive to the left) from Desde to Hasta, with its
	// exit turnout too when AmbosExtremos. Returns 0 when built, else the length the stretch would need.
	double via_de_apartado(ObraDeVia& Obra, const EjeFerroviario& Eje, double Desde, double Hasta, double Desplazamiento, DesvioDeVia& Desvio,
		bool AmbosExtremos);
	double tender_apartadero(ObraDeVia& Obra, const EjeFerroviario& Eje, double Desde, double Hasta, double Desplazamiento, DesvioDeVia& Desvio,
		bool AmbosExtremos);

	// Every device of one line near the player (Px, Py global mm): the junction turnouts of its layout
	// within 1.6 km, crossovers and sidings at its passing loops and crossover posts within 1.6 km (on two
	// tracks only), and at each end within 2 km its stubs, buffer stops and terminal siding (no start end
	// on a line that shares its first stretch). Infraestructura may be null.
	void aparatos_de_linea(ObraDeVia& Obra, const EjeFerroviario& Eje, const DisposicionDeVia& Disposicion,
		const InfraestructuraDeLinea* Infraestructura, uint8_t Clase, double Px, double Py);
}
