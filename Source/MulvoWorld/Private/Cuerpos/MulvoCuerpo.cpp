/*
 * Builds the visible body of a person or a vehicle from its description. Construir first tries a
 * real skeletal person; failing that, it makes one procedural mesh per part and may then put a
 * vehicle model on top. Pivotes, Mallas and TiposDePieza run in parallel, one entry per part. For
 * a real person, PrepararEsqueleto measures the reference pose and stores the axes, bone tables
 * and ankle shift in the mesh's own frame. The remaining methods fit collision boxes to the
 * measured bounds, show a carried object, and hide or repaint the meshes.
 */
#include "Cuerpos/MulvoCuerpo.h"

#include "Activos/activos_reales.h"
#include "Activos/ajustes_de_componentes.h"
#include "Console/ConsoleManager.h"
#include "Consola/MulvoVariables.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Modelos/cargas.h"
#include "Modelos/cuerpos.h"
#include "Modelos/luces_y_ruedas.h"
#include "Objects/Activos.h"
#include "Physics/ShapeComponents.h"
#include "Render/Material.h"
#include "Render/PoseableMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/SkeletalMesh.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"
#include "Geo/aritmetica.h"
#include "Urbanismo/montar_rotulos.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_MULVO_CLASS(AMulvoCuerpo, "MulvoCuerpo")

using namespace mulvo::escena;

namespace
{
	// A component made at run time: owned by the body, under its parent, registered at once.
	template <typename T> T* Nuevo(AActor* Dueno, USceneComponent* Padre)
	{
		T* C = NewObject<T>(Dueno);
		if (Padre) C->SetupAttachment(Padre);
		C->RegisterComponent();
		return C;
	}

	UProceduralMeshComponent* MallaMostrada(AActor* Dueno, USceneComponent* Padre, bool bSombra)
	{
		UProceduralMeshComponent* M = Nuevo<UProceduralMeshComponent>(Dueno, Padre);
		M->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		M->SetCastShadow(bSombra);
		M->bAffectDistanceFieldLighting = false;
		return M;
	}

	// A vector shorter than 1e-4 becomes zero instead of being divided by almost nothing. Callers
	// test the result with CasiCero and choose another axis.
	FVector Normalizado(const FVector& V)
	{
		const double L2 = V.SizeSquared();
		return L2 < 1e-8 ? FVector() : V / std::sqrt(L2);
	}

	bool CasiCero(const FVector& V) { return std::abs(V.X) <= 1e-4 && std::abs(V.Y) <= 1e-4 && std::abs(V.Z) <= 1e-4; }

	// The position in this list is the row stored in FilaDeHueso, so reordering names changes the
	// row a bone is tied to. Parents stand before their children, which the search for
	// PadreMapeado relies on.
	const char* const HuesosDelMapa[20] = {"pelvis",     "spine_01",   "spine_02",   "spine_03", "neck_01", "head",    "clavicle_l",
	                                       "upperarm_l", "lowerarm_l", "hand_l",     "clavicle_r", "upperarm_r", "lowerarm_r", "hand_r",
	                                       "thigh_l",    "calf_l",     "foot_l",     "thigh_r",  "calf_r",  "foot_r"};
}

AMulvoCuerpo::AMulvoCuerpo()
{
	PrimaryActorTick.bCanEverTick = false;
	Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
}

// The component is made at the first call that has lines to show and reused afterwards. An empty
// list returns before touching it, so labels already mounted stay.
void AMulvoCuerpo::PonerRotulos(const std::vector<mulvo::escena::RotuloDeTexto>& Lineas)
{
	if (Lineas.empty() || !mulvo::escena::rotulos_activados()) return;
	if (!Rotulos)
	{
		Rotulos = NewObject<UProceduralMeshComponent>(this, FName("Rotulos"));
		Rotulos->SetupAttachment(Raiz);
		mulvo::actores::SinColision(Rotulos);
		mulvo::actores::SinSombra(Rotulos);
		Rotulos->RegisterComponent();
	}
	mulvo::escena::montar_rotulos(Rotulos, Lineas);
}

AMulvoCuerpo::~AMulvoCuerpo() = default;

