/*
 * Measures and resolves contact between a capsule, held as an axis segment with a radius (FEje),
 * and convex pieces: triangles, turned boxes and capsules. Cercania gives the closest points
 * between the axis and a piece, and the other capsule queries build on it: SalidaDePieza pushes an
 * overlapping capsule out, and BarrerContraPieza finds when a moving one first touches.
 * PiezasDeFormas produces pieces from a mesh's simple shapes. CajaSolapa is separate and answers
 * whether a box overlaps a piece, by separating axes or, for a capsule, by sampling.
 */
#include "Physics/Piezas.h"
#include "Physics/Collision.h"
#include "Render/StaticMesh.h"

#include <algorithm>
#include <cmath>

namespace mulvo::colision
{
	FPieza FPieza::Triangulo(const FVector& A, const FVector& B, const FVector& C)
	{
		FPieza P;
		P.Tipo = ETipo::Triangulo;
		P.A = A, P.B = B, P.C = C;
		return P;
	}

	// Extension holds half sizes, measured from the centre along the box's own axes.
	FPieza FPieza::Caja(const FVector& Centro, const FQuat& Giro, const FVector& Extension)
	{
		FPieza P;
		P.Tipo = ETipo::Caja;
		P.Centro = Centro, P.Giro = Giro, P.Extension = Extension;
		return P;
	}

	FPieza FPieza::Capsula(const FVector& A, const FVector& B, double Radio)
	{
		FPieza P;
		P.Tipo = ETipo::Capsula;
		P.A = A, P.B = B, P.Radio = Radio;
		return P;
	}

	FBox FPieza::Limites() const
	{
		FBox L;
		switch (Tipo)
		{
		case ETipo::Triangulo:
			L += A, L += B, L += C;
			return L;
		case ETipo::Caja:
			for (int32 I = 0; I < 8; ++I)
				L += Centro + Giro.RotateVector(FVector(I & 1 ? Extension.X : -Extension.X, I & 2 ? Extension.Y : -Extension.Y, I & 4 ? Extension.Z : -Extension.Z));
			return L;
		case ETipo::Capsula:
			L += A, L += B;
			return L.ExpandBy(Radio);
		}
		return L;
	}

	FEje FEje::DeCapsula(const FVector& Centro, const FQuat& Giro, double Radio, double MitadDeAltura)
	{
		// MitadDeAltura includes the round cap, so the radius is taken off to reach the sphere's
		// centre: 88 with radius 34 leaves 54. If the radius is the larger, both ends fall on the
		// centre and the capsule becomes a sphere.
		const FVector Arriba = Giro.RotateVector(FVector(0, 0, std::max(MitadDeAltura - Radio, 0.0)));
		return {Centro - Arriba, Centro + Arriba, Radio};
	}

	FBox FEje::Limites() const
	{
		FBox L;
		L += P, L += Q;
		return L.ExpandBy(Radio);
	}

	FVector PuntoMasCercanoEnSegmento(const FVector& P, const FVector& A, const FVector& B)
	{
		const FVector AB = B - A;
		const double L = AB.SizeSquared();
		// A segment of no length is just its first point; dividing by L would fail.
		if (L < 1e-18) return A;
		return A + AB * std::clamp((P - A).Dot(AB) / L, 0.0, 1.0);
	}

	void SegmentoContraSegmento(const FVector& P1, const FVector& Q1, const FVector& P2, const FVector& Q2, FVector& C1, FVector& C2)
	{
		const FVector D1 = Q1 - P1, D2 = Q2 - P2, R = P1 - P2;
		const double A = D1.Dot(D1), E = D2.Dot(D2), F = D2.Dot(R);
		double S = 0, T = 0;
		// Segments shorter than the threshold are treated as points, here both of them and below
		// one at a time, so no division uses a vanishing length.
		if (A < 1e-18 && E < 1e-18) { C1 = P1; C2 = P2; return; }
		if (A < 1e-18) T = std::clamp(F / E, 0.0, 1.0);
		else
		{
			const double C = D1.Dot(R);
			if (E < 1e-18) S = std::clamp(-C / A, 0.0, 1.0);
			else
			{
				const double B = D1.Dot(D2), Den = A * E - B * B;
				// For parallel segments Den vanishes and many pairs are equally near, so S starts
				// at 0 and T follows from it.
				S = Den > 1e-18 ? std::clamp((B * F - C * E) / Den, 0.0, 1.0) : 0.0;
				T = (B * S + F) / E;
				// Once T is clamped, S no longer matches it and is solved again. From
				// (0,0,0)-(10,0,0) to (4,3,0)-(4,8,0), S is 0.4 and T is -0.6; T becomes 0, S
				// stays 0.4, and the closest points are (4,0,0) and (4,3,0).
				if (T < 0.0) { T = 0.0; S = std::clamp(-C / A, 0.0, 1.0); }
				else if (T > 1.0) { T = 1.0; S = std::clamp((B - C) / A, 0.0, 1.0); }
			}
		}
		C1 = P1 + D1 * S;
		C2 = P2 + D2 * T;
	}

