/*
 * Groups road ends into junctions and adds ramp axes between motorways and the roads that meet
 * them. Ends within a given distance become arms of one junction; the two most opposed class 0
 * arms form its through route, and other arms may get a ramp to either half of it. The result
 * starts as a copy of the input, so existing indices stay valid while ramps are appended. Service
 * area ramps come last.
 */
#include "RedVial/cruces_de_ejes.h"

#include "RedVial/area_de_servicio.h"
#include "Geo/mezcla.h"
#include "RedVial/punto_plano.h"
#include "RedVial/red_de_tramos.h"
#include "RedVial/seccion_de_via.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		void AnadirExtremo(std::vector<CruceDeEjes>& Cruces, double X, double Y, const BrazoDeCruce& Brazo, double Distancia)
		{
			for (CruceDeEjes& C : Cruces)
			{
				// The distance is no less than either side's difference: a far one skips the root.
				if (std::abs(C.X - X) > Distancia || std::abs(C.Y - Y) > Distancia) continue;
				if (std::hypot(C.X - X, C.Y - Y) <= Distancia)
				{
					// The arm joins the first junction in range, which keeps the position of its
					// first end. Grouping therefore depends on the order of the axes.
					C.Brazos.push_back(Brazo);
					return;
				}
			}
			Cruces.push_back({X, Y, {Brazo}});
		}


		// Both orientation products strictly negative: the open segments cross.
		bool SeCortan(PuntoPlano A, PuntoPlano B, PuntoPlano C, PuntoPlano D)
		{
			// Each product is negative when the other segment's ends lie on opposite sides.
			// Touching ends or collinear segments give 0 and do not count as crossing.
			const double O1 = producto_cruzado(B - A, C - A) * producto_cruzado(B - A, D - A);
			const double O2 = producto_cruzado(D - C, A - C) * producto_cruzado(D - C, B - C);
			return O1 < 0.0 && O2 < 0.0;
		}
	}

	std::vector<CruceDeEjes> cruces_de_ejes(const std::vector<EjeVia>& Ejes, double Distancia)
	{
		std::vector<CruceDeEjes> Cruces;
		for (std::size_t I = 0; I < Ejes.size(); ++I)
		{
			const EjeVia& E = Ejes[I];
			const double L = longitud_del_eje(E);
			// Too short to have a usable direction; it also protects the divisions below.
			if (L < 1.0) continue;
			const double DX = (double(E.X1) - double(E.X0)) / L;
			const double DY = (double(E.Y1) - double(E.Y0)) / L;
			const double W = double(E.SemiAncho);
			AnadirExtremo(Cruces, double(E.X0), double(E.Y0), {int64_t(I), true, DX, DY, W, L, std::atan2(DY, DX)}, Distancia);
			// Arms point away from their junction, so the far end uses the reversed direction.
			AnadirExtremo(Cruces, double(E.X1), double(E.Y1), {int64_t(I), false, -DX, -DY, W, L, std::atan2(-DY, -DX)}, Distancia);
		}
		return Cruces;
	}

	// Returns indices into Brazos, or N twice when no pair qualifies; callers must test for that
	// before indexing.
	std::pair<std::size_t, std::size_t> par_principal_del_cruce(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Ejes)
	{
		const std::size_t N = Cruce.Brazos.size();
		std::pair<std::size_t, std::size_t> Par{N, N};
		if (N < 3) return Par;
		// The dot product of the two directions must fall below -0.7, an angle over about 134
		// degrees. Lower values then replace it, so the straightest pair wins.
		double Mejor = -0.7;
		for (std::size_t A = 0; A < N; ++A)
		{
			if (Ejes[Cruce.Brazos[A].Eje].Clase != 0) continue;
			for (std::size_t B = A + 1; B < N; ++B)
			{
				if (Ejes[Cruce.Brazos[B].Eje].Clase != 0) continue;
				const double P = punto_escalar(direccion_del_brazo(Cruce.Brazos[A]), direccion_del_brazo(Cruce.Brazos[B]));
				if (P < Mejor)
				{
					Mejor = P;
					Par = {A, B};
				}
			}
		}
		return Par;
	}

	EjeVia ramal_de_area(const AreaDeServicio& Sitio, double SemiAncho, const EjeVia& Fuente, double A0, double L0, double A1,
		double L1, uint64_t Sal)
	{
		// A runs along the area's axis and L to its side. Heights below follow A alone, so the
		// ramp has no cross slope.
		const auto X = [&](double A, double L) { return Sitio.X + A * Sitio.AvanceX + L * Sitio.CostadoX; };
		const auto Y = [&](double A, double L) { return Sitio.Y + A * Sitio.AvanceY + L * Sitio.CostadoY; };
		EjeVia R;
		R.X0 = std::llround(X(A0, L0));
		R.Y0 = std::llround(Y(A0, L0));
		R.X1 = std::llround(X(A1, L1));
		R.Y1 = std::llround(Y(A1, L1));
		R.Z0 = std::llround(Sitio.Z + A0 * Sitio.Pendiente);
		R.Z1 = std::llround(Sitio.Z + A1 * Sitio.Pendiente);
		R.SemiAncho = std::llround(SemiAncho);
		R.Clase = 6;
		R.Clave = splitmix64(Sitio.Clave ^ Sal);
		R.Provincia = Fuente.Provincia;
		R.RamalDeArea = true;
		return R;
	}

	std::vector<EjeVia> enlazar_ejes(const std::vector<EjeVia>& Ejes, double Distancia)
	{
		// Derives the service areas from the same axes, then hands over to the overload that takes
		// them.
		return enlazar_ejes(Ejes, Distancia, areas_de_servicio(Ejes));
	}

	std::vector<EjeVia> enlazar_ejes(const std::vector<EjeVia>& Ejes, double Distancia, const std::vector<AreaDeServicio>& Areas)
	{
		std::vector<EjeVia> Salida = Ejes;
		for (const CruceDeEjes& Cruce : cruces_de_ejes(Ejes, Distancia))
		{
			const auto [IP, IQ] = par_principal_del_cruce(Cruce, Ejes);
			// No through route, so this junction gets no ramps.
			if (IP == Cruce.Brazos.size()) continue;
			const BrazoDeCruce& P = Cruce.Brazos[IP];
			const PuntoPlano Nudo{Cruce.X, Cruce.Y};
			for (std::size_t J = 0; J < Cruce.Brazos.size(); ++J)
			{
				if (J == IP || J == IQ) continue;
				const BrazoDeCruce& Otro = Cruce.Brazos[J];
				const double C = producto_cruzado(direccion_del_brazo(P), direccion_del_brazo(Otro));
				// Nearly parallel to the motorway, or too short for a ramp.
				if (std::abs(C) < 0.2 || Otro.Longitud <= 140000.0) continue;
				// The sign tells on which side of the first through arm the other road leaves: 1
				// for left, -1 for right.
				const double V = C > 0.0 ? 1.0 : -1.0;
				const EjeVia& EjeOtro = Ejes[Otro.Eje];
				for (const std::size_t IM : {IP, IQ})
				{
					const BrazoDeCruce& M = Cruce.Brazos[IM];
					// The ramp meets the motorway 350000 from the junction. On the shortest arm
					// accepted, points taken from both ends still lie 175000 apart.
					if (M.Longitud < 875000.0) continue;
					const EjeVia& Autopista = Ejes[M.Eje];
					PuntoPlano B;
					if (EjeOtro.Clase != 0) B = Nudo + direccion_del_brazo(Otro) * 70000.0;
					else
					{
						if (Otro.Longitud < 875000.0) continue;
						// Picks the normal of the other road that faces the motorway arm, so the
						// ramp ends on the near side.
						const PuntoPlano N = producto_cruzado(direccion_del_brazo(Otro), direccion_del_brazo(M)) >= 0.0 ? PuntoPlano{-Otro.DirY, Otro.DirX}
																								  : PuntoPlano{Otro.DirY, -Otro.DirX};
						// The offset is the road's half width plus the ramp's own 3750, which puts
						// their edges side by side. The ramp's start on the motorway is set the
						// same way.
						B = Nudo + direccion_del_brazo(Otro) * 350000.0 + N * (Otro.SemiAncho + 3750.0);
					}
					// Always on the side of the other road, measured with the first arm's direction.
					const PuntoPlano A = Nudo + direccion_del_brazo(M) * 350000.0 + PuntoPlano{-P.DirY, P.DirX} * (V * (M.SemiAncho + 3750.0));
					bool Cortada = false;
					for (std::size_t K = 0; K < Ejes.size() && !Cortada; ++K)
					{
						// The two roads being joined are left out of the test. The rest come from
						// the input list, so ramps already added do not block new ones.
						if (int64_t(K) == M.Eje || int64_t(K) == Otro.Eje) continue;
						const EjeVia& E = Ejes[K];
						Cortada = SeCortan(A, B, {double(E.X0), double(E.Y0)}, {double(E.X1), double(E.Y1)});
					}
					if (Cortada) continue;
					EjeVia R;
					R.X0 = std::llround(A.X);
					R.Y0 = std::llround(A.Y);
					R.X1 = std::llround(B.X);
					R.Y1 = std::llround(B.Y);
					R.SemiAncho = 3750;
					R.Z0 = Autopista.Z0;
					R.Z1 = Autopista.Z1;
					R.Clase = 6;
					// Mixes the arm indices and side into the motorway's key: J = 2, IM = 1 on the
					// left gives 32 + 2 + 23130 + 1 = 23165.
					R.Clave = Autopista.Clave ^ (16u * J + 2u * IM + 23130u + (V > 0.0 ? 1u : 0u));
					R.Peaje = seccion_del_eje(Autopista).Codigo == 9;
					R.Provincia = -1;
					Salida.push_back(R);
				}
			}
		}
		RedDeTramos::AnadirRamalesDeAreas(Ejes, Areas, Salida);
		return Salida;
	}
}
