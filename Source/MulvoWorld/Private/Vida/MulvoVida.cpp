/*
 * Brings a village to life: its people and animals, footpaths, benches, road traffic, removal vans
 * and house doors. PoblarPueblo copies the day's data into an order for a worker task; TomarPueblo
 * takes the finished village over on the game thread, from Tick or at once from TerminarPoblacion.
 * After that Tick creates bodies a few at a time, moves each being along its timetable, parts
 * people who stand too close, works the doors and places the vehicles. Poblacion.Vecinos,
 * EstadosDeSer, CuerposSeres and AlturasRecientes share one index and must be resized together.
 */
#include "Vida/MulvoVida.h"

#include "Actores/MulvoCasa.h"
#include "Calendario/reloj.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Edificios/eleccion_de_vehiculo.h"
#include "Modelos/vehiculos.h"
#include "Platform/EtapasDelFotograma.h"
#include "Render/ProceduralMeshComponent.h"
#include "Terreno/altura_del_suelo.h"
#include "Vida/cuerpos_de_vecinos.h"
#include "Vida/paradas_de_vecino.h"
#include "Vida/sendas_del_pueblo.h"

#include <algorithm>
#include <iterator>
#include <cmath>

IMPLEMENT_MULVO_CLASS(AMulvoVida, "MulvoVida")

using namespace mulvo::escena;

namespace
{
	constexpr double LejosCm2 = 2.25e10; // 1.5 km, squared, cm²

	// Squared ground distance, height ignored. Compare it with squared limits such as LejosCm2.
	double Distancia2(const FVector& A, const FVector& B) { return (A.X - B.X) * (A.X - B.X) + (A.Y - B.Y) * (A.Y - B.Y); }

	// The shortest turn from a to b, degrees in [-180, 180].
}

AMulvoVida::AMulvoVida()
{
	USceneComponent* Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
	Sendas = CreateDefaultSubobject<UProceduralMeshComponent>("Sendas");
	Sendas->SetupAttachment(Raiz);
	// Without collision the footpath mesh neither blocks anyone nor gets hit by the traces that
	// look for standing height.
	Sendas->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Sendas->SetCastShadow(false);
	PrimaryActorTick.bCanEverTick = true;
}

AMulvoVida::~AMulvoVida()
{
	// Waits for a build still under way, so the task does not outlive the actor that launched it.
	if (Tarea.IsValid()) Tarea.Wait();
}

// Null without a world or under another game mode; callers fall back to OrigenDeVida or skip the
// work.
const AMulvoPrimeraEscenaGameMode* AMulvoVida::Modo() const
{
	const UWorld* W = GetWorld();
	return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
}

// Scene points are mm from OrigenDeVida, world positions cm from the game's present origin. If
// that origin has moved 2000 mm along X since the build, a scene X of 5000 becomes (-2000 + 5000)
// * 0.1 = 300 cm. Z is left at 0 for the caller to fill in.
FVector AMulvoVida::PosicionDesdeEscena(double X, double Y) const
{
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	const FMulvoGlobalCoord O = G ? G->Origen : OrigenDeVida;
	return FVector((double(OrigenDeVida.XMm - O.XMm) + X) * 0.1, (double(OrigenDeVida.YMm - O.YMm) + Y) * 0.1, 0.0);
}

float AMulvoVida::SueloDe(const AMulvoPrimeraEscenaGameMode* G, const FVector& P) const
{
	// The terrain query starts from the natural ground at that spot, and that same height is the
	// answer when there is no game mode to ask.
	const FVector Q(P.X, P.Y, SueloCercano(P));
	float Z = float(Q.Z);
	if (G) G->AlturaDelTerreno(Q, Z);
	return Z;
}

double AMulvoVida::SueloCercano(const FVector& P) const
{
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	const FMulvoGlobalCoord O = G ? G->Origen : OrigenDeVida;
	// The height function works in global mm, so the origin is added. floor keeps negative
	// coordinates rounding the same way as positive ones.
	const double Mm = altura_procedural(int64(std::floor(P.X * 10.0)) + O.XMm, int64(std::floor(P.Y * 10.0)) + O.YMm);
	return (Mm - double(O.ZMm)) * 0.1;
}

// The inverse of PosicionDesdeEscena: with the origin moved 2000 mm, 300 cm gives 3000 + 2000 =
// 5000 mm again.
Punto2 AMulvoVida::EscenaDesdePosicion(const FVector& P) const
{
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	const FMulvoGlobalCoord O = G ? G->Origen : OrigenDeVida;
	return {P.X * 10.0 - double(OrigenDeVida.XMm - O.XMm), P.Y * 10.0 - double(OrigenDeVida.YMm - O.YMm)};
}

