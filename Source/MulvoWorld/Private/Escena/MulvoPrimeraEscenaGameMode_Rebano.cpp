// The village flock: a shepherd, his dog and twelve sheep graze a pasture outside the village
// from 09:00 to 18:00 while the durum wheat fields lie bare.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoObjetoMundo.h"
#include "Campo/cultivos_de_mercado.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/World.h"
#include "Municipios/sitios_del_municipio.h"
#include "Vida/cuerpos_de_vecinos.h"
#include "Vida/vaiven_de_figura.h"

#include <cmath>

// True while the durum wheat is out of season and the minute lies between 540 and 1080, both ends
// included: 540.0 passes, 1080.5 does not. PasoDelRebano asks this on each pass to choose between
// showing and hiding the flock.
bool AMulvoPrimeraEscenaGameMode::RebanoEnElCampo(int32 DiaDeJuego, double Minuto)
{
	using namespace mulvo::escena;
	const auto Cultivos = cultivos_de_mercado();
	// The first crop stands in when no name matches, so the crop list must not be empty.
	const CultivoDeMercado* Trigo = &Cultivos[0];
	for (const CultivoDeMercado& C : Cultivos)
		if (C.Nombre == "trigo duro") Trigo = &C;
	if (Trigo->Regadio || Trigo->Lenoso) return false;
	return fase_de_cultivo(*Trigo, DiaDeJuego).Fase == FaseFueraDeTemporada && Minuto >= 540.0 && Minuto <= 1080.0;
}

// The first pass with businesses loaded finds the pastures and clears them; later passes reuse the
// stored list. Bodies are spawned the first time the flock is due out, then only hidden and shown
// again.
void AMulvoPrimeraEscenaGameMode::PasoDelRebano()
{
	using namespace mulvo::escena;
	UWorld* W = GetWorld();
	if (!W || Negocios.empty()) return;

	if (PastosDelRebano.empty())
	{
		PuntoEnMm Centro;
		for (const SitioDelPueblo& S : Negocios)
			if (S.Clase == 4) Centro = PuntoEnMm{(S.X0 + S.X1) / 2, (S.Y0 + S.Y1) / 2};
		std::vector<RectanguloEnMm> Cajas;
		for (const SitioDelPueblo& S : Negocios) Cajas.push_back(RectanguloEnMm{S.X0, S.Y0, S.X1, S.Y1});
		std::vector<SegmentoEnMm> Vias;
		for (const EjeVia& E : EjesDelPueblo) Vias.push_back(SegmentoEnMm{double(E.X0), double(E.Y0), double(E.X1), double(E.Y1)});
		std::vector<PuntoEnMm> Sitios;
		sitios_en_anillos(Sitios, Centro, Cajas, Vias, 4, 240000);
		if (Sitios.empty())
		{
			// A lone {0, 0} records that the search found nothing, so later passes leave at the
			// check below instead of searching again.
			PastosDelRebano.push_back({0, 0});
			return;
		}
		for (const PuntoEnMm& P : Sitios) PastosDelRebano.push_back({P.X, P.Y});
		// Placed objects standing on a pasture give way to the flock.
		for (int32 I = Objetos.Num() - 1; I >= 0; --I)
		{
			// The loop runs backwards because RemoveAt shifts the later elements down, which would
			// make a forward loop skip one.
			AMulvoObjetoMundo* O = Objetos[I];
			if (!O || O->IdDeColocacion == -1) continue;
			const FVector L = O->GetActorLocation();
			bool bEncima = false;
			for (const auto& [X, Y] : PastosDelRebano)
				bEncima |= std::abs(L.X - double(X) * 0.1) < 2300.0 && std::abs(L.Y - double(Y) * 0.1) < 1550.0;
			if (!bEncima) continue;
			// Both lists drop the object before it is destroyed, so neither keeps a pointer to it.
			Objetos.RemoveAt(I);
			Entorno.Remove(O);
			O->Destroy();
		}
	}
	else if (PastosDelRebano.size() == 1 && PastosDelRebano[0] == std::pair<int64, int64>{0, 0})
		return;

	const double Minuto = HoraDelDia * 60.0;
	const bool bFuera = RebanoEnElCampo(Dia, Minuto);
	if (bFuera && Rebano.Num() == 0)
		for (int32 I = 0; I < 14; ++I)
		{
			// The seed depends only on the index and the world seed, so each head gets the same
			// one whenever the flock is spawned.
			const uint64 S = (uint64(I) * 977u) ^ Semilla ^ 0xbe1au;
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FVector(double(PastosDelRebano[0].first) * 0.1, double(PastosDelRebano[0].second) * 0.1, 0.0),
			                                             FRotator(), Siempre);
			if (!C) continue;
			C->Construir(I == 0 ? cuerpo_de_persona(S) : cuerpo_de_vecino(I == 1 ? 1 : 4, S), I == 0, S, I == 0 ? 55 : 0, I == 0 ? "el pastor" : "");
			Rebano.Add(C);
		}
	// Nothing comes or goes while the flock is placed: one ignore list serves every head.
	std::optional<FCollisionQueryParams> Propios;
	for (int32 I = 0; I < Rebano.Num(); ++I)
	{
		AMulvoCuerpo* C = Rebano[I];
		if (!C) continue;
		C->SetActorHiddenInGame(!bFuera);
		if (!bFuera) continue;
		// The position one game minute ahead gives the heading: a move of (0, 3) faces yaw 90. A
		// figure that barely moves keeps its last rotation, since atan2 of a near-zero step would
		// give an arbitrary one.
		const VaivenDeFigura A = vaiven_de_figura(I, Dia, Minuto), B = vaiven_de_figura(I, Dia, Minuto + 1.0);
		FVector P(double(PastosDelRebano[0].first) * 0.1 + A.X, double(PastosDelRebano[0].second) * 0.1 + A.Y, 0.0);
		P.Z = AlturaDelSuelo(P, Propios);
		FRotator R = C->GetActorRotation();
		if (std::abs(B.X - A.X) > 0.0001 || std::abs(B.Y - A.Y) > 0.0001) R = FRotator(0.0, std::atan2(B.Y - A.Y, B.X - A.X) * 57.29577951308232, 0.0);
		C->SetActorLocationAndRotation(P, R);
		C->Animar(W->GetDeltaSeconds(), I == 0 || I == 1 ? 60.f : 15.f, I == 0 ? 1 : 6);
	}
	// Reached with the flock out or hidden, but not after the early returns above.
	if (TractorDelCampo)
	{
		TractorDelCampo->Destroy();
		TractorDelCampo = nullptr;
	}
}
