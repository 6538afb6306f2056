// The taxi home: the request at a rank or by phone, its route, fare and body,
// and the ride itself: the taxi drives the route at 50 km/h of game time, the
// player boards where it picks them up, rides behind it with the taximeter
// running and is put down at the door.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Carta/capas_de_la_carta.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Physics/ShapeComponents.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;

bool AMulvoPrimeraEscenaGameMode::ParadaDeTaxisMasCercana(double X, double Y, double& RX, double& RY) const
{
	double Mejor = 3000000.0 * 3000000.0;
	bool bHay = false;
	for (const auto& [Clave, Parada] : ParadasDeTaxi)
	{
		if (!Parada.IsValid()) continue;
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Parada.Get()->GetActorLocation(), Origen);
		const double D = (double(G.XMm) - X) * (double(G.XMm) - X) + (double(G.YMm) - Y) * (double(G.YMm) - Y);
		if (D > Mejor) continue;
		Mejor = D;
		RX = double(G.XMm), RY = double(G.YMm);
		bHay = true;
	}
	return bHay;
}

bool AMulvoPrimeraEscenaGameMode::TaxiACasa(AMulvoPlayerController* C, bool bLlamando)
{
	APawn* Peon = C ? C->GetPawn() : nullptr;
	const AMulvoCasa* Vivienda = CasaDelJugador();
	if (!Peon || !Vivienda) return false;
	// Aboard a line coach no taxi is called: the coach goes on to its stop.
	if (C->EnAutocar()) return false;
	if (TaxiActivo || C->DePasajero())
	{
		C->Avisar("El taxi ya viene de camino");
		return true;
	}
	// The door: 7.5 m in front of the house, under the origin the house was placed with.
	const FVector Puerta = Vivienda->GetActorLocation() + Vivienda->GetActorForwardVector() * 750.0;
	const FMulvoGlobalCoord GCasa = FMulvoGlobalCoord::DesdeVectorLocal(Puerta, OrigenDeLaCasa);
	const FMulvoGlobalCoord GJugador = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
	const PuntoPlano Hogar{double(GCasa.XMm), double(GCasa.YMm)};
	const PuntoPlano Jugador{double(GJugador.XMm), double(GJugador.YMm)};
	PuntoPlano Inicio = Jugador;
	if (bLlamando)
	{
		double RX = 0.0, RY = 0.0;
		if (ParadaDeTaxisMasCercana(Jugador.X, Jugador.Y, RX, RY)) Inicio = {RX, RY};
	}
	// Each leg on the streets of the window around the three points, else on the regional roads.
	const double XMin = std::min({Inicio.X, Jugador.X, Hogar.X}) - 1500000.0, XMax = std::max({Inicio.X, Jugador.X, Hogar.X}) + 1500000.0;
	const double YMin = std::min({Inicio.Y, Jugador.Y, Hogar.Y}) - 1500000.0, YMax = std::max({Inicio.Y, Jugador.Y, Hogar.Y}) + 1500000.0;
	const std::vector<TramoDeRuta> Tramos = ViasEnRectangulo(XMin, YMin, XMax, YMax);
	const EnrutadorDeCalles Calles = [&Tramos](PuntoPlano Desde, PuntoPlano Hasta, std::vector<PuntoPlano>& Camino) {
		std::string Motivo;
		Camino = ruta_por_calles(Desde, Hasta, Tramos, &Motivo);
		return !Camino.empty();
	};
	const FuenteDeCarreteras Fuente = EnlacesDelModo();
	const EnrutadorGeneral Grafo = [&Fuente](PuntoPlano Desde, PuntoPlano Hasta, double Presupuesto) {
		return ruta_regional(Desde, Hasta, Fuente, uint64_t(Presupuesto));
	};
	RutaDeTaxi Ruta = ruta_de_taxi(Inicio, Jugador, Hogar, &Calles, Grafo);
	std::string Mensaje;
	const bool bViaje = respuesta_al_taxi(Ruta, C->DineroDelJugador(), bLlamando, Mensaje);
	if (!bViaje)
	{
		C->Avisar(FString(Mensaje));
		return true;
	}
	TaxiActivo = true;
	TaxiRecogido = false;
	TaxiGiroIniciado = false;
	RutaDelTaxi = std::move(Ruta);
	MinutoDeSalidaDelTaxi = double(Dia) * 1440.0 + HoraDelDia * 60.0;
	DestinoDelTaxi = Puerta;
	PuertaDeCasa = GCasa;
	RumboDeLlegadaDelTaxi = float(Vivienda->GetActorRotation().Yaw + 180.0);
	CeldasDelTaxi = celdas_del_recorrido(RutaDelTaxi.Camino);
	CeldaDelTaxi = 0;
	const FVector Salida = FMulvoGlobalCoord{int64(std::llround(Inicio.X)), int64(std::llround(Inicio.Y)), 0}.AVectorLocal(Origen);
	if (UWorld* W = GetWorld())
		if (AMulvoCuerpo* Taxi = W->SpawnActor<AMulvoCuerpo>(FVector(Salida.X, Salida.Y, Peon->GetActorLocation().Z), FRotator()))
		{
			Taxi->Construir(cuerpo_de_taxi(uint64(Dia) * 31u + 7u), false, 0, 0, {});
			Taxi->AjustarCajaDeChoque();
			CocheDelTaxi = Taxi;
		}
	C->Avisar(FString(Mensaje));
	ActualizarTaxi(0.f);
	return true;
}

