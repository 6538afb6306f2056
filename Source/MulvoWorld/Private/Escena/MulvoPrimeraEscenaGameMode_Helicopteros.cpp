// Rotorcraft in the world: the player takes the controls of one beside the nearest open runway,
// and every frame each live rotorcraft gets its controls (the player's sticks through the
// stability assistance, or its service plan), flies its sub-steps, tells its landings and
// accidents, and moves its actor; the player's seat shows the cockpit.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/helicoptero_vivo.h"
#include "Escena/vuelo_vivo.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Helicopteros/modelo_de_helicoptero.h"
#include "Helicopteros/puesto_junto_a_la_pista.h"
#include "Hogar/MulvoPlayerController.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = std::numbers::pi;
	// Degrees in one radian: multiplying by it turns radians into degrees, dividing turns degrees
	// into radians.
	constexpr double Grados = 180.0 / Pi;

	// The player's cockpit: the aircraft type the analog panel reads the rotorcraft as, the panel
	// for its key and the year, the instruments, and the cockpit, which the actor builds with the
	// panel and its first picture when it is usable.
	void montar_cabina(FHelicopteroVivo& H, AMulvoAeronave& Actor, double Ano)
	{
		const EstadoDeHelicoptero& S = *H.estado;
		// The type lives on the heap because the instruments keep a bare pointer to it (I->tipo),
		// so it must stay in place for as long as they are used.
		H.tipo_de_panel = std::make_unique<TipoDeAvion>(tipo_de_panel_de_helicoptero(S.tipo));
		const ConfiguracionDePanel Configuracion = configuracion_de_panel(H.tipo_de_panel->Id, Ano);
		H.panel = std::make_unique<PanelAnalogico>(*H.tipo_de_panel, Configuracion);
		auto I = std::make_unique<Instrumentos>();
		I->qnh_ajustado = 1013.25;
		I->lecturas.qnh = 1013.25;
		I->latitud = 0.6981317007977318;
		I->inclinacion_magnetica = 0.9599310885968813;
		// In degrees before the division: 1990 gives -3.9 and 2000 gives -2.7. The clamp holds -6
		// up to the middle of 1972 and 2 from 2039 on.
		I->declinacion_magnetica = std::clamp(0.12 * (Ano - 1990.0) - 3.9, -6.0, 2.0) / Grados;
		I->tipo = H.tipo_de_panel.get();
		I->configuracion = Configuracion;
		I->ils = 0;
		I->lecturas.factor_de_carga = 1;
		I->lecturas.tren_abajo = 1;
		I->giroscopo = 1;
		I->reiniciar = 1;
		H.instrumentos = std::move(I);
		H.lectura = std::make_unique<Avion>(*H.tipo_de_panel);
		H.cabina = std::make_unique<CabinaDeAvion>(cabina_de_helicoptero(*H.tipo_de_panel, S, *H.panel));
		H.reloj_del_panel = 0;
		// A cockpit that could not be built still stays in H.cabina, so the frame update, which
		// calls this only while H.cabina is null, does not try again every frame. Whoever uses it
		// must test Construida as well.
		if (!H.cabina->Construida) return;
		Actor.PonerCabinaConPanel(*H.cabina);
		// The first picture, so that the panel never shows blank.
		poner_lecturas_de_helicoptero(S, H.entorno, *H.lectura);
		actualizar_instrumentos(*H.instrumentos, *H.lectura, H.entorno, 0.05);
		H.panel->Actualizar(H.instrumentos->lecturas);
		Actor.ActualizarTexturaPanel(H.panel->Imagen, {});
	}

	// Lowers the ASCII letters only; every other byte, accented letters included, passes
	// unchanged.
	std::string minusculas(const FString& Texto)
	{
		std::string S(*Texto);
		for (char& C : S)
			if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
		return S;
	}
}

AMulvoPrimeraEscenaGameMode::FVueloDelJugador AMulvoPrimeraEscenaGameMode::VueloDelJugador()
{
	for (const auto& V : VuelosVivos)
		if (V->pasajero || V->plaza_en_cabina != 0) return {V.get(), true};
	return {};
}

// The pointer is borrowed from the Helicopteros list. The removal in ActualizarVuelosVivos passes
// over a rotorcraft with a_bordo set, so the player's own is not erased there.
FHelicopteroVivo* AMulvoPrimeraEscenaGameMode::HelicopteroDelJugador()
{
	for (const auto& H : Helicopteros)
		if (H->a_bordo) return H.get();
	return nullptr;
}

