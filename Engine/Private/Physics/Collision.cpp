#include "Physics/Collision.h"

#include <cmath>

namespace mulvo::colision
{
	bool BloqueaCanal(const UPrimitiveComponent* C, ECollisionChannel Canal)
	{
		if (!C) return false;
		const ECollisionEnabled E = C->GetCollisionEnabled();
		if (E != ECollisionEnabled::QueryOnly && E != ECollisionEnabled::QueryAndPhysics) return false;
		return C->GetCollisionResponseToChannel(Canal) == ECollisionResponse::Block;
	}

	FHitResult GolpeEn(const UPrimitiveComponent* C, const FTransform& T, const FVector& Inicio, const FVector& Fin, double Tiempo,
	                   const FVector& NormalLocal, int32 Item, int32 Cara, bool bDentro)
	{
		FHitResult G;
		G.bBlockingHit = true;
		G.bStartPenetrating = bDentro;
		G.Time = Tiempo;
		G.TraceStart = Inicio;
		G.TraceEnd = Fin;
		G.Location = G.ImpactPoint = Inicio + (Fin - Inicio) * Tiempo;
		G.Distance = (Fin - Inicio).Size() * Tiempo;
		// Normals go through the inverse scale so that a squashed shape keeps them perpendicular.
		const FVector S = T.Scale3D;
		G.Normal = G.ImpactNormal = T.TransformVectorNoScale(FVector(NormalLocal.X / S.X, NormalLocal.Y / S.Y, NormalLocal.Z / S.Z)).GetSafeNormal();
		G.Item = Item;
		G.FaceIndex = Cara;
		G.Component = C;
		G.Actor = C->GetOwner();
		return G;
	}

	bool SegmentoContraTriangulo(const FVector& P, const FVector& D, const FVector& A, const FVector& B, const FVector& C, double& T)
	{
		const FVector E1 = B - A, E2 = C - A;
		const FVector H = D.Cross(E2);
		const double Det = E1.Dot(H);
		if (std::abs(Det) < 1e-12) return false;
		const double Inv = 1.0 / Det;
		const FVector S = P - A;
		const double U = S.Dot(H) * Inv;
		if (U < 0.0 || U > 1.0) return false;
		const FVector Q = S.Cross(E1);
		const double V = D.Dot(Q) * Inv;
		if (V < 0.0 || U + V > 1.0) return false;
		T = E2.Dot(Q) * Inv;
		return T >= 0.0 && T <= 1.0;
	}

	bool SegmentoContraCaja(const FVector& P, const FVector& D, const FVector& Ext, double& T, FVector& Normal, bool& bDentro)
	{
		bDentro = std::abs(P.X) <= Ext.X && std::abs(P.Y) <= Ext.Y && std::abs(P.Z) <= Ext.Z;
		if (bDentro)
		{
			T = 0.0;
			Normal = D.IsNearlyZero() ? FVector(0, 0, 1) : -D.GetSafeNormal();
			return true;
		}
		double T0 = 0.0, T1 = 1.0;
		int32 Eje = -1;
		double Signo = 0.0;
		for (int32 I = 0; I < 3; ++I)
		{
			const double O = P[I], Dir = D[I], E = Ext[I];
			if (std::abs(Dir) < 1e-15)
			{
				if (O < -E || O > E) return false;
				continue;
			}
			double A = (-E - O) / Dir, B = (E - O) / Dir;
			double S = -1.0;
			if (A > B) { std::swap(A, B); S = 1.0; }
			if (A > T0) { T0 = A; Eje = I; Signo = S; }
			T1 = std::min(T1, B);
			if (T0 > T1) return false;
		}
		if (Eje < 0) return false;
		T = T0;
		Normal = FVector(0, 0, 0);
		Normal[Eje] = Signo;
		return true;
	}
}
