// The procedural person: two legs, torso, head and two arms on their pivots.
#include "Modelos/cuerpos.h"
#include "Modelos/vegetales.h"
#include "Geo/tubo_tenido.h"

namespace mulvo::escena
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector3f;

	// The row counts of these four tables are repeated as literals in the siguiente_entero calls
	// of cuerpo_de_persona, so a row added or removed here needs the matching number changed
	// there.
	const std::array<ColorDeTabla, 6> colores_de_piel = {{{233, 192, 160}, {214, 168, 130}, {190, 140, 100}, {160, 110, 75}, {120, 80, 55}, {245, 210, 185}}};
	const std::array<ColorDeTabla, 8> colores_de_camisa = {
		{{200, 40, 40}, {40, 90, 170}, {240, 240, 235}, {60, 130, 70}, {230, 190, 60}, {120, 60, 140}, {90, 90, 95}, {210, 120, 50}}};
	const std::array<ColorDeTabla, 4> colores_de_pantalon = {{{40, 50, 90}, {60, 55, 50}, {120, 100, 70}, {30, 30, 35}}};
	const std::array<ColorDeTabla, 5> colores_de_pelo = {{{30, 25, 20}, {80, 55, 35}, {150, 110, 60}, {200, 200, 200}, {110, 40, 25}}};

	ColorLineal color_de_tabla(const ColorDeTabla& C) { return geo::color_lineal(C[0], C[1], C[2]); }

	int32_t siguiente_entero(uint64_t& Estado, int32_t N)
	{
		// Guards the modulo against zero; in that case it returns 0 without taking a draw from
		// Estado.
		if (N <= 0) return 0;
		return int32_t(siguiente_sorteo(Estado) % uint64_t(N));
	}

	// The draws come in a fixed order: height, skin, shirt, trousers, hair. Inserting or
	// reordering one changes the look of the people after it for the same seed. Heights scale with
	// H: at 170, the shoulder line is 138.55, the head base 153.85 and the hip 90.1.
	DescripcionDeCuerpo cuerpo_de_persona(uint64_t Semilla)
	{
		DescripcionDeCuerpo D;
		uint64_t Estado = Semilla ^ 0x9e450ull;
		const float H = 158.f + 30.f * siguiente_uniforme(Estado);
		D.Tamano = H;
		const float A = 0.815f * H; // shoulder line
		const float B = 0.905f * H; // head base
		const float L = 0.53f * H;  // hip
		const ColorLineal Piel = color_de_tabla(colores_de_piel[size_t(siguiente_entero(Estado, 6))]);
		const ColorLineal Camisa = color_de_tabla(colores_de_camisa[size_t(siguiente_entero(Estado, 8))]);
		const ColorLineal Pantalon = color_de_tabla(colores_de_pantalon[size_t(siguiente_entero(Estado, 4))]);
		const ColorLineal Pelo = color_de_tabla(colores_de_pelo[size_t(siguiente_entero(Estado, 5))]);
		const ColorLineal Zapato = geo::color_lineal(40, 32, 28);

		for (float S : {-1.f, 1.f})
		{
			ParteDeCuerpo P;
			P.Pivote = S < 0 ? PivotePiernaIzquierda : PivotePiernaDerecha;
			P.Posicion = {0, 9.f * S, L};
			// Geometry is relative to the pivot at hip height L, so 8 - L puts the end of the leg
			// 8 above the ground. The shoe's centre lies at 4 in the same way.
			P.Geometria.Cilindro({0, 0, 0}, {0, 0, 8.f - L}, 7.5f, 5.f, Pantalon, 8);
			P.Geometria.MasaDeColor({4, 0, 4.f - L}, {12, 5.5f, 4.5f}, Zapato, 0.02f, 1, 1);
			D.Partes.push_back(std::move(P));
		}

		{
			ParteDeCuerpo P;
			P.Pivote = PivoteFijo;
			MallaGeo& M = P.Geometria;
			M.MasaDeColor({0, 0, L + 2.f}, {13, 17, 10}, Pantalon, 0.03f, 1, 1);
			// The torso has no Posicion, so its coordinates are measured from the ground.
			geo::tubo_tenido(M, {0, 0, L}, {0, 0, A}, 4, {14, 13, 15.5f, 16.5f}, 12, Camisa);
			M.MasaDeColor({0, 0, A}, {11, 19, 6}, Camisa, 0.02f, 1, 1);
			M.Cilindro({0, 0, A}, {0, 0, B - 0.05f * H}, 5.5f, 5.f, Piel, 8);
			D.Partes.push_back(std::move(P));
		}

		{
			ParteDeCuerpo P;
			P.Pivote = PivoteCabeza;
			// The same height at which the neck cylinder ends; move both together or a gap opens
			// when the head turns.
			P.Posicion = {0, 0, B - 0.05f * H};
			for (const bool bLejos : {false, true})
			{
				// Far off, a sphere of a level less holds the same corners within a pixel.
				MallaGeo& M = bLejos ? P.GeometriaLejana : P.Geometria;
				const int32_t Menos = bLejos ? 1 : 0;
				M.MasaDeColor({1, 0, 0.05f * H}, {0.0651f * H, 0.05704f * H, 0.0713f * H}, Piel, 0.02f, 2 - Menos, 1);
				// The hair takes the person's seed in both the near and far meshes, while the skin
				// masses use a constant 1.
				M.MasaDeColor({-1.5f, 0, 0.0717f * H}, {0.06696f * H, 0.06076f * H, 0.0527f * H}, Pelo, 0.12f, 2 - Menos, Semilla);
				M.MasaDeColor({0.0651f * H, 0, 0.045f * H}, {2.2f, 1.6f, 2.6f}, Piel, 0.f, 1 - Menos, 1);
			}
			P.DistanciaLejana = DistanciaDeCuerpoLejano;
			D.Partes.push_back(std::move(P));
		}

		for (float N : {-1.f, 1.f})
		{
			ParteDeCuerpo P;
			P.Pivote = N < 0 ? PivoteBrazoIzquierdo : PivoteBrazoDerecho;
			P.Posicion = {0, 20.f * N, A - 3.f};
			// The arm hangs from the shoulder pivot, with the elbow at 0.17 H below it and the end
			// of the forearm at 0.33 H. N mirrors the sideways offsets.
			const Vector3f Codo{0, 2.f * N, -0.17f * H};
			for (const bool bLejos : {false, true})
			{
				MallaGeo& M = bLejos ? P.GeometriaLejana : P.Geometria;
				geo::tubo_tenido(M, {0, 0, 0}, Codo, 3, geo::radios_graduales(5.5f, 4.6f, 3), 8, Camisa);
				geo::tubo_tenido(M, Codo, {2, 3.f * N, -0.33f * H}, 3, geo::radios_graduales(4.3f, 3.6f, 3), 8, Piel);
				// Only the hand loses detail in the far mesh; the two tubes are the same in both.
				M.MasaDeColor({2.5f, 3.f * N, -0.35f * H}, {4, 2.5f, 5}, Piel, 0.f, bLejos ? 0 : 1, 1);
			}
			P.DistanciaLejana = DistanciaDeCuerpoLejano;
			D.Partes.push_back(std::move(P));
		}

		// Runs once all geometry is in place. Legs and torso leave GeometriaLejana empty, so the
		// call also happens on empty meshes.
		for (ParteDeCuerpo& P : D.Partes)
		{
			P.Geometria.CalcularTangentes();
			P.GeometriaLejana.CalcularTangentes();
		}
		return D;
	}
}
