/*
 * Builds road-sign symbols and shields as coloured elements appended to the caller's list; no
 * pixel is touched here. Shapes are written as fractions of a box and turned into panel units,
 * with Y growing upward because the painter flips rows. The painter draws the list in order, so
 * backgrounds are pushed first and details cover them. Shield bands take one more step: a contour
 * is generated, cut by half-planes down to the band, and pushed as a polygon.
 */
#include "Urbanismo/pictogramas_de_cartel.h"

#include "Urbanismo/composicion_de_cartel.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		using namespace colores_de_cartel;
		using Lista = std::initializer_list<PuntoDeCartel>;

		// Points given as fractions of the box (X, Y, side C).
		struct Caja
		{
			double X, Y, C;
			// Only position and side are applied, with no rotation: in a box at X = 10 with side
			// 4, the fraction 0.25 lands at 11.
			std::vector<PuntoDeCartel> en(Lista P) const
			{
				std::vector<PuntoDeCartel> R;
				R.reserve(P.size());
				for (const PuntoDeCartel& Q : P) R.push_back({X + Q.X * C, Y + Q.Y * C});
				return R;
			}
		};

		void poligono(std::vector<ElementoDeCartel>& E, const Caja& K, Lista P, const ColorDeCartel& Color)
		{
			E.push_back(poligono_de_cartel(K.en(P), Color));
		}
		void rectangulo(std::vector<ElementoDeCartel>& E, const Caja& K, double X0, double Y0, double X1, double Y1, double Radio,
		                const ColorDeCartel& Color)
		{
			E.push_back(rectangulo_de_cartel(K.X + X0 * K.C, K.Y + Y0 * K.C, K.X + X1 * K.C, K.Y + Y1 * K.C, Radio * K.C, Color));
		}
		// The points are scaled here, but the width goes in as a fraction and is multiplied by the
		// side inside trazo_de_cartel; scaling it here too would apply the side twice.
		void trazo(std::vector<ElementoDeCartel>& E, const Caja& K, Lista P, double Ancho)
		{
			trazo_de_cartel{&K.C, &E}(K.en(P), Ancho);
		}
	}

	void simbolo_de_salida(std::vector<ElementoDeCartel>& E, double X, double Y, double Lado, const ColorDeCartel& Color)
	{
		const Caja K{X, Y, Lado};
		poligono(E, K, {{0, 0}, {0.34, 0}, {0.27, 1}, {0.17, 1}}, Color);
		ElementoDeCartel Rama;
		// The painter draws type 4 as an open stroke through its points; type 3 would also join
		// the last point to the first.
		Rama.Tipo = 4;
		Rama.Color = Color;
		Rama.Grosor = 0.16 * Lado;
		Rama.Puntos = K.en({{0.5, 0}, {0.5, 0.28}, {0.66, 0.6}});
		E.push_back(std::move(Rama));
		// Direction of the branch's last leg, (0.66 - 0.5, 0.6 - 0.28), made unit length. It
		// repeats the points above, so moving them means changing these numbers too.
		const double L = std::hypot(0.16, 0.32);
		const double DX = 0.16 / L, DY = 0.32 / L;
		const PuntoDeCartel B{X + 0.66 * Lado, Y + 0.6 * Lado};
		const double S = 0.2 * Lado, T = 0.36 * Lado;
		// Arrowhead: two base corners 0.2 sides either way across the direction, and a tip 0.36
		// sides ahead, at about (0.82, 0.92) of the box.
		E.push_back(poligono_de_cartel({{B.X + DY * S, B.Y - DX * S}, {B.X + DX * T, B.Y + DY * T}, {B.X - DY * S, B.Y + DX * S}}, Color));
	}

	// The white plate goes in first, under everything else. Codes outside 1 to 6 leave it blank,
	// and Color is used by code 1 alone; the others draw in fixed black and white.
	void pictograma_de_servicio(std::vector<ElementoDeCartel>& E, uint8_t Codigo, double X, double Y, double C, const ColorDeCartel& Color)
	{
		const Caja K{X, Y, C};
		rectangulo(E, K, 0, 0, 1, 1, 0.08, Blanco);
		switch (Codigo)
		{
		case 1:
			for (const double Eje : {0.28, 0.5, 0.72})
			{
				ElementoDeCartel Ola;
				Ola.Tipo = 4;
				Ola.Color = Color;
				Ola.Grosor = 0.09 * C;
				// 0.785398 is about pi / 4, so 16 steps make two full waves, running from 0.14 to
				// 0.86 of the side.
				for (int I = 0; I <= 16; ++I) Ola.Puntos.push_back({X + (0.14 + 0.045 * I) * C, Y + (Eje + 0.05 * std::sin(0.785398 * I)) * C});
				E.push_back(std::move(Ola));
			}
			break;
		case 2:
			poligono(E, K, {{0.24, 0.5}, {0.32, 0.585}, {0.55, 0.62}, {0.71, 0.6}, {0.78, 0.53}, {0.7, 0.455}, {0.46, 0.44}, {0.29, 0.43}},
			         Negro);
			poligono(E, K, {{0.27, 0.53}, {0.22, 0.66}, {0.15, 0.73}, {0.08, 0.715}, {0.13, 0.67}, {0.17, 0.6}, {0.21, 0.48}}, Negro);
			poligono(E, K, {{0.76, 0.565}, {0.85, 0.63}, {0.8, 0.53}}, Negro);
			trazo(E, K, {{0.17, 0.73}, {0.21, 0.86}, {0.27, 0.91}}, 0.035);
			trazo(E, K, {{0.2, 0.82}, {0.28, 0.83}}, 0.03);
			trazo(E, K, {{0.14, 0.74}, {0.12, 0.86}, {0.07, 0.9}}, 0.035);
			trazo(E, K, {{0.31, 0.47}, {0.2, 0.37}, {0.09, 0.32}}, 0.05);
			trazo(E, K, {{0.35, 0.455}, {0.26, 0.33}, {0.17, 0.25}}, 0.05);
			trazo(E, K, {{0.66, 0.47}, {0.79, 0.37}, {0.92, 0.33}}, 0.05);
			trazo(E, K, {{0.71, 0.5}, {0.84, 0.43}, {0.94, 0.43}}, 0.05);
			break;
		case 3:
			rectangulo(E, K, 0.26, 0.16, 0.6, 0.8, 0.03, Negro);
			// Must follow the black body, since it shows as a white opening only by being painted
			// over it.
			rectangulo(E, K, 0.32, 0.6, 0.54, 0.72, 0.01, Blanco);
			rectangulo(E, K, 0.2, 0.12, 0.66, 0.18, 0, Negro);
			trazo(E, K, {{0.6, 0.66}, {0.72, 0.62}, {0.76, 0.5}, {0.76, 0.3}, {0.7, 0.24}}, 0.05);
			break;
		case 4:
			poligono(E, K, {{0.26, 0.56}, {0.66, 0.56}, {0.6, 0.3}, {0.32, 0.3}}, Negro);
			rectangulo(E, K, 0.18, 0.22, 0.76, 0.27, 0.02, Negro);
			trazo(E, K, {{0.64, 0.52}, {0.76, 0.5}, {0.76, 0.4}, {0.62, 0.38}}, 0.05);
			trazo(E, K, {{0.38, 0.62}, {0.34, 0.7}, {0.4, 0.78}, {0.36, 0.86}}, 0.04);
			trazo(E, K, {{0.52, 0.62}, {0.48, 0.7}, {0.54, 0.78}, {0.5, 0.86}}, 0.04);
			break;
		case 5:
			trazo(E, K, {{0.36, 0.14}, {0.36, 0.86}}, 0.06);
			for (const double T : {0.28, 0.36, 0.44}) trazo(E, K, {{T, 0.62}, {T, 0.86}}, 0.035);
			trazo(E, K, {{0.28, 0.6}, {0.44, 0.6}}, 0.05);
			poligono(E, K, {{0.6, 0.14}, {0.66, 0.14}, {0.66, 0.86}, {0.58, 0.7}, {0.58, 0.5}, {0.62, 0.48}}, Negro);
			break;
		case 6:
			rectangulo(E, K, 0.22, 0.14, 0.5, 0.82, 0.03, Negro);
			poligono(E, K, {{0.4, 0.74}, {0.29, 0.46}, {0.37, 0.46}, {0.32, 0.24}, {0.44, 0.52}, {0.36, 0.52}}, Blanco);
			trazo(E, K, {{0.5, 0.6}, {0.66, 0.6}, {0.7, 0.5}, {0.7, 0.3}, {0.78, 0.26}}, 0.05);
			break;
		default: break;
		}
	}

	// Keeps the part of the polygon where A * x + B * y <= C, walking each edge U to V, the last
	// one closing to the start. E and F are the signed sides of its ends. An empty polygon, or one
	// wholly outside, gives an empty result.
	std::vector<PuntoDeCartel> recortar_poligono(const std::vector<PuntoDeCartel>& P, double A, double B, double C)
	{
		std::vector<PuntoDeCartel> R;
		const size_t N = P.size();
		R.reserve(N + 2);
		for (size_t I = 0; I < N; ++I)
		{
			const PuntoDeCartel& U = P[I];
			const PuntoDeCartel& V = P[(I + 1) % N];
			const double E = A * U.X + B * U.Y - C;
			const double F = A * V.X + B * V.Y - C;
			if (!(E > 0)) R.push_back(U);
			// A point on the line is kept as it is, so only a strict change of side adds a crossing.
			if (((E > 0 && F < 0) || (E < 0 && F > 0)) && std::abs(E - F) > 1e-12)
			{
				// Fraction of the edge at which the side value reaches zero: for x <= 0.5 and an
				// edge from x = 0 to x = 1, E = -0.5, F = 0.5 and T = 0.5.
				const double T = E / (E - F);
				R.push_back({U.X + (V.X - U.X) * T, U.Y + (V.Y - U.Y) * T});
			}
		}
		return R;
	}

	// Fifteen points: flat top, straight sides down to 0.4 of the height, then a half ellipse
	// whose lowest point (I = 6) touches the bottom of the box. The arc's ends are the side
	// points, so the loop skips them.
	std::vector<PuntoDeCartel> contorno_de_escudo::operator()(double Escala) const
	{
		const CajaDeEscudo& K = *Caja;
		const double CX = K.X + K.Ancho / 2, CY = K.Y + K.Alto / 2;
		const double Y4 = K.Y + 0.4 * K.Alto;
		std::vector<PuntoDeCartel> P = {{K.X + K.Ancho, K.Y + K.Alto}, {K.X, K.Y + K.Alto}, {K.X, Y4}};
		for (int I = 1; I <= 11; ++I)
		{
			const double T = std::numbers::pi + I * std::numbers::pi / 12;
			P.push_back({CX + K.Ancho / 2 * std::cos(T), Y4 + 0.4 * K.Alto * std::sin(T)});
		}
		P.push_back({K.X + K.Ancho, Y4});
		// Scaling is about the box centre, so a smaller contour keeps an even-looking margin
		// inside the full one.
		for (PuntoDeCartel& Q : P) Q = {CX + (Q.X - CX) * Escala, CY + (Q.Y - CY) * Escala};
		return P;
	}

	// The limits are fractions of the whole box, not of the contour held in Escudo. With that
	// contour at 0.88, it spans 0.06 to 0.94, so a band from 0 to 1 is bounded by the contour
	// alone.
	void franja_de_escudo::operator()(double X0, double X1, double Y0, double Y1, const ColorDeCartel& Color) const
	{
		const CajaDeEscudo& K = *Caja;
		// Lower limits are passed with signs reversed, because the cut keeps only "at most": x >=
		// a becomes -x <= -a.
		std::vector<PuntoDeCartel> P = recortar_poligono(Escudo, -1, 0, -(K.X + X0 * K.Ancho));
		P = recortar_poligono(P, 1, 0, K.X + X1 * K.Ancho);
		P = recortar_poligono(P, 0, -1, -(K.Y + Y0 * K.Alto));
		P = recortar_poligono(P, 0, 1, K.Y + Y1 * K.Alto);
		if (P.size() >= 3) Elementos->push_back(poligono_de_cartel(std::move(P), Color));
	}

	void trazo_de_cartel::operator()(std::vector<PuntoDeCartel>&& Puntos, double Ancho) const
	{
		ElementoDeCartel T;
		T.Tipo = 4;
		T.Color = Negro;
		T.Grosor = Ancho * *Escala;
		T.Puntos = std::move(Puntos);
		// A moved-from vector has unspecified contents; clearing makes it surely empty for the
		// caller.
		Puntos.clear();
		Elementos->push_back(std::move(T));
	}

	void escudo_de_fila(std::vector<ElementoDeCartel>& E, int32_t N, double X, double Y, double Tamano)
	{
		const CajaDeEscudo K{X, 0.8 * Tamano, Y, Tamano};
		const contorno_de_escudo Contorno{&K};
		// The full-size white shield stays visible as a border around the bands, which are cut to
		// the 0.88 contour.
		E.push_back(poligono_de_cartel(Contorno(1.0), Blanco));
		const franja_de_escudo franja{Contorno(0.88), &K, &E};
		const std::vector<PuntoDeCartel>& S = franja.Escudo;
		switch (N)
		{
		case 0: franja(0, 0.5, 0, 1, RojoDeBandera), franja(0.5, 1, 0, 1, Blanco); break;
		case 1:
			franja(0, 0.5, 0.5, 1, RojoDeBandera), franja(0.5, 1, 0.5, 1, Blanco);
			franja(0, 0.5, 0, 0.5, Blanco), franja(0.5, 1, 0, 0.5, RojoDeBandera);
			break;
		case 2: franja(0, 1, 0.67, 1, VerdeDeBandera), franja(0, 1, 0.33, 0.67, Blanco), franja(0, 1, 0, 0.33, Negro); break;
		case 3: franja(0, 1, 0.67, 1, VerdeDeBandera), franja(0, 1, 0.33, 0.67, Blanco), franja(0, 1, 0, 0.33, VerdeDeBandera); break;
		case 6:
		case 12:
		case 14: franja(0, 1, 0, 1, RojoDeBandera); break;
		case 8:
		{
			franja(0, 1, 0, 1, Blanco);
			const double W = K.Ancho, H = K.Alto;
			// Divided by W * H, the two cuts keep 0.88 <= u + v <= 1.12 in box fractions: a
			// diagonal band from top left to bottom right through the centre.
			std::vector<PuntoDeCartel> B = recortar_poligono(S, H, W, 1.12 * W * H + H * X + W * Y);
			B = recortar_poligono(B, -H, -W, -(0.88 * W * H + H * X + W * Y));
			if (B.size() >= 3) E.push_back(poligono_de_cartel(std::move(B), AzulDeBandera));
			break;
		}
		case 9: franja(0, 1, 0, 1, AzulDeBandera), franja(0.44, 0.56, 0.15, 0.9, Oro), franja(0.25, 0.75, 0.62, 0.72, Oro); break;
		case 10: franja(0, 1, 0.5, 1, Blanco), franja(0, 1, 0, 0.5, RojoDeBandera); break;
		case 11: franja(0, 1, 0, 1, RojoDeBandera), franja(0.44, 0.56, 0, 1, Blanco), franja(0, 1, 0.55, 0.65, Blanco); break;
		case 13:
			franja(0, 1, 0.75, 1, RojoDeBandera), franja(0, 1, 0.5, 0.75, Blanco);
			franja(0, 1, 0.25, 0.5, VerdeDeBandera), franja(0, 1, 0, 0.25, Oro);
			break;
		default:
			// Any other number gets seven upright stripes, gold at both ends. Neighbours compute
			// their shared edge with the same division, so they meet exactly.
			for (int I = 0; I < 7; ++I) franja(I / 7.0, (I + 1) / 7.0, 0, 1, I % 2 == 0 ? Oro : RojoDeBandera);
			break;
		}
	}
}