// Path from A to B by way of the network nodes nearest to each. It starts with A, and without a
// network it is a straight line.
std::vector<Punto2> AMulvoVida::CaminoPorSendas(const RedDeSendas& Red, Punto2 A, Punto2 B)
{
	std::vector<Punto2> C{A};
	// Points within 1 mm of the last one are dropped, so the path has no legs of zero length; if B
	// lies on A the result is a single point.
	const auto Anadir = [&C](Punto2 P) {
		if (std::hypot(P.X - C.back().X, P.Y - C.back().Y) > 1.0) C.push_back(P);
	};
	if (!Red.Nodos.empty())
	{
		const uint32 Na = Red.NodoMasCercano(A.X, A.Y), Nb = Red.NodoMasCercano(B.X, B.Y);
		for (const PuntoDelPueblo& P : camino_por_sendas(Red, Na, Nb)) Anadir({double(P.X), double(P.Y)});
	}
	Anadir(B);
	return C;
}

// Leaves Camino empty when either place is out of range or has no node on the network, so callers
// must allow for an empty path.
void AMulvoVida::CaminoEntre(TArray<FVector>& Camino, int32 Desde, int32 Hasta) const
{
	Camino.Reset();
	const RedDeSendas& R = Poblacion.Red;
	const auto Nodo = [&R](int32 Sitio) { return Sitio >= 0 && size_t(Sitio) < R.NodoDeSitio.size() ? R.NodoDeSitio[size_t(Sitio)] : -1; };
	const int32 A = Nodo(Desde), B = Nodo(Hasta);
	if (A < 0 || B < 0) return;
	for (const PuntoDelPueblo& P : camino_por_sendas(R, uint32(A), uint32(B))) Camino.Add(PosicionDesdeEscena(double(P.X), double(P.Y)));
}

// ---------------------------------------------------------------------------------------------
// The day's build

void AMulvoVida::PoblarPueblo(const std::vector<SitioDelPueblo>& NuevosSitios, const TArray<TWeakObjectPtr<AActor>>& Actores,
	const std::vector<EjeVia>& NuevasCarreteras, const FMulvoGlobalCoord& OrigenDelModo, int64 CentroX, int64 CentroY, int32 Dia, uint64 Semilla,
	const std::vector<int32>& Entregas, const std::vector<TramoDeAcera>& Aceras, const std::vector<EjeVia>& Calles, const RegistroDelCurso* Curso)
{
	// A build still under way is not taken over, but it is told as every build is.
	if (Pendiente)
	{
		// The result may be read only once the worker has finished writing it. The old village is
		// announced and then dropped without being taken over.
		Tarea.Wait();
		const PuebloDelDia& P = Pendiente->Valor;
		AnunciarPoblacion(P, DiaDePoblacion);
		Pendiente.reset();
	}
	VaciarCuerpos();
	// Scene points of this population are measured from this origin for as long as it lasts; later
	// moves of the game's origin are made up for in PosicionDesdeEscena.
	OrigenDeVida = OrigenDelModo;
	DiaDePoblacion = Dia;
	SemillaDePoblacion = Semilla;
	// The day's news needs the moves now, before the worker's build is taken over.
	Mudanzas = mudanzas_de_los_hogares(familias_del_pueblo(NuevosSitios, Dia, Semilla, Curso));
	if (&NuevosSitios != &Sitios) Sitios = NuevosSitios;
	if (&Actores != &ActoresDeSitios) ActoresDeSitios = Actores;
	// One door flag and one timer per place actor, by the same index as ActoresDeSitios.
	PuertaAbierta.assign(size_t(ActoresDeSitios.Num()), 0);
	ContadorDeSitio.assign(size_t(ActoresDeSitios.Num()), 0.f);

	const AMulvoPrimeraEscenaGameMode* G = Modo();
	// The order holds its own copies of what the worker needs, so the task touches neither the
	// actor nor the caller's lists while the game goes on.
	auto Encargo = std::make_shared<EncargoDelPueblo>();
	Encargo->Sitios = Sitios;
	Encargo->Carreteras = NuevasCarreteras;
	Carreteras = NuevasCarreteras;
	CentroDelTraficoX = CentroX, CentroDelTraficoY = CentroY;
	Encargo->CentroX = CentroX, Encargo->CentroY = CentroY;
	Encargo->Dia = Dia;
	Encargo->Semilla = Semilla;
	// Never below 1, also when there is no game mode.
	Encargo->Ritmo = G ? std::max(G->VelocidadDelDia(), 1.0) : 1.0;
	Encargo->Entregas = Entregas;
	Encargo->Aceras = Aceras;
	Encargo->Calles = Calles;
	if (G && G->CallesDelPueblo())
		for (const GlorietaDelPlan& R : G->CallesDelPueblo()->Glorietas)
			if (R.Dia <= Dia) Encargo->Glorietas.push_back(R);
	GlorietasDelTrafico = Encargo->Glorietas;
	// Cleared with each build so that the first vehicle seen on a roundabout is logged once per
	// village.
	CocheEnLaGlorieta = false;
	if (Curso) Encargo->Curso = *Curso;
	Encargo->bHayModo = G != nullptr;

	auto Resultado = std::make_shared<TResultadoDeFondo<PuebloDelDia>>();
	Pendiente = Resultado;
	// The lambda holds shared pointers to the order and the result, so both live until the task
	// ends even if Pendiente is dropped before.
	Tarea = UE::Tasks::Launch("PoblarPueblo", [Encargo, Resultado] {
		Resultado->Valor = pueblo_del_dia(*Encargo);
		// Set last: once Tick sees this flag, the value written above is complete and can be
		// taken.
		Resultado->Hecho.store(true);
	});
	// Before the first frame (the start of play is still loading) the village is there at once.
	if (TiempoDeVida <= 0.0) TerminarPoblacion();
}

