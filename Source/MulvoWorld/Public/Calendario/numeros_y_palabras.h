#pragma once
// Number texts and word tables shown to the player: whole numbers with leading
// zeros (cab and cockpit displays) or with thousands points (town texts), one
// line of a departure board, and what a town lives from and what it is by size.
// The weather word is nombre_del_tiempo (Hogar/situaciones_del_pueblo.h); money
// texts keep numero_con_puntos of an int64 (Calendario/texto_de_dinero.h).
#include "Calendario/texto_de_dinero.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// round(max(Valor, 0)) in decimal, "0"s in front up to Ancho characters; a longer text stays whole.
	std::string numero_con_ceros(double Valor, int32_t Ancho);

	// The rounded value with "." before every group of three digits from the right (1234.6 gives 1.235).
	// A template so whole numbers keep the int64 overload.
	template <std::floating_point T> std::string numero_con_puntos(T Valor)
	{
		const double V = std::round(double(Valor));
		return numero_con_puntos(int64_t(V >= 9.2e18 ? 9.2e18 : (V <= -9.2e18 ? -9.2e18 : (V == V ? V : 0.0))));
	}

	// "HH:MM  first  second": the hour of the day (a minute past midnight of the next day reads 00:..).
	std::string linea_de_salidas(int32_t Minuto, const std::string& Primero, const std::string& Segundo);

	// "%d %s": the count and the singular for exactly one, the plural otherwise ("1 negocio", "0 negocios").
	std::string cuenta_de(int64_t Cuantos, std::string_view Singular, std::string_view Plural);

	// "de la huerta" ... "del comercio y los servicios" for kinds 0 to 5, else empty.
	std::string_view de_que_vive(uint8_t Tipo);
	// "aldea", "villa", "ciudad", and "gran ciudad" from 3 on.
	std::string_view clase_de_municipio(uint64_t Clase);
}
