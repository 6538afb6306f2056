/*
 * Gives each of the twelve section types one shared surface material, made from a table row on
 * first request and cached from then on. As callers get the same instance, a parameter changed
 * through one of them shows on every mesh using that type.
 */
#include "Urbanismo/material_de_seccion.h"

#include "Objects/Object.h"
#include "Render/Material.h"
#include "Urbanismo/materiales_de_superficie.h"

namespace mulvo::escena
{
	namespace
	{
		struct ParametrosDeSeccion
		{
			uint8 Superficie;
			// Tinte serves red and green, TinteAzul blue alone: row 8 gives (1.05, 1.05, 1.08).
			float Tinte, TinteAzul, Rugosidad, Metalico, Repeticion;
		};
		// clang-format off
		constexpr ParametrosDeSeccion Secciones[12] = {
			{6, 1.f, 1.f, 0.9f, 0.f, 0.8f},   {0, 1.f, 1.f, 0.88f, 0.f, 1.2f},   {12, 1.1f, 1.1f, 0.92f, 0.f, 0.6f}, {3, 1.f, 1.f, 0.8f, 0.f, 1.f},
			{1, 1.f, 1.f, 0.9f, 0.f, 1.f},    {9, 1.f, 1.f, 0.45f, 0.6f, 1.f},   {8, 1.f, 1.f, 0.08f, 0.f, 1.f},     {12, 1.15f, 1.15f, 0.95f, 0.f, 2.f},
			{6, 1.05f, 1.08f, 0.92f, 0.f, 0.5f}, {9, 1.3f, 1.3f, 0.5f, 0.f, 1.f}, {7, 1.f, 1.f, 0.95f, 0.f, 0.5f},    {12, 1.f, 1.f, 0.95f, 0.f, 0.5f},
		};
		// clang-format on
	}

	UMaterialInstanceDynamic* material_de_seccion(int32 Tipo)
	{
		if (Tipo < 0 || Tipo > 11) return nullptr;
		static UMaterialInstanceDynamic* Cache[12] = {};
		// A failed creation leaves null here, so the next call tries again.
		if (!Cache[Tipo])
		{
			const ParametrosDeSeccion& P = Secciones[Tipo];
			Cache[Tipo] = crear_material_de_superficie(P.Superficie, GetTransientPackage(), FLinearColor(P.Tinte, P.Tinte, P.TinteAzul, 1.f), P.Rugosidad,
			                                           P.Metalico, P.Repeticion);
			// Kept for the whole run: the cache outlives every mesh that uses it.
			if (Cache[Tipo]) Cache[Tipo]->AddToRoot();
		}
		return Cache[Tipo];
	}
}
