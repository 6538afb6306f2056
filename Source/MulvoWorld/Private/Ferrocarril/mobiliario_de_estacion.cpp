/*
 * Builds the platform clock and the buffer stop as mesh geometry, paints sign text into images,
 * and gives the sizes and atlas rectangles of signs and plates. The stop and the clock's hands and
 * marks are oriented boxes, while the clock's faces are triangle fans. Both text painters set a
 * stroke style and share pintar. The atlas methods look up a type and pass it to the free
 * rectangle functions, which must stay in step with the size tables.
 */
#include "Ferrocarril/mobiliario_de_estacion.h"

#include "Texto/imagen_de_panel.h"
#include "Texto/lienzo.h"
#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		using geo::Vector3f;

		// A box along three orthogonal unit axes about a centre, sides of the given lengths.
		void caja_orientada(geo::MallaGeo& M, const Vector3f& Centro, const Vector3f& U, const Vector3f& V, const Vector3f& W, float Lu, float Lv,
			float Lw, const geo::ColorLineal& Color)
		{
			const Vector3f u = U * (Lu / 2.f), v = V * (Lv / 2.f), w = W * (Lw / 2.f);
			// Bits 0, 1 and 2 of the index choose the sign along u, v and w, so corner 5 is +u,
			// -v, +w. The face table below relies on this numbering.
			auto Esquina = [&](int32_t I) { return Centro + u * float((I & 1) ? 1 : -1) + v * float((I & 2) ? 1 : -1) + w * float((I & 4) ? 1 : -1); };
			static constexpr int32_t Caras[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
			for (const auto& F : Caras)
			{
				const Vector3f A = Esquina(F[0]), B = Esquina(F[1]), C = Esquina(F[2]), D = Esquina(F[3]);
				// The last argument runs from the box centre to the face centre, so it points
				// outwards for each face.
				M.CaraOrientada(A, B, C, D, Color, (A + B + C + D) / 4.f - Centro);
			}
		}

		// A bar from A to B, Ancho across it in the plane normal to N and Fondo along N.
		void barra(geo::MallaGeo& M, const Vector3f& A, const Vector3f& B, const Vector3f& N, float Ancho, float Fondo, const geo::ColorLineal& Color)
		{
			const Vector3f D = B - A;
			const float L = geo::Longitud(D);
			// Written as a negation so that a NaN length is rejected as well as zero, which would
			// divide by zero below.
			if (!(L > 0.f)) return;
			const Vector3f T = D / L;
			caja_orientada(M, (A + B) / 2.f, T, geo::Cruz(N, T), N, L, Ancho, Fondo, Color);
		}

		aviacion::ColorDePantalla de_octetos(const std::array<uint8_t, 3>& C) { return {C[0] / 255.f, C[1] / 255.f, C[2] / 255.f}; }

		void pintar(ImagenRGBA& Imagen, std::string_view Texto, const std::array<uint8_t, 3>& Color, double X, double Y, double Alto, double Maximo,
			const EstiloDeTrazos& Estilo)
		{
			// An empty image returns before a canvas of its size is made.
			if (Imagen.ancho <= 0 || Imagen.alto <= 0) return;
			Lienzo L(Imagen.ancho, Imagen.alto);
			pintar_texto_en_lienzo(L, nullptr, Texto, Estilo, X, Y, Alto, Maximo);
			aviacion::verter_lienzo(Imagen, L, 0, 0, 0, 0, Imagen.ancho - 1, Imagen.alto - 1, de_octetos(Color));
		}
	}

	std::pair<double, double> angulos_de_manecillas(double Hora)
	{
		// Both angles are in degrees from twelve. An hour of 15.5 gives 3.5 * 30 = 105 for the
		// hour hand and 30 * 6 = 180 for the minute hand.
		return {std::fmod(Hora, 12.0) * 30.0, std::fmod(Hora * 60.0, 60.0) * 6.0};
	}

	// C is 1 or -1 and picks the side of the clock. It flips the normal, the offset and the
	// lateral direction together, so the rim runs clockwise for a viewer on either side. The
	// vertices are one centre followed by 24 rim points 15 degrees apart.
	void disco_de_reloj(const MarcoDeReloj& R, float Desplazamiento, float Radio, const geo::ColorLineal& Color, float C)
	{
		geo::MallaGeo& M = R.Malla;
		const Vector3f Fuera = R.Normal * C;
		const Vector3f Centro = R.Centro + R.Normal * (Desplazamiento * C);
		const uint32_t Primero = M.NumVertices();
		M.Vertice(Centro, {0.5f, 0.5f}, Color);
		for (int32_t K = 0; K < 24; ++K)
		{
			const double A = K * 15.0 * std::numbers::pi / 180.0;
			M.Vertice(Centro + R.Lateral * float(std::sin(A) * Radio * C) + Vector3f{0, 0, float(std::cos(A) * Radio)},
				{float(0.5 + 0.5 * std::sin(A)), float(0.5 - 0.5 * std::cos(A))}, Color);
		}
		// Starts at the first vertex of this disc, so normals already in the mesh are left alone.
		for (uint32_t V = Primero; V < M.NumVertices(); ++V) M.Normales[V] = Fuera;
		// The modulo closes the fan: the last triangle joins rim point 23 back to rim point 0.
		for (uint32_t K = 0; K < 24; ++K) M.Triangulo(Primero, Primero + 1 + K, Primero + 1 + (K + 1) % 24, Fuera);
	}

	void reloj_de_anden(geo::MallaGeo& M, const Vector3f& Centro, float Nx, float Ny, double Hora)
	{
		const geo::ColorLineal Caja = geo::color_lineal(30, 32, 34), Esfera = geo::color_lineal(244, 244, 238);
		const MarcoDeReloj R{M, Centro, {Nx, Ny, 0.f}, {-Ny, Nx, 0.f}};
		const auto [Horaria, Minutero] = angulos_de_manecillas(Hora);
		const Vector3f Arriba{0, 0, 1};
		for (const float c : {1.f, -1.f})
		{
			// The offsets from the centre grow from casing (7) to face (8), marks (8.5) and hands
			// (9), so that no two layers share a plane. The casing's larger radius leaves a dark
			// rim of 4 around the face.
			disco_de_reloj(R, 7.f, 34.f, Caja, c);
			disco_de_reloj(R, 8.f, 30.f, Esfera, c);
			// A hand's lateral component turns with the face, so both faces read clockwise.
			auto Hacia = [&](double Grados, float Radio)
			{
				const double A = Grados * std::numbers::pi / 180.0;
				return R.Lateral * float(std::sin(A) * Radio * c) + Arriba * float(std::cos(A) * Radio);
			};
			const Vector3f Eje = Centro + R.Normal * (9.f * c);
			barra(M, Eje, Eje + Hacia(Horaria, 0.55f * 30.f), R.Normal, 1.6f, 0.8f, Caja);
			barra(M, Eje, Eje + Hacia(Minutero, 0.85f * 30.f), R.Normal, 1.0f, 0.8f, Caja);
			const Vector3f Marcas = Centro + R.Normal * (8.5f * c);
			for (int32_t K = 0; K < 12; ++K) barra(M, Marcas + Hacia(30.0 * K, 24.f), Marcas + Hacia(30.0 * K, 28.f), R.Normal, 0.9f, 0.9f, Caja);
		}
		M.Cilindro(Centro + Vector3f{0, 0, 30}, Centro + Vector3f{0, 0, 90}, 1.5f, 1.5f, Caja, 6);
	}

	void topera(geo::MallaGeo& M, const EjeFerroviario& Eje, double S, bool Encarada, std::span<const geo::ColorLineal> Colores, double Ox, double Oy,
		double Oz)
	{
		// Palette entries 3 to 5 are read below, hence at least six colours.
		if (Colores.size() < 6 || !Eje.Usable()) return;
		const PuntoDeEje P = Eje.PuntoEn(S);
		// The origin is subtracted in double before narrowing to float, which keeps precision far
		// from the world origin.
		const Vector3f Base{float((P.X - Ox) * 0.1), float((P.Y - Oy) * 0.1), float((P.Z - Oz) * 0.1)};
		const float Sentido = Encarada ? 1.f : -1.f;
		// X is derived from Z, so reversing the direction turns the whole frame by half a turn
		// instead of mirroring it.
		const Vector3f Z{float(P.DirX) * Sentido, float(P.DirY) * Sentido, 0.f}, X{-Z.Y, Z.X, 0.f}, Y{0.f, 0.f, 1.f};
		// A box of the stop's frame (x across, y up, z along the track towards the stop).
		auto Pieza = [&](float X0, float X1, float Y0, float Y1, float Z0, float Z1, const geo::ColorLineal& C)
		{
			const Vector3f Centro = Base + X * ((X0 + X1) / 2.f) + Y * ((Y0 + Y1) / 2.f) + Z * ((Z0 + Z1) / 2.f);
			caja_orientada(M, Centro, X, Y, Z, X1 - X0, Y1 - Y0, Z1 - Z0, C);
		};
		for (const float s : {-87.5f, 87.5f})
		{
			Pieza(s - 10, s + 10, 55.9f, 191.9f, 0, 60, Colores[5]);
			Pieza(s - 12, s + 12, 159.9f, 183.9f, -50, 0, Colores[5]);
			Pieza(s - 20, s + 20, 151.9f, 191.9f, -56, -50, Colores[3]);
		}
		Pieza(-110, 110, 191.9f, 216.9f, 0, 60, Colores[5]);
		// Five boards, each 20 wide, cover -50 to 50 and alternate colours, with entry 4 at both
		// ends.
		for (int32_t I = 0; I < 5; ++I) Pieza(-50.f + 20.f * I, -30.f + 20.f * I, 216.9f, 316.9f, 20, 24, I % 2 == 0 ? Colores[4] : Colores[3]);
	}

	void pintar_rotulo_de_via(ImagenRGBA& Imagen, std::string_view Texto, const std::array<uint8_t, 3>& Color, double X, double Y, double Alto,
		double AnchoMaximo, double Grosor, double Anchura, double Espaciado)
	{
		EstiloDeTrazos E;
		// Capitals are forced and the caller sets the spacing; pintar_cartel_de_anden does the
		// opposite, with spacing fixed at 1.5.
		E.Grosor = Grosor, E.Anchura = Anchura, E.Espaciado = Espaciado, E.Mayusculas = true;
		pintar(Imagen, Texto, Color, X, Y, Alto, AnchoMaximo, E);
	}

	void pintar_cartel_de_anden(ImagenRGBA& Imagen, std::string_view Texto, const std::array<uint8_t, 3>& Color, double X, double Y, double Alto,
		double AnchoMaximo, double Grosor, double Anchura, bool Mayusculas)
	{
		EstiloDeTrazos E;
		E.Grosor = Grosor, E.Anchura = Anchura, E.Espaciado = 1.5, E.Mayusculas = Mayusculas;
		pintar(Imagen, Texto, Color, X, Y, Alto, AnchoMaximo, E);
	}

	std::pair<double, double> tamano_de_rotulo(uint8_t T)
	{
		switch (T)
		{
		case 0: return {2.8, 0.7};
		case 1: return {0.7, 0.7};
		case 2:
		case 3: return {1.2, 0.6};
		case 4: return {2.0, 0.8};
		default: return {1.0, 1.0};
		}
	}

	std::pair<double, double> tamano_de_cara(uint8_t T)
	{
		switch (T)
		{
		case 1: return {0.7, 0.35};
		case 2: return {0.3, 0.4};
		case 3:
		case 5: return {0.9, 0.9};
		case 4: return {1.273, 1.273};
		case 6: return {0.5, 0.25};
		case 7: return {0.5, 1.4};
		case 8: return {0.6, 0.6};
		default: return {0.3, 0.3};
		}
	}

	std::pair<double, double> medidas_de_rotulo(uint8_t T) { return tamano_de_rotulo(T); }

	std::pair<double, double> medidas_de_placa(uint8_t T) { return tamano_de_cara(T); }

	// Cells are 512 by 128 texels, and the used width follows the sign's proportions up to the
	// full cell. With Lado 2048, A 5 and type 3, there are 4 cells a row, so the cell is row 1,
	// column 1, and the width is 128 * 1.2 / 0.6 = 256. The result spans 512.5 to 767.5 across and
	// 128.5 to 255.5 down, over 2048. The half texel inset keeps filtering from reaching the
	// neighbouring cells.
	RecuadroDeTextura recuadro_de_rotulo(int32_t Lado, size_t A, uint8_t Tipo)
	{
		const size_t PorFila = size_t(std::max(Lado / 512, 1));
		const double Fila = double(A / PorFila), Columna = double(A % PorFila), e = 1.0 / Lado;
		const auto [Ancho, Alto] = tamano_de_rotulo(Tipo);
		const double d = std::min(std::round(128.0 * Ancho / Alto), 512.0);
		return {512.0 * Columna * e + e / 2, 128.0 * Fila * e + e / 2, 512.0 * Columna * e + d * e - e / 2, 128.0 * Fila * e + 128.0 * e - e / 2};
	}

	RecuadroDeTextura recuadro_de_placa(int32_t Lado, int32_t Celda, size_t I, uint8_t T)
	{
		const size_t PorFila = size_t(std::max(Lado / std::max(Celda, 1), 1));
		const double Fila = double(I / PorFila), Columna = double(I % PorFila), g = double(Celda) / Lado, h = 0.5 / Lado;
		// Types 1 and 6 are twice as wide as high in tamano_de_cara, so they use the upper half of
		// their square cell. With Celda 256, that is 128 texels of height less the inset.
		const double f = T == 1 || T == 6 ? 0.5 : 1.0;
		return {Columna * g + h, Fila * g + h, Columna * g + g - h, Fila * g + f * g - h};
	}

	// An index beyond Tipos falls back to type 5, which tamano_de_rotulo treats as a square.
	RecuadroDeTextura AtlasDeRotulos::Recuadro(size_t A) const { return recuadro_de_rotulo(Lado, A, A < Tipos.size() ? Tipos[A] : 5); }

	RecuadroDeTextura AtlasDePlacas::Recuadro(size_t I) const { return recuadro_de_placa(Lado, Celda, I, I < Tipos.size() ? Tipos[I] : 0); }
}
