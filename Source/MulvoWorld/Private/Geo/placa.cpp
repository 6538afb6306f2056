/*
 * Adds an upright textured rectangle facing N, and on request a second one facing the other way
 * with its own vertices and normals.
 */
#include "Geo/malla_geo.h"

namespace mulvo::escena::geo
{
	void MallaGeo::Placa(float Ua, float Va, float Ub, float Vb, const Vector3f& Centro, const Vector2f& N, float Ancho, float Alto, bool DosCaras)
	{
		const ColorLineal Blanco{1, 1, 1, 1};
		for (const float f : {1.f, -1.f})
		{
			if (f < 0.f && !DosCaras) break;
			const Vector3f Frente{f * N.X, f * N.Y, 0.f};
			// The reader's right of a face seen from the front.
			const Vector3f Derecha = Vector3f{N.Y, -N.X, 0.f} * (f * Ancho / 2.f);
			// Each face moves 1.5 units forward, which keeps front and back 3 units apart.
			const Vector3f Medio = Centro + Frente * 1.5f, Arriba{0.f, 0.f, Alto / 2.f};
			// Vb goes to the lower edge and Va to the upper one; Derecha flips with f, so neither
			// face is mirrored.
			const uint32_t V0 = Vertice(Medio - Derecha - Arriba, {Ua, Vb}, Blanco);
			Vertice(Medio + Derecha - Arriba, {Ub, Vb}, Blanco);
			Vertice(Medio + Derecha + Arriba, {Ub, Va}, Blanco);
			Vertice(Medio - Derecha + Arriba, {Ua, Va}, Blanco);
			for (uint32_t I = V0; I < V0 + 4; ++I) Normales[I] = Frente;
			Triangulo(V0, V0 + 1, V0 + 2, Frente);
			Triangulo(V0, V0 + 2, V0 + 3, Frente);
		}
	}
}
