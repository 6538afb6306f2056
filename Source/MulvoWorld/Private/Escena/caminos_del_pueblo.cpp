// The home village's own roads as the ground knows them: the access road that joins the village
// to the road network and the village's street works, registered beside the towns' streets.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Escena/consultas_del_suelo.h"
#include "Escena/coordenada_del_modelo.h"
#include "Vida/calles_del_pueblo.h"

#include <algorithm>

namespace
{
	// The key of the village's roads among the towns' street lists.
	constexpr uint64 ClaveDeLosCaminos = 0x9e7b10;
}

void AMulvoPrimeraEscenaGameMode::RegistrarCaminosDelPueblo(const std::vector<EjeVia>& Carreteras)
{
	using namespace mulvo::escena;
	if (!CallesDelPueblo) return;
	CaminosDelPueblo C = caminos_del_pueblo(*CallesDelPueblo, Carreteras, como_global(Origen));
	// The same roads as last time (also under a new origin) keep the cells built with them: every day
	// step sets the village up again.
	const uint64 Firma = firma_de_calles(C.Ejes, C.Tramos, como_global(Origen));
	const auto Antes = FirmasDeCalles.find(ClaveDeLosCaminos);
	const bool bIguales = Antes != FirmasDeCalles.end() && Antes->second == Firma;
	FirmasDeCalles[ClaveDeLosCaminos] = Firma;
	EjesPorPueblo[ClaveDeLosCaminos] = std::move(C.Ejes);
	TramosPorCelda[ClaveDeLosCaminos] = std::move(C.Tramos);
	QuitarObjetosDeLasCalles();
	if (!C.bObras || bIguales) return;
	DescargarCeldasCerca((C.X0 + C.X1) / 2, (C.Y0 + C.Y1) / 2, std::max(C.X1 - C.X0, C.Y1 - C.Y0) / 2 + 200000);
}
