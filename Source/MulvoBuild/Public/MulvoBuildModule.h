#pragma once
// A module that registers only itself.
namespace mulvo
{
	void RegistrarModuloMulvoBuild();
}