// Takes a finished village over on the game thread. The order matters: the lists indexed by being
// are sized before anyone is placed, and the vehicles get their bodies before MoverTrafico runs at
// the end.
void AMulvoVida::TomarPueblo(PuebloDelDia&& P)
{
	// Must come before the moves below, which empty the lists it counts.
	AnunciarPoblacion(P, DiaDePoblacion);
	Poblacion = std::move(P.Poblacion);
	PrimeraObra = P.PrimeraObra;
	NumeroDeObrero = std::move(P.NumeroDeObrero);
	Bancos = std::move(P.Bancos);
	SendasDelDia = std::move(P.Sendas);
	PonerBancos();

	// Every being is placed by its timetable now; its body comes in the frames that follow.
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	const double Minuto = G ? minuto_del_dia(G->HoraDelDia) : 0.0;
	EstadosDeSer.assign(Poblacion.Vecinos.size(), EstadoDeSer{});
	// The day's plans come with the next leisure step, for this population.
	PlanesDelDia.clear();
	PlanesDeVecino.clear();
	AlturasRecientes.assign(Poblacion.Vecinos.size(), {});
	CuerposSeres.Reset();
	// The slots start empty and CrearCuerpos fills them over later frames, so code that walks this
	// list must allow for null.
	CuerposSeres.SetNum(int32(Poblacion.Vecinos.size()));
	for (int32 I = 0; I < int32(Poblacion.Vecinos.size()); ++I) SituarVecino(I, Minuto);
	SiguienteCuerpo = 0;

	UWorld* W = GetWorld();
	// Each circuit of the day becomes a mover of the actor, taken over whole.
	Trafico.assign(std::make_move_iterator(P.Trafico.begin()), std::make_move_iterator(P.Trafico.end()));
	P.Trafico.clear();
	const double Ano = mulvo::escena::ano_fraccionario_de_la_partida(G ? DiaDePoblacion : 0);
	for (size_t I = 0; W && I < Trafico.size(); ++I)
	{
		AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FTransform());
		if (C)
		{
			C->Construir(elegir_vehiculo(Trafico[I].Clase, Trafico[I].Semilla, Ano), false, 0, 0, "");
			C->AjustarCajaDeChoque();
			C->SetActorHiddenInGame(true);
		}
		// A failed spawn is added as null too, so body and circuit keep the same index.
		CuerposVehiculos.Add(C);
	}
	for (size_t I = 0; W && I < Poblacion.Furgonetas.size(); ++I)
	{
		AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FTransform());
		if (C)
		{
			// Mixing the index into the day's seed gives the vans different looks that stay the
			// same for that seed. Van 0 uses the seed as it is.
			C->Construir(cuerpo_de_vehiculo(VehiculoFurgoneta, SemillaDePoblacion ^ (uint64(I) * 40503u), false), false, 0, 0, "");
			C->AjustarCajaDeChoque();
			C->SetActorHiddenInGame(true);
		}
		CuerposFurgonetas.Add(C);
	}
	PavimentarSendas();
	// The vehicles stand on their circuits from the first frame on.
	if (W && G)
	{
		APlayerController* PC = W->GetFirstPlayerController();
		const APawn* Peon = PC ? PC->GetPawn() : nullptr;
		// A step of zero seconds puts the vehicles in their places without advancing their
		// animation.
		MoverTrafico(0.f, Peon ? Peon->GetActorLocation() : FVector(0, 0, 0));
	}
	// The workers' way to the site runs over the new footpaths.
	if (AMulvoPrimeraEscenaGameMode* M = const_cast<AMulvoPrimeraEscenaGameMode*>(G)) M->MontarCartelDeLaObra(Sitios);
}

// Makes bodies for the next Cuantos beings, going on from SiguienteCuerpo. Tick asks for a few per
// frame to spread the cost; TerminarPoblacion asks for all.
void AMulvoVida::CrearCuerpos(size_t Cuantos)
{
	UWorld* W = GetWorld();
	if (!W) return;
	const size_t Fin = std::min(Poblacion.Vecinos.size(), SiguienteCuerpo + Cuantos);
	for (; SiguienteCuerpo < Fin; ++SiguienteCuerpo)
	{
		const auto& V = Poblacion.Vecinos[SiguienteCuerpo];
		AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FTransform());
		// The cursor still moves on, so a failed spawn leaves that slot null and is not tried
		// again.
		if (!C) continue;
		const bool bPersona = V.Clase == 0;
		C->Construir(bPersona ? cuerpo_de_persona(V.Semilla) : cuerpo_de_vecino(V.Clase, V.Semilla), bPersona, V.Semilla, V.Edad, V.Nombre);
		// Stays hidden until PasoDeSer has found its place and height.
		C->SetActorHiddenInGame(true);
		CuerposSeres[int32(SiguienteCuerpo)] = C;
	}
}

