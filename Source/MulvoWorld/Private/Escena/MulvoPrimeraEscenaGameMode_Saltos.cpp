// Skydiving in the game: booking a jump at the nearest field with a drop zone, the jump aircraft's
// green light, the exit, each frame of the fall and the canopy (toggles, openings, the physics,
// canopy mesh, bodies, camera, landing) and the end of the jump.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/vuelo_vivo.h"

#include "Actores/MulvoCampana.h"
#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/ayudas_de_aviacion.h"
#include "Aviacion/paso_del_salto.h"
#include "Aviacion/salto_en_paracaidas.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = 3.14159265358979323846;

	AMulvoPlayerController* controlador(UWorld* W) { return W ? Cast<AMulvoPlayerController>(W->GetFirstPlayerController()) : nullptr; }
	// Null passes straight through, and a pawn that is not a character also gives null, so callers
	// test the result once.
	ACharacter* personaje(AMulvoPlayerController* C) { return C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr; }

	// A point of a flight's frame (north, east, down) as an engine vector.
	FVector en_el_mundo(double X0, double Y0, double Norte, double Este, double Abajo, const FMulvoGlobalCoord& Origen)
	{
		// Metres become millimetres. North is subtracted because the map's Y grows southwards, and
		// down changes sign: north 2, east 3, down 4 gives X0 + 3000, Y0 - 2000 and Z -4000.
		return FMulvoGlobalCoord(std::llround(X0 + 1000.0 * Este), std::llround(Y0 - 1000.0 * Norte), std::llround(-1000.0 * Abajo)).AVectorLocal(Origen);
	}

	// Engine yaw (degrees) of a heading clockwise from north.
	double giro_de_rumbo(double Rumbo) { return Rumbo * 180.0 / Pi - 90.0; }
}

