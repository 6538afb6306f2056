/*
 * Builds a villager's body, person or animal, as a list of parts, each with its own mesh, pivot id
 * and position. The class number picks a builder; the animal builders fill one part at a time from
 * coloured masses and tubes, then move it into the list. Vertices are measured from their part's
 * position, so a leg hangs down from its hip and a head extends from its neck. The four-legged
 * animals share one routine for their legs. The seed steers colours, size and surface noise, so
 * the order of the draws is part of the result.
 */
#include "Vida/cuerpos_de_vecinos.h"
#include "Geo/tubo_tenido.h"

#include "Geo/aritmetica.h"

#include <array>

namespace mulvo::escena
{
	namespace
	{
		using geo::ColorLineal;
		using geo::Vector3f;

		// A counter hashed by splitmix64: the whole sequence follows from the starting Q, and each
		// draw advances it by one step.
		struct Azar
		{
			uint64_t Q;
			uint64_t entero()
			{
				// The step is odd, so Q visits all 2^64 values before it repeats.
				Q += 0xd1b54a32d192ed03ull;
				return splitmix64(Q);
			}
			// The top 24 bits divided by 2^24 fit a float exactly, so the largest result is
			// 16777215/16777216 and 1 is never returned.
			float unidad() { return float(double(entero() >> 40) / 16777216.0); }
			float entre(float A, float B) { return A + (B - A) * unidad(); }
		};

		ColorLineal c(uint8_t R, uint8_t G, uint8_t B) { return geo::color_lineal(R, G, B); }

		void masa(geo::MallaGeo& M, Vector3f Centro, Vector3f Radios, const ColorLineal& Color, float Ruido, int32_t Nivel, uint64_t Semilla)
		{
			M.MasaSencilla(Centro, Radios, Color, Ruido, Nivel, Semilla);
		}

		void tubo(geo::MallaGeo& M, Vector3f Desde, Vector3f Hasta, float R0, float R1, int32_t Lados, const ColorLineal& Color)
		{
			geo::tubo_tenido(M, Desde, Hasta, 3, geo::radios_graduales(R0, R1, 3), Lados, Color);
		}

		ParteDeCuerpo parte(uint8_t Pivote, Vector3f Posicion)
		{
			ParteDeCuerpo P;
			P.Pivote = Pivote;
			P.Posicion = Posicion;
			return P;
		}

		DescripcionDeCuerpo perro(uint64_t S)
		{
			// S also feeds the body's noise unchanged; the XOR starts the colour and size draws
			// from a different state.
			Azar A{S ^ 0xa21aau};
			static const std::array<ColorDeTabla, 4> Pelos = {{{120, 80, 45}, {30, 28, 26}, {200, 170, 120}, {235, 230, 220}}};
			// The mask 3 matches the four colours in the table and must change with its size. Fur
			// is drawn before size; swapping the two would change the dog that a given seed
			// produces.
			const ColorLineal Pelo = color_de_tabla(Pelos[A.entero() & 3]);
			// One factor scales every length, so proportions hold: at 1.2 the body's centre rises
			// from 40 to 48 and Tamano from 60 to 72.
			const float F = A.entre(0.8f, 1.2f);
			DescripcionDeCuerpo D;
			ParteDeCuerpo Cuerpo = parte(PivoteFijo, {0, 0, 0});
			masa(Cuerpo.Geometria, {0, 0, 40 * F}, {30 * F, 12 * F, 13 * F}, Pelo, 0.06f, 2, S);
			D.Partes.push_back(std::move(Cuerpo));
			ParteDeCuerpo Cabeza = parte(PivoteCabeza, {26 * F, 0, 46 * F});
			masa(Cabeza.Geometria, {6 * F, 0, 6 * F}, {11 * F, 8 * F, 9 * F}, Pelo, 0.04f, 2, 1);
			masa(Cabeza.Geometria, {16 * F, 0, 3 * F}, {7 * F, 4.5f * F, 4.5f * F}, Pelo, 0.02f, 1, 1);
			masa(Cabeza.Geometria, {22 * F, 0, 4 * F}, {1.8f * F, 2.2f * F, 1.8f * F}, c(20, 20, 20), 0, 1, 1);
			// E mirrors the ears across the Y axis: at F = 1 they sit at -6 and 6.
			for (const float E : {-1.f, 1.f}) masa(Cabeza.Geometria, {2 * F, 6 * E * F, 13 * F}, {3 * F, 1.5f * F, 6 * F}, Pelo, 0, 1, 1);
			D.Partes.push_back(std::move(Cabeza));
			patas_de_cuadrupedo(D.Partes, 18 * F, 7 * F, 34 * F, 3.4f * F, Pelo, Pelo);
			ParteDeCuerpo Cola = parte(PivoteCola, {-28 * F, 0, 46 * F});
			Cola.Geometria.Cilindro({0, 0, 0}, {-12 * F, 0, 14 * F}, 2.5f * F, 1.2f * F, Pelo, 6);
			D.Partes.push_back(std::move(Cola));
			D.Tamano = 60 * F;
			return D;
		}