void AMulvoVida::AnunciarPoblacion(const PuebloDelDia& P, int32 Dia)
{
	UE_LOG(LogMulvo, Display, "[MulvoVida] Pueblo: %d seres, %d vehiculos, %d furgonetas, %d bancos, %d m de senda, dia %d",
		int32(P.Poblacion.Vecinos.size()), int32(P.Trafico.size()), int32(P.Poblacion.Furgonetas.size()), int32(P.Bancos.size()),
		int32(metros_de_senda(P.Sendas)), Dia);
	// The vehicles whose loop has one place to give way or stop (the way out of the village onto the
	// main road, a toll, a road incident): timed by that point's own profile.
	int32 ConUnaParada = 0;
	// Adds the truth value as 0 or 1. A circuit counts if it lists exactly one stop, or lists none
	// but has a stop type of its own.
	for (const RecorridoDeTrafico& R : P.Trafico) ConUnaParada += R.Paradas.size() == 1 || (R.Paradas.empty() && R.TipoDeParada != 0);
	UE_LOG(LogMulvo, Display, "[MulvoVida] Trafico del pueblo: %d vehiculos, %d con una parada", int32(P.Trafico.size()), ConUnaParada);
}

// Finishes the build at once, waiting for the worker if need be and making all the missing bodies.
// It blocks the calling thread, unlike the path through Tick.
void AMulvoVida::TerminarPoblacion()
{
	if (Pendiente)
	{
		Tarea.Wait();
		// Moving the pointer out leaves Pendiente empty first, so the same result cannot be taken
		// twice.
		std::shared_ptr<TResultadoDeFondo<PuebloDelDia>> P = std::move(Pendiente);
		TomarPueblo(std::move(P->Valor));
	}
	CrearCuerpos(Poblacion.Vecinos.size());
}

// Destroys the bodies and clears the day's lists, leaving the actor ready for another population.
void AMulvoVida::VaciarCuerpos()
{
	for (TArray<TObjectPtr<AMulvoCuerpo>>* Lista : {&CuerposSeres, &CuerposVehiculos, &CuerposFurgonetas})
	{
		for (AMulvoCuerpo* C : *Lista)
			if (C) C->Destroy();
		Lista->Reset();
	}
	// Doors opened by villagers are shut here while the flags and actors are still at hand; after
	// the clears below there would be no record of which ones to close.
	for (int32 I = 0; I < ActoresDeSitios.Num() && size_t(I) < PuertaAbierta.size(); ++I)
		if (PuertaAbierta[size_t(I)])
			if (AMulvoCasa* Casa = Cast<AMulvoCasa>(ActoresDeSitios[I].Get())) Casa->CerrarPuerta();
	EstadosDeSer.clear();
	PlanesDelDia.clear();
	PlanesDeVecino.clear();
	AlturasRecientes.clear();
	Poblacion = PoblacionDelPueblo{};
	Sitios.clear();
	ActoresDeSitios.Reset();
	PuertaAbierta.clear();
	ContadorDeSitio.clear();
	Trafico.clear();
	NumeroDeObrero.clear();
	SendasDelDia.clear();
	SiguienteCuerpo = 0;
	if (Sendas) Sendas->ClearAllMeshSections();
}

// ---------------------------------------------------------------------------------------------
// The frame

