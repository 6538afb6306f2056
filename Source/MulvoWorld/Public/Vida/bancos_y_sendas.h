#pragma once
// The square's benches and the beaten-earth footpaths, as the population build lays them out:
// the bench spots along the square's sides, and the samples of each trunk footpath with the
// gaps where it meets a road or a street of the works. Village millimetres.
#include "Carta/carta.h"
#include "RedVial/eje_via.h"
#include "Vida/vecinos.h"

#include <vector>

namespace mulvo::escena
{
	// Up to twelve benches along the square's four sides (south, north, west, east facing), clear
	// of the buildings by 600 mm and of the footpath nodes by 1.8 m.
	std::vector<BancoDeLaPlaza> bancos_de_la_plaza(const SitioDelPueblo& Plaza, const std::vector<SitioDelPueblo>& Sitios, const RedDeSendas& Red);

	struct MuestraDeSenda
	{
		double X = 0.0, Y = 0.0;
		bool bHueco = false; // by a road or a street: nothing drawn here
	};
	// One trunk footpath: its samples from node to node and the length of each piece, metres.
	struct SendaPavimentada
	{
		std::vector<MuestraDeSenda> Muestras;
		double MetrosPorPieza = 0.0;
	};

	// The trunk links of 50 cm or more, in pieces of about a metre; none at all when the village
	// has sidewalks of finished streets (a preferred link).
	std::vector<SendaPavimentada> sendas_a_pavimentar(const RedDeSendas& Red, const std::vector<EjeVia>& Carreteras, const std::vector<EjeVia>& Calles);
	// The metres drawn: every piece whose two ends are not gaps.
	double metros_de_senda(const std::vector<SendaPavimentada>& Sendas);

	// The footpaths on the map sheet as the ground shows them: each run of samples without a gap as
	// one segment in sheet pixels (village mm plus the origin Ox, Oy give global mm). A run that
	// misses the sheet, or is shorter on it than MinimoPx (too short to show as a dash), is left out.
	std::vector<std::pair<PuntoCarta, PuntoCarta>> sendas_en_la_carta(const std::vector<SendaPavimentada>& Sendas, const VistaDeCarta& Vista,
		double Ox, double Oy, double Ancho, double Alto, double MinimoPx);
}
