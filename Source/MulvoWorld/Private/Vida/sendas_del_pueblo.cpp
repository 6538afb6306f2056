/*
 * Builds the village's walking network and picks standing points at its sites. Network nodes come
 * from sites, building corners and pavement ends, and are linked where a straight line clears the
 * buildings. Links along pavements are then marked preferred, and the routes from sites to the
 * square are marked trunk, which the route search reads as lower costs. The free point test is
 * shared by the point pickers and the network, so both keep the same 450 clearance from buildings.
 */
#include "Vida/sendas_del_pueblo.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		constexpr uint8_t ClasePlaza = 4, ClaseCasa = 9;
		constexpr double Grado = std::numbers::pi / 180.0;

		// Uses the last leg of the entrance path as the axis and steps 600 sideways from its end.
		// For a leg along +X, N % 3 of 0, 1 and 2 moves Y by -600, 0 and +600. With no path the
		// entrance itself is used, and a single point or a leg of no length gives its end.
		PuntoDelPueblo PuntoDeEdificio(const SitioDelPueblo& S, uint64_t N)
		{
			const std::vector<PuntoDelPueblo>& C = S.CaminoDeEntrada;
			if (C.empty()) return S.Entrada;
			const PuntoDelPueblo L = C.back();
			if (C.size() == 1) return L;
			const PuntoDelPueblo A = C[C.size() - 2];
			const double Dx = double(L.X - A.X), Dy = double(L.Y - A.Y);
			const double Len = std::hypot(Dx, Dy);
			if (Len <= 0.0) return L;
			// Three spots across the inner end of the entrance: one side, on it, the other side.
			const double Gap = (double(N % 3u) - 1.0) * 600.0;
			return {L.X - int64_t(std::trunc(Dy * Gap / Len)), L.Y + int64_t(std::trunc(Dx * Gap / Len))};
		}

		// Places people in circles of five on a grid with a 3200 step. Returns false, leaving P as
		// it was, when twelve tries find no free place.
		bool PuntoDePlaza(const std::vector<SitioDelPueblo>& Sitios, const SitioDelPueblo& S, uint64_t N, PuntoDelPueblo& P)
		{
			const double W = double(S.X1 - S.X0), D = double(S.Y1 - S.Y0);
			// A width of 12000 leaves 7000 after the borders, or two whole steps, so three
			// columns.
			const uint64_t Nx = 1 + uint64_t(std::floor(std::max(0.0, W - 5000.0) / 3200.0));
			const uint64_t Ny = 1 + uint64_t(std::floor(std::max(0.0, D - 5000.0) / 3200.0));
			const double Cx = double(S.X0 + S.X1) / 2.0, Cy = double(S.Y0 + S.Y1) / 2.0;
			const double X0 = Cx - double(Nx - 1) * 1600.0, Y0 = Cy - double(Ny - 1) * 1600.0;
			const ParDeReales M = S.MitadesLocales();
			uint64_t B = N + GoldenGamma;
			for (int Intento = 0; Intento < 12; ++Intento, B += 40503u)
			{
				const uint64_t E = mezclar_splitmix(B);
				const uint64_t Gr = E % (Nx * Ny);
				// The remainder picks the circle and the quotient one of its five places 72
				// degrees apart. Turning each circle by 17 degrees times its number keeps
				// neighbours from looking alike.
				const double Ang = (double((17u * Gr) % 72u) + double((E / (Nx * Ny)) % 5u) * 72.0) * Grado;
				const int64_t X = int64_t(std::trunc(X0 + double(Gr % Nx) * 3200.0 + 900.0 * std::cos(Ang)));
				const int64_t Y = int64_t(std::trunc(Y0 + double(Gr / Nx) * 3200.0 + 900.0 * std::sin(Ang)));
				// The square may be rotated, so the margin to its edges is checked in its own
				// frame.
				const auto [Lx, Ly] = S.ALocal(double(X), double(Y));
				if (std::abs(Lx) < M.X - 500.0 && std::abs(Ly) < M.Y - 500.0 && punto_libre_de_sitios(Sitios, X, Y, 450))
				{
					P = {X, Y};
					return true;
				}
			}
			return false;
		}

		// Tries twelve directions 30 degrees apart. As 5 and 12 share no factor, twelve
		// consecutive values of N start in twelve different directions. If none is free the centre
		// is returned without a check.
		PuntoDelPueblo PuntoEnAnillo(const std::vector<SitioDelPueblo>& Sitios, const SitioDelPueblo& S, uint64_t N)
		{
			const PuntoDelPueblo C{(S.X0 + S.X1) / 2, (S.Y0 + S.Y1) / 2};
			const double R = std::min(double(std::min(S.X1 - S.X0, S.Y1 - S.Y0)) * 0.35, 3000.0);
			for (uint64_t I = 0; I < 12; ++I)
			{
				const double Ang = double((5u * N + I) % 12u) * 30.0 * Grado;
				const PuntoDelPueblo P{C.X + int64_t(std::trunc(R * std::cos(Ang))), C.Y + int64_t(std::trunc(R * std::sin(Ang)))};
				if (punto_libre_de_sitios(Sitios, P.X, P.Y, 450)) return P;
			}
			return C;
		}

		bool SegmentoLibre(const std::vector<SitioDelPueblo>& Sitios, const PuntoDelPueblo& A, const PuntoDelPueblo& B)
		{
			const int64_t Pa[2] = {A.X, A.Y}, Pb[2] = {B.X, B.Y};
			for (const SitioDelPueblo& S : Sitios)
				if (S.Edificio && S.CruzaSegmento(Pa, Pb, 450.0)) return false;
			return true;
		}

		void Enlazar(RedDeSendas& R, uint32_t I, uint32_t J, double Longitud)
		{
			// The index is taken before the push, so it names the new link. It is listed under
			// both ends, which lets a route cross the link either way and lets MarcarEntre search
			// from one end only.
			const uint32_t T = uint32_t(R.Tramos.size());
			R.Tramos.push_back({I, J, Longitud, 0, 0});
			R.TramosPorNodo[I].push_back(T);
			R.TramosPorNodo[J].push_back(T);
		}

		// Marks every link that joins the two nodes.
		template <class F>
		void MarcarEntre(RedDeSendas& R, uint32_t I, uint32_t J, F&& Marca)
		{
			for (uint32_t T : R.TramosPorNodo[I])
			{
				TramoDeSenda& Tr = R.Tramos[T];
				if ((Tr.A == I && Tr.B == J) || (Tr.A == J && Tr.B == I)) Marca(Tr);
			}
		}
	}

	bool punto_libre_de_sitios(const std::vector<SitioDelPueblo>& Sitios, int64_t X, int64_t Y, int64_t Margen)
	{
		for (const SitioDelPueblo& S : Sitios)
			if (S.Edificio && S.Contiene(double(X), double(Y), double(Margen))) return false;
		return true;
	}

	// Being within a building's outline counts as inside unless the walker is within 300 of its
	// entrance path, followed from the entrance point on. A building without path points has no
	// such corridor.
	bool caminante_dentro_de_edificio(const std::vector<SitioDelPueblo>& Sitios, double X, double Y)
	{
		const auto Cerca = [X, Y](const PuntoDelPueblo& A, const PuntoDelPueblo& B) {
			return distancia_a_segmento(X, Y, {double(A.X), double(A.Y)}, {double(B.X), double(B.Y)}) <= 300.0;
		};
		for (const SitioDelPueblo& S : Sitios)
		{
			if (!S.Edificio || !S.Contiene(X, Y, 200.0)) continue;
			bool bEnLaEntrada = false;
			PuntoDelPueblo Antes = S.Entrada;
			for (const PuntoDelPueblo& Q : S.CaminoDeEntrada)
			{
				if (Cerca(Antes, Q)) bEnLaEntrada = true;
				Antes = Q;
			}
			if (!bEnLaEntrada) return true;
		}
		return false;
	}

	PuntoDelPueblo punto_del_sitio(const std::vector<SitioDelPueblo>& Sitios, size_t Sitio, uint64_t N)
	{
		// An unknown site gives a default point. A square whose twelve tries fail falls through to
		// the ring below.
		if (Sitio >= Sitios.size()) return {};
		const SitioDelPueblo& S = Sitios[Sitio];
		if (S.Edificio) return PuntoDeEdificio(S, N);
		PuntoDelPueblo P;
		if (S.Clase == ClasePlaza && PuntoDePlaza(Sitios, S, N, P)) return P;
		return PuntoEnAnillo(Sitios, S, N);
	}

	RedDeSendas red_de_sendas(const std::vector<SitioDelPueblo>& Sitios, const std::vector<TramoDeAcera>& Aceras)
	{
		RedDeSendas R;
		std::vector<uint8_t> DeCasa;
		for (const SitioDelPueblo& S : Sitios)
		{
			// Site nodes are added first, one per site and in order, so a site's node index equals
			// its own index. DeCasa must grow in step with Nodos, as it is read by node index.
			R.NodoDeSitio.push_back(int32_t(R.Nodos.size()));
			R.Nodos.push_back(S.Clase == ClaseCasa ? PuntoDelPueblo{(S.X0 + S.X1) / 2, (S.Y0 + S.Y1) / 2} : S.Entrada);
			DeCasa.push_back(S.Clase == ClaseCasa);
		}
		for (const SitioDelPueblo& S : Sitios)
		{
			if (!S.Edificio) continue;
			const ParDeReales M = S.MitadesLocales();
			// Corner nodes stand 1300 outside the walls, well beyond the 450 clearance, so that
			// routes can turn round a building.
			const double A = M.X + 1300.0, B = M.Y + 1300.0;
			const double Cx = S.Girada ? S.Centro.X : double(S.X0 + S.X1) / 2.0;
			const double Cy = S.Girada ? S.Centro.Y : double(S.Y0 + S.Y1) / 2.0;
			const double C = S.Girada ? S.Coseno : 1.0, Sn = S.Girada ? S.Seno : 0.0;
			const double Lx[4] = {-A, A, A, -A}, Ly[4] = {-B, -B, B, B};
			for (int K = 0; K < 4; ++K)
			{
				const PuntoDelPueblo P{int64_t(std::trunc(Cx + C * Lx[K] - Sn * Ly[K])), int64_t(std::trunc(Cy + Sn * Lx[K] + C * Ly[K]))};
				if (!punto_libre_de_sitios(Sitios, P.X, P.Y, 450)) continue;
				R.Nodos.push_back(P);
				DeCasa.push_back(0);
			}
		}
		std::vector<std::pair<uint32_t, uint32_t>> Pares;
		for (const TramoDeAcera& T : Aceras)
		{
			if (!punto_libre_de_sitios(Sitios, T.X0, T.Y0, 450) || !punto_libre_de_sitios(Sitios, T.X1, T.Y1, 450)) continue;
			const uint32_t I = uint32_t(R.Nodos.size());
			R.Nodos.push_back({T.X0, T.Y0});
			R.Nodos.push_back({T.X1, T.Y1});
			DeCasa.push_back(0);
			DeCasa.push_back(0);
			Pares.emplace_back(I, I + 1);
		}
		// Enlazar writes into these lists by node index, so they are sized only once all nodes
		// exist.
		R.TramosPorNodo.assign(R.Nodos.size(), {});

		const uint32_t N = uint32_t(R.Nodos.size());
		for (uint32_t I = 0; I < N; ++I)
		{
			// House nodes stay in the list so that site indices hold, but they get no links.
			if (DeCasa[I]) continue;
			for (uint32_t J = I + 1; J < N; ++J)
			{
				if (DeCasa[J]) continue;
				const double D = std::hypot(double(R.Nodos[J].X - R.Nodos[I].X), double(R.Nodos[J].Y - R.Nodos[I].Y));
				if (D <= 150000.0 && SegmentoLibre(Sitios, R.Nodos[I], R.Nodos[J])) Enlazar(R, I, J, D);
			}
		}
		// A pavement whose ends could not be linked has nothing to mark here. This must come
		// before the trunk routes, which are drawn to preferred links.
		for (const auto& [I, J] : Pares)
			MarcarEntre(R, I, J, [](TramoDeSenda& T) { T.Troncal = 1, T.Preferido = 1; });

		int64_t Plaza = -1;
		for (size_t I = 0; I < Sitios.size(); ++I)
			if (Sitios[I].Clase == ClasePlaza) Plaza = int64_t(I);
		if (Plaza < 0) return R;
		const uint32_t NodoPlaza = uint32_t(R.NodoDeSitio[size_t(Plaza)]);
		for (size_t I = 0; I < Sitios.size(); ++I)
		{
			const uint32_t Nodo = uint32_t(R.NodoDeSitio[I]);
			if (Sitios[I].Clase == ClaseCasa || Nodo == NodoPlaza) continue;
			// The factor of 1.0 gives no discount for trunk links, so the routes don't depend on
			// the order in which sites are handled. An unreachable site gives an empty route and
			// marks nothing.
			const std::vector<uint32_t> Ruta = ruta_en_red_de_sendas(R, Nodo, NodoPlaza, 1.0);
			for (size_t K = 1; K < Ruta.size(); ++K)
				MarcarEntre(R, Ruta[K - 1], Ruta[K], [](TramoDeSenda& T) { T.Troncal = 1; });
		}
		return R;
	}
}
