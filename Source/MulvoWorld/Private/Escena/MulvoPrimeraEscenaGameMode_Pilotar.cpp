// How the player comes to an aircraft's cockpit and leaves it: at the controls of a new flight at
// the nearest open runway, as co-pilot or observer of a circuit, the console's orders to the
// aircraft flown, the look about the cockpit and its altimeter, and the walk away at the end.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Empresas/formatos_de_numero.h"
#include "Escena/helicoptero_vivo.h"
#include "Escena/vuelo_vivo.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/atmosfera.h"
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Aviacion/pantallas_de_cabina.h"
#include "Consola/argumentos.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"
#include "Physics/Collision.h"
#include "Physics/ShapeComponents.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// The steady clock's tick count serves as the seed of a launch: it changes from one launch to
	// the next within a run, so a flight started here is not repeated by launching the same type
	// again.
	uint64 clave_de_ahora() { return uint64(std::chrono::steady_clock::now().time_since_epoch().count()); }

	// The aircraft of that key (the light single when none) launched at the open runway nearest the
	// player, its guidance at rest, and that runway kept as the player's when it is an airport's;
	// null, with "No hay avion <key>" for a key no type has, or when nothing could be launched.
	// Usado points into Cerca, which the caller keeps while it reads it.
	FVueloVivo* avion_junto_al_jugador(AMulvoPrimeraEscenaGameMode& M, const FString& Clave, std::vector<Aerodromo>& Cerca,
	                                   const Aerodromo*& Usado)
	{
		// Pilotar spells out the same fallback key for TipoDePilotar. The two must stay equal, or
		// the type remembered there would differ from the one launched here.
		const FString Id = Clave.IsEmpty() ? FString("monomotor_ala_alta") : Clave;
		const TipoDeAvion* Tipo = modelo_de_avion_por_clave(std::string(*Id));
		if (!Tipo)
		{
			avisar_al_jugador(&M, FString::Printf("No hay avion %s", *Clave));
			return nullptr;
		}
		uint8 Clase = 0;
		Usado = M.LanzarJuntoAlJugador(Tipo->Id, Cerca, Clase);
		if (!Usado) return nullptr;
		// The flight just launched is taken to be the last element, so nothing may append to
		// VuelosVivos between the launch and this line. The list holds owning pointers, so the
		// address returned survives the list growing.
		FVueloVivo& V = *M.VuelosVivos.back();
		V.piloto.fase = 0;
		// Written on every launch and not only for an airport: a flight from any other class of
		// aerodrome clears the runway kept from an earlier one.
		M.PistaDelJugador.bValida = Clase >= 5 && Clase <= 8;
		if (M.PistaDelJugador.bValida) M.PistaDelJugador.Pista = V.piloto.pista;
		return &V;
	}
}

// Stands the player's character on the ground below or just above Punto. A vertical trace from 30
// m above to 100 m below finds the surface; when it hits nothing, Punto itself is used. Ignorar is
// the aircraft being left, which the trace would otherwise hit from above, putting the walker on
// its roof or wing.
void AMulvoPrimeraEscenaGameMode::PonerAPie(const FVector& Punto, const AActor* Ignorar)
{
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr;
	if (!Personaje) return;
	FVector Donde = Punto;
	FHitResult Golpe;
	FCollisionQueryParams Consulta;
	Consulta.AddIgnoredActor(Personaje);
	if (Ignorar) Consulta.AddIgnoredActor(Ignorar);
	if (W->LineTraceSingleByChannel(Golpe, Punto + FVector(0, 0, 3000), Punto - FVector(0, 0, 10000), ECollisionChannel::Visibility, Consulta))
	{
		const UCapsuleComponent* Capsula = Personaje->GetCapsuleComponent();
		// The character's location is the centre of its capsule, so half the capsule's height is
		// added to the point hit, and 5 cm more to keep it from starting inside the ground. With a
		// half height of 90 the centre ends 95 cm above the surface.
		Donde = Golpe.ImpactPoint + FVector(0, 0, (Capsula ? Capsula->GetScaledCapsuleHalfHeight() : 90.0) + 5.0);
	}
	Personaje->TeleportTo(Donde, Personaje->GetActorRotation());
	// The view turned with the aircraft's bank: a walker's stands level again.
	const FRotator Vista = C->GetControlRotation();
	C->SetControlRotation(FRotator(Vista.Pitch, Vista.Yaw, 0.0));
	Personaje->SetActorHiddenInGame(false);
	Personaje->SetActorEnableCollision(true);
	if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
	{
		M->SetMovementMode(MOVE_Walking);
		// Clears whatever speed the character still carried, so that it does not slide away from
		// the spot it was put on.
		M->StopMovementImmediately();
	}
}

