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

	uint64 FirmaDeEntrada(const mulvo::escena::ObrasDelPueblo& Calles, const std::vector<mulvo::escena::EjeVia>& Carreteras, const FMulvoGlobalCoord& Origen)
	{
		uint64 F = 1469598103934665603ull;
		const auto mezclar = [&F](int64 V) { F = (F ^ uint64(V)) * 1099511628211ull; };
		for (const int64 V : {Origen.XMm, Origen.YMm, Origen.ZMm}) mezclar(V);
		for (const mulvo::escena::ObraDeCalle& O : Calles.Obras)
			for (const int64 V : {O.AX, O.AY, O.BX, O.BY, O.SemiAncho, O.Acera, int64(O.Enlace)}) mezclar(V);
		for (const mulvo::escena::EjeVia& E : Carreteras)
			for (const int64 V : {E.X0, E.Y0, E.X1, E.Y1, E.Z0, E.Z1, E.SemiAncho, E.Clase, int64(E.Clave)}) mezclar(V);
		return F;
	}
}

void AMulvoPrimeraEscenaGameMode::RegistrarCaminosDelPueblo(const std::vector<EjeVia>& Carreteras)
{
	using namespace mulvo::escena;
	if (!CallesDelPueblo()) return;
	// Every day step sets the village up again, mostly with the same works and roads: then the
	// registered lists stand as they are.
	const uint64 Entrada = FirmaDeEntrada(*CallesDelPueblo(), Carreteras, Origen);
	if (Entrada == FirmaDeLaEntradaDeCaminos && EjesPorPueblo.count(ClaveDeLosCaminos) && TramosPorCelda.count(ClaveDeLosCaminos))
	{
		QuitarObjetosDeLasCalles();
		return;
	}
	FirmaDeLaEntradaDeCaminos = Entrada;
	CaminosDelPueblo C = caminos_del_pueblo(*CallesDelPueblo(), Carreteras, como_global(Origen));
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
