#pragma once
// What stands along a railway line, by position: its signals, the departure
// indicators' lines of text, and which trackside beacons go with the signals.
// (Speed boards and the passing loops and crossover posts are worked out with
// the line's infrastructure.)
#include "Calendario/numeros_y_palabras.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena::ferrovia
{
	enum TipoDeSenal : uint8_t
	{
		SenalAvanzada = 0,
		SenalDeEntrada = 1,
		SenalDeSalida = 2,
		SenalDeBloqueo = 3,
	};

	// A signal of a line: where it stands (m along the line), the direction of travel it faces
	// (1 towards increasing positions) and its kind.
	struct SenalDeLinea
	{
		double posicion = 0.0;
		uint8_t sentido = 1;
		uint8_t tipo = SenalDeBloqueo;

		friend bool operator==(const SenalDeLinea&, const SenalDeLinea&) = default;
	};

	// A signal of the run a train is driven on, as the cab watches it.
	struct SenalDeMarcha : SenalDeLinea
	{
		SenalDeMarcha() = default;
		SenalDeMarcha(const SenalDeLinea& Senal) : SenalDeLinea(Senal) {}
	};

	// The signals of a line of length L with stations at those fractions, each B m long: each
	// direction in its order of travel, direction 1 first; none within 1 m of an end.
	std::vector<SenalDeLinea> senales_de_linea(double L, const std::vector<double>& Fracciones, double B);
	// The signals of a driven run of length L m with its stops at those fractions, B m long.
	std::vector<SenalDeMarcha> senales_de_la_marcha(double L, const std::vector<double>& Fracciones, double B);

	// A departure offered to a platform indicator.
	struct SalidaDelTablero
	{
		int32_t minutos = 0; // of the day
		std::string destino;
		std::string nota;
	};
	// The indicator's three lines (each linea_de_salidas of the departure): the next three departures from half a minute ago on, in time order.
	std::array<std::string, 3> lineas_del_teleindicador(std::vector<SalidaDelTablero> Salidas, double Ahora, const std::string& NotaPorDefecto);
	// One departure line, "HH:MM  destination  note".
	inline std::string linea_de_salida(int32_t Minutos, const std::string& Destino, const std::string& Nota)
	{
		return linea_de_salidas(Minutos, Destino, Nota);
	}
}