// Tries the aerodromes in the order AerodromosCerca gives them and returns the first from which a
// flight really starts. The result points into Cerca, so the caller must neither change nor drop
// that vector while using it. Clase is written only on success. Without a player position it
// returns null silently; with no usable aerodrome it also tells the player.
const Aerodromo* AMulvoPrimeraEscenaGameMode::LanzarJuntoAlJugador(std::string_view Clave, std::vector<Aerodromo>& Cerca, uint8& Clase)
{
	FMulvoGlobalCoord J;
	if (!PosicionDelJugador(J)) return nullptr;
	Cerca = AerodromosCerca(J.XMm, J.YMm, 60);
	for (const Aerodromo& A : Cerca)
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		if (!F.HayAbierta || F.ClaseAbierta == 4) continue;
		VueloPrevisto Plan;
		Plan.Categoria = 0;
		Plan.ClaveDeAvion = Clave;
		Plan.Aerodromo = A.Clave;
		// The whole hour, in minutes: a HoraDelDia of 14.75 gives 14 * 60 = 840.
		Plan.Minuto = std::floor(HoraDelDia) * 60.0;
		Plan.Semilla = clave_de_ahora();
		// A launch that fails is no reason to give up: the next aerodrome is tried, with a plan
		// and a seed of its own.
		if (!LanzarVuelo(A, Categoria(F.ClaseAbierta), Plan, false)) continue;
		Clase = F.ClaseAbierta;
		return &A;
	}
	avisar_al_jugador(this, FString("No hay aerodromo abierto cerca"));
	return nullptr;
}

// Launches the aircraft, gives it the player's controls and autopilot, then seats the player and
// hands the controller over to the cockpit. The controller comes last, so a cockpit that cannot be
// built leaves its input as it was. Refused while the player already has a flight or a helicopter.
bool AMulvoPrimeraEscenaGameMode::Pilotar(const TArray<FString>& Palabras, bool bConInstructor)
{
	UWorld* W = GetWorld();
	if (!W || VueloDelJugador().bHay || HelicopteroDelJugador()) return false;
	const FString Argumento = mulvo::consola::HayArgumento(Palabras, 0) ? Palabras[0] : FString();
	TipoDePilotar = Argumento.IsEmpty() ? FString("monomotor_ala_alta") : Argumento;
	std::vector<Aerodromo> Cerca;
	const Aerodromo* Usado = nullptr;
	FVueloVivo* Nuevo = avion_junto_al_jugador(*this, Argumento, Cerca, Usado);
	if (!Nuevo) return false;

	FVueloVivo& V = *Nuevo;
	const PistaEnUso& Pista = V.piloto.pista;
	V.a_los_mandos = 1;
	V.GuardarAproximacion();
	V.mandos_del_piloto = std::make_unique<MandosDelJugador>(mandos_para_despegar(V.tipo));
	V.piloto_del_jugador = std::make_unique<PilotoAutomatico>();
	PilotoAutomatico& PA = *V.piloto_del_jugador;
	// The autopilot starts with the departure runway. The console's "pa appr" later overwrites
	// these same fields with the approach runway held by the flight.
	PA.umbral_x = Pista.x;
	PA.umbral_y = Pista.y;
	PA.altura_del_umbral = Pista.elevacion;
	PA.rumbo_de_pista = Pista.rumbo;
	PA.longitud_de_pista = Pista.longitud;
	PA.velocidades = V.piloto.velocidades;
	PA.ley.gases = 1.0;
	PA.ley.limite_vertical = 10.0;
	PA.ley.cabeceo_minimo = -0.35;
	// 25 degrees in radians: 25 * pi / 180 = 0.43633.
	PA.ley.alabeo_maximo = 0.4363323129985824;
	V.mandos_usados = V.mandos_del_piloto->mandos;
	// Must be set before SubirAlAvion, which reads it to decide whether the second seat of a light
	// cockpit is taken.
	V.con_instructor = bConInstructor ? 1 : 0;

	if (!SubirAlAvion(V, 3, V.clave))
	{
		// Takes back the mark set above, since the player never got into the cockpit.
		V.a_los_mandos = 0;
		return false;
	}
	if (AMulvoPlayerController* C = Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController())))
	{
		C->FijarVistaSentado(true);
		C->EnLaCabina = true;
		// A fresh set of cockpit inputs, so that a request left pending from an earlier flight
		// does not act on this one.
		C->MandosDeCabina = FMandosDeCabina{};
	}
	avisar_al_jugador(this, FString::Printf("%s en %s, pista %02d: a los mandos. Freno de aparcamiento puesto (B)",
		std::string(V.tipo.Descripcion).c_str(), Usado->Nombre.c_str(), numero_de_pista(Pista.rumbo)));
	return true;
}

