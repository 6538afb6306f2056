/*
 * Works out the small jobs that villagers and the town hall offer on a given day, from the weather
 * of that day and the day before. The cached entry point fetches the weather and passes it to
 * encargos_con_tiempo, which holds the rules and can also be called with weather of the caller's
 * choosing. The place of each job is drawn from the seed, the day and a fixed salt, so the same
 * question gets the same answer.
 */
#include "Aldea/encargos_del_dia.h"

#include "Geo/azar_de_tres.h"
#include "Terreno/tiempo_del_dia.h"
#include "Aldea/obras_de_la_aldea.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		struct Sitio { int32_t Fila; int64_t X, Y; };

		// The village's houses as spots: works of kind 0 and 7, x taken 7,000 further.
		std::vector<Sitio> sitios()
		{
			std::vector<Sitio> S;
			const auto Obras = tabla_de_obras_de_la_aldea();
			for (size_t I = 0; I < Obras.size(); ++I)
				if (Obras[I].Tipo == ObraCasaDeVecino || Obras[I].Tipo == ObraCasaDePiedra) S.push_back({int32_t(I), Obras[I].X + 7000, Obras[I].Y});
			return S;
		}

		// The second remainder brings negative days into range: -1 becomes 364, the last day of
		// the year before.
		int32_t en_el_ano(int32_t D) { return ((D % 365) + 365) % 365; }
	}

	std::string_view nombre_de_encargo(uint8_t Tipo)
	{
		static constexpr std::string_view Nombres[4] = {"arbol caido en el camino", "tejas caidas del tejado", "nieve en la puerta", "cuneta atascada"};
		return Tipo < 4 ? Nombres[Tipo] : std::string_view{};
	}

	std::vector<Encargo> encargos_del_dia(uint64_t Semilla, int32_t Dia, int32_t DiaDelAno)
	{
		// A day's jobs are the same every time they are asked for, and the HUD asks for the same few days
		// every frame (each replays three weeks of weather): the last days asked for are kept, per thread.
		struct DiaGuardado
		{
			bool bLleno = false;
			uint64_t Semilla = 0;
			int32_t Dia = 0, DiaDelAno = 0;
			std::vector<Encargo> Encargos;
		};
		// Eight slots per thread, filled in turn, so no lock is needed. A hit does not renew its
		// slot, and the ninth different day overwrites the oldest.
		thread_local std::array<DiaGuardado, 8> Guardados;
		thread_local size_t Siguiente = 0;
		// bLleno tells an unused slot from a real request whose values are all zero.
		for (const DiaGuardado& G : Guardados)
			if (G.bLleno && G.DiaDelAno == DiaDelAno && G.Dia == Dia && G.Semilla == Semilla) return G.Encargos;
		DiaGuardado& G = Guardados[Siguiente++ % Guardados.size()];
		G = {true, Semilla, Dia, DiaDelAno,
			encargos_con_tiempo(Semilla, Dia, tiempo_del_dia(Semilla, Dia - 1, en_el_ano(DiaDelAno - 1)), tiempo_del_dia(Semilla, Dia, en_el_ano(DiaDelAno)))};
		return G.Encargos;
	}

	std::vector<Encargo> encargos_con_tiempo(uint64_t Semilla, int32_t Dia, const TiempoDelDia& Ayer, const TiempoDelDia& Hoy)
	{
		const std::vector<Sitio> S = sitios();
		// Needs a non-empty S, since N - 1 would wrap round at zero; the check on S.empty() comes
		// before the first draw. The min keeps a draw that rounds up to N inside the list.
		const auto sitio = [&](uint64_t Sal) {
			const size_t N = S.size();
			return S[std::min(N - 1, size_t(std::floor(azar_de_tres(Semilla, uint64_t(int64_t(Dia)), Sal) * double(N))))];
		};
		const auto encargo = [&](uint8_t Tipo, int32_t Plazo, int32_t Quien, int64_t X, int64_t Y, LaborDeCampo Clase, int32_t Cantidad, int32_t Pago,
		                         int32_t Lena, std::string_view Peticion, std::string_view Gracias) {
			// The first field is an identifier unique by day and kind as long as there are at most
			// eight kinds: day 10, kind 3 gives 83. The values are positional and must follow the
			// field order of Encargo.
			return Encargo{Dia * 8 + Tipo, Tipo, Dia, Dia + Plazo, Quien, X, Y, Clase, Cantidad, Pago, Lena, Peticion, Gracias};
		};

		std::vector<Encargo> R;
		if (S.empty()) return R;
		// Wind and rain are judged on yesterday's weather and snow on today's. Quien is -1 where
		// the town hall pays, otherwise a number from 0 to 11.
		if (Ayer.viento > 69)
		{
			const Sitio P = sitio(161);
			R.push_back(encargo(0, 3, -1, P.X + 6000, P.Y + 3000, LaborTrocear, 4, 3000, 10,
			                    "El viento de anoche ha tirado un arbol en el camino. El ayuntamiento paga a quien lo trocee y lo aparte; la lena es para el.",
			                    "Camino despejado. El alguacil te paga en nombre del ayuntamiento."));
		}
		// Wind this strong also passes the test above, so both jobs appear, each at its own drawn
		// spot.
		if (Ayer.viento > 84)
		{
			const Sitio P = sitio(162);
			R.push_back(encargo(1, 4, P.Fila % 12, P.X - 2000, P.Y + 2500, LaborSubir, 2, 1200, 0, "Se me han volado unas tejas y va a llover dentro. Tu tienes escalera?",
			                    "Ya no entra agua. Toma, y gracias por subir."));
		}
		if (Hoy.nieve > 7)
		{
			const Sitio P = sitio(177);
			// The amount grows with the snow in whole steps: 8 gives 1, raised to 2; 30 gives 3;
			// 40 or more gives 5.
			R.push_back(encargo(2, 1, P.Fila % 12, P.X, P.Y, LaborQuitarNieve, std::clamp(Hoy.nieve / 8, 2, 5), 800, 0,
			                    "No puedo abrir la puerta con tanta nieve, y a mi edad... Me la quitas?", "Gracias, hijo. Toma para un cafe."));
		}
		if (Ayer.precipitacion > 29 && Ayer.situacion != 4)
		{
			const Sitio P = sitio(193);
			R.push_back(encargo(3, 5, -1, P.X + 10000, P.Y - 4000, LaborCavar, 3, 1500, 0,
			                    "El aguacero ha cegado la cuneta y el agua corre por el camino. El ayuntamiento paga a quien la limpie.",
			                    "El agua ya va por su sitio. Aqui tienes lo del ayuntamiento."));
		}
		return R;
	}
}
