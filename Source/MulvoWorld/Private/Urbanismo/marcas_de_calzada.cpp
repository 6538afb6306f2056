/*
 * Works out the painted lines of a road as flat four-cornered pieces, then lays them on the road
 * surface of a cell. Lines are cut block by block between axis samples, dashed or solid, with some
 * turned solid around bends. The cell function converts the stretch, drops pieces on excluded
 * carriageways or at toll plazas, and gives each remaining corner its height. Points, directions
 * and distances must match in number, or no marks come out.
 */
#include "Urbanismo/marcas_de_calzada.h"

#include "RedVial/lineas_de_seccion.h"
#include "RedVial/peajes.h"
#include "Urbanismo/red_de_celda.h"
#include "RedVial/pintar_area.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// The axis height at distance T: interpolated between the samples around it, the end
		// samples' heights beyond them.
		double altura_del_eje(const TramoEnCelda& T, double Distancia)
		{
			const std::size_t N = std::min(T.Puntos.size(), T.Distancias.size());
			if (N == 0) return 0.0;
			if (Distancia <= T.Distancias[0]) return T.Puntos[0].Z;
			for (std::size_t J = 1; J < N; ++J)
			{
				if (!(Distancia <= T.Distancias[J])) continue;
				const double D0 = T.Distancias[J - 1], D1 = T.Distancias[J];
				// Samples at 0 and 10000 with heights 0 and 500 give 125 at distance 2500. Two
				// samples at one distance use the earlier height.
				const double F = D1 > D0 ? (Distancia - D0) / (D1 - D0) : 0.0;
				return T.Puntos[J - 1].Z + (double(T.Puntos[J].Z) - T.Puntos[J - 1].Z) * F;
			}
			return T.Puntos[N - 1].Z;
		}
	}

	PuntoPlano raya_continua::punto_lateral(std::size_t B, double T, double O) const
	{
		const double L = D[B + 1] - D[B];
		const double F = L != 0.0 ? std::clamp((T - D[B]) / L, 0.0, 1.0) : 0.0;
		const PuntoPlano R = U[B] + (U[B + 1] - U[B]) * F;
		// A blend of two unit directions is shorter than 1: halfway between (1, 0) and (0, 1) it
		// is about 0.71. Dividing by G keeps the full offset in bends.
		const double G = std::hypot(R.X, R.Y);
		const PuntoPlano Q = P[B] + (P[B + 1] - P[B]) * F;
		// Positive offsets go to the left of travel. Without a direction the point stays on the
		// axis.
		return G != 0.0 ? Q + PuntoPlano{-R.Y, R.X} * (O / G) : Q;
	}

	void raya_continua::operator()(const LineaDeSeccion& Linea, std::size_t B, double T0, double T1) const
	{
		const double W = Linea.Ancho * 0.5, O = Linea.Desplazamiento;
		// Corners go round the piece and the distances match them one by one; the height step
		// later depends on that pairing.
		Salida.push_back({{punto_lateral(B, T0, O - W), punto_lateral(B, T1, O - W), punto_lateral(B, T1, O + W), punto_lateral(B, T0, O + W)},
			{T0, T1, T1, T0}});
	}

	std::vector<bool> tramos_sin_adelantar(const std::vector<PuntoPlano>& U, const std::vector<double>& D)
	{
		const std::size_t N = std::min(U.size(), D.size());
		std::vector<bool> Primeras(N, false);
		// Marks both ends of a pair at most 150000 apart whose directions differ by more than 0.21
		// radians, about 12 degrees. The inner loop stops at the first sample too far away, so D
		// must not decrease.
		for (std::size_t I = 0; I < N; ++I)
			for (std::size_t K = I + 1; K < N && D[K] - D[I] <= 150000.0; ++K)
				if (std::acos(std::clamp(punto_escalar(U[I], U[K]), -1.0, 1.0)) > 0.21) Primeras[I] = Primeras[K] = true;
		std::vector<bool> Zona = Primeras;
		for (std::size_t K = 0; K < N; ++K)
		{
			if (!Primeras[K]) continue;
			// Spreads from Primeras, not from Zona, so the widening by 100000 each way does not
			// feed itself along the road.
			for (std::size_t L = 0; L < N; ++L)
				if (std::abs(D[L] - D[K]) <= 100000.0) Zona[L] = true;
		}
		return Zona;
	}

	std::vector<TrozoDeMarca> marcas_de_seccion(const std::vector<PuntoPlano>& P, const std::vector<PuntoPlano>& U,
	                                           const std::vector<double>& D, const SeccionDeVia& Seccion)
	{
		if (P.size() < 2 || U.size() != P.size() || D.size() != P.size()) return {};
		return marcas_de_lineas(P, U, D, lineas_de_seccion(Seccion));
	}

	std::vector<TrozoDeMarca> marcas_de_lineas(const std::vector<PuntoPlano>& P, const std::vector<PuntoPlano>& U,
	                                           const std::vector<double>& D, const std::vector<LineaDeSeccion>& Lineas)
	{
		std::vector<TrozoDeMarca> Q;
		if (P.size() < 2 || U.size() != P.size() || D.size() != P.size()) return Q;
		const raya_continua Raya{P, U, D, Q};
		const std::vector<bool> Zona = tramos_sin_adelantar(U, D);
		for (const LineaDeSeccion& Linea : Lineas)
		{
			const double Periodo = Linea.Trazo + Linea.Hueco;
			for (std::size_t B = 0; B + 1 < P.size(); ++B)
			{
				const double D0 = D[B], D1 = D[B + 1];
				// Written as a negation so that a NaN length is skipped too, along with short or
				// backward blocks.
				if (!(D1 - D0 > 1.0)) continue;
				// A period that does not move on (no gap to speak of) paints the line whole.
				if (Linea.Trazo <= 0.0 || (Linea.ContinuaSinVisibilidad && (Zona[B] || Zona[B + 1])) || !(Periodo > 0.0) ||
				    !std::isfinite(Periodo))
				{
					Raya(Linea, B, D0, D1);
					continue;
				}
				// Dashes are counted from distance 0, not from the block start, so the pattern
				// runs on across samples. With dash 3000 and gap 9000, block 10000 to 20000 starts
				// at T = 0, which paints nothing, and then gets 12000 to 15000.
				for (double T = std::floor(D0 / Periodo) * Periodo; T < D1; T += Periodo)
				{
					const double G = std::max(D0, T), H = std::min(T + Linea.Trazo, D1);
					if (H > G + 1.0) Raya(Linea, B, G, H);
				}
			}
		}
		return Q;
	}

	void marcas_de_tramo_en_celda(geo::MallaGeo& Pintura, const TramoEnCelda& Tramo, const std::vector<FranjaDeCalzada>& SinMarcas,
	                              const std::vector<PlazaDePeaje>& Peajes, double Elevacion)
	{
		std::vector<PuntoPlano> P, U;
		std::vector<double> D;
		P.reserve(Tramo.Puntos.size());
		for (const PuntoMm& Q : Tramo.Puntos) P.push_back({double(Q.X), double(Q.Y)});
		for (const geo::Vector2f& V : Tramo.Direcciones) U.push_back({double(V.X), double(V.Y)});
		D.assign(Tramo.Distancias.begin(), Tramo.Distancias.end());
		std::vector<geo::Vector3d> Poligono(4);
		for (const TrozoDeMarca& Q : marcas_de_seccion(P, U, D, Tramo.Seccion))
		{
			double MX = 0.0, MY = 0.0;
			for (const PuntoPlano& E : Q.Esquinas) MX += E.X * 0.25, MY += E.Y * 0.25;
			// The centre of the piece decides, so a piece is kept or dropped whole.
			if (!SinMarcas.empty() && RedDeCelda::PuntoEnCalzada(SinMarcas, MX, MY, 300.0)) continue;
			if (junto_a_plaza_de_peaje(Peajes, MX, MY, 0.0)) continue;
			for (int C = 0; C < 4; ++C)
			{
				const double T = Q.Distancias[C];
				const PuntoPlano E = Q.Esquinas[C];
				const PuntoEnTramo A = Tramo.PuntoADistancia(T), B = Tramo.PuntoADistancia(T + 1000.0);
				const double L = std::hypot(B.X - A.X, B.Y - A.Y);
				// Signed distance of the corner from the axis, left positive, by cross product. If
				// both axis points coincide, the lower bound of 1 avoids a division by zero and
				// the result is 0.
				const double Lateral = ((B.X - A.X) * (E.Y - A.Y) - (B.Y - A.Y) * (E.X - A.X)) / std::max(L, 1.0);
				// A corner 3500 to the left with a cross slope of 0.04 rises 140, or 14 in mesh
				// units. The last 2 lifts the paint off the road surface.
				Poligono[C] = {E.X * 0.1, E.Y * 0.1, (Lateral * A.Peralte + altura_del_eje(Tramo, T)) * 0.1 + Elevacion + 2.0};
			}
			pintar_area(Pintura, Poligono);
		}
	}
}
