// The airline passenger's journey from the gate: the ticket's departure launched with the player
// aboard (a cabin seat or the cockpit's jump seat), the flight followed from the seat with the
// crew's announcements, the cruise slept through, and getting off at the destination.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Empresas/formatos_de_numero.h"
#include "Escena/vuelo_vivo.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/anuncios_de_cabina.h"
#include "Aviacion/cabina_de_pasajeros.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Aviacion/unidades_de_aviacion.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Geo/aritmetica.h"

#include <cmath>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	ACharacter* personaje_de(const UWorld* W, APlayerController*& C)
	{
		C = W ? W->GetFirstPlayerController() : nullptr;
		return C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr;
	}

	// The kind an aerodrome is open as this month; its own kind while none is open.
	Categoria clase_en_servicio(const FaseDeAerodromo& F, const Aerodromo& A) { return F.HayAbierta ? Categoria(F.ClaseAbierta) : A.Clase; }

	// The cabin of the flight's type in those colours, in the aircraft and shown from inside.
	std::unique_ptr<InteriorDeCabina> cabina_del_vuelo(AMulvoPrimeraEscenaGameMode& M, FVueloVivo& V, const ColoresDeAvion& Colores)
	{
		ModeloDeAvion Modelo;
		FormaDeAvion Forma = forma_de_avion(V.tipo.Id);
		modelo_de_avion(Modelo, V.tipo, Forma, colores_de_avion(V.tipo.Id));
		return M.MontarCabinaDePasajeros(V.actor.Get(), Modelo, V.tipo.Id, Colores);
	}

	// The ticket's seat takes its place in the cabin built (same row and letter).
	void asiento_en_la_cabina(AsientoDeCabina& Asiento, const InteriorDeCabina* Interior)
	{
		if (!Interior) return;
		for (const AsientoDeCabina& S : Interior->Asientos)
			if (S.Fila == Asiento.Fila && S.Letra == Asiento.Letra)
			{
				Asiento.X = S.X;
				Asiento.Y = S.Y;
				return;
			}
	}
}

void AMulvoPrimeraEscenaGameMode::OcultarAlJugador()
{
	APlayerController* C = nullptr;
	ACharacter* Personaje = personaje_de(GetWorld(), C);
	if (!Personaje) return;
	Personaje->SetActorHiddenInGame(true);
	Personaje->SetActorEnableCollision(false);
	if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
	{
		M->SetMovementMode(MOVE_Flying);
		M->StopMovementImmediately();
	}
}

void AMulvoPrimeraEscenaGameMode::OjosEnElAvion(FVueloVivo& V, const FVector& Ojo)
{
	APlayerController* C = nullptr;
	ACharacter* Personaje = personaje_de(GetWorld(), C);
	AMulvoAeronave* Actor = V.actor.Get();
	if (!Personaje || !Actor) return;
	const FTransform T = Actor->GetActorTransform();
	Personaje->SetActorLocation(T.TransformPosition(Ojo) - FVector(0, 0, double(Personaje->BaseEyeHeight)));
	if (V.con_rotacion_anterior)
	{
		const FQuat Giro = T.Rotation * V.rotacion_anterior.Inverse();
		C->SetControlRotation((Giro * C->GetControlRotation().Quaternion()).Rotator());
	}
	if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->StopMovementImmediately();
	V.rotacion_anterior = T.Rotation;
	V.con_rotacion_anterior = true;
}

