/*
 * Keeps triangle meshes with their levels of detail, and places them in the world singly or as
 * many instances, answering for bounds, line traces and collision pieces. A mesh's collision
 * shapes hang from its body setup, and the components reach them through one helper that gives
 * null when there is nothing to hit. Queries are carried into the space where the shapes or the
 * instance tree live, and the results are brought back out. Version counters tell the cached tree
 * when meshes' shapes or instances have changed, so code that edits instances must raise them.
 */
#include "Render/StaticMesh.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Physics/Bvh.h"
#include "Physics/Collision.h"
#include "Physics/Piezas.h"

IMPLEMENT_MULVO_CLASS(UStaticMesh, "StaticMesh")
IMPLEMENT_MULVO_CLASS(UBodySetup, "BodySetup")
IMPLEMENT_MULVO_CLASS(UStaticMeshComponent, "StaticMeshComponent")
IMPLEMENT_MULVO_CLASS(UInstancedStaticMeshComponent, "InstancedStaticMeshComponent")
IMPLEMENT_MULVO_CLASS(UHierarchicalInstancedStaticMeshComponent, "HierarchicalInstancedStaticMeshComponent")

int32 UStaticMesh::AnadirLOD(FStaticMeshLOD&& LOD)
{
	// Triangles naming a vertex past the end would read garbage when drawn: drop them,
	// and keep every section inside the index list that is left.
	const uint32 N = uint32(LOD.Posiciones.Num());
	TArray<uint32> Validos;
	Validos.reserve(LOD.Indices.size());
	// One entry more than there are triangles, so that a section's end, one past its last
	// triangle, can be looked up too.
	TArray<int32> NuevoPrimero(LOD.Indices.Num() / 3 + 1, 0); // old triangle -> new triangle
	int32 T = 0;
	// One or two indices left over at the end make no triangle and are dropped: 7 indices give two
	// triangles.
	for (int32 I = 0; I + 2 < LOD.Indices.Num(); I += 3, ++T)
	{
		// Written before the test, so a dropped triangle maps to the next one kept. With four
		// triangles and the second dropped, the table ends as 0, 1, 1, 2, 3.
		NuevoPrimero[T] = Validos.Num() / 3;
		const uint32 A = LOD.Indices[I], B = LOD.Indices[I + 1], C = LOD.Indices[I + 2];
		if (A >= N || B >= N || C >= N) continue;
		Validos.push_back(A);
		Validos.push_back(B);
		Validos.push_back(C);
	}
	NuevoPrimero[T] = Validos.Num() / 3;
	for (FStaticMeshSection& S : LOD.Secciones)
	{
		const int32 Primero = std::clamp(S.PrimerIndice / 3, 0, T);
		// In 64 bits: a section may ask for "all the rest" with the largest count.
		const int32 Ultimo = int32(std::clamp<int64>(int64(Primero) + std::max(S.NumTriangulos, 0), 0, T));
		// With that table, a section of two triangles from index 3 has Primero 1 and Ultimo 3: it
		// still starts at index 3 but keeps 2 - 1 = 1 triangle.
		S.PrimerIndice = NuevoPrimero[Primero] * 3;
		S.NumTriangulos = NuevoPrimero[Ultimo] - NuevoPrimero[Primero];
	}
	LOD.Indices = std::move(Validos);
	// The first level alone sets the mesh's box and radius; later ones only widen LimitesDeLODs.
	// The radius is measured from the box's centre, so it needs the finished box and a second
	// pass.
	if (LODs.IsEmpty())
	{
		Limites = FBox();
		for (const FVector3f& P : LOD.Posiciones) Limites += FVector(P);
		Radio = 0;
		const FVector Centro = Limites.GetCenter();
		for (const FVector3f& P : LOD.Posiciones) Radio = std::max(Radio, (FVector(P) - Centro).Size());
	}
	for (const FVector3f& P : LOD.Posiciones) LimitesDeLODs += FVector(P);
	++Version;
	// The move comes last because the loops above still read LOD's positions.
	return LODs.Add(std::move(LOD));
}

void UStaticMesh::VaciarLODs()
{
	LODs.Reset();
	// Both boxes start empty again, and the next level added counts as the first.
	Limites = LimitesDeLODs = FBox();
	Radio = 0;
	++Version;
}

