#pragma once
// The shape of the region: land and sea, mountains, coast, rainfall and
// climate on the 1 km node lattice, heights of the 62.5 m samples and the
// ground at any millimetre point. Pure functions of integer coordinates.
#include <cstdint>

namespace mulvo::escena
{
	// Sample heights of one kilometre with one sample before and two after on
	// each axis; Alturas[a][b] is sample (OrigenI + a, OrigenJ + b), in mm.
	struct RejillaConBorde
	{
		static constexpr int Lado = 19;
		std::int64_t OrigenI = 0;
		std::int64_t OrigenJ = 0;
		std::int64_t Alturas[Lado][Lado] = {};
	};

	// Ground classes of a node.
	inline constexpr std::uint8_t TerrenoCostero = 0;
	inline constexpr std::uint8_t TerrenoAlto = 1;
	inline constexpr std::uint8_t TerrenoMedio = 2;
	inline constexpr std::uint8_t TerrenoBajo = 3;

	// Height of a 1 km node in whole metres; below 0 is sea.
	std::int64_t altura_de_nodo(std::int64_t I, std::int64_t J);
	// Sea 2 km away along either axis.
	bool cerca_del_mar(std::int64_t I, std::int64_t J);
	inline bool junto_al_mar(std::int64_t I, std::int64_t J) { return cerca_del_mar(I, J); }
	std::uint8_t clase_de_terreno(std::int64_t I, std::int64_t J);
	// Rainfall of a node, 0..4000, read as millimetres a year.
	std::int64_t campo_suave_de_nodo(std::int64_t I, std::int64_t J);
	// Climate zone 0..9 of a node.
	std::uint8_t zona_climatica(std::int64_t I, std::int64_t J);
	// The cell debug line's text of a climate zone ("?" above 9).
	const char* texto_de_zona_climatica(std::uint8_t Zona);

	// Height in mm of the 62.5 m sample (i, j), which sits 31.25 m past its node.
	std::int64_t altura_de_muestra(std::int64_t I, std::int64_t J);
	// Height in mm at a millimetre point, on the triangles of the sample lattice.
	double altura_procedural(std::int64_t X, std::int64_t Y);
	// No height altura_procedural gives is above this (mm): a node stays under 5,999 m (the mountain noise
	// times a continent factor under 6,000, over 65,536) and a sample's detail within 1.5 m of its nodes'.
	inline constexpr double TechoDelTerrenoMm = 6000000.0;
	// Lowest ground over the centre and N points of a circle (N <= 0: the centre alone).
	double altura_minima_en_circulo(double X, double Y, double Radio, std::int32_t N);
	void rejilla_de_alturas_con_borde(RejillaConBorde& Out, std::int64_t I, std::int64_t J);
}
