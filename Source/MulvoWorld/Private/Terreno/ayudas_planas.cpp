#include "Terreno/ayudas_planas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	std::pair<double, double> SitioDelPueblo::ALocal(double X, double Y) const
	{
		if (Orientado)
		{
			const double Dx = X - CentroX, Dy = Y - CentroY;
			return {Coseno * Dx + Seno * Dy, Coseno * Dy - Seno * Dx};
		}
		return {X - static_cast<double>(X0 + X1) / 2.0, Y - static_cast<double>(Y0 + Y1) / 2.0};
	}

	double distancia_a_segmento(double X, double Y, Punto2 P, Punto2 Q)
	{
		const double Dx = Q.X - P.X, Dy = Q.Y - P.Y;
		const double L = Dx * Dx + Dy * Dy;
		double T = 0.0;
		if (L > 0.0) T = std::clamp(((X - P.X) * Dx + (Y - P.Y) * Dy) / L, 0.0, 1.0);
		return std::hypot(X - P.X - T * Dx, Y - P.Y - T * Dy);
	}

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
		if (Variante.Estado == 2)
			return std::clamp(static_cast<double>(Variante.Hechas) / static_cast<double>(std::max(Variante.Total, 1)), 0.0, 1.0);
		return 0.0;
	}

	char* ultimo_caracter(std::string& Texto)
	{
		return Texto.empty() ? nullptr : &Texto.back();
	}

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
