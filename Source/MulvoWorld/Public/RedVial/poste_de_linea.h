#pragma once
// The poles of the low- and medium-voltage and telephone lines beside the
// roads: one entry per pole from the road-side dressing, and its three meshes
// (0 the pole, 1 the crossarm or bracket and pins, 2 the insulators).
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	struct PosteDeLinea
	{
		double X = 0.0, Y = 0.0; // foot, mm, the cell's frame
		double Z = 0.0;          // ground at the foot
		double AltoDePoste = 0.0; // from that ground to the pole top
		double DireccionX = 1.0, DireccionY = 0.0; // the line there, unit
		uint8_t TipoDeAislador = 0; // the line kind: 1 low, 2 medium voltage (glass on pins), 3 telephone
		uint8_t TipoDePoste = 0;    // 1 a modern tapered concrete pole, else wood
		double Vano = 0.0;
		double AlturaNominal = 0.0;
		int32_t Conductores = 0;
		double Separacion = 0.0; // between conductors, mm
		double FlechaPorMil = 0.0;
		float Grosor = 0.f;
		double Desplazamiento = 0.0; // beyond the road's edge

		friend bool operator==(const PosteDeLinea&, const PosteDeLinea&) = default;
	};

	struct MallasDePoste
	{
		std::array<geo::MallaGeo, 3> Mallas;
	};

	MallasDePoste& malla_de_poste_de_linea(MallasDePoste& Salida, const PosteDeLinea& Poste);
}
