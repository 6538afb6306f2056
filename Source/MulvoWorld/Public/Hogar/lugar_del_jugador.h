#pragma once
// Where the player is, as the HUD shows it: the situation (street, countryside, interior, car,
// seat view, line, taxi) worked out from the place readings and held steady against brief changes,
// the distance to the nearest road, and the place text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// 0 calle, 1 monte, 2 interior, 3 coche, 4 volante, 5 linea, 6 taxi.
	enum SituacionDelLugar : uint8_t { SitCalle, SitMonte, SitInterior, SitCoche, SitVolante, SitLinea, SitTaxi };

	struct LecturaDelLugar
	{
		bool bTaxi = false, bLinea = false, bConduciendo = false, bVistaAlVolante = false;
		bool bEnLugarConNombre = false;
		double DistanciaACamino = 0; // m
		bool bEnEspacioNatural = false;
	};
	inline constexpr double DistanciaDeMonte = 80.0, DistanciaDeCalle = 40.0; // m
	inline constexpr double EsperaDeSituacion = 2.0, EsperaAlSalir = 0.4;     // s

	// The situation the readings call for, given the current one (between 40 and 80 m from a road the
	// street or the countryside stays as it is).
	uint8_t situacion_del_lugar(const LecturaDelLugar& L, uint8_t Actual);

	struct SituacionEstable
	{
		uint8_t Situacion = 0, SituacionAnterior = 0, SituacionCandidata = 0;
		double DesdeLaCandidata = 0; // s of running time
		double Cambio = -1e12;
		bool bEmpezada = false;
	};
	// Takes the situation worked out at time Ahora; true when the held situation changed. A vehicle or a
	// line on either side and entering the interior change at once, leaving the interior after 0.4 s,
	// anything else after 2 s as the candidate.
	bool sostener_situacion(SituacionEstable& S, uint8_t Calculada, double Ahora);

	// A road piece, global mm, of a kind.
	struct TramoDelLugar
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		uint8_t Clase = 0;
	};
	// Metres from the point to the nearest piece of a kind that counts (kind 4 does not); 0 with none.
	double distancia_a_camino(const std::vector<TramoDelLugar>& Tramos, double X, double Y);

	// "sala de venta  ·  tienda de ultramarinos": the building kind's name after the room's, when in one.
	std::string texto_de_edificio(uint8_t Tipo, std::string_view Sala);

	// A situation word of mulvo.Contexto among the arguments ("taxi" first, then "linea" ... "calle"),
	// else the first argument as a number, else -1; outside 0-6, -1.
	int32_t situacion_de_palabras(const std::vector<std::string>& Palabras);
}
