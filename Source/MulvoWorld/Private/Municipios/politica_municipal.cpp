/*
 * Runs a town council through its terms: elections, pacts, proposals, budgets and motions against
 * the government. AvanzarMes holds the election when its month comes, then adds and votes
 * proposals; the other methods work on the seats and government it leaves. VotarPresupuesto sets
 * PresupuestoProrrogado, without which CuestionDeConfianza does nothing, and elections reopen the
 * single censure motion a term allows. Draws are keyed by A, a month and constants that differ by
 * purpose, so the same state and arguments give the same outcome.
 */
#include "Municipios/politica_municipal.h"

#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// How much each party favours each proposal kind (coaches, market
		// gardens, social housing, services, land).
		constexpr double Posturas[4][5] = {
			{0.8, 0.4, 0.9, 0.9, 0.3},
			{0.2, 0.1, 0.2, 0.4, 0.9},
			{0.5, 0.5, 0.4, 0.7, 0.6},
			{0.9, 0.9, 0.6, 0.6, 0.1},
		};

		// Party and month mixed for the per-party draws: (party + 8 c).
		uint64_t PartidoYMes(int32_t Partido, int32_t C) { return como_u64(int64_t(C) * 8 + Partido); }

		// Ties go to the lower party number. At least three parties remain after skipping the
		// government, so the result is a valid index.
		uint8_t OposicionPrincipal(const PoliticaMunicipal& P)
		{
			int32_t Mejor = -1;
			for (int32_t I = 0; I < 4; ++I)
			{
				if (I == P.Gobierno) continue;
				if (Mejor < 0 || P.Concejales[I] > P.Concejales[Mejor]) Mejor = I;
			}
			return uint8_t(Mejor);
		}

		// Numbers outside 0 to 3, such as -1 for a player without a party, count as no seats, so
		// callers need not check first.
		int32_t EscanosDe(const PoliticaMunicipal& P, int32_t Partido)
		{
			return Partido >= 0 && Partido < 4 ? P.Concejales[Partido] : 0;
		}
	}

	// Adds up the differences over the five proposal kinds: parties 0 and 3 give 0.1 + 0.5 + 0.3 +
	// 0.3 + 0.2 = 1.4. An unknown party is at distance 0 from everyone.
	double distancia_entre_partidos(uint8_t A, uint8_t B)
	{
		if (A > 3 || B > 3) return 0;
		double D = 0;
		for (int32_t K = 0; K < 5; ++K) D += std::fabs(Posturas[A][K] - Posturas[B][K]);
		return D;
	}

	// Compares the mean difference per proposal kind. Parties 1 and 2 sit right on the limit, 1.5
	// / 5 = 0.3, and the bound's last digit lets them pass despite rounding.
	bool partidos_afines(uint8_t A, uint8_t B) { return 0.2 * distancia_entre_partidos(A, B) <= 0.30000000000000004; }

	int32_t concejales_del_pleno(double F)
	{
		if (F <= 250) return 5;
		if (F <= 1000) return 7;
		if (F <= 2000) return 9;
		if (F <= 5000) return 11;
		if (F <= 10000) return 13;
		if (F <= 20000) return 17;
		if (F <= 50000) return 21;
		if (F <= 100000) return 25;
		// Capped well beyond any real town so the count stays an int32.
		const int64_t Q = int64_t(std::fmin(std::floor((F - 100000) / 100000), 1.0e6));
		// Keeps the count odd: 150,000 people give Q = 0 and 27 seats, 250,000 give Q = 1 and
		// again 27, 350,000 give Q = 2 and 29.
		return int32_t(26 + Q + (Q % 2 == 0 ? 1 : 0));
	}

	ProgramaDeGobierno programa_de_gobierno(uint8_t Partido)
	{
		switch (Partido)
		{
		case 0: return {1.0, 1.0, 0, 1.25, 0.45, 1, 1.1};
		case 1: return {1.4, 1.4, 0, 0.85, 0.1, 0, 0.85};
		case 2: return {1.1, 1.0, 0, 1.05, 0.25, 0, 1.0};
		case 3: return {0.6, 0.6, 1, 1.0, 0.6, 0, 1.05};
		default: return {};
		}
	}

	// Changes the current programme in place, within limits, so repeated approvals level off:
	// Suelo at 1.4 rises to 1.6, not 1.7. The effects last until the programme is replaced with a
	// change of government or an election.
	void aplicar_propuesta(uint8_t Tipo, ProgramaDeGobierno& P)
	{
		switch (Tipo)
		{
		case 0: P.FrecuenciaDeCoches = std::min(P.FrecuenciaDeCoches + 0.15, 0.7); break;
		case 1:
			P.ProtegerHuerta = 1;
			P.Suelo = std::max(P.Suelo - 0.3, 0.5);
			break;
		case 2: P.ViviendaProtegida = 1; break;
		case 3: P.InversionEnServicios = std::min(P.InversionEnServicios + 0.15, 1.4); break;
		case 4:
			P.Suelo = std::min(P.Suelo + 0.3, 1.6);
			P.Revisiones = std::min(P.Revisiones + 0.5, 2.0);
			break;
		default: break;
		}
	}

	int32_t firmas_necesarias(double Poblacion)
	{
		// The share falls as towns grow and applies to the whole population, so the number drops
		// at each step: 5000 people need 750 signatures, 5001 need 563.
		const double R = Poblacion <= 5000 ? 0.15000000000000002 : Poblacion <= 20000 ? 0.11249999999999999 : 0.07500000000000001;
		return int32_t(std::max<long>(std::lround(Poblacion * R), 10));
	}

	// Hands out seats one by one to the highest quotient of votes over seats held plus one (the
	// D'Hondt method), with ties going to the lower number. Votes of 60, 30, 10 and 0 for 5 seats
	// give 4, 1, 0 and 0.
	void repartir_concejales(std::array<int32_t, 4>& S, const std::array<double, 4>& V, int32_t N)
	{
		S = {};
		const double Umbral = 0.05 * (V[0] + V[1] + V[2] + V[3]);
		for (int32_t Puesto = 0; Puesto < N; ++Puesto)
		{
			int32_t Mejor = -1;
			double MejorCociente = 0;
			for (int32_t K = 0; K < 4; ++K)
			{
				// Parties under 5% of the votes get nothing. With no votes at all the threshold is
				// 0, everyone qualifies and party 0 takes each seat on the tie.
				if (!(V[K] >= Umbral)) continue;
				const double Q = V[K] / (S[K] + 1);
				if (Mejor < 0 || Q > MejorCociente)
				{
					Mejor = K;
					MejorCociente = Q;
				}
			}
			++S[Mejor < 0 ? 0 : Mejor];
		}
	}

	void celebrar_elecciones(ResultadoElectoral& R, const DatosElectorales& D, const PoliticaMunicipal& P, uint64_t A, int32_t C)
	{
		// These weights need not add up to 1, because they are divided by their sum once the
		// adjustments and noise are in.
		double Base[4];
		if (D.Rural)
		{
			Base[0] = 0.25; Base[1] = 0.38; Base[2] = 0.35; Base[3] = 0.06;
		}
		else
		{
			Base[0] = 0.3; Base[1] = 0.3; Base[2] = 0.25; Base[3] = 0.06;
		}
		if (D.Industrial) Base[0] += 0.1;
		if (D.Costera)
		{
			Base[1] += 0.05;
			Base[3] = 0.09;
		}
		// The incumbent is judged on the economy of its term; a first election has none.
		if (!P.Elecciones.empty() && P.Gobierno < 4) Base[P.Gobierno] += std::clamp((D.CoyunturaMedia - 0.02) * 3, -0.12, 0.08);
		if (D.Crecimiento > 0.06)
		{
			Base[1] += 0.03;
			Base[3] += 0.02;
		}
		else if (D.Crecimiento < -0.02)
		{
			Base[0] += 0.03;
			Base[2] += 0.02;
		}

		double Apoyo[4], SumaApoyo = 0;
		for (int32_t K = 0; K < 4; ++K)
		{
			const uint64_t H = mezcla64(A ^ como_u64(int64_t(C) * 31 + K));
			// The noise runs from -0.08 to +0.08. The floor of 0.01 keeps each party's support
			// positive.
			Apoyo[K] = std::max(Base[K] + double(H % 1000001u) * 1.6e-7 - 0.08, 0.01);
			SumaApoyo += Apoyo[K];
		}
		// About half the population votes, with a minimum of 50 so that a tiny town still has
		// votes to divide.
		const double Votantes = std::max(D.Poblacion * 0.51, 50.0);
		std::array<double, 4> Votos;
		double SumaVotos = 0;
		for (int32_t K = 0; K < 4; ++K)
		{
			// The player's votes are added as whole votes on top of the turnout, so the same
			// number weighs more in a small town.
			Votos[K] = Apoyo[K] / SumaApoyo * Votantes + P.VotosDelJugador[K];
			SumaVotos += Votos[K];
		}
		for (int32_t K = 0; K < 4; ++K) R.Votos[K] = Votos[K] / SumaVotos;

		repartir_concejales(R.Concejales, Votos, concejales_del_pleno(D.Poblacion));
		int32_t Ganador = 0;
		for (int32_t K = 1; K < 4; ++K)
		{
			if (R.Concejales[K] > R.Concejales[Ganador] || (R.Concejales[K] == R.Concejales[Ganador] && Votos[K] > Votos[Ganador])) Ganador = K;
		}
		R.Ganador = uint8_t(Ganador);
		R.Paso = C;
	}

	int32_t PoliticaMunicipal::TotalDeConcejales() const { return Concejales[0] + Concejales[1] + Concejales[2] + Concejales[3]; }

	// Replaces the government between elections and leaves the seats alone. Loading the new
	// party's programme discards the changes made by approved proposals.
	void PoliticaMunicipal::CambiarGobierno(uint8_t Partido, uint8_t EsAlcalde)
	{
		Gobierno = Partido;
		Programa = programa_de_gobierno(Partido);
		PorUnPacto = 1;
		Alcalde = EsAlcalde;
	}

	void PoliticaMunicipal::AvanzarMes(const DatosElectorales& D, uint64_t A, int32_t C)
	{
		// The match is exact, so this must be called for that very month or the election is not
		// held.
		if (C == ProximasElecciones)
		{
			ResultadoElectoral R;
			// Must run before the result is stored and the player's votes are cleared: it reads
			// the outgoing government, whether an earlier election exists, and those votes.
			celebrar_elecciones(R, D, *this, A, C);
			Elecciones.push_back(R);
			Gobierno = R.Ganador;
			Concejales = R.Concejales;
			Programa = programa_de_gobierno(Gobierno);
			ProximasElecciones = C + 48;
			PorUnPacto = 0;
			UltimaMocion = -1;

			const int32_t Total = TotalDeConcejales();
			const int32_t DelGanador = Concejales[R.Ganador];
			if (2 * DelGanador <= Total)
			{
				for (int32_t I = 0; I < 4; ++I)
				{
					// A rival needs at least three quarters of the winner's seats to try for a
					// pact. With 17 seats split 6, 5, 4 and 2, party 1 qualifies (20 >= 18) and,
					// with its affine party 2, has 9 seats, a majority.
					if (I == R.Ganador || Concejales[I] == 0 || 4 * Concejales[I] < 3 * DelGanador) continue;
					int32_t Suma = 0;
					for (int32_t J = 0; J < 4; ++J)
					{
						if (J != R.Ganador && (J == I || partidos_afines(uint8_t(I), uint8_t(J)))) Suma += Concejales[J];
					}
					// Even with a majority at hand, the pact comes about only one time in four.
					// The first party to manage it takes office.
					if (2 * Suma > Total && azar_uniforme(como_u64(int64_t(I) + int64_t(C) * 8) ^ A ^ 0x1A7E) < 0.25)
					{
						Gobierno = uint8_t(I);
						Programa = programa_de_gobierno(Gobierno);
						PorUnPacto = 1;
						break;
					}
				}
			}

			Concejal = 0;
			Alcalde = 0;
			PuestoEnLaLista = 0;
			VotosDelJugador = {};
			if (PartidoDelJugador >= 0)
			{
				// The player starts ninth on the list and climbs one place per 4 merits, reaching
				// the top at 32. A seat follows if the party won at least that many. This comes
				// after the pact, since being mayor depends on who finally governs.
				PuestoEnLaLista = std::max(9 - Meritos / 4, 1);
				Concejal = EscanosDe(*this, PartidoDelJugador) >= PuestoEnLaLista ? 1 : 0;
				Alcalde = (Concejal && PuestoEnLaLista == 1 && Gobierno == PartidoDelJugador) ? 1 : 0;
				if (Concejal) Meritos += 4;
			}
		}

		const uint64_t CA = como_u64(C) ^ A;
		if (azar_uniforme(CA ^ 0x1DEA) < 0.04)
		{
			Propuestas.push_back({uint8_t(mezcla64(CA ^ 0x1D) % 5), C, int32_t(50 + mezcla64(CA ^ 0xF1) % 400), 0});
		}

		// The plenary votes every proposal that has waited two months.
		std::vector<Propuesta> Pendientes;
		for (const Propuesta& Pr : Propuestas)
		{
			if (int64_t(C) - Pr.Paso < 2)
			{
				Pendientes.push_back(Pr);
				continue;
			}
			const uint8_t Tipo = Pr.Tipo < 5 ? Pr.Tipo : uint8_t(Pr.Tipo % 5);
			// Support adds up to 0.25, the government's stance up to 0.54, and 0.1 is given. With
			// party 0 governing 10,000 people, a social housing proposal with 250 backers gets
			// 0.125 + 0.54 + 0.1 = 0.765.
			double T = std::min(Pr.Apoyo / std::max(D.Poblacion * 0.05, 500.0) * 0.25, 0.25) + (Gobierno < 4 ? Posturas[Gobierno][Tipo] : 0.0) * 0.6 + 0.1;
			if (Pr.Iniciativa)
			{
				if (Pr.Apoyo >= firmas_necesarias(D.Poblacion)) T += 0.25;
				if (Concejal && Gobierno == PartidoDelJugador) T += 0.15;
			}
			// Keyed by the month the proposal was made, not the month of the vote.
			const bool Aprobada = T > azar_uniforme(como_u64(int64_t(Pr.Paso) * 7 + Pr.Tipo) ^ A ^ 0x9AE);
			if (Aprobada)
			{
				aplicar_propuesta(Pr.Tipo, Programa);
				Aprobadas.push_back({C, Pr.Tipo});
			}
			else
			{
				Rechazadas.push_back({C, Pr.Tipo});
			}
			if (Pr.Iniciativa) Iniciativas.push_back({C, Pr.Tipo, uint8_t(Aprobada ? 1 : 0)});
		}
		Propuestas = std::move(Pendientes);
	}

	bool PoliticaMunicipal::VotarPresupuesto(double X, uint64_t A, int32_t C)
	{
		// The partner is the party with seats closest to the government, the lower number on a
		// tie. It gets a bonus of 0.4 in the vote, against 0.1 for the others.
		int32_t Socio = -1;
		for (int32_t J = 0; J < 4; ++J)
		{
			if (J == Gobierno || Concejales[J] == 0) continue;
			if (Socio < 0 || distancia_entre_partidos(Gobierno, uint8_t(J)) < distancia_entre_partidos(Gobierno, uint8_t(Socio))) Socio = J;
		}

		int32_t Si = 0, No = 0;
		for (int32_t J = 0; J < 4; ++J)
		{
			if (Concejales[J] == 0) continue;
			bool AFavor = true;
			if (J != Gobierno)
			{
				// With X at 0.8 or less and elections far off, a partner at distance 1.4 votes yes
				// with 0.55 - 0.154 + 0.4 = 0.796. Higher X and the last 12 months before an
				// election lower the chance.
				const double Prob = std::clamp(0.55 - 0.11 * distancia_entre_partidos(Gobierno, uint8_t(J)) + (J == Socio ? 0.4 : 0.1) - std::max(X - 0.8, 0.0) * 0.3 -
												   (int64_t(ProximasElecciones) - C <= 12 ? 0.15 : 0.0),
					0.02, 0.9);
				AFavor = azar_uniforme(PartidoYMes(J, C) ^ A ^ 0xB0D6) < Prob;
			}
			(AFavor ? Si : No) += Concejales[J];
			// The player may break ranks with his own party.
			if (Concejal && VotoDelJugador != 0 && J == PartidoDelJugador && (VotoDelJugador > 0) != AFavor)
			{
				// The party's seats were counted as one block, so one seat is moved across and the
				// total stays the same.
				if (AFavor)
				{
					--Si;
					++No;
				}
				else
				{
					--No;
					++Si;
				}
				Meritos = std::max(Meritos - 2, 0);
			}
		}

		// Needs more than half of all seats, so a tie extends the old budget.
		const bool Aprobado = 2 * Si > TotalDeConcejales();
		PresupuestoProrrogado = Aprobado ? 0 : 1;
		Presupuestos.push_back({C, Si, No, uint8_t(Aprobado ? 1 : 0)});
		VotoDelJugador = 0;
		return Aprobado;
	}

	int32_t PoliticaMunicipal::VotosDeLaMocion(uint8_t Candidato, double X, uint64_t A, int32_t C) const
	{
		int32_t E = 0;
		for (int32_t I = 0; I < 4; ++I)
		{
			if (I == Gobierno) continue;
			// The candidate's own party always backs its motion.
			if (I == Candidato)
			{
				E += Concejales[I];
				continue;
			}
			// Parties join more readily the closer they are to the candidate and the further from
			// the government. With candidate 0 against government 1, party 2 has 0.3 - 0.168 +
			// 0.12 = 0.252, plus 0.4 * X.
			const double Prob = std::clamp(0.3 - 0.12 * distancia_entre_partidos(Candidato, uint8_t(I)) + 0.08 * distancia_entre_partidos(Gobierno, uint8_t(I)) + 0.4 * X, 0.0, 0.95);
			if (azar_uniforme(PartidoYMes(I, C) ^ A ^ 0xC3A5) < Prob) E += Concejales[I];
		}
		return E;
	}

	// Returns true only when a vote was held and the government survived it; false covers both a
	// defeat and no vote, and Cuestiones tells them apart.
	bool PoliticaMunicipal::CuestionDeConfianza(double X, uint64_t A, int32_t C)
	{
		const int32_t Total = TotalDeConcejales();
		if (!PresupuestoProrrogado || Total == 0 || 2 * EscanosDe(*this, Gobierno) > Total || !(azar_uniforme(como_u64(C) ^ 0xC0F1 ^ A) < 0.15)) return false;

		const uint8_t D = OposicionPrincipal(*this);
		// The extra 0.2 on X adds 0.08 to each party's chance before clamping, and the altered key
		// gives draws separate from a censure motion in the same month.
		const int32_t E = VotosDeLaMocion(D, X + 0.2, A ^ 0xC0F1, C);
		bool Superada = true;
		if (2 * E > Total)
		{
			Superada = false;
			Mociones.push_back({C, D, E, Total - E, 1, 0, 1});
			CambiarGobierno(D, (Concejal && PuestoEnLaLista == 1 && PartidoDelJugador == D) ? 1 : 0);
		}
		else
		{
			// Surviving the vote also ends the budget extension, so another question needs a new
			// failed budget.
			PresupuestoProrrogado = 0;
		}
		Cuestiones.push_back({C, uint8_t(Superada ? 1 : 0)});
		return Superada;
	}

	bool PoliticaMunicipal::MocionDeCensura(double X, uint64_t A, int32_t C)
	{
		const bool DelJugador = MocionPedida && Concejal && PartidoDelJugador >= 0 && PartidoDelJugador < 4 && PartidoDelJugador != Gobierno;
		// The request is spent even if the checks below prevent the motion, so the player has to
		// ask again.
		MocionPedida = 0;

		const int32_t Total = TotalDeConcejales();
		if (Total == 0 || 2 * EscanosDe(*this, Gobierno) > Total || UltimaMocion >= 0) return false;
		// With a 48-month term this allows months 6 to 42 after the election, both included.
		if (int64_t(C) < int64_t(ProximasElecciones) - 42 || int64_t(C) > int64_t(ProximasElecciones) - 6) return false;

		uint8_t D;
		if (DelJugador)
		{
			D = uint8_t(PartidoDelJugador);
		}
		else
		{
			if (!(azar_uniforme(como_u64(C) ^ 0x30C1 ^ A) < X * 0.005 + 0.0004)) return false;
			D = OposicionPrincipal(*this);
		}

		int32_t E = VotosDeLaMocion(D, X, A, C);
		if (2 * E <= Total)
		{
			// A motion without enough backing is not tabled: it leaves UltimaMocion alone, so the
			// term's one motion is still available.
			if (DelJugador) MocionFallida = C;
			return false;
		}
		for (int32_t I = 0; I < 4; ++I)
		{
			if (I == D || I == Gobierno || Concejales[I] == 0) continue;
			// Late defections can sink a motion that had the numbers: of 17 seats, 9 in favour
			// become 8 and it fails. The candidate's own seats are the floor.
			if (azar_uniforme(PartidoYMes(I, C) ^ A ^ 0xDE5E) < 0.05) E = std::max(E - 1, Concejales[D]);
		}
		const bool Prospera = 2 * E > Total;
		Mociones.push_back({C, D, E, Total - E, uint8_t(Prospera ? 1 : 0), uint8_t(DelJugador ? 1 : 0), 0});
		UltimaMocion = C;
		if (Prospera)
		{
			CambiarGobierno(D, DelJugador ? 1 : 0);
			if (DelJugador) Meritos += 3;
		}
		return Prospera;
	}
}