void AMulvoVida::Tick(float DeltaSeconds)
{
	MULVO_ETAPA("vida");
	AActor::Tick(DeltaSeconds);
	TiempoDeVida += double(DeltaSeconds);
	UWorld* W = GetWorld();
	AMulvoPrimeraEscenaGameMode* G = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!G) return;

	// Looks without waiting: an unfinished build lets the frame go on with what there is.
	if (Pendiente && Pendiente->Hecho.load())
	{
		MULVO_ETAPA("vida.toma");
		std::shared_ptr<TResultadoDeFondo<PuebloDelDia>> P = std::move(Pendiente);
		TomarPueblo(std::move(P->Valor));
	}
	if (SiguienteCuerpo < Poblacion.Vecinos.size())
	{
		MULVO_ETAPA("vida.cuerpos");
		// At least one body per frame, so the village gets finished whatever CuerposPorFotograma
		// is set to.
		CrearCuerpos(size_t(std::max(CuerposPorFotograma, 1)));
	}
	// The height traces and searches are budgeted per frame, so the counters start again before
	// any being moves.
	TrazasDelFotograma = 0;
	BusquedasDelFotograma = 0;

	APlayerController* PC = W->GetFirstPlayerController();
	const APawn* Peon = PC ? PC->GetPawn() : nullptr;
	const FVector Jugador = Peon ? Peon->GetActorLocation() : FVector(0, 0, 0);
	const double Minuto = minuto_del_dia(G->HoraDelDia);
	HoraParaCuerpos() = float(G->HoraDelDia);

	// The traces of the bodies' heights skip village life's own actors and the game's loose ones. They
	// are thousands: the query is made again only on a frame where that list is not the last one.
	{
		TArray<const AActor*> Ignorados;
		Ignorados.Reserve(IgnoradosDelFotograma.Num());
		Ignorados.Add(this);
		for (AMulvoCuerpo* C : CuerposSeres) Ignorados.Add(C);
		for (AMulvoCuerpo* C : CuerposFurgonetas) Ignorados.Add(C);
		for (AActor* A : G->ActoresAIgnorar()) Ignorados.Add(A);
		Ignorados.Add(Peon);
		// Comparing the lists costs far less than rebuilding the query. The empty check covers the
		// first frame, when there is no query yet.
		if (Ignorados != IgnoradosDelFotograma || ConsultaDelFotograma.IgnoredActors.IsEmpty())
		{
			ConsultaDelFotograma = FCollisionQueryParams(FName("MulvoApoyo"), true);
			for (const AActor* A : Ignorados) ConsultaDelFotograma.AddIgnoredActor(A);
			IgnoradosDelFotograma = std::move(Ignorados);
		}
	}
	ObraDelFotograma = G->EdificioEnObra();
	const AMulvoPlayerController* Controlador = Cast<AMulvoPlayerController>(PC);
	InvitadoDelFotograma = Controlador ? Controlador->VecinoInvitado() : -1;

	// Filled by PasoDeSer with people standing still. The two lists run in parallel: an index and
	// its position.
	DePie.clear();
	PuntosDePie.clear();
	{
		MULVO_ETAPA("vida.seres");
		for (int32 I = 0; I < int32(Poblacion.Vecinos.size()); ++I) PasoDeSer(I, Minuto, DeltaSeconds, Jugador);
	}

	// Standing people keep 70 cm apart.
	if (!DePie.empty())
	{
		std::vector<Punto2> Separados = PuntosDePie;
		separar_puntos(Separados, 70.0, 4);
		for (size_t K = 0; K < DePie.size(); ++K)
		{
			AMulvoCuerpo* C = CuerposSeres[DePie[K]];
			const FVector L = C->GetActorLocation();
			// Shifts of half a centimetre or less are ignored, which saves a height search for
			// people who are already well apart.
			if (std::hypot(Separados[K].X - L.X, Separados[K].Y - L.Y) <= 0.5) continue;
			FVector P(Separados[K].X, Separados[K].Y, L.Z);
			// The new spot may lie on a step or a slope, so the height is searched again.
			P.Z = AlturaDeSer(P, EstadosDeSer[size_t(DePie[K])]);
			C->SetActorLocation(P);
		}
	}

	AbrirPuertasAlPaso(DeltaSeconds);
	if (AuditoriaRestante > 0.f)
	{
		MULVO_ETAPA("vida.auditoria");
		PasoDeAuditoria(DeltaSeconds);
		if (AuditoriaRestante <= 0.f) AnunciarAuditoria();
	}

	// Removal vans stand at their houses during their hours.
	for (size_t I = 0; I < Poblacion.Furgonetas.size() && I < size_t(CuerposFurgonetas.Num()); ++I)
	{
		AMulvoCuerpo* C = CuerposFurgonetas[int32(I)];
		if (!C) continue;
		const FurgonetaDeMudanza& F = Poblacion.Furgonetas[I];
		FVector P = PosicionDesdeEscena(double(F.X), double(F.Y));
		// A van shows only during its hours and within view of the player. The ground is looked up
		// after this test, so hidden vans cost nothing more.
		const bool bVista = furgoneta_a_la_vista(F, Minuto, Distancia2(P, Jugador));
		C->SetActorHiddenInGame(!bVista);
		if (!bVista) continue;
		P.Z = SueloDe(G, P);
		C->SetActorLocationAndRotation(P, FRotator(0.0, double(F.Rumbo) * 0.01, 0.0));
	}

	MULVO_ETAPA("vida.trafico");
	MoverTrafico(DeltaSeconds, Jugador);
}

