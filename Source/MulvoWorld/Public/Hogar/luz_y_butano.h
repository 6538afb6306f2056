#pragma once
// The house's energy as pure code: the cold season of the calendar, the
// butane burnt day by day from the bottle in use and the spares, when the
// butane man leaves a bottle, the electricity bill of a period, and the
// society's push towards a vehicle technology that the battery wear reads.
#include "Calendario/reloj.h"
#include "Edificios/tecnologias.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	inline constexpr int32_t GramosDeBombona = 12500;
	inline constexpr int64_t PrecioDeBombona = 1125; // pesetas, the Government's top price
	inline constexpr int32_t DiasDeFactura = 61;


	// Grams of butane the house burns that day.
	int32_t butano_del_dia(int32_t Dia);
	// Burns the days Desde up to Hasta (excluded) from the bottle in use, a spare going in when it is
	// empty; returns the days left without butane.
	int32_t gastar_butano(int32_t& EnUso, int32_t& Repuesto, int32_t Desde, int32_t Hasta);
	// Tuesdays and Fridays from 11:00.
	bool pasa_el_butanero(int32_t Dia, double Minuto);
	// No spare, or one spare and less than a third left in the bottle in use.
	bool hace_falta_bombona(int32_t EnUso, int32_t Repuesto);

	// One electricity bill, hundredths of a peseta; the period is Desde up to Hasta, excluded.
	struct FacturaDeLuz
	{
		int32_t Desde = 0, Hasta = 0;
		int64_t Wh = 0;
		int64_t CosteDeEnergia = 0, IvaDeEnergia = 0; // VAT included in the cost
		int64_t TerminoFijo = 0, IvaDelTermino = 0;
		int64_t Total = 0;
	};
	FacturaDeLuz factura_de_luz(int32_t Desde, int32_t Hasta);
	// The player's part of a bill for Wh charged into the car at home: 19 pts per kWh, rounded up.
	int64_t pesetas_de_carga_en_casa(int64_t Wh);

	// The seeded base push towards motor kind Tipo on that day (0 to 2).
	double empuje_de_base(uint64_t SemillaDelCurso, uint8_t Tipo, int32_t Dia);
	// The base plus what the player's support decisions (value 7) add, clamped to 0 to 2.
	double empuje_de_tecnologia(uint64_t SemillaDelCurso, const std::vector<DecisionDelCurso>& Decisiones, uint8_t Tipo, int32_t Dia);
}
