#include "lote_de_triangulos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace
{
	FVector2D V(PuntoDeLienzo P) { return {P.X, P.Y}; }
}

void LoteDeTriangulos::Triangulo(PuntoDeLienzo A, PuntoDeLienzo B, PuntoDeLienzo C, const FLinearColor& Color)
{
	FCanvasUVTri T;
	T.V0_Pos = V(A);
	T.V1_Pos = V(B);
	T.V2_Pos = V(C);
	T.V0_UV = T.V1_UV = T.V2_UV = {0, 0};
	T.V0_Color = T.V1_Color = T.V2_Color = Color;
	Triangulos.push_back(T);
}

void LoteDeTriangulos::Disco(PuntoDeLienzo Centro, double Radio, const FLinearColor& Color, int32 N)
{
	if (N <= 0) return;
	auto P = [&](int32 K) {
		const float Fi = float(K) * 6.2831855f / float(N);
		return PuntoDeLienzo{Centro.X + Radio * std::cos(Fi), Centro.Y + Radio * std::sin(Fi)};
	};
	// Each point worked out once: a triangle's second point is the first of the next.
	PuntoDeLienzo Antes = P(0);
	for (int32 K = 0; K < N; ++K)
	{
		const PuntoDeLienzo Siguiente = P(K + 1);
		Triangulo(Centro, Antes, Siguiente, Color);
		Antes = Siguiente;
	}
}

void LoteDeTriangulos::Abanico(const Poligono& P, const FLinearColor& Color)
{
	for (size_t I = 2; I < P.size(); ++I) Triangulo(P[0], P[I - 1], P[I], Color);
}

void LoteDeTriangulos::Rectangulo(float X, float Y, float W, float H, const FLinearColor& Color)
{
	Triangulo({X, Y}, {X + W, Y}, {X + W, Y + H}, Color);
	Triangulo({X, Y}, {X + W, Y + H}, {X, Y + H}, Color);
}

FCanvasTriangleItem item_de_triangulos(const LoteDeTriangulos& Lote, const UTexture2D* Textura)
{
	FCanvasTriangleItem Item(Lote.Triangulos, Textura);
	Item.BlendMode = SE_BLEND_Translucent;
	return Item;
}

Poligono poligono_de_circulo(PuntoDeLienzo Centro, double Radio, int32 N)
{
	// Fewer than three points would divide by zero or give coinciding points.
	const int32 M = std::max(N, 3);
	Poligono P;
	P.reserve(size_t(M));
	for (int32 K = 0; K < M; ++K)
	{
		const double A = 2.0 * std::numbers::pi * K / M;
		P.push_back({Centro.X + Radio * std::cos(A), Centro.Y + Radio * std::sin(A)});
	}
	return P;
}

Poligono recortar_por_rectangulo(const RectanguloDeRecorte& R, const Poligono& Entrada)
{
	if (Entrada.size() < 3) return {};
	// Wholly inside, every side keeps every point in its order: the polygon as it is.
	if (std::all_of(Entrada.begin(), Entrada.end(), [&](PuntoDeLienzo A) { return A.X >= R.Izquierda && A.X <= R.Derecha && A.Y >= R.Arriba && A.Y <= R.Abajo; }))
		return Entrada;
	Poligono P = Entrada;
	// Half-planes x >= left, x <= right, y >= top, y <= bottom: (axis, bound, keep above).
	struct Lado { bool bX; double B; bool bMayor; };
	for (const Lado L : {Lado{true, R.Izquierda, true}, Lado{true, R.Derecha, false}, Lado{false, R.Arriba, true}, Lado{false, R.Abajo, false}})
	{
		Poligono Q;
		auto Dentro = [&](PuntoDeLienzo A) { const double C = L.bX ? A.X : A.Y; return L.bMayor ? C >= L.B : C <= L.B; };
		for (size_t I = 0; I < P.size(); ++I)
		{
			const PuntoDeLienzo A = P[I], B = P[(I + 1) % P.size()];
			const bool DA = Dentro(A), DB = Dentro(B);
			if (DA) Q.push_back(A);
			if (DA != DB)
			{
				if (L.bX) Q.push_back({L.B, A.Y + (B.Y - A.Y) * (L.B - A.X) / (B.X - A.X)});
				else Q.push_back({A.X + (B.X - A.X) * (L.B - A.Y) / (B.Y - A.Y), L.B});
			}
		}
		P = std::move(Q);
		if (P.size() < 3) return {};
	}
	return P;
}