	FVector PuntoMasCercanoEnTriangulo(const FVector& P, const FVector& A, const FVector& B, const FVector& C)
	{
		// By the Voronoi regions of the corners, the edges and the face.
		const FVector AB = B - A, AC = C - A, AP = P - A;
		const double D1 = AB.Dot(AP), D2 = AC.Dot(AP);
		// D1 to D6 are the projections of P, seen from each corner, on the two edges leaving A.
		// Their signs tell which region P is in, and the corners and edges are ruled out before
		// the face is used.
		if (D1 <= 0 && D2 <= 0) return A;
		const FVector BP = P - B;
		const double D3 = AB.Dot(BP), D4 = AC.Dot(BP);
		if (D3 >= 0 && D4 <= D3) return B;
		const double VC = D1 * D4 - D3 * D2;
		if (VC <= 0 && D1 >= 0 && D3 <= 0) return A + AB * (D1 / (D1 - D3));
		const FVector CP = P - C;
		const double D5 = AB.Dot(CP), D6 = AC.Dot(CP);
		if (D6 >= 0 && D5 <= D6) return C;
		const double VB = D5 * D2 - D1 * D6;
		if (VB <= 0 && D2 >= 0 && D6 <= 0) return A + AC * (D2 / (D2 - D6));
		const double VA = D3 * D6 - D5 * D4;
		if (VA <= 0 && (D4 - D3) >= 0 && (D5 - D6) >= 0) return B + (C - B) * ((D4 - D3) / ((D4 - D3) + (D5 - D6)));
		const double Den = VA + VB + VC;
		// A triangle with no area has no usable face coordinates, so its first corner stands in.
		if (std::abs(Den) < 1e-30) return A;
		const double V = VB / Den, W = VC / Den;
		return A + AB * V + AC * W;
	}

	namespace
	{
		void Quedarse(FCercania& Mejor, bool& bHay, const FVector& EnEje, const FVector& EnPieza)
		{
			const double D = (EnEje - EnPieza).Size();
			// The strict comparison keeps the first of several equally near pairs.
			if (!bHay || D < Mejor.Distancia) Mejor = {EnEje, EnPieza, D}, bHay = true;
		}

		// The segment against a triangle: its crossing, its ends against the face, the edges.
		FCercania ContraTriangulo(const FVector& P, const FVector& Q, const FVector& A, const FVector& B, const FVector& C)
		{
			double T;
			// A crossing settles it at distance 0. Otherwise the closest pair involves an end of
			// the segment or an edge of the triangle, which the five candidates below cover.
			if (SegmentoContraTriangulo(P, Q - P, A, B, C, T))
			{
				const FVector X = P + (Q - P) * T;
				return {X, X, 0.0};
			}
			FCercania Mejor;
			bool bHay = false;
			Quedarse(Mejor, bHay, P, PuntoMasCercanoEnTriangulo(P, A, B, C));
			Quedarse(Mejor, bHay, Q, PuntoMasCercanoEnTriangulo(Q, A, B, C));
			const FVector* Esquinas[3] = {&A, &B, &C};
			for (int32 I = 0; I < 3; ++I)
			{
				FVector C1, C2;
				SegmentoContraSegmento(P, Q, *Esquinas[I], *Esquinas[(I + 1) % 3], C1, C2);
				Quedarse(Mejor, bHay, C1, C2);
			}
			return Mejor;
		}

