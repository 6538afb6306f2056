#pragma once
// The loading-screen module.
#include "Objects/Registry.h"

class FMulvoCargaModule : public IModuleInterface
{
public:
	bool IsGameModule() const override { return true; }
};

namespace mulvo
{
	void RegistrarModuloMulvoCarga();
}
