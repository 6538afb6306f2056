/*
 * Holds the loaded ground cells of the world and shows them as procedural meshes with collision.
 * CargarCelda puts a coarse cell in a numbered section of the shared Malla and gives a fine one
 * its own component; QuitarCelda and VaciarCeldas undo this and hand the heavy memory to workers.
 * Residentes, Finas and SeccionesLejanas share one key per cell and must change together, along
 * with the sample and triangle totals. One material, made on first use, serves all cells and
 * follows the weather kept in Cielo.
 */
#include "Terreno/MulvoTerrenoActor.h"

#include "Celdas/celdas_deseadas.h"
#include "Consola/MulvoVariables.h"
#include "Objects/Activos.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Urbanismo/texturas_procedurales.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Texture.h"
#include "Geo/aritmetica.h"
#include "Platform/Tasks.h"
#include "Terreno/colores_del_suelo.h"
#include "Terreno/ruido.h"
#include "Terreno/suelo_de_celda.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_MULVO_CLASS(AMulvoTerrenoActor, "MulvoTerrenoActor")

using namespace mulvo::escena;

namespace
{
	// Wetness, and the cover of snow or standing water (snow where both are full).
	void poner_tiempo_del_suelo(UMaterialInstanceDynamic& M, int32 Mojado, int32 Nieve, int32 Charcos)
	{
		M.SetScalarParameterValue(FName("Humedad"), std::clamp(float(Mojado) * 0.001f, 0.f, 1.f));
		// Snow is full at 20000 and water at 3000. Snow 10000 gives 0.5 and water 1200 gives 0.4,
		// so the snow look is chosen with a cover of 0.5.
		const float S = std::clamp(float(Nieve) * 0.00005f, 0.f, 1.f), W = std::clamp(float(Charcos) / 3000.f, 0.f, 1.f);
		const bool bNieve = S >= W;
		M.SetScalarParameterValue(FName("Cubierta"), bNieve ? S : W);
		M.SetVectorParameterValue(FName("AlbedoCubierta"), bNieve ? FLinearColor(0.8f, 0.82f, 0.85f, 1.f) : FLinearColor(0.03f, 0.045f, 0.07f, 1.f));
		M.SetScalarParameterValue(FName("RugosidadCubierta"), bNieve ? 0.5f : 0.05f);
	}

	// Negative coordinates go in as their 32-bit pattern, -1 as 4294967295. Every cell map here
	// must be searched with this key.
	uint64 ClaveDe(int64 X, int64 Y) { return clave_de_celda(static_cast<uint32>(X), static_cast<uint32>(Y)); }

	// Unit length kept exactly, tiny vectors replaced by the fallback.
	FVector Normalizada(const FVector& V, const FVector& SiNula)
	{
		const double L2 = V.SizeSquared();
		if (L2 == 1.0) return V;
		// The limit is on the squared length, so vectors shorter than 0.0001 take the fallback. A
		// NaN fails both tests and takes it too.
		if (L2 >= 1e-8) return V / std::sqrt(L2);
		return SiNula;
	}
}

AMulvoTerrenoActor::AMulvoTerrenoActor()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->SetCollisionProfileName("BlockAll");
	// The far cells share this component: a streamed change cooks on a worker (a full pass cooks it at once).
	Malla->bUseAsyncCooking = true;
	Malla->SetCastShadow(false);
	// Until the sky step hands over its state: a clear, dry, mild day.
	Cielo = EstadoDelCielo{0, 0, 0, 0, 0, 0, 50000, 0, 1000, 0, 0, 0, 150, false, false};
}

AMulvoTerrenoActor::~AMulvoTerrenoActor() = default;

