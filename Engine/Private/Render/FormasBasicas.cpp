#include "FormasBasicas.h"

#include "Render/StaticMesh.h"

namespace mulvo::activos
{
	namespace
	{
		// A 100 cm cube centred on its origin, one box of collision, faces with their own corners.
		UStaticMesh* Cubo()
		{
			UStaticMesh* M = NewObject<UStaticMesh>(GetTransientPackage(), FName("Cube"));
			M->AddToRoot();
			FStaticMeshLOD L;
			for (int32 Eje = 0; Eje < 3; ++Eje)
				for (int32 Signo = -1; Signo <= 1; Signo += 2)
				{
					FVector3f N(0, 0, 0);
					N[Eje] = float(Signo);
					const int32 U = (Eje + 1) % 3, V = (Eje + 2) % 3;
					const uint32 Base = uint32(L.Posiciones.Num());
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
	}

	UObject* FormaBasica(const std::string& Ruta)
	{
		if (Ruta == "/engine/basicshapes/cube.cube" || Ruta == "/engine/basicshapes/cube")
		{
			static UStaticMesh* C = Cubo();
			return C;
		}
		return nullptr;
	}
}
