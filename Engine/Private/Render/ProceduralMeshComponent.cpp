#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"
#include "Framework/World.h"
#include <atomic>
#include <tuple>
#include "Render/ProceduralMeshComponent.h"
#include "Physics/Bvh.h"
#include "Physics/Collision.h"
#include "Physics/Piezas.h"

IMPLEMENT_MULVO_CLASS(UProceduralMeshComponent, "ProceduralMeshComponent")

namespace
{
	// The colliding sections' local bounds kept in Local, worked out again once the sections are others.
	template <typename FLimite, typename FCalcular>
	const FBox& LimiteLocalAlDia(FLimite& Local, uint64 Version, const void* Datos, FCalcular&& Calcular)
	{
		if (Local.Version != Version || Local.Datos != Datos) Local = {Version, Datos, Calcular()};
		return Local.Limite;
	}
}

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
	if (!Seccion.bPreparada) PrepararSeccion(Seccion);
	TArray<FProcMeshSection>& Lista = Propias();
	if (Indice >= Lista.Num()) Lista.SetNum(Indice + 1);
	// The section it replaces was most often made on a worker: it is freed on one.
	if (!Lista[Indice].IsEmpty()) LiberarEnUnTrabajador(std::move(Lista[Indice]));
	Lista[Indice] = std::move(Seccion);
	CambiarVersion();
	LimitesCambiados();
}

TArray<FProcMeshSection>& UProceduralMeshComponent::Propias()
{
	if (Compartidas)
	{
		Secciones = Compartidas->Secciones();
		Compartidas.reset();
	}
	return Secciones;
}

void UProceduralMeshComponent::CompartirSecciones(std::shared_ptr<const FSeccionesCompartidas> Datos)
{
	ClearAllMeshSections();
	if (Arbol) LiberarEnUnTrabajador(std::move(Arbol));
	Arbol.reset();
	Cocinado.reset();
	Compartidas = std::move(Datos);
	CambiarVersion();
	LimitesCambiados();
}

void UProceduralMeshComponent::PrepararSeccion(FProcMeshSection& Seccion)
{
	// Indices that point past the vertices would read garbage when drawn or traced: drop such triangles.
	const int32 N = Seccion.Posiciones.Num();
	const auto Valido = [N](int32 A, int32 B, int32 C) { return A >= 0 && B >= 0 && C >= 0 && A < N && B < N && C < N; };
	// The copy is made only for a section that has such a triangle (or a last one left incomplete).
	bool bTodos = Seccion.Indices.Num() % 3 == 0;
	for (int32 T = 0; bTodos && T + 2 < Seccion.Indices.Num(); T += 3) bTodos = Valido(Seccion.Indices[T], Seccion.Indices[T + 1], Seccion.Indices[T + 2]);
	if (!bTodos)
	{
		TArray<int32> Validos;
		Validos.reserve(Seccion.Indices.size());
		for (int32 T = 0; T + 2 < Seccion.Indices.Num(); T += 3)
		{
			const int32 A = Seccion.Indices[T], B = Seccion.Indices[T + 1], C = Seccion.Indices[T + 2];
			if (!Valido(A, B, C)) continue;
			Validos.push_back(A);
			Validos.push_back(B);
			Validos.push_back(C);
		}
		Seccion.Indices = std::move(Validos);
	}
	Seccion.Limites = FBox();
	for (const FVector& P : Seccion.Posiciones) Seccion.Limites += P;
	Seccion.bPreparada = true;
}

void UProceduralMeshComponent::ClearMeshSection(int32 Indice)
{
	if (!Leidas().IsValidIndex(Indice)) return;
	FProcMeshSection& Seccion = Propias()[Indice];
	if (!Seccion.IsEmpty()) LiberarEnUnTrabajador(std::move(Seccion));
	Seccion = FProcMeshSection();
	CambiarVersion();
	LimitesCambiados();
}

void UProceduralMeshComponent::ClearAllMeshSections()
{
	// A large mesh takes milliseconds to free, and what a worker made is best freed on one.
	if (!Secciones.IsEmpty()) LiberarEnUnTrabajador(std::move(Secciones));
	Secciones = TArray<FProcMeshSection>();
	if (Compartidas) LiberarEnUnTrabajador(std::move(Compartidas));
	Compartidas.reset();
	CambiarVersion();
	LimitesCambiados();
}

void UProceduralMeshComponent::SoltarEnSegundoPlano()
{
	SoltarDatos();
	CambiarVersion();
	LimitesCambiados();
}

UProceduralMeshComponent::~UProceduralMeshComponent()
{
	// From a few thousand vertices up; a small mesh costs less to free than a task.
	constexpr int32 VerticesEnUnTrabajador = 2048;
	int32 Vertices = 0;
	for (const FProcMeshSection& S : Secciones) Vertices += S.Posiciones.Num();
	if (Vertices >= VerticesEnUnTrabajador || Arbol || Cocinado) SoltarDatos();
}

