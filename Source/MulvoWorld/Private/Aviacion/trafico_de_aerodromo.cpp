/*
 * Plans air traffic hour by hour, both the movements at an aerodrome and the flights passing over
 * a block of the map. Place, day and hour are hashed into a seed, and each flight draws its
 * minute, aircraft and heading from its own seed, so asking again for the same hour gives the same
 * plan and nothing needs storing. Helpers add flight keys, sub-step counts and a test for the
 * runway strip.
 */
#include "Aviacion/trafico_de_aerodromo.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		double u01(uint64_t H) { return double(H >> 11) * 0x1.0p-53; }

		constexpr double Factores[24] = {0.15, 0.08, 0.05, 0.05, 0.08, 0.3, 0.9, 1.4, 1.4, 1.2, 1.1, 1.1,
		                                 1.2,  1.2,  1.1,  1.1,  1.2,  1.3, 1.4, 1.3, 1.1, 0.9, 0.6, 0.3};

		// Indexed by aerodrome class, so the order of rows matters. The last number must match the
		// count of aircraft names, because it is the modulus when one is drawn.
		const FlotaDeAerodromo Flotas[NumCategorias] = {
			{1.5, true, {"ultraligero"}, 1},
			{1.0, true, {"planeador_biplaza"}, 1},
			{3.0, true, {"biplaza_de_escuela", "monomotor_ala_alta", "bimotor_piston"}, 3},
			{1.5, true, {"utilitario_turbohelice"}, 1},
			{0.0, true, {}, 0},
			{1.5, false, {"turbohelice_regional", "reactor_ejecutivo"}, 2},
			{6.0, false, {"turbohelice_regional", "pasillo_unico", "reactor_ejecutivo"}, 3},
			{20.0, false, {"pasillo_unico", "turbohelice_regional", "fuselaje_ancho"}, 3},
			{50.0, false, {"pasillo_unico", "fuselaje_ancho", "turbohelice_regional"}, 3},
			{2.0, true, {"utilitario_turbohelice"}, 1},
		};
	}

	FlotaDeAerodromo flota_de_aerodromo(uint8_t Clase) { return Clase < NumCategorias ? Flotas[Clase] : FlotaDeAerodromo{}; }

	double factor_horario(int32_t Hora) { return Factores[mod_piso(Hora, 24)]; }

	std::vector<VueloPrevisto> movimientos_de_aerodromo(const Aerodromo& A, uint8_t Clase, int32_t Dia, int32_t Hora)
	{
		std::vector<VueloPrevisto> Plan;
		const FlotaDeAerodromo F = flota_de_aerodromo(Clase);
		// Also keeps the modulus below from being zero.
		if (F.NumAviones < 1) return Plan;
		// Fields that work by day are open from hour 9 to 19, both included, at a flat rate
		// without the hourly factor.
		if (F.SoloDeDia && (Hora < 9 || Hora > 19)) return Plan;
		const double Ritmo = F.MovimientosPorHora * (F.SoloDeDia ? 1.0 : factor_horario(Hora));
		const uint64_t T = splitmix64(uint64_t(int64_t(Hora)) ^ (uint64_t(int64_t(Dia)) << 20) ^ A.Clave);
		const double Entero = std::floor(Ritmo);
		// The fraction becomes the chance of one more flight: a rate of 8.4 gives 8 flights, or 9
		// with a probability of 40 %.
		const int32_t N = int32_t(Entero) + (Ritmo - Entero > u01(splitmix64(T)) ? 1 : 0);
		const bool bAeropuerto = Clase >= 5 && Clase <= 8;
		for (int32_t I = 0; I < N; ++I)
		{
			const uint64_t S = splitmix64(uint64_t(I) * 40503u + T);
			VueloPrevisto V;
			// XOR with a different small number gives each property its own draw; changing one of
			// them reshuffles that property in existing plans.
			V.Minuto = u01(splitmix64(S ^ 1)) * 60 + Hora * 60;
			V.ClaveDeAvion = F.Aviones[S % uint64_t(F.NumAviones)];
			// Classes outside 5 to 8 keep the default category and heading.
			if (bAeropuerto)
			{
				V.Categoria = u01(splitmix64(S ^ 2)) >= 0.5 ? 2 : 1;
				V.Rumbo = u01(splitmix64(S ^ 3)) * 360;
			}
			V.Semilla = S;
			V.Aerodromo = A.Clave;
			Plan.push_back(std::move(V));
		}
		return Plan;
	}

	std::vector<VueloPrevisto> vuelos_de_paso(int64_t BloqueX, int64_t BloqueY, int32_t Dia, int32_t Hora)
	{
		std::vector<VueloPrevisto> Plan;
		const uint64_t B = splitmix64((uint64_t(int64_t(Hora)) * 7) ^ (uint64_t(int64_t(Dia)) << 24) ^ (uint64_t(BloqueY) * 131) ^
		                              (uint64_t(BloqueX) * 31));
		// Truncated, not drawn: a factor of 1.4 gives 28 flights.
		const int32_t N = int32_t(factor_horario(Hora) * 20);
		for (int32_t I = 0; I < N; ++I)
		{
			const uint64_t S = splitmix64(B + uint64_t(I));
			VueloPrevisto V;
			V.Categoria = 3;
			V.Minuto = u01(splitmix64(S ^ 1)) * 60 + Hora * 60;
			V.ClaveDeAvion = u01(splitmix64(S ^ 4)) >= 0.75 ? "fuselaje_ancho" : "pasillo_unico";
			V.Rumbo = u01(splitmix64(S ^ 2)) * 360;
			// Levels go up in steps of 20, from 290 to 390 for headings below 180 and from 300 to
			// 400 for the rest, so opposite directions do not share one.
			const int32_t Nivel = std::min((V.Rumbo >= 180 ? 300 : 290) + 20 * int32_t(std::floor(6 * u01(splitmix64(S ^ 5)))), 410);
			V.Altitud = Nivel * 30.48;
			V.Semilla = S;
			Plan.push_back(std::move(V));
		}
		return Plan;
	}
}

