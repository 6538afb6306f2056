/*
 * Finds map routes over two networks. Street routes go through a graph: grafo_de_calles joins the
 * pieces, ruta_por_calles anchors both ends on it, runs Dijkstra's search and bridges gaps that
 * block the way. Regional routes snap each end to the nearest road and run an A* search that asks
 * the caller's source for roads cell by cell. trazar_ruta picks one network, or fits street routes
 * onto both ends of a regional one. Coordinates are in millimetres.
 */
#include "RedVial/rutas_del_mapa.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <queue>
#include <tuple>
#include <unordered_map>

namespace mulvo::escena
{
	namespace
	{
		constexpr double Lejos = 1.0e18;

		double distancia(PuntoRuta A, PuntoRuta B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

		// The parameter of P's projection on A-B, within [0, 1] (0 for a piece of no length).
		double proyeccion(PuntoRuta P, double X0, double Y0, double X1, double Y1)
		{
			const double Dx = X1 - X0, Dy = Y1 - Y0;
			const double L2 = Dx * Dx + Dy * Dy;
			if (L2 <= 0.0) return 0.0;
			return std::clamp(((P.X - X0) * Dx + (P.Y - Y0) * Dy) / L2, 0.0, 1.0);
		}

		int64_t piso(double V, double Paso) { return int64_t(std::floor(V / Paso)); }
		// The mask stops a negative J from spreading its sign bits over the half that holds I.
		// Keys are distinct while both indices fit in 32 bits.
		uint64_t celda(int64_t I, int64_t J) { return (uint64_t(I) << 32) ^ (uint64_t(J) & 0xffffffffull); }

		// The open list: the smallest estimate first, ties to the smaller x, then the smaller y.
		using Entrada = std::tuple<double, int64_t, int64_t>;
		using Abiertos = std::priority_queue<Entrada, std::vector<Entrada>, std::greater<Entrada>>;

		int64_t metros_enteros(double Mm)
		{
			const double M = Mm * 0.001;
			// Halves round away from zero on both sides: 2500 gives 3 and -2500 gives -3.
			return int64_t(M < 0.0 ? -std::floor(-M + 0.5) : std::floor(M + 0.5));
		}
	}

	// Snaps to a 500 mm grid, so points that round to the same cell are one node: x = 1100 gives 2
	// and x = 1300 gives 3.
	ClaveDeNudo clave_de_nudo(PuntoRuta P) { return {std::llround(P.X * 0.002), std::llround(P.Y * 0.002)}; }

	ClaveDeNudo GrafoDeCalles::Registrar(PuntoRuta P)
	{
		const ClaveDeNudo K = clave_de_nudo(P);
		// emplace keeps the first position seen for a key; later points of the same node do not
		// move it.
		Posiciones.emplace(K, P);
		return K;
	}

	void GrafoDeCalles::UnirPuntos(PuntoRuta A, PuntoRuta B)
	{
		const ClaveDeNudo Ka = Registrar(A), Kb = Registrar(B);
		// Two points in one node would make a loop of no use. The node itself is already
		// registered.
		if (Ka == Kb) return;
		const double L = distancia(A, B);
		Adyacencia[Ka].push_back({Kb, L});
		Adyacencia[Kb].push_back({Ka, L});
	}

	void GrafoDeCalles::PartirTramo(size_t I, double T, PuntoRuta P)
	{
		Segmento& S = Segmentos[I];
		Corte Anterior{0.0, S.X0, S.Y0}, Siguiente{1.0, S.X1, S.Y1};
		for (const Corte& C : S.Cortes)
		{
			if (C.T <= T && C.T >= Anterior.T) Anterior = C;
			if (C.T >= T && C.T <= Siguiente.T) Siguiente = C;
		}
		UnirPuntos(P, {Anterior.X, Anterior.Y});
		UnirPuntos(P, {Siguiente.X, Siguiente.Y});
		// Recorded so that a later cut of this piece can link to this one. The list is unsorted,
		// which is why the loop above scans it whole.
		S.Cortes.push_back({T, P.X, P.Y});
	}

