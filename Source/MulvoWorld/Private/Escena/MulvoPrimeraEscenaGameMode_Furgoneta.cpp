// The hardware store's van: on Tuesdays it comes down its route from 09:45, stands at the shop
// from 10:00 to 10:20 and goes back by 10:35.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/World.h"
#include "Modelos/vehiculos.h"

#include <algorithm>
#include <cmath>

namespace
{
	// The point and heading (degrees) at the fraction F of a route's length.
	std::pair<FVector, double> punto_de_ruta(const TArray<FVector>& Ruta, double F)
	{
		// Measured from the points on each call, so F is a share of distance and not of the number
		// of points.
		double Total = 0.0;
		for (int32 I = 1; I < Ruta.Num(); ++I) Total += (Ruta[I] - Ruta[I - 1]).Size();
		double Falta = std::clamp(F, 0.0, 1.0) * Total;
		for (int32 I = 1; I < Ruta.Num(); ++I)
		{
			const FVector D = Ruta[I] - Ruta[I - 1];
			const double L = D.Size();
			const double Rumbo = std::atan2(D.Y, D.X) * 57.29577951308232;
			// With legs of 300 and 700, F = 0.5 leaves 500 to cover: the first leg takes 300, and
			// the point falls 200/700 along the second. The last leg takes whatever remains, so
			// rounding can't run past the end, and a leg of zero length never divides.
			if (Falta <= L || I == Ruta.Num() - 1) return {Ruta[I - 1] + D * (L > 0.0 ? std::min(Falta / L, 1.0) : 0.0), Rumbo};
			Falta -= L;
		}
		return {Ruta.Num() ? Ruta[0] : FVector(), 0.0};
	}
}

AMulvoPrimeraEscenaGameMode::FEstadoDeLaFurgoneta AMulvoPrimeraEscenaGameMode::EstadoDeLaFurgoneta(int32 DiaDeJuego, double Hora)
{
	FEstadoDeLaFurgoneta E;
	const int32 Semana = mulvo::escena::dia_de_la_semana(DiaDeJuego);
	// Minutes from 10:00, negative before it: 9.75 gives -15 and 10.5 gives 30.
	const double M = Hora * 60.0 - 600.0;
	if (Semana != 1 || M < -15.0 || M > 35.0) return E;
	E.bVisible = true;
	// Avance runs from 0 to 1 on both trips: 09:51 gives -9 / 15 + 1 = 0.4, and 10:29 gives 9 / 15
	// = 0.6 of the way back.
	if (M < 0.0) E.Avance = M / 15.0 + 1.0;
	else if (M <= 20.0) { E.Avance = 1.0; E.bParada = true; }
	else { E.Avance = (M - 20.0) / 15.0; E.bVuelta = true; }
	return E;
}

void AMulvoPrimeraEscenaGameMode::MoverFurgonetaFerreteria()
{
	UWorld* W = GetWorld();
	if (!W || !FerreteriaColocada || RutaDeLaFerreteria.Num() < 2) return;
	const FEstadoDeLaFurgoneta E = EstadoDeLaFurgoneta(Dia, HoraDelDia);
	if (!E.bVisible)
	{
		// Hidden and not destroyed, so the next visit reuses the same body.
		if (FurgonetaFerreteria) FurgonetaFerreteria->SetActorHiddenInGame(true);
		return;
	}
	if (!FurgonetaFerreteria)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		FurgonetaFerreteria = W->SpawnActor<AMulvoCuerpo>(FVector(), FRotator(), Siempre);
		if (!FurgonetaFerreteria) return;
		FurgonetaFerreteria->Construir(mulvo::escena::cuerpo_de_vehiculo(1, Semilla ^ 0xFE44Eu, false), false, 0, 0, {});
	}
	TArray<FVector> Ruta;
	// The way back is the route in reverse order, so the heading also turns to face the direction
	// of travel.
	for (int32 I = 0; I < RutaDeLaFerreteria.Num(); ++I) Ruta.Add(RutaDeLaFerreteria[E.bVuelta ? RutaDeLaFerreteria.Num() - 1 - I : I]);
	auto [P, Rumbo] = punto_de_ruta(Ruta, E.Avance);
	// The ground sets the height, whatever Z the route's points carry.
	P.Z = AlturaDelSuelo(P);
	FurgonetaFerreteria->SetActorHiddenInGame(false);
	FurgonetaFerreteria->SetActorLocationAndRotation(P, FRotator(0.0, Rumbo, 0.0));
	FurgonetaFerreteria->Animar(0.f, E.bParada ? 0.f : 300.f, 1);
}

void AMulvoPrimeraEscenaGameMode::ActualizarVisitaSemanal() { MoverFurgonetaFerreteria(); }
