#pragma once
// What the tests that draw a scene share: one shader cache for all of them (each test
// has its own saved folder, where the renderer would otherwise keep it), and where a
// picture goes.
#include "Render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Whether this machine can draw; the first call points Mesa's shader cache at the temporary folder.
inline bool HayDibujoDePrueba()
{
	if (!std::getenv("MESA_SHADER_CACHE_DIR")) setenv("MESA_SHADER_CACHE_DIR", (testing::TempDir() + "mulvo_shader_cache").c_str(), 1);
	return FRenderizador::Get().Disponible();
}

// The file a test's picture goes to: the one the variable names, else Nombre in the temporary folder.
inline FString RutaDeCaptura(const char* Variable, const char* Nombre)
{
	const char* Destino = std::getenv(Variable);
	return Destino && *Destino ? FString(Destino) : FString(testing::TempDir()) + Nombre;
}