void UProceduralMeshComponent::SoltarDatos()
{
	if (Secciones.IsEmpty() && !Arbol && !Cocinado && !Compartidas) return;
	struct FSoltar
	{
		TArray<FProcMeshSection> Secciones;
		std::shared_ptr<FBvhDeTriangulos> Arbol;
		std::shared_ptr<FCocinado> Cocinado;
		std::shared_ptr<const FSeccionesCompartidas> Compartidas;
	};
	auto Viejo = std::make_shared<FSoltar>(FSoltar{std::move(Secciones), std::move(Arbol), std::move(Cocinado), std::move(Compartidas)});
	Secciones = TArray<FProcMeshSection>();
	Compartidas.reset();
	Arbol.reset();
	Cocinado.reset();
	UE::Tasks::Launch("SoltarMalla", [Viejo = std::move(Viejo)]() mutable { Viejo.reset(); });
}

void UProceduralMeshComponent::SetMeshSectionVisible(int32 Indice, bool bVisible)
{
	if (!Leidas().IsValidIndex(Indice)) return;
	Propias()[Indice].bVisible = bVisible;
	CambiarVersion();
	LimitesCambiados();
}

bool UProceduralMeshComponent::IsMeshSectionVisible(int32 Indice) const
{
	return Leidas().IsValidIndex(Indice) && Leidas()[Indice].bVisible;
}

FBox UProceduralMeshComponent::LimitesLocales() const
{
	FBox B;
	for (const FProcMeshSection& S : Leidas()) B += S.Limites;
	return B;
}

struct UProceduralMeshComponent::FCocinado
{
	UE::Tasks::FTask Tarea;
	std::shared_ptr<FBvhDeTriangulos> Arbol; // written by the task
	uint64 Version = 0;
	uint64 Fotograma = 0;
};

namespace
{
	// Section S joined to the collision arrays: vertices, triangles and each triangle's section.
	void JuntarSeccion(const FProcMeshSection& Sec, int32 S, TArray<FVector>& V, TArray<int32>& I, TArray<int32>& E)
	{
		if (!Sec.bColision) return;
		const int32 Base = V.Num();
		V.insert(V.end(), Sec.Posiciones.begin(), Sec.Posiciones.end());
		for (int32 K = 0; K + 2 < Sec.Indices.Num(); K += 3)
		{
			I.push_back(Base + Sec.Indices[K]);
			I.push_back(Base + Sec.Indices[K + 1]);
			I.push_back(Base + Sec.Indices[K + 2]);
			E.push_back(S);
		}
	}

	void JuntarColision(const TArray<FProcMeshSection>& Secciones, TArray<FVector>& V, TArray<int32>& I, TArray<int32>& E)
	{
		// Sized once: a town's mesh joins hundreds of thousands of vertices, and growing the arrays
		// step by step touches and copies their memory again at every step.
		int32 Vertices = 0, Triangulos = 0;
		for (const FProcMeshSection& Sec : Secciones)
			if (Sec.bColision) Vertices += Sec.Posiciones.Num(), Triangulos += Sec.Indices.Num() / 3;
		V.Reserve(V.Num() + Vertices);
		I.Reserve(I.Num() + 3 * Triangulos);
		E.Reserve(E.Num() + Triangulos);
		for (int32 S = 0; S < Secciones.Num(); ++S) JuntarSeccion(Secciones[S], S, V, I, E);
	}
}

FSeccionesCompartidas::FSeccionesCompartidas(TArray<FProcMeshSection> Secciones) : Lista(std::move(Secciones))
{
	static std::atomic<uint64> Siguiente{1};
	NumeroDeSerie = Siguiente.fetch_add(1);
	for (FProcMeshSection& S : Lista)
		if (!S.bPreparada) UProceduralMeshComponent::PrepararSeccion(S);
}

FSeccionesCompartidas::~FSeccionesCompartidas() = default;

const FBvhDeTriangulos* FSeccionesCompartidas::Arbol() const
{
	std::call_once(Cocido, [this] {
		TArray<FVector> V;
		TArray<int32> I, E;
		JuntarColision(Lista, V, I, E);
		ArbolCocido = std::make_unique<FBvhDeTriangulos>();
		ArbolCocido->Construir(std::move(V), std::move(I), std::move(E));
		Cocida.store(true, std::memory_order_release);
	});
	return ArbolCocido.get();
}

void FSeccionesCompartidas::CocerEnSegundoPlano(std::shared_ptr<const FSeccionesCompartidas> Secciones)
{
	if (!Secciones || Secciones->EstaCocido() || Secciones->Encargada.exchange(true)) return;
	UE::Tasks::Launch("CocinarColision", [Secciones = std::move(Secciones)] { Secciones->Arbol(); });
}

