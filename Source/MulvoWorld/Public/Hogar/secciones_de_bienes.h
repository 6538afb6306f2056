#pragma once
// The save lines of the possessions register and of the land records: "registro" (seed, next id),
// one "bien" per good followed by one "permiso" per right lent on it; then "finca_comprada",
// "permiso_suelo" and "suerte_lena".
#include "Jugador/vida_del_jugador.h"

#include <string>
#include <string_view>

namespace mulvo::escena
{
	std::string linea_del_registro(const RegistroDeBienes& Registro);
	std::string lineas_de_bienes(const RegistroDeBienes& Registro);
	// Takes "registro", "bien" and "permiso" (ASCII case ignored); a line of the wrong shape is taken
	// and ignored, and a "permiso" whose good was not read before it is lost.
	bool leer_linea_de_bienes(std::string_view Clave, std::string_view Valor, RegistroDeBienes& Registro);

	std::string lineas_de_fincas(const VidaDelJugador& Vida);
	bool leer_linea_de_fincas(std::string_view Clave, std::string_view Valor, VidaDelJugador& Vida);
}