// Reads only the description and touches nothing of the body, so the conversion can be done ahead
// of Construir. The four arrays have one slot per part, and Hechas and LejanasHechas tell which
// slots hold a section.
std::shared_ptr<SeccionesDeCuerpo> AMulvoCuerpo::PrepararSecciones(const DescripcionDeCuerpo& D)
{
	auto S = std::make_shared<SeccionesDeCuerpo>();
	S->Partes.resize(D.Partes.size());
	S->Hechas.resize(D.Partes.size(), false);
	S->Lejanas.resize(D.Partes.size());
	S->LejanasHechas.resize(D.Partes.size(), false);
	for (size_t I = 0; I < D.Partes.size(); ++I)
	{
		S->Hechas[I] = SeccionDesdeMallaGeo(S->Partes[I], D.Partes[I].Geometria, 1.f, false);
		if (!D.Partes[I].GeometriaLejana.Indices.empty() && D.Partes[I].DistanciaLejana > 0.f)
			S->LejanasHechas[I] = SeccionDesdeMallaGeo(S->Lejanas[I], D.Partes[I].GeometriaLejana, 1.f, false);
	}
	return S;
}

// Sets the physical traits first, because the real person's first pose reads them. Preparadas is
// optional and is emptied as its sections are moved into the meshes, so one set serves one body.
void AMulvoCuerpo::Construir(const DescripcionDeCuerpo& D, bool bIntentarReal, uint64 Semilla, int32 Edad, std::string_view Nombre,
	SeccionesDeCuerpo* Preparadas)
{
	IntentarReal = bIntentarReal;
	Tamano = D.Tamano;
	Altura = D.Tamano;
	RadioDeRueda = D.RadioDeRueda;
	const uint32 Indice = uint32(GetUniqueID());
	Fisico.AlturaCm = Tamano;
	// An age below 1 counts as not given and becomes 35 here, while MontarPersonaReal still
	// receives the age as it came.
	Fisico.Edad = Edad >= 1 ? Edad : 35;
	// With seed 0 the object's own id takes over. The hand is drawn from a hash of the seed, so
	// the same seed gives the same hand, and about one in ten is left-handed.
	Fisico.Semilla = Semilla != 0 ? Semilla : uint64(Indice);
	Fisico.Zurdo = splitmix64(Fisico.Semilla ^ 0x2d2du) % 10u == 0u;
	// Spreads bodies over 0 to 6.27 by id: 700 % 628 is 72, which gives 0.72.
	Fase = float(Indice % 628u) * 0.01f;

	// A real person replaces everything below: no parts, lights, wheels or labels are made for it.
	if (bIntentarReal && MontarPersonaReal(Fisico.Semilla, Edad, Nombre)) return;

	// Only a description with wheels gets light materials, one warm white and two red. If the base
	// material does not load, Luces stays empty and ParteProcedural keeps the lamps within the
	// part's single mesh.
	if (RadioDeRueda > 0.f)
		if (UMaterialInterface* Luz = CargarActivo<UMaterialInterface>("/Game/Real/M_Luz.M_Luz"))
		{
			const FLinearColor Colores[3] = {{1.f, 0.93f, 0.78f, 1.f}, {1.f, 0.03f, 0.02f, 1.f}, {1.f, 0.03f, 0.02f, 1.f}};
			for (const FLinearColor& C : Colores)
			{
				UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(Luz, this);
				M->SetVectorParameterValue("Color", C);
				Luces.Add(M);
			}
		}

	const mulvo::escena::RuedasDelanteras R = ruedas_que_giran(D);
	for (const uint64_t I : R.Indices) RuedasDelanteras.Add(int32(I));
	Batalla = R.Batalla;

	// Sections made for another description (or for none) are not taken.
	if (Preparadas && (Preparadas->Partes.size() != D.Partes.size() || Preparadas->Hechas.size() != D.Partes.size() ||
	                   Preparadas->Lejanas.size() != D.Partes.size() || Preparadas->LejanasHechas.size() != D.Partes.size()))
		Preparadas = nullptr;
	// The parts are made even when a model is named, so the body still has a shape if no model can
	// be put.
	for (size_t I = 0; I < D.Partes.size(); ++I) ParteProcedural(D, I, Preparadas);
	PonerRotulos(D.Rotulos);

	if (!D.NombreDelModelo.empty())
	{
		// The first attempt that reports success ends the search: Fab, then the named model, then
		// the alternative one.
		if (PonerVehiculoFab(D)) return;
		if (PonerVehiculoReal(D, D.NombreDelModelo)) return;
		if (!D.ModeloRealAlternativo().empty()) PonerVehiculoReal(D, D.ModeloRealAlternativo());
	}
}

