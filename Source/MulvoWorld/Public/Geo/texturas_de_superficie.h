#pragma once
// The ten surface painters: walls, roof tiles, wood, bark, foliage, earth,
// metal, grass, weathered boards and stone, painted in code on a 512 x 512
// canvas. Each is a pure function of the pixel coordinates, so every run
// paints the same pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

class UTexture2D;

namespace mulvo::escena
{
	// 512 x 512 pixels, row-major (row i, column j at i x 512 + j), each the 32-bit
	// value 0xAARRGGBB, that is the bytes B, G, R, A in memory.
	class LienzoDeTextura
	{
	public:
		static constexpr int32_t Lado = 512;
		LienzoDeTextura() : Pixeles(size_t(Lado) * Lado, 0u) {}
		uint32_t& Pixel(int32_t Fila, int32_t Columna) { return Pixeles[size_t(Fila) * Lado + size_t(Columna)]; }
		uint32_t Pixel(int32_t Fila, int32_t Columna) const { return Pixeles[size_t(Fila) * Lado + size_t(Columna)]; }
		const uint32_t* Datos() const { return Pixeles.data(); }
		uint32_t* Datos() { return Pixeles.data(); }

		// A transient 512 x 512 BGRA texture holding the pixels, tiling (wrap on both axes),
		// bilinear; sRGB colour, or linear data read as a normal map. Null when the engine refuses.
		UTexture2D* CrearTextura(const char* Nombre, bool bSrgb) const;

	private:
		std::vector<uint32_t> Pixeles; // never resized: the painters rely on the size
	};

	// A canvas with every pixel set to the colour (0xAARRGGBB).
	LienzoDeTextura textura_lisa(uint32_t Color);

	// The integer hash of a pixel and a seed, unsigned 32-bit wrapping.
	constexpr uint32_t hash_de_pixel(uint32_t X, uint32_t Y, uint32_t S)
	{
		uint32_t H = X * 374761393u + Y * 668265263u + S;
		H = (H ^ (H >> 13)) * 1274126177u;
		return H ^ (H >> 16);
	}

	// a pulled toward b by the share t / 255, all three 0 ... 255.
	constexpr uint32_t mezcla(uint32_t A, uint32_t B, uint32_t T) { return (A * (255 - T) + B * T) / 255; }

	void pintar_sillares(LienzoDeTextura& Lienzo);   // wall, concrete, floor tile
	void pintar_ladrillo(LienzoDeTextura& Lienzo);   // roof tile
	void pintar_moteado_20(LienzoDeTextura& Lienzo); // wood
	void pintar_rayas_22(LienzoDeTextura& Lienzo);   // bark
	void pintar_vetas(LienzoDeTextura& Lienzo);      // foliage
	void pintar_ruido_fino(LienzoDeTextura& Lienzo); // earth, gravel
	void pintar_moteado_4(LienzoDeTextura& Lienzo);  // metal
	void pintar_bandas_7(LienzoDeTextura& Lienzo);   // grass
	void pintar_tablas(LienzoDeTextura& Lienzo);     // weathered wood
	void pintar_moteado_8(LienzoDeTextura& Lienzo);  // stone and every surface without a painter of its own
}