RecorteConvexo::RecorteConvexo(Poligono P) : Puntos(std::move(P))
{
	if (Puntos.size() < 3) return;
	PuntoDeLienzo M;
	for (const PuntoDeLienzo& A : Puntos) M.X += A.X, M.Y += A.Y;
	M.X /= double(Puntos.size()), M.Y /= double(Puntos.size());
	// The distance from the mean point to the nearest side, inside; none when the mean point is not
	// inside every side (the sides turn the other way, or the polygon is not convex).
	double Minimo = std::numeric_limits<double>::infinity(), Mayor = 0;
	Lineas.reserve(Puntos.size());
	for (size_t I = 0; I < Puntos.size(); ++I)
	{
		const PuntoDeLienzo C0 = Puntos[I], C1 = Puntos[(I + 1) % Puntos.size()];
		const double Largo = std::hypot(C1.X - C0.X, C1.Y - C0.Y);
		if (!(Largo > 0) || !std::isfinite(Largo))
		{
			Lineas.clear();
			return;
		}
		// The side's test (A.Y - C0.Y)(C1.X - C0.X) - (A.X - C0.X)(C1.Y - C0.Y), over its length.
		const double Nx = -(C1.Y - C0.Y) / Largo, Ny = (C1.X - C0.X) / Largo;
		Lineas.push_back({Nx, Ny, -(Nx * C0.X + Ny * C0.Y)});
		Minimo = std::min(Minimo, ((M.Y - C0.Y) * (C1.X - C0.X) - (M.X - C0.X) * (C1.Y - C0.Y)) / Largo);
		Mayor = std::max({Mayor, std::abs(C0.X - M.X), std::abs(C0.Y - M.Y)});
	}
	Tamano = Mayor;
	// A point well inside that circle is inside every side by far more than the rounding of a side's
	// test, which then keeps it whatever the rounding: a margin of a millionth of the polygon's size.
	const double Radio = Minimo - 1e-6 * Mayor;
	if (!(Radio > 0)) return;
	Centro = M;
	RadioInterior2 = Radio * Radio;
}

Poligono recortar_por_poligono_convexo(const Poligono& Entrada, const Poligono& Recorte) { return recortar_por_poligono_convexo(Entrada, RecorteConvexo(Recorte)); }

