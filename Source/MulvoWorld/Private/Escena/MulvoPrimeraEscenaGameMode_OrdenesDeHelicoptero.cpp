// Orders to rotorcraft from the console: to the one the player flies (console sticks, the
// assistance, automatic orders, an engine failure, the view, getting off), a service departure
// launched at once from the nearest heliport, and the camera behind a live one.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/helicoptero_vivo.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/atmosfera.h"
#include "Aviacion/ayudas_de_aviacion.h"
#include "Consola/argumentos.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;
using mulvo::consola::ArgReal;
using mulvo::consola::HayArgumento;
using mulvo::consola::PalabraEs;

namespace
{
	// Degrees to radians as the orders have always read them (pi / 180 in single precision).
	constexpr double PorGrado = 0.017453293005625408;
	// Metres per second in one knot: 1852 m over 3600 s. The fixed speeds below are already
	// multiplied out, 46.3 for 90 kt and 30.87 for 60 kt.
	constexpr double Nudo = 0.5144444444444445;

	// Points the view ahead and 14 degrees down in the aircraft's own frame, so a banked
	// helicopter gives a banked view. Does nothing without a live actor or a controller.
	void vista_a_la_cabina(FHelicopteroVivo& H, APlayerController* C)
	{
		AMulvoAeronave* Actor = H.actor.Get();
		if (!Actor || !C) return;
		C->SetControlRotation((Actor->GetActorRotation().Quaternion() * FRotator(-14.0, 0, 0).Quaternion()).Rotator());
		// The attitude is stored together with the view, so that turning the view by the change of
		// attitude starts from here and not from an older one.
		H.rotacion_anterior = Actor->GetActorTransform().Rotation;
		H.con_rotacion_anterior = true;
	}
}

