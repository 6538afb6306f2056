/*
 * Turns a town's mesh into the components of its actor and keeps its lamps and traffic lights
 * current. PrepararSecciones converts the mesh into ready sections without touching a component,
 * partly in parallel; Construir moves those sections into the components and prepares them itself
 * when it is handed none. Construir also fills the lists of lamps, lenses, doors, shop labels and
 * posters, of which Tick reads the lamps and the lenses. The sections are moved out of the
 * prepared set, so one set serves for one build.
 */
#include "Actores/MulvoMunicipio.h"

#include "Activos/ajustes_de_componentes.h"
#include "Activos/activos_reales.h"
#include "Actores/secciones_de_municipio.h"
#include "Cuerpos/coches_reales_aparcados.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Urbanismo/MulvoUrbanismo.h"

#include "Framework/World.h"

#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/luces_de_farolas.h"
#include "Urbanismo/montaje_de_senales.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Urbanismo/montar_rotulos.h"
#include "Urbanismo/texturas_procedurales.h"
#include "RedVial/vistas_de_piezas.h"

#include <cmath>
#include <functional>
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"

IMPLEMENT_MULVO_CLASS(AMulvoMunicipio, "MulvoMunicipio")

using namespace mulvo::escena;

AMulvoMunicipio::AMulvoMunicipio()
{
	using namespace mulvo::actores;
	PrimaryActorTick.bCanEverTick = true;
	// Four updates a second at most: a lamp or a traffic light can change up to about 0.25 s late.
	PrimaryActorTick.TickInterval = 0.25f;
	Cerca = CreateDefaultSubobject<UProceduralMeshComponent>("Cerca");
	RootComponent = Cerca;
	Cerca->bUseAsyncCooking = true;
	// Of the six meshes this is the one that blocks; PrepararSecciones matches it by asking for
	// collision data for Cerca alone.
	Cerca->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Cerca->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	Cerca->bAffectDistanceFieldLighting = false;
	for (auto [Miembro, Nombre] : {std::pair{&Lejos, "Lejos"}, {&Asfalto, "Asfalto"}, {&Senales, "Senales"}, {&Rotulos, "Rotulos"},
	                               {&Pintura, "Pintura"}})
	{
		*Miembro = CreateDefaultSubobject<UProceduralMeshComponent>(Nombre);
		(*Miembro)->SetupAttachment(Cerca);
		SinColision(*Miembro);
		(*Miembro)->bAffectDistanceFieldLighting = false;
	}
	for (UProceduralMeshComponent* C : {Asfalto, Rotulos, Pintura}) SinSombra(C);
	// The town's streets and what stands in them never move: drawn in batches with their neighbours.
	for (UProceduralMeshComponent* C : {Cerca, Lejos, Asfalto, Senales, Rotulos, Pintura}) C->SetMobility(EComponentMobility::Static);
	LucesDeFarola = crear_luces_de_farolas(this, Cerca);
}

void AMulvoMunicipio::SoltarMallasEnSegundoPlano()
{
	for (UProceduralMeshComponent* C : {Cerca, Lejos, Asfalto, Senales, Rotulos, Pintura})
		if (C) C->SoltarEnSegundoPlano();
}

bool AMulvoMunicipio::TieneArbolCerca() const { return Cerca && Cerca->TieneArbol(); }

// Undoes the constructor's setting by writing the flag and nothing else; sections already built
// are not made again.
void AMulvoMunicipio::CercaSinCocinadoAsincrono() { Cerca->bUseAsyncCooking = false; }

void AMulvoMunicipio::Tick(float DeltaSeconds)
{
	MULVO_ETAPA("municipios");
	Super::Tick(DeltaSeconds);
	UWorld* W = GetWorld();
	if (!W) return;
	// The lenses come from Construir, so a town that is not built yet, or has no traffic lights,
	// skips this.
	if (!Lentes.IsEmpty()) mulvo::escena::animar_semaforos(Lentes, W->GetTimeSeconds());
	const AMulvoPrimeraEscenaGameMode* G = W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
	const APlayerController* PC = W->GetFirstPlayerController();
	const APawn* Peon = PC ? PC->GetPawn() : nullptr;
	// With no game mode of this class, or while the first player has no pawn, the lamps keep the
	// state they had.
	if (G && Peon) EncenderFarolas(G->HoraDelDia, Peon->GetActorLocation());
}