// Carries out one console order, chosen by its first word, on the aircraft the player is flying.
// Throttle, flaps and autopilot orders write to the flight directly; gear, brakes, parking brake
// and view go through the controller's MandosDeCabina. A first word that matches nothing is
// ignored without a message.
void AMulvoPrimeraEscenaGameMode::OrdenAlAvion(const TArray<FString>& P)
{
	using namespace mulvo::consola;
	FVueloVivo* V = VueloALosMandos();
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = W ? Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController())) : nullptr;
	if (!V || !V->mandos_del_piloto || !V->piloto_del_jugador || !C || !HayArgumento(P, 0)) return;
	// A reference, so "gases" and "flaps" change the flight's own controls. The flap number is
	// truncated and bounded while still a real, which keeps a huge value from overflowing the
	// integer. With four flap rows, "flaps 2.9" gives 2 and "flaps 9" gives 3; a type with no rows
	// stays at 0.
	Mandos& M = V->mandos_del_piloto->mandos;
	PilotoAutomatico& PA = *V->piloto_del_jugador;
	if (PalabraEs(P, 0, "palanca"))
	{
		if (PalabraEs(P, 1, "suelta"))
		{
			MandosDeConsola = 0;
			return;
		}
		MandosDeConsola = 1;
		// Words 1 to 3 are the three axes, a missing one counting as 0: "palanca 0.2 -0.1" holds
		// 0.2, -0.1 and 0 until "palanca suelta" or another order releases it.
		for (int32 I = 0; I < 3; ++I) PalancaDeConsola[I] = ArgReal(P, I + 1, 0.0);
	}
	else if (PalabraEs(P, 0, "gases"))
		M.gases = std::clamp(ArgReal(P, 1, 1.0), 0.0, 1.0);
	else if (PalabraEs(P, 0, "flaps"))
		M.punto_de_flaps = int32(std::clamp(std::trunc(ArgReal(P, 1, 0.0)), 0.0, double(std::max(0, filas_de_flaps(V->tipo) - 1))));
	else if (PalabraEs(P, 0, "tren"))
		C->MandosDeCabina.PedirTren = true;
	else if (PalabraEs(P, 0, "frenos"))
		C->MandosDeCabina.Frenos = ArgReal(P, 1, 1.0) > 0.5;
	else if (PalabraEs(P, 0, "aparcamiento"))
		C->MandosDeCabina.PedirFrenoDeAparcamiento = true;
	else if (PalabraEs(P, 0, "recogida"))
	{
		Recogida = 1;
		// The stick held from the console is released in the same step, so this order never leaves
		// both set.
		MandosDeConsola = 0;
	}
	else if (PalabraEs(P, 0, "vista"))
		C->MandosDeCabina.PedirVista = true;
	else if (PalabraEs(P, 0, "bajar"))
		BajarDelAvionALosMandos();
	else if (PalabraEs(P, 0, "pa"))
	{
		// Three forms: "pa no" disconnects, "pa appr" loads the approach, and anything else
		// connects, optionally with heading, altitude and speed.
		if (PalabraEs(P, 1, "no"))
			PA.conectado = 0;
		else if (PalabraEs(P, 1, "appr"))
		{
			// Connects only when not yet connected and high enough. The approach data below is
			// loaded in either case, and armed only if the flight has an approach.
			if (!PA.conectado && V->AlturaSobreElSuelo() > AlturaMinimaDelPilotoAutomatico) PA.Conectar(V->avion);
			PA.umbral_x = V->umbral_x;
			PA.umbral_y = V->umbral_y;
			PA.altura_del_umbral = V->altura_del_umbral;
			PA.rumbo_de_pista = V->rumbo_de_pista;
			PA.longitud_de_pista = V->longitud_de_pista;
			PA.angulo_de_senda = V->angulo_de_senda;
			PA.aproximacion_armada = V->con_aproximacion;
		}
		else if (V->AlturaSobreElSuelo() >= AlturaMinimaDelPilotoAutomatico && PA.Conectar(V->avion))
		{
			// Targets are taken only when all three are given, and after Conectar, so that they
			// replace the ones it left. "pa 270 3000" has three words and therefore connects
			// without changing any target.
			if (P.Num() >= 4)
			{
				PA.rumbo = ArgReal(P, 1, PA.rumbo);
				PA.altitud = ArgReal(P, 2, PA.altitud);
				PA.velocidad = ArgReal(P, 3, PA.velocidad);
				PA.autogases = 1;
			}
		}
		else
			avisar_al_jugador(this, FString("El piloto automatico no conecta por debajo de 200 ft"));
	}
}

