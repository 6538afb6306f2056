#pragma once
// One assembly builder per building kind, the dispatcher that picks it, and the look of a
// building while it is being built. Each builder resets its output, fills it and returns it;
// the same kind and seed always give the same building.
#include "Modelos/montaje_de_edificio.h"

#include <cstdint>

namespace mulvo::escena
{
	MontajeDeEdificio& montaje_de_casa(MontajeDeEdificio& Salida, uint64_t Semilla);
	// Storeys clamped to 2..8; the game passes plantas_de_bloque of the same seed.
	MontajeDeEdificio& montaje_de_bloque_de_pisos(MontajeDeEdificio& Salida, uint64_t Semilla, int32_t Plantas);
	MontajeDeEdificio& montaje_de_ultramarinos(MontajeDeEdificio& Salida, uint64_t Semilla);
	MontajeDeEdificio& montaje_de_ferreteria(MontajeDeEdificio& Salida, uint64_t Semilla);
	// The village bar: the shop shell with a bar and its stools, shelves of bottles and two tables.
	MontajeDeEdificio& montaje_de_bar(MontajeDeEdificio& Salida, uint64_t Semilla);
	// The public buildings do not vary with the seed.
	MontajeDeEdificio& montaje_de_centro_de_salud(MontajeDeEdificio& Salida, uint64_t Semilla);
	MontajeDeEdificio& montaje_de_comisaria(MontajeDeEdificio& Salida, uint64_t Semilla);
	MontajeDeEdificio& montaje_de_parque_de_bomberos(MontajeDeEdificio& Salida, uint64_t Semilla);
	MontajeDeEdificio& montaje_de_almacen(MontajeDeEdificio& Salida, uint64_t Semilla);
	MontajeDeEdificio& montaje_de_centro_comercial(MontajeDeEdificio& Salida, uint64_t Semilla);
	MontajeDeEdificio& montaje_de_concesionario(MontajeDeEdificio& Salida, uint64_t Semilla);

	// The building site (kind 3) at a works progress per mille, clamped to 0..1000: crane,
	// excavator, formwork, scaffolding, fence and hut around the rising shell.
	MontajeDeEdificio& montaje_de_obra(MontajeDeEdificio& Salida, uint64_t Semilla, int32_t Avance);
	// A finished assembly while it is built: below 1000 only its shell, cut to the height
	// reached, inside a site fence with scaffolding on the front; from 1000 the assembly itself.
	MontajeDeEdificio& montaje_en_obra(MontajeDeEdificio& Salida, const MontajeDeEdificio& Terminado, int32_t Avance);

	// The assembly of a kind at a works progress: houses, shops and the warehouse are built
	// finished, the site at its progress, the other kinds through montaje_en_obra.
	MontajeDeEdificio& montaje_de_edificio(MontajeDeEdificio& Salida, TipoDeEdificio Tipo, uint64_t Semilla, int32_t Avance);
}
