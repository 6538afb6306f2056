#pragma once
// The ground meshes of the streamed cells built from the 62.5 m samples, the
// sample of a single lattice node and its cached height, the fine mesh of a
// cell with its roads pressed in, the urban zones handed to a cell's road
// loading, and the build job that a loaded cell hands to a background task.
#include "Celdas/celdas_deseadas.h"
#include "Celdas/indice_de_calzadas.h"
#include "Terreno/carreteras.h"
#include "Geo/coordenada_global.h"
#include "RedVial/eje_via.h"
#include "Terreno/suelo_de_celda.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct ModeloDeEscena;

	struct ZonaUrbana
	{
		double X = 0.0, Y = 0.0; // mm from the engine origin
		double Radio = 0.0;      // mm
		std::string Nombre;
		friend bool operator==(const ZonaUrbana&, const ZonaUrbana&) = default;
	};

	// The road data of one cell: the regional links near it, the regional axes
	// of its block, further axes, and the power lines as axes of kind 8.
	struct ViasEnCelda
	{
		std::vector<TramoDeCarretera> Tramos;
		std::vector<EjeVia> EjesDeZonas;
		std::shared_ptr<const std::vector<EjeVia>> EjesDePueblos; // shared with the game thread, never changed
		std::vector<EjeVia> Corredores;
		int32_t Ano = 1996;
	};

	// What a loaded cell hands to its background task; moved in whole.
	struct TrabajoDeCelda
	{
		::mulvo::escena::Celda Celda;
		mulvo::GlobalCoord Origen;
		bool Detalle = false; // build the fine mesh in the task
		int32_t Dia = 0;
		std::vector<EjeVia> Ejes;
		std::vector<ZonaUrbana> Zonas;
		MallaCelda Malla; // the sample mesh; empty for a full-detail cell
		// When given, a far cell's sample mesh is taken in the task, from these links (Malla left empty).
		std::shared_ptr<CacheDeCarreteras> Carreteras;
		std::vector<PiezaDeCalzada> Piezas; // road surfaces kept for a full-detail cell
		ViasEnCelda Vias;
	};

	// Samples 1, 2, 4 or 8 lattice steps apart for levels 0 to 3: 17, 9, 5 or 3 a side.
	MallaCelda muestras_de_celda(int64_t CeldaX, int64_t CeldaY, const mulvo::GlobalCoord& Origen, uint8_t Nivel, CacheDeCarreteras& Carreteras);
	// The sample of lattice node (a, b), as one vertex of a sample mesh.
	MuestraDeTerreno nodo_del_terreno(int64_t A, int64_t B, const mulvo::GlobalCoord& Origen, CacheDeCarreteras& Carreteras);

	// Heights of lattice nodes in engine units (cm above the origin), cleared whole past 200,000.
	using CacheDeAlturas = std::map<std::pair<int64_t, int64_t>, float>;
	float altura_de_nodo_guardada(int64_t A, int64_t B, CacheDeAlturas& Cache, const mulvo::GlobalCoord& Origen, CacheDeCarreteras& Carreteras);

	// The fine ground of a cell with the road surfaces of its axes and the extra pieces.
	void alturas_de_celda(MallaCelda& Salida, int64_t CeldaX, int64_t CeldaY, const mulvo::GlobalCoord& Origen,
		const std::vector<EjeVia>& Ejes, const std::vector<PiezaDeCalzada>& Piezas);

	// The towns within 56 km of the cell's block, and the home village when the scene has one.
	std::vector<ZonaUrbana> zonas_urbanas_de_celda(const Celda& C, const mulvo::GlobalCoord& Origen, const ModeloDeEscena* Escena);
}
