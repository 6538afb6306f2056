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
		uint8_t Circular = 0;
		std::vector<double> Paradas; // intermediate stops, fractions 0..1 of the route, ascending
		std::vector<std::string> NombresDeParadas;
		uint8_t Construida = 1;  // built and in service with its track
		int32_t InicioDeObras = -1; // year of the start of works - 1996; -1 none
		int32_t Apertura = -1;      // opening year - 1996; -1 an old line with no recorded year
		std::string NombreDeOrigen, NombreDeDestino;
		std::vector<PuntoPlano> Trazado; // global mm, first stop first
		double LongitudKm = 0.0;
		uint8_t DelPueblo = 0; // the home village's own line, marked on the minimap

		int32_t MinutosDeViaje() const;
		// The calendar year the line opened; Estado 1 marks the high-speed lines.
		int32_t AnoDeApertura(uint8_t Estado) const;

		friend bool operator==(const LineaDeTransporte&, const LineaDeTransporte&) = default;
	};
}
