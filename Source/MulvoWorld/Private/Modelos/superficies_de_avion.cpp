// The surfaces an aircraft is made of: the lofted fuselage with its livery, side
// windows, aerofoil surfaces, bodies of revolution and wheels.
#include "Geo/superficies_de_avion.h"

#include "Modelos/forma_de_avion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::geo
{
	namespace
	{
		constexpr double Pi = 3.14159265358979323846;
		constexpr double Grado = Pi / 180;
		constexpr ColorLineal Cristal{0.03f, 0.05f, 0.07f, 1.f};
		constexpr ColorLineal CristalDeVentanilla{0.04f, 0.06f, 0.08f, 1.f};

		double Signo(double V) { return double((V > 0) - (V < 0)); }

		Vector3f Menos(const Vector3d& Metros, const Vector3f& Origen)
		{
			// Metros is in metres and Origen in centimetres, so only the first is multiplied by
			// 100.
			return {float(Metros.X * 100) - Origen.X, float(Metros.Y * 100) - Origen.Y, float(Metros.Z * 100) - Origen.Z};
		}

		// Half-thickness of the closed-trailing-edge four-digit section, chord 1.
		double Espesor(double X)
		{
			// The coefficients add up to zero at X = 1, so the upper and lower skins meet at the
			// trailing edge. The caller multiplies by the thickness ratio and the chord.
			return 1.4845 * std::sqrt(X) - 0.63 * X - 1.758 * X * X + 1.4215 * X * X * X - 0.518 * X * X * X * X;
		}

		// Mean line with its highest point at 0.4 of the chord.
		double LineaMedia(double X, double M)
		{
			if (M <= 0) return 0;
			// Both branches give exactly M at X = 0.4 (6.25 * 0.16 and 2.7777778 * 0.36 are both
			// 1) and zero at the ends of the chord, so the line has no step.
			return X < 0.4 ? M * 6.25 * (0.8 * X - X * X) : M * 2.7777778 * (0.2 + 0.8 * X - X * X);
		}
	}

	// Builds the skin as 45 rings of 24 vertices from nose to tail, then joins neighbouring rings
	// with quads. T is the fraction of the length behind the nose; X decreases towards the tail.
	// Colours are chosen per vertex, with later tests overriding earlier ones: base or belly, then
	// stripe, then glass.
	void MallaGeo::Fuselaje(const aviacion::FormaDeAvion& Forma, double XMorro, const aviacion::ColoresDeAvion& Colores)
	{
		const double L = Forma.LongitudFuselaje, W = Forma.AnchoFuselaje, H = Forma.AltoFuselaje;
		const double A = Forma.FraccionDeMorro, B = Forma.FraccionDeCola, U = Forma.SubidaDeCola;
		const double FA = Forma.FraccionDeAla;
		const bool bLigera = Forma.CabinaLigera != 0;
		const bool bBurbuja = Forma.ColocacionDeAla == 1;
		constexpr int32_t Anillos = 45, Lados = 24;
		// Marks where this part starts in the shared buffers, so the smoothing at the end leaves
		// earlier geometry alone.
		const uint32_t V0 = NumVertices();
		const size_t I0 = Indices.size();
		double Subida[Anillos];

		for (int32_t I = 0; I < Anillos; ++I)
		{
			// Even steps from 0 to 1, before the packing below: ring 1 moves from 0.0227 to about
			// 0.0021.
			double T = double(I) / (Anillos - 1);
			// Stations packed towards the nose, meeting 0.3 without a jump.
			if (T < 0.3) T = 0.3 * (1 - std::cos(T * 5 * Pi / 3));
			// G scales the full width and height of the section, so 0.5 is the full body. Hc is
			// the rise of the ring's centre, already in centimetres.
			double G = 0.5, Hc = 0;
			if (T > 1 - B)
			{
				// C goes from 0 where the tail cone starts to 1 at its end. There G has shrunk
				// from 0.5 to 0.09 and the centre has risen by half of U * H.
				const double C = (T - (1 - B)) / B;
				Hc = U * H * C * C * 50;
				if (T >= A) G = 0.5 - (1.23 - 0.82 * C) * C * C;
			}
			if (T < A)
			{
				const double S = 1 - T / A;
				// An elliptical nose: G is 0.02 at the tip, leaving a tiny ring instead of a
				// point, and reaches 0.5 at T = A, where it meets the body without a step.
				G = 0.48 * std::sqrt(std::max(0.0, 1 - S * S)) + 0.02;
			}
			Subida[I] = Hc;

			for (int32_t J = 0; J < Lados; ++J)
			{
				const double Theta = J * 15 * Grado;
				const double Co = std::cos(Theta), Se = std::sin(Theta);
				// An exponent below 1 pushes the ellipse outwards into a fuller section: at 45
				// degrees the factor is 0.749 instead of 0.707. The sign is put back separately
				// because pow needs a non-negative base here.
				const double CY = Signo(Co) * std::pow(std::abs(Co), 5.0 / 6.0);
				const double SZ = Signo(Se) * std::pow(std::abs(Se), 5.0 / 6.0);
				const double YM = G * W * CY;
				const Vector3f P{float((XMorro - T * L) * 100), float(YM * 100), float(G * H * SZ * 100 + Hc)};

				// Height on the section: -1 at the belly, +1 at the top of the full section.
				const double V = 2 * G * SZ;
				ColorLineal Color = V < -0.35 ? Colores.Panza : Colores.Base;
				if (std::abs(V + 0.05) < 0.07 && T > A && T < 1 - 0.5 * B) Color = Colores.Franja;
				if (!bLigera)
				{
					if (T > 0.55 * A && T < 0.86 * A && V > 0.18 && std::abs(YM) < 0.45 * W) Color = Cristal;
				}
				else if (T > 0.85 * A && T < FA + 0.1 && V > 0.08)
				{
					// On a light cabin the roof stays painted from FA - 0.12 back, while the
					// windscreen ahead of it may reach the top. The rear windows start at FA -
					// 0.06, so they overlap the windscreen's range and leave no painted gap
					// between them. A bubble canopy is glazed all round.
					const bool bParabrisas = T < FA - 0.04 && V > 0.25 && !(V >= 0.8 && T >= FA - 0.12);
					const bool bTraseras = T > FA - 0.06 && V < 0.8;
					if (bBurbuja || bParabrisas || bTraseras) Color = Cristal;
				}
				Vertice(P, {float(J) / Lados, float(T)}, Color);
			}
		}

		for (int32_t I = 0; I + 1 < Anillos; ++I)
			for (int32_t J = 0; J < Lados; ++J)
			{
				const uint32_t K = V0 + uint32_t(I * Lados + J);
				// The modulo joins the last side to the first, sharing its vertices, so the
				// smoothed normals run on across the seam.
				const uint32_t G = V0 + uint32_t(I * Lados + (J + 1) % Lados);
				// K and G + Lados are opposite corners, so their average is the quad's centre.
				const Vector3f& PK = Posiciones[K];
				const Vector3f& PG = Posiciones[G + Lados];
				// Outward from the tail cone's centre line.
				const Vector3f Fuera = Unitario({0, (PK.Y + PG.Y) / 2, (PK.Z + PG.Z) / 2 - float(Subida[I])}, {0, 0, 1});
				Triangulo(K, G, G + Lados, Fuera);
				Triangulo(K, G + Lados, K + Lados, Fuera);
			}
		NormalesDesde(V0, I0);
	}

	int32_t MallaGeo::VentanillasLaterales(const aviacion::FormaDeAvion& Forma, double XMorro)
	{
		const double L = Forma.LongitudFuselaje, W = Forma.AnchoFuselaje, H = Forma.AltoFuselaje;
		// Panes grow with the fuselage up to a limit: with H = 4, 0.52 is cut to 0.38, and the
		// length of 0.285 to 0.28.
		const double Alto = std::min(0.13 * H, 0.38);
		const double Largo = std::min(0.75 * Alto, 0.28);
		const double ZC = Forma.CabinaLigera != 0 ? 0.09 * H : 1.02 - 0.24 * H;
		int32_t Hechas = 0;
		for (const double X : aviacion::ventanillas_de_fuselaje(Forma, XMorro))
		{
			const double T = (XMorro - X) / L;
			// Just outside the skin: 0.985 of the half-width plus 1.2 cm.
			const float R = float(49.25 * aviacion::perfil_de_fuselaje(Forma, T) * W + 1.2);
			const float X0 = float((X + Largo / 2) * 100), X1 = float((X - Largo / 2) * 100);
			const float Z0 = float((ZC - Alto / 2) * 100), Z1 = float((ZC + Alto / 2) * 100);
			for (const float S : {-1.f, 1.f})
			{
				const Vector3f Normal{0, S, 0};
				const uint32_t V = NumVertices();
				const Vector3f Esquinas[4] = {{X0, S * R, Z0}, {X1, S * R, Z0}, {X1, S * R, Z1}, {X0, S * R, Z1}};
				const Vector2f UV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
				// Vertice returns the new vertex's index, which is used at once to give it the
				// pane's flat normal.
				for (int32_t E = 0; E < 4; ++E) Normales[Vertice(Esquinas[E], UV[E], CristalDeVentanilla)] = Normal;
				Triangulo(V, V + 1, V + 2, Normal);
				Triangulo(V, V + 2, V + 3, Normal);
			}
			// One pane on each side, so the result counts panes, not stations along the cabin.
			Hechas += 2;
		}
		return Hechas;
	}

	void MallaGeo::Ala(const AlaGeo& S, const ColorLineal& Color, const Vector3f& Origen)
	{
		constexpr int32_t Estaciones = 15;
		double XC[Estaciones];
		// Cosine spacing crowds the stations at both ends of the chord range, where the section
		// curves most: over a full chord the first step is 0.0125, against 0.071 for even steps.
		for (int32_t K = 0; K < Estaciones; ++K)
			XC[K] = S.CuerdaDesde + (S.CuerdaHasta - S.CuerdaDesde) * (1 - std::cos(K * Pi / (Estaciones - 1))) / 2;
		const bool bVertical = std::abs(S.Vertical) > 0.5;
		const double TanFlecha = std::tan(S.Flecha * Grado), TanDiedro = std::tan(S.Diedro * Grado);

		// Maps a span fraction, a chord fraction and a skin (1 or -1) to a point. Thickness
		// changes sign with the skin but the mean line doesn't, so camber shifts both skins
		// together. Sweep and chord both run towards -X.
		auto Punto = [&](double Tramo, double X, double Piel) {
			const double C = S.CuerdaRaiz + (S.CuerdaPunta - S.CuerdaRaiz) * Tramo;
			const double D = Tramo * S.Largo;
			const double O = (Espesor(X) * S.Espesor * Piel + LineaMedia(X, S.Curvatura)) * C;
			const double PX = S.XRaiz - D * TanFlecha - C * X;
			// A fin takes its span along Z and its thickness along Y, so Lado and the dihedral
			// have no effect on it.
			const Vector3d P = bVertical ? Vector3d{PX, S.YRaiz + O, S.ZRaiz + D}
			                             : Vector3d{PX, S.YRaiz + D * S.Lado, S.ZRaiz + D * TanDiedro + O};
			return Menos(P, Origen);
		};
		// Adds four vertices of its own for each quad, so neighbouring quads never share a normal
		// and ribs keep a hard edge against the skins.
		auto Cuadro = [&](const Vector3f (&E)[4], const Vector3f& Normal) {
			static constexpr Vector2f UV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
			const uint32_t V = NumVertices();
			for (int32_t I = 0; I < 4; ++I) Normales[Vertice(E[I], UV[I], Color)] = Normal;
			Triangulo(V, V + 1, V + 2, Normal);
			Triangulo(V, V + 2, V + 3, Normal);
		};

		for (const double Piel : {1.0, -1.0})
		{
			const float G = float(Piel);
			const Vector3f Normal = bVertical ? Vector3f{0, G, 0} : Vector3f{0, 0, G};
			for (int32_t K = 1; K < Estaciones; ++K)
				Cuadro({Punto(S.TramoDesde, XC[K - 1], Piel), Punto(S.TramoDesde, XC[K], Piel), Punto(S.TramoHasta, XC[K], Piel),
				        Punto(S.TramoHasta, XC[K - 1], Piel)},
				       Normal);
		}
		// End ribs, at the start of the span and then at its end.
		for (int32_t Extremo = 0; Extremo < 2; ++Extremo)
		{
			const double Tramo = Extremo == 0 ? S.TramoDesde : S.TramoHasta;
			const float Sentido = Extremo == 0 ? -1.f : 1.f;
			// Multiplying by Lado turns the rib normals with the side, so on a mirrored wing they
			// still point out of the ends.
			const Vector3f Normal = bVertical ? Vector3f{0, 0, Sentido} : Vector3f{0, Sentido * float(S.Lado), 0};
			for (int32_t K = 1; K < Estaciones; ++K)
				Cuadro({Punto(Tramo, XC[K - 1], 1), Punto(Tramo, XC[K], 1), Punto(Tramo, XC[K], -1), Punto(Tramo, XC[K - 1], -1)}, Normal);
		}
	}

	void MallaGeo::Revolucion(const Vector3d& Centro, const std::vector<PuntoDePerfil>& Perfil, const ColorLineal& Color,
	                          const Vector3f& Origen, int32_t Lados)
	{
		// Without sides there is no ring to build, and the index arithmetic below would take a
		// remainder by zero.
		if (Lados < 1) return;
		const uint32_t N = uint32_t(Lados);
		for (size_t P = 0; P < Perfil.size(); ++P)
		{
			const uint32_t Anillo = NumVertices();
			const PuntoDePerfil& Punto = Perfil[P];
			for (uint32_t I = 0; I < N; ++I)
			{
				const double Alfa = I * 2 * Pi / N;
				const double C = std::cos(Alfa), S = std::sin(Alfa);
				const Vector3d Q{Centro.X - Punto.Distancia, Punto.Radio * C + Centro.Y, Punto.Radio * S + Centro.Z};
				const uint32_t V = Vertice(Menos(Q, Origen), {float(I) / float(N), float(Punto.Distancia)}, Color);
				// The normal is purely radial and ignores the slope of the profile, so a cone
				// shades like a cylinder.
				Normales[V] = {0, float(C), float(S)};
			}
			if (P == 0) continue;
			// The rings must lie next to each other in the buffer: the previous one is found by
			// stepping back N vertices, and nothing may be added between them.
			const uint32_t Previo = Anillo - N;
			for (uint32_t I = 0; I < N; ++I)
			{
				const uint32_t A = Previo + I, Siguiente = Previo + (I + 1) % N;
				Triangulo(A, Siguiente, Siguiente + N, Normales[A]);
				Triangulo(A, Siguiente + N, A + N, Normales[A]);
			}
		}
	}

	// The axle runs along Y. The tread and the two sides repeat the rim points instead of sharing
	// them, because each needs its own normals.
	void MallaGeo::RuedaDeAvion(const Vector3d& Centro, double Radio, double Ancho, const ColorLineal& Color, const Vector3f& Origen)
	{
		constexpr int32_t Pasos = 16;
		const double Paso = 2 * Pi / Pasos;
		const double Y0 = Centro.Y - Ancho / 2, Y1 = Centro.Y + Ancho / 2;
		auto Borde = [&](int32_t K, double Y) {
			const double B = K * Paso;
			return Menos({Centro.X + Radio * std::cos(B), Y, Centro.Z + Radio * std::sin(B)}, Origen);
		};
		// Tread: one flat quad per step, its normal along the step's middle angle.
		for (int32_t K = 0; K < Pasos; ++K)
		{
			const double M = (K + 0.5) * Paso;
			const Vector3f Normal{float(std::cos(M)), 0, float(std::sin(M))};
			const uint32_t V = NumVertices();
			const float U0 = float(K) / Pasos, U1 = float(K + 1) / Pasos;
			Normales[Vertice(Borde(K, Y0), {U0, 0}, Color)] = Normal;
			// At the last step K + 1 is 16, a full turn: the point falls back on the first, but U
			// is 1, so the texture closes without running backwards.
			Normales[Vertice(Borde(K + 1, Y0), {U1, 0}, Color)] = Normal;
			Normales[Vertice(Borde(K + 1, Y1), {U1, 1}, Color)] = Normal;
			Normales[Vertice(Borde(K, Y1), {U0, 1}, Color)] = Normal;
			Triangulo(V, V + 1, V + 2, Normal);
			Triangulo(V, V + 2, V + 3, Normal);
		}
		// Side faces: a fan about the hub, first the inner (-y) side, then the outer.
		for (const double Lado : {-1.0, 1.0})
		{
			const double Y = Lado < 0 ? Y0 : Y1;
			const Vector3f Normal{0, float(Lado), 0};
			// The hub comes first and the 16 rim vertices follow it, so rim point K is at Cubo + 1
			// + K, and the modulo closes the fan.
			const uint32_t Cubo = Vertice(Menos({Centro.X, Y, Centro.Z}, Origen), {0.5f, 0.5f}, Color);
			Normales[Cubo] = Normal;
			for (int32_t K = 0; K < Pasos; ++K)
			{
				const double B = K * Paso;
				const uint32_t V = Vertice(Borde(K, Y), {float(0.5 + 0.5 * std::cos(B)), float(0.5 + 0.5 * std::sin(B))}, Color);
				Normales[V] = Normal;
			}
			for (uint32_t K = 0; K < uint32_t(Pasos); ++K) Triangulo(Cubo, Cubo + 1 + K, Cubo + 1 + (K + 1) % Pasos, Normal);
		}
	}
}
