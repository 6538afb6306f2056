#pragma once
// Flat shapes as coloured triangles handed to the canvas in one draw, and the
// clipping that keeps shapes inside an area (rectangle, convex polygon, circle).
#include "Framework/Canvas.h"

#include <functional>
#include <vector>

struct PuntoDeLienzo
{
	double X = 0, Y = 0;
};
using Poligono = std::vector<PuntoDeLienzo>; // fewer than three points: empty

struct RectanguloDeRecorte
{
	double Izquierda = 0, Arriba = 0, Derecha = 0, Abajo = 0; // Arriba < Abajo
};

struct LoteDeTriangulos
{
	TArray<FCanvasUVTri> Triangulos;

	void Triangulo(PuntoDeLienzo A, PuntoDeLienzo B, PuntoDeLienzo C, const FLinearColor& Color);
	// n triangles around the centre; n = 4 is a square standing on a corner.
	void Disco(PuntoDeLienzo Centro, double Radio, const FLinearColor& Color, int32 N);
	void Abanico(const Poligono& P, const FLinearColor& Color);
	void Rectangulo(float X, float Y, float W, float H, const FLinearColor& Color);
	// Empties it for the next layer, keeping its storage.
	void Vaciar() { Triangulos.clear(); }
};

// A canvas item with a copy of the batch, translucent, to draw with DrawItem.
FCanvasTriangleItem item_de_triangulos(const LoteDeTriangulos& Lote, const UTexture2D* Textura);

// max(n, 3) points on the circle.
Poligono poligono_de_circulo(PuntoDeLienzo Centro, double Radio, int32 N);
Poligono recortar_por_rectangulo(const RectanguloDeRecorte& R, const Poligono& P);
Poligono recortar_por_poligono_convexo(const Poligono& P, const Poligono& Recorte);
// A convex clip polygon with what its clipping reads again and again: the centre and radius of a
// circle inside it, which keeps every point in it (no radius: none known, every side is tried), and
// each side's line as a unit normal and offset, its side's test over the length of the side.
struct RecorteConvexo
{
	explicit RecorteConvexo(Poligono P);
	Poligono Puntos;
	PuntoDeLienzo Centro;
	double RadioInterior2 = 0;
	struct LineaDeLado
	{
		double Nx = 0, Ny = 0, C = 0; // signed distance Nx x + Ny y + C, positive on the kept side
	};
	std::vector<LineaDeLado> Lineas; // empty: a side of no length, each point tested on every side
	double Tamano = 0;               // the largest coordinate distance of a point from the mean point
};
Poligono recortar_por_poligono_convexo(const Poligono& P, const RecorteConvexo& Recorte);

// One side of the Liang-Barsky segment clip on (T0, T1); false when the segment is gone.
struct PruebaDeRecorte
{
	double T0 = 0, T1 = 1;
	bool operator()(double P, double Q);
};

struct TramoDeLienzo
{
	PuntoDeLienzo A, B;
};
// The visible pieces of a polyline of global points inside a circle of the canvas, each
// pair of points projected with Proyectar; in the polyline's order.
std::vector<TramoDeLienzo> recortar_tramos_al_circulo(const std::function<PuntoDeLienzo(double, double)>& Proyectar,
                                                      const std::vector<std::pair<double, double>>& Linea, PuntoDeLienzo Centro, double Radio);