// Ends the flight at the player's own request. It is allowed only on the ground and at a
// horizontal speed of at most 1.0: components of 0.6 and 0.7 give 0.92 and pass, 0.8 and 0.8 give
// 1.13 and are refused. A helicopter being flown is handed to its own method first.
bool AMulvoPrimeraEscenaGameMode::BajarDelAvionALosMandos()
{
	if (HelicopteroALosMandos()) return BajarDelHelicoptero();
	FVueloVivo* V = VueloALosMandos();
	if (!V) return false;
	const Avion& A = V->avion;
	if (!A.en_tierra || std::hypot(A.velocidad[0], A.velocidad[1]) > 1.0)
	{
		avisar_al_jugador(this, FString("Para el avion antes de bajarte"));
		return false;
	}
	// Logged before the lines below change the phase and the control marks, while they still
	// describe the flight as it was flown.
	AnotarVuelo(*V);
	V->a_los_mandos = 0;
	V->vista_exterior = 0;
	V->piloto.fase = 8;
	// These two belong to the game mode and not to the flight, so they would otherwise carry over
	// to the next aircraft flown.
	MandosDeConsola = 0;
	Recogida = 0;
	UWorld* W = GetWorld();
	if (AMulvoPlayerController* C = W ? Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController())) : nullptr)
	{
		C->FijarVistaSentado(false);
		C->EnLaCabina = false;
		C->MandosDeCabina = FMandosDeCabina{};
	}
	FinDelVuelo(*V);
	return true;
}

// Takes the player out of the cockpit and stands the character 7 m along the aircraft's own Y
// axis, whichever way it is heading. If the aircraft's actor is gone, the character is put on the
// ground where it already is.
void AMulvoPrimeraEscenaGameMode::FinDelVuelo(FVueloVivo& V)
{
	V.tiempo_parado = 0;
	V.pasajero = 0;
	BajarDelAvion(V);
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	if (ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr)
	{
		const AMulvoAeronave* Actor = V.actor.Get();
		PonerAPie(Actor ? Actor->GetActorTransform().TransformPosition(FVector(0, 700, 0)) : Personaje->GetActorLocation(), Actor);
	}
	avisar_al_jugador(this, FString("Fin del vuelo"));
}

