// Teleports to the motorway network's features: 1.3 km before a junction,
// looking at it, and beside an exit toll.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Escena/enlaces_y_peajes.h"
#include "Hogar/MulvoPlayerController.h"
#include "RedVial/MulvoRedVial.h"
#include "RedVial/peajes.h"

using namespace mulvo::escena;

namespace
{
	struct FSalto
	{
		APlayerController* Controlador = nullptr;
		APawn* Peon = nullptr;
		FMulvoGlobalCoord Posicion; // the pawn, global mm
		std::vector<EjeVia> Ejes;   // the roads around it, mm from the origin
	};

	bool preparar_salto(AMulvoPrimeraEscenaGameMode& GM, int32 N, FSalto& S)
	{
		S.Controlador = GM.GetWorld() ? GM.ControladorDelJugador() : nullptr;
		S.Peon = S.Controlador ? S.Controlador->GetPawn() : nullptr;
		if (!S.Peon || N < 0) return false;
		S.Posicion = FMulvoGlobalCoord::DesdeVectorLocal(S.Peon->GetActorLocation(), GM.Origen);
		S.Ejes = GM.EjesCercanos(Celda{mulvo::CeldaDeMm(S.Posicion.XMm), mulvo::CeldaDeMm(S.Posicion.YMm), 0});
		return true;
	}

	FMulvoGlobalCoord global(const AMulvoPrimeraEscenaGameMode& GM, int64 X, int64 Y) { return {GM.Origen.XMm + X, GM.Origen.YMm + Y, 0}; }

	// The cells around Pase are built first, with the streets of the towns there, so the heights are
	// those of the newly loaded ground as it will stay.
	void saltar(AMulvoPrimeraEscenaGameMode& GM, const FSalto& S, const VistaDeRasgo& V, bool bPaseEnLaMira, bool bMiraSobreSuSuelo)
	{
		const FMulvoGlobalCoord Destino = global(GM, V.X, V.Y), Mira = global(GM, V.MiraX, V.MiraY);
		GM.ActualizarCeldasAlrededor(bPaseEnLaMira ? Mira : Destino, 0, 0, nullptr, true);
		FVector Donde = Destino.AVectorLocal(GM.Origen);
		Donde.Z = GM.AlturaDelTerreno(double(Destino.XMm), double(Destino.YMm)) + 250.0;
		FVector Objetivo = Mira.AVectorLocal(GM.Origen);
		Objetivo.Z = bMiraSobreSuSuelo ? GM.AlturaDelTerreno(double(Mira.XMm), double(Mira.YMm)) + 250.0 : Donde.Z;
		S.Peon->TeleportTo(Donde, S.Peon->GetActorRotation());
		S.Controlador->SetControlRotation(RotadorDesdeDireccion(Objetivo - Donde));
		// That ground stays: the player stands on it (dropped from above, a bridge over it could push him aside).
		GM.PonerDePie(S.Peon);
	}
}

bool AMulvoPrimeraEscenaGameMode::IrAlEnlace(int32 N)
{
	FSalto S;
	if (!preparar_salto(*this, N, S)) return false;
	const std::vector<CandidatoDeEnlace> Enlaces =
		enlaces_de_autopista(S.Ejes, double(S.Posicion.XMm - Origen.XMm), double(S.Posicion.YMm - Origen.YMm));
	if (N >= int32(Enlaces.size())) return false;
	// A level view towards the junction, from where the player will stand.
	saltar(*this, S, vista_del_enlace(Enlaces[size_t(N)]), false, false);
	// The carriageway may run on an embankment or a deck over the ground: he stands on its surface.
	if (RedVial)
	{
		const FVector L = S.Peon->GetActorLocation();
		FHitResult Golpe;
		const FCollisionQueryParams Solo(FName("MulvoCalzada"), false);
		if (RedVial->ActorLineTraceSingle(Golpe, FVector(L.X, L.Y, L.Z + 3000.0), FVector(L.X, L.Y, L.Z - 3000.0), ECollisionChannel::WorldStatic, Solo))
			S.Peon->SetActorLocation(FVector(L.X, L.Y, Golpe.ImpactPoint.Z + 10.0 + MitadDeAlturaDe(S.Peon)));
	}
	return true;
}

bool AMulvoPrimeraEscenaGameMode::IrAlPeajeDeSalida(int32 N)
{
	FSalto S;
	if (!preparar_salto(*this, N, S)) return false;
	const std::vector<PeajeDeSalida> Peajes =
		peajes_de_salida_cercanos(S.Ejes, double(S.Posicion.XMm - Origen.XMm), double(S.Posicion.YMm - Origen.YMm));
	if (N >= int32(Peajes.size())) return false;
	saltar(*this, S, vista_del_peaje(Peajes[size_t(N)]), true, true);
	return true;
}
