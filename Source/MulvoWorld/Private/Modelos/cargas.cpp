// Loads carried in the arms and the things villagers carry.
#include "Modelos/cargas.h"
#include "Modelos/vegetales.h"
#include "Geo/tubo_tenido.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	FichaDeCarga ficha_de_carga(CosaDeCarga Cosa)
	{
		switch (Cosa)
		{
		case CargaLena:
			return {"tronco", "troncos", 0, 45, 12, 12, "Arde en la estufa y en la lumbre; los vecinos lo compran por encargo."};
		case CargaAgua:
			return {"cubo de agua", "cubos de agua", 2, 30, 30, 32, "Doce litros del pozo: para beber, regar, fregar o apagar un fuego."};
		case CargaPiedra:
			return {"piedra", "piedras", 1, 25, 18, 14, "Para muros, cimientos y empedrar; pesa y no se rompe."};
		case CargaComida:
			return {"verdura", "verduras", 3, 14, 10, 10, "Del huerto: se come o se lleva a quien la encargue."};
		case CargaTierra:
			return {"espuerta de tierra", "espuertas de tierra", 4, 50, 40, 25, "Tierra de cavar: rellena hoyos y bancales."};
		default:
			// A load outside the list yields a default record rather than an error.
			return {};
		}
	}

	// The load's value is the table index, and the test against CargaTierra keeps it in range; a
	// load added after that one needs both changed. The quantity is not capped by capacity: 10
	// units at 2.5 weigh 25.
	double peso_de_carga(CosaDeCarga Cosa, int32_t Cantidad)
	{
		static constexpr double Kilos[6] = {0, 2.5, 10, 6, 0.6, 15};
		if (Cantidad <= 0 || Cosa > CargaTierra) return 0.0;
		return double(Cantidad) * Kilos[Cosa];
	}

	// Unknown loads get 1, not 0, because malla_de_carga passes this to std::clamp as the upper
	// bound, which must not fall below the lower bound of 1.
	int32_t capacidad_de_carga(CosaDeCarga Cosa)
	{
		static constexpr int32_t Capacidad[6] = {1, 6, 2, 4, 6, 2};
		return Cosa <= CargaTierra ? Capacidad[Cosa] : 1;
	}
}

namespace mulvo::escena::geo
{
	namespace
	{
		// Bucket or basket positions: one in the middle, or two side by side.
		std::vector<float> posiciones_de_a_pares(int32_t N) { return N == 1 ? std::vector<float>{0.f} : std::vector<float>{-17.f, 17.f}; }

		// Each log takes five draws from the shared state, so an extra draw would reshape the
		// later logs for the same seed. J = 4 is the middle log of the second layer, at z = 7 + 4
		// = 11; odd logs lie 1 higher.
		void lena(MallaGeo& M, int32_t N, uint64_t& Estado)
		{
			const ColorLineal Corte = color_lineal(205, 170, 120);
			for (int32_t J = 0; J < N; ++J)
			{
				float U[5];
				for (float& X : U) X = siguiente_uniforme(Estado);
				// Three logs to a layer, across the arms along y.
				const float K = 8.f * float(J % 3 - 1) + (2.f * U[0] - 1.f);
				const float L = 15.f + 4.f * U[1];
				const float Rho = 3.4f + 0.8f * U[2];
				const ColorLineal Corteza = color_lineal(uint8_t(85 + int32_t(std::floor(25.f * U[3]))), 62, 40);
				const float Z = 7.f * float(J / 3) + (J % 2 == 1 ? 5.f : 4.f);
				M.Cilindro({K, -L, Z}, {K - 2.f + 4.f * U[4], L, Z}, Rho, 0.95f * Rho, Corteza, 8);
				for (float S : {1.f, -1.f}) M.MasaDeColor({K, S * (L + 0.4f), Z}, {0.9f * Rho, 0.6f, 0.9f * Rho}, Corte, 0.f, 1, 1);
			}
		}

