// The tools in the walking player's hand and his own forearm in first person.
#include "Modelos/cargas.h"
#include "Geo/splitmix.h"

namespace mulvo::escena::geo
{
	// Builds each tool from simple solids with the handle starting near the origin and rising
	// along Z, mostly leaning towards X. A number outside 0 to 9 yields a mesh without geometry.
	MallaGeo malla_de_herramienta(uint8_t Herramienta)
	{
		MallaGeo M;
		const ColorLineal Madera = color_lineal(150, 110, 70), Acero = color_lineal(95, 98, 105), Pintura = color_lineal(200, 70, 30);
		switch (Herramienta)
		{
		case 0: // hacha
			M.Cilindro({0, 0, -8}, {14, 0, 58}, 1.9f, 1.6f, Madera, 8);
			M.Caja({12, -1.2f, 50}, {26, 1.2f, 64}, Acero);
			M.Caja({9, -2.2f, 54}, {16, 2.2f, 62}, Acero);
			break;
		case 1: // sierra de arco
			M.Cilindro({0, 0, -6}, {4, 0, 30}, 1.4f, 1.4f, Pintura, 8);
			M.Cilindro({4, 0, 30}, {30, 0, 52}, 1.4f, 1.4f, Pintura, 8);
			M.Cilindro({30, 0, 52}, {58, 0, 40}, 1.4f, 1.4f, Pintura, 8);
			M.Caja({2, -0.2f, -4}, {58, 0.2f, 0}, color_lineal(180, 182, 186));
			M.Cilindro({58, 0, 40}, {58, 0, -2}, 1.2f, 1.2f, Pintura, 6);
			break;
		case 2: // motosierra
		{
			const ColorLineal Negro = color_lineal(40, 40, 42);
			M.Caja({-6, -7, -2}, {18, 7, 18}, color_lineal(230, 110, 30));
			M.Caja({-4, -7.5f, 4}, {10, 7.5f, 14}, Negro);
			M.Cilindro({-2, -9, 20}, {-2, 9, 20}, 1.5f, 1.5f, Negro, 8);
			M.Caja({18, -1, 4}, {58, 1, 12}, color_lineal(170, 172, 176));
			M.Caja({18, -1.3f, 3}, {59, 1.3f, 4}, color_lineal(60, 60, 64));
			break;
		}
		case 3: // pala
			M.Cilindro({0, 0, -8}, {10, 0, 70}, 1.8f, 1.6f, Madera, 8);
			M.Caja({8, -11, 70}, {13, 11, 98}, color_lineal(70, 72, 76));
			break;
		case 4: // pico
			M.Cilindro({0, 0, -8}, {14, 0, 58}, 1.9f, 1.6f, Madera, 8);
			// Two cones start at the top of the handle and taper away to opposite sides, forming
			// the head.
			M.Cilindro({14, 0, 58}, {30, 0, 50}, 2.2f, 0.4f, Acero, 8);
			M.Cilindro({14, 0, 58}, {-2, 0, 66}, 2.2f, 0.6f, Acero, 8);
			break;
		case 5: // azada
			M.Cilindro({0, 0, -8}, {14, 0, 62}, 1.8f, 1.6f, Madera, 8);
			M.Caja({14, -8, 56}, {30, 8, 62}, Acero);
			break;
		case 6: // carretilla
			M.Caja({20, -28, -10}, {80, 28, 20}, color_lineal(60, 110, 60));
			for (float S : {-1.f, 1.f}) M.Cilindro({0, 24.f * S, 0}, {90, 24.f * S, -20}, 1.6f, 1.6f, Madera, 6);
			M.MasaDeColor({96, 0, -30}, {16, 4, 16}, color_lineal(30, 30, 30), 0.f, 2, 1);
			break;
		case 7: // pala de nieve
			M.Cilindro({0, 0, -8}, {10, 0, 70}, 1.8f, 1.6f, Madera, 8);
			M.Caja({8, -22, 70}, {13, 22, 92}, color_lineal(40, 80, 160));
			break;
		case 8: // podadera
			// The two handles start 4 apart and close to 2 apart at the blade.
			for (float S : {-1.f, 1.f}) M.Cilindro({0, 2.f * S, -6}, {6, 1.f * S, 40}, 1.5f, 1.3f, color_lineal(200, 40, 40), 8);
			M.Caja({4, -1.5f, 40}, {12, 1.5f, 54}, Acero);
			break;
		case 9: // escalera
			for (float S : {-1.f, 1.f}) M.Cilindro({0, 20.f * S, -20}, {30, 20.f * S, 160}, 1.6f, 1.6f, color_lineal(200, 202, 206), 6);
			for (int32_t K = 0; K <= 6; ++K)
			{
				const float Z = 25.f * float(K) - 10.f;
				// Puts each rung on the sloping rails, which advance 30 in X over 180 in Z from Z
				// = -20. The last rung, at Z = 140, gets X = 26.67. Moving the rail ends means
				// recomputing both constants.
				const float X = Z / 6.f + 3.3333335f;
				M.Cilindro({X, -20, Z}, {X, 20, Z}, 1.2f, 1.2f, color_lineal(190, 192, 196), 6);
			}
			break;
		default: break;
		}
		// Runs after the whole geometry has been added, as tangents are worked out from the
		// finished mesh.
		M.CalcularTangentes();
		return M;
	}

	// Lado scales the sideways offsets, so 1 and -1 give mirrored arms.
	MallaGeo malla_de_mano(float Lado, uint64_t Semilla)
	{
		MallaGeo M;
		// One bit of the seeded hash picks between two sleeve colours, so a seed keeps its sleeve.
		const ColorLineal Manga = splitmix64(Semilla ^ 0x3a40ull) % 2 == 0 ? color_lineal(60, 80, 130) : color_lineal(150, 60, 45);
		const ColorLineal Piel = color_lineal(222, 178, 140);
		M.Cilindro({-38, 4.f * Lado, -10}, {-14, Lado, -2}, 5.2f, 4.6f, Manga, 10);
		// The skin starts one unit inside the wider sleeve, which hides the open joint between the
		// two.
		M.Cilindro({-15, Lado, -2}, {-3, 0, 0}, 3.8f, 3.4f, Piel, 10);
		M.MasaDeColor({1.5f, 0, 0}, {5, 3.6f, 2.4f}, Piel, 0.f, 2, 1);
		// This small mass sits on the side opposite to the one the forearm comes from.
		M.MasaDeColor({4.5f, -3.2f * Lado, 1.2f}, {2.8f, 1.3f, 1.3f}, Piel, 0.f, 1, 1);
		M.CalcularTangentes();
		return M;
	}
}