void AMulvoPrimeraEscenaGameMode::EmbarcarConBillete()
{
	BilleteDeAvion& B = Billete;
	if (B.estado == 0) return;
	const VueloDeLinea& L = B.vuelo;
	VueloPrevisto Plan;
	Plan.Categoria = 1;
	Plan.ClaveDeAvion = L.ClaveDeAvion;
	Plan.Aerodromo = B.origen.Clave;
	Plan.Minuto = L.Salida;
	Plan.Llegada = L.Llegada;
	Plan.Rumbo = L.Rumbo;
	Plan.Altitud = L.Altitud;
	// The flight of the purchase day, whatever day it is boarded.
	Plan.Semilla = clave_de_vuelo(L.NumeroDeVuelo, B.dia);
	Plan.NumeroDeVuelo = L.NumeroDeVuelo;
	Plan.OtroAeropuerto = B.destino;
	Plan.Aerolinea = L.NombreDeAerolinea;
	Plan.ConLibrea = 1;
	Plan.Librea = L.Librea;
	VuelosLanzados.insert(Plan.Semilla);
	if (!LanzarVuelo(B.origen, clase_en_servicio(EtapaDeAerodromo(B.origen), B.origen), Plan, true))
	{
		avisar_al_jugador(this, FString("El avion no esta"));
		return;
	}
	FVueloVivo& V = *VuelosVivos.back();
	V.pasajero = 1;

	if (AsientoEnLaCabina)
	{
		V.vista_exterior = 0;
		if (SubirAlAvion(V, 2, V.clave))
		{
			V.lista->Empezar(0, lista_de_fase(0, V.tipo, V.piloto.velocidades, V.instrumentos->configuracion, mulvo::escena::texto_de_rpm, mulvo::escena::texto_de_nudos));
			B.etapa = 4;
			UltimoAnuncioDeCabina = 0;
			avisar_al_jugador(this, FString("En la cabina de mando, en el trasportin del observador"));
			return;
		}
	}

	// The cabin seat, looking forward along the cabin: the seats ahead, the windows and the bins.
	V.cabina_de_pasaje = cabina_del_vuelo(*this, V, colores_de_cabina(V.tipo.Id, L.Librea));
	asiento_en_la_cabina(B.asiento, V.cabina_de_pasaje.get());
	APlayerController* C = nullptr;
	personaje_de(GetWorld(), C);
	if (AMulvoAeronave* Actor = V.actor.Get())
	{
		const FQuat Rotacion = Actor->GetActorTransform().Rotation;
		const MiradaDelAsiento Mirada = V.cabina_de_pasaje ? mirada_del_asiento(*V.cabina_de_pasaje, B.asiento) : MiradaDelAsiento{};
		if (C) C->SetControlRotation((Rotacion * FRotator(Mirada.Cabeceo, Mirada.Giro, 0).Quaternion()).Rotator());
		V.rotacion_anterior = Rotacion;
		V.con_rotacion_anterior = true;
	}
	OcultarAlJugador();
	B.etapa = 4;
	BienvenidaABordo(L.NombreDeAerolinea);
}

bool AMulvoPrimeraEscenaGameMode::LanzarSalidaConPasajero(FVueloVivo& V, uint8 Clase, const VueloPrevisto& Plan)
{
	const BilleteDeAvion& B = Billete;
	if (B.estado == 0) return false;
	const DestinoAereo* Red = AeropuertoDeLaRed(B.vuelo.Destino);
	if (!Red) return false;
	for (const Aerodromo& D : AerodromosDeZona(Red->ZonaX, Red->ZonaY))
		if (D.Clave == Red->Identificador)
			return preparar_salida_con_pasajero(V, Clase, D, numero_de(clase_en_servicio(EtapaDeAerodromo(D), D)), Plan.Altitud);
	return false;
}

