#include "Vegetacion/MulvoVegetacion.h"

#include "Activos/activos_reales.h"
#include "Activos/mallas_de_vegetal.h"
#include "Escena/coordenada_del_modelo.h"
#include "Escena/plan_de_celdas.h"
#include "Celdas/celdas_deseadas.h"
#include "Objects/Registry.h"
#include "Platform/Tasks.h"
#include "Platform/Time.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Material.h"
#include "Render/Renderer.h"
#include "Render/StaticMesh.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Geo/aritmetica.h"
#include "Terreno/ruido.h"
#include "Vegetacion/transformada_de_instancia.h"
#include "Plantas/plantas_de_muestra.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include "Platform/EtapasDelFotograma.h"

IMPLEMENT_MULVO_CLASS(AMulvoVegetacion, "MulvoVegetacion")

using namespace mulvo::escena;

UScriptStruct* FMulvoCeldaVegetal::StaticStruct()
{
	static UScriptStruct S("MulvoCeldaVegetal", int32(sizeof(FMulvoCeldaVegetal)),
		UScriptStruct::FOperaciones{
			[](void* P) { new (P) FMulvoCeldaVegetal(); },
			[](void* P) { static_cast<FMulvoCeldaVegetal*>(P)->~FMulvoCeldaVegetal(); },
			[](void* Destino, const void* Origen, int32 N) {
				auto* D = static_cast<FMulvoCeldaVegetal*>(Destino);
				auto* O = static_cast<const FMulvoCeldaVegetal*>(Origen);
				for (int32 I = 0; I < N; ++I) D[I] = O[I];
				return true;
			}});
	static bool bPropiedades = [] {
		S.Propiedades.Add({"Componentes", "TArray<TObjectPtr<UHierarchicalInstancedStaticMeshComponent>>", 0});
		return true;
	}();
	(void)bPropiedades;
	return &S;
}

namespace
{
	constexpr uint64 SemillaDePlantas = semilla_fija();

	using mulvo::escena::clave_de_celda_xy;

	// |A - B| <= 1 without overflow, also against the "no cell yet" marker.
	bool Vecinos(int64 A, int64 B)
	{
		const uint64 D = A >= B ? uint64(A) - uint64(B) : uint64(B) - uint64(A);
		return D <= 1;
	}
	bool MasDe(int64 A, int64 B, uint64 Limite)
	{
		const uint64 D = A >= B ? uint64(A) - uint64(B) : uint64(B) - uint64(A);
		return D > Limite;
	}

	double MilisegundosDesde(uint64 Inicio) { return FPlatformTime::ToMilliseconds64(FPlatformTime::Cycles64() - Inicio); }

	// Ground-cover samples taken in a step: a row of the 7 x 7 window and one more.
	constexpr int32 MuestrasDeCoberturaPorPaso = 8;

	// The 1 km cell a 15.625 m sample belongs to; samples share the ground's 31.25 m shift.
	int64 CeldaDeMuestra(int64 S) { return div_piso(res_w(mul_w(S, 15625), 31250), 1000000); }

	struct FCulling { int32 Inicio, Fin; };
	FCulling DistanciasDeCorte(uint8 Tipo, uint8 Nivel)
	{
		switch (Tipo)
		{
		case 2: return {28000, 38000};
		case 3: return Nivel == 0 ? FCulling{45000, 70000} : FCulling{0, 0};
		case 4: return {5000, 7000};
		default: return {0, 0};
		}
	}

	bool ProyectaSombra(uint8 Tipo, uint8 Nivel) { return Tipo != 4 && ((Tipo <= 1 && Nivel < 2) || (Tipo >= 2 && Nivel == 0)); }
}

AMulvoVegetacion::AMulvoVegetacion()
{
	PrimaryActorTick.bCanEverTick = false;
	USceneComponent* Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	Raiz->SetMobility(EComponentMobility::Static);
	RootComponent = Raiz;
}

AMulvoVegetacion::~AMulvoVegetacion() = default;

UHierarchicalInstancedStaticMeshComponent* AMulvoVegetacion::NuevoComponente()
{
	auto* C = NewObject<UHierarchicalInstancedStaticMeshComponent>(this);
	AnotarComponente(C);
	C->SetMobility(EComponentMobility::Static);
	return C;
}

bool AMulvoVegetacion::ColisionDeseada(const FMulvoCeldaVegetal& R) const
{
	return R.Nivel == 0 && Vecinos(R.CeldaX, CeldaDelJugador.X) && Vecinos(R.CeldaY, CeldaDelJugador.Y);
}

namespace
{
	// The plant's transform into its group (kind << 16 | variant << 8 | zone), the group added at its first plant.
	void anadir_a_su_grupo(TMap<int32, int32>& IndiceDeGrupo, TArray<int32>& Grupos, TArray<TArray<FTransform>>& Transformadas, const PlantaColocada& P)
	{
		const int32 Grupo = (int32(P.Tipo) << 16) | (int32(P.Variante) << 8) | int32(P.Clima);
		int32* I = IndiceDeGrupo.Find(Grupo);
		if (!I)
		{
			I = &IndiceDeGrupo.Add(Grupo, Grupos.Num());
			Grupos.Add(Grupo);
			Transformadas.AddDefaulted();
		}
		Transformadas[*I].Add(transformada_de_instancia(P));
	}
}

FPlantasAgrupadas AMulvoVegetacion::AgruparPlantas(const std::vector<PlantaColocada>& Plantas)
{
	FPlantasAgrupadas A;
	TMap<int32, int32> IndiceDeGrupo;
	for (const PlantaColocada& P : Plantas) anadir_a_su_grupo(IndiceDeGrupo, A.Grupos, A.Transformadas, P);
	return A;
}