// Books a jump in an order that matters: refusals first, then the flight, its wind and route, the
// seat, and the payment last. A failure at any step therefore leaves the player's money untouched.
// The jump itself starts later, when LuzVerde or the player triggers the exit.
void AMulvoPrimeraEscenaGameMode::SaltarEnParacaidas(const FString& Palabra)
{
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = controlador(W);
	ACharacter* Personaje = personaje(C);
	if (!C || !Personaje || Salto || VueloPilotado() || VueloDelJugador().bHay) return;
	for (const auto& V : VuelosVivos)
		if (V->avion_de_saltos) return; // already booked, waiting for the light

	// Case is ignored, and any other word, the empty one included, means a tandem (0).
	const TipoDeSalto Tipo = Palabra.Equals(FString("solo"), ESearchCase::IgnoreCase) ? 2
		: Palabra.Equals(FString("aff"), ESearchCase::IgnoreCase)                      ? 1
		                                                                               : 0;
	// Seven levels complete the course: at 6 the player may book AFF but not solo, at 7 solo but
	// not AFF.
	const int32 Niveles = C->Saltos.NivelAff;
	if (Tipo == 1 && Niveles >= 7)
	{
		avisar_al_jugador(this, FString("Ya tienes el curso AFF: ahora saltas solo"));
		return;
	}
	if (Tipo == 2 && Niveles < 7)
	{
		avisar_al_jugador(this, FString::Printf("Para saltar solo hace falta el curso AFF: llevas %d de %d niveles", Niveles, 7));
		return;
	}
	// Short of money nothing is launched nor charged.
	const int64 Precio = precio_del_salto(Tipo);
	if (int64(C->Dinero) < Precio)
	{
		avisar_al_jugador(this, FString::Printf("No tienes bastante dinero para el salto: %lld pts", (long long)Precio));
		return;
	}

	const FMulvoGlobalCoord J = FMulvoGlobalCoord::DesdeVectorLocal(Personaje->GetActorLocation(), Origen);
	FVueloVivo* V = nullptr;
	Aerodromo Campo;
	// The first field that is open, of a suitable class and able to launch the flight wins; a
	// failed launch just moves on to the next.
	for (const Aerodromo& A : AerodromosCerca(J.XMm, J.YMm, 60))
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		if (!F.HayAbierta || (F.ClaseAbierta >= 4 && F.ClaseAbierta <= 8)) continue;
		VueloPrevisto Plan;
		Plan.Categoria = 0;
		Plan.ClaveDeAvion = "utilitario_turbohelice";
		Plan.Minuto = HoraDelDia * 60.0;
		// The steady clock makes the seed differ from one booking to the next, even at the same
		// game minute.
		Plan.Semilla = uint64(std::chrono::steady_clock::now().time_since_epoch().count());
		if (!LanzarVuelo(A, Categoria(F.ClaseAbierta), Plan, false)) continue;
		// Relies on LanzarVuelo adding the new flight at the end of the list. The list keeps
		// ownership; V only borrows.
		V = VuelosVivos.back().get();
		Campo = A;
		break;
	}
	if (!V)
	{
		avisar_al_jugador(this, FString("No hay aerodromo con zona de saltos cerca"));
		return;
	}

	// The wind of the day at this field, the target beside the runway's middle and the exit point upwind.
	const double Dominante = rumbo_de_salto(int64(std::floor(Campo.Y / 1000000.0)));
	// Where the wind comes from, in degrees: 200 gives 340, and 90 gives 450, which wraps to 90.
	// The remainder keeps the sign of its dividend, hence the extra 360 in the notice below.
	const double Desde = std::fmod(540.0 - Dominante, 360.0);
	const double U = Desde * Pi / 180.0;
	// Strength depends only on the day and the field, from 3.0 to 9.0 m/s in steps of 0.1: a
	// remainder of 25 gives 5.5.
	const double Fuerza = double(splitmix64(uint64(int64(Dia)) ^ Campo.Clave) % 61) * 0.1 + 3.0;
	// The vector points where the air goes, north first and then east, so it is the negative of
	// the direction it comes from: 5 m/s from 90 degrees is (0, -5).
	VientoDelSalto[0] = -Fuerza * std::cos(U);
	VientoDelSalto[1] = -Fuerza * std::sin(U);
	VientoDelSalto[2] = 0;
	const PistaEnUso& P = V->piloto.pista;
	// Half the runway's length along its heading, then 120 m to the right of it. On a runway
	// heading north the target lies 120 m east of the middle.
	BlancoDelSalto[0] = P.x + P.longitud / 2 * std::cos(P.rumbo) - 120 * std::sin(P.rumbo);
	BlancoDelSalto[1] = P.y + P.longitud / 2 * std::sin(P.rumbo) + 120 * std::cos(P.rumbo);
	// Stepping back against the wind lets the drift carry the jumper towards the target.
	const double SalidaN = BlancoDelSalto[0] - VientoDelSalto[0] * DerivaDelSalto;
	const double SalidaE = BlancoDelSalto[1] - VientoDelSalto[1] * DerivaDelSalto;
	V->piloto.ruta = ruta_del_avion_de_saltos(P, V->piloto.velocidades, 4000, SalidaN, SalidaE, U);
	// The route has just been replaced, so an index into the old one would no longer fit.
	V->piloto.punto_actual = 0;
	V->avion_de_saltos = 1;
	// A field without a code (an ultralight field) is named by its name.
	const std::string Codigo = Campo.Codigo.empty() ? Campo.Nombre : Campo.Codigo;
	V->etiqueta = FString::Printf("Avion de saltos %s", Codigo.c_str());
	// Kept in the game mode because the type is needed again at the green light and at the exit,
	// well after this call ends.
	TipoDeSaltoReservado = Tipo;

	// Aboard in the observer's jump seat; a refusal gives its own notice and charges nothing.
	if (!SubirAlAvion(*V, 2, V->clave))
	{
		// Without this the flight would still count as a booking and the check at the top would
		// turn down the next request.
		V->avion_de_saltos = 0;
		return;
	}
	C->CambiarModo(true);
	C->Pagar(Tipo == 1 ? 9 : 10, Precio);
	avisar_al_jugador(this, FString::Printf("Salto %s en %s: %lld pts. El avion sube a 4.000 m; viento de %.0f m/s del %03.0f",
		std::string(etiqueta_de_salto(Tipo)).c_str(), Codigo.c_str(), (long long)Precio, Fuerza, std::fmod(Desde + 360.0, 360.0)));
}