void AMulvoMunicipio::EncenderFarolas(double Hora, const FVector& Jugador)
{
	// The lamps are kept in the mesh's coordinates, relative to the root, so the player is brought
	// into that space rather than each lamp into the world.
	const FVector P = GetRootComponent()->GetComponentTransform().InverseTransformPosition(Jugador);
	encender_luces_de_farolas(LucesDeFarola, Farolas, Hora, {float(P.X), float(P.Y), float(P.Z)});
}

AMulvoMunicipio::~AMulvoMunicipio() = default;


namespace
{
	// Section 0 from the prepared section, when its mesh had any position; nothing otherwise.
	bool seccion_cero(UProceduralMeshComponent* C, FSeccionesDeMunicipio::FSeccion& S, UMaterialInterface* Material)
	{
		// Cleared before the emptiness test, so an empty section also removes what an earlier
		// build left here.
		C->ClearAllMeshSections();
		if (S.Vacia) return false;
		// Positions without usable indices create no section, yet the material is still set and
		// the result is true.
		if (S.ConIndices)
		{
			// The colours are linear already.
			C->bSRGBConversion = false;
			C->CrearSeccion(0, std::move(S.Seccion));
		}
		C->SetMaterial(0, Material);
		return true;
	}

	void en_mundo(const FTransform& Raiz, const geo::Vector3f& P, const geo::Vector3f& D, double (&Posicion)[3], double (&Direccion)[3])
	{
		const FVector W = Raiz.TransformPosition(FVector(P.X, P.Y, P.Z));
		// The facing is flattened to the ground before the root's rotation is applied, and the
		// root's scale is left out, so it keeps its horizontal length: (0.6, 0.8, 0.1) is turned
		// as (0.6, 0.8, 0), of length 1. It is not normalised here.
		const FVector R = Raiz.TransformVectorNoScale(FVector(D.X, D.Y, 0));
		Posicion[0] = W.X, Posicion[1] = W.Y, Posicion[2] = W.Z;
		Direccion[0] = R.X, Direccion[1] = R.Y, Direccion[2] = R.Z;
	}
}

UMaterialInterface* AMulvoMunicipio::MaterialDeSuperficie(uint8 Tipo)
{
	// The kind comes from mesh data and indexes the table directly, so one past its end takes the
	// material of the bodies.
	if (Tipo >= std::size(MaterialesDeSuperficie)) return MaterialDeCuerpos();
	// Made on first use and kept in the table, so later sections and later builds of this town
	// share one material per kind.
	if (!MaterialesDeSuperficie[Tipo])
	{
		// One repetition over the width its scan covers, once a metre for kinds without one.
		const EscaneoReal* Escaneo = escaneo_de_superficie(Tipo);
		// A scan with a scale of 2 gives 0.5 repetitions; a missing scan, or a scale of zero or
		// less, gives 1 and avoids dividing by zero.
		const float Repeticion = Escaneo && Escaneo->Escala > 0.f ? 1.f / Escaneo->Escala : 1.f;
		const float Metalico = Tipo == superficie_del_pueblo::Galvanizado ? 0.6f : 0.f;
		MaterialesDeSuperficie[Tipo] = crear_material_sobre_colores(Tipo, this, 0.9f, Metalico, Repeticion);
		// The panes are seen through from both sides; every other kind only from the front of its faces.
		if (Tipo != superficie_del_pueblo::Cristal) de_una_cara(MaterialesDeSuperficie[Tipo]);
	}
	// When no material could be made the bodies' one stands in, and the slot stays null, so the
	// next call tries again.
	if (!MaterialesDeSuperficie[Tipo]) return MaterialDeCuerpos();
	return MaterialesDeSuperficie[Tipo];
}

