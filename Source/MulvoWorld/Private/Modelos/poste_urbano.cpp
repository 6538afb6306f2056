#include "Modelos/poste_urbano.h"

#include "Geo/malla_geo.h"

#include <cmath>

namespace mulvo::escena
{
	// The street lamp in centimetres, its arm along +x: a tapered pole on a square base, a thin arm rising
	// to the head, and under the head the lens that lights.
	const geo::MallaGeo& malla_de_poste_urbano()
	{
		static const geo::MallaGeo Farola = [] {
			geo::MallaGeo M;
			const geo::ColorLineal Hierro = geo::color_lineal(55, 60, 62), Lente = geo::color_lineal(255, 245, 215), Base = geo::color_lineal(90, 92, 95);
			M.Cilindro({0, 0, 0}, {0, 0, 500}, 7, 5, Hierro, 8);
			M.Cilindro({0, 0, 490}, {90, 0, 520}, 3.5f, 3, Hierro, 6);
			M.Caja({70, -18, 500}, {120, 18, 520}, Hierro);
			M.Caja({74, -14, 494}, {116, 14, 500}, Lente);
			M.Caja({-12, -12, 0}, {12, 12, 40}, Base);
			M.CalcularTangentes();
			return M;
		}();
		return Farola;
	}

	geo::Vector3f lampara_de_poste_urbano(float X, float Y, float Z, double Grados)
	{
		// The lens spans 74-116 along the arm and 494-500 up: the light just under its middle.
		const double R = Grados * 0.017453292519943295;
		const float C = float(std::cos(R)), S = float(std::sin(R));
		return {X + 95.f * C, Y + 95.f * S, Z + 492.f};
	}
}