void AMulvoVida::MoverTrafico(float Dt, const FVector& Jugador)
{
	UWorld* W = GetWorld();
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	if (!W || !G) return;
	// Road traffic on its circuits, on the ground or on the street surface the town lays over it.
	for (size_t I = 0; I < Trafico.size() && I < size_t(CuerposVehiculos.Num()); ++I)
	{
		AMulvoCuerpo* C = CuerposVehiculos[int32(I)];
		if (!C) continue;
		// The place on the circuit follows from the total time, not from the last position, so
		// errors do not add up. Dt is used for the animation alone.
		const PosicionDeSer S = recorrido_de_ser(Trafico[I], TiempoDeVida);
		if (!CocheEnLaGlorieta)
			for (const GlorietaDelPlan& R : GlorietasDelTrafico)
			{
				const double D = std::hypot(double(S.X - R.X), double(S.Y - R.Y));
				// On the roundabout means between the central island and the outer edge, both in
				// scene mm.
				if (D <= double(R.RadioDeIsleta) || D >= double(R.RadioExterior)) continue;
				CocheEnLaGlorieta = true;
				UE_LOG(LogMulvo, Display, "[MulvoVida] Un coche rodea la glorieta del pueblo: vehiculo %d a %.1f m del centro, rumbo %d, %d km/h",
					int32(I), D * 0.001, int32(S.Rumbo / 100), int32(std::lround(S.Velocidad * 0.0036)));
			}
		FVector Q = PosicionDesdeEscena(double(S.X), double(S.Y));
		// A vehicle waiting out of its circuit, or 1.5 km or more away, is hidden and skips the
		// ground searches.
		if (S.Esperando || Distancia2(Q, Jugador) >= LejosCm2)
		{
			C->SetActorHiddenInGame(true);
			continue;
		}
		const double Rumbo = double(S.Rumbo) * 0.01;
		const FVector U(std::cos(Rumbo / 57.29577951308232), std::sin(Rumbo / 57.29577951308232), 0.0);
		// The ground is searched about the natural ground there (the trace window is ±50 m).
		const double Zf = SueloDe(G, Q + U * 150.0), Zb = SueloDe(G, Q - U * 150.0);
		// Rests on the mean of the ground 150 cm ahead and 150 cm behind, raised by 18 cm.
		Q.Z = (Zf + Zb) * 0.5 + 18.0;
		// More than 500 mm up, the road does not lie on the ground, so a trace from above looks
		// for its surface. If nothing is hit, the height from the ground stands.
		if (S.Altura > 500)
		{
			FHitResult H;
			FCollisionQueryParams Calle;
			// Without this the trace would hit the vehicle's own body and lift it a little more on
			// each frame.
			Calle.AddIgnoredActor(C);
			if (W->LineTraceSingleByChannel(H, FVector(Q.X, Q.Y, S.Altura * 0.1 + Q.Z + 1500.0), FVector(Q.X, Q.Y, Q.Z - 100.0),
					ECollisionChannel::WorldStatic, Calle))
				Q.Z = H.ImpactPoint.Z + 5.0;
		}
		C->SetActorHiddenInGame(false);
		// Pitch from the two ground samples, 300 cm apart: 30 cm higher in front gives about 5.7
		// degrees nose up.
		C->SetActorLocationAndRotation(Q, FRotator(std::atan2(Zf - Zb, 300.0) * 57.29577951308232, Rumbo, 0.0));
		C->Animar(Dt, float(S.Velocidad) * 0.1f, 1);
	}
}

void AMulvoVida::SituarVecino(int32 I, double Minuto)
{
	// Ignores an index outside either list.
	if (I < 0 || size_t(I) >= EstadosDeSer.size() || size_t(I) >= Poblacion.Vecinos.size()) return;
	situar_vecino(EstadosDeSer[size_t(I)], Poblacion.Vecinos[size_t(I)], Minuto);
}