		FVector Sujetar(const FVector& P, const FVector& E)
		{
			return {std::clamp(P.X, -E.X, E.X), std::clamp(P.Y, -E.Y, E.Y), std::clamp(P.Z, -E.Z, E.Z)};
		}

		// The segment against a box centred at the origin along the axes: a crossing, its ends, the twelve edges.
		FCercania ContraCajaLocal(const FVector& P, const FVector& Q, const FVector& E)
		{
			double T;
			FVector N;
			bool bDentro;
			// Without this test, a segment passing through the box with both ends outside would be
			// measured from its ends and the edges, and could seem to be clear of it.
			if (SegmentoContraCaja(P, Q - P, E, T, N, bDentro))
			{
				const FVector X = P + (Q - P) * T;
				return {X, X, 0.0};
			}
			FCercania Mejor;
			bool bHay = false;
			Quedarse(Mejor, bHay, P, Sujetar(P, E));
			Quedarse(Mejor, bHay, Q, Sujetar(Q, E));
			for (int32 Eje = 0; Eje < 3; ++Eje)
				for (int32 K = 0; K < 4; ++K)
				{
					FVector A, B;
					// Eje is the direction of the edge, and the two bits of K choose its side on
					// the other two axes: three directions by four sides give the twelve edges.
					const int32 U = (Eje + 1) % 3, V = (Eje + 2) % 3;
					A[Eje] = -E[Eje], B[Eje] = E[Eje];
					A[U] = B[U] = (K & 1) ? E[U] : -E[U];
					A[V] = B[V] = (K & 2) ? E[V] : -E[V];
					FVector C1, C2;
					SegmentoContraSegmento(P, Q, A, B, C1, C2);
					Quedarse(Mejor, bHay, C1, C2);
				}
			return Mejor;
		}

		// Out of a box whose inside the axis crosses: the nearest face, pushed clear of it by the radius.
		FVector SalidaDeCajaLocal(const FVector& P, const FVector& Q, const FVector& E, double Radio)
		{
			double Mejor = 1e300;
			FVector Salida;
			for (int32 I = 0; I < 3; ++I)
			{
				// Mas is the push that brings the lower end beyond the positive face by the
				// radius, and Menos does the same on the negative side. With E = 50, Radio = 10
				// and ends at 30 and 40, Mas is 30 and Menos is 100, so the way out is +30, which
				// leaves the lower end at 60.
				const double Mas = E[I] + Radio - std::min(P[I], Q[I]);
				const double Menos = std::max(P[I], Q[I]) + E[I] + Radio;
				if (Mas < Mejor) { Mejor = Mas; Salida = FVector(); Salida[I] = Mas; }
				if (Menos < Mejor) { Mejor = Menos; Salida = FVector(); Salida[I] = -Menos; }
			}
			return Salida;
		}

		// Which way the piece pushes the axis at a contact where they meet (distance 0).
		FVector NormalDeCruce(const FEje& Eje, const FPieza& Pieza)
		{
			const FVector Medio = (Eje.P + Eje.Q) * 0.5;
			switch (Pieza.Tipo)
			{
			case FPieza::ETipo::Triangulo:
			{
				FVector N = (Pieza.B - Pieza.A).Cross(Pieza.C - Pieza.A).GetSafeNormal();
				if (N.IsNearlyZero()) return FVector(0, 0, 1);
				const double S = (Medio - Pieza.A).Dot(N);
				// The normal points to the side where the middle of the axis lies. If the middle
				// is in the plane itself, the upward direction is taken.
				return (S < 0 || (S == 0 && N.Z < 0)) ? -N : N;
			}
			case FPieza::ETipo::Caja:
			{
				const FQuat Inv = Pieza.Giro.Inverse();
				return Pieza.Giro.RotateVector(SalidaDeCajaLocal(Inv.RotateVector(Eje.P - Pieza.Centro), Inv.RotateVector(Eje.Q - Pieza.Centro), Pieza.Extension, Eje.Radio))
					.GetSafeNormal(UE_SMALL_NUMBER, FVector(0, 0, 1));
			}
			case FPieza::ETipo::Capsula:
				break;
			}
			return FVector(0, 0, 1);
		}

