#include "Urbanismo/materiales_de_superficie.h"

#include "Geo/texturas_de_superficie.h"
#include "Render/Material.h"

#include <algorithm>
#include <array>
#include <mutex>

using namespace mulvo::escena;

namespace
{
	// The patterns that are not the mesh kit's own painters: asphalt without its markings,
	// glass, sand and the smooth finish.
	template <typename F> void pintar_con(LienzoDeTextura& L, F&& Color)
	{
		for (uint32_t Y = 0; Y < uint32_t(LienzoDeTextura::Lado); ++Y)
			for (uint32_t X = 0; X < uint32_t(LienzoDeTextura::Lado); ++X) L.Pixel(int32_t(Y), int32_t(X)) = Color(X, Y);
	}
	uint32_t Rgb(uint32_t R, uint32_t G, uint32_t B) { return 0xFF000000u | (R << 16) | (G << 8) | B; }
	uint32_t Byte(uint32_t X, uint32_t Y, uint32_t S) { return hash_de_pixel(X, Y, S) & 0xFFu; }

	void pintar_tipo(uint8 Tipo, LienzoDeTextura& L)
	{
		switch (Tipo)
		{
		case 0: case 14: case 17: pintar_sillares(L); break;
		case 1: pintar_ladrillo(L); break;
		case 2:
			pintar_con(L, [](uint32_t X, uint32_t Y) {
				if (Byte(X, Y, 0x3AD212F5u) > 250) return 0xFF5A5A58u;
				const uint32_t G = Byte(X / 2, Y / 2, 0xA2EED433u);
				const uint32_t Gris = std::min(255u, (G * 26 + 10710) / 255);
				return Rgb(Gris, Gris, std::min(255u, (G + 459) * 25 / 255));
			});
			break;
		case 3: pintar_moteado_20(L); break;
		case 4: pintar_rayas_22(L); break;
		case 5: pintar_vetas(L); break;
		case 7: case 19: pintar_ruido_fino(L); break;
		case 8:
			pintar_con(L, [](uint32_t X, uint32_t Y) {
				const uint32_t V = std::min((X + Y) / 10 + 40, 180u);
				return Rgb(V / 4 + 70, V / 3 + 110, V / 2 + 150);
			});
			break;
		case 9: case 15: pintar_moteado_4(L); break;
		case 10: pintar_bandas_7(L); break;
		case 11: pintar_tablas(L); break;
		case 12:
			pintar_con(L, [](uint32_t X, uint32_t Y) {
				const uint32_t N = Byte(X, Y, 0xD7ACF02Du), M = Byte(X / 3, Y / 3, 0x6F902EEFu);
				if (N % 23 == 0) return Rgb(160, 150, 130);
				return Rgb(std::min(255u, (N + 2142) * 25 / 255), std::min(255u, (M * 30 + 47175) / 255), std::min(255u, (N + 1020) * 35 / 255));
			});
			break;
		case 13:
			pintar_con(L, [](uint32_t X, uint32_t Y) {
				const uint32_t G = std::min(255u, (Byte(X, Y, 0x9F56AC73u) * 20 + 52275) / 255);
				return Rgb(G, G, G);
			});
			break;
		default: pintar_moteado_8(L); break;
		}
	}

	// The mean linear colour of a kind's albedo: without the texture in the draw, the
	// material's base colour carries it, so a foliage tint still shows green leaves.
	FLinearColor color_medio(uint8 Tipo)
	{
		static std::mutex Cerrojo;
		static std::array<FLinearColor, 22> Cache;
		static std::array<bool, 22> Hecho{};
		const size_t K = std::min<size_t>(Tipo, 21);
		std::lock_guard<std::mutex> G(Cerrojo);
		if (!Hecho[K])
		{
			LienzoDeTextura L;
			pintar_tipo(Tipo, L);
			double S[3] = {0, 0, 0};
			for (int32 Y = 0; Y < LienzoDeTextura::Lado; ++Y)
				for (int32 X = 0; X < LienzoDeTextura::Lado; ++X)
				{
					const uint32_t P = L.Pixel(Y, X);
					const FLinearColor C = FLinearColor::FromSRGBColor(FColor(uint8(P >> 16), uint8(P >> 8), uint8(P), 255));
					S[0] += C.R, S[1] += C.G, S[2] += C.B;
				}
			const double N = double(LienzoDeTextura::Lado) * LienzoDeTextura::Lado;
			Cache[K] = FLinearColor(float(S[0] / N), float(S[1] / N), float(S[2] / N), 1.f);
			Hecho[K] = true;
		}
		return Cache[K];
	}
}

UMaterialInstanceDynamic* crear_material_de_superficie(uint8 Tipo, UObject* Outer, const FLinearColor& Tinte, float Rugosidad,
                                                       float Metalico, float Repeticion)
{
	UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(UMaterial::GetVertexColorMaterial(), Outer);
	// The renderer multiplies the vertex colours by the base colour: the tint times the pattern.
	const FLinearColor Medio = color_medio(Tipo);
	M->ColorBase = FLinearColor(Tinte.R * Medio.R, Tinte.G * Medio.G, Tinte.B * Medio.B, 1.f);
	M->SetVectorParameterValue(FName("Tinte"), Tinte);
	M->SetScalarParameterValue(FName("Roughness"), Rugosidad);
	M->SetScalarParameterValue(FName("Metallic"), Metalico);
	M->SetScalarParameterValue(FName("Tiling"), Repeticion);
	M->SetScalarParameterValue(FName("Superficie"), float(Tipo));
	return M;
}

UMaterialInstanceDynamic* crear_material_de_asfalto(UObject* Outer, const FLinearColor& Tinte, float Rugosidad)
{
	UMaterialInstanceDynamic* M = crear_material_de_superficie(2, Outer, Tinte, Rugosidad, 0.f, 1.f);
	if (M) M->SetScalarParameterValue(FName("UsarMarcas"), 0.f);
	return M;
}
