#pragma once
// Records and operations of the scene model, the road network and the street
// dressing that the game mode calls before their own code is in. Each keeps the
// shape its callers rely on and does the least that keeps the world running: the
// start on the centre of the start area without landmarks, coarse ground from
// the sample lattice, no towns in the road loading, no power lines, no dressing.
#include "Municipios/celdas_deseadas.h"
#include "RedVial/carreteras.h"
#include "RedVial/coordenada_global.h"
#include "RedVial/eje_via.h"
#include "Terreno/suelo_de_celda.h"
#include "Vegetacion/plantas_de_celda.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mulvo::escena
{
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

	// The coarse ground of a cell: (16 / step + 1)^2 samples, step 1, 2, 4, 8 for levels 0 to 3.
	void muestras_de_celda(MallaCelda& Salida, int64_t CeldaX, int64_t CeldaY, const GlobalCoord& Origen, uint8_t Nivel, CacheDeCarreteras& Carreteras);
	// The 62.5 m lattice node (i, j) as one sample.
	MuestraDeTerreno nodo_del_terreno(int64_t I, int64_t J, const GlobalCoord& Origen, CacheDeCarreteras& Carreteras);

	// The road axes of the links that fall in the window (mm from the origin).
	std::vector<EjeVia> ejes_de_carreteras(const std::vector<TramoDeCarretera>& Tramos, const GlobalCoord& Origen, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1);
	// The pylon type's first height, mm.
	int64_t altura_de_apoyo(uint8_t TipoDeLinea);
	void alta_tension_en_celda(AltaTensionEnCelda& Salida, const std::vector<LineaDeAltaTension>& Lineas, double X, double Y, double Alcance,
		const std::function<bool(double, double)>& CercaDeCarretera);
	RegistroDeSitio registro_de_sitio(double X, double Y);

	std::vector<ZonaUrbana> zonas_urbanas_de_celda(const Celda& C, const GlobalCoord& Origen, const ModeloDeEscena* Escena);

	RedParaEquipar red_para_equipar(const std::vector<EjeVia>& Ejes, int32_t Dia);
	EquipamientoDeCelda equipar_celda(const MallaCelda& Malla, const RedParaEquipar& Red, const std::vector<ZonaUrbana>& Zonas);

	// The lamps and lit materials of the streets by the hour.
	void encender_materiales_por_hora(double Hora);
	void encender_luces_por_hora(double Hora);

}
