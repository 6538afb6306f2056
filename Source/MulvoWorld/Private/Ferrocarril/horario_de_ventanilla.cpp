/*
 * Renders ticket-office hours as Spanish text: minutes of the day go through the short hour form,
 * and the Thursday span is appended when its opening is not negative.
 */
#include "Ferrocarril/horario_de_ventanilla.h"

#include <cstdio>

namespace mulvo::escena
{
	std::string texto_de_hora_corta(int32_t M)
	{
		char B[24];
		// The minutes as they are said, unpadded: 545 is "9:5".
		if (M % 60 != 0) std::snprintf(B, sizeof B, "%d:%d", M / 60, M % 60);
		else std::snprintf(B, sizeof B, "%d", M / 60);
		return B;
	}

	std::string texto_de_dias_y_horas(const HorarioDeVentanilla& H)
	{
		std::string S = "de lunes a viernes de " + texto_de_hora_corta(H.abre) + " a " + texto_de_hora_corta(H.cierra);
		if (H.abre_jueves >= 0) S += ", y los jueves de " + texto_de_hora_corta(H.abre_jueves) + " a " + texto_de_hora_corta(H.cierra_jueves);
		return S;
	}
}
