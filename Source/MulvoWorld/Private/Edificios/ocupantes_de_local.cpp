/*
 * Simulates who is inside a shop: visitas_del_local builds a day's agenda from the trade's hourly
 * profile, group sizes, stays and opening hours, and ocupantes_en_minuto reads that agenda to list
 * the people present at one minute. Places are held by index into the interior's list, so agenda
 * and interior must belong together. Hashes of shop, day and visit replace stored random state,
 * which makes a day repeatable. The shop assistant and a speed rule for stopping are computed
 * independently of the agenda.
 */
#include "Edificios/ocupantes_de_local.h"

#include "Calendario/reloj.h"
#include "Edificios/nombres_de_locales.h"
#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	// Draws in steps of a millionth from 0 to 0.999999, so 1 is never returned and a comparison
	// with a probability of 1 always succeeds.
	float azar_unidad(uint64_t Semilla) { return float(double(mezcla64(Semilla) % 1000000u) * 0.000001); }

	PerfilDeAfluencia perfil_de_visitas(TipoDeLocal Tipo)
	{
		PerfilDeAfluencia P;
		afluencia_de_local(P, Tipo);
		return P;
	}

	float factor_del_dia(const PerfilDeAfluencia& Perfil, int32_t Dia)
	{
		const int32_t W = dia_de_la_semana(Dia);
		// Weekdays count from Monday as 0; Monday to Thursday use the plain factor 1.
		return W == 4 ? Perfil.viernes : W == 5 ? Perfil.sabado : W == 6 ? Perfil.domingo : 1.f;
	}

	int32_t azar_entre(int32_t Lo, int32_t Hi, uint64_t Semilla)
	{
		// In double and clamped: a float draw of 0.999999 times a wide span must not reach hi + 1.
		const double Ancho = double(int64_t(Hi) - int64_t(Lo) + 1);
		// Both ends can be drawn. For 8 to 22 the width is 15: a draw of 0.5 gives 8 + 7 = 15, and
		// 0.999999 gives 22.
		const int64_t V = int64_t(Lo) + int64_t(std::floor(double(mezcla64(Semilla) % 1000000u) * 0.000001 * Ancho));
		return int32_t(std::clamp<int64_t>(V, std::min(Lo, Hi), std::max(Lo, Hi)));
	}

	// Tells whether a trade is open at minute M of weekday W. Closing minutes are exclusive, so a
	// shop closing at 840 is already shut at 840.
	bool oficio_abierto(TipoDeLocal Tipo, int32_t W, int32_t M)
	{
		const HorarioDeLocal H = horario_de_local(Tipo);
		if (H.jueves_a_domingo && W >= 0 && W <= 2) return false;
		if (W == 6 && !H.todos_los_dias) return false;
		const bool Manana = int64_t(H.apertura) <= M && M < int64_t(H.cierre_de_manana);
		const bool Tarde = int64_t(H.apertura_de_tarde) <= M && M < int64_t(H.cierre);
		// Trades with a midday break and no Monday-to-Saturday flag work only the morning at
		// weekends. Trade 2, open daily, thus closes at 14:00 on Saturday and Sunday.
		if ((W == 5 || W == 6) && !H.lunes_a_sabado && H.cierre_de_manana < H.apertura_de_tarde) return Manana;
		return Manana || Tarde;
	}

	// Fills the profile from a literal row per trade: visits by hour, factors for Friday, Saturday
	// and Sunday, and weights by group size. Hours and sizes that a row leaves out keep the
	// defaults of PerfilDeAfluencia.
	void afluencia_de_local(PerfilDeAfluencia& P, TipoDeLocal Tipo)
	{
		P = PerfilDeAfluencia{};
		struct Fila
		{
			std::initializer_list<std::pair<int32_t, float>> Horas;
			float V, S, D;
			std::initializer_list<std::pair<int32_t, float>> Grupos;
		};
		const auto poner = [&P](const Fila& F) {
			for (const auto& [H, R] : F.Horas) P.por_hora[size_t(H)] = R;
			P.viernes = F.V, P.sabado = F.S, P.domingo = F.D;
			// Group sizes start at 1 and the array at 0, so the weight for ten people lands in
			// slot 9, the last one the draw in visitas_del_local reads.
			for (const auto& [N, W] : F.Grupos) P.grupos[size_t(N - 1)] = W;
		};
		switch (Tipo)
		{
		case 6: case 7:
			poner({{{0, 0.2f}, {7, 0.8f}, {8, 2.4f}, {9, 3.0f}, {10, 2.0f}, {11, 1.5f}, {12, 1.6f}, {13, 2.6f}, {14, 2.0f}, {15, 2.2f}, {16, 1.2f},
			        {17, 1.0f}, {18, 1.4f}, {19, 2.0f}, {20, 2.4f}, {21, 2.0f}, {22, 1.2f}, {23, 0.6f}},
			       1.2f, 1.3f, 1.1f, {{1, 0.45f}, {2, 0.35f}, {3, 0.12f}, {4, 0.08f}}});
			break;
		case 8: case 26:
			poner({{{13, 1.4f}, {14, 2.6f}, {15, 1.0f}, {20, 0.6f}, {21, 2.0f}, {22, 1.4f}, {23, 0.3f}}, 1.3f, 1.6f, 1.5f,
			       {{1, 0.15f}, {2, 0.4f}, {3, 0.15f}, {4, 0.3f}}});
			break;
		case 28:
			poner({{{7, 1.2f}, {8, 1.0f}, {9, 0.6f}, {10, 0.5f}, {11, 0.5f}, {12, 0.6f}, {13, 0.8f}, {14, 0.5f}, {15, 0.4f}, {16, 0.6f}, {17, 1.2f},
			        {18, 1.8f}, {19, 2.0f}, {20, 1.6f}, {21, 1.0f}},
			       1.0f, 0.7f, 0.0f, {{1, 0.8f}, {2, 0.2f}}});
			break;
		case 32:
			poner({{{0, 2.0f}, {1, 1.5f}, {2, 0.8f}, {3, 0.3f}, {22, 1.2f}, {23, 2.2f}}, 1.5f, 1.8f, 1.0f, {{1, 0.15f}, {2, 0.35f}, {3, 0.25f}, {4, 0.25f}}});
			break;
		case 39:
			poner({{{17, 1.6f}, {18, 2.6f}, {19, 2.0f}, {20, 1.4f}, {21, 1.0f}, {22, 0.6f}}, 1.0f, 1.6f, 1.5f, {{1, 0.5f}, {2, 0.4f}, {3, 0.1f}}});
			break;
		case 40:
			poner({{{17, 0.5f}, {18, 0.8f}, {19, 1.0f}, {20, 1.2f}, {21, 1.4f}, {22, 1.1f}, {23, 0.5f}}, 1.6f, 2.0f, 1.2f,
			       {{2, 0.3f}, {3, 0.2f}, {4, 0.3f}, {5, 0.1f}, {6, 0.1f}}});
			break;
		case 41:
			poner({{{9, 0.6f}, {10, 0.8f}, {11, 0.8f}, {12, 0.6f}, {13, 0.2f}, {15, 0.3f}, {16, 0.8f}, {17, 1.4f}, {18, 1.8f}, {19, 2.0f}, {20, 1.8f},
			        {21, 1.4f}, {22, 0.6f}},
			       1.0f, 1.6f, 1.3f, {{1, 0.25f}, {2, 0.25f}, {3, 0.1f}, {10, 0.4f}}});
			break;
		case 42:
			poner({{{7, 4.8f}, {8, 4.2f}, {9, 2.4f}, {10, 2.4f}, {11, 3.0f}, {12, 3.6f}, {13, 4.2f}, {14, 2.4f}, {15, 1.8f}, {16, 2.4f}, {17, 4.2f},
			        {18, 6.0f}, {19, 6.0f}, {20, 4.8f}, {21, 3.0f}},
			       1.0f, 1.2f, 0.9f, {{1, 0.65f}, {2, 0.3f}, {3, 0.05f}}});
			break;
		default: P.grupos[0] = 1; break;
		}
	}

	// Draws length of stay, bar or table, and whether a meal is taken, from trade, arrival hour H
	// and group size N. Each decision salts S differently, so the answers are not tied to one
	// another.
	int64_t estancia_en_local(TipoDeLocal Tipo, int32_t H, int32_t N, uint64_t S)
	{
		int64_t Minutos = 20;
		bool Barra = true, Comida = false;
		switch (Tipo)
		{
		case 6: case 7:
			if (H < 12)
			{
				Minutos = azar_entre(8, 22, S);
				Barra = azar_unidad(S ^ 1u) < 0.85f;
			}
			else if (H <= 15)
			{
				Minutos = azar_entre(20, 50, S);
				Barra = N == 1 || azar_unidad(S ^ 1u) < 0.5f;
				// A meal needs a table, so the bar must be decided first; the same holds for the
				// evening branch.
				Comida = !Barra && (H == 13 || H == 14) && azar_unidad(S ^ 2u) < 0.5f;
			}
			else
			{
				Minutos = azar_entre(25, 90, S);
				Barra = azar_unidad(S ^ 1u) < (N == 1 ? 0.7f : 0.25f);
				Comida = !Barra && H >= 21 && azar_unidad(S ^ 2u) < 0.4f;
			}
			break;
		case 8: case 26: Minutos = azar_entre(50, 100, S), Barra = false, Comida = true; break;
		case 28: Minutos = azar_entre(40, 90, S), Barra = false; break;
		case 32: Minutos = azar_entre(45, 150, S), Barra = N <= 2 && azar_unidad(S ^ 1u) < 0.6f; break;
		case 39: Minutos = azar_entre(15, 60, S); break;
		// Time grows with the group: four people stay 42 or 78 minutes.
		case 40: Minutos = azar_unidad(S ^ 3u) >= 0.55f ? int64_t(N) * 18 + 6 : int64_t(N) * 9 + 6; break;
		case 41: Minutos = N < 6 ? azar_entre(20, 60, S) : 60, Barra = false; break;
		case 42: Minutos = azar_entre(35, 70, S), Barra = false; break;
		default: break;
		}
		// Three results travel in one integer: minutes in the low 32 bits, bar at bit 32, meal at
		// bit 40. Twenty minutes at the bar without a meal is 4294967316. visitas_del_local
		// unpacks it with the same shifts, so both must change together.
		return (Minutos & 0xffffffffll) | (int64_t(Barra) << 32) | (int64_t(Comida) << 40);
	}

	void puestos_del_grupo(std::vector<int32_t>& Salida, const InteriorDeLocal& Interior, int32_t Grupo)
	{
		Salida.clear();
		for (size_t I = 0; I < Interior.puestos.size(); ++I)
			if (Interior.puestos[I].grupo == Grupo) Salida.push_back(int32_t(I));
	}

	// Chooses free places for a group of N arriving at minute M, by the rules of the interior's
	// class. An empty result means that the group does not fit and the visit is dropped.
	// PistaEntera reports that a whole lane was taken, in which case the list can be longer or
	// shorter than N.
	void sitios_para_visita(std::vector<int32_t>& Salida, const InteriorDeLocal& Interior, const std::vector<int32_t>& Ocupado,
	                        int32_t M, int32_t N, bool EnLaBarra, uint64_t S, bool& PistaEntera)
	{
		Salida.clear();
		PistaEntera = false;
		const auto& P = Interior.puestos;
		const int32_t Total = int32_t(P.size());
		// Ocupado holds the minute from which each place is free again, so equality already counts
		// as free; an index beyond the list has no booking.
		const auto libre = [&](int32_t I) { return size_t(I) >= Ocupado.size() || M >= Ocupado[size_t(I)]; };
		const auto tomado = [&](int32_t I) { return std::find(Salida.begin(), Salida.end(), I) != Salida.end(); };
		// Once round a list from a drawn start, taking free places until n; exactly n or nothing.
		const auto en_ronda = [&](const std::vector<int32_t>& Lista, uint64_t Inicio) {
			Salida.clear();
			if (Lista.empty() || N <= 0) return;
			const size_t R = size_t(Inicio % Lista.size());
			for (size_t K = 0; K < Lista.size() && int32_t(Salida.size()) < N; ++K)
				if (libre(Lista[(R + K) % Lista.size()])) Salida.push_back(Lista[(R + K) % Lista.size()]);
			if (int32_t(Salida.size()) != N) Salida.clear();
		};
		const auto de = [&](auto Cumple) {
			std::vector<int32_t> L;
			for (int32_t I = 0; I < Total; ++I)
				if (Cumple(P[size_t(I)])) L.push_back(I);
			return L;
		};
		switch (Interior.clase_de_interior)
		{
		case ClaseDeInterior::Gimnasio:
			if (Total == 0) return;
			{
				const size_t R = size_t(mezcla64(S ^ 0xau) % uint64_t(Total));
				for (int32_t K = 0; K < Total && int32_t(Salida.size()) < N; ++K)
				{
					const int32_t I = int32_t((R + size_t(K)) % size_t(Total));
					if (P[size_t(I)].tipo_de_puesto == 0 && libre(I)) Salida.push_back(I);
				}
				if (int32_t(Salida.size()) != N) Salida.clear();
			}
			return;
		case ClaseDeInterior::Recreativos:
		{
			// Some pairs try the two places of posture 8 together; if either is busy they fall
			// through to separate machines.
			if (N == 2 && azar_unidad(S ^ 5u) < 0.45f)
			{
				const std::vector<int32_t> Futbolin = de([](const PuestoDeLocal& X) { return X.postura == 8; });
				if (Futbolin.size() == 2 && libre(Futbolin[0]) && libre(Futbolin[1]))
				{
					Salida = Futbolin;
					return;
				}
			}
			if (Total == 0) return;
			const size_t R = size_t(mezcla64(S ^ 6u) % uint64_t(Total));
			for (int32_t K = 0; K < Total && int32_t(Salida.size()) < N; ++K)
			{
				const int32_t I = int32_t((R + size_t(K)) % size_t(Total));
				if (P[size_t(I)].postura == 7 && libre(I)) Salida.push_back(I);
			}
			if (int32_t(Salida.size()) != N) Salida.clear();
			return;
		}
		case ClaseDeInterior::Bolera:
			for (int32_t Pista = 0; Pista < 4; ++Pista)
			{
				std::vector<int32_t> De;
				puestos_del_grupo(De, Interior, Pista);
				// A lane is let whole: one busy place rules it out, even for a single player.
				if (De.empty() || !std::all_of(De.begin(), De.end(), libre)) continue;
				PistaEntera = true;
				// Places of type 0 come first because members are matched to places by position,
				// so the first members of the group get them.
				for (int32_t I : De)
					if (P[size_t(I)].tipo_de_puesto == 0) Salida.push_back(I);
				for (int32_t I : De)
					if (P[size_t(I)].tipo_de_puesto != 0) Salida.push_back(I);
				return;
			}
			return;
		case ClaseDeInterior::Polideportivo:
		{
			const std::vector<int32_t> Pista = de([](const PuestoDeLocal& X) { return X.tipo_de_puesto == 0; });
			const std::vector<int32_t> Gradas = de([](const PuestoDeLocal& X) { return X.tipo_de_puesto != 0; });
			// Groups under six go to the places that are not type 0. Larger ones need every type 0
			// place free, even though at most ten are taken, so two matches cannot overlap.
			if (N < 6) return en_ronda(Gradas, mezcla64(S ^ 8u));
			if (Pista.empty() || !std::all_of(Pista.begin(), Pista.end(), libre)) return;
			Salida.assign(Pista.begin(), Pista.begin() + std::min<size_t>(size_t(N), std::min<size_t>(10, Pista.size())));
			return;
		}
		case ClaseDeInterior::Piscina:
			for (int32_t I = 0; I < 6 && int32_t(Salida.size()) < N; ++I)
			{
				// Each swimmer starts from a different lane, going round the six from a drawn one.
				// More than six people, or one lane without a free place, leave the group out.
				const int32_t Calle = int32_t((mezcla64(S ^ 9u) + uint64_t(I)) % 6u);
				for (int32_t K = 0; K < Total; ++K)
					if (P[size_t(K)].tipo_de_puesto == 0 && P[size_t(K)].grupo == Calle && libre(K) && !tomado(K))
					{
						Salida.push_back(K);
						break;
					}
			}
			if (int32_t(Salida.size()) != N) Salida.clear();
			return;
		default:
			break;
		}
		if (N <= 0) return;
		if (!EnLaBarra)
			for (int32_t Mesa = 0; Mesa < 8; ++Mesa)
			{
				const std::vector<int32_t> Sillas = de([Mesa](const PuestoDeLocal& X) { return X.grupo == Mesa && X.tipo_de_puesto == 3; });
				// A table is never shared: all its chairs must be free, including those the group
				// would leave unused. If no table fits, the group tries the bar below, but a group
				// that wanted the bar is not offered a table.
				if (int32_t(Sillas.size()) >= N && std::all_of(Sillas.begin(), Sillas.end(), libre))
				{
					Salida.assign(Sillas.begin(), Sillas.begin() + N);
					return;
				}
			}
		const std::vector<int32_t> Barra = de([](const PuestoDeLocal& X) { return X.tipo_de_puesto == 2; });
		const size_t Q = Barra.size();
		const size_t R = Q ? size_t(mezcla64(S ^ 7u) % Q) : 0;
		for (size_t L = 0; L < Q; ++L)
		{
			const size_t V = (R + L) % Q;
			// Neighbours in the list must not wrap from the last seat to the first. With 5 seats,
			// 3 people and a start at 3, positions 3 and 4 are skipped and 0, 1 and 2 are tried.
			if (V + size_t(N) > Q) continue;
			if (std::all_of(Barra.begin() + ptrdiff_t(V), Barra.begin() + ptrdiff_t(V + size_t(N)), libre))
			{
				Salida.assign(Barra.begin() + ptrdiff_t(V), Barra.begin() + ptrdiff_t(V + size_t(N)));
				return;
			}
		}
	}

	void ocupantes_en_minuto(std::vector<OcupanteEnMinuto>& Salida, const InteriorDeLocal& Interior,
	                         const std::vector<VisitaDeLocal>& Agenda, int32_t M)
	{
		Salida.clear();
		for (size_t I = 0; I < Agenda.size(); ++I)
		{
			const OcupanteDelLocal& O = Agenda[I];
			if (!(O.inicio <= M && M < O.fin)) continue;
			// The smaller count guards both ways: a lane booked whole can have more places than
			// people, and a group is never read past its places.
			const int32_t Gente = std::min<int32_t>(O.personas, int32_t(O.puestos.size()));
			for (int32_t J = 0; J < Gente; ++J)
			{
				OcupanteEnMinuto P;
				P.ocupante = int32_t(I);
				P.miembro = J;
				P.puesto = O.puestos[size_t(J)];
				// A place outside the interior's list keeps posture 0 rather than reading past it.
				if (P.puesto >= 0 && size_t(P.puesto) < Interior.puestos.size())
				{
					const PuestoDeLocal& Pu = Interior.puestos[size_t(P.puesto)];
					P.postura = Pu.tipo_de_puesto == 3 ? (O.comida ? 4 : 5) : Pu.postura;
				}
				// Members get separate seeds derived from the visit, so a person looks the same at
				// every minute of the stay. The first member gives way to a known neighbour, with
				// that neighbour's own seed, when the visit names one.
				P.semilla = mezcla64((uint64_t(J) + 24301u) ^ O.semilla);
				if (J == 0 && O.vecino >= 0)
				{
					P.semilla = O.semilla_del_vecino;
					P.vecino = O.vecino;
				}
				Salida.push_back(P);
			}
		}
	}

	// Builds the day's visits in three steps: draw arrivals per hour, sort them, then seat each
	// group against the bookings made so far. Escala multiplies the arrivals, and zero or less
	// yields no visits.
	void visitas_del_local(std::vector<VisitaDeLocal>& Salida, const InteriorDeLocal& Interior, const Local& L, int32_t Dia, float Escala)
	{
		Salida.clear();
		if (Interior.puestos.empty()) return;
		const PerfilDeAfluencia Perfil = perfil_de_visitas(L.tipo);
		const int32_t W = dia_de_la_semana(Dia);
		const float Factor = factor_del_dia(Perfil, Dia);
		const uint64_t Estado = mezcla64((uint64_t(int64_t(Dia)) + 44830u) ^ L.semilla);
		std::vector<std::pair<int32_t, uint64_t>> Llegadas;
		for (int32_t K = 0; K < 24; ++K)
		{
			const double Lambda = double(std::max(Escala, 0.f)) * double(Factor) * double(Perfil.por_hora[size_t(K)]);
			if (!(Lambda > 0)) continue;
			const uint64_t O = mezcla64(Estado ^ uint64_t(K + 1));
			const double U = azar_unidad(O);
			// The Poisson count whose running sum first reaches u, at most 40.
			int32_t Cuenta = 0;
			// With Lambda = 1 and U = 0.8 the sums run 0.368, 0.736 and 0.920, so two groups
			// arrive in that hour.
			double Termino = std::exp(-Lambda), Suma = Termino;
			while (Suma < U && Cuenta < 40)
			{
				++Cuenta;
				Termino *= Lambda / double(Cuenta);
				Suma += Termino;
			}
			for (int32_t J = 0; J < Cuenta; ++J)
			{
				const uint64_t V = mezcla64(O ^ (40503u * uint64_t(J + 1)));
				Llegadas.push_back({60 * K + int32_t(std::floor(60.0 * double(azar_unidad(V)))), V});
			}
		}
		// Seating needs time order, because Ocupado keeps just one release minute per place and
		// cannot represent a gap before a later booking. The stable sort keeps equal minutes in
		// drawing order, and so the day repeatable.
		std::stable_sort(Llegadas.begin(), Llegadas.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		const HorarioDeLocal H = horario_de_local(L.tipo);
		if ((H.jueves_a_domingo && W <= 2) || (W == 6 && !H.todos_los_dias)) return;
		std::vector<int32_t> Ocupado(Interior.puestos.size(), 0);
		float SumaDePesos = 0;
		for (float G : Perfil.grupos) SumaDePesos += G;
		for (const auto& [M, C] : Llegadas)
		{
			if (!oficio_abierto(L.tipo, W, M)) continue;
			int32_t N = 1;
			// Weighted draw over group sizes; scaling by the sum means that the weights need not
			// add up to 1. With 0.45, 0.35, 0.12 and 0.08, a draw of 0.6 leaves 0.15 and then
			// -0.2, giving two people. Sizes of zero weight are passed over even when the
			// remainder is exactly 0.
			float Resto = azar_unidad(C ^ 0x7a3u) * SumaDePesos;
			for (int32_t I = 0; I < 10; ++I)
			{
				Resto -= Perfil.grupos[size_t(I)];
				if (Resto <= 0 && Perfil.grupos[size_t(I)] > 0)
				{
					N = I + 1;
					break;
				}
			}
			const int64_t Estancia = estancia_en_local(L.tipo, M / 60, N, C ^ 0x51u);
			const int32_t Minutos = int32_t(Estancia & 0xffffffffll);
			bool Entera = false;
			VisitaDeLocal O;
			sitios_para_visita(O.puestos, Interior, Ocupado, M, N, ((Estancia >> 32) & 0xff) != 0, C, Entera);
			if (O.puestos.empty()) continue;
			O.inicio = M;
			// In a whole lane the group shrinks to the places there; elsewhere the seating has
			// already matched N.
			O.personas = Entera ? std::min<int32_t>(N, int32_t(O.puestos.size())) : N;
			O.fin = M + Minutos;
			// The stay ends at the first closed minute. A bar shutting at 1440 cuts a 30-minute
			// visit begun at 1430 to 1440, since minute 1440 wraps to 0, when it is closed.
			for (int32_t X = M; X < M + Minutos; ++X)
				if (!oficio_abierto(L.tipo, W, X % 1440))
				{
					O.fin = X;
					break;
				}
			// At least five minutes are kept, even past closing: arriving at 1438 gives an end of
			// 1443.
			O.fin = std::max(O.fin, M + 5);
			// Every place is booked, including spare ones of a whole lane, and with the final end,
			// so this must follow the cut at closing time.
			for (int32_t P : O.puestos) Ocupado[size_t(P)] = O.fin;
			O.comida = uint8_t(((Estancia >> 40) & 0xff) != 0);
			O.pista_entera = Entera;
			O.semilla = C;
			Salida.push_back(std::move(O));
		}
	}

	// Derives the assistant from the shop's seed and its age. Opened in 1980 with a drawn 5, the
	// assistant is 53 in 2000; in 2015 a successor is 4 + 5 + 28 = 37, with a name drawn for 2008.
	// After the first 31 years the name no longer changes, though the age restarts every 31.
	void dependiente_de_local(DependienteDeLocal& Salida, const Local& L, int32_t Y)
	{
		const uint64_t B = mezcla64(L.semilla ^ 0xde9eu);
		const int64_t A = std::max<int64_t>(0, int64_t(Y) - int64_t(L.ano_de_apertura));
		const int32_t G = A < 31 ? L.ano_de_apertura : int32_t(std::min<int64_t>(int64_t(L.ano_de_apertura) + 28, INT32_MAX));
		const auto Nombres = nombres_de_pila(G);
		Salida.nombre_de_pila = std::string(Nombres[B % Nombres.size()]);
		Salida.edad = int32_t(std::clamp<int64_t>(A % 31 + int64_t(B % 15) + 28, 19, 70));
		Salida.semilla = B;
	}

	// Returns the next speed of something that must stop within Distancia. The limit is the speed
	// from which a braking of 1.6 just stops in that distance, as v² = 2 · 1.6 · d. At distance 20
	// it is 8: a speed of 10 drops to 8.4 after one second, and a speed of 5 rises to 6.1.
	// Negative distances and maxima count as 0, which brings the speed down to rest.
	double velocidad_hacia_parada(double V, double Maxima, double Distancia, double Segundos)
	{
		const double Limite = std::min(std::max(Maxima, 0.0), std::sqrt(3.2 * std::max(Distancia, 0.0)));
		if (V >= Limite) return std::max(Limite, V - 1.6 * Segundos);
		return std::min(Limite, V + 1.1 * Segundos);
	}
}