// Everything that can fail (controller, type key, position, runway, actor) is tried before the
// character is touched, so a refused call leaves the player on foot as he was.
void AMulvoPrimeraEscenaGameMode::PilotarHelicoptero(const FString& Argumento)
{
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = W ? Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController())) : nullptr;
	ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr;
	if (!C || !Personaje) return;
	if (HelicopteroDelJugador() || VueloPilotado() || VueloALosMandos() || VueloDelJugador().bHay || C->EnElSalto) return;

	const std::string Clave = minusculas(Argumento);
	const TipoDeHelicoptero* Fila = tipo_de_helicoptero(Clave);
	if (!Fila)
	{
		avisar_al_jugador(this, FString::Printf("No hay helicoptero %s: rx24, milano_216, ar360, bk115, ep138, super_lince o elo09", *Argumento));
		return;
	}
	const ModeloDeHelicoptero Modelo(*Fila);
	FMulvoGlobalCoord J;
	if (!PosicionDelJugador(J)) return;

	// The nearest open aerodrome with a runway end; heliports have none.
	const std::vector<Aerodromo> Cerca = AerodromosCerca(J.XMm, J.YMm, 60);
	const std::optional<PistaElegida> Pista = pista_para_helicoptero(Cerca, [this](const Aerodromo& A) { return EtapaDeAerodromo(A); });
	if (!Pista)
	{
		avisar_al_jugador(this, FString("No hay aerodromo abierto cerca"));
		return;
	}
	// Points into the local list Cerca, so whatever outlives this call has to copy the aerodrome.
	const Aerodromo* Elegido = &Cerca[Pista->Indice];
	const double Ax = Elegido->X, Ay = Elegido->Y;
	const PuestoJuntoALaPista Puesto = puesto_junto_a_la_pista(Pista->Cabecera, Ax, Ay);
	const double Norte = Puesto.Norte, Este = Puesto.Este, D = Puesto.Rumbo;

	auto H = std::make_unique<FHelicopteroVivo>();
	H->aerodromo = *Elegido;
	H->origen_x = Ax;
	H->origen_y = Ay;
	// The closure holds its own copy of the aerodrome. It takes metres north and east of the
	// aerodrome and asks in world millimetres, where Y grows southwards: 50 m north is Ay - 50000.
	H->entorno.altura_del_suelo = [A = *Elegido, Ax, Ay](double N, double E) { return A.AlturaDelSuelo(Ax + 1000.0 * E, Ay - 1000.0 * N); };
	H->estado = std::make_unique<EstadoDeHelicoptero>(Modelo);
	H->estado->Colocar(Norte, Este, D, H->entorno, 0.6 * Modelo.Combustible, 90.0, false);
	H->consigna = std::make_unique<MisionDeHelicoptero>();
	H->consigna->modo = modo_de_helicoptero::Actitud;
	// The heading to hold starts as the one it stands on, so the assistance has no turn to make at
	// first.
	H->consigna->rumbo = D;
	H->casa_norte = Norte;
	H->casa_este = Este;
	H->a_bordo = 1;
	H->etiqueta = FString(std::string(Modelo.Nombre));

	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	// Spawned at the local origin; the update at the end of this method puts it in its place. If
	// the spawn fails, H is freed on return and nothing has been added to the list.
	AMulvoAeronave* Actor = W->SpawnActor<AMulvoAeronave>(FTransform(FVector()), Siempre);
	if (!Actor) return;
	Actor->Construir(modelo_de_helicoptero(Modelo));
	H->actor = Actor;
	// H is null after the move, so the lines below use Actor, Modelo and Elegido instead.
	Helicopteros.push_back(std::move(H));

	// The character remains the controller's pawn and carries the view: ActualizarVuelosVivos
	// moves him to the eye point each frame. Hidden and without collision, he neither shows nor
	// bumps into the aircraft, and in flying mode gravity does not pull him down.
	Personaje->SetActorHiddenInGame(true);
	Personaje->SetActorEnableCollision(false);
	if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
	{
		M->SetMovementMode(MOVE_Flying);
		M->StopMovementImmediately();
	}
	C->FijarVistaSentado(true);
	C->EnLaCabina = true;
	// Clears input left from before boarding; a pending assistance request, for instance, would
	// switch the assistance off on the first frame.
	C->MandosDeCabina = FMandosDeCabina{};
	// With a zero step no physics is advanced, but the actor is placed and the cockpit and view
	// are set up at once, without waiting for the next frame.
	ActualizarVuelosVivos(0.f);
	avisar_al_jugador(this, FString::Printf("%s en %s, rotor en marcha. Ayuda puesta: Mayus sube, palanca inclina, Z/X giran",
		std::string(Modelo.Nombre).c_str(), Elegido->Nombre.c_str()));
}

