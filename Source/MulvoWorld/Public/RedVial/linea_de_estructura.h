#pragma once
// The line a road structure is built along: a polyline of engine-unit points
// (x, y horizontal, z up), walked segment by segment. Shared by the sweeps,
// strips, posts and piers, which all turn a segment into the same frame.
#include "Geo/vectores.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace mulvo::escena
{
	using LineaGeo = std::vector<geo::Vector3f>;

	// A segment's frame: D its horizontal unit direction ((1, 0) when it has no horizontal
	// length), S = (-D.y, D.x, 0) its lateral axis, Largo its horizontal length.
	struct RumboDeTramo
	{
		geo::Vector3f D{1, 0, 0};
		geo::Vector3f S{0, 1, 0};
		float Largo = 0;
	};
	RumboDeTramo rumbo_de_tramo(const geo::Vector3f& A, const geo::Vector3f& B);

	// A place on the line: the point, the horizontal unit direction of its segment, the
	// segment (from point Tramo - 1 to point Tramo) and the fraction along it.
	struct EstacionEnLinea
	{
		geo::Vector3f Q;
		geo::Vector3f D;
		size_t Tramo = 0;
		float Fraccion = 0;
	};

	// Calls Estacion every Paso along the line, measured continuously across its vertices,
	// the first one Primera from its start; segments shorter than 0.001 add no length.
	// A spacing of 0 or less (or one too small to move the walk on) places nothing more.
	template <typename F>
	void recorrer_a_paso(const LineaGeo& Linea, float Paso, float Primera, F&& Estacion)
	{
		if (!(Paso > 0.f)) return;
		float B = Primera;
		for (size_t I = 1; I < Linea.size(); ++I)
		{
			const geo::Vector3f A = Linea[I - 1], P = Linea[I];
			const float Ex = P.X - A.X, Ey = P.Y - A.Y;
			const float Largo = std::sqrt(Ex * Ex + Ey * Ey);
			if (Largo < 0.001f) continue;
			const geo::Vector3f D{Ex / Largo, Ey / Largo, 0};
			while (B < Largo)
			{
				const float T = B / Largo;
				Estacion(EstacionEnLinea{A + (P - A) * T, D, I, T});
				const float Siguiente = B + Paso;
				if (Siguiente == B) return;
				B = Siguiente;
			}
			B -= Largo;
		}
	}
}