// Adds one entry to each of the three parallel arrays even when the part yields no section.
// Skipping one would shift the index of the parts that follow.
void AMulvoCuerpo::ParteProcedural(const DescripcionDeCuerpo& D, size_t I, SeccionesDeCuerpo* Preparadas)
{
	const ParteDeCuerpo& P = D.Partes[I];
	// The pivot stands at the part's position and the mesh hangs from it, so turning the pivot
	// turns the part about that point.
	USceneComponent* Pivote = Nuevo<USceneComponent>(this, Raiz);
	Pivote->SetRelativeLocation(FVector(P.Posicion.X, P.Posicion.Y, P.Posicion.Z));
	UProceduralMeshComponent* M = MallaMostrada(this, Pivote, true);
	// Only a fixed part on a body with lights takes the other branch, where its lamps are split
	// off. That branch converts the geometry itself and uses neither Preparadas nor the far
	// version.
	if (Luces.IsEmpty() || P.Pivote != PivoteFijo)
	{
		FProcMeshSection Cerca, Lejana;
		const bool bCerca = Preparadas ? bool(Preparadas->Hechas[I]) : SeccionDesdeMallaGeo(Cerca, P.Geometria, 1.f, false);
		// The far version depends on the near one: a part whose near section failed gets none. The
		// conditions on indices and distance are those PrepararSecciones applies.
		const bool bLejana = bCerca && !P.GeometriaLejana.Indices.empty() && P.DistanciaLejana > 0.f &&
		                     (Preparadas ? bool(Preparadas->LejanasHechas[I]) : SeccionDesdeMallaGeo(Lejana, P.GeometriaLejana, 1.f, false));
		if (bCerca)
		{
			if (Preparadas) Cerca = std::move(Preparadas->Partes[I]);
			// The colours are linear already.
			M->bSRGBConversion = false;
			// With a far version, section 1 of the same component: the two take turns at that distance
			// of the component's box, and whatever hides or paints the part does both.
			if (bLejana) Cerca.DibujadaHasta = P.DistanciaLejana;
			M->CrearSeccion(0, std::move(Cerca));
		}
		M->SetMaterial(0, MaterialDeCuerpos());
		if (bLejana)
		{
			if (Preparadas) Lejana = std::move(Preparadas->Lejanas[I]);
			Lejana.DibujadaDesde = P.DistanciaLejana;
			M->CrearSeccion(1, std::move(Lejana));
			M->SetMaterial(1, MaterialDeCuerpos());
		}
	}
	else
	{
		// Mesh 0 is the part without its lamps, and 1 to 3 go with Luces 0 to 2. The section
		// number stays tied to the light even when one is empty, so the numbers can have gaps.
		const std::array<geo::MallaGeo, 4> Partes = separar_luces(P.Geometria);
		CrearSeccionDesdeMallaGeo(M, 0, Partes[0], 1.f, false);
		M->SetMaterial(0, MaterialDeCuerpos());
		for (int32 S = 1; S < 4; ++S)
			if (!Partes[size_t(S)].Indices.empty())
			{
				CrearSeccionDesdeMallaGeo(M, S, Partes[size_t(S)], 1.f, false);
				M->SetMaterial(S, Luces[S - 1]);
			}
	}
	Pivotes.Add(Pivote);
	Mallas.Add(M);
	TiposDePieza.Add(P.Pivote);
}

// Returns false with the body untouched when the console variable is 0 or no mesh loads, which
// sends Construir on to the parts.
bool AMulvoCuerpo::MontarPersonaReal(uint64 Semilla, int32 Edad, std::string_view Nombre)
{
	if (mulvo::consola::CVarPersonasReales.GetValueOnGameThread() == 0) return false;
	USkeletalMesh* Malla = CargarPersonaReal(fila_de_persona_real(Semilla, Edad, Nombre));
	if (!Malla) return false;
	PrepararEsqueleto(Malla);
	PosturaIniciada = false;
	Postura Quieto;
	// The still pose is built, limited and then applied, in that order, so what reaches the
	// skeleton is already within the limits.
	postura_de_gesto(Quieto, GestoQuieto, Fisico, 0.f, 1.3f);
	limitar_postura(Quieto);
	AplicarPostura(Quieto);
	return true;
}