// The first word picks the order and later words carry its values. An order only writes to the
// state, the consigna or the flags of the helicopter at the controls; without one, or without a
// word, nothing changes.
void AMulvoPrimeraEscenaGameMode::Heli(const TArray<FString>& P)
{
	FHelicopteroVivo* Hp = HelicopteroALosMandos();
	if (!Hp || !HayArgumento(P, 0)) return;
	FHelicopteroVivo& H = *Hp;
	EstadoDeHelicoptero& S = *H.estado;
	ConsignaDeHelicoptero& O = *H.consigna;
	const double Psi = S.actitud.Rumbo();
	// Ground height under the helicopter now. Heights given over the ground are added to this one
	// value, so a route's altitude stays fixed even if the terrain rises on the way.
	const double Suelo = H.entorno.AlturaDelSuelo(S.norte, S.este);
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	if (PalabraEs(P, 0, "subir") || PalabraEs(P, 0, "morro") || PalabraEs(P, 0, "alabeo") || PalabraEs(P, 0, "girar"))
	{
		// Each of the four words sets its own channel and leaves the other three at their last
		// value. A missing number counts as 0, which is how a channel is centred; the climb value
		// is taken as it comes and the rest in degrees.
		H.anulacion = 1;
		const double Valor = ArgReal(P, 1, 0.0);
		if (PalabraEs(P, 0, "subir"))
			H.anulacion_subida = Valor;
		else if (PalabraEs(P, 0, "morro"))
			H.anulacion_cabeceo = Valor * PorGrado;
		else if (PalabraEs(P, 0, "alabeo"))
			H.anulacion_alabeo = Valor * PorGrado;
		else
			H.anulacion_guinada = Valor * PorGrado;
	}
	else if (PalabraEs(P, 0, "ayuda"))
		H.asistencia = PalabraEs(P, 1, "no") ? 0 : 1;
	else if (PalabraEs(P, 0, "pa") && HayArgumento(P, 1))
	{
		// Set for each word after "pa" and taken back below by "auto". A bare "pa" never gets
		// here, so it leaves the mode alone.
		H.automatico = 1;
		if (PalabraEs(P, 1, "estacionario"))
		{
			O.modo = modo_de_helicoptero::Estacionario;
			O.objetivo_norte = S.norte;
			O.objetivo_este = S.este;
			O.altura_estacionaria = ArgReal(P, 2, 5.0);
			O.rumbo = Psi;
		}
		else if (PalabraEs(P, 1, "ruta"))
		{
			const double Rumbo = ArgReal(P, 2, 0.0) * PorGrado, Km = ArgReal(P, 3, 3.0);
			O.modo = modo_de_helicoptero::Ruta;
			// The bearing runs clockwise from north, with the cosine on north and the sine on
			// east: "pa ruta 90 2" puts the target 2000 m east and 0 m north of here.
			O.objetivo_norte = S.norte + std::cos(Rumbo) * 1000.0 * Km;
			O.objetivo_este = S.este + std::sin(Rumbo) * 1000.0 * Km;
			O.altitud = Suelo + ArgReal(P, 4, 150.0);
			O.velocidad = HayArgumento(P, 5) ? ArgReal(P, 5, 90.0) * Nudo : 46.300000000000004;
		}
		else if (PalabraEs(P, 1, "aterrizar"))
		{
			O.modo = modo_de_helicoptero::Aterrizaje;
			O.objetivo_norte = H.casa_norte;
			O.objetivo_este = H.casa_este;
			O.velocidad = 30.866666666666667;
			// abajo grows downwards, so its negative is the altitude. The approach never starts
			// below 100 m over the ground here: at 240 m over terrain of 200 m it asks for 300 m,
			// while at 500 m it keeps 500.
			O.altitud = std::max(-S.abajo, Suelo + 100.0);
		}
		else if (PalabraEs(P, 1, "auto"))
		{
			// This word ends the automatic flight and leaves the attitude mode holding the present
			// heading.
			H.automatico = 0;
			O.modo = modo_de_helicoptero::Actitud;
			O.rumbo = Psi;
		}
		else
		{
			// Straight ahead: a route to the point 3 km on along the heading, at the height it has.
			O.modo = modo_de_helicoptero::Ruta;
			O.objetivo_norte = S.norte + std::cos(Psi) * 3000.0;
			O.objetivo_este = S.este + std::sin(Psi) * 3000.0;
			O.altitud = -S.abajo;
			O.velocidad = 46.300000000000004;
		}
	}
	else if (PalabraEs(P, 0, "motor"))
	{
		// The count stops at the engines the type has, so repeating the order is harmless. It must
		// rise before PotenciaDisponible is asked, because the notice depends on the power left
		// after this failure.
		S.motores_parados = std::min(S.motores_parados + 1, int32(S.tipo.Motores));
		avisar_al_jugador(this, FString(S.PotenciaDisponible() > 0 ? "Fallo de un motor: el otro a potencia de emergencia"
		                                                           : "Fallo de motor: autorrotacion, colectivo abajo"));
	}
	else if (PalabraEs(P, 0, "vista"))
	{
		H.vista_exterior = !H.vista_exterior;
		// Coming back inside realigns the view, which may have been turned anywhere while outside.
		if (!H.vista_exterior) vista_a_la_cabina(H, C);
	}
	else if (PalabraEs(P, 0, "bajar"))
		BajarDelHelicoptero();
	else if (PalabraEs(P, 0, "estado"))
	{
		static const char* Modos[] = {"estacionario", "ruta", "aterrizaje", "autorrotacion", "actitud"};
		// The names follow the numeric order of modo_de_helicoptero, so a new mode needs its name
		// at the same position. Values from 5 up read as "parado".
		const char* Modo = !H.automatico && !H.asistencia ? "a mano" : O.modo < 5 ? Modos[O.modo] : "parado";
		// Height is cut at 0 for the display, and the rated rotor speed is taken as at least 1 so
		// that the division holds.
		avisar_al_jugador(this, FString::Printf("%s: %.0f m sobre el suelo, %.0f kt, rotor %.0f %%, %s%s", *H.etiqueta, std::max(S.AlturaSobreElSuelo(H.entorno), 0.0),
			S.velocidad / Nudo, 100.0 * S.regimen / std::max(S.tipo.Regimen, 1.0), Modo, H.automatico ? " (automatico)" : ""));
	}
}

// Gets the player out and shuts the machine down. Returns false, with nothing changed, when no
// helicopter is flown or when it is off the ground or sliding faster than 0.5 m/s.
bool AMulvoPrimeraEscenaGameMode::BajarDelHelicoptero()
{
	FHelicopteroVivo* Hp = HelicopteroALosMandos();
	if (!Hp) return false;
	FHelicopteroVivo& H = *Hp;
	const EstadoDeHelicoptero& S = *H.estado;
	if (!S.en_tierra || std::hypot(S.v_norte, S.v_este) > 0.5)
	{
		avisar_al_jugador(this, FString("Posa el helicoptero antes de bajarte"));
		return false;
	}
	H.a_bordo = 0;
	H.parado = 1;
	H.cabina_visible = 0;
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = W ? Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController())) : nullptr;
	AMulvoAeronave* Actor = H.actor.Get();
	if (Actor && H.cabina) Actor->MostrarCabina(false);
	if (C)
	{
		C->FijarVistaSentado(false);
		C->EnLaCabina = false;
		// Fresh controls, so that no stick or pedal input from the cockpit stays in the
		// controller.
		C->MandosDeCabina = FMandosDeCabina{};
	}
	if (ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr)
	{
		// The exit point is 450 units along the aircraft's own Y axis, so it turns with the
		// heading. Without an actor the character stays where it is.
		PonerAPie(Actor ? Actor->GetActorTransform().TransformPosition(FVector(0, 450, 0)) : Personaje->GetActorLocation(), Actor);
	}
	avisar_al_jugador(this, FString("Motor cortado: el rotor se va parando"));
	AnotarVueloDeHelicoptero(H);
	return true;
}

