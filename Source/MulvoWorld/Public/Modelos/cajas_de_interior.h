#pragma once
// Furniture, dwelling interiors and building assemblies as lists of
// axis-aligned coloured boxes in integer millimetres. A piece of furniture is
// built around its own origin and inserted into a room turned by quarter
// turns and moved; its boxes keep the furniture kind and a piece number so the
// piece can be found again as a whole.
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct ModeloReal;

	// An sRGB colour.
	struct Rgb
	{
		uint8_t R = 0, G = 0, B = 0;
	};

	// One coloured box of a room or an assembly. Material is the section material kind (0-11:
	// stone, rendered wall, smooth render, wood, roof tile, bare metal, glass, cloth, fine stone,
	// painted metal, earth, matt) with which the box is drawn; the colour tints it.
	struct CajaDeInterior
	{
		int64_t Min[3] = {0, 0, 0};
		int64_t Max[3] = {0, 0, 0}; // never below Min
		uint8_t Material = 0;
		Rgb Color;
		uint8_t ADosAguas = 0; // 1: a gabled prism, ridge along x at mid-y on the top, slopes down to y0 and y1
		uint8_t Capa = 0;      // which mesh of the owning actor the box goes into
		uint8_t Solida = 0;    // 1: collides
		uint8_t DeObra = 0;    // 1: the building's shell (slabs, walls, glass, roofs), shown while under works
		bool Estructura() const { return DeObra != 0; }
		std::string_view Nombre; // the part: "mesa", "salon", "mostrador"... (static text), empty for none
		uint8_t Mueble = 0;      // furniture kind, 0 for none
		int16_t Pieza = 0;       // furniture piece number in the list, 0 for none
		uint8_t CuartosDeVuelta = 0;
		// A gabled box cut under works: its kept height as a share (of 255) of the whole prism's,
		// whose slopes stop at the cut; 0 for a whole box.
		uint8_t CumbreraCortada = 0;
	};

	struct CajasDeInterior
	{
		std::vector<CajaDeInterior> Cajas;
		int32_t SiguientePieza = 1;

		// A box from the smaller to the larger of each pair of coordinates; the reference lets
		// the caller set further fields before the next box is added.
		CajaDeInterior& AnadirCaja(int64_t X0, int64_t Y0, int64_t Z0, int64_t X1, int64_t Y1, int64_t Z1, uint8_t Material, Rgb Color,
		                           int32_t Solida);
		// Names the part of the room of every box from Primera on.
		void NombrarDesde(size_t Primera, std::string_view Nombre);
		// Appends a copy of every box of Piezas turned counter-clockwise by quarter turns about
		// the origin, then moved by (DX, DY); furniture gets fresh piece numbers.
		void Insertar(const CajasDeInterior& Piezas, int64_t DX, int64_t DY, int32_t CuartosDeVuelta);
		// A building-site pallet standing on Z at (X, Y) with its load (0 bricks, 1 sacks,
		// 2 steel bars, 3 roof tiles; any other kind an empty pallet); solid boxes of that group.
		void AnadirPalet(uint8_t Carga, int64_t X, int64_t Y, int64_t Z, uint8_t Capa);
		void anadir_palet(uint8_t Carga, int64_t X, int64_t Y, int64_t Z, uint8_t Capa) { AnadirPalet(Carga, X, Y, Z, Capa); }
	};

	// One furniture piece as a whole: the union of its boxes.
	struct PiezaDeMueble
	{
		uint8_t Mueble = 0;
		int16_t Pieza = 0;
		int64_t Min[3] = {0, 0, 0};
		int64_t Max[3] = {0, 0, 0};
		uint8_t CuartosDeVuelta = 0;
	};

	// Furniture kinds: 1 "Mesa", 2 "Silla", 3 "Sofa", 4 "Cama", 5 "Armario"; any other has the empty name.
	std::string_view nombre_de_mueble(uint8_t Mueble);

	// Each a single piece centred on its own origin, standing on z = 0.
	CajasDeInterior cajas_de_mesa(int64_t Largo, int64_t Ancho, Rgb Color);
	CajasDeInterior cajas_de_silla(Rgb Color);
	CajasDeInterior cajas_de_sofa(Rgb Color);
	CajasDeInterior cajas_de_cama(int64_t Ancho, Rgb ColorDeColcha);
	CajasDeInterior cajas_de_armario(int64_t Ancho);
	// A fixed fitting, not furniture: its boxes carry no furniture kind.
	CajasDeInterior cajas_de_cocina(int64_t Largo);

	// A furnished dwelling: partition wall with a door, dining, living room, kitchen and bedroom.
	CajasDeInterior cajas_de_vivienda(int64_t MedioLargo, int64_t MedioFondo, int64_t Muro, int64_t Alto);

	// One record per piece number, in the order the pieces first appear.
	std::vector<PiezaDeMueble> agrupar_piezas_de_mueble(const CajasDeInterior& Cajas);
	inline std::vector<PiezaDeMueble> piezas_de_mueble(const CajasDeInterior& Cajas) { return agrupar_piezas_de_mueble(Cajas); }

	// The real-model row of a furniture kind, or null when it has none.
	const ModeloReal* modelo_real_de_mueble(uint8_t Mueble);
}
