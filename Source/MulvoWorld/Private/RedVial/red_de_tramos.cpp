/*
 * Chooses service area sites along long road axes and adds their branch roads. For each axis
 * PuntosEnTramoLargo steps through a chainage grid of 40,000 on both sides and drops sites too
 * close to an axis end, a toll plaza, a bridge or another axis. AnadirRamalesDeAreas then adds two
 * branches per site. Sites refer to their axis by index, so they must be used with the same list
 * they were made from.
 */
#include "RedVial/red_de_tramos.h"

#include "RedVial/cruces_de_ejes.h"
#include "Geo/mezcla.h"
#include "RedVial/seccion_de_via.h"
#include "Terreno/ayudas_planas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	void RedDeTramos::PuntosEnTramoLargo(std::size_t Indice, std::vector<AreaDeServicio>& Salida) const
	{
		const EjeVia& Eje = Ejes[Indice];
		const SeccionDeVia Seccion = seccion_del_eje(Eje);
		if ((Seccion.Codigo != 0 && Seccion.Codigo != 9) || Eje.RamalDeArea || Eje.Clase == 6) return;
		const double L = longitud_del_eje(Eje);
		// Just over twice the 3.12 km kept free at each end, so B stays below one half and the two
		// limits cannot cross.
		if (L < 6241000.0) return;
		const double P0 = Eje.PuntoKilometrico(0.0);
		const double D = Eje.PuntoKilometrico(1.0) - P0;
		// D divides below; an axis whose chainage barely changes has no usable grid.
		if (std::abs(D) < 1.0) return;

		// Axes with the same road id share one seed, and so the same pairing and phase.
		const uint64_t E = Eje.IdDeCarretera != 0 ? Eje.IdDeCarretera : Eje.Clave;
		const bool Pareada = splitmix64(E ^ 0xa5ea) % 3 != 0;
		const double Fase = double(splitmix64(E ^ 0xa5e0) % 40000);
		// The first and last 3.12 km of an axis get no site.
		const double B = 3120000.0 / L;
		const double Lo = std::min(Eje.PuntoKilometrico(B), Eje.PuntoKilometrico(1.0 - B));
		const double Hi = std::max(Eje.PuntoKilometrico(B), Eje.PuntoKilometrico(1.0 - B));

		const PuntoPlano Inicio{double(Eje.X0), double(Eje.Y0)};
		const PuntoPlano Tramo = PuntoPlano{double(Eje.X1), double(Eje.Y1)} - Inicio;
		const PuntoPlano U = Tramo * (1.0 / L);
		const double SemiAncho = double(Eje.SemiAncho);

		for (const int Lado : {1, -1})
		{
			// On unpaired roads side -1 is shifted by half a step. With Fase 35000 its Base is
			// 55000 mod 40000 = 15000; for Lo 100000 and Hi 200000, K runs from 3 to 4 and the
			// sites fall at 135000 and 175000.
			const double Base = std::fmod(Fase + (Lado == -1 && !Pareada ? 20000.0 : 0.0), 40000.0);
			const double KMin = std::ceil((Lo - Base) / 40000.0);
			const double KMax = std::floor((Hi - Base) / 40000.0);
			for (double K = KMin; K <= KMax; K += 1.0)
			{
				const double N = 40000.0 * K + Base;
				const double T = (N - P0) / D;
				const PuntoPlano Ref = Inicio + Tramo * T;
				// Side -1 turns both vectors round by half a turn, so the site always lies towards
				// positive Costado and one box test serves both sides.
				const PuntoPlano Avance = U * Lado;
				const PuntoPlano Costado = PuntoPlano{-U.Y, U.X} * Lado;
				const uint64_t Clave = splitmix64((bits_de(std::llround(N)) * GoldenGamma) ^ E ^ (42465u + (Lado < 1 ? 1u : 0u)));

				// The toll plaza stands at the middle of a toll motorway.
				if (Seccion.Codigo == 9 && std::abs(T - 0.5) * L < 1620000.0) continue;
				const bool CercaDePuente = std::any_of(Eje.Puentes.begin(), Eje.Puentes.end(), [&](const PuenteDeEje& P)
					{ return std::hypot(P.X - Ref.X, P.Y - Ref.Y) < P.Longitud + 920000.0; });
				if (CercaDePuente) continue;
				bool Choca = false;
				for (std::size_t J = 0; J < Ejes.size() && !Choca; ++J)
				{
					if (J == Indice) continue;
					const EjeVia& Otro = Ejes[J];
					// Growing the box by the other road's half width plus 30 m lets that road be
					// tested as a bare line.
					const double W = double(Otro.SemiAncho) + 30000.0;
					const auto Local = [&](int64_t X, int64_t Y)
					{
						const PuntoPlano R = PuntoPlano{double(X), double(Y)} - Ref;
						return PuntoPlano{punto_escalar(R, Avance), punto_escalar(R, Costado)};
					};
					// The other axis in the site's local frame, against the box the site needs.
					const PuntoPlano P0 = Local(Otro.X0, Otro.Y0), P1 = Local(Otro.X1, Otro.Y1);
					double T0, T1;
					Choca = recortar_segmento_a_caja(P0.X, P0.Y, P1.X, P1.Y, -(620000.0 + W), 620000.0 + W, -W, SemiAncho + 86000.0 + W, T0, T1);
				}
				if (Choca) continue;

				AreaDeServicio A;
				A.Clave = Clave;
				A.Eje = Eje.Clave;
				A.IndiceDeEje = Indice;
				A.Lado = Lado;
				A.Fraccion = T;
				A.PuntoKilometrico = N;
				A.X = Ref.X;
				A.Y = Ref.Y;
				A.AvanceX = Avance.X;
				A.AvanceY = Avance.Y;
				A.CostadoX = Costado.X;
				A.CostadoY = Costado.Y;
				A.SemiAncho = SemiAncho;
				A.CarrilExterior = centro_del_carril_exterior(Seccion);
				A.Z = double(Eje.Z0) + (double(Eje.Z1) - double(Eje.Z0)) * T;
				// Signed along Avance: a 3 % climb from start to end becomes -0.03 on side -1.
				A.Pendiente = Lado * (double(Eje.Z1) - double(Eje.Z0)) / L;
				A.Pareada = Pareada ? 1 : 0;
				Salida.push_back(A);
			}
		}
	}

	std::vector<AreaDeServicio> areas_de_servicio(const std::vector<EjeVia>& Ejes)
	{
		std::vector<AreaDeServicio> Areas;
		const RedDeTramos Red{Ejes};
		for (std::size_t I = 0; I < Ejes.size(); ++I) Red.PuntosEnTramoLargo(I, Areas);
		return Areas;
	}

	void RedDeTramos::AnadirRamalesDeAreas(std::vector<EjeVia>& Salida) const
	{
		AnadirRamalesDeAreas(Ejes, areas_de_servicio(Ejes), Salida);
	}

	void RedDeTramos::AnadirRamalesDeAreas(const std::vector<EjeVia>& Ejes, const std::vector<AreaDeServicio>& Areas,
		std::vector<EjeVia>& Salida)
	{
		// Salida must not be the same vector as Ejes, since push_back may reallocate and leave
		// Fuente dangling.
		for (const AreaDeServicio& Sitio : Areas)
		{
			const EjeVia& Fuente = Ejes[Sitio.IndiceDeEje];
			const double A = Sitio.SemiAncho;
			Salida.push_back(ramal_de_area(Sitio, 3750.0, Fuente, -370000.0, A + 3750.0, -170000.0, A + 26000.0, 1441));
			Salida.push_back(ramal_de_area(Sitio, 3750.0, Fuente, 170000.0, A + 42000.0, 370000.0, A + 3750.0, 3655));
		}
	}
}
