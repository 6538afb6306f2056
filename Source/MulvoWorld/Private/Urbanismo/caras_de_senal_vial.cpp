/*
 * Paints road-sign faces into the RGBA image of an atlas. pintar_atlas_de_senales picks the image
 * side, places the blocks and calls pintar_senal for each one. A panel text goes to the signboard
 * painter; another face comes from a cache shared between threads, filled by pintar_cara. That
 * function lays out the texts once as strokes and then asks color_de_senal for the colour at four
 * points of each pixel. Face coordinates U and V run from 0 to 1 with V upwards, while image rows
 * run downwards.
 */
#include "Urbanismo/caras_de_senal_vial.h"

#include "RedVial/forma_de_senal.h"
#include "RedVial/texto_de_rotulo.h"
#include "Terreno/ayudas_planas.h"
#include "Texto/trazos_de_texto.h"
#include "Urbanismo/composicion_de_cartel.h"
#include "Urbanismo/descripcion_de_cartel.h"
#include "Urbanismo/forma_de_cartel.h"
#include "Urbanismo/imagen_de_senal.h"
#include "Urbanismo/pintor_de_cartel.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace mulvo::escena
{
	// Declared with the signboard faces (Urbanismo/caras_de_rotulo.h), whose atlas cell type
	// shares its name with the road-sign atlas's cell size.
	double medida_de_texto(const std::string& Texto);

	namespace
	{
		constexpr ColorRgb Blanco{244, 244, 240}, Rojo{196, 18, 30}, Azul{0, 86, 166}, Negro{22, 22, 24}, Naranja{232, 118, 20},
			Amarillo{246, 196, 0}, Gris{150, 150, 150};

		// Red stands for 1 and for values above 3 as well; the ink below is white for 0 and 1 and
		// black for the rest.
		ColorRgb de_via(uint8_t Color) { return Color == 0 ? Azul : Color == 2 ? Naranja : Color == 3 ? Amarillo : Rojo; }
		ColorRgb tinta_de_via(uint8_t Color) { return Color <= 1 ? Blanco : Negro; }

		// These widths have to match those in medida_de_texto: the strokes are placed with this
		// function and centred with that one, so a difference would shift the text off its centre.
		double avance(char C) { return C == ' ' ? 4.6 : (C == '1' || C == 'I') ? 4.2 : 5.6; }


		double a_segmento(double U, double V, double Ax, double Ay, double Bx, double By) { return proyeccion_sobre_eje({U, V}, {Ax, Ay}, {Bx, By}); }

		struct P2
		{
			double X, Y;
		};
		// Whether the point is closer than D to the line through the points, in order. The list
		// needs at least one point, and a single one gives false because there is no segment.
		bool cerca(double U, double V, std::initializer_list<P2> Puntos, double D)
		{
			const P2* A = Puntos.begin();
			for (const P2* B = A + 1; B < Puntos.end(); ++A, ++B)
				if (a_segmento(U, V, A->X, A->Y, B->X, B->Y) < D) return true;
			return false;
		}
		bool junto(double U, double V, double X, double Y, double D) { return std::hypot(U - X, V - Y) < D; }

		// Whether the point lies on a stroke of the laid-out text. U is multiplied by the aspect
		// so that both axes count in face heights; without it the strokes of a wide sign would
		// come out thicker across than up. An empty layout gives false, so callers need not check
		// whether a sign has text.
		bool en(const LetreroDeSenal& L, double U, double V)
		{
			if (L.Trazos.empty() || U < L.Xmin || U > L.Xmax || V < L.Ymin || V > L.Ymax) return false;
			const double K = L.Aspecto, X = U * K;
			// A stroke whose box, grown by the half width and a hair for the rounding, leaves the point
			// out is farther than the half width: its distance is not worked out.
			const double G = L.MedioGrosor * (1.0 + 1e-9) + 1e-12;
			for (const auto& S : L.Trazos)
			{
				if (V < std::min(S[1], S[3]) - G || V > std::max(S[1], S[3]) + G || X < std::min(S[0] * K, S[2] * K) - G || X > std::max(S[0] * K, S[2] * K) + G)
					continue;
				if (a_segmento(X, V, S[0] * K, S[1], S[2] * K, S[3]) < L.MedioGrosor) return true;
			}
			return false;
		}

		// Three arcs of 80 degrees each ending in a tapering head.
		bool anillo_de_flechas(double U, double V, double Cx, double Cy, double R)
		{
			const double D = std::hypot(U - Cx, V - Cy);
			// The 450 is 90 degrees to set where the arcs start plus a full turn to keep the value
			// positive for fmod. Up to 80 degrees is the arc; from there to 105 the head narrows
			// from 0.26 R to 0, and the last 15 are the gap. A point straight to the right gives
			// 450 mod 120 = 90, where the half width is 0.6 * 0.26 R = 0.156 R.
			const double G = std::fmod(std::atan2(V - Cy, U - Cx) * 57.29577951308232 + 450.0, 120.0);
			if (G < 80) return std::abs(D - R) < 0.1 * R;
			if (G < 105) return std::abs(D - R) < (1 - 0.04 * (G - 80)) * 0.26 * R;
			return false;
		}

		bool curva(double U, double V)
		{
			if (cerca(U, V, {{0.44, 0.21}, {0.44, 0.38}, {0.455, 0.44}, {0.49, 0.49}, {0.54, 0.525}, {0.6, 0.545}}, 0.032)) return true;
			static const std::vector<PuntoDeCartel> Punta = {{0.6, 0.48}, {0.7, 0.555}, {0.6, 0.62}}; // counter-clockwise
			// The contour distance is positive inside, which is why the winding of the tip
			// matters.
			return distancia_al_contorno(Punta, U, V) >= 0;
		}

		// The black symbol of a warning triangle.
		bool simbolo(uint8_t Tipo, const LetreroDeSenal& A, double U, double V)
		{
			// Each case joins simple shapes, and a point inside one of them is ink. Coordinates
			// are those of the sign's whole box, so the shapes have to stay within the triangle by
			// their own numbers.
			switch (Tipo)
			{
			case 1: return curva(U, V);
			case 3: return (0.455 < U && U < 0.545 && 0.2 < V && V < 0.66) || (0.405 < V && V < 0.455 && 0.34 < U && U < 0.66);
			case 14: return anillo_de_flechas(U, V, 0.5, 0.39, 0.17);
			case 19:
			case 20:
			{
				// Kind 20 mirrors the wedge by flipping U, while the text is tested with the real
				// U so that it still reads forwards. The wedge is highest at H = 0.27, where it
				// reaches 0.2 + 0.5 * 0.46 = 0.43.
				const double H = Tipo == 19 ? U : 1 - U;
				return (V > 0.2 && 0.27 < H && H < 0.73 && V < 0.2 + 0.5 * (0.73 - H)) || en(A, U, V);
			}
			case 21:
				return junto(U, V, 0.47, 0.6, 0.045) || cerca(U, V, {{0.46, 0.54}, {0.42, 0.4}, {0.36, 0.25}}, 0.03) ||
				       cerca(U, V, {{0.42, 0.4}, {0.5, 0.25}}, 0.025) || cerca(U, V, {{0.45, 0.48}, {0.62, 0.36}, {0.66, 0.28}}, 0.018) ||
				       (0.56 < U && U < 0.8 && 0.2 < V && V < 0.32 - 0.9 * std::abs(U - 0.68));
			case 22:
				return cerca(U, V, {{0.36, 0.2}, {0.36, 0.34}, {0.44, 0.48}, {0.44, 0.66}}, 0.028) ||
				       cerca(U, V, {{0.64, 0.2}, {0.64, 0.34}, {0.56, 0.48}, {0.56, 0.66}}, 0.028);
			case 24:
				if (0.25 < U && U < 0.5 && 0.2 < V && V < 0.2 + 1.6 * (0.5 - U)) return true;
				for (const P2 P : {P2{0.56, 0.42}, P2{0.62, 0.3}, P2{0.7, 0.23}})
					if (std::abs(U - P.X) < 0.035 && std::abs(V - P.Y) < 0.03) return true;
				return false;
			case 25:
				// Three strokes through (0.5, 0.4), 60 degrees apart, make a star of six arms.
				for (const double G : {0.0, 60.0, 120.0})
				{
					const double C = std::cos(G * 0.017453292519943295) * 0.16, S = std::sin(G * 0.017453292519943295) * 0.16;
					if (a_segmento(U, V, 0.5 - C, 0.4 - S, 0.5 + C, 0.4 + S) < 0.022) return true;
				}
				return false;
			case 31:
			{
				const double Ex = (U - 0.48) / 0.17, Ey = (V - 0.4) / 0.07;
				return Ex * Ex + Ey * Ey < 1 || junto(U, V, 0.67, 0.56, 0.035) || cerca(U, V, {{0.6, 0.43}, {0.66, 0.55}}, 0.03) ||
				       cerca(U, V, {{0.66, 0.58}, {0.62, 0.68}, {0.6, 0.64}}, 0.012) || cerca(U, V, {{0.67, 0.58}, {0.72, 0.68}, {0.75, 0.64}}, 0.012) ||
				       cerca(U, V, {{0.58, 0.36}, {0.7, 0.28}}, 0.02) || cerca(U, V, {{0.36, 0.36}, {0.25, 0.25}}, 0.02);
			}
			case 32:
				if ((0.34 < U && U < 0.62 && 0.36 < V && V < 0.5) || (0.62 <= U && U < 0.7 && 0.42 < V && V < 0.52)) return true;
				for (const double X : {0.37, 0.43, 0.53, 0.59})
					if (std::abs(U - X) < 0.018 && 0.25 < V && V <= 0.36) return true;
				return std::abs(U - 0.66) < 0.012 && 0.52 <= V && V < 0.57;
			case 33:
				return junto(U, V, 0.5, 0.62, 0.045) || cerca(U, V, {{0.5, 0.56}, {0.48, 0.42}}, 0.03) ||
				       cerca(U, V, {{0.48, 0.42}, {0.42, 0.26}}, 0.022) || cerca(U, V, {{0.48, 0.42}, {0.56, 0.27}}, 0.022) ||
				       cerca(U, V, {{0.42, 0.44}, {0.5, 0.53}, {0.58, 0.46}}, 0.018);
			case 34:
				// Two arrows side by side. The left head has its tip at V = 0.62 and widens
				// downwards, so it points up; the right one has its tip at V = 0.22 and points
				// down.
				return (std::abs(U - 0.42) < 0.025 && 0.22 < V && V < 0.56) ||
				       (0 <= 0.62 - V && 0.62 - V < 0.1 && std::abs(U - 0.42) < 0.6 * (0.62 - V)) ||
				       (std::abs(U - 0.58) < 0.025 && 0.28 < V && V < 0.62) ||
				       (0 <= V - 0.22 && V - 0.22 < 0.1 && std::abs(U - 0.58) < 0.6 * (V - 0.22));
			default: return curva(1 - U, V); // 2 and every kind not named: the curve the other way
			}
		}

		// F is the distance inwards from the outline, so the first two tests draw the edge bands
		// before the symbol is considered.
		ColorRgb autopista(double F, double U, double V)
		{
			if (F < 0.012) return Azul;
			if (F < 0.035) return Blanco;
			if (0.6 < V && V < 0.69 && 0.12 < U && U < 0.88) return Blanco;
			if (0.12 < V && V < 0.6)
			{
				const double S = V - 0.12;
				// Two strips that lean together towards the top. The left one spans U from 0.16 to
				// 0.46 at the bottom (S = 0) and from 0.40 to 0.48 at the top (S = 0.48); the
				// right one is its mirror image.
				if ((0.16 + 0.5 * S < U && U < 0.46 + S / 24) || (0.54 - S / 24 < U && U < 0.84 - 0.5 * S)) return Blanco;
			}
			return Azul;
		}

		// The outlines are built once, on the first call, because color_de_senal needs one for
		// every sample. The 44 entries go with its limit of 43; a higher kind gets an empty
		// outline.
		const std::vector<PuntoDeCartel>& contorno_de_tipo(uint8_t Tipo)
		{
			static const std::array<std::vector<PuntoDeCartel>, 44> Contornos = [] {
				std::array<std::vector<PuntoDeCartel>, 44> C;
				for (size_t T = 0; T < C.size(); ++T) C[T] = forma_de_senal(uint8_t(T), false).Contorno;
				return C;
			}();
			static const std::vector<PuntoDeCartel> Ninguno;
			return Tipo < Contornos.size() ? Contornos[Tipo] : Ninguno;
		}
	}

	// Tries the sides 128, 256 and so on and returns the first that holds the blocks.
	// ColocarEnFilas also returns nothing for an atlas without entries, which therefore gets the
	// largest side.
	int32_t lado_de_atlas(const Atlas& A)
	{
		for (int32_t Lado = 128; Lado <= LadoMaximoDeAtlas; Lado *= 2)
			if (!A.ColocarEnFilas(Lado).empty()) return Lado;
		return LadoMaximoDeAtlas;
	}

	std::vector<uint8_t> pintar_atlas_de_senales(const Atlas& A)
	{
		const int32_t S = lado_de_atlas(A);
		std::vector<uint8_t> Imagen(size_t(S) * size_t(S) * 4, 0);
		// Placed with the same side as the image. Another side would break the rows elsewhere and
		// give different positions.
		const std::vector<uint64_t> Sitios = A.ColocarEnFilas(S);
		for (size_t I = 0; I < A.Entradas.size() && I < Sitios.size(); ++I)
			pintar_senal(A.Entradas[I], Imagen, S, CeldaDeAtlas * x_de_atlas(Sitios[I]), CeldaDeAtlas * y_de_atlas(Sitios[I]),
			             CeldaDeAtlas * A.Columnas[I], CeldaDeAtlas * A.Filas[I]);
		return Imagen;
	}

	std::vector<std::array<double, 4>> trazos_de_senal(const std::string& Texto)
	{
		std::vector<std::array<double, 4>> Trazos;
		double X = 0;
		for (const char C : Texto)
		{
			TextoEnTrazos T;
			T.AnadirGlifo(glifo_de_trazos(uint8_t(C)), X - (C == '1' ? 0.6 : C == 'I' ? 0.7 : 0.0));
			for (const SegmentoDeTrazo& S : T.Segmentos) Trazos.push_back({S.Desde.X, S.Desde.Y, S.Hasta.X, S.Hasta.Y});
			X += avance(C);
		}
		return Trazos;
	}

	// Centres a text on (U, V), in fractions of the face, and returns its strokes and the box
	// around them. Alto is the height of six glyph units. An empty text or an aspect that is not
	// positive gives a layout without strokes.
	LetreroDeSenal rotular_senal(std::string_view Texto, double U, double V, double Alto, double AnchoMaximo, double Grosor, double Aspecto)
	{
		const std::string T = texto_de_rotulo(Texto);
		const double L = medida_de_texto(T);
		LetreroDeSenal R;
		if (T.empty() || !(L > 0) || !(Aspecto > 0)) return R;
		double Ey = Alto / 6, Ex = Ey / Aspecto;
		// Both axes shrink by the same factor, so the letters keep their proportions. Three
		// ordinary letters measure 15.2; with Alto 0.34, aspect 1 and a maximum of 0.6 they would
		// take 0.861, so the factor is 0.697 and the height drops to about 0.237.
		if (Ex * L > AnchoMaximo)
		{
			const double F = AnchoMaximo / (Ex * L);
			Ey *= F, Ex *= F;
		}
		const double Ou = U - L * Ex / 2, Ov = V - 3 * Ey;
		for (const auto& S : trazos_de_senal(T)) R.Trazos.push_back({Ou + Ex * S[0], Ov + Ey * S[1], Ou + Ex * S[2], Ov + Ey * S[3]});
		R.MedioGrosor = Ey * Grosor / 2;
		R.Xmin = Ou - R.MedioGrosor / Aspecto;
		R.Xmax = Ou + L * Ex + R.MedioGrosor / Aspecto;
		// The box reaches one glyph unit below the baseline and one above the six-unit height, for
		// strokes that leave that band. A stroke outside the box would not be painted, since the
		// point test checks the box first.
		R.Ymin = Ov - Ey - R.MedioGrosor;
		R.Ymax = Ov + 7 * Ey + R.MedioGrosor;
		R.Aspecto = Aspecto;
		return R;
	}

	LetreroDeSenal filas_de_direccion(std::string_view Texto)
	{
		const std::vector<std::vector<std::string>> Lineas = lineas_de_senal_de_texto(Texto);
		const std::array<double, 4> M = medida_de_senal_de_texto(Texto);
		const double W = M[0], H = M[1], C = M[2], Paso = M[3];
		LetreroDeSenal R;
		if (!(W > 0) || !(H > 0)) return R;
		bool Primero = true;
		const auto poner = [&](const std::string& Campo, double U, double V) {
			// With a height of 6 / H one glyph unit is one unit of the panel's own measure, so the
			// fields share one scale.
			LetreroDeSenal F = rotular_senal(Campo, U, V, 6 / H, 1, 1, W / H);
			if (F.Trazos.empty() && !(F.Xmax > F.Xmin)) return;
			// The first box is copied rather than merged, otherwise the default values of R would
			// take part in the minimum and maximum.
			if (Primero) R.Xmin = F.Xmin, R.Ymin = F.Ymin, R.Xmax = F.Xmax, R.Ymax = F.Ymax, R.MedioGrosor = F.MedioGrosor;
			else
				R.Xmin = std::min(R.Xmin, F.Xmin), R.Ymin = std::min(R.Ymin, F.Ymin), R.Xmax = std::max(R.Xmax, F.Xmax),
				R.Ymax = std::max(R.Ymax, F.Ymax), R.MedioGrosor = std::max(R.MedioGrosor, F.MedioGrosor);
			Primero = false;
			R.Trazos.insert(R.Trazos.end(), F.Trazos.begin(), F.Trazos.end());
		};
		const auto w = [](const std::string& T) { return medida_de_texto(texto_de_rotulo(T)); };
		for (size_t I = 0; I < Lineas.size(); ++I)
		{
			const std::vector<std::string>& Campos = Lineas[I];
			// Lines count from the top while V grows upwards. The 3 is half of the six-unit letter
			// height, so the first line's letters begin at the margin C.
			const double V = 1 - (Paso * double(I) + C + 3) / H;
			const size_t N = Campos.size();
			if (N == 0) continue;
			// The first field starts at the margin, the last one ends at the opposite margin, and
			// with three or more the second starts 8 units after the first one's start. Each
			// position is turned into a centre because rotular_senal centres its text.
			poner(Campos[0], (w(Campos[0]) / 2 + C) / W, V);
			if (N >= 3) poner(Campos[1], (w(Campos[1]) / 2 + C + 8) / W, V);
			if (N >= 2) poner(Campos[N - 1], (w(Campos[N - 1]) / 2 + W - C - w(Campos[N - 1])) / W, V);
		}
		R.Aspecto = W / H;
		return R;
	}

	// Colour of one point of the face. The tests in each case run from the edge inwards and the
	// first match wins, so their order decides what covers what. A and B have to be the layouts
	// pintar_cara makes for the same face.
	ColorRgb color_de_senal(const EntradaDeAtlas& Cara, const LetreroDeSenal& A, const LetreroDeSenal& B, double K, double U, double V)
	{
		const uint8_t T = Cara.Tipo;
		if (T > 43) return Blanco;
		const double F = distancia_al_contorno(contorno_de_tipo(T), U, V);
		const double R = std::hypot(U - 0.5, V - 0.5);
		const auto de_cruce = [](uint8_t Forma, double U1, double V1) {
			const ColorDeSenal C = color_de_senal_de_cruce(Forma, U1, V1);
			return ColorRgb{C.R, C.G, C.B};
		};
		switch (T)
		{
		case 0:
		case 23:
			if (R > 0.485) return Blanco;
			if (R > 0.39) return Rojo;
			if (en(A, U, V)) return Negro;
			return T == 0 ? Blanco : Amarillo;
		case 4: return autopista(F, U, V);
		case 35: return F > 0.035 && std::abs(U + V - 1) < 0.07 ? Rojo : autopista(F, U, V);
		case 5: return de_cruce(1, U, V);
		case 6: return de_cruce(0, U, V);
		// From 0.016 to 0.05 inside the outline runs a line in the ink colour; the rim outside it
		// keeps the ground colour, and letters show only inside the line.
		case 7: return (F >= 0.05 && en(A, U, V)) || (0.016 <= F && F < 0.05) ? tinta_de_via(Cara.Estilo) : de_via(Cara.Estilo);
		case 8:
			if (V > 0.7) return en(B, U, V) ? tinta_de_via(Cara.Estilo) : de_via(Cara.Estilo);
			return F < 0.03 || en(A, U, V) ? Negro : Blanco;
		case 9:
		case 10:
			if (F >= 0.07)
			{
				// A stroke from (0.06, 0.08) to (0.94, 0.92): the slope is 0.84 / 0.88 = 0.9545.
				// It is tested before the text and so crosses over the letters.
				if (T == 10 && std::abs(V - 0.08 - (U - 0.06) * 0.9545454545454545) * K < 0.11) return Rojo;
				return en(A, U, V) ? Negro : Blanco;
			}
			if (F >= 0.02) return T == 9 ? Rojo : Negro;
			return Blanco;
		case 11:
		case 12:
		case 15:
		case 16:
		case 17:
		case 18:
		case 36:
		case 37:
		case 38:
		case 39:
		case 40:
		case 41:
		case 42:
		case 43:
		{
			const ColorRgb Tinta = Cara.Estilo != 0 ? Negro : Blanco, Fondo = Cara.Estilo != 0 ? Blanco : Azul;
			return (F >= 0.025 && en(A, U, V)) || (0.008 <= F && F < 0.025) ? Tinta : Fondo;
		}
		case 13: return R > 0.485 || anillo_de_flechas(U, V, 0.5, 0.5, 0.27) ? Blanco : Azul;
		case 26:
		case 27:
		case 28:
		{
			static constexpr ColorRgb Colores[3][4] = {{Blanco, Rojo, Negro, Blanco},
			                                           {Amarillo, Negro, Negro, Amarillo},
			                                           {{18, 18, 20}, {60, 60, 64}, {255, 168, 20}, {18, 18, 20}}};
			// Each row holds ground, border, letters and outermost rim, in that order. The index
			// is valid because the case labels admit kinds 26 to 28 only.
			const ColorRgb* C = Colores[T - 26];
			if (F < 0.008) return C[3];
			if (F < 0.03) return C[1];
			return en(A, U, V) ? C[2] : C[0];
		}
		case 29:
		case 30:
		{
			if (R > 0.485) return Blanco;
			if (R > 0.39) return T == 29 ? Rojo : (R > 0.47 ? Negro : Blanco);
			if (T == 30 && std::abs(U + V - 1) < 0.06) return Negro;
			for (const double X : {0.37, 0.63})
			{
				// Distance from the symbol's own axis, so one set of tests draws both halves and
				// both symbols. In kind 29 the left one is black and the right one red; in kind 30
				// both are grey under the black bar.
				const double E = std::abs(U - X);
				if ((E < 0.1 && 0.36 < V && V < 0.5) || (E < 0.065 && 0.5 <= V && V < 0.6) || (std::abs(E - 0.07) < 0.025 && 0.31 < V && V <= 0.36))
					return T == 30 ? Gris : X < 0.5 ? Negro : Rojo;
			}
			return Blanco;
		}
		default:
			if (F < 0.012) return Blanco;
			if (F < 0.11) return Rojo;
			if (simbolo(T, A, U, V)) return Negro;
			return T == 21 || T == 22 ? Amarillo : Blanco;
		}
	}

	namespace
	{
		// A plain sign's face (not a direction panel's, painted to the block it is given) as RGBA rows of
		// Ancho pixels: every pixel of it is a function of the face and its size alone.
		std::vector<uint8_t> pintar_cara(const EntradaDeAtlas& Cara, int32_t Ancho, int32_t Alto)
		{
			const FormaDeSenal Forma = medida_de_rotulo(Cara, false);
			// Aspect of the face, width over height. It reaches the text layout so that letters
			// are not stretched when the face is drawn into its block.
			const double K = Forma.Alto > 0 ? double(Forma.Ancho) / double(Forma.Alto) : 1.0;
			LetreroDeSenal A, B;
			switch (Cara.Tipo)
			{
			case 0:
			case 23: A = rotular_senal(Cara.Texto, 0.5, 0.5, 0.34, 0.6, 1.05, 1); break;
			case 7: A = rotular_senal(Cara.Texto, 0.5, 0.5, 0.56, 0.86, 1, K); break;
			case 8:
				A = rotular_senal(Cara.Texto, 0.5, 0.36, 0.3, 0.84, 1, K);
				B = rotular_senal(Cara.Texto2, 0.5, 0.85, 0.16, 0.86, 1, K);
				break;
			case 9:
			case 10: A = rotular_senal(Cara.Texto, 0.5, 0.5, 0.42, 0.86, 1, K); break;
			case 19:
			case 20: A = rotular_senal(Cara.Texto, 0.5, 0.5, 0.13, 0.36, 1, 1); break;
			case 11: case 12: case 15: case 16: case 17: case 18: case 26: case 27: case 28: case 36: case 37:
				A = filas_de_direccion(Cara.Texto);
				break;
			// These kinds keep empty layouts, for which the letter test gives false at every
			// point.
			default: break;
			}
			std::vector<uint8_t> Pixeles(size_t(Ancho) * size_t(Alto) * 4);
			for (int32_t PY = 0; PY < Alto; ++PY)
				for (int32_t PX = 0; PX < Ancho; ++PX)
				{
					double S[3] = {0, 0, 0};
					for (const double Da : {0.25, 0.75})
						for (const double Db : {0.25, 0.75})
						{
							// Four samples per pixel, at a quarter and three quarters of each
							// axis, are averaged to soften the edges. The 1 - turns image rows,
							// counted from the top, into V, counted from the bottom.
							const ColorRgb C = color_de_senal(Cara, A, B, K, (PX + Da) / Ancho, 1 - (PY + Db) / Alto);
							S[0] += C.R, S[1] += C.G, S[2] += C.B;
						}
					uint8_t* P = &Pixeles[(size_t(PY) * size_t(Ancho) + size_t(PX)) * 4];
					for (int32_t Q = 0; Q < 3; ++Q) P[Q] = uint8_t(std::clamp(std::round(S[Q] / 4), 0.0, 255.0));
					P[3] = 255;
				}
			return Pixeles;
		}

		// The faces painted so far, by face and size, for any thread: neighbouring cells' atlases paint
		// the same few signs (a start's 33 faces are 22, some 10 ms each). Dropped whole past the bound.
		constexpr size_t BytesDeCarasGuardadas = size_t(16) << 20;
		// Cerrojo guards both the map and Bytes, the sum of the pixel bytes held. A 128 by 128
		// face takes 65536 bytes, so 256 of them reach the bound.
		struct FCarasDeSenalPintadas
		{
			std::mutex Cerrojo;
			std::unordered_map<std::string, std::shared_ptr<const std::vector<uint8_t>>> Caras;
			size_t Bytes = 0;
		};

		std::shared_ptr<const std::vector<uint8_t>> cara_pintada(const EntradaDeAtlas& Cara, int32_t Ancho, int32_t Alto)
		{
			static FCarasDeSenalPintadas Pintadas;
			// The size belongs in the key because the same face may get a smaller block in another
			// atlas.
			const std::string Clave = Cara.Clave() + "@" + std::to_string(Ancho) + "x" + std::to_string(Alto);
			{
				std::lock_guard<std::mutex> G(Pintadas.Cerrojo);
				if (const auto It = Pintadas.Caras.find(Clave); It != Pintadas.Caras.end()) return It->second;
			}
			// Painted outside the lock: two threads asking at once paint the same pixels, the first kept.
			auto Nueva = std::make_shared<const std::vector<uint8_t>>(pintar_cara(Cara, Ancho, Alto));
			std::lock_guard<std::mutex> G(Pintadas.Cerrojo);
			if (Pintadas.Bytes + Nueva->size() > BytesDeCarasGuardadas)
			{
				// Faces that another thread is still copying stay alive through its own shared
				// pointer; clearing drops only the map's share.
				Pintadas.Caras.clear();
				Pintadas.Bytes = 0;
			}
			const auto [It, bNueva] = Pintadas.Caras.emplace(Clave, Nueva);
			// Counted only when the entry went in. If another thread stored the same face first,
			// its pixels are returned and these are discarded.
			if (bNueva) Pintadas.Bytes += Nueva->size();
			return It->second;
		}
	}

	void pintar_senal(const EntradaDeAtlas& Cara, std::vector<uint8_t>& Imagen, int32_t Lado, int32_t X0, int32_t Y0, int32_t Ancho,
	                  int32_t Alto)
	{
		// With an empty block or an image too small for its side, nothing is painted and the image
		// stays as it was.
		if (Ancho <= 0 || Alto <= 0 || Lado <= 0 || Imagen.size() < size_t(Lado) * size_t(Lado) * 4) return;
		// Direction panels bypass the cache and are painted straight into the image.
		if (es_texto_de_cartel(Cara.Texto))
		{
			const PanelDeCartel P = componer_cartel(DescripcionDeCartel::DesdeClave(Cara.Texto));
			if (P.Ancho > 0 && P.Alto > 0) pintar_cartel(P, Imagen, Lado, X0, Y0, Ancho, Alto);
			return;
		}
		const std::shared_ptr<const std::vector<uint8_t>> Pixeles = cara_pintada(Cara, Ancho, Alto);
		for (int32_t PY = 0; PY < Alto; ++PY)
		{
			const int32_t Y = Y0 + PY;
			// Rows and columns outside the image are skipped, so a block that sticks out is cut
			// off instead of wrapping into the next row.
			if (Y < 0 || Y >= Lado) continue;
			for (int32_t PX = 0; PX < Ancho; ++PX)
			{
				const int32_t X = X0 + PX;
				if (X < 0 || X >= Lado) continue;
				std::copy_n(&(*Pixeles)[(size_t(PY) * size_t(Ancho) + size_t(PX)) * 4], 4, &Imagen[(size_t(Y) * size_t(Lado) + size_t(X)) * 4]);
			}
		}
	}
}
