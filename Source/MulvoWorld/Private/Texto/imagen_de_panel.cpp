// The panel picture: its pixels, a view of a part of it, and the coverage canvas poured into it.
#include "Texto/imagen_de_panel.h"

#include "Texto/lienzo.h"

#include <algorithm>

namespace mulvo::escena
{
	// Negative sizes become 0, so the size_t product cannot wrap round to an enormous allocation.
	ImagenRGBA::ImagenRGBA(int32_t Ancho, int32_t Alto)
	    : ancho(std::max(Ancho, 0)), alto(std::max(Alto, 0)), pixeles(size_t(ancho) * size_t(alto) * 4, 0)
	{
	}

	// X1 and Y1 are exclusive and the rectangle is clipped to the view, so one lying outside
	// paints nothing.
	void VistaDeImagen::Rellenar(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, const uint8_t ColorBGR[3])
	{
		if (!pixeles) return;
		const int32_t I0 = std::max(X0, 0), I1 = std::min(X1, ancho), J0 = std::max(Y0, 0), J1 = std::min(Y1, alto);
		for (int32_t J = J0; J < J1; ++J)
			for (int32_t I = I0; I < I1; ++I)
			{
				// paso counts pixels between row starts, not bytes, and may exceed ancho when the
				// view covers part of a wider picture.
				uint8_t* P = pixeles + (size_t(J) * size_t(paso) + size_t(I)) * 4;
				P[0] = ColorBGR[2];
				P[1] = ColorBGR[1];
				P[2] = ColorBGR[0];
				P[3] = 255;
			}
	}
}

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double UnOctetoDe = 0.003921569; // 1 / 255

		// Adding 0.5 makes the cast round to nearest; the clamp stops 1.0, which gives 255.5, at
		// 255.
		uint8_t Octeto(double V) { return uint8_t(std::clamp(V * 255 + 0.5, 0.0, 255.0)); }
	}

	void mezclar_en_pixel(uint8_t* P, const ColorDePantalla& Color, double K)
	{
		const float C[3] = {Color.R, Color.G, Color.B};
		for (int I = 0; I < 3; ++I)
		{
			const double Viejo = P[I] * UnOctetoDe;
			P[I] = Octeto((C[I] - Viejo) * K + Viejo);
		}
		P[3] = 255;
	}

	// The clip bounds are inclusive, in canvas coordinates, and the origin is added afterwards.
	// The canvas comes back cleared, ready for the next text.
	void verter_lienzo(ImagenRGBA& Imagen, Lienzo& L, int32_t OrigenX, int32_t OrigenY, int32_t RecorteX0, int32_t RecorteY0,
	                   int32_t RecorteX1, int32_t RecorteY1, const ColorDePantalla& Color)
	{
		if (L.Vacio()) return;
		const int32_t X0 = std::max(L.SucioX0, RecorteX0), X1 = std::min(L.SucioX1, RecorteX1);
		const int32_t Y0 = std::max(L.SucioY0, RecorteY0), Y1 = std::min(L.SucioY1, RecorteY1);
		for (int32_t Y = Y0; Y <= Y1; ++Y)
		{
			const int32_t IY = Y + OrigenY;
			if (IY < 0 || IY >= Imagen.alto) continue;
			for (int32_t X = X0; X <= X1; ++X)
			{
				const float C = L.Cobertura[size_t(Y) * size_t(L.Ancho) + size_t(X)];
				const int32_t IX = X + OrigenX;
				// The negated test also drops NaN; coverage above 1 from a strong halo is capped.
				if (!(C > 0) || IX < 0 || IX >= Imagen.ancho) continue;
				mezclar_en_pixel(Imagen.Pixel(IX, IY), Color, std::min(double(C), 1.0));
			}
		}
		L.Limpiar();
	}
}
