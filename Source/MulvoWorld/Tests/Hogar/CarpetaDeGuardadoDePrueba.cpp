// Every test gets its own empty saved folder, so a game saved by one test is never
// resumed by the next one and nothing is written into the user's own saves.
#include "Platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
	class FCarpetaPorPrueba : public testing::EmptyTestEventListener
	{
		int Cuenta = 0;
		std::string Actual;
		void OnTestStart(const testing::TestInfo&) override
		{
			Actual = testing::TempDir() + "mulvo_guardado_" + std::to_string(getpid()) + "_" + std::to_string(++Cuenta) + "/";
			std::error_code E;
			std::filesystem::remove_all(Actual, E);
			FPaths::SetProjectSavedDir(FString(Actual));
		}
		void OnTestEnd(const testing::TestInfo&) override
		{
			std::error_code E;
			std::filesystem::remove_all(Actual, E);
		}
	};

	const bool Registrada = [] {
		testing::UnitTest::GetInstance()->listeners().Append(new FCarpetaPorPrueba);
		return true;
	}();
}