	// Changes the graph: the nearest point on any piece becomes a node and its piece is cut there.
	// A second anchor on the same piece therefore links straight to the first if no other cut lies
	// between. With no pieces, Encontrado is left as constructed.
	PuntoEnCalles GrafoDeCalles::Anclar(PuntoRuta P)
	{
		PuntoEnCalles R;
		double Mejor = Lejos;
		size_t Indice = Segmentos.size();
		double TMejor = 0.0;
		PuntoRuta Pie;
		for (size_t I = 0; I < Segmentos.size(); ++I)
		{
			const Segmento& S = Segmentos[I];
			const double T = proyeccion(P, S.X0, S.Y0, S.X1, S.Y1);
			const PuntoRuta Q{S.X0 + (S.X1 - S.X0) * T, S.Y0 + (S.Y1 - S.Y0) * T};
			const double D = distancia(P, Q);
			if (D < Mejor) Mejor = D, Indice = I, TMejor = T, Pie = Q;
		}
		if (Indice == Segmentos.size()) return R;
		// A foot at a piece's end gets that end's key, so no extra node appears.
		R.Clave = clave_de_nudo(Pie);
		R.Encontrado = true;
		R.Distancia = Mejor;
		PartirTramo(Indice, TMejor, Pie);
		return R;
	}

	GrafoDeCalles grafo_de_calles(const std::vector<TramoDeRuta>& Tramos)
	{
		GrafoDeCalles G;
		for (const TramoDeRuta& T : Tramos)
			if (T.Tipo != 5) G.Segmentos.push_back({T.X0, T.Y0, T.X1, T.Y1, {}});
		std::vector<PuntoRuta> Extremos;
		Extremos.reserve(G.Segmentos.size() * 2);
		for (const GrafoDeCalles::Segmento& S : G.Segmentos)
		{
			G.UnirPuntos({S.X0, S.Y0}, {S.X1, S.Y1});
			Extremos.push_back({S.X0, S.Y0});
			Extremos.push_back({S.X1, S.Y1});
		}

		// Ends within 20 m of each other, and pieces within 15 m of an end, through two grids; the
		// candidates are taken in index order, so the graph is the one the plain double loops make.
		constexpr double Union = 20000.0, Toque = 15000.0, PasoDeTramos = 50000.0, Muestra = 25000.0;
		// The cells for ends are as wide as the joining distance, so the 3 by 3 cells around an
		// end hold every end that can be near enough.
		std::unordered_map<uint64_t, std::vector<uint32_t>> RejillaDeExtremos, RejillaDeTramos;
		for (size_t J = 0; J < Extremos.size(); ++J)
			RejillaDeExtremos[celda(piso(Extremos[J].X, Union), piso(Extremos[J].Y, Union))].push_back(uint32_t(J));
		for (size_t I = 0; I < G.Segmentos.size(); ++I)
		{
			const GrafoDeCalles::Segmento& S = G.Segmentos[I];
			const double L = std::hypot(S.X1 - S.X0, S.Y1 - S.Y0);
			// Samples lie at most 25 m apart: a 60 m piece gets N = 3, at 0, 20, 40 and 60 m. A
			// point within 15 m of the piece is then within 27.5 m of a sample, less than one 50 m
			// cell, so registering the 3 by 3 cells around each sample lets the later lookup read
			// a single cell.
			const int64_t N = int64_t(std::ceil(L / Muestra));
			for (int64_t K = 0; K <= N; ++K)
			{
				const double T = N > 0 ? double(K) / double(N) : 0.0;
				const int64_t Ci = piso(S.X0 + (S.X1 - S.X0) * T, PasoDeTramos), Cj = piso(S.Y0 + (S.Y1 - S.Y0) * T, PasoDeTramos);
				for (int64_t A = -1; A <= 1; ++A)
					for (int64_t B = -1; B <= 1; ++B)
					{
						std::vector<uint32_t>& Lista = RejillaDeTramos[celda(Ci + A, Cj + B)];
						// Pieces arrive in index order, so comparing with the last entry is enough
						// to avoid repeats.
						if (Lista.empty() || Lista.back() != uint32_t(I)) Lista.push_back(uint32_t(I));
					}
			}
		}
		std::vector<uint32_t> Candidatos;
		for (size_t I = 0; I < Extremos.size(); ++I)
		{
			const PuntoRuta E = Extremos[I];
			Candidatos.clear();
			const int64_t Ci = piso(E.X, Union), Cj = piso(E.Y, Union);
			for (int64_t A = -1; A <= 1; ++A)
				for (int64_t B = -1; B <= 1; ++B)
				{
					const auto It = RejillaDeExtremos.find(celda(Ci + A, Cj + B));
					if (It == RejillaDeExtremos.end()) continue;
					// Only later ends are taken, so each pair is joined once.
					for (const uint32_t J : It->second)
						if (J > I) Candidatos.push_back(J);
				}
			std::sort(Candidatos.begin(), Candidatos.end());
			for (const uint32_t J : Candidatos)
				if (distancia(E, Extremos[J]) < Union) G.UnirPuntos(E, Extremos[J]);

			const auto It = RejillaDeTramos.find(celda(piso(E.X, PasoDeTramos), piso(E.Y, PasoDeTramos)));
			if (It == RejillaDeTramos.end()) continue;
			Candidatos.assign(It->second.begin(), It->second.end());
			std::sort(Candidatos.begin(), Candidatos.end());
			Candidatos.erase(std::unique(Candidatos.begin(), Candidatos.end()), Candidatos.end());
			for (const uint32_t K : Candidatos)
			{
				const GrafoDeCalles::Segmento& S = G.Segmentos[K];
				const double T = proyeccion(E, S.X0, S.Y0, S.X1, S.Y1);
				const PuntoRuta Q{S.X0 + (S.X1 - S.X0) * T, S.Y0 + (S.Y1 - S.Y0) * T};
				// The strict bounds on T leave out the piece's own ends, which project to exactly
				// 0 or 1; touching ends are already handled by the end-to-end joins.
				if (distancia(E, Q) < Toque && T > 0.0 && T < 1.0)
				{
					G.UnirPuntos(E, Q);
					G.PartirTramo(K, T, Q);
				}
			}
		}
		return G;
	}