// Builds the cockpit, its instruments and crew, and puts the player's view inside. Plaza is 1 for
// the co-pilot, 2 for the observer and 3 for the controls; 0 means nobody is in the cockpit.
// Everything is built in locals and moved into V only once the cabin is known to be complete, so a
// refusal leaves the flight unchanged.
bool AMulvoPrimeraEscenaGameMode::SubirAlAvion(FVueloVivo& V, int32 Plaza, uint64 Semilla)
{
	AMulvoAeronave* Actor = V.actor.Get();
	UWorld* W = GetWorld();
	if (!Actor || !W) return false;
	const double Ano = AnoDeJuego();
	auto I = std::make_unique<Instrumentos>();
	I->qnh_ajustado = 1013.25;
	I->lecturas.qnh = 1013.25;
	I->tipo = &V.tipo;
	I->configuracion = configuracion_de_panel(V.tipo.Id, Ano);
	// A straight line through the years, bounded and turned into radians. 1990 gives -3.9 degrees
	// and 2010 gives 20 * 0.12 - 3.9 = -1.5; the bounds take over before mid-1972 and after early
	// 2039.
	I->declinacion_magnetica = std::clamp((Ano - 1990.0) * 0.12 - 3.9, -6.0, 2.0) * 3.14159265358979323846 / 180.0;
	auto Panel = std::make_unique<PanelAnalogico>(V.tipo, I->configuracion);
	ModeloDeAvion Modelo;
	FormaDeAvion Forma = forma_de_avion(V.tipo.Id);
	modelo_de_avion(Modelo, V.tipo, Forma, colores_de_avion(V.tipo.Id));
	// The cabin is laid out from the finished model and panel, so both have to be built before it.
	auto Cabina = std::make_unique<CabinaDeAvion>(cabina_para_tipo(V.tipo, Modelo, *Panel));
	if (!Cabina->Construida)
	{
		avisar_al_jugador(this, FString::Printf("Esa cabina todavia no: %s", std::string(Cabina->Motivo).c_str()));
		return false;
	}
	V.plaza_en_cabina = Plaza;
	V.instrumentos = std::move(I);
	V.panel = std::move(Panel);
	V.cabina = std::move(Cabina);
	V.lista = std::make_unique<ListaDeComprobacion>();
	V.ultima_fase = V.piloto.fase;
	V.reloj_del_panel = 0;
	V.con_rotacion_anterior = false;
	Actor->PonerCabinaConPanel(*V.cabina);
	Actor->MostrarCabina(true);
	// The first picture of the panel, so that it never shows blank.
	actualizar_instrumentos(*V.instrumentos, V.avion, V.entorno, 0.05);
	if (V.cabina->PanelDePantallas)
	{
		if (!V.pantallas) V.pantallas = std::make_unique<PantallasDeCabina>();
		const EstadoDePantallas Estado = estado_de_pantallas(V.avion, V.piloto, *V.instrumentos, V.entorno, V.frenos);
		// All ten calls paint from the same state, before the image is handed to the aircraft.
		for (int32 K = 0; K < 10; ++K) V.pantallas->PintarSiguiente(Estado);
		Actor->ActualizarTexturaPanel(V.pantallas->imagen, {});
	}
	else
	{
		V.panel->Actualizar(V.instrumentos->lecturas);
		Actor->ActualizarTexturaPanel(V.panel->Imagen, {});
	}
	// The crew beside the player: the pilot unless the player sits in that seat, a co-pilot in a
	// two-pilot cockpit, or the instructor.
	const CabinaDeAvion& Cab = *V.cabina;
	const bool bLigera = Modelo.Forma.CabinaLigera == 1;
	const auto asiento = [&](const geo::Vector3f& O) { return FVector(O.X, O.Y, O.Z); };
	if (Plaza == 2 || Plaza == 1)
	{
		// The flight's key, mixed with a different constant for each seat, gives two different
		// people, and the same two whenever the key is the same.
		if (Plaza == 2) V.tripulacion[0] = SentarPiloto(Actor, asiento(Cab.OjoPiloto), splitmix64(Semilla ^ 0x9170), 42);
		if (Plaza == 2 && !bLigera) V.tripulacion[1] = SentarPiloto(Actor, asiento(Cab.OjoSegundo), splitmix64(Semilla ^ 0x2c0), 34);
	}
	else if (Plaza == 3 && (!bLigera || V.con_instructor))
		V.tripulacion[1] = SentarPiloto(Actor, asiento(Cab.OjoSegundo), splitmix64(Semilla ^ 0x2c0), 34);

	APlayerController* C = W->GetFirstPlayerController();
	// The view is composed in the aircraft's frame, so the 6 degrees down are measured from its
	// nose even when it stands tilted. The attitude used is stored with it just below, as
	// MirarPanel also does.
	if (C) C->SetControlRotation((Actor->GetActorRotation().Quaternion() * FRotator(-6.0, 0, 0).Quaternion()).Rotator());
	V.rotacion_anterior = Actor->GetActorTransform().Rotation;
	V.con_rotacion_anterior = true;
	// Left until nothing more can fail, so that every early return leaves the player visible.
	OcultarAlJugador();
	return true;
}

