#pragma once
// The road axis: one straight segment between two points in millimetres, the
// unit in which the whole road network is handed around. Axes are plain values
// held in a std::vector; other records name an axis by its index there.
#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// One crossing of a river or a lake by the straight axis.
	struct PuenteDeEje
	{
		double X = 0.0; // crossing point, mm, the axis's frame
		double Y = 0.0;
		double Z = 0.0; // water level, same height frame as the axis ends
		double Longitud = 0.0; // bridge length, at most 600,000
		double Sobreelevacion = 0.0; // how far water plus clearance lies above the grade line
		uint64_t Semilla = 0; // seed of the river or lake
		bool EsLago = false;
		std::string Nombre;

		friend bool operator==(const PuenteDeEje&, const PuenteDeEje&) = default;
	};

	// A crossing as a carriageway piece carries it: the raise profile and the water signs
	// take the bridge's length as the reach of the water along the road and the raise over
	// the grade line as the weight of the ramps.
	struct CruceDeAgua : PuenteDeEje
	{
		CruceDeAgua() = default;
		CruceDeAgua(const PuenteDeEje& Puente) : PuenteDeEje(Puente) {}

		double Radio() const { return Longitud; }
		double Peso() const { return Sobreelevacion; }
	};

	struct EjeVia
	{
		int64_t X0 = 0; // first end, mm, relative to the producer's origin
		int64_t Y0 = 0;
		int64_t X1 = 0; // second end
		int64_t Y1 = 0;
		int64_t SemiAncho = 0; // axis to the outer edge of the paved surface
		int64_t Z0 = 0; // end heights, mm, relative to the origin's height
		int64_t Z1 = 0;
		// 0 "autopista", 1 "nacional", 2 "comarcal", 3 "urbana", 4 "pista",
		// 6 ramp, 7 railway stub, 8 auxiliary axis beside a road.
		int64_t Clase = 0;
		bool GranCiudad = false; // dual-carriageway "nacional"
		uint64_t Clave = 0; // seeds everything drawn per axis
		uint8_t Variante = 0; // cross-section variant 0 to 6
		std::vector<PuenteDeEje> Puentes;
		int32_t Provincia = -1; // 0 to 39, -1 when not set
		bool Peaje = false; // ramp of a toll motorway
		uint64_t IdDeCarretera = 0; // numbered road, 0 for none
		int64_t PkInicial = 0; // kilometre points of the ends, metres
		int64_t PkFinal = 0;
		bool RamalDeArea = false; // ramp into or out of a service area

		// Kilometre point in metres at fraction F of the axis.
		double PuntoKilometrico(double F) const;

		friend bool operator==(const EjeVia&, const EjeVia&) = default;
	};

	// A road segment of the village as the game mode keeps them for the cells about the start place:
	// its ends, half width and kind are the axis's own. Auxiliary axes (kind 8) never stand in the way.
	struct TramoDeVia : EjeVia
	{
		TramoDeVia() = default;
		TramoDeVia(const EjeVia& Eje) : EjeVia(Eje) {}

		bool Obstaculo() const { return Clase != 8; }
	};

	// Planar distance between the two ends, mm.
	double longitud_del_eje(const EjeVia& Eje);
}