		// The handle's two halves meet at z = 1 and the bucket hangs below. The water disc, of
		// radius 12, fits inside the rim of 13 and lies 2.5 under it.
		void agua(MallaGeo& M, int32_t N)
		{
			// A bucket hangs by its handle from a hand: one from the right hand, two one from each.
			for (float Y : N == 1 ? std::vector<float>{17.f} : posiciones_de_a_pares(N))
			{
				tubo_tenido(M, {4, Y, -40}, {4, Y, -14}, 3, radios_graduales(10.5f, 13.f, 3), 14, color_lineal(165, 170, 172));
				M.MasaDeColor({4, Y, -40}, {10.5f, 10.5f, 1}, color_lineal(140, 144, 146), 0.f, 1, 1);
				M.MasaDeColor({4, Y, -16.5f}, {12, 12, 0.8f}, color_lineal(40, 95, 140), 0.f, 2, 1);
				for (float S : {-1.f, 1.f}) M.Cilindro({4, Y + S * 12.5f, -14}, {4, Y, 1}, 0.5f, 0.5f, color_lineal(90, 90, 90), 5);
			}
		}

		// Two stones to a layer, layers 11 apart: I = 3 goes to y = 8.5, z = 17. G starts at 120,
		// so G - 8 cannot wrap round. Each stone gets its own shape seed.
		void piedras(MallaGeo& M, int32_t N, uint64_t& Estado, uint64_t Semilla)
		{
			for (int32_t I = 0; I < N; ++I)
			{
				float U[5];
				for (float& X : U) X = siguiente_uniforme(Estado);
				const uint8_t G = uint8_t(std::floor(120.f + 40.f * U[0]));
				M.MasaDeColor({4.f * U[4] - 2.f, 17.f * (float(I % 2) - 0.5f), 11.f * float(I / 2) + 6.f},
				              {8.f + 2.f * U[1], 7.f + 2.f * U[2], 5.5f + 1.5f * U[3]}, color_lineal(G, G, uint8_t(G - 8)), 0.25f, 2,
				              Semilla + 31ull * uint64_t(I));
			}
		}

		// Items sit on a circle of radius 8, 1.047 rad (about 60 degrees) apart with a random
		// shift of up to 0.2 either way, so six go once round. Each takes one draw whatever its
		// kind.
		void verduras(MallaGeo& M, int32_t N, uint64_t& Estado, uint64_t Semilla)
		{
			tubo_tenido(M, {0, 0, -8}, {0, 0, 8}, 3, radios_graduales(14.f, 18.f, 3), 16, color_lineal(170, 125, 70), 0.04f);
			M.MasaDeColor({0, 0, -8}, {14, 14, 1}, color_lineal(150, 105, 60), 0.f, 1, 1);
			for (float S : {-1.f, 1.f}) M.Cilindro({0, S * 17.f, 8}, {0, 0, 26}, 1.2f, 1.2f, color_lineal(160, 115, 65), 6);
			for (int32_t J = 0; J < N; ++J)
			{
				const float A = 0.4f * siguiente_uniforme(Estado) + 1.047f * float(J) - 0.2f;
				const float X = 8.f * std::cos(A), Y = 8.f * std::sin(A);
				switch (J % 3)
				{
				case 0: M.MasaDeColor({X, Y, 9}, {7, 7, 6}, color_lineal(110, 170, 70), 0.3f, 2, Semilla + uint64_t(J)); break;
				case 1: M.MasaDeColor({X, Y, 8}, {4.2f, 4.2f, 3.8f}, color_lineal(200, 40, 30), 0.02f, 2, 1); break;
				default: M.Cilindro({X - 6.f, Y, 7}, {X + 6.f, Y, 9}, 1.8f, 0.4f, color_lineal(230, 120, 30), 6); break;
				}
			}
		}

