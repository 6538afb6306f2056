#pragma once
// The glass panel of the airliners: one 1536 x 768 picture cut into eight 384-pixel
// tiles, one display each, redrawn one tile at a time in a fixed ten-step cycle.
#include "Aviacion/imagen_de_panel.h"
#include "Texto/lienzo.h"

#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	// What the displays draw from; it gains the readings with the displays that use them.
	struct EstadoDePantallas
	{
	};

	namespace paleta
	{
		inline constexpr ColorDePantalla Blanco{0.95f, 0.95f, 0.95f};
		inline constexpr ColorDePantalla Amarillo{1.0f, 0.92f, 0.1f};
		inline constexpr ColorDePantalla Ambar{1.0f, 0.65f, 0.0f};
		inline constexpr ColorDePantalla Verde{0.1f, 0.95f, 0.25f};
		inline constexpr ColorDePantalla Magenta{0.95f, 0.25f, 0.95f};
		inline constexpr ColorDePantalla Cian{0.15f, 0.85f, 0.95f};
		inline constexpr ColorDePantalla Rojo{1.0f, 0.12f, 0.1f};
		inline constexpr ColorDePantalla Gris{0.3f, 0.3f, 0.32f};
		inline constexpr ColorDePantalla Negro{0.0f, 0.0f, 0.0f};
	}

	// Draws one tile of the picture. Coordinates are doubles in tile pixels, x right, y down;
	// strokes gather on the canvas and are poured in one colour by Volcar, solid shapes go
	// straight into the picture. Nothing is written outside the clip rectangle.
	struct TeselaDePantalla
	{
		ImagenRGBA* imagen = nullptr;
		int32_t lado = 384;
		Lienzo lienzo;
		int32_t origen_x = 0, origen_y = 0;
		int32_t recorte_x0 = 0, recorte_y0 = 0, recorte_x1 = 0, recorte_y1 = 0;

		explicit TeselaDePantalla(ImagenRGBA* Imagen = nullptr, int32_t Lado = 384);

		void Volcar(const ColorDePantalla& Color);
		void Recortar(double X0, double Y0, double X1, double Y1);
		void Rellenar(double X0, double Y0, double X1, double Y1, const ColorDePantalla& Color);
		void Disco(double CX, double CY, double Radio, const ColorDePantalla& Color);
		// Alineacion 0 centred on X, negative X the left end, positive X the right end.
		void Texto(std::string_view Texto, double X, double Y, double Alto, int32_t Alineacion);
		// Degrees clockwise from straight up.
		void Arco(double CX, double CY, double Radio, double Desde, double Hasta, double Grosor);
		void Marco(double X0, double Y0, double X1, double Y1, double Grosor);
		void Linea(double X0, double Y0, double X1, double Y1, double Grosor);
	};

	struct PantallasDeCabina
	{
		static constexpr int32_t Lado = 384;
		ImagenRGBA imagen{4 * Lado, 2 * Lado};
		TeselaDePantalla tesela{nullptr, Lado};
		int32_t turno = 0;

		// Redraws the next tile of the cycle (0, 1, 0, 2, 0, 3, 0, 6, 0, 7); tiles 0 and 1 are
		// copied into 5 and 4. Returns the squares that changed.
		std::vector<ZonaActualizada> PintarSiguiente(const EstadoDePantallas& Estado);
	};
}
