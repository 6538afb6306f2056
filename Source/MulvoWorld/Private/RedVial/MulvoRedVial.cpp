/*
 * Keeps one procedural mesh component per loaded cell, with its metres, signs, lamps and deferred
 * pieces filed under the cell's key. CargarCelda builds the road network and the geometry on the
 * spot, while CargarCeldaConstruida takes a result built beforehand; both unload the cell first
 * and end in MontarCelda when there is something to show. DescargarClave takes back what a load
 * recorded, so the totals and parallel lists stay in step. The tick lights the street lamps near
 * the player from the lamps of the loaded cells.
 */
#include "RedVial/MulvoRedVial.h"

#include "Consola/MulvoVariables.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Platform/EtapasDelFotograma.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "RedVial/aguas_de_celda.h"
#include "RedVial/alta_tension.h"
#include "RedVial/huella_de_ejes.h"
#include "RedVial/malla_de_aguas.h"
#include "RedVial/malla_de_puerto.h"
#include "RedVial/puertos.h"
#include "Urbanismo/red_de_celda.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Terreno/ruido.h"
#include "Urbanismo/equipar_celda.h"
#include "Urbanismo/lotes_de_celda.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "RedVial/vistas_de_piezas.h"
#include "Urbanismo/celda_vial.h"

#include <mutex>

IMPLEMENT_MULVO_CLASS(AMulvoRedVial, "MulvoRedVial")

using namespace mulvo::escena;

namespace mulvo::escena
{
	// Negative coordinates wrap to 32 bits, so -1 becomes 4294967295; two cells share a key
	// argument only when they lie 2^32 cells apart.
	uint64_t clave_de_celda(int64_t X, int64_t Y) { return clave_de_celda(uint32_t(X), uint32_t(Y)); }

	// Shared by all callers and made on the first call under the lock. If creation returns null,
	// nothing is kept and the next call tries again.
	UMaterialInstanceDynamic* material_de_superficie_comun()
	{
		static std::mutex Cerrojo;
		static UMaterialInstanceDynamic* Material = nullptr;
		std::lock_guard<std::mutex> L(Cerrojo);
		if (Material) return Material;
		Material = crear_material_de_superficie(9, GetTransientPackage(), FLinearColor(1, 1, 1, 1), 0.45f, 0.15f, 1.f);
		// A static pointer is invisible to the garbage collector; the root set is what keeps the
		// material alive between calls.
		if (Material) Material->AddToRoot();
		return Material;
	}
}

AMulvoRedVial::AMulvoRedVial()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent->SetMobility(EComponentMobility::Static);
	PrimaryActorTick.bCanEverTick = true;
	// The lamps are refreshed four times a second, not on every frame.
	PrimaryActorTick.TickInterval = 0.25f;
	LucesDeFarola = crear_luces_de_farolas(this, RootComponent);
	for (UPointLightComponent* L : LucesDeFarola) L->SetMobility(EComponentMobility::Movable);
}

void AMulvoRedVial::Tick(float DeltaSeconds)
{
	MULVO_ETAPA("vias.farolas");
	Super::Tick(DeltaSeconds);
	UWorld* W = GetWorld();
	if (!W) return;
	const AMulvoPrimeraEscenaGameMode* G = W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
	const APlayerController* PC = W->GetFirstPlayerController();
	const APawn* Peon = PC ? PC->GetPawn() : nullptr;
	// The hour comes from the game mode and the place from the pawn; while either is missing the
	// lights stay as the last refresh left them.
	if (G && Peon) EncenderFarolas(G->HoraDelDia, Peon->GetActorLocation());
}

void AMulvoRedVial::EncenderFarolas(double Hora, const FVector& Jugador)
{
	// The lamps are stored relative to the root, so the player is brought into that space before
	// distances mean anything.
	const FVector P = GetRootComponent()->GetComponentTransform().InverseTransformPosition(Jugador);
	encender_luces_de_farolas(LucesDeFarola, Lamparas, Hora, {float(P.X), float(P.Y), float(P.Z)});
}

AMulvoRedVial::~AMulvoRedVial() = default;

void AMulvoRedVial::DescargarCelda(const MallaCelda& Celda) { DescargarClave(clave_de_celda(Celda.CeldaX, Celda.CeldaY)); }