	// Dijkstra's search over the street graph. It stops once Meta is taken from the list, so costs
	// of other nodes may still be provisional. If Meta cannot be reached, it runs until the list
	// is empty and Costes holds every node reachable from Inicio, which ruta_por_calles relies on
	// to bridge gaps and to report how far it got.
	void recorrer_calles(const GrafoDeCalles& G, ClaveDeNudo Inicio, ClaveDeNudo Meta, std::map<ClaveDeNudo, double>& Costes,
	                     std::map<ClaveDeNudo, ClaveDeNudo>& Previos)
	{
		Costes.clear();
		Previos.clear();
		Abiertos Lista;
		Costes[Inicio] = 0.0;
		Lista.push({0.0, Inicio.Kx, Inicio.Ky});
		while (!Lista.empty())
		{
			const auto [C, X, Y] = Lista.top();
			Lista.pop();
			const ClaveDeNudo N{X, Y};
			// Improved nodes are pushed again rather than updated, so an entry dearer than the
			// recorded cost is outdated.
			if (C > Costes[N]) continue;
			if (N == Meta) return;
			const auto It = G.Adyacencia.find(N);
			if (It == G.Adyacencia.end()) continue;
			for (const GrafoDeCalles::Vecino& V : It->second)
			{
				const double W = C + V.Longitud;
				const auto Ce = Costes.find(V.Clave);
				if (Ce != Costes.end() && Ce->second <= W) continue;
				Costes[V.Clave] = W;
				Previos[V.Clave] = N;
				Lista.push({W, V.Clave.Kx, V.Clave.Ky});
			}
		}
	}

