#pragma once
// What the aircraft actor reads of a flyable cockpit and of its painted instrument panel.
// Positions in cm in the aircraft's frame. The cockpit's builder and the panel's painter
// come with the flying subsystem; these are the fields the actor reads.
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct CabinaDeAvion
	{
		geo::MallaGeo Interior;
		geo::MallaGeo Esferas; // instrument faces, textured by the panel
		bool ConPanel = false; // the large panel (1536 x 768)
		bool ConPalanca = true; // a stick; false: a yoke
		geo::MallaGeo Mando;
		std::vector<geo::Vector3f> PivotesDeMando;
		bool ConCuadrante = false; // a lever quadrant instead of one throttle knob
		std::vector<geo::Vector3f> Palancas;
		geo::MallaGeo Gases;
		geo::Vector3f GasesDesde, GasesHasta; // idle and full power
		geo::MallaGeo Pedal;
		std::array<geo::Vector3f, 4> Pedales{};
		bool ConHilo = false; // yaw string
		geo::MallaGeo Hilo;
		geo::Vector3f PosicionDelHilo;
	};

	// RGBA bytes, four per pixel, row after row.
	struct LienzoDePanel
	{
		int32_t Ancho = 0, Alto = 0;
		std::vector<uint8_t> Rgba;
	};

	struct CuadroDePanel
	{
		int32_t X = 0, Y = 0, Lado = 0;
	};
}
