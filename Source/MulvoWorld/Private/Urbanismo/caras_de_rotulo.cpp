/*
 * Builds the textured quad of a signboard face and, separately, measures a text in the units of
 * its glyphs.
 */
#include "Urbanismo/caras_de_rotulo.h"

namespace mulvo::escena
{
	void cara_de_rotulo(geo::MallaGeo& M, const RotuloDeTexto& R, const CeldaDeAtlas& A, const geo::Vector3f& F, float Desfase)
	{
		const float H = R.Alto * 0.5f, W = R.Ancho * 0.5f;
		const float Cx = R.Posicion.X + F.X * Desfase, Cy = R.Posicion.Y + F.Y * Desfase;
		const float Nx = -F.Y, Ny = F.X;
		const float Z = R.Posicion.Z;
		const geo::ColorLineal Blanco{1, 1, 1, 1};
		// The loop and the triangles below take these four vertices to be numbered V0 to V0 + 3 in
		// this order.
		const uint32_t V0 = M.Vertice({Cx + W * Nx, Cy + W * Ny, Z - H}, {A.Ua, A.Vb}, Blanco);
		M.Vertice({Cx - W * Nx, Cy - W * Ny, Z - H}, {A.Ub, A.Vb}, Blanco);
		M.Vertice({Cx - W * Nx, Cy - W * Ny, Z + H}, {A.Ub, A.Va}, Blanco);
		M.Vertice({Cx + W * Nx, Cy + W * Ny, Z + H}, {A.Ua, A.Va}, Blanco);
		for (uint32_t I = V0; I < V0 + 4; ++I)
		{
			M.Normales[I] = F;
			M.Tangentes[I] = {F.Y, -F.X, 0.f};
		}
		M.Triangulo(V0, V0 + 1, V0 + 2, F);
		M.Triangulo(V0, V0 + 2, V0 + 3, F);
	}

	double medida_de_texto(const std::string& Texto)
	{
		if (Texto.empty()) return 0.0;
		double W = 0.0;
		for (const char C : Texto) W += C == ' ' ? 4.6 : (C == '1' || C == 'I') ? 4.2 : 5.6;
		// The gap after the last glyph does not count: two ordinary letters measure 5.6 + 5.6 -
		// 1.6 = 9.6.
		return W - 1.6;
	}
}
