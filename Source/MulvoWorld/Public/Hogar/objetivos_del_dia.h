#pragma once
// The day's six small goals, drawn from the day and the game's seed, and where
// the resources they ask for are found.
#include "Carta/carta.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace mulvo::escena
{
	struct ObjetivoDelDia
	{
		uint8_t Tipo = 0; // 0-10
		int32_t Meta = 1;
		std::string Titulo;
		std::string Pista;
	};

	struct ParametrosDelDia
	{
		int32_t Dia = 0;
		bool MasDeTresDias = false;
		bool TieneTrabajo = false;
		bool Siempre = true;
		bool HaVisitado = false; // at least one municipality visited
	};

	std::string_view donde_se_consigue(int32_t Tipo);
	ObjetivoDelDia objetivo_del_dia(uint8_t Tipo, int32_t Meta);
	std::vector<ObjetivoDelDia> objetivos_del_dia(const ParametrosDelDia& P, uint64_t Semilla);
	// Marks the 100 m cells whose centres lie within the radius of the point.
	void marcar_celdas_exploradas(std::unordered_set<uint64_t>& Explorado, int64_t X, int64_t Y, int64_t Radio);
}
