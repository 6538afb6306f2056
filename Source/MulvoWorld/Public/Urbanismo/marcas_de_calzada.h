#pragma once
// The road markings of a carriageway piece: its cross-section's lines cut into
// quads along the piece (dashes in phase with the piece's distance 0, lines
// that allow overtaking turned continuous in bends), then dropped over the
// paved strips and toll plazas and laid 2 cm above the asphalt.
#include "Geo/malla_geo.h"
#include "RedVial/punto_plano.h"

#include <array>
#include <cstddef>
#include <vector>

namespace mulvo::escena
{
	struct FranjaDeCalzada;
	struct LineaDeSeccion;
	struct PlazaDePeaje;
	struct SeccionDeVia;
	struct TramoEnCelda;

	// One marking quad, mm: (start, right), (end, right), (end, left), (start, left), right
	// being the line's centre offset minus half its width; then each corner's distance along.
	struct TrozoDeMarca
	{
		std::array<PuntoPlano, 4> Esquinas;
		std::array<double, 4> Distancias{};
	};

	// The marking quad of a line over [T0, T1] of segment B of a piece (points P, unit directions U,
	// distances D along it), appended to Salida: its corners moved sideways by the line's offset
	// minus and plus half its width, along the directions blended over the segment.
	struct raya_continua
	{
		const std::vector<PuntoPlano>& P;
		const std::vector<PuntoPlano>& U;
		const std::vector<double>& D;
		std::vector<TrozoDeMarca>& Salida;

		void operator()(const LineaDeSeccion& Linea, std::size_t B, double T0, double T1) const;
		// At distance T within segment B, moved O sideways towards (-r.y, r.x) of the blended direction r.
		PuntoPlano punto_lateral(std::size_t B, double T, double O) const;
	};

	// Per point: whether overtaking is unsafe there. Two directions more than 0.21 rad apart
	// within 150 m mark both points, and each mark spreads 100 m either way.
	std::vector<bool> tramos_sin_adelantar(const std::vector<PuntoPlano>& Direcciones, const std::vector<double>& Distancias);

	// The quads of every line of the cross-section along the polyline; nothing with fewer than
	// two points or lists of different lengths.
	std::vector<TrozoDeMarca> marcas_de_seccion(const std::vector<PuntoPlano>& Puntos, const std::vector<PuntoPlano>& Direcciones,
	                                            const std::vector<double>& Distancias, const SeccionDeVia& Seccion);
	inline std::vector<TrozoDeMarca> marcas_del_tramo(const std::vector<PuntoPlano>& Puntos, const std::vector<PuntoPlano>& Direcciones,
	                                                  const std::vector<double>& Distancias, const SeccionDeVia& Seccion)
	{
		return marcas_de_seccion(Puntos, Direcciones, Distancias, Seccion);
	}
	// The same for any list of lines.
	std::vector<TrozoDeMarca> marcas_de_lineas(const std::vector<PuntoPlano>& Puntos, const std::vector<PuntoPlano>& Direcciones,
	                                           const std::vector<double>& Distancias, const std::vector<LineaDeSeccion>& Lineas);

	// The piece's markings into the painted batch (engine units, Elevacion the piece's lift in
	// cm): none whose centre lies within 300 mm of a strip of SinMarcas or in a toll plaza's
	// widening; each corner follows the piece's height and cross slope.
	void marcas_de_tramo_en_celda(geo::MallaGeo& Pintura, const TramoEnCelda& Tramo, const std::vector<FranjaDeCalzada>& SinMarcas,
	                              const std::vector<PlazaDePeaje>& Peajes, double Elevacion);
}