bool AMulvoVegetacion::CargarCelda(const MallaCelda& Celda, const FMulvoGlobalCoord& Origen, std::vector<EjeVia> Propios,
                                   const std::vector<PlantaColocada>* Plantas, uint64 Cribadas, FPlantasAgrupadas* Agrupadas)
{
	const uint64 Inicio = FPlatformTime::Cycles64();
	QuitarCelda(mulvo::escena::Celda{Celda.CeldaX, Celda.CeldaY, Celda.Nivel});
	const uint64 Clave = clave_de_celda_xy(Celda.CeldaX, Celda.CeldaY);
	// Moved, not copied: a cell's axes are thousands of points.
	const auto Guardados = std::make_shared<const std::vector<EjeVia>>(std::move(Propios));
	const std::vector<EjeVia>& Ejes = *Guardados;
	EjesPorCelda.Add(Clave, Guardados);
	std::vector<PlantaColocada> Propias;
	if (!Plantas)
	{
		const int64 X0 = Celda.CeldaX * 1000000, Y0 = Celda.CeldaY * 1000000;
		Propias = plantas_de_celda(Celda, SemillaDePlantas,
		                           ClarosEnRectangulo(Origen, RadioDeClaroDeCelda, X0, Y0, X0 + 1000000, Y0 + 1000000), Ejes);
		Plantas = &Propias;
	}

	FMulvoCeldaVegetal Registro;
	Registro.CeldaX = Celda.CeldaX;
	Registro.CeldaY = Celda.CeldaY;
	Registro.Nivel = Celda.Nivel;
	// Plants a worker sifted already are not asked again here: a cell's worth of squares is tens of thousands.
	const bool bCribadas = Cribadas != SinCribar;
	Registro.CribadaPor = bCribadas ? Cribadas : Instalaciones;
	// What the player felled or mined stays gone; shrubs and ground cover grow back.
	const auto Talada = [this, &Origen](const PlantaColocada& P) {
		return P.Tipo != 2 && P.Tipo != 4 && !TalasHechas.IsEmpty() && TalasHechas.Contains(hash_de_celda(Origen.XMm + P.X, Origen.YMm + P.Y));
	};
	// Grouped ahead: moved in whole, unless a plant in them was felled meanwhile (then grouped here, without it).
	bool bAgrupadas = Agrupadas && bCribadas && Plantas != &Propias;
	if (bAgrupadas && !TalasHechas.IsEmpty())
		for (const PlantaColocada& P : *Plantas)
			if (Talada(P))
			{
				bAgrupadas = false;
				break;
			}
	if (bAgrupadas)
	{
		Registro.GruposPendientes = std::move(Agrupadas->Grupos);
		Registro.TransformadasPendientes = std::move(Agrupadas->Transformadas);
	}
	else
	{
		TMap<int32, int32> IndiceDeGrupo;
		const std::vector<bool> Excluidas = bCribadas ? std::vector<bool>(Plantas->size(), false) : ExcluidasDe(*Plantas, Origen.XMm, Origen.YMm);
		for (size_t N = 0; N < Plantas->size(); ++N)
		{
			const PlantaColocada& P = (*Plantas)[N];
			if (!Excluidas[N] && !Talada(P)) anadir_a_su_grupo(IndiceDeGrupo, Registro.GruposPendientes, Registro.TransformadasPendientes, P);
		}
	}
	FMulvoCeldaVegetal& R = Celdas.Add(Clave, std::move(Registro));
	if (R.Nivel != 0 || R.CeldaX != CeldaDelJugador.X || R.CeldaY != CeldaDelJugador.Y) Pendientes.Add(Clave);
	else
		while (!R.GruposPendientes.IsEmpty()) PasoDeTrabajo(R);
	if (ColisionDeseada(R)) MuestraDelJugador.X = VentanaDeHierbaX = INT64_MAX; // the next step rebuilds the ground cover
	MilisegundosDeCarga += MilisegundosDesde(Inicio);
	return R.CribadaPor == Instalaciones;
}

bool AMulvoVegetacion::CeldaCribada(int64 X, int64 Y) const
{
	const FMulvoCeldaVegetal* R = Celdas.Find(clave_de_celda_xy(X, Y));
	return R && R->CribadaPor == Instalaciones;
}

void AMulvoVegetacion::MarcarCribada(int64 X, int64 Y, uint64 Instalacion)
{
	if (FMulvoCeldaVegetal* R = Celdas.Find(clave_de_celda_xy(X, Y))) R->CribadaPor = Instalacion;
}