// One frame of a being's life: where its timetable puts it, what changes that place (a chat,
// grazing, building work, a bench), whether it can be seen, and then its height, turn and
// animation. It returns early whenever another step has taken over or the body stays hidden.
void AMulvoVida::PasoDeSer(int32 I, double Minuto, float Dt, const FVector& Jugador)
{
	AMulvoCuerpo* C = I < CuerposSeres.Num() ? CuerposSeres[I] : nullptr;
	const auto& V = Poblacion.Vecinos[size_t(I)];
	if (!C || V.Paradas.empty()) return;
	EstadoDeSer& E = EstadosDeSer[size_t(I)];
	// Turned to what it looks at, a being stays put.
	if (E.TiempoDeMirada > 0.f) return PasoDeMirada(I, C, E, Jugador, Dt);

	// The timetable gives a position in scene mm; the changes to Pose below are made in that unit,
	// before the conversion to world cm.
	PoseDeSer Pose = paso_de_jornada(E, V, Minuto, Dt, OcupanteDeAsiento, I);
	double Rumbo = Pose.Rumbo;
	FVector Frente(0, 0, 0);
	if (Pose.EnParada)
	{
		if (V.Clase == 0 && E.Actividad == Charlando) CharlaEnLaPlaza({Pose.X, Pose.Y}, Rumbo, Frente);
		else if (V.Clase != 0 && (E.Actividad == Paseando || E.Actividad == Pastando))
		{
			const PasoDeAnimal A = paseo_de_animal(V.Radio, E.Actividad, V.Semilla, TiempoDeVida);
			Pose.X += A.X, Pose.Y += A.Y;
			Rumbo = A.Rumbo;
		}
	}
	FVector P = PosicionDesdeEscena(Pose.X, Pose.Y);
	float Velocidad = Pose.Velocidad;
	uint8 Cosa = Pose.Cosa;
	TrabajoEnLaObra(I, E, P, Rumbo, Cosa, Dt);
	// When this step reports that it handled the being, the rest of the frame's work on it is left
	// out.
	if (PasoDeSalida(I, Minuto, Dt, Jugador, P)) return;

	// A walker on a straight leg through a building is out of sight while inside it, as indoors.
	const bool bTapado = !Pose.EnParada && V.Clase == 0 && Distancia2(P, Jugador) < LejosCm2 &&
	                     caminante_dentro_de_edificio(Sitios, Pose.X, Pose.Y);
	if (!E.Visible || bTapado || Distancia2(P, Jugador) >= LejosCm2)
	{
		C->SetActorHiddenInGame(true);
		// Out of sight the being may have moved a long way, so its known heights are thrown away
		// and searched afresh when it shows again.
		E.AlturaValida = 0;
		if (size_t(I) < AlturasRecientes.size()) AlturasRecientes[size_t(I)] = {};
		return;
	}
	// A body seen for the first time searches its height from scratch (walked in from the entrance
	// inside a building): while the frame's traces last; the others wait unseen for the next frames.
	if (!E.AlturaValida && TrazasDelFotograma >= TrazasPorFotograma)
	{
		C->SetActorHiddenInGame(true);
		return;
	}
	C->SetActorHiddenInGame(false);
	// 0 for no bench, 1 for walking to it, 2 for being at the seat.
	int32 Banco = 0;
	if (E.Llegado && !E.EnObra && V.Clase == 0) Banco = PasoHaciaElBanco(I, E, P, Rumbo, Dt);
	if (Banco == 1) Velocidad = float(E.RapidezAlAsiento * 100.0);
	if (E.Llegado && Banco != 1)
	{
		// After arriving, speed is taken from the distance really moved since the last frame: 2 cm
		// in 0.02 s is 100 cm/s. The cap of 250 keeps a sudden jump from playing as a sprint. It
		// must be read before E.Posicion is overwritten below.
		const double D = std::hypot(P.X - E.Posicion[0], P.Y - E.Posicion[1]);
		Velocidad = float(std::min(D / std::max(double(Dt), 0.001), 250.0));
	}
	E.Posicion[0] = P.X, E.Posicion[1] = P.Y, E.Posicion[2] = P.Z;
	P.Z = AlturaDeSer(P, E);

	double Yaw = C->GetActorRotation().Yaw;
	const double Falta = diferencia_de_angulos(Yaw, Rumbo);
	// At the seat the body turns at a steady 140 degrees per second, so it visibly turns round
	// before sitting; elsewhere it eases into the new heading.
	if (Banco == 2) Yaw += std::clamp(Falta, -140.0 * Dt, 140.0 * Dt);
	else Yaw += Falta * std::min(6.0 * Dt, 1.0);
	C->SetActorLocationAndRotation(P, FRotator(0.0, Yaw, 0.0));
	C->PonerCosaLlevada(Cosa);
	// Seated, the eyes go ahead of the bench; otherwise to what the being faces.
	if (Banco == 2) Frente = P + FVector(std::cos(Rumbo / 57.29577951308232), std::sin(Rumbo / 57.29577951308232), 0.0) * 400.0;
	MiradaDeVecino(I, C, Jugador, Frente, false);
	// The sitting gesture waits until the body is within 12 degrees of the bench's heading; until
	// then it stays on its feet.
	if (Banco == 2 && std::abs(diferencia_de_angulos(Yaw, Rumbo)) <= 12.0) C->AnimarGesto(Dt, 3, Velocidad, -1.f);
	else C->Animar(Dt, Velocidad, Banco == 1 ? int32(Andando) : int32(E.Actividad));

	// Only people at rest on their feet are parted afterwards. Someone on a bench or on the way to
	// it, walkers, builders and animals are left out.
	if (Banco == 0 && E.Llegado && !E.EnObra && V.Clase == 0)
	{
		DePie.push_back(I);
		PuntosDePie.push_back({P.X, P.Y});
	}
}

// ---------------------------------------------------------------------------------------------
// Heights

float mulvo::escena::altura_de_apoyo(const ContextoDeApoyo& Ctx, const FVector& P, float Previa)
{
	// The ground is both the answer when nothing is hit and the lowest height returned.
	const float Suelo = Ctx.Vida ? Ctx.Vida->SueloDe(Ctx.Modo, P) : float(P.Z);
	const UWorld* W = Ctx.Vida ? Ctx.Vida->GetWorld() : nullptr;
	if (!W || !Ctx.Consulta) return Suelo;
	++Ctx.Vida->TrazasDelFotograma;
	FHitResult H;
	// Starting 55 cm above the last height lets a body climb a step but not reach the floor above;
	// ending 50 cm below the ground covers spots where the surface dips.
	const FVector Desde(P.X, P.Y, double(Previa) + 55.0), Hasta(P.X, P.Y, double(Suelo) - 50.0);
	// With Solo set the trace looks at that one actor instead of the whole world.
	const bool bGolpe = Ctx.Solo ? Ctx.Solo->ActorLineTraceSingle(H, Desde, Hasta, ECollisionChannel::WorldStatic, *Ctx.Consulta)
	                             : W->LineTraceSingleByChannel(H, Desde, Hasta, ECollisionChannel::WorldStatic, *Ctx.Consulta);
	// A trace that starts inside something gives no usable surface, so it counts as no hit.
	if (bGolpe && !H.bStartPenetrating)
		return std::max(float(H.ImpactPoint.Z), Suelo);
	return Suelo;
}

