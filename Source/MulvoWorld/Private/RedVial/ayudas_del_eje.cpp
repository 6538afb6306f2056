/*
 * Answers geometric questions about one roadway polyline: headings at its points, the position
 * nearest to a point, the height to add there, and the distance matching a fraction. Each function
 * works from its arguments alone, so they can be called in any order. The raise and the zone test
 * read the same level crossings and lakes: the first adds sloping shoulders around the flat tops,
 * the second sees just the flat tops.
 */
#include "RedVial/ayudas_del_eje.h"

#include "RedVial/trazado_de_calzadas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		double distancia(double X0, double Y0, double X1, double Y1) { return std::hypot(X1 - X0, Y1 - Y0); }
		double suave(double V) { return V * V * (3.0 - 2.0 * V); }
	}

	std::vector<PuntoPlano> direcciones_de_tramo(const TramoDeCalzada& Tramo)
	{
		const std::vector<PuntoPlano>& P = Tramo.Puntos;
		std::vector<PuntoPlano> D;
		D.reserve(P.size());
		for (std::size_t I = 0; I < P.size(); ++I)
		{
			if (I == 0) D.push_back(Tramo.DirInicio());
			else if (I + 1 == P.size()) D.push_back(Tramo.DirFin());
			else
			{
				const PuntoPlano V = P[I + 1] - P[I - 1];
				const double L = std::hypot(V.X, V.Y);
				// An inner point takes the direction from its previous to its next neighbour. If
				// those two coincide there is no direction to normalise, so the start direction
				// stands in and nothing is divided by zero.
				D.push_back(L > 0.0 ? V * (1.0 / L) : Tramo.DirInicio());
			}
		}
		return D;
	}

	// Tries stations 5000 apart, so the result is a multiple of 5000: a length of 12000 is tried
	// at 0, 5000 and 10000, not at its end. On a tie the earliest station stays. An empty polyline
	// leaves 0 and 1e18.
	void abscisa_mas_cercana(const TramoDeCalzada& Tramo, PuntoPlano Q, double& Distancia, double& Hueco)
	{
		Distancia = 0.0;
		Hueco = 1e18;
		const std::vector<PuntoPlano>& P = Tramo.Puntos;
		if (P.empty()) return;
		const double Total = longitud_de_traza(Tramo);
		// One walk along the polyline, as punto_del_eje_a_distancia walks it for each distance.
		std::size_t I = 0;
		double Antes = 0.0; // distance at the start of segment I
		for (double K = 0.0, S = 0.0; S <= Total; K += 1.0, S = 5000.0 * K)
		{
			PuntoPlano E = P.back();
			while (I + 1 < P.size())
			{
				const double A = std::hypot(P[I + 1].X - P[I].X, P[I + 1].Y - P[I].Y);
				if (A > 0.0 && S - Antes <= A)
				{
					E = P[I] + (P[I + 1] - P[I]) * ((S - Antes) / A);
					break;
				}
				Antes += A;
				++I;
			}
			const double G = std::hypot(E.X - Q.X, E.Y - Q.Y);
			if (G < Hueco)
			{
				Hueco = G;
				Distancia = S;
			}
		}
	}

	double realce_en_tramo(const TramoDeCalzada& Tramo, double X, double Y)
	{
		double R = 0.0;
		for (const ExtremoDeTramo* E : {&Tramo.Inicio, &Tramo.Fin})
		{
			if (!E->PasoADistintoNivel()) continue;
			const double D = distancia(X, Y, E->PasoX(), E->PasoY());
			double W = 0.0;
			if (D <= 150000.0) W = 1.0;
			else if (D < 330000.0)
			{
				// Smooth fall from 1 at 150000 to 0 at 330000: at 240000, V is 0.5 and W is 0.5.
				const double V = (330000.0 - D) / 180000.0;
				W = 3.0 * V * V - 2.0 * V * V * V;
			}
			R = std::max(R, E->Galibo * W);
		}
		for (const CruceDeAgua& P : Tramo.Lagos)
		{
			const double D = distancia(X, Y, P.X, P.Y), B = P.Peso(), Radio = P.Radio();
			if (D <= Radio)
			{
				R = std::max(R, B);
				continue;
			}
			// The shoulder is 25 times as long as the raise is high, but at least 80000: a raise
			// of 4000 falls away over 100000, one of 1000 over 80000.
			const double Caida = std::max(25.0 * B, 80000.0);
			if (D >= Radio + Caida) continue;
			R = std::max(R, B * suave((Radio + Caida - D) / Caida));
		}
		return R;
	}

	bool en_zona_de_realce(const TramoDeCalzada& Tramo, double X, double Y)
	{
		for (const ExtremoDeTramo* E : {&Tramo.Inicio, &Tramo.Fin})
			if (E->PasoADistintoNivel() && distancia(X, Y, E->PasoX(), E->PasoY()) < 150000.0) return true;
		for (const CruceDeAgua& P : Tramo.Lagos)
			if (P.Radio() > distancia(X, Y, P.X, P.Y)) return true;
		return false;
	}

	double distancia_de_fraccion(const TramoDeCalzada& T, double F)
	{
		double Antes = 0.0;
		for (size_t I = 1; I < T.Puntos.size() && I < T.Parametros.size(); ++I)
		{
			const double L = std::hypot(T.Puntos[I].X - T.Puntos[I - 1].X, T.Puntos[I].Y - T.Puntos[I - 1].Y);
			const double P0 = T.Parametros[I - 1], P1 = T.Parametros[I];
			// Interpolates inside the first segment whose end parameter reaches F. With parameters
			// 0, 0.4, 1 and segment lengths 100 and 300, F = 0.7 gives 100 + 0.5 * 300 = 250. The
			// clamp holds an F below the first parameter at the segment start; an F beyond the
			// last one gets the full length.
			if (P1 >= F && P1 > P0) return Antes + std::clamp((F - P0) / (P1 - P0), 0.0, 1.0) * L;
			Antes += L;
		}
		return longitud_de_traza(T);
	}
}
