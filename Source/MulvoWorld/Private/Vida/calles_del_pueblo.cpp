/*
 * Plans the village's streets as dated building works. Starting from one point, it joins each
 * place and each planned street to a growing set of network points by the cheapest clear path, and
 * every piece laid adds points that later targets can join. The resulting ObrasDelPueblo is then
 * passed on: enlazar_con_la_red appends the link to a traffic road and marks it with Enlace, and
 * the roundabout and the marked access look for that mark, so the link has to be added before
 * them.
 */
#include "Vida/calles_del_pueblo.h"

#include "Celdas/reglas_de_la_escena.h"
#include "Aldea/colocacion_en_el_pueblo.h"
#include "Aldea/obra_del_pueblo.h"
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace mulvo::escena
{
	namespace
	{
		constexpr int64_t SemiAnchoDeSenda = 3000, AceraDeSenda = 1500;
		constexpr int64_t HolguraDeSitios = 5200;
		constexpr double Infinito = std::numeric_limits<double>::infinity();

		bool iguales(const PuntoDelPueblo& A, const PuntoDelPueblo& B) { return A.X == B.X && A.Y == B.Y; }
		double distancia(const PuntoDelPueblo& A, const PuntoDelPueblo& B) { return std::hypot(double(B.X - A.X), double(B.Y - A.Y)); }

		// Points are compared by exact coordinates, so pieces that meet must be given the very
		// same integers.
		void anadir_una_vez(std::vector<PuntoDelPueblo>& Red, const PuntoDelPueblo& P)
		{
			if (std::none_of(Red.begin(), Red.end(), [&](const PuntoDelPueblo& Q) { return iguales(P, Q); })) Red.push_back(P);
		}

		bool libre_de_sitios(const std::vector<SitioDelPueblo>& Sitios, const PuntoDelPueblo& A, const PuntoDelPueblo& B, int64_t Holgura)
		{
			const int64_t Pa[2] = {A.X, A.Y}, Pb[2] = {B.X, B.Y};
			return segmento_libre_de_sitios(Sitios, Pa, Pb, Holgura, -1);
		}

		bool libre_de_vias(const std::vector<SegmentoDeCalle>& Vias, const PuntoDelPueblo& A, const PuntoDelPueblo& B, int64_t Holgura)
		{
			const int64_t Pa[2] = {A.X, A.Y}, Pb[2] = {B.X, B.Y};
			return segmento_libre_de_ejes(Vias, Pa, Pb, Holgura);
		}

		// The main roads the streets keep clear of: every axis but the auxiliary ones.
		std::vector<SegmentoDeCalle> vias_principales(const std::vector<EjeVia>& Ejes)
		{
			std::vector<SegmentoDeCalle> Vias;
			for (const EjeVia& E : Ejes)
				if (E.Clase != 8) Vias.push_back({E.X0, E.Y0, E.X1, E.Y1, E.SemiAncho});
			return Vias;
		}

		// The places standing by that day.
		std::vector<SitioDelPueblo> sitios_del_dia(const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, size_t* Indice = nullptr)
		{
			std::vector<SitioDelPueblo> Salida;
			// Kept apart because *Indice is overwritten during the loop and must not match a
			// second time.
			const size_t Buscado = Indice ? *Indice : Sitios.size();
			for (size_t I = 0; I < Sitios.size(); ++I)
			{
				if (Sitios[I].DiaDeEstreno > Dia) continue;
				if (I == Buscado) *Indice = Salida.size();
				Salida.push_back(Sitios[I]);
			}
			return Salida;
		}

		int64_t mitad_del_lado_mayor(const SitioDelPueblo& S) { return std::max(S.X1 - S.X0, S.Y1 - S.Y0) / 2; }
		PuntoDelPueblo centro_de_caja(const SitioDelPueblo& S) { return {(S.X0 + S.X1) / 2, (S.Y0 + S.Y1) / 2}; }

		// The access point of a square: out from its centre towards the start point, turning 15 degrees
		// either way in turn, a little further each time, the first spot clear of the places.
		bool acceso_de_plaza(const std::vector<SitioDelPueblo>& Sitios, const SitioDelPueblo& S, const PuntoDelPueblo& Arranque, PuntoDelPueblo& Acceso)
		{
			const PuntoDelPueblo C = centro_de_caja(S);
			const double Base = (Arranque.X == C.X && Arranque.Y == C.Y) ? 0.0 : std::atan2(double(Arranque.Y - C.Y), double(Arranque.X - C.X));
			const int64_t Mitad = mitad_del_lado_mayor(S);
			for (int32_t K = 0; K < 24; ++K)
			{
				// K = 0, 1, 2, 3, 4 gives steps 0, -1, 1, -2, 2, so directions close to the start
				// point are tried first and 24 tries go all the way round.
				const int32_t Paso = K == 0 ? 0 : ((K + 1) / 2) * (K % 2 == 1 ? -1 : 1);
				const double Angulo = Base + 0.2618 * double(Paso);
				const double Cx = std::cos(Angulo), Sy = std::sin(Angulo);
				// Nine distances are tried in each direction, from 5100 to 13100 beyond half the
				// longer side. That side is used because the square may be longer one way than the
				// other.
				for (int64_t D = Mitad + 5100; D <= Mitad + 5100 + 8000; D += 1000)
				{
					const PuntoDelPueblo P{C.X + int64_t(double(D) * Cx), C.Y + int64_t(double(D) * Sy)};
					if (libre_de_sitios(Sitios, P, P, HolguraDeSitios)) return Acceso = P, true;
				}
			}
			return false;
		}

		// Something to be joined: either Sitio or Calle holds an index and the other stays at -1.
		struct Destino
		{
			PuntoDelPueblo Punto;
			int32_t Dia = 0;
			int32_t Sitio = -1;
			int32_t Calle = -1;
			double Distancia = 0.0;
		};

		// The cheapest path from the target (node 0) to the network, clear of the day's places and, off
		// the target, of the main roads, turning at most 2.1 rad at a node; empty when there is none.
		// The path runs from the network point reached back to the target.
		std::vector<PuntoDelPueblo> camino_a_la_red(const PuntoDelPueblo& Objetivo, const std::vector<PuntoDelPueblo>& Red,
			const std::vector<SitioDelPueblo>& Sitios, const std::vector<SegmentoDeCalle>& Vias)
		{
			// The order of the nodes carries meaning: 0 is the target, the next Red.size() are the
			// network, and the rest are building corners to walk round.
			std::vector<PuntoDelPueblo> Nodos{Objetivo};
			Nodos.insert(Nodos.end(), Red.begin(), Red.end());
			for (const SitioDelPueblo& S : Sitios)
			{
				if (!S.Edificio) continue;
				const ParDeReales M = S.MitadesLocales();
				// The corners stand 6000 off the walls, more than the clearance of 5200, so that a
				// building does not rule out its own corners. Corners too near another place are
				// dropped.
				const double U = M.X + 6000.0, V = M.Y + 6000.0;
				const double Cx = S.Girada ? S.Centro.X : double(S.X0 + S.X1) / 2.0, Cy = S.Girada ? S.Centro.Y : double(S.Y0 + S.Y1) / 2.0;
				const double Co = S.Girada ? S.Coseno : 1.0, Se = S.Girada ? S.Seno : 0.0;
				const double Esquinas[4][2] = {{-U, -V}, {U, -V}, {U, V}, {-U, V}};
				for (const auto& E : Esquinas)
				{
					const PuntoDelPueblo P{int64_t(Cx + Co * E[0] - Se * E[1]), int64_t(Cy + Se * E[0] + Co * E[1])};
					if (libre_de_sitios(Sitios, P, P, HolguraDeSitios)) Nodos.push_back(P);
				}
			}
			const size_t N = Nodos.size(), FinDeRed = 1 + Red.size();
			std::vector<double> Coste(N, Infinito);
			std::vector<int64_t> Previo(N, -1);
			std::vector<uint8_t> Hecho(N, 0);
			Coste[0] = 0.0;
			for (;;)
			{
				int64_t G = -1;
				// A plain shortest-path search: the cheapest open node is found by scanning them
				// all, which grows with the square of the node count.
				for (size_t I = 0; I < N; ++I)
					if (!Hecho[I] && Coste[I] < Infinito && (G < 0 || Coste[I] < Coste[size_t(G)])) G = int64_t(I);
				// Everything reachable has been tried without touching the network.
				if (G < 0) return {};
				const size_t Gi = size_t(G);
				// Nodes come out in order of cost, so the first network point taken is the
				// cheapest to reach and the search can stop there.
				if (Gi >= 1 && Gi < FinDeRed)
				{
					std::vector<PuntoDelPueblo> Camino;
					for (int64_t I = G; I >= 0; I = Previo[size_t(I)]) Camino.push_back(Nodos[size_t(I)]);
					return Camino;
				}
				Hecho[Gi] = 1;
				const PuntoDelPueblo& Pg = Nodos[Gi];
				for (size_t Ni = 0; Ni < N; ++Ni)
				{
					if (Hecho[Ni]) continue;
					const PuntoDelPueblo& Pn = Nodos[Ni];
					const double R = distancia(Pg, Pn);
					if (R >= 200000.0) continue;
					double Paso = R;
					// The target has no previous node, so the first leg may leave in any direction
					// at no extra cost.
					if (Previo[Gi] >= 0)
					{
						const PuntoDelPueblo& Pp = Nodos[size_t(Previo[Gi])];
						const double Ax = double(Pg.X - Pp.X), Ay = double(Pg.Y - Pp.Y), La = std::hypot(Ax, Ay);
						if (La >= 1.0 && R >= 1.0)
						{
							const double C = std::clamp((Ax * double(Pn.X - Pg.X) + Ay * double(Pn.Y - Pg.Y)) / (La * R), -1.0, 1.0);
							const double Giro = std::acos(C);
							if (Giro > 2.1) continue;
							// Turning costs extra length: a bend of 60 degrees adds 7500 and one
							// of 90 adds 15000, so a longer but straighter way can win.
							Paso += 15000.0 * (1.0 - std::cos(Giro));
						}
					}
					const double Nuevo = Coste[Gi] + Paso;
					// The cheap cost test comes before the geometry, so that places and roads are
					// scanned only for steps that would improve a node.
					if (!(Nuevo < Coste[Ni])) continue;
					if (!libre_de_sitios(Sitios, Pg, Pn, HolguraDeSitios)) continue;
					if (Gi != 0 && Ni != 0 && !libre_de_vias(Vias, Pg, Pn, 10000)) continue;
					Coste[Ni] = Nuevo;
					Previo[Ni] = G;
				}
			}
		}

		// Whether the segments a-b and c-d cross at a point inside both (touching does not count).
		bool se_cruzan(const PuntoDelPueblo& A, const PuntoDelPueblo& B, const PuntoDelPueblo& C, const PuntoDelPueblo& D)
		{
			const auto lado = [](const PuntoDelPueblo& P, const PuntoDelPueblo& Q, const PuntoDelPueblo& R) {
				// The products are taken in double, as map coordinates multiplied together could
				// grow too large for integers.
				const double V = double(Q.X - P.X) * double(R.Y - P.Y) - double(Q.Y - P.Y) * double(R.X - P.X);
				return V > 0.0 ? 1 : (V < 0.0 ? -1 : 0);
			};
			const int D1 = lado(A, B, C), D2 = lado(A, B, D), D3 = lado(C, D, A), D4 = lado(C, D, B);
			return D1 * D2 < 0 && D3 * D4 < 0;
		}

		// The point of a road axis nearest to some other point: T is its fraction along the axis
		// and D the distance to it. Eje points into the caller's list, so a Pie must not outlive
		// that list.
		struct Pie
		{
			const EjeVia* Eje = nullptr;
			double T = 0.0, X = 0.0, Y = 0.0, D = 0.0;
		};

		Pie pie_en(const EjeVia& E, double Px, double Py, bool bRecortar)
		{
			const double Ax = double(E.X0), Ay = double(E.Y0), Dx = double(E.X1) - Ax, Dy = double(E.Y1) - Ay;
			const double L2 = Dx * Dx + Dy * Dy;
			// An axis of no length is taken as its first point. Without bRecortar T may fall
			// outside 0 to 1, which lets the caller recognise points beyond the ends.
			double T = L2 > 0.0 ? ((Px - Ax) * Dx + (Py - Ay) * Dy) / L2 : 0.0;
			if (bRecortar) T = std::clamp(T, 0.0, 1.0);
			const double Qx = Ax + Dx * T, Qy = Ay + Dy * T;
			return {&E, T, Qx, Qy, std::hypot(Px - Qx, Py - Qy)};
		}

		bool lleva_trafico(const EjeVia& E) { return E.Clase >= 0 && E.Clase <= 3; }
	}

	// Adds one planned street to the works and returns the first working day after it. An index
	// out of range changes nothing and gives Dia back.
	int32_t programar_obra_de_calle(ObrasDelPueblo& Plan, std::vector<PuntoDelPueblo>& Red, const std::vector<ObraDeCalle>& Planeadas,
		size_t Indice, int32_t Dia)
	{
		if (Indice >= Planeadas.size()) return Dia;
		ObraDeCalle O = Planeadas[Indice];
		// The street starts when its access is ready, yet never before its own planned day.
		O.DiaDeInicio = std::max(Dia, O.DiaDeInicio);
		O.DiasDeObra = dias_de_obra_de_calle(O);
		Plan.Obras.push_back(O);
		const int64_t C = int64_t(std::hypot(double(O.BX - O.AX), double(O.BY - O.AY)) / 20000.0);
		if (C == 0) anadir_una_vez(Red, {O.AX, O.AY});
		// Points about every 20000 let later paths join the street along its length: one of 50000
		// gives C = 2 and points at its start, middle and end. Multiplying before dividing makes
		// the last point exactly B. A street under 20000 adds only its A end, on the line above.
		for (int64_t I = 0; C > 0 && I <= C; ++I) anadir_una_vez(Red, {O.AX + (O.BX - O.AX) * I / C, O.AY + (O.BY - O.AY) * I / C});
		return sumar_dias_laborables(O.DiaDeInicio, O.DiasDeObra);
	}

	// Arranque is read and written: it comes back as the start point really used.
	ObrasDelPueblo obras_de_calles_del_pueblo(const std::vector<SitioDelPueblo>& Sitios, int64_t Arranque[2], int32_t PrimerDia,
		const std::vector<ObraDeCalle>& Planeadas, const std::vector<EjeVia>& Ejes)
	{
		ObrasDelPueblo Plan;
		const std::vector<SegmentoDeCalle> Vias = vias_principales(Ejes);

		// 1. The start point, off the places and 20 m clear of the roads, else on the first ring point that is.
		const auto sirve = [&](const PuntoDelPueblo& P) { return libre_de_sitios(Sitios, P, P, HolguraDeSitios) && libre_de_vias(Vias, P, P, 20000); };
		PuntoDelPueblo Inicio{Arranque[0], Arranque[1]};
		if (!sirve(Inicio))
		{
			bool bHallado = false;
			// Rings of 1000 to 60000 with a point every 15 degrees, nearest ring first. Inicio is
			// also the rings' centre, so both loops must stop as soon as it changes. If no point
			// will do, the given one is kept.
			for (int64_t R = 1000; R <= 60000 && !bHallado; R += 1000)
				for (int32_t K = 0; K < 24 && !bHallado; ++K)
				{
					const double A = double(K) * 15.0 * 3.14159265358979323846 / 180.0;
					const PuntoDelPueblo P{Inicio.X + int64_t(double(R) * std::cos(A)), Inicio.Y + int64_t(double(R) * std::sin(A))};
					if (sirve(P)) Inicio = P, bHallado = true;
				}
		}
		Arranque[0] = Inicio.X, Arranque[1] = Inicio.Y;
		Plan.Arranque = Inicio;

		// 2-4. The targets: the places that need access, then the planned streets, by day and then distance.
		std::vector<Destino> Destinos;
		for (size_t I = 0; I < Sitios.size(); ++I)
		{
			const SitioDelPueblo& S = Sitios[I];
			const bool bPlaza = S.Clase == 4;
			if (S.DelPlan || !(bPlaza || (S.Edificio && S.Clase != 7 && S.Clase != 9))) continue;
			// Counted before an access point is sought, so a place without one still shows as the
			// difference between Destinos and Enlazados.
			++Plan.Destinos;
			size_t Propio = I;
			// A place is judged against those standing on its opening day, so that later buildings
			// do not block its access.
			const std::vector<SitioDelPueblo> DelDia = sitios_del_dia(Sitios, S.DiaDeEstreno, &Propio);
			PuntoDelPueblo P;
			if (bPlaza)
			{
				if (!acceso_de_plaza(DelDia, S, Inicio, P)) continue;
			}
			else
			{
				int64_t Q[2];
				if (Propio >= DelDia.size() || !colocar_objeto(DelDia, Propio, Q)) continue;
				P = {Q[0], Q[1]};
			}
			Destinos.push_back({P, S.DiaDeEstreno, int32_t(I), -1, distancia(P, Inicio)});
		}
		for (size_t I = 0; I < Planeadas.size(); ++I)
		{
			++Plan.Destinos;
			const PuntoDelPueblo P{Planeadas[I].AX, Planeadas[I].AY};
			Destinos.push_back({P, Planeadas[I].DiaDeInicio, -1, int32_t(I), distancia(P, Inicio)});
		}
		// Being stable, the sort leaves equal entries in the order they were added, places before
		// planned streets.
		std::stable_sort(Destinos.begin(), Destinos.end(),
			[](const Destino& A, const Destino& B) { return A.Dia != B.Dia ? A.Dia < B.Dia : A.Distancia < B.Distancia; });

		// 5. Each target joined in turn, its pieces one after another.
		std::vector<PuntoDelPueblo> Red{Inicio};
		// The day on which the works for places are next free. Only targets that are places move
		// it on; planned streets follow their own days.
		int32_t D = PrimerDia;
		for (const Destino& T : Destinos)
		{
			// A target already on the network needs no path, but a planned street must still be
			// laid, on its own day.
			if (std::any_of(Red.begin(), Red.end(), [&](const PuntoDelPueblo& Q) { return iguales(Q, T.Punto); }))
			{
				++Plan.Enlazados;
				if (T.Calle >= 0) programar_obra_de_calle(Plan, Red, Planeadas, size_t(T.Calle), T.Dia);
				continue;
			}
			const std::vector<PuntoDelPueblo> Camino = camino_a_la_red(T.Punto, Red, sitios_del_dia(Sitios, T.Dia), Vias);
			// An unreachable target is left out and uses up no working days.
			if (Camino.empty()) continue;
			++Plan.Enlazados;
			// With D = 12 and a target day of 8, the path to a place starts on day 12 and the path
			// to a planned street on day 8.
			int32_t J = T.Calle >= 0 ? T.Dia : std::max(D, T.Dia);
			// The path runs from the network outwards, so each piece starts where finished street
			// ends and on the day the one before it is done.
			for (size_t K = 0; K + 1 < Camino.size(); ++K)
			{
				ObraDeCalle O;
				O.AX = Camino[K].X, O.AY = Camino[K].Y, O.BX = Camino[K + 1].X, O.BY = Camino[K + 1].Y;
				O.DiaDeInicio = J;
				O.DiasDeObra = dias_de_obra_de_calle(O);
				O.Sitio = T.Calle >= 0 ? -1 : T.Sitio;
				O.SemiAncho = SemiAnchoDeSenda, O.Acera = AceraDeSenda;
				Plan.Obras.push_back(O);
				J = sumar_dias_laborables(J, O.DiasDeObra);
				anadir_una_vez(Red, Camino[K + 1]);
			}
			if (T.Calle >= 0)
			{
				programar_obra_de_calle(Plan, Red, Planeadas, size_t(T.Calle), J);
				continue;
			}
			D = J;
			const SitioDelPueblo& S = Sitios[size_t(T.Sitio)];
			if (S.Clase == 4)
			{
				const PuntoDelPueblo C = centro_de_caja(S);
				// The square itself is dated J, the day its access is ready.
				Plan.Plazas.push_back({C.X, C.Y, mitad_del_lado_mayor(S), J});
			}
		}

		// 8. Which ends meet another piece or the start.
		for (size_t I = 0; I < Plan.Obras.size(); ++I)
		{
			ObraDeCalle& O = Plan.Obras[I];
			// An end counts as joined when it has exactly the coordinates of the start or of an
			// end of some other piece. This runs after all the works are in, as a later piece may
			// meet an earlier one.
			const auto unido = [&](int64_t X, int64_t Y) {
				if (X == Inicio.X && Y == Inicio.Y) return true;
				for (size_t K = 0; K < Plan.Obras.size(); ++K)
				{
					const ObraDeCalle& P = Plan.Obras[K];
					if (K != I && ((P.AX == X && P.AY == Y) || (P.BX == X && P.BY == Y))) return true;
				}
				return false;
			};
			O.UnidoA = unido(O.AX, O.AY);
			O.UnidoB = unido(O.BX, O.BY);
		}
		return Plan;
	}

	bool planear_glorieta_del_pueblo(ObrasDelPueblo& Plan, const ObraDeCalle& Pasante)
	{
		const auto cerca = [](int64_t X0, int64_t Y0, int64_t X1, int64_t Y1) { return std::llabs(X0 - X1) <= 1000 && std::llabs(Y0 - Y1) <= 1000; };
		// The through street is looked up in the plan with a tolerance of 1000 on each axis and in
		// either direction, since its ends may be stored the other way round.
		const auto Calle = std::find_if(Plan.Obras.begin(), Plan.Obras.end(), [&](const ObraDeCalle& O) {
			return (cerca(O.AX, O.AY, Pasante.AX, Pasante.AY) && cerca(O.BX, O.BY, Pasante.BX, Pasante.BY)) ||
			       (cerca(O.AX, O.AY, Pasante.BX, Pasante.BY) && cerca(O.BX, O.BY, Pasante.AX, Pasante.AY));
		});
		if (Calle == Plan.Obras.end()) return false;
		// The streets that end at a point, the through street among them.
		const auto brazos = [&](int64_t X, int64_t Y) {
			int32_t N = 0;
			// Ends are counted, not streets, so a piece with both ends near the point adds two.
			for (const ObraDeCalle& O : Plan.Obras) N += int32_t(cerca(O.AX, O.AY, X, Y)) + int32_t(cerca(O.BX, O.BY, X, Y));
			return N;
		};
		const int32_t Hecha = sumar_dias_laborables(Calle->DiaDeInicio, Calle->DiasDeObra);
		// Where the link from the main road meets the streets, when it is a junction (two streets or
		// more meet the link there): the road traffic comes in by that link, so the ring is driven; it
		// is ready once every street that ends there is done, and never before the through street.
		const auto Enlace = std::find_if(Plan.Obras.rbegin(), Plan.Obras.rend(), [](const ObraDeCalle& O) { return O.Enlace != 0; });
		if (Enlace != Plan.Obras.rend() && brazos(Enlace->BX, Enlace->BY) >= 3)
		{
			// With the through street done on day 10 and two others at the junction on days 8 and
			// 14, the ring is dated 14.
			int32_t Dia = Hecha;
			for (const ObraDeCalle& O : Plan.Obras)
				if (cerca(O.AX, O.AY, Enlace->BX, Enlace->BY) || cerca(O.BX, O.BY, Enlace->BX, Enlace->BY))
					Dia = std::max(Dia, sumar_dias_laborables(O.DiaDeInicio, O.DiasDeObra));
			Plan.Glorietas.push_back({Enlace->BX, Enlace->BY, 4000, 12000, Dia});
			return true;
		}
		const std::pair<int64_t, int64_t> Extremos[2] = {{Calle->AX, Calle->AY}, {Calle->BX, Calle->BY}};
		const std::pair<int64_t, int64_t>* Elegido = nullptr;
		// An end where four or more streets meet wins over any other; only when there is none does
		// the next loop accept two. With 3 at A and 4 at B the ring goes to B, and with 3 and 2 it
		// goes to A.
		for (const auto& E : Extremos)
			if (!Elegido && brazos(E.first, E.second) >= 4) Elegido = &E;
		for (const auto& E : Extremos)
			if (!Elegido && brazos(E.first, E.second) >= 2) Elegido = &E;
		if (!Elegido) return false;
		Plan.Glorietas.push_back({Elegido->first, Elegido->second, 4000, 12000, Hecha});
		return true;
	}

	ObrasDelPueblo colocar_objetos_del_pueblo(const std::vector<SitioDelPueblo>& Sitios, int64_t Entrada[2], int32_t PrimerDia,
		const std::vector<ObraDeCalle>& Planeadas, const std::vector<EjeVia>& Ejes)
	{
		return obras_de_calles_del_pueblo(Sitios, Entrada, PrimerDia, Planeadas, Ejes);
	}

	// Joins the village to a traffic road by the cheapest straight link that crosses no place and
	// no street. Adds one work and returns true, or leaves the plan as it was.
	bool enlazar_con_la_red(ObrasDelPueblo& Plan, const std::vector<EjeVia>& Ejes, const std::vector<SitioDelPueblo>& Sitios)
	{
		std::vector<PuntoDelPueblo> Candidatos{Plan.Arranque};
		for (const ObraDeCalle& O : Plan.Obras)
		{
			anadir_una_vez(Candidatos, {O.AX, O.AY});
			anadir_una_vez(Candidatos, {O.BX, O.BY});
		}
		// Ordered by size, so that the first offset beyond the cap ends the loop, as the rest
		// would exceed it too.
		static constexpr int64_t Desplazamientos[9] = {0, -2500, 2500, -5000, 5000, -7500, 7500, -10000, 10000};
		// The wide gap to the road's edge is tried over all the candidates first; the narrow one
		// is used only when the wide one finds no link.
		for (const double Hueco : {20000.0, 3000.0})
		{
			double Mejor = Infinito;
			PuntoDelPueblo EnLaVia, Desde;
			for (const PuntoDelPueblo& Q : Candidatos)
			{
				const double Qx = double(Q.X), Qy = double(Q.Y);
				Pie Cerca;
				for (const EjeVia& E : Ejes)
				{
					if (!lleva_trafico(E)) continue;
					const Pie P = pie_en(E, Qx, Qy, false);
					// The foot must fall well inside the road's stretch, away from its ends. The
					// projection is left unclamped so that points beyond the ends fail here.
					if (P.T <= 0.02 || P.T >= 0.98 || P.D >= 150000.0) continue;
					if (!Cerca.Eje || P.D < Cerca.D) Cerca = P;
				}
				if (!Cerca.Eje) continue;
				const double Semi = double(Cerca.Eje->SemiAncho);
				// Besides keeping the gap, this makes the distance greater than zero for the
				// division that follows.
				if (Cerca.D < Semi + Hueco) continue;
				const double Nx = (Qx - Cerca.X) / Cerca.D, Ny = (Qy - Cerca.Y) / Cerca.D;
				const double Lx = double(Cerca.Eje->X1 - Cerca.Eje->X0), Ly = double(Cerca.Eje->Y1 - Cerca.Eje->Y0), L = std::hypot(Lx, Ly);
				// The offset along the road stays under about 0.7 of the distance to its edge, so
				// the link leaves within some 35 degrees of the perpendicular. At 10000 from the
				// edge the cap is 6989, which allows 0, 2500 and 5000 either way.
				const double Tope = 0.698918862277391 * (Cerca.D - Semi);
				const bool bArranque = iguales(Q, Plan.Arranque);
				for (const int64_t S : Desplazamientos)
				{
					if (double(std::llabs(S)) > Tope) break;
					const PuntoDelPueblo A{std::llround(Cerca.X + Nx * Semi + Lx / L * double(S)), std::llround(Cerca.Y + Ny * Semi + Ly / L * double(S))};
					// Any candidate but the start pays 10000 more, so it is chosen only when it
					// saves at least that much.
					const double Coste = distancia(A, Q) + double(std::llabs(S)) + (bArranque ? 0.0 : 10000.0);
					if (!(Coste < Mejor)) continue;
					if (!libre_de_sitios(Sitios, A, Q, 4500)) continue;
					bool bCruza = false;
					for (const ObraDeCalle& O : Plan.Obras)
					{
						const PuntoDelPueblo Oa{O.AX, O.AY}, Ob{O.BX, O.BY};
						// Works that end at Q meet the link there, which is a junction and not a
						// crossing.
						if (iguales(Oa, Q) || iguales(Ob, Q)) continue;
						if ((bCruza = se_cruzan(A, Q, Oa, Ob))) break;
					}
					if (bCruza) continue;
					Mejor = Coste, EnLaVia = A, Desde = Q;
				}
			}
			if (Mejor == Infinito) continue;
			ObraDeCalle Enlace;
			// End A lies on the road's edge and end B in the village. The roundabout uses B and
			// the marked access uses both, so they must not be swapped.
			Enlace.AX = EnLaVia.X, Enlace.AY = EnLaVia.Y, Enlace.BX = Desde.X, Enlace.BY = Desde.Y;
			Enlace.DiaDeInicio = 1;
			if (!Plan.Obras.empty())
				Enlace.DiaDeInicio = std::min_element(Plan.Obras.begin(), Plan.Obras.end(), [](const ObraDeCalle& A, const ObraDeCalle& B) {
					return A.DiaDeInicio < B.DiaDeInicio;
				})->DiaDeInicio;
			Enlace.DiasDeObra = 1;
			Enlace.Sitio = -1;
			Enlace.UnidoA = Enlace.UnidoB = 1;
			Enlace.SemiAncho = SemiAnchoDeSenda, Enlace.Acera = AceraDeSenda;
			Enlace.Enlace = 1;
			Plan.Obras.push_back(Enlace);
			return true;
		}
		return false;
	}

	bool acceso_marcado_a_la_red(const ObrasDelPueblo& Plan, const std::vector<EjeVia>& Ejes, EjeVia& Acceso)
	{
		const auto Ultimo = std::find_if(Plan.Obras.rbegin(), Plan.Obras.rend(), [](const ObraDeCalle& O) { return O.Enlace != 0; });
		if (Ultimo == Plan.Obras.rend()) return false;
		const ObraDeCalle& Enlace = *Ultimo;
		Pie Cerca;
		for (const EjeVia& E : Ejes)
		{
			if (!lleva_trafico(E)) continue;
			const Pie P = pie_en(E, double(Enlace.AX), double(Enlace.AY), true);
			if (!Cerca.Eje || P.D < Cerca.D) Cerca = P;
		}
		if (!Cerca.Eje) return false;

		// Where the link's laid-out strip meets the village network: the strip end nearest the link's village end.
		std::vector<EjeVia> Trazo;
		// One axis for each work, in the same order, so that the strip's Eje can be matched with
		// the link's index below.
		for (const ObraDeCalle& O : Plan.Obras)
		{
			EjeVia E;
			E.X0 = O.AX, E.Y0 = O.AY, E.X1 = O.BX, E.Y1 = O.BY;
			E.SemiAncho = O.SemiAncho;
			E.Clase = 3;
			Trazo.push_back(E);
		}
		// A reverse iterator's base() is one past its element, hence the -1: a link that is last
		// of five works has index 4.
		const uint64_t Propio = uint64_t(std::distance(Plan.Obras.begin(), Ultimo.base()) - 1);
		// The link's own village end stands when the layout returns no points for it.
		double Fx = double(Enlace.BX), Fy = double(Enlace.BY), MejorD = Infinito;
		for (const TramoDeCalzada& T : trazar_cruces_y_tramos(Trazo, {.Tolerancia = 500.0, .RadioUrbano = 9000.0, .Tope = 1e18}).Tramos)
		{
			if (T.Eje != Propio || T.Puntos.empty()) continue;
			for (const PuntoPlano& P : {T.Puntos.front(), T.Puntos.back()})
			{
				const double D = std::hypot(P.X - double(Enlace.BX), P.Y - double(Enlace.BY));
				if (D < MejorD) MejorD = D, Fx = P.X, Fy = P.Y;
			}
		}
		Acceso = EjeVia();
		Acceso.X0 = std::llround(Cerca.X), Acceso.Y0 = std::llround(Cerca.Y);
		Acceso.X1 = std::llround(Fx), Acceso.Y1 = std::llround(Fy);
		// Both ends take the road's height at the foot: between 100 and 300 with T = 0.25 it is
		// 150, so the access is level.
		Acceso.Z0 = Acceso.Z1 = std::llround(double(Cerca.Eje->Z0) + double(Cerca.Eje->Z1 - Cerca.Eje->Z0) * Cerca.T);
		Acceso.SemiAncho = Enlace.SemiAncho;
		Acceso.Clase = 3;
		Acceso.Clave = ~uint64_t(0);
		return true;
	}

	double avance_de_obra(const ObraDeCalle& Obra, int32_t Dia, double Minuto) { return avance_de_obra(PlazoDeObra{Obra.DiaDeInicio, Obra.DiasDeObra}, Dia, Minuto); }

	std::vector<EjeVia> ejes_de_las_obras(const std::vector<ObraDeCalle>& Obras) { return obras_en_curso(Obras, 0, true); }

	int32_t calles_terminadas(const std::vector<ObraDeCalle>& Obras, int32_t Dia, double Hora)
	{
		// The hour is turned into minutes for the progress, so 7.5 becomes 450. The link counts as
		// a street like the others.
		return int32_t(std::count_if(Obras.begin(), Obras.end(), [&](const ObraDeCalle& O) { return avance_de_obra(O, Dia, Hora * 60.0) >= 1.0; }));
	}
}
