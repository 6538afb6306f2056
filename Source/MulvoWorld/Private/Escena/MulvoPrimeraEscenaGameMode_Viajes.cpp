// The district's vehicles every frame: the coaches, buses and trains running by
// their timetables near the player, the ride of a passenger (boarding, the camera
// behind the vehicle, the stops announced, the arrival) and the watching camera.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Consola/MulvoVariables.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Ferrocarril/lineas_de_viaje.h"
#include "Ferrocarril/lineas_de_la_comarca.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/vehiculos.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;

namespace
{
	constexpr double Grados = 180.0 / std::numbers::pi;

	// The value of a series of equal steps over 0..1 at share T, between its neighbours.
	double en_la_serie(const std::vector<double>& Serie, double T)
	{
		if (Serie.empty()) return 0.0;
		const double I = std::clamp(T, 0.0, 1.0) * double(Serie.size() - 1);
		const size_t A = size_t(I);
		// At T = 1, or with a single value, there is no right-hand neighbour to read, so the last
		// value is returned.
		if (A + 1 >= Serie.size()) return Serie.back();
		return Serie[A] + (Serie[A + 1] - Serie[A]) * (I - double(A));
	}

	// With false the pawn becomes a hidden, flying camera carrier without collision, which can be
	// teleported through bodies and does not fall; with true it walks again. Stopping the movement
	// first keeps old speed from carrying over into the new mode.
	void poner_andando(APawn* Peon, bool bAndando)
	{
		Peon->SetActorHiddenInGame(!bAndando);
		Peon->SetActorEnableCollision(bAndando);
		if (ACharacter* Personaje = Cast<ACharacter>(Peon))
			if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
			{
				M->StopMovementImmediately();
				M->SetMovementMode(bAndando ? MOVE_Walking : MOVE_Flying);
			}
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarViajes(float Delta) { ActualizarLineas(Delta); }

// Places every vehicle near the player, then moves the watching camera, removes the trains out of
// service, steps the driven train and finally deals with boarding and arrival. The order matters:
// the removal relies on ServiciosEnCurso being up to date for this frame, and the arrival on
// bLlevado having had its chance to be set.
void AMulvoPrimeraEscenaGameMode::ActualizarLineas(float Delta)
{
	MULVO_ETAPA("viajes");
	// These two flags spread costly work: the loop below makes at most one new coach body and one
	// new run profile before the next frame clears them.
	CuerpoNuevoEnEsteFotograma = false;
	PerfilNuevoEnEsteFotograma = false;
	AMulvoPlayerController* C = ControladorDelJugador();
	UWorld* W = GetWorld();
	APlayerController* Primero = W ? W->GetFirstPlayerController() : nullptr;
	// Without the game's own controller the pawn of the first controller still serves as the
	// centre for the vehicles, so C can be null below even though Peon is not.
	APawn* Peon = C ? C->GetPawn() : Primero ? Primero->GetPawn() : nullptr;
	if (!LineasMontadas)
	{
		if (ParadaDelPueblo.IsValid() && Peon)
		{
			MULVO_ETAPA("viajes.montar");
			MontarElPueblo();
		}
		if (!LineasMontadas)
		{
			// Until the stop stands, a network built on demand keeps its yearly service.
			if (RedFerroviariaMontada && AnoDeLasLineasDeHoy() > AnoDeLasLineas) ActualizarLineasDelAno(AnoDeLasLineasDeHoy());
			return;
		}
	}
	if (AnoDeLasLineasDeHoy() > AnoDeLasLineas) ActualizarLineasDelAno(AnoDeLasLineasDeHoy());
	if (!Peon) return;

	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
	const double Minuto = HoraDelDia * 60.0;
	const bool bDomingo = mulvo::escena::dia_de_la_semana(Dia) == 6;
	const bool bViaja = C && C->bEnCocheDeLinea;
	// Both are rebuilt from nothing each frame. A train whose key is missing from ServiciosEnCurso
	// after the loop loses its body further down.
	ServiciosEnCurso.Reset();
	TramosOcupados.clear();
	bool bLlevado = false;
	// Coaches come from a pool in the order they are met, so a body is not tied to one departure;
	// trains are kept by departure key instead. Pool bodies from Usados onwards are hidden after
	// the loop.
	int32 Usados = 0;
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;

	for (int32 J = 0; J < int32(LineasFerroviarias.size()); ++J)
	{
		const LineaDeTransporte& L = LineasFerroviarias[size_t(J)];
		const std::vector<VehiculoDeLinea> Vehiculos = vehiculos_de_linea_en(L, Minuto, bDomingo);
		if (Vehiculos.empty()) continue;
		const double Media = velocidad_media_de_linea(L);
		for (const VehiculoDeLinea& V : Vehiculos)
		{
			// A ride is known by line index, direction and departure together, since one line can
			// have several vehicles running at once.
			const bool bEste = bViaja && LineaDelViaje == J && SentidoDelViaje == (V.sentido == 1) && SalidaDelViaje == V.salida;
			// A train driven from its cab is carried by the cab's own step.
			if (bEste && TrenConducido)
			{
				bLlevado = true;
				continue;
			}
			const double Dx = V.x - double(P.XMm), Dy = V.y - double(P.YMm);
			// AlcanceDeLosVehiculos is compared with a squared distance in square millimetres, so
			// no root is needed. The ridden vehicle is exempt, because the player's position
			// follows it.
			if (!bEste && Dx * Dx + Dy * Dy > AlcanceDeLosVehiculos) continue;
			// The ride goes on while its vehicle runs, even on a frame its body is not there yet.
			if (bEste) bLlevado = true;

			AMulvoCuerpo* Cuerpo = nullptr;
			const DinamicaDeTren* Dinamica = nullptr;
			if (L.Tipo == 1)
			{
				Cuerpo = TrenDeLaSalida(L, V, &Dinamica);
				if (!Cuerpo) continue;
			}
			else if (Usados < CochesDeLinea.Num())
				Cuerpo = CochesDeLinea[Usados];
			else
			{
				// One new coach a frame at most: a pool grown over frames.
				if (CuerpoNuevoEnEsteFotograma || !W) break;
				MULVO_ETAPA("viajes.autocar");
				Cuerpo = W->SpawnActor<AMulvoCuerpo>(FVector(0, 0, 0), FRotator(), Siempre);
				if (!Cuerpo) break;
				CuerpoNuevoEnEsteFotograma = true;
				Cuerpo->Construir(cuerpo_de_autocar(uint8((7u * uint32(J) + uint32(L.Id)) & 0xff)), false, L.Id, 0, {});
				CochesDeLinea.Add(Cuerpo);
			}
			if (L.Tipo != 1) ++Usados;

			// The timetable's position and the line's mean speed stand unless a run profile
			// replaces them below.
			double X = V.x, Y = V.y, Rumbo = V.rumbo, Velocidad = Media;
			FVector Donde;
			double Cabeceo = 0.0;
			if (L.Tipo == 1)
			{
				// The route fractions run backwards on the way back: the stretch is the same.
				const double Tramo = std::abs(V.fraccion_siguiente - V.fraccion_anterior);
				// A stretch of 0.1 of a 30 km line timed at 5 minutes gives 3000 m and 300 s, the
				// figures the profile is asked for.
				const double Metros = Tramo * L.LongitudKm * 1000.0, Segundos = V.duracion_del_tramo * 60.0, Limite = limite_de_velocidad_de_linea(EstadoDeLinea(L));
				// One new run profile a frame: a train whose profile waits keeps its timetable's place meanwhile.
				const bool bConPerfil = Dinamica && !V.parado && V.duracion_del_tramo > 0.0 &&
				                        (!PerfilNuevoEnEsteFotograma || PerfilDeMarchaListo(*Dinamica, Metros, Segundos, Limite));
				if (bConPerfil)
				{
					MULVO_ETAPA("viajes.perfil");
					// Readiness is asked before the profile is fetched, so that the flag records
					// whether this fetch used up the frame's one new profile.
					PerfilNuevoEnEsteFotograma = PerfilNuevoEnEsteFotograma || !PerfilDeMarchaListo(*Dinamica, Metros, Segundos, Limite);
					const PerfilDeVelocidad& Perfil = PerfilDeMarchaGuardado(*Dinamica, Metros, Segundos, Limite);
					// The signed difference makes this work both ways: from 0.6 to 0.4 with an
					// advance of 0.25, F is 0.55.
					const double F = V.fraccion_anterior + (V.fraccion_siguiente - V.fraccion_anterior) * en_la_serie(Perfil.Avance, V.avance_del_tramo);
					const PuntoPlano Q = punto_a_fraccion(L.Trazado, F, &Rumbo);
					X = Q.X, Y = Q.Y;
					// The heading found on the route follows its outward direction, so a returning
					// train is turned half a circle.
					if (V.sentido != 1) Rumbo += std::numbers::pi;
					// Metres per second become centimetres per second. A profile without a speed
					// series falls back to distance over time, with at least 1 s so that it never
					// divides by zero.
					Velocidad = (Perfil.Velocidad.empty() ? Perfil.Distancia / std::max(Perfil.Tiempo, 1.0) : en_la_serie(Perfil.Velocidad, V.avance_del_tramo)) * 100.0;
				}
				const double Km = KilometroDeLinea(L, X, Y);
				// Km holds metres here despite its name, so the train occupies 100 m to each side
				// of its position.
				TramosOcupados[J].emplace_back(Km - 100.0, Km + 100.0);
				PuntoDeVia(X, Y, L, X, Y, V.sentido == 1, &Km);
				double Pendiente = 0.0;
				const float Z = AlturaDeVia(L, X, Y, &Pendiente);
				Donde = FMulvoGlobalCoord{int64(std::llround(X)), int64(std::llround(Y)), Origen.ZMm}.AVectorLocal(Origen);
				Donde.Z = double(Z) + 66.0;
				// The slope is measured along the outward direction, so a climb becomes a descent
				// for a returning train and the pitch changes sign. A slope of 0.02 is about 1.15
				// degrees.
				Cabeceo = std::atan(Pendiente) * Grados * (V.sentido == 1 ? 1.0 : -1.0);
			}
			else
			{
				Donde = FMulvoGlobalCoord{int64(std::llround(X)), int64(std::llround(Y)), Origen.ZMm}.AVectorLocal(Origen);
				Donde.Z = double(AlturaDelTerreno(X, Y));
			}
			const double Giro = Rumbo * Grados;
			Cuerpo->SetActorLocationAndRotation(Donde, FRotator(Cabeceo, Giro, 0.0));
			Cuerpo->SetActorHiddenInGame(Cuerpo == TrenVisto);
			// A standing vehicle gets speed 0; a moving one is scaled by VelocidadDelDia as well,
			// so its animation keeps up with the clock that moves it.
			Cuerpo->Animar(Delta, V.parado ? 0.f : float(VelocidadDelDia() * Velocidad), 1);
			if (!bEste) continue;

			// In the cab view the player may take the controls: the cab's step carries the train from then on.
			if (L.Tipo == 1 && Dinamica && !Conduciendo && !Puesto.FinDelServicio && VistaActiva && VistaDelTren == 4 &&
				(QuiereConducir || mulvo::consola::CVarConducirTren.GetValueOnGameThread() >= 1))
			{
				// The position is turned into a share of the trip in the direction of travel: at 9
				// km of 30 a returning train has done 1 - 0.3 = 0.7. The minimum of 1 m guards a
				// line of no length.
				const double Largo = std::max(L.LongitudKm * 1000.0, 1.0);
				const double Km = KilometroDeLinea(L, X, Y);
				TomarLosMandos(J, V, std::clamp(V.sentido == 1 ? Km / Largo : 1.0 - Km / Largo, 0.0, 1.0), V.parado ? 0.0 : Velocidad * 0.01);
				// If the controls were not taken, the train goes on being carried by its timetable
				// in this same frame.
				if (Conduciendo) continue;
			}

			// The ridden train posts its notices as it reaches them.
			if (L.Tipo == 1)
			{
				const double Largo = std::max(L.LongitudKm * 1000.0, 1.0);
				const double Km = KilometroDeLinea(L, X, Y);
				const double F = fraccion_del_viaje(RecorridoDelViaje.FraccionDeSubida, std::clamp(V.sentido == 1 ? Km / Largo : 1.0 - Km / Largo, 0.0, 1.0));
				// The loop posts all the notices passed since the last frame, as a fast clock can
				// pass several at once. The index only moves forward, so none repeats, and the
				// list must be in order of momento because the first one not yet due stops the
				// loop. The small margin absorbs rounding.
				while (RecorridoDelViaje.SiguienteAvisoDelViaje < RecorridoDelViaje.AvisosDelViaje.size() && RecorridoDelViaje.AvisosDelViaje[size_t(RecorridoDelViaje.SiguienteAvisoDelViaje)].momento <= F + 1e-6)
					AvisarAlJugador(C, FString(RecorridoDelViaje.AvisosDelViaje[size_t(RecorridoDelViaje.SiguienteAvisoDelViaje++)].texto));
			}
			// The train views when on; else the riding camera: behind the vehicle's rear and above its roof, turning with it.
			if (L.Tipo == 1 && VistaActiva)
			{
				if (VistaDelTren == 8) VistaDesdeLaVia(Cuerpo);
				else
				{
					ReiniciarVistaDelTren();
					ActualizarVistaDelTren(Cuerpo, Delta);
				}
				continue;
			}
			const FBox Caja = Cuerpo->LimitesDelCuerpo();
			const double Atras = L.Tipo == 1 ? 1500.0 : 950.0, Arriba = L.Tipo == 1 ? 420.0 : 300.0;
			// The offset is set in the vehicle's own axes, from its rear end and roof, and then
			// turned by its heading. For a coach whose box starts at X = -600 the camera stands at
			// -1550, that is 950 cm behind the rear.
			const FVector Punto(Caja.Min.X - Atras, 0.0, Caja.Max.Z + Arriba);
			Peon->TeleportTo(Donde + FRotator(0.0, Giro, 0.0).RotateVector(Punto), Peon->GetActorRotation());
			if (C)
			{
				// ViajandoEnTren is set for coaches too: it tells whether the camera has already
				// been lined up with the ride. The first frame looks forward and slightly down;
				// later ones add only the change of heading, so the player's own look around is
				// kept.
				if (ViajandoEnTren)
				{
					FRotator Vista = C->GetControlRotation();
					Vista.Yaw += diferencia_de_angulos(RumboDelViaje, Giro);
					C->SetControlRotation(Vista);
				}
				else
				{
					C->SetControlRotation(FRotator(-12.0, Giro, 0.0));
					ViajandoEnTren = true;
				}
			}
			// Kept for the next frame's difference, so it has to be updated after the camera has
			// used the old value.
			RumboDelViaje = Giro;
		}
	}
	for (int32 I = Usados; I < CochesDeLinea.Num(); ++I)
		if (CochesDeLinea[I]) CochesDeLinea[I]->SetActorHiddenInGame(true);

	// Watching the trains: the one watched, else the nearest; without one for 2 s, the next line's station.
	if (MirandoTrenes)
	{
		AMulvoCuerpo* Mirado = nullptr;
		// The watched train is kept only while it is still in service; its body can still be in
		// the map at this point after its service has ended, because the removal comes later.
		if (AMulvoCuerpo* const* Hay = TrenesPorSalida.Find(TrenMirado); Hay && ServiciosEnCurso.Contains(TrenMirado)) Mirado = *Hay;
		if (!Mirado)
		{
			double Cerca = 1e300;
			for (const auto& [Clave, Cuerpo] : TrenesPorSalida)
			{
				if (!Cuerpo || !ServiciosEnCurso.Contains(Clave)) continue;
				const double D = FVector::Dist(Cuerpo->GetActorLocation(), Peon->GetActorLocation());
				if (D < Cerca) Cerca = D, Mirado = Cuerpo, TrenMirado = Clave;
			}
		}
		if (Mirado)
		{
			EsperaSinTrenes = 0.f;
			ActualizarVistaDelTren(Mirado, Delta);
		}
		else if ((EsperaSinTrenes += Delta) > 2.f)
		{
			EsperaSinTrenes = 0.f;
			// The counter grows without limit and the remainder brings it back to the first line
			// after the last; the minimum of 1 avoids a remainder by zero when there are no lines.
			const int32 N = SiguienteLineaMirada++;
			IrAEstacion(N % std::max(int32(LineasFerroviarias.size()), 1), 0);
			ViajandoEnTren = false;
			poner_andando(Peon, false);
		}
	}

	// The trains no longer shown go.
	TArray<uint64> Idos;
	// The keys are gathered first because entries must not be removed from the map while it is
	// being walked.
	for (const auto& [Clave, Cuerpo] : TrenesPorSalida)
		if (!ServiciosEnCurso.Contains(Clave)) Idos.Add(Clave);
	for (const uint64 Clave : Idos)
	{
		AMulvoCuerpo* const* Hay = TrenesPorSalida.Find(Clave);
		AMulvoCuerpo* Cuerpo = Hay ? *Hay : nullptr;
		// The pointer is cleared before the body is destroyed, so nothing later in the frame
		// reaches a destroyed actor through it.
		if (Cuerpo == TrenVisto) TrenVisto = nullptr;
		if (Cuerpo) Cuerpo->Destroy();
		TrenesPorSalida.Remove(Clave);
		TrenesEnLinea.erase(Clave);
		MarchaDeLosTrenes.erase(Clave);
	}
	// An entry out of service stays until its Malla is Hecho. The erase returns the next iterator,
	// which keeps the walk valid.
	for (auto It = TrenesEnCurso.begin(); It != TrenesEnCurso.end();)
		It = ServiciosEnCurso.Contains(It->first) || !It->second.Malla->Hecho ? std::next(It) : TrenesEnCurso.erase(It);

	// The driven train, then the scenery and the sound of the trains around.
	if (Conduciendo)
	{
		PasoDeCabina(Delta);
		// A train driven late can outlast its departure in the timetable; setting this keeps the
		// arrival below from ending the ride while the player is still driving.
		bLlevado = true;
	}
	if (C) C->EnLaCabinaDelTren = Conduciendo || EnCabina();
	ActualizarPasosANivel(Delta);
	ActualizarSenales(Delta);
	SonidosDeTren(Delta);

	// Boarding by the test variable.
	if (C && !bViaja && mulvo::consola::CVarCogerLineaAuto.GetValueOnGameThread() != 0 && CogerLinea(C, true) && C->bEnCocheDeLinea)
	{
		if (IConsoleVariable* Variable = mulvo::consola::CVarCogerLineaAuto.AsVariable()) Variable->Set(int32(0));
		bLlevado = true;
	}

	// The ridden vehicle has finished its trip: the player is set down at its terminal.
	if (bViaja && !bLlevado && LineaDelViaje >= 0 && LineaDelViaje < int32(LineasFerroviarias.size()))
	{
		const LineaDeTransporte& L = LineasFerroviarias[size_t(LineaDelViaje)];
		// A train sets its passengers down on the arrival station's platform.
		FMulvoGlobalCoord Anden;
		double RumboDelAnden = 0.0;
		if (L.Tipo == 1 && SitioEnElAndenDeLaLinea(L, SentidoDelViaje ? 1 : 0, SentidoDelViaje ? 1.0 : 0.0, Anden, RumboDelAnden))
		{
			ActualizarCeldasAlrededor(Anden, 0, 0, nullptr);
			FVector Donde = Anden.AVectorLocal(Origen);
			Donde.Z += 100.0;
			Peon->TeleportTo(Donde, Peon->GetActorRotation());
			if (C) C->SetControlRotation(FRotator(-6.0, RumboDelAnden, 0.0));
		}
		else if (!L.Trazado.empty())
		{
			const PuntoPlano Fin = SentidoDelViaje ? L.Trazado.back() : L.Trazado.front();
			// Four metres to the side in millimetres, clear of the end point of the route; the
			// height is then taken from the ground at the shifted place.
			const FMulvoGlobalCoord Destino{int64(std::llround(Fin.X + 4000.0)), int64(std::llround(Fin.Y)), Origen.ZMm};
			ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
			FVector Donde = Destino.AVectorLocal(Origen);
			Donde.Z = double(AlturaDelTerreno(double(Destino.XMm), double(Destino.YMm))) + 120.0;
			Peon->TeleportTo(Donde, Peon->GetActorRotation());
		}
		// A goods train has a driver and no passengers: he arrives with the train he drove.
		const bool bTren = L.Tipo == 1, bMercancias = bTren && (RecorridoDelViaje.FormacionDelViaje.servicio == 9 || RecorridoDelViaje.FormacionDelViaje.servicio == 10);
		TerminarViaje(C, Peon);
		C->Avisar(FString(bMercancias ? "Llegas con el mercancias a " : bTren ? "Llegas en el tren a " : "Llegas en el coche de linea a ") +
			FString(SentidoDelViaje ? L.NombreDeDestino : L.NombreDeOrigen));
	}
}

// Shared by arriving and by getting off at a stop. Both callers teleport the pawn first, so
// collision and walking come back at the destination and not inside the vehicle. C must not be
// null, and SentidoDelViaje is left as it is because the arrival message still reads it
// afterwards.
void AMulvoPrimeraEscenaGameMode::TerminarViaje(AMulvoPlayerController* C, APawn* Peon)
{
	ViajandoEnTren = false;
	QuiereConducir = false;
	DejarLosMandos();
	DejarElTren();
	ReiniciarVistaDelTren();
	VistaActiva = false;
	poner_andando(Peon, true);
	DevolverAlJugadorAPie(Cast<ACharacter>(Peon));
	C->bEnCocheDeLinea = false;
	C->EnLaCabinaDelTren = false;
	LineaDelViaje = -1;
	SalidaDelViaje = -1;
}

// The same call boards, gets off, or tells the next departure. True means the request was
// answered, even by a refusal such as too little money; false means nothing happened. bAutomatico
// leaves out the departure notices.
bool AMulvoPrimeraEscenaGameMode::CogerLinea(AMulvoPlayerController* C, bool bAutomatico)
{
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon || C->EnTaxi || TaxiEnCurso()) return false;
	const double Minuto = HoraDelDia * 60.0;
	const bool bDomingo = mulvo::escena::dia_de_la_semana(Dia) == 6;

	// Getting off where the ridden vehicle stands at a stop.
	if (C->bEnCocheDeLinea)
	{
		if (LineaDelViaje < 0 || LineaDelViaje >= int32(LineasFerroviarias.size())) return false;
		for (const VehiculoDeLinea& V : vehiculos_de_linea_en(LineasFerroviarias[size_t(LineaDelViaje)], Minuto, bDomingo))
		{
			if (SentidoDelViaje != (V.sentido == 1) || SalidaDelViaje != V.salida) continue;
			// There is no getting off while the vehicle moves.
			if (!V.parado) return false;
			const FMulvoGlobalCoord G{int64(std::llround(V.x + 5000.0)), int64(std::llround(V.y)), Origen.ZMm};
			FVector Donde = G.AVectorLocal(Origen);
			Donde.Z = double(AlturaDelTerreno(double(G.XMm), double(G.YMm))) + 120.0;
			Peon->TeleportTo(Donde, Peon->GetActorRotation());
			TerminarViaje(C, Peon);
			C->Avisar("Te bajas en la parada");
			return true;
		}
		return false;
	}

	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
	const bool bSoloMercancias = mulvo::consola::CVarSoloMercancias.GetValueOnGameThread() != 0;
	for (int32 J = 0; J < int32(LineasFerroviarias.size()); ++J)
	{
		const LineaDeTransporte& L = LineasFerroviarias[size_t(J)];
		for (const VehiculoDeLinea& V : vehiculos_de_linea_en(L, Minuto, bDomingo))
		{
			if (!V.parado || !al_alcance_para_subir(L.Tipo, V.x - double(P.XMm), V.y - double(P.YMm))) continue;
			const bool bIda = V.sentido == 1;
			const std::string& Destino = bIda ? L.NombreDeDestino : L.NombreDeOrigen;
			// The line's price is only the starting value: a train ticket replaces it, and driving
			// a goods train makes it 0.
			int32 Tarifa = precio_del_billete(L);
			bool bBillete = false, bMaquinistaDelMercancias = false;
			if (L.Tipo == 1)
			{
				uint64 Clave = 0;
				const FormacionDeTren F = FormarTrenDelServicio(L, V, Clave);
				const bool bMercancias = F.servicio == 9 || F.servicio == 10;
				if (!bMercancias && bSoloMercancias) continue;
				const mulvo::escena::ferrovia::EstadoDeMaquinista* Registro = RegistroDeMaquinista();
				// Either bit 0 of the registered Titulos or the console variable lets the player
				// drive a goods train.
				const bool bMaquinista = (Registro && (Registro->Titulos & 1u) != 0) || mulvo::consola::CVarConducirTren.GetValueOnGameThread() >= 1;
				if (bMercancias && !bMaquinista)
				{
					C->Avisar("Ese tren es de mercancias: no lleva viajeros (con la licencia de maquinista podrias llevarlo)");
					return true;
				}
				RecorridoDelViaje.FormacionDelViaje = F;
				if (bMercancias)
				{
					RecorridoDelViaje.AvisosDelViaje.clear();
					RecorridoDelViaje.SiguienteAvisoDelViaje = 0;
					// The cab view, together with VistaActiva and QuiereConducir, is what
					// ActualizarLineas looks for before it hands over the controls on a later
					// frame.
					VistaDelTren = 4;
					VistaActiva = true;
					QuiereConducir = true;
					C->Avisar("Subes a la cabina del mercancias como su maquinista");
					Tarifa = 0;
					bMaquinistaDelMercancias = true;
				}
				else
				{
					const TramoDelViaje Tramo = tramo_del_viaje(L, bIda, V.fraccion_anterior);
					RecorridoDelViaje.BilleteDelViaje = billete_de_tren(F, Tramo.Subida, Destino, Tarifa, Clave);
					Tarifa = RecorridoDelViaje.BilleteDelViaje.precio;
					bBillete = true;
					// Kept so that the frame step can turn a share of the whole line into a share
					// of this passenger's trip, which is what the notices are timed by.
					RecorridoDelViaje.FraccionDeSubida = Tramo.Desde;
					const std::vector<double>& Fracciones = Tramo.Fracciones;
					const std::vector<std::string>& Nombres = Tramo.Nombres;
					const std::vector<AvisoDelViaje> Avisos = avisos_del_viaje_en_tren(F, Destino, Fracciones, Nombres);
					RecorridoDelViaje.AvisosDelViaje.assign(Avisos.begin(), Avisos.end());
					RecorridoDelViaje.SiguienteAvisoDelViaje = 0;
					if (const int32 Vista = mulvo::consola::CVarCamaraDelViaje.GetValueOnGameThread(); Vista >= 0)
					{
						// The remainder keeps the view within 0 to 8, so 12 gives 3. A negative
						// variable leaves the present view alone.
						VistaDelTren = uint8(Vista % 9);
						VistaActiva = true;
					}
				}
			}
			// Checked before the ride's line, direction and departure are recorded, so a player
			// who cannot pay stays on foot.
			if (C->Dinero < Tarifa)
			{
				C->Avisar(FString::Printf("El billete cuesta %d pts y no te llega", Tarifa));
				return true;
			}
			if (Tarifa > 0) C->Pagar(8, Tarifa);
			// The driver of a goods train is no passenger: he neither pays nor takes the coach of the day's objective.
			if (!bMaquinistaDelMercancias) C->AvanzarObjetivoDelDia(7, 1);
			LineaDelViaje = J;
			SentidoDelViaje = bIda;
			Puesto.FinDelServicio = false; // a new ride may be driven
			SalidaDelViaje = V.salida;
			C->bEnCocheDeLinea = true;
			// False makes the first frame of the ride line the camera up with the vehicle again.
			ViajandoEnTren = false;
			PrepararJugadorParaViajar(Cast<ACharacter>(Peon));
			poner_andando(Peon, false);
			if (bMaquinistaDelMercancias)
				C->Avisar(FString::Printf("Llevas el mercancias a %s: llegada hacia las %s.", Destino.c_str(), hora_de_llegada(V.salida, L.MinutosDeViaje()).c_str()));
			else
				C->Avisar(FString::Printf("Subes %s a %s (%d pts): llegada hacia las %s. Raton para mirar alrededor.", L.Tipo == 1 ? "al tren" : "al coche de linea",
					Destino.c_str(), Tarifa, hora_de_llegada(V.salida, L.MinutosDeViaje()).c_str()));
			if (bBillete) C->Avisar(FString("Tu billete: ") + FString(RecorridoDelViaje.BilleteDelViaje.texto) + " (J: tu plaza y otras camaras)");
			return true;
		}
		if (bAutomatico) continue;
		// At a terminal with nothing waiting: the next departure from it.
		if (L.Trazado.empty()) continue;
		for (const bool bPrimero : {true, false})
		{
			const PuntoPlano& T = bPrimero ? L.Trazado.front() : L.Trazado.back();
			const double Dx = T.X - double(P.XMm), Dy = T.Y - double(P.YMm);
			// The limit is 15 m: 15000 mm squared is 2.25e8.
			if (Dx * Dx + Dy * Dy >= 2.25e8) continue;
			const HorarioDeLinea H = horario_de_linea(L);
			const std::optional<int32> Proxima = proxima_salida(bPrimero ? H.ida : H.vuelta, Minuto);
			const std::string& A = bPrimero ? L.NombreDeDestino : L.NombreDeOrigen;
			if (Proxima && !bDomingo)
				C->Avisar(FString::Printf("El proximo a %s sale a las %s", A.c_str(), texto_minutos_segundos(*Proxima).c_str()));
			else
				C->Avisar(FString::Printf("Hoy ya no sale ninguno a %s", A.c_str()));
			return true;
		}
	}
	return false;
}