void AMulvoVegetacion::PasoDeTrabajo(FMulvoCeldaVegetal& R)
{
	if (R.GruposPendientes.IsEmpty()) return;
	const int32 Grupo = R.GruposPendientes.Pop();
	TArray<FTransform> Transformadas = R.TransformadasPendientes.Pop();
	const uint8 Tipo = uint8(Grupo >> 16), Variante = uint8(Grupo >> 8), Zona = uint8(Grupo);
	if (UStaticMesh* Generada = MallaDeVegetalGenerada(Tipo, Variante))
	{
		float EscalaReal = 1.f;
		UStaticMesh* Real = MallaRealDeVegetal(Tipo, Variante, EscalaReal);
		const FCulling Corte = DistanciasDeCorte(Tipo, R.Nivel);
		const bool bSombra = ProyectaSombra(Tipo, R.Nivel);
		const bool bSolido = Tipo <= 1 || Tipo == 3;

		UHierarchicalInstancedStaticMeshComponent* A = NuevoComponente();
		A->SetStaticMesh(Generada);
		A->SetMaterial(0, MaterialDeVegetal(Tipo, 0, Zona, Variante));
		A->SetMaterial(1, MaterialDeVegetal(Tipo, 1, Zona, Variante));
		A->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		A->SetCollisionProfileName("BlockAll");
		A->SetCastShadow(bSombra);
		A->bAffectDistanceFieldLighting = false;
		A->SetCanEverAffectNavigation(false);
		A->SetCullDistances(Corte.Inicio, Corte.Fin);
		A->Detalle = UInstancedStaticMeshComponent::EDetalle::Plantas;
		A->ComponentTags.Add(FName(bSolido ? "Solido" : "Blando"));
		A->SetupAttachment(RootComponent);
		if (Real)
		{
			// The real mesh is seen; the hidden generated one carries the collision.
			A->SetHiddenInGame(true, true);
			A->SetCastShadow(false);
		}
		A->RegisterComponent();
		A->AddInstances(Transformadas, false, true);
		R.Componentes.Add(A);
		FVegetalDeComponente& Vegetal = ComponenteAVegetal.Add(TWeakObjectPtr<UPrimitiveComponent>(A), FVegetalDeComponente{Tipo, {}});

		if (Real)
		{
			UHierarchicalInstancedStaticMeshComponent* B = NuevoComponente();
			B->SetStaticMesh(Real);
			B->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			B->SetCastShadow(bSombra);
			B->bAffectDistanceFieldLighting = false;
			B->SetCanEverAffectNavigation(false);
			B->SetCullDistances(Corte.Inicio, Corte.Fin);
			B->Detalle = UInstancedStaticMeshComponent::EDetalle::Plantas;
			B->ComponentTags.Add(FName("Blando"));
			B->SetupAttachment(RootComponent);
			B->RegisterComponent();
			const FBox Caja = Real->GetBoundingBox();
			const double AltoReal = Caja.IsValid ? Caja.Max.Z - Caja.Min.Z : 0.0;
			for (FTransform& T : Transformadas)
			{
				T.Scale3D = T.Scale3D * double(EscalaReal);
				// Rocks sink a fifth of their height so they sit in the ground.
				if (Tipo == 3) T.Translation.Z -= T.Scale3D.Z * AltoReal * 0.2;
			}
			B->AddInstances(Transformadas, false, true);
			R.Componentes.Add(B);
			Vegetal.Companeros.Add(B);
		}
	}
	// Laid out on a worker: freed on one.
	LiberarEnUnTrabajador(std::move(Transformadas));
	if (R.GruposPendientes.IsEmpty()) PonerColision(R, ColisionDeseada(R));
}

void AMulvoVegetacion::ProcesarPendientes(double PresupuestoMs)
{
	if (Pendientes.IsEmpty()) return;
	const uint64 Inicio = FPlatformTime::Cycles64();
	// The player's own cell first, whatever it costs.
	for (uint64 Clave : Pendientes)
		if (FMulvoCeldaVegetal* R = Celdas.Find(Clave); R && R->Nivel == 0 && R->CeldaX == CeldaDelJugador.X && R->CeldaY == CeldaDelJugador.Y)
			while (!R->GruposPendientes.IsEmpty()) PasoDeTrabajo(*R);
	// Then in queue order; the first step of the pass is always made.
	int32 Terminadas = 0;
	bool bPrimero = true, bAgotado = false;
	for (uint64 Clave : Pendientes)
	{
		FMulvoCeldaVegetal* R = Celdas.Find(Clave);
		while (R && !R->GruposPendientes.IsEmpty())
		{
			if (!bPrimero && MilisegundosDesde(Inicio) >= PresupuestoMs)
			{
				bAgotado = true;
				break;
			}
			bPrimero = false;
			PasoDeTrabajo(*R);
		}
		if (bAgotado) break;
		++Terminadas;
	}
	Pendientes.RemoveAt(0, Terminadas);
	MilisegundosDeCarga += MilisegundosDesde(Inicio);
}

void AMulvoVegetacion::PonerColision(FMulvoCeldaVegetal& R, bool bActiva)
{
	R.ConColision = bActiva;
	static const FName Solido("Solido");
	for (UHierarchicalInstancedStaticMeshComponent* C : R.Componentes)
		C->SetCollisionEnabled(bActiva && C->ComponentHasTag(Solido) ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision);
}

void AMulvoVegetacion::OlvidarComponente(UHierarchicalInstancedStaticMeshComponent* C)
{
	ComponenteAVegetal.Remove(TWeakObjectPtr<UPrimitiveComponent>(C));
}

void AMulvoVegetacion::OlvidarExclusionesDeCelda(int64 X, int64 Y)
{
	// The cell's plants lie 31.25 m past its corner; a boundary square shared with a
	// neighbour is simply asked again.
	const int64 Desde = div_piso(X * 1000000 + 31250, 5000), Hasta = div_piso((X + 1) * 1000000 + 31250, 5000);
	const int64 DesdeY = div_piso(Y * 1000000 + 31250, 5000), HastaY = div_piso((Y + 1) * 1000000 + 31250, 5000);
	for (auto It = CacheDeExclusion.lower_bound({int32(Desde), INT32_MIN}); It != CacheDeExclusion.end() && It->first.first <= Hasta;)
	{
		if (It->first.second >= DesdeY && It->first.second <= HastaY) It = CacheDeExclusion.erase(It);
		else ++It;
	}
}

void AMulvoVegetacion::QuitarCelda(const mulvo::escena::Celda& Celda)
{
	const uint64 Clave = clave_de_celda_xy(Celda.X, Celda.Y);
	for (auto It = CoberturaCercana.begin(); It != CoberturaCercana.end();)
	{
		if (CeldaDeMuestra(It->second.Sx) == Celda.X && CeldaDeMuestra(It->second.Sy) == Celda.Y) It = CoberturaCercana.erase(It);
		else ++It;
	}
	// A cell's road axes take a millisecond or more to free: that is done on a worker.
	if (const auto Ejes = EjesPorCelda.find(Clave); Ejes != EjesPorCelda.end())
	{
		UE::Tasks::Launch("SoltarEjesDeCelda", [Soltar = std::move(Ejes->second)]() mutable { Soltar.reset(); });
		EjesPorCelda.erase(Ejes);
	}
	Pendientes.Remove(Clave);
	if (FMulvoCeldaVegetal* R = Celdas.Find(Clave))
	{
		for (UHierarchicalInstancedStaticMeshComponent* C : R->Componentes)
		{
			OlvidarComponente(C);
			C->DestroyComponent(false);
		}
		// The plants still to place were laid out on a worker: freed on one.
		if (!R->TransformadasPendientes.IsEmpty()) LiberarEnUnTrabajador(std::move(R->TransformadasPendientes));
		Celdas.Remove(Clave);
	}
	OlvidarExclusionesDeCelda(Celda.X, Celda.Y);
}

