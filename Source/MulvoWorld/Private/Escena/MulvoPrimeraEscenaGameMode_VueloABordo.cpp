// The flight the player is aboard in a cockpit place, each frame: the player's seat (or the
// view from behind), the instrument readings, the panel's picture, the cockpit controls, the
// crew's spoken checklist, the pilot's start after its wait and the end after the last list.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Empresas/formatos_de_numero.h"
#include "Escena/vuelo_vivo.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/pantallas_de_cabina.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// The list a new pilot phase starts: take-off, climb, before landing, after landing, before take-off.
	int32 lista_de_la_fase(uint8 Fase)
	{
		switch (Fase)
		{
		case 1: return 3;
		case 4: return 4;
		case 5: return 6;
		case 8: return 7;
		case 9: return 2;
		default: return -1;
		}
	}
}

void AMulvoPrimeraEscenaGameMode::PasoDelVueloABordo(FVueloVivo& V, float Delta)
{
	UWorld* W = GetWorld();
	AMulvoAeronave* Actor = V.actor.Get();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr;
	if (!Actor || !Personaje || !V.instrumentos || !V.panel || !V.cabina || !V.lista) return;
	const double Dt = double(Delta);

	// The view: the seat's eye point in the cabin, the gaze turning with the aircraft; or behind it.
	const FTransform T = Actor->GetActorTransform();
	const double Ojos = double(Personaje->BaseEyeHeight);
	if (V.vista_exterior)
	{
		const double Yaw = T.Rotator().Yaw * 3.14159265358979323846 / 180.0;
		const FVector Delante(std::cos(Yaw), std::sin(Yaw), 0.0);
		const FVector Camara = T.Translation - Delante * (V.cabina->XDelPanel * 100.0 + 3500.0) + FVector(0, 0, 450.0);
		Personaje->SetActorLocation(Camara - FVector(0, 0, Ojos));
		C->SetControlRotation(RotadorDesdeDireccion(T.Translation - Camara));
	}
	else
	{
		const geo::Vector3f& O = V.plaza_en_cabina == 3 ? V.cabina->OjoPiloto : V.plaza_en_cabina == 2 ? V.cabina->OjoTercero : V.cabina->OjoSegundo;
		OjosEnElAvion(V, FVector(O.X, O.Y, O.Z));
	}
	if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->StopMovementImmediately();
	V.rotacion_anterior = T.Rotation;
	V.con_rotacion_anterior = true;

	// Readings, then the panel: a glass tile every second frame, the analog picture at most 30 times a second.
	actualizar_instrumentos(*V.instrumentos, V.avion, V.entorno, Dt);
	const LecturasDeVuelo& L = V.instrumentos->lecturas;
	if (V.cabina->PanelDePantallas)
	{
		const bool bToca = !V.pantalla_alterna;
		V.pantalla_alterna = !V.pantalla_alterna;
		if (bToca)
		{
			if (!V.pantallas) V.pantallas = std::make_unique<PantallasDeCabina>();
			EstadoDePantallas Estado = estado_de_pantallas(V.avion, V.piloto, *V.instrumentos, V.entorno, V.frenos);
			if (V.a_los_mandos && V.piloto_del_jugador) poner_piloto_del_jugador(Estado, *V.piloto_del_jugador);
			Actor->ActualizarTexturaPanel(V.pantallas->imagen, V.pantallas->PintarSiguiente(Estado));
		}
	}
	else
	{
		V.reloj_del_panel += Dt;
		if (V.reloj_del_panel >= 1.0 / 30.0)
		{
			V.reloj_del_panel = 0;
			V.panel->Actualizar(L);
			Actor->ActualizarTexturaPanel(V.panel->Imagen, {});
		}
	}

	// The controls: the player's inputs at the controls, else the pilot's outputs, move the stick
	// or yoke, the pedals and the throttle lever.
	const double* J = V.mandos_del_jugador;
	const double Alerones = V.a_los_mandos ? J[0] : V.piloto.mandos[1], Profundidad = V.a_los_mandos ? J[1] : V.piloto.mandos[0];
	const double Direccion = V.a_los_mandos ? J[2] : V.piloto.mandos[2];
	const double Gases = std::clamp(V.a_los_mandos ? J[3] : V.avion.gases, 0.0, 1.0);
	double Posiciones[6];
	if (V.cabina->Palanca)
	{
		Posiciones[0] = 0;
		Posiciones[1] = 18 * Profundidad;
		Posiciones[2] = -15 * Alerones;
	}
	else
	{
		Posiciones[0] = -double(V.cabina->GiroDelCuerno) * Alerones;
		Posiciones[1] = 80 * Profundidad;
		Posiciones[2] = 0;
	}
	Posiciones[3] = -5 * Direccion;
	Posiciones[4] = 5 * Direccion;
	Posiciones[5] = Gases;
	Actor->ColocarMandos(Posiciones, float(L.hilo));

	for (const TWeakObjectPtr<AMulvoCuerpo>& Figura : V.tripulacion)
		if (AMulvoCuerpo* Cuerpo = Figura.Get()) Cuerpo->AnimarGesto(Delta, GestoSentado, 0.f, -1.f);

	// The crew reads its list; setting the heading indicator realigns the gyro with the compass.
	const auto [Texto, Punto] = V.lista->Siguiente(Dt);
	if (!Texto.empty()) avisar_al_jugador(this, FString::Printf("Piloto: %s", Texto.c_str()));
	if (Punto && Punto->Accion == 3) V.instrumentos->deriva = V.instrumentos->tarjeta - V.instrumentos->rumbo_magnetico;

	// The pilot starts once its wait is over, unless the player flies or travels as a passenger.
	if (V.piloto.fase == 0 && !V.pasajero && !V.a_los_mandos)
	{
		V.espera_del_piloto -= Dt;
		if (V.espera_del_piloto <= 0)
		{
			V.piloto.fase = 1;
			LeyDeMando& Ley = V.piloto.consignas;
			Ley.integral_de_cabeceo = Ley.integral_de_gases = Ley.integral_vertical = Ley.integral_de_velocidad = 0;
		}
	}
	if (int32(V.piloto.fase) != V.ultima_fase)
	{
		V.ultima_fase = V.piloto.fase;
		if (const int32 Lista = lista_de_la_fase(V.piloto.fase); Lista >= 0)
			V.lista->Empezar(uint8(Lista), lista_de_fase(uint8(Lista), V.tipo, V.piloto.velocidades, V.instrumentos->configuracion, mulvo::escena::texto_de_rpm, mulvo::escena::texto_de_nudos));
	}

	// After the list on the ground the player's place is given up: the flight flies on as traffic.
	if (V.piloto.fase == 8 && !V.lista->Pendiente() && !V.pasajero && !V.a_los_mandos)
	{
		V.tiempo_parado += Dt;
		if (V.tiempo_parado > 4) V.plaza_en_cabina = 0;
	}
}
