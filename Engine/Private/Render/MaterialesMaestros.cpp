/*
 * Turns a lower-case asset path into its master material, building each on the first request and
 * returning the same object afterwards.
 */
#include "MaterialesMaestros.h"

#include "Render/Material.h"
#include "Objects/Activos.h"

namespace mulvo::activos
{
	namespace
	{
		// Makes a new rooted material at each call, so callers keep the result in a static.
		UMaterial* Maestro(const char* Nombre, bool bEmisivo)
		{
			UMaterial* M = NewObject<UMaterial>(GetTransientPackage(), FName(Nombre));
			M->bEmisivo = bEmisivo;
			M->AddToRoot();
			return M;
		}
	}

	// Lit signs and panels: dark until the game sets "Encendido".
	UMaterial* MaestroDeRotulo()
	{
		static UMaterial* M = [] {
			UMaterial* R = Maestro("M_Rotulo", false);
			// Being present at 0 matters: LeerMaterial then scales the glow by it, giving black,
			// while an instance that sets 2 glows at twice its base colour.
			R->Escalares.Add(FName("Encendido"), 0.f);
			return R;
		}();
		return M;
	}

	// Lamps and lenses: their "Color", off until the game sets "Intensidad".
	UMaterial* MaestroDeLuz()
	{
		static UMaterial* M = [] {
			UMaterial* L = Maestro("M_Luz", false);
			L->Escalares.Add(FName("Intensidad"), 0.f);
			L->Vectores.Add(FName("Color"), FLinearColor::White);
			return L;
		}();
		return M;
	}

	// The match is exact, so a path with capitals gives null.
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
		if (R == "/game/real/m_rotulo.m_rotulo") return MaestroDeRotulo();
		if (R == "/game/real/m_luz.m_luz") return MaestroDeLuz();
		if (R == "/engine/enginedebugmaterials/vertexcolormaterial.vertexcolormaterial") return UMaterial::GetVertexColorMaterial();
		return nullptr;
	}
}