void AMulvoRedVial::DescargarClave(uint64 Clave)
{
	if (TObjectPtr<UProceduralMeshComponent>* C = Celdas.Find(Clave))
	{
		// C points into the map and is void once the entry is removed, so the component is copied
		// out first.
		UProceduralMeshComponent* Componente = *C;
		Celdas.Remove(Clave);
		if (Componente)
		{
			// A cell's meshes take milliseconds to free: their memory goes back on a worker.
			Componente->SoltarEnSegundoPlano();
			Componente->DestroyComponent(false);
		}
	}
	if (const int32* M = MetrosPorCelda.Find(Clave))
	{
		// The total is reduced before the removal, because M points at the entry being removed.
		MetrosCargados -= *M;
		MetrosPorCelda.Remove(Clave);
	}
	if (const int32* S = SenalesPorCelda.Find(Clave))
	{
		SenalesCargadas -= *S;
		SenalesPorCelda.Remove(Clave);
	}
	if (const std::vector<PiezaAplazada>* P = PiezasPorCelda.Find(Clave))
	{
		retirar_piezas(*P);
		PiezasPorCelda.Remove(Clave);
	}
	// The cell's signs leave the list with it, so a reload does not list them twice and stale
	// entries never fill the list.
	for (int32 I = ClaveDeSenal.Num() - 1; I >= 0; --I)
		if (ClaveDeSenal[I] == Clave)
		{
			// Both arrays lose the same index, and the walk runs from the end, so a removal shifts
			// only entries already checked.
			SenalesColocadas.RemoveAt(I);
			ClaveDeSenal.RemoveAt(I);
		}
	size_t Quedan = 0;
	for (size_t I = 0; I < Lamparas.size(); ++I)
		if (ClaveDeLampara[I] != Clave)
		{
			Lamparas[Quedan] = Lamparas[I];
			ClaveDeLampara[Quedan++] = ClaveDeLampara[I];
		}
	Lamparas.resize(Quedan);
	ClaveDeLampara.resize(Quedan);
}

void AMulvoRedVial::VaciarTodo() { DescargarTodo(); }

void AMulvoRedVial::DescargarTodo()
{
	// As one cell's unload does, the meshes' memory goes back on a worker; the components go together.
	TArray<UActorComponent*> Destruir;
	for (auto& [Clave, Componente] : Celdas)
		if (Componente)
		{
			Componente->SoltarEnSegundoPlano();
			Destruir.Add(Componente);
		}
	UActorComponent::DestroyComponents(Destruir);
	Celdas.Empty();
	MetrosPorCelda.Empty();
	SenalesPorCelda.Empty();
	SenalesColocadas.Empty();
	ClaveDeSenal.Empty();
	Lamparas.clear();
	ClaveDeLampara.clear();
	// The pieces are withdrawn before their lists are emptied. The prepared network is kept, so a
	// later load with the same axes and day can still use it.
	for (const auto& [Clave, Piezas] : PiezasPorCelda) retirar_piezas(Piezas);
	PiezasPorCelda.Empty();
	MetrosCargados = 0;
	SenalesCargadas = 0;
}

// Replaces whatever the cell had; a cell without samples ends up unloaded. A network passed in
// Preparada is moved from and is spent for the caller. Without one, a cell of level 2 or more is
// built with an empty network.
void AMulvoRedVial::CargarCelda(const MallaCelda& Celda, const std::vector<EjeVia>& Ejes, const std::vector<ZonaUrbana>& Zonas, int32 Dia,
                                const AltaTensionEnCelda* AltaTension, const FMulvoGlobalCoord& Origen, RedDeCelda* Preparada)
{
	DescargarCelda(Celda);
	if (Celda.Muestras.empty()) return;

	RedDeCelda R;
	if (Preparada)
		R = std::move(*Preparada);
	else if (Celda.Nivel < 2)
	{
		// Linking the axes is done again only when their fingerprint or the day changes, so
		// successive cells with the same axes share one prepared network.
		const uint64 Huella = huella_de_ejes(Ejes);
		if (!RedPreparada || Huella != HuellaDeEjes || Dia != DiaDeRed)
		{
			RedPreparada = std::make_unique<RedDeCeldaEntrada>(preparar_red_enlazada(Ejes, Dia));
			HuellaDeEjes = Huella;
			DiaDeRed = Dia;
		}
		equipar_celda(R, Celda, *RedPreparada, Zonas);
	}

	EntradaDeCeldaVial E{Celda, R, AltaTension, Origen, Dia, mulvo::consola::CVarSenalizacionVial.GetValueOnGameThread()};
	CeldaVialConstruida C;
	std::vector<PiezaAplazada> Piezas;
	bool bConContenido = false;
	// The build runs inside aplazar_piezas, with Piezas as the list to fill. Registering must come
	// before the move below, which leaves the list empty.
	aplazar_piezas(Piezas, [&] { bConContenido = construir_celda_vial(E, C); });
	registrar_piezas(Piezas);
	// Filed even when the cell has no content to mount, so that DescargarClave can still withdraw
	// the pieces.
	PiezasPorCelda.Add(clave_de_celda(Celda.CeldaX, Celda.CeldaY), std::move(Piezas));
	if (bConContenido) MontarCelda(Celda, C);
}