// Runs the light from the aircraft's place on its route: green while the current point is FIN, off
// otherwise. Tandem and AFF jumpers leave by themselves after more than 3 s of green; a solo
// jumper has to act.
void AMulvoPrimeraEscenaGameMode::LuzVerde(FVueloVivo& V, float Delta)
{
	AMulvoPlayerController* C = controlador(GetWorld());
	GuiaDeVuelo& G = V.piloto;
	if (G.punto_actual < G.ruta.size() && G.ruta[G.punto_actual].nombre == "FIN")
	{
		if (!V.luz_verde)
		{
			avisar_al_jugador(this, FString(TipoDeSaltoReservado == 2 ? "Luz verde: puerta abierta. Fuera (E)"
				: "Luz verde: puerta abierta. Instructor: a la puerta, cabeza arriba, arco... y fuera"));
			// Counting restarts each time the light comes on. The value is kept when it goes off,
			// and the check below uses it to tell that the door had been open.
			V.tiempo_de_luz = 0;
		}
		V.luz_verde = 1;
		V.tiempo_de_luz += double(Delta);
		if (TipoDeSaltoReservado != 2 && V.tiempo_de_luz > 3) SaltarDelAvion(V);
		return;
	}
	V.luz_verde = 0;
	// Time on the clock separates an aircraft that has come back down from one still standing
	// before take-off, which is also stopped with the player seated.
	if (V.tiempo_de_luz > 0 && G.fase == FaseDeVuelo::Detenido && V.plaza_en_cabina != 0)
	{
		V.avion_de_saltos = 0;
		FinDelVuelo(V);
		if (C) C->CambiarModo(false);
		avisar_al_jugador(this, FString("Has bajado en el avion: el salto no se devuelve"));
	}
}

// Tidies up bookings: a jump aircraft in which the player no longer has a seat loses its flag and
// light. With no booking and no jump left, the controller is taken out of jump mode.
void AMulvoPrimeraEscenaGameMode::AtenderSaltos()
{
	bool bReservado = false;
	for (const auto& V : VuelosVivos)
	{
		if (!V->avion_de_saltos) continue;
		if (V->plaza_en_cabina == 0)
		{
			V->avion_de_saltos = 0;
			V->luz_verde = 0;
			continue;
		}
		bReservado = true;
	}
	if (bReservado || Salto) return;
	AMulvoPlayerController* C = controlador(GetWorld());
	if (C && C->EnElSalto) C->CambiarModo(false);
}