// Needs Tamano already set, since the scale and the ankle shift come from it. Persona must be
// created before the bone loop, because TransformadaDeReferencia reads the mesh through it.
void AMulvoCuerpo::PrepararEsqueleto(USkeletalMesh* Malla)
{
	Persona = Nuevo<UPoseableMeshComponent>(this, Raiz);
	Persona->SetSkinnedAssetAndUpdate(Malla, true);
	Persona->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Persona->SetCastShadow(true);
	Persona->bAffectDistanceFieldLighting = false;
	const FBoxSphereBounds Limites = Malla->GetBounds();
	// BoxExtent.Z is half the height, hence the doubling: a mesh 180 high for a Tamano of 171 gets
	// 0.95. The floor of 1 keeps a flat mesh from dividing by zero.
	const float Escala = Tamano / std::max(2.f * float(Limites.BoxExtent.Z), 1.f);
	Persona->SetRelativeScale3D(FVector(Escala));
	// A quarter turn between the mesh's frame and the body's. The axes and positions measured
	// below are in the mesh's frame and do not include it.
	Persona->SetRelativeRotation(FRotator(0, -90, 0));
	EscalaDePersona = Escala;

	const FReferenceSkeleton& E = Malla->GetRefSkeleton();
	// These eight arrays are parallel and must be emptied and filled together.
	HuesosMapeados.Reset(), FilaDeHueso.Reset(), RotacionDeHueso.Reset(), PosicionDeHueso.Reset(), TraslacionDeHueso.Reset();
	RotacionDelPadre.Reset(), PosicionDelPadre.Reset(), PadreMapeado.Reset();
	for (int32 Fila = 0; Fila < 20; ++Fila)
	{
		const FName N(HuesosDelMapa[Fila]);
		const int32 H = E.FindBoneIndex(N);
		// A bone the skeleton lacks leaves no gap. Without spine_03, neck_01 lands at index 3
		// while its row stays 4, so the index in these arrays is neither the row nor the
		// skeleton's bone number.
		if (H == INDEX_NONE) continue;
		const FTransform Ref = TransformadaDeReferencia(H);
		const int32 Padre = E.GetParentIndex(H);
		const FTransform RefPadre = (Padre >= 0 && Padre < E.GetNum()) ? TransformadaDeReferencia(Padre) : FTransform();
		HuesosMapeados.Add(N);
		FilaDeHueso.Add(Fila);
		RotacionDeHueso.Add(Ref.GetRotation());
		// Relative to the parent bone, whereas PosicionDeHueso is accumulated along the chain.
		TraslacionDeHueso.Add(E.GetRefBonePose()[H].GetTranslation());
		PosicionDeHueso.Add(Ref.GetTranslation());
		RotacionDelPadre.Add(RefPadre.GetRotation());
		PosicionDelPadre.Add(RefPadre.GetTranslation());
		// INDEX_NONE when the direct parent is not one of the mapped bones; a more distant mapped
		// ancestor is not looked for.
		PadreMapeado.Add(Padre >= 0 ? HuesosMapeados.Find(E.GetBoneName(Padre)) : INDEX_NONE);
	}

	const auto Posicion = [&](const char* Hueso) { return TransformadaDeReferenciaPorNombre(FName(Hueso)).GetTranslation(); };
	const auto Existe = [&](const char* Hueso) { return E.FindBoneIndex(FName(Hueso)) != INDEX_NONE; };
	// A missing bone measures as the origin, so a skeleton without these names gives a zero
	// difference and falls back to the fixed axis. The later axes are made perpendicular to this
	// one, so it has to come first.
	EjeArriba = Normalizado(Posicion("head") - Posicion("pelvis"));
	if (CasiCero(EjeArriba)) EjeArriba = FVector(0, 0, 1);
	FVector L = Posicion("thigh_l") - Posicion("thigh_r");
	// Subtracting the share of L along EjeArriba leaves it square to the up axis, even if one
	// thigh sits higher than the other.
	EjeLateral = Normalizado(L - EjeArriba * L.Dot(EjeArriba));
	if (CasiCero(EjeLateral)) EjeLateral = FVector(1, 0, 0);
	// From ankle to ball is the way the toes point, which also settles the sign of the forward
	// axis. The cross product serves only when those bones are missing or, further down, when
	// nothing is left after removing the up and lateral shares.
	FVector F = (Existe("ball_l") && Existe("foot_l")) ? Posicion("ball_l") - Posicion("foot_l") : EjeLateral.Cross(EjeArriba);
	F = F - EjeArriba * F.Dot(EjeArriba);
	F = F - EjeLateral * F.Dot(EjeLateral);
	EjeDelante = Normalizado(F);
	if (CasiCero(EjeDelante)) EjeDelante = Normalizado(EjeLateral.Cross(EjeArriba));

	HuesoPelvis = FName("pelvis");
	const int32 Pelvis = E.FindBoneIndex(HuesoPelvis);
	TraslacionDePelvis = Pelvis != INDEX_NONE ? E.GetRefBonePose()[Pelvis].GetTranslation() : FVector();
	// Kept apart because TransformadaDeReferencia leaves the root bone out of what it accumulates.
	TransformadaDeRaiz = E.GetNum() > 0 ? E.GetRefBonePose()[0] : FTransform();

	const char* const Brazos[2][2] = {{"lowerarm_l", "upperarm_l"}, {"lowerarm_r", "upperarm_r"}};
	for (int32 Lado = 0; Lado < 2; ++Lado)
	{
		FVector B = Posicion(Brazos[Lado][0]) - Posicion(Brazos[Lado][1]);
		B = Normalizado(B - EjeDelante * B.Dot(EjeDelante));
		// Degrees between the upper arm and straight down, seen from the front because the forward
		// share was removed: 0 for a hanging arm, 90 for one held out sideways. The clamp keeps
		// rounding from handing acos a value beyond 1, which would give NaN. An arm with no
		// measurable direction gets 40.
		ReposoDeBrazos[Lado] = CasiCero(B) ? 40.f : float(std::acos(std::clamp(-B.Dot(EjeArriba), -1.0, 1.0)) * 180.0 / PI);
	}

	const double Fondo = Limites.Origin.Z - Limites.BoxExtent.Z;
	// The height meant for the sole: the left ankle less 3.9 % of Tamano, divided by the scale to
	// get mesh units. With Tamano 180, scale 1, the ankle at 12 and Fondo at 0, Objetivo is 4.98
	// and the shift is -4.98. Without foot_l the shift is 0.
	const double Objetivo = Existe("foot_l") ? Posicion("foot_l").Z - double(Tamano) * 0.039 / std::max(double(EscalaDePersona), 0.01) : Fondo;
	AjusteDeTobillo = FVector(0, 0, Fondo - Objetivo);
	// The same shift in the root bone's frame, with its rotation undone first and its scale after.
	// An axis whose scale is almost zero gets 0 instead of a division.
	const FVector EnRaiz = TransformadaDeRaiz.GetRotation().UnrotateVector(AjusteDeTobillo);
	const FVector S = TransformadaDeRaiz.GetScale3D();
	AjusteDeTobilloEnRaiz = FVector(std::abs(S.X) <= 1e-8 ? 0.0 : EnRaiz.X / S.X, std::abs(S.Y) <= 1e-8 ? 0.0 : EnRaiz.Y / S.Y,
	                                std::abs(S.Z) <= 1e-8 ? 0.0 : EnRaiz.Z / S.Z);
}