void AMulvoVegetacion::VaciarTodo() { VaciarCeldas(); }

void AMulvoVegetacion::VaciarCeldas()
{
	// Every cell at once, as cell by cell did: the components go in the same order (the engine
	// hands their object slots out again in it), the nearby cover of every loaded cell goes in one
	// pass, and the rest of the cells' memory (plants still to place, road axes, the exclusion
	// cache) is freed on a worker.
	std::set<std::pair<int64, int64>> Cargadas;
	TArray<UActorComponent*> Destruir;
	for (auto& [Clave, R] : Celdas)
	{
		Cargadas.insert({R.CeldaX, R.CeldaY});
		for (UHierarchicalInstancedStaticMeshComponent* C : R.Componentes) Destruir.Add(C);
		R.Componentes.Reset();
	}
	for (auto It = CoberturaCercana.begin(); It != CoberturaCercana.end();)
	{
		if (Cargadas.count({CeldaDeMuestra(It->second.Sx), CeldaDeMuestra(It->second.Sy)})) It = CoberturaCercana.erase(It);
		else ++It;
	}
	for (UHierarchicalInstancedStaticMeshComponent* C : Hierba) Destruir.Add(C);
	Hierba.Reset();
	UActorComponent::DestroyComponents(Destruir);
	struct FSoltar
	{
		TMap<uint64, FMulvoCeldaVegetal> Celdas;
		TMap<uint64, std::shared_ptr<const std::vector<mulvo::escena::EjeVia>>> Ejes;
		TMap<std::pair<int32, int32>, bool> Exclusiones;
	};
	auto Viejo = std::make_shared<FSoltar>(FSoltar{std::move(Celdas), std::move(EjesPorCelda), std::move(CacheDeExclusion)});
	Celdas = TMap<uint64, FMulvoCeldaVegetal>();
	EjesPorCelda = TMap<uint64, std::shared_ptr<const std::vector<mulvo::escena::EjeVia>>>();
	CacheDeExclusion = TMap<std::pair<int32, int32>, bool>();
	UE::Tasks::Launch("SoltarVegetacion", [Viejo = std::move(Viejo)]() mutable { Viejo.reset(); });
	Pendientes.Reset();
	ComponenteAVegetal.Empty();
	InstanciasCercanas = 0;
	MuestraDelJugador.X = MuestraDelJugador.Y = INT64_MAX;
	VentanaDeHierbaX = VentanaDeHierbaY = INT64_MAX;
}

void AMulvoVegetacion::Iniciar(int64 X, int64 Y, int64 Z, int64 RadioDeCelda, int64 RadioCercano)
{
	const mulvo::GlobalCoord Punto{X, Y, Z};
	if (!(Punto == OrigenDeEscena) || RadioDeCelda != RadioDeClaroDeCelda || RadioCercano != RadioDeClaroCercano)
	{
		CoberturaCercana.Empty();
		CoberturaEnCurso.Empty();
	}
	OrigenDeEscena = Punto;
	RadioDeClaroDeCelda = RadioDeCelda;
	RadioDeClaroCercano = RadioCercano;
}

void AMulvoVegetacion::PonerPredicadoDeExclusion(FPredicado Predicado)
{
	PredicadoDeExclusion = std::move(Predicado);
	CacheDeExclusion.Empty();
	++Instalaciones;
	// The ground cover is placed again under the new test.
	CoberturaCercana.Empty();
	CoberturaEnCurso.Empty();
	MuestraDelJugador.X = VentanaDeHierbaX = INT64_MAX;
}

namespace
{
	// The 5 m square a global point lies on, and the point the test is asked at: its centre.
	std::pair<int32, int32> cuadro_de(int64 Gx, int64 Gy) { return {int32(div_piso(Gx, 5000)), int32(div_piso(Gy, 5000))}; }
	bool excluido_en_cuadro(const AMulvoVegetacion::FPredicado& P, std::pair<int32, int32> Cuadro)
	{
		const int64 Cx = int64(Cuadro.first) * 5000 + 2500, Cy = int64(Cuadro.second) * 5000 + 2500;
		return P(Cx, Cy);
	}

	// Excluido(Gx, Gy) for each plant, each square's answer read once: a batch of plants stands on few squares.
	template <typename FExcluido>
	std::vector<bool> excluidas_por_cuadros(const std::vector<PlantaColocada>& Plantas, int64 Ox, int64 Oy, FExcluido&& Excluido)
	{
		std::vector<bool> R(Plantas.size(), false);
		if (Plantas.empty()) return R;
		int64 X0 = INT64_MAX, Y0 = INT64_MAX, X1 = INT64_MIN, Y1 = INT64_MIN;
		for (const PlantaColocada& P : Plantas)
		{
			const int64 Qx = div_piso(Ox + P.X, 5000), Qy = div_piso(Oy + P.Y, 5000);
			X0 = std::min(X0, Qx), Y0 = std::min(Y0, Qy), X1 = std::max(X1, Qx), Y1 = std::max(Y1, Qy);
		}
		const int64 Ancho = X1 - X0 + 1, Alto = Y1 - Y0 + 1;
		if (Ancho * Alto > (int64(1) << 22))
		{
			for (size_t I = 0; I < Plantas.size(); ++I) R[I] = Excluido(Ox + Plantas[I].X, Oy + Plantas[I].Y);
			return R;
		}
		// 0 not read yet, 1 kept, 2 excluded.
		std::vector<uint8> Cuadros(size_t(Ancho * Alto), 0);
		for (size_t I = 0; I < Plantas.size(); ++I)
		{
			const int64 Gx = Ox + Plantas[I].X, Gy = Oy + Plantas[I].Y;
			uint8& C = Cuadros[size_t((div_piso(Gy, 5000) - Y0) * Ancho + (div_piso(Gx, 5000) - X0))];
			if (C == 0) C = Excluido(Gx, Gy) ? 2 : 1;
			R[I] = C == 2;
		}
		return R;
	}
}

