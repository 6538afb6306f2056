#pragma once
// The height over a paved polygon laid as a fan of triangles round its centre
// (a lay-by, a forecourt), for the road cell that places things on it.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct PuntoDeAbanico
	{
		int32_t X = 0, Y = 0, Z = 0; // mm from the polygon's origin; Z absolute
	};

	struct AbanicoPavimentado
	{
		int32_t OrigenX = 0, OrigenY = 0; // global mm
		int32_t AlturaBase = 0;           // the height the actor stands at, mm
		int32_t AlturaDelCentro = 0;
		int32_t CentroX = 0, CentroY = 0; // mm from the origin
		std::vector<PuntoDeAbanico> Contorno;
	};

	// Height in cm above the base at (X, Y), engine cm from the origin: inside the first fan
	// triangle (centre, point i, point i + 1) that holds the point, the plane through its
	// corners; outside all of them, the centre's height. Triangles of no area are skipped.
	// With PorSectores, a point beyond the outline takes the plane of the first sector (the
	// triangle's angle from the centre, unbounded) that holds it, so a surface laid over the
	// polygon's edge keeps its slope.
	struct AlturaEnAbanico
	{
		const AbanicoPavimentado* Abanico = nullptr;
		bool PorSectores = false;
		float operator()(float X, float Y) const;
	};

	inline AlturaEnAbanico altura_en_abanico(const AbanicoPavimentado& Abanico) { return {&Abanico}; }
}
