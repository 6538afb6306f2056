#pragma once
// A public-transport line of the region (train, urban bus or coach) and the
// operating parameters of each line kind.
#include "RedVial/punto_plano.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct ParametrosDeLinea
	{
		int32_t Plazas = 55;
		double CostePorKm = 230.0;
		double PrecioPorKm = 9.0;
		int32_t PrecioMinimo = 100;
		double VelocidadKmh = 55.0;
		int32_t ServiciosMaximos = 24;
	};

	// 1 train, 2 urban bus, any other kind a coach.
	ParametrosDeLinea parametros_de_linea(uint8_t Tipo);

	struct LineaDeTransporte
	{
		uint64_t Id = 0;
		uint8_t Tipo = 0;       // 1 train, 2 urban bus, other coach
		uint8_t urbana = 0;     // a regular-interval line: one list of departures, evenly spread
		std::vector<double> Paradas; // intermediate stops, fractions 0..1 of the route, ascending
		std::vector<std::string> NombresDeParadas;
		uint8_t tren_abierto = 1;    // a train line's railway is open (built and in service with its track)
		int32_t anos_con_demanda = 0; // consecutive years with demand enough for a railway
		int32_t InicioDeObras = -1; // year of the start of works - 1996; -1 none
		int32_t Apertura = -1;      // opening year - 1996; -1 an old line with no recorded year
		std::string NombreDeOrigen, NombreDeDestino;
		std::vector<PuntoPlano> Trazado; // global mm, first stop first
		double LongitudKm = 0.0;
		uint8_t servicio_garantizado = 0; // always at least one service, never closes; a commuter pair of trips
		uint8_t en_servicio = 0;
		int32_t servicios = 0; // a day
		int32_t anos_viable = 0, anos_no_viable = 0;
		int32_t ano_de_inicio = -1; // year index the service started, -1 none
		double viajeros = 0.0;      // a day
		double ingresos = 0.0;      // pts a day
		double costes = 0.0;        // pts a day
		uint8_t DelPueblo = 0; // the home village's own line, marked on the minimap

		const std::vector<std::string>& nombres_de_paradas() const { return NombresDeParadas; }
		int32_t ano_de_obras() const { return InicioDeObras; }
		int32_t ano_de_apertura() const { return Apertura; }
		double longitud_km() const { return LongitudKm; }

		int32_t MinutosDeViaje() const;
		// The calendar year the line opened; Estado 1 marks the high-speed lines.
		int32_t AnoDeApertura(uint8_t Estado) const;

		// The yearly re-planning from the populations of its two ends, the year index since the
		// start of the game, the game seed and the subsidised share of costs (-1: the region's own).
		void Actualizar(double PoblacionA, double PoblacionB, int32_t Ano, uint64_t Semilla, double Subvencion);

		friend bool operator==(const LineaDeTransporte&, const LineaDeTransporte&) = default;
	};

	// The line's fare in pts.
	int32_t precio_del_billete(const LineaDeTransporte& Linea);

	// The region-wide share of private transport after that many years: 0.38, growing, at most 0.65.
	double cuota_por_anos(uint64_t Semilla, int32_t Anos);


	// The fare in pesetas: the price per km rounded to 5 pesetas, at least the minimum fare.
	int32_t precio_del_billete(uint8_t TipoDeLinea, double Kilometros);
}
