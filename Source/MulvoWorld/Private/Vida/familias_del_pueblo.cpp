/*
 * Works out who lives in the village on one day by replaying the history of the dwellings from
 * hashes, with nothing stored between calls. Course events are first dealt out to dwellings. Then
 * the successive families of a dwelling are walked in order of arrival, until the day asked for
 * falls inside a stay or in the gap between two. The seed found that way is expanded into surname,
 * members and ages by hogar_de_semilla.
 */
#include "Vida/familias_del_pueblo.h"

#include "Geo/azar.h"
#include "Vida/dias_del_curso.h"
#include "Vida/nombres_del_pueblo.h"
#include "Vida/sucesos_del_curso.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		constexpr uint64_t G = 0x9e3779b97f4a7c15ull;
		constexpr uint64_t PasoDeFamilia = 0xd1b54a32d192ed03ull;

		// Once the household is full, further members are dropped, so the order of the calls
		// decides who is left out. The fixed ordinal in the seed keeps the remaining members the
		// same when Plazas changes.
		void Anadir(Hogar& H, uint64_t S, int32_t Plazas, uint8_t Papel, int64_t Edad, uint64_t Ordinal)
		{
			if (int64_t(H.Miembros.size()) >= int64_t(Plazas)) return;
			MiembroDelHogar M;
			M.Papel = Papel;
			M.Edad = int32_t(Edad);
			M.Semilla = mezcla64((Ordinal * G) ^ S);
			const uint64_t I = M.Semilla >> 5;
			if (Papel == 2 || Papel == 3) M.Nombre = nombre_de_nino(Papel == 3, I);
			else M.Nombre = nombre_de_adulto(Papel == 1 || Papel == 5, I);
			H.Miembros.push_back(M);
		}

		struct Vivienda
		{
			int32_t DiaDeEstreno = 0;
			uint64_t Semilla = 0;
			std::vector<SucesoDelCurso> Marchas, Llegadas;
		};

		bool TieneHogares(const SitioDelPueblo& S) { return !S.SinHogares && S.Viviendas > 0 && S.PlazasPorVivienda > 0; }
	}

	Hogar hogar_de_semilla(uint64_t S, uint64_t Sitio, int32_t Plazas)
	{
		Hogar H;
		H.Apellido = apellido_del_pueblo(S >> 3);
		H.Sitio = Sitio;
		H.Indicador = (S >> 9) % 3u == 0;
		// C picks the shape of the household and D shifts both partners together, which keeps
		// their age gap fixed. S = 27 gives C = 7, one person aged 68 to 79.
		const uint64_t C = S % 10u, D = (S >> 12) % 15u;
		if (C <= 3)
		{
			Anadir(H, S, Plazas, 0, 32 + int64_t(D), 1);
			Anadir(H, S, Plazas, 1, 30 + int64_t(D), 2);
			const uint64_t K = (S >> 16) % 3u + 1;
			for (uint64_t I = 0; I < K; ++I)
				Anadir(H, S, Plazas, uint8_t(2 + ((S >> (20 + I)) & 1u)), int64_t((S >> (24 + 3 * I)) % 13u) + 3, 3 + I);
		}
		else if (C <= 5)
		{
			Anadir(H, S, Plazas, 0, int64_t((S >> 14) % 6u) + 26, 1);
			Anadir(H, S, Plazas, 1, int64_t((S >> 18) % 6u) + 25, 2);
		}
		else if (C == 6)
		{
			Anadir(H, S, Plazas, 4, int64_t((S >> 14) % 12u) + 68, 1);
			Anadir(H, S, Plazas, 5, int64_t((S >> 18) % 12u) + 66, 2);
		}
		else if (C == 7)
			Anadir(H, S, Plazas, 4, int64_t((S >> 14) % 12u) + 68, 1);
		else if (C == 8)
		{
			Anadir(H, S, Plazas, 0, 34 + int64_t(D), 1);
			Anadir(H, S, Plazas, 1, 31 + int64_t(D), 2);
			Anadir(H, S, Plazas, uint8_t(2 + ((S >> 20) & 1u)), int64_t((S >> 24) % 9u) + 5, 3);
			Anadir(H, S, Plazas, 5, int64_t((S >> 28) % 10u) + 72, 4);
		}
		else
			Anadir(H, S, Plazas, uint8_t((S >> 20) & 1u), int64_t((S >> 24) % 25u) + 35, 1);
		return H;
	}

	std::vector<Hogar> familias_del_pueblo(const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, uint64_t P, const RegistroDelCurso* Curso)
	{
		const int64_t T = std::min<int64_t>(Dia, DiaMaximoDelCurso);
		const std::vector<SucesoDelCurso> Sucesos = Curso ? sucesos_del_curso(*Curso, T) : std::vector<SucesoDelCurso>();
		return familias_con_sucesos(Sitios, Dia, P, Curso ? &Curso->semilla : nullptr, Sucesos);
	}

	std::vector<Hogar> familias_con_sucesos(const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, uint64_t P, const uint64_t* SemillaDelCurso,
	                                        const std::vector<SucesoDelCurso>& Sucesos)
	{
		// Days are worked in 64 bits: a departure or arrival drawn near INT32_MAX must not wrap.
		const int64_t T = std::min<int64_t>(Dia, DiaMaximoDelCurso);

		std::vector<Vivienda> Viviendas;
		// Start of each site's run in Viviendas. The last loop indexes with it, so both loops must
		// leave out sites without homes or with fixed families.
		std::vector<size_t> PrimeraVivienda(Sitios.size(), 0);
		for (size_t I = 0; I < Sitios.size(); ++I)
		{
			PrimeraVivienda[I] = Viviendas.size();
			const SitioDelPueblo& S = Sitios[I];
			if (!TieneHogares(S) || !S.Familias.empty()) continue;
			for (int32_t J = 0; J < S.Viviendas; ++J)
				Viviendas.push_back({S.DiaDeEstreno, mezcla64(131u * uint64_t(I) + uint64_t(J) + 0xCE5050u), {}, {}});
		}

		for (const SucesoDelCurso& E : Sucesos)
		{
			if ((E.Tipo != 1 && E.Tipo != 2) || E.Dia > T) continue;
			Vivienda* Elegida = nullptr;
			uint64_t Mejor = 0;
			for (Vivienda& V : Viviendas)
			{
				if (V.DiaDeEstreno > E.Dia) continue;
				// The event goes to the open dwelling with the smallest hash, so a dwelling added
				// at the end takes over just the events it wins.
				const uint64_t K = mezcla64(V.Semilla ^ E.Valor);
				if (!Elegida || K < Mejor) Elegida = &V, Mejor = K;
			}
			if (Elegida) (E.Tipo == 1 ? Elegida->Marchas : Elegida->Llegadas).push_back(E);
		}

		std::vector<Hogar> Hogares;
		for (size_t I = 0; I < Sitios.size(); ++I)
		{
			const SitioDelPueblo& S = Sitios[I];
			if (!TieneHogares(S) || T < S.DiaDeEstreno) continue;
			if (!S.Familias.empty())
			{
				for (uint64_t F : S.Familias)
				{
					if (F == 0) continue;
					Hogar H = hogar_de_semilla(F, I, S.PlazasPorVivienda);
					H.DiaDeLlegada = S.DiaDeEstreno;
					Hogares.push_back(std::move(H));
				}
				continue;
			}
			for (int32_t J = 0; J < S.Viviendas; ++J)
			{
				const Vivienda& V = Viviendas[PrimeraVivienda[I] + size_t(J)];
				const uint64_t A = mezcla64(V.Semilla ^ P);
				// A ignores the course and B mixes in its seed. The first household is built from
				// A, so it is the same in every course, while later households and lengths of stay
				// follow B.
				const uint64_t B = SemillaDelCurso ? mezcla64(V.Semilla ^ 0x51dau ^ *SemillaDelCurso) : A;
				int64_t Llegada = S.DiaDeEstreno < 1 ? int64_t(DiaDesdeSiempre) : int64_t(S.DiaDeEstreno) + 1 + int64_t(A & 1u);
				for (uint64_t K = 0;; ++K)
				{
					const uint64_t H = mezcla64(B ^ (K * PasoDeFamilia));
					const uint64_t Iv = mezcla64(A ^ (K * PasoDeFamilia));
					std::string_view Motivo;
					int64_t Marcha;
					if (K == 0 && Llegada == DiaDesdeSiempre) Marcha = H % 10u < 6u ? int64_t(DiaQueNoLlega) : int64_t((H >> 8) % 30u) + 5;
					else Marcha = Llegada + 20 + int64_t((H >> 8) % 45u);
					for (const SucesoDelCurso& E : V.Marchas)
						if (E.Dia >= Llegada)
						{
							// An event on day 12 cuts a stay from day 10 to 30 down to day 15. The
							// search stops at the first event on or after the arrival, so it
							// relies on the events being in day order.
							if (int64_t(E.Dia) + 3 < Marcha)
							{
								Marcha = int64_t(E.Dia) + 3;
								Motivo = motivo_de_marcha(E.Valor >> 7);
							}
							break;
						}
					if (T < Llegada) break; // between families: the dwelling stands empty today
					// The departure day still counts as lived in; forasteros_del_pueblo finds the
					// household in the list that day and places its van.
					if (T <= Marcha)
					{
						Hogar Ho = hogar_de_semilla(K == 0 ? Iv : H, I, S.PlazasPorVivienda);
						Ho.DiaDeLlegada = int32_t(Llegada);
						Ho.DiaDeMarcha = int32_t(std::min<int64_t>(Marcha, DiaQueNoLlega));
						Ho.Motivo = Motivo;
						Hogares.push_back(std::move(Ho));
						break;
					}
					int64_t Siguiente = Marcha + 2 + int64_t((H >> 16) % 5u);
					for (const SucesoDelCurso& E : V.Llegadas)
						if (E.Dia > Marcha)
						{
							// After a departure on day 40 with a draw of 4 the next arrival is day
							// 46, but an arrival event on day 41 brings it to 43. Both lie after
							// Marcha, so the loop moves forward and ends.
							Siguiente = std::min<int64_t>(Siguiente, int64_t(E.Dia) + 2);
							break;
						}
					Llegada = Siguiente;
				}
			}
		}
		return Hogares;
	}
}