bool AMulvoVegetacion::Excluido(int64 Gx, int64 Gy)
{
	if (!PredicadoDeExclusion) return false;
	const std::pair<int32, int32> Cuadro = cuadro_de(Gx, Gy);
	if (const bool* Visto = CacheDeExclusion.Find(Cuadro)) return *Visto;
	return CacheDeExclusion.Add(Cuadro, excluido_en_cuadro(PredicadoDeExclusion, Cuadro));
}

std::vector<bool> AMulvoVegetacion::ExcluidasDe(const std::vector<PlantaColocada>& Plantas, int64 Ox, int64 Oy)
{
	if (!PredicadoDeExclusion) return std::vector<bool>(Plantas.size(), false);
	return excluidas_por_cuadros(Plantas, Ox, Oy, [this](int64 Gx, int64 Gy) { return Excluido(Gx, Gy); });
}

size_t AMulvoVegetacion::FExclusionDeTrabajo::Cribar(std::vector<PlantaColocada>& Plantas, int64 Ox, int64 Oy) const
{
	if (!Predicado) return 0;
	const std::vector<bool> Fuera = excluidas_por_cuadros(Plantas, Ox, Oy, [this](int64 Gx, int64 Gy) { return excluido_en_cuadro(Predicado, cuadro_de(Gx, Gy)); });
	size_t Quedan = 0;
	for (size_t I = 0; I < Plantas.size(); ++I)
		if (!Fuera[I]) Plantas[Quedan++] = Plantas[I];
	const size_t Quitadas = Plantas.size() - Quedan;
	Plantas.resize(Quedan);
	return Quitadas;
}

void AMulvoVegetacion::QuitarInstancia(UPrimitiveComponent* Componente, int32 Indice)
{
	const FVegetalDeComponente* Vegetal = Componente ? ComponenteAVegetal.Find(TWeakObjectPtr<UPrimitiveComponent>(Componente)) : nullptr;
	UInstancedStaticMeshComponent* Inst = Cast<UInstancedStaticMeshComponent>(Componente);
	if (!Vegetal || !Inst || Indice < 0 || Indice >= Inst->GetInstanceCount()) return;
	const TArray<UHierarchicalInstancedStaticMeshComponent*> Companeros = Vegetal->Companeros;
	for (UHierarchicalInstancedStaticMeshComponent* C : Companeros)
		if (C && C != Componente && Indice < C->GetInstanceCount()) C->RemoveInstance(Indice);
	Inst->RemoveInstance(Indice);
}

bool AMulvoVegetacion::QuitarPlanta(uint64 Id, const FVector& Posicion, const FMulvoGlobalCoord& Origen, UPrimitiveComponent* Componente, int32 Indice)
{
	// Where the plant was found, when that cell has not been planted again meanwhile.
	if (const VegetalEnPunto Alli = InstanciaEnPunto(Componente, Indice, Origen); Alli.bEncontrado && Alli.Id == Id)
	{
		QuitarInstancia(Componente, Indice);
		return true;
	}
	// Otherwise wherever it stands now: only instances within a metre of the place are looked at closely.
	for (const auto& Par : ComponenteAVegetal)
	{
		UInstancedStaticMeshComponent* Inst = Cast<UInstancedStaticMeshComponent>(Par.first.Get());
		if (!Inst) continue;
		const FVector Local = Inst->GetComponentTransform().InverseTransformPosition(Posicion);
		for (int32 I = 0; I < Inst->GetInstanceCount(); ++I)
		{
			FTransform T;
			if (!Inst->GetInstanceTransform(I, T, false)) continue;
			const double Dx = T.Translation.X - Local.X, Dy = T.Translation.Y - Local.Y;
			if (Dx * Dx + Dy * Dy > 100.0 * 100.0) continue;
			if (InstanciaEnPunto(Inst, I, Origen).Id != Id) continue;
			QuitarInstancia(Inst, I);
			return true;
		}
	}
	return false;
}

VegetalEnPunto AMulvoVegetacion::InstanciaEnPunto(const UPrimitiveComponent* Componente, int32 Indice, const FMulvoGlobalCoord& Origen) const
{
	VegetalEnPunto V;
	const FVegetalDeComponente* Vegetal = Componente ? ComponenteAVegetal.Find(TWeakObjectPtr<UPrimitiveComponent>(Componente)) : nullptr;
	const UInstancedStaticMeshComponent* Inst = Cast<UInstancedStaticMeshComponent>(Componente);
	if (!Vegetal || !Inst || Indice < 0 || Indice >= Inst->GetInstanceCount()) return V;
	FTransform Local, Mundo;
	if (!Inst->GetInstanceTransform(Indice, Local, false) || !Inst->GetInstanceTransform(Indice, Mundo, true)) return V;
	V.bEncontrado = true;
	V.Tipo = Vegetal->Tipo;
	V.Posicion = Mundo.Translation;
	V.EscalaPorMil = int32(std::lround(Local.Scale3D.X * 1000.0));
	V.Id = hash_de_celda(int64(std::floor(Local.Translation.X * 10.0 + 0.5)) + Origen.XMm,
	                     int64(std::floor(Local.Translation.Y * 10.0 + 0.5)) + Origen.YMm);
	return V;
}

