// What grows on a plot's surface: field crops in rows or as a canopy with
// tramlines and skirts, and the trees and vines of orchards by season.
#include "Campo/cultivos.h"
#include "Campo/superficie_de_finca.h"
#include "Geo/tubo_tenido.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	// Gives a crop's full height, its young, ripe and flower colours and its row spacing. A key
	// missing from the table gets the Otro row, so an unknown crop still draws.
	PorteDeCultivo porte_de_cultivo(std::string_view Clave)
	{
		struct Fila
		{
			std::string_view Clave;
			float Altura;
			std::uint8_t Joven[3], Maduro[3], Flor[3];
			std::uint8_t ConFlor;
			// Zero means no rows: plantas_de_finca then draws the crop as a closed canopy.
			float Surco;
		};
		static constexpr Fila Tabla[] = {
		    {"maiz", 260, {70, 128, 48}, {190, 165, 105}, {220, 200, 120}, 1, 75},
		    {"girasol", 180, {72, 120, 50}, {88, 70, 42}, {240, 196, 30}, 1, 70},
		    {"colza", 140, {80, 130, 60}, {150, 125, 80}, {235, 215, 40}, 1, 0},
		    {"algodon", 120, {70, 120, 55}, {238, 236, 228}, {240, 225, 170}, 1, 95},
		    {"remolacha", 50, {60, 125, 50}, {85, 120, 55}, {58, 84, 38}, 0, 50},
		    {"patata", 55, {70, 120, 55}, {150, 140, 80}, {220, 210, 230}, 1, 75},
		    {"tomate", 60, {62, 118, 48}, {190, 50, 38}, {230, 210, 60}, 1, 150},
		    {"arroz", 90, {110, 160, 60}, {214, 182, 96}, {58, 84, 38}, 0, 0},
		    {"alfalfa", 60, {56, 88, 44}, {66, 90, 46}, {150, 110, 190}, 1, 0},
		    {"pradera", 40, {64, 86, 44}, {130, 128, 80}, {235, 235, 220}, 1, 0},
		    {"garbanzo", 45, {90, 135, 70}, {180, 160, 110}, {235, 235, 240}, 1, 0},
		    {"lenteja", 35, {90, 135, 70}, {180, 160, 110}, {235, 235, 240}, 1, 0},
		    {"centeno", 140, {62, 86, 46}, {214, 182, 96}, {58, 84, 38}, 0, 0},
		    {"avena", 100, {64, 88, 44}, {178, 164, 108}, {58, 84, 38}, 0, 0},
		    {"cebada", 75, {66, 90, 40}, {196, 172, 108}, {58, 84, 38}, 0, 0},
		};
		static constexpr Fila Otro = {"", 85, {58, 84, 38}, {214, 182, 96}, {58, 84, 38}, 0, 0}; // the wheats among them
		const Fila* F = &Otro;
		for (const Fila& T : Tabla)
			if (T.Clave == Clave) F = &T;
		const auto c = [](const std::uint8_t (&B)[3]) { return geo::color_lineal(B[0], B[1], B[2]); };
		return {F->Altura, c(F->Joven), c(F->Maduro), c(F->Flor), F->ConFlor, F->Surco};
	}

	PorteDeArbol porte_de_arbol(std::string_view Clave, std::int32_t D)
	{
		using geo::color_lineal;
		// Outside days 105 to 319 the crown radius is 0, which makes arboles_de_finca leave the
		// crown out and draw a bare trunk.
		if (Clave == "vid")
			return {250, 110, D >= 105 && D <= 319 ? 70.f : 0.f, D < 275 ? color_lineal(70, 100, 46) : color_lineal(150, 104, 52), color_lineal(88, 66, 48)};
		if (Clave == "almendro")
		{
			const geo::ColorLineal Copa = D >= 31 && D <= 61 ? color_lineal(242, 210, 220) // in blossom
			                              : D >= 62 && D <= 319 ? color_lineal(76, 104, 50)
			                                                   : color_lineal(110, 96, 80);
			return {700, 420, 200, Copa, color_lineal(96, 80, 64)};
		}
		return {1000, 450, 230, color_lineal(92, 106, 76), color_lineal(96, 80, 64)}; // the olive tree
	}

	// Day 0 serves as well as another, because the height does not change with the season.
	float distancia_de_arboles_lejanos(std::string_view Clave) { return 50.f * porte_de_arbol(Clave, 0).Altura; }
}