// Puts a service flight in the air, flown by its plan since a_bordo is not set. Returns true only
// once the rotorcraft is in Helicopteros; the caller marks the departure as launched on that
// answer.
bool AMulvoPrimeraEscenaGameMode::LanzarHelicoptero(const Aerodromo& A, const SalidaDeHelicoptero& Salida)
{
	UWorld* W = GetWorld();
	const TipoDeHelicoptero* Fila = tipo_de_helicoptero(Salida.Tipo);
	if (!W || !Fila) return false;
	const ModeloDeHelicoptero Modelo(*Fila);
	auto H = std::make_unique<FHelicopteroVivo>();
	H->aerodromo = A;
	H->origen_x = A.X;
	H->origen_y = A.Y;
	// A is captured by value: the caller's aerodrome belongs to a temporary list, while this
	// function lives as long as the rotorcraft.
	H->entorno.altura_del_suelo = [A, Ax = A.X, Ay = A.Y](double N, double E) { return A.AlturaDelSuelo(Ax + 1000.0 * E, Ay - 1000.0 * N); };
	H->estado = std::make_unique<EstadoDeHelicoptero>(Modelo);
	H->estado->Colocar(0, 0, Salida.Direccion, H->entorno, 0.6 * Modelo.Combustible, 250.0, false);
	H->consigna = std::make_unique<MisionDeHelicoptero>();
	H->consigna->memoria_de_colectivo = 0.3;
	H->plan = std::make_unique<PlanDeMision>(PlanDeMision{PlanDeSalida::De(Salida, A.Elevacion)});
	H->etiqueta = FString::Printf("%s %s de %s", std::string(Modelo.Nombre).c_str(), std::string(palabra_de_salida(Salida.Clase)).c_str(),
		A.Nombre.c_str());
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	// abajo is in metres and positive downwards, hence the sign: -250 becomes a height of 250000
	// mm.
	const FVector Donde = FMulvoGlobalCoord(std::llround(H->XMm()), std::llround(H->YMm()), std::llround(-1000.0 * H->estado->abajo)).AVectorLocal(Origen);
	AMulvoAeronave* Actor = W->SpawnActor<AMulvoAeronave>(FTransform(Donde), Siempre);
	if (!Actor) return false;
	Actor->Construir(modelo_de_helicoptero(Modelo));
	H->actor = Actor;
	// Reads H's label, so it has to come before H is moved into the list.
	UE_LOG(LogMulvo, Display, "[MulvoHelicopteros] %s: sale, %.0f km a %.0f grados", *H->etiqueta, Salida.Distancia / 1000.0,
		rumbo_en_grados(Salida.Direccion));
	Helicopteros.push_back(std::move(H));
	return true;
}

