#pragma once
// What the mesh tests read off a MallaGeo: the side a stored triangle faces,
// the kit's invariants, the bounds of a run of vertices.
#include "Geo/malla_geo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace mulvo::escena::geo::prueba
{
	// The side a stored triangle shows its front to.
	inline Vector3f frente(const MallaGeo& M, size_t T)
	{
		const Vector3f A = M.Posiciones[M.Indices[T * 3]], B = M.Posiciones[M.Indices[T * 3 + 1]], C = M.Posiciones[M.Indices[T * 3 + 2]];
		return Cruz(C - A, B - A);
	}

	inline bool invariantes(const MallaGeo& M)
	{
		const size_t N = M.Posiciones.size();
		if (M.Normales.size() != N || M.Tangentes.size() != N || M.UVs.size() != N || M.Colores.size() != N) return false;
		if (M.Indices.size() % 3 != 0) return false;
		for (uint32_t I : M.Indices)
			if (I >= N) return false;
		return true;
	}

	inline void cerca(const Vector3f& A, const Vector3f& B, float Tol = 1e-4f)
	{
		EXPECT_NEAR(A.X, B.X, Tol);
		EXPECT_NEAR(A.Y, B.Y, Tol);
		EXPECT_NEAR(A.Z, B.Z, Tol);
	}

	struct Limites
	{
		Vector3f Min, Max;
	};

	// Bounds of the vertices [Desde, Hasta) (Hasta past the end: to the last one).
	inline Limites limites(const MallaGeo& M, size_t Desde = 0, size_t Hasta = size_t(-1))
	{
		Hasta = std::min(Hasta, M.Posiciones.size());
		Limites L{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
		for (size_t I = Desde; I < Hasta; ++I)
		{
			const Vector3f& P = M.Posiciones[I];
			L.Min = {std::min(L.Min.X, P.X), std::min(L.Min.Y, P.Y), std::min(L.Min.Z, P.Z)};
			L.Max = {std::max(L.Max.X, P.X), std::max(L.Max.Y, P.Y), std::max(L.Max.Z, P.Z)};
		}
		return L;
	}

	// Every position, normal and texture coordinate is a finite number.
	inline bool finita(const MallaGeo& M)
	{
		auto F = [](float V) { return std::isfinite(V); };
		for (const Vector3f& P : M.Posiciones)
			if (!F(P.X) || !F(P.Y) || !F(P.Z)) return false;
		for (const Vector3f& P : M.Normales)
			if (!F(P.X) || !F(P.Y) || !F(P.Z)) return false;
		for (const Vector2f& P : M.UVs)
			if (!F(P.X) || !F(P.Y)) return false;
		return true;
	}

	// A mesh made of pieces of one vertex count (boxes 24, 4-sided bars 10), each as its bounds.
	inline std::vector<Limites> piezas(const MallaGeo& M, size_t Vertices)
	{
		std::vector<Limites> P;
		for (size_t I = 0; I + Vertices <= M.Posiciones.size(); I += Vertices) P.push_back(limites(M, I, I + Vertices));
		return P;
	}

	inline size_t vertices_de_color(const MallaGeo& M, const ColorLineal& C)
	{
		return size_t(std::count_if(M.Colores.begin(), M.Colores.end(), [&](const ColorLineal& V) { return V.R == C.R && V.G == C.G && V.B == C.B; }));
	}
}
