// One month of a town: jobs, people, works, new building, politics, the
// town hall's accounts and investments, facilities and the make-up of the
// population, always in the same order and from seeded draws only.
#include "Geo/azar.h"
#include "Municipios/medidas_del_municipio.h"
#include "Municipios/servicios_municipales.h"
#include "Municipios/simulacion_municipal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	// Economic growth of year Y counted from the first step, fixed for a given seed so it can be
	// asked for at any time and in any order. The base lies between 0.010 and 0.046. About 7% of
	// years draw a crisis, which pushes its own year below zero whatever the base: 0.046 - 0.05 =
	// -0.004 at best.
	double coyuntura(uint64_t Semilla, int32_t Y)
	{
		double Base = double(mezcla64(Semilla ^ (como_u64(Y) * 40503u) ^ 0x6C1C) % 10001u) * 0.0000036 + 0.010000000000000002;
		// A crisis lowers its own year and, less, the two that follow.
		for (int64_t I = 0; I < 3 && int64_t(Y) - I >= 0; ++I)
		{
			// Crises add up: one in Y and another in Y - 1 take 0.08 off the base. Years before 0
			// are not asked, so a negative Y gets the plain base.
			if (mezcla64(Semilla ^ (como_u64(int64_t(Y) - I) * 40503u) ^ 0xC4151) % 10001u >= 9300u) Base -= I == 0 ? 0.05 : 0.03;
		}
		return Base;
	}

	double probabilidad_de_subvencion(double P, int32_t Paso)
	{
		// The chance grows with the population P from 0.3 and reaches its ceiling of 0.85 at
		// 82,500 inhabitants.
		const double Prob = std::clamp(P * 6.666666666666667e-6 + 0.3, 0.3, 0.85);
		// Step 0 falls in July 1996, hence the 6 added months. The cut starts at step 126, January
		// 2007, as (126 + 6) / 12 = 11.
		return (int64_t(Paso) + 6) / 12 > 10 ? Prob * 0.8 : Prob;
	}

	double factor_de_epoca(int32_t Paso)
	{
		// Calendar year of the step. The result is the share of a cost that a grant covers; it
		// stays at 0.7 or less, so callers can divide by one minus it.
		const int64_t Ano = (int64_t(Paso) + 6) / 12 + 1996;
		if (Ano <= 2006) return 0.7;
		if (Ano <= 2013) return 0.5;
		if (Ano <= 2020) return 0.4;
		if (Ano <= 2026) return 0.3;
		return 0.2;
	}

	namespace
	{
		// Share of jobs kept from one month to the next, by the kind of the town.
		constexpr double Retencion[6] = {0.6995333333333332, 0.6980166666666666, 0.6977833333333333, 0.7002333333333333, 0.6992999999999999, 0.6998833333333333};

		// Monthly chance of a facility opening, by kind and calendar year.
		double ProbabilidadDeInstalacion(int32_t Tipo, int64_t Ano)
		{
			// These are fixed calendar years, unrelated to the seeded crises of coyuntura. A
			// chance of 0.012 a month comes to about 13% over a year.
			const bool Crisis = Ano >= 2009 && Ano <= 2014;
			switch (Tipo)
			{
			case 0: return Crisis ? 0.002 : 0.012;
			case 1: return Ano <= 2008 ? 0.012 : Crisis ? 0.0 : Ano <= 2019 ? 0.003 : 0.0;
			case 2: return Crisis ? 0.0 : 0.008;
			default: return Ano >= 2020 ? 0.02 : Crisis ? 0.002 : 0.005;
			}
		}

		bool HayObraEn(const EstadoMunicipio& E, int32_t Parcela)
		{
			return std::any_of(E.Obras.begin(), E.Obras.end(), [Parcela](const ObraMunicipal& O) { return O.Parcela == Parcela; });
		}

		// The work front skips plots that are kept out or reserved. It stays
		// within the plan even when every plot left is one of them.
		void SaltarExcluidas(EstadoMunicipio& E, int32_t Limite)
		{
			// Limite must not exceed the length of EstadoDeParcela, as it is what bounds the
			// index; the method passes NumSolares or less.
			while (E.FrenteDeObra < Limite && (E.EstadoDeParcela[E.FrenteDeObra] == EstadosDeParcela::Excluida || E.EstadoDeParcela[E.FrenteDeObra] == EstadosDeParcela::Reservada))
			{
				++E.FrenteDeObra;
			}
		}

		bool FrenteEdificable(const EstadoMunicipio& E)
		{
			return E.FrenteDeObra >= 0 && size_t(E.FrenteDeObra) < E.EstadoDeParcela.size() && E.EstadoDeParcela[E.FrenteDeObra] == EstadosDeParcela::Edificable;
		}

		ObraMunicipal ObraEnParcela(int32_t Parcela, int32_t Nivel, int32_t Inicio, int32_t Duracion)
		{
			ObraMunicipal O;
			O.Parcela = Parcela;
			O.Nivel = Nivel;
			O.Inicio = Inicio;
			O.Duracion = Duracion;
			return O;
		}
	}

	// Advances the town in place by the month held in E.Paso. The draws are hashes of seed, town,
	// month and a constant of each use, not a running stream, so skipping one leaves the others
	// unchanged. The order of the blocks matters: jobs use last month's population, migration uses
	// this month's unemployment, and the accounts see the dwellings already finished or pulled
	// down.
	void SimulacionMunicipal::AvanzarUnPaso(const PlanMunicipal& Plan, uint64_t Semilla, EstadoMunicipio& E) const
	{
		const std::vector<SolarDelPlan>& Solares = Plan.Solares;
		// The shortest of the four lists, so that an index accepted by Dentro is valid in all of
		// them.
		const int32_t NumSolares = int32_t(std::min({Solares.size(), E.Ocupacion.size(), E.EstadoDeParcela.size(), E.UsoDeParcela.size()}));
		const int32_t P = E.Paso;
		const uint64_t H = clave_de_municipio(Municipio);
		const uint8_t Tipo = Municipio.Tipo;
		const int64_t Clase = Municipio.Clase;
		PoliticaMunicipal& Pol = E.Politica;
		const auto Dentro = [NumSolares](int32_t I) { return I >= 0 && I < NumSolares; };

		// 1. Seeds and the month's economic cycle.
		const uint64_t S = (como_u64(P) * 0x5851F42Dull) ^ H ^ Semilla;
		// The year runs from July to June, so the cycle C keeps one value for twelve steps.
		const int32_t L = P / 12;
		const double C = coyuntura(Semilla, L);

		// 2. Jobs.
		{
			// Hashed from the year instead of the month, so the town keeps the same small bonus,
			// at most 0.0014, for twelve steps.
			const uint64_t U = mezcla64((como_u64(L) * 119u) ^ H ^ Semilla) % 1000001u;
			const double A = E.Poblacion * 0.42;
			const double M = Tipo < 6 ? Retencion[Tipo] : Retencion[0];
			// Jobs that are not fixed decay to about 70% and 24.6% of the workforce A is added
			// back, which settles near 0.246 / 0.3 = 82% of A. That is 18% unemployment, the level
			// at which migration changes sign below. Fixed jobs are taken out first and added back
			// whole, so they do not decay. With A = 4200, 3500 jobs, none fixed, C = 0.02, kind 0
			// and no bonus: 2452 + 1 + 1033 = 3486, or 17% unemployment.
			E.Empleos = (C * 0.05833333333333333 + M + double(U) * 1.3999999999999997e-9) * std::max(E.Empleos - E.EmpleosFijos, 0.0) + C * A * 0.010249999999999999 +
						(A * 0.246 + E.EmpleosFijos);
			E.Paro = std::clamp(1 - E.Empleos / std::max(A, 1.0), 0.03, 0.6);
		}

		// 3. People: births, deaths and migration, limited by the dwellings.
		const double B = std::clamp((0.18 - E.Paro) * 0.006 + 0.0095, 0.006, 0.013);
		// Declared outside the block because the drift of the population's make-up, near the end,
		// needs it too.
		double Migracion;
		{
			const double Nacimientos = E.Poblacion * B * (1.0 / 12.0);
			const double Defunciones = E.Poblacion * ((Tipo == 1 || Tipo == 2) ? 0.0009583333333333333 : 0.0007333333333333333);
			const double P1 = E.Poblacion + Nacimientos - Defunciones;
			const double Sitio = double(E.Viviendas) * 2.9;
			// People come while unemployment is under 18% and leave above it: 10,000 people at 8%
			// gain 80 in the month.
			Migracion = P1 * (0.18 - E.Paro) * 0.08;
			if (Migracion > 0)
			{
				// Infrastructure of 60,000 per inhabitant is neutral; more or less of it changes
				// arrivals by up to a fifth, but not departures.
				Migracion *= std::clamp(E.Infraestructura / std::max(P1 * 60000, 1.0), 0.8, 1.2);
				// Arrivals stop at 97% of the room, at 2.9 people per dwelling. 1000 dwellings
				// take newcomers up to 2813 people, still above the 2697 at which new housing
				// starts, so this limit does not choke building.
				Migracion = std::min(Migracion, std::max(Sitio * 0.97 - P1, 0.0));
			}
			// When births or lost dwellings leave more people than room, the excess moves out and
			// counts as migration.
			if (P1 + Migracion > Sitio) Migracion = Sitio - P1;
			E.Poblacion = std::max(P1 + Migracion, 20.0);
			if (P % 12 == 0)
			{
				E.NacimientosDelAno = 0;
				E.SaldoMigratorioDelAno = 0;
			}
			E.NacimientosDelAno += int32_t(std::lround(Nacimientos));
			E.SaldoMigratorioDelAno += int32_t(std::lround(Migracion));
		}

		// 4. Works under way; a crisis may stop works on plots.
		for (ObraMunicipal& O : E.Obras)
		{
			if (O.Parada)
			{
				// A stopped work stands still until growth passes 0.02, and then has an 8% chance
				// each month. The draw depends on the starting month, so works begun together
				// resume together.
				if (C > 0.02 && azar_uniforme(como_u64(O.Inicio) ^ 0x2E5 ^ S) < 0.08) O.Parada = 0;
			}
			else if (C >= 0 || (O.Parcela < 0 && O.PrimeraParcela < 0))
			{
				++O.Transcurrido;
			}
			else if (azar_uniforme(como_u64(O.Inicio) ^ 0x9A2 ^ S) < 0.04)
			{
				// In a crisis a work tied to plots stops with a 4% chance a month, again shared by
				// works of the same starting month. The month in which it stops adds no progress.
				O.Parada = 1;
			}
			else
			{
				++O.Transcurrido;
			}
		}

		// 5. Finished works.
		{
			std::vector<ObraMunicipal> Siguen;
			for (const ObraMunicipal& O : E.Obras)
			{
				if (O.Transcurrido < O.Duracion)
				{
					Siguen.push_back(O);
					continue;
				}
				// The tests go from special to general: street laying, facility, service and,
				// last, housing. A facility or a service also has a plot, so testing the plot
				// first would turn it into dwellings.
				if (O.PrimeraParcela >= 0)
				{
					for (int32_t J = std::max(O.PrimeraParcela, 0); J < O.FinDeParcelas && J < NumSolares; ++J)
					{
						// The range runs from the first to the last plot taken and may hold plots
						// of other states in between; the test leaves those as they are.
						if (E.EstadoDeParcela[J] == EstadosDeParcela::EnUrbanizacion) E.EstadoDeParcela[J] = EstadosDeParcela::Edificable;
					}
				}
				else if (O.Instalacion >= 0)
				{
					if (size_t(O.Instalacion) < E.Instalaciones.size())
					{
						Instalacion& I = E.Instalaciones[O.Instalacion];
						I.Terminada = P;
						// Fixed jobs arrive on completion, not when the work starts.
						E.EmpleosFijos += TiposDeInstalacion[I.Tipo % NumeroDeTiposDeInstalacion].Empleos;
					}
					if (Dentro(O.Parcela))
					{
						E.Ocupacion[O.Parcela] = uint8_t(O.Nivel);
						++E.ParcelasEdificadas;
					}
				}
				else if (O.Servicio >= 0)
				{
					const uint32_t Bit = 1u << (O.Servicio % NumeroDeServicios);
					E.Servicios |= Bit;
					E.ServiciosEnObra &= ~Bit;
					if (Dentro(O.Parcela))
					{
						E.Ocupacion[O.Parcela] = uint8_t(O.Nivel);
						++E.ParcelasEdificadas;
					}
				}
				else if (Dentro(O.Parcela))
				{
					E.Ocupacion[O.Parcela] = uint8_t(O.Nivel);
					// Dwellings count for the population's room from here on; until now they were
					// only part of the running total U of the next block.
					E.Viviendas += viviendas_a_nivel(Solares[O.Parcela], O.Nivel);
					++E.ParcelasEdificadas;
				}
			}
			E.Obras = std::move(Siguen);
		}

		// 6. Dwellings counted for new building, those under way included.
		int64_t U = E.Viviendas;
		for (const ObraMunicipal& O : E.Obras)
		{
			if (Dentro(O.Parcela) && O.Servicio < 0) U += viviendas_a_nivel(Solares[O.Parcela], O.Nivel);
		}

		// 7. New housing while the people outgrow the dwellings.
		const bool Auge = C > 0.03 && coyuntura(Semilla, L - 1) > 0.03;
		if (Auge || C > 0)
		{
			// People per dwelling that trigger building. A boom, two years in a row above 0.03,
			// builds earlier: with 1000 dwellings at 2494 people instead of 2697.
			const double Y = Auge ? 2.494 : 2.697;
			const int32_t Limite = std::min(E.ParcelasClasificadas, NumSolares);
			// The rebuild front stops only on a built house below its top level
			// that carries no work.
			const auto AvanzarFrenteDeReforma = [&]() {
				while (E.FrenteDeReforma < E.FrenteDeObra && Dentro(E.FrenteDeReforma))
				{
					const int32_t F = E.FrenteDeReforma;
					// The front only moves forward, so a plot passed while its house is still
					// being built is not looked at again.
					if (E.Ocupacion[F] != 0 && E.Ocupacion[F] < Solares[F].Niveles && E.UsoDeParcela[F] == UsoVivienda && !HayObraEn(E, F)) break;
					++E.FrenteDeReforma;
				}
			};
			// A month starts at most 2 * Clase + 1 works, 5 for Clase 2. U grows with each one, so
			// the loop also ends once the dwellings under way are enough.
			for (int64_t T = 0; T < Clase * 2 + 1 && E.Poblacion > double(U) * Y; ++T)
			{
				AvanzarFrenteDeReforma();
				SaltarExcluidas(E, Limite);
				// Moving the work front past kept-out land can leave the rebuild
				// front on a plot it never looked at (empty land); it looks again.
				AvanzarFrenteDeReforma();
				const bool NuevaPosible = E.FrenteDeObra < Limite && E.EstadoDeParcela[E.FrenteDeObra] == EstadosDeParcela::Edificable;

				bool Reforma;
				if (E.FrenteDeReforma < E.FrenteDeObra && Dentro(E.FrenteDeReforma))
				{
					// With both choices open, a boom rebuilds 45% of the time and a normal year
					// 25%. Without a plot ready for building, rebuilding is the only choice left.
					Reforma = !NuevaPosible || azar_uniforme(como_u64(T) ^ 0x5B5 ^ S) < (Auge ? 0.45 : 0.25);
				}
				else if (NuevaPosible)
				{
					Reforma = false;
				}
				else
				{
					// The plan is used up only when the front has passed the last classified plot.
					// A front waiting on land without streets gives 0, as street laying solves
					// that.
					E.PlanAgotado = E.FrenteDeObra >= E.ParcelasClasificadas ? 1 : 0;
					break;
				}

				const int32_t Parcela = Reforma ? E.FrenteDeReforma : E.FrenteDeObra;
				const SolarDelPlan& Solar = Solares[Parcela];
				// Built straight to the top level. A plot of 4 levels takes 9 + 12 months plus 0
				// to 5 more, so 21 to 26.
				ObraMunicipal O = ObraEnParcela(Parcela, Solar.Niveles, P, int32_t(9 + 3 * int64_t(Solar.Niveles) + int64_t(mezcla64(como_u64(Parcela) ^ S) % 6u)));
				O.Reforma = Reforma ? 1 : 0;
				if (Reforma)
				{
					// The old house goes at once, before the new one exists. Its dwellings leave
					// both totals and the full new number is added to U below: replacing 4 by 10
					// nets 6. The plot drops out of the built count too, since finishing the work
					// counts it again.
					const int64_t Quitadas = viviendas_a_nivel(Solar, E.Ocupacion[Parcela]);
					E.Viviendas -= Quitadas;
					U -= Quitadas;
					E.Ocupacion[Parcela] = 0;
					--E.ParcelasEdificadas;
					++E.FrenteDeReforma;
				}
				else
				{
					++E.FrenteDeObra;
					// Only starts on new land count here; this total paces street laying and plan
					// revisions.
					++E.ObrasIniciadas;
				}
				const int64_t D = viviendas_a_nivel(Solar, Solar.Niveles);
				U += D;
				E.Cuentas.LicenciasDeObra += double(D) * 270000;
				E.Obras.push_back(O);
			}
		}

		// 8. Politics: the council's month, the December budget, the January
		// question of confidence and the chance of a motion of censure.
		{
			++E.MesesDeMandato;
			E.CoyunturaAcumulada += C;
			// Read before AvanzarMes, so that the test below uses the date as it stood when the
			// month began, whatever the call changes in Pol.
			const int32_t Elecciones = Pol.ProximasElecciones;
			const DatosElectorales D{E.Poblacion, uint8_t(Tipo == 1 || Tipo == 2), uint8_t(Tipo == 4), uint8_t(Tipo == 3),
				E.CoyunturaAcumulada / std::max(E.MesesDeMandato, 1), E.Poblacion / std::max(E.PoblacionEnElecciones, 1.0) - 1};
			const uint64_t A = H ^ Semilla;
			Pol.AvanzarMes(D, A, P);
			// The sums restart after the call, which still receives the average growth of the
			// whole term, this month included.
			if (P == Elecciones)
			{
				E.CoyunturaAcumulada = 0;
				E.MesesDeMandato = 0;
				E.PoblacionEnElecciones = E.Poblacion;
			}
			// Turns debt into a multiple of last year's income. The floor of 1 avoids a division
			// by zero when there was none.
			const double R = 1 / std::max(E.CuentasDelAnoPasado.Ingresos(), 1.0);
			const int32_t Mes = mes_del_paso(P);
			if (Mes == 11) Pol.VotarPresupuesto(R * E.Deuda, A, P);
			// Each part has its own ceiling: 0.4, 0.5 and 0.6. A rolled-over budget, debt at 110%
			// of income and 25% unemployment give 0.4 + 0.3 + 0.1 = 0.8. It is worked out after
			// the December vote so that a change of the budget flag counts at once.
			const double Presion = std::clamp((Pol.PresupuestoProrrogado ? 0.4 : 0.0) + std::clamp(R * E.Deuda - 0.8, 0.0, 0.5) + 2 * std::clamp(E.Paro - 0.2, 0.0, 0.3), 0.0, 1.0);
			if (Mes == 0) Pol.CuestionDeConfianza(Presion, A, P);
			Pol.MocionDeCensura(Presion, A, P);
		}

		// 9. Social housing promoted by the town hall.
		if (Pol.Programa.ViviendaProtegida && !Pol.PresupuestoProrrogado && int64_t(P) - E.UltimaPromocionProtegida >= 24 && E.FrenteDeObra < E.ParcelasClasificadas &&
			FrenteEdificable(E) && E.PagarConCredito(300000000, Pol.Programa.InversionEnServicios))
		{
			// The payment is the last test of the condition, so money is asked for only once the
			// programme, the 24 month gap and the plot allow it.
			const int32_t Parcela = E.FrenteDeObra;
			E.Obras.push_back(ObraEnParcela(Parcela, std::min(Solares[Parcela].Niveles, 5), P, int32_t(18 + mezcla64(S ^ 0x7B0) % 6u)));
			++E.FrenteDeObra;
			++E.PromocionesProtegidas;
			E.UltimaPromocionProtegida = P;
		}

		// 10. The road bypass: studied, built, then open for good.
		{
			VarianteDeCarretera& V = E.Variante;
			// Fase runs 0 (no project), 1 (study, 12 to 24 months), 2 (building, 30 to 48 months)
			// and 3 (open), and does not go back.
			if (V.Fase == 1)
			{
				if (int64_t(P) - V.InicioDeFase >= V.Duracion)
				{
					V.InicioDeFase = P;
					V.Fase = 2;
					V.MesesDeObra = 0;
					V.Duracion = int32_t(30 + mezcla64(S ^ 0xB4) % 19u);
				}
			}
			else if (V.Fase == 2)
			{
				// Only months without negative growth count as work, so a crisis delays the
				// opening.
				if (C >= 0) ++V.MesesDeObra;
				if (V.MesesDeObra >= V.Duracion)
				{
					V.Fase = 3;
					V.Apertura = P;
				}
			}
			else if (V.Fase == 0 && Plan.Salidas.size() >= 2 && E.Poblacion > 15000 && C > 0 && azar_uniforme(S ^ 0xBA5) < 0.012)
			{
				constexpr double DosPi = 2 * std::numbers::pi;
				V.Fase = 1;
				V.InicioDeFase = P;
				V.Duracion = int32_t(12 + mezcla64(S ^ 0xE57) % 13u);
				// Lengths here are in millimetres: the road runs 500 m outside the built radius.
				V.Radio = double(radio_construido(Plan, E) + 500000);
				const double A0 = Plan.Salidas[0].Angulo, A1 = Plan.Salidas[1].Angulo;
				double D = A1 - A0;
				while (D < 0) D += DosPi;
				// Takes the shorter way round between the two exits. With angles 0.5 and 5.5 the
				// difference is 5.0, more than pi, so the arc starts at 5.5, ends at 0.5 and,
				// after adding a turn, spans 1.28.
				V.AnguloInicial = D > std::numbers::pi ? A1 : A0;
				V.AnguloFinal = D > std::numbers::pi ? A0 : A1;
				double Arco = V.AnguloFinal - V.AnguloInicial;
				while (Arco < 0) Arco += DosPi;
				// The land the bypass runs over is taken out of the plan: the free
				// plots whose centre lies within 60 m of a point of its arc.
				std::vector<std::pair<double, double>> Arco51;
				for (double T = 0; T <= 1; T += 0.02)
				{
					const double Theta = V.AnguloInicial + T * Arco;
					Arco51.emplace_back(V.Radio * std::cos(Theta), V.Radio * std::sin(Theta));
				}
				for (int32_t J = 0; J < NumSolares; ++J)
				{
					// Built plots and plots with a work on them stay as they are, those begun
					// earlier this same month included.
					if (E.Ocupacion[J] != 0 || HayObraEn(E, J)) continue;
					const double X = double(Solares[J].X) * 100000.0 + 50000.0, Yp = double(Solares[J].Y) * 100000.0 + 50000.0;
					for (const auto& [PX, PY] : Arco51)
					{
						// hypot is never below either side, so far points need no hypot.
						if (std::fabs(X - PX) >= 60000 || std::fabs(Yp - PY) >= 60000) continue;
						if (std::hypot(X - PX, Yp - PY) < 60000)
						{
							E.EstadoDeParcela[J] = EstadosDeParcela::Reservada;
							break;
						}
					}
				}
			}
		}

		// 11. Housing starts of the last two years.
		E.HistorialDeObras.push_back(E.ObrasIniciadas);
		// The list holds running totals, not monthly numbers, so the starts of the period are the
		// newest total minus the oldest: 140 now and 92 at the front give W = 48.
		if (E.HistorialDeObras.size() > 24) E.HistorialDeObras.erase(E.HistorialDeObras.begin());
		const int32_t W = std::max(E.ObrasIniciadas - E.HistorialDeObras.front(), 0);

		// 12. Street laying ahead of the builders.
		const bool HayUrbanizacion = std::any_of(E.Obras.begin(), E.Obras.end(), [](const ObraMunicipal& O) { return O.PrimeraParcela >= 0; });
		const int32_t Clasificadas = std::min(E.ParcelasClasificadas, NumSolares);
		if (!HayUrbanizacion && C > 0)
		{
			int32_t Listas = 0;
			for (int32_t J = std::max(E.FrenteDeObra, 0); J < Clasificadas; ++J) Listas += E.EstadoDeParcela[J] == EstadosDeParcela::Edificable ? 1 : 0;
			// Streets are laid when the plots ready ahead fall to half of W, or to 2 in a quiet
			// town: with W = 48, at 24 or fewer.
			if (Listas <= std::max(W / 2, 2))
			{
				int32_t K = 0, Primera = -1, Ultima = -1;
				for (int32_t J = std::max(E.FrenteDeObra, 0); J < Clasificadas && K < 3 * Clase + 4; ++J)
				{
					if (E.EstadoDeParcela[J] != EstadosDeParcela::Urbanizable) continue;
					E.EstadoDeParcela[J] = EstadosDeParcela::EnUrbanizacion;
					if (Primera < 0) Primera = J;
					Ultima = J;
					++K;
				}
				if (K > 0)
				{
					ObraMunicipal O;
					O.Nivel = 1;
					O.Inicio = P;
					O.PrimeraParcela = Primera;
					O.FinDeParcelas = Ultima + 1;
					// Eight months, up to 3 more by draw, and one for every two plots: 10 plots
					// take 13 to 16.
					O.Duracion = int32_t(8 + (mezcla64(S ^ 0xA1) & 3u) + uint64_t(K / 2));
					E.Obras.push_back(O);
				}
			}
		}

		// 13. Revisions of the town plan: drafting, public hearing, objections,
		// the region's approval (or a return to drafting).
		{
			RevisionEnCurso& Rv = E.Revision;
			const bool Crecer = E.SaldoMigratorioDelAno > 0 || E.PlanAgotado;
			if (Rv.Fase > 0)
			{
				if (int64_t(P) - Rv.InicioDeFase >= Rv.DuracionDeFase)
				{
					Rv.InicioDeFase = P;
					switch (Rv.Fase)
					{
					case 1:
						Rv.Fase = 2;
						Rv.DuracionDeFase = 2;
						// Added to the tallies, not replacing them: a plan sent back to drafting
						// keeps the objections of its earlier hearings.
						Rv.AlegacionesAFavor += int32_t(mezcla64(S ^ 0xAF) % 40u);
						Rv.AlegacionesEnContra += int32_t(mezcla64(S ^ 0xEC) % 40u);
						break;
					case 2:
						Rv.Fase = 3;
						Rv.DuracionDeFase = int32_t(3 + mezcla64(S ^ 0xA1) % 6u);
						break;
					case 3:
						// More than 10 objections over the support cut the new land to two thirds,
						// 20 plots to 13, but not below 4.
						if (Rv.AlegacionesEnContra > Rv.AlegacionesAFavor + 10) Rv.ParcelasNuevas = std::max(2 * Rv.ParcelasNuevas / 3, 4);
						Rv.Fase = 4;
						Rv.DuracionDeFase = int32_t(4 + mezcla64(S ^ 0xAD) % 9u);
						break;
					default:
						// The chance of a return is 12% plus a point per net objection: 70 against
						// and 40 in favour give 42%. After two returns the plan is approved
						// without a draw, so a revision always ends.
						if (Rv.Devoluciones < 2 && azar_uniforme(S ^ 0xDE5) < std::max(Rv.AlegacionesEnContra - Rv.AlegacionesAFavor, 0) * 0.01 + 0.12)
						{
							Rv.Fase = 1;
							++Rv.Devoluciones;
							Rv.DuracionDeFase = int32_t(6 + mezcla64(S ^ 0x6E) % 7u);
						}
						else
						{
							// Kept because the approval records how far ParcelasClasificadas moves
							// during the call.
							const int32_t Antes = E.ParcelasClasificadas;
							const int32_t X = Plan.ClasificarParcelas(E, Rv.ParcelasNuevas, EstadosDeParcela::Urbanizable, Pol.Programa.ProtegerHuerta != 0);
							E.Aprobaciones.push_back({P, E.ParcelasClasificadas - Antes - X, X});
							E.PlanAgotado = 0;
							Rv = RevisionEnCurso{};
						}
						break;
					}
				}
			}
			else if (Crecer && E.ParcelasClasificadas < int32_t(Solares.size()) && (E.PlanAgotado || E.ParcelasClasificadas - E.FrenteDeObra < std::max(3 * W / 2, 3)) &&
					 azar_uniforme(S ^ 0x9E1) < Pol.Programa.Revisiones * 0.25)
			{
				Rv = RevisionEnCurso{};
				Rv.Fase = 1;
				Rv.InicioDeRevision = P;
				Rv.InicioDeFase = P;
				Rv.DuracionDeFase = int32_t(12 + mezcla64(S ^ 0xED) % 13u);
				// Six times the recent housing starts, scaled by the programme's Suelo: W = 48 and
				// a factor of 1 give 288 plots. With no starts it still asks for 6 before scaling.
				Rv.ParcelasNuevas = std::max(int32_t(std::lround(std::max(6.0 * W, 6.0) * Pol.Programa.Suelo)), 4);
			}
		}

		// 14. The month's accounts; a shortfall is borrowed.
		{
			const double T = Pol.Programa.Impuestos;
			const double Ibi = double(E.Viviendas) * 2166.6666666666665 * T;
			const double Empresas = (C + 1) * T * E.Empleos * 500;
			const double DelEstado = E.Poblacion * 1333.3333333333333;
			const double Otros = E.Poblacion * 291.66666666666663;
			const double Gasto = E.Poblacion * 1250;
			double Mantenimiento = 0;
			for (int32_t K = 0; K < NumeroDeServicios; ++K)
			{
				if (E.Servicios & (1u << K)) Mantenimiento += ServiciosPublicos[K].MantenimientoMensual;
			}
			// Half a percent a month, 6% a year.
			const double Intereses = E.Deuda * 0.004999999999999999;
			E.Cuentas.Ibi += Ibi;
			E.Cuentas.Empresas += Empresas;
			E.Cuentas.TransferenciasDelEstado += DelEstado;
			E.Cuentas.OtrosIngresos += Otros;
			E.Cuentas.GastoCorriente += Gasto;
			E.Cuentas.Mantenimiento += Mantenimiento;
			E.Cuentas.Intereses += Intereses;
			E.Tesoreria += Ibi + Empresas + DelEstado + Otros - Gasto - Mantenimiento - Intereses;
			if (E.Deuda > 0 && E.Tesoreria > 0)
			{
				// Pays back 1/120 of the debt a month, within the cash at hand. The extra 1 lets a
				// small debt reach zero instead of shrinking for ever.
				const double Pago = std::min({E.Deuda, E.Tesoreria, E.Deuda * 0.008333333333333333 + 1});
				E.Deuda -= Pago;
				E.Tesoreria -= Pago;
			}
			if (E.Tesoreria < 0)
			{
				// Whatever the month leaves uncovered becomes debt, so the treasury leaves this
				// block at zero or more: 100 in hand and a loss of 250 add 150 to the debt.
				E.Deuda += -E.Tesoreria;
				E.Cuentas.Credito += -E.Tesoreria;
				E.Tesoreria = 0;
			}
			// Infrastructure wears by 1/600 a month, about 2% a year, unless the January
			// investment renews it.
			E.Infraestructura *= 0.9983333333333333;
		}

		// 15. The January investment in the town's infrastructure.
		if (P >= 1 && mes_del_paso(P) == 0 && !Pol.PresupuestoProrrogado)
		{
			// The smaller of 12% of last year's income, scaled by the programme, and 40% of the
			// cash, so investing by itself needs no loan.
			const double G = std::min(std::max(E.CuentasDelAnoPasado.Ingresos(), 0.0) * 0.12 * Pol.Programa.InversionEnServicios, std::max(E.Tesoreria, 0.0) * 0.4);
			if (G > 0)
			{
				const double Parte = azar_uniforme(H ^ 0xFEDE5 ^ como_u64(P) ^ Semilla) < probabilidad_de_subvencion(E.Poblacion, P) ? factor_de_epoca(P) : 0.0;
				E.Tesoreria -= G;
				E.Cuentas.Inversion += G;
				// The grant covers the share Parte of the total, not of the town's money: G = 30
				// at 0.7 buys 100, of which 70 is grant.
				const double Total = G / (1 - Parte);
				E.Infraestructura += Total;
				E.Cuentas.Subvenciones += Total - G;
			}
		}

		// 16. The first public service the town warrants and lacks.
		for (int32_t K = 0; K < NumeroDeServicios; ++K)
		{
			const uint32_t Bit = 1u << K;
			if ((E.Servicios | E.ServiciosEnObra) & Bit) continue;
			if (Pol.PresupuestoProrrogado) break;
			const ServicioPublico& Sv = ServiciosPublicos[K];
			// A service the town is still too small for is passed over, and later ones in the
			// table may go first.
			if (Sv.PoblacionMinima > E.Poblacion) continue;
			SaltarExcluidas(E, NumSolares);
			if (FrenteEdificable(E))
			{
				const double Parte =
					azar_uniforme(H ^ 0xFEDE ^ como_u64(int64_t(P) * 16 + K) ^ Semilla) < probabilidad_de_subvencion(E.Poblacion, P) ? factor_de_epoca(P) : 0.0;
				if (E.PagarConCredito(Sv.Coste * 0.3 * (1 - Parte), Pol.Programa.InversionEnServicios))
				{
					const int32_t Parcela = E.FrenteDeObra;
					ObraMunicipal O = ObraEnParcela(Parcela, Sv.Nivel, P, Sv.Meses);
					O.Servicio = K;
					E.Obras.push_back(O);
					E.Cuentas.Subvenciones += Parte * Sv.Coste;
					// Marked when the work starts, so the rebuild front does not take the plot for
					// housing.
					E.UsoDeParcela[Parcela] = uint8_t(UsoPrimerServicio + K);
					++E.FrenteDeObra;
					E.ServiciosEnObra |= Bit;
				}
			}
			// One service is tried a month. If the plot or the money fails, the town waits for
			// this one instead of trying the next.
			break;
		}

		// 17. Large private facilities, one at a time.
		const int64_t Ano = (int64_t(P) + 6) / 12 + 1996;
		// Terminada stays negative while a facility is being built, which holds back the next. An
		// empty list passes the test.
		if (std::all_of(E.Instalaciones.begin(), E.Instalaciones.end(), [](const Instalacion& I) { return I.Terminada >= 0; }) && C > -0.01)
		{
			const double F = std::clamp(Pol.Programa.Suelo, 0.5, 1.6) * (Pol.Programa.ProtegerHuerta ? 0.5 : 1.0);
			for (int32_t K = 0; K < NumeroDeTiposDeInstalacion; ++K)
			{
				const TipoDeInstalacion& Ti = TiposDeInstalacion[K];
				// One of each kind for good: closed facilities stay in the list and still block a
				// second one.
				if (std::any_of(E.Instalaciones.begin(), E.Instalaciones.end(), [K](const Instalacion& I) { return I.Tipo == K; })) continue;
				if ((K == 3 && E.PorcentajeIndustria < 22) || (K == 2 && E.PorcentajeUniversitarios < 12) || Ano < Ti.PrimerAno || E.Poblacion < Ti.PoblacionMinima) continue;
				if (!(azar_uniforme((como_u64(K) * 256u) ^ S ^ 0x5C0) < F * ProbabilidadDeInstalacion(K, Ano))) continue;
				SaltarExcluidas(E, NumSolares);
				if (FrenteEdificable(E))
				{
					const int32_t Parcela = E.FrenteDeObra;
					E.Instalaciones.push_back({uint8_t(K), Parcela, P, -1, -1, 0});
					E.UsoDeParcela[Parcela] = uint8_t(UsoPrimeraInstalacion + K);
					ObraMunicipal O = ObraEnParcela(Parcela, Ti.Nivel, P, Ti.Meses);
					// The work points at its facility by position, so entries must not be removed
					// or reordered while works are under way.
					O.Instalacion = int32_t(E.Instalaciones.size()) - 1;
					E.Obras.push_back(O);
					++E.FrenteDeObra;
				}
				// The first kind whose draw succeeds ends the search, even if the front has no
				// plot ready for it.
				break;
			}
		}

		// 18. Shopping centres close in the hard years; closed sites may become
		// logistics warehouses.
		for (Instalacion& I : E.Instalaciones)
		{
			const bool PuedeCerrar = I.Tipo == 1 && I.Terminada >= 0 && I.Cierre < 0 && Ano >= 2012 && int64_t(P) - I.Terminada >= 96 && E.Poblacion < 90000;
			if (PuedeCerrar)
			{
				// 0.4% a month, just under 5% a year, from eight years after opening.
				if (azar_uniforme(como_u64(I.Parcela) ^ 0xC1E5 ^ S) < 0.004)
				{
					I.Cierre = P;
					if (Dentro(I.Parcela)) E.UsoDeParcela[I.Parcela] = UsoInstalacionCerrada;
					E.EmpleosFijos -= 650;
				}
			}
			else if (I.Cierre >= 0 && !I.Reconvertida && Ano >= 2020 && azar_uniforme(como_u64(I.Parcela) ^ 0xC1E5 ^ S ^ 0x10C) < 0.015)
			{
				I.Reconvertida = 1;
				if (Dentro(I.Parcela)) E.UsoDeParcela[I.Parcela] = UsoNaveLogistica;
				E.EmpleosFijos += 300;
			}
		}

		// 19. The slow drift of the population's make-up.
		{
			// Net arrivals as a share of the people; they make the town younger. Arrivals of 1% in
			// a month take 0.15 points off the elderly and add 0.25 to the minors.
			const double Hm = E.Poblacion > 0 ? Migracion / E.Poblacion : 0.0;
			E.PorcentajeMayores = std::clamp(E.PorcentajeMayores + 0.02 - 15 * Hm, 6.0, 45.0);
			E.PorcentajeMenores = std::clamp(E.PorcentajeMenores + 25 * Hm + 2 * (B - 0.0095) - 0.006, 8.0, 25.0);
			E.PorcentajeUniversitarios = std::min(E.PorcentajeUniversitarios + ((E.Servicios & (1u << 4)) ? 0.022 : 0.012) + ((E.Servicios & (1u << 9)) ? 0.03 : 0.0), 45.0);
			E.PorcentajeCampo = std::max((0.997 - std::max(C, 0.0) * 0.02) * E.PorcentajeCampo, 1.5);
			E.PorcentajeIndustria = std::clamp(E.PorcentajeIndustria + (Auge ? 0.03 : -0.01), 8.0, 50.0);
			// From here E.Paso is the next month while P is still the one simulated.
			++E.Paso;
			// The remainder of the other two shares, so it must be worked out after both.
			E.PorcentajeServicios = std::max(100 - E.PorcentajeCampo - E.PorcentajeIndustria, 0.0);
		}

		// 20. The accounting year closes every July.
		if (E.Paso % 12 == 0)
		{
			// Reached when the counter arrives at a multiple of 12, so the closed year covers July
			// to June. The copy serves the debt ratio and the January investment for the next
			// twelve months.
			E.CuentasDelAnoPasado = E.Cuentas;
			E.Cuentas = CuentasMunicipales{};
			E.PoblacionPorAno.push_back(int32_t(E.Poblacion));
		}
	}
}
