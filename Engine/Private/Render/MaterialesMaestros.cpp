#include "MaterialesMaestros.h"

#include "Render/Material.h"
#include "Objects/Activos.h"

namespace mulvo::activos
{
	namespace
	{
		UMaterial* Maestro(const char* Nombre, bool bEmisivo)
		{
			UMaterial* M = NewObject<UMaterial>(GetTransientPackage(), FName(Nombre));
			M->bEmisivo = bEmisivo;
			M->AddToRoot();
			return M;
		}
	}

	UMaterial* MaestroDeRotulo()
	{
		static UMaterial* M = Maestro("M_Rotulo", false);
		return M;
	}

	UMaterial* MaestroDeLuz()
	{
		static UMaterial* M = Maestro("M_Luz", true);
		return M;
	}

	UObject* MaterialMaestro(const std::string& R)
	{
		if (R == "/game/materiales/m_props.m_props")
		{
			static UMaterial* M = Maestro("M_Props", false);
			return M;
		}
		if (R == "/game/materiales/m_terreno.m_terreno")
		{
			static UMaterial* M = Maestro("M_Terreno", false);
			return M;
		}
		if (R == "/engine/enginedebugmaterials/vertexcolormaterial.vertexcolormaterial") return UMaterial::GetVertexColorMaterial();
		return nullptr;
	}
}

void FActivos::MontarMaestrosReales()
{
	Montar("/Game/Real/M_Rotulo.M_Rotulo", mulvo::activos::MaestroDeRotulo());
	Montar("/Game/Real/M_Luz.M_Luz", mulvo::activos::MaestroDeLuz());
}
