#pragma once
// Small pure helpers behind the game mode's ground queries: heights on the 62.5 m
// lattice, street segments, and the words and looks of the ground debug line.
#include "Celdas/mallas_de_celda.h"
#include "Celdas/modelo_de_escena.h"
#include "RedVial/alta_tension.h"
#include "RedVial/ejes_de_carreteras.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Plantas/plantas_de_celda.h"
#include "Municipios/calles.h"
#include "Celdas/indice_de_calzadas.h"
#include "Terreno/carreteras.h"
#include "Terreno/apariencia_del_suelo.h"
#include "Vida/calles_del_pueblo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mulvo::escena
{



	// The ground under street ends: a road surface of the axes where one shapes the ground there,
	// else the procedural ground; rounded to the millimetre, each distinct end worked out once.
	class SueloDeCalles
	{
	public:
		SueloDeCalles(const std::vector<EjeVia>& Carreteras, const GlobalCoord& Origen);
		double operator()(double X, double Y);

	private:
		RejillaDeTramos Indice;
		GlobalCoord Origen;
		std::map<std::pair<int64_t, int64_t>, double> Alturas;
	};

	// The home village's access road and street works as the ground and the vegetation take them
	// (mm relative to the origin): the access axis onto the road network, the other works as street
	// segments, and the box of every works end, the access too.
	struct CaminosDelPueblo
	{
		std::vector<EjeVia> Ejes;
		std::vector<TramoDeCalle> Tramos;
		bool bObras = false; // the box holds at least one works entry
		int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
	};
	CaminosDelPueblo caminos_del_pueblo(const ObrasDelPueblo& Calles, const std::vector<EjeVia>& Carreteras, const GlobalCoord& Origen);
	// A signature of axes and segments in global mm: the same ones under another origin sign the same.
	uint64_t firma_de_calles(const std::vector<EjeVia>& Ejes, const std::vector<TramoDeCalle>& Tramos, const GlobalCoord& Origen);

	// The lattice height at (u, v) in lattice units from the four corner nodes:
	// e (i, j), f (i + 1, j), g (i, j + 1), h (i + 1, j + 1).
	float altura_en_triangulos(float E, float F, float G, float H, float Fu, float Fv);

	// The street axes of a town: each street at the height of the nearest of the road axes
	// around it (0 without any), keyed by the town key K; the reference point c in mm from the origin.
	std::vector<EjeVia> ejes_de_calles(const std::vector<CalleDeMalla>& Calles, const std::vector<EjeVia>& Carreteras, uint64_t K, int64_t Cx, int64_t Cy);
	// The street segments of a town with the ground (the road surfaces of the axes, else the
	// procedural ground) at each end.
	std::vector<TramoDeCalle> tramos_de_calles(const std::vector<TramoDeMalla>& Tramos, const std::vector<EjeVia>& Carreteras, int64_t Cx, int64_t Cy,
		const GlobalCoord& Origen);
	// A town's streets as the ground and the cells take them: the axes and the segments of its
	// mesh's lists over the roads within its radius + 300 m, mm relative to the origin. The town's
	// node (km) and radius (100 m) place it; pure, so a worker can work it out with the mesh.
	struct CallesDeMunicipio
	{
		std::vector<EjeVia> Ejes;
		std::vector<TramoDeCalle> Tramos;
	};
	CallesDeMunicipio calles_de_municipio(CacheDeCarreteras& Carreteras, int64_t NodoX, int64_t NodoY, int64_t Radio, const std::vector<CalleDeMalla>& Calles,
		const std::vector<TramoDeMalla>& Tramos, uint64_t Clave, const GlobalCoord& Origen);
	// Distance from (x, y) to the axis's segment, the parameter clamped to [0, 1]; the parameter comes out too.
	double distancia_al_eje(const EjeVia& Eje, double X, double Y, double& T);

	// A street segment as an axis of class 3 (half width: the width beyond 2.5 m).
	EjeVia eje_de_tramo_de_calle(const TramoDeCalle& Tramo);
	// The road-surface pieces of the street segments.
	std::vector<PiezaDeCalzada> piezas_de_calles(const std::vector<TramoDeCalle>& Tramos);

	// "calzada", "desmonte", "terraplen", "puente", "tunel"; "natural" otherwise.
	const char* texto_de_terreno(uint8_t Terreno);
	// The material names of the looks, "agua" .. "vidrio"; "?" past the table.
	const char* texto_de_material(uint8_t Material);
	// The look the ground debug line names: the road's for roads 1 to 5, else the climate zone's (above 9 as 9).
	AspectoDeSuelo aspecto_de_depuracion(uint8_t Via, uint8_t Clima);
}
