#pragma once
// Emptying a combine's grain hopper into a trailer driven alongside: where the
// unloading pipe pours, how fast, whether the trailer's box is under it, how
// much the trailer holds, and which tractor and trailer a farm has in a year.
#include "Campo/maquinaria.h"

#include <cstdint>

namespace mulvo::escena
{
	struct BocaDelTubo
	{
		double X = 0, Y = 0, Rumbo = 0;
	};
	// The point under the unloading pipe of a machine at (X, Y) heading Rumbo: to its left and behind.
	BocaDelTubo boca_del_tubo(const ModeloDeMaquina& Maquina, double X, double Y, double Rumbo);
	// Litres a second the pipe pours.
	double caudal_del_tubo(const ModeloDeMaquina& Maquina);

	// Half the length of a trailer's box, and how far behind the tractor's hitch its centre lies.
	double medio_largo_de_caja(double AnchoDelRemolque);
	// Whether the spout pours into the box of a trailer whose tractor's hitch point stands at (HX, HY)
	// heading Rumbo.
	bool bajo_el_tubo(const BocaDelTubo& Boca, double HX, double HY, double Rumbo, double AnchoDelRemolque);

	// What a trailer takes: m3 and t.
	struct CapacidadDeRemolque
	{
		double Volumen = 0;
		double Toneladas = 0;
	};
	CapacidadDeRemolque capacidad_de_remolque(const ModeloDeApero& Remolque);
	// Cubic metres that still fit in a trailer holding Carga m3 of grain of Densidad t/m3.
	double sitio_en_el_remolque(const CapacidadDeRemolque& C, double Carga, double Densidad);
	// Full at 0.999 of its volume or of its weight.
	bool remolque_lleno(const CapacidadDeRemolque& C, double Carga, double Densidad);

	// km/h the trailer's tractor drives to the threshing floor at.
	inline constexpr double VelocidadDelViajeALaEra = 15.0;
	// kW a tractor needs to pull the trailer to the threshing floor, on loose ground; beyond any
	// power when its wheels cannot give the pull.
	double potencia_para_el_remolque(const ModeloDeMaquina& Tractor, const ModeloDeApero& Remolque);
	// The trailer and the tractor that pulls it in a farm year (table rows); Maquina -1 when none. A
	// tractor must have the power to pull the trailer at the trip's pace.
	EquipoDeLabor remolque_del_ano(std::int32_t Ano);
}
