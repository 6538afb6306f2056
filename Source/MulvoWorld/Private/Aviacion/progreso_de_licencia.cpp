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
			if (!Tipo.empty() && A.Aeronave != Tipo) continue;
			T.Minutos += A.Minutos;
			T.Tomas += A.Tomas;
			if (A.Papel == 0)
			{
				T.ConInstructor += A.Minutos;
				continue;
			}
			T.Solo += A.Minutos;
			if (A.DistanciaKm <= 0.0) continue;
			T.TravesiaSolo += A.Minutos;
			// Of two flights of the same length, the one with more landings away counts.
			if (A.DistanciaKm > T.TravesiaMasLarga || (A.DistanciaKm == T.TravesiaMasLarga && A.TomasFuera > T.TomasDeLaMasLarga))
			{
				T.TravesiaMasLarga = A.DistanciaKm;
				T.TomasDeLaMasLarga = A.TomasFuera;
			}
		}
		return T;
	}

	ProgresoDeLicencia progreso_de_licencia(const EstadoDeVuelo& Libro, uint8_t Licencia)
	{
		const RequisitosDeLicencia R = licencia(Licencia);
		const TotalesDeVuelo T = totales_de_vuelo(Libro, R.TipoDeAeronave);
		ProgresoDeLicencia P;
		P.FaltanMinutos = std::max(0, R.Minutos - T.Minutos);
		P.FaltanConInstructor = std::max(0, R.ConInstructor - T.ConInstructor);
		P.FaltanSolo = std::max(0, R.Solo - T.Solo);
		P.FaltanTravesiaSolo = std::max(0, R.TravesiaSolo - T.TravesiaSolo);
		P.FaltaTravesia = R.DistanciaDeTravesia > 0 && (T.TravesiaMasLarga < double(R.DistanciaDeTravesia) || T.TomasDeLaMasLarga < R.TomasFuera);
		P.MateriasPendientes = 9 - std::popcount(Libro.MateriasAprobadas & 0x1ffu);
		P.Listo = P.FaltanMinutos == 0 && P.FaltanConInstructor == 0 && P.FaltanSolo == 0 && P.FaltanTravesiaSolo == 0 && !P.FaltaTravesia &&
		          P.MateriasPendientes == 0;
		return P;
	}
}
