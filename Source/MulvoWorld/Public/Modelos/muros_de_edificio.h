#pragma once
// The shell pieces that every building assembly shares: walls cut by doors and windows, the
// four walls of a storey with their row of windows, the gabled roof, and two box makers of the
// fittings (a shelving unit, a row of waiting-room chairs). Millimetres, z from the floor.
#include "Modelos/cajas_de_interior.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// An opening: from X0 to X1 along the wall, from Abajo (0 for a door) to Arriba.
	struct HuecoDeMuro
	{
		int64_t X0 = 0, X1 = 0;
		int64_t Abajo = 0, Arriba = 0;
	};

	// A solid box of the building's shell (slab, wall, roof): kept while the building is under works.
	CajaDeInterior& anadir_caja_de_obra(CajasDeInterior& Cajas, int64_t X0, int64_t Y0, int64_t Z0, int64_t X1, int64_t Y1, int64_t Z1, uint8_t Material,
	                                    Rgb Color);

	// A wall of the given thickness (T0..T1 across it) from Inicio to Fin along it and Alto high,
	// in solid shell pieces around its openings (sorted by start), each window with a glass pane
	// in the middle of the thickness. Along y when a_lo_largo_de_y, else along x.
	void muro_con_huecos(CajasDeInterior& Cajas, bool a_lo_largo_de_y, int64_t T0, int64_t T1, int64_t inicio, int64_t fin, int64_t alto,
	                     uint8_t material, Rgb color, std::vector<HuecoDeMuro> huecos);
	void muro_con_huecos_en_x(CajasDeInterior& Cajas, int64_t Y0, int64_t Y1, int64_t Inicio, int64_t Fin, int64_t Alto, uint8_t Material,
	                          Rgb Color, std::vector<HuecoDeMuro> Huecos);
	void muro_con_huecos_en_y(CajasDeInterior& Cajas, int64_t X0, int64_t X1, int64_t Inicio, int64_t Fin, int64_t Alto, uint8_t Material,
	                          Rgb Color, std::vector<HuecoDeMuro> Huecos);

	// The windows of a front: 1200 wide every 2500, the first ending 1800 from the start, none
	// ending within 600 of the end; with a door, the windows that come within 300 of it are
	// left out and the door (centred on 0, 2400 high) comes last.
	struct huecos_de_fachada
	{
		int64_t AnchoDePuerta = 0;
		int64_t Dintel = 2100; // the windows' head height
		std::vector<HuecoDeMuro> operator()(int64_t inicio, int64_t fin, bool con_puerta) const;
	};

	// The four outer walls (300 thick) of one storey from ZBase, windows on every side and the
	// door on the front (+x) when asked.
	void muros_de_planta(CajasDeInterior& Cajas, int64_t medio_largo, int64_t medio_ancho, int64_t z_base, int64_t alto, uint8_t material, Rgb color,
	                     bool con_puerta, int64_t ancho_de_puerta);

	// A gabled roof over the body with a 400 overhang on every side, ridge along x.
	CajaDeInterior& anadir_caja_centrada(CajasDeInterior& Cajas, int64_t medio_largo, int64_t medio_ancho, int64_t z, int64_t alto, uint8_t material,
	                                     Rgb color);

	// Storeys of a block of flats built from this seed: 4, 5 or 6.
	int32_t plantas_de_bloque(uint64_t Semilla);

	// A one-sided shelving unit centred on the origin, 400 deep (x) and Ancho long along y,
	// goods drawn from the seed on every shelf but the top one when stocked.
	CajasDeInterior estanteria(int64_t Ancho, int64_t Alto, uint64_t Semilla, bool ConGenero);

	// Waiting-room chairs at x, every 600 from Desde while not past Hasta, backs on the +x side.
	void fila_de_asientos(CajasDeInterior& Cajas, int64_t X, int64_t Desde, int64_t Hasta);
}