// Multiplies local poses from the bone upwards, child first, and stops before the root, the bone
// without a parent. The result is therefore relative to the root; the root itself, or an index out
// of range, gives the identity.
FTransform AMulvoCuerpo::TransformadaDeReferencia(int32 Hueso) const
{
	FTransform R;
	const USkeletalMesh* M = Persona ? Persona->GetSkinnedAsset() : nullptr;
	if (!M) return R;
	const FReferenceSkeleton& E = M->GetRefSkeleton();
	for (int32 I = Hueso; I >= 0 && I < E.GetNum() && E.GetParentIndex(I) != INDEX_NONE; I = E.GetParentIndex(I))
		R = R * E.GetRefBonePose()[I];
	return R;
}

FTransform AMulvoCuerpo::TransformadaDeReferenciaPorNombre(FName Hueso) const
{
	const USkeletalMesh* M = Persona ? Persona->GetSkinnedAsset() : nullptr;
	return M ? TransformadaDeReferencia(M->GetRefSkeleton().FindBoneIndex(Hueso)) : FTransform();
}

FBox AMulvoCuerpo::LimitesDelCuerpo() const
{
	// Every component's own bounds, brought into the actor's frame.
	FBox Caja;
	const FTransform AlActor = GetActorTransform().Inverse();
	for (UActorComponent* C : GetComponents())
	{
		// Other kinds of component leave this box invalid and are skipped, so the collision boxes
		// do not feed back into their own size. Visibility is not looked at: hidden meshes, labels
		// and the carried object count as well.
		FBox Local;
		if (const UProceduralMeshComponent* P = Cast<UProceduralMeshComponent>(C)) Local = P->LimitesLocales();
		else if (const UStaticMeshComponent* S = Cast<UStaticMeshComponent>(C)) Local = S->GetStaticMesh() ? S->GetStaticMesh()->GetBoundingBox() : FBox();
		else if (const UPoseableMeshComponent* K = Cast<UPoseableMeshComponent>(C))
		{
			if (const USkeletalMesh* M = K->GetSkinnedAsset())
				Local = FBox(M->GetBounds().Origin - M->GetBounds().BoxExtent, M->GetBounds().Origin + M->GetBounds().BoxExtent);
		}
		if (!Local.IsValid) continue;
		const FBox EnActor = Local.TransformBy(static_cast<const USceneComponent*>(C)->GetComponentTransform() * AlActor);
		if (Caja.IsValid) Caja += EnActor;
		else Caja = EnActor;
	}
	return Caja;
}

