/*
 * Rebuilds the whole state of the village for any month without stepping through the earlier ones.
 * estado_de_la_aldea first fixes the month each plot is opened, then hands some plots to public
 * services as the population grows, and last settles each plot on its own. Homes go through
 * historia_de_parcela, which replays their cycles of building, standing and demolition up to the
 * month asked for. Hashes of seed and plot replace stored random state, so the order and number of
 * plots must not change between calls.
 */
#include "Aldea/estado_de_la_aldea.h"

#include "Geo/azar.h"
#include "Municipios/servicios_municipales.h"
#include "Municipios/simulacion_municipal.h"

#include <algorithm>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		// The hash spreads levels over 1 to 2 until 2005, 2 to 3 until 2029, 2 to 4 until 2059 and
		// 3 to 5 after that. From 2030 the two inner rings gain one more, which makes 6 the
		// highest.
		int32_t NivelSinLimite(int32_t Ano, int64_t Anillo, uint64_t H)
		{
			int32_t N;
			if (Ano <= 2005) N = int32_t(H & 1u) + 1;
			else if (Ano <= 2029) N = int32_t(H & 1u) + 2;
			else if (Ano <= 2059) N = int32_t(H % 3u) + 2;
			else N = int32_t(H % 3u) + 3;
			if (Ano >= 2030 && Anillo <= 2) ++N;
			return N;
		}

		// Rings are square: a plot at (-3, 2) is in ring 3.
		int64_t Anillo(const SolarDelPlan& S) { return std::max(std::abs(int64_t(S.X)), std::abs(int64_t(S.Y))); }

		// Months 0 to 5 fall in 1996 and month 6 opens 1997.
		int32_t AnoDelMes(int64_t Mes) { return int32_t((Mes + 6) / 12 + 1996); }
	}

	int32_t nivel_de_edificacion(int32_t Ano, int64_t Anillo, uint64_t H) { return std::clamp(NivelSinLimite(Ano, Anillo, H), 1, 6); }

	void calendario_de_la_aldea(std::vector<int32_t>& Inicios, const MarcaDeLugar& Aldea, const std::vector<SolarDelPlan>& Solares)
	{
		const uint64_t Semilla = Aldea.Valor;
		Inicios.assign(Solares.size(), -1);
		// The first plot opens between months 18 and 24. Fixed plots keep -1 and do not hold up
		// the others.
		double T = 18 + double(mezcla64(Semilla ^ 0xA1DEA) % 1000001u) * 6e-6;
		int32_t B = 0;
		for (size_t I = 0; I < Solares.size(); ++I)
		{
			if (Solares[I].Fija) continue;
			Inicios[I] = int32_t(T);
			// Each plot holds the builders up for longer than the last; a crisis
			// slows them, a boom speeds them up.
			double G = (double(mezcla64(Semilla ^ (como_u64(int64_t(I)) * 0x9E3779B9u)) % 1000001u) * 6e-7 + 0.7) * std::min(9 + 1.8 * B, 72.0);
			// G is the wait in months of ordinary trade, and each turn is one calendar month. A
			// wait of 10 takes about 30 months in a crisis and 6 in a boom.
			while (G > 0)
			{
				const double C = coyuntura(Semilla, int32_t(T) / 12);
				G -= C < 0 ? 1.0 / 3.0 : C > 0.035 ? 5.0 / 3.0 : 1.0;
				T += 1;
			}
			// Counts opened plots only. The base wait grows by 1.8 for each and stops at 72 from
			// the 35th on.
			++B;
		}
	}

	void servicios_de_la_aldea(const std::vector<SolarDelPlan>& Solares, const std::vector<int32_t>& Inicios, std::vector<uint8_t>& Usos)
	{
		Usos.assign(Solares.size(), UsoVivienda);
		std::vector<size_t> Orden;
		for (size_t I = 0; I < Solares.size() && I < Inicios.size(); ++I)
		{
			if (Inicios[I] >= 0) Orden.push_back(I);
		}
		// Plots opened in the same month keep their plot order, so the result does not vary.
		std::stable_sort(Orden.begin(), Orden.end(), [&Inicios](size_t A, size_t B) { return Inicios[A] < Inicios[B]; });

		double P = 0;
		int32_t K = 0;
		for (size_t I : Orden)
		{
			// The first plot opened after the population reaches the next service's minimum goes
			// to that service and adds no residents.
			if (K < NumeroDeServicios && P >= ServiciosPublicos[K].PoblacionMinima)
			{
				Usos[I] = uint8_t(UsoPrimerServicio + K);
				++K;
				continue;
			}
			const SolarDelPlan& S = Solares[I];
			// An estimate from the year the plot opens, not from the building history, which is
			// worked out later.
			const int32_t E = NivelSinLimite(AnoDelMes(Inicios[I]), Anillo(S), mezcla64(como_u64(int64_t(I))));
			P += double(viviendas_a_nivel(S, E)) * 2.668;
		}
	}

	// Follows one plot from cycle to cycle until it finds the one containing Mes, then records
	// works, a standing house or an empty plot. A always moves forward, so the loop ends.
	void historia_de_parcela(const SolarDelPlan& S, int32_t I, int32_t D, int32_t Mes, uint64_t Semilla, uint64_t K, EstadoMunicipio& Est, RecuentoDeLaAldea& R)
	{
		const uint64_t E = mezcla64((como_u64(I) * 81u) ^ Semilla);
		const int64_t Ring = Anillo(S);
		// The first works begin 6 to 14 months after the plot is opened.
		int64_t A = int64_t(D) + 6 + int64_t(E % 9u);
		int32_t H = 1;
		uint64_t N = 0;
		while (Mes >= A)
		{
			const uint64_t Hn = mezcla64((N * 0xC2B2AE3D27D4EB4Full) ^ K ^ (como_u64(I) << 20) ^ Semilla);
			// The level never drops: a rebuilt house is at least as tall as the one before.
			H = std::max(H, nivel_de_edificacion(AnoDelMes(A), Ring, Hn));

			// A house of level 2 takes 15 to 20 months.
			int64_t O = 9 + 3 * int64_t(H) + int64_t((Hn >> 8) % 6u);
			const bool Parada = coyuntura(Semilla, int32_t(std::max<int64_t>(A, 0) / 12)) < 0 && (Hn >> 16) % 10u <= 3;
			// Works begun in a crisis stall in about four cases out of ten and take 12 to 35
			// months longer.
			if (Parada) O += 12 + int64_t((Hn >> 20) % 24u);
			// The house stands for 45, 55 or 65 years by level, plus up to 34 more.
			const int64_t Fin = A + O + int64_t((Hn >> 24) % 35u) * 12 + 12 * (H <= 2 ? 45 : H <= 4 ? 55 : 65);
			if (N > 0) ++R.Reconstrucciones;

			if (Mes < A + O)
			{
				ObraMunicipal Obra;
				Obra.Parcela = I;
				Obra.Reforma = N > 0 ? 1 : 0;
				Obra.Nivel = H;
				Obra.Inicio = int32_t(A);
				Obra.Duracion = int32_t(O);
				Obra.Transcurrido = int32_t(Mes - A);
				// Shown as stalled only while the current month is also in a crisis, even though
				// the longer duration holds throughout.
				Obra.Parada = (Parada && coyuntura(Semilla, std::max(Mes, 0) / 12) < 0) ? 1 : 0;
				Est.Obras.push_back(Obra);
				++R.EnObra;
				return;
			}
			if (Mes < Fin)
			{
				Est.Ocupacion[I] = uint8_t(H);
				++Est.ParcelasEdificadas;
				Est.Viviendas += viviendas_a_nivel(S, H);
				++R.Edificadas;
				R.NivelMaximo = std::max(R.NivelMaximo, H);
				return;
			}
			// Pulled down at the end of its life; the next house follows sooner
			// in good years.
			++R.Derribos;
			++N;
			// The plot lies empty for 30 to 53 months, or 6 to 29 when the house came down outside
			// a crisis.
			A = Fin + 30 + int64_t(mezcla64(E ^ N) % 24u) - (coyuntura(Semilla, int32_t(std::max<int64_t>(Fin, 0) / 12)) >= 0 ? 24 : 0);
		}
		// Reached when Mes falls before the next works, either the first ones or those after a
		// demolition.
		++R.Pendientes;
	}

	void estado_de_la_aldea(EstadoMunicipio& E, const MarcaDeLugar& Aldea, const std::vector<SolarDelPlan>& Solares, int32_t Mes, RecuentoDeLaAldea* Recuento)
	{
		std::vector<int32_t> Inicios;
		calendario_de_la_aldea(Inicios, Aldea, Solares);
		E = EstadoMunicipio{};
		E.Paso = Mes;
		const size_t N = Solares.size();
		E.Ocupacion.assign(N, 0);
		E.EstadoDeParcela.assign(N, EstadosDeParcela::SinClasificar);
		E.ParcelasClasificadas = int32_t(N);
		// Needs the opening months worked out above, since services are given out in that order.
		servicios_de_la_aldea(Solares, Inicios, E.UsoDeParcela);

		const uint64_t Semilla = Aldea.Valor;
		const uint64_t K = clave_de_municipio(Aldea.Municipio);
		RecuentoDeLaAldea R;
		for (size_t Ip = 0; Ip < N; ++Ip)
		{
			const int32_t I = int32_t(Ip);
			const SolarDelPlan& S = Solares[Ip];
			if (S.Fija)
			{
				E.EstadoDeParcela[Ip] = EstadosDeParcela::Reservada;
				continue;
			}
			const int32_t D = Inicios[Ip];
			// Plots not yet opened stay unclassified and empty.
			if (D < 0 || Mes < D) continue;
			++R.Iniciadas;
			// The first six months go on urbanising the land; nothing is built until they are
			// over.
			if (int64_t(Mes) < int64_t(D) + 6)
			{
				E.EstadoDeParcela[Ip] = EstadosDeParcela::EnUrbanizacion;
				continue;
			}
			E.EstadoDeParcela[Ip] = EstadosDeParcela::Edificable;
			const uint8_t Uso = E.UsoDeParcela[Ip];
			// A service is built once and then stays, with no demolition cycle, so it skips
			// historia_de_parcela.
			if (Uso >= UsoPrimerServicio && Uso < UsoPrimerServicio + NumeroDeServicios)
			{
				const int32_t Ks = Uso - UsoPrimerServicio;
				const ServicioPublico& Sv = ServiciosPublicos[Ks];
				const int64_t G = int64_t(D) + 6;
				if (Mes < G + Sv.Meses)
				{
					ObraMunicipal Obra;
					Obra.Parcela = I;
					Obra.Servicio = Ks;
					Obra.Nivel = Sv.Nivel;
					Obra.Inicio = int32_t(G);
					Obra.Duracion = Sv.Meses;
					Obra.Transcurrido = int32_t(Mes - G);
					E.Obras.push_back(Obra);
					++R.EnObra;
				}
				else
				{
					E.Ocupacion[Ip] = uint8_t(Sv.Nivel);
					// A finished service stands on its plot like a house does.
					++E.ParcelasEdificadas;
					// One bit per service, at its place in ServiciosPublicos, so reordering that
					// table changes what the bits mean.
					E.Servicios |= 1u << Ks;
					++R.ServiciosHechos;
					++R.Edificadas;
				}
				continue;
			}
			historia_de_parcela(S, I, D, Mes, Semilla, K, E, R);
		}

		E.Poblacion = double(E.Viviendas) * 2.668;
		// The tally is optional; callers that need only the state pass null.
		if (Recuento)
		{
			R.Viviendas = E.Viviendas;
			R.Poblacion = E.Poblacion;
			*Recuento = R;
		}
	}
}
