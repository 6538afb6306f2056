#pragma once
// Town streets: the type of each street piece, where the roads that cross the
// town cut it, and its paving.
//
// Town-mesh units (centimetres) in the town's frame. Grid line n lies at
// n x 10,000; block k along a street spans [k x 10,000, k x 10,000 + 10,000).
// Orientation 0 runs along x at y = line x 10,000, orientation 1 along y at
// x = line x 10,000. "Across" is the signed offset from the axis towards
// higher y (orientation 0) or higher x (orientation 1).
#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	// One street segment of a built town, mm relative to the origin.
	struct TramoDeCalle
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
		double Z0 = 0.0, Z1 = 0.0; // ground at each end
		double Ancho = 0.0;

		friend bool operator==(const TramoDeCalle&, const TramoDeCalle&) = default;
	};

	struct Municipio;
	namespace geo { struct MallaGeo; }

	// Ground height in town-mesh units at a point of the town frame.
	using MuestreoDelSuelo = std::function<float(float, float)>;

	// What the street registry reads of a built town mesh, engine units from the town's reference point.
	struct CalleDeMalla
	{
		float X = 0.f, Y = 0.f;   // centre
		float Dx = 0.f, Dy = 0.f; // direction
		float MedioLargo = 0.f;
		float Ancho = 0.f;        // the carriageway's half width
	};
	struct TramoDeMalla
	{
		float X0 = 0.f, Y0 = 0.f, X1 = 0.f, Y1 = 0.f;
		float Ancho = 0.f;        // the carriageway's half width
	};

	// A stretch where the street gives way to a crossing road: no asphalt and no dressing in it.
	struct CorteDeCalle
	{
		float Desde = 0, Hasta = 0;  // along
		uint8_t Cruce = 0;           // the road meets the street at grade here
	};

	// Where a block street meets a crossing road at grade.
	struct CruceConVia
	{
		float X = 0, Y = 0;              // the crossing point
		float DirX = 0, DirY = 0;        // the street's unit direction
		float MedioLargo = 0;            // half the cut
		float MedioAnchoDeCalle = 0;     // the street's carriageway half-width
	};

	// A road of the network crossing the town, as a segment in the town frame.
	struct ViaQueCruza
	{
		float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
		float MedioAncho = 0;
		uint8_t Cruce = 0;               // meets the town streets at grade
	};

	// One parked-car slot; heading in degrees, 0 facing +x and 90 facing +y.
	struct CocheAparcado
	{
		float X = 0, Y = 0;
		float Rumbo = 0;
		uint8_t Variante = 0;            // 0-7
	};

	// One street piece: the stretch of one grid line along one side of a built block.
	struct CalleDeManzana
	{
		int64_t Linea = 0;
		uint8_t Orientacion = 0;
		int64_t Manzana = 0;
		uint8_t PavimentarNegativa = 0;  // asphalt from -hw to 0 across
		uint8_t PavimentarPositiva = 0;  // asphalt from 0 to +hw across
		uint8_t Cerca = 0;               // full dressing when set, reduced when clear
		std::vector<CorteDeCalle> Cortes;
		uint8_t AparcamientoRegulado = 0; // parking marks blue instead of white
		uint64_t SemillaDeAparcamiento = 0;
		int32_t Dia = 0;
	};

	// Street pieces of each type (0-7), then paint marks (8) and street trees (9).
	using CuentasDeCalles = int32_t[10];

	// The street type 0-7 of piece (line, orientation, block): 0 pedestrian, 1 centre line,
	// 2 one-way, 3 two lanes each way, 4 and 5 avenues, 6 boulevard with tram, 7 ring avenue.
	uint8_t tipo_de_casa_en_calle(const Municipio& M, int64_t Linea, uint8_t Orientacion, int64_t Manzana);

	// The cuts of a piece by the crossing roads; junction marks go to the list when one is given.
	void cortes_de_calle(std::vector<CorteDeCalle>& Cortes, const Municipio& M, int64_t Linea, uint8_t Orientacion, int64_t Manzana,
	                     const std::vector<ViaQueCruza>& Vias, std::vector<CruceConVia>* Cruces);

	// Lays the piece's asphalt and dresses it by its type; asphalt goes to the paint mesh
	// when no asphalt mesh is given, and parked-car slots only to a given list.
	void pavimentar_calle(const Municipio& M, const CalleDeManzana& Calle, const MuestreoDelSuelo& Suelo, geo::MallaGeo& Pintura,
	                      geo::MallaGeo& Solidos, CuentasDeCalles& Cuentas, geo::MallaGeo* Asfalto, std::vector<CocheAparcado>* Coches);
}
