#pragma once
// Turnout designs by line class, the length of a crossover, and the junction
// turnouts a line's track layout keeps.
#include <cstdint>

namespace mulvo::escena::ferrovia
{
	struct DesvioDeVia
	{
		int32_t Carriles = 54;  // kg/m
		double Radio = 318.0;   // m, of the diverging curve
		double Tangente = 0.09; // of the turnout angle
		uint8_t AltaVelocidad = 0;
		uint8_t AIzquierda = 0; // the diverging track leaves to the left of increasing chainage

		double Angulo() const;
		// Length in m of a crossover between two parallel tracks Entrevia m apart.
		double LongitudDeEscape(double Entrevia) const;

		friend bool operator==(const DesvioDeVia&, const DesvioDeVia&) = default;
	};

	// The geometry the diverging track of a turnout is traced from: a design as the track-axis
	// operations take it.
	struct GeometriaDeDesvio : DesvioDeVia
	{
		GeometriaDeDesvio() = default;
		GeometriaDeDesvio(const DesvioDeVia& Desvio) : DesvioDeVia(Desvio) {}
	};

	// The design of a line class: the long ones for new lines; classes other than 1 and 2 take class 0's.
	DesvioDeVia desvio_de_linea(uint8_t Clase, bool Largo, uint8_t AIzquierda);

	// A turnout laid on a line: toe chainage, the track it lies on (mm off the axis) and its design.
	struct DesvioEnVia
	{
		double S = 0.0;
		double Desplazamiento = 0.0;
		DesvioDeVia Aparato;

		friend bool operator==(const DesvioEnVia&, const DesvioEnVia&) = default;
	};
}
