// The tile painter of the cockpit displays and the redraw cycle of the glass panel.
#include "Aviacion/pantallas_de_cabina.h"

#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mulvo::escena::aviacion
{
	namespace
	{
		// Pixel bounds from drawing coordinates: far-off or undefined values must not overflow the cast.
		int32_t Entero(double V) { return V >= 1e9 ? 1000000000 : V > -1e9 ? int32_t(V) : -1000000000; }

		// Rounds to the nearest byte, 0.5 giving 128, and clamps before the cast, because casting
		// an out-of-range double is undefined.
		uint8_t Octeto(double V) { return uint8_t(std::clamp(V * 255 + 0.5, 0.0, 255.0)); }
	}

	TeselaDePantalla::TeselaDePantalla(ImagenRGBA* Imagen, int32_t Lado) : imagen(Imagen), lado(Lado), lienzo(Lado, Lado) {}

	// Lines, arcs, frames and text gather in the canvas until this call gives them one colour, so
	// each colour needs its own pour. The clip that counts is the one in force now, not when the
	// strokes were drawn. Without a picture the strokes are dropped.
	void TeselaDePantalla::Volcar(const ColorDePantalla& Color)
	{
		if (!imagen)
		{
			lienzo.Limpiar();
			return;
		}
		verter_lienzo(*imagen, lienzo, origen_x, origen_y, recorte_x0, recorte_y0, recorte_x1, recorte_y1, Color);
	}

	// Replaces the previous clip rather than narrowing it. Bounds are tile pixels, rounded
	// outwards, and the last column and row are included.
	void TeselaDePantalla::Recortar(double X0, double Y0, double X1, double Y1)
	{
		recorte_x0 = Entero(std::floor(X0)), recorte_y0 = Entero(std::floor(Y0));
		recorte_x1 = Entero(std::ceil(X1)), recorte_y1 = Entero(std::ceil(Y1));
	}

	// Writes opaque pixels at once, without the canvas, so it covers what was poured before and
	// lies under strokes still waiting. The far edges are exclusive: 0 to 10 fills pixels 0 to 9.
	void TeselaDePantalla::Rellenar(double X0, double Y0, double X1, double Y1, const ColorDePantalla& Color)
	{
		if (!imagen) return;
		const int32_t C0 = std::max(Entero(std::floor(X0)), recorte_x0), C1 = std::min(Entero(std::ceil(X1)) - 1, recorte_x1);
		const int32_t F0 = std::max(Entero(std::floor(Y0)), recorte_y0), F1 = std::min(Entero(std::ceil(Y1)) - 1, recorte_y1);
		const uint8_t Bytes[4] = {Octeto(Color.R), Octeto(Color.G), Octeto(Color.B), 255};
		for (int32_t Y = F0; Y <= F1; ++Y)
		{
			// The clip is in tile coordinates; the origin is added afterwards to reach the
			// picture, whose own limits are then checked.
			const int32_t IY = Y + origen_y;
			if (IY < 0 || IY >= imagen->alto) continue;
			for (int32_t X = C0; X <= C1; ++X)
			{
				const int32_t IX = X + origen_x;
				if (IX >= 0 && IX < imagen->ancho) std::memcpy(imagen->Pixel(IX, IY), Bytes, 4);
			}
		}
	}

	void TeselaDePantalla::Disco(double CX, double CY, double Radio, const ColorDePantalla& Color)
	{
		if (!imagen) return;
		const int32_t C0 = std::max(Entero(std::floor(CX - Radio - 1)), recorte_x0), C1 = std::min(Entero(std::ceil(CX + Radio + 1)), recorte_x1);
		const int32_t F0 = std::max(Entero(std::floor(CY - Radio - 1)), recorte_y0), F1 = std::min(Entero(std::ceil(CY + Radio + 1)), recorte_y1);
		for (int32_t Y = F0; Y <= F1; ++Y)
		{
			const int32_t IY = Y + origen_y;
			if (IY < 0 || IY >= imagen->alto) continue;
			for (int32_t X = C0; X <= C1; ++X)
			{
				const int32_t IX = X + origen_x;
				if (IX < 0 || IX >= imagen->ancho) continue;
				// Coverage falls from 1 to 0 across one pixel at the rim. With a radius of 3, a
				// pixel centre 2.5 away is fully painted, one at 3.2 gets 0.3 and one at 3.5
				// nothing.
				const double K = std::clamp(Radio + 0.5 - std::hypot(X + 0.5 - CX, Y + 0.5 - CY), 0.0, 1.0);
				if (K > 0) mezclar_en_pixel(imagen->Pixel(IX, IY), Color, K);
			}
		}
	}

	void TeselaDePantalla::Texto(std::string_view Cadena, double X, double Y, double Alto, int32_t Alineacion)
	{
		EstiloDeTrazos Estilo;
		Estilo.Grosor = 1.1;
		Estilo.Mayusculas = true;
		if (Alineacion != 0)
		{
			// The shift is half the laid-out width at this height.
			const double Medio = trazar_texto(Cadena, Estilo).Ancho * Alto / 6 / 2;
			// Text is placed by its centre, so a negative Alineacion makes X the left end and a
			// positive one the right end.
			X += Alineacion < 0 ? Medio : -Medio;
		}
		pintar_texto_en_lienzo(lienzo, nullptr, Cadena, Estilo, X, Y, Alto, 2.0 * lado);
	}

	void TeselaDePantalla::Linea(double X0, double Y0, double X1, double Y1, double Grosor)
	{
		lienzo.TrazarSegmento({X0, Y0}, {X1, Y1}, Grosor / 2, 0, 0);
	}

	void TeselaDePantalla::Arco(double CX, double CY, double Radio, double Desde, double Hasta, double Grosor)
	{
		// One chord for every 3 degrees, and at least two: an arc from -45 to 45 gets 30. Angles
		// run clockwise from straight up.
		int32_t N = Entero(std::abs(Hasta - Desde) / 3);
		if (N < 3) N = 2;
		constexpr double Grado = 3.14159265358979323846 / 180;
		auto Punto = [&](double A) { return PuntoDeTrazo{CX + std::sin(A * Grado) * Radio, CY - std::cos(A * Grado) * Radio}; };
		PuntoDeTrazo Anterior = Punto(Desde);
		for (int32_t I = 1; I <= N; ++I)
		{
			const PuntoDeTrazo P = Punto(Desde + (Hasta - Desde) * I / N);
			lienzo.TrazarSegmento(Anterior, P, Grosor / 2, 0, 0);
			Anterior = P;
		}
	}

	void TeselaDePantalla::Marco(double X0, double Y0, double X1, double Y1, double Grosor)
	{
		Linea(X0, Y0, X1, Y0, Grosor);
		Linea(X1, Y0, X1, Y1, Grosor);
		Linea(X1, Y1, X0, Y1, Grosor);
		Linea(X0, Y1, X0, Y0, Grosor);
	}

	std::vector<ZonaActualizada> PantallasDeCabina::PintarSiguiente(const EstadoDePantallas& Estado)
	{
		// Tile 0 is redrawn on every second call, the other five once in ten calls.
		static constexpr int32_t Ciclo[10] = {0, 1, 0, 2, 0, 3, 0, 6, 0, 7};
		const int32_t T = Ciclo[std::clamp(turno, 0, 9)];
		turno = (std::clamp(turno, 0, 9) + 1) % 10;
		// The picture has four tiles to a row, so tile 6 starts at two sides across and one down.
		const int32_t TX = (T % 4) * Lado, TY = (T / 4) * Lado;
		std::vector<ZonaActualizada> Zonas;

		// A copy of the record keeps its own picture: the painter is pointed at it each time.
		tesela.imagen = &imagen;
		tesela.origen_x = TX, tesela.origen_y = TY;
		// The clip must be opened to the whole tile before the black fill, which is cut by it like
		// any other.
		tesela.recorte_x0 = tesela.recorte_y0 = 0;
		tesela.recorte_x1 = tesela.recorte_y1 = Lado - 1;
		tesela.Rellenar(0, 0, Lado, Lado, paleta::Negro);

		switch (T)
		{
		case 1: PintarNavegacion(Estado); break;
		case 2: PintarMotores(Estado); break;
		case 3: PintarTren(Estado); break;
		case 6: PintarPrimaria(Estado, 96, 96, 0.5); break;
		case 7: PintarPanelDeMando(Estado); break;
		default: PintarPrimaria(Estado, 0, 0, 1); break;
		}
		Zonas.push_back({TX, TY, Lado});

		// Tiles 4 and 5 have no turn of their own: tile 0 is copied to tile 5 and tile 1 to tile
		// 4. This has to follow the painting, and goes row by row because a tile's rows are not
		// contiguous in the picture.
		if (T == 0 || T == 1)
		{
			const int32_t DX = T == 0 ? Lado : 0, DY = Lado;
			for (int32_t Y = 0; Y < Lado; ++Y) std::memcpy(imagen.Pixel(DX, DY + Y), imagen.Pixel(TX, TY + Y), size_t(Lado) * 4);
			Zonas.push_back({DX, DY, Lado});
		}
		return Zonas;
	}
}