void AMulvoPrimeraEscenaGameMode::PrepararJugadorParaViajar(ACharacter* Personaje)
{
	if (UCharacterMovementComponent* M = Personaje ? Personaje->GetCharacterMovement() : nullptr)
	{
		M->StopMovementImmediately();
		M->SetMovementMode(MOVE_None);
	}
}

void AMulvoPrimeraEscenaGameMode::DevolverAlJugadorAPie(ACharacter* Personaje)
{
	if (UCharacterMovementComponent* M = Personaje ? Personaje->GetCharacterMovement() : nullptr)
	{
		M->StopMovementImmediately();
		M->SetMovementMode(MOVE_Walking);
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarTaxi(float Delta)
{
	if (!TaxiEnCamino()) return;
	UWorld* W = GetWorld();
	APlayerController* Primero = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = Primero ? Primero->GetPawn() : nullptr;
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!Peon || !C) return;
	AMulvoCuerpo* Taxi = Cast<AMulvoCuerpo>(CuerpoDelTaxi().Get());
	const ViajeEnTaxi& R = ViajeDelTaxi();
	const PasoDelTaxi P = paso_del_taxi(R, double(Dia) * 1440.0 + HoraDelDia * 60.0 - MinutoDeSalidaDelTaxi);
	constexpr double Grados = 180.0 / std::numbers::pi;
	const double Rumbo = P.Rumbo * Grados;
	// The taxi's place in the queued cells: the streaming wants the ones after it.
	{
		const int64 Cx = dividir_hacia_abajo(int64(std::floor(P.Punto.X)), 1000000), Cy = dividir_hacia_abajo(int64(std::floor(P.Punto.Y)), 1000000);
		for (size_t I = CeldaDelTaxi; I < CeldasDelTaxi.size(); ++I)
			if (CeldasDelTaxi[I].X == Cx && CeldasDelTaxi[I].Y == Cy)
			{
				CeldaDelTaxi = I;
				break;
			}
	}

	if (Taxi)
	{
		const FMulvoGlobalCoord G{int64(P.Punto.X), int64(P.Punto.Y), 0};
		FVector Donde = G.AVectorLocal(Origen);
		Donde.Z = double(AlturaDelTerreno(P.Punto.X, P.Punto.Y));
		// Driving, it keeps to its side of the road line.
		if (!P.bLlegado) Donde += FVector(-std::sin(P.Rumbo), std::cos(P.Rumbo), 0.0) * 170.0;
		Taxi->SetActorLocationAndRotation(Donde, FRotator(0.0, Rumbo, 0.0));
		Taxi->Animar(Delta, P.bLlegado ? 0.f : float(VelocidadDelDia() * 1388.89), 1);
	}
	if (P.bSubido && !JugadorEnElTaxi())
	{
		JugadorEnElTaxi() = true;
		PrepararJugadorParaViajar(Cast<ACharacter>(Peon));
		C->TaxiEnPantalla() = true;
		if (R.KmHastaRecogida > 0.0) C->Avisar("Llega el taxi y subes");
	}
	if (JugadorEnElTaxi())
	{
		C->KmQuedanEnTaxi = R.KmTotales() - P.Km;
		C->ImporteDelTaxi = P.Importe;
		if (Taxi)
		{
			// Behind the taxi's rear and above its roof, from the box of its body.
			FVector Centro(0, 0, 0), Medio(200, 90, 75);
			if (const UBoxComponent* Caja = Taxi->GetCajaDeChoque()) Centro = Caja->GetRelativeLocation(), Medio = Caja->GetUnscaledBoxExtent();
			const FVector Punto(Centro.X - Medio.X - 650.0, 0.0, Centro.Z + Medio.Z + 220.0);
			Peon->TeleportTo(Taxi->GetActorLocation() + Taxi->GetActorRotation().RotateVector(Punto), Peon->GetActorRotation());
			if (!VistaDelTaxiIniciada())
			{
				C->SetControlRotation(FRotator(-12.0, Rumbo, 0.0));
				VistaDelTaxiIniciada() = true;
			}
			else
			{
				FRotator Vista = C->GetControlRotation();
				Vista.Yaw += diferencia_de_angulos(RumboDelTaxi, Rumbo); // from the last heading to this one
				C->SetControlRotation(Vista);
			}
			RumboDelTaxi = Rumbo;
		}
	}
	if (!P.bLlegado) return;

	const int32 Tarifa = R.Importe();
	const int64 Pagado = C->Pagar(8, Tarifa);
	CeldasDelTaxi.clear();
	CeldaDelTaxi = 0;
	ActualizarCeldasAlrededor(PuertaDeCasa, 0, 0, nullptr);
	FVector Puerta = PuertaDeCasa.AVectorLocal(Origen);
	Puerta.Z = double(AlturaDelTerreno(double(PuertaDeCasa.XMm), double(PuertaDeCasa.YMm))) + 120.0;
	Peon->TeleportTo(Puerta, Peon->GetActorRotation());
	DevolverAlJugadorAPie(Cast<ACharacter>(Peon));
	C->SetControlRotation(FRotator(-5.0, RumboEnCasa(), 0.0));
	C->TaxiEnPantalla() = false;
	C->ImporteDelTaxi = 0;
	C->KmQuedanEnTaxi = 0.0;
	const double Km = R.KmTotal - R.KmHastaRecogida;
	// The fare paid is told: the charge never takes more than the player holds.
	C->Avisar(FString::Printf("El taxi te deja en la puerta de casa: %.1f km, %.0f min, %d pts.", Km, Km * MinutosDeTaxiPorKm, int32(Pagado)));
	if (Taxi) Taxi->Destroy();
	CuerpoDelTaxi().Reset();
	TaxiEnCamino() = false;
	JugadorEnElTaxi() = false;
}