// Empties the cockpit without moving the player, which FinDelVuelo does afterwards. The
// instruments, panel and cabin stay in V; the zero seat is what marks the cockpit as left.
void AMulvoPrimeraEscenaGameMode::BajarDelAvion(FVueloVivo& V)
{
	V.plaza_en_cabina = 0;
	if (AMulvoAeronave* Actor = V.actor.Get()) Actor->MostrarCabina(false);
	for (TWeakObjectPtr<AMulvoCuerpo>& F : V.tripulacion)
	{
		if (AMulvoCuerpo* A = F.Get()) A->Destroy();
		F = nullptr;
	}
}

// Creates a seated crew member and attaches it to the aircraft, so that it moves with it. Returns
// null if there is no world or aircraft, or if the body could not be created.
AMulvoCuerpo* AMulvoPrimeraEscenaGameMode::SentarPiloto(AMulvoAeronave* Avion, const FVector& Asiento, uint64 Semilla, int32 Variante)
{
	UWorld* W = GetWorld();
	if (!W || !Avion) return nullptr;
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	AMulvoCuerpo* Cuerpo = W->SpawnActor<AMulvoCuerpo>(FTransform(), Siempre);
	if (!Cuerpo) return nullptr;
	Cuerpo->Construir(cuerpo_de_persona(Semilla), false, Semilla, Variante, "piloto");
	if (USceneComponent* Raiz = Cuerpo->GetRootComponent())
	{
		Raiz->AttachToComponent(Avion->GetRaiz());
		// Asiento is the eye point of the seat, while the body is placed by its root: 6 cm ahead
		// and 123 cm below. An eye at (300, -40, 180) puts the root at (306, -40, 57).
		Raiz->SetRelativeLocation(Asiento + FVector(6, 0, -123));
		Raiz->SetRelativeRotation(FRotator());
	}
	// The body sits inside the aircraft, where its collision would meet the hull around it.
	Cuerpo->SetActorEnableCollision(false);
	return Cuerpo;
}

// Seats the player in a newly launched aircraft without touching a_los_mandos, so the flight is
// not marked as flown by the player.
bool AMulvoPrimeraEscenaGameMode::IrDeCopiloto(const FString& Clave, bool bObservador)
{
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	if (!C || !C->GetPawn() || VueloDelJugador().bHay || HelicopteroDelJugador()) return false;
	std::vector<Aerodromo> Cerca;
	const Aerodromo* Usado = nullptr;
	FVueloVivo* Nuevo = avion_junto_al_jugador(*this, Clave, Cerca, Usado);
	if (!Nuevo) return false;
	FVueloVivo& V = *Nuevo;
	if (!SubirAlAvion(V, bObservador ? 2 : 1, V.clave)) return false;
	// Has to follow SubirAlAvion, which creates both the instruments read here and the checklist
	// filled below.
	const std::vector<PuntoDeLista> Lineas = lista_de_fase(2, V.tipo, V.piloto.velocidades, V.instrumentos->configuracion, mulvo::escena::texto_de_rpm, mulvo::escena::texto_de_nudos);
	V.lista->Empezar(2, Lineas);
	V.ultima_fase = 0;
	// Time in proportion to the checklist: eight lines give 8 * 2.5 + 5 = 25.
	V.espera_del_piloto = double(Lineas.size()) * 2.5 + 5.0;
	avisar_al_jugador(this, FString::Printf("%s en %s: vas de %s", std::string(V.tipo.Descripcion).c_str(), Usado->Codigo.c_str(),
		bObservador ? "observador" : "copiloto"));
	return true;
}