	std::vector<PuntoRuta> ruta_por_calles(PuntoRuta Desde, PuntoRuta Hasta, const std::vector<TramoDeRuta>& Tramos, std::string* Motivo)
	{
		GrafoDeCalles G = grafo_de_calles(Tramos);
		const PuntoEnCalles S = G.Anclar(Desde);
		const PuntoEnCalles M = G.Anclar(Hasta);
		if (!S.Encontrado || !M.Encontrado || S.Distancia > 300000.0 || M.Distancia > 300000.0)
		{
			if (Motivo)
				*Motivo = "lejos de las calles: " + std::to_string(metros_enteros(S.Distancia)) + " m y " + std::to_string(metros_enteros(M.Distancia)) +
				          " m";
			return {};
		}
		std::map<ClaveDeNudo, double> Costes;
		std::map<ClaveDeNudo, ClaveDeNudo> Previos;
		recorrer_calles(G, S.Clave, M.Clave, Costes, Previos);

		// Bridges over the gaps the graph leaves: the closest pair of a reached and an unreached node
		// under 150 m, at most ten times. The unreached nodes are looked up in a 150 m grid.
		constexpr double Puente = 150000.0;
		// Each round adds one edge and searches again from the start, since the new edge may open
		// up a whole group of nodes.
		for (int32_t Puentes = 0; Puentes < 10 && !Costes.contains(M.Clave); ++Puentes)
		{
			std::unordered_map<uint64_t, std::vector<ClaveDeNudo>> Fuera;
			for (const auto& [K, P] : G.Posiciones)
				if (!Costes.contains(K)) Fuera[celda(piso(P.X, Puente), piso(P.Y, Puente))].push_back(K);
			// Starts at the limit, and only a strictly smaller distance is accepted first, so a
			// gap of exactly 150 m is not bridged.
			double Mejor = Puente;
			bool bHay = false;
			ClaveDeNudo Ra, Ua;
			for (const auto& [K, Coste] : Costes)
			{
				(void)Coste;
				const PuntoRuta P = G.Posiciones.at(K);
				const int64_t Ci = piso(P.X, Puente), Cj = piso(P.Y, Puente);
				for (int64_t A = -1; A <= 1; ++A)
					for (int64_t B = -1; B <= 1; ++B)
					{
						const auto It = Fuera.find(celda(Ci + A, Cj + B));
						if (It == Fuera.end()) continue;
						for (const ClaveDeNudo& U : It->second)
						{
							const double D = distancia(P, G.Posiciones.at(U));
							// At equal distance the first reached node in key order is kept, and
							// for that node the smaller unreached key, so the choice does not
							// depend on the order inside the hash map.
							if (D < Mejor || (bHay && D == Mejor && K == Ra && U < Ua)) Mejor = D, Ra = K, Ua = U, bHay = true;
						}
					}
			}
			if (!bHay) break;
			G.UnirPuntos(G.Posiciones.at(Ra), G.Posiciones.at(Ua));
			recorrer_calles(G, S.Clave, M.Clave, Costes, Previos);
		}

		if (!Costes.contains(M.Clave))
		{
			if (Motivo)
				*Motivo = "sin camino entre las calles: se llega a " + std::to_string(Costes.size()) + " de " + std::to_string(G.Posiciones.size()) + " nudos";
			return {};
		}
		std::vector<PuntoRuta> Nudos;
		// Walks back from the goal, hence the reversed insert below. When both anchors share a
		// node the loop ends at once with that single node.
		for (ClaveDeNudo K = M.Clave;;)
		{
			Nudos.push_back(G.Posiciones.at(K));
			if (K == S.Clave) break;
			K = Previos.at(K);
		}
		std::vector<PuntoRuta> Ruta{Desde};
		Ruta.insert(Ruta.end(), Nudos.rbegin(), Nudos.rend());
		Ruta.push_back(Hasta);
		return Ruta;
	}

	PuntoEnCarretera punto_en_carretera(PuntoRuta P, const FuenteDeCarreteras& Fuente)
	{
		PuntoEnCarretera R;
		const auto division = [](double V) {
			const int64_t F = int64_t(std::floor(V));
			// Division rounded down for negative values too: -1 and -1000000 both give cell -1,
			// while -1000001 gives -2.
			return F >= 0 ? F / 1000000 : -((-F + 999999) / 1000000);
		};
		const int64_t Cx = division(P.X), Cy = division(P.Y);
		for (int64_t J = Cy - 1; J <= Cy + 1; ++J)
			for (int64_t I = Cx - 1; I <= Cx + 1; ++I)
				for (const TramoDeCarretera& T : Fuente(I, J))
				{
					const double X0 = double(T.X0) * 1.0e6, Y0 = double(T.Y0) * 1.0e6, X1 = double(T.X1) * 1.0e6, Y1 = double(T.Y1) * 1.0e6;
					const double U = proyeccion(P, X0, Y0, X1, Y1);
					const PuntoRuta Q{X0 + (X1 - X0) * U, Y0 + (Y1 - Y0) * U};
					const double D = distancia(P, Q);
					// At equal distance the road found first stays.
					if (R.Encontrado && D >= R.Distancia) continue;
					R = {Q.X, Q.Y, T.X0, T.Y0, T.X1, T.Y1, D, true};
				}
		return R;
	}

