/*
 * Builds the meshes of road signs and of markers made of stacked blocks. A sign comes back as two
 * pieces, the support with the plate's back and rim, and the printed front alone, so that the
 * front can have its own atlas material. The arguments select a gantry, no support, a side arm or
 * plain posts, and the plate is then added in the same way for all of them. Contour points are
 * fractions of the plate's width and height, and the front looks along positive X.
 */
#include "Urbanismo/modelos_de_senal_vial.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		using geo::ColorLineal;
		using geo::MallaGeo;
		using geo::Vector3f;

		const ColorLineal& gris()
		{
			static const ColorLineal G = geo::color_lineal(170, 172, 170);
			return G;
		}
	}

	MallaGeo modelo_de_hito(std::span<const InstanciaDeHito> Bloques, double Suelo)
	{
		static const ColorLineal Blanco = geo::color_lineal(238, 238, 232), Banda = geo::color_lineal(26, 26, 26);
		MallaGeo M;
		for (const InstanciaDeHito& B : Bloques)
		{
			// Half the side and a tenth of the scale in one factor: a block of side 100 spans -5
			// to 5. Heights are divided by ten too, after subtracting the ground level.
			const float H = float(B.Lado * 0.05);
			const uint32_t Desde = M.NumVertices();
			M.Caja({-H, -H, float((B.Z0 - Suelo) * 0.1)}, {H, H, float((B.Z1 - Suelo) * 0.1)}, B.TexturaU == TexturaDeLaBanda[0] ? Banda : Blanco);
			// All vertices of a block get the same coordinate, so the whole box shows a single
			// point of the texture.
			for (uint32_t V = Desde; V < M.NumVertices(); ++V) M.UVs[V] = {float(B.TexturaU), float(B.TexturaV)};
		}
		M.CalcularTangentes();
		return M;
	}

	void portico_de_senales(MallaGeo& P, float S)
	{
		const ColorLineal& G = gris();
		for (const float Y : {0.f, S})
		{
			for (const float X : {-8.f, -48.f}) P.Cilindro({X, Y, 0}, {X, Y, 780}, 11, 10, G, 12);
			P.Caja({-68, Y - 22, 0}, {12, Y + 22, 6}, G);
		}
		for (const float Z : {600.f, 740.f})
			for (const float X : {-8.f, -48.f}) P.Cilindro({X, 0, Z}, {X, S, Z}, 6, 6, G, 8);
		if (S < 100) return;
		// Only whole bays of 100 are braced: a span of 350 gets three, and the last 50 has just
		// the long beams.
		for (float B = 0; B + 100 <= S; B += 100)
		{
			const float A = B + 100;
			for (const float X : {-8.f, -48.f})
			{
				P.Cilindro({X, A, 600}, {X, A, 740}, 3, 3, G, 6);
				P.Cilindro({X, B, 600}, {X, A, 740}, 2.5f, 2.5f, G, 6);
			}
			P.Cilindro({-8, B, 600}, {-48, A, 600}, 2.5f, 2.5f, G, 6);
		}
	}

	std::array<MallaGeo, 2> modelo_de_senal_vial(uint8_t Tipo, const FormaDeSenal& F, const RectanguloDeAtlas& R, float Banderola,
	                                             float Portico, uint8_t SinPoste)
	{
		std::array<MallaGeo, 2> Piezas;
		MallaGeo& Soporte = Piezas[0];
		MallaGeo& Cara = Piezas[1];
		const ColorLineal& G = gris();
		const float W = F.Ancho, H = F.Alto;
		// B is the lower edge of the plate and T the upper one. A side arm fixes the lower edge at
		// 550 whatever the sign's own post height.
		const float B = Banderola > 0 ? 550.f : F.AlturaDePoste;
		const float T = H + B;
		// The order is the precedence: a gantry wins over everything, and SinPoste wins over an
		// arm. The empty branch builds no support, but the plate is still added below.
		if (Portico > 0) portico_de_senales(Soporte, Portico);
		else if (SinPoste) {}
		else if (Banderola > 0)
		{
			Soporte.Cilindro({0, 0, 0}, {0, 0, T + 20}, 16, 14, G, 12);
			// The arm runs to the far edge of the plate, which is centred at Banderola: a width of
			// 200 at 300 gives 400. Diagonals fill whole steps of 60, six in that case.
			const float D = W / 2 + Banderola, Z1 = 0.25f * H + B, Z2 = 0.85f * H + B;
			for (const float Z : {Z1, Z2}) Soporte.Cilindro({-4, 0, Z}, {-4, D, Z}, 3, 3, G, 8);
			if (D >= 60)
				for (float Y = 0; Y + 60 <= D; Y += 60) Soporte.Cilindro({-4, Y, Z1}, {-4, Y + 60, Z2}, 1.5f, 1.5f, G, 6);
		}
		else
		{
			const float P = T - 5;
			if (F.Postes == 1)
			{
				Soporte.Cilindro({0, 0, 0}, {0, 0, P}, 3.5f, 3, G, 10);
				Soporte.Cilindro({0, 0, P}, {0, 0, T - 3}, 3.8f, 3.8f, G, 10);
				for (const float Z : {0.22f * H + B, 0.78f * H + B}) Soporte.Caja({-4.2f, -4.2f, Z - 2}, {4, 4.2f, Z + 2}, G);
			}
			else
			{
				const float Rp = W > 250 ? 7.f : 4.f;
				for (const float Y : {-0.3f * W, 0.3f * W})
				{
					// Moving the axis back by the radius keeps the front of either post size at X
					// = 4, the plane of the plate's back.
					Soporte.Cilindro({4 - Rp, Y, 0}, {4 - Rp, Y, P}, Rp, Rp - 0.5f, G, 10);
					for (const float Z : {0.22f * H + B, 0.78f * H + B})
						Soporte.Caja({4 - 2 * Rp - 0.7f, Y - Rp - 0.7f, Z - 2}, {4, Y + Rp + 0.7f, Z + 2}, G);
				}
			}
		}

		// The plate: centred on the support, or at the arm's length.
		const std::vector<PuntoDeCartel>& C = F.Contorno;
		// Fewer than three contour points enclose no area; the front piece then stays empty.
		if (C.size() >= 3)
		{
			// Height of the point from which the plate's triangles fan out. Tipo 5 is tested
			// before the point count and takes 0.644, the mirror of the 0.356 used for other
			// three-point contours.
			const float Cu = 0.5f, Cv = Tipo == 5 ? 0.644f : C.size() == 3 ? 0.356f : 0.5f;
			// Px runs against Y: 0 lies half a width to the positive side of the plate's centre
			// and 1 half a width to the negative side.
			const auto y_de = [&](double Px) { return Banderola - float(Px - 0.5) * W; };
			const auto en = [&](float X, double Px, double Py) { return Vector3f{X, y_de(Px), float(Py) * H + B}; };
			std::vector<Vector3f> Frente, Dorso;
			std::vector<geo::Vector2f> UVFrente, UVDorso(C.size(), {0, 0});
			for (const PuntoDeCartel& Q : C)
			{
				Frente.push_back(en(5.5f, Q.X, Q.Y));
				Dorso.push_back(en(4.f, Q.X, Q.Y));
				// V is flipped because contour heights grow upwards while the atlas rectangle runs
				// from R[1] at the top to R[3] at the bottom.
				UVFrente.push_back({R[0] + (R[2] - R[0]) * float(Q.X), R[1] + (R[3] - R[1]) * (1 - float(Q.Y))});
			}
			Cara.Abanico(Frente, UVFrente, en(5.5f, Cu, Cv), {R[0] + (R[2] - R[0]) * Cu, R[1] + (R[3] - R[1]) * (1 - Cv)}, {1, 0, 0},
			             geo::Blanco);
			Soporte.Abanico(Dorso, UVDorso, en(4.f, Cu, Cv), {0.5f, 0.5f}, {-1, 0, 0}, G);
			for (size_t I = 0; I < C.size(); ++I)
			{
				const PuntoDeCartel& A = C[I];
				// The modulo joins the last point to the first and closes the rim.
				const PuntoDeCartel& Bq = C[(I + 1) % C.size()];
				const double Dx = A.X - Bq.X, Dy = A.Y - Bq.Y;
				const double L = std::hypot(Dy * H, Dx * W);
				// Fractions are scaled by width and height first, so the normal is square to the
				// real edge. Points must run counterclockwise with X to the right and Y up: a
				// bottom edge from X 0 to 1 then gives (0, 0, -1), outwards. Repeated points have
				// no direction and get an upward normal instead of a division by zero.
				const Vector3f N = L > 1e-12 ? Vector3f{0, float(Dy * H / L), float(Dx * W / L)} : Vector3f{0, 0, 1};
				// Each edge gets four vertices of its own; sharing them with the next edge would
				// leave one normal for both and blur the corners.
				const uint32_t V = Soporte.Vertice(en(4.f, A.X, A.Y), {0, 0}, G);
				Soporte.Vertice(en(4.f, Bq.X, Bq.Y), {1, 0}, G);
				Soporte.Vertice(en(5.5f, Bq.X, Bq.Y), {1, 1}, G);
				Soporte.Vertice(en(5.5f, A.X, A.Y), {0, 1}, G);
				for (uint32_t K = V; K < V + 4; ++K) Soporte.Normales[K] = N;
				Soporte.Triangulo(V, V + 1, V + 2, N);
				Soporte.Triangulo(V, V + 2, V + 3, N);
			}
		}
		Soporte.CalcularTangentes();
		Cara.CalcularTangentes();
		return Piezas;
	}
}