// Turns the view within the cockpit: 0 looks at the panel, 2 to the side at 70 degrees, and any
// other value straight ahead.
void AMulvoPrimeraEscenaGameMode::MirarPanel(int32 Hacia)
{
	FVueloVivo* V = VueloPilotado();
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	AMulvoAeronave* Actor = V ? V->actor.Get() : nullptr;
	if (!V || !C || !Actor || !V->cabina) return;
	const CabinaDeAvion& Cab = *V->cabina;
	const geo::Vector3f& O = V->plaza_en_cabina == 2 ? Cab.OjoSegundo : Cab.OjoPiloto;
	// Relative to the aircraft. For the panel it follows from the geometry: with the eye at X 180
	// and XDelPanel at 2.5 m, the target is 250 - 180 = 70 cm ahead and 30 below, about 23 degrees
	// down.
	FRotator Local;
	if (Hacia == 0)
	{
		// At the panel: its distance ahead, the seat's side, 30 cm below the eye.
		const FVector Ojo(O.X, O.Y, O.Z), Panel(Cab.XDelPanel * 100.0, O.Y, O.Z - 30.0);
		Local = RotadorDesdeDireccion(Panel - Ojo);
	}
	else
		Local = FRotator(-6.0, Hacia == 2 ? 70.0 : 0.0, 0.0);
	// Added to the 6 degrees already set, so the side view looks 18 degrees down.
	if (Hacia == 2) Local.Pitch -= 12.0;
	C->SetControlRotation((Actor->GetActorRotation().Quaternion() * Local.Quaternion()).Rotator());
	V->rotacion_anterior = Actor->GetActorTransform().Rotation;
	V->con_rotacion_anterior = true;
}

void AMulvoPrimeraEscenaGameMode::Qnh(double Hpa)
{
	FVueloVivo* V = VueloPilotado();
	// Both limits are themselves refused. The test is written as a negated range so that a NaN,
	// which fails every comparison, is refused as well.
	if (!V || !V->instrumentos || !(Hpa > 900 && Hpa < 1100)) return;
	V->instrumentos->qnh_ajustado = Hpa;
}

// Writes out the stored readings of the first flight that has someone in its cockpit, without
// updating them. The same lines are listed for every type, whatever its panel shows.
TArray<FString> AMulvoPrimeraEscenaGameMode::InformeDeInstrumentos() const
{
	TArray<FString> Lineas;
	const FVueloVivo* V = nullptr;
	for (const auto& Vu : VuelosVivos)
		if (Vu->plaza_en_cabina != 0 && Vu->instrumentos)
		{
			V = Vu.get();
			break;
		}
	if (!V)
	{
		Lineas.Add(FString("No vas en ninguna cabina"));
		return Lineas;
	}
	const LecturasDeVuelo& L = V->instrumentos->lecturas;
	const auto linea = [&](const char* Nombre, const FString& Lectura) { Lineas.Add(FString(Nombre) + ": " + Lectura); };
	linea("Anemometro", FString::Printf("%.0f kt", L.velocidad_indicada));
	linea("Machmetro", FString::Printf("M %.2f", L.mach));
	linea("Altimetro", FString::Printf("%.0f ft (QNH %.1f hPa)", L.altitud_indicada, L.qnh));
	linea("Variometro", FString::Printf("%.0f ft/min", L.velocidad_vertical));
	linea("Horizonte", FString::Printf("alabeo %.0f, cabeceo %.0f grados", L.alabeo, L.cabeceo));
	// Three digits with leading zeros: 7 is written 007, and 359.6 rounds to 360 and not to 000.
	linea("Direccional", FString::Printf("%03.0f", L.rumbo_giroscopico));
	linea("Brujula", FString::Printf("%03.0f", L.rumbo_brujula));
	linea("Coordinador de viraje", FString::Printf("%.1f grados/s, bola %.2f", L.regimen_de_viraje, L.bola));
	linea("Tacometro", FString::Printf("%.0f", L.rpm));
	linea("Presion de admision", FString::Printf("%.1f inHg", L.presion_de_admision));
	linea("Par", FString::Printf("%.0f %%", L.par));
	linea("N1", FString::Printf("%.0f %%", L.n1));
	linea("Caudal de combustible", FString::Printf("%.1f", L.caudal_de_combustible));
	linea("Combustible", FString::Printf("%.0f", L.combustible));
	linea("Acelerometro", FString::Printf("%.2f g", L.factor_de_carga));
	linea("Aviso de perdida", FString(L.aviso_de_perdida ? "si" : "no"));
	linea("Tren", FString(L.tren_abajo ? "abajo" : "arriba"));
	linea("Flaps", FString::Printf("%.0f", L.flaps));
	// The deviations are printed only with a valid signal, so that leftover numbers are not read
	// as a real position on the approach.
	linea("ILS", L.ils_valido ? FString::Printf("localizador %.1f, senda %.1f puntos", L.localizador, L.senda) : FString("sin senal"));
	return Lineas;
}
