#pragma once
// Checks the model tests share: two meshes equal byte for byte, and a mesh that is
// well formed (finite, unit normals and tangents across them, valid indices).
#include "Geo/malla_geo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace mulvo::prueba
{
	using mulvo::escena::geo::MallaGeo;
	using mulvo::escena::geo::Vector3f;

	template <typename T>
	inline bool mismos_bytes(const std::vector<T>& A, const std::vector<T>& B)
	{
		return A.size() == B.size() && (A.empty() || std::memcmp(A.data(), B.data(), A.size() * sizeof(T)) == 0);
	}

	inline bool identicas(const MallaGeo& A, const MallaGeo& B)
	{
		return mismos_bytes(A.Posiciones, B.Posiciones) && mismos_bytes(A.Normales, B.Normales) && mismos_bytes(A.Tangentes, B.Tangentes) &&
		       mismos_bytes(A.UVs, B.UVs) && mismos_bytes(A.Colores, B.Colores) && mismos_bytes(A.Indices, B.Indices);
	}

	// Finite everywhere, unit normals and tangents, tangents across the normals, valid indices.
	inline void bien_formada(const MallaGeo& M, const char* Nombre)
	{
		const size_t N = M.Posiciones.size();
		ASSERT_EQ(M.Normales.size(), N) << Nombre;
		ASSERT_EQ(M.Tangentes.size(), N) << Nombre;
		ASSERT_EQ(M.UVs.size(), N) << Nombre;
		ASSERT_EQ(M.Colores.size(), N) << Nombre;
		ASSERT_EQ(M.Indices.size() % 3, 0u) << Nombre;
		for (uint32_t I : M.Indices) ASSERT_LT(I, N) << Nombre;
		for (size_t V = 0; V < N; ++V)
		{
			const Vector3f P = M.Posiciones[V];
			ASSERT_TRUE(std::isfinite(P.X) && std::isfinite(P.Y) && std::isfinite(P.Z)) << Nombre << " " << V;
			ASSERT_NEAR(mulvo::escena::geo::Longitud(M.Normales[V]), 1.f, 1e-4f) << Nombre << " " << V;
			ASSERT_NEAR(mulvo::escena::geo::Longitud(M.Tangentes[V]), 1.f, 1e-4f) << Nombre << " " << V;
			ASSERT_NEAR(mulvo::escena::geo::Punto(M.Normales[V], M.Tangentes[V]), 0.f, 1e-3f) << Nombre << " " << V;
			const mulvo::escena::geo::ColorLineal& C = M.Colores[V];
			ASSERT_TRUE(C.R >= 0 && C.G >= 0 && C.B >= 0 && C.A == 1.f && C.R < 2 && C.G < 2 && C.B < 2) << Nombre << " " << V;
		}
	}

}