void AMulvoPrimeraEscenaGameMode::PasadaDeHelipuertos(const FMulvoGlobalCoord& J)
{
	MULVO_ETAPA("aviacion.helipuertos");
	// Shared by aeroplanes and rotorcraft, the player's own included: with four flights and two
	// rotorcraft alive nothing more is launched, and the pass ends there.
	constexpr size_t MaximoEnElAire = 6;
	const AnioYMes Fecha = anio_y_mes_de_dia(Dia);
	for (const Aerodromo& A : AerodromosCerca(J.XMm, J.YMm, 25))
	{
		if (A.Clase != Categoria::Helipuerto) continue;
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		// Being listed as a heliport is not enough: the stage open on the current date must be a
		// heliport too.
		if (!F.HayAbierta || F.ClaseAbierta != numero_de(Categoria::Helipuerto)) continue;
		// The departures of the hour, due within their 6-minute window.
		const double Minuto = HoraDelDia * 60.0;
		// HoraDelDia 13.5 is minute 810, which asks for the departures of hour 13.
		for (const SalidaDeHelicoptero& S : SalidasDeHelicopteros(A, Dia, int32(std::floor(Minuto / 60.0)), Fecha.Anio, Fecha.Mes))
		{
			if (!en_ventana(Minuto, S.Minuto, 6)) continue;
			// The seed identifies a departure from pass to pass; without this set it would be
			// launched again on every pass within its window.
			if (SalidasDeHelicopteroLanzadas.count(S.Semilla)) continue;
			// A departure not launched now stays due for the rest of its window.
			if (VuelosVivos.size() + Helicopteros.size() >= MaximoEnElAire) return;
			// Recorded only on success, so a failed launch is tried again while the departure is
			// still due.
			if (LanzarHelicoptero(A, S)) SalidasDeHelicopteroLanzadas.insert(S.Semilla);
		}
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarVuelosVivos(float Delta)
{
	MULVO_ETAPA("aviacion.helicopteros");
	if (Helicopteros.empty()) return;
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = W ? Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController())) : nullptr;
	ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr;
	// After a long frame the flight slows down instead of taking a big step: a frame of 0.5 s
	// advances only 0.1 s.
	const double Dt = std::min(double(Delta), 0.1);
	const double Ahora = W ? W->GetTimeSeconds() : 0.0;
	FMulvoGlobalCoord J;
	const bool bJugador = PosicionDelJugador(J);
	// Goes backwards so that erasing an element does not shift those still to be visited; testing
	// before the decrement keeps the unsigned index from wrapping below zero.
	for (size_t I = Helicopteros.size(); I-- > 0;)
	{
		FHelicopteroVivo& H = *Helicopteros[I];
		// A service flight is taken away a minute after it is home or down, or once 45 km off.
		if (!H.a_bordo)
		{
			if ((H.plan && H.plan->Fase == 6) || H.estrellado) H.tiempo_quieto += Dt;
			const double Dx = H.XMm() - double(J.XMm), Dy = H.YMm() - double(J.YMm);
			// Positions are in millimetres. The distance rule needs a known player position, as J
			// means nothing without one. A flight also goes after an hour of age, or when its
			// actor no longer exists.
			if (H.tiempo_quieto > 60 || (bJugador && Dx * Dx + Dy * Dy > 45000000.0 * 45000000.0) || H.edad > 3600 || !H.actor.Get())
			{
				if (AMulvoAeronave* Actor = H.actor.Get()) Actor->Destroy();
				Helicopteros.erase(Helicopteros.begin() + std::ptrdiff_t(I));
				// Keeps the followed index on the same rotorcraft after the erase: following 4
				// when 2 is removed becomes 3, and following the removed one becomes -1, none.
				if (HelicopteroSeguido == int32(I))
					HelicopteroSeguido = -1;
				else if (HelicopteroSeguido > int32(I))
					--HelicopteroSeguido;
				// H refers to the erased element, so nothing below may run for it.
				continue;
			}
		}
		EstadoDeHelicoptero& S = *H.estado;
		MisionDeHelicoptero& O = *H.consigna;
		MandosDeHelicoptero M;
		if (H.a_bordo && C)
		{
			FMandosDeCabina& E = C->MandosDeCabina;
			// A stick reading counts only for VidaDeLaPalanca seconds after it was made, and a
			// negative time means there is none. An older one is read as a centred stick, so a
			// lost input does not keep the aircraft tilted.
			const bool bPalanca = E.HoraDeLaPalanca >= 0 && Ahora - E.HoraDeLaPalanca <= VidaDeLaPalanca;
			const double Adelante = bPalanca ? E.Palanca[0] : 0.0, Lado = bPalanca ? E.Palanca[1] : 0.0;
			const double Subida = std::clamp(double(E.Gases), -1.0, 1.0), Giro = std::clamp(double(E.Timon), -1.0, 1.0);
			if (E.PedirPilotoAutomatico)
			{
				// The assistance key.
				E.PedirPilotoAutomatico = false;
				// Switching either way also drops the automatic pilot and any override, which
				// would otherwise win in the choice below. The heading to hold becomes the present
				// one, so no old heading is turned back to, and the hand collective starts at half
				// in the air, at zero on the ground.
				H.asistencia = !H.asistencia;
				H.automatico = 0;
				H.anulacion = 0;
				O.modo = modo_de_helicoptero::Actitud;
				O.rumbo = S.actitud.Rumbo();
				H.colectivo_a_mano = S.en_tierra ? 0.0 : 0.5;
				avisar_al_jugador(this, FString(H.asistencia ? "Ayuda de estabilidad puesta" : "Ayuda quitada: a mano"));
			}
			if (E.PedirVista)
			{
				E.PedirVista = false;
				H.vista_exterior = !H.vista_exterior;
			}
			// Order of precedence: the automatic pilot, then an override, which goes through the
			// assisted branch even with the assistance off, and then the assistance or plain hand
			// flying.
			if (H.automatico)
				M = O.Mandos(S, H.entorno, Dt);
			else if (!H.asistencia && !H.anulacion)
			{
				// The hand collective stays where it is left: the key moves it by 0.35 a second,
				// so full travel takes just under three seconds. The stick and pedals, in
				// contrast, pass straight through.
				H.colectivo_a_mano = std::clamp(H.colectivo_a_mano + 0.35 * Subida * Dt, 0.0, 1.0);
				M.Colectivo = H.colectivo_a_mano;
				M.Longitudinal = -Adelante;
				M.Lateral = Lado;
				M.Pedales = Giro;
			}
			else
			{
				O.modo = modo_de_helicoptero::Actitud;
				// Assisted, the stick asks for an attitude and not for a control position: full
				// forward is a pitch of -0.3, half to the right a bank of 0.2. Released, both go
				// back to level and the climb to zero.
				O.cabeceo = H.anulacion ? H.anulacion_cabeceo : -0.3 * Adelante;
				O.alabeo = H.anulacion ? H.anulacion_alabeo : 0.4 * Lado;
				O.subida = H.anulacion ? H.anulacion_subida : 4.0 * Subida;
				const double Guinada = H.anulacion ? H.anulacion_guinada : 0.6 * Giro;
				// Full pedal keeps the target 0.3 rad, about 17 degrees, ahead of the present
				// heading, so the turn goes on while it is held. Below the threshold the last
				// target remains and is held.
				if (std::abs(Guinada) > 0.01) O.rumbo = S.actitud.Rumbo() + 0.5 * Guinada;
				M = O.Mandos(S, H.entorno, Dt);
			}
		}
		else if (H.plan)
			M = H.plan->Mandos(S, O, H.entorno, Dt);
		H.edad += Dt;
		// Comes after every way of flying, so neither pilot, assistance nor plan can open the
		// throttle on a wreck, a shut-down machine or one without power.
		if (H.estrellado || H.parado || S.motores_parados >= int32(S.tipo.Motores) || S.PotenciaDisponible() <= 0) M.Gases = 0;
		H.mandos = M;

		if (Dt > 0)
		{
			const int32 N = subpasos(Dt, 240);
			for (int32 K = 0; K < N; ++K) S.Avanzar(M, H.entorno, Dt / N);
		}
		// The logbook's figures of the player's flight.
		if (H.a_bordo)
		{
			// Taxiing above 1 m/s counts as flight time; standing with the rotor turning does not.
			if (!S.en_tierra || std::hypot(S.v_norte, S.v_este) > 1.0) H.tiempo_de_vuelo += Dt;
			// Counts the change from air to ground, so en_tierra_antes may be updated only after
			// this test.
			if (S.en_tierra && !H.en_tierra_antes) ++H.tomas;
		}
		H.en_tierra_antes = S.en_tierra ? 1 : 0;
		// estrellado latches the accident, so it is told once, and the throttle stays closed from
		// the next frame on.
		if (S.accidente && !H.estrellado)
		{
			H.estrellado = 1;
			H.parado = 1;
			if (H.a_bordo) avisar_al_jugador(this, FString::Printf("Accidente: %s (%.1f m/s)", std::string(S.suceso).c_str(), S.velocidad_de_toma));
		}
		else if (H.a_bordo && S.suceso != H.ultimo_suceso && (S.suceso == suceso::Toma || S.suceso == suceso::TomaDura))
			avisar_al_jugador(this, FString::Printf("%s a %.1f m/s", std::string(S.suceso).c_str(), S.velocidad_de_toma));
		H.ultimo_suceso = S.suceso;

		AMulvoAeronave* Actor = H.actor.Get();
		if (!Actor) continue;
		const FVector Donde = FMulvoGlobalCoord(std::llround(H.XMm()), std::llround(H.YMm()), std::llround(-1000.0 * S.abajo)).AVectorLocal(Origen);
		// Heading 0 is north, which is -Y in the world, while yaw 0 looks along +X: hence the 90
		// degrees taken off. Heading 90, east, gives yaw 0.
		Actor->SetActorLocationAndRotation(Donde, FRotator(S.actitud.Cabeceo() * Grados, S.actitud.Rumbo() * Grados - 90.0, S.actitud.Alabeo() * Grados));
		// The rotors turn about eight times a second at their nominal speed.
		Actor->MoverSuperficies(float(M.Lateral), float(M.Longitudinal), float(M.Pedales), 0.f, 1.f,
			float(0.25 * S.regimen / std::max(S.tipo.Regimen, 1.0)));
		// What follows is the player's seat and view; service flights are finished here.
		if (!H.a_bordo || !Personaje) continue;

		// The cockpit, made the first time the seat shows, then shown or hidden as the view changes.
		const bool bDentro = H.vista_exterior == 0;
		if (bDentro && !H.cabina) montar_cabina(H, *Actor, AnoDeJuego());
		const bool bConCabina = H.cabina && H.cabina->Construida;
		if (bConCabina && H.cabina_visible != uint8(bDentro)) Actor->MostrarCabina(bDentro);
		H.cabina_visible = bDentro ? 1 : 0;
		// While it shows: the readings every frame, the panel repainted at most 30 times a second.
		if (bConCabina && bDentro)
		{
			poner_lecturas_de_helicoptero(S, H.entorno, *H.lectura);
			actualizar_instrumentos(*H.instrumentos, *H.lectura, H.entorno, Dt);
			H.reloj_del_panel += Dt;
			// The clock restarts from zero and drops the remainder: at 50 frames a second it
			// passes the limit every second frame, giving 25 repaints.
			if (H.reloj_del_panel > 1.0 / 30.0)
			{
				H.reloj_del_panel = 0;
				H.panel->Actualizar(H.instrumentos->lecturas);
				Actor->ActualizarTexturaPanel(H.panel->Imagen, {});
			}
		}
		const FTransform T = Actor->GetActorTransform();
		const double Ojos = double(Personaje->BaseEyeHeight);
		if (!bDentro)
		{
			const double Yaw = T.Rotator().Yaw / Grados;
			// In centimetres: a rotor radius of 5 m puts the camera 20 m behind and 4 m up. Only
			// the yaw is used, so the view does not pitch or roll with the aircraft.
			const FVector Camara = T.Translation - FVector(std::cos(Yaw), std::sin(Yaw), 0.0) * (S.tipo.Radio * 100.0 + 1500.0) + FVector(0, 0, 400.0);
			Personaje->SetActorLocation(Camara - FVector(0, 0, Ojos));
			C->SetControlRotation(RotadorDesdeDireccion(T.Translation - Camara));
			// Forgets the old attitude; otherwise the whole turn made while outside would be added
			// to the view on coming back in.
			H.con_rotacion_anterior = false;
		}
		else
		{
			// The cockpit's eye point, or without a cockpit where the pilot's eyes would be.
			const TipoDeHelicoptero& Ti = S.tipo;
			// Without a cockpit, a radius of 5 m puts the eyes 136.25 cm forward; the seat is 35
			// cm off the centre line, or on it in an autogyro.
			const FVector Ojo = bConCabina ? FVector(H.cabina->OjoPiloto.X, H.cabina->OjoPiloto.Y, H.cabina->OjoPiloto.Z)
			                               : FVector(38.25 * Ti.Radio - 55.0, Ti.Autogiro ? 0.0 : 35.0,
			                                         (0.35 - Ti.AlturaDeTren) * 100.0 + 75.0 * std::max(0.36 * Ti.Radio, 1.3));
			Personaje->SetActorLocation(T.TransformPosition(Ojo) - FVector(0, 0, Ojos));
			if (H.con_rotacion_anterior)
			{
				// The aircraft's rotation since the last frame is applied to the view, so the
				// player can look around freely while being carried along with it.
				const FQuat Giro = T.Rotation * H.rotacion_anterior.Inverse();
				C->SetControlRotation((Giro * C->GetControlRotation().Quaternion()).Rotator());
			}
			else
			{
				// Back in the cockpit: the helicopter's own attitude, looking 14 degrees down.
				const FRotator Actor = T.Rotator();
				C->SetControlRotation(FRotator(Actor.Pitch - 14.0, Actor.Yaw, 0.0));
			}
			H.rotacion_anterior = T.Rotation;
			H.con_rotacion_anterior = true;
			// Cyclic tilt, pedals and the collective lever.
			const double Posiciones[6] = {0, -12 * M.Longitudinal, 12 * M.Lateral, -5 * M.Pedales, 5 * M.Pedales, std::clamp(M.Colectivo, 0.0, 1.0)};
			if (bConCabina) Actor->ColocarMandos(Posiciones, 0.f);
		}
		// His place is set by hand every frame, so any speed the movement component has gathered
		// must not carry him off it.
		if (UCharacterMovementComponent* Mov = Personaje->GetCharacterMovement()) Mov->StopMovementImmediately();
	}
}
