#pragma once
// The driver's cab of a car seen from its seat: the interior boxes, the steering wheel, three dials
// and five warning lamps, in the car's frame (cm: x forward, y right, z up), and the needle angle a
// dial's value gives.
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct EsferaDeInstrumento
	{
		float Centro[3] = {0, 0, 0};
		float Radio = 0.f;              // the face's radius
		std::string_view Instrumento;   // "velocimetro", "tacometro", "combustible"
		float FondoDeEscala = 0.f;      // the value at full deflection
	};

	struct TestigoDelCuadro
	{
		float Posicion[4] = {0, 0, 0, 0};
		geo::ColorLineal Color;
		std::string_view Instrumento;   // "testigo_bateria" ... "testigo_reserva"
	};

	struct CabinaDelCoche
	{
		bool Construida = false;
		std::string_view Motivo;        // why there is none; empty when there is a cab
		float Ojo[3] = {0, 0, 0};
		float CentroDelVolante[3] = {0, 0, 0};
		float RadioDelVolante = 18.f;
		float InclinacionDelVolante = 28.f;
		std::array<EsferaDeInstrumento, 3> Esferas;
		std::array<TestigoDelCuadro, 5> Testigos;
		geo::MallaGeo Cuerpo, Volante, Aguja, Piloto;
	};

	// The cab of a car of that body type (0-2 open vehicles have none); L is the length from the car's
	// centre to its front, W its half-width, H its interior height, cm. Too small a car has none.
	CabinaDelCoche cabina_de_coche(uint8_t TipoDeCuerpo, float L, float W, float H);

	// Degrees a dial's needle turns: -135 at rest, +135 at full scale and beyond.
	double angulo_de_aguja(double Valor, double FondoDeEscala);
}
