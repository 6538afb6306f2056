#pragma once
// The railway network of the region around a place: the train lines between
// the towns within 40 km (with the planned high-speed line of a pair), routed,
// branched off each other, profiled and given their infrastructure.
#include "Ferrocarril/disposicion_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Ferrocarril/linea_de_transporte.h"
#include "Terreno/municipio.h"
#include "Terreno/carreteras.h"

#include <cstdint>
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

	// The stop point of a town toward (x, y): from its centre, its extent plus 30 m, no farther than the point.
	PuntoPlano parada_del_municipio(const Municipio& M, double X, double Y);

	// The station points of the line from R to P: the stop points pulled toward each other, then moved
	// Desplazamiento mm to the left of the direction from R to P.
	std::pair<PuntoPlano, PuntoPlano> estaciones_del_par(const Municipio& R, const Municipio& P, double Desplazamiento);

	// The network around the place (x, y) mm; Carreteras serves the road links of the level crossings.
	RedFerroviaria construir_red_ferroviaria(double X, double Y, CacheDeCarreteras& Carreteras);
}
