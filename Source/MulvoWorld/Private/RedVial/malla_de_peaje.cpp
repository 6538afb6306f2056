/*
 * Builds the meshes of two kinds of toll: the plaza across both carriageways and the single-booth
 * exit toll. Both empty the output, set up a Marco at the toll's position and height, and place
 * their parts in its local coordinates. isla_de_cabina is shared, and the Isla values give it the
 * proportions of each kind. The year only decides whether the blue panel is added, from 1995 on.
 */
#include "RedVial/malla_de_peaje.h"

#include "RedVial/cajas_y_celosias.h"
#include "RedVial/colores_de_obra.h"

namespace mulvo::escena
{
	namespace
	{
		using namespace colores_de_obra;
		constexpr ColorLineal Rojo{0.55f, 0.02f, 0.02f, 1};
		constexpr ColorLineal Verde{0.02f, 0.45f, 0.08f, 1};
		constexpr ColorLineal RojoDeBanda{0.5f, 0.03f, 0.04f, 1};

		// The toll's frame: along the axis direction d, across its left normal n, heights
		// above the entry's height.
		struct Marco
		{
			MallasDePeaje& M;
			double X, Y, DX, DY, Z;

			// A runs along the direction and C to its left. (DX, DY) has to be a unit vector, or
			// the offsets would stretch while the box sizes stay as given.
			void Caja(int Malla, double A, double C, double L, double W, double Z0, double Z1, const ColorLineal& Color) const
			{
				caja_orientada(M.Mallas[Malla], X + A * DX - C * DY, Y + A * DY + C * DX, DX, DY, L, W, Z + Z0, Z + Z1, Color);
			}
			void Columna(int Malla, double A, double C, double R, double Z0, double Z1, const ColorLineal& Color = Blanco) const
			{
				M.Mallas[Malla].Columna(X + A * DX - C * DY, Y + A * DY + C * DX, R, Z + Z0, Z + Z1, Color);
			}
		};

		struct Isla
		{
			double L; // half length of the slab
			int K; // nose steps at each end
			double S; // narrowing of each step
			double B; // bollard distance from the centre
			bool Postes; // booth corner posts (the plaza's)
		};

		// A booth island at (along A, across C) and its striped pole at (PA, PC).
		void isla_de_cabina(const Marco& F, const Isla& I, double A, double C, double PA, double PC)
		{
			F.Caja(0, A, C, I.L, 1000, 0, 250, Blanco);
			for (int M = -1; M <= 1; M += 2)
			{
				for (int K = 0; K < I.K; ++K)
					F.Caja(3, A + M * (I.L + 100 + 200 * K), C, 100, 1000 - I.S * K, 0, 250, K % 2 == 0 ? Amarillo : Negro);
			}
			for (int M = -1; M <= 1; M += 2) F.Columna(3, A + M * I.B, C, 300, 0, 900, Amarillo);
			F.Caja(0, A, C, 1250, 800, 250, 450, Blanco);
			F.Caja(2, A, C, 1200, 750, 450, 1350, Blanco);
			// Each booth layer starts at the height where the last one ended. The glass is 10
			// narrower per side than the wall below it.
			F.Caja(3, A, C, 1190, 740, 1350, 2350, Vidrio);
			F.Caja(2, A, C, 1350, 900, 2350, 2550, Blanco);
			if (I.Postes)
				for (int Ta = -1; Ta <= 1; Ta += 2)
					for (int Tb = -1; Tb <= 1; Tb += 2) F.Caja(1, A + Ta * 1180, C + Tb * 730, 40, 40, 450, 2350, Blanco);
			F.Caja(1, PA, PC, 200, 200, 250, 1250, Blanco);
			for (int J = 0; J < 8; ++J) F.Caja(3, PA, PC, 40, 40, 1250 + 300 * J, 1550 + 300 * J, J % 2 == 0 ? Rojo : Blanco);
		}

