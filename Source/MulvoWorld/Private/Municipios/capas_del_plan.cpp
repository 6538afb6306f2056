/*
 * Turns the municipal plan and the town's current state into what the map draws: plot rectangles
 * and named street lines. The plots in sight are worked out first, since streets are drawn only
 * along their edges; planning years per plot then feed the street names. State vectors are matched
 * to the plan by plot index and may be shorter than it, in which case the absent entries read as
 * 0. On the map a plot is 100000 units wide and a node 1000000.
 */
#include "Municipios/capas_del_plan.h"

#include "Municipios/calles.h"
#include "Edificios/descripciones_de_rotulo.h"
#include "Municipios/estado_municipio.h"
#include "Municipios/medidas_del_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/nombres_publicos.h"
#include "Municipios/plan_municipal.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace mulvo::escena
{
	namespace
	{
		// One flag per plot of the plan. Works with a negative or out-of-range Parcela are
		// skipped, and several works on one plot just set the same flag again.
		std::vector<uint8_t> solares_en_obra(const PlanMunicipal& Plan, const EstadoMunicipio& E)
		{
			std::vector<uint8_t> EnObra(Plan.Solares.size(), 0);
			for (const ObraMunicipal& O : E.Obras)
				if (O.Parcela >= 0 && size_t(O.Parcela) < EnObra.size()) EnObra[size_t(O.Parcela)] = 1;
			return EnObra;
		}

		uint8_t en(const std::vector<uint8_t>& V, size_t I) { return I < V.size() ? V[I] : 0; }
	}

	// Works in two passes because the second needs the complete set of built plots. The first
	// takes the non-fixed plots that are occupied, under work or in state 2 or 3; the second adds
	// fixed plots to Vistos alone, so they never count as built.
	SolaresALaVista solares_a_la_vista(const PlanMunicipal& Plan, const EstadoMunicipio& E)
	{
		SolaresALaVista S;
		const std::vector<uint8_t> EnObra = solares_en_obra(Plan, E);
		const int64_t R = radio_construido(Plan, E);
		for (size_t I = 0; I < Plan.Solares.size(); ++I)
		{
			const SolarDelPlan& P = Plan.Solares[I];
			const uint8_t Estado = en(E.EstadoDeParcela, I);
			if (P.Fija == 0 && (en(E.Ocupacion, I) != 0 || EnObra[I] || Estado == 2 || Estado == 3))
			{
				S.Construidos.insert({P.X, P.Y});
				S.Vistos.insert({P.X, P.Y});
			}
		}
		for (const SolarDelPlan& P : Plan.Solares)
		{
			// The distance is the larger of the two axis distances, so the limit is a square: plot
			// (-3, 2) measures 3 * 100000 = 300000 against R.
			if (P.Fija == 0 || std::max(std::abs(int64_t(P.X)), std::abs(int64_t(P.Y))) * 100000 > R) continue;
			const PosicionDeSolar Vecinos[4] = {{P.X - 1, P.Y}, {P.X + 1, P.Y}, {P.X, P.Y - 1}, {P.X, P.Y + 1}};
			// Only plots sharing an edge with a built one qualify, diagonals do not; one such
			// neighbour is enough.
			for (const PosicionDeSolar& V : Vecinos)
				if (S.Construidos.count(V))
				{
					S.Vistos.insert({P.X, P.Y});
					break;
				}
		}
		return S;
	}

	// Approvals hand out plots in index order, so the order of Plan.Solares decides which approval
	// a plot belongs to. With counts of 10 and 4, plots 0 to 9 get year 0 and plots 10 to 13 the
	// year of the second approval. Plots beyond the last approval also stay at 0.
	std::vector<int32_t> anos_de_plan_por_solar(const PlanMunicipal& Plan, const EstadoMunicipio& E)
	{
		std::vector<int32_t> Anos(Plan.Solares.size(), 0);
		size_t Siguiente = 0;
		for (size_t A = 0; A < E.Aprobaciones.size() && Siguiente < Anos.size(); ++A)
		{
			const AprobacionDelPlan& Ap = E.Aprobaciones[A];
			// The first approval is marked 0 instead of a year. For a later one, step 30 gives 36
			// / 12 + 1996 = 1999.
			const int32_t Ano = A == 0 ? 0 : (Ap.Paso + 6) / 12 + 1996;
			// Summed in 64 bits, and a negative total hands out nothing.
			const int64_t Cuantas = std::max<int64_t>(0, int64_t(Ap.Clasificadas) + Ap.Excluidas);
			for (int64_t K = 0; K < Cuantas && Siguiente < Anos.size(); ++K) Anos[Siguiente++] = Ano;
		}
		return Anos;
	}

	void capa_de_carta_del_municipio(std::vector<LoteEnLaCarta>& Salida, const VistaDeCarta& Vista, double W, double H, const Municipio& M,
	                                 const PlanMunicipal& Plan, const EstadoMunicipio& E)
	{
		const std::vector<uint8_t> EnObra = solares_en_obra(Plan, E);
		for (size_t I = 0; I < Plan.Solares.size(); ++I)
		{
			const SolarDelPlan& P = Plan.Solares[I];
			const uint8_t Ocupado = en(E.Ocupacion, I), Estado = en(E.EstadoDeParcela, I);
			uint8_t Codigo;
			// The order of the tests is the priority: work in progress hides any occupation, and
			// occupation hides the plot state. A plot matching none of them is not drawn.
			if (EnObra[I]) Codigo = 1;
			else if (I < E.UsoDeParcela.size() && E.UsoDeParcela[I] != 0 && Ocupado != 0) Codigo = 5;
			else if (Ocupado != 0) Codigo = 0;
			else if (Estado == 3) Codigo = 2;
			else if (Estado == 2) Codigo = 3;
			else if (Estado == 1) Codigo = 4;
			else continue;
			// The square is inset by 6000 on each side: it starts at 6000 and measures 88000,
			// which leaves 6000 of the 100000 at the far edge.
			const double X = double(M.NodoX * 1000000 + int64_t(P.X) * 100000 + 6000);
			const double Y = double(M.NodoY * 1000000 + int64_t(P.Y) * 100000 + 6000);
			const PuntoCarta A = proyectar_en_carta(Vista, X, Y), B = proyectar_en_carta(Vista, X + 88000, Y + 88000);
			// Minimum and maximum keep X0 <= X1 and Y0 <= Y1 even if the projection flips an axis;
			// the culling test below relies on it.
			LoteEnLaCarta L{std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y), EnObra[I], P.Clase, Codigo};
			if (L.X1 < 0 || L.Y1 < 0 || L.X0 > W || L.Y0 > H) continue;
			Salida.push_back(L);
		}
	}

	void calle_en_la_carta(std::vector<CalleEnLaCarta>& Salida, const VistaDeCarta& Vista, const Recinto& Recorte, int64_t EsquinaX,
	                       int64_t EsquinaY, uint8_t Orientacion, int64_t Linea, int64_t A, int64_t B, const std::string& Nombre)
	{
		double X0, Y0, X1, Y1;
		if (Orientacion == 0)
		{
			// Blocks A to B are both included, hence B + 1: blocks 2 to 4 run from 200000 to
			// 500000.
			X0 = double(A * 100000 + EsquinaX), X1 = double((B + 1) * 100000 + EsquinaX);
			Y0 = Y1 = double(Linea * 100000 + EsquinaY);
		}
		else
		{
			X0 = X1 = double(Linea * 100000 + EsquinaX);
			Y0 = double(A * 100000 + EsquinaY), Y1 = double((B + 1) * 100000 + EsquinaY);
		}
		PuntoCarta P = proyectar_en_carta(Vista, X0, Y0), Q = proyectar_en_carta(Vista, X1, Y1);
		if (!recortar_al_recinto(Recorte, P, Q)) return;
		Salida.push_back({P.X, P.Y, Q.X, Q.Y, Nombre, Orientacion});
	}

	void capa_de_carta_de_calles(std::vector<CalleEnLaCarta>& Salida, const VistaDeCarta& Vista, double W, double H, const Municipio& M,
	                             const PlanMunicipal& Plan, const EstadoMunicipio& E)
	{
		const SolaresALaVista S = solares_a_la_vista(Plan, E);
		const std::vector<int32_t> Anos = anos_de_plan_por_solar(Plan, E);
		std::map<PosicionDeSolar, size_t> Indice;
		// emplace keeps the first index if two plots share a position.
		for (size_t I = 0; I < Plan.Solares.size(); ++I) Indice.emplace(PosicionDeSolar{Plan.Solares[I].X, Plan.Solares[I].Y}, I);
		const uint64_t Semilla = clave_de_municipio(M);

		std::map<std::tuple<uint8_t, int64_t, int64_t>, std::string> Nombres;
		for (const PosicionDeSolar& P : S.Vistos)
		{
			const auto Donde = Indice.find(P);
			if (Donde == Indice.end()) continue;
			const SolarDelPlan& Solar = Plan.Solares[Donde->second];
			int32_t Ano = Anos[Donde->second];
			// Plots without a later planning year get an estimated one. Classes 0 and 4 count as
			// 1900; the others grow outwards by 6 years per ring, so ring 3 gives 1973 and ring 7
			// would give 1997 but stops at 1995.
			if (Ano <= 1996)
				Ano = Solar.Clase == 0 || Solar.Clase == 4 ? 1900 : int32_t(std::min<int64_t>(1955 + 6 * std::max(std::abs(P.first), std::abs(P.second)), 1995));
			else Ano += 1;
			const std::tuple<uint8_t, int64_t, int64_t> Bordes[4] = {
				{1, P.first, P.second}, {1, P.first + 1, P.second}, {0, P.second, P.first}, {0, P.second + 1, P.first}};
			for (const auto& Clave : Bordes)
			{
				// Neighbouring plots share an edge; the first one visited sets the year its name
				// is drawn from.
				if (Nombres.count(Clave)) continue;
				const auto [O, Linea, Bloque] = Clave;
				NombreDeCalle N;
				nombre_de_calle(N, Semilla, O, Linea, Bloque, tipo_de_casa_en_calle(M, Linea, O, Bloque), Ano);
				Nombres.emplace(Clave, N.Tipo + " " + N.Nombre);
			}
		}

		const Recinto Recorte{-W / 4, -H / 4, 5 * W / 4, 5 * H / 4};
		const int64_t Ox = M.NodoX * 1000000, Oy = M.NodoY * 1000000;
		bool Abierto = false;
		uint8_t O = 0;
		int64_t Linea = 0, Primero = 0, Ultimo = 0;
		const std::string* Nombre = nullptr;
		// The map is ordered by orientation, line and block, so consecutive blocks of one street
		// arrive together and can be joined while the name stays the same. Nombre points into the
		// map, which must not change during this loop.
		for (const auto& [Clave, Texto] : Nombres)
		{
			const auto [CO, CLinea, CBloque] = Clave;
			if (Abierto && CO == O && CLinea == Linea && CBloque == Ultimo + 1 && Texto == *Nombre)
			{
				Ultimo = CBloque;
				continue;
			}
			if (Abierto) calle_en_la_carta(Salida, Vista, Recorte, Ox, Oy, O, Linea, Primero, Ultimo, *Nombre);
			Abierto = true;
			O = CO, Linea = CLinea, Primero = Ultimo = CBloque, Nombre = &Texto;
		}
		// The last run has no following block to close it, so it is written here.
		if (Abierto) calle_en_la_carta(Salida, Vista, Recorte, Ox, Oy, O, Linea, Primero, Ultimo, *Nombre);
	}
}