UMaterialInterface* AMulvoTerrenoActor::CrearMaterialTerreno()
{
	if (!bMaterialIntentado)
	{
		// Set before loading, so a missing asset is tried and logged once; later calls return the
		// fallback material.
		bMaterialIntentado = true;
		UMaterialInterface* Maestro = CargarActivo<UMaterialInterface>("/Game/Materiales/M_Terreno.M_Terreno");
		if (!Maestro) UE_LOG(LogTemp, Warning, "Falta el material /Game/Materiales/M_Terreno.M_Terreno");
		if (Maestro) MaterialTerreno = UMaterialInstanceDynamic::Create(Maestro, this, FName("MaterialTerreno"));
		if (UMaterialInstanceDynamic* M = MaterialTerreno)
		{
			// The ground is only seen from above (its skirts are wound both ways).
			M->bDosCaras = false;
			M->SetScalarParameterValue(FName("OscurecimientoMojado"), 0.55f);
			DatosDeEscaneo Tierra;
			SuperficieReal* Hierba = superficie_real(10);
			// Both scans must be there, grass and earth, or the procedural textures serve for
			// both. The null test on Hierba comes before the block that reads through it.
			if (mulvo::consola::CVarTerrenoReal.GetValueOnGameThread() != 0 && texturas_reales_activas() && Hierba &&
			    escaneo_real_de_superficie(7, Tierra))
			{
				M->SetTextureParameterValue(FName("AlbedoDetalle"), Hierba->Albedo);
				M->SetTextureParameterValue(FName("AlbedoTierra"), Tierra.Albedo);
				M->SetTextureParameterValue(FName("NormalHierba"), Hierba->Normal);
				M->SetTextureParameterValue(FName("NormalTierra"), Tierra.Normal);
				M->SetScalarParameterValue(FName("MediaHierba"), Hierba->Escaneo->Luminancia);
				M->SetScalarParameterValue(FName("MediaTierra"), Tierra.Luminancia);
				M->SetScalarParameterValue(FName("FuerzaNormal"), 0.8f);
				M->SetScalarParameterValue(FName("MezclaColorReal"), 0.75f);
				M->SetScalarParameterValue(FName("Tiling"), 1.f / Hierba->Escaneo->Escala);
			}
			else
			{
				if (UTexture2D* T = textura_de_color_de_superficie(10)) M->SetTextureParameterValue(FName("AlbedoDetalle"), T);
				if (UTexture2D* T = textura_de_color_de_superficie(7)) M->SetTextureParameterValue(FName("AlbedoTierra"), T);
				M->SetScalarParameterValue(FName("MediaHierba"), luminancia_de_superficie(10));
				M->SetScalarParameterValue(FName("MediaTierra"), luminancia_de_superficie(7));
				M->SetScalarParameterValue(FName("Tiling"), 0.55f);
			}
			M->SetScalarParameterValue(FName("Specular"), 0.1f);
			// The weather may have arrived before the material existed; AplicarTiempo left it in
			// Cielo, and it takes effect here.
			poner_tiempo_del_suelo(*M, Cielo.Humedad, Cielo.Nieve, Cielo.Agua);
		}
		else
		{
			MaterialDeRespaldo = CargarActivo<UMaterialInterface>("/Engine/EngineDebugMaterials/VertexColorMaterial.VertexColorMaterial");
			if (!MaterialDeRespaldo) MaterialDeRespaldo = UMaterial::GetDefaultMaterial();
		}
	}
	if (MaterialTerreno) return MaterialTerreno;
	return MaterialDeRespaldo;
}

// Without a material the values are only stored, and CrearMaterialTerreno picks them up when the
// first section is built.
void AMulvoTerrenoActor::AplicarTiempo(const TiempoDelCielo& W)
{
	UltimoTiempo = W;
	Cielo.Humedad = W.Humedad;
	Cielo.Nieve = W.Nieve;
	Cielo.Agua = W.Agua;
	Cielo.Nubes = W.Nubes;
	Cielo.Visibilidad = W.Visibilidad;
	Cielo.Temperatura = W.Temperatura;
	if (MaterialTerreno) poner_tiempo_del_suelo(*MaterialTerreno, W.Humedad, W.Nieve, W.Agua);
}

// A ready section passed in Hecha is moved from, so the caller must not use its contents
// afterwards. With null the section is prepared here, on the calling thread.
void AMulvoTerrenoActor::ConstruirSeccion(UProceduralMeshComponent* Componente, int32 Seccion, const MallaCelda& Celda, FProcMeshSection* Hecha)
{
	if (!Componente) return;
	FProcMeshSection Propia;
	if (!Hecha)
	{
		PrepararSeccion(Celda, Propia);
		Hecha = &Propia;
	}
	Componente->CrearSeccion(Seccion, std::move(*Hecha));
	Componente->SetMaterial(Seccion, CrearMaterialTerreno());
}

