#pragma once
// The heavy part of loading a cell, run on a background task: its ground, the
// dressing of its roads, and the axes and plants of its vegetation. A task owns
// its job outright and writes only the result it made.
#include "Escena/vias_de_celda.h"
#include "RedVial/alta_tension.h"
#include "Urbanismo/celda_vial.h"
#include "Urbanismo/red_de_celda.h"
#include "RedVial/vistas_de_piezas.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct FSeccionesDeCeldaVial;
struct FProcMeshSection;
struct FPlantasAgrupadas;
class FBvhDeTriangulos;

namespace mulvo::escena
{
	// What the light task receives: a ground already at hand.
	struct TrabajoLigeroDeCelda
	{
		MallaCelda Malla;
		ViasEnCelda Vias;
		std::vector<Claro> Claros;
		GlobalCoord Origen;
	};

	// What the road meshes of a cell read beyond the cell's own job, when the task makes them too.
	struct VialDeLaCelda
	{
		AltaTensionEnCelda AltaTension;
		FMulvoGlobalCoord Origen;
		int32_t Senalizacion = 1;
	};

	struct CeldaConstruida
	{
		MallaCelda Malla;
		RedDeCelda Equipamiento;
		bool Vestida = false; // the road dressing was made
		// The road meshes made from the dressing (Vial given), the pieces they register held back
		// for the install, and whether there was anything to draw.
		bool ConVial = false;
		bool VialConContenido = false;
		CeldaVialConstruida Vial;
		std::vector<PiezaAplazada> PiezasDeLaVial;
		int32_t SenalizacionDeLaVial = 1;
		// The road meshes' component sections, made by the cell's task after them (the road actor's record).
		std::shared_ptr<FSeccionesDeCeldaVial> SeccionesDeLaVial;
		// The ground's component section, made by the cell's task too (the ground actor's record).
		std::shared_ptr<FProcMeshSection> SeccionDelSuelo;
		// A fine cell's collision tree, cooked from that section by the task: its new component traces at once.
		std::shared_ptr<FBvhDeTriangulos> ArbolDelSuelo;
		std::vector<EjeVia> Ejes;
		std::vector<PlantaColocada> Plantas;
		// The vegetation's exclusion test the task passed the plants through (its installation); none by default.
		std::uint64_t CribadaPor = UINT64_MAX;
		std::size_t Quitadas = 0; // and how many plants it took out
		// Those plants grouped into the vegetation's instance transforms, by the task as well (none when it did not).
		std::shared_ptr<FPlantasAgrupadas> PlantasAgrupadas;
		bool Lista = false; // set last
	};

	// The full task: the job, and the clearings its plant placement keeps free.
	void construir_celda_completa(const TrabajoDeCelda& Trabajo, const std::vector<Claro>& Claros, std::shared_ptr<CeldaConstruida>& Salida,
		const VialDeLaCelda* Vial = nullptr);
	// The streaming's background task that prepares one cell: the full task.
	inline void preparar_celda(const TrabajoDeCelda& Trabajo, const std::vector<Claro>& Claros, std::shared_ptr<CeldaConstruida>& Salida,
		const VialDeLaCelda* Vial = nullptr)
	{
		construir_celda_completa(Trabajo, Claros, Salida, Vial);
	}
	void construir_celda_ligera(const TrabajoLigeroDeCelda& Trabajo, std::shared_ptr<CeldaConstruida>& Salida);
	// Dressed from a freshly prepared road input; empty for a coarse level (above 1) or a
	// mesh without vertices.
	RedDeCelda vestir_celda_de_carreteras(const MallaCelda& Malla, const std::vector<EjeVia>& Ejes, const std::vector<ZonaUrbana>& Zonas, int32_t Dia);
}
