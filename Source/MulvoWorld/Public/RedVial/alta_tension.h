#pragma once
// The high-voltage lines of the region as data: the pylon type of each line
// kind, the pylons that stand in a 1 km cell along the straight runs of its
// 32 km block, the cables of each span and a substation beyond each run end.
// Global millimetres; heights above the datum; attachment points in cm.
#include "RedVial/farola_y_cable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	struct RegistroDeSitio;

	// A straight run of a power line.
	struct TiradaDeLinea
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
		uint8_t Tipo = 0; // 1 main line, 0 minor
	};
	// Span of a line kind: 400 m for main lines, 350 m for the others.
	double vano_de_linea(uint8_t Tipo);
	// Spans of the run, rounded up, at least one.
	int64_t numero_de_vanos(const TiradaDeLinea& Tirada);

	// One straight run between its two ends, with its line kind (1 a main line).
	using LineaElectrica = TiradaDeLinea;

	// A circle no pylon or substation comes within 250 m of (a town).
	struct ZonaLibre
	{
		double X = 0.0, Y = 0.0, Radio = 0.0;
		friend bool operator==(const ZonaLibre&, const ZonaLibre&) = default;
	};

	struct RedElectricaDelBloque
	{
		std::vector<LineaElectrica> Lineas;
		std::vector<ZonaLibre> ZonasLibres;
	};

	struct PuntoDeAmarre
	{
		float Lateral = 0.f;  // across the line, + towards (-dy, dx)
		float Altura = 0.f;   // above the foot
		float Aislador = 0.f; // the conductor hangs at Altura - Aislador
		uint8_t Tierra = 0;   // an earth wire, no insulator
	};

	struct ApoyoDeLinea
	{
		uint8_t Tipo = 0;
		double Vano = 0.0; // mm
		double FlechaPorMil = 0.0;
		float RadioConductor = 0.f; // mm
		float RadioTierra = 0.f;
		int32_t ConductoresPorFase = 1;
		float SeparacionDelHaz = 0.f; // cm
		double SemiAnchoDeCalle = 0.0; // half width of the corridor, mm
		// The road cell's materials of the wires: the conductors in the cable material, the earth
		// wires in galvanised steel (the lots 11 and 0 of the road cell's build).
		int32_t MaterialConductor = 11;
		int32_t MaterialTierra = 0;
		std::vector<PuntoDeAmarre> Puntos;
	};

	struct ApoyoEnCelda
	{
		double X = 0.0, Y = 0.0;
		double Suelo = 0.0; // ground height at the foot
		double DirX = 1.0, DirY = 0.0; // the run's direction, first end to second
		uint8_t Tipo = 0;
		int64_t Indice = 0; // 0 at the run's first end
		uint8_t Extremo = 0; // first or last pylon of its run
		friend bool operator==(const ApoyoEnCelda&, const ApoyoEnCelda&) = default;
	};

	struct SubestacionEnCelda
	{
		double X = 0.0, Y = 0.0;
		double Suelo = 0.0;
		double HaciaLaLineaX = 1.0, HaciaLaLineaY = 0.0; // towards the end pylon
		ApoyoEnCelda Apoyo;
		friend bool operator==(const SubestacionEnCelda&, const SubestacionEnCelda&) = default;
	};

	struct AltaTensionEnCelda
	{
		std::vector<ApoyoEnCelda> Apoyos; // those inside the cell
		std::vector<CableColgante> Cables; // from each of them to the next pylon of its run
		std::vector<SubestacionEnCelda> Subestaciones;
	};

	// Kind 1 a main line (twin bundles on a tall crossarm pylon), any other a double-circuit mast.
	ApoyoDeLinea apoyo_de_linea(uint8_t Tipo);

	// One wire per attachment point and sub-conductor of A's type, from A to B: sag 0.001 x the
	// type's factor x the span (0.8 of it on an earth wire), the earth wire in its own material.
	std::vector<HiloDeLinea> hilos_del_vano(const ApoyoEnCelda& A, const ApoyoEnCelda& B);
	// The same wires as the cables of the span.
	std::vector<CableColgante> apoyos_del_vano(const ApoyoEnCelda& A, const ApoyoEnCelda& B);

	// The first three phases of the end pylon down to the substation's gantry.
	std::vector<CableColgante> cables_a_la_subestacion(const SubestacionEnCelda& S);

	// What stands in the window [X0, X0 + Lado) x [Y0, Y0 + Lado). Exclusion, when set, is true
	// where nothing may stand. Runs shorter than 1 mm have no direction and are left out.
	AltaTensionEnCelda alta_tension_en_celda(const RedElectricaDelBloque& Red, double X0, double Y0, double Lado,
	                                         const std::function<bool(double, double)>& Exclusion);

	// The block's runs from its record's links and its clear zones from its towns.
	RedElectricaDelBloque red_electrica_del_sitio(const RegistroDeSitio& Registro);
}
