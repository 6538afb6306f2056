#pragma once
// The map chart: its state, the view of one sheet, and the projection between
// global millimetres and sheet pixels that every chart layer uses.
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// The explored land: 100 m squares keyed by (x square as uint32) * 2^32 + (y square as uint32).
	struct Explorado
	{
		std::unordered_set<uint64_t> Celdas;
		// Whether the 100 m square of the point (x, y in mm) is in the set.
		static bool EstaExplorado(const std::unordered_set<uint64_t>& Celdas, double X, double Y);
		bool EstaExplorado(double X, double Y) const { return EstaExplorado(Celdas, X, Y); }
	};

	// North is -y and east +x, as the sun and the flight frames have it: the engine's frame is
	// left-handed, so a map drawn with +y up would be the aerial view turned upside down.
	struct EstadoCarta
	{
		double CentroX = 0.0; // mm, grows eastward
		double CentroY = 0.0; // mm, grows southward
		int32_t Paso = 0;     // zoom step, clamped to 0..9 where it is used
		double MetrosPorPixel() const;
	};

	struct VistaDeCarta
	{
		double CentroX = 0.0, CentroY = 0.0;
		double PixelesPorMm = 0.0;
		double AnguloNorte = -1.5707963267948966; // north (-y) up, east (+x) to the right
		double MitadAncho = 0.0, MitadAlto = 0.0;
	};

	struct PuntoCarta
	{
		double X = 0.0, Y = 0.0;
	};

	struct Recinto
	{
		double XMin = 0.0, YMin = 0.0, XMax = 0.0, YMax = 0.0;
	};

	// Metres per pixel of the ten zoom steps.
	double metros_por_pixel_del_paso(int32_t Paso);

	VistaDeCarta vista_de_la_carta(const EstadoCarta& Estado, double Ancho, double Alto);
	// The ground length of the sheet's half diagonal, km.
	double km_de_la_semidiagonal(const VistaDeCarta& V);
	// How far out the sheet shows aerodromes: to its corners, but 100 km at most.
	double radio_de_aerodromos_en_la_carta(const VistaDeCarta& V);
	// New 32 km aerodrome blocks worked out in one preparation of the sheet at most.
	inline constexpr int32_t BloquesDeAerodromosPorLlamada = 3;
	// Global mm to sheet pixels, and back.
	PuntoCarta proyectar_en_carta(const VistaDeCarta& V, double X, double Y);
	PuntoCarta desproyectar_de_carta(const VistaDeCarta& V, double Px, double Py);
	// Liang-Barsky: false when nothing of a-b lies in the rectangle; else both ends moved onto it.
	bool recortar_al_recinto(const Recinto& R, PuntoCarta& A, PuntoCarta& B);
	// The 32 km settlement nodes under the sheet, x outer, in increasing order.
	std::vector<std::pair<int64_t, int64_t>> nodos_de_la_carta(const VistaDeCarta& V, double Ancho, double Alto);
	// With no explored record every point counts as explored.
	bool explorado_en_la_carta(const Explorado* E, const VistaDeCarta& V, const PuntoCarta& P);
	// The same over the explored squares themselves (null: every point counts as seen).
	bool explorado_en_la_carta(const std::unordered_set<uint64_t>* Celdas, const VistaDeCarta& V, const PuntoCarta& P);
	// A true floor of a double: toward minus infinity.
	int64_t suelo_de_carta(double V);

	// The key of the 100 m map cell (i, j) in an explored set.
	uint64_t clave_de_celda_explorada(int64_t I, int64_t J);
}
