/*
 * Builds three meshes in code, a cube, a sphere and a cylinder, each spanning 100 cm about its
 * origin, and hands them out by path. FormaBasica compares the path and runs the matching builder
 * on the first request; later requests get the same object. Each builder fills one LOD with
 * positions, normals, UVs and triangle indices, moves it into the mesh and then adds a collision
 * box. The arrays of a LOD run in parallel, so a corner must be added to all three of them before
 * an index can point at it.
 */
#include "FormasBasicas.h"

#include "Render/StaticMesh.h"

#include <cmath>

namespace mulvo::activos
{
	namespace
	{
		// A 100 cm cube centred on its origin, one box of collision, faces with their own corners.
		UStaticMesh* Cubo()
		{
			UStaticMesh* M = NewObject<UStaticMesh>(GetTransientPackage(), FName("Cube"));
			// Rooted because the static pointer in FormaBasica is not a reference that garbage
			// collection can see.
			M->AddToRoot();
			FStaticMeshLOD L;
			for (int32 Eje = 0; Eje < 3; ++Eje)
				for (int32 Signo = -1; Signo <= 1; Signo += 2)
				{
					FVector3f N(0, 0, 0);
					N[Eje] = float(Signo);
					// Taking the axes in cyclic order keeps U x V pointing along +Eje: for Eje =
					// 2, U is 0 and V is 1. The winding below relies on it.
					const int32 U = (Eje + 1) % 3, V = (Eje + 2) % 3;
					const uint32 Base = uint32(L.Posiciones.Num());
					// K goes round the face: (-50,-50), (50,-50), (50,50), (-50,50) in U and V.
					for (int32 K = 0; K < 4; ++K)
					{
						FVector3f P(0, 0, 0);
						P[Eje] = 50.f * float(Signo);
						P[U] = (K == 1 || K == 2) ? 50.f : -50.f;
						P[V] = (K >= 2) ? 50.f : -50.f;
						L.Posiciones.Add(P);
						L.Normales.Add(N);
						L.UVs.Add(FVector2f(P[U] / 100.f + 0.5f, P[V] / 100.f + 0.5f));
					}
					// Wound so that the face looks along its normal.
					const bool bDerecha = Signo > 0;
					// The positive face takes 0,1,2 and 0,2,3; the negative one swaps the last two
					// of each triangle, 0,2,1 and 0,3,2.
					const uint32 T[6] = {0, bDerecha ? 1u : 2u, bDerecha ? 2u : 1u, 0, bDerecha ? 2u : 3u, bDerecha ? 3u : 2u};
					for (uint32 I : T) L.Indices.Add(Base + I);
				}
			M->AnadirLOD(std::move(L));
			UBodySetup* B = M->CreateBodySetup();
			FKBoxElem Caja;
			Caja.X = Caja.Y = Caja.Z = 100.0;
			B->AggGeom.BoxElems.Add(Caja);
			return M;
		}

		// A sphere of radius 50 cm about its origin: 24 segments round, 16 from pole to pole, one box of collision.
		UStaticMesh* Esfera()
		{
			UStaticMesh* M = NewObject<UStaticMesh>(GetTransientPackage(), FName("Sphere"));
			M->AddToRoot();
			M->bSinTarjetas = true;
			FStaticMeshLOD L;
			constexpr int32 Lados = 24, Franjas = 16;
			for (int32 J = 0; J <= Franjas; ++J)
			{
				const double Polar = PI * double(J) / Franjas;
				// The column at I = Lados repeats the positions of I = 0 but with U = 1 instead of
				// 0, so the texture doesn't run backwards across the last segment.
				for (int32 I = 0; I <= Lados; ++I)
				{
					const double Az = 2.0 * PI * double(I) / Lados;
					const FVector3f N(float(std::sin(Polar) * std::cos(Az)), float(std::sin(Polar) * std::sin(Az)), float(std::cos(Polar)));
					L.Posiciones.Add(N * 50.f);
					L.Normales.Add(N);
					L.UVs.Add(FVector2f(float(I) / Lados, float(J) / Franjas));
				}
			}
			for (int32 J = 0; J < Franjas; ++J)
				for (int32 I = 0; I < Lados; ++I)
				{
					// A ring holds Lados + 1 = 25 corners: J = 1, I = 2 gives A = 27, B = 28, C =
					// 52, D = 53. At the poles one triangle of each pair collapses to no area.
					const uint32 A = uint32(J * (Lados + 1) + I), B = A + 1, C = A + (Lados + 1), D = C + 1;
					// The same turn about the outward normal for every face.
					for (uint32 K : {A, C, B, B, C, D}) L.Indices.Add(K);
				}
			M->AnadirLOD(std::move(L));
			FKBoxElem Caja;
			Caja.X = Caja.Y = Caja.Z = 100.0;
			M->CreateBodySetup()->AggGeom.BoxElems.Add(Caja);
			return M;
		}

