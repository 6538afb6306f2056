/*
 * Turns painted canvases into engine textures and finds stored ones by name. A canvas is first
 * copied to a byte array, which is then moved into a transient texture; the two steps are separate
 * functions, and CrearTextura runs them in turn. Stored textures are loaded from a path built out
 * of folder and suffix.
 */
#include "GeoDelMotor/texturas_del_motor.h"
#include "Geo/texturas_de_superficie.h"

#include "Render/Texture.h"

#include <bit>
#include <cstring>

namespace mulvo::escena
{
	TArray<uint8> pixeles_de_textura(const LienzoDeTextura& Lienzo)
	{
		constexpr size_t N = size_t(LienzoDeTextura::Lado) * size_t(LienzoDeTextura::Lado);
		TArray<uint8> Destino;
		Destino.resize(N * 4);
		const uint32_t* Origen = Lienzo.Datos();
		// The layout is B, G, R, A whatever the machine's byte order: a little-endian word already is.
		if constexpr (std::endian::native == std::endian::little) std::memcpy(Destino.data(), Origen, N * 4);
		else
			for (size_t I = 0; I < N; ++I)
			{
				// The word 0xFF102030 is written as the bytes 30, 20, 10, FF.
				const uint32_t P = Origen[I];
				Destino[I * 4 + 0] = uint8(P);
				Destino[I * 4 + 1] = uint8(P >> 8);
				Destino[I * 4 + 2] = uint8(P >> 16);
				Destino[I * 4 + 3] = uint8(P >> 24);
			}
		return Destino;
	}

	UTexture2D* textura_de_lienzo(TArray<uint8>&& Pixeles, const char* Nombre, bool bSrgb)
	{
		constexpr int32_t Lado = LienzoDeTextura::Lado;
		UTexture2D* T = UTexture2D::CreateTransient(Lado, Lado, PF_B8G8R8A8, Nombre && *Nombre ? FName(Nombre) : NAME_None, std::move(Pixeles));
		if (!T) return nullptr;
		T->SRGB = bSrgb;
		// bSrgb also chooses the compression: data that is not sRGB is set up as a normal map. The
		// settings go in before UpdateResource, which builds the resource from them.
		T->CompressionSettings = bSrgb ? TC_Default : TC_Normalmap;
		T->Filter = TF_Bilinear;
		T->AddressX = TA_Wrap;
		T->AddressY = TA_Wrap;
		T->UpdateResource();
		return T;
	}

	UTexture2D* LienzoDeTextura::CrearTextura(const char* Nombre, bool bSrgb) const { return textura_de_lienzo(pixeles_de_textura(*this), Nombre, bSrgb); }
}

FString nombre_de_textura_real(const FString& Carpeta, const FString& Sufijo)
{
	return FString::Printf("T_%s_%s", *Carpeta, *Sufijo);
}

FString ruta_de_textura_real(const FString& Carpeta, const FString& Sufijo)
{
	const FString Nombre = nombre_de_textura_real(Carpeta, Sufijo);
	// An object path names the package and then the object inside it, hence the name twice: "muro"
	// and "N" give /Game/Real/muro/T_muro_N.T_muro_N.
	return FString::Printf("/Game/Real/%s/%s.%s", *Carpeta, *Nombre, *Nombre);
}

UTexture2D* textura_real_de_superficie(const FString& Carpeta, const FString& Sufijo)
{
	return UTexture2D::CargarAsset(ruta_de_textura_real(Carpeta, Sufijo));
}
