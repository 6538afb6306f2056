#pragma once
// The opening hours of a counter (a station's ticket office, a town hall's register) and
// how they read: "de lunes a viernes de 9 a 14, y los jueves de 16:30 a 18:30".
#include <cstdint>
#include <string>

namespace mulvo::escena
{
	// Minutes of the day; abre_jueves -1 when there is no extra Thursday opening.
	struct HorarioDeVentanilla
	{
		int32_t abre = 540, cierra = 840;
		int32_t abre_jueves = -1, cierra_jueves = -1;
	};

	// 540 "9", 570 "9:30".
	std::string texto_de_hora_corta(int32_t Minutos);
	std::string texto_de_dias_y_horas(const HorarioDeVentanilla& H);
}