// Turns the seated passenger into a falling jumper. The state starts from the aircraft's own
// frame, position and velocity, and ActualizarSalto carries it on from there.
void AMulvoPrimeraEscenaGameMode::SalirDelAvion(FVueloVivo& V)
{
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = controlador(W);
	ACharacter* Personaje = personaje(C);
	AMulvoAeronave* Actor = V.actor.Get();
	if (!V.avion_de_saltos || !V.luz_verde || !Personaje || !Actor) return;
	// Cleared before getting out, so the flight no longer counts as a booking.
	V.avion_de_saltos = 0;
	BajarDelAvion(V);

	// The game mode owns this state. While it exists no other jump can be booked, and AcabarSalto
	// releases it.
	Salto = std::make_unique<EstadoDeSalto>();
	EstadoDeSalto& S = *Salto;
	S.tipo = TipoDeSaltoReservado;
	// The flight's origin is taken over so that positions in metres mean the same for the jumper
	// and the aircraft.
	S.origen_x = V.origen_x;
	S.origen_y = V.origen_y;
	S.altura_del_suelo = V.entorno.altura_del_suelo;
	S.blanco[0] = BlancoDelSalto[0];
	S.blanco[1] = BlancoDelSalto[1];
	for (int I = 0; I < 3; ++I) S.entorno.viento[I] = VientoDelSalto[I];
	const bool bTandem = S.tipo == 0;
	S.postura = bTandem ? PosturaDeCaida::TandemConFreno : PosturaDeCaida::BocaAbajo;
	// A tandem carries two people, hence double the mass and a larger canopy.
	S.masa = bTandem ? 170 : 85;
	S.entorno.area = bTandem ? 34 : 23;
	const Avion& A = V.avion;
	const double H = A.actitud.Rumbo();
	S.rumbo = H;
	S.fase = FaseDelSalto::CaidaLibre;
	// Two metres behind the aircraft and 1.2 m to its right, then half a metre lower, as the third
	// axis points down. Heading north, that is north -2 and east +1.2.
	S.posicion[0] = A.posicion[0] - 2 * std::cos(H) - 1.2 * std::sin(H);
	S.posicion[1] = A.posicion[1] - 2 * std::sin(H) + 1.2 * std::cos(H);
	S.posicion[2] = A.posicion[2] + 0.5;
	// The jumper leaves with the aircraft's speed and direction, not from rest.
	for (int I = 0; I < 3; ++I) S.velocidad[I] = A.velocidad[I];

	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	const auto cuerpo = [&](uint64 Semilla, int32 Cuenta, std::string_view Nombre) {
		AMulvoCuerpo* B = W->SpawnActor<AMulvoCuerpo>(FTransform(Actor->GetActorLocation()), Siempre);
		if (B) B->Construir(cuerpo_de_persona(Semilla), true, Semilla, Cuenta, Nombre);
		return B;
	};
	const uint64 Semilla = splitmix64(V.clave ^ 0x5a17);
	S.cuerpo = cuerpo(Semilla, 30, "saltador");
	// One instructor for a tandem, two for AFF, none for solo. The order of the AFF pair counts:
	// ActualizarSalto puts index 0 on the negative side and index 1 on the positive one.
	if (bTandem)
		S.instructores.push_back(cuerpo(splitmix64(V.clave ^ 0x7a4d), 41, "instructor"));
	else if (S.tipo == 1)
		for (const int64 Y : {int64(-115), int64(115)}) S.instructores.push_back(cuerpo(splitmix64(V.clave ^ uint64(Y + 500)), 38, "instructor"));

	PrepararJugadorParaViajar(Personaje);
	// The same direction as giro_de_rumbo, kept within half a turn: due east gives yaw 0.
	const double Giro = std::atan2(-std::cos(H), std::sin(H)) * 180.0 / Pi;
	C->SetControlRotation(FRotator(-35.0, Giro, 0.0));
	// Starts the turn tracking at the exit heading, so the first frame does not swing the player's
	// view.
	S.ultimo_giro = Giro;
	avisar_al_jugador(this, FString(bTandem ? "Fuera. El instructor abre el freno: a 190 km/h"
		: "Fuera. Arco: cadera adelante, brazos abiertos. Abre a 1.500 m (E)"));
}