namespace mulvo::escena::geo
{
	void plantas_de_finca(MallaGeo& M, const RejillaDeFinca& R, bool Cerca, float X0, float Y0, float X1, float Y1, const Cultivo& C,
	                      const FichaDeCultivo& Ficha, float S)
	{
		const PorteDeCultivo P = porte_de_cultivo(Ficha.Clave);
		const double Fl = Ficha.GradosFloracion, Ma = Ficha.GradosMadurez, G = C.Grados;
		// F is growth up to flowering and Q is ripening after it. With Fl = 800, Ma = 1600 and G =
		// 1200, F is 1 and Q is 0.5. The guards avoid dividing by zero when Fl is 0 or Ma does not
		// exceed Fl; in the second case Q jumps from 0 to 1 at Ma.
		const float F = C.Etapa == EtapaSinCultivo || C.Etapa == EtapaSembrado ? 0.f : float(std::clamp(Fl > 0 ? G / Fl : 1.0, 0.0, 1.0));
		const float Q = float(std::clamp(Ma > Fl ? (G - Fl) / (Ma - Fl) : (G >= Ma ? 1.0 : 0.0), 0.0, 1.0));
		const auto mezcla = [](const ColorLineal& A, const ColorLineal& B, float T) {
			return ColorLineal{A.R + (B.R - A.R) * T, A.G + (B.G - A.G) * T, A.B + (B.B - A.B) * T, 1.f};
		};
		ColorLineal Color = mezcla(P.Joven, P.Maduro, Q);
		if (C.Etapa == EtapaEnFlor && P.ConFlor) Color = mezcla(Color, P.Flor, 0.6f);
		const float H = std::max(F, 0.06f) * P.Altura; // a sown field shows at least 6 % of the crop

		if (P.Surco > 0 && Cerca)
		{
			// Every other row, 2 s apart; the soil shows between them.
			const float Ancho = std::min(30.f * F + 0.35f * P.Surco, 1.6f * P.Surco);
			const float Paso = paso_de_filas(250.f, X0, X1, std::int64_t((Y1 - Y0) / (2.f * P.Surco)) + 1);
			// Rows are numbered from the plot's origin and not from Y0, so adjoining patches
			// continue the same pattern. With Surco = 75 they lie at 37.5, 187.5 and 337.5; for Y0
			// = 200 the first K gives 187.5, which the test below skips.
			for (std::int32_t K = std::max(0, std::int32_t(std::floor((Y0 / P.Surco - 0.5f) / 2.f))); (2.f * float(K) + 0.5f) * P.Surco < Y1; ++K)
			{
				const float Y = (2.f * float(K) + 0.5f) * P.Surco;
				if (Y >= Y0) caballon(M, R, Y, X0, X1, Ancho, H, Color, Paso);
			}
			return;
		}
		const auto dosel = [&](float A0, float A1) { suelo_de_finca(M, R, X0, A0, X1, A1, H, Color, S); };
		// Row crops seen from afar fail this test and fall to the single canopy at the end, as do
		// the crops of group 4.
		if (P.Surco == 0 && Cerca && Ficha.Grupo != 4)
		{
			// Strips across the width with the tramlines' two wheel tracks every 18 m.
			float W = Y0;
			// W is where the last track ended. From Y0 = 0 the strips are 0 to 802.5, 847.5 to
			// 952.5 and 997.5 to 2602.5, leaving 45 bare at each track. Starting one K early is
			// harmless, because tracks behind W draw nothing and the max keeps W from moving back.
			for (std::int32_t K = std::max(0, std::int32_t(std::floor(Y0 / 1800.f)) - 1); W < Y1; ++K)
				for (const float D : {825.f + 1800.f * float(K), 975.f + 1800.f * float(K)})
				{
					if (W < std::min(D - 22.5f, Y1)) dosel(W, std::min(D - 22.5f, Y1));
					W = std::max(D + 22.5f, W);
					if (W >= Y1) break;
				}
		}
		else dosel(Y0, Y1);
		if (!Cerca) return;
		// The skirt is darker at the foot. It closes the open sides of the raised canopy, walking
		// round the rectangle with the outward direction given for each side.
		const ColorLineal Abajo{0.6f * Color.R, 0.6f * Color.G, 0.6f * Color.B, Color.A};
		borde_de_cultivo(M, R, {X0, Y0}, {X1, Y0}, H, Abajo, Color, {0, -1, 0});
		borde_de_cultivo(M, R, {X1, Y0}, {X1, Y1}, H, Abajo, Color, {1, 0, 0});
		borde_de_cultivo(M, R, {X1, Y1}, {X0, Y1}, H, Abajo, Color, {0, 1, 0});
		borde_de_cultivo(M, R, {X0, Y1}, {X0, Y0}, H, Abajo, Color, {-1, 0, 0});
	}

