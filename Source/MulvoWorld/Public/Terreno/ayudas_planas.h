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
	struct PuntoDelPueblo
	{
		std::int64_t X = 0, Y = 0;
	};

	struct ParDeReales
	{
		double X = 0.0, Y = 0.0;
	};

	// The footprint of a place: four corners, its centre and its two kind bytes.
	struct ContornoDeSitio
	{
		ParDeReales Esquinas[4];
		double CentroX = 0.0, CentroY = 0.0;
		std::uint8_t Tipo = 0;
		std::uint8_t Subtipo = 0;
	};

	// A place of a village (mm relative to the engine origin): a house, a shop, a square, a field...
	struct SitioDelPueblo
	{
		std::uint8_t Clase = 0; // kind: 4 square, 5 market garden, 6 pasture, 7 rubbish container, 9 house...
		std::int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0; // axis box
		PuntoDelPueblo Puerta;  // the middle of the front face
		PuntoDelPueblo Entrada; // 2,000 mm out from the door
		std::uint8_t Edificio = 1; // a building that walkers go round
		std::vector<PuntoDelPueblo> CaminoDeEntrada;
		std::uint8_t DelPlan = 0;
		std::uint8_t SinHogares = 0;
		std::int32_t Viviendas = 0;
		std::int32_t PlazasPorVivienda = 0;
		std::int32_t DiaDeEstreno = 0;
		std::vector<std::uint64_t> Familias;
		std::uint8_t Girada = 0; // the place also has an oriented box
		ParDeReales Centro;
		ParDeReales Semiejes;
		double Coseno = 1.0, Seno = 0.0;

		// The point (x, y) in the place's own frame.
		std::pair<double, double> ALocal(double X, double Y) const;
		// Half sizes in the place's own frame: the oriented box's, else half the axis box.
		ParDeReales MitadesLocales() const;
		// Inside the place grown by the margin.
		bool Contiene(double X, double Y, double Margen) const;
		// Some part of the segment a-b lies inside the place grown by the margin.
		bool CruzaSegmento(const std::int64_t A[2], const std::int64_t B[2], double Margen) const;
		// Sets the oriented box and the axis box that bounds it.
		void PonerCajaGirada(double Cx, double Cy, double A, double B, double Cos, double Sin);
		static ContornoDeSitio Contorno(const SitioDelPueblo& Sitio, double Ox, double Oy);
	};


	// Liang-Barsky: clips the segment A + t (B - A), t in [0, 1], to the box
	// [XMin, XMax] x [YMin, YMax]. False when no part of it lies inside; else
	// the part inside runs from T0 to T1.
	bool recortar_segmento_a_caja(double Ax, double Ay, double Bx, double By, double XMin, double XMax, double YMin, double YMax,
	                              double& T0, double& T1);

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
