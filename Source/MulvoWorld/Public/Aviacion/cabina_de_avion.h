#pragma once
// The inside of a flyable cockpit, built in code when the player boards: the lining with
// its window openings, the nose skin, floor, panel and glareshield, screens or dials,
// seats and every control the aircraft actor turns on its pivots.
//
// Cockpit frame: metres in the aircraft model's frame, +x towards the nose, y across (the
// pilot on the left, negative y), +z up; every mesh position and pivot is written x 100
// (engine units).
#include "Geo/malla_geo.h"
#include "Texto/imagen_de_panel.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct FormaDeAvion;
	struct ModeloDeAvion;
	struct TipoDeAvion;
	struct ColoresDeAvion;
	struct PanelAnalogico;

	// A screen on the panel showing cell Indice of the glass-panel texture.
	struct PantallaDeCabina
	{
		uint8_t Indice = 0;
		float X = 0, Y = 0, Z = 0;
		float MedioAncho = 0, MedioAlto = 0;
	};

	// An analog dial: its square face shows the instrument's cell of the analog texture.
	struct EsferaDeCabina
	{
		uint8_t Codigo = 0;
		float X = 0, Y = 0, Z = 0;
		float Radio = 0; // half side of the face: 4 for dials, 3.2 for the compass
	};

	// A printed label character on a panel: its atlas cell comes from the panel's glyph table.
	struct ColocacionDeGlifo
	{
		char Caracter = 0;
		float X = 0, Y = 0, Z = 0; // cm
		float MedioLado = 0;       // cm
	};

	struct CabinaDeAvion
	{
		bool Construida = false; // false: the boarding is refused with Motivo
		std::string_view Motivo;
		bool PanelDePantallas = false; // the glass texture (1536 x 768) rather than the analog one (1024 x 512)
		std::vector<PantallaDeCabina> Pantallas;
		bool DosGases = false; // two thrust levers on a pedestal instead of one push-pull knob
		std::array<geo::Vector3f, 2> PosicionesDeGases{};
		geo::MallaGeo Malla;         // shell and fittings
		geo::MallaGeo MallaDelMorro; // the nose skin seen through the windscreen: outer faces only
		geo::MallaGeo MallaDelPanel; // textured faces of screens and dials
		std::vector<EsferaDeCabina> Esferas;
		bool Palanca = false; // sticks or sidesticks rather than yokes
		geo::MallaGeo MallaDeMando; // one stick or yoke about its pivot
		std::array<geo::Vector3f, 2> PosicionesDeMando{};
		float GiroDelCuerno = 8.0f; // yoke turn per unit of aileron
		geo::MallaGeo MallaDeGases;
		geo::Vector3f GasesEnReposo, GasesAFondo;
		geo::MallaGeo MallaDePedal;
		std::array<geo::Vector3f, 4> PosicionesDePedal{}; // pilot's left and right, then the second seat's
		bool ConHilo = false; // the glider's yaw string
		geo::MallaGeo MallaDeHilo;
		geo::Vector3f PosicionDeHilo;
		geo::Vector3f OjoPiloto, OjoSegundo, OjoTercero;
		double Suelo = 0, Techo = 0, XDelPanel = 0; // metres
		int32_t CuadrosDeVentana = 0; // lining quads left out as window openings
		std::vector<ColocacionDeGlifo> Glifos; // the panel's printed labels, drawn in MallaDelPanel
		// Printed labels beside the dials of an analog panel, over an atlas of their own (white
		// characters in 160-pixel cells); empty when the panel prints none.
		geo::MallaGeo MallaDeRotulos;
		ImagenRGBA AtlasDeRotulos;
	};

	// The cockpit of every type whose shape has the light-cockpit flag; refused ("sin panel")
	// for a panel with no rows.
	CabinaDeAvion cabina_ligera(const ModeloDeAvion& Modelo, const TipoDeAvion& Tipo, const PanelAnalogico& Panel,
	                            const ColoresDeAvion& Colores);
	// The two-pilot glass cockpit of the airliners and the business jet.
	CabinaDeAvion cabina_grande(const ModeloDeAvion& Modelo, const TipoDeAvion& Tipo, const ColoresDeAvion& Colores);
	// The builder the shape asks for, in the type's livery.
	CabinaDeAvion cabina_para_tipo(const TipoDeAvion& Tipo, const ModeloDeAvion& Modelo, const PanelAnalogico& Panel);

	// Half-width of the light cockpit's lining at height Z of the section at fraction T; 0
	// beyond the lining's half-height.
	double semiancho_de_forro(const FormaDeAvion& Forma, double T, double Z);

	// Where the screen and seat helpers write, and in what colours.
	struct ContextoDePantalla
	{
		CabinaDeAvion& Cabina;
		geo::ColorLineal Color;
	};
	struct ContextoDePantallaCuadrada
	{
		CabinaDeAvion& Cabina;
		double XDeCara = 0;
		geo::ColorLineal ColorDeCara;
		geo::ColorLineal ColorDeCaja;
	};
	struct ContextoDeAsiento
	{
		CabinaDeAvion& Cabina;
		bool Tandem = false;
		geo::ColorLineal Color;
	};

	// Screen quad of glass cell I facing the crew; Fraccion of the cell's height, from its top.
	void pantalla_rectangular(const ContextoDePantalla& C, uint8_t I, double X, double Y, double Z, double MedioAncho, double MedioAlto,
	                          double Fraccion);
	// Square screen with a backing box 12 mm wider just behind it.
	void pantalla_cuadrada(const ContextoDePantallaCuadrada& C, uint8_t I, double Y, double Z, double Medio);
	void asiento_de_piloto(const ContextoDePantalla& C, double X, double Y, double Ancho);
	void asiento_de_avioneta(const ContextoDeAsiento& C, double X, double Y, double Reclinado);
	// A cockpit seat at (X, Y) in the context's seat colour: the large cockpit's seat 0.46 m wide.
	void asiento_de_cabina(const ContextoDePantalla& C, double X, double Y);

	// The dials of an analog panel's rows on a panel face at XF (m), the top row 6.5 cm under ZT and
	// each next one 9.5 cm lower, 9.5 cm apart: from 9.5 cm left of YP, or centred on YP.
	void filas_de_esferas(CabinaDeAvion& C, const PanelAnalogico& Panel, double XF, double YP, double ZT, bool Centradas);
	// Every dial's face, showing its instrument's cell of the analog picture, and, but for the
	// compass, a bezel ring just in front of it.
	void caras_de_esferas(CabinaDeAvion& C, const PanelAnalogico& Panel, const geo::ColorLineal& Cara, const geo::ColorLineal& Bisel);
}

