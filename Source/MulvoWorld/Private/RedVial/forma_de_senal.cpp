/*
 * Gives each sign type its outline, size and posts. Outlines live in a unit square and are scaled
 * by Ancho and Alto elsewhere, so a sign's proportions come from its size and not from its points.
 */
#include "RedVial/forma_de_senal.h"

#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	std::vector<PuntoDeCartel> contorno_de_senal(uint8_t Forma)
	{
		std::vector<PuntoDeCartel> C;
		switch (Forma)
		{
		case 0:
			// Its sides touch the edges of the square: flat at the top, bottom and sides.
			for (int K = 0; K < 8; ++K)
			{
				// 0.5412 is 0.5 / cos(22.5°), the corner radius of an octagon whose sides lie 0.5
				// from the centre. The first corner falls at (1.0, 0.707).
				const double T = (22.5 + 45.0 * K) * std::numbers::pi / 180.0;
				C.push_back({0.5 + 0.541196100146197 * std::cos(T), 0.5 + 0.541196100146197 * std::sin(T)});
			}
			break;
		// Equilateral and centred: the height is 0.866 of the side, which leaves 0.067 free at
		// each end.
		case 1: C = {{0.5, 0.067}, {1.0, 0.933}, {0.0, 0.933}}; break;
		case 2: C = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}; break;
		case 3:
		case 4:
			for (int K = 0; K < 32; ++K)
			{
				const double T = K * std::numbers::pi / 16.0;
				C.push_back({0.5 + 0.5 * std::cos(T), 0.5 + 0.5 * std::sin(T)});
			}
			break;
		// An unknown shape gives an empty outline.
		default: break;
		}
		return C;
	}

	FormaDeSenal forma_de_senal(uint8_t Tipo, bool Grande)
	{
		FormaDeSenal F;
		const float Base = Grande ? 90.f : 60.f;
		// The square base size stands for the types below that don't call Tamano, such as the
		// round ones.
		F.Ancho = F.Alto = Base;
		const auto Tamano = [&](float An, float Al, float AnG, float AlG)
		{
			F.Ancho = Grande ? AnG : An;
			F.Alto = Grande ? AlG : Al;
		};
		switch (Tipo)
		{
		case 0: case 13: case 23: case 29: case 30:
			F.Contorno = contorno_de_senal(3);
			break;
		case 1: case 2: case 3: case 14: case 19: case 20: case 21: case 22: case 24: case 25: case 31: case 32: case 33: case 34:
			// The triangle of shape 1 flipped over in Y.
			F.Contorno = {{0.0, 0.067}, {1.0, 0.067}, {0.5, 0.933}};
			Tamano(90.f, 90.f, 135.f, 135.f);
			break;
		case 4: case 35:
			F.Contorno = contorno_de_senal(2);
			break;
		case 5:
			F.Contorno = contorno_de_senal(1);
			Tamano(70.f, 70.f, 90.f, 90.f);
			break;
		case 6:
			F.Contorno = contorno_de_senal(0);
			break;
		case 7:
			F.Contorno = contorno_de_senal(2);
			Tamano(70.f, 32.f, 100.f, 45.f);
			F.AlturaDePoste = 170.f;
			break;
		case 8:
			F.Contorno = contorno_de_senal(2);
			// Both sizes are equal here, so Grande changes nothing.
			Tamano(40.f, 60.f, 40.f, 60.f);
			F.AlturaDePoste = 60.f;
			break;
		case 9: case 10:
			F.Contorno = contorno_de_senal(2);
			Tamano(160.f, 60.f, 160.f, 60.f);
			F.Postes = 2;
			break;
		case 11: case 12: case 15: case 16: case 17: case 18: case 26: case 27: case 28:
		case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43:
			F.Contorno = contorno_de_senal(2);
			Tamano(200.f, 100.f, 300.f, 150.f);
			F.Postes = 2;
			break;
		default: break;
		}
		return F;
	}
}