namespace
{
	std::vector<mulvo::escena::Claro> ClarosEnRectanguloDe(const std::vector<mulvo::escena::Claro>& Claros, const mulvo::GlobalCoord& Escena,
		const FMulvoGlobalCoord& O, int64 Extra, int64 X0, int64 Y0, int64 X1, int64 Y1)
	{
		std::vector<mulvo::escena::Claro> R;
		if (Extra > 0) R.push_back({Escena.X - O.XMm, Escena.Y - O.YMm, Extra});
		for (const mulvo::escena::Claro& D : Claros)
		{
			if (D.X + D.Radio < X0 || X1 < D.X - D.Radio || D.Y + D.Radio < Y0 || Y1 < D.Y - D.Radio) continue;
			R.push_back({D.X - O.XMm, D.Y - O.YMm, D.Radio});
		}
		return R;
	}
}

std::vector<AMulvoVegetacion::FClaro> AMulvoVegetacion::ClarosEnRectangulo(const FMulvoGlobalCoord& O, int64 Extra, int64 X0, int64 Y0, int64 X1,
                                                                          int64 Y1) const
{
	return ClarosEnRectanguloDe(*Claros, OrigenDeEscena, O, Extra, X0, Y0, X1, Y1);
}

std::function<std::vector<AMulvoVegetacion::FClaro>()> AMulvoVegetacion::ClarosDeCeldaDiferidos(const FMulvoGlobalCoord& O, int64 X, int64 Y) const
{
	return [Claros = Claros, Escena = OrigenDeEscena, Extra = RadioDeClaroDeCelda, O, X, Y]() {
		return ClarosEnRectanguloDe(*Claros, Escena, O, Extra, X * 1000000, Y * 1000000, (X + 1) * 1000000, (Y + 1) * 1000000);
	};
}

std::vector<AMulvoVegetacion::FClaro> AMulvoVegetacion::ClarosDeCelda(const FMulvoGlobalCoord& O, int64 X, int64 Y) const
{
	return ClarosEnRectangulo(O, RadioDeClaroDeCelda, X * 1000000, Y * 1000000, (X + 1) * 1000000, (Y + 1) * 1000000);
}

std::vector<std::pair<int32, int32>> AMulvoVegetacion::ActualizarClaros(std::vector<FClaro> Discos)
{
	TMap<std::pair<int32, int32>, uint64> Nuevas;
	for (const FClaro& D : Discos)
	{
		// The signature follows the centre: a radius that stays within the same cells changes nothing.
		const uint64 H = splitmix64(uint64(D.X) * 31u ^ uint64(D.Y));
		for (const int64 Dx : {-D.Radio, D.Radio})
			for (const int64 Dy : {-D.Radio, D.Radio})
			{
				uint64& Firma = Nuevas.FindOrAdd({int32(div_piso(D.X + Dx, 1000000)), int32(div_piso(D.Y + Dy, 1000000))});
				Firma += H;
			}
	}
	std::vector<std::pair<int32, int32>> Cambiadas;
	for (const auto& [Celda, Firma] : Nuevas)
		if (const uint64* Vieja = FirmasDeClaros.Find(Celda); !Vieja || *Vieja != Firma) Cambiadas.push_back(Celda);
	for (const auto& [Celda, Firma] : FirmasDeClaros)
		if (!Nuevas.Contains(Celda)) Cambiadas.push_back(Celda);
	FirmasDeClaros = std::move(Nuevas);
	Claros = std::make_shared<const std::vector<FClaro>>(std::move(Discos));
	if (!Cambiadas.empty())
	{
		CoberturaCercana.Empty();
		CoberturaEnCurso.Empty();
	}
	return Cambiadas;
}

namespace
{
	// Inside the square of the scene's own cell clearing (R > 0) or of some town's disc.
	bool en_claro(const std::vector<mulvo::escena::Claro>& Discos, int64 R, const mulvo::GlobalCoord& O, int64 X, int64 Y)
	{
		if (R > 0 && std::llabs(X - O.X) < R && std::llabs(Y - O.Y) < R) return true;
		for (const mulvo::escena::Claro& D : Discos)
			if (std::llabs(X - D.X) < D.Radio && std::llabs(Y - D.Y) < D.Radio) return true;
		return false;
	}
}

bool AMulvoVegetacion::EnClaro(int64 X, int64 Y) const { return en_claro(*Claros, RadioDeClaroDeCelda, OrigenDeEscena, X, Y); }

std::function<bool(int64, int64)> AMulvoVegetacion::PruebaDeClaro() const
{
	return [Discos = Claros, R = RadioDeClaroDeCelda, O = OrigenDeEscena](int64 X, int64 Y) { return en_claro(*Discos, R, O, X, Y); };
}

void AMulvoVegetacion::PonerSitios(const std::vector<EjeVia>& Ejes)
{
	if (Ejes.size() == EjesDelPueblo->size()) return;
	EjesDelPueblo = std::make_shared<const std::vector<EjeVia>>(Ejes);
	CoberturaCercana.Empty();
	CoberturaEnCurso.Empty();
	MuestraDelJugador.X = VentanaDeHierbaX = INT64_MAX;
}

