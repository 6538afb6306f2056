#pragma once
// The signs that dress a station platform (name boards with their period's second
// line, end signs, two kinds of spaced signs and a three-text board), and the
// ground height the railway mesh builders sample.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// What the station builder says of one platform.
	struct AndenDeEstacion
	{
		bool tablero_de_tres_textos = false;
		double borde = 0.0;          // mm from the track to the platform edge
		double ancho = 0.0;          // mm
		double largo_de_carteles = 0.0; // m along which the boards, benches and screens stand
		double largo_entre_finales = 0.0; // m between the end signs
	};

	enum TipoDeElementoDeAnden : uint8_t
	{
		CartelDeNombre = 0,
		CartelDeFinal = 1,
		CartelCada50 = 2,
		CartelCada45 = 3,
		TableroDeTresTextos = 4,
	};

	struct ElementoDeAnden
	{
		uint8_t tipo = CartelDeNombre;
		uint8_t epoca = 0; // 0 up to 1940, 1 to 2004, 2 from 2005
		std::array<std::string, 4> textos;
		double posicion = 0.0; // m from the reference position
		double altura = 0.0;
		double lateral = 0.0;  // mm, times the side sign
		bool espaciado = false; // kinds 0, 2 and 3
		bool de_extremo = false; // kinds 1 and 4

		friend bool operator==(const ElementoDeAnden&, const ElementoDeAnden&) = default;
	};

	// Lado is +1 or -1, the side of the track the platform stands on.
	std::vector<ElementoDeAnden> elementos_del_anden(const AndenDeEstacion& Anden, double Referencia, double Lado, const std::string& Estacion,
		const std::string& Final, const std::string& Linea, double Altitud, int32_t Ano, const std::array<std::string, 3>& Tablero);
}

namespace mulvo::escena
{
	// The ground height (mm) at a point given in mm, through the whole millimetre.
	double altura_de_punto(double X, double Y);
}