// Can be called again after the body changes: the box is made once, and later calls only refit its
// size and centre.
void AMulvoCuerpo::PonerCajaDeVehiculo()
{
	if (!Raiz) return;
	const FBox Caja = LimitesDelCuerpo();
	if (!Caja.IsValid) return;
	if (!CajaDeVehiculo)
	{
		CajaDeVehiculo = Nuevo<UBoxComponent>(this, Raiz);
		CajaDeVehiculo->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		CajaDeVehiculo->SetCollisionObjectType(ECollisionChannel::WorldDynamic);
		CajaDeVehiculo->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
		CajaDeVehiculo->SetHiddenInGame(true);
	}
	// 95 % of the length and width, 90 % of the height.
	const FVector Medida = Caja.Max - Caja.Min;
	// The extent is a half size: a body 400 long gets 190 each way, 380 in all. The centre stays
	// that of the full bounds, so the 10 % cut from the height is shared between top and bottom.
	CajaDeVehiculo->SetBoxExtent(FVector(0.475 * Medida.X, 0.475 * Medida.Y, 0.45 * Medida.Z));
	CajaDeVehiculo->SetRelativeLocation(Caja.GetCenter());
}

void AMulvoCuerpo::AjustarCajaDeChoque()
{
	// IntentarReal records what was asked for, not what was found, so a body that tried for a real
	// look and ended up with parts gets no box here either.
	if (IntentarReal) return;
	const FBox Caja = LimitesDelCuerpo();
	if (!Caja.IsValid) return;
	if (!CajaDeChoque)
	{
		CajaDeChoque = Nuevo<UBoxComponent>(this, Raiz);
		CajaDeChoque->SetCollisionObjectType(ECollisionChannel::WorldDynamic);
		// Everything is ignored first and the two blocking channels are set after it; the other
		// way round, this call would wipe them.
		CajaDeChoque->SetCollisionResponseToAllChannels(ECollisionResponse::Ignore);
		CajaDeChoque->SetCollisionResponseToChannel(ECollisionChannel::Pawn, ECollisionResponse::Block);
		CajaDeChoque->SetCollisionResponseToChannel(ECollisionChannel::Vehicle, ECollisionResponse::Block);
		CajaDeChoque->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		CajaDeChoque->bGenerateOverlapEvents = false;
		CajaDeChoque->SetCanEverAffectNavigation(false);
	}
	CajaDeChoque->SetRelativeLocation(Caja.GetCenter());
	CajaDeChoque->SetBoxExtent(Caja.GetExtent());
}

