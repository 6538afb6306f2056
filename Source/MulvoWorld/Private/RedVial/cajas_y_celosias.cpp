/*
 * Adds oriented boxes and four-sided lattice beams to a mesh. Both box entry points reduce their
 * input to a centre, a horizontal direction and two heights, then share one builder that takes
 * millimetres and writes a tenth of those values as vertices. The lattice works directly in mesh
 * units and joins its corners with thin four-sided bars.
 */
#include "RedVial/cajas_y_celosias.h"

#include "RedVial/area_de_servicio.h"

#include <cmath>

namespace mulvo::escena
{
	using geo::Vector3f;

	namespace
	{
		// The box of both builders: centre (CX, CY) mm, horizontal unit U, V its left normal.
		void caja_en_planta(geo::MallaGeo& Malla, double CX, double CY, double UX, double UY, double L, double W, double ZB, double ZT,
		                    const geo::ColorLineal& Color)
		{
			const double VX = -UY, VY = UX;
			auto Esquina = [&](int A, int B, double Z) {
				return Vector3f{float((CX + A * L * UX + B * W * VX) * 0.1), float((CY + A * L * UY + B * W * VY) * 0.1), float(Z * 0.1)};
			};
			// L and W are half sizes, hence the doubling. Texture sizes are in metres: L = 2000
			// gives 4.
			const float TL = float(2.0 * L * 0.001), TW = float(2.0 * W * 0.001), TH = float((ZT - ZB) * 0.001);
			const Vector3f U{float(UX), float(UY), 0.f}, V{float(VX), float(VY), 0.f};
			// A holds corner signs along U and V, and Alto selects the top or bottom height. Faces
			// have their own vertices because normals and texture sizes change at the edges.
			struct Cara
			{
				int A[4][2];
				bool Alto[4];
				bool Ancho; // the first size is W (the ends), else L
				bool Segunda; // the second size is H, else W
				Vector3f Hacia;
			};
			const Cara Caras[6] = {
				{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {true, true, true, true}, false, false, {0, 0, 1}},
				{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}, {false, false, false, false}, false, false, {0, 0, -1}},
				{{{-1, -1}, {1, -1}, {1, -1}, {-1, -1}}, {false, false, true, true}, false, true, V * -1.f},
				{{{1, 1}, {-1, 1}, {-1, 1}, {1, 1}}, {false, false, true, true}, false, true, V},
				{{{1, -1}, {1, 1}, {1, 1}, {1, -1}}, {false, false, true, true}, true, true, U},
				{{{-1, 1}, {-1, -1}, {-1, -1}, {-1, 1}}, {false, false, true, true}, true, true, U * -1.f},
			};
			for (const Cara& F : Caras)
			{
				const float P = F.Ancho ? TW : TL, Q = F.Segunda ? TH : TW;
				const geo::Vector2f UVs[4] = {{0, 0}, {P, 0}, {P, Q}, {0, Q}};
				uint32_t I[4];
				for (int K = 0; K < 4; ++K) I[K] = Malla.Vertice(Esquina(F.A[K][0], F.A[K][1], F.Alto[K] ? ZT : ZB), UVs[K], Color);
				Malla.Triangulo(I[0], I[1], I[2], F.Hacia);
				Malla.Triangulo(I[0], I[2], I[3], F.Hacia);
			}
		}
	}

	void caja_en_eje(geo::MallaGeo& Malla, const AreaDeServicio& Area, double S, double O, double L, double W, double ZB, double ZT,
	                 const geo::ColorLineal& Color, double Giro)
	{
		const double Sn = std::sin(Giro), Cs = std::cos(Giro);
		// Giro is in radians and turns the box from the forward direction towards the side
		// direction; at 0 it lies along the area's axis.
		const double UX = Cs * Area.AvanceX + Sn * Area.CostadoX, UY = Cs * Area.AvanceY + Sn * Area.CostadoY;
		const double CX = Area.X + S * Area.AvanceX + O * Area.CostadoX, CY = Area.Y + S * Area.AvanceY + O * Area.CostadoY;
		// The slope is applied once, at the box centre, so the box itself stays level. With Z =
		// 1000, slope 0.02 and S = 5000 the base is 1100, to which ZB and ZT are added.
		const double H = Area.Z + Area.Pendiente * S;
		caja_en_planta(Malla, CX, CY, UX, UY, L, W, H + ZB, H + ZT, Color);
	}

	// (DX, DY) must have length 1, because it scales L and W directly. ZB and ZT are absolute
	// heights here, not offsets from sloping ground.
	void caja_orientada(geo::MallaGeo& Malla, double X, double Y, double DX, double DY, double L, double W, double ZB, double ZT,
	                    const geo::ColorLineal& Color)
	{
		caja_en_planta(Malla, X, Y, DX, DY, L, W, ZB, ZT, Color);
	}

	int32_t celosia(geo::MallaGeo& Malla, const Vector3f& A, const Vector3f& B, const Vector3f& U, const Vector3f& V, float MedioA,
	                float MedioB, int32_t Secciones, float RadioCordon, float RadioRiostra)
	{
		// Guards the divisions by Secciones below; the returned 0 says that no section was built.
		if (Secciones < 1) return 0;
		static constexpr float Signos[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
		auto P = [&](float T, float W, int C) { return A + T * (B - A) + W * (Signos[C][0] * U + Signos[C][1] * V); };
		auto Barra = [&](const Vector3f& D, const Vector3f& H, float R) { Malla.Tronco(D, H, R, R, 4, geo::Blanco); };
		for (int32_t K = 0; K < Secciones; ++K)
		{
			const float T0 = float(K) / float(Secciones), T1 = float(K + 1) / float(Secciones);
			// Half width tapers linearly: from 100 to 50 over two sections, the first ends at 75.
			const float W0 = MedioA + (MedioB - MedioA) * T0, W1 = MedioA + (MedioB - MedioA) * T1;
			for (int I = 0; I < 4; ++I)
			{
				const int J = (I + 1) % 4;
				Barra(P(T0, W0, I), P(T1, W1, I), RadioCordon);
				// Cross bars are placed at the far end of each section, so neighbouring sections
				// do not double them and the A end has none.
				Barra(P(T1, W1, I), P(T1, W1, J), RadioRiostra);
				Barra(P(T0, W0, I), P(T1, W1, J), RadioRiostra);
				Barra(P(T0, W0, J), P(T1, W1, I), RadioRiostra);
			}
		}
		return Secciones;
	}
}
