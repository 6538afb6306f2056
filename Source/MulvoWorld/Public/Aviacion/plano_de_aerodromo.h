#pragma once
// The layout of one aerodrome of a kind at a stage of its works: paved and grass surfaces,
// paint, lights, buildings, the strips the ground is levelled along and the two runway
// thresholds, all in global mm in the aerodrome's own frame. A pure function of its inputs.
#include "Aviacion/aerodromo.h"
#include "Terreno/marco_local.h"
#include "RedVial/plano_del_area.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct SueloDeAerodromo;

	struct Superficie
	{
		std::array<Punto2, 4> Esquinas{};
	};

	struct MarcaDePista
	{
		std::array<Punto2, 4> Esquinas{};
		uint8_t Color = 0; // 0 white, 1 yellow
	};

	// 0 runway edge (also grass-strip marker and pad perimeter), 1 threshold, 3 approach-path
	// indicator, 4 approach light, 6 beacon.
	struct LuzDeAerodromo
	{
		int32_t Clase = 0;
		double X = 0, Y = 0; // mm
		double Altura = 0;   // m above the ground
	};

	// A strip of ground of half-width MedioAncho along the segment, to follow Z0 to Z1 (all mm).
	struct TramoNivelado
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		double Z0 = 0, Z1 = 0;
		double MedioAncho = 0;
	};

	struct CabeceraDePista
	{
		int64_t Numero = 0;       // 1 to 36
		double X = 0, Y = 0, Z = 0; // mm
		double Rumbo = 0;         // degrees, take-off and landing from this threshold
	};

	// Buildings are the ground layout's records: their Tipo is the building class (0 terminal,
	// 1 tower, 2 hangar, 3 to 7 further buildings, 8 the flat area behind the terminal) and their
	// Ancho the depth across the runway.
	struct PlanoDeAerodromo
	{
		std::vector<Superficie> Asfalto, Hormigon, Hierba;
		std::vector<MarcaDePista> Marcas;
		std::vector<EdificioDeAerodromo> Edificios;
		std::vector<LuzDeAerodromo> Luces;
		std::vector<TramoNivelado> Tramos;
		std::vector<CabeceraDePista> Cabeceras;
		double LargoDePista = 0, AnchoDePista = 0; // m
		double Elevacion = 0;                      // mm
	};

	// Kind 0 to 9 at progress p: 1 finished, below 1 under works (paving grows from the first
	// threshold, links at 0.5, the apron at 0.3, buildings rise, paint and lights at the end).
	PlanoDeAerodromo plano_de_aerodromo(const Aerodromo& A, uint8_t Clase, double Avance);
	// How far a point (global mm) lies from the walls of the plan's terminal, in mm on the ground
	// plane (0 inside it); nothing when the plan has no terminal.
	std::optional<double> distancia_a_la_terminal(const PlanoDeAerodromo& Plano, double X, double Y);
	// The same layout as the helicopter's start looks for a runway end in it.
	struct TrazadoDeAerodromo : PlanoDeAerodromo
	{
		TrazadoDeAerodromo(PlanoDeAerodromo Plano) : PlanoDeAerodromo(std::move(Plano)) {}
	};
	inline TrazadoDeAerodromo trazado_de_aerodromo(const Aerodromo& A, uint8_t Clase, double Avance) { return plano_de_aerodromo(A, Clase, Avance); }
	// The threshold paint of one runway end in its frame (U into the runway): stripes, the two
	// digits and the aiming point, with the touchdown marks of a precision runway.
	void marcas_de_cabecera(const MarcoLocal& Extremo, double Largo, double Ancho, int64_t Designador, bool Precision,
	                        std::vector<MarcaDePista>& Marcas);

	// What an aerodrome's built meshes stand for: stage, kinds and the works' progress in twentieths.
	uint32_t firma_de_aerodromo(const FaseDeAerodromo& Fase);

	// What the ground mesh takes of a plan: paving grey, grass green, white and yellow paint,
	// buildings and lights as small fixtures; OrigenZ the world origin's height (mm).
	SueloDeAerodromo suelo_de_plano(const PlanoDeAerodromo& Plano, double OrigenZ);
}