	void borde_de_cultivo(MallaGeo& M, const RejillaDeFinca& R, Vector2f A, Vector2f B, float H, const ColorLineal& Abajo, const ColorLineal& Arriba,
	                      const Vector3f& Fuera)
	{
		const float Largo = std::hypot(B.X - A.X, B.Y - A.Y);
		// Pieces are about 250 long, so that the skirt follows the ground: 1100 gives 4 pieces of
		// 275, and a short side still gets one.
		const std::int32_t N = std::max(1, std::int32_t(Largo * 0.004f));
		const auto punto = [&](std::int32_t K) {
			const float T = float(K) / float(N);
			return Vector2f{A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T};
		};
		for (std::int32_t K = 0; K < N; ++K)
		{
			const Vector2f P = punto(K), Q = punto(K + 1);
			// The midpoint decides for the whole piece, so the skirt breaks where the edge leaves
			// the field.
			if (!R.EnElCampo(0.5f * (P.X + Q.X), 0.5f * (P.Y + Q.Y))) continue;
			const float Zp = R.AlturaEn(P.X, P.Y), Zq = R.AlturaEn(Q.X, Q.Y);
			const float U0 = float(K) / float(N), U1 = float(K + 1) / float(N);
			// Just the first index is kept; the triangles count on the next three vertices being
			// added straight after it, in this order.
			const std::uint32_t V = M.Vertice({P.X, P.Y, Zp}, {U0, 0.f}, Abajo);
			M.Vertice({Q.X, Q.Y, Zq}, {U1, 0.f}, Abajo);
			M.Vertice({Q.X, Q.Y, Zq + H}, {U1, 1.f}, Arriba);
			M.Vertice({P.X, P.Y, Zp + H}, {U0, 1.f}, Arriba);
			M.Triangulo(V, V + 1, V + 2, Fuera);
			M.Triangulo(V, V + 2, V + 3, Fuera);
		}
	}

	void arboles_de_finca(MallaGeo& M, const RejillaDeFinca& R, bool Cerca, GeneradorDeSuperficie& G, float X0, float Y0, float X1, float Y1,
	                      const CultivoDeFinca& E, const FichaDeCultivo& Ficha, std::int32_t Dia, MallaGeo* Lejana)
	{
		// The second remainder brings negative days into 0 to 364: day -10 becomes 355.
		const std::int32_t DiaDelAno = ((Dia % 365) + 365) % 365;
		const PorteDeArbol T = porte_de_arbol(Ficha.Clave, DiaDelAno);
		const float Mc = T.Marco;
		const bool Racimos = Ficha.Clave == "vid" && E.Cultivo.Etapa == EtapaMadurando && Cerca;
		const bool Redes = Ficha.Clave == "olivo" && E.LaborDeHoy == LaborCosechar;
		const std::int32_t Maximo = Cerca ? 4000 : 300;
		const bool Grueso = Mc > 500.f;
		std::int32_t Visitados = 0;
		// The lattice starts at the plot's origin, so a plant keeps its place whichever patch
		// draws it. Points before X0 or Y0 also use up Maximo, which bounds the work and not the
		// number of plants.
		for (std::int32_t I = 0; (float(I) + 0.5f) * Mc < X1 && Visitados < Maximo; ++I)
			for (std::int32_t J = 0; (float(J) + 0.5f) * Mc < Y1 && Visitados < Maximo; ++J)
			{
				++Visitados; // every lattice point met counts, kept or not
				const float X = (float(I) + 0.5f) * Mc, Y = (float(J) + 0.5f) * Mc;
				if (X < X0 || Y < Y0 || !R.EnElCampo(X, Y)) continue;
				const float Z = R.AlturaEn(X, Y);
				// One draw is taken for each plant kept, after the skip test. Changing the loop
				// order, the test or the number of draws gives the plants other heights. Both
				// meshes use this same H.
				const float H = (0.85f + 0.3f * G.Sacar()) * T.Altura;
				const float Radios[2] = {Grueso ? 16.f : 5.f, Grueso ? 12.f : 4.f};
				M.Cilindro({X, Y, Z}, {X, Y, Z + 0.45f * H}, Radios[0], Radios[1], T.Tronco, Cerca ? 6 : 4);
				if (T.RadioDeCopa > 0)
					M.Cilindro({X, Y, Z + 0.35f * H}, {X, Y, Z + H}, T.RadioDeCopa, 0.6f * T.RadioDeCopa, T.Copa, Cerca ? 8 : 5);
				if (Lejana)
				{
					// The same plant from afar: its trunk in 3 sides and its crown in 4, each one band
					// between the end rings. Every corner is one of the near shape's (the near trunk's
					// 6 sides and crown's 8 include them), so it keeps its place, height and widest
					// extent; the corners it leaves out lie within 0.3 of the crown's radius.
					tubo_tenido(*Lejana, {X, Y, Z}, {X, Y, Z + 0.45f * H}, 2, radios_graduales(Radios[0], Radios[1], 2), 3, T.Tronco);
					if (T.RadioDeCopa > 0)
						tubo_tenido(*Lejana, {X, Y, Z + 0.35f * H}, {X, Y, Z + H}, 2, radios_graduales(T.RadioDeCopa, 0.6f * T.RadioDeCopa, 2), 4, T.Copa);
				}
				// Grapes and nets go to both meshes with the same boxes, and the null test covers
				// calls without a far mesh.
				for (MallaGeo* Malla : {&M, Lejana})
				{
					if (!Malla) continue;
					if (Racimos) Malla->Caja({X - 20.f, Y - 20.f, Z + 40.f}, {X + 20.f, Y + 20.f, Z + 60.f}, color_lineal(70, 30, 70));
					if (Redes) Malla->Caja({X - 400.f, Y - 400.f, Z + 2.f}, {X + 400.f, Y + 400.f, Z + 4.f}, color_lineal(30, 90, 40));
				}
			}
	}
}