		FVector NormalDeCercania(const FEje& Eje, const FPieza& Pieza, const FCercania& C)
		{
			const FVector D = C.EnEje - C.EnPieza;
			// Points closer than 1e-6 give no reliable direction, so the normal is taken from the
			// shape instead.
			if (D.SizeSquared() > 1e-12) return D.GetSafeNormal();
			return NormalDeCruce(Eje, Pieza);
		}
	}

	FCercania Cercania(const FEje& Eje, const FPieza& Pieza)
	{
		switch (Pieza.Tipo)
		{
		case FPieza::ETipo::Triangulo:
			return ContraTriangulo(Eje.P, Eje.Q, Pieza.A, Pieza.B, Pieza.C);
		case FPieza::ETipo::Caja:
		{
			// The axis is turned into the box's frame, and only the two points are turned back:
			// rotation and translation leave the distance unchanged.
			const FQuat Inv = Pieza.Giro.Inverse();
			FCercania L = ContraCajaLocal(Inv.RotateVector(Eje.P - Pieza.Centro), Inv.RotateVector(Eje.Q - Pieza.Centro), Pieza.Extension);
			L.EnEje = Pieza.Centro + Pieza.Giro.RotateVector(L.EnEje);
			L.EnPieza = Pieza.Centro + Pieza.Giro.RotateVector(L.EnPieza);
			return L;
		}
		case FPieza::ETipo::Capsula:
		{
			FCercania C;
			SegmentoContraSegmento(Eje.P, Eje.Q, Pieza.A, Pieza.B, C.EnEje, C.EnPieza);
			const FVector D = C.EnEje - C.EnPieza;
			const double L = D.Size();
			// Moves the point from the piece's axis to its surface, but no further than the other
			// axis. With the axes 30 apart and a radius of 10, it moves 10 and the distance is 20;
			// with the axes 6 apart it moves 6 and the distance is 0.
			C.EnPieza += (L > 1e-9 ? D / L : FVector(0, 0, 1)) * std::min(Pieza.Radio, L);
			C.Distancia = std::max(L - Pieza.Radio, 0.0);
			return C;
		}
		}
		return {};
	}

	FVector SalidaDePieza(const FEje& Eje, const FPieza& Pieza)
	{
		const FCercania C = Cercania(Eje, Pieza);
		// Distancia is measured from the axis, so the capsule overlaps only when it is below the
		// radius. A zero vector means that no push is needed.
		if (C.Distancia >= Eje.Radio) return FVector();
		// A little past the surface, so that the capsule does not start its next move touching.
		constexpr double Margen = 0.05;
		// While the axis is still outside the piece, the line between the closest points gives the
		// way out, and the missing clearance gives its length.
		if (C.Distancia > 1e-6) return (C.EnEje - C.EnPieza).GetSafeNormal() * (Eje.Radio - C.Distancia + Margen);
		switch (Pieza.Tipo)
		{
		case FPieza::ETipo::Triangulo:
		{
			const FVector N = NormalDeCruce(Eje, Pieza);
			// The end deepest behind the plane sets the push. With ends at -20 and 40 along N and
			// a radius of 10, the capsule moves 30.05.
			const double Bajo = std::min((Eje.P - Pieza.A).Dot(N), (Eje.Q - Pieza.A).Dot(N));
			return N * (Eje.Radio - Bajo + Margen);
		}
		case FPieza::ETipo::Caja:
		{
			const FQuat Inv = Pieza.Giro.Inverse();
			const FVector S = SalidaDeCajaLocal(Inv.RotateVector(Eje.P - Pieza.Centro), Inv.RotateVector(Eje.Q - Pieza.Centro), Pieza.Extension, Eje.Radio);
			return Pieza.Giro.RotateVector(S + S.GetSafeNormal() * Margen);
		}
		case FPieza::ETipo::Capsula:
			return FVector(0, 0, Eje.Radio + Pieza.Radio + Margen);
		}
		return FVector();
	}

