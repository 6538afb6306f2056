#pragma once
// The real models that may stand in for procedural furniture and street props
// when their assets exist, in name order.
#include <string_view>

namespace mulvo::escena
{
	struct ModeloReal
	{
		std::string_view Nombre;  // "Armario", "Banco", ...
		std::string_view Carpeta; // asset name under the real models folder
		float Giro = 0;           // yaw in degrees applied to the model
	};

	inline constexpr int NumModelosReales = 15;
	extern const ModeloReal CatalogoDeModelosReales[NumModelosReales];
}