namespace
{
	// The posts, plates and lights of the mesh's crossing signs.
	void senales_de_la_malla(const MallaMunicipio& Malla, MontajeDeSenales& Salida)
	{
		for (const SenalDeCruce& S : Malla.Senales)
		{
			// The direction becomes a heading in degrees: (1, 0) gives 0 and (0, 1) gives 1.5708 *
			// 57.295776, about 90.
			const float Rumbo = std::atan2(S.DirY, S.DirX) * 57.295776f;
			const geo::Vector3d P{S.X, S.Y, S.Z};
			// Kinds 0, 1, 3 and 4 are signs, kind 2 a traffic light; any other is skipped.
			if (S.Tipo == 0 || S.Tipo == 1 || S.Tipo == 3 || S.Tipo == 4) Salida.AnadirSenal(S.Tipo, P, Rumbo);
			else if (S.Tipo == 2) Salida.AnadirSemaforo(S.Fase, P, Rumbo);
		}
	}
}

// Reads the mesh and writes its result to Salida, using no component, so it can be done ahead of
// Construir. The near, far and asphalt sections are queued as jobs and run together; paint, signs
// and labels follow one after another on the calling thread.
void AMulvoMunicipio::PrepararSecciones(const MallaMunicipio& Malla, FSeccionesDeMunicipio& Salida)
{
	// Two flags, because they part ways: a mesh with positions whose conversion fails is neither
	// Vacia nor ConIndices, and Construir then sets its material without creating a section.
	auto Preparar = [](FSeccionesDeMunicipio::FSeccion& S, const geo::MallaGeo& M, bool bColision) {
		S.Vacia = M.Posiciones.empty();
		S.ConIndices = !S.Vacia && SeccionDesdeMallaGeo(S.Seccion, M, 1.f, bColision);
	};
	// One section per surface kind the mesh's builders marked, each made on its own.
	std::vector<std::function<void()>> Trabajos;
	// Owns the split meshes that the queued jobs read, so it has to live until ParallelFor
	// returns. Room for two, one for each call of PorSuperficie, means that adding the second does
	// not reallocate.
	std::vector<std::vector<std::pair<uint8_t, geo::MallaGeo>>> Partes;
	Partes.reserve(2);
	auto PorSuperficie = [&Preparar, &Trabajos, &Partes](std::vector<FSeccionesDeMunicipio::FSeccion>& Secciones, const geo::MallaGeo& M, bool bColision) {
		Secciones.clear();
		if (M.Posiciones.empty()) return;
		// Without surface marks or indices there is nothing to split by: the whole mesh becomes
		// one section, and its Superficie is not set here.
		if (!M.TieneSuperficies() || M.Indices.empty())
		{
			Secciones.emplace_back();
			Trabajos.push_back([&Preparar, &Secciones, &M, bColision] { Preparar(Secciones[0], M, bColision); });
			return;
		}
		const std::vector<std::pair<uint8_t, geo::MallaGeo>>& Propias = Partes.emplace_back(M.PartirPorSuperficie());
		// Sized before any job is queued, since each job holds a reference to its own element and
		// growing the vector later would leave it dangling. Each job writes to that element alone,
		// so they need no lock.
		Secciones.resize(Propias.size());
		for (size_t I = 0; I < Propias.size(); ++I)
			Trabajos.push_back([&Preparar, &S = Secciones[I], &Parte = Propias[I], bColision] {
				Preparar(S, Parte.second, bColision);
				S.Superficie = Parte.first;
				// The kind's textures, painted here rather than by the build on the game thread.
				adelantar_texturas_de_superficie(Parte.first);
			});
	};
	PorSuperficie(Salida.Cerca, Malla.Cerca, true);
	PorSuperficie(Salida.Lejos, Malla.Lejos, false);
	Trabajos.push_back([&] { Preparar(Salida.Asfalto, Malla.Asfalto, false); });
	// Nothing queued has run until here. The call returns once every job is done, which keeps the
	// references they hold to this function's locals valid.
	ParallelFor(int32(Trabajos.size()), [&Trabajos](int32 I) { Trabajos[size_t(I)](); });
	// The asphalt's material is of the asphalt kind.
	if (!Salida.Asfalto.Vacia) adelantar_texturas_de_superficie(2);
	Preparar(Salida.Pintura, Malla.Pintura, false);
	senales_de_la_malla(Malla, Salida.Senales);
	preparar_montaje_de_senales(Salida.Senales, Salida.SeccionesDeSenales);
	// The counts of signs and labels are stored so that Construir can compare them with the mesh
	// it is given before using the prepared ones.
	Salida.SenalesHechas = int64_t(Malla.Senales.size());
	preparar_rotulos(Malla.Rotulos, Salida.Rotulos);
	Salida.RotulosHechos = int64_t(Malla.Rotulos.size());
}

