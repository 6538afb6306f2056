/*
 * Traces a segment P + t D, with t in [0, 1], against triangles, boxes, capsules and sets of
 * simple shapes, and builds a hit record from the outcome. The box and capsule tests expect the
 * segment in the shape's own space, centred on the origin; SegmentoContraFormas carries it there,
 * runs the matching test and keeps the earliest entry. T stays a fraction of the segment
 * throughout, so entries found in different frames can be compared directly.
 */
#include "Physics/Collision.h"
#include "Render/StaticMesh.h"

#include <cmath>

namespace mulvo::colision
{
	bool BloqueaCanal(const UPrimitiveComponent* C, ECollisionChannel Canal)
	{
		if (!C) return false;
		const ECollisionEnabled E = C->GetCollisionEnabled();
		// A trace is blocked only in the two modes that include queries; in the others the channel
		// response is not even looked at.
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
		// Tiempo is a fraction, not a length: for a segment from 0 to 200 with Tiempo 0.25, the
		// point lies at 50 and Distance is 50.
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
		// A tiny determinant means that the segment runs parallel to the plane or that the
		// triangle has no area. Taking the absolute value lets either side of the triangle be hit.
		if (std::abs(Det) < 1e-12) return false;
		const double Inv = 1.0 / Det;
		const FVector S = P - A;
		const double U = S.Dot(H) * Inv;
		if (U < 0.0 || U > 1.0) return false;
		const FVector Q = S.Cross(E1);
		const double V = D.Dot(Q) * Inv;
		if (V < 0.0 || U + V > 1.0) return false;
		// T is written before its range is checked, so it means something only after a true
		// return.
		T = E2.Dot(Q) * Inv;
		return T >= 0.0 && T <= 1.0;
	}

	bool SegmentoContraCaja(const FVector& P, const FVector& D, const FVector& Ext, double& T, FVector& Normal, bool& bDentro)
	{
		// A start exactly on the surface counts as inside, and then the normal simply opposes the
		// movement.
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
			// S is the side of the face entered on this axis. With O = -10, Dir = 20 and E = 5, A
			// is 0.25 and B is 0.75, so the entry is through the negative face; moving the other
			// way swaps A and B and turns the sign.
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

	namespace
	{
		// First entry of P + t D into the sphere of that centre and radius, t in [0, 1].
		bool EntradaEnEsfera(const FVector& P, const FVector& D, const FVector& Centro, double Radio, double& T)
		{
			const FVector M = P - Centro;
			const double A = D.Dot(D), B = M.Dot(D), C = M.Dot(M) - Radio * Radio;
			if (A < 1e-18) return false;
			const double Disc = B * B - A * C;
			if (Disc < 0.0) return false;
			// The smaller root is the way in. From inside the sphere it is negative and is refused
			// below.
			const double Tt = (-B - std::sqrt(Disc)) / A;
			if (Tt < 0.0 || Tt > 1.0) return false;
			T = Tt;
			return true;
		}
	}

	bool SegmentoContraCapsula(const FVector& P, const FVector& D, double Radio, double Mitad, double& T, FVector& Normal, bool& bDentro)
	{
		// The capsule is the union of a cylinder and two spheres; its first entry is the first of theirs.
		const double Zc = FMath::Clamp(P.Z, -Mitad, Mitad);
		const FVector Eje(0, 0, Zc);
		bDentro = (P - Eje).SizeSquared() <= Radio * Radio;
		if (bDentro)
		{
			T = 0.0;
			Normal = D.IsNearlyZero() ? FVector(0, 0, 1) : -D.GetSafeNormal();
			return true;
		}
		// 2.0 lies beyond any valid fraction, so it stands for "nothing hit yet".
		double Mejor = 2.0;
		const double A = D.X * D.X + D.Y * D.Y;
		if (A > 1e-18)
		{
			const double B = P.X * D.X + P.Y * D.Y, C = P.X * P.X + P.Y * P.Y - Radio * Radio;
			const double Disc = B * B - A * C;
			if (Disc >= 0.0)
			{
				const double Tt = (-B - std::sqrt(Disc)) / A;
				const double Z = P.Z + D.Z * Tt;
				// The cylinder counts only between the two sphere centres; beyond them the spheres
				// decide.
				if (Tt >= 0.0 && Tt <= 1.0 && Z >= -Mitad && Z <= Mitad)
				{
					Mejor = Tt;
					const FVector Q = P + D * Tt;
					Normal = FVector(Q.X, Q.Y, 0).GetSafeNormal();
				}
			}
		}
		for (const double Zs : {-Mitad, Mitad})
		{
			double Tt;
			if (EntradaEnEsfera(P, D, FVector(0, 0, Zs), Radio, Tt) && Tt < Mejor)
			{
				Mejor = Tt;
				Normal = (P + D * Tt - FVector(0, 0, Zs)).GetSafeNormal();
			}
		}
		if (Mejor > 1.0) return false;
		T = Mejor;
		return true;
	}

	bool SegmentoContraFormas(const FKAggregateGeom& Formas, const FVector& P, const FVector& D, double& T, FVector& Normal, bool& bDentro)
	{
		bool bHay = false;
		auto Probar = [&](const FTransform& Marco, auto&& Prueba) {
			const FVector Pl = Marco.InverseTransformPosition(P);
			const FVector Dl = Marco.InverseTransformPosition(P + D) - Pl;
			double Tt;
			FVector N;
			bool bD;
			if (!Prueba(Pl, Dl, Tt, N, bD)) return;
			// A tie keeps the shape tried first, so boxes win over capsules entered at the same
			// fraction.
			if (bHay && Tt >= T) return;
			bHay = true;
			T = Tt;
			Normal = Marco.TransformVectorNoScale(N);
			bDentro = bD;
		};
		for (const FKBoxElem& E : Formas.BoxElems)
			Probar(FTransform(E.Rotation, E.Center), [&](const FVector& Pl, const FVector& Dl, double& Tt, FVector& N, bool& bD) {
				return SegmentoContraCaja(Pl, Dl, FVector(E.X, E.Y, E.Z) * 0.5, Tt, N, bD);
			});
		for (const FKSphylElem& E : Formas.SphylElems)
			Probar(FTransform(E.Rotation, E.Center), [&](const FVector& Pl, const FVector& Dl, double& Tt, FVector& N, bool& bD) {
				return SegmentoContraCapsula(Pl, Dl, E.Radius, E.Length * 0.5, Tt, N, bD);
			});
		return bHay;
	}
}
