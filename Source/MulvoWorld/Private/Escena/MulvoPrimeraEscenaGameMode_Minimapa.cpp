// The roads around the player that the HUD's minimap draws, after each streaming pass.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Carta/carreteras_en_la_carta.h"
#include "Escena/coordenada_del_modelo.h"
#include "Terreno/carreteras.h"
#include "RedVial/ejes_de_carreteras.h"
#include "Vida/MulvoVida.h"
#include "Vida/calles_del_pueblo.h"

#include <algorithm>

void AMulvoPrimeraEscenaGameMode::ActualizarTramosCercanos(const FMulvoGlobalCoord& P)
{
	using namespace mulvo::escena;
	TramosCercanos.clear();
	const int64 Cx = dividir_hacia_abajo(P.XMm, 1000000), Cy = dividir_hacia_abajo(P.YMm, 1000000);
	const std::vector<TramoDeCarretera>& Enlaces = carreteras_cercanas(CarreterasPorBloque, Cx, Cy);
	const int64 Rx = P.XMm - Origen.XMm, Ry = P.YMm - Origen.YMm;
	for (const EjeVia& E : ejes_de_carreteras(Enlaces, como_global(Origen), Rx - 1600000, Ry - 1600000, Rx + 1600000, Ry + 1600000))
		TramosCercanos.push_back(TramoDelMinimapa{{double(E.X0 + Origen.XMm), double(E.Y0 + Origen.YMm), double(E.X1 + Origen.XMm),
		                                          double(E.Y1 + Origen.YMm), uint8(E.Clase >= 0 && E.Clase <= 3 ? E.Clase : 4)}});
	// The home village's own streets, class 5 (the plan is in mm from the engine origin).
	if (ObrasDeCalle)
		for (const ObraDeCalle& O : ObrasDeCalle->Obras)
			TramosCercanos.push_back(TramoDelMinimapa{{double(O.AX + Origen.XMm), double(O.AY + Origen.YMm), double(O.BX + Origen.XMm), double(O.BY + Origen.YMm), 5}});
	// The home village's places (mm from the engine origin), as outlines.
	MarcasCercanas.clear();
	if (Vida)
		for (const SitioDelPueblo& S : Vida->Sitios) MarcasCercanas.push_back(SitioDelPueblo::Contorno(S, double(Origen.XMm), double(Origen.YMm)));
	std::stable_sort(TramosCercanos.begin(), TramosCercanos.end(), [](const TramoDelMinimapa& A, const TramoDelMinimapa& B) {
		return estilo_de_via_en_carta(A.Clase).Prioridad < estilo_de_via_en_carta(B.Clase).Prioridad;
	});
	// The HUD rebuilds its minimap layer when this stamp changes.
	FirmaDeTramosCercanos = int32(TramosCercanos.size()) * 10000 + int32(MarcasCercanas.size());
}
