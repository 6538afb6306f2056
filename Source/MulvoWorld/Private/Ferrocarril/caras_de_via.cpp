/*
 * Paints the faces of trackside signs into one square texture and builds the plates that show
 * them. AtlasDeCarasDeVia gives each face a cell, and its Pintar fills the buffer through
 * CaraDeVia::Pintar, which composes shapes and lettering by type. Shapes go through pintar_forma
 * as signed distances, negative inside, and text through letrar. DestinoDeCaras::Poner links the
 * two halves, asking the atlas for a slot and handing its rectangle to placa_de_cara. Pixels are
 * stored as BGRA, colours are given as RGB, and rows run downwards.
 */
#include "Ferrocarril/caras_de_via.h"
#include "ranura_de_atlas.h"

#include "Texto/imagen_de_panel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		constexpr ColorDePintura Blanco{238, 238, 234}, Negro{18, 18, 18}, Azul{0, 83, 150}, Ambar{247, 181, 0}, Verde{0, 131, 81},
			Piedra{226, 222, 210};

		// Coverage of a signed distance, blended into one BGRA pixel (halves away from zero).
		inline void mezclar(uint8_t* P, const ColorDePintura& Color, double a)
		{
			const double b = 1.0 - a;
			// Colour entry 2 goes to byte 0 because the pixel is BGRA. With a = 0.25, 18 over 238
			// gives 4.5 + 178.5 = 183; a must stay within 0..1 for the sum to fit a byte.
			P[0] = uint8_t(std::floor(Color[2] * a + P[0] * b + 0.5));
			P[1] = uint8_t(std::floor(Color[1] * a + P[1] * b + 0.5));
			P[2] = uint8_t(std::floor(Color[0] * a + P[2] * b + 0.5));
			P[3] = 255;
		}

		// The pixels a shape can touch: a box, and per row an optional gap about the cell's middle
		// (Hueco(y) its half-width) where the shape is known to leave every pixel alone.
		struct Caja
		{
			double X0, Y0, X1, Y1;
		};
		constexpr double SinHueco(double) { return 0.0; }

		// Every pixel centre of the shape's box through the distance function; outside the box (grown by a
		// pixel) the distance is above 0.5 and the coverage nil, as over the whole cell.
		template <typename F, typename G = double (*)(double)>
		void pintar_forma(const CeldaDePintura& C, const ColorDePintura& Color, const Caja& K, F&& Distancia, G&& Hueco = SinHueco)
		{
			const int32_t j0 = std::max(0, int32_t(std::floor(K.X0 - 1.0))), j1 = std::min(C.Ancho, int32_t(std::ceil(K.X1 + 1.0)));
			const int32_t i0 = std::max(0, int32_t(std::floor(K.Y0 - 1.0))), i1 = std::min(C.Alto, int32_t(std::ceil(K.Y1 + 1.0)));
			const double M = C.Ancho / 2.0;
			for (int32_t i = i0; i < i1; ++i)
			{
				// h is the gap's half-width on this row. In a cell 100 wide, h = 10 makes the gap
				// run from pixel 40 up to, but not including, 60. With no gap both limits equal j1
				// and the skip doesn't fire.
				const double y = i + 0.5, h = Hueco(y);
				// Pixels whose centres lie inside the gap are skipped.
				const int32_t g0 = h > 0.0 ? int32_t(std::ceil(M - h - 0.5)) : j1, g1 = h > 0.0 ? int32_t(std::floor(M + h - 0.5)) + 1 : j1;
				uint8_t* P = C.Pixel(j0, i);
				for (int32_t j = j0; j < j1; ++j, P += 4)
				{
					if (j == g0 && g1 > g0)
					{
						// P and j move to the gap's last pixel, since the loop's own step then
						// takes both past it. If the gap starts left of j0 the jump isn't taken
						// and its pixels are simply measured, with no change to the picture.
						P += 4 * (std::min(g1, j1) - j - 1);
						j = std::min(g1, j1) - 1;
						continue;
					}
					// Coverage is full from half a pixel inside the edge, half on the edge and nil
					// from half a pixel outside.
					const double a = std::clamp(0.5 - Distancia(j + 0.5, y), 0.0, 1.0);
					if (a > 0.0) mezclar(P, Color, a);
				}
			}
		}

		void marco(const CeldaDePintura& C, const ColorDePintura& Color, double t)
		{
			const double W = C.Ancho, H = C.Alto;
			pintar_forma(
				C, Color, {0, 0, W, H},
				[&](double x, double y) {
					// b is the distance to the cell's border, negative inside, so the frame is the
					// strip where -b is below t. With t = 4, a centre 3.5 deep is covered fully
					// and one 4.5 deep not at all.
					const double b = std::max(std::abs(x - W / 2) - W / 2, std::abs(y - H / 2) - H / 2);
					return std::max(-b - t, b);
				},
				[&](double y) { return y > t + 1.0 && y < H - t - 1.0 ? W / 2 - t - 1.0 : 0.0; });
		}

		// The band of the cell a text centred at Y with capitals Alto high can ink (descenders, accents and the
		// stroke's width included), as a picture of its own in the cell's channel order: the lettering blends
		// into it at Y - its first row, and it is copied back.
		template <typename F> void letrar(const CeldaDePintura& C, double Y, double Alto, double Grosor, F&& Pintar)
		{
			if (C.Ancho <= 0 || C.Alto <= 0 || !C.Pixeles || !(Alto > 0.0)) return;
			const double E = Alto / 6, R = std::max(0.6, E * Grosor / 2) + 2.0;
			// Clamping as a double first keeps the casts in range. In a tall enough cell, Alto =
			// 60, Grosor = 1 and Y = 100 make E 10 and R 7, so rows 23 to 156 are copied.
			const int32_t Y0 = int32_t(std::clamp(std::floor(Y - 7 * E - R), 0.0, double(C.Alto)));
			const int32_t Y1 = int32_t(std::clamp(std::ceil(Y + 5 * E + R), 0.0, double(C.Alto)));
			if (Y1 <= Y0) return;
			ImagenRGBA I(C.Ancho, Y1 - Y0);
			// Rows are copied one by one because the cell can be a window in a wider atlas,
			// whereas the image is only as wide as the cell.
			for (int32_t y = Y0; y < Y1; ++y) std::memcpy(I.Pixel(0, y - Y0), C.Pixel(0, y), size_t(C.Ancho) * 4);
			Pintar(I, double(Y0));
			for (int32_t y = Y0; y < Y1; ++y) std::memcpy(C.Pixel(0, y), I.Pixel(0, y - Y0), size_t(C.Ancho) * 4);
		}

		constexpr std::array<uint8_t, 3> en_bgr(const ColorDePintura& C) { return {C[2], C[1], C[0]}; }
	}

	void pintar_fondo(const CeldaDePintura& C, const ColorDePintura& Color) { rellenar_rectangulo(C, 0, 0, C.Ancho, C.Alto, Color); }

	void rellenar_rectangulo(const CeldaDePintura& C, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, const ColorDePintura& Color)
	{
		// Cut to the cell so that a rectangle can't spill into its neighbours; X1 and Y1 are
		// exclusive.
		X0 = std::max(X0, 0), Y0 = std::max(Y0, 0), X1 = std::min(X1, C.Ancho), Y1 = std::min(Y1, C.Alto);
		for (int32_t y = Y0; y < Y1; ++y)
			for (int32_t x = X0; x < X1; ++x)
			{
				uint8_t* P = C.Pixel(x, y);
				P[0] = Color[2], P[1] = Color[1], P[2] = Color[0], P[3] = 255;
			}
	}

	void pintar_barra_horizontal(const CeldaDePintura& C, const ColorDePintura& Color, double t)
	{
		const double W = C.Ancho, H = C.Alto;
		pintar_forma(C, Color, {0.05 * W, H / 2 - t, 0.95 * W, H / 2 + t},
			[&](double x, double y) { return std::max(std::abs(x - W / 2) - 0.45 * W, std::abs(y - H / 2) - t); });
	}

	void pintar_barra_vertical(const CeldaDePintura& C, const ColorDePintura& Color, double X, double Y0, double Y1, double w)
	{
		// Y0 and Y1 may come in either order; w is half the bar's width.
		const double h = std::abs(Y1 - Y0) / 2, m = (Y0 + Y1) / 2;
		pintar_forma(C, Color, {X - w, m - h, X + w, m + h}, [&](double x, double y) { return std::max(std::abs(y - m) - h, std::abs(x - X) - w); });
	}

	void pintar_cuadrado(const CeldaDePintura& C, const ColorDePintura& Color, double X, double Y, double s)
	{
		pintar_forma(C, Color, {X - s, Y - s, X + s, Y + s}, [&](double x, double y) { return std::max(std::abs(x - X), std::abs(y - Y)) - s; });
	}

	void pintar_anillo(const CeldaDePintura& C, const ColorDePintura& Color, double R, double e)
	{
		const double W = C.Ancho, H = C.Alto;
		const double Dentro = R - e - 1.0;
		pintar_forma(
			C, Color, {W / 2 - R, H / 2 - R, W / 2 + R, H / 2 + R},
			[&](double x, double y) {
				const double r = std::hypot(x - W / 2, y - H / 2);
				return std::max(R - e - r, r - R);
			},
			[&](double y) {
				const double dy = std::abs(y - H / 2);
				// Half the chord of a circle one pixel inside the ring's inner edge: R = 50 and e
				// = 20 give Dentro = 29, and 20 rows off the centre the gap is sqrt(841 - 400) =
				// 21 to each side.
				return dy < Dentro ? std::sqrt(Dentro * Dentro - dy * dy) : 0.0;
			});
	}

	void pintar_rombo(const CeldaDePintura& C, const ColorDePintura& Color, double R, double e)
	{
		// R runs from the centre to a corner, so b is the distance from the centre to a side. e is
		// measured along the axis too, and the same root turns it into the band's true thickness:
		// 141.42 becomes 100.
		const double W = C.Ancho, H = C.Alto, b = R / std::numbers::sqrt2;
		const double Dentro = R - e - 1.5;
		pintar_forma(
			C, Color, {W / 2 - R, H / 2 - R, W / 2 + R, H / 2 + R},
			[&](double x, double y) {
				const double c = (std::abs(x - W / 2) + std::abs(y - H / 2)) / std::numbers::sqrt2;
				return std::max(b - e / std::numbers::sqrt2 - c, c - b);
			},
			[&](double y) { return std::max(Dentro - std::abs(y - H / 2), 0.0); });
	}

	void pintar_marco(const CeldaDePintura& C, const ColorDePintura& Color, double u) { marco(C, Color, 4 * u); }
	void pintar_marco_ancho(const CeldaDePintura& C, const ColorDePintura& Color, double u) { marco(C, Color, 12 * u); }
	void pintar_marco_fino(const CeldaDePintura& C, const ColorDePintura& Color, double t) { marco(C, Color, t); }

	void pintar_punta_de_flecha(const CeldaDePintura& C, const ColorDePintura& Color, double ax, double ay, double u, double k)
	{
		// The tip is at (ax, ay). k = 1 puts the body below it, so the arrow points up, and k = -1
		// does the reverse. The head is 40u long and 48u across its base.
		const double L = 40 * u;
		pintar_forma(C, Color, {ax - 0.6 * L, std::min(ay, ay + k * L), ax + 0.6 * L, std::max(ay, ay + k * L)}, [&](double x, double y) {
			const double b = (y - ay) * k;
			return std::max({std::abs(x - ax) - 0.6 * b, b - L, -b});
		});
	}

	void pintar_triangulo_de_aviso(const CeldaDePintura& C, const ColorDePintura& Color)
	{
		const double W = C.Ancho, H = C.Alto;
		pintar_forma(C, Color, {W / 2 - 0.62 * 0.42 * H, 0.12 * H, W / 2 + 0.62 * 0.42 * H, 0.54 * H}, [&](double x, double y) {
			const double c = y - 0.12 * H;
			return std::max({std::abs(x - W / 2) - 0.62 * c, c - 0.42 * H, -c});
		});
	}

	void pintar_franja_inclinada(const CeldaDePintura& C, const ColorDePintura& Color, double yc, double t)
	{
		const double W = C.Ancho, H = C.Alto;
		// The slope moves the stripe 0.18 W between the middle and a side, and half its own height
		// comes on top: W = 100 and H = 200 give 18 + 11 = 29.
		const double Alcance = 0.36 * W / 2 + 0.055 * H;
		pintar_forma(C, Color, {0, yc - Alcance, W, yc + Alcance}, [&](double x, double y) {
			const double c = x - W / 2;
			return std::max(std::abs(y - yc - 0.36 * c) - 0.055 * H, std::abs(c) - W / 2 + t);
		});
	}

	void texto_en_cara(const CeldaDePintura& C, std::string_view Texto, const ColorDePintura& Color, double X, double Y, double Alto,
		double AnchoMaximo, double Grosor, double Anchura, double Espaciado)
	{
		if (Texto.empty()) return;
		letrar(C, Y, Alto, Grosor,
			[&](ImagenRGBA& I, double Y0) { pintar_rotulo_de_via(I, Texto, en_bgr(Color), X, Y - Y0, Alto, AnchoMaximo, Grosor, Anchura, Espaciado); });
	}

	void texto_en_rotulo(const CeldaDePintura& C, std::string_view Texto, const ColorDePintura& Color, double X, double Y, double Alto,
		double AnchoMaximo, bool Mayusculas, double Grosor, double Anchura)
	{
		if (Texto.empty()) return;
		letrar(C, Y, Alto, Grosor,
			[&](ImagenRGBA& I, double Y0) { pintar_cartel_de_anden(I, Texto, en_bgr(Color), X, Y - Y0, Alto, AnchoMaximo, Grosor, Anchura, Mayusculas); });
	}

	std::string CaraDeVia::Clave() const
	{
		std::string K = std::to_string(int32_t(Tipo));
		for (const std::string& T : Textos) K += "|" + T;
		return K + (Marca ? "|1" : "|0");
	}

	void CaraDeVia::Pintar(uint8_t* Primero, int32_t W, int32_t H, int32_t Fila) const
	{
		const CeldaDePintura C{Primero, W, H, Fila};
		if (!Primero || W <= 0 || H <= 0) return;
		const double w = W, h = H;
		switch (Tipo)
		{
		case 0:
		{
			const double u = w / 300;
			pintar_fondo(C, Blanco);
			pintar_barra_horizontal(C, Negro, 3 * u);
			pintar_marco(C, Negro, u);
			texto_en_cara(C, Textos[0], Negro, w / 2, h / 4, 90 * u, 0.85 * w, 1.5, 0.78, 1.1);
			texto_en_cara(C, Textos[1], Negro, 0.62 * w, 0.75 * h, 90 * u, 0.5 * w, 1.5, 0.78, 1.1);
			const double Y0 = 0.75 * h - 55 * u, Y1 = 0.75 * h + 55 * u;
			pintar_barra_vertical(C, Negro, 0.3 * w, Y0, Y1, 4 * u);
			if (Marca) pintar_punta_de_flecha(C, Negro, 0.3 * w, Y0, u, 1.0);
			else pintar_punta_de_flecha(C, Negro, 0.3 * w, Y1, u, -1.0);
			break;
		}
		case 1:
		{
			const double D = w / 700, Cy = h - 40 * D;
			pintar_fondo(C, Azul);
			const ColorDePintura Letra{238, 238, 234};
			texto_en_cara(C, Textos[0], Letra, 205 * D, Cy - 125 * D, 250 * D, 360 * D, 1.0, 0.68, 1.1);
			texto_en_cara(C, Textos[1], Letra, 470 * D, Cy - 100 * D, 200 * D, 110 * D, 1.0, 0.68, 1.1);
			texto_en_cara(C, Textos[2], Letra, 610 * D, Cy - 60 * D, 120 * D, 130 * D, 1.0, 0.68, 1.1);
			pintar_cuadrado(C, Ambar, w - 75 * D, 75 * D, 50 * D);
			const std::string& T = Textos[3];
			const size_t Barra = T.find('/');
			// A text such as 12/400 is split into 12 above and 400 below. Without a slash, npos
			// makes substr return it whole and just the upper line is drawn.
			texto_en_cara(C, T.substr(0, Barra), Negro, w - 75 * D, 53 * D, 30 * D, 90 * D, 1.2, 0.85, 1.1);
			if (Barra != std::string::npos) texto_en_cara(C, T.substr(Barra + 1), Negro, w - 75 * D, 97 * D, 30 * D, 90 * D, 1.2, 0.85, 1.1);
			break;
		}
		case 2:
			pintar_fondo(C, Piedra);
			texto_en_cara(C, Textos[0], Negro, w / 2, 0.45 * h, 0.32 * h, 0.8 * w, 1.3, 0.9, 1.1);
			break;
		case 3:
		case 5:
		{
			const double u = w / 900;
			pintar_fondo(C, Blanco);
			pintar_anillo(C, Tipo == 3 ? Negro : Verde, w / 2, 100 * u);
			texto_en_cara(C, Textos[0], Negro, w / 2, h / 2, 400 * u, 600 * u, 1.15, 0.72, 1.7);
			break;
		}
		case 4:
		{
			const double u = w / 1273;
			pintar_fondo(C, Blanco);
			pintar_rombo(C, Negro, w / 2, 141.42 * u);
			texto_en_cara(C, Textos[0], Negro, w / 2, h / 2, 400 * u, 520 * u, 1.15, 0.72, 1.7);
			break;
		}
		case 6:
		{
			const double u = w / 500;
			pintar_fondo(C, Blanco);
			pintar_marco_ancho(C, Negro, u);
			texto_en_cara(C, texto_de_placa_de_senal(Textos[0]), Negro, w / 2, h / 2, 150 * u, 440 * u, 1.3, 0.8, 1.1);
			break;
		}
		case 7:
		{
			pintar_fondo(C, Blanco);
			const int32_t n = franjas_de_aproximacion(Textos[0]);
			const double t = 0.06 * w;
			pintar_marco_fino(C, Negro, t);
			// Stripes are placed from the top at quarters of the height: two of them on a cell 200
			// high sit at 50 and 100.
			for (int32_t i = 0; i < n; ++i) pintar_franja_inclinada(C, Negro, (i + 1) * h / 4, t);
			break;
		}
		case 8:
			pintar_fondo(C, Azul);
			pintar_triangulo_de_aviso(C, Ambar);
			texto_en_cara(C, Textos[0], Blanco, w / 2, 0.78 * h, 0.2 * h, 0.86 * w, 1.2, 0.8, 1.1);
			break;
		default: break;
		}
	}

	std::string texto_de_placa_de_senal(const std::string& Nombre)
	{
		const size_t A = Nombre.find('\'');
		if (A == std::string::npos) return Nombre;
		// A space goes in after the first apostrophe: E'1 becomes E' 1.
		return Nombre.substr(0, A + 1) + " " + Nombre.substr(A + 1);
	}

	int32_t franjas_de_aproximacion(const std::string& Texto)
	{
		// Only the first character counts: 2 gives two stripes, 9 is held to three, and an empty
		// text gives three.
		const int32_t n = Texto.empty() ? 3 : int32_t(Texto[0]) - '0';
		return std::clamp(n, 1, 3);
	}

	int32_t AtlasDeCarasDeVia::Indice(const CaraDeVia& Cara)
	{
		const int32_t PorFila = Celda > 0 ? Lado / Celda : 0;
		const int32_t I = ranura_de_atlas(Caras, Indices, Cara, int64_t(PorFila) * PorFila);
		// Tipos runs parallel to Caras, one type per slot. A negative index means that no slot was
		// given, and is returned unrecorded.
		if (I >= 0 && size_t(I) >= Tipos.size()) Tipos.resize(size_t(I) + 1, 0);
		if (I >= 0) Tipos[size_t(I)] = Caras[size_t(I)].Tipo;
		return I;
	}

	RecuadroDeTextura AtlasDeCarasDeVia::Rectangulo(int32_t I) const { return Recuadro(size_t(std::max(I, 0))); }

	std::vector<uint8_t> AtlasDeCarasDeVia::Pintar() const
	{
		std::vector<uint8_t> B(size_t(std::max(Lado, 0)) * size_t(std::max(Lado, 0)) * 4, 0);
		const int32_t n = Celda > 0 ? Lado / Celda : 0;
		if (n <= 0) return B;
		for (size_t k = 0; k < Caras.size() && k < size_t(n) * size_t(n); ++k)
		{
			const CaraDeVia& F = Caras[k];
			const int32_t Columna = int32_t(k % size_t(n)), Fila = int32_t(k / size_t(n));
			// Types 1 and 6 are twice as wide as high and paint just the upper half of their cell;
			// the row stride stays Lado.
			const int32_t Alto = F.Tipo == 1 || F.Tipo == 6 ? Celda / 2 : Celda;
			// With Lado = 2048 and Celda = 256, face 10 sits in column 2 of row 1 and starts at
			// pixel 256 * 2048 + 512, times four bytes.
			F.Pintar(&B[(size_t(Fila) * size_t(Celda) * size_t(Lado) + size_t(Columna) * size_t(Celda)) * 4], Celda, Alto, Lado);
		}
		return B;
	}

	void DestinoDeCaras::Poner(uint8_t Tipo, const std::string& Texto, const geo::Vector3f& Posicion, const geo::Vector2f& Frente) const
	{
		if (!Atlas || !Placas) return;
		CaraDeVia F;
		F.Tipo = Tipo, F.Textos[0] = Texto;
		const int32_t I = Atlas->Indice(F);
		if (I >= 0) placa_de_cara(*Placas, Tipo, Atlas->Recuadro(size_t(I)), Posicion, Frente, false);
	}

	void placa_de_cara(geo::MallaGeo& M, uint8_t Tipo, const RecuadroDeTextura& Q, const geo::Vector3f& p, const geo::Vector2f& f, bool DosCaras)
	{
		std::vector<std::pair<double, double>> Contorno;
		if (Tipo == 3 || Tipo == 5)
			for (int32_t i = 0; i < 24; ++i)
			{
				const double A = i * 15.0 * std::numbers::pi / 180.0;
				Contorno.emplace_back(0.5 * std::cos(A), 0.5 * std::sin(A));
			}
		else if (Tipo == 4) Contorno = {{0.5, 0}, {0, 0.5}, {-0.5, 0}, {0, -0.5}};
		else Contorno = {{0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}};
		const auto [Wm, Hm] = tamano_de_cara(Tipo);
		const double w = Wm * 100.0, h = Hm * 100.0;
		const geo::Vector3f Lado{f.Y, -f.X, 0.f};
		for (const float s : {1.f, -1.f})
		{
			if (s < 0.f && !DosCaras) break;
			const geo::Vector3f n{s * f.X, s * f.Y, 0.f};
			// Set 0.6 off p along the normal, so that the two sides lie apart instead of in one
			// plane.
			const geo::Vector3f Base = p + n * 0.6f;
			const uint32_t Centro = M.Vertice(Base, {float((Q[0] + Q[2]) / 2), float((Q[1] + Q[3]) / 2)}, {1, 1, 1, 1});
			// Positions are mirrored by s together with the normal while the texture coordinates
			// aren't, so both sides read the same way round. v falls as b rises because texture
			// rows run downwards.
			for (const auto& [a, b] : Contorno)
				M.Vertice(Base + Lado * float(a * s * w) + geo::Vector3f{0, 0, float(b * h)},
					{float(Q[0] + (Q[2] - Q[0]) * (a + 0.5)), float(Q[1] + (Q[3] - Q[1]) * (0.5 - b))}, {1, 1, 1, 1});
			// Vertice is given no normal, so the vertices just added get theirs here; starting at
			// Centro leaves earlier geometry untouched.
			for (uint32_t V = Centro; V < M.NumVertices(); ++V) M.Normales[V] = n;
			const uint32_t N = uint32_t(Contorno.size());
			for (uint32_t i = 0; i < N; ++i) M.Triangulo(Centro, Centro + 1 + i, Centro + 1 + (i + 1) % N, n);
		}
	}
}