// Works from the cell alone and touches no member of the actor, which lets a section be made ahead
// of time and passed to CargarCelda as Hecha.
void AMulvoTerrenoActor::PrepararSeccion(const MallaCelda& Celda, FProcMeshSection& S)
{
	const int32 N = int32(Celda.Muestras.size());
	S = FProcMeshSection();
	S.Posiciones.Reserve(N);
	S.Colores.Reserve(N);
	S.UV0.Reserve(N);
	S.UV1.Reserve(N);
	for (const MuestraDeTerreno& M : Celda.Muestras)
	{
		// Samples are in millimetres, positions in centimetres and UV0 in metres: an X of 62500
		// becomes 6250 here and 62.5 in UV0.
		S.Posiciones.Add(FVector(M.X * 0.1, M.Y * 0.1, M.Z * 0.1));
		const AspectoDeSuelo& Aspecto = aspecto_de_muestra(M);
		S.Colores.Add(FLinearColor(float(Aspecto.R), float(Aspecto.G), float(Aspecto.B), float(Aspecto.Rugosidad)));
		S.UV0.Add(FVector2D(M.X * 0.001, M.Y * 0.001));
		// The first value is the roughness lowered by 0.3, but never below the minimum of its
		// material.
		S.UV1.Add(FVector2D(std::max(rugosidad_minima(Aspecto.Material), Aspecto.Rugosidad - 0.3), Aspecto.Extra));
	}
	S.Indices.Reserve(int32(Celda.Indices.size()));
	// Clamped so that a huge index cannot turn negative in the cast.
	for (uint32_t I : Celda.Indices) S.Indices.Add(int32(std::min<uint32_t>(I, uint32_t(INT32_MAX))));

	// Face normals, unnormalised so larger faces weigh more, all turned upwards.
	TArray<FVector> Suma(N, FVector(0, 0, 0));
	// Testing T + 2 leaves out an incomplete triangle at the end of the list.
	for (size_t T = 0; T + 2 < Celda.Indices.size(); T += 3)
	{
		const uint32_t I0 = Celda.Indices[T], I1 = Celda.Indices[T + 1], I2 = Celda.Indices[T + 2];
		// Such an index would read outside Posiciones, so the face adds nothing to the normals.
		if (I0 >= uint32_t(N) || I1 >= uint32_t(N) || I2 >= uint32_t(N)) continue;
		const FVector& P0 = S.Posiciones[I0];
		FVector Cara = (S.Posiciones[I2] - P0).Cross(S.Posiciones[I1] - P0);
		// Corners (0,0,0), (1,0,0), (0,1,0) give a cross product of (0,0,-1), turned here to
		// (0,0,1). Skirts wound both ways thus add up instead of cancelling.
		if (!(Cara.Z >= 0.0)) Cara = -Cara;
		Suma[I0] += Cara;
		Suma[I1] += Cara;
		Suma[I2] += Cara;
	}
	S.Normales.Reserve(N);
	S.Tangentes.Reserve(N);
	const FVector EjeX(1, 0, 0);
	for (const FVector& V : Suma)
	{
		// A sample that no face uses has a zero sum and gets straight up.
		const FVector Normal = Normalizada(V, FVector(0, 0, 1));
		S.Normales.Add(Normal);
		// The tangent is the X axis less its part along the normal, so the two stay perpendicular.
		// A normal lying along X leaves nothing, and X itself is used.
		S.Tangentes.Add(FProcMeshTangent(Normalizada(EjeX - Normal * EjeX.Dot(Normal), EjeX), false));
	}
	S.bColision = true;
	// The qualified name calls the component's own preparation, not this method again. It comes
	// last, when all the arrays are filled.
	UProceduralMeshComponent::PrepararSeccion(S);
}

bool AMulvoTerrenoActor::CargarCelda(const MallaCelda& Celda, bool bCocinadoAsincrono)
{
	// Copies the cell, so the caller's may go away; the mesh is then prepared within the call.
	return CargarCelda(std::make_shared<const MallaCelda>(Celda), bCocinadoAsincrono, nullptr);
}