// Can be called again for the same actor: components are cleared and lists refilled rather than
// added to. Preparadas may be null; when given, its sections are left moved from.
void AMulvoMunicipio::Construir(const MallaMunicipio& Malla, FSeccionesDeMunicipio* Preparadas)
{
	// Declared at function level because Preparadas may point to it until the end of the build.
	FSeccionesDeMunicipio Propias;
	if (!Preparadas)
	{
		PrepararSecciones(Malla, Propias);
		Preparadas = &Propias;
	}
	MULVO_ETAPA("municipios.construir.secciones");
	for (auto [C, Secciones] : {std::pair{Cerca, &Preparadas->Cerca}, {Lejos, &Preparadas->Lejos}})
	{
		C->ClearAllMeshSections();
		// The colours are linear already.
		C->bSRGBConversion = false;
		for (int32 I = 0; I < int32(Secciones->size()); ++I)
		{
			FSeccionesDeMunicipio::FSeccion& S = (*Secciones)[size_t(I)];
			if (S.ConIndices) C->CrearSeccion(I, std::move(S.Seccion));
			C->SetMaterial(I, S.Superficie == geo::SinSuperficie ? MaterialDeCuerpos() : MaterialDeSuperficie(S.Superficie));
		}
	}
	Cerca->TomarArbolCocinado(std::move(Preparadas->ArbolCerca));
	Asfalto->ClearAllMeshSections();
	// The material is made once, at the first build that has asphalt. A town without any still had
	// its old section cleared just above.
	if (!Preparadas->Asfalto.Vacia)
	{
		if (!MaterialAsfalto) MaterialAsfalto = crear_material_de_asfalto(this, FLinearColor(0.85f, 0.85f, 0.85f, 1.f), 0.82f);
		seccion_cero(Asfalto, Preparadas->Asfalto, MaterialAsfalto);
	}
	seccion_cero(Pintura, Preparadas->Pintura, MaterialDeCuerpos());

	{
		MULVO_ETAPA("municipios.construir.coches");
		// The old car components are destroyed before the list is emptied; emptying it first would
		// lose the only pointers held here to them.
		for (UHierarchicalInstancedStaticMeshComponent* C : Coches)
			if (C) C->DestroyComponent(false);
		Coches.Empty();
	}
	if (!Malla.CochesAparcados.empty())
	{
		MULVO_ETAPA("municipios.coches");
		// Three parallel arrays: entry i of each describes the same car, so they have to be filled
		// together.
		TArray<FTransform> Colocaciones;
		TArray<uint8> Colores;
		TArray<uint16> Filas;
		for (const CocheEnMalla& C : Malla.CochesAparcados)
		{
			Colocaciones.Add(FTransform(FRotator(0, C.Rumbo, 0), FVector(C.X, C.Y, C.Z)));
			Colores.Add(C.Variante);
			Filas.Add(uint16(C.Modelo));
		}
		coches_reales_aparcados(this, Cerca, Colocaciones, Colores, Filas, Coches);
	}

	MULVO_ETAPA("municipios.construir.piezas");
	const FVector L = GetRootComponent()->GetComponentLocation();
	for (const geo::Vector3f& P : Malla.CentrosDeAparcamiento) registrar_pieza(9, {L.X + P.X, L.Y + P.Y, L.Z + P.Z}, {1, 0, 0});
	for (const InicioDeAparcamiento& I : Malla.IniciosDeAparcamiento)
	{
		// The heading is turned a quarter to the left to give the facing: 0 degrees gives (0, 1,
		// 0) and 90 degrees gives (-1, 0, 0).
		const double R = double(I.Rumbo) * 3.14159265358979323846 / 180.0;
		registrar_pieza(15, {L.X + I.X, L.Y + I.Y, L.Z + I.Z + 120}, {-std::sin(R), std::cos(R), 0});
	}
	for (const PuntoDeTapia& T : Malla.PuntosDeTapia) registrar_pieza(14, {L.X + T.X, L.Y + T.Y, L.Z + T.Z + 150}, {T.FrenteX, T.FrenteY, 0});

	MULVO_ETAPA("municipios.construir.senales");
	Senales->ClearAllMeshSections();
	TArray<UMaterialInstanceDynamic*> NuevasLentes;
	// The prepared signs are used only if they were made from as many signs as the mesh holds.
	if (Preparadas->SenalesHechas == int64_t(Malla.Senales.size()))
		material_de_luz(Senales, 0, std::move(Preparadas->SeccionesDeSenales), Preparadas->Senales.Semaforos > 0, this, NuevasLentes);
	else
	{
		// Made ahead from other signs than the mesh has now: made from the mesh here.
		MontajeDeSenales DeLaMalla;
		senales_de_la_malla(Malla, DeLaMalla);
		material_de_luz(Senales, 0, DeLaMalla, this, NuevasLentes);
	}
	Lentes = std::move(NuevasLentes);
	NumeroDeSenales = int32(Malla.Senales.size());
	// Kept in the actor because EncenderFarolas reads the lamps on later ticks, long after this
	// call has returned.
	Farolas = Malla.Farolas;

	MULVO_ETAPA("municipios.construir.rotulos");
	if (Preparadas->RotulosHechos == int64_t(Malla.Rotulos.size()))
		montar_rotulos(Rotulos, Malla.Rotulos, std::move(Preparadas->Rotulos));
	else
		montar_rotulos(Rotulos, Malla.Rotulos);

	const FTransform Raiz = GetRootComponent()->GetComponentTransform();
	// Both lists are refilled in the same loop, so entry i of each stands for the same shop.
	RotulosDeLocales.Reset();
	Puertas.Reset();
	for (const LocalSituado& S : Malla.Locales)
	{
		RotuloDeLocal R;
		en_mundo(Raiz, S.Posicion, S.Frente, R.Posicion, R.Direccion);
		// This reference points into the array and is used only within this pass, since the next
		// Emplace_GetRef may move the elements.
		mulvo::escena::PuertaDeLocal& Puerta = Puertas.Emplace_GetRef();
		for (int32 I = 0; I < 3; ++I) Puerta.Posicion[I] = R.Posicion[I], Puerta.Frente[I] = R.Direccion[I];
		Puerta.Datos = S.Local;
		// The placed shop's seed is both the door's key here and the label's Identificador below,
		// which ties the two together; the shop's own seed is copied separately as
		// SemillaDelLocal.
		Puerta.Clave = int64(S.Semilla);
		R.Estado = S.Local.estado;
		R.Tipo = S.Local.tipo;
		R.AnoDeApertura = S.Local.ano_de_apertura;
		R.AnoDeReforma = S.Local.ano_de_reforma;
		R.SemillaDelLocal = S.Local.semilla;
		R.Nombre = S.Local.nombre;
		R.Subtitulo = S.Local.subtitulo;
		R.Identificador = S.Semilla;
		RotulosDeLocales.Add(std::move(R));
	}
	Carteles.Reset();
	for (const AnuncioColocado& A : Malla.Anuncios)
	{
		CartelDeMunicipio C;
		en_mundo(Raiz, A.Posicion, A.Frente, C.Posicion, C.Direccion);
		C.Clase = A.Anuncio.Clase;
		C.Lugar = A.Anuncio.Lugar;
		C.Dia = A.Anuncio.Dia;
		C.Titulo = A.Anuncio.Titulo;
		C.Lineas = A.Anuncio.Lineas;
		C.Actividades = A.Anuncio.Actividades;
		Carteles.Add(std::move(C));
	}
}
