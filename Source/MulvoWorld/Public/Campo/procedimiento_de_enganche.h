#pragma once
// The record of one hitching or unhitching step and of a procedure under way
// through a list of them; a live labour holds one while its machine hitches.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct PasoDeEnganche
	{
		std::string_view Texto;               // views of constant texts: the list owns no copies
		std::string_view TextoAlDesenganchar; // what undoes the step
		double Segundos = 0.0;
		std::uint8_t Manual = 0; // 1 done on foot at the hitch, 0 from the driver's seat
	};

	// Steps done on foot take this share of their time when the player lends a hand.
	inline constexpr double AyudaDelJugador = 0.65;

	// A hitching or unhitching under way on a machine.
	struct ProcedimientoDeEnganche
	{
		std::vector<PasoDeEnganche> Pasos;
		std::uint8_t Desenganchando = 0;
		std::uint8_t AyudaElJugador = 0;
		std::uint64_t Hechos = 0;
		double EnElPaso = 0.0; // seconds into the current step
		double Total = 0.0;

		bool Terminada() const { return Hechos >= Pasos.size(); }
		// Seconds the step I takes, with the player's help on the steps on foot.
		double Duracion(std::size_t I) const;
		// Seconds the whole list takes.
		double Esperado() const;
		// Runs Dt seconds (already scaled by the time factor); the steps finished in it.
		std::uint64_t Avanzar(double Dt);
	};
}
