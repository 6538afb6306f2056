#pragma once
// Taking turns at a farm machine's wheel with its owner: shifts of a fixed
// length from a start hour, alternating, the first going to whoever was named.
#include <cmath>
#include <cstdint>

namespace mulvo::escena
{
	struct TurnosAlVolante
	{
		std::uint8_t Activos = 0;
		double Inicio = 8.0; // hour of day the first shift starts
		double Duracion = 2.0; // hours
		std::uint8_t EmpiezaElJugador = 1;
		std::int32_t UltimoAnunciado = -1;

		// The shift under way at hour H: 0 before the start or with no length.
		std::int32_t IndiceDeTurno(double H) const
		{
			if (Duracion <= 0 || H < Inicio)
				return 0;
			return static_cast<std::int32_t>(std::floor((H - Inicio) / Duracion));
		}
		// The hour the shift under way at H ends.
		double FinDelTurno(double H) const
		{
			if (Duracion <= 0)
				return 0;
			if (H < Inicio)
				return Inicio;
			return Inicio + (IndiceDeTurno(H) + 1) * Duracion;
		}
		// Whether shift K is the player's: they alternate from the first.
		bool DelJugador(std::int32_t K) const { return (K % 2 == 0) == (EmpiezaElJugador != 0); }
	};
}
