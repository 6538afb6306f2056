#pragma once
// A building's assembly: its coloured boxes in the building's own frame (millimetres, x
// towards the street, z above the finished ground floor), the measures that put it on its
// plot and its named rooms. Also its fitting to sloping ground: the floor above the highest
// ground, a foundation down past the lowest, entrance steps to the ground in front of the
// door, outdoor boxes dropped onto the ground under them.
#include "Modelos/cajas_de_interior.h"

#include <functional>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// 0 "casa de piedra", 1 "tienda de ultramarinos", 2 "almacen", 3 "obra", 4 "centro de salud",
	// 5 "comisaria", 6 "parque de bomberos", 7 "centro comercial", 8 "bloque de pisos",
	// 9 "concesionario", 10 "ferreteria"; any other value is built as a house.
	using TipoDeEdificio = uint8_t;
	// The kind's name as the game shows it; "?" outside the table.
	std::string_view nombre_de_tipo_de_edificio(TipoDeEdificio Tipo);

	// A point the actor builder needs beside the boxes: 1 jib pivot, 2 arm pivot, 3 hook, 4 cable.
	struct PuntoDeMontaje
	{
		uint8_t Tipo = 0;
		int64_t X = 0, Y = 0, Z = 0;
	};

	struct ZonaDeMontaje
	{
		std::string_view Nombre; // static text
		int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
	};

	struct MontajeDeEdificio
	{
		TipoDeEdificio Tipo = 0; // 3: a building site, no entrance steps
		int64_t Fondo = 0;       // local x of the plot's street point
		int64_t MedioAnchoDeParcela = 0;
		int64_t MedioLargo = 0, MedioAncho = 0; // the main body
		int64_t PuertaY = 0, PuertaX = 0;
		CajasDeInterior Cajas;
		std::vector<ZonaDeMontaje> Zonas;
		std::vector<PuntoDeMontaje> Puntos;

		// Sets the kind and the six measures and empties the three lists.
		void Empezar(TipoDeEdificio Tipo, int64_t Fondo, int64_t MedioAnchoDeParcela, int64_t MedioLargo, int64_t MedioAncho,
		             int64_t PuertaY, int64_t PuertaX);
		void AnadirZona(std::string_view Nombre, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1);

		// Adds solid boxes across one wall's thickness, from A to B along it: the wall runs
		// along y (x between the two bounds) or along x. Nothing for an empty extent.
		struct AnadirRectangulo
		{
			CajasDeInterior* Cajas = nullptr;
			bool ALoLargoDeY = true;
			int64_t Grueso0 = 0, Grueso1 = 0;
			void operator()(int64_t A, int64_t B, int64_t Abajo, int64_t Arriba, uint8_t Material, const Rgb& Color, uint8_t DeObra) const;
		};
	};

	// Ground in cm at (x cm, y cm) from the building's origin; empty is flat ground at 0.
	using AlturaDeObra = std::function<float(float, float)>;

	struct EdificioEnElSuelo
	{
		int64_t Suelo = 0;            // floor level above the origin
		CajasDeInterior Cajas;        // the assembly's boxes, then the foundation and the steps
		std::vector<int64_t> Alturas; // each box's raise
		int32_t Peldanos = 0;
	};

	EdificioEnElSuelo edificio_en_el_suelo(const MontajeDeEdificio& Montaje, const AlturaDeObra& Altura);
}
