// The towns the player has been to, as the towns pass reports them.
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/fichero_de_partida.h"
#include "Terreno/poblamiento.h"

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
	// Arriving happens while driving: the file's write and sync go to a worker.
	const mulvo::escena::FGuardadoDeFondo Fondo;
	GuardarPartidaLocal();
}

void AMulvoPlayerController::AnotarActoCiudadano(int64 ZonaX, int64 ZonaY, int32 Mes, uint8 Tipo, int32 A, int32 B)
{
	ActosCiudadanos[{ZonaX, ZonaY}].push_back(ActoCiudadano{Mes, Tipo, A, B});
	GuardarPartidaLocal();
}

const std::vector<std::pair<int64, int64>>& AMulvoPlayerController::MunicipiosConocidos() const
{
	// The zones visited, in order, sign the list.
	uint64 Firma = 1469598103934665603ull + uint64(MunicipiosVisitados.Num());
	for (const FMunicipioVisitado& V : MunicipiosVisitados) Firma = (Firma ^ uint64(V.ZonaX) ^ (uint64(V.ZonaY) << 21)) * 1099511628211ull;
	if (Firma == FirmaDeConocidos) return CacheDeConocidos;
	std::vector<std::pair<int64, int64>>& Lista = CacheDeConocidos;
	Lista.clear();
	constexpr int64 Lugar = int64(1) << 40; // a place record's zone keys: its 1 km cell shifted by this
	for (const FMunicipioVisitado& V : MunicipiosVisitados)
	{
		if (V.ZonaX >= Lugar / 2) Lista.emplace_back((V.ZonaX - Lugar) * 1000000, (V.ZonaY - Lugar) * 1000000);
		else if (const std::optional<mulvo::escena::Municipio> M = mulvo::escena::municipio_de_zona(V.ZonaX, V.ZonaY))
			Lista.emplace_back(M->NodoX * 1000000, M->NodoY * 1000000);
	}
	FirmaDeConocidos = Firma;
	return Lista;
}
