// The towns the player has been to, as the towns pass reports them.
#include "Hogar/MulvoPlayerController.h"

bool AMulvoPlayerController::MunicipioVisitado(int64 ZonaX, int64 ZonaY) const
{
	for (const FMunicipioVisitado& V : MunicipiosVisitados)
		if (V.ZonaX == ZonaX && V.ZonaY == ZonaY) return true;
	return false;
}

void AMulvoPlayerController::LlegarAMunicipio(int64 ZonaX, int64 ZonaY, int32 Dia, const TArray<FString>& Descripcion)
{
	if (MunicipioVisitado(ZonaX, ZonaY)) return;
	MunicipiosVisitados.Add(FMunicipioVisitado{ZonaX, ZonaY, Dia, 1});
	if (Descripcion.Num() > 0) Avisar(FString("Llegas a ") + Descripcion[0]);
}
