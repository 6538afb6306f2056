#pragma once
// The street-furniture kinds (0 lamp, 1 litter bin, 2 bench, 3 hydrant, 4 electrical cabinet,
// 5 works barrier, 6 barrel, 7 works box, 8 wheelbarrow, 9 bollard, 10 information panel,
// 11 railing, 12 manhole cover) with the height their real models are scaled to and their
// footprints, and where the furniture of one street goes, along and across its axis (mm).
#include "Geo/malla_geo.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// The kinds of street furniture, by the names their real models go by.
	enum class TipoDeMobiliario : uint8_t
	{
		Farola, Papelera, Banco, Hidrante, ArmarioElectrico, BarreraObra, Barril, CajaObra, Carretilla, Bolardo, PanelInformativo,
		Barandilla, TapaAlcantarilla
	};
	constexpr bool es_mobiliario(uint8_t Tipo, TipoDeMobiliario Clase) { return Tipo == static_cast<uint8_t>(Clase); }

	// Centimetres; 100 for another kind.
	float altura_de_mobiliario_urbano(uint8_t Tipo);
	// The clearance along the street and the depth across it, mm; 0 for another kind.
	std::pair<double, double> medidas_de_mobiliario(uint8_t Tipo);
	// The name its real model goes by ("Farola" ...); empty for another kind.
	std::string_view nombre_de_mobiliario(uint8_t Tipo);

	// One item of a finished street: its side of the street and its distance from the axis.
	struct MuebleDeCalle
	{
		uint8_t Tipo = 0;
		double Distancia = 0;      // along the axis from its start
		double Lado = 1;           // +1 or -1
		double Desplazamiento = 0; // from the axis, positive
		double Giro = 0;           // degrees added to the heading
		friend bool operator==(const MuebleDeCalle&, const MuebleDeCalle&) = default;
	};

	// One item of a street under works, around its works front.
	struct MuebleDeObra
	{
		uint8_t Tipo = 0;
		double Distancia = 0;      // negative before the front
		double Desplazamiento = 0; // signed: the side
		double Giro = 0;
	};

	// A stretch along the axis where nothing may stand (crossings), or one left free.
	struct TramoOcupado
	{
		double Desde = 0, Hasta = 0;
	};
	struct TramoLibre
	{
		double Desde = 0, Hasta = 0;
		friend bool operator==(const TramoLibre&, const TramoLibre&) = default;
	};

	// The lamps every 25 m on alternate sides, then the bins, benches, hydrant, cabinet and
	// bollards that fit the sidewalk and the stretches left.
	std::vector<MuebleDeCalle> mobiliario_de_calle(double Largo, int64_t SemiAncho, int64_t Acera, const std::vector<TramoOcupado>& Ocupados);
	// Appends the candidate at the first of four places 2 m apart (towards the middle of the
	// street) that keeps 6 m from the ends, its clearances from the items on its side and out
	// of the occupied stretches; drops it when none does.
	void intentar_colocar_mueble(std::vector<MuebleDeCalle>& Lista, MuebleDeCalle Candidato, double Largo, const std::vector<TramoOcupado>& Ocupados);
	// The barriers, barrels, box and wheelbarrow around a works front.
	std::vector<MuebleDeObra> mobiliario_de_obra(int64_t SemiAncho, int64_t Acera);
	// The stretches of at least 2 m left between the occupied ones and 9 m from each end.
	std::vector<TramoLibre> tramos_libres(double Largo, std::vector<TramoOcupado> Ocupados);

	// A spot beside a street for a manhole cover (Tapa 1, on the manhole line in the left half of
	// the roadway) or a gully grate (Tapa 0, at the kerbs by turns).
	struct PuestoDeTramo
	{
		double Largo = 0; // along, mm
		double Traves = 0; // across, mm, positive to the right of the direction
		uint8_t Tapa = 0;
		friend bool operator==(const PuestoDeTramo&, const PuestoDeTramo&) = default;
	};
	// Manholes every 40 m from 10 m and gullies every 25 m from 7 m, keeping 7 m from the end.
	void puestos_junto_al_tramo(std::vector<PuestoDeTramo>& Salida, double L, int64_t A, int64_t C);

	// Where a boulevard of length L (mm) has its signal-controlled zebra in mid-block: one stretch
	// per 25 m rounded, the middle one (the lower when odd); below 0 for a boulevard under 80 m.
	double cruce_en_medio_de_bulevar(double L);
	// The railing's stations along a free stretch of the median: every max(1000, 2.5 %) from its
	// start, the last clamped to its end.
	std::vector<double> pasos_de_barandilla(const TramoLibre& Tramo);
	// The median trees of a boulevard of length L (mm), in cm along: 20 m, then every 12 m while
	// 6 m short of the end.
	std::vector<double> arboles_de_mediana(double L);

	// The procedural bench (along y, facing +x), for when no real one exists.
	const geo::MallaGeo& malla_de_banco();
}