float AMulvoVida::AlturaDeSer(const FVector& P, EstadoDeSer& E) const
{
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	if (!G) return float(P.Z);
	// Within 20 cm of one of the two points last searched (the walk-in search samples every 20 cm;
	// a standing person is searched at its stop and where the others pushed it), the height
	// found there holds: standing bodies trace once, walkers about every tenth frame.
	const size_t I = size_t(&E - EstadosDeSer.data());
	const bool bPropio = &E >= EstadosDeSer.data() && I < EstadosDeSer.size() && I < AlturasRecientes.size();
	if (bPropio && E.AlturaValida)
		for (const AlturaReciente& R : AlturasRecientes[I])
			if (R.bValida && std::hypot(P.X - R.X, P.Y - R.Y) < 20.0)
			{
				E.Altura = R.Z;
				return R.Z;
			}
	const ContextoDeApoyo Ctx{G, this, &ConsultaDelFotograma};
	float Z = SueloDe(G, P);
	// With a height already known, one trace from it is enough. Without one, somebody indoors
	// might be put on the roof or under the floor, so the way in from the entrance is followed
	// below.
	if (E.AlturaValida) Z = AlturaDesde(Ctx, P, E.Altura);
	else
	{
		const Punto2 S = EscenaDesdePosicion(P);
		for (size_t K = 0; K < Sitios.size(); ++K)
		{
			const SitioDelPueblo& Sitio = Sitios[K];
			if (!Sitio.Edificio || Sitio.CaminoDeEntrada.empty() || !Sitio.Contiene(S.X, S.Y, 300.0)) continue;
			// The walk in samples every 20 cm: those traces look at the building itself (its floor and
			// steps) when the place has its actor, not at the whole world.
			ContextoDeApoyo Dentro = Ctx;
			if (K < size_t(ActoresDeSitios.Num())) Dentro.Solo = ActoresDeSitios[int32(K)].Get();
			// Walked in from the entrance, a sample about every 20 cm.
			std::vector<FVector> Linea{PosicionDesdeEscena(double(Sitio.Entrada.X), double(Sitio.Entrada.Y))};
			for (const PuntoDelPueblo& Q : Sitio.CaminoDeEntrada) Linea.push_back(PosicionDesdeEscena(double(Q.X), double(Q.Y)));
			Linea.push_back(FVector(P.X, P.Y, 0.0));
			// The walk starts on the outside ground at the entrance, and each sample begins from
			// the height of the one before, so the body climbs steps and ends on the right floor.
			float Ultima = SueloDe(G, Linea.front());
			for (size_t K = 1; K < Linea.size(); ++K)
			{
				const FVector A = Linea[K - 1], B = Linea[K];
				const double L = std::hypot(B.X - A.X, B.Y - A.Y);
				// One sample per 20 cm and at least one per leg: 500 cm give 25.
				const int32 N = std::max(1, int32(std::floor(L * 0.05)));
				for (int32 J = 1; J <= N; ++J)
				{
					const double F = double(J) / double(N);
					Ultima = AlturaDesde(Dentro, FVector(A.X + (B.X - A.X) * F, A.Y + (B.Y - A.Y) * F, 0.0), Ultima);
				}
			}
			Z = Ultima;
			// The first building that contains the point settles the height.
			break;
		}
	}
	E.Altura = Z;
	E.AlturaValida = 1;
	if (bPropio)
	{
		auto& R = AlturasRecientes[I];
		// Keeps two points, newest first, so a person pushed aside on each frame finds both the
		// stop and the pushed place already searched.
		R[1] = R[0];
		R[0] = {P.X, P.Y, Z, true};
	}
	return Z;
}

// ---------------------------------------------------------------------------------------------
// Doors

void AMulvoVida::AbrirPuertasAlPaso(float Dt)
{
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	const APawn* Peon = PC ? PC->GetPawn() : nullptr;
	for (int32 I = 0; I < ActoresDeSitios.Num() && size_t(I) < PuertaAbierta.size(); ++I)
	{
		AMulvoCasa* Casa = Cast<AMulvoCasa>(ActoresDeSitios[I].Get());
		if (!Casa) continue;
		// The door stands in the middle of the house's local +X side at floor level; the actor's
		// transform turns that into a world position.
		const FVector Puerta = Casa->GetActorTransform().TransformPosition(FVector(double(Casa->Ancho) * 0.5, 0.0, double(Casa->NivelDelSuelo)));
		bool bOcupada = false;
		for (int32 K = 0; K < CuerposSeres.Num() && !bOcupada; ++K)
		{
			const AMulvoCuerpo* C = CuerposSeres[K];
			// Hidden bodies and animals do not open doors. The shared index also tells whose body
			// this is.
			if (!C || C->IsHidden() || Poblacion.Vecinos[size_t(K)].Clase != 0) continue;
			const FVector L = C->GetActorLocation();
			bOcupada = junto_a_la_puerta(L.X - Puerta.X, L.Y - Puerta.Y, L.Z - Puerta.Z);
		}
		const bool bJugador = Peon && jugador_junto_a_la_puerta(Peon->GetActorLocation().X - Puerta.X, Peon->GetActorLocation().Y - Puerta.Y);
		// The flag and the timer are kept per house between frames. VaciarCuerpos reads the same
		// flags to know which doors to shut.
		switch (paso_de_puerta(bOcupada, Casa->PuertaCerrada, bJugador, Dt, PuertaAbierta[size_t(I)], ContadorDeSitio[size_t(I)]))
		{
		case CambioDePuerta::Abrir: Casa->AbrirPuerta(); break;
		case CambioDePuerta::Cerrar: Casa->CerrarPuerta(); break;
		case CambioDePuerta::Nada: break;
		}
	}
}
