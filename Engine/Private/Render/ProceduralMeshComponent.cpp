#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(UProceduralMeshComponent, "ProceduralMeshComponent")

void UProceduralMeshComponent::CreateMeshSection_LinearColor(int32 Indice, const TArray<FVector>& Posiciones, const TArray<int32>& Triangulos,
                                                             const TArray<FVector>& Normales, const TArray<FVector2D>& UV0, const TArray<FVector2D>& UV1,
                                                             const TArray<FVector2D>&, const TArray<FVector2D>&, const TArray<FLinearColor>& Colores,
                                                             const TArray<FProcMeshTangent>& Tangentes, bool bCrearColision, bool bSRGB)
{
	FProcMeshSection S;
	S.Posiciones = Posiciones;
	S.Indices = Triangulos;
	S.Normales = Normales;
	S.UV0 = UV0;
	S.UV1 = UV1;
	S.Colores = Colores;
	S.Tangentes = Tangentes;
	S.bColision = bCrearColision;
	bSRGBConversion = bSRGB;
	CrearSeccion(Indice, std::move(S));
}

void UProceduralMeshComponent::CreateMeshSection_LinearColor(int32 Indice, const TArray<FVector>& Posiciones, const TArray<int32>& Triangulos,
                                                             const TArray<FVector>& Normales, const TArray<FVector2D>& UV0, const TArray<FLinearColor>& Colores,
                                                             const TArray<FProcMeshTangent>& Tangentes, bool bCrearColision)
{
	CreateMeshSection_LinearColor(Indice, Posiciones, Triangulos, Normales, UV0, {}, {}, {}, Colores, Tangentes, bCrearColision, false);
}

void UProceduralMeshComponent::CrearSeccion(int32 Indice, FProcMeshSection&& Seccion)
{
	if (Indice < 0) return;
	// Indices that point past the vertices would read garbage when drawn or traced: drop such triangles.
	const int32 N = Seccion.Posiciones.Num();
	TArray<int32> Validos;
	Validos.reserve(Seccion.Indices.size());
	for (int32 T = 0; T + 2 < Seccion.Indices.Num(); T += 3)
	{
		const int32 A = Seccion.Indices[T], B = Seccion.Indices[T + 1], C = Seccion.Indices[T + 2];
		if (A < 0 || B < 0 || C < 0 || A >= N || B >= N || C >= N) continue;
		Validos.push_back(A);
		Validos.push_back(B);
		Validos.push_back(C);
	}
	if (Validos.Num() != Seccion.Indices.Num()) Seccion.Indices = std::move(Validos);
	Seccion.Limites = FBox();
	for (const FVector& P : Seccion.Posiciones) Seccion.Limites += P;
	if (Indice >= Secciones.Num()) Secciones.SetNum(Indice + 1);
	Secciones[Indice] = std::move(Seccion);
	++Version;
}

void UProceduralMeshComponent::ClearMeshSection(int32 Indice)
{
	if (!Secciones.IsValidIndex(Indice)) return;
	Secciones[Indice] = FProcMeshSection();
	++Version;
}

void UProceduralMeshComponent::ClearAllMeshSections()
{
	Secciones.Reset();
	++Version;
}

void UProceduralMeshComponent::SetMeshSectionVisible(int32 Indice, bool bVisible)
{
	if (!Secciones.IsValidIndex(Indice)) return;
	Secciones[Indice].bVisible = bVisible;
	++Version;
}

bool UProceduralMeshComponent::IsMeshSectionVisible(int32 Indice) const
{
	return Secciones.IsValidIndex(Indice) && Secciones[Indice].bVisible;
}

FBox UProceduralMeshComponent::LimitesLocales() const
{
	FBox B;
	for (const FProcMeshSection& S : Secciones) B += S.Limites;
	return B;
}
