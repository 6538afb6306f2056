#pragma once
// The road lines of the district around the village stop: the village coach to the
// nearest town, the coaches between towns a road joins, and the urban bus loops;
// with the small rules of running them and riding them (speeds, reach, arrival time).
#include "Ferrocarril/linea_de_transporte.h"
#include "Terreno/municipio.h"
#include "Terreno/carreteras.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// The village stop in global mm with its forward and right unit vectors.
	struct ParadaDeLaComarca
	{
		PuntoPlano Punto;
		PuntoPlano Frente{1.0, 0.0};
		PuntoPlano Derecha{0.0, 1.0};
	};

	// Lines in the order built, each with the keys of its two end towns (0: the village).
	struct LineasDeLaComarca
	{
		std::vector<LineaDeTransporte> Lineas;
		std::vector<std::pair<uint64_t, uint64_t>> Extremos;
	};

	// The built radius of a town as it stands today, mm.
	using RadioDeMunicipio = std::function<int64_t(const Municipio&)>;

	// The length of a polyline in km.
	double longitud_en_km(const std::vector<PuntoPlano>& Trazado);

	// The village coach to the town Cercano, when it lies under 15 km from the stop; Carreteras are
	// the regional links of the stop's block (a link ending at the town's centre takes the route along it).
	// Each town's stop stands 30 m beyond its built-up edge.
	std::optional<LineaDeTransporte> linea_del_pueblo(const ParadaDeLaComarca& Parada, const std::string& Lugar, const Municipio& Cercano,
		const std::vector<TramoDeCarretera>& Carreteras, const RadioDeMunicipio& Radio);

	// A coach from every town to every listed town at the other end of a link leaving its centre.
	void lineas_entre_municipios(LineasDeLaComarca& Salida, const std::vector<Municipio>& Municipios,
		const std::function<std::vector<TramoDeCarretera>(int64_t ZonaX, int64_t ZonaY)>& CarreterasDelNodo, const RadioDeMunicipio& Radio);

	// A circular urban bus around every town ranking above 1.
	void lineas_urbanas(LineasDeLaComarca& Salida, const std::vector<Municipio>& Municipios);

	// The mean speed along a line's whole trip, cm/s.
	double velocidad_media_de_linea(const LineaDeTransporte& Linea);
	// The top speed of a train by the line's state: high speed, slow line, any other; m/s.
	double limite_de_velocidad_de_linea(uint8_t Estado);

	// A vehicle is shown within 6 km of the player (or when ridden); squared mm.
	constexpr double AlcanceDeLosVehiculos = 3.6e13;
	// The player boards a stopped vehicle from under 60 m (train) or 20 m (coach or bus); squared mm.
	bool al_alcance_para_subir(uint8_t Tipo, double Dx, double Dy);

	// "hh:mm" of the arrival of a departure at minute Salida after that many minutes, past midnight wrapped.
	std::string hora_de_llegada(int32_t Salida, int32_t Minutos);

	// The first departure at or after Minuto - 0.5 in the list.
	std::optional<int32_t> proxima_salida(const std::vector<int32_t>& Salidas, double Minuto);
}

namespace mulvo::escena
{
	// A line's label on the map sheet: "Tren ", "Urbano " or "Linea " with its terminals (a loop names one).
	std::string rotulo_de_linea(const LineaDeTransporte& Linea);
	// How often it runs: trains and coaches by their services a day, urban buses every 990 / n minutes.
	std::string frecuencia_de_linea(const LineaDeTransporte& Linea);
}
