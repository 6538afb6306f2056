#include "Platform/Png.h"
#include "Platform/Paths.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>

FColor FImagenBGRA::Pixel(int32 X, int32 Y) const
{
	if (X < 0 || Y < 0 || X >= Ancho || Y >= Alto) return FColor(0, 0, 0, 0);
	const uint8* P = Pixeles.data() + (size_t(Y) * size_t(Ancho) + size_t(X)) * 4;
	return FColor(P[2], P[1], P[0], P[3]);
}

namespace FPng
{
	bool Codificar(const uint8* BGRA, int32 Ancho, int32 Alto, TArray<uint8>& Salida)
	{
		Salida.Reset();
		if (!BGRA || Ancho <= 0 || Alto <= 0) return false;
		png_image Img;
		std::memset(&Img, 0, sizeof(Img));
		Img.version = PNG_IMAGE_VERSION;
		Img.width = png_uint_32(Ancho);
		Img.height = png_uint_32(Alto);
		Img.format = PNG_FORMAT_BGRA;
		// One pass into a buffer of the largest size the picture can take (asking for the size
		// first compresses it twice), with the quick filter and deflate: a screenshot is written
		// while the player waits, and its pixels are the same.
		Img.flags = PNG_IMAGE_FLAG_FAST;
		png_alloc_size_t Tam = PNG_IMAGE_PNG_SIZE_MAX(Img);
		Salida.SetNum(int32(Tam));
		if (!png_image_write_to_memory(&Img, Salida.GetData(), &Tam, 0, BGRA, 0, nullptr))
		{
			Salida.Reset();
			return false;
		}
		Salida.SetNum(int32(Tam));
		return true;
	}

	bool Decodificar(const TArray<uint8>& Datos, FImagenBGRA& Imagen)
	{
		Imagen = FImagenBGRA();
		if (Datos.IsEmpty()) return false;
		png_image Img;
		std::memset(&Img, 0, sizeof(Img));
		Img.version = PNG_IMAGE_VERSION;
		if (!png_image_begin_read_from_memory(&Img, Datos.GetData(), Datos.size())) return false;
		Img.format = PNG_FORMAT_BGRA;
		// Refuse absurd sizes instead of allocating gigabytes for a corrupt header.
		if (Img.width == 0 || Img.height == 0 || Img.width > 16384 || Img.height > 16384)
		{
			png_image_free(&Img);
			return false;
		}
		Imagen.Ancho = int32(Img.width);
		Imagen.Alto = int32(Img.height);
		Imagen.Pixeles.SetNum(int32(PNG_IMAGE_SIZE(Img)));
		if (!png_image_finish_read(&Img, nullptr, Imagen.Pixeles.GetData(), 0, nullptr))
		{
			png_image_free(&Img);
			Imagen = FImagenBGRA();
			return false;
		}
		return true;
	}

	FString MotivoParaNoEscribir(const FString& Ruta)
	{
		namespace fs = std::filesystem;
		std::error_code E;
		const fs::file_status Estado = fs::status(fs::path(Ruta.Utf8()), E);
		if (!fs::exists(Estado)) return {};
		if (fs::is_directory(Estado)) return "es una carpeta";
		static constexpr unsigned char Firma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
		unsigned char Leida[8] = {};
		std::ifstream F(Ruta.Utf8(), std::ios::binary);
		if (!fs::is_regular_file(Estado) || !F.read(reinterpret_cast<char*>(Leida), 8) || std::memcmp(Leida, Firma, 8) != 0)
			return "ya existe y no es una imagen PNG";
		return {};
	}

	bool Guardar(const FString& Ruta, const uint8* BGRA, int32 Ancho, int32 Alto)
	{
		if (const FString Motivo = MotivoParaNoEscribir(Ruta); !Motivo.IsEmpty())
		{
			UE_LOG(LogTemp, Warning, "No se escribe la imagen en %s: %s", *Ruta, *Motivo);
			return false;
		}
		TArray<uint8> Bytes;
		return Codificar(BGRA, Ancho, Alto, Bytes) && FFileHelper::SaveArrayToFile(Bytes, *Ruta);
	}

	bool Cargar(const FString& Ruta, FImagenBGRA& Imagen)
	{
		TArray<uint8> Bytes;
		return FFileHelper::LoadFileToArray(Bytes, *Ruta) && Decodificar(Bytes, Imagen);
	}
}
