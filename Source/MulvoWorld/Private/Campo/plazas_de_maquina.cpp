/*
 * Builds the list of places people can take on a machine and its implement, each with a task text
 * and an offset, and looks places up in it. The machine's places go in first and the implement's
 * after them, and the lookups return the first match, so the machine wins when both offer the same
 * place. One lookup returns a pointer into the caller's list, the other builds its own list and
 * returns a copy. The word functions translate between words and places through one table.
 */
#include "Campo/plazas_de_maquina.h"

#include "Campo/cuerpos_de_maquina.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// The order is tied to the values of PlazaEnMaquina: an index found here is cast straight
		// to the enum, and the enum indexes the table on the way back.
		constexpr std::string_view Palabras[] = {"conductor", "acompanante", "plataforma", "tolva", "pie", "remolque"};

		std::string_view tarea_a_pie(const ModeloDeMaquina& M)
		{
			return M.Clase == MaquinaYunta ? "llevar la yunta y la mancera del arado" : "trabajar a pie junto a la maquina";
		}

		std::string_view tarea(PlazaEnMaquina P, const ModeloDeMaquina& M)
		{
			switch (P)
			{
			case PlazaConductor: return "conducir y llevar el apero";
			case PlazaAcompanante: return "ir de acompanante: mirar la labor y aprender el oficio";
			case PlazaPlataforma: return "ir en la plataforma del apero: echar la patata o atar y vigilar";
			case PlazaTolva: return "cargar la tolva en la cabecera con los sacos";
			case PlazaAPie: return tarea_a_pie(M);
			case PlazaRemolque: return "llevar el remolque al lado de la cosechadora para la descarga";
			}
			return {};
		}
	}

	// Sets offsets only, plus Sentado for one class. The MaquinaMotocultor and MaquinaOruga cases
	// leave Lado as the caller had it.
	void situar_plaza_en_maquina(PuestoEnMaquina& P, const ModeloDeMaquina& M)
	{
		const bool Acompanante = P.Plaza == PlazaAcompanante;
		switch (M.Clase)
		{
		case MaquinaMotocultor:
			P.Adelante = -170.f, P.Altura = 165.f;
			P.Sentado = 0;
			return;
		case MaquinaOruga: P.Adelante = -100.f, P.Altura = 205.f; return;
		case MaquinaCosechadora:
		case MaquinaPicadora:
		{
			// The seat rises with power between fixed limits: 200 gives 40, anything under 120
			// gives 24 and anything over 320 gives 64.
			const float S = 40.f * std::clamp(0.005f * float(M.Potencia), 0.6f, 1.6f);
			if (Acompanante) P.Adelante = 110.f, P.Lado = -55.f, P.Altura = 275.f + S;
			else P.Adelante = 150.f, P.Lado = 0.f, P.Altura = 290.f + S;
			return;
		}
		case MaquinaVendimiadora:
		case MaquinaRemolachera:
		case MaquinaTelescopica:
			if (Acompanante) P.Adelante = 40.f, P.Lado = -50.f, P.Altura = 230.f;
			else P.Adelante = 60.f, P.Lado = 0.f, P.Altura = 230.f;
			return;
		default:
		{
			// Heights follow the rear wheel: with RadioTrasero 80 the driver sits at 179 and the
			// companion at 166.
			const ProporcionesDeTractor T = proporciones_de_tractor(M);
			if (Acompanante) P.Adelante = 15.f, P.Lado = 55.f - T.Via / 2.f, P.Altura = 1.2f * T.RadioTrasero + 70.f;
			else P.Adelante = -5.f, P.Lado = 0.f, P.Altura = 1.3f * T.RadioTrasero + 75.f;
			return;
		}
		}
	}

	std::vector<PuestoEnMaquina> plazas_de_maquina(const ModeloDeMaquina& M, const ModeloDeApero* A)
	{
		std::vector<PuestoEnMaquina> L;
		// Bounded by the array's size as well as the count, so a count larger than the array
		// cannot read past its end.
		for (std::uint64_t I = 0; I < std::min<std::uint64_t>(M.NumPlazas, M.Plazas.size()); ++I)
		{
			PuestoEnMaquina P;
			P.Plaza = M.Plazas[I];
			P.Tarea = tarea(P.Plaza, M);
			switch (P.Plaza)
			{
			case PlazaAPie:
				// Whoever walks with these two classes is also the driver, which is how a request
				// for PlazaConductor finds someone on a machine without that place.
				P.Conduce = M.Clase == MaquinaYunta || M.Clase == MaquinaMotocultor;
				P.Adelante = M.Clase == MaquinaYunta ? -360.f : -170.f;
				P.Lado = 30.f, P.Altura = 165.f;
				break;
			case PlazaRemolque: P.Sentado = 1, P.AlLado = 1; break;
			default:
				P.Sentado = 1;
				P.Conduce = P.Plaza == PlazaConductor;
				// Must follow the Sentado assignment, because the call may set it back to 0.
				situar_plaza_en_maquina(P, M);
				break;
			}
			L.push_back(P);
		}
		if (!A) return L;
		// Half the implement's width in hundredths of the unit of Ancho: 3 gives 150.
		const float H = float(A->Ancho) * 50.f;
		// Places other than platform and hopper alternate sides by their index in this list: with
		// H at 150, even ones stand at -270 and odd ones at 270.
		for (std::uint64_t I = 0; I < std::min<std::uint64_t>(A->NumPlazas, A->Plazas.size()); ++I)
		{
			PuestoEnMaquina P;
			P.Plaza = A->Plazas[I];
			P.Tarea = tarea(P.Plaza, M);
			P.EnElApero = 1;
			if (P.Plaza == PlazaPlataforma) P.Adelante = -170.f, P.Altura = 175.f, P.Sentado = A->Modelo == 10;
			else if (P.Plaza == PlazaTolva) P.Adelante = -110.f, P.Lado = H + 80.f, P.Altura = 165.f;
			else P.Adelante = 150.f, P.Altura = 165.f, P.Lado = I % 2 == 0 ? -(120.f + H) : 120.f + H;
			L.push_back(P);
		}
		return L;
	}

	// The driver is matched by Conduce and not by place. The pointer refers to an element of L, so
	// it lasts only while L is alive and unchanged; null means no match.
	const PuestoEnMaquina* puesto_para(const std::vector<PuestoEnMaquina>& L, PlazaEnMaquina Plaza)
	{
		const auto It = std::find_if(L.begin(), L.end(), [&](const PuestoEnMaquina& P) { return Plaza == PlazaConductor ? P.Conduce != 0 : P.Plaza == Plaza; });
		return It == L.end() ? nullptr : &*It;
	}

	PuestoEnMaquina plaza_de_maquina(const ModeloDeMaquina& M, const ModeloDeApero* A, PlazaEnMaquina Plaza)
	{
		const std::vector<PuestoEnMaquina> L = plazas_de_maquina(M, A);
		auto It = std::find_if(L.begin(), L.end(), [&](const PuestoEnMaquina& P) { return P.Plaza == Plaza; });
		// Only the driver has this second chance: an exact PlazaConductor is preferred, then
		// anyone who drives, such as the walker behind a team.
		if (It == L.end() && Plaza == PlazaConductor) It = std::find_if(L.begin(), L.end(), [](const PuestoEnMaquina& P) { return P.Conduce != 0; });
		if (It != L.end()) return *It;
		// With no match the caller still gets a usable place, but its Plaza is PlazaAcompanante
		// whatever was asked for.
		PuestoEnMaquina Estribo;
		Estribo.Plaza = PlazaAcompanante;
		Estribo.Adelante = 10.f, Estribo.Lado = -110.f;
		Estribo.Altura = M.Clase == MaquinaTractor || M.Clase == MaquinaTractorEstrecho ? 165.f + proporciones_de_tractor(M).RadioTrasero : 225.f;
		Estribo.Tarea = "ir de pie en el estribo";
		return Estribo;
	}

	// Matches a prefix in either direction, so "con" and "conductora" both give the driver. No
	// word means the driver, and one or two letters give nothing, since "p" alone would fit more
	// than one word.
	std::optional<PlazaEnMaquina> plaza_por_palabra(std::string_view T)
	{
		if (T.empty()) return PlazaConductor;
		if (T.size() < 3) return std::nullopt;
		for (std::size_t I = 0; I < std::size(Palabras); ++I)
			if (Palabras[I].starts_with(T) || T.starts_with(Palabras[I])) return PlazaEnMaquina(I);
		return std::nullopt;
	}

	std::string_view palabra_de_plaza(PlazaEnMaquina Plaza) { return Plaza < std::size(Palabras) ? Palabras[Plaza] : "conductor"; }
}
