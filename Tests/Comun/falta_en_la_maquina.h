#pragma once
// A test that cannot run because the machine lacks something it needs (a package, a display, a
// driver feature) is skipped on a developer's machine. Under CI (CI=true) the same gap fails the
// test instead: the CI machine is set up by scripts/preparar.sh, so a gap there is a fault of the
// set-up, not a reason to pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

inline bool EnIntegracionContinua()
{
	const char* CI = std::getenv("CI");
	return CI && (std::strcmp(CI, "true") == 0 || std::strcmp(CI, "1") == 0);
}

#define MULVO_FALTA_EN_LA_MAQUINA(Motivo)                                                          \
	do                                                                                             \
	{                                                                                              \
		if (EnIntegracionContinua()) GTEST_FAIL() << "falta en la maquina de CI: " << Motivo;     \
		GTEST_SKIP() << Motivo;                                                                    \
	} while (0)