		DescripcionDeCuerpo gallina(uint64_t S)
		{
			Azar A{S ^ 0xa21aau};
			const ColorLineal Pluma = A.unidad() >= 0.5f ? c(240, 236, 225) : c(150, 70, 35);
			const ColorLineal Pico = c(230, 170, 40);
			DescripcionDeCuerpo D;
			ParteDeCuerpo Cuerpo = parte(PivoteFijo, {0, 0, 0});
			masa(Cuerpo.Geometria, {0, 0, 24}, {13, 10, 12}, Pluma, 0.08f, 2, S);
			// This raised rear mass belongs to the fixed part; the hen has no part with
			// PivoteCola.
			masa(Cuerpo.Geometria, {-12, 0, 31}, {6, 5, 9}, Pluma, 0.1f, 1, S + 1);
			D.Partes.push_back(std::move(Cuerpo));
			ParteDeCuerpo Cabeza = parte(PivoteCabeza, {10, 0, 32});
			masa(Cabeza.Geometria, {1, 0, 5}, {5, 4.5f, 5.5f}, Pluma, 0.02f, 1, 1);
			masa(Cabeza.Geometria, {6.5f, 0, 4}, {2.5f, 1, 1}, Pico, 0, 1, 1);
			masa(Cabeza.Geometria, {0.5f, 0, 10.5f}, {3, 1, 2.5f}, c(210, 30, 30), 0, 1, 1);
			D.Partes.push_back(std::move(Cabeza));
			for (const float E : {-1.f, 1.f})
			{
				// Negative Y is the left side, as in patas_de_cuadrupedo. The hip is at 15, the
				// shin drops 14 and the foot is 0.6 thick below its centre, so the sole ends 0.4
				// above the body's origin.
				ParteDeCuerpo Pata = parte(E < 0 ? PivotePiernaIzquierda : PivotePiernaDerecha, {0, 4 * E, 15});
				Pata.Geometria.Cilindro({0, 0, 0}, {0, 0, -14}, 1, 0.8f, Pico, 5);
				masa(Pata.Geometria, {3, 0, -14}, {4, 2.5f, 0.6f}, Pico, 0, 1, 1);
				D.Partes.push_back(std::move(Pata));
			}
			D.Tamano = 42;
			return D;
		}

		DescripcionDeCuerpo vaca(uint64_t S)
		{
			const ColorLineal Blanco = c(240, 238, 230), Negro = c(30, 28, 26);
			DescripcionDeCuerpo D;
			ParteDeCuerpo Cuerpo = parte(PivoteFijo, {0, 0, 0});
			masa(Cuerpo.Geometria, {0, 0, 112}, {85, 32, 38}, Blanco, 0.04f, 3, S);
			// Black patches over the body mass alone.
			for (uint32_t I = 0; I < Cuerpo.Geometria.NumVertices(); ++I)
			{
				const Vector3f& P = Cuerpo.Geometria.Posiciones[I];
				// Sampling at 0.03 per unit makes one noise cell about 33 units wide, which gives
				// broad patches instead of speckles. Raising the threshold leaves more white.
				if (geo::ruido_de_valor_3d(S, 0.03f * P.X, 0.03f * P.Y, 0.03f * P.Z) > 0.15f) Cuerpo.Geometria.Colores[I] = Negro;
			}
			// Added after the patch loop on purpose: that loop recolours every vertex present in
			// the mesh, and would blacken parts of this mass too.
			masa(Cuerpo.Geometria, {-25, 0, 78}, {16, 14, 10}, c(240, 180, 175), 0.03f, 1, 1);
			D.Partes.push_back(std::move(Cuerpo));
			ParteDeCuerpo Cabeza = parte(PivoteCabeza, {78, 0, 125});
			masa(Cabeza.Geometria, {18, 0, -6}, {24, 14, 16}, Blanco, 0.03f, 2, S + 3);
			masa(Cabeza.Geometria, {38, 0, -14}, {9, 11, 9}, c(230, 170, 165), 0.02f, 1, 1);
			for (const float E : {-1.f, 1.f})
			{
				tubo(Cabeza.Geometria, {10, 9 * E, 6}, {12, 20 * E, 18}, 2.6f, 1.f, 6, c(225, 215, 190));
				masa(Cabeza.Geometria, {8, 16 * E, 0}, {5, 9, 3}, Blanco, 0, 1, 1);
			}
			D.Partes.push_back(std::move(Cabeza));
			patas_de_cuadrupedo(D.Partes, 58, 20, 80, 7, Blanco, Negro);
			ParteDeCuerpo Cola = parte(PivoteCola, {-84, 0, 132});
			Cola.Geometria.Cilindro({0, 0, 0}, {-6, 0, -55}, 2.2f, 1.6f, Blanco, 6);
			masa(Cola.Geometria, {-6, 0, -60}, {4, 4, 9}, Negro, 0.2f, 1, 1);
			D.Partes.push_back(std::move(Cola));
			D.Tamano = 150;
			return D;
		}

