/*
 * Plans the village's extension: where its street and ten plots go, and on which days its
 * buildings start and finish. sitio_del_ensanche comes first, because calendario_del_ensanche does
 * nothing for a plan without a site, and calle_del_ensanche then turns the finished plan into a
 * street. The calendar is replayed from the household days and the seed each time. A separate
 * search places a single plot beside the nearest road.
 */
#include "Aldea/ensanche.h"

#include "Geo/azar.h"
#include "Aldea/colocacion_en_el_pueblo.h"
#include "Aldea/obra_del_pueblo.h"
#include "RedVial/eje_via.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr double QuinceGrados = 0.2617993878;

		int32_t Laborable(int32_t Dia) { return es_dia_laborable(Dia) ? Dia : dia_laborable_tras(Dia); }

		// Steps over N working days. With N at 0 the day comes back as it is, working or not,
		// which is why callers pass it through Laborable first.
		int32_t DiasLaborablesDespues(int32_t Dia, uint32_t N)
		{
			for (uint32_t K = 0; K < N; ++K) Dia = dia_laborable_tras(Dia);
			return Dia;
		}

		double DistanciaAlEje(double X, double Y, const EjeVia& E)
		{
			return distancia_a_segmento(X, Y, {double(E.X0), double(E.Y0)}, {double(E.X1), double(E.Y1)});
		}
	}

	PlanDelEnsanche& sitio_del_ensanche(PlanDelEnsanche& Salida, int64_t Cx, int64_t Cy, int64_t Rx, int64_t Ry, const std::vector<TramoDeVia>& Vias,
	                                    const std::vector<SitioDelPueblo>& Sitios, int64_t Maximo)
	{
		Salida = PlanDelEnsanche();
		// The search starts in the direction leading from R through the centre, that is, on the
		// side away from R.
		const double A0 = std::atan2(double(Cy - Ry), double(Cx - Rx));
		const int64_t Centro[2] = {Cx, Cy};
		for (double D : {85000.0, 110000.0, 135000.0})
			for (int32_t I = 0; I < 24; ++I)
			{
				// Angles fan out from that direction in turn: 0, -15, +15, -30, +30 and so on to
				// -180. All 24 are tried on the nearest ring before the next ring.
				const double Giro = double((I + 1) / 2) * QuinceGrados;
				const double A = A0 + (I % 2 == 0 ? Giro : -Giro);
				const double Cos = std::cos(A), Sin = std::sin(A);
				const int64_t C[2] = {Cx + int64_t(D * Cos), Cy + int64_t(D * Sin)};
				if (!cabe_el_ensanche(C, Cos, Sin, Vias, Sitios, Centro, Maximo)) continue;
				Salida.Hallado = 1;
				Salida.SitioX = C[0];
				Salida.SitioY = C[1];
				Salida.FinalX = C[0] + int64_t(190000.0 * Cos);
				Salida.FinalY = C[1] + int64_t(190000.0 * Sin);
				for (int32_t J = 0; J < 10; ++J)
				{
					// Plots come in facing pairs: J / 2 is the same for 0 and 1, giving 24000,
					// 60000, 96000, 132000 and 168000 along the street, and S puts them on
					// opposite sides, 13500 from its axis.
					const double M = 24000.0 + 36000.0 * double(J / 2);
					const double S = J % 2 == 0 ? 1.0 : -1.0;
					SolarDelEnsanche& P = Salida.Solares[J];
					P.X = C[0] + int64_t(M * Cos - S * 13500.0 * Sin);
					P.Y = C[1] + int64_t(M * Sin + S * 13500.0 * Cos);
					// The direction of a plot is the reverse of its sideways offset, so it points
					// back at the street.
					P.Cos = S * Sin;
					P.Sin = -S * Cos;
				}
				return Salida;
			}
		return Salida;
	}

	PlanDelEnsanche& calendario_del_ensanche(PlanDelEnsanche& Salida, const PlanDelEnsanche& Actual, const std::vector<int32_t>& Hogares,
	                                         uint64_t Semilla, int32_t Ultimo)
	{
		// Working on a copy lets Salida and Actual be the same object.
		PlanDelEnsanche P = Actual;
		P.Edificios.clear();
		P.DiaDeInicio = -1;
		P.DiaDePoblado = -1;
		if (!P.Hallado)
		{
			Salida = std::move(P);
			return Salida;
		}
		std::vector<int32_t> Dias = Hogares;
		std::sort(Dias.begin(), Dias.end());
		// Households present by day I. The binary search relies on the sort above.
		auto W = [&Dias](int32_t I) { return int64_t(std::upper_bound(Dias.begin(), Dias.end(), I) - Dias.begin()); };
		// Work starts on the first working day, from day 4 on, with at least five households. If
		// none comes by Ultimo, both days stay at -1.
		if (Ultimo >= 4)
			for (int32_t I = 4; I <= Ultimo; ++I)
				if (es_dia_laborable(I) && W(I) > 4)
				{
					P.DiaDeInicio = I;
					break;
				}
		if (P.DiaDeInicio >= 0)
		{
			struct Publico
			{
				TipoDeEdificio Tipo;
				int64_t Umbral;
				uint32_t Dias;
			};
			// Kind, population needed and working days, in the order they are built. Only the next
			// one in line is considered, so a later one cannot overtake it.
			constexpr Publico Publicos[4] = {{4, 12, 5}, {5, 18, 5}, {6, 26, 5}, {7, 34, 8}};
			size_t Siguiente = 0;
			int32_t I = DiasLaborablesDespues(Laborable(P.DiaDeInicio), 8);
			// One building per plot: K is also the plot number, so the limit must match the ten
			// plots of the site.
			for (uint64_t K = 0; K < 10 && I <= Ultimo; ++K)
			{
				I = Laborable(I);
				if (I > Ultimo) break;
				int64_t N = W(I);
				// Dwellings already under way count towards the thresholds: 6 households and one
				// block of 8 make 14, enough for the first public building at 12.
				for (const EdificioDelEnsanche& E : P.Edificios)
					if (E.DiaDeInicio <= I) N += E.Viviendas;
				EdificioDelEnsanche E;
				E.Semilla = mezcla64(Semilla ^ (794029u + K * 0x9e3779b97f4a7c15ull));
				if (Siguiente < 4 && N >= Publicos[Siguiente].Umbral)
				{
					E.Tipo = Publicos[Siguiente].Tipo;
					E.DiasDeObra = Publicos[Siguiente].Dias;
					E.Viviendas = 0;
					++Siguiente;
				}
				else
				{
					E.Tipo = 8;
					E.DiasDeObra = 6;
					// Blocks have 8, 10 or 12 dwellings.
					E.Viviendas = uint32_t(mezcla64(E.Semilla ^ 0x9a57a5u) % 3) * 2 + 8;
				}
				E.Solar = K;
				E.DiaDeInicio = I;
				E.DiaDeFin = DiasLaborablesDespues(Laborable(I), E.DiasDeObra);
				P.Edificios.push_back(E);
				// The next building starts at least two days later, without waiting for this one
				// to finish, so works overlap.
				I += 2;
			}
			// Finds the first day with 24 households, counting a block only from two days after it
			// is finished: 10 households and two such blocks of 8 make 26. The settled day falls
			// two working days later.
			for (int32_t L = P.DiaDeInicio; L <= Ultimo; ++L)
			{
				int64_t N = W(L);
				for (const EdificioDelEnsanche& E : P.Edificios)
					if (E.DiaDeFin + 2 <= L) N += E.Viviendas;
				if (N < 24) continue;
				P.DiaDePoblado = DiasLaborablesDespues(Laborable(L), 2);
				break;
			}
		}
		Salida = std::move(P);
		return Salida;
	}

	ColocacionJuntoAVia& solar_junto_a_via(ColocacionJuntoAVia& Salida, int64_t X, int64_t Y, const std::vector<TramoDeVia>& Vias,
	                                       const std::vector<SitioDelPueblo>& Sitios, int64_t A, int64_t B)
	{
		Salida = ColocacionJuntoAVia();
		const TramoDeVia* Cerca = nullptr;
		double Mejor = 0.0, Fx = 0.0, Fy = 0.0;
		for (const TramoDeVia& E : Vias)
		{
			const double Ex = double(E.X1 - E.X0), Ey = double(E.Y1 - E.Y0), L2 = Ex * Ex + Ey * Ey;
			const double T = L2 > 0.0 ? std::clamp((double(X - E.X0) * Ex + double(Y - E.Y0) * Ey) / L2, 0.0, 1.0) : 0.0;
			const double Px = double(E.X0) + T * Ex, Py = double(E.Y0) + T * Ey;
			const double D2 = (double(X) - Px) * (double(X) - Px) + (double(Y) - Py) * (double(Y) - Py);
			// Squared distances are enough for comparing, and on a tie the earlier road stays.
			if (Cerca && D2 >= Mejor) continue;
			Cerca = &E;
			Mejor = D2;
			Fx = Px;
			Fy = Py;
		}
		if (!Cerca) return Salida;
		const double Ex = double(Cerca->X1 - Cerca->X0), Ey = double(Cerca->Y1 - Cerca->Y0), L = std::sqrt(Ex * Ex + Ey * Ey);
		if (L < 1.0) return Salida;
		const double Tx = Ex / L, Ty = Ey / L;
		// The sign of the cross product tells on which side of the road the point lies; the normal
		// is turned to that side, so the plot ends up on it.
		const bool Izquierda = Tx * (double(Y) - Fy) - Ty * (double(X) - Fx) >= 0.0;
		const double Nx = Izquierda ? -Ty : Ty, Ny = Izquierda ? Tx : -Tx;
		// Road axis to plot centre. A is the plot's half-size across the road, so its near edge
		// lies 6000 beyond the road's edge, clear of the 3000 asked for below.
		const double D = double(Cerca->SemiAncho + A + 6000);
		// Tried in order: 30000 along the road, then 40000 forward and back, and so on up to
		// 190000.
		std::vector<double> Desplazamientos{30000.0};
		for (int64_t S = 40000; S <= 190000; S += 10000)
		{
			Desplazamientos.push_back(double(S));
			Desplazamientos.push_back(-double(S));
		}
		for (double S : Desplazamientos)
		{
			const double Cx = Fx + S * Tx + D * Nx, Cy = Fy + S * Ty + D * Ny;
			bool Libre = true;
			for (int32_t I = 0; I <= 8 && Libre; ++I)
				for (int32_t J = 0; J <= 8 && Libre; ++J)
				{
					// Samples the plot on a 9 by 9 grid, edges included, in steps of a quarter of
					// its half-size.
					const double P = -1.0 + 0.25 * I, Q = -1.0 + 0.25 * J;
					const double Mx = Cx - P * double(A) * Nx + Q * double(B) * Tx, My = Cy - P * double(A) * Ny + Q * double(B) * Ty;
					for (const TramoDeVia& E : Vias)
						if (E.Obstaculo() && DistanciaAlEje(Mx, My, E) < double(E.SemiAncho) + 3000.0)
						{
							Libre = false;
							break;
						}
					for (const SitioDelPueblo& S2 : Sitios)
						if (Libre && S2.Contiene(Mx, My, 4000.0)) Libre = false;
				}
			if (!Libre) continue;
			Salida.Hallada = 1;
			Salida.X = int64_t(Cx);
			Salida.Y = int64_t(Cy);
			Salida.Cos = -Nx;
			Salida.Sin = -Ny;
			return Salida;
		}
		return Salida;
	}

	ObraDeCalle calle_del_ensanche(const PlanDelEnsanche& Plan)
	{
		ObraDeCalle C;
		C.AX = Plan.SitioX, C.AY = Plan.SitioY, C.BX = Plan.FinalX, C.BY = Plan.FinalY;
		// This is -1 when the calendar found no start.
		C.DiaDeInicio = Plan.DiaDeInicio;
		C.SemiAncho = 9000, C.Acera = 3000, C.MedioAnchoDeMediana = 2000;
		return C;
	}
}
