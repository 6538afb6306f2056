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
	MarcarExplorado(ZonaX, ZonaY);
	if (Descripcion.Num() > 0) Avisar(FString("Llegas a ") + Descripcion[0]);
	GuardarPartidaLocal();
}

void AMulvoPlayerController::AnotarActoCiudadano(int64 ZonaX, int64 ZonaY, int32 Mes, uint8 Tipo, int32 A, int32 B)
{
	ActosCivicos[{ZonaX, ZonaY}].push_back(FActoCivico{Mes, Tipo, A, B});
	GuardarPartidaLocal();
}
