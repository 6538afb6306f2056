#pragma once
// A plot's labour taken from the clock into live work: the work grid laid over
// the plot with what the clock has done, the hoppers as full as the clock
// leaves them, and the machine built as a vehicle where the clock has it.
#include "Campo/labores.h"

#include <cstdint>

namespace mulvo::escena
{
	// Tonnes per cubic metre of the grain of a crop (none: 0.7).
	double densidad_del_grano(const FichaDeCultivo* Ficha);
	// What a grain hopper of that capacity (m3) holds after AreaM2 harvested at Rendimiento t/ha of grain
	// of that density, emptied each time it reached 0.7 of its volume.
	double carga_de_tolva_tras(double Rendimiento, double AreaM2, double Densidad, double Capacidad);
	// The share of an implement's capacity its seed or fertiliser hopper holds: 0.65 potato planter, 1 spreader, else 0.75.
	double parte_de_deposito(std::uint8_t Modelo);
	// What a seed or fertiliser hopper of that capacity (kg) holds after AreaM2 worked at Dosis kg/ha,
	// filled again each time it ran empty.
	double deposito_tras(double Capacidad, double AreaM2, double Dosis);

	// Lays the work grid with the work done by progress Avance and fills the hoppers; nothing once laid.
	void preparar_labor_en_vivo(const FincaDeLabor& F, MaquinaDeLabor& M, double Avance, std::int32_t Dia);
	// Takes the labour into live work at hour Hora of calendar day Dia: the machine stands where the clock
	// has it, or where its body stands (Cuerpo, plot frame) when given. Nothing once live.
	void poner_maquina_en_vivo(const FincaDeLabor& F, MaquinaDeLabor& M, const PosturaDelEnganche* Cuerpo, double Hora, std::int32_t Dia);
}
