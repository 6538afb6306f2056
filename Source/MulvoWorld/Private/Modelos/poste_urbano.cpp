#include "Modelos/poste_urbano.h"

#include "Geo/malla_geo.h"

#include <cmath>

namespace mulvo::escena
{
	const geo::MallaGeo& malla_de_poste_urbano()
	{
		static const geo::MallaGeo Poste = [] {
			geo::MallaGeo M;
			const geo::ColorLineal Gris{0.045f, 0.047f, 0.05f, 1};
			M.Caja({-10, -10, 0}, {10, 10, 40}, Gris);
			M.Cilindro({0, 0, 40}, {0, 0, 520}, 6, 4, Gris, 8);
			M.Caja({0, -3, 500}, {90, 3, 508}, Gris);
			M.Caja({70, -9, 490}, {110, 9, 504}, Gris);
			return M;
		}();
		return Poste;
	}

	geo::Vector3f lampara_de_poste_urbano(float X, float Y, float Z, double Grados)
	{
		// The lamp box spans 70-110 along the arm and hangs from 504 down to 490.
		const double R = Grados * 0.017453292519943295;
		const float C = float(std::cos(R)), S = float(std::sin(R));
		return {X + 90.f * C, Y + 90.f * S, Z + 488.f};
	}
}