// Piezas is copied and stays with the caller, but the sections, when given, are moved into the
// component and cannot be mounted twice.
void AMulvoRedVial::CargarCeldaConstruida(const MallaCelda& Celda, CeldaVialConstruida& Construida, bool bConContenido, const std::vector<PiezaAplazada>& Piezas,
	FSeccionesDeCeldaVial* Secciones)
{
	DescargarCelda(Celda);
	if (Celda.Muestras.empty()) return;
	registrar_piezas(Piezas);
	PiezasPorCelda.Add(clave_de_celda(Celda.CeldaX, Celda.CeldaY), Piezas);
	if (bConContenido) MontarCelda(Celda, Construida, Secciones);
}

// Does the section and collision-tree work ahead of MontarCelda. The tree is cooked from pointers
// into Salida, so the sections must be filled in before and stay where they are until it is done.
void AMulvoRedVial::PrepararSecciones(CeldaVialConstruida& C, FSeccionesDeCeldaVial& Salida)
{
	Salida.ConAsfalto = SeccionDesdeMallaGeo(Salida.Asfalto, C.Asfalto, 1.f, false);
	preparar_secciones_de_lotes(C.Lotes, Salida.Lotes);
	// Section 0 the asphalt, the batches from 1 on as MontarCelda lays them.
	std::vector<const FProcMeshSection*> Secciones(1 + NumeroDeLotes, nullptr);
	if (Salida.ConAsfalto) Secciones[0] = &Salida.Asfalto;
	for (size_t L = 0; L < NumeroDeLotes; ++L)
		if (Salida.Lotes.Hechas[L]) Secciones[size_t(seccion_del_lote(L, 1))] = &Salida.Lotes.Secciones[L];
	// Slots without a section stay null, which keeps the positions equal to the component's
	// section numbers.
	Salida.Arbol = UProceduralMeshComponent::CocinarArbolDe(Secciones);
}

void AMulvoRedVial::MontarCelda(const MallaCelda& Celda, CeldaVialConstruida& C, FSeccionesDeCeldaVial* Secciones)
{
	// Made with the first mounted cell and reused by the later ones.
	if (!Asfalto) Asfalto = crear_material_de_asfalto(this, FLinearColor(0.85f, 0.85f, 0.85f, 1.f), 0.82f);

	UProceduralMeshComponent* Componente = NewObject<UProceduralMeshComponent>(this);
	AnotarComponente(Componente);
	Componente->SetMobility(EComponentMobility::Static);
	Componente->bUseAsyncCooking = true;
	Componente->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Componente->SetCollisionObjectType(ECollisionChannel::WorldStatic);
	Componente->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	Componente->SetCastShadow(false);
	Componente->bAffectDistanceFieldLighting = false;
	Componente->SetCanEverAffectNavigation(false);
	Componente->SetupAttachment(RootComponent);
	Componente->RegisterComponent();
	// Without prepared sections the asphalt is converted here; with them it is moved in, and an
	// absent asphalt leaves section 0 uncreated.
	if (!Secciones)
		CrearSeccionDesdeMallaGeo(Componente, 0, C.Asfalto, 1.f, false);
	else if (Secciones->ConAsfalto)
	{
		// The colours are linear already.
		Componente->bSRGBConversion = false;
		Componente->CrearSeccion(0, std::move(Secciones->Asfalto));
	}
	Componente->SetMaterial(0, Asfalto);
	montar_equipamiento_de_celda(Componente, 1, C.Lotes, Componente, Secciones ? &Secciones->Lotes : nullptr);
	// The tree goes in last, once the sections it was cooked from have been handed over.
	if (Secciones) Componente->TomarArbolCocinado(std::move(Secciones->Arbol));

	const uint64 Clave = clave_de_celda(Celda.CeldaX, Celda.CeldaY);
	// Sign positions are listed in world space, so the root's location is added; the lamps below
	// stay relative to the root.
	const FVector Raiz = RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector();
	for (const SenalVialConstruida& S : C.Senales)
	{
		// The cap cuts only this list: the sign count added further down is the cell's full
		// number.
		if (SenalesColocadas.Num() >= MaximoDeSenales) break;
		SenalesColocadas.Add({FVector(S.Posicion.X, S.Posicion.Y, S.Posicion.Z) + Raiz, FVector(S.Frente.X, S.Frente.Y, 0),
		                      FString(S.Nombre.c_str())});
		ClaveDeSenal.Add(Clave);
	}
	Lamparas.insert(Lamparas.end(), C.Lamparas.begin(), C.Lamparas.end());
	// The resize fills only the new tail: with 10 lamps already listed and 3 added, keys 10 to 12
	// get this cell's key and the earlier ones keep theirs.
	ClaveDeLampara.resize(Lamparas.size(), Clave);
	SenalesCargadas += C.Lotes.Senales;
	SenalesPorCelda.Add(Clave, C.Lotes.Senales);
	Celdas.Add(Clave, Componente);
	// Rounded once to whole metres, 12.5 giving 13, and the same integer is stored and added, so
	// unloading subtracts exactly what was added.
	const int32 Metros = int32(std::floor(C.Metros + 0.5));
	MetrosPorCelda.Add(Clave, Metros);
	MetrosCargados += Metros;
}