	// A* search whose nodes are road ends on whole-kilometre coordinates. Edge costs are straight
	// lengths, so the straight line to the goal never overestimates what is left. Presupuesto caps
	// how many list entries are taken; when it runs out, the best arrival found so far is used,
	// and an empty result means there was none.
	std::vector<PuntoRuta> buscar_en_carreteras(const PuntoEnCarretera& A, const PuntoEnCarretera& B, const FuenteDeCarreteras& Fuente,
	                                            uint64_t Presupuesto)
	{
		using Nudo = std::pair<int64_t, int64_t>;
		const auto punto = [](const Nudo& N) { return PuntoRuta{double(N.first) * 1.0e6, double(N.second) * 1.0e6}; };
		const PuntoRuta Meta{B.X, B.Y};
		const Nudo Ba{B.AX, B.AY}, Bb{B.BX, B.BY};
		std::map<Nudo, double> Costes;
		std::map<Nudo, Nudo> Previos;
		Abiertos Lista;
		// A lies somewhere along a road, so both of that road's ends are starts, each charged with
		// the distance from A.
		for (const Nudo& N : {Nudo{A.AX, A.AY}, Nudo{A.BX, A.BY}})
		{
			const double C = distancia({A.X, A.Y}, punto(N));
			const auto It = Costes.find(N);
			if (It != Costes.end() && It->second <= C) continue;
			Costes[N] = C;
			Lista.push({C + distancia(punto(N), Meta), N.first, N.second});
		}
		bool bMeta = false;
		Nudo Final;
		double MejorTotal = 0.0;
		for (uint64_t Tomadas = 0; !Lista.empty() && Tomadas < Presupuesto; ++Tomadas)
		{
			const auto [Estimacion, X, Y] = Lista.top();
			Lista.pop();
			// Reaching one end of B's road is not final, as the other end may give a shorter
			// total. The search stops once the smallest estimate left cannot beat the best total.
			if (bMeta && !(Estimacion < MejorTotal)) break;
			const Nudo N{X, Y};
			// The recorded cost is read instead of the one in the entry, so an outdated entry is
			// expanded with the current value and still counts towards the budget.
			const double C = Costes.at(N);
			if (N == Ba || N == Bb)
			{
				const double Total = C + distancia(punto(N), Meta);
				if (!bMeta || Total < MejorTotal) bMeta = true, Final = N, MejorTotal = Total;
			}
			for (const TramoDeCarretera& T : Fuente(X, Y))
			{
				Nudo Otro;
				// Roads can be travelled both ways; those that merely pass through the cell
				// without ending at this node are ignored.
				if (T.X0 == X && T.Y0 == Y) Otro = {T.X1, T.Y1};
				else if (T.X1 == X && T.Y1 == Y) Otro = {T.X0, T.Y0};
				else continue;
				const double W = C + distancia(punto(N), punto(Otro));
				const auto It = Costes.find(Otro);
				if (It != Costes.end() && It->second <= W) continue;
				Costes[Otro] = W;
				Previos[Otro] = N;
				Lista.push({W + distancia(punto(Otro), Meta), Otro.first, Otro.second});
			}
		}
		std::vector<PuntoRuta> Camino;
		if (!bMeta) return Camino;
		for (Nudo N = Final;;)
		{
			Camino.push_back(punto(N));
			const auto It = Previos.find(N);
			// Start nodes have no predecessor, which ends the walk.
			if (It == Previos.end()) break;
			N = It->second;
		}
		std::reverse(Camino.begin(), Camino.end());
		return Camino;
	}

