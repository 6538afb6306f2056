#pragma once
// The engine's basic shapes ("/Engine/BasicShapes/Cube.Cube", ".../Sphere.Sphere", ".../Cylinder.Cylinder"), made on first use.
#include "Objects/Object.h"

#include <string>

namespace mulvo::activos
{
	// The shape at that lower-case path, or null when it names none.
	UObject* FormaBasica(const std::string& RutaEnMinusculas);
}
