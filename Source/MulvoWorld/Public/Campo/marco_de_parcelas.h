#pragma once
// What the farm step captures to test points for arable land later without
// touching any actor: the scene frame's transform, the seed and the origin.
#include "Campo/parcelas.h"

#include <cstdint>

namespace mulvo::escena
{
	struct MarcoDeParcelas
	{
		// The scene frame at capture: a unit quaternion, a translation in engine centimetres and a scale.
		double RotacionX = 0, RotacionY = 0, RotacionZ = 0, RotacionW = 1;
		double TraslacionX = 0, TraslacionY = 0, TraslacionZ = 0;
		double EscalaX = 1, EscalaY = 1, EscalaZ = 1;
		std::uint64_t Semilla = 0;
		std::int64_t OrigenX = 0, OrigenY = 0; // the moving origin, mm

		// The world point (mm) lies on a rustic parcel of dry arable land.
		bool EsTierraDeLabor(std::int64_t X, std::int64_t Y) const;

		mutable MemoriaDeParcela Memoria; // neighbouring points mostly fall on the parcel before

	};
}
