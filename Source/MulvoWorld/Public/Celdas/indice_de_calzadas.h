#pragma once
// The road surfaces that shape the ground: short pieces of carriageway with a
// height at each end and the flat platforms of the junctions, filed in a map
// of 64 m cells so that a height query looks at one cell only.
#include "Geo/coordenada_global.h"
#include "RedVial/punto_plano.h"
#include "Terreno/suelo_de_celda.h"

#include <cstdint>
#include <map>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;
	struct TramoDeCalzada;

	struct PiezaDeCalzada
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
		double Z0 = 0.0, Z1 = 0.0; // road surface at each end
		double MedioAncho = 0.0;
		// Near a level separation or a raised point: the ground under it stays
		// clear below the surface instead of rising to it.
		uint8_t Cerca = 0;

		// The same flag as the ground query reads it: the ground stays sunk below the surface.
		uint8_t Hundido() const { return Cerca; }

		friend bool operator==(const PiezaDeCalzada&, const PiezaDeCalzada&) = default;
	};

	// The flat platform of a junction.
	struct ExplanadaDeCruce
	{
		std::vector<PuntoPlano> Contorno;
		double CentroX = 0.0, CentroY = 0.0;
		double Radio = 0.0; // farthest outline point from the centre
		double Cota = 0.0;

		friend bool operator==(const ExplanadaDeCruce&, const ExplanadaDeCruce&) = default;
	};

	struct EntradaDeRejilla
	{
		uint8_t Tipo = 0; // 0 a platform, 1 a piece
		int64_t Indice = 0;

		friend bool operator==(const EntradaDeRejilla&, const EntradaDeRejilla&) = default;
	};

	// What the ground becomes at a point: its height and how the road shapes it.
	struct ResultadoDeSuelo
	{
		double Altura = 0.0;
		TerrenoDeVia Terreno = TerrenoDeVia::Natural;
	};

	struct RejillaDeTramos
	{
		static constexpr double LadoDeCelda = 64000.0;

		double Alcance = 0.0; // levelled width beyond a piece's edge
		std::vector<PiezaDeCalzada> Piezas;
		std::vector<ExplanadaDeCruce> Explanadas;
		std::map<int64_t, std::vector<EntradaDeRejilla>> Celdas;

		// The levelled width as the ground query reads it.
		double Arcen() const { return Alcance; }

		// Files the entry under every cell that the box, grown by Alcance + 45 m, touches.
		void Registrar(double XMin, double YMin, double XMax, double YMax, uint8_t Tipo, int64_t Indice);
		// The ground at (x, y) whose natural height is Z.
		ResultadoDeSuelo Consultar(double X, double Y, double Z) const;
	};

	// Key of the 64 m cell that holds the point.
	int64_t clave_de_celda_de_calzadas(double X, double Y);

	// A road height eased onto the first junction platform within 60 m of its edge.
	double cota_con_explanadas(const std::vector<ExplanadaDeCruce>& Explanadas, double X, double Y, double Cota);

	// The ground height near roads at (x, y) mm from the origin, relative to the origin's height.
	double altura_con_calzadas(const mulvo::GlobalCoord& Origen, const RejillaDeTramos& Rejilla, double X, double Y);

	// Builds the index from the axes (their layout, junction platforms and
	// service-area pads) and the caller's extra pieces (town streets).
	void indice_de_calzadas(RejillaDeTramos& Salida, const std::vector<EjeVia>& Ejes, double Alcance,
		const std::vector<PiezaDeCalzada>& Extras);
}
