#pragma once
// The cockpit's units against the flight model's SI: feet of altitude, knots of airspeed
// and feet per minute of climb.

namespace mulvo::escena::aviacion
{
	inline constexpr double PiesPorMetro = 3.280839895013123;
	inline constexpr double NudosPorMetroPorSegundo = 1.9438444924406046;
	inline constexpr double PiesPorMinutoPorMetroPorSegundo = 60.0 * PiesPorMetro;
}
