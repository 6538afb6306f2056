/*
 * Plans a car park inside a rectangle and then builds its meshes. The plan places the bays, draws
 * which are taken on a given day and decides between a barrier, a blue zone or neither; the mesh
 * step reads that plan and samples the ground beneath each piece. Flat paint and standing objects
 * go to separate meshes, both made from one flat quad helper and one box helper.
 */
#include "Municipios/aparcamientos.h"

#include "Calendario/reloj.h"
#include "Geo/malla_geo.h"
#include "Geo/azar.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		constexpr geo::ColorLineal Pintura{0.92f, 0.92f, 0.9f, 1}, Azul{0, 0.1f, 0.26f, 1}, Verde{0, 0.16f, 0.05f, 1}, Gris{0.4f, 0.4f, 0.42f, 1},
			GrisClaro{0.88f, 0.9f, 0.88f, 1}, Pantalla{0.05f, 0.08f, 0.06f, 1}, Rojo{0.55f, 0.02f, 0.02f, 1}, Ambar{0.75f, 0.55f, 0, 1},
			Hormigon{0.7f, 0.69f, 0.66f, 1};

		// A flat mark from (x0, y0) to (x1, y1) at height z.
		void marca(geo::MallaGeo& M, float X0, float Y0, float X1, float Y1, float Z, const geo::ColorLineal& C)
		{
			// The index is read before the vertices are added, so the quad can be appended to a
			// mesh that already holds others.
			const uint32_t V = M.NumVertices();
			M.Vertice({X0, Y0, Z}, {0, 0}, C);
			M.Vertice({X1, Y0, Z}, {1, 0}, C);
			M.Vertice({X1, Y1, Z}, {1, 1}, C);
			M.Vertice({X0, Y1, Z}, {0, 1}, C);
			M.Triangulo(V, V + 1, V + 2, {0, 0, 1});
			M.Triangulo(V, V + 2, V + 3, {0, 0, 1});
		}

		// Without a sampler the ground is taken as flat at height 0.
		float suelo(const MuestreoDelSuelo& S, float X, float Y) { return S ? S(X, Y) : 0.f; }
	}

	// A row is 1600 deep: two lines of 500-long bays with a 600 aisle between them. A plot of 4000
	// by 3500 leaves a depth of 3300, hence 2 rows, and 3200 / 250 gives 12 bays a side, 48 in
	// all.
	DistribucionDeAparcamiento distribuir_aparcamiento(float X0, float X1, float Y0, float Y1, uint64_t Semilla, int32_t Anio,
	                                                   int64_t Poblacion, int32_t Dia)
	{
		DistribucionDeAparcamiento D;
		D.X0 = X0, D.X1 = X1, D.Y0 = Y0, D.Y1 = Y1;
		D.MaquinaX = X0 + 150, D.MaquinaY = (Y0 + Y1) / 2;
		const float Fondo = Y1 - Y0 - 200;
		const int32_t Filas = int32_t(Fondo * 0.000625f);
		const int32_t PorLado = int32_t((X1 - X0 - 800) * 0.004f);
		// A plot too small for one bay returns with no bays, but with its bounds and machine
		// position already set.
		if (Filas <= 0 || PorLado <= 0) return D;

		// The threshold is a percentage from 65 to 84, drawn once for the whole car park and day;
		// on weekday 6 it drops to 35 to 54.
		int64_t Umbral = 65 + int64_t(mezcla64(Semilla ^ como_u64(Dia)) % 20);
		if (dia_de_la_semana(Dia) == 6) Umbral -= 30;
		int32_t Carga = 0;
		if (Anio >= 2023) Carga = 8;
		else if (Anio >= 2018) Carga = 4;
		else if (Anio >= 2012) Carga = 2;
		Carga = std::min(Carga, PorLado);

		uint64_t M = 0;
		for (int32_t R = 0; R < Filas; ++R)
			for (int32_t S = 0; S < 2; ++S)
				for (int32_t K = 0; K < PorLado; ++K, ++M)
				{
					PlazaDeAparcamiento P;
					P.X = X0 + 700 + 125 + 250.f * float(K);
					// The depth left over is halved so that the rows sit centred; in the 3500
					// example 100 is left and the first bay centre lies at 100 + 50 + 250 = 400.
					P.Y = Y0 + 100 + (Fondo - float(Filas) * 1600.f) / 2 + 1600.f * float(R) + (S == 0 ? 250.f : 1350.f);
					P.Rumbo = S == 0 ? 90.f : -90.f;
					// Class 1 takes the first two places on one side of the first row and class 2
					// the start of the other side, so they never compete for a bay.
					if (R == 0 && S == 0 && K < 2 && Anio >= 1995) P.Clase = 1;
					else if (R == 0 && S == 1 && K < Carga) P.Clase = 2;
					// M numbers the bays across all rows, so each gets its own draw, repeatable
					// for the same day and seed. Changing the loop order would reshuffle the cars.
					const uint64_t H = mezcla64((como_u64(Dia) << 20) ^ (M * 40503u) ^ Semilla);
					P.Ocupada = H % 100 < (P.Clase != 0 ? 15u : uint64_t(std::max<int64_t>(Umbral, 0))) ? 1 : 0;
					P.Variante = uint8_t((H >> 16) & 7u);
					D.Plazas.push_back(P);
				}

		// A barrier needs 50000 inhabitants, the year 1985 or later and an even draw from the
		// seed. The rest may be a blue zone, from 20000 inhabitants and 1990 on, so the two never
		// occur together. The day plays no part, so the choice is stable.
		if (Poblacion < 50000 || Anio < 1985 || (mezcla64(Semilla ^ 0xba22e2a5ull) & 1u))
		{
			D.ZonaAzul = Poblacion >= 20000 && Anio >= 1990;
			D.Barrera = false;
		}
		else
		{
			D.Barrera = true;
			D.ZonaAzul = false;
		}
		return D;
	}

	// SX and SY are half sizes: 117 gives a rectangle 234 wide.
	void rectangulo_plano(geo::MallaGeo& Malla, float CX, float CY, float SX, float SY, float Z, const geo::ColorLineal& Color)
	{
		marca(Malla, CX - SX, CY - SY, CX + SX, CY + SY, Z, Color);
	}

	void caja_sin_fondo(geo::MallaGeo& Malla, float X0, float Y0, float Z0, float X1, float Y1, float Z1, const geo::ColorLineal& Color)
	{
		const geo::Vector3f Caras[5][4] = {
			{{X0, Y0, Z1}, {X1, Y0, Z1}, {X1, Y1, Z1}, {X0, Y1, Z1}},
			{{X0, Y0, Z0}, {X1, Y0, Z0}, {X1, Y0, Z1}, {X0, Y0, Z1}},
			{{X1, Y0, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}, {X1, Y0, Z1}},
			{{X1, Y1, Z0}, {X0, Y1, Z0}, {X0, Y1, Z1}, {X1, Y1, Z1}},
			{{X0, Y1, Z0}, {X0, Y0, Z0}, {X0, Y0, Z1}, {X0, Y1, Z1}},
		};
		// The signs turn the outward directions round when a corner pair is given in reverse, so
		// the faces still point out.
		const float SX = X1 >= X0 ? 1.f : -1.f, SY = Y1 >= Y0 ? 1.f : -1.f, SZ = Z1 >= Z0 ? 1.f : -1.f;
		const geo::Vector3f Fuera[5] = {{0, 0, SZ}, {0, -SY, 0}, {SX, 0, 0}, {0, SY, 0}, {-SX, 0, 0}};
		const geo::Vector2f UV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
		for (int32_t F = 0; F < 5; ++F)
		{
			// Each face has four vertices of its own, so texture coordinates are not shared across
			// edges; a box adds 20 vertices and 10 triangles.
			const uint32_t V = Malla.NumVertices();
			for (int32_t K = 0; K < 4; ++K) Malla.Vertice(Caras[F][K], UV[K], Color);
			Malla.Triangulo(V, V + 1, V + 2, Fuera[F]);
			Malla.Triangulo(V, V + 2, V + 3, Fuera[F]);
		}
	}

	// The first mesh holds the paint and the second the standing objects.
	std::pair<geo::MallaGeo, geo::MallaGeo> malla_de_aparcamiento(const DistribucionDeAparcamiento& D, const MuestreoDelSuelo& Suelo)
	{
		std::pair<geo::MallaGeo, geo::MallaGeo> R;
		geo::MallaGeo& Marcas = R.first;
		geo::MallaGeo& Fijos = R.second;
		const geo::ColorLineal& Color = D.ZonaAzul ? Azul : Pintura;
		for (const PlazaDeAparcamiento& P : D.Plazas)
		{
			// One height, 14 above the ground at the bay's centre, serves the whole bay. The fills
			// and symbols below add 0.3 and 0.6 so that the layers do not share a plane.
			const float Z = suelo(Suelo, P.X, P.Y) + 14;
			for (const float E : {-1.f, 1.f})
				marca(Marcas, P.X + 125 * E - 5, P.Y - 250, P.X + 125 * E + 5, P.Y + 250, Z, Color);
			// The cross line goes at the end away from the aisle: a bay centred at Y = 400 with
			// heading 90 gets it at 150, and its aisle side stays open.
			const float Fondo = P.Rumbo < 0 ? P.Y + 250 : P.Y - 250;
			marca(Marcas, P.X - 125, Fondo - 5, P.X + 125, Fondo + 5, Z, Color);
			if (P.Clase == 1)
			{
				rectangulo_plano(Marcas, P.X, P.Y, 117, 242, Z + 0.3f, Azul);
				for (int32_t B = -2; B <= 2; ++B)
					marca(Marcas, P.X + 15, P.Y + 80.f * float(B) - 6, P.X + 115, P.Y + 80.f * float(B) + 6, Z + 0.6f, geo::Blanco);
				marca(Marcas, P.X - 60, P.Y - 35, P.X + 10, P.Y + 35, Z + 0.6f, geo::Blanco);
			}
			else if (P.Clase == 2)
			{
				rectangulo_plano(Marcas, P.X, P.Y, 117, 242, Z + 0.3f, Verde);
				const float Lejos = P.Rumbo < 0 ? 1.f : -1.f;
				// The post stands 40 beyond the closed end, outside the bay.
				const float YB = Fondo + 40 * Lejos, ZB = suelo(Suelo, P.X, Fondo);
				caja_sin_fondo(Fijos, P.X - 20, YB - 15, ZB, P.X + 20, YB + 15, ZB + 150, GrisClaro);
				caja_sin_fondo(Fijos, P.X - 16, YB - 16, ZB + 95, P.X + 16, YB + 16, ZB + 130, Verde);
			}
		}
		if (D.ZonaAzul)
		{
			const float MX = D.MaquinaX, MY = D.MaquinaY - 400, E = suelo(Suelo, MX, MY);
			caja_sin_fondo(Fijos, MX - 6, MY - 6, E, MX + 6, MY + 6, E + 100, Gris);
			caja_sin_fondo(Fijos, MX - 20, MY - 14, E + 100, MX + 20, MY + 14, E + 165, Azul);
			caja_sin_fondo(Fijos, MX - 12, MY - 15, E + 140, MX + 12, MY - 14, E + 158, Pantalla);
		}
		if (D.Barrera)
		{
			const float C = D.MaquinaX, Dm = D.MaquinaY;
			for (const float E : {-1.f, 1.f})
			{
				const float Y = Dm + 380 * E, G = suelo(Suelo, C, Y);
				caja_sin_fondo(Fijos, C - 25, Y - 20, G, C + 25, Y + 20, G + 115, Gris);
				caja_sin_fondo(Fijos, C - 26, Y - 21 * E - 1, G + 70, C - 4, Y - 21 * E + 1, G + 105, Ambar);
				for (int32_t K = 0; K < 8; ++K)
				{
					// Eight pieces of 42 run from the post towards the centre. With E = 1 they go
					// from Dm + 355 to Dm + 19, so the two arms leave a gap of 38.
					const float A = Y - 25 * E - 42.f * float(K) * E, B = A - 42 * E;
					caja_sin_fondo(Fijos, C - 4, std::min(A, B), G + 96, C + 4, std::max(A, B), G + 104, K % 2 == 0 ? Rojo : geo::Blanco);
				}
			}
			const float GC = suelo(Suelo, C, Dm);
			caja_sin_fondo(Fijos, C - 120, Dm - 30, GC, C + 120, Dm + 30, GC + 15, Hormigon);
			const float E = Dm - 560, GD = suelo(Suelo, C + 80, E);
			caja_sin_fondo(Fijos, C + 50, E - 30, GD, C + 110, E + 30, GD + 170, Azul);
			caja_sin_fondo(Fijos, C + 48, E - 18, GD + 110, C + 50, E + 18, GD + 140, Pantalla);
			const float G = suelo(Suelo, C - 60, E);
			caja_sin_fondo(Fijos, C - 64, E - 4, G, C - 56, E + 4, G + 260, Gris);
			caja_sin_fondo(Fijos, C - 66, E - 35, G + 230, C - 62, E + 35, G + 300, Azul);
			// This strip and the next three draw a P standing 1 proud of the board: the stem, then
			// the top, side and bottom of the bowl.
			caja_sin_fondo(Fijos, C - 67, E - 18, G + 240, C - 66, E - 8, G + 290, geo::Blanco);
			caja_sin_fondo(Fijos, C - 67, E - 8, G + 280, C - 66, E + 16, G + 290, geo::Blanco);
			caja_sin_fondo(Fijos, C - 67, E + 8, G + 262, C - 66, E + 16, G + 290, geo::Blanco);
			caja_sin_fondo(Fijos, C - 67, E - 8, G + 262, C - 66, E + 16, G + 270, geo::Blanco);
		}
		return R;
	}
}
