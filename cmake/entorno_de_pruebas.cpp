// Linked into every module's test program. Work launched on the task pool by a test (cells,
// blocks or meshes made ahead) may still be running when the last test returns; it is waited
// for here, before the program's static data is torn down under it.
#include "Platform/Tasks.h"

#include <gtest/gtest.h>

namespace
{
	struct FEsperaDeTareas : testing::Environment
	{
		void TearDown() override { FPoolDeTareas::Get().EsperarTodas(); }
	};
	testing::Environment* const EsperaDeTareas = testing::AddGlobalTestEnvironment(new FEsperaDeTareas);
}
