// Prisms on a horizontal profile and the flat fan that caps them.
#include "Geo/malla_geo.h"

#include <algorithm>

namespace mulvo::escena::geo
{
	namespace
	{
		// The rise of the top at x, from the profile's extent along x (none for a profile without one).
		struct SubidaDelTecho
		{
			// An empty profile keeps both at zero, and En then returns Z1 unchanged.
			float XMax = 0, Ancho = 0;
			SubidaDelTecho(const std::vector<Vector2f>& Perfil)
			{
				if (Perfil.empty()) return;
				float XMin = Perfil.front().X;
				XMax = XMin;
				for (const Vector2f& P : Perfil) XMin = std::min(XMin, P.X), XMax = std::max(XMax, P.X);
				Ancho = XMax - XMin;
			}
			// The top stands at Z1 where x is largest and rises by the full Subida where x is
			// smallest. For x from 0 to 10, Z1 300 and Subida 50, x = 4 gives 300 + 50 * 6 / 10 =
			// 330.
			float En(float Z1, float Subida, float X) const { return Ancho > 0 ? Z1 + Subida * (XMax - X) / Ancho : Z1; }
		};
	}

	void MallaGeo::Abanico(const std::vector<Vector3f>& Puntos, const std::vector<Vector2f>& UVs, const Vector3f& Centro, const Vector2f& UVCentro,
	                       const Vector3f& Normal, const ColorLineal& Color)
	{
		const uint32_t C = Vertice(Centro, UVCentro, Color);
		for (size_t I = 0; I < Puntos.size(); ++I) Vertice(Puntos[I], UVs[I], Color);
		for (uint32_t I = 0; I < uint32_t(Puntos.size()); ++I) Triangulo(C, C + 1 + I, C + 1 + (I + 1) % uint32_t(Puntos.size()), Normal);
		for (uint32_t V = C; V < NumVertices(); ++V) Normales[V] = Normal;
	}

	void MallaGeo::ParedesDePrisma(const std::vector<Vector2f>& Perfil, float Z0, float Z1, float Subida, const ColorLineal& Color)
	{
		const SubidaDelTecho Techo(Perfil);
		for (size_t I = 0; I < Perfil.size(); ++I)
		{
			const Vector2f& A = Perfil[I];
			const Vector2f& B = Perfil[(I + 1) % Perfil.size()];
			// The edge turned clockwise by a quarter, which points outward only for a
			// counterclockwise profile: edge (1, 0) gives (0, -1).
			const Vector3f Fuera = Unitario(Vector3f{B.Y - A.Y, -(B.X - A.X), 0}, {1, 0, 0});
			CaraOrientada({A.X, A.Y, Z0}, {B.X, B.Y, Z0}, {B.X, B.Y, Techo.En(Z1, Subida, B.X)}, {A.X, A.Y, Techo.En(Z1, Subida, A.X)}, Color, Fuera);
		}
	}

	void MallaGeo::Prisma(const std::vector<Vector2f>& Perfil, float Z0, float Z1, float Subida, const ColorLineal& Color)
	{
		ParedesDePrisma(Perfil, Z0, Z1, Subida, Color);
		// Without this return, Abanico would still add a lone centre vertex for an empty profile.
		if (Perfil.empty()) return;
		const SubidaDelTecho Techo(Perfil);
		std::vector<Vector3f> Puntos;
		std::vector<Vector2f> UVs;
		Vector2f Medio{0, 0};
		for (const Vector2f& P : Perfil)
		{
			Puntos.push_back({P.X, P.Y, Techo.En(Z1, Subida, P.X)});
			UVs.push_back({P.X * 0.01f, P.Y * 0.01f});
			// The mean of the corners, not the centre of area. The fan covers the profile properly
			// only if every edge is visible from this point.
			Medio.X += P.X / float(Perfil.size()), Medio.Y += P.Y / float(Perfil.size());
		}
		// The top drops by this much per unit of x, so its normal leans towards +x by the same
		// amount.
		const float Inclinacion = Techo.Ancho > 0 ? Subida / Techo.Ancho : 0.f;
		Abanico(Puntos, UVs, {Medio.X, Medio.Y, Techo.En(Z1, Subida, Medio.X)}, {Medio.X * 0.01f, Medio.Y * 0.01f},
		        Unitario(Vector3f{Inclinacion, 0, 1}, {0, 0, 1}), Color);
	}
}
