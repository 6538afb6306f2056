#pragma once
// The ground of the home village's works as one copy that any thread can read: the fine cells
// around the house as they stood when it was taken, and the lattice beyond them (the heights
// AlturaDelTerreno answers). A building's meshes are fitted to it on a worker, and its site's
// crane and lorry read it every frame, so no step of the works traces the ground.
#include "Escena/alturas_del_municipio.h"

#include <cstdint>
#include <mutex>

namespace mulvo::escena
{
	class SueloDeLasObras
	{
	public:
		SueloDeLasObras(const mulvo::GlobalCoord& Origen, int64_t CentroX, int64_t CentroY, int64_t Radio);
		using CeldasFinas = std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MallaCelda>>;
		void PonerCeldasFinas(CeldasFinas Finas);
		// The same ground: the same origin and the very same fine cells.
		bool EsElMismo(const mulvo::GlobalCoord& Origen, const CeldasFinas& Finas) const;
		// Engine units above the origin it was taken under, at global (x, y) mm.
		float Altura(double X, double Y);
		const mulvo::GlobalCoord& Origen() const { return Alturas.OrigenDeLasAlturas(); }

	private:
		mutable std::mutex Cerrojo; // the lattice is worked out as it is asked
		AlturasDelMunicipio Alturas;
		CeldasFinas Finas;
	};
}
