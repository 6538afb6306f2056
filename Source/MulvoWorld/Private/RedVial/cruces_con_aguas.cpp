/*
 * Finds where a straight road axis meets rivers and lakes and returns one bridge record per
 * meeting. It walks the water blocks around the axis, rejects distant water cheaply, and solves
 * the remaining cases as segment against segment or line against circle. Hits go through one
 * recorder into a shared list, which is converted into the result at the end. Names are drawn from
 * the water's hash, so repeated crossings of one river carry one name.
 */
#include "RedVial/cruces_con_aguas.h"

#include "Geo/mezcla.h"
#include "RedVial/nombres_de_aguas.h"
#include "RedVial/punto_plano.h"
#include "Terreno/aguas.h"
#include "Terreno/ayudas_planas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mulvo::escena
{
	std::vector<CruceConAgua> cruces_con_aguas(double X0, double Y0, double X1, double Y1, double Z0, double Z1, double OX, double OY)
	{
		std::vector<CruceConAgua> Puentes;
		std::vector<CruceDeLinea> Cruces;
		const PuntoPlano P0{X0, Y0};
		const PuntoPlano D{X1 - X0, Y1 - Y0};
		const double Largo = std::hypot(D.X, D.Y);
		if (Largo < 1.0) return Puentes;
		const PuntoPlano U = D * (1.0 / Largo);
		// Every crossing is recorded along the axis: its point, its length (at most 600 m) and the clearance over the water.
		const anotar_cruce Anotar{X0, Y0, D.X, D.Y, OX, OY, Z0, Z1, &Cruces};
		const double MinX = std::min(X0, X1), MaxX = std::max(X0, X1), MinY = std::min(Y0, Y1), MaxY = std::max(Y0, Y1);
		// Floor, not truncation, so that coordinates just below zero fall in block -1.
		const auto Bloque = [](double V) { return int64_t(std::floor(V / 32000000.0)); };

		// The margin of 2000000 also loads blocks beside the axis, whose water may extend across
		// the border.
		for (int64_t BX = Bloque(MinX - 2000000.0); BX <= Bloque(MaxX + 2000000.0); ++BX)
			for (int64_t BY = Bloque(MinY - 2000000.0); BY <= Bloque(MaxY + 2000000.0); ++BY)
			{
				// The block stays alive through its pointer even if the cache is emptied meanwhile.
				const std::shared_ptr<const AguasDelBloque> Aguas = aguas_del_bloque(BX, BY);
				for (const TramoDeRio& Rio : Aguas->Rios)
				{
					const double W = Rio.MedioAncho;
					if (Rio.MaxX + W < MinX || Rio.MinX - W > MaxX || Rio.MaxY + W < MinY || Rio.MinY - W > MaxY) continue;
					// A river of fewer than two points has no segment to cross.
					for (std::size_t I = 0; I + 1 < Rio.Puntos.size(); ++I)
					{
						const PuntoPlano P{Rio.Puntos[I].X, Rio.Puntos[I].Y}, Q{Rio.Puntos[I + 1].X, Rio.Puntos[I + 1].Y};
						const PuntoPlano R = Q - P;
						const double Den = producto_cruzado(D, R);
						const double LargoRio = std::hypot(R.X, R.Y);
						if (std::abs(Den) < 1e-9 || LargoRio <= 0.0) continue;
						// T is the fraction along the road and S along the river segment; both
						// must lie in 0 to 1 for a real crossing. Parallel segments were dropped
						// above because Den would be near zero.
						const double T = producto_cruzado(P - P0, R) / Den;
						const double S = producto_cruzado(P - P0, D) / Den;
						if (T < 0.0 || T > 1.0 || S < 0.0 || S > 1.0) continue;
						// A slanted crossing lengthens the bridge. With W = 10000 and a sine of
						// 0.5 the length passed on is 20000 + 15000 + 10000 = 45000. The floor of
						// 0.35 stops near-parallel crossings from growing without bound.
						const double Seno = std::max(std::abs(producto_cruzado(R, U)) / LargoRio, 0.35);
						const double Nivel = Rio.Puntos[I].Z + (Rio.Puntos[I + 1].Z - Rio.Puntos[I].Z) * S;
						Anotar(T, Nivel, W / Seno + 15000.0 + W, Rio.Hash, 0, Rio.Grande,
							"Rio " + std::string(NombresDeRios[splitmix64(Rio.Hash) % NombresDeRios.size()]));
					}
				}
				for (const Lago& L : Aguas->Lagos)
				{
					const PuntoPlano C = PuntoPlano{L.X, L.Y} - P0;
					// H is the lake centre's distance from the axis line, signed by side. A lake
					// the line misses or just touches is skipped, which keeps the square root
					// below positive.
					const double H = producto_cruzado(U, C);
					if (L.Radio <= std::abs(H)) continue;
					const double A = punto_escalar(C, U);
					if (A < -L.Radio || A > L.Radio + Largo) continue;
					// A centre beyond either end is pulled back to that end, so the record stays
					// on the road.
					const double T = std::clamp(A / Largo, 0.0, 1.0);
					// Half the chord plus 15000: radius 50000 and H = 30000 give 40000 + 15000 =
					// 55000.
					Anotar(T, L.Nivel, std::sqrt(L.Radio * L.Radio - H * H) + 15000.0, L.Hash, 1, false,
						std::string(L.Pequeno ? "Laguna de " : "Lago de ")
							+ std::string(NombresDeLagos[splitmix64(L.Hash ^ 0x1a60) % NombresDeLagos.size()]));
				}
			}
		Puentes.reserve(Cruces.size());
		for (CruceDeLinea& C : Cruces)
			Puentes.push_back({C.X, C.Y, C.Nivel, C.Longitud, C.Elevacion, C.Hash, uint8_t(C.Tipo == 1), std::move(C.Nombre)});
		return Puentes;
	}
}
