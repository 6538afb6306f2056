/*
 * Generates the meshes of trees, shrubs, rocks and grass from a seed. Each of three detail levels
 * is shaped on its own, appended to a LOD as wood and foliage sections, and added to one transient
 * mesh with simple collision. Finished meshes are rooted and kept by species and variant, while
 * the bare shapes have a separate, locked cache.
 */
#include "Activos/mallas_de_vegetal.h"

#include "Render/StaticMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

using namespace mulvo::escena;

FormaDeVegetal forma_de_vegetal(uint8 Especie, int32 Variante, int32 Nivel)
{
	// The seed depends on nothing but the kind and the variant.
	const uint64_t Semilla = semilla_de_vegetal(Especie, Variante);
	switch (Especie)
	{
	case 0: return forma_de_frondosa(Semilla, Nivel);
	case 1: return forma_de_conifera(Semilla, Nivel);
	case 2: return forma_de_arbusto(Semilla, Nivel);
	// Rocks and grass are a single mesh, put in the wood part so that they use material slot 0;
	// their foliage stays empty.
	case 3: { FormaDeVegetal F; F.Madera = malla_de_roca(Semilla, Nivel); return F; }
	case 4: { FormaDeVegetal F; F.Madera = malla_de_hierba(Semilla, Nivel); return F; }
	default: return FormaDeVegetal();
	}
}

// The returned reference outlives the lock: map nodes do not move and nothing is erased. The lock
// is held while a shape is built, so other callers wait for it.
const FormaDeVegetal& forma_de_vegetal_guardada(uint8 Especie, int32 Variante, int32 Nivel)
{
	static std::mutex Cerrojo;
	static std::map<std::tuple<uint8, int32, int32>, FormaDeVegetal> Formas;
	std::lock_guard<std::mutex> L(Cerrojo);
	const auto Clave = std::make_tuple(Especie, Variante, Nivel);
	auto It = Formas.find(Clave);
	if (It == Formas.end()) It = Formas.emplace(Clave, forma_de_vegetal(Especie, Variante, Nivel)).first;
	return It->second;
}

void AnadirMallaGeoADescripcion(FStaticMeshLOD& LOD, int32 Ranura, const geo::MallaGeo& Malla)
{
	// The mesh counts its vertices from 0, so its indices are shifted past those already in the
	// LOD: with 100 present, index 2 becomes 102.
	const uint32 Base = uint32(LOD.Posiciones.Num());
	const size_t N = Malla.Posiciones.size();
	// Clamps before the cast and rounds to nearest, so 0.5 gives 128.
	auto Byte = [](float C) { return uint8(std::clamp(C, 0.f, 1.f) * 255.f + 0.5f); };
	for (size_t I = 0; I < N; ++I)
	{
		const geo::Vector3f& P = Malla.Posiciones[I];
		LOD.Posiciones.Add(FVector3f(P.X, P.Y, P.Z));
		const geo::Vector3f Nn = I < Malla.Normales.size() ? Malla.Normales[I] : geo::Vector3f{0, 0, 1};
		LOD.Normales.Add(FVector3f(Nn.X, Nn.Y, Nn.Z));
		const geo::Vector2f Uv = I < Malla.UVs.size() ? Malla.UVs[I] : geo::Vector2f{0, 0};
		LOD.UVs.Add(FVector2f(Uv.X, Uv.Y));
		const geo::ColorLineal C = I < Malla.Colores.size() ? Malla.Colores[I] : geo::Blanco;
		FLinearColor L = FLinearColor::FromSRGBColor(FColor(Byte(C.R), Byte(C.G), Byte(C.B), 255));
		L.A = 1.f;
		LOD.Colores.Add(L);
	}
	FStaticMeshSection S;
	S.PrimerIndice = LOD.Indices.Num();
	S.IndiceDeMaterial = Ranura;
	for (size_t I = 0; I + 2 < Malla.Indices.size(); I += 3)
		for (int K = 0; K < 3; ++K) LOD.Indices.Add(Base + Malla.Indices[I + K]);
	S.NumTriangulos = (LOD.Indices.Num() - S.PrimerIndice) / 3;
	// An empty part leaves no section behind, so a rock has only the one for slot 0.
	if (S.NumTriangulos > 0) LOD.Secciones.Add(S);
}