	std::vector<PuntoRuta> ruta_por_carreteras(PuntoRuta Desde, PuntoRuta Hasta, const FuenteDeCarreteras& Fuente, uint64_t Presupuesto)
	{
		const PuntoEnCarretera A = punto_en_carretera(Desde, Fuente);
		const PuntoEnCarretera B = punto_en_carretera(Hasta, Fuente);
		// Without a road near both ends the answer is a straight line of two points, a length
		// trazar_ruta recognises.
		if (!A.Encontrado || !B.Encontrado) return {Desde, Hasta};
		// Both ends on one road, whichever way it is stored: the route runs along it directly
		// instead of visiting its end nodes.
		const bool bMismo = (A.AX == B.AX && A.AY == B.AY && A.BX == B.BX && A.BY == B.BY) ||
		                    (A.AX == B.BX && A.AY == B.BY && A.BX == B.AX && A.BY == B.AY);
		if (bMismo) return {Desde, {A.X, A.Y}, {B.X, B.Y}, Hasta};
		const std::vector<PuntoRuta> Camino = buscar_en_carreteras(A, B, Fuente, Presupuesto);
		if (Camino.empty()) return {Desde, Hasta};
		std::vector<PuntoRuta> R{Desde, {A.X, A.Y}};
		R.insert(R.end(), Camino.begin(), Camino.end());
		R.push_back({B.X, B.Y});
		R.push_back(Hasta);
		return R;
	}

	// Roads are searched with both points shifted back by 500 m, and the result is shifted forward
	// again, so node (3, 5) comes out at 3.5 km, 5.5 km, the centre of its cell. The two ends are
	// then restored exactly, without rounding from the shift.
	std::vector<PuntoRuta> ruta_regional(PuntoRuta Desde, PuntoRuta Hasta, const FuenteDeCarreteras& Fuente, uint64_t Presupuesto)
	{
		constexpr double Medio = 500000.0;
		std::vector<PuntoRuta> R = ruta_por_carreteras({Desde.X - Medio, Desde.Y - Medio}, {Hasta.X - Medio, Hasta.Y - Medio}, Fuente, Presupuesto);
		for (PuntoRuta& P : R) P.X += Medio, P.Y += Medio;
		R.front() = Desde;
		R.back() = Hasta;
		return R;
	}

	// Trips of up to 3 km try the streets alone first. Longer ones, and those the streets cannot
	// serve, take the regional route, whose first and last legs are replaced by street routes when
	// street pieces are given.
	std::vector<PuntoRuta> trazar_ruta(PuntoRuta Desde, PuntoRuta Hasta, const FuenteDeCarreteras& Fuente, const std::vector<TramoDeRuta>* Tramos,
	                                   uint64_t Presupuesto)
	{
		bool bAfinar = false;
		if (Tramos && !Tramos->empty())
		{
			if (distancia(Desde, Hasta) <= 3000000.0)
			{
				std::vector<PuntoRuta> R = ruta_por_calles(Desde, Hasta, *Tramos, nullptr);
				if (!R.empty()) return R;
			}
			bAfinar = true;
		}
		const std::vector<PuntoRuta> R = ruta_regional(Desde, Hasta, Fuente, Presupuesto);
		const size_t N = R.size();
		// Fewer than four points means the straight-line fallback, which has no points on a road
		// to refine towards.
		if (!bAfinar || N < 4) return R;
		std::vector<PuntoRuta> Cabeza = ruta_por_calles(Desde, R[1], *Tramos, nullptr);
		std::vector<PuntoRuta> Cola = ruta_por_calles(R[N - 2], Hasta, *Tramos, nullptr);
		// A leg the streets cannot serve comes back empty and stays a straight line.
		if (Cabeza.size() < 2) Cabeza = {Desde, R[1]};
		if (Cola.size() < 2) Cola = {R[N - 2], Hasta};
		// R[1] already ends the head and R[N - 2] starts the tail, so only the points between are
		// copied: R[2] and R[3] when N is 6, none when N is 4.
		Cabeza.insert(Cabeza.end(), R.begin() + 2, R.begin() + std::ptrdiff_t(N - 2));
		Cabeza.insert(Cabeza.end(), Cola.begin(), Cola.end());
		return Cabeza;
	}

	void recortar_tramos_de_ruta(std::vector<TramoDeRuta>& Tramos, double XMin, double YMin, double XMax, double YMax)
	{
		// Borders count as inside, and one end inside is enough to keep a piece.
		const auto dentro = [&](double X, double Y) { return X >= XMin && X <= XMax && Y >= YMin && Y <= YMax; };
		std::erase_if(Tramos, [&](const TramoDeRuta& T) { return !dentro(T.X0, T.Y0) && !dentro(T.X1, T.Y1); });
	}
}
