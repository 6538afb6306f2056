/*
 * Simulates, month by month, how interest, firms and sales of a technology grow, and derives from
 * that the day and year it first sells in a given course. A query goes through
 * mercado_de_tecnologia, which consults a memo, has the technology's pace calibrated without a
 * course, and then runs the simulation with it. The simulation asks for its prerequisite's market
 * first, so these functions call each other recursively. Both memos share one mutex, and the year
 * and availability queries at the end only read the finished result.
 */
#include "Edificios/tecnologias.h"
#include "Edificios/fechas_del_curso.h"

#include "Calendario/reloj.h"
#include "Geo/aritmetica.h"
#include "Geo/azar_de_tres.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace mulvo::escena
{
	namespace
	{
		constexpr int32_t ApoyoDelJugador = 7;

		bool en(uint64_t T, std::initializer_list<uint64_t> Lista) { return std::find(Lista.begin(), Lista.end(), T) != Lista.end(); }

		// The memos are held under a lock only to look up and insert, never while
		// simulating: a simulation asks for its prerequisite's outcome itself.
		std::mutex& cerrojo()
		{
			static std::mutex C;
			return C;
		}
	}

	const Tecnologia* tecnologia_por_id(uint64_t Id)
	{
		if (Id == 0) return nullptr;
		for (const Tecnologia& T : tecnologias())
			if (T.id == Id) return &T;
		return nullptr;
	}

	double peso_del_apoyo(uint64_t Dato, uint64_t T)
	{
		if (Dato == T) return 1.0;
		if (Dato == 5)
		{
			if (en(T, {7, 61})) return 0.5;
			return en(T, {8, 53}) ? 1.0 : 0.0;
		}
		// An exact match has already returned 1, so this gives half weight to the related ones:
		// support for 6 counts 0.5 towards 8.
		if (en(Dato, {6, 7, 8})) return en(T, {6, 7, 8, 53, 61, 62}) ? 0.5 : 0.0;
		return 0.0;
	}

	double ruido_de_mercado(uint64_t A, uint64_t B, uint64_t C) { return azar_simetrico(A, B, C); }

	// Finds by bisection the pace at which the technology, without a course, first sells by the
	// middle of its nominal year; for 2000 the limit is 2000.5.
	double calibrar_tecnologia(const Tecnologia& T)
	{
		static std::map<uint64_t, double> Calibradas;
		{
			std::lock_guard<std::mutex> L(cerrojo());
			const auto It = Calibradas.find(T.id);
			if (It != Calibradas.end()) return It->second;
		}
		// The midpoint is geometric because the range spans three orders of magnitude. A sale that
		// comes too late, or never, raises Lo; otherwise Hi comes down. Hi is returned, and stays
		// about 2.0 if no pace tried is fast enough.
		double Lo = 0.001, Hi = 2.0;
		const OpcionesDeMercado Neutras{1.0, 0.0, true};
		for (int I = 0; I < 40; ++I)
		{
			const double Medio = std::sqrt(Lo * Hi);
			const int32_t S = simular_mercado_de_tecnologia(T, Medio, nullptr, Neutras).dia_de_venta;
			const double Ano = S < 0 ? 1e9 : ano_fraccionario_de_la_partida(S);
			(Ano > double(T.AnoNominal()) + 0.5 ? Lo : Hi) = Medio;
		}
		std::lock_guard<std::mutex> L(cerrojo());
		// Another thread may have stored the same id meanwhile; try_emplace then keeps and returns
		// the stored value.
		return Calibradas.try_emplace(T.id, Hi).first->second;
	}

	ResultadoDeMercado simular_mercado_de_tecnologia(const Tecnologia& T, double K, const RegistroDelCurso* Curso, const OpcionesDeMercado& O)
	{
		ResultadoDeMercado R;
		const Tecnologia* Previa = T.requisito != 0 ? tecnologia_por_id(T.requisito) : nullptr;
		ResultadoDeMercado R0;
		if (Previa) R0 = Curso ? mercado_de_tecnologia(*Previa, *Curso, O) : simular_mercado_de_tecnologia(*Previa, calibrar_tecnologia(*Previa), nullptr, O);
		const bool ConCurso = Curso && !O.sin_curso;
		// A fixed offset per course and technology, from -0.6 for remainder 0 to 0.4 for remainder
		// 10000.
		const double Z = ConCurso ? double(splitmix64((T.id * GoldenGamma) ^ Curso->semilla ^ 0x9ef) % 10001) * 0.0001 - 0.6 : 0.0;
		if (T.ano_minimo > 2060) return R;

		const double M = double(std::max(T.mercado, 1));
		double H = 0.0, S = 0.0, V = 0.0;
		int32_t N = 0, DesdeLaEntrada = 999, Flojos = 0;
		double Ventas[12] = {};
		const int32_t Meses = 12 * (2061 - T.ano_minimo);
		for (int32_t Mes = 0; Mes < Meses; ++Mes)
		{
			const double F = double(T.ano_minimo) + double(Mes) / 12.0;
			const double L = dia_de_la_partida_en(F);
			// Until the prerequisite sells, interest grows at a quarter of the pace and no firm
			// enters or sells.
			const bool Lista = !Previa || F >= R0.ano_de_venta;
			const double Y = std::max(0.0, F - 1996.0);
			static constexpr double Ritmos[5] = {0.03, 0.015, 0.02, 0.01, 0.0};
			double G = 1.0 + Ritmos[std::min<uint8_t>(T.crecimiento, 4)] * Y;
			if (ConCurso && F >= 1996.0)
			{
				const uint64_t Ano = uint64_t(int64_t(std::floor(F)));
				double W = 1.0 + 0.15 * ruido_de_mercado(Curso->semilla ^ 0x4ec5, T.crecimiento, Ano);
				// A boom lasts three years.
				for (uint64_t I = 0; I < 3; ++I)
					if (ruido_de_mercado(Curso->semilla ^ 0xc4151, T.crecimiento, Ano - I) > 0.92) W += 0.6;
				G *= W;
			}
			double Apoyo = 0.0;
			if (ConCurso && L >= 0.0)
			{
				for (const DecisionDelCurso& Decision : Curso->hechos())
				{
					const HechoDelCurso E{Decision};
					const double C = E.tipo() == ApoyoDelJugador ? peso_del_apoyo(E.dato(), T.id) : 0.0;
					if (C <= 0.0 || double(E.dia()) > L) continue;
					const double D = L - double(E.dia());
					// Support builds up over 730 days and then fades: at full weight it adds 0.025
					// after 365 days, 0.05 after 730 and about 0.018 after 4380.
					Apoyo += std::exp(-std::max(0.0, D - 730.0) / 3650.0) * std::min(1.0, D / 730.0) * C * 0.05;
				}
				Apoyo = std::min(Apoyo, 0.3);
			}
			const double P = F >= 1996.5 ? O.impulso + Apoyo : Apoyo;
			double Q = 0.0;
			// Ventas is a ring of twelve months, summed before this month overwrites its slot, so
			// Q covers the preceding year.
			for (const double X : Ventas) Q += X;
			// Cost falls with accumulated sales: once V reaches M / 500 the factor is 2^-0.29,
			// about 0.82.
			const double B = std::pow(500.0 / M * V + 1.0, -0.29);
			const double Gs = F >= 1996.5 ? (O.escala - 1.0) * 0.5 + Z : 0.0;
			const double J = (G - 1.0) * 0.5;
			const double A = H * T.atractivo + J - B * T.coste * (0.6 - 0.24 * H) + Gs + P;
			const double Ritmo = Lista ? 1.0 / 12.0 : 1.0 / 48.0;
			H = std::min(0.999, H + (1.0 - H) * Ritmo * ((40.0 * Q / M + 1.0) * N + J + 2.0 * std::max(0.0, A + 0.3) + 3.0 * P + 1.0) * K);
			if (std::abs(F - 1996.5) < 1.0 / 24.0) R.interes_1996 = H;
			const bool Vende = N > 0 && H >= 0.6 && Lista;
			++DesdeLaEntrada;
			// Firms enter at least six months apart, up to eight at once; the initial 999 lets the
			// first enter without waiting.
			if (N < 8 && H >= 0.54 && Lista && 5000.0 / M * Q + (A > -0.2 ? 1.0 : 0.0) >= 1.0 && DesdeLaEntrada >= 6)
			{
				++N;
				DesdeLaEntrada = 0;
			}
			double Vendidas = 0.0;
			if (Vende && O.escala > 0.0)
			{
				const double Fa = A + 0.5 > 2.0 ? 2.0 : (A >= -0.5 ? A + 0.5 : 0.0);
				Vendidas = O.escala * Fa * (1.0 - S) * (0.6 * S + 0.004) * M / 12.0;
			}
			V += Vendidas;
			S = std::min(1.0, S + 0.1 * Vendidas / M);
			Ventas[Mes % 12] = Vendidas;
			// Three years of weak sales and a firm gives up.
			if (!Vende || Q >= M * 0.00005) Flojos = 0;
			else if (++Flojos > 35 && N > 0)
			{
				--N;
				++R.salidas;
				Flojos = 0;
			}
			R.empresas_max = std::max(R.empresas_max, N);
			// Only the first qualifying month is recorded. With a market of 1,000,000 it takes
			// more than 2 units in that month.
			if (R.dia_de_venta < 0 && Vende && Vendidas > M * 0.000002)
			{
				R.ano_de_venta = F;
				// A sale before the game's day 0 is stored as day 0, since a negative day means
				// never sold; ano_de_venta keeps the real year.
				R.dia_de_venta = int32_t(std::max(0.0, L));
			}
			if (std::abs(F - 2030.0) < 1.0 / 24.0) R.cuota_2030 = S;
		}
		return R;
	}

	void anotar_decision(RegistroDelCurso& Curso, const DecisionDelCurso& Decision)
	{
		std::vector<DecisionDelCurso>& L = Curso.Decisiones;
		// upper_bound places the decision after those of the same day, so ties keep their order of
		// arrival; the list must already be sorted by day.
		const auto Tras = std::upper_bound(L.begin(), L.end(), Decision.Dia, [](int32_t Dia, const DecisionDelCurso& D) { return Dia < D.Dia; });
		L.insert(Tras, Decision);
	}

	ResultadoDeMercado mercado_de_tecnologia(const Tecnologia& T, const RegistroDelCurso& Curso, const OpcionesDeMercado& O)
	{
		uint64_t D = splitmix64(splitmix64(Curso.semilla) ^ (T.id * GoldenGamma));
		for (const DecisionDelCurso& Decision : Curso.hechos())
			if (const HechoDelCurso E{Decision}; E.tipo() == ApoyoDelJugador && peso_del_apoyo(E.dato(), T.id) != 0.0)
				D = splitmix64(uint64_t(int64_t(E.dia())) ^ (E.dato() << 20) ^ D);
		using Clave = std::tuple<uint64_t, uint64_t, double, double, bool>;
		static std::map<Clave, ResultadoDeMercado> Memoria;
		const Clave C{T.id, D, O.escala, O.impulso, O.sin_curso};
		{
			std::lock_guard<std::mutex> L(cerrojo());
			const auto It = Memoria.find(C);
			if (It != Memoria.end()) return It->second;
		}
		const ResultadoDeMercado R = simular_mercado_de_tecnologia(T, calibrar_tecnologia(T), O.sin_curso ? nullptr : &Curso, O);
		std::lock_guard<std::mutex> L(cerrojo());
		// Results are returned by value, so emptying the memo cannot invalidate one already handed
		// out.
		if (Memoria.size() > 4096) Memoria.clear();
		return Memoria.try_emplace(C, R).first->second;
	}

	// Returns 9999 both for an unknown id and for a technology that never sells.
	int32_t ano_de_tecnologia(const RegistroDelCurso& Curso, uint64_t Id)
	{
		const Tecnologia* T = tecnologia_por_id(Id);
		if (!T) return 9999;
		const double Ano = mercado_de_tecnologia(*T, Curso, {1.0, 0.0, false}).ano_de_venta;
		return Ano > 9000.0 ? 9999 : int32_t(std::floor(Ano));
	}

	FechasDeTecnologia fechas_de_tecnologia(const RegistroDelCurso& Curso)
	{
		return FechasDeTecnologia{ano_de_tecnologia(Curso, 90), ano_de_tecnologia(Curso, 91), ano_de_tecnologia(Curso, 301), 1};
	}

	bool tecnologia_disponible(const RegistroDelCurso& Curso, const ReferenciaDeTecnologia& Ref, int32_t Dia)
	{
		const Tecnologia* T = tecnologia_por_id(Ref.id);
		if (!T) return false;
		const int32_t D = mercado_de_tecnologia(*T, Curso, {1.0, 0.0, false}).dia_de_venta;
		// The day of the first sale already counts as available.
		return D >= 0 && Dia >= D;
	}
}
