#pragma once
// The models of the road cells' signs, in centimetres with the support at the origin and the
// face looking along +x: plates on one or two posts, on a cantilever mast or hung from a
// gantry, with their face mapped onto a rectangle of the cell's sign atlas; and the white
// delineator post with its reflectors.
#include "Geo/malla_geo.h"
#include "RedVial/forma_de_senal.h"
#include "Urbanismo/hitos_de_arista.h"

#include <array>
#include <cstdint>
#include <span>

namespace mulvo::escena
{
	// Texture coordinates of an atlas rectangle: umin, vmin, umax, vmax.
	using RectanguloDeAtlas = std::array<float, 4>;

	// Piece 0: supports, plate back and rim (grey); piece 1: the face. A cantilever (cm) hangs the
	// plate 550 cm up at the arm's length; a gantry (span, cm) carries it with no post of its own;
	// SinPoste leaves the plate without support.
	std::array<geo::MallaGeo, 2> modelo_de_senal_vial(uint8_t Tipo, const FormaDeSenal& Forma, const RectanguloDeAtlas& Rectangulo,
	                                                  float Banderola, float Portico, uint8_t SinPoste);
	// The gantry of span Vano (cm) along +y: legs, feet, chords and, every 100 cm, its panels.
	void portico_de_senales(geo::MallaGeo& Pieza, float Vano);
	// A marker post of those blocks (mm, from hitos_de_arista) about its foot at the origin, engine units:
	// each block its square about the post's axis from its foot to its head over the ground height Suelo
	// (mm), its two texture parameters on every vertex, white but the band's block.
	geo::MallaGeo modelo_de_hito(std::span<const InstanciaDeHito> Bloques, double Suelo);
}
