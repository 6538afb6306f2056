#pragma once
// The track layout of a railway line and the places along a line.
#include "Ferrocarril/desvio_de_via.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena::ferrovia
{
	enum TipoDePuntoDeLinea : uint8_t { Estacion = 0, Apeadero = 1, Bifurcacion = 2, PAET = 3, PuestoDeBanalizacion = 4 };

	struct PuntoDeLinea
	{
		uint8_t Tipo = Estacion;
		double S = 0.0; // axis chainage, m
		std::string Nombre;

		friend bool operator==(const PuntoDeLinea&, const PuntoDeLinea&) = default;
	};

	// A passing loop or crossover post of a line's infrastructure, as the posts between its stops are laid.
	struct PuestoDeLinea : PuntoDeLinea
	{
		PuestoDeLinea() = default;
		PuestoDeLinea(uint8_t Tipo, double S, std::string Nombre) : PuntoDeLinea{Tipo, S, std::move(Nombre)} {}
	};

	struct DisposicionDeVia
	{
		int32_t Vias = 1;
		double Entrevia = 0.0; // mm between the two track axes
		uint8_t ViaALaIzquierda = 1;
		double TramoCompartido = 0.0; // m: below it the line runs over another line's layout
		uint64_t LineaCompartida = 0;
		int32_t TamanoEnOrigen = 0, TamanoEnDestino = 0;
		std::string Bifurcacion; // "Bif. " + the town, for a line that leaves another
		std::vector<PuntoDeLinea> Bifurcaciones; // the lines that leave this one
		std::vector<DesvioEnVia> Desvios;

		// Lateral offsets (mm) of the tracks, the left-hand track first.
		std::vector<double> Desplazamientos() const;

		friend bool operator==(const DisposicionDeVia&, const DisposicionDeVia&) = default;
	};

	// The track layout of one line as the network's tracing lays it out, before it is kept in the
	// network's per-line map.
	struct ViaDeLinea : DisposicionDeVia
	{
	};
}