// One frame of the jump, in a fixed order: toggles, posture, openings, physics, canopy, bodies,
// camera, landing. Bodies and camera read the position the physics has just produced, so they must
// stay after it.
void AMulvoPrimeraEscenaGameMode::ActualizarSalto(float Delta)
{
	if (!Salto) return;
	EstadoDeSalto& S = *Salto;
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = controlador(W);
	ACharacter* Personaje = personaje(C);
	AMulvoCuerpo* Cuerpo = S.cuerpo.Get();
	if (!C || !Personaje || !Cuerpo) return;
	const double Dt = std::max(double(Delta), 0.0);
	// A long frame advances the jump by 0.1 s at most, so a hitch slows the fall instead of
	// throwing the jumper far ahead.
	const double V = std::min(Dt, 0.1);
	EntornoDelSalto& En = S.entorno;

	// 1. The stick (a stick left alone for a moment is centred) and the toggles' targets.
	const double Hora = C->HoraDeMirada();
	const bool bFresca = Hora >= 0 && W->GetTimeSeconds() - Hora < 0.15;
	const double F = bFresca ? C->EntradaDeMirada()[0] : 0.0, L = bFresca ? C->EntradaDeMirada()[1] : 0.0;
	const std::array<double, 2> Palanca = {F, L};
	std::array<double, 2> Deseo = objetivo_de_mandos(S, Palanca);
	// A tandem steers itself to the target while the player leaves both toggles nearly untouched.
	// The canopy pilot flag does so for any type, whatever the stick says.
	if (S.fase == FaseDelSalto::Campana && ((S.tipo == 0 && Deseo[0] <= 0.05 && Deseo[1] <= 0.05) || PilotoDeCampanaPuesto))
		Deseo = mandos_hacia_el_blanco(S, En, S.blanco[0], S.blanco[1]);
	// Applied last, so manual toggles win over both the stick and the automatic steering.
	if (MandosManualesDelSalto) Deseo = {MandosDelSalto[0], MandosDelSalto[1]};
	// The share of the remaining gap closed this frame: at 0.1 s it is 0.2, so a toggle going from
	// 0 to 1 reaches 0.2, then 0.36.
	const double Suave = std::min(1.0, 2 * V);
	for (int I = 0; I < 2; ++I) S.mandos[I] += (std::clamp(Deseo[I], 0.0, 1.0) - S.mandos[I]) * Suave;

	// 2-3. The posture in free fall and the view.
	if (S.fase == FaseDelSalto::CaidaLibre && S.tipo != 0) S.postura = postura_de_caida(F, PosturaDelSalto);
	if (C->PedirVistaDelSalto)
	{
		// The request is consumed here, so one press toggles the view once.
		C->PedirVistaDelSalto = 0;
		S.vista_exterior = !S.vista_exterior;
	}

	// 4-5. Height above the ground and the openings.
	if (S.altura_del_suelo) En.suelo = S.altura_del_suelo(S.posicion[0], S.posicion[1]);
	// The third coordinate counts downwards: -1500 over ground at 600 is a height of 900 m.
	const double Altura = -S.posicion[2] - En.suelo;
	if (S.fase == FaseDelSalto::CaidaLibre)
	{
		// The result is a set of flags, tested one by one because several may be raised in the
		// same frame.
		const uint8 Avisos = apertura_del_salto(S, Altura, AlturaDeAperturaPropia);
		if (Avisos & AvisoDeAltimetro) avisar_al_jugador(this, FString("1.700 m: mira el altimetro, despeja... y abre (E)"));
		if (Avisos & AbreElInstructorDelTandem) avisar_al_jugador(this, FString("El instructor abre a 1.500 m"));
		if (Avisos & TiraElInstructor) avisar_al_jugador(this, FString("El instructor tira por ti a 1.200 m: el nivel no vale"));
	}

	// 6. The physics in steps of 0.01 s, the last one shorter.
	const uint8 Antes = S.fase;
	avanzar_salto(S, V);

	// 7-9. The canopy's part of the frame.
	PasoDelSalto(*Cuerpo, Antes);
	const FVector Donde = en_el_mundo(S.origen_x, S.origen_y, S.posicion[0], S.posicion[1], S.posicion[2], Origen);
	const double Giro = giro_de_rumbo(S.rumbo);

	// 10. The bodies: turned with the fall and the canopy, the point above the origin on the jumper.
	const bool bCampana = S.fase == FaseDelSalto::Campana;
	// Uneven toggles bank the jumper: 0.2 left and 0.8 right give 15 degrees of roll.
	const FRotator Giros(cabeceo_del_saltador(S), Giro, bCampana ? (S.mandos[1] - S.mandos[0]) * 25.0 : 0.0);
	// The offset is rotated too, so the body tilts about the jumper's point and not about its own
	// feet.
	const FVector Base = Donde - Giros.RotateVector(FVector(0, 0, bCampana ? 120.0 : 95.0));
	Cuerpo->SetActorLocationAndRotation(Base, Giros);
	Cuerpo->AplicarPostura(postura_del_saltador(S, S.mandos[0], S.mandos[1]));
	const FTransform Marco(Giros, Base);
	for (size_t I = 0; I < S.instructores.size(); ++I)
		if (AMulvoCuerpo* B = S.instructores[I].Get())
		{
			const FVector Junto = S.tipo == 0 ? FVector(-28, 0, 12) : FVector(0, I == 0 ? -115.0 : 115.0, 0);
			B->SetActorLocationAndRotation(Marco.TransformPosition(Junto), Giros);
			B->AplicarPostura(postura_del_saltador(S, S.mandos[0], S.mandos[1]));
		}

	// 11. The camera: behind and above the jumper, or at his eyes turning with him.
	if (S.vista_exterior)
	{
		const double Yaw = Giro * Pi / 180.0;
		const FVector Atras(std::cos(Yaw), std::sin(Yaw), 0.0);
		const FVector Camara = Donde - Atras * (bCampana ? 1100.0 : 700.0) + FVector(0, 0, bCampana ? 250.0 : 300.0);
		// The pawn is lowered by its eye height so that the eyes, not its origin, end up at the
		// camera point.
		Personaje->SetActorLocation(Camara - FVector(0, 0, double(Personaje->BaseEyeHeight)));
		C->SetControlRotation(RotadorDesdeDireccion(Donde + FVector(0, 0, bCampana ? 250.0 : 0.0) - Camara));
	}
	else
	{
		const FVector Ojo = Marco.TransformPosition(FVector(14, 0, 168));
		Personaje->SetActorLocation(Ojo - FVector(0, 0, double(Personaje->BaseEyeHeight)));
		FRotator R = C->GetControlRotation();
		// Only the change in the body's yaw is added, which leaves the player's own looking around
		// intact.
		R.Yaw += Giro - S.ultimo_giro;
		C->SetControlRotation(R);
	}
	// Updated in the outside view as well, so going back to the eyes does not apply a turn built
	// up meanwhile.
	S.ultimo_giro = Giro;

	// 12. The landing, judged once, into the jump log; 13. the jump ends 4 s later.
	if (Antes != FaseDelSalto::EnTierra && S.fase == FaseDelSalto::EnTierra)
	{
		const double Distancia = std::hypot(S.posicion[0] - S.blanco[0], S.posicion[1] - S.blanco[1]);
		const bool bNivel = anotar_salto(C->Saltos, S, Distancia);
		if (S.toma_dura)
			avisar_al_jugador(this, FString::Printf("Toma dura a %.1f m/s: te has hecho dano", S.caida_en_la_toma));
		else
			avisar_al_jugador(this, FString::Printf("En el suelo, de pie, a %.0f m del blanco (%.1f m/s)", Distancia, S.caida_en_la_toma));
		if (bNivel) avisar_al_jugador(this, FString::Printf("Nivel %d del AFF aprobado", C->Saltos.NivelAff));
	}
	if (S.fase == FaseDelSalto::EnTierra)
	{
		S.tiempo_en_tierra += V;
		// Must stay the last step: AcabarSalto destroys the state that S refers to.
		if (S.tiempo_en_tierra > 4) AcabarSalto();
	}
}

