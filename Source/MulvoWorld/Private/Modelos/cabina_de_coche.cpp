/*
 * Builds a car's interior as seen from the driver's seat, with x forward, z up, L and W as half
 * the length and width, and H as the roof height. The body type yields a few anchors (windscreen
 * base, bonnet level, seat, eye and dashboard heights), and the fixed parts are placed relative to
 * them in one mesh, so moving one anchor moves what hangs from it. The steering wheel, needle and
 * lamp are separate meshes round their own origins. Dial and lamp positions are stored as data,
 * and the needle's angle is worked out separately.
 */
#include "Modelos/cabina_de_coche.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		using geo::ColorLineal;
		using geo::MallaGeo;
		using geo::Vector3f;

		void Caja(MallaGeo& M, float X0, float Y0, float Z0, float X1, float Y1, float Z1, const ColorLineal& C)
		{
			M.Caja({std::min(X0, X1), std::min(Y0, Y1), std::min(Z0, Z1)}, {std::max(X0, X1), std::max(Y0, Y1), std::max(Z0, Z1)}, C);
		}

		// A dial's face: a disc of radius R, 0.6 cm deep, on the driver's side of its centre.
		void Disco(MallaGeo& M, const float (&C)[3], float R, const ColorLineal& Color)
		{
			// Cilindro draws the edge and a fan of triangles round Medio draws the front. The loop
			// includes I = Lados, so the 17th rim vertex lands on the first one's position and
			// closes the disc. Primero holds the previous rim vertex.
			constexpr int32_t Lados = 16;
			const Vector3f Delante{C[0] - 0.6f, C[1], C[2]}, Detras{C[0], C[1], C[2]};
			M.Cilindro(Delante, Detras, R, R, Color, Lados);
			const uint32_t Medio = M.Vertice(Delante, {0.5f, 0.5f}, Color);
			uint32_t Primero = 0;
			for (int32_t I = 0; I <= Lados; ++I)
			{
				const double A = 2.0 * 3.14159265358979323846 * double(I) / Lados;
				const uint32_t V = M.Vertice({Delante.X, C[1] + R * float(std::cos(A)), C[2] + R * float(std::sin(A))},
				                             {0.5f + 0.5f * float(std::cos(A)), 0.5f + 0.5f * float(std::sin(A))}, Color);
				if (I > 0) M.Triangulo(Medio, Primero, V, {-1, 0, 0});
				Primero = V;
			}
		}

		struct Forma { float K, F; };
		// K places the windscreen's base along the half length, and F sets the bonnet's height as
		// a share of H. With L = 200, type 5 puts the base at x = 124 and type 9 at x = -10,
		// behind the middle.
		Forma forma_de(uint8_t Tipo)
		{
			switch (Tipo)
			{
				case 3: return {0.35f, 0.55f};
				case 4: return {0.55f, 0.55f};
				case 5: return {0.62f, 0.50f};
				case 6: return {0.42f, 0.55f};
				case 7: return {0.45f, 0.55f};
				case 8: return {0.12f, 0.62f};
				case 9: return {-0.05f, 0.50f};
				default: return {0.30f, 0.55f};
			}
		}
	}

	CabinaDelCoche cabina_de_coche(uint8_t TipoDeCuerpo, float L, float W, float H)
	{
		CabinaDelCoche Cab;
		if (TipoDeCuerpo <= 2)
		{
			Cab.Motivo = "va al aire: no tiene cabina desde la que mirar";
			return Cab;
		}
		if (L < 80.f || W < 50.f || H < 110.f)
		{
			Cab.Motivo = "es demasiado pequeno para sentarse dentro";
			return Cab;
		}
		// Reached only past both refusals, which leave the reason in Motivo and the meshes
		// unbuilt.
		Cab.Construida = true;
		const Forma Fo = forma_de(TipoDeCuerpo);
		const float E = Fo.K * L, D = Fo.F * H;
		// Each height depends on the one before. The eye stays at least 12 below the roof, and the
		// dashboard at least 20 below the eye. Type 3 with L = 220 and H = 145 gives E = 77, D =
		// 79.75, S = 40 (raised from 37.75), Zo = 116, T = 81.75.
		const float S = std::max(D - 42.f, 40.f), Zo = std::min(S + 76.f, H - 12.f), T = std::min(Zo - 20.f, D + 2.f);
		const float Y0 = -0.42f * W;
		Cab.Ojo[0] = E - 91.f, Cab.Ojo[1] = Y0, Cab.Ojo[2] = Zo;
		const float Vx = E - 37.f, Vz = Zo - 36.f;
		Cab.CentroDelVolante[0] = Vx, Cab.CentroDelVolante[1] = Y0, Cab.CentroDelVolante[2] = Vz;

		const ColorLineal Negro = geo::color_lineal(38, 38, 40), Gris = geo::color_lineal(120, 122, 128), Techo = geo::color_lineal(150, 146, 138),
		                  Tapizado = geo::color_lineal(62, 58, 54);
		MallaGeo& M = Cab.Cuerpo;
		Caja(M, E - 30.f, 8.f - W, T - 32.f, E + 4.f, W - 8.f, T, Negro);                                            // dashboard
		// Vz + 18 is Zo - 18, above T's ceiling of Zo - 20, so the minimum picks T and the hood
		// ends level with the dashboard's top.
		Caja(M, Vx + 6.f, Y0 - 16.f, std::min(Vz + 15.f, T - 3.f), Vx + 20.f, Y0 + 16.f, std::min(Vz + 18.f, T), Negro); // instrument hood
		Caja(M, E + 4.f, 4.f - W, D - 6.f, L, W - 4.f, D, Gris);                                                    // bonnet
		Caja(M, E - 185.f, 6.f - W, H - 6.f, E - 38.f, W - 6.f, H, Techo);                                          // headlining
		// The rear-view mirror hangs from the headlining's front edge, on the cab's side of the glass (the
		// windscreen's top runs along the pillars' upper ends at E - 38), on a short stem, its glass
		// towards the driver.
		Caja(M, E - 44.f, -11.f, H - 15.f, E - 41.f, 11.f, H - 8.f, Negro);                                         // rear-view mirror
		Caja(M, E - 43.f, -1.5f, H - 8.f, E - 42.f, 1.5f, H - 6.f, Negro);                                          // its stem
		Caja(M, E - 44.4f, -10.f, H - 14.f, E - 44.f, 10.f, H - 9.f, geo::color_lineal(150, 160, 172));            // its glass
		Caja(M, E - 175.f, 6.f - W, S - 34.f, E, W - 6.f, S - 30.f, Negro);                                         // floor
		for (const float Sg : {-1.f, 1.f})
		{
			M.Tronco({E, Sg * (W - 6.f), D}, {E - 38.f, Sg * (W - 9.f), H - 4.f}, 3.5f, 3.5f, 6, Gris);               // windscreen pillar
			Caja(M, E - 165.f, Sg * (W - 3.f) - 3.f, S - 30.f, E - 4.f, Sg * (W - 3.f) + 3.f, D, Tapizado);           // door panel
			Caja(M, E - 14.f, Sg * (W + 4.f) - 6.f, D + 4.f, E - 6.f, Sg * (W + 4.f) + 6.f, D + 14.f, Negro);         // wing mirror
		}
		for (const float Y : {Y0, -Y0})
		{
			Caja(M, E - 117.f, Y - 24.f, S - 10.f, E - 69.f, Y + 24.f, S, Tapizado);  // cushion
			Caja(M, E - 125.f, Y - 24.f, S, E - 115.f, Y + 24.f, S + 62.f, Tapizado); // backrest
		}
		M.Tronco({E - 22.f, Y0, T - 20.f}, {Vx, Y0, Vz}, 3.f, 3.f, 8, Negro); // steering column

		static constexpr std::string_view Nombres[3] = {"velocimetro", "tacometro", "combustible"};
		const float Dx = Vx + 12.f;
		// Per dial: y, z, radius, full scale. The small dial's centre is about 8.9 from each large
		// one's, against 8.1 for the two radii together, so the discs don't overlap.
		const float DatosDeEsfera[3][4] = {{Y0 - 8.f, Vz + 9.f, 5.5f, 200.f}, {Y0 + 8.f, Vz + 9.f, 5.5f, 7000.f}, {Y0, Vz + 5.f, 2.6f, 1.f}};
		for (size_t I = 0; I < 3; ++I)
		{
			EsferaDeInstrumento& Es = Cab.Esferas[I];
			Es.Centro[0] = Dx, Es.Centro[1] = DatosDeEsfera[I][0], Es.Centro[2] = DatosDeEsfera[I][1];
			Es.Radio = DatosDeEsfera[I][2], Es.FondoDeEscala = DatosDeEsfera[I][3], Es.Instrumento = Nombres[I];
			Disco(M, Es.Centro, Es.Radio, geo::color_lineal(18, 18, 20));
			Caja(M, Dx - 0.2f, Es.Centro[1] - 0.4f, Es.Centro[2] + 0.75f * Es.Radio, Dx, Es.Centro[1] + 0.4f, Es.Centro[2] + 0.95f * Es.Radio,
			     geo::color_lineal(230, 228, 220));
		}
		static constexpr std::string_view Testigos[5] = {"testigo_bateria", "testigo_aceite", "testigo_precalentamiento", "testigo_freno_mano",
		                                                 "testigo_reserva"};
		const ColorLineal Rojo = geo::color_lineal(230, 40, 30), Ambar = geo::color_lineal(240, 170, 20);
		for (size_t I = 0; I < 5; ++I)
		{
			TestigoDelCuadro& Te = Cab.Testigos[I];
			// The lamps run from Y0 + 6 to Y0 - 6. At Vz + 1 they stay below the lowest dial edge,
			// Vz + 2.4.
			Te.Posicion[0] = Vx + 11.7f, Te.Posicion[1] = Y0 + 6.f - 3.f * float(I), Te.Posicion[2] = Vz + 1.f;
			Te.Color = I == 2 || I == 4 ? Ambar : Rojo;
			Te.Instrumento = Testigos[I];
		}

		// The wheel in its own frame: x along the column, the rim in the y-z plane.
		const ColorLineal Aro = geo::color_lineal(40, 40, 42), Radios = geo::color_lineal(25, 25, 25);
		const auto EnElAro = [](double Grados) {
			const double A = Grados * 3.14159265358979323846 / 180.0;
			return Vector3f{0.f, 18.f * float(std::cos(A)), 18.f * float(std::sin(A))};
		};
		for (int32_t I = 0; I < 12; ++I) Cab.Volante.Cilindro(EnElAro(30.0 * I), EnElAro(30.0 * (I + 1)), 1.6f, 1.6f, Aro, 6);
		// Angle 0 is +y and 90 is +z, so the spokes go to both sides and straight down, leaving
		// the upper half open.
		for (const double Grados : {0.0, 180.0, 270.0}) Cab.Volante.Cilindro({0, 0, 0}, EnElAro(Grados), 1.2f, 1.2f, Radios, 6);
		Cab.Volante.Caja({-1.5f, -4.f, -4.f}, {1.5f, 4.f, 4.f}, Aro);
		// The needle has unit length: it pivots at the origin and its tip is at z = 1.
		Cab.Aguja.Caja({-0.3f, -0.08f, -0.1f}, {0.f, 0.08f, 1.f}, geo::color_lineal(235, 60, 30));
		Cab.Piloto.Caja({-0.2f, -0.9f, -0.6f}, {0.f, 0.9f, 0.6f}, geo::Blanco);
		return Cab;
	}

	// Degrees from mid scale, held at 135 beyond full scale. On the 200 dial, 50 gives -67.5 and
	// 100 gives 0. The negated tests also send NaN to the zero mark and rule out dividing by zero.
	double angulo_de_aguja(double Valor, double FondoDeEscala)
	{
		if (!(Valor > 0.0) || !(FondoDeEscala > 0.0)) return -135.0;
		return -135.0 + 270.0 * std::min(Valor / FondoDeEscala, 1.0);
	}
}