UStaticMesh* ConstruirMallaDeVegetal(uint8 Especie, int32 Variante)
{
	UStaticMesh* Malla = NewObject<UStaticMesh>(GetTransientPackage(), FName(nombre_de_malla_de_vegetal(Especie, Variante).c_str()));
	Malla->SetFlags(RF_Transient);
	Malla->StaticMaterials.Add(FStaticMaterial(nullptr, FName("Madera")));
	Malla->StaticMaterials.Add(FStaticMaterial(nullptr, FName("Hoja")));
	FormaDeVegetal Nivel0;
	for (int32 Nivel = 0; Nivel < 3; ++Nivel)
	{
		FormaDeVegetal Forma = forma_de_vegetal(Especie, Variante, Nivel);
		FStaticMeshLOD LOD;
		AnadirMallaGeoADescripcion(LOD, 0, Forma.Madera);
		AnadirMallaGeoADescripcion(LOD, 1, Forma.Follaje);
		Malla->AnadirLOD(std::move(LOD));
		// The finest level is kept for measuring the trunk below; it is moved only after both its
		// parts were copied into the LOD.
		if (Nivel == 0) Nivel0 = std::move(Forma);
	}
	// Shrubs and grass keep their detail longer, being small.
	const bool bMenudo = Especie == 2 || Especie == 4;
	Malla->SetScreenSize(1, bMenudo ? 0.12f : 0.3f);
	Malla->SetScreenSize(2, bMenudo ? 0.04f : 0.09f);

	UBodySetup* Cuerpo = Malla->CreateBodySetup();
	// Detailed traces also use the simple shapes, so shrubs and grass, which get none, stop
	// nothing.
	Cuerpo->CollisionTraceFlag = ECollisionTraceFlag::CTF_UseSimpleAsComplex;
	if (Especie <= 1 && Nivel0.RadioDelTronco() > 0.f)
	{
		// A trunk capsule standing on z = 0, at least 250 long between its caps.
		FKSphylElem Tronco;
		Tronco.Radius = 1.1 * Nivel0.RadioDelTronco();
		Tronco.Length = std::max<double>(Nivel0.AlturaDelTronco(), 250.0);
		// Half the length plus one cap puts the lower end on the ground: radius 22 and length 300
		// give a centre at 172, and 172 - 150 - 22 = 0.
		Tronco.Center = FVector(0, 0, Tronco.Length / 2 + Tronco.Radius);
		Cuerpo->AggGeom.SphylElems.Add(Tronco);
	}
	else if (Especie == 3 && Malla->GetBoundingBox().IsValid)
	{
		// A box a little inside the rock's bounds, so the walker brushes its edges.
		const FBox B = Malla->GetBoundingBox();
		const FVector Tam = B.GetSize();
		FKBoxElem Caja;
		Caja.Center = B.GetCenter();
		// Box sides are full lengths, so a rock 100 wide gets 82, or 9 less on each side.
		Caja.X = 0.82 * Tam.X;
		Caja.Y = 0.82 * Tam.Y;
		Caja.Z = 0.9 * Tam.Z;
		Cuerpo->AggGeom.BoxElems.Add(Caja);
	}
	Cuerpo->CreatePhysicsMeshes();
	return Malla;
}

UStaticMesh* MallaDeVegetalGenerada(uint8 Especie, int32 Variante)
{
	// Guards the array below. OlvidarActivosReales does not clear that array.
	if (Especie > 4 || Variante < 0 || Variante > 2) return nullptr;
	static UStaticMesh* Cache[5][3] = {};
	UStaticMesh*& Hueco = Cache[Especie][Variante];
	if (!Hueco)
	{
		Hueco = ConstruirMallaDeVegetal(Especie, Variante);
		if (Hueco) Hueco->AddToRoot();
	}
	return Hueco;
}