		DescripcionDeCuerpo oveja(uint64_t S)
		{
			const ColorLineal Lana = c(235, 230, 215), Oscuro = c(40, 36, 34);
			DescripcionDeCuerpo D;
			ParteDeCuerpo Cuerpo = parte(PivoteFijo, {0, 0, 0});
			// Noise of 0.28, against 0.04 on the cow, gives the fleece its lumpy outline.
			masa(Cuerpo.Geometria, {0, 0, 64}, {45, 27, 28}, Lana, 0.28f, 3, S);
			D.Partes.push_back(std::move(Cuerpo));
			ParteDeCuerpo Cabeza = parte(PivoteCabeza, {40, 0, 74});
			masa(Cabeza.Geometria, {9, 0, 0}, {12, 7, 9}, Oscuro, 0.02f, 2, 1);
			masa(Cabeza.Geometria, {2, 0, 7}, {8, 9, 6}, Lana, 0.25f, 2, S + 5);
			for (const float E : {-1.f, 1.f}) masa(Cabeza.Geometria, {4, 9 * E, 3}, {3, 6, 2}, Oscuro, 0, 1, 1);
			D.Partes.push_back(std::move(Cabeza));
			// The sheep ends with its legs and gets no tail part, so code that moves tails can't
			// count on finding one.
			patas_de_cuadrupedo(D.Partes, 28, 13, 45, 3.6f, Oscuro, Oscuro);
			D.Tamano = 95;
			return D;
		}
	}

	// Appends four legs, front pair first and left before right. A and B are the hips' distances
	// from the centre along X and Y, H is the hip height and T sets the thickness.
	void patas_de_cuadrupedo(std::vector<ParteDeCuerpo>& Partes, float A, float B, float H, float T, const geo::ColorLineal& Pata,
	                         const geo::ColorLineal& Pezuna)
	{
		const struct { uint8_t Pivote; float X, Y; } Patas[4] = {
			{PivotePataDelanteraIzquierda, A, -B}, {PivotePataDelanteraDerecha, A, B}, {PivotePataTraseraIzquierda, -A, -B}, {PivotePataTraseraDerecha, -A, B}};
		for (const auto& P : Patas)
		{
			ParteDeCuerpo L = parte(P.Pivote, {P.X, P.Y, H});
			// The tube stops T above the ground and the hoof covers its end. For the cow, H = 80
			// and T = 7: the tube ends at height 7, the hoof is centred at 5.6 with a half-height
			// of 6.3, and so dips 0.7 below zero.
			tubo(L.Geometria, {0, 0, 0}, {0, 0, T - H}, 1.2f * T, 0.85f * T, 7, Pata);
			masa(L.Geometria, {1, 0, 0.8f * T - H}, {1.1f * T, T, 0.9f * T}, Pezuna, 0, 1, 1);
			Partes.push_back(std::move(L));
		}
	}

	DescripcionDeCuerpo cuerpo_de_vecino(uint8_t Clase, uint64_t Semilla)
	{
		switch (Clase)
		{
		case 0: return cuerpo_de_persona(Semilla);
		case 1: return perro(Semilla);
		case 2: return gallina(Semilla);
		case 3: return vaca(Semilla);
		case 4: return oveja(Semilla);
		// An unknown class yields a description to which no part was added, not an error, so
		// callers must cope with an empty list.
		default: return DescripcionDeCuerpo{};
		}
	}
}