// Returns true when the ground was built and false when the same ground was already loaded. The
// actor keeps a share of the cell for as long as it is resident.
bool AMulvoTerrenoActor::CargarCelda(std::shared_ptr<const MallaCelda> Compartida, bool bCocinadoAsincrono, FProcMeshSection* Hecha,
	std::shared_ptr<FBvhDeTriangulos> Arbol)
{
	const MallaCelda& Celda = *Compartida;
	const uint64 Clave = ClaveDe(Celda.CeldaX, Celda.CeldaY);
	if (FResidente* R = Residentes.Find(Clave))
	{
		// A reload of the very same ground keeps what is loaded: its mesh, collision and generation. A cell
		// is built again whenever something near it might have changed it, and most often nothing did;
		// made anew, its mesh would go up to the drawing again and its collision be cooked again.
		if (*R->Celda == Celda)
		{
			// The kept mesh still takes the new cooking mode, which counts for its later changes.
			if (TObjectPtr<UProceduralMeshComponent>* Fina = Finas.Find(Clave)) (*Fina)->bUseAsyncCooking = bCocinadoAsincrono;
			// Made on a worker: freed on one, like the rest of the build.
			if (Arbol) LiberarEnUnTrabajador(std::move(Arbol));
			LiberarEnUnTrabajador(std::move(Compartida));
			return false;
		}
		// A reload replaces the old content.
		QuitarCelda(mulvo::escena::Celda{Celda.CeldaX, Celda.CeldaY, Celda.Nivel});
	}
	// The same limit must hold in MuestraCargada, which works out the sample layout from it.
	if (Celda.Subdivision < 2)
	{
		int32 Seccion;
		// Numbers freed by QuitarCelda are used again before a new one is taken, so the section
		// list does not grow with every cell that passes.
		if (!SeccionesLibres.IsEmpty()) Seccion = SeccionesLibres.Pop();
		else Seccion = SiguienteSeccion++;
		ConstruirSeccion(Malla, Seccion, Celda, Hecha);
		SeccionesLejanas.Add(Clave, Seccion);
	}
	else
	{
		UProceduralMeshComponent* Fina = NewObject<UProceduralMeshComponent>(this);
		AnotarComponente(Fina);
		Fina->SetupAttachment(Malla);
		Fina->SetCollisionProfileName("BlockAll", true);
		Fina->bUseAsyncCooking = bCocinadoAsincrono;
		Fina->SetCastShadow(false);
		Fina->RegisterComponent();
		// A tree is handed over only if a finished section came with it, and only after that
		// section has been created.
		const bool bConArbol = Hecha && Arbol;
		ConstruirSeccion(Fina, 0, Celda, Hecha);
		if (bConArbol) Fina->TomarArbolCocinado(std::move(Arbol));
		Finas.Add(Clave, Fina);
	}
	TotalDeMuestras += int32(Celda.Muestras.size());
	TotalDeTriangulos += int32(Celda.Indices.size() / 3);
	// The generation grows with each build and is not reset by VaciarCeldas, so a cell loaded
	// again can be told from its earlier self.
	Residentes.Add(Clave, FResidente{std::move(Compartida), ++UltimaGeneracion});
	return true;
}

void AMulvoTerrenoActor::QuitarCelda(const mulvo::escena::Celda& Celda)
{
	// Only X and Y name the cell; the level plays no part. A cell that is not loaded falls through
	// every test and nothing changes.
	const uint64 Clave = ClaveDe(Celda.X, Celda.Y);
	if (TObjectPtr<UProceduralMeshComponent>* Fina = Finas.Find(Clave))
	{
		// A fine cell's mesh and collision tree take milliseconds to free: that is done on a worker.
		(*Fina)->SoltarEnSegundoPlano();
		(*Fina)->DestroyComponent(false);
		Finas.Remove(Clave);
	}
	else if (const int32* Seccion = SeccionesLejanas.Find(Clave))
	{
		Malla->ClearMeshSection(*Seccion);
		SeccionesLibres.Add(*Seccion);
	}
	if (FResidente* R = Residentes.Find(Clave))
	{
		// The totals must be lowered first: the move below leaves R->Celda empty.
		TotalDeMuestras -= int32(R->Celda->Muestras.size());
		TotalDeTriangulos -= int32(R->Celda->Indices.size() / 3);
		// Made on a worker: freed on one.
		LiberarEnUnTrabajador(std::move(R->Celda));
	}
	// Removed only now, since Seccion above points into this map.
	SeccionesLejanas.Remove(Clave);
	Residentes.Remove(Clave);
}

void AMulvoTerrenoActor::VaciarTodo() { VaciarCeldas(); }

