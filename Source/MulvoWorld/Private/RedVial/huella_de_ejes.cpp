/*
 * Boils a list of axes down to one 64-bit number by feeding their values through the SplitMix64
 * step. Each result goes into the next step, so the order of axes and fields counts.
 */
#include "RedVial/huella_de_ejes.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr uint64_t Dorado = 0x9e3779b97f4a7c15ULL;

		uint64_t paso(uint64_t Z)
		{
			Z += Dorado;
			Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ULL;
			Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebULL;
			return Z ^ (Z >> 31);
		}
	}

	uint64_t huella_de_ejes(const std::vector<EjeVia>& Ejes)
	{
		// The count seeds the chain; an empty list returns Dorado itself.
		uint64_t H = uint64_t(Ejes.size()) ^ Dorado;
		for (const EjeVia& E : Ejes)
		{
			// One bit per flag: toll plus big city gives 3.
			const uint64_t Banderas = (E.RamalDeArea ? 4u : 0u) + (E.Peaje ? 2u : 0u) + (E.GranCiudad ? 1u : 0u);
			const uint64_t Valores[16] = {uint64_t(E.X0), uint64_t(E.Y0), uint64_t(E.X1), uint64_t(E.Y1), uint64_t(E.SemiAncho),
			                              uint64_t(E.Z0), uint64_t(E.Z1), uint64_t(E.PkInicial), uint64_t(E.PkFinal), uint64_t(E.Clase),
			                              E.Clave, E.IdDeCarretera, uint64_t(E.Variante), uint64_t(int64_t(E.Provincia)), Banderas,
			                              uint64_t(E.Puentes.size())};
			for (uint64_t V : Valores) H = paso(H ^ V);
		}
		return H;
	}
}
