/*
 * Plane geometry for town sites and for lines that cross things. A site is either an upright box
 * or a turned one, and Girada decides which fields describe it. Containment and crossing tests
 * first move points into the local frame of the site, where both kinds become a box centred on
 * zero. The free functions clip and measure segments, and anotar_cruce turns a share along a line
 * into a stored crossing.
 */
#include "Terreno/ayudas_planas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	std::pair<double, double> SitioDelPueblo::ALocal(double X, double Y) const
	{
		if (Girada)
		{
			// This turns the offset by the inverse of the site's rotation; Contorno applies the
			// forward rotation to get the corners back.
			const double Dx = X - Centro.X, Dy = Y - Centro.Y;
			return {Coseno * Dx + Seno * Dy, Coseno * Dy - Seno * Dx};
		}
		return {X - static_cast<double>(X0 + X1) / 2.0, Y - static_cast<double>(Y0 + Y1) / 2.0};
	}

	ParDeReales SitioDelPueblo::MitadesLocales() const
	{
		if (Girada) return Semiejes;
		return {static_cast<double>(X1 - X0) / 2.0, static_cast<double>(Y1 - Y0) / 2.0};
	}

	bool SitioDelPueblo::Contiene(double X, double Y, double Margen) const
	{
		const auto [Lx, Ly] = ALocal(X, Y);
		const ParDeReales M = MitadesLocales();
		// The comparison is strict, so with no margin a point exactly on the border is outside.
		return std::abs(Lx) < M.X + Margen && std::abs(Ly) < M.Y + Margen;
	}

	bool SitioDelPueblo::CruzaSegmento(const std::int64_t A[2], const std::int64_t B[2], double Margen) const
	{
		const auto [Ax, Ay] = ALocal(static_cast<double>(A[0]), static_cast<double>(A[1]));
		const auto [Bx, By] = ALocal(static_cast<double>(B[0]), static_cast<double>(B[1]));
		const ParDeReales M = MitadesLocales();
		const double Hx = M.X + Margen, Hy = M.Y + Margen;
		double T0, T1;
		return recortar_segmento_a_caja(Ax, Ay, Bx, By, -Hx, Hx, -Hy, Hy, T0, T1);
	}

	// Each side narrows the share of AB that may be inside, and merely touching the box counts as
	// a hit. From (-20, 0) to (20, 0) against a box of half size 10, T0 becomes 0.25 and T1 0.75.
	// On false both may hold partial values.
	bool recortar_segmento_a_caja(double Ax, double Ay, double Bx, double By, double XMin, double XMax, double YMin, double YMax,
	                              double& T0, double& T1)
	{
		const double Dx = Bx - Ax, Dy = By - Ay;
		// Boundaries -x, +x, -y, +y.
		const double P[4] = {-Dx, Dx, -Dy, Dy};
		const double Q[4] = {Ax - XMin, XMax - Ax, Ay - YMin, YMax - Ay};
		T0 = 0.0;
		T1 = 1.0;
		for (int I = 0; I < 4; ++I)
		{
			if (P[I] == 0.0)
			{
				if (Q[I] < 0.0) return false; // parallel and outside this side
				continue;
			}
			const double T = Q[I] / P[I];
			if (P[I] < 0.0) T0 = std::max(T0, T);
			else T1 = std::min(T1, T);
			if (T0 > T1) return false;
		}
		return true;
	}

	// Cos and Sin must belong to one angle, as they are used as a pure rotation. The upright
	// bounds around the turned box are stored too: A = 10, B = 5, Cos = 0.6, Sin = 0.8 give
	// extents of 10 and 11.
	void SitioDelPueblo::PonerCajaGirada(double Cx, double Cy, double A, double B, double Cos, double Sin)
	{
		Centro = {Cx, Cy};
		Semiejes = {A, B};
		Coseno = Cos;
		Seno = Sin;
		Girada = 1;
		const double Ex = std::abs(Cos) * A + std::abs(Sin) * B, Ey = std::abs(Sin) * A + std::abs(Cos) * B;
		X0 = static_cast<std::int64_t>(Cx - Ex);
		X1 = static_cast<std::int64_t>(Cx + Ex);
		Y0 = static_cast<std::int64_t>(Cy - Ey);
		Y1 = static_cast<std::int64_t>(Cy + Ey);
	}

	ContornoDeSitio SitioDelPueblo::Contorno(const SitioDelPueblo& S, double Ox, double Oy)
	{
		ContornoDeSitio C;
		if (S.Girada)
		{
			const double L = S.Semiejes.X, W = S.Semiejes.Y;
			// Corners go round the box from the low one in local axes, the same order as in the
			// upright case.
			const double U[4] = {-L, L, L, -L}, V[4] = {-W, -W, W, W};
			for (int I = 0; I < 4; ++I)
				C.Esquinas[I] = {S.Centro.X + U[I] * S.Coseno - V[I] * S.Seno + Ox, S.Centro.Y + U[I] * S.Seno + V[I] * S.Coseno + Oy};
			C.CentroX = S.Centro.X + Ox;
			C.CentroY = S.Centro.Y + Oy;
		}
		else
		{
			const double X0 = static_cast<double>(S.X0), Y0 = static_cast<double>(S.Y0), X1 = static_cast<double>(S.X1), Y1 = static_cast<double>(S.Y1);
			C.Esquinas[0] = {X0 + Ox, Y0 + Oy};
			C.Esquinas[1] = {X1 + Ox, Y0 + Oy};
			C.Esquinas[2] = {X1 + Ox, Y1 + Oy};
			C.Esquinas[3] = {X0 + Ox, Y1 + Oy};
			C.CentroX = (X0 + X1) / 2.0 + Ox;
			C.CentroY = (Y0 + Y1) / 2.0 + Oy;
		}
		C.Tipo = S.Clase;
		C.Subtipo = S.Edificio;
		return C;
	}

	double distancia_a_segmento(double X, double Y, Punto2 P, Punto2 Q)
	{
		const double Dx = Q.X - P.X, Dy = Q.Y - P.Y;
		const double L = Dx * Dx + Dy * Dy;
		double T = 0.0;
		// A segment of zero length leaves T at 0, so the distance is measured to P.
		if (L > 0.0) T = std::clamp(((X - P.X) * Dx + (Y - P.Y) * Dy) / L, 0.0, 1.0);
		return std::hypot(X - P.X - T * Dx, Y - P.Y - T * Dy);
	}

	// The result is the distance from A to the nearest point of the segment SE, not the position
	// along it.
	double proyeccion_sobre_eje(Punto2 A, Punto2 S, Punto2 E)
	{
		const double Dx = E.X - S.X, Dy = E.Y - S.Y;
		// The tiny floor keeps a point segment finite: it then measures to S.
		const double T = std::clamp(((A.X - S.X) * Dx + (A.Y - S.Y) * Dy) / std::max(Dx * Dx + Dy * Dy, 1e-12), 0.0, 1.0);
		return std::hypot(A.X - (S.X + T * Dx), A.Y - (S.Y + T * Dy));
	}

	double avance_de_la_variante(const EstadoDeVariante& Variante)
	{
		if (Variante.Estado == 3) return 1.0;
		// In state 2 the share is Hechas over Total, so 3 of 8 gives 0.375; the floor of 1 avoids
		// dividing by zero.
		if (Variante.Estado == 2)
			return std::clamp(static_cast<double>(Variante.Hechas) / static_cast<double>(std::max(Variante.Total, 1)), 0.0, 1.0);
		return 0.0;
	}

	char* ultimo_caracter(std::string& Texto)
	{
		return Texto.empty() ? nullptr : &Texto.back();
	}

	// T is the share along the line. The lift is what the line lacks to clear the level: level
	// 12000, not Grande, line height 10000 gives 12000 + 5000 - 10000 = 7000, and a line already
	// high enough gets 0.
	void anotar_cruce::operator()(double T, double Nivel, double Longitud, std::uint64_t Hash, std::uint8_t Tipo, bool Grande,
	                              std::string Nombre) const
	{
		if (!Salida) return;
		CruceDeLinea C;
		C.X = T * Dx + X0 - Ox;
		C.Y = T * Dy + Y0 - Oy;
		C.Nivel = Nivel;
		C.Longitud = std::min(Longitud, 600000.0);
		// Big waters want more room under the line.
		C.Elevacion = std::max(0.0, Nivel + (Grande ? 8000.0 : 5000.0) - (Z0 + T * (Z1 - Z0)));
		C.Hash = Hash;
		C.Tipo = Tipo;
		C.Nombre = std::move(Nombre);
		Salida->push_back(std::move(C));
	}
}