namespace mulvo::escena
{
	// Cockpit mesh pieces: inputs in metres, written in engine units; each face has its own
	// four vertices mapped over the whole texture, and the face's normal.
	void anadir_caja(geo::MallaGeo& M, double X0, double X1, double Y0, double Y1, double Z0, double Z1, const geo::ColorLineal& Color);
	// Bottom spans X0..X1 at Z0, top X0 - Cizalla..X1 - Cizalla at Z1: a seat back leaning aft.
	void anadir_caja_inclinada(geo::MallaGeo& M, double X0, double X1, double Y0, double Y1, double Z0, double Z1, double Cizalla,
	                           const geo::ColorLineal& Color);
	// Square-section bar without end caps.
	void anadir_barra(geo::MallaGeo& M, const geo::Vector3d& Desde, const geo::Vector3d& Hasta, double MedioAncho,
	                  const geo::ColorLineal& Color);
	// One quad, corners in engine units; P gets (UA, VB), Q (UB, VB), R (UB, VA), S (UA, VA).
	void anadir_cuadro(geo::MallaGeo& M, const geo::Vector3f& P, const geo::Vector3f& Q, const geo::Vector3f& R, const geo::Vector3f& S,
	                   const geo::ColorLineal& Color, const geo::Vector3f& Normal, geo::Vector2f A = {0, 0}, geo::Vector2f B = {1, 1});
	struct PuntoDeSeccion
	{
		double Y = 0, Z = 0; // across, up
	};
	// The point at angle Theta on the section curve |y/a|^2.4 + |z/b|^2.4 = 1.
	PuntoDeSeccion punto_de_superelipse(double Theta, double A, double B);
}