// Any word other than the three known ones gives mission 0. Returns false when the player's
// position, an open heliport or a type for the year is lacking; otherwise the result is that of
// LanzarHelicoptero.
bool AMulvoPrimeraEscenaGameMode::LanzarHelicopteroDeConsola(const FString& Palabra)
{
	const TArray<FString> P{Palabra};
	const uint8 Mision = PalabraEs(P, 0, "rescate") ? 1 : PalabraEs(P, 0, "trabajos") ? 2 : PalabraEs(P, 0, "particular") ? 3 : 0;
	FMulvoGlobalCoord J;
	if (!PosicionDelJugador(J)) return false;
	const std::vector<Aerodromo> Cerca = AerodromosCerca(J.XMm, J.YMm, 80);
	const Aerodromo* Helipuerto = nullptr;
	for (const Aerodromo& A : Cerca)
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		// The class it is open as today counts, not the aerodrome's own. The first match wins, so
		// the choice rests on the order of the list.
		if (F.HayAbierta && F.ClaseAbierta == 4)
		{
			Helipuerto = &A;
			break;
		}
	}
	if (!Helipuerto)
	{
		avisar_al_jugador(this, FString("No hay helipuerto abierto cerca"));
		return false;
	}
	const std::string_view Tipo = modelo_de_helicoptero_para_mision(Mision, anio_y_mes_de_dia(Dia).Anio);
	if (Tipo.empty())
	{
		avisar_al_jugador(this, FString("En este ano todavia no hay ese servicio"));
		return false;
	}
	SalidaDeHelicoptero S;
	S.Clase = Mision;
	S.Tipo = Tipo;
	S.Minuto = std::floor(HoraDelDia) * 60.0;
	S.Direccion = 1.2;
	S.Distancia = 6000.0;
	S.Estancia = 90.0;
	// The clock's ticks give repeated orders different seeds.
	S.Semilla = uint64(std::chrono::steady_clock::now().time_since_epoch().count());
	return LanzarHelicoptero(*Helipuerto, S);
}

// Starts or ends following a helicopter by its index in the list. A number that cannot be
// followed, such as -1, also gives the player back body, collision and walking.
void AMulvoPrimeraEscenaGameMode::OrdenDeHelicopteros(const TArray<FString>& P)
{
	if (!PalabraEs(P, 0, "seguir") || !HayArgumento(P, 1)) return;
	const int32 N = mulvo::consola::ArgEntero(P, 1, -1);
	// Only a live rotorcraft is followed; any other number follows none.
	HelicopteroSeguido = N >= 0 && size_t(N) < Helicopteros.size() ? N : -1;
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	if (ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr)
	{
		const bool bSigue = HelicopteroSeguido >= 0;
		Personaje->SetActorHiddenInGame(bSigue);
		Personaje->SetActorEnableCollision(!bSigue);
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
		{
			// Flying keeps gravity from pulling the hidden character down between two placements
			// of the camera.
			M->SetMovementMode(bSigue ? MOVE_Flying : MOVE_Walking);
			M->StopMovementImmediately();
		}
	}
}

void AMulvoPrimeraEscenaGameMode::MoverCamaraDelHelicoptero()
{
	// The index is checked again at each call, since the list can have become shorter after the
	// order.
	if (HelicopteroSeguido < 0 || size_t(HelicopteroSeguido) >= Helicopteros.size()) return;
	const FHelicopteroVivo& H = *Helicopteros[size_t(HelicopteroSeguido)];
	if (H.a_bordo) return; // the player's own seat places the view
	AMulvoAeronave* Actor = H.actor.Get();
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Actor || !Peon) return;
	const FVector Donde = Actor->GetActorLocation();
	const double Yaw = Actor->GetActorRotation().Yaw * 3.14159265358979323846 / 180.0;
	// Only the yaw is used, so pitch and roll do not swing the camera. The distance grows with the
	// rotor: a radius of 5 gives 900 + 1100 = 2000 units behind, and 350 above.
	const FVector Camara = Donde - FVector(std::cos(Yaw), std::sin(Yaw), 0.0) * (900.0 + 220.0 * H.estado->tipo.Radio) + FVector(0, 0, 350.0);
	Peon->SetActorLocation(Camara);
	if (ACharacter* Personaje = Cast<ACharacter>(static_cast<UObject*>(Peon)))
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->StopMovementImmediately();
	C->SetControlRotation(RotadorDesdeDireccion(Donde - Camara));
}