		// A cylinder of radius 50 cm and 100 cm high about its origin, axis along z: 24 sides and
		// the two caps, one box of collision.
		UStaticMesh* Cilindro()
		{
			UStaticMesh* M = NewObject<UStaticMesh>(GetTransientPackage(), FName("Cylinder"));
			M->AddToRoot();
			M->bSinTarjetas = true;
			FStaticMeshLOD L;
			constexpr int32 Lados = 24;
			for (int32 I = 0; I <= Lados; ++I)
			{
				const double Az = 2.0 * PI * double(I) / Lados;
				const FVector3f N(float(std::cos(Az)), float(std::sin(Az)), 0.f);
				for (const float Z : {-50.f, 50.f})
				{
					L.Posiciones.Add(FVector3f(N.X * 50.f, N.Y * 50.f, Z));
					L.Normales.Add(N);
					L.UVs.Add(FVector2f(float(I) / Lados, Z > 0.f ? 0.f : 1.f));
				}
			}
			for (int32 I = 0; I < Lados; ++I)
			{
				// Corners were added in pairs, bottom then top, so A and C are on the bottom edge,
				// B and D on the top.
				const uint32 A = uint32(I * 2), B = A + 1, C = A + 2, D = A + 3;
				for (uint32 K : {A, C, B, B, C, D}) L.Indices.Add(K);
			}
			for (const float Signo : {-1.f, 1.f})
			{
				// The caps have corners of their own, since their normals point along z and those
				// of the side point outwards. The side leaves 50 corners, so the bottom centre is
				// 50 with its ring from 51, and the top centre is 76.
				const uint32 Centro = uint32(L.Posiciones.Num());
				L.Posiciones.Add(FVector3f(0.f, 0.f, 50.f * Signo));
				L.Normales.Add(FVector3f(0.f, 0.f, Signo));
				L.UVs.Add(FVector2f(0.5f, 0.5f));
				for (int32 I = 0; I <= Lados; ++I)
				{
					const double Az = 2.0 * PI * double(I) / Lados;
					L.Posiciones.Add(FVector3f(float(std::cos(Az)) * 50.f, float(std::sin(Az)) * 50.f, 50.f * Signo));
					L.Normales.Add(FVector3f(0.f, 0.f, Signo));
					L.UVs.Add(FVector2f(float(std::cos(Az)) * 0.5f + 0.5f, float(std::sin(Az)) * 0.5f + 0.5f));
				}
				for (int32 I = 0; I < Lados; ++I)
				{
					const uint32 A = Centro + 1 + uint32(I), B = A + 1;
					// The top turns counter-clockwise seen from above, the bottom the other way.
					if (Signo > 0.f) for (uint32 K : {Centro, A, B}) L.Indices.Add(K);
					else for (uint32 K : {Centro, B, A}) L.Indices.Add(K);
				}
			}
			M->AnadirLOD(std::move(L));
			FKBoxElem Caja;
			Caja.X = Caja.Y = Caja.Z = 100.0;
			M->CreateBodySetup()->AggGeom.BoxElems.Add(Caja);
			return M;
		}
	}

	UObject* FormaBasica(const std::string& Ruta)
	{
		// The match is exact, so a path with capitals falls through to null.
		if (Ruta == "/engine/basicshapes/cube.cube" || Ruta == "/engine/basicshapes/cube")
		{
			static UStaticMesh* C = Cubo();
			return C;
		}
		if (Ruta == "/engine/basicshapes/sphere.sphere" || Ruta == "/engine/basicshapes/sphere")
		{
			static UStaticMesh* E = Esfera();
			return E;
		}
		if (Ruta == "/engine/basicshapes/cylinder.cylinder" || Ruta == "/engine/basicshapes/cylinder")
		{
			static UStaticMesh* Z = Cilindro();
			return Z;
		}
		return nullptr;
	}
}
