/*
 * Decides what a passenger is told at the airport: counter and gate compare the clock, in minutes,
 * with windows counted back from the departure, and both move a stage held by the caller. The
 * counter takes it from 1 to 2 and the gate from 3 to 4, so stage 3 must be set between them. A
 * refusal leaves the stage as it was. The security text depends on the date, and the seat on a
 * hash.
 */
#include "Aviacion/paso_del_aeropuerto.h"

#include "Aviacion/trafico_de_aerodromo.h"
#include "Calendario/reloj.h"
#include "Geo/aritmetica.h"

#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	std::string hora_hhmm(double M)
	{
		// fmod keeps the sign, so a day is added and reduced again: -30 becomes 1410, shown as
		// 23:30.
		const double A = std::fmod(std::fmod(M, 1440.0) + 1440.0, 1440.0);
		const int32_t Entero = int32_t(A);
		char Texto[8];
		std::snprintf(Texto, sizeof Texto, "%02d:%02d", (Entero / 60) % 24, Entero % 60);
		return Texto;
	}
}

namespace mulvo::escena::aviacion
{
	VentanasDeEmbarque ventanas_de_embarque(double D, double Km)
	{
		// A departure at minute 600 over 3000 km gives 480, 555, 550 and 585; at 1000 km the
		// middle two are 560 and 565.
		const bool bLargo = Km > 2500;
		return {D - 120, D - (bLargo ? 45 : 40), D - (bLargo ? 50 : 35), D - 15};
	}

	// The clock is kept in hours: a minute read back from it may be off by a rounding, which
	// must not move it across a window's edge.
	constexpr double Redondeo = 1e-6;

	RespuestaDelAeropuerto mostrador_de_facturacion(uint8_t& Etapa, const VentanasDeEmbarque& V, double Ahora)
	{
		if (Etapa != 1) return {false, Etapa != 0 ? "Ya ha facturado" : "No tiene billete para este vuelo"};
		if (Ahora < V.abre - Redondeo) return {false, "El mostrador abre a las " + hora_hhmm(V.abre)};
		if (Ahora > V.cierra + Redondeo) return {false, "El mostrador cerro a las " + hora_hhmm(V.cierra) + ": ha perdido el vuelo"};
		Etapa = 2;
		return {true, "Facturado. Embarque a las " + hora_hhmm(V.embarque)};
	}

	RespuestaDelAeropuerto puerta_de_embarque(uint8_t& Etapa, const VentanasDeEmbarque& V, double Ahora)
	{
		if (Etapa != 3) return {false, "Primero hay que pasar el control"};
		if (Ahora < V.embarque - Redondeo) return {false, "El embarque empieza a las " + hora_hhmm(V.embarque)};
		if (Ahora > V.puerta + Redondeo) return {false, "La puerta se cerro a las " + hora_hhmm(V.puerta) + ": ha perdido el vuelo"};
		Etapa = 4;
		return {true, "Tarjeta de embarque leida. Buen viaje"};
	}

	std::string_view control_de_seguridad(int32_t Dia)
	{
		const double Anos = ano_fraccionario_de_la_partida(Dia) - 1996.0;
		// The latest threshold is tested first, since a late year also passes the earlier one.
		if (Anos >= 10.900000000000091)
			return "Arco detector, rayos X del equipaje de mano y liquidos en envases de 100 ml en una bolsa transparente";
		if (Anos >= 5.7000000000000455) return "Arco detector y rayos X del equipaje de mano; sin objetos cortantes";
		return "Arco detector y rayos X del equipaje de mano";
	}

	std::optional<AsientoDeCabina> asiento_de_facturacion(std::string_view Clave, std::string_view Numero)
	{
		// The hash depends only on the number, so asking again for the same cabin and number gives
		// the same seat.
		const uint64_t W = splitmix64(fnv1a_64(Numero));
		std::optional<AsientoDeCabina> Libre;
		for (const AsientoDeCabina& A : asientos_de_cabina(distribucion_de_cabina(Clave), 10))
		{
			if (A.Preferente) continue;
			const uint64_t H = ((uint64_t(int64_t(A.Fila)) * 131) ^ uint64_t(uint8_t(A.Letra)) ^ W) * 0x9e3779b97f4a7c15ull;
			// The top 53 bits become a fraction in [0, 1), which leaves about 22% of the seats
			// free.
			if (double(H >> 11) * 0x1p-53 < 0.78) continue; // another passenger's
			if (A.Ventanilla) return A;
			if (!Libre) Libre = A;
		}
		// Reached without a free window seat: the first other free seat, or empty when there is
		// none.
		return Libre;
	}
}
