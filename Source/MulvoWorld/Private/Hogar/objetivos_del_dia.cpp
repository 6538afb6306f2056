/*
 * Builds the day's list of objectives with their titles and hints. The list has six entries: two
 * set ones, two drawn from a pool that depends on the day's conditions, one about work and one
 * about sleep. The draw comes from the day and the seed alone, so rebuilding the list with the
 * same parameters gives the same objectives.
 */
#include "Hogar/objetivos_del_dia.h"
#include "Carta/leyenda_de_la_carta.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <utility>

namespace mulvo::escena
{
	// An unknown type gives an empty text.
	std::string_view donde_se_consigue(int32_t Tipo)
	{
		switch (Tipo)
		{
		case 1: return "la pila de lena de casa, talando un arbol o arrancando arbustos (E)";
		case 2: return "el pozo de casa o la fuente del pueblo (E)";
		case 3: return "las rocas grises del campo: E para partirlas (2 por roca)";
		case 4: return "el huerto del pueblo cuando hay cosecha (E en las matas, 2 cada vez)";
		case 5: return "cavando con la pala, el pico o la azada; E en el monton de tierra del hoyo";
		default: return "";
		}
	}

	ObjetivoDelDia objetivo_del_dia(uint8_t Tipo, int32_t Meta)
	{
		// Title and hint start empty and stay so for a type not listed below.
		ObjetivoDelDia O{Tipo, Meta, {}, {}};
		const std::string N = std::to_string(Meta);
		switch (Tipo)
		{
		case 0: O.Titulo = "Come " + N + " veces"; O.Pista = "E en la mesa de casa a su hora (desayuno 7-10, comida 13-16, cena 20-23)"; break;
		case 1: O.Titulo = "Duerme en tu cama"; O.Pista = "E en la cama, de noche o cansado: pasan 8 horas"; break;
		case 2:
			O.Titulo = "Cumple " + N + (Meta >= 2 ? " encargos del pueblo" : " encargo del pueblo");
			O.Pista = "Lleva lo que piden y pulsa E junto a quien lo pide";
			break;
		case 3: O.Titulo = "Parte " + N + " rocas"; O.Pista = donde_se_consigue(3); break;
		case 4: O.Titulo = "Recoge " + N + " veces en el huerto"; O.Pista = donde_se_consigue(4); break;
		// Resources are numbered apart from objectives: objective 5 takes the hint of resource 2,
		// and objective 6 that of resource 1.
		case 5: O.Titulo = "Saca " + N + " cubos de agua"; O.Pista = donde_se_consigue(2); break;
		case 6: O.Titulo = "Junta lena " + N + " veces"; O.Pista = donde_se_consigue(1); break;
		case 7: O.Titulo = "Coge el autobus de linea"; O.Pista = "En la parada de la carretera: E cuando este parado (sale a las 7:45)"; break;
		case 8: O.Titulo = "Visita un municipio vecino"; O.Pista = "Andando, en autobus o en coche; la carta (C) dice donde estan"; break;
		case 9: O.Titulo = "Ve a trabajar"; O.Pista = "Estar en tu trabajo en su horario paga la jornada (T: tu empleo)"; break;
		case 10: O.Titulo = "Busca trabajo"; O.Pista = "T abre las ofertas: firma una y ve en su horario"; break;
		default: break;
		}
		return O;
	}

	std::vector<ObjetivoDelDia> objetivos_del_dia(const ParametrosDelDia& P, uint64_t Semilla)
	{
		std::vector<ObjetivoDelDia> R;
		R.push_back(objetivo_del_dia(0, 2));
		R.push_back(objetivo_del_dia(2, P.Dia >= 3 ? 2 : 1));
		// These three are in the pool whatever the conditions, so the two picks below always find
		// a candidate.
		std::vector<uint8_t> Candidatos = {3, 5, 6};
		if (P.MasDeTresDias) Candidatos.push_back(4);
		if (P.Siempre) Candidatos.push_back(7);
		if (!P.HaVisitado || P.Dia % 3 == 0) Candidatos.push_back(8);
		const uint64_t B = splitmix64(uint64_t(int64_t(P.Dia) * 40503) ^ Semilla);
		// Shuffles from the end, swapping each place with one at or before it. N is mixed into the
		// hash so that each step draws its own number.
		for (size_t N = Candidatos.size(); N >= 2; --N) std::swap(Candidatos[N - 1], Candidatos[splitmix64(uint64_t(N) ^ B) % N]);
		for (size_t K = 0; K < 2; ++K)
		{
			const uint8_t T = Candidatos[K];
			const bool Recurso = T >= 3 && T <= 6;
			// Types 3 to 6 ask for 2 or 3, by the lowest bit of the hash; the others ask for 1.
			// 119 and 120 stay clear of the values of N hashed above, which go up to 6.
			R.push_back(objetivo_del_dia(T, Recurso ? int32_t(2 + (splitmix64(uint64_t(119 + K) ^ B) & 1)) : 1));
		}
		R.push_back(objetivo_del_dia(P.TieneTrabajo ? 9 : 10, 1));
		R.push_back(objetivo_del_dia(1, 1));
		return R;
	}

	void marcar_celdas_exploradas(std::unordered_set<uint64_t>& Explorado, int64_t X, int64_t Y, int64_t Radio)
	{
		// The coordinates and the radius pass through double, which is exact for whole numbers up
		// to 2^53.
		contar_celdas_exploradas(Explorado, double(X), double(Y), double(Radio));
	}
}