void UProceduralMeshComponent::CocinarColision() const
{
	MULVO_ETAPA("colision.cocinado");
	if (Compartidas)
	{
		Compartidas->Arbol();
		return;
	}
	TArray<FVector> V;
	TArray<int32> I, E;
	JuntarColision(Secciones, V, I, E);
	Arbol = std::make_shared<FBvhDeTriangulos>();
	Arbol->Construir(std::move(V), std::move(I), std::move(E));
	VersionDelArbol = Version;
	Cocinado.reset();
	LimitesCambiados();
}

std::shared_ptr<FBvhDeTriangulos> UProceduralMeshComponent::CocinarArbolDe(const std::vector<const FProcMeshSection*>& Secciones)
{
	TArray<FVector> V;
	TArray<int32> I, E;
	for (size_t S = 0; S < Secciones.size(); ++S)
		if (Secciones[S]) JuntarSeccion(*Secciones[S], int32(S), V, I, E);
	auto A = std::make_shared<FBvhDeTriangulos>();
	A->Construir(std::move(V), std::move(I), std::move(E));
	return A;
}

void UProceduralMeshComponent::TomarArbolCocinado(std::shared_ptr<FBvhDeTriangulos> Cocido)
{
	if (!Cocido || Compartidas || Arbol) return;
	Arbol = std::move(Cocido);
	VersionDelArbol = Version;
	Cocinado.reset();
	LimitesCambiados();
}

const FBvhDeTriangulos* UProceduralMeshComponent::ArbolDeColision() const
{
	if (Compartidas) return Compartidas->Arbol();
	// Cooked on the first trace after a change, as the engine cooks collision when a section changes.
	if (Arbol && VersionDelArbol == Version) return Arbol.get();
	const UWorld* Mundo = GetWorld();
	// A tree cooked on a worker (async cooking, or asked for with CocinarEnSegundoPlano) is taken once done.
	if (TomarCocinado()) return Arbol.get();
	if (!bUseAsyncCooking || !Arbol || !Mundo)
	{
		CocinarColision();
		return Arbol.get();
	}
	// The old tree serves until the new one is done. One cook at a time: a change made while one is on the
	// worker does not copy the whole mesh again (a mesh of many sections changes section by section, frame
	// after frame); once that cook is done, on a later frame, it is taken, being newer than the tree in use,
	// and the next one starts.
	if (Cocinado && Cocinado->Version != Version)
	{
		if (Cocinado->Fotograma == Mundo->NumeroDeFotograma() || !Cocinado->Tarea.IsCompleted()) return Arbol.get();
		TomarElCocinado();
	}
	if (!Cocinado) LanzarCocinado(Mundo->NumeroDeFotograma());
	return Arbol.get();
}

bool UProceduralMeshComponent::CocinadoListo() const
{
	const UWorld* Mundo = GetWorld();
	return Mundo && Cocinado && Cocinado->Version == Version && Cocinado->Fotograma != Mundo->NumeroDeFotograma() && Cocinado->Tarea.IsCompleted();
}

bool UProceduralMeshComponent::TomarCocinado() const
{
	// Taken on a later frame than its start, so what a trace hits does not hang on the worker's speed
	// in a fixed-step run, where every task of a frame is over before the next one begins.
	if (!CocinadoListo()) return false;
	TomarElCocinado();
	return true;
}

void UProceduralMeshComponent::TomarElCocinado() const
{
	// The tree it replaces was cooked on a worker: it is freed on one.
	if (Arbol) LiberarEnUnTrabajador(std::move(Arbol));
	Arbol = Cocinado->Arbol;
	VersionDelArbol = Cocinado->Version;
	Cocinado.reset();
	LimitesCambiados();
}

void UProceduralMeshComponent::LanzarCocinado(uint64 Fotograma) const
{
	auto Nuevo = std::make_shared<FCocinado>();
	Nuevo->Version = Version;
	Nuevo->Fotograma = Fotograma;
	auto Datos = std::make_shared<std::tuple<TArray<FVector>, TArray<int32>, TArray<int32>>>();
	JuntarColision(Secciones, std::get<0>(*Datos), std::get<1>(*Datos), std::get<2>(*Datos));
	Nuevo->Tarea = UE::Tasks::Launch("CocinarColision", [Nuevo, Datos]() {
		auto A = std::make_shared<FBvhDeTriangulos>();
		A->Construir(std::move(std::get<0>(*Datos)), std::move(std::get<1>(*Datos)), std::move(std::get<2>(*Datos)));
		Nuevo->Arbol = std::move(A);
	});
	Cocinado = std::move(Nuevo);
}

