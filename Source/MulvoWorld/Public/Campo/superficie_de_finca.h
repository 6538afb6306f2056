#pragma once
// The surface of a farm plot as one body: the soil in the colour of its look
// with the marks of the last labour, the growing crop, windrows and bales, and
// the trees or vines of an orchard. While a labour runs the worked part shows
// the state after it and the rest the state before.
//
// Plot frame in engine centimetres: the parcel's corner at the origin, x along
// the plot's length (the passes), y across it, z the ground grid's height.
// Parts: 0 soil, 1 crop, 2 windrows and bales, 3 trees and vines.
#include "Campo/labores.h"
#include "Geo/malla_geo.h"
#include "Modelos/cuerpos.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct FichaDeCultivo;

	// The random source of one surface build, shared by its rectangles in build order.
	struct GeneradorDeSuperficie
	{
		std::uint64_t Estado = 0;
		// From the shown state's seed.
		static GeneradorDeSuperficie De(const CultivoDeFinca& Estado) { return {Estado.Semilla ^ 0xF1CAu}; }
		// One draw in [0, 1).
		float Sacar();
	};

	// How a field crop looks.
	struct PorteDeCultivo
	{
		float Altura = 0; // cm full-grown
		geo::ColorLineal Joven, Maduro, Flor;
		std::uint8_t ConFlor = 0;
		float Surco = 0; // cm between rows of a row crop; 0 when sown broadcast
	};
	PorteDeCultivo porte_de_cultivo(std::string_view Clave);

	// How an orchard plant looks on a day of the year.
	struct PorteDeArbol
	{
		float Marco = 0;  // cm of the square planting lattice
		float Altura = 0; // cm
		float RadioDeCopa = 0; // cm, 0 for no crown
		geo::ColorLineal Copa, Tronco;
	};
	PorteDeArbol porte_de_arbol(std::string_view Clave, std::int32_t DiaDelAno);
	// The distance (cm of the camera from the box of a plot's plants) from which an orchard of that
	// plant shows their far form: 50 heights, where a plant of the tallest kind is under 15 pixels tall
	// in a 1280-pixel-wide view of 90 degrees and the corners that form leaves out about 2 or less.
	float distancia_de_arboles_lejanos(std::string_view Clave);
	// The plants of a plot get a far form from this many triangles on: a part this size is drawn on
	// its own, while a smaller one joins its cell's batch, which a part with a far form would leave.
	inline constexpr std::size_t TriangulosDeArboledaConFormaLejana = 2048;

	// A description with the four empty parts of a surface.
	DescripcionDeCuerpo descripcion_de_superficie();
	// The whole plot (Largo cm along x, Ancho cm along y) in one state.
	DescripcionDeCuerpo superficie_entera(const CultivoDeFinca& Estado, float Largo, float Ancho, const RejillaDeFinca& R, std::int32_t Dia, bool Cerca);
	// The surface of a plot whose labour runs by the clock, at that fraction of the labour done:
	// Mostrado after the work, the plot's state of yesterday before it.
	DescripcionDeCuerpo superficie_de_finca(const FincaDeLabor& F, const CultivoDeFinca& Mostrado, std::int32_t Dia, double Avance);

	// The share of a live labour's grid that is worked: 1 once finished or with no cell inside.
	double parte_hecha(const MaquinaDeLabor& M);
	// Whether a live surface last drawn at share A (world second Hora) is drawn again at share B and
	// second T: a visible change, at most every 0.75 s, a small one within 4 s, the last at once.
	bool redibujar_en_vivo(double A, double B, double Mostrado, double T, double Hora);
	// A live labour's surface at share B: the worked cells in today's state, the others in yesterday's.
	DescripcionDeCuerpo superficie_de_labor_en_vivo(const FincaDeLabor& F, const RejillaDeLabor& R, double B, std::int32_t Dia);
}

namespace mulvo::escena::geo
{
	// One rectangle of a plot (cm) in one state, into the four parts; nothing when it has no area.
	void rectangulo_de_finca(DescripcionDeCuerpo& D, const CultivoDeFinca& Estado, const RejillaDeFinca& R, std::int32_t Dia, bool Cerca,
	                         GeneradorDeSuperficie& G, float X0, float Y0, float X1, float Y1);
	// A surface H above the ground over the rectangle, nodes about S apart, its colour patched.
	void suelo_de_finca(MallaGeo& M, const RejillaDeFinca& R, float X0, float Y0, float X1, float Y1, float H, const ColorLineal& Color, float S);
	// The station step for Filas ridges from X0 to X1 nominally Paso apart, lengthened so that one
	// layer of a rectangle stays within about 150,000 vertices (a large near plot would need millions).
	float paso_de_filas(float Paso, float X0, float X1, std::int64_t Filas);
	// A ridge of triangular section along x at Y, stations about Paso apart; where the ground runs straight
	// under it (within ToleranciaDeTramosSobreElSuelo) the stations in between are left out.
	void caballon(MallaGeo& M, const RejillaDeFinca& R, float Y, float X0, float X1, float Ancho, float Alto, const ColorLineal& Color, float Paso);
	// The marks of the last labour: furrows, stubble rows, harrow and drill lines (near plots).
	void surcos_de_finca(MallaGeo& M, const CultivoDeFinca& Estado, const RejillaDeFinca& R, GeneradorDeSuperficie& G, float X0, float Y0, float X1,
	                     float Y1);
	// Straw windrows (near plots) and bales (any plot).
	void hileras_y_pacas(MallaGeo& M, const CultivoDeFinca& Estado, const RejillaDeFinca& R, bool Cerca, GeneradorDeSuperficie& G, float X0, float Y0,
	                     float X1, float Y1);
	// The crop of a field or meadow: rows, or a canopy with tramlines and skirts.
	void plantas_de_finca(MallaGeo& M, const RejillaDeFinca& R, bool Cerca, float X0, float Y0, float X1, float Y1, const Cultivo& C,
	                      const FichaDeCultivo& Ficha, float S);
	// A vertical skirt H high along the edge from A to B, facing Fuera.
	void borde_de_cultivo(MallaGeo& M, const RejillaDeFinca& R, Vector2f A, Vector2f B, float H, const ColorLineal& Abajo, const ColorLineal& Arriba,
	                      const Vector3f& Fuera);
	// The trees or vines of an orchard on that calendar day; with Lejana, each of them in its far form
	// there too (fewer sides, the same corners, bunches and nets).
	void arboles_de_finca(MallaGeo& M, const RejillaDeFinca& R, bool Cerca, GeneradorDeSuperficie& G, float X0, float Y0, float X1, float Y1,
	                      const CultivoDeFinca& Estado, const FichaDeCultivo& Ficha, std::int32_t Dia, MallaGeo* Lejana = nullptr);
}