void UStaticMesh::SetScreenSize(int32 LOD, float Tamano)
{
	if (LODs.IsValidIndex(LOD)) LODs[LOD].ScreenSize = Tamano;
}

UBodySetup* UStaticMesh::CreateBodySetup()
{
	// Made at the first request and then shared by later callers; the announcement goes out only
	// on creation.
	if (!Cuerpo)
	{
		Cuerpo = NewObject<UBodySetup>(this);
		UBodySetup::AnunciarFormas();
	}
	return Cuerpo;
}

FBox FKAggregateGeom::CalcAABB() const
{
	FBox B;
	for (const FKBoxElem& E : BoxElems)
		B += FBox(-FVector(E.X, E.Y, E.Z) * 0.5, FVector(E.X, E.Y, E.Z) * 0.5).TransformBy(FTransform(E.Rotation, E.Center));
	for (const FKSphylElem& E : SphylElems)
	{
		// Length is only the straight part between the two caps: radius 10 and length 40 give a
		// half height of 10 + 20 = 30.
		const FVector Media(E.Radius, E.Radius, E.Radius + E.Length * 0.5);
		B += FBox(-Media, Media).TransformBy(FTransform(E.Rotation, E.Center));
	}
	return B;
}

UMaterialInterface* UStaticMesh::GetMaterial(int32 Indice) const
{
	return StaticMaterials.IsValidIndex(Indice) ? StaticMaterials[Indice].MaterialInterface : nullptr;
}

int32 UStaticMesh::GetMaterialIndex(FName Ranura) const
{
	// INDEX_NONE if no slot has that name; the first one if several do.
	return StaticMaterials.IndexOfByPredicate([&](const FStaticMaterial& M) { return M.MaterialSlotName == Ranura; });
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NuevaMalla)
{
	if (NuevaMalla == Malla) return false;
	Malla = NuevaMalla;
	LimitesCambiados();
	return true;
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 Indice) const
{
	// A material set on the component wins over the mesh's own for the same slot.
	if (UMaterialInterface* M = UPrimitiveComponent::GetMaterial(Indice)) return M;
	return Malla ? Malla->GetMaterial(Indice) : nullptr;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	return std::max(UPrimitiveComponent::GetNumMaterials(), Malla ? Malla->StaticMaterials.Num() : 0);
}

int32 UInstancedStaticMeshComponent::AddInstance(const FTransform& Transformada, bool bWorldSpace)
{
	++Version;
	LimitesCambiados();
	// Instances are stored relative to the component, so a world transform is multiplied by the
	// component's inverse; GetInstanceTransform undoes this.
	return Instancias.Add(bWorldSpace ? Transformada * GetComponentTransform().Inverse() : Transformada);
}

TArray<int32> UInstancedStaticMeshComponent::AddInstances(const TArray<FTransform>& Transformadas, bool bShouldReturnIndices, bool bWorldSpace)
{
	TArray<int32> Indices;
	if (bShouldReturnIndices) Indices.Reserve(Transformadas.Num());
	Instancias.Reserve(Instancias.Num() + Transformadas.Num());
	// The inverse is worked out once for the whole batch, and the version likewise goes up once.
	const FTransform Inversa = GetComponentTransform().Inverse();
	for (const FTransform& T : Transformadas)
	{
		const int32 I = Instancias.Add(bWorldSpace ? T * Inversa : T);
		if (bShouldReturnIndices) Indices.Add(I);
	}
	++Version;
	LimitesCambiados();
	return Indices;
}

bool UInstancedStaticMeshComponent::GetInstanceTransform(int32 Indice, FTransform& Salida, bool bWorldSpace) const
{
	if (!Instancias.IsValidIndex(Indice)) return false;
	Salida = bWorldSpace ? Instancias[Indice] * GetComponentTransform() : Instancias[Indice];
	return true;
}

void UInstancedStaticMeshComponent::ClearInstances()
{
	Instancias.Reset();
	// The cached box only grows and is tracked by instance count. Without this, removing one
	// instance and adding another would leave the count equal, and the new one would never enter
	// the box.
	OlvidarCaja();
	++Version;
	LimitesCambiados();
}