// PonerCosaLlevada and MostrarCarga share this one component, so each clears its sections before
// adding its own.
UProceduralMeshComponent* AMulvoCuerpo::CrearLlevado()
{
	if (!Llevado)
	{
		Llevado = Nuevo<UProceduralMeshComponent>(this, Raiz);
		Llevado->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Llevado->bAffectDistanceFieldLighting = false;
	}
	return Llevado;
}

// While TiempoDeEntrega is above 0 the call is dropped, not queued, so a load put up by
// MostrarCarga is not replaced. Asking for the thing already carried rebuilds nothing.
void AMulvoCuerpo::PonerCosaLlevada(uint8 Cosa)
{
	if (Cosa == CosaLlevada || TiempoDeEntrega > 0.f) return;
	CosaLlevada = Cosa;
	UProceduralMeshComponent* L = CrearLlevado();
	L->ClearAllMeshSections();
	if (Cosa != 0)
	{
		CrearSeccionDesdeMallaGeo(L, 0, geo::malla_de_cosa(Cosa, uint64(GetUniqueID())), 1.f, false);
		L->SetMaterial(0, MaterialDeCuerpos());
		const float T = Tamano;
		// The offsets grow with the body. With Tamano 180, things 1 and 2 sit at (5.4, 27, 84.6)
		// and the rest at (45, 0, 108).
		L->SetRelativeLocation((Cosa == 1 || Cosa == 2) ? FVector(0.03 * T, 0.15 * T, 0.47 * T) : FVector(0.25 * T, 0, 0.6 * T));
	}
	L->SetVisibility(Cosa != 0, true);
}

void AMulvoCuerpo::MostrarCarga(const geo::MallaGeo& Malla, float Tiempo)
{
	UProceduralMeshComponent* L = CrearLlevado();
	L->SetRelativeLocation(FVector(0.25 * Tamano, 0, 0.6 * Tamano));
	L->ClearAllMeshSections();
	CrearSeccionDesdeMallaGeo(L, 0, Malla, 1.f, false);
	L->SetMaterial(0, MaterialDeCuerpos());
	L->SetVisibility(true, true);
	TiempoDeEntrega = Tiempo;
	// The mesh of the former thing is gone, so its number is forgotten as well. A later request
	// for that same thing then passes the equality test and builds it again.
	CosaLlevada = 0;
}

// Visibility is saved only on the change from shown to hidden; a second hide would otherwise
// record everything as invisible. Showing restores by position, so Mallas, Vestido and Fab must
// hold the same components in the same order as when they were hidden.
void AMulvoCuerpo::OcultarMallas(bool bOcultar)
{
	TArray<USceneComponent*> Lista;
	for (UProceduralMeshComponent* M : Mallas) Lista.Add(M);
	for (UStaticMeshComponent* V : Vestido) Lista.Add(V);
	if (Fab) Lista.Add(Fab);
	if (bOcultar && !OcultasMallas)
	{
		VisibilidadGuardada.Reset();
		for (USceneComponent* C : Lista)
		{
			// A null component still takes a slot, so the positions keep matching when they are
			// restored.
			VisibilidadGuardada.Add(C && C->IsVisible());
			if (C) C->SetVisibility(false, true);
		}
	}
	else if (!bOcultar && OcultasMallas)
		for (int32 I = 0; I < Lista.Num() && I < VisibilidadGuardada.Num(); ++I)
			if (Lista[I]) Lista[I]->SetVisibility(VisibilidadGuardada[I], true);
	OcultasMallas = bOcultar;
}

void AMulvoCuerpo::PonerMaterialDeMalla(int32 Parte, UMaterialInterface* Material)
{
	if (!Mallas.IsValidIndex(Parte) || !Mallas[Parte] || !Material) return;
	Mallas[Parte]->SetMaterial(0, Material);
	if (Mallas[Parte]->GetNumSections() > 1) Mallas[Parte]->SetMaterial(1, Material); // its far version
}

// Entering the piece in Vestido is what makes OcultarMallas cover it. It has no collision of its
// own, but its bounds count in LimitesDelCuerpo and so in the boxes fitted from them.
UStaticMeshComponent* AMulvoCuerpo::AnadirAlVestido(UStaticMesh* Malla, USceneComponent* Padre)
{
	UStaticMeshComponent* C = Nuevo<UStaticMeshComponent>(this, Padre);
	C->SetStaticMesh(Malla);
	C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	C->bAffectDistanceFieldLighting = false;
	Vestido.Add(C);
	return C;
}
