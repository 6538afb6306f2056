// The taxi home: the request at a rank or by phone, its route, fare and body.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"

#include <cmath>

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
	if (!Peon || !Casa) return false;
	if (TaxiActivo)
	{
		C->Avisar("El taxi ya viene de camino");
		return true;
	}
	// The door: 7.5 m in front of the house, under the origin the house was placed with.
	const FVector Puerta = Casa->GetActorLocation() + Casa->GetActorForwardVector() * 750.0;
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
	// No road router over the scene's pieces exists yet: the legs are straight.
	RutaDeTaxi Ruta;
	ruta_en_dos_tramos(Ruta, Inicio, Jugador, Hogar, nullptr, EnrutadorGeneral());
	std::string Mensaje;
	const bool bViaje = respuesta_al_taxi(Ruta, C->Dinero, bLlamando, Mensaje);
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
	RumboDeLlegadaDelTaxi = float(Casa->GetActorRotation().Yaw + 180.0);
	const FVector Salida = FMulvoGlobalCoord{int64(std::llround(Inicio.X)), int64(std::llround(Inicio.Y)), 0}.AVectorLocal(Origen);
	if (UWorld* W = GetWorld())
		if (AMulvoCuerpo* Taxi = W->SpawnActor<AMulvoCuerpo>(FVector(Salida.X, Salida.Y, Peon->GetActorLocation().Z), FRotator()))
		{
			Taxi->Construir(cuerpo_de_taxi(uint64(Dia) * 31u + 7u), false, 0, 0, {});
			CocheDelTaxi = Taxi;
		}
	C->Avisar(FString(Mensaje));
	return true;
}
