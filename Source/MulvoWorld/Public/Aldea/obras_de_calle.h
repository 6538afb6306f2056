#pragma once
// The village's streets as works: each a straight piece laid over some working days, and the
// kerb lines of the finished ones, which village life walks along.
#include "RedVial/eje_via.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// A piece of sidewalk of a finished street work, mm.
	struct TramoDeAcera
	{
		int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
	};

	struct ObraDeCalle
	{
		int64_t AX = 0, AY = 0; // the end nearer the existing network, mm
		int64_t BX = 0, BY = 0;
		int32_t DiaDeInicio = 0;
		int32_t DiasDeObra = 0; // working days needed
		int32_t Sitio = -1;     // the village place it serves, -1 for planned streets and links
		uint8_t UnidoA = 0, UnidoB = 0;
		int64_t SemiAncho = 3000; // half the carriageway
		int64_t Acera = 1500;     // sidewalk width
		uint8_t Enlace = 0;       // the link to the main roads
		int64_t MedioAnchoDeMediana = 0; // half a central median; above 0 for a boulevard
	};

	// Working days a straight piece of street works needs: one per 60 m begun, at least one.
	int32_t dias_de_obra_de_calle(const ObraDeCalle& Obra);

	// Both kerb lines (right of A->B first, then left) of every work finished before Dia, in
	// pieces of at most 20 m; a piece of length 0 still gives one piece per side.
	std::vector<TramoDeAcera> obras_en_marcha(const std::vector<ObraDeCalle>& Obras, int32_t Dia);

	// The works started by Dia as road axes of class 3 (half width SemiAncho + Acera), each cut to
	// its progress: working days from its start up to and including Dia over the days it needs.
	// A work not yet under way gives nothing; with bTodas, every work at full length.
	std::vector<EjeVia> obras_en_curso(const std::vector<ObraDeCalle>& Obras, int32_t Dia, bool bTodas);

	// One named street of the village: the works begun by Dia that join end to end (within 1 m)
	// keeping their direction (less than 25 degrees apart) make one street. Its name is a street
	// name of the town's tables ("Calle ...", "Avenida ..." for a boulevard) for the village's seed,
	// one table row per street; Obras lists its pieces in plan order, Mayor the longest of them,
	// and (X0, Y0)-(X1, Y1) are the two ends of its pieces farthest apart, where its name runs.
	struct CalleDelPueblo
	{
		std::string Nombre;
		std::vector<size_t> Obras;
		size_t Mayor = 0;
		int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
	};
	std::vector<CalleDelPueblo> calles_con_nombre(const std::vector<ObraDeCalle>& Obras, int32_t Dia, uint64_t SemillaDelPueblo);
}
