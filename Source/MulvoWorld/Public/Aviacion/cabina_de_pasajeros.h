#pragma once
// The passenger cabin of an airliner: the seat layout of each aircraft kind, the seats
// with their row, letter and place, and the interior mesh built when the player boards
// (floor, walls with the window openings, ceiling, light strip, bins, bulkheads, seats).
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct ModeloDeAvion;
	struct ColoresDeAvion;

	struct TramoDeCabina
	{
		uint8_t Preferente = 0;
		int32_t Filas = 0;
		std::string_view Letras; // each letter a seat, each space an aisle
		double Paso = 0;          // m, row to row
		double AnchoDeAsiento = 0;
		double AnchoDePasillo = 0;
	};

	struct DistribucionDeCabina
	{
		std::array<TramoDeCabina, 2> Tramos{};
		int32_t NumTramos = 1;
		double DistanciaALaPrimeraFila = 0; // m behind the cabin reference
		int32_t PrimeraFila = 1;
	};

	struct AsientoDeCabina
	{
		int32_t Fila = 1;
		char Letra = 'A';
		uint8_t Preferente = 0;
		double X = 0, Y = 0; // m: along the axis, forward positive; across from the centre line
		uint8_t Ventanilla = 0;
		uint8_t Pasillo = 0;

		bool operator==(const AsientoDeCabina&) const = default;
	};

	struct InteriorDeCabina
	{
		geo::MallaGeo Malla; // centimetres
		std::vector<AsientoDeCabina> Asientos;
		double Suelo = 0, Techo = 0;        // m
		double Delante = 0, Detras = 0;     // m, x of the front and back bulkheads
		int32_t HuecosDeVentanilla = 0;     // wall cells left open
		std::vector<geo::Vector3f> Lamparas; // cm: the cabin's lights, along the light strip
	};

	// The layout of an aircraft kind, matched by its exact text; any other kind gets two rows of
	// "A B" with a 5 cm aisle.
	DistribucionDeCabina distribucion_de_cabina(std::string_view ClaveDeAvion);
	// Rows front to back from X0 - the first row's distance, in each row the letters left to right.
	std::vector<AsientoDeCabina> asientos_de_cabina(const DistribucionDeCabina& D, double X0);
	// An axis-aligned box given in metres.
	void caja_de_cabina(InteriorDeCabina& I, double X0, double X1, double Y0, double Y1, double Z0, double Z1, const geo::ColorLineal& Color);
	// The type's colours with an airline's first two livery colours (sRGB 0 to 1) as stripe and fin,
	// so that the cabin's seats take the airline's second colour.
	ColoresDeAvion colores_de_cabina(std::string_view ClaveDeAvion, const std::array<double, 9>& Librea);
	// The cabin of the model for that kind; the seats and carpet take the third colour.
	InteriorDeCabina interior_de_cabina(const ModeloDeAvion& Modelo, std::string_view ClaveDeAvion, const ColoresDeAvion& Colores);
	// A seated passenger's eyes (m, the cabin's frame) and where he looks: the turn from straight ahead
	// along the cabin (degrees, positive towards +y) and the pitch (degrees, up positive).
	struct MiradaDelAsiento
	{
		double X = 0, Y = 0, Z = 0;
		double Giro = 0, Cabeceo = 0;
	};
	// The boarding view from a seat of that cabin: forward along the cabin over the backrest ahead, a
	// little towards the aisle so that the far wall's windows show beyond the bins. A seat with no row
	// ahead faces the bulkhead at arm's length: it looks forward past the bulkhead's edge across the
	// aisle, the bulkhead on one side, the seats, bins and windows across and behind on the other.
	MiradaDelAsiento mirada_del_asiento(const InteriorDeCabina& I, const AsientoDeCabina& A);
	// The passenger cabin built at boarding: the same interior.
	inline InteriorDeCabina cabina_de_pasajeros(const ModeloDeAvion& Modelo, std::string_view ClaveDeAvion, const ColoresDeAvion& Colores)
	{
		return interior_de_cabina(Modelo, ClaveDeAvion, Colores);
	}
}