		void vaciar(MallasDePeaje& M)
		{
			for (geo::MallaGeo& Malla : M.Mallas) Malla = geo::MallaGeo{};
		}
	}

	MallasDePeaje& malla_de_peaje(MallasDePeaje& Salida, const PeajeEnCelda& P, double Altura, int32_t Anio)
	{
		vaciar(Salida);
		const Marco F{Salida, P.X, P.Y, P.DirX, P.DirY, Altura};
		const double O = P.CentroDelCarrilExterior;
		const Isla I{13000, 10, 80, 15300, true};
		for (int E = -1; E <= 1; E += 2)
		{
			for (int K = -1; K <= 3; ++K)
			{
				// Lanes are 5200 apart and islands stand midway between them. With O = 10000 the
				// lane centres run from 4800 to 30800 and the five islands from 7400 to 28200,
				// mirrored by E.
				const double C = (K * 5200 + O + 2600) * E;
				isla_de_cabina(F, I, 0, C, -12500.0 * E, C - 700.0 * E);
			}
			// O + 7800 is the middle of the six lanes, so the roof reaches 1600 past the outermost
			// lane centres.
			const double G = (O + 7800) * E;
			F.Caja(2, 0, G, 10000, 14600, 6700, 7100, Blanco);
			for (int M = -1; M <= 1; M += 2)
			{
				F.Caja(1, 10000.0 * M, G, 80, 14600, 6500, 7300, Blanco);
				F.Caja(3, 10090.0 * M, G, 10, 14600, 6750, 7050, RojoDeBanda);
			}
			for (int K = -1; K <= 3; ++K)
				for (double A : {-7000.0, 7000.0}) F.Columna(1, A, (K * 5200 + O + 2600) * E, 220, 250, 6700);
			for (int K = -1; K <= 4; ++K)
				for (double A : {-6000.0, 0.0, 6000.0}) F.Caja(4, A, (K * 5200 + O) * E, 600, 200, 6650, 6700, Blanco);
			for (int K = 0; K <= 5; ++K)
			{
				const double D = ((K - 1) * 5200 + O) * E;
				F.Caja(3, 10200.0 * E, D, 120, 400, 6000, 6500, Negro);
				// The lamp sticks out 15 from the black housing, whose face is at 10320. K = 5 is
				// the outermost lane, the one shown red.
				F.Caja(3, 10325.0 * E, D, 10, 250, 6100, 6400, K == 5 ? Rojo : Verde);
				if (K == 0 && Anio >= 1995) F.Caja(3, 10300.0 * E, D, 30, 1200, 7150, 7750, Azul);
			}
		}
		return Salida;
	}

	MallasDePeaje& malla_de_peaje_de_salida(MallasDePeaje& Salida, const PeajeDeSalidaEnCelda& P, double Altura, int32_t Anio)
	{
		vaciar(Salida);
		const Marco F{Salida, P.X, P.Y, P.DirX, P.DirY, Altura};
		const double C = P.SemiAncho;
		isla_de_cabina(F, Isla{8000, 6, 120, 9700, false}, 0, C + 1200, 6000, C + 500);
		// The roof is off centre because the island is on one side only: it spans -(C + 500) to C
		// + 2200, covering both rows of columns.
		F.Caja(2, 0, 850, 6000, C + 1350, 5200, 5600, Blanco);
		for (double A : {-4500.0, 4500.0})
		{
			F.Columna(1, A, C + 1200, 200, 250, 5200);
			F.Columna(1, A, -(C + 200), 200, 0, 5200);
		}
		F.Caja(3, -6200, 0, 120, 400, 4500, 5000, Negro);
		F.Caja(3, -6325, 0, 10, 250, 4600, 4900, Verde);
		if (Anio >= 1995) F.Caja(3, -6300, 0, 30, 1200, 5650, 6250, Azul);
		for (double A : {-3000.0, 0.0, 3000.0}) F.Caja(4, A, 0, 600, 200, 5150, 5200, Blanco);
		return Salida;
	}
}