bool UProceduralMeshComponent::ColisionPorCocinar() const
{
	if (Compartidas) return !Compartidas->EstaCocido();
	if ((Arbol && VersionDelArbol == Version) || CocinadoListo()) return false;
	// With async cooking a change keeps the old tree while the new one cooks on a worker.
	return !(bUseAsyncCooking && Arbol && GetWorld());
}

void UProceduralMeshComponent::CocinarEnSegundoPlano() const
{
	if (Compartidas)
	{
		FSeccionesCompartidas::CocerEnSegundoPlano(Compartidas);
		return;
	}
	const UWorld* Mundo = GetWorld();
	if (!Mundo || (Arbol && VersionDelArbol == Version) || (Cocinado && Cocinado->Version == Version)) return;
	LanzarCocinado(Mundo->NumeroDeFotograma());
}

FBox UProceduralMeshComponent::LimitesColisionables() const
{
	FBox B;
	for (const FProcMeshSection& S : Leidas())
		if (S.bColision) B += S.Limites;
	return B;
}

bool UProceduralMeshComponent::LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams&) const
{
	const FTransform T = GetComponentTransform();
	const FVector P = T.InverseTransformPosition(Inicio);
	const FVector D = T.InverseTransformPosition(Fin) - P;
	// A trace that passes by the sections' bounds hits nothing: no tree is cooked for it.
	FBox Tramo;
	Tramo += P;
	Tramo += P + D;
	Tramo = Tramo.ExpandBy(1.0);
	// The game thread's traces read the bounds kept for these sections; a worker's work them out.
	if (!Tramo.Intersect(EnElHiloPrincipal() ? LimiteLocalAlDia(LimiteLocalDeConsulta, Version, Compartidas.get(), [this] { return LimitesColisionables(); }) : LimitesColisionables())) return false;
	const FBvhDeTriangulos* B = ArbolDeColision();
	if (!B || B->IsEmpty()) return false;
	double Tiempo;
	int32 Tri, Seccion;
	FVector Normal;
	if (!B->Trazar(P, D, Tiempo, Tri, Seccion, Normal)) return false;
	Golpe = mulvo::colision::GolpeEn(this, T, Inicio, Fin, Tiempo, Normal, Seccion, Tri, false);
	return true;
}

FBox UProceduralMeshComponent::LimitesDeConsulta() const
{
	// A tree still kept from before a change (while its successor cooks) may be hit where the
	// sections no longer reach.
	FBox L = LimiteLocalAlDia(LimiteLocalDeConsulta, Version, Compartidas.get(), [this] { return LimitesColisionables(); });
	if (!Compartidas && Arbol && !Arbol->IsEmpty()) L += Arbol->Limites();
	return L.IsValid ? L.TransformByMatriz(GetComponentTransform()) : FBox();
}

FBox UProceduralMeshComponent::LimitesDeColision() const
{
	const FBvhDeTriangulos* B = ArbolDeColision();
	return (B && !B->IsEmpty()) ? B->Limites().TransformBy(GetComponentTransform()) : FBox();
}

const FBox& UProceduralMeshComponent::LimitesColisionablesEnElMundo(const FTransform& T) const
{
	FLimiteEnElMundo& L = LimiteEnElMundo;
	const FQuat& Q = L.Transformada.Rotation;
	const bool bIgual = L.Version == Version && L.Datos == static_cast<const void*>(Compartidas.get()) && L.Transformada.Translation == T.Translation &&
	                    L.Transformada.Scale3D == T.Scale3D && Q.X == T.Rotation.X && Q.Y == T.Rotation.Y && Q.Z == T.Rotation.Z && Q.W == T.Rotation.W;
	if (!bIgual) L = {Version, Compartidas.get(), T, LimitesColisionables().TransformBy(T)};
	return L.Limite;
}

FBox UProceduralMeshComponent::LimitesVisibles() const
{
	const FBox L = LimitesLocales();
	return L.IsValid ? L.TransformBy(GetComponentTransform()) : FBox();
}

void UProceduralMeshComponent::PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const
{
	const FTransform T = GetComponentTransform();
	if (!LimitesColisionablesEnElMundo(T).Intersect(Zona)) return;
	const FBvhDeTriangulos* B = ArbolDeColision();
	if (!B || B->IsEmpty()) return;
	if (!B->Limites().TransformBy(T).Intersect(Zona)) return;
	const FBox Local = Zona.InverseTransformBy(T);
	B->Consultar(Local, [&](int32 Tri, const FVector& A, const FVector& Bv, const FVector& C) {
		mulvo::colision::FPieza P = mulvo::colision::FPieza::Triangulo(T.TransformPosition(A), T.TransformPosition(Bv), T.TransformPosition(C));
		P.Componente = this;
		P.Item = Tri;
		Salida.Add(P);
	});
}
