#pragma once
// The difference of two headings or angles, taken the short way round.
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	// a - b in radians, brought into (-pi, pi].
	inline double diferencia_angular(double A, double B)
	{
		constexpr double Pi = std::numbers::pi;
		const double R = std::fmod(A - B, 2 * Pi);
		if (R > Pi) return R - 2 * Pi;
		if (R > -Pi) return R;
		return R + 2 * Pi;
	}
}