void AMulvoPrimeraEscenaGameMode::ActualizarVueloConPasajero(FVueloVivo& V, float Delta)
{
	APlayerController* C = nullptr;
	ACharacter* Personaje = personaje_de(GetWorld(), C);
	if (!V.actor.Get() || !Personaje || !C) return;
	BilleteDeAvion& B = Billete;
	const VueloDeLinea& L = B.vuelo;

	// In the cabin the eyes are at the seat's; a cockpit place has the aboard step's view.
	if (V.plaza_en_cabina == 0 && V.cabina_de_pasaje)
	{
		const MiradaDelAsiento Mirada = mirada_del_asiento(*V.cabina_de_pasaje, B.asiento);
		OjosEnElAvion(V, FVector(100.0 * Mirada.X, 100.0 * Mirada.Y, 100.0 * Mirada.Z));
	}

	PilotoDeTrafico& P = V.piloto;
	// The clock set to the departure minute (hours of a minute count) reaches it despite the rounding.
	if (P.fase == FaseDeVuelo::Inactivo && B.etapa == 4 && HoraDelDia * 60.0 >= L.Salida - 1e-6)
	{
		P.fase = FaseDeVuelo::Rodaje;
		B.etapa = 5;
	}

	uint8 Anuncio = 0;
	switch (P.fase)
	{
	case FaseDeVuelo::CarreraDeDespegue:
	case FaseDeVuelo::Rotacion: Anuncio = 3; break;
	case FaseDeVuelo::AscensoInicial:
	case FaseDeVuelo::EnRuta: Anuncio = -V.avion.posicion[2] > 3000 ? 4 : 3; break;
	case FaseDeVuelo::Aproximacion: Anuncio = 7; break;
	case FaseDeVuelo::Recogida:
	case FaseDeVuelo::CarreraDeAterrizaje:
	case FaseDeVuelo::Detenido: Anuncio = 8; break;
	case FaseDeVuelo::Rodaje: Anuncio = 2; break;
	default: break;
	}
	if (Anuncio > 0)
	{
		// A flight over midnight lasts into the next day.
		const double Minutos = std::fmod(L.Llegada - L.Salida + 1440.0, 1440.0) - 20.0;
		AnunciarEnCabina(Anuncio, L.NombreDeAerolinea, B.destino, Minutos, L.Altitud * PiesPorMetro);
	}

	// Off about 2 s after stopping at the destination: the aviation step counts the same time.
	if (P.fase == FaseDeVuelo::Detenido && V.categoria == 2)
	{
		V.tiempo_parado += double(Delta);
		if (V.tiempo_parado > 4) DesembarcarEnDestino(V);
	}
}

void AMulvoPrimeraEscenaGameMode::DesembarcarEnDestino(FVueloVivo& V)
{
	V.pasajero = 0;
	V.tiempo_parado = 0;
	AMulvoAeronave* Actor = V.actor.Get();
	if (Actor) Actor->MostrarCabina(false);
	if (V.plaza_en_cabina != 0) BajarDelAvion(V);
	V.cabina_de_pasaje.reset();
	APlayerController* C = nullptr;
	if (ACharacter* Personaje = personaje_de(GetWorld(), C))
		PonerAPie(Actor ? Actor->GetActorTransform().TransformPosition(FVector(800, -900, 0)) : Personaje->GetActorLocation(), Actor);
	Billete.etapa = 6;
	avisar_al_jugador(this, FString::Printf("Has llegado a %s", Billete.destino.c_str()));
	Billete.estado = 0;
}

