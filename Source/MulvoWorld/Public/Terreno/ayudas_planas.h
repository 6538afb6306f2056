#pragma once
// Small planar and record helpers that the street dressing, the municipality
// description and the railway scenery share. None keeps state.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct Punto2
	{
		double X = 0.0;
		double Y = 0.0;
	};

	// A place of the village, as far as its local frame needs it: the axis box
	// (mm from the origin), and for a rotated place its centre and rotation.
	struct SitioDelPueblo
	{
		std::int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		bool Orientado = false;
		double CentroX = 0.0, CentroY = 0.0;
		double Coseno = 1.0, Seno = 0.0;

		// The point (x, y) in the place's own frame.
		std::pair<double, double> ALocal(double X, double Y) const;
	};

	// Distance from (x, y) to the segment PQ; a point segment measures to P.
	double distancia_a_segmento(double X, double Y, Punto2 P, Punto2 Q);
	// Distance from A to the segment SE (the projection clamped to it).
	double proyeccion_sobre_eje(Punto2 A, Punto2 S, Punto2 E);

	// State of a town's bypass works: 0 none, 1 in study, 2 under construction, 3 finished.
	struct EstadoDeVariante
	{
		std::uint8_t Estado = 0;
		std::int32_t Total = 0;
		std::int32_t Hechas = 0;
	};
	// Completion share 0..1 of the works.
	double avance_de_la_variante(const EstadoDeVariante& Variante);

	// The last character of a text, for the caller to overwrite; null for an
	// empty text, which has none.
	char* ultimo_caracter(std::string& Texto);

	// A line (railway) crossing a river or lake: where, at what water level,
	// how long, how far the line must rise above the water there.
	struct CruceDeLinea
	{
		double X = 0.0, Y = 0.0; // mm relative to the origin
		double Nivel = 0.0;
		double Longitud = 0.0;
		double Elevacion = 0.0;
		std::uint64_t Hash = 0;
		std::uint8_t Tipo = 0;
		std::string Nombre;
	};

	// Records the crossings of one straight line segment: start, direction,
	// origin and the line's heights at both ends, appending to Salida.
	struct anotar_cruce
	{
		double X0 = 0.0, Y0 = 0.0;
		double Dx = 0.0, Dy = 0.0;
		double Ox = 0.0, Oy = 0.0;
		double Z0 = 0.0, Z1 = 0.0;
		std::vector<CruceDeLinea>* Salida = nullptr;

		void operator()(double T, double Nivel, double Longitud, std::uint64_t Hash, std::uint8_t Tipo, bool Grande,
		                std::string Nombre) const;
	};
}
