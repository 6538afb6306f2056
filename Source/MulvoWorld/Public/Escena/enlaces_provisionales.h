#pragma once
// Records and operations of the ground, the scene model, the vegetation and the
// street dressing that the game mode calls before their own code is in. Each
// keeps the shape its callers rely on and does the least that keeps the world
// running: natural ground from the sample lattice without roads or waters, no
// plants, no dressing, no towns in the road loading, no power lines.
#include "Municipios/celdas_deseadas.h"
#include "RedVial/carreteras.h"
#include "RedVial/coordenada_global.h"
#include "RedVial/eje_via.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct PiezaDeCalzada;
	struct EstadoDelCielo;

	// One ground sample: position and height in mm from the origin, the road's
	// effect (0 natural, 1 roadway, 2 cutting, 3 embankment, 4 bridge, 5 tunnel) and the climate zone.
	struct MuestraDeTerreno
	{
		int32_t X = 0, Y = 0, Z = 0;
		uint8_t Terreno = 0;
		uint8_t Bioma = 0;

		friend bool operator==(const MuestraDeTerreno&, const MuestraDeTerreno&) = default;
	};

	// The ground mesh of one cell; Subdivision is above 1 for the fine mesh.
	struct MallaCelda
	{
		int64_t CeldaX = 0, CeldaY = 0;
		uint8_t Nivel = 0;
		std::vector<MuestraDeTerreno> Vertices;
		std::vector<int32_t> Indices;
		int32_t Subdivision = 1;
	};

	struct PuntoConRumbo
	{
		int64_t X = 0, Y = 0, Z = 0; // mm, Z the ground plus 1.5 m
		int64_t RumboX = 0, RumboY = 0;
		bool Valido = false;
	};

	// The start area: the origin fixed for the run, the start point and the landmark points.
	struct ModeloDeEscena
	{
		int64_t CeldaX = 0, CeldaY = 0;
		bool Bandera = false;
		int64_t Dato = 0;
		GlobalCoord Origen;
		PuntoConRumbo Inicio, Via, Asiento, Mirador;

		ModeloDeEscena() = default;
		ModeloDeEscena(int64_t CeldaX, int64_t CeldaY, bool Bandera, int64_t Dato);
	};

	// A named town circle handed to a cell's road loading; mm from the origin.
	struct ZonaUrbana
	{
		double X = 0.0, Y = 0.0, Radio = 0.0;
		std::string Nombre;
	};

	// A clearing disc of the vegetation {x, y, radius} in mm.
	struct Claro
	{
		int64_t X = 0, Y = 0, Radio = 0;
		friend bool operator==(const Claro&, const Claro&) = default;
	};

	struct PlantaColocada
	{
		int64_t X = 0, Y = 0, Z = 0;
		uint8_t Tipo = 0;
	};

	struct LineaDeAltaTension
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0; // global mm
		uint8_t Tipo = 0;
	};

	// The pylons and wires of the power lines shown in one cell.
	struct AltaTensionEnCelda
	{
		std::vector<LineaDeAltaTension> Lineas;
	};

	// The settlement record of a 32 km block, as far as the cells read it.
	struct RegistroDeSitio
	{
		std::vector<LineaDeAltaTension> Lineas;
	};

	// The road network as the roadside dressing takes it, and the dressing of a cell.
	struct RedParaEquipar
	{
		std::vector<EjeVia> Ejes;
	};
	struct EquipamientoDeCelda
	{
		bool Vacio = true;
	};

	// The look of a ground surface: material index, colour, roughness, a second value and the cover.
	struct AspectoDeSuperficie
	{
		uint8_t Material = 0;
		float R = 0.f, G = 0.f, B = 0.f;
		float Rugosidad = 0.f;
		float Segundo = 0.f;
		float Cubierta = 0.f;
	};

	// The coarse ground of a cell: (16 / step + 1)^2 samples, step 1, 2, 4, 8 for levels 0 to 3.
	void muestras_de_celda(MallaCelda& Salida, int64_t CeldaX, int64_t CeldaY, const GlobalCoord& Origen, uint8_t Nivel, CacheDeCarreteras& Carreteras);
	// The 62.5 m lattice node (i, j) as one sample.
	MuestraDeTerreno nodo_del_terreno(int64_t I, int64_t J, const GlobalCoord& Origen, CacheDeCarreteras& Carreteras);
	// The fine ground of a cell: 161 x 161 samples 6.25 m apart, shaped by the road surfaces.
	void alturas_de_celda(MallaCelda& Salida, int64_t CeldaX, int64_t CeldaY, const GlobalCoord& Origen, const std::vector<EjeVia>& Ejes,
		const std::vector<PiezaDeCalzada>& Calles);
	// Height (mm from the origin) of a fine cell at a point in mm from the origin; false off its grid.
	bool altura_en_celda(const MallaCelda& Malla, int64_t X, int64_t Y, double& Altura);

	// The road axes of the links that fall in the window (mm from the origin).
	std::vector<EjeVia> ejes_de_carreteras(const std::vector<TramoDeCarretera>& Tramos, const GlobalCoord& Origen, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1);
	// The pylon type's first height, mm.
	int64_t altura_de_apoyo(uint8_t TipoDeLinea);
	void alta_tension_en_celda(AltaTensionEnCelda& Salida, const std::vector<LineaDeAltaTension>& Lineas, double X, double Y, double Alcance,
		const std::function<bool(double, double)>& CercaDeCarretera);
	RegistroDeSitio registro_de_sitio(double X, double Y);

	std::vector<ZonaUrbana> zonas_urbanas_de_celda(const Celda& C, const GlobalCoord& Origen, const ModeloDeEscena* Escena);

	std::vector<PlantaColocada> plantas_de_celda(const MallaCelda& Malla, uint64_t Semilla, const std::vector<Claro>& Claros, const std::vector<EjeVia>& Ejes);
	RedParaEquipar red_para_equipar(const std::vector<EjeVia>& Ejes, int32_t Dia);
	EquipamientoDeCelda equipar_celda(const MallaCelda& Malla, const RedParaEquipar& Red, const std::vector<ZonaUrbana>& Zonas);

	// The lamps and lit materials of the streets by the hour.
	void encender_materiales_por_hora(double Hora);
	void encender_luces_por_hora(double Hora);

	AspectoDeSuperficie superficie_con_tiempo(const AspectoDeSuperficie& Base, const EstadoDelCielo& Cielo);
}
