#include "Edificios/juegos_de_ocupantes.h"

#include "Edificios/ocupantes_de_local.h"
#include "Municipios/azar.h"

#include <algorithm>

namespace mulvo::escena
{
	EstadoDeBolos estado_de_bolos(const std::vector<int32_t>& Bolas)
	{
		EstadoDeBolos E;
		bool Extra = false;   // the tenth frame has earned its third ball
		for (const int32_t Crudo : Bolas)
		{
			if (E.terminada) break;
			const int32_t B = std::clamp(Crudo, 0, E.en_pie);
			E.en_pie -= B;
			E.bola += 1;
			if (E.cuadro < 9)
			{
				if (E.en_pie == 0 || E.bola == 2)
				{
					E.cuadro += 1;
					E.bola = 0;
					E.en_pie = 10;
				}
				continue;
			}
			// The tenth frame: a strike or a spare earns a third ball, and cleared pins are set up again.
			if (E.bola == 1)
			{
				if (E.en_pie == 0) Extra = true, E.en_pie = 10;
			}
			else if (E.bola == 2)
			{
				if (!Extra && E.en_pie == 0) Extra = true, E.en_pie = 10;
				else if (!Extra) E.terminada = true;
				else if (E.en_pie == 0) E.en_pie = 10;
			}
			else E.terminada = true;
		}
		return E;
	}

	void partida_de_bolos_nueva(PartidaDeBolos& Salida, int32_t Jugadores, uint64_t A)
	{
		Salida = PartidaDeBolos{};
		Salida.semilla = A;
		for (int32_t I = 0; I < Jugadores; ++I)
		{
			const uint64_t B = mezcla64(A ^ (uint64_t(I) + 721157u));
			const float D = azar_unidad(B);
			const float P = D < 0.25f ? 0.15f + 0.2f * azar_unidad(B ^ 1u) : D >= 0.9f ? 0.75f + 0.2f * azar_unidad(B ^ 3u) : 0.4f + 0.25f * azar_unidad(B ^ 2u);
			Salida.tiradas.emplace_back();
			Salida.punteria.push_back(P);
			Salida.zurdo.push_back(uint8_t(azar_unidad(B ^ 4u) < 0.1f));
		}
	}

	bool anotar_bola(std::vector<int32_t>& Bolas, int32_t Bolos)
	{
		const EstadoDeBolos E = estado_de_bolos(Bolas);
		if (E.terminada) return false;
		Bolas.push_back(std::clamp(Bolos, 0, E.en_pie));
		return true;
	}

	bool bolos_terminados(const std::vector<std::vector<int32_t>>& Tiradas)
	{
		return std::all_of(Tiradas.begin(), Tiradas.end(), [](const std::vector<int32_t>& B) { return estado_de_bolos(B).terminada; });
	}

	void partido_de_futbolin(PartidoDeFutbolin& Salida, float K1, float K2, uint64_t C)
	{
		Salida = PartidoDeFutbolin{};
		const float F = 0.5f + 0.4f * (std::clamp(K1, 0.f, 1.f) - std::clamp(K2, 0.f, 1.f));
		double T = 0;
		for (int32_t I = 0; I < 9; ++I)
		{
			const uint64_t L = mezcla64(C ^ uint64_t(61563 + I));
			const double Q = double(L % 1000u);
			T += 15.0 + 0.000045 * Q * Q;
			Salida.tantos[I].instante = float(T);
			Salida.tantos[I].del_segundo = F <= float((L >> 20) % 1000u) * 0.001f;
		}
		Salida.duracion = Salida.tantos[8].instante + 4.f;
	}
}
