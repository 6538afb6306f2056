#pragma once
// The ground height the game mode answers (AlturaDelTerreno), as pure code, and a
// town's own copy of it: the lattice nodes around the town kept in a dense grid and
// the fine cells it stands on held by shared ownership, so a town mesh can be built
// on a worker with exactly the heights the game thread would give.
#include "Celdas/mallas_de_celda.h"
#include "Terreno/carreteras.h"
#include "Geo/coordenada_global.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct MallaCelda;

	// The height at global (x, y) mm, engine units: a fine cell's own mesh where one
	// holds the point, else the lattice nodes' triangles. FinaDe gives the held cell
	// (or null), NodoDe a node's height.
	float altura_del_terreno_en(double X, double Y, int64_t OrigenX, int64_t OrigenY,
		const std::function<const MallaCelda*(int64_t, int64_t)>& FinaDe, const std::function<float(int64_t, int64_t)>& NodoDe);

	class AlturasDelMunicipio
	{
	public:
		// The square of lattice nodes kept dense: centre ± Radio (mm) and a margin.
		AlturasDelMunicipio(const mulvo::GlobalCoord& Origen, int64_t CentroX, int64_t CentroY, int64_t Radio);

		// The fine cells the heights read; set on the game thread before a build.
		void PonerCeldasFinas(std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MallaCelda>> Finas);
		float Altura(double X, double Y);
		// Nodes worked out so far (the grid's and the ones outside it).
		int64_t NodosCalculados() const { return Calculados; }
		const mulvo::GlobalCoord& OrigenDeLasAlturas() const { return Origen; }

	private:
		float Nodo(int64_t I, int64_t J);

		mulvo::GlobalCoord Origen;
		int64_t I0 = 0, J0 = 0;
		int64_t Lado = 0;
		std::vector<float> Nodos;      // NaN until worked out
		CacheDeAlturas Fuera;          // nodes outside the square
		CacheDeCarreteras Carreteras;
		std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MallaCelda>> Finas;
		int64_t Calculados = 0;
	};
}
