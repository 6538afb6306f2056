#pragma once
// Layout on a sloped ground plane, for service areas and aerodromes: a flat but
// tilted platform with an origin, a bearing and a gradient; the quads lying on it
// and the level boxes standing on it (cuadro_en_aerodromo, caja_en_aerodromo),
// the runway digits and the footprints of aerodrome buildings.
#include "Terreno/marco_local.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct PlanoDelSuelo
	{
		double X0 = 0.0, Y0 = 0.0; // origin, global mm
		double Rumbo = 0.0;        // bearing in degrees, from +y towards +x
		double Pendiente = 0.0;    // rise per unit of run along the bearing
	};

	// What the primitives need: the plane, the height of the world origin and the layout's
	// base height (mm). Mesh positions are engine cm from the plane's origin.
	struct ContextoDePlano
	{
		PlanoDelSuelo Plano;
		double Z0 = 0.0;
		double Base = 0.0;

		// The plane's height at a global point, engine cm above the world origin.
		double AlturaEn(double X, double Y) const;
	};

	// A painted marking: four corners in global mm and its paint (0 the plain marking).
	struct CuadroPintado
	{
		Punto2 Esquinas[4];
		uint8_t Clase = 0;
	};

	struct EdificioDeAerodromo
	{
		uint8_t Tipo = 0;
		double X = 0.0, Y = 0.0; // centre, global mm
		double Largo = 0.0;      // m, along the frame's U
		double Ancho = 0.0;      // m, along V
		double Alto = 0.0;       // m
		double Rumbo = 0.0;      // the plane's bearing, degrees
	};

	// What the aerodrome builder carries while it lists its buildings.
	struct ContextoDeAerodromo
	{
		MarcoLocal Marco;
		std::vector<EdificioDeAerodromo>* Edificios = nullptr;
		double Escala = 1.0;     // of the buildings' heights
		PlanoDelSuelo Plano;
	};

	// A runway digit as up to seven 0.75 m bars of a seven-segment figure 9 m tall along U
	// from U and 3 m wide across V around V, in segment order. A value outside 0..9 paints nothing.
	void cifra_de_pista(const MarcoLocal& Marco, std::vector<CuadroPintado>& Cuadros, int32_t Cifra, double U, double V);
	// A building whose front edge runs along U at V, centred on (U, V + Ancho / 2); its height
	// scaled by the context's factor held within 0.05 to 1.
	void anadir_edificio_de_aerodromo(const ContextoDeAerodromo& Contexto, uint8_t Tipo, double U, double V, double Largo, double Ancho, double Alto);
}

namespace mulvo::escena::geo
{
	struct MallaGeo;
	struct ColorLineal;
}

namespace mulvo::escena::aviacion
{
	// On the plane of the context, points in global mm, Elevacion in cm above the plane. A quad
	// lying on the plane, facing up, its UVs metres from the plane's origin.
	void cuadro_en_aerodromo(geo::MallaGeo& Malla, const ContextoDePlano& Contexto, const Punto2& A, const Punto2& B, const Punto2& C,
	                         const Punto2& D, float Elevacion, const geo::ColorLineal& Color);
	// A level box standing on the plane at (X, Y): SizeA metres along the heading (degrees from
	// +y towards +x), SizeB across it, Alto metres tall from the plane's height at its centre
	// raised by Elevacion cm; four sides and a top, no bottom.
	void caja_en_aerodromo(geo::MallaGeo& Malla, const ContextoDePlano& Contexto, double X, double Y, double SizeA, double SizeB, double Alto,
	                       double Rumbo, const geo::ColorLineal& Color, float Elevacion);
}