bool UInstancedStaticMeshComponent::RemoveInstance(int32 Indice)
{
	if (Indice < 0 || Indice >= Instancias.Num()) return false;
	Instancias.RemoveAt(Indice);
	OlvidarCaja();
	++Version;
	return true;
}

namespace
{
	const FKAggregateGeom* FormasDe(const UStaticMesh* Malla)
	{
		const UBodySetup* B = Malla ? Malla->GetBodySetup() : nullptr;
		return (B && B->AggGeom.GetElementCount() > 0) ? &B->AggGeom : nullptr;
	}

	// The segment, given in the space of T's parent, against the shapes placed by T.
	bool TrazarFormas(const FKAggregateGeom& Formas, const FTransform& T, const FVector& Inicio, const FVector& Fin, double& Tiempo,
	                  FVector& Normal, bool& bDentro)
	{
		// Both ends go through the same inverse, so a point a given fraction along the segment
		// stays at that fraction, and Tiempo holds for the world segment too.
		const FVector P = T.InverseTransformPosition(Inicio);
		const FVector D = T.InverseTransformPosition(Fin) - P;
		return mulvo::colision::SegmentoContraFormas(Formas, P, D, Tiempo, Normal, bDentro);
	}
}

bool UStaticMeshComponent::LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams&) const
{
	const FKAggregateGeom* Formas = FormasDe(Malla);
	if (!Formas) return false;
	const FTransform T = GetComponentTransform();
	double Tiempo;
	FVector Normal;
	bool bDentro;
	if (!TrazarFormas(*Formas, T, Inicio, Fin, Tiempo, Normal, bDentro)) return false;
	Golpe = mulvo::colision::GolpeEn(this, T, Inicio, Fin, Tiempo, Normal, INDEX_NONE, INDEX_NONE, bDentro);
	return true;
}

FBox UStaticMeshComponent::LimitesDeColision() const
{
	const FKAggregateGeom* Formas = FormasDe(Malla);
	return Formas ? Formas->CalcAABB().TransformBy(GetComponentTransform()) : FBox();
}

FBox UStaticMeshComponent::LimitesDeConsulta() const
{
	const FKAggregateGeom* Formas = FormasDe(Malla);
	return Formas ? Formas->CalcAABB().TransformByMatriz(GetComponentTransform()) : FBox();
}

FBox UStaticMeshComponent::LimitesVisibles() const
{
	const FBox L = Malla ? Malla->GetBoundingBox() : FBox();
	// A mesh without a valid box falls back to the box of its collision shapes.
	return L.IsValid ? L.TransformBy(GetComponentTransform()) : LimitesDeColision();
}

const FBvhDeCajas* UInstancedStaticMeshComponent::ArbolDeInstancias() const
{
	const UStaticMesh* M = GetStaticMesh();
	const FKAggregateGeom* Formas = FormasDe(M);
	if (!Formas) return nullptr;
	const uint64 VFormas = M->GetBodySetup()->GetVersion();
	// Rebuilt only when the instances, the mesh or its shapes have changed. The boxes are in
	// component space, so moving the component leaves the tree valid.
	if (!Arbol || VersionDelArbol != Version || MallaDelArbol != M || VersionDeFormas != VFormas)
	{
		const FBox Local = Formas->CalcAABB();
		TArray<FBox> Cajas;
		Cajas.Reserve(Instancias.Num());
		// Added in instance order, so a box's index in the tree is also its instance's index.
		for (const FTransform& T : Instancias) Cajas.Add(Local.TransformBy(T));
		Arbol = std::make_shared<FBvhDeCajas>();
		Arbol->Construir(std::move(Cajas));
		VersionDelArbol = Version;
		MallaDelArbol = M;
		VersionDeFormas = VFormas;
	}
	return Arbol.get();
}

