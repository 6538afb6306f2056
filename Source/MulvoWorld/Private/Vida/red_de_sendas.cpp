/*
 * Finds walking routes over a graph of nodes and links. The route search works on node indices,
 * and the walking path turns its result into points. A link's cost is its length scaled by its
 * kind, so a longer way over preferred links can beat a shorter plain one.
 */
#include "Vida/red_de_sendas.h"

#include <algorithm>
#include <limits>

namespace mulvo::escena
{
	// Squared distances are enough to compare. On a tie the lower index wins, and an empty graph
	// also gives 0, so the result is a valid node only when the graph has nodes.
	uint32_t RedDeSendas::NodoMasCercano(double X, double Y) const
	{
		uint32_t Mejor = 0;
		double MejorD = std::numeric_limits<double>::infinity();
		for (size_t I = 0; I < Nodos.size(); ++I)
		{
			const double Dx = double(Nodos[I].X) - X, Dy = double(Nodos[I].Y) - Y;
			const double D = Dx * Dx + Dy * Dy;
			if (D < MejorD) MejorD = D, Mejor = uint32_t(I);
		}
		return Mejor;
	}

	std::vector<uint32_t> ruta_en_red_de_sendas(const RedDeSendas& Red, uint32_t Desde, uint32_t Hasta, double FactorTroncal)
	{
		const size_t N = Red.Nodos.size();
		std::vector<uint32_t> Ruta;
		// Every index is checked here, not only by the callers: an index out of range is no route.
		if (Desde >= N || Hasta >= N || Red.TramosPorNodo.size() < N) return Ruta;
		constexpr double Inf = std::numeric_limits<double>::infinity();
		constexpr uint32_t Ninguno = 0xFFFFFFFFu;
		std::vector<double> Dist(N, Inf);
		std::vector<uint32_t> Previo(N, Ninguno);
		std::vector<uint32_t> Visto((N + 31) / 32, 0u);
		Dist[Desde] = 0.0;
		// A linear scan for the next node: the graph of one village is small.
		for (size_t Vuelta = 0; Vuelta < N; ++Vuelta)
		{
			uint32_t Actual = Ninguno;
			double Mejor = Inf;
			for (uint32_t I = 0; I < N; ++I)
				if (!(Visto[I >> 5] & (1u << (I & 31))) && Dist[I] < Mejor) Mejor = Dist[I], Actual = I;
			// With no negative costs, the nearest unvisited node is final, so the search can end
			// once that node is Hasta.
			if (Actual == Ninguno || Actual == Hasta) break;
			Visto[Actual >> 5] |= 1u << (Actual & 31);
			for (uint32_t T : Red.TramosPorNodo[Actual])
			{
				if (T >= Red.Tramos.size()) continue;
				const TramoDeSenda& Tr = Red.Tramos[T];
				const uint32_t Otro = Tr.A == Actual ? Tr.B : Tr.A;
				if (Otro >= N) continue;
				// With a factor of 0.7, a link 1000 long costs 400 if preferred, 700 if trunk and
				// 1000 otherwise. Preferred is tested first because a link can carry both marks.
				const double Coste = Tr.Preferido ? Tr.Longitud * 0.4 : Tr.Troncal ? Tr.Longitud * FactorTroncal : Tr.Longitud;
				if (Dist[Actual] + Coste < Dist[Otro]) Dist[Otro] = Dist[Actual] + Coste, Previo[Otro] = Actual;
			}
		}
		if (Dist[Hasta] == Inf) return Ruta;
		for (uint32_t I = Hasta; I != Desde; I = Previo[I]) Ruta.push_back(I);
		Ruta.push_back(Desde);
		std::reverse(Ruta.begin(), Ruta.end());
		return Ruta;
	}

	std::vector<PuntoDelPueblo> camino_por_sendas(const RedDeSendas& Red, uint32_t Desde, uint32_t Hasta)
	{
		std::vector<PuntoDelPueblo> Camino;
		if (Desde >= Red.Nodos.size() || Hasta >= Red.Nodos.size()) return Camino;
		const std::vector<uint32_t> Ruta = ruta_en_red_de_sendas(Red, Desde, Hasta, 0.7);
		// Unconnected nodes still get a path, the straight line between them.
		if (Ruta.empty()) return {Red.Nodos[Desde], Red.Nodos[Hasta]};
		Camino.reserve(Ruta.size());
		for (uint32_t I : Ruta) Camino.push_back(Red.Nodos[I]);
		return Camino;
	}
}