	// Contacto is the direction between the touching points, which tilts when the capsule meets an
	// edge. This returns the normal of the face itself, and falls back to Contacto where there is
	// no usable face.
	FVector NormalDeSuperficie(const FPieza& Pieza, const FVector& Punto, const FVector& Contacto)
	{
		switch (Pieza.Tipo)
		{
		case FPieza::ETipo::Triangulo:
		{
			const FVector N = (Pieza.B - Pieza.A).Cross(Pieza.C - Pieza.A).GetSafeNormal();
			if (N.IsNearlyZero()) return Contacto;
			return N.Dot(Contacto) < 0 ? -N : N;
		}
		case FPieza::ETipo::Caja:
		{
			// Of the faces the point lies on, the one that faces most upwards, as a floor is met.
			const FVector Q = Pieza.Giro.Inverse().RotateVector(Punto - Pieza.Centro);
			FVector Mejor = Contacto;
			// Lower than the Z of any unit normal, so the first face that qualifies is accepted.
			double Z = -2.0;
			for (int32 I = 0; I < 3; ++I)
				for (const double S : {-1.0, 1.0})
				{
					// The tolerance grows with the box: 1e-4 up to an extension of 1, and 0.05 for
					// an extension of 500.
					if (std::abs(Q[I] - S * Pieza.Extension[I]) > 1e-4 * std::max(1.0, Pieza.Extension[I])) continue;
					FVector L;
					L[I] = S;
					const FVector N = Pieza.Giro.RotateVector(L);
					if (N.Dot(Contacto) > 0 && N.Z > Z) Z = N.Z, Mejor = N;
				}
			return Mejor;
		}
		case FPieza::ETipo::Capsula:
			break;
		}
		return Contacto;
	}

	// Contacto is filled only on a true return, and its Tiempo is a fraction of D.
	bool BarrerContraPieza(const FEje& Eje, const FVector& D, const FPieza& Pieza, FContacto& Contacto)
	{
		const double Largo = D.Size();
		FCercania C = Cercania(Eje, Pieza);
		const double H0 = C.Distancia - Eje.Radio;
		// Contact within a hundredth of a millimetre, or within half of what separated them at the start.
		const double Tolerancia = std::clamp(H0 * 0.5, 1e-5, 0.01);
		// An overlap deeper than 0.01 is reported at once as a start inside. A shallower one goes
		// on to the sweep, where moving away from the piece is not blocked.
		if (H0 < -0.01)
		{
			Contacto.Tiempo = 0.0;
			Contacto.bDentro = true;
			Contacto.Profundidad = -H0;
			Contacto.Normal = SalidaDePieza(Eje, Pieza).GetSafeNormal(UE_SMALL_NUMBER, FVector(0, 0, 1));
			Contacto.Punto = C.EnPieza;
			Contacto.NormalDeSuperficie = Contacto.Normal;
			return true;
		}
		if (Largo < 1e-9) return false;
		auto Clara = [&](double T) { return Cercania(Eje.Movido(D * T), Pieza).Distancia - Eje.Radio; };
		auto Golpe = [&](double T) {
			const FCercania K = Cercania(Eje.Movido(D * T), Pieza);
			const FVector N = NormalDeCercania(Eje.Movido(D * T), Pieza, K);
			Contacto = {T, N, K.EnPieza, NormalDeSuperficie(Pieza, K.EnPieza, N), false, 0.0};
			return true;
		};
		// The lowest clearance between T and the end of the move, on the convex curve.
		auto Minimo = [&](double T, double& Donde) {
			double A = T, B = 1.0;
			for (int32 I = 0; I < 40; ++I)
			{
				// A convex curve has a single valley, so the third beyond the higher sample can be
				// dropped. Forty rounds shrink the interval to about 1e-7 of its length.
				const double M1 = A + (B - A) / 3.0, M2 = B - (B - A) / 3.0;
				if (Clara(M1) <= Clara(M2)) B = M2;
				else A = M1;
			}
			Donde = (A + B) * 0.5;
			return Clara(Donde);
		};
		// Conservative advancement: the capsule can move by its clearance without reaching a convex
		// piece; the clearance along a line is convex, so once it stops falling it never meets it.
		double T = 0.0;
		for (int32 Paso = 0; Paso < 24; ++Paso)
		{
			const double H = C.Distancia - Eje.Radio;
			const FVector N = NormalDeCercania(Eje.Movido(D * T), Pieza, C);
			const double Acercamiento = -D.Dot(N) / Largo;
			// Moving along the surface or away from it cannot lead to a hit, because the clearance
			// no longer falls.
			if (Acercamiento <= 1e-9) return false;
			if (H <= Tolerancia)
			{
				// Head-on it meets the piece; grazing, it may pass a hair above it.
				double Donde;
				// Below 0.05 the approach is nearly parallel, so the rest of the move is searched
				// for a real touch before a hit is reported.
				if (Acercamiento < 0.05 && Minimo(T, Donde) > 1e-7) return false;
				return Golpe(T);
			}
			// Advances by the whole clearance as a fraction of the move: 20 clear on a move of 100
			// adds 0.2. Passing 1 means that the move ends before contact.
			T += H / Largo;
			if (T > 1.0) return false;
			C = Cercania(Eje.Movido(D * T), Pieza);
		}
		// A grazing approach creeps: whether they meet at all, and halving for where.
		double Donde;
		if (Minimo(T, Donde) > 1e-7) return false;
		// Lo starts where the steps stopped and Hi at the lowest clearance, which is below the
		// tolerance. Each halving keeps Hi within tolerance, so Hi is the end that can be reported
		// as touching.
		double Lo = T, Hi = Donde;
		for (int32 I = 0; I < 40; ++I)
		{
			const double M = (Lo + Hi) * 0.5;
			(Clara(M) > Tolerancia ? Lo : Hi) = M;
		}
		return Golpe(Hi);
	}