bool UInstancedStaticMeshComponent::LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams&) const
{
	const FBvhDeCajas* B = ArbolDeInstancias();
	if (!B || B->IsEmpty()) return false;
	const FKAggregateGeom& Formas = GetStaticMesh()->GetBodySetup()->AggGeom;
	const FTransform Componente = GetComponentTransform();
	const FVector P = Componente.InverseTransformPosition(Inicio);
	const FVector D = Componente.InverseTransformPosition(Fin) - P;
	double Tiempo;
	int32 Instancia;
	// Only the time matters while the tree looks for the nearest hit; the normal is dropped here
	// and traced again for the winner.
	auto Probar = [&](int32 I, double& T) {
		FVector N;
		bool bD;
		return TrazarFormas(Formas, Instancias[I], P, P + D, T, N, bD);
	};
	if (!B->Trazar(P, D, Probar, Tiempo, Instancia)) return false;
	// The winner's normal, in component space.
	FVector N;
	bool bDentro;
	TrazarFormas(Formas, Instancias[Instancia], P, P + D, Tiempo, N, bDentro);
	// The trace gives the normal in the instance's own space; the instance's rotation takes it to
	// the component's.
	const FVector NormalMejor = Instancias[Instancia].TransformVectorNoScale(N);
	const bool bDentroMejor = bDentro;
	Golpe = mulvo::colision::GolpeEn(this, Componente, Inicio, Fin, Tiempo, NormalMejor, Instancia, INDEX_NONE, bDentroMejor);
	return true;
}

FBox UInstancedStaticMeshComponent::LimitesDeColision() const
{
	const FBvhDeCajas* B = ArbolDeInstancias();
	if (!B || B->IsEmpty()) return FBox();
	FBox Todo;
	const FBox Local = GetStaticMesh()->GetBodySetup()->AggGeom.CalcAABB();
	for (const FTransform& T : Instancias) Todo += Local.TransformBy(T);
	return Todo.TransformBy(GetComponentTransform());
}

FBox UInstancedStaticMeshComponent::LimitesDeConsulta() const
{
	const FKAggregateGeom* Formas = FormasDe(GetStaticMesh());
	if (!Formas || Instancias.IsEmpty()) return FBox();
	const FBox Local = Formas->CalcAABB();
	if (!Local.IsValid) return FBox();
	// Starts over if the shapes' box differs or there are fewer instances than were counted.
	// Otherwise only the new ones are added: with 1000 already in, one more costs one transform.
	if (!(Local.Min == FormasDeLaCaja.Min && Local.Max == FormasDeLaCaja.Max) || !FormasDeLaCaja.IsValid || InstanciasEnCaja > Instancias.Num())
	{
		OlvidarCaja();
		FormasDeLaCaja = Local;
	}
	for (int32 I = InstanciasEnCaja; I < Instancias.Num(); ++I) CajaDeInstancias += Local.TransformByMatriz(Instancias[I]);
	InstanciasEnCaja = Instancias.Num();
	return CajaDeInstancias.TransformByMatriz(GetComponentTransform());
}

void UStaticMeshComponent::PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const
{
	const FKAggregateGeom* Formas = FormasDe(Malla);
	if (!Formas) return;
	const FTransform T = GetComponentTransform();
	FLimiteDeFormas& L = LimiteDeFormas;
	// The world box is reused while the shapes, their number and the transform are the same; the
	// comparison is exact, so even a tiny move recomputes it.
	if (L.Formas != Formas || L.Cuantas != Formas->GetElementCount() || !(L.Transformada.Translation == T.Translation) ||
	    !(L.Transformada.Scale3D == T.Scale3D) || !(L.Transformada.Rotation.X == T.Rotation.X && L.Transformada.Rotation.Y == T.Rotation.Y &&
	                                                  L.Transformada.Rotation.Z == T.Rotation.Z && L.Transformada.Rotation.W == T.Rotation.W))
		L = {Formas, Formas->GetElementCount(), T, Formas->CalcAABB().TransformBy(T)};
	if (!L.Limite.Intersect(Zona)) return;
	mulvo::colision::PiezasDeFormas(*Formas, T, this, INDEX_NONE, Salida);
}

void UInstancedStaticMeshComponent::PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const
{
	const FBvhDeCajas* B = ArbolDeInstancias();
	if (!B || B->IsEmpty()) return;
	const FKAggregateGeom& Formas = GetStaticMesh()->GetBodySetup()->AggGeom;
	const FTransform Componente = GetComponentTransform();
	// The zone is taken to component space, where the tree's boxes are, while the pieces are made
	// with the instance's full transform to the world.
	const FBox Local = Zona.InverseTransformBy(Componente);
	B->Consultar(Local, [&](int32 I) { mulvo::colision::PiezasDeFormas(Formas, Instancias[I] * Componente, this, I, Salida); });
}