// The canopy's share of the frame, called by ActualizarSalto after the physics and before the
// bodies are placed. Antes is the phase before that physics step.
void AMulvoPrimeraEscenaGameMode::PasoDelSalto(AMulvoCuerpo& Cuerpo, uint8 Antes)
{
	if (!Salto) return;
	EstadoDeSalto& S = *Salto;
	UWorld* W = GetWorld();
	if (!W) return;
	const EntornoDelSalto& En = S.entorno;
	// 7-8. Out of free fall: the reserve, the AFF instructors' leave, the canopy; then its notice.
	if (S.fase != FaseDelSalto::CaidaLibre && !S.apertura_atendida)
	{
		// A latch: the opening is handled on the first frame out of free fall and not again.
		S.apertura_atendida = 1;
		if (S.reserva) avisar_al_jugador(this, FString("El disparador abre la reserva a 225 m"));
		if (S.tipo == 1)
		{
			for (auto& I : S.instructores)
				if (AMulvoCuerpo* B = I.Get()) B->Destroy();
			// Emptied so that the loop placing the instructors has nothing left to move.
			S.instructores.clear();
			avisar_al_jugador(this, FString("Los instructores te sueltan y se van a abrir los suyos"));
		}
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		if (AMulvoCampana* Campana = W->SpawnActor<AMulvoCampana>(FTransform(), Siempre))
		{
			if (USceneComponent* Raiz = Campana->GetRootComponent())
			{
				// Once attached, the canopy follows the jumper's body without being moved each
				// frame.
				Raiz->AttachToComponent(Cuerpo.GetRootComponent());
				Raiz->SetRelativeLocation(FVector());
				Raiz->SetRelativeRotation(FRotator());
			}
			S.campana = Campana;
		}
		// The toggles stay between 0 and 1, so a real key is never negative and the first mesh is
		// sure to be built.
		S.clave_de_malla = -1;
	}
	if (Antes != FaseDelSalto::Campana && S.fase == FaseDelSalto::Campana)
		avisar_al_jugador(this, FString("Campana abierta y cuadrada. Mandos en las manos: A y D giran, S frena"));

	// 9. The canopy: rebuilt when the toggles change, inflating over 3 s.
	if (AMulvoCampana* Campana = S.campana.Get())
	{
		// One number stands for both toggles: 0.5 and 0.2 give 5.2. The tolerance avoids
		// rebuilding the mesh for tiny movements, and the left toggle weighs ten times more in it.
		if (std::abs(10 * S.mandos[0] + S.mandos[1] - S.clave_de_malla) > 0.04)
		{
			S.clave_de_malla = 10 * S.mandos[0] + S.mandos[1];
			const bool bTandem = S.tipo == 0;
			const FLinearColor A = bTandem ? FLinearColor(0.62f, 0.04f, 0.03f, 1) : FLinearColor(0.05f, 0.12f, 0.55f, 1);
			const FLinearColor B = bTandem ? FLinearColor(0.85f, 0.85f, 0.82f, 1) : FLinearColor(0.85f, 0.65f, 0.02f, 1);
			Campana->PonerMalla(malla_de_campana(En.area, S.mandos[0], S.mandos[1], A, B).Malla);
		}
		// Inflation starts at 0.15 of full size, is at 0.5 after 1.5 s and complete at 3 s. Height
		// is not scaled.
		const double K = S.fase == FaseDelSalto::Apertura ? std::clamp(S.tiempo_de_apertura / 3, 0.15, 1.0) : 1.0;
		// It rides on the body: only its inflation is set here.
		Campana->SetActorScale3D(FVector(K, K, 1.0));
		if (S.fase == FaseDelSalto::EnTierra) Campana->SetActorHiddenInGame(true);
	}
}