Poligono recortar_por_poligono_convexo(const Poligono& Entrada, const RecorteConvexo& Recorte)
{
	const Poligono& Lados = Recorte.Puntos;
	if (Entrada.size() < 3 || Lados.size() < 3) return {};
	// Wholly inside the clip's inner circle: every side keeps every point in its order.
	if (Recorte.RadioInterior2 > 0 && std::all_of(Entrada.begin(), Entrada.end(), [&](PuntoDeLienzo A) {
		    const double Dx = A.X - Recorte.Centro.X, Dy = A.Y - Recorte.Centro.Y;
		    return Dx * Dx + Dy * Dy <= Recorte.RadioInterior2;
	    }))
		return Entrada;
	// A side whose line stays farther from the polygon's mean point than the polygon reaches, by far more
	// than the rounding of its test, keeps every point (what the clip leaves of the polygon stays within
	// that reach): it is passed over without testing each point.
	PuntoDeLienzo Medio;
	for (const PuntoDeLienzo& A : Entrada) Medio.X += A.X, Medio.Y += A.Y;
	Medio.X /= double(Entrada.size()), Medio.Y /= double(Entrada.size());
	double Alcance2 = 0;
	for (const PuntoDeLienzo& A : Entrada) Alcance2 = std::max(Alcance2, (A.X - Medio.X) * (A.X - Medio.X) + (A.Y - Medio.Y) * (A.Y - Medio.Y));
	const double Alcance = std::sqrt(Alcance2);
	const double Lejos = Recorte.Lineas.size() == Lados.size()
	                         ? Alcance + 1e-6 * (Alcance + Recorte.Tamano + std::abs(Medio.X) + std::abs(Medio.Y) + std::abs(Lados[0].X) + std::abs(Lados[0].Y))
	                         : std::numeric_limits<double>::quiet_NaN();
	// Two buffers in turn, the side's tests kept: a side that keeps every point leaves the polygon as it is.
	thread_local Poligono P, Q;
	thread_local std::vector<double> Signo;
	P.assign(Entrada.begin(), Entrada.end());
	for (size_t I = 0; I < Lados.size() && !P.empty(); ++I)
	{
		if (const double Lj = Lejos; Lj == Lj)
		{
			const RecorteConvexo::LineaDeLado& Ln = Recorte.Lineas[I];
			if (Ln.Nx * Medio.X + Ln.Ny * Medio.Y + Ln.C > Lj) continue;
		}
		const PuntoDeLienzo C0 = Lados[I], C1 = Lados[(I + 1) % Lados.size()];
		auto Lado = [&](PuntoDeLienzo A) { return (A.Y - C0.Y) * (C1.X - C0.X) - (A.X - C0.X) * (C1.Y - C0.Y); };
		Signo.resize(P.size());
		bool bTodos = true;
		for (size_t J = 0; J < P.size(); ++J)
		{
			Signo[J] = Lado(P[J]);
			bTodos = bTodos && Signo[J] >= 0;
		}
		if (bTodos) continue;
		Q.clear();
		for (size_t J = 0; J < P.size(); ++J)
		{
			const size_t K = (J + 1) % P.size();
			const PuntoDeLienzo A = P[J], B = P[K];
			const double SA = Signo[J], SB = Signo[K];
			if (SA >= 0) Q.push_back(A);
			if ((SA >= 0) != (SB >= 0))
			{
				const double T = SA / (SA - SB);
				Q.push_back({A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T});
			}
		}
		std::swap(P, Q);
	}
	return P.size() < 3 ? Poligono{} : P;
}

bool PruebaDeRecorte::operator()(double P, double Q)
{
	if (P == 0) return Q >= 0;
	const double R = Q / P;
	if (P > 0) T1 = std::min(T1, R);
	else T0 = std::max(T0, R);
	return T0 <= T1;
}

std::vector<TramoDeLienzo> recortar_tramos_al_circulo(const std::function<PuntoDeLienzo(double, double)>& Proyectar,
                                                      const std::vector<std::pair<double, double>>& Linea, PuntoDeLienzo Centro, double Radio)
{
	std::vector<TramoDeLienzo> R;
	for (size_t I = 1; I < Linea.size(); ++I)
	{
		const PuntoDeLienzo A = Proyectar(Linea[I - 1].first, Linea[I - 1].second), B = Proyectar(Linea[I].first, Linea[I].second);
		const double DX = B.X - A.X, DY = B.Y - A.Y, EX = A.X - Centro.X, EY = A.Y - Centro.Y;
		const double a = DX * DX + DY * DY, b = 2 * (DX * EX + DY * EY), c = EX * EX + EY * EY - Radio * Radio;
		if (a > 0)
		{
			const double D = b * b - 4 * a * c;
			if (D < 0) continue;
			const double T0 = std::max((-b - std::sqrt(D)) / (2 * a), 0.0), T1 = std::min((-b + std::sqrt(D)) / (2 * a), 1.0);
			if (T0 > T1) continue;
			R.push_back({{A.X + T0 * DX, A.Y + T0 * DY}, {A.X + T1 * DX, A.Y + T1 * DY}});
		}
		else if (c <= 0) R.push_back({A, B});
	}
	return R;
}