void AMulvoPrimeraEscenaGameMode::SaltarAlDescenso()
{
	size_t Indice = VuelosVivos.size();
	for (size_t I = VuelosVivos.size(); I-- > 0;)
		if (VuelosVivos[I]->pasajero)
		{
			Indice = I;
			break;
		}
	if (Indice == VuelosVivos.size())
	{
		avisar_al_jugador(this, FString("No vas en ningun vuelo"));
		return;
	}
	FVueloVivo* Viejo = VuelosVivos[Indice].get();
	if (Viejo->piloto.fase != FaseDeVuelo::AscensoInicial && Viejo->piloto.fase != FaseDeVuelo::EnRuta)
	{
		avisar_al_jugador(this, FString("Aun no estamos en el aire"));
		return;
	}
	const BilleteDeAvion& B = Billete;
	const DestinoAereo* Red = AeropuertoDeLaRed(B.vuelo.Destino);
	const Aerodromo* Encontrado = nullptr;
	if (Red)
		for (const Aerodromo& A : AerodromosDeZona(Red->ZonaX, Red->ZonaY))
			if (A.Clave == Red->Identificador) Encontrado = &A;
	if (!Encontrado)
	{
		avisar_al_jugador(this, FString("El aeropuerto de destino no esta"));
		return;
	}
	const Aerodromo Destino = *Encontrado;

	// The arrival is launched first, at the hour of waking: when it cannot be, the hour is put back and the
	// player stays aboard. Once it is launched, the clock runs on to that hour with the day steps of the
	// midnights slept through; it never goes back.
	const double Antes = HoraDelDia;
	// The arrival of the ticket's day, of the next when it comes after midnight.
	const double Despertar = double(B.dia) * 1440.0 + B.vuelo.Llegada + (B.vuelo.Llegada < B.vuelo.Salida ? 1440.0 : 0.0) - 5.0;
	PonerHora(Despertar / 60.0);
	VueloPrevisto Plan;
	Plan.Categoria = 2;
	Plan.ClaveDeAvion = B.vuelo.ClaveDeAvion;
	Plan.Aerodromo = Destino.Clave;
	Plan.Minuto = 0;
	Plan.Semilla = splitmix64(fnv1a_64(B.vuelo.NumeroDeVuelo) ^ 0x11e6);
	Plan.NumeroDeVuelo = B.vuelo.NumeroDeVuelo;
	Plan.OtroAeropuerto = B.origen.Lugar;
	Plan.Aerolinea = B.vuelo.NombreDeAerolinea;
	Plan.ConLibrea = 1;
	Plan.Librea = B.vuelo.Librea;
	if (!LanzarVuelo(Destino, clase_en_servicio(EtapaDeAerodromo(Destino), Destino), Plan, false))
	{
		PonerHora(Antes);
		avisar_al_jugador(this, FString("El aeropuerto de destino no esta"));
		return;
	}
	VuelosLanzados.insert(Plan.Semilla);
	FVueloVivo& Nuevo = *VuelosVivos.back();
	PonerHora(Antes);
	EsperarHastaElMinuto(Despertar);

	const int32 Plaza = Viejo->plaza_en_cabina;
	if (Plaza != 0) BajarDelAvion(*Viejo);
	QuitarVuelo(Indice);
	APlayerController* C = nullptr;
	personaje_de(GetWorld(), C);
	if (APawn* Peon = C ? C->GetPawn() : nullptr)
	{
		ActualizarCeldasAlrededor(FMulvoGlobalCoord(std::llround(Destino.X), std::llround(Destino.Y), Origen.ZMm), 0, 0, Peon);
		const FMulvoGlobalCoord Encima(std::llround(Destino.X), std::llround(Destino.Y), std::llround(Destino.Elevacion * 1000.0) + 600000);
		Peon->TeleportTo(Encima.AVectorLocal(Origen), Peon->GetActorRotation());
	}
	Nuevo.pasajero = 1;

	if (Plaza != 0)
	{
		Nuevo.GuardarAproximacion();
		if (SubirAlAvion(Nuevo, 2, Plan.Semilla))
		{
			Nuevo.lista->Empezar(6, lista_de_fase(6, Nuevo.tipo, Nuevo.piloto.velocidades, Nuevo.instrumentos->configuracion, mulvo::escena::texto_de_rpm, mulvo::escena::texto_de_nudos));
			UltimoAnuncioDeCabina = 5;
			return;
		}
	}

	// Woken in the cabin, which takes the type's own colours; the crew begins the descent.
	Nuevo.cabina_de_pasaje = cabina_del_vuelo(*this, Nuevo, colores_de_avion(Nuevo.tipo.Id));
	asiento_en_la_cabina(Billete.asiento, Nuevo.cabina_de_pasaje.get());
	const AMulvoAeronave* Actor = Nuevo.actor.Get();
	Nuevo.rotacion_anterior = Actor && Actor->GetRootComponent() ? Actor->GetActorTransform().Rotation : FQuat::Identity();
	Nuevo.con_rotacion_anterior = true;
	OcultarAlJugador();
	UltimoAnuncioDeCabina = 5;
	AnunciarEnCabina(6, B.vuelo.NombreDeAerolinea, B.destino, 0, 0);
}
