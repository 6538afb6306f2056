#include "Urbanismo/texturas_procedurales.h"

#include "Render/Texture.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace mulvo::escena
{
	namespace
	{
		// Held weakly: the engine may let a texture go once no material uses it.
		std::array<TWeakObjectPtr<UTexture2D>, TiposDeSuperficie> Albedos, Normales;

		LienzoDeTextura lienzo_de(uint8_t Tipo)
		{
			LienzoDeTextura L = textura_lisa(0xFF808080u);
			pintar_superficie(Tipo, L);
			return L;
		}

		LienzoDeTextura normales_de(uint8_t Tipo, const LienzoDeTextura& Color)
		{
			constexpr size_t N = size_t(LienzoDeTextura::Lado) * LienzoDeTextura::Lado;
			std::vector<uint8_t> Alturas(N);
			const uint32_t* P = Color.Datos();
			for (size_t I = 0; I < N; ++I)
				Alturas[I] = uint8_t((30 * ((P[I] >> 16) & 0xFF) + 59 * ((P[I] >> 8) & 0xFF) + 11 * (P[I] & 0xFF)) / 100);
			return pintar_normales(Alturas, fuerza_de_normales(Tipo));
		}

		// Canvases painted ahead on a worker, taken (and let go) by the first texture of their kind.
		struct Adelantadas
		{
			std::mutex Cerrojo;
			std::array<std::unique_ptr<LienzoDeTextura>, TiposDeSuperficie> Color, Normal;
			std::array<std::atomic<bool>, TiposDeSuperficie> Pedidas{};
		};
		Adelantadas& adelantadas()
		{
			static Adelantadas A;
			return A;
		}
		std::unique_ptr<LienzoDeTextura> tomar(std::unique_ptr<LienzoDeTextura>& Ranura)
		{
			std::lock_guard<std::mutex> G(adelantadas().Cerrojo);
			return std::move(Ranura);
		}

		void copiar_en_bgra(uint8* Destino, const std::vector<uint8_t>& Rgba, size_t Pixeles)
		{
			for (size_t I = 0; I < Pixeles && I * 4 + 3 < Rgba.size(); ++I)
			{
				Destino[I * 4 + 0] = Rgba[I * 4 + 2];
				Destino[I * 4 + 1] = Rgba[I * 4 + 1];
				Destino[I * 4 + 2] = Rgba[I * 4 + 0];
				Destino[I * 4 + 3] = Rgba[I * 4 + 3];
			}
		}
	}

	UTexture2D* textura_de_color_de_superficie(uint8_t Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return nullptr;
		if (UTexture2D* T = Albedos[Tipo].Get()) return T;
		adelantadas().Pedidas[Tipo].store(true);
		const std::unique_ptr<LienzoDeTextura> Listo = tomar(adelantadas().Color[Tipo]);
		UTexture2D* T = (Listo ? *Listo : lienzo_de(Tipo)).CrearTextura(textura_de_superficie(Tipo), true);
		Albedos[Tipo] = T;
		return T;
	}

	UTexture2D* textura_normal_de_superficie(uint8_t Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return nullptr;
		if (UTexture2D* T = Normales[Tipo].Get()) return T;
		adelantadas().Pedidas[Tipo].store(true);
		const std::unique_ptr<LienzoDeTextura> Listo = tomar(adelantadas().Normal[Tipo]);
		const std::string Nombre = std::string(textura_de_superficie(Tipo)) + "_N";
		UTexture2D* T = (Listo ? *Listo : normales_de(Tipo, lienzo_de(Tipo))).CrearTextura(Nombre.c_str(), false);
		Normales[Tipo] = T;
		return T;
	}

	void adelantar_texturas_de_superficie(uint8_t Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return;
		Adelantadas& A = adelantadas();
		// Once per kind: a kind asked for on the game thread already, or painted ahead, is left alone.
		if (A.Pedidas[Tipo].exchange(true)) return;
		color_medio_de_superficie(Tipo);
		auto Color = std::make_unique<LienzoDeTextura>(lienzo_de(Tipo));
		auto Normal = std::make_unique<LienzoDeTextura>(normales_de(Tipo, *Color));
		std::lock_guard<std::mutex> G(A.Cerrojo);
		A.Color[Tipo] = std::move(Color);
		A.Normal[Tipo] = std::move(Normal);
	}

	UTexture2D* textura_de_marcas_viales()
	{
		static UTexture2D* Marcas = nullptr;
		if (Marcas) return Marcas;
		LienzoDeTextura L = textura_lisa(0x00000000u);
		pintar_marcas_viales(L);
		// A failed creation is tried again on the next call.
		Marcas = L.CrearTextura("T_Mulvo_MarcasViales", true);
		if (Marcas) Marcas->AddToRoot();
		return Marcas;
	}

	UTexture2D* textura_desde_mips(const std::vector<std::vector<uint8_t>>& Cadena, int32_t Lado)
	{
		if (Cadena.empty()) return nullptr;
		UTexture2D* T = UTexture2D::CreateTransient(Lado, Lado, PF_B8G8R8A8);
		if (!T) return nullptr;
		T->SRGB = true;
		T->Filter = TF_Trilinear;
		T->AddressX = TA_Clamp;
		T->AddressY = TA_Clamp;
		copiar_en_bgra(T->LockMip0(), Cadena[0], size_t(Lado) * size_t(Lado));
		T->UnlockMip0();
		for (size_t I = 1; I < Cadena.size(); ++I)
		{
			const int32_t Lado_i = std::max(1, Lado >> I);
			if (uint8* Nivel = T->AnadirMip(Lado_i)) copiar_en_bgra(Nivel, Cadena[I], size_t(Lado_i) * size_t(Lado_i));
		}
		T->UpdateResource();
		return T;
	}
}
