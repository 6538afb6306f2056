#include "Urbanismo/modelos_de_calle.h"

namespace mulvo::escena
{
	geo::MallaGeo malla_de_apisonadora()
	{
		using geo::Vector3f;
		const geo::ColorLineal Amarillo = geo::color_lineal(240, 190, 30), Negro = geo::color_lineal(35, 35, 35),
		                       Gris = geo::color_lineal(120, 120, 125);
		geo::MallaGeo M;
		M.Cilindro({120, -95, 60}, {120, 95, 60}, 60, 60, Gris, 18);
		M.Cilindro({-110, -95, 60}, {-110, 95, 60}, 60, 60, Gris, 18);
		M.Caja({-150, -80, 70}, {160, 80, 150}, Amarillo);
		M.Caja({-90, -70, 150}, {20, 70, 160}, Negro);
		for (const float X : {-85.f, 15.f})
			for (const float Y : {-65.f, 65.f}) M.Caja({X, Y - 3, 160}, {X + 5, Y + 3, 290}, Negro);
		M.Caja({-95, -75, 290}, {25, 75, 298}, Amarillo);
		M.Caja({-60, -20, 160}, {-30, 20, 200}, Negro);
		M.CalcularTangentes();
		return M;
	}

	geo::MallaGeo malla_de_cono()
	{
		const geo::ColorLineal Negro = geo::color_lineal(28, 28, 30), Naranja = geo::color_lineal(214, 40, 28), Blanco = geo::color_lineal(242, 242, 240);
		geo::MallaGeo M;
		M.Caja({-19, -19, 0}, {19, 19, 2.5f}, Negro);
		M.Caja({-15, -15, 2.5f}, {15, 15, 4}, Negro);
		// Bands along the straight flank from radius 13 at 4 cm to 2.5 at 70 cm.
		const float Alturas[6] = {4, 28, 40, 48, 58, 70};
		for (int I = 0; I < 5; ++I)
		{
			const auto radio = [](float Z) { return 13.f + (2.5f - 13.f) * (Z - 4.f) / 66.f; };
			M.Cilindro({0, 0, Alturas[I]}, {0, 0, Alturas[I + 1]}, radio(Alturas[I]), radio(Alturas[I + 1]), I % 2 ? Blanco : Naranja, 24);
		}
		M.CalcularTangentes();
		return M;
	}

	geo::MallaGeo malla_de_valla_de_obra()
	{
		geo::MallaGeo M;
		for (const float Y : {-95.f, 95.f})
		{
			M.Caja({-25, Y - 5, 0}, {25, Y + 5, 8}, geo::color_lineal(60, 60, 60));
			M.Caja({-3, Y - 3, 8}, {3, Y + 3, 100}, geo::color_lineal(230, 200, 30));
		}
		for (int I = 0; I < 4; ++I)
			M.Caja({-2, 47.5f * I - 95, 60}, {2, 47.5f * I - 47.5f, 90}, I % 2 ? geo::color_lineal(245, 245, 245) : geo::color_lineal(240, 200, 30));
		M.CalcularTangentes();
		return M;
	}
}
