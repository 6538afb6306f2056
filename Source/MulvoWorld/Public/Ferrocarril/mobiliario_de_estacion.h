#pragma once
// Station furniture and sign textures: the two-faced platform clock, the buffer
// stop at a track's end, the painting of sign texts into RGBA textures, and
// where each sign or plate sits in its texture atlas.
#include "Ferrocarril/eje_ferroviario.h"
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct ImagenRGBA;
}

namespace mulvo::escena::ferrovia
{
	// Degrees from the top, clockwise, of the hour and minute hands at that time (hours).
	std::pair<double, double> angulos_de_manecillas(double Hora);

	// The frame a clock face is built in: its centre (cm), the facing direction and its lateral axis.
	struct MarcoDeReloj
	{
		geo::MallaGeo& Malla;
		geo::Vector3f Centro;
		geo::Vector3f Normal;  // the facing direction, level
		geo::Vector3f Lateral; // the facing direction turned a right angle to the left
	};
	// A dial disc Desplazamiento along the facing direction on face C (+1 or -1), facing out on that side.
	void disco_de_reloj(const MarcoDeReloj& Marco, float Desplazamiento, float Radio, const geo::ColorLineal& Color, float C);
	// Both faces of the clock with its hands at that time, and the hanger post above it.
	void reloj_de_anden(geo::MallaGeo& M, const geo::Vector3f& Centro, float DireccionX, float DireccionY, double Hora);

	// The buffer stop at chainage S of the axis, facing trains that come towards increasing chainage
	// (or the other way with Encarada false); Colores are the track colours, of which 3, 4 and 5 are used.
	void topera(geo::MallaGeo& M, const EjeFerroviario& Eje, double S, bool Encarada, std::span<const geo::ColorLineal> Colores, double OrigenX,
		double OrigenY, double OrigenZ);

	// A text painted into a sign texture centred on (X, Y), glyphs Alto pixels high, shrunk to AnchoMaximo:
	// blended by coverage, alpha 255. Track signs in capitals with their own spacing; platform signs
	// with spacing 1.5 and capitals when asked.
	void pintar_rotulo_de_via(ImagenRGBA& Imagen, std::string_view Texto, const std::array<uint8_t, 3>& Color, double X, double Y, double Alto,
		double AnchoMaximo, double Grosor, double Anchura, double Espaciado);
	void pintar_cartel_de_anden(ImagenRGBA& Imagen, std::string_view Texto, const std::array<uint8_t, 3>& Color, double X, double Y, double Alto,
		double AnchoMaximo, double Grosor, double Anchura, bool Mayusculas);

	// Width and height in m of a sign by kind, and of a track face's plate by kind.
	std::pair<double, double> tamano_de_rotulo(uint8_t Tipo);
	std::pair<double, double> tamano_de_cara(uint8_t Tipo);
	// The same tables, as the station furniture reads them.
	std::pair<double, double> medidas_de_rotulo(uint8_t Tipo);
	std::pair<double, double> medidas_de_placa(uint8_t Tipo);

	// Texture rectangle: left u, top v, right u, bottom v.
	using RecuadroDeTextura = std::array<double, 4>;

	// The rectangle of slot I of a sign of that kind in a texture Lado pixels wide (512 x 128 slots, the
	// sign's width in it), and of plate I of that kind in Celda-pixel slots: half a texel in from the edges.
	RecuadroDeTextura recuadro_de_rotulo(int32_t Lado, size_t I, uint8_t Tipo);
	RecuadroDeTextura recuadro_de_placa(int32_t Lado, int32_t Celda, size_t I, uint8_t Tipo);

	// Signs in 512 x 128 slots of a square texture Lado pixels wide, in order.
	struct AtlasDeRotulos
	{
		int32_t Lado = 2048;
		std::vector<uint8_t> Tipos;
		RecuadroDeTextura Recuadro(size_t Rotulo) const;
	};
	// Plates in square slots of Celda pixels.
	struct AtlasDePlacas
	{
		int32_t Lado = 1024;
		int32_t Celda = 128;
		std::vector<uint8_t> Tipos;
		RecuadroDeTextura Recuadro(size_t Placa) const;
	};
}