namespace mulvo::escena
{
	uint64_t fnv1a_64(std::string_view Texto)
	{
		uint64_t H = 14695981039346656037ull;
		// FNV-1a, with overflow wrapping as the hash intends. The cast to uint8_t gives the same
		// result whether char is signed or not.
		for (const char C : Texto) H = (H ^ uint8_t(C)) * 1099511628211ull;
		return H;
	}
}

namespace mulvo::escena::aviacion
{
	// The day goes into the upper half of the word, so the same flight gets a different key on
	// another day.
	uint64_t clave_de_vuelo(std::string_view Id, int32_t Dia) { return splitmix64(fnv1a_64(Id) ^ (uint64_t(uint32_t(Dia)) << 32)); }

	// At least one step is returned, even for a Dt of zero.
	int32_t subpasos(double Dt, int32_t Ritmo)
	{
		// 0.1 s at 240 Hz is 24 sub-steps, not the 25 its rounding error would ask for; a frame time
		// held in single precision (1/60 s is 0.016666668) is 4 at 240 Hz, not 5.
		return std::max(1, int32_t(std::ceil(Dt * Ritmo - 1e-4)));
	}

	bool en_la_franja_de_pista(const Aerodromo& A, uint8_t Clase, double XMm, double YMm)
	{
		const TipoDeAerodromo* T = tipo_de_aerodromo(Clase);
		if (!T || T->Longitud <= 0) return false;
		const double H = A.Rumbo * 3.14159265358979323846 / 180.0;
		const double Dx = (XMm - A.X) / 1000.0, Dy = (YMm - A.Y) / 1000.0;
		// Rotates the offset from the runway's centre, now in metres, into distances along and
		// across it. A runway of 1000 m accepts up to 560 m along either way.
		const double Largo = Dx * std::sin(H) + Dy * std::cos(H), Traves = -Dx * std::cos(H) + Dy * std::sin(H);
		return std::abs(Largo) <= T->Longitud / 2 + 60.0 && std::abs(Traves) <= std::max(T->AnchoDeFranja, T->Ancho / 2);
	}

	double rumbo_preferido(double YMm)
	{
		// Bands of one kilometre, treated alike north and south of zero: a YMm of 4e9 gives 90 *
		// 4000 = 360000 and so heading 270, while 1e9 gives 90000 and heading 90.
		const double Banda = 90.0 * std::abs(std::floor(YMm / 1000000.0));
		return Banda >= 300000 && Banda < 600000 ? 270.0 : 90.0;
	}
}
