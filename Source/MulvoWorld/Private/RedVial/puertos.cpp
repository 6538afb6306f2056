/*
 * Finds the harbours inside a 1 km cell. puertos_de_celda builds the list for a whole block of 32
 * by 32 cells, from the towns around the block's centre, keeps it in a shared cache behind a
 * mutex, and filters it for the cell asked for. Each harbour comes from puerto_del_municipio,
 * which sends rays out from the town to the nearest sea, so it may lie in another cell than its
 * town.
 */
#include "RedVial/puertos.h"

#include "RedVial/aguas_de_celda.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/cache_de_bloques.h"
#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace mulvo::escena
{
	namespace
	{
		// The towns of the 32 km zones whose centre lies within RadioKm of the
		// point, nearest zone centre first (equal distances in zone order).
		std::vector<Municipio> MunicipiosEnRadio(int64_t X, int64_t Y, int64_t RadioKm)
		{
			const int64_t ZX = div_piso(X, 32000000), ZY = div_piso(Y, 32000000);
			// A radius of 32 gives 2, so 5 by 5 zones are tried. From a block centre, which is
			// also a zone centre, the distance test leaves the zone itself and its four side
			// neighbours; diagonal centres are about 45 km away.
			const int64_t Alcance = RadioKm / 32 + 1;
			const double Radio = double(RadioKm) * 1000000.0;
			std::vector<std::tuple<double, int64_t, int64_t>> Zonas;
			for (int64_t I = ZX - Alcance; I <= ZX + Alcance; ++I)
				for (int64_t J = ZY - Alcance; J <= ZY + Alcance; ++J)
				{
					const double D = std::hypot(double(I) * 32000000.0 + 16000000.0 - double(X), double(J) * 32000000.0 + 16000000.0 - double(Y));
					if (D <= Radio) Zonas.emplace_back(D, I, J);
				}
			std::sort(Zonas.begin(), Zonas.end());
			std::vector<Municipio> Pueblos;
			for (const auto& [D, I, J] : Zonas)
				if (std::optional<Municipio> M = municipio_de_zona(I, J)) Pueblos.push_back(std::move(*M));
			return Pueblos;
		}

		// Sea at a point: below sea level in a cell that touches the coast.
		bool EsMar(double X, double Y)
		{
			const int64_t PX = std::llround(X), PY = std::llround(Y);
			return altura_procedural(PX, PY) < 0.0 && costa_de_celda(div_piso(PX, 1000000), div_piso(PY, 1000000));
		}

		struct CacheDePuertos
		{
			static constexpr std::size_t Limite = 64;
			std::mutex Cerrojo;
			std::map<ClaveDeBloque, std::shared_ptr<const std::vector<PuertoEnCelda>>> Bloques;
		};

		CacheDePuertos& Cache()
		{
			static CacheDePuertos C;
			return C;
		}
	}

	std::optional<PuertoEnCelda> puerto_del_municipio(const Municipio& Pueblo)
	{
		if (Pueblo.Tipo != 3) return std::nullopt;
		const double CX = double(Pueblo.NodoX) * 1000000.0, CY = double(Pueblo.NodoY) * 1000000.0;
		// Sixteen rays, 22.5 degrees apart, reach at most 3 km in steps of 10 m. At equal distance
		// the earlier ray wins, as L must stay below Alcance.
		double Alcance = 3000000.0;
		std::optional<PuertoEnCelda> Puerto;
		for (int K = 0; K < 16; ++K)
		{
			const double Angulo = K * 0.39269908169872414;
			const double UX = std::cos(Angulo), UY = std::sin(Angulo);
			// Every hit shortens the rays after it: the nearest sea wins.
			for (double L = 0.0; L < Alcance; L += 10000.0)
			{
				const double PX = CX + L * UX, PY = CY + L * UY;
				// The sea must also go on 150 m further out, and at a point 156 m out and 91 m to
				// the left.
				if (EsMar(PX, PY) && EsMar(CX + (L + 150000.0) * UX, CY + (L + 150000.0) * UY)
					&& EsMar(PX + 156000.0 * UX - 91000.0 * UY, PY + 156000.0 * UY + 91000.0 * UX))
				{
					Puerto = PuertoEnCelda{PX, PY, UX, UY, "Puerto de " + Pueblo.Nombre};
					Alcance = L;
					break;
				}
			}
		}
		return Puerto;
	}

	std::vector<PuertoEnCelda> puertos_de_celda(int64_t X, int64_t Y)
	{
		const ClaveDeBloque Bloque{div_piso(X, 32), div_piso(Y, 32)};
		CacheDePuertos& C = Cache();
		// The shared pointer keeps this list alive while it is read, whatever happens to the cache
		// entry.
		const std::shared_ptr<const std::vector<PuertoEnCelda>> Lista =
			acceso_en_cache(C.Cerrojo, C.Bloques, CacheDePuertos::Limite, Bloque, [&] {
				std::vector<PuertoEnCelda> Puertos;
				for (const Municipio& M : MunicipiosEnRadio(Bloque.first * 32000000 + 16000000, Bloque.second * 32000000 + 16000000, 32))
					if (std::optional<PuertoEnCelda> P = puerto_del_municipio(M)) Puertos.push_back(std::move(*P));
				return Puertos;
			});
		std::vector<PuertoEnCelda> EnLaCelda;
		for (const PuertoEnCelda& P : *Lista)
			if (en_la_celda(P.X, P.Y, X, Y)) EnLaCelda.push_back(P);
		return EnLaCelda;
	}
}
