/*
 * Measures routes, cuts off the part already behind a position and joins stops into one route.
 * Coordinates are in millimetres, and only lengths called Km are converted.
 */
#include "Hogar/ruta_del_jugador.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	double longitud_de_ruta_km(const std::vector<PuntoDeRuta>& Ruta)
	{
		double Mm = 0.0;
		for (size_t I = 1; I < Ruta.size(); ++I) Mm += std::hypot(Ruta[I].X - Ruta[I - 1].X, Ruta[I].Y - Ruta[I - 1].Y);
		return Mm * 0.000001;
	}

	RutaRecortada resto_de_ruta(const std::vector<PuntoDeRuta>& Ruta, double X, double Y) { return recortar_ruta(Ruta, X, Y); }

	RutaRecortada recortar_ruta(const std::vector<PuntoDeRuta>& Ruta, double X, double Y)
	{
		RutaRecortada R;
		// With fewer than two points there is no segment to project on, so the route comes back
		// whole and Km keeps its default.
		if (Ruta.size() < 2)
		{
			R.Puntos = Ruta;
			if (!Ruta.empty()) R.DistanciaMm = std::hypot(Ruta[0].X - X, Ruta[0].Y - Y);
			return R;
		}
		size_t Mejor = 0;
		PuntoDeRuta Cerca = Ruta[0];
		double Distancia = INFINITY;
		for (size_t I = 0; I + 1 < Ruta.size(); ++I)
		{
			const PuntoDeRuta& A = Ruta[I];
			const PuntoDeRuta& B = Ruta[I + 1];
			const double Dx = B.X - A.X, Dy = B.Y - A.Y, L2 = Dx * Dx + Dy * Dy;
			// T is the foot of the perpendicular, clamped to the segment; a segment of zero length
			// uses its start instead of dividing by zero.
			const double T = L2 > 0.0 ? std::clamp(((X - A.X) * Dx + (Y - A.Y) * Dy) / L2, 0.0, 1.0) : 0.0;
			const PuntoDeRuta P{A.X + T * Dx, A.Y + T * Dy};
			const double D = std::hypot(P.X - X, P.Y - Y);
			// The strict comparison keeps the earliest segment on a tie, so more of the route is
			// retained.
			if (D < Distancia) Distancia = D, Mejor = I, Cerca = P;
		}
		R.Puntos.push_back(Cerca);
		// A foot on the segment's end is that point: it is not repeated.
		const size_t Siguiente = Cerca == Ruta[Mejor + 1] ? Mejor + 2 : Mejor + 1;
		R.Puntos.insert(R.Puntos.end(), Ruta.begin() + std::ptrdiff_t(Siguiente), Ruta.end());
		R.DistanciaMm = Distancia;
		R.Km = longitud_de_ruta_km(R.Puntos);
		return R;
	}
}

namespace mulvo::escena
{
	std::vector<PuntoDeRuta> trazar_ruta_por_paradas(double X, double Y, const std::vector<PuntoDeRuta>& Paradas, const TramoDeCamino& Tramo)
	{
		std::vector<PuntoDeRuta> R{{X, Y}};
		PuntoDeRuta Previo{X, Y};
		for (const PuntoDeRuta& P : Paradas)
		{
			const std::vector<PuntoDeRuta> Pieza = Tramo ? Tramo(Previo, P) : std::vector<PuntoDeRuta>{};
			// Without a usable piece the stop is joined by a straight line; otherwise the piece's
			// first point is skipped, since R already ends where it starts.
			if (Pieza.size() < 2) R.push_back(P);
			else R.insert(R.end(), Pieza.begin() + 1, Pieza.end());
			Previo = P;
		}
		return R;
	}
}
