/*
 * Helpers for fitting things to a road surface: levelling a cross section over the ground at its
 * two edges, sampling ground on a cell border, testing whether a point lies on a carriageway,
 * finding the province at a station and tracing a corner arc. They keep no state. Ground lookups
 * report whether they found a height, and the levelling step depends on that flag to choose
 * between two edges, one edge or the base height.
 */
#include "RedVial/ayudas_del_vestido.h"

#include "RedVial/eje_via.h"
#include "RedVial/seccion_de_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Geo/aritmetica.h"
#include "Terreno/provincias.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		double distancia_a_polilinea(const std::vector<PuntoPlano>& P, double X, double Y)
		{
			if (P.size() < 2) return 1e18;
			double Minima = 1e18;
			for (std::size_t I = 0; I + 1 < P.size(); ++I)
			{
				const double Dx = P[I + 1].X - P[I].X, Dy = P[I + 1].Y - P[I].Y, L2 = Dx * Dx + Dy * Dy;
				// The projection is clamped to the segment, so points past an end are measured to
				// that end. A zero-length segment counts as its first point.
				const double U = L2 > 0.0 ? std::clamp(((X - P[I].X) * Dx + (Y - P[I].Y) * Dy) / L2, 0.0, 1.0) : 0.0;
				Minima = std::min(Minima, std::hypot(X - (P[I].X + U * Dx), Y - (P[I].Y + U * Dy)));
			}
			return Minima;
		}

		// The border of [B0, B0 + Lado] nearer to R, the upper one at halfway.
		double borde_cercano(double R, double B0, double Lado) { return (R - B0) < (B0 + Lado - R) ? B0 : B0 + Lado; }
	}

	void nivel_entre_bordes(int64_t Base, double SemiAncho, const AlturaEnCelda& Primero, const AlturaEnCelda& Segundo,
	                        double& Altura, double& Peralte)
	{
		Altura = double(Base);
		Peralte = 0.0;
		const double H1 = Primero.Altura, H2 = Segundo.Altura;
		if (Primero.Encontrada && Segundo.Encontrada)
		{
			// A road of no width has no cross slope (and the slope would divide by zero).
			if (!(std::abs(SemiAncho) > 0.0))
			{
				Altura = std::max({Altura, H1, H2});
				return;
			}
			// With heights 1200 and 1000 and half width 5000 the slope is 0.02, and both edge
			// candidates below give 1100. When the clamp acts they differ: 4000 and 0 give 0.25
			// and candidates 2750 and 1250. Taking the larger keeps both edges at or above their
			// ground.
			Peralte = std::clamp((H1 - H2) * 0.5 / SemiAncho, -0.25, 0.25);
			Altura = std::max({Altura, H1 - Peralte * SemiAncho, H2 + Peralte * SemiAncho});
		}
		else if (Primero.Encontrada) Altura = std::max(Altura, H1);
		else if (Segundo.Encontrada) Altura = std::max(Altura, H2);
	}

	AlturaEnCelda suelo_en_borde_de_celda(const MallaCelda& Celda, double RefX, double RefY, double X0, double Y0, double Lado,
	                                      double X, double Y)
	{
		// The reference point, not (X, Y), decides which border is used: the axis on which it lies
		// closer to a border wins, X on a tie. Just that coordinate is snapped, and the other
		// keeps the caller's value.
		const double DX = std::min(RefX - X0, X0 + Lado - RefX), DY = std::min(RefY - Y0, Y0 + Lado - RefY);
		if (DY >= DX) X = borde_cercano(RefX, X0, Lado);
		else Y = borde_cercano(RefY, Y0, Lado);
		return altura_en_celda(Celda, std::llround(X), std::llround(Y));
	}

	bool sobre_calzada(const std::vector<TramoDeCalzada>& Tramos, const std::vector<EjeVia>& Ejes, int32_t X, int32_t Y)
	{
		for (const TramoDeCalzada& T : Tramos)
		{
			if (T.Eje >= Ejes.size()) continue;
			const EjeVia& E = Ejes[T.Eje];
			if (E.Clase == 7) continue;
			const double D = distancia_a_polilinea(T.Puntos, X, Y);
			// The outer 100 of the half width does not count as roadway. The negated comparison
			// also drops a NaN distance.
			if (!(D < T.Semiancho - 100.0)) continue;
			// A point inside the median does not end the search, since another roadway may still
			// cover it.
			if (D >= seccion_de_via(uint64_t(E.Clase), E.GranCiudad, E.Variante).SemiMediana) return true;
		}
		return false;
	}

	const FichaDeProvincia& provincia_en_el_eje(const TramoDeCalzada& Via, double Longitud, int32_t Sentido, int64_t OrigenX,
	                                     int64_t OrigenY, int32_t DesplazamientoX, int32_t DesplazamientoY, double S)
	{
		// Below 1, the direction runs against the polyline, so S is measured from its far end:
		// with Longitud 1000, S = 200 becomes 800.
		if (Sentido < 1) S = Longitud - S;
		const PuntoDelEje P = punto_del_eje_a_distancia(Via, S);
		const int64_t GX = res_w(sum_w(OrigenX, std::llround(P.X)), DesplazamientoX);
		const int64_t GY = res_w(sum_w(OrigenY, std::llround(P.Y)), DesplazamientoY);
		// Floor division keeps the squares of side 1000000 equal in size across zero: -1 falls in
		// square -1, not 0. The remainder keeps the hash inside the province table.
		return provincia(semilla_de_provincia(div_piso(GX, 1000000), div_piso(GY, 1000000)).Hash % NumProvincias);
	}

	void arco_de_esquina(std::vector<PuntoPlano>& Salida, double SX, double SY, double CX, double CY, double Radio, double Inicio)
	{
		for (int K = 0; K < 4; ++K)
		{
			// Four points 30 degrees apart make a quarter turn: Inicio = 90 gives 90, 120, 150 and
			// 180. The results are divided by SX and SY, which must not be zero.
			const double T = Inicio * std::numbers::pi / 180.0 + K * std::numbers::pi / 6.0;
			Salida.push_back({(CX + Radio * std::cos(T)) / SX, (CY + Radio * std::sin(T)) / SY});
		}
	}
}