		// Unlike the water bucket, a single load hangs in the middle. It uses no random state; the
		// seed only varies the mound's shape.
		void tierra(MallaGeo& M, int32_t N, uint64_t Semilla)
		{
			const std::vector<float> Ys = posiciones_de_a_pares(N);
			for (size_t J = 0; J < Ys.size(); ++J)
			{
				const float Y = Ys[J];
				tubo_tenido(M, {4, Y, -36}, {4, Y, -16}, 3, radios_graduales(11.f, 15.f, 3), 14, color_lineal(28, 28, 30));
				M.MasaDeColor({4, Y, -16}, {13.5f, 13.5f, 4}, color_lineal(98, 72, 48), 0.3f, 2, Semilla + uint64_t(J));
				for (float S : {-1.f, 1.f}) M.Cilindro({4, Y + S * 14.f, -16}, {4, Y, 0}, 0.8f, 0.8f, color_lineal(28, 28, 28), 5);
			}
		}
	}

	// The quantity is forced into 1..capacity, so zero or less still draws one item, while an
	// unknown load gives an empty mesh. Tangents must wait until the geometry is complete.
	MallaGeo malla_de_carga(CosaDeCarga Cosa, int32_t Cantidad, uint64_t Semilla)
	{
		MallaGeo M;
		const int32_t N = std::clamp(Cantidad, 1, capacidad_de_carga(Cosa));
		uint64_t Estado = Semilla ^ 0xca6aull;
		switch (Cosa)
		{
		case CargaLena: lena(M, N, Estado); break;
		case CargaAgua: agua(M, N); break;
		case CargaPiedra: piedras(M, N, Estado, Semilla); break;
		case CargaComida: verduras(M, N, Estado, Semilla); break;
		case CargaTierra: tierra(M, N, Semilla); break;
		default: break;
		}
		M.CalcularTangentes();
		return M;
	}

	// Case 1 returns at once because malla_de_carga has already computed the tangents; the other
	// cases share the call at the end. Unknown codes give an empty mesh.
	MallaGeo malla_de_cosa(uint8_t Cosa, uint64_t Semilla)
	{
		MallaGeo M;
		switch (Cosa)
		{
		case 1: return malla_de_carga(CargaComida, 4, Semilla);
		case 2:
		{
			const ColorLineal Bolsa = color_lineal(25, 25, 28);
			M.MasaDeColor({0, 0, -22}, {14, 12, 18}, Bolsa, 0.15f, 2, Semilla);
			M.MasaDeColor({0, 0, -2}, {3, 3, 4}, Bolsa, 0.f, 1, 1);
			break;
		}
		case 3:
			M.Caja({-18, -22, -14}, {18, 22, 16}, color_lineal(176, 130, 80));
			// The strip dips 0.1 into the top and sticks out 0.5 at each end, so its faces do not
			// share a plane with the box's.
			M.Caja({-18.5f, -3, 15.9f}, {18.5f, 3, 16.6f}, color_lineal(200, 180, 140));
			break;
		case 4:
			// Two layers of four bricks.
			for (int32_t I = 0; I < 8; ++I)
			{
				// The offsets centre the row on x = 0: the first brick spans -11.8 to -6.2 and the
				// fourth 6.2 to 11.8, with 0.4 between neighbours.
				const float X = 6.f * float(I % 4), Z = 7.5f * float(I / 4);
				M.Caja({X - 11.8f, -12, Z - 3.5f}, {X - 6.2f, 12, Z + 3.5f}, color_lineal(200, 110, 75));
			}
			break;
		case 5: M.MasaDeColor({0, 0, 4}, {18, 26, 9}, color_lineal(205, 200, 190), 0.08f, 2, Semilla); break;
		case 6:
			// Five rods at a pitch of 2.5 and a radius of 0.8, which leaves 0.9 between them.
			for (int32_t K = -2; K <= 2; ++K) M.Cilindro({-60, 2.5f * float(K), 0}, {60, 2.5f * float(K), 0}, 0.8f, 0.8f, color_lineal(120, 80, 60), 5);
			break;
		case 7:
			for (int32_t I = 0; I < 6; ++I) M.MasaDeColor({0, 0, 2.5f * float(I)}, {16, 10, 1.6f}, color_lineal(190, 90, 60), 0.f, 1, 1);
			break;
		default: break;
		}
		M.CalcularTangentes();
		return M;
	}
}
