/*
 * Turns a collected bridge run into geometry. cerrar_puente sweeps the deck section along the
 * points, with girders and piers added by malla_de_tablero and pilas_de_puente, puts a plain slab
 * into the collision mesh, and then empties the run so the object can collect the next one.
 * Alturas runs parallel to the points and tells how far the ground lies below each.
 */
#include "RedVial/puente.h"

#include "RedVial/barrido_de_perfil.h"
#include "RedVial/piezas_de_estructura.h"
#include "Urbanismo/vistas_de_piezas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	using geo::Vector2f;
	using geo::Vector3f;

	namespace
	{
		geo::ColorLineal color_del_tablero() { return geo::color_lineal(186, 182, 172); }
	}

	void cerrar_puente(PuenteAbierto& Puente, geo::MallaGeo& Hormigon, geo::MallaGeo& SoloColision)
	{
		const LineaGeo& P = Puente.Puntos;
		const std::vector<float>& H = Puente.Alturas;
		if (P.size() >= 2)
		{
			Hormigon.AnadirPieza(malla_de_tablero(P, H, Puente.SemiAncho), {}, 0.0);

			const auto Mayor = std::max_element(H.begin(), H.end());
			if (Mayor != H.end())
			{
				const float C = *Mayor;
				const size_t K = size_t(Mayor - H.begin());
				// Needs a point after the deepest one, because the direction is taken from segment
				// K to K + 1; a maximum on the last point registers nothing.
				if (C > 600.f && K + 1 < P.size())
				{
					double Nx = double(P[K + 1].X) - P[K].X, Ny = double(P[K + 1].Y) - P[K].Y;
					const double L2 = Nx * Nx + Ny * Ny;
					if (L2 < 1e-8) Nx = Ny = 0;
					else
					{
						Nx /= std::sqrt(L2);
						Ny /= std::sqrt(L2);
					}
					// With the deck at 5000 and C = 1200 the piece sits at 4000, facing 90 degrees
					// to the left of the segment.
					registrar_pieza(2, {P[K].X, P[K].Y, double(P[K].Z) - C + 200.0}, {-Ny, Nx, 0});
				}
			}

			geo::MallaGeo Losa;
			const float W = float(Puente.SemiAncho);
			barrer_perfil(Losa, P, {{-W, 1.f}, {W, 1.f}}, geo::Blanco, true);
			SoloColision.AnadirPieza(Losa, {}, 0.0);
		}
		// Emptied for runs of fewer than two points too, so a lone point never joins the next run.
		Puente.Puntos.clear();
		Puente.Alturas.clear();
	}

	geo::MallaGeo malla_de_tablero(const LineaGeo& Linea, const std::vector<float>& Alturas, double SemiAncho)
	{
		geo::MallaGeo M;
		const geo::ColorLineal Color = color_del_tablero();
		const float W = float(SemiAncho);
		auto Barrer = [&](std::vector<Vector2f> Perfil) { barrer_perfil(M, Linea, Perfil, Color, true); };
		for (const float S : {-1.f, 1.f})
		{
			Barrer({{S * W, -60.f}, {S * W, 95.f}});                                            // outer face and parapet
			Barrer({{(W - 22.f) * S, 95.f}, {S * W, 95.f}});                                    // parapet top
			Barrer({{(W - 22.f) * S, 0.f}, {(W - 18.f) * S, 30.f}, {(W - 22.f) * S, 95.f}});   // parapet inner face
			Barrer({{(W - 30.f) * S, -60.f}, {S * W, -60.f}});                                  // cantilever underside
			Barrer({{(W - 30.f) * S, -25.f}, {(W - 30.f) * S, -60.f}});                         // step up to the soffit
		}
		Barrer({{-(W - 30.f), -25.f}, {W - 30.f, -25.f}});

		// At least two girders, which also keeps G - 1 from being zero below. A half width of 600
		// gives 570 * 0.008 = 4.56, so four girders, at -510, -170, 170 and 510.
		const double Vigas = std::trunc((SemiAncho - 30.0) * 0.008);
		const int G = Vigas >= 2.0 ? int(Vigas) : 2;
		for (int I = 0; I < G; ++I)
		{
			const float T = float((SemiAncho - 90.0) * (2.0 * I / (G - 1) - 1.0));
			Barrer({{T - 10.f, -25.f}, {T - 10.f, -117.f}, {T - 30.f, -123.f}, {T - 30.f, -135.f}, {T + 30.f, -135.f}, {T + 30.f, -123.f},
			        {T + 10.f, -117.f}, {T + 10.f, -25.f}});
		}
		pilas_de_puente(Linea, 3000.f, 0.f, Alturas, M, SemiAncho, Color);
		M.CalcularTangentes();
		return M;
	}

	void pilas_de_puente(const LineaGeo& Linea, float Paso, float Primera, const std::vector<float>& Alturas, geo::MallaGeo& Malla,
	                     double SemiAncho, const geo::ColorLineal& Color)
	{
		const float W = float(SemiAncho);
		recorrer_a_paso(Linea, Paso, Primera, [&](const EstacionEnLinea& E) {
			// Tramo is the index of the segment's end point, so both its heights must exist before
			// they are read.
			if (Alturas.size() < E.Tramo + 1) return;
			const float H0 = Alturas[E.Tramo - 1], H1 = Alturas[E.Tramo];
			const float H = H0 + (H1 - H0) * E.Fraccion;
			// Negated so that a NaN height is skipped as well. A column runs from 255 below the
			// deck, where the cross beam ends, to 50 under the ground.
			if (!(H > 250.f)) return;
			caja_en_tramo(Malla, Color, E.Q, E.D, -75.f, 75.f, -(W - 30.f), W - 30.f, -255.f, -135.f);
			const Vector3f S{-E.D.Y, E.D.X, 0};
			for (const float Lado : {-1.f, 1.f})
			{
				const Vector3f Pie = E.Q + S * (0.45f * Lado * W);
				Malla.Cilindro({Pie.X, Pie.Y, E.Q.Z - H - 50.f}, {Pie.X, Pie.Y, E.Q.Z - 255.f}, 60.f, 60.f, Color, 16);
			}
		});
	}
}