	void PiezasDeFormas(const FKAggregateGeom& Formas, const FTransform& T, const UPrimitiveComponent* Componente, int32 Item, TArray<FPieza>& Salida)
	{
		// Mirroring changes the sign of a scale but not the size of a shape, so extents and radii
		// use absolute values.
		const FVector S(std::abs(T.Scale3D.X), std::abs(T.Scale3D.Y), std::abs(T.Scale3D.Z));
		for (const FKBoxElem& E : Formas.BoxElems)
		{
			// Scaled along the mesh's axes: boxes stay boxes as long as they are not turned within the mesh.
			FPieza P = FPieza::Caja(T.TransformPosition(E.Center), T.Rotation * E.Rotation.Quaternion(), FVector(E.X, E.Y, E.Z) * 0.5 * S);
			P.Componente = Componente, P.Item = Item;
			Salida.Add(P);
		}
		for (const FKSphylElem& E : Formas.SphylElems)
		{
			// Length is the distance between the cap centres, so half of it reaches one of them
			// without involving the radius.
			const FVector Eje = E.Rotation.RotateVector(FVector(0, 0, E.Length * 0.5));
			// A capsule has to stay round, so uneven scaling takes the larger of X and Y: radius
			// 10 under scale (2, 3, 1) becomes 30.
			FPieza P = FPieza::Capsula(T.TransformPosition(E.Center - Eje), T.TransformPosition(E.Center + Eje), E.Radius * std::max(S.X, S.Y));
			P.Componente = Componente, P.Item = Item;
			Salida.Add(P);
		}
	}
}

namespace mulvo::colision
{
	namespace
	{
		struct FConvexo
		{
			FVector V[8];
			int32 N = 0;
		};

		// Handles triangles and boxes only: a capsule has no corners, and CajaSolapa deals with it
		// before calling this.
		FConvexo Vertices(const FPieza& P)
		{
			FConvexo C;
			if (P.Tipo == FPieza::ETipo::Triangulo)
			{
				C.V[0] = P.A, C.V[1] = P.B, C.V[2] = P.C, C.N = 3;
				return C;
			}
			for (int32 I = 0; I < 8; ++I)
				C.V[I] = P.Centro + P.Giro.RotateVector(FVector(I & 1 ? P.Extension.X : -P.Extension.X, I & 2 ? P.Extension.Y : -P.Extension.Y,
				                                                I & 4 ? P.Extension.Z : -P.Extension.Z));
			C.N = 8;
			return C;
		}

