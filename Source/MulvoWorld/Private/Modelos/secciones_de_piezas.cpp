/*
 * Turns a list of coloured box pieces into the sections of a procedural mesh. Pieces of the wanted
 * layer that pass the filter are grouped by material and collision, each group gathering its
 * triangles in a SeccionDeMalla. A piece becomes a box, a box twelve triangles, and each triangle
 * brings its own three vertices, so edges stay hard. The component is touched only at the end,
 * once the groups are complete.
 */
#include "Modelos/secciones_de_piezas.h"

#include <algorithm>
#include <cmath>
#include <map>

void SeccionDeMalla::AnadirTriangulo(const FVector& A, const FVector& B, const FVector& C, const FVector& N, const FLinearColor& Color)
{
	const double Ax = std::abs(N.X), Ay = std::abs(N.Y), Az = std::abs(N.Z);
	// The tangent follows the direction in which U grows in the projection chosen below: Y for
	// faces looking along X, and X for the rest. The comparisons break ties the same way in both
	// places.
	const FVector Tangente = Ax >= Ay && Ax > Az ? FVector(0, 1, 0) : FVector(1, 0, 0);
	const int32 S = Posiciones.Num();
	for (const FVector* P : {&A, &B, &C})
	{
		Posiciones.Add(*P);
		Normales.Add(N);
		Tangentes.Add(FProcMeshTangent(Tangente, false));
		if (Az >= Ax && Az >= Ay) UV0.Add(FVector2D(P->X * 0.01, P->Y * 0.01));
		else if (Ax >= Ay) UV0.Add(FVector2D(P->Y * 0.01, -P->Z * 0.01));
		else UV0.Add(FVector2D(P->X * 0.01, -P->Z * 0.01));
		Colores.Add(Color);
	}
	// Corners may come in either order: if their cross product agrees with N, the last two are
	// swapped, so the stored winding is the same for all faces.
	const bool bDelante = FVector::DotProduct(FVector::CrossProduct(B - A, C - A), N) > 0.0;
	Indices.Add(S);
	Indices.Add(bDelante ? S + 2 : S + 1);
	Indices.Add(bDelante ? S + 1 : S + 2);
}

void SeccionDeMalla::AnadirCaja(const FVector& Min, const FVector& Max, const FLinearColor& Color)
{
	// Bit 0 of the index picks X, bit 1 Y and bit 2 Z: corner 5 is Max.X, Min.Y, Max.Z.
	const auto Esquina = [&](int32 I) { return FVector(I & 1 ? Max.X : Min.X, I & 2 ? Max.Y : Min.Y, I & 4 ? Max.Z : Min.Z); };
	// Each face by its four corners (bits x, y, z) and its outward normal.
	static constexpr int32 Caras[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
	static const FVector Normales6[6] = {FVector(-1, 0, 0), FVector(1, 0, 0), FVector(0, -1, 0), FVector(0, 1, 0), FVector(0, 0, -1), FVector(0, 0, 1)};
	for (int32 F = 0; F < 6; ++F)
	{
		const FVector P0 = Esquina(Caras[F][0]), P1 = Esquina(Caras[F][1]), P2 = Esquina(Caras[F][2]), P3 = Esquina(Caras[F][3]);
		AnadirTriangulo(P0, P1, P2, Normales6[F], Color);
		AnadirTriangulo(P0, P2, P3, Normales6[F], Color);
	}
}

int32 construir_secciones_de_piezas(UProceduralMeshComponent* Componente, std::span<const PiezaDeMalla> Piezas, uint8 Capa,
                                    const double (&Origen)[3], const std::function<float(const PiezaDeMalla&)>& Altura,
                                    const std::function<bool(const PiezaDeMalla&)>& Filtro)
{
	if (!Componente) return 0;
	std::map<int32, SeccionDeMalla> Secciones; // by key, ascending
	for (const PiezaDeMalla& P : Piezas)
	{
		if (P.Capa != Capa || (Filtro && !Filtro(P))) continue;
		// Material 3 gives key 6 without collision and 7 with it, so the low bit can be read back
		// when the section is created.
		const int32 Clave = int32(P.Material) * 2 + (P.Colision ? 1 : 0);
		const double Z = Altura ? double(Altura(P)) : 0.0;
		// The origin is subtracted as whole numbers before scaling, which keeps large coordinates
		// exact; its fraction is dropped.
		const FVector A(double(P.X0 - int64(Origen[0])) * 0.1, double(P.Y0 - int64(Origen[1])) * 0.1, double(P.Z0 - int64(Origen[2])) * 0.1 + Z);
		const FVector B(double(P.X1 - int64(Origen[0])) * 0.1, double(P.Y1 - int64(Origen[1])) * 0.1, double(P.Z1 - int64(Origen[2])) * 0.1 + Z);
		const FLinearColor Color = FLinearColor::FromSRGBColor(FColor(P.R, P.G, P.B, 255));
		// Every shape is laid as the box between its corners: no other piece shape is defined yet.
		Secciones[Clave].AnadirCaja(FVector(std::min(A.X, B.X), std::min(A.Y, B.Y), std::min(A.Z, B.Z)),
		                            FVector(std::max(A.X, B.X), std::max(A.Y, B.Y), std::max(A.Z, B.Z)), Color);
	}
	int32 I = 0;
	for (auto& [Clave, S] : Secciones)
	{
		// Sections are numbered densely in key order, not by key: keys 2, 7 and 8 become sections
		// 0, 1 and 2.
		Componente->CreateMeshSection_LinearColor(I, S.Posiciones, S.Indices, S.Normales, S.UV0, S.Colores, S.Tangentes, (Clave & 1) != 0);
		++I;
	}
	return I;
}

int32 construir_secciones_de_capa(UProceduralMeshComponent* Componente, std::span<const PiezaDeMalla> Piezas, uint8 Capa,
                                  const double (&Origen)[3], const std::function<float(const PiezaDeMalla&)>& Altura)
{
	// The null filter makes an empty function, which the loop tests for and skips.
	return construir_secciones_de_piezas(Componente, Piezas, Capa, Origen, Altura, nullptr);
}