// Ends the jump: removes its actors, puts the player on foot where the jumper was and clears the
// settings made for this jump.
void AMulvoPrimeraEscenaGameMode::AcabarSalto()
{
	if (!Salto) return;
	EstadoDeSalto& S = *Salto;
	AMulvoPlayerController* C = controlador(GetWorld());
	ACharacter* Personaje = personaje(C);
	FVector Donde = Personaje ? Personaje->GetActorLocation() : FVector();
	// The body's position is read before it is destroyed, because in the outside view the pawn is
	// off at the camera.
	if (AMulvoCuerpo* B = S.cuerpo.Get()) Donde = B->GetActorLocation();
	for (auto& I : S.instructores)
		if (AMulvoCuerpo* B = I.Get()) B->Destroy();
	if (AMulvoCampana* Campana = S.campana.Get()) Campana->Destroy();
	if (AMulvoCuerpo* B = S.cuerpo.Get()) B->Destroy();
	if (Personaje)
	{
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Donde, Origen);
		// The height comes from the terrain, with 120 units of clearance, and not from the body.
		Personaje->TeleportTo(FVector(Donde.X, Donde.Y, double(AlturaDelTerreno(double(G.XMm), double(G.YMm))) + 120.0), FRotator());
		Personaje->SetActorHiddenInGame(false);
		Personaje->SetActorEnableCollision(true);
		DevolverAlJugadorAPie(Personaje);
	}
	if (C) C->CambiarModo(false);
	// These settings live in the game mode and outlast the state, so they are put back here or the
	// next jump would inherit them.
	MandosManualesDelSalto = 0;
	PilotoDeCampanaPuesto = 0;
	AlturaDeAperturaPropia = -1;
	PosturaDelSalto = -1;
	// Released last, since S refers into it throughout.
	Salto.reset();
}