		// True when the axis parts the two vertex sets (an axis of no length parts nothing).
		bool Separa(const FVector& Eje, const FConvexo& A, const FConvexo& B)
		{
			const double L = Eje.Size();
			// The cross product of two parallel edges is nearly zero. Skipping it loses nothing,
			// as it gives no direction to project on.
			if (L < 1e-9) return false;
			// With a unit axis the projections are real lengths, so the 1e-6 below is a distance.
			const FVector E = Eje / L;
			double MinA = 1e300, MaxA = -1e300, MinB = 1e300, MaxB = -1e300;
			for (int32 I = 0; I < A.N; ++I) MinA = std::min(MinA, A.V[I].Dot(E)), MaxA = std::max(MaxA, A.V[I].Dot(E));
			for (int32 I = 0; I < B.N; ++I) MinB = std::min(MinB, B.V[I].Dot(E)), MaxB = std::max(MaxB, B.V[I].Dot(E));
			// Shapes that merely touch count as parted: ranges 0 to 10 and 10 to 20 do not
			// overlap.
			return MaxA <= MinB + 1e-6 || MaxB <= MinA + 1e-6;
		}

		FVector PuntoDeCajaMasCercano(const FPieza& Caja, const FVector& P)
		{
			// In the box's frame the nearest point is a plain clamp on each axis; a point already
			// inside comes back unchanged.
			const FVector L = Caja.Giro.UnrotateVector(P - Caja.Centro);
			const FVector C(std::clamp(L.X, -Caja.Extension.X, Caja.Extension.X), std::clamp(L.Y, -Caja.Extension.Y, Caja.Extension.Y),
			                std::clamp(L.Z, -Caja.Extension.Z, Caja.Extension.Z));
			return Caja.Centro + Caja.Giro.RotateVector(C);
		}
	}

	// Caja must be a box, since its Centro, Giro and Extension are read without checking its type;
	// Pieza may be any of the three kinds.
	bool CajaSolapa(const FPieza& Caja, const FPieza& Pieza)
	{
		if (Pieza.Tipo == FPieza::ETipo::Capsula)
		{
			// The axis walked in small steps, each point against the box's nearest point.
			constexpr int32 Pasos = 32;
			// Both ends are included, making 33 points; an axis 64 long is sampled every 2 units.
			for (int32 I = 0; I <= Pasos; ++I)
			{
				const FVector P = Pieza.A + (Pieza.B - Pieza.A) * (double(I) / Pasos);
				if ((PuntoDeCajaMasCercano(Caja, P) - P).Size() < Pieza.Radio) return true;
			}
			return false;
		}
		// Separating axes: the box's three, the other's faces, and the crossings of their edges.
		const FConvexo A = Vertices(Caja), B = Vertices(Pieza);
		const FVector EjesDeCaja[3] = {Caja.Giro.GetForwardVector(), Caja.Giro.GetRightVector(), Caja.Giro.GetUpVector()};
		FVector Aristas[3];
		FVector Caras[3];
		int32 NCaras = 0;
		if (Pieza.Tipo == FPieza::ETipo::Triangulo)
		{
			Aristas[0] = Pieza.B - Pieza.A, Aristas[1] = Pieza.C - Pieza.B, Aristas[2] = Pieza.A - Pieza.C;
			// A triangle has one face direction, the cross product of two of its edges. Its length
			// does not matter, because Separa normalises it.
			Caras[0] = Aristas[0].Cross(Aristas[1]), NCaras = 1;
		}
		else
		{
			// The edges of a box run along its face normals, so the same three vectors serve for
			// both tests.
			Aristas[0] = Caras[0] = Pieza.Giro.GetForwardVector();
			Aristas[1] = Caras[1] = Pieza.Giro.GetRightVector();
			Aristas[2] = Caras[2] = Pieza.Giro.GetUpVector();
			NCaras = 3;
		}
		// One parting axis is enough to prove that there is no overlap, so the cheap face
		// directions come before the nine edge products.
		for (const FVector& E : EjesDeCaja)
			if (Separa(E, A, B)) return false;
		for (int32 I = 0; I < NCaras; ++I)
			if (Separa(Caras[I], A, B)) return false;
		for (const FVector& E : EjesDeCaja)
			for (const FVector& F : Aristas)
				if (Separa(E.Cross(F), A, B)) return false;
		// For convex shapes, finding no gap along any of these directions means that they overlap.
		return true;
	}
}
