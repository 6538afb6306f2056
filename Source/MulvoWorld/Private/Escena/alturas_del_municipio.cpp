/*
 * Answers ground heights in engine units from global millimetre coordinates, and keeps what it
 * computes. A query first tries the fine grid of the cell under the point, then falls back to the
 * 62.5 m lattice, interpolating between four nodes. Nodes are computed on first use, into a square
 * table around the town or a map for those outside it. Altura therefore writes to shared state,
 * and one object must not be queried from two threads at once.
 */
#include "Escena/alturas_del_municipio.h"

#include "Escena/consultas_del_suelo.h"
#include "Celdas/celdas_deseadas.h"
#include "Terreno/suelo_de_celda.h"
#include "RedVial/altura_en_celda.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	namespace
	{
		// trunc() of a coordinate, kept inside the range the integer code can take.
		int64_t truncar(double V)
		{
			if (!(V == V)) return 0;
			return int64_t(std::trunc(std::clamp(V, -4.0e18, 4.0e18)));
		}

		// 62.5 m lattice nodes, the first 31.25 m inside the cell.
		int64_t nodo_de(int64_t Mm) { return dividir_hacia_abajo(Mm - 31250, 62500); }
	}

	float altura_del_terreno_en(double X, double Y, int64_t OrigenX, int64_t OrigenY,
		const std::function<const MallaCelda*(int64_t, int64_t)>& FinaDe, const std::function<float(int64_t, int64_t)>& NodoDe)
	{
		// The fine grids start 31.25 m inside their cell.
		const int64_t Tx = truncar(X), Ty = truncar(Y);
		if (const MallaCelda* M = FinaDe(dividir_hacia_abajo(Tx - 31250, 1000000), dividir_hacia_abajo(Ty - 31250, 1000000)); M && M->Subdivision > 1)
		{
			const AlturaEnCelda A = altura_en_celda(*M, Tx - OrigenX, Ty - OrigenY);
			if (A.Encontrada) return float(double(A.Altura) * 0.1);
		}
		const double U = (X - 31250.0) * 0.000016, V = (Y - 31250.0) * 0.000016;
		// Clamped so the casts to int64 stay in range. X = 100000 gives U = 1.1, so node 1 and a
		// fraction of 0.1.
		const double Fi = std::floor(std::clamp(U, -1.0e15, 1.0e15)), Fj = std::floor(std::clamp(V, -1.0e15, 1.0e15));
		const int64_t I = int64_t(Fi), J = int64_t(Fj);
		const float Fu = float(U - Fi), Fv = float(V - Fj);
		return altura_en_triangulos(NodoDe(I, J), NodoDe(I + 1, J), NodoDe(I, J + 1), NodoDe(I + 1, J + 1), Fu, Fv);
	}

	AlturasDelMunicipio::AlturasDelMunicipio(const mulvo::GlobalCoord& O, int64_t CentroX, int64_t CentroY, int64_t Radio)
		: Origen(O)
	{
		// A kilometre beyond the town's extent: the bypass and the entrances reach past it.
		const int64_t R = std::clamp<int64_t>(Radio, 0, 40000000) + 1000000;
		I0 = nodo_de(CentroX - R);
		J0 = nodo_de(CentroY - R);
		// One for the inclusive count and one for the I + 1 neighbour. With centre 0 and radius 0,
		// I0 is -17, the far node 15 and Lado 34, covering -17 to 16.
		Lado = nodo_de(CentroX + R) - I0 + 2;
		Nodos.assign(size_t(Lado * Lado), std::numeric_limits<float>::quiet_NaN());
	}

	void AlturasDelMunicipio::PonerCeldasFinas(std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MallaCelda>> F) { Finas = std::move(F); }

	float AlturasDelMunicipio::Nodo(int64_t I, int64_t J)
	{
		const int64_t A = I - I0, B = J - J0;
		if (A >= 0 && B >= 0 && A < Lado && B < Lado)
		{
			float& H = Nodos[size_t(A * Lado + B)];
			// Only NaN differs from itself: the node has not been computed yet.
			if (H != H)
			{
				H = float(double(nodo_del_terreno(I, J, Origen, Carreteras).Z) * 0.1);
				++Calculados;
			}
			return H;
		}
		const auto It = Fuera.find({I, J});
		if (It != Fuera.end()) return It->second;
		++Calculados;
		return Fuera.emplace(std::pair{I, J}, float(double(nodo_del_terreno(I, J, Origen, Carreteras).Z) * 0.1)).first->second;
	}

	float AlturasDelMunicipio::Altura(double X, double Y)
	{
		return altura_del_terreno_en(
			X, Y, Origen.X, Origen.Y,
			[this](int64_t Cx, int64_t Cy) -> const MallaCelda* {
				const auto It = Finas.find({Cx, Cy});
				return It == Finas.end() ? nullptr : It->second.get();
			},
			[this](int64_t I, int64_t J) { return Nodo(I, J); });
	}
}
