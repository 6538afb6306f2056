// The morning rounds of the home village: the fuel tanker drives to the dealership's pump on the
// mornings a delivery is due, and the butane lorry comes along the village paths on Tuesdays and
// Fridays. Where each stands is worked out from the clock alone.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Platform/EtapasDelFotograma.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/camiones_de_reparto.h"
#include "Vida/MulvoVida.h"
#include "Vida/vecinos.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	AMulvoCuerpo* cuerpo_del_reparto(UWorld* W, const DescripcionDeCuerpo& D)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FVector(), FRotator(), Siempre);
		if (C) C->Construir(D, false, 0, 0, {});
		return C;
	}

	void colocar(AMulvoPrimeraEscenaGameMode& G, AMulvoCuerpo& C, const TArray<FVector>& Ruta, double Fraccion, float Velocidad)
	{
		FVector P, D;
		if (!G.PuntoDeRuta(Ruta, Fraccion, P, D)) return;
		P.Z = G.AlturaDelSuelo(P);
		C.SetActorHiddenInGame(false);
		C.SetActorLocationAndRotation(P, FRotator(0.0, std::atan2(D.Y, D.X) * 57.29577951308232, 0.0));
		C.Animar(0.f, Velocidad, 1);
	}
}

EstadoDeGasolinera AMulvoPrimeraEscenaGameMode::EstadoDeLaGasolineraEl(int32 DiaDeJuego, double Minuto)
{
	static const std::vector<Repostaje> Ninguno;
	UWorld* W = GetWorld();
	const AMulvoPlayerController* Jugador = W ? Cast<AMulvoPlayerController>(W->GetFirstPlayerController()) : nullptr;
	return RepeticionDeLaGasolinera.Estado(DiaDeJuego, Minuto, Semilla, Jugador ? Jugador->Repostajes() : Ninguno);
}

void AMulvoPrimeraEscenaGameMode::EstadoDeLaGasolinera(EstadoDeGasolinera& Estado) { Estado = EstadoDeLaGasolineraEl(Dia, HoraDelDia * 60.0); }

void AMulvoPrimeraEscenaGameMode::ActualizarRepartos()
{
	MULVO_ETAPA("repartos");
	UWorld* W = GetWorld();
	if (!W) return;
	const double Minuto = HoraDelDia * 60.0;

	// The tanker's phase, once a game minute.
	if (RepartoDelDia.Dia != Dia || RepartoDelDia.Minuto != int32(Minuto))
	{
		RepartoDelDia.Dia = Dia;
		RepartoDelDia.Minuto = int32(Minuto);
		fase_de_la_manana(RepartoDelDia.Fase, Dia, Minuto, EstadoDeLaGasolineraEl(Dia, 514.0));
	}
	const FaseDeLaManana& F = RepartoDelDia.Fase;
	if (F.Activa && RutaDelPortacoches.Num() >= 2)
	{
		if (!Cisterna) Cisterna = cuerpo_del_reparto(W, geo::malla_de_cisterna(Semilla));
		if (Cisterna)
		{
			TArray<FVector> Ruta = RutaDelPortacoches;
			if (F.Saliendo) std::reverse(Ruta.begin(), Ruta.end());
			colocar(*this, *Cisterna, Ruta, F.Saliendo ? F.Salida : F.Llegada, F.Descargando ? 0.f : 400.f);
		}
	}
	else if (Cisterna) Cisterna->SetActorHiddenInGame(true);

	// The butane lorry, from the bus stop's place to node 0 of the village paths and back.
	const EstadoDelButanero B = estado_del_butanero(Dia, Minuto);
	TArray<FVector> Ruta;
	if (B.Visible)
	{
		const int32 K = indice_de_sitios(Negocios).De(8);
		if (K >= 0 && Vida) Vida->CaminoEntre(Ruta, 0, K);
	}
	if (Ruta.Num() >= 2)
	{
		if (!Butanero) Butanero = cuerpo_del_reparto(W, geo::malla_de_butanero(Semilla));
		if (Butanero)
		{
			if (B.Invertida) std::reverse(Ruta.begin(), Ruta.end());
			colocar(*this, *Butanero, Ruta, B.Fraccion, B.Parado ? 0.f : 300.f);
		}
	}
	else if (Butanero) Butanero->SetActorHiddenInGame(true);
}

void AMulvoPrimeraEscenaGameMode::ActualizarCisterna() { ActualizarRepartos(); }
