/*
 * Turns painted canvases into engine textures and keeps what can be reused. Each kind's colour
 * canvas is painted once and its normal map derived from it; the textures made from them are held
 * weakly and rebuilt on demand. Painting ahead runs the same steps on worker tasks and leaves
 * pixel copies for the first textures to take. The road-marking and pattern textures are instead
 * rooted and kept in static pointers. A separate path converts RGBA mip chains to BGRA and builds
 * a texture from the levels.
 */
#include "Urbanismo/texturas_procedurales.h"

#include "GeoDelMotor/texturas_del_motor.h"
#include "Platform/Tasks.h"
#include "Render/Texture.h"
#include "Urbanismo/imagen_de_senal.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include <algorithm>
#include <array>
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

		// Reads the colour canvas as a height map, so lighter pixels stand higher. The weights add
		// up to 100, so a grey pixel keeps its value: 128 in all channels gives height 128.
		LienzoDeTextura normales_de(uint8_t Tipo, const LienzoDeTextura& Color)
		{
			constexpr size_t N = size_t(LienzoDeTextura::Lado) * LienzoDeTextura::Lado;
			std::vector<uint8_t> Alturas(N);
			const uint32_t* P = Color.Datos();
			for (size_t I = 0; I < N; ++I)
				Alturas[I] = uint8_t((30 * ((P[I] >> 16) & 0xFF) + 59 * ((P[I] >> 8) & 0xFF) + 11 * (P[I] & 0xFF)) / 100);
			return pintar_normales(Alturas, fuerza_de_normales(Tipo));
		}

		// Each kind's canvases, painted once on whichever thread asks first and kept for the run:
		// a texture the engine let go is made again from them without painting.
		// A kind painted ahead also gets its first two textures' pixels copied there, taken over by
		// those textures (a fresh megabyte to fill is most of a texture's making).
		struct Lienzos
		{
			// Separate flags let the normal canvas ask for the colour canvas inside its own
			// call_once; sharing one flag would make that nested call wait on itself.
			std::array<std::once_flag, TiposDeSuperficie> UnColor, UnaNormal, UnasCopias;
			std::array<std::unique_ptr<const LienzoDeTextura>, TiposDeSuperficie> Color, Normal;
			// Guards only the two arrays of copies. The canvases need no lock, since they are
			// const and published through their flags.
			std::mutex Cerrojo;
			std::array<TArray<uint8>, TiposDeSuperficie> CopiaDeColor, CopiaNormal;
		};
		Lienzos& lienzos()
		{
			static Lienzos L;
			return L;
		}
		const LienzoDeTextura& lienzo_de_color(uint8_t Tipo)
		{
			Lienzos& L = lienzos();
			std::call_once(L.UnColor[Tipo], [&L, Tipo] { L.Color[Tipo] = std::make_unique<const LienzoDeTextura>(lienzo_de(Tipo)); });
			return *L.Color[Tipo];
		}
		const LienzoDeTextura& lienzo_normal(uint8_t Tipo)
		{
			Lienzos& L = lienzos();
			std::call_once(L.UnaNormal[Tipo], [&L, Tipo] { L.Normal[Tipo] = std::make_unique<const LienzoDeTextura>(normales_de(Tipo, lienzo_de_color(Tipo))); });
			return *L.Normal[Tipo];
		}

		// The copy made ahead, once (empty when none is left), or a new one from the canvas.
		TArray<uint8> pixeles(std::array<TArray<uint8>, TiposDeSuperficie>& Copias, uint8_t Tipo, const LienzoDeTextura& Lienzo)
		{
			{
				// The lock covers only the check and the move. It is released before the slower
				// conversion below, so other kinds are not held up by it.
				std::lock_guard<std::mutex> G(lienzos().Cerrojo);
				if (!Copias[Tipo].empty()) return std::move(Copias[Tipo]);
			}
			return pixeles_de_textura(Lienzo);
		}

		// Bytes beyond the source stay as they are (zero in a new level).
		void copiar_en_bgra(uint8* Destino, const std::vector<uint8_t>& Rgba, size_t Pixeles)
		{
			// The smaller of the two counts bounds the loop, so a short source is not read past
			// its end and a long one does not overrun the destination.
			const size_t N = std::min(Pixeles, Rgba.size() / 4);
			const uint8_t* O = Rgba.data();
			for (size_t I = 0; I < N; ++I, O += 4, Destino += 4)
			{
				Destino[0] = O[2];
				Destino[1] = O[1];
				Destino[2] = O[0];
				Destino[3] = O[3];
			}
		}
	}

	UTexture2D* textura_de_color_de_superficie(uint8_t Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return nullptr;
		// The weak pointer yields null once the texture has been collected, and then the code
		// below makes it again from the kept canvas.
		if (UTexture2D* T = Albedos[Tipo].Get()) return T;
		UTexture2D* T = textura_de_lienzo(pixeles(lienzos().CopiaDeColor, Tipo, lienzo_de_color(Tipo)), textura_de_superficie(Tipo), true);
		Albedos[Tipo] = T;
		return T;
	}

	UTexture2D* textura_normal_de_superficie(uint8_t Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return nullptr;
		if (UTexture2D* T = Normales[Tipo].Get()) return T;
		const std::string Nombre = std::string(textura_de_superficie(Tipo)) + "_N";
		UTexture2D* T = textura_de_lienzo(pixeles(lienzos().CopiaNormal, Tipo, lienzo_normal(Tipo)), Nombre.c_str(), false);
		Normales[Tipo] = T;
		return T;
	}

	void adelantar_texturas_de_superficie(uint8_t Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return;
		// Called for its side effect: the measured mean is stored, so a later request for colour
		// or luminance finds it ready.
		color_medio_de_superficie(Tipo);
		Lienzos& L = lienzos();
		std::call_once(L.UnasCopias[Tipo], [&L, Tipo] {
			// The copies are made before taking the lock, which is then held just for the two
			// moves.
			TArray<uint8> Color = pixeles_de_textura(lienzo_de_color(Tipo)), Normal = pixeles_de_textura(lienzo_normal(Tipo));
			std::lock_guard<std::mutex> G(L.Cerrojo);
			L.CopiaDeColor[Tipo] = std::move(Color);
			L.CopiaNormal[Tipo] = std::move(Normal);
		});
		// Kind 2 is painted with its markings, so the plain asphalt has a canvas of its own to
		// prepare.
		if (Tipo == 2) lienzo_de_asfalto_sin_marcas();
	}

	void adelantar_texturas_de_superficies()
	{
		static std::once_flag Una;
		// Returns without waiting for the tasks. A texture requested meanwhile either paints its
		// canvas itself or waits for the thread already painting it.
		std::call_once(Una, [] {
			for (uint8_t Tipo = 0; Tipo < TiposDeSuperficie; ++Tipo)
				UE::Tasks::Launch("TexturasDeSuperficie", [Tipo] { adelantar_texturas_de_superficie(Tipo); });
		});
	}

	const LienzoDeTextura& lienzo_de_asfalto_sin_marcas()
	{
		static std::once_flag Una;
		static std::unique_ptr<LienzoDeTextura> L;
		std::call_once(Una, [] {
			L = std::make_unique<LienzoDeTextura>(textura_lisa(0xFF808080u));
			pintar_asfalto(*L, false);
		});
		return *L;
	}

	UTexture2D* textura_de_marcas_viales()
	{
		static UTexture2D* Marcas = nullptr;
		if (Marcas) return Marcas;
		// Starts fully transparent, so only the markings, written with alpha 255, are opaque.
		LienzoDeTextura L = textura_lisa(0x00000000u);
		pintar_marcas_viales(L);
		// A failed creation is tried again on the next call.
		Marcas = L.CrearTextura("T_Mulvo_MarcasViales", true);
		// A static raw pointer does not keep an engine object alive; rooting it stops garbage
		// collection from leaving Marcas dangling.
		if (Marcas) Marcas->AddToRoot();
		return Marcas;
	}

	std::vector<TArray<uint8>> mips_en_bgra(const std::vector<std::vector<uint8_t>>& Cadena, int32_t Lado)
	{
		std::vector<TArray<uint8>> Niveles;
		// The upper limit keeps the byte count within int32: 8192 by 8192 by 4 is 268,435,456. An
		// empty result makes textura_desde_mips_bgra return null.
		if (Lado <= 0 || Lado > 8192) return Niveles;
		Niveles.reserve(Cadena.size());
		for (size_t I = 0; I < Cadena.size(); ++I)
		{
			// Each level halves the side and stops at 1: a side of 8 gives 8, 4, 2, 1.
			const size_t Lado_i = size_t(std::max(1, Lado >> I));
			TArray<uint8>& N = Niveles.emplace_back();
			N.SetNumZeroed(int32(Lado_i * Lado_i * 4));
			copiar_en_bgra(N.GetData(), Cadena[I], Lado_i * Lado_i);
		}
		return Niveles;
	}

	// Consumes the levels: their pixel arrays are moved into the texture, so the caller must not
	// use them afterwards.
	UTexture2D* textura_desde_mips_bgra(std::vector<TArray<uint8>>&& Niveles, int32_t Lado)
	{
		if (Niveles.empty()) return nullptr;
		UTexture2D* T = UTexture2D::CreateTransient(Lado, Lado, PF_B8G8R8A8, NAME_None, std::move(Niveles[0]));
		if (!T) return nullptr;
		T->SRGB = true;
		T->Filter = TF_Trilinear;
		T->AddressX = TA_Clamp;
		T->AddressY = TA_Clamp;
		for (size_t I = 1; I < Niveles.size(); ++I) T->AnadirMip(std::max(1, Lado >> I), std::move(Niveles[I]));
		// Comes after the filter, the addressing and every mip are set, so that the render
		// resource is created from the complete texture.
		T->UpdateResource();
		return T;
	}

	UTexture2D* textura_desde_mips(const std::vector<std::vector<uint8_t>>& Cadena, int32_t Lado)
	{
		return textura_desde_mips_bgra(mips_en_bgra(Cadena, Lado), Lado);
	}

	UTexture2D* textura_procedural(uint8 Tipo)
	{
		// One slot for each value of a uint8, so Tipo needs no range check. A failed creation
		// leaves its slot null and is tried again on the next call.
		static std::array<UTexture2D*, 256> Cache{};
		if (UTexture2D* T = Cache[Tipo]) return T;
		constexpr int32 Lado = 256;
		const std::vector<uint8_t> Rgba = rejilla_cuadrada(Tipo, Lado);
		UTexture2D* T = UTexture2D::CreateTransient(Lado, Lado, PF_B8G8R8A8, FName(FString::Printf("T_Mulvo_Patron_%d", int32(Tipo))));
		if (!T) return nullptr;
		T->SRGB = true;
		T->AddressX = T->AddressY = TA_Clamp;
		uint8* Destino = T->LockMip0();
		for (size_t I = 0; I + 3 < Rgba.size(); I += 4)
		{
			// The source is RGBA and the texture BGRA, so red and blue change places.
			Destino[I + 0] = Rgba[I + 2];
			Destino[I + 1] = Rgba[I + 1];
			Destino[I + 2] = Rgba[I + 0];
			Destino[I + 3] = Rgba[I + 3];
		}
		T->UnlockMip0();
		T->UpdateResource();
		T->AddToRoot();
		Cache[Tipo] = T;
		return T;
	}
}
