/*
 * Tests whether things fit among the village's sites and roads. One part looks for a free spot in
 * front of a site's entrance, using the segment test both for clearance and as a plain point test.
 * The other lays a grid of sample points over the ground of a planned extension and rejects it at
 * the first point that is too close to a road or a site. Coordinates are whole numbers, while
 * rotation and distances are worked out in doubles.
 */
#include "Aldea/colocacion_en_el_pueblo.h"

#include "RedVial/eje_via.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		bool EsEdificio(const SitioDelPueblo& S) { return S.Edificio != 0; }
		bool EsAbierto(const SitioDelPueblo& S) { return S.Clase == 4 || S.Clase == 5 || S.Clase == 6; }

		// Clearance by kind of site: 300 for one that is not a building, at most 3300 for a class
		// 7 or 9 whose larger half-size is within 1900, and the full Holgura for the rest.
		double MargenDeSitio(const SitioDelPueblo& S, int64_t Holgura)
		{
			if (!EsEdificio(S)) return 300.0;
			// Small buildings (a rubbish container, a small house) are not given the whole clearance.
			if (S.Clase == 7 || S.Clase == 9)
			{
				const ParDeReales M = S.MitadesLocales();
				if (std::max(M.X, M.Y) <= 1900.0) return static_cast<double>(std::min<int64_t>(Holgura, 3300));
			}
			return static_cast<double>(Holgura);
		}
	}

	// Saltar is the index of a site to ignore; -1 matches none, so all are tested. Sites that are
	// neither buildings nor of an open class never block.
	bool segmento_libre_de_sitios(const std::vector<SitioDelPueblo>& Sitios, const int64_t A[2], const int64_t B[2], int64_t Holgura, int64_t Saltar)
	{
		for (size_t I = 0; I < Sitios.size(); ++I)
		{
			if (static_cast<int64_t>(I) == Saltar) continue;
			const SitioDelPueblo& S = Sitios[I];
			if (!EsEdificio(S) && !EsAbierto(S)) continue;
			if (S.CruzaSegmento(A, B, MargenDeSitio(S, Holgura))) return false;
		}
		return true;
	}

	bool colocar_objeto(const std::vector<SitioDelPueblo>& Sitios, uint64_t N, int64_t Punto[2])
	{
		if (N >= Sitios.size()) return false;
		const SitioDelPueblo& S = Sitios[N];
		const int64_t A[2] = {S.Entrada.X, S.Entrada.Y};
		double Dx = static_cast<double>(S.Entrada.X - S.Puerta.X), Dy = static_cast<double>(S.Entrada.Y - S.Puerta.Y);
		const double L = std::sqrt(Dx * Dx + Dy * Dy);
		// With the entrance on top of the door there is no outward direction to normalise, so +X
		// stands in and the division by zero is avoided.
		if (L < 1.0) { Dx = 1.0; Dy = 0.0; }
		else { Dx /= L; Dy /= L; }
		// Straight out first, then 30, 60 and 90 degrees to either side. All distances along one
		// angle are tried before the next angle, so a far spot straight ahead wins over a near one
		// to the side.
		const double Angulos[7] = {0.0, 0.5236, -0.5236, 1.0472, -1.0472, 1.5708, -1.5708};
		for (double Phi : Angulos)
		{
			const double C = std::cos(Phi), Sn = std::sin(Phi);
			const double Ex = Dx * C - Dy * Sn, Ey = Dx * Sn + Dy * C;
			for (int64_t K = 1000; K <= 20000; K += 500)
			{
				// Distances from the entrance run from 6200 to 25200 in steps of 500.
				const double D = static_cast<double>(K + 5200);
				const int64_t P[2] = {A[0] + static_cast<int64_t>(D * Ex), A[1] + static_cast<int64_t>(D * Ey)};
				// Passing P as both ends makes this a point test, and -1 keeps site N itself among
				// the obstacles.
				if (!segmento_libre_de_sitios(Sitios, P, P, 5200, -1)) continue;
				bool bCruza = false;
				for (size_t J = 0; J < Sitios.size() && !bCruza; ++J)
				{
					// The path starts at N's own entrance, so N is left out of the crossing test.
					if (J == N) continue;
					const SitioDelPueblo& O = Sitios[J];
					if (!O.Girada && O.Clase != 4 && O.Clase != 5 && O.Clase != 6) continue;
					bCruza = O.CruzaSegmento(A, P, O.Girada ? 450.0 : 300.0);
				}
				if (bCruza) continue;
				Punto[0] = P[0];
				Punto[1] = P[1];
				return true;
			}
		}
		return false;
	}

	namespace
	{
		// These two overloads let the template below serve both road types, each with its own rule
		// for what blocks.
		bool estorba(const EjeVia& E) { return E.Clase != 8; }
		bool estorba(const TramoDeVia& T) { return T.Obstaculo(); }

		template <class Eje>
		bool cabe_entre(const int64_t Sitio[2], double Cos, double Sin, const std::vector<Eje>& Ejes, const std::vector<SitioDelPueblo>& Sitios,
		                const int64_t Centro[2], int64_t Maximo)
		{
			// The grid follows the direction (Cos, Sin) from Sitio: 35 steps along it, from -14000
			// to 190000, by 20 across, from -57500 to 56500.
			for (int64_t U = -14000; U <= 194000; U += 6000)
				for (int64_t V = -57500; V <= 57500; V += 6000)
				{
					const double Uf = static_cast<double>(U), Vf = static_cast<double>(V);
					const int64_t X = Sitio[0] + static_cast<int64_t>(std::trunc(Uf * Cos - Vf * Sin));
					const int64_t Y = Sitio[1] + static_cast<int64_t>(std::trunc(Vf * Cos + Uf * Sin));
					// A positive Maximo confines the whole grid to a square around Centro; zero or
					// less lifts the limit.
					if (Maximo > 0 && (std::llabs(X - Centro[0]) > Maximo || std::llabs(Y - Centro[1]) > Maximo)) return false;
					for (const Eje& E : Ejes)
					{
						if (!estorba(E)) continue;
						const double Ex = static_cast<double>(E.X1 - E.X0), Ey = static_cast<double>(E.Y1 - E.Y0);
						const double Px = static_cast<double>(X - E.X0), Py = static_cast<double>(Y - E.Y0);
						const double L2 = Ex * Ex + Ey * Ey;
						// Nearest point on the axis, held between its ends; an axis of zero length
						// is treated as a point.
						const double T = L2 > 0.0 ? std::clamp((Py * Ey + Px * Ex) / L2, 0.0, 1.0) : 0.0;
						const double Dx = Px - T * Ex, Dy = Py - T * Ey;
						if (std::sqrt(Dx * Dx + Dy * Dy) < static_cast<double>(E.SemiAncho) + 3000.0) return false;
					}
					for (const SitioDelPueblo& S : Sitios)
						if (S.Contiene(static_cast<double>(X), static_cast<double>(Y), 6000.0)) return false;
				}
			return true;
		}
	}

	bool cabe_el_ensanche(const int64_t Sitio[2], double Cos, double Sin, const std::vector<EjeVia>& Ejes, const std::vector<SitioDelPueblo>& Sitios,
	                      const int64_t Centro[2], int64_t Maximo)
	{
		return cabe_entre(Sitio, Cos, Sin, Ejes, Sitios, Centro, Maximo);
	}

	bool cabe_el_ensanche(const int64_t Sitio[2], double Cos, double Sin, const std::vector<TramoDeVia>& Tramos,
	                      const std::vector<SitioDelPueblo>& Sitios, const int64_t Centro[2], int64_t Maximo)
	{
		return cabe_entre(Sitio, Cos, Sin, Tramos, Sitios, Centro, Maximo);
	}
}