void AMulvoTerrenoActor::VaciarCeldas()
{
	// Every cell's mesh, tree and samples go at once (an origin move): their memory is given back on a worker.
	Malla->ClearAllMeshSections();
	for (auto& [Clave, Fina] : Finas)
	{
		Fina->SoltarEnSegundoPlano();
		Fina->DestroyComponent(false);
	}
	Finas.Empty();
	SeccionesLejanas.Empty();
	// The task takes the whole map, and dropping it there frees the cells on the worker. A cell
	// still held through CompartirCelda lives on until its holder lets go.
	auto Viejos = std::make_shared<decltype(Residentes)>(std::move(Residentes));
	Residentes = decltype(Residentes)();
	UE::Tasks::Launch("SoltarCeldas", [Viejos = std::move(Viejos)]() mutable { Viejos.reset(); });
	// The free list and the counter must be reset together: an old free number left behind would
	// be given out a second time once counting restarts at 0.
	SeccionesLibres.Reset();
	SiguienteSeccion = 0;
	TotalDeMuestras = 0;
	TotalDeTriangulos = 0;
}

TArray<mulvo::escena::Celda> AMulvoTerrenoActor::CeldasResidentes() const
{
	TArray<mulvo::escena::Celda> Lista;
	for (const auto& [Clave, R] : Residentes) Lista.Add(mulvo::escena::Celda{R.Celda->CeldaX, R.Celda->CeldaY, R.Celda->Nivel});
	return Lista;
}

const AMulvoTerrenoActor::FResidente* AMulvoTerrenoActor::BuscarResidente(uint64 Clave) const { return Residentes.Find(Clave); }

// The pointer is only lent and may dangle once the cell is removed or replaced; CompartirCelda
// gives a share that keeps it alive.
const MallaCelda* AMulvoTerrenoActor::CeldaDeTerreno(int32 X, int32 Y) const
{
	const FResidente* R = BuscarResidente(ClaveDe(X, Y));
	return R ? R->Celda.get() : nullptr;
}

std::shared_ptr<const MallaCelda> AMulvoTerrenoActor::CompartirCelda(int32 X, int32 Y) const
{
	const FResidente* R = BuscarResidente(ClaveDe(X, Y));
	return R ? R->Celda : nullptr;
}

bool AMulvoTerrenoActor::MuestraCargada(const FMulvoGlobalCoord& Punto, MuestraDeTerreno& Muestra, int32& Nivel) const
{
	// Lattice steps are 62.5 m and a cell has 16 of them, 1 km. X = 1100000 gives I 17, Cx 1, A 1;
	// floor division takes X = -1 to I -1, Cx -1, A 15.
	const int64 I = div_piso(Punto.XMm, 62500), J = div_piso(Punto.YMm, 62500);
	const int64 Cx = div_piso(I, 16), Cy = div_piso(J, 16);
	const int64 A = I - 16 * Cx, B = J - 16 * Cy;
	const FResidente* R = BuscarResidente(ClaveDe(Cx, Cy));
	if (!R) return false;
	const MallaCelda& C = *R->Celda;
	int64 Indice;
	if (C.Subdivision < 2)
	{
		static constexpr int64 Pasos[4] = {1, 2, 4, 8};
		const int64 Paso = Pasos[std::min<int>(C.Nivel, 3)];
		const int64 N = 16 / Paso;
		// Rounds down to the coarser lattice. At level 1, A 5 and B 7 give 3 + 9 * 2 = 21.
		Indice = B / Paso + (N + 1) * (A / Paso);
	}
	else
	{
		const int64 N = int64(C.Subdivision) * 16;
		// Steps over the finer samples between lattice points. With subdivision 2, A 1 and B 3
		// give (3 + 33) * 2 = 72, that is row 2, place 6.
		Indice = (B + (N + 1) * A) * C.Subdivision;
	}
	// A record shorter than its lattice holds no sample there.
	if (Indice < 0 || Indice >= int64(C.Muestras.size())) return false;
	Muestra = C.Muestras[size_t(Indice)];
	Nivel = C.Nivel;
	return true;
}

UProceduralMeshComponent* AMulvoTerrenoActor::ComponenteFino(uint64 Clave) const
{
	const TObjectPtr<UProceduralMeshComponent>* C = Finas.Find(Clave);
	return C ? *C : nullptr;
}

// INDEX_NONE covers both a cell that is not loaded and one that has its own fine component.
int32 AMulvoTerrenoActor::SeccionLejana(uint64 Clave) const
{
	const int32* S = SeccionesLejanas.Find(Clave);
	return S ? *S : INDEX_NONE;
}
