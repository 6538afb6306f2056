#pragma once
// The railway network of the region around a place: the train lines between
// the towns within 40 km (with the planned high-speed line of a pair), routed,
// branched off each other, profiled and given their infrastructure.
#include "Ferrocarril/disposicion_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Ferrocarril/linea_de_transporte.h"
#include "Ferrocarril/trazado_en_planta.h"
#include "Terreno/municipio.h"
#include "Terreno/carreteras.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// A railway link between the main settlements of two 32 km zones (class 5, 25 per mille), when both
	// rank above 1 and the straight between them keeps within the grade over the ground.
	std::optional<TramoDeCarretera> ferrocarril_entre_zonas(int64_t ZonaAX, int64_t ZonaAY, int64_t ZonaBX, int64_t ZonaBY);
	// One line in seven is a slow narrow-gauge line.
	bool linea_de_via_lenta(uint64_t Id);
	// A line's state: 1 a marked high-speed line, 2 a slow line, else 0.
	uint8_t estado_de_linea(uint64_t Id, bool Marcada);
	// The name of the place at (x, y) mm.
	std::string nombre_del_lugar_en(double X, double Y);
}

namespace mulvo::escena::ferrovia
{
	struct RedFerroviaria
	{
		std::string NombreDelLugar;
		std::vector<Municipio> Municipios; // the towns it was built from, nearest first
		std::vector<LineaDeTransporte> Lineas;
		std::map<uint64_t, EjeFerroviario> Ejes;
		std::map<uint64_t, DisposicionDeVia> Disposiciones;
		std::map<uint64_t, InfraestructuraDeLinea> Infraestructuras;
		std::set<uint64_t> Marcadas; // the high-speed lines

		// 1 marked high-speed, 2 narrow gauge (one line in seven), else 0.
		uint8_t EstadoDeLinea(const LineaDeTransporte& Linea) const;

		friend bool operator==(const RedFerroviaria&, const RedFerroviaria&) = default;
	};

	// The stop point of a town toward (x, y): from its centre, 30 m beyond its built-up edge
	// (RadioConstruido mm), never past the point itself.
	PuntoPlano parada_del_municipio(const Municipio& M, int64_t RadioConstruido, double X, double Y);

	// What the village build hands the network: the built radius of a town as it stands today (mm),
	// and the two tracers of an axis, a branch off a parent line and a fresh line.
	struct TrazadoDeLaRed
	{
		std::function<int64_t(const Municipio&)> RadioConstruido;
		// (parent axis, junction chainage m, end, line class, existing line, side offset mm, switch) -> axis
		std::function<EjeFerroviario(const EjeFerroviario&, double, PuntoXY, uint8_t, bool, double, DesvioEnVia&)> TrazarRamal;
		// (start, end, line class, side, least deviation mm, existing line) -> axis; called from the task pool's threads too.
		std::function<EjeFerroviario(PuntoXY, PuntoXY, uint8_t, double, double, bool)> TrazarVia;

		// The stop point of a town toward (x, y) by its built radius.
		PuntoPlano PuntoDeParada(const Municipio& M, double X, double Y) const;
	};
	// The tracers over the region's ground, with the given built radius.
	TrazadoDeLaRed trazado_de_la_region(std::function<int64_t(const Municipio&)> RadioConstruido);

	// The station points of the line from R to P: the stop points pulled toward each other, then moved
	// Desplazamiento mm to the left of the direction from R to P.
	std::pair<PuntoPlano, PuntoPlano> estaciones_del_par(const Municipio& R, const Municipio& P, double Desplazamiento, const TrazadoDeLaRed& T);

	// The junction of a branch on its parent line of Longitud m: a third of the way, at most 3.5 km.
	double empalme_de_ramal(double Longitud);

	// The layout and axis of a new train line from A to B, kept in the network: a line that leaves the
	// town an older line of its class (opened no later) leaves, within 0.87 rad of its heading and on a
	// parent of 9 km or more, branches off it; any other gets a track of its own.
	void TrazarLineaFerroviaria(RedFerroviaria& Red, LineaDeTransporte& Linea, PuntoPlano A, PuntoPlano B, double Lado, double Minimo,
		bool Principal, int64_t TamanoA, int64_t TamanoB, const TrazadoDeLaRed& T);

	// The small towns and the player's place beside a line's axis, as (share, name): kept between 8 % and
	// 92 % of it (both excluded) and under 1.5 km from it; the list is kept ordered by share, then name.
	void AnadirParadaCandidata(std::vector<std::pair<double, std::string>>& Candidatas, const EjeFerroviario& Eje, double X, double Y,
		const std::string& Nombre);

	// The network around the place (x, y) mm; Carreteras serves the road links of the level crossings.
	RedFerroviaria construir_red_ferroviaria(double X, double Y, CacheDeCarreteras& Carreteras, const TrazadoDeLaRed& T);
}