void AMulvoVegetacion::ActualizarCerca(const FMulvoGlobalCoord& Origen, const AMulvoTerrenoActor* Terreno)
{
	if (!Terreno) return;
	++PasosDeCobertura;
	const mulvo::GlobalCoord O = mulvo::escena::como_global(Origen);
	if (!(O == OrigenDeCobertura))
	{
		CoberturaCercana.Empty();
		// Placed under the old origin: of no use under the new one.
		CoberturaEnCurso.Empty();
		OrigenDeCobertura = O;
	}
	const int64 V = MuestraDelJugador.X, W = MuestraDelJugador.Y;
	// The cache keeps a 9 x 9 window around the player; what is in flight outside it is dropped once done.
	for (auto It = CoberturaCercana.begin(); It != CoberturaCercana.end();)
	{
		if (MasDe(It->second.Sx, V, 4) || MasDe(It->second.Sy, W, 4)) It = CoberturaCercana.erase(It);
		else ++It;
	}
	for (auto It = CoberturaEnCurso.begin(); It != CoberturaEnCurso.end();)
	{
		if ((MasDe(It->second.Sx, V, 4) || MasDe(It->second.Sy, W, 4)) && It->second.Tarea.IsCompleted()) It = CoberturaEnCurso.erase(It);
		else ++It;
	}
	auto Recorrer = [&](auto&& Muestra) {
		for (int64 Dx = -3; Dx <= 3; ++Dx)
			for (int64 Dy = -3; Dy <= 3; ++Dy)
			{
				const int64 Sx = sum_w(V, Dx), Sy = sum_w(W, Dy);
				const int64 Cx = CeldaDeMuestra(Sx), Cy = CeldaDeMuestra(Sy);
				const AMulvoTerrenoActor::FResidente* Suelo = Terreno->BuscarResidente(clave_de_celda_xy(Cx, Cy));
				if (!Suelo || Suelo->Celda->Nivel != 0) continue;
				Muestra(Sx, Sy, Cx, Cy, Suelo);
			}
	};
	// A sample's plants are pure work over the ground, the roads and the clearings it reads: each
	// missing one is placed on a worker from its own copy of them, and goes in on a later step once
	// placed. In a fixed-step run the workers finish before the next frame, so that is the next step.
	bool bDiscos = false;
	std::shared_ptr<const std::vector<FClaro>> Cercanos;
	// One task places the step's missing samples in turn: launching is a cost of this thread too.
	struct FMuestraPorColocar
	{
		std::shared_ptr<const MallaCelda> Celda;
		int64 Sx = 0, Sy = 0;
		std::shared_ptr<const std::vector<EjeVia>> DeLaCelda;
		std::shared_ptr<std::vector<PlantaColocada>> Plantas;
		std::shared_ptr<std::vector<FTransform>> Transformadas;
	};
	std::vector<FMuestraPorColocar> PorColocar;
	std::vector<uint64> ClavesPorColocar;
	Recorrer([&](int64 Sx, int64 Sy, int64 Cx, int64 Cy, const AMulvoTerrenoActor::FResidente* Suelo) {
		const uint64 K = clave_de_celda_xy(Sx, Sy);
		const FEntradaDeCobertura* E = CoberturaCercana.Find(K);
		if (E && E->GeneracionDelSuelo == Suelo->Generacion) return;
		if (const FCoberturaEnCurso* Curso = CoberturaEnCurso.Find(K); Curso && Curso->GeneracionDelSuelo == Suelo->Generacion) return;
		if (!bDiscos)
		{
			const int64 Px = mul_w(V, 15625), Py = mul_w(W, 15625);
			Cercanos = std::make_shared<const std::vector<FClaro>>(
				ClarosEnRectangulo(Origen, RadioDeClaroCercano, Px - 62500, Py - 62500, Px + 62500, Py + 62500));
			bDiscos = true;
		}
		const std::shared_ptr<const std::vector<EjeVia>>* DeCelda = EjesPorCelda.Find(clave_de_celda_xy(Cx, Cy));
		FCoberturaEnCurso Curso;
		Curso.Plantas = std::make_shared<std::vector<PlantaColocada>>();
		Curso.Transformadas = std::make_shared<std::vector<FTransform>>();
		Curso.Sx = Sx;
		Curso.Sy = Sy;
		Curso.GeneracionDelSuelo = Suelo->Generacion;
		Curso.Paso = PasosDeCobertura;
		PorColocar.push_back({Suelo->Celda, Sx, Sy, DeCelda ? *DeCelda : nullptr, Curso.Plantas, Curso.Transformadas});
		ClavesPorColocar.push_back(K);
		CoberturaEnCurso.Add(K, std::move(Curso));
	});
	MULVO_CONTAR_ETAPA("vegetacion.cerca", int64(PorColocar.size()));
	if (!PorColocar.empty())
	{
		const uint64 Semilla = SemillaDePlantas;
		// The plants on worked fields are taken out there too, with the task's own copy of the test.
		const UE::Tasks::FTask Tarea = UE::Tasks::Launch("CoberturaCercana", [Muestras = std::move(PorColocar), O, Semilla, Cercanos, DelPueblo = EjesDelPueblo,
		                                                                      Criba = ExclusionParaTrabajo()]() {
			for (const FMuestraPorColocar& M : Muestras)
			{
				// The cell's axes, then the home town's.
				std::vector<EjeVia> Ejes;
				if (M.DeLaCelda) Ejes = *M.DeLaCelda;
				Ejes.insert(Ejes.end(), DelPueblo->begin(), DelPueblo->end());
				// Of those, the ones within reach of the sample's square (half its diagonal from its centre).
				const double Cx = double(15625 * M.Sx - O.X) + 7812.5, Cy = double(15625 * M.Sy - O.Y) + 7812.5;
				*M.Plantas = plantas_de_muestra(*M.Celda, O, M.Sx, M.Sy, Semilla, *Cercanos, ejes_para_plantas(Ejes, Cx, Cy, 11049.0));
				Criba.Cribar(*M.Plantas, O.X, O.Y);
				M.Transformadas->reserve(M.Plantas->size());
				for (const PlantaColocada& P : *M.Plantas) M.Transformadas->push_back(transformada_de_instancia(P));
			}
		});
		for (uint64 K : ClavesPorColocar) CoberturaEnCurso.Find(K)->Tarea = Tarea;
	}
	// The placed samples go in, in the window's order, a fixed number a step: each is a few
	// thousand plants, sifted already by the installed exclusion test (a new test drops what is under way).
	bool bNuevas = false;
	int32 Faltan = 0, Tomadas = 0;
	Recorrer([&](int64 Sx, int64 Sy, int64, int64, const AMulvoTerrenoActor::FResidente* Suelo) {
		const uint64 K = clave_de_celda_xy(Sx, Sy);
		FCoberturaEnCurso* Curso = CoberturaEnCurso.Find(K);
		if (!Curso || Curso->Paso == PasosDeCobertura || !Curso->Tarea.IsCompleted() || Tomadas >= MuestrasDeCoberturaPorPaso)
		{
			if (Curso) ++Faltan;
			return;
		}
		if (Curso->GeneracionDelSuelo == Suelo->Generacion)
		{
			FEntradaDeCobertura Nueva;
			Nueva.Sx = Sx;
			Nueva.Sy = Sy;
			Nueva.GeneracionDelSuelo = Suelo->Generacion;
			for (size_t N = 0; N < Curso->Plantas->size(); ++N)
			{
				const PlantaColocada& P = (*Curso->Plantas)[N];
				Nueva.Variantes[std::min<int>(P.Variante, 2)].Add((*Curso->Transformadas)[N]);
				Nueva.Clima = P.Clima;
				++Nueva.Cuenta;
			}
			CoberturaCercana.Add(K, std::move(Nueva));
			bNuevas = true;
			++Tomadas;
		}
		CoberturaEnCurso.Remove(K);
	});
	// The grass shown changes whole, once every sample of the new window is there: until then the
	// last window stays, a step behind the player, rather than showing holes.
	const bool bMovida = V != VentanaDeHierbaX || W != VentanaDeHierbaY;
	// The quality level's share of the tufts: a new one lays the window again.
	const float Densidad = DensidadDeLaHierba();
	if (Faltan > 0 || (!bNuevas && !bMovida && Hierba.Num() == 3 && Densidad == DensidadDeHierba)) return;
	VentanaDeHierbaX = V;
	VentanaDeHierbaY = W;
	DensidadDeHierba = Densidad;
	MULVO_ETAPA("vegetacion.cerca.instancias");
	TArray<FTransform> Juntas[3];
	uint8 Clima = 9;
	int32 Cuenta = 0;
	Recorrer([&](int64 Sx, int64 Sy, int64, int64, const AMulvoTerrenoActor::FResidente* Suelo) {
		const FEntradaDeCobertura* E = CoberturaCercana.Find(clave_de_celda_xy(Sx, Sy));
		if (!E || E->GeneracionDelSuelo != Suelo->Generacion) return;
		for (int I = 0; I < 3; ++I)
			if (Densidad >= 1.f) Juntas[I].Append(E->Variantes[I]);
			else
				for (const FTransform& T : E->Variantes[I])
					if (tomar_mata(T.Translation.X, T.Translation.Y, Densidad)) Juntas[I].Add(T);
		if (E->Cuenta > 0) Clima = E->Clima;
		Cuenta += E->Cuenta;
	});
	if (Hierba.Num() != 3)
	{
		for (UHierarchicalInstancedStaticMeshComponent* C : Hierba) C->DestroyComponent(false);
		Hierba.Reset();
		for (int32 I = 0; I < 3; ++I)
		{
			UHierarchicalInstancedStaticMeshComponent* C = NuevoComponente();
			C->SetStaticMesh(MallaDeVegetalGenerada(4, I));
			C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			C->SetCastShadow(false);
			C->bAffectDistanceFieldLighting = false;
			C->SetCanEverAffectNavigation(false);
			C->SetCullDistances(5000, 7000);
			C->Detalle = UInstancedStaticMeshComponent::EDetalle::Hierba;
			C->SetupAttachment(RootComponent);
			C->RegisterComponent();
			Hierba.Add(C);
		}
	}
	for (int32 I = 0; I < 3; ++I)
	{
		Hierba[I]->SetMaterial(0, MaterialDeVegetal(4, 0, Clima, I));
		Hierba[I]->SetMaterial(1, MaterialDeVegetal(4, 1, Clima, I));
		Hierba[I]->ClearInstances();
		Hierba[I]->AddInstances(Juntas[I], false, true);
	}
	InstanciasCercanas = Cuenta;
}

