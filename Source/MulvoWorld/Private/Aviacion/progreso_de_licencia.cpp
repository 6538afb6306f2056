/*
 * Measures a flight log against the minimums of a licence and reports what is still missing. The
 * licence number picks a row of requirements, the row's aircraft type filters the log into totals,
 * and each shortfall is the requirement less the total, floored at zero. Times are kept in minutes
 * throughout.
 */
#include "Aviacion/progreso_de_licencia.h"

#include "Partida/secciones_de_partida.h"

#include <algorithm>
#include <bit>

namespace mulvo::escena::aviacion
{
	RequisitosDeLicencia licencia(uint8_t Licencia)
	{
		static constexpr RequisitosDeLicencia Filas[5] = {
			{"LAPL(A)", "biplaza_de_escuela", 1800, 900, 360, 180, 150, 1, 17},
			{"PPL(A)", "biplaza_de_escuela", 2700, 1500, 600, 300, 270, 2, 17},
			{"Piloto de ultraligero", "ultraligero", 1500, 900, 600, 0, 0, 0, 18},
			{"SPL", "planeador_biplaza", 900, 600, 120, 0, 50, 0, 16},
			{"PPL(H)", "", 2700, 1500, 600, 300, 185, 2, 17},
		};
		return Licencia < 5 ? Filas[Licencia] : RequisitosDeLicencia{};
	}

	TotalesDeVuelo totales_de_vuelo(const EstadoDeVuelo& Libro, std::string_view Tipo)
	{
		TotalesDeVuelo T;
		for (const AsientoDeVuelo& A : Libro.Asientos)
		{
			// An empty Tipo lets the whole log through.
			if (!Tipo.empty() && A.Aeronave != Tipo) continue;
			T.Minutos += A.Minutos;
			T.Tomas += A.Tomas;
			// Papel 0 is time with an instructor: it adds to the overall minutes and landings, but
			// skips the solo and cross-country sums below.
			if (A.Papel == 0)
			{
				T.MinutosDobleMando += A.Minutos;
				continue;
			}
			T.MinutosSolo += A.Minutos;
			if (A.DistanciaKm <= 0.0) continue;
			T.MinutosSoloDeTravesia += A.Minutos;
			// Of two flights of the same length, the one with more landings away counts.
			if (A.DistanciaKm > T.KmMaximo || (A.DistanciaKm == T.KmMaximo && A.TomasFuera > T.TomasFueraDelMaximo))
			{
				T.KmMaximo = A.DistanciaKm;
				T.TomasFueraDelMaximo = A.TomasFuera;
			}
		}
		return T;
	}

	ProgresoDeLicencia progreso_de_licencia(const EstadoDeVuelo& Libro, uint8_t Licencia)
	{
		const RequisitosDeLicencia R = licencia(Licencia);
		const TotalesDeVuelo T = totales_de_vuelo(Libro, R.TipoDeAeronave);
		ProgresoDeLicencia P;
		// Surplus never goes negative: 2000 minutes against 2700 leave 700, and 3000 leave 0.
		P.FaltanMinutos = std::max(0, R.MinutosTotal - T.Minutos);
		P.FaltanConInstructor = std::max(0, R.MinutosDobleMando - T.MinutosDobleMando);
		P.FaltanSolo = std::max(0, R.MinutosSolo - T.MinutosSolo);
		P.FaltanTravesiaSolo = std::max(0, R.MinutosSoloDeTravesia - T.MinutosSoloDeTravesia);
		// Distance and landings away are both judged on the one longest solo flight, so they
		// cannot be met by two different flights.
		P.FaltaTravesia = R.KmDeTravesia > 0 && (T.KmMaximo < double(R.KmDeTravesia) || T.TomasFueraDelMaximo < R.TomasFuera);
		// Nine subjects, one per low bit: a mask of 0x1f has five passed and leaves 4.
		P.MateriasPendientes = 9 - std::popcount(Libro.Materias() & 0x1ffu);
		P.Listo = P.FaltanMinutos == 0 && P.FaltanConInstructor == 0 && P.FaltanSolo == 0 && P.FaltanSoloDeTravesia() == 0 && !P.FaltaTravesia &&
		          P.MateriasPendientes == 0;
		return P;
	}
}
