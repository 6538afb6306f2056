#include "Urbanismo/materiales_de_rotulo.h"

#include "Urbanismo/texturas_procedurales.h"

#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/Texture.h"
#include "Urbanismo/materiales_de_superficie.h"

#include <algorithm>
#include <cstring>

namespace mulvo::escena
{
	float EncendidoActual = 0.f;

	namespace
	{
		// The wall scan lends its relief and roughness to painted faces.
		UMaterialInstanceDynamic* sobre_el_muro(UObject* Outer, float Fuerza, float Rugosidad)
		{
			UMaterialInterface* Maestro = maestro_real();
			SuperficieReal* Muro = Maestro && texturas_reales_activas() ? superficie_real(0) : nullptr;
			UMaterialInstanceDynamic* M = Muro ? UMaterialInstanceDynamic::Create(Maestro, Outer) : nullptr;
			if (!M) return nullptr;
			M->SetTextureParameterValue(FName("NormalReal"), Muro->Normal);
			M->SetTextureParameterValue(FName("ORMReal"), Muro->ORM);
			M->SetVectorParameterValue(FName("Tinte"), FLinearColor(1.f, 1.f, 1.f, 1.f));
			M->SetScalarParameterValue(FName("Ganancia"), 1.f);
			M->SetScalarParameterValue(FName("Tiling"), 1.f);
			M->SetScalarParameterValue(FName("NormalFuerza"), Fuerza);
			M->SetScalarParameterValue(FName("RugosidadEscala"), Rugosidad);
			return M;
		}

		// Stands in for a lit sign's atlas until the painted one is bound: a pale glow. Sampled as the
		// painted atlases are (trilinear, clamped), a kind of texture the renderer has its drawing code
		// made for before the first picture; of any other kind, the first frame that met a sign stalled
		// while the software rasteriser compiled that code. One colour: the picture is the same.
		UTexture2D* atlas_provisional()
		{
			static UTexture2D* Atlas = [] {
				UTexture2D* T = UTexture2D::CreateTransient(4, 4, PF_B8G8R8A8, FName("T_Mulvo_AtlasProvisional"));
				if (!T) return T;
				T->SRGB = true;
				T->Filter = TF_Trilinear;
				T->AddressX = T->AddressY = TA_Clamp;
				std::memset(T->LockMip0(), 244, 4 * 4 * 4);
				T->UnlockMip0();
				T->UpdateResource();
				T->AddToRoot();
				return T;
			}();
			return Atlas;
		}
	}

	UTexture2D* textura_de_senal(uint8 Cara)
	{
		// The faces are the first five pattern kinds of the cached procedural textures.
		return Cara < 5 ? textura_procedural(Cara) : nullptr;
	}

	UMaterialInstanceDynamic* material_de_cara_de_senal(uint8 Cara, UObject* Outer)
	{
		// The painted face on the plaster's relief, when the real master and the wall scan are there.
		if (UMaterialInstanceDynamic* M = maestro_real() ? sobre_el_muro(Outer, 0.08f, 0.55f) : nullptr)
		{
			if (UTexture2D* Textura = textura_de_senal(Cara))
			{
				M->SetTextureParameterValue(FName("AlbedoReal"), Textura);
				return M;
			}
			M->MarkAsGarbage();
		}
		const FLinearColor Color = Cara == 2 ? FLinearColor(0.f, 0.11f, 0.48f, 1.f) : FLinearColor(0.55f, 0.01f, 0.015f, 1.f);
		return crear_material_de_superficie(13, Outer, Color, 0.5f, 0.f, 1.f);
	}

	UMaterialInstanceDynamic* material_de_rotulo(UObject* Outer)
	{
		if (UMaterialInstanceDynamic* M = sobre_el_muro(Outer, 0.04f, 0.5f)) return M;
		return crear_material_de_superficie(13, Outer, FLinearColor(1.f, 1.f, 1.f, 1.f), 0.5f, 0.f, 1.f);
	}

	UMaterialInstanceDynamic* material_de_atlas_de_senales(UObject* Outer, UTexture2D* Atlas)
	{
		if (UMaterialInstanceDynamic* M = sobre_el_muro(Outer, 0.05f, 0.55f))
		{
			M->SetTextureParameterValue(FName("AlbedoReal"), Atlas);
			return M;
		}
		UMaterialInstanceDynamic* M = crear_material_de_superficie(13, Outer, FLinearColor(1.f, 1.f, 1.f, 1.f), 0.5f, 0.f, 1.f);
		if (M) M->SetTextureParameterValue(FName("Albedo"), Atlas);
		return M;
	}

	std::vector<TWeakObjectPtr<UMaterialInstanceDynamic>>& materiales_luminosos()
	{
		static std::vector<TWeakObjectPtr<UMaterialInstanceDynamic>> MaterialesLuminosos;
		return MaterialesLuminosos;
	}

	UMaterialInstanceDynamic* material_de_rotulo_luminoso(UObject* Outer)
	{
		UMaterialInterface* Maestro = CargarActivo<UMaterialInterface>("/Game/Real/M_Rotulo.M_Rotulo");
		UTexture2D* Atlas = atlas_provisional();
		UMaterialInstanceDynamic* M = Maestro && Atlas ? UMaterialInstanceDynamic::Create(Maestro, Outer) : nullptr;
		if (!M) return crear_material_de_superficie(13, Outer, FLinearColor(0.95f, 0.95f, 0.92f, 1.f), 0.4f, 0.f, 1.f);
		M->SetTextureParameterValue(FName("Atlas"), Atlas);
		M->SetScalarParameterValue(FName("Encendido"), EncendidoActual);
		auto& Lista = materiales_luminosos();
		Lista.erase(std::remove_if(Lista.begin(), Lista.end(), [](const auto& P) { return !P.IsValid(); }), Lista.end());
		Lista.emplace_back(M);
		return M;
	}

	void enlazar_textura_de_rotulo(UMaterialInstanceDynamic* M, UTexture2D* Textura)
	{
		if (!M) return;
		for (const char* Nombre : {"AlbedoReal", "Albedo", "Atlas"}) M->SetTextureParameterValue(FName(Nombre), Textura);
	}
}
