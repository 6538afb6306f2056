#pragma once
// Cross-sections of the eight street types of a town.
#include <cstdint>

namespace mulvo::escena
{
	// Engine units measured from the street's axis. A two-way street with traffic
	// is its reservation, its lanes of one direction and its parking strip; the
	// one-way street is its lane between two parking strips.
	struct MedidasDeCasa
	{
		uint8_t Tipo = 1;
		float MedioAnchoDeCalle = 380; // axis to kerb
		float Mediana = 0;             // half-width of the central reservation
		int32_t Carriles = 1;          // lanes in each direction
		float AnchoDeCarril = 330;
		float Aparcamiento = 0;        // parking strip along the kerb
		uint8_t ConTrafico = 1;        // vehicles use the street
		uint8_t SentidoUnico = 0;
	};

	// An unknown type byte gives a plain street of type 1.
	MedidasDeCasa medidas_de_tipo_de_casa(uint8_t Tipo);
}