void AMulvoVegetacion::SeguirAlJugador(const FMulvoGlobalCoord& Jugador, const FMulvoGlobalCoord& Origen, const AMulvoTerrenoActor* Terreno)
{
	const int64 Cx = div_piso(Jugador.XMm - 31250, 1000000), Cy = div_piso(Jugador.YMm - 31250, 1000000);
	if (Cx != CeldaDelJugador.X || Cy != CeldaDelJugador.Y)
	{
		CeldaDelJugador.X = Cx;
		CeldaDelJugador.Y = Cy;
		for (auto& [Clave, R] : Celdas)
			if (R.GruposPendientes.IsEmpty() && ColisionDeseada(R) != R.ConColision) PonerColision(R, ColisionDeseada(R));
	}
	{
		MULVO_ETAPA("vegetacion.pendientes");
		ProcesarPendientes(6.0);
	}
	MULVO_ETAPA("vegetacion.cerca");
	const int64 Sx = div_piso(Jugador.XMm, 15625), Sy = div_piso(Jugador.YMm, 15625);
	// While samples are being placed the window is looked at every step, to take them in; and when the
	// quality level changed the share of the tufts.
	if (Sx == MuestraDelJugador.X && Sy == MuestraDelJugador.Y && CoberturaEnCurso.IsEmpty() && DensidadDeLaHierba() == DensidadDeHierba) return;
	MuestraDelJugador.X = Sx;
	MuestraDelJugador.Y = Sy;
	ActualizarCerca(Origen, Terreno);
}
