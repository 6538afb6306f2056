#include "Platform/Png.h"
#include "Platform/Paths.h"
#include "Platform/Tasks.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

FColor FImagenBGRA::Pixel(int32 X, int32 Y) const
{
	if (X < 0 || Y < 0 || X >= Ancho || Y >= Alto) return FColor(0, 0, 0, 0);
	const uint8* P = Pixeles.data() + (size_t(Y) * size_t(Ancho) + size_t(X)) * 4;
	return FColor(P[2], P[1], P[0], P[3]);
}

namespace
{
	// Rows are filtered and deflated in bands of about this many bytes, each band a deflate stream of
	// its own that ends on a byte boundary, so the bands are compressed side by side and joined after.
	// The bands follow from the picture's size alone: the same pixels give the same bytes on any machine.
	constexpr size_t BytesPorBanda = 128 * 1024;
	// Smaller pictures are one band, on the calling thread.
	constexpr int64 PixelesParaRepartir = 64 * 1024;

	void Escribir32(uint8* D, uint32 V)
	{
		D[0] = uint8(V >> 24);
		D[1] = uint8(V >> 16);
		D[2] = uint8(V >> 8);
		D[3] = uint8(V);
	}

	// A chunk: its length, type, data and the CRC-32 of the type and data.
	void AnadirTrozo(TArray<uint8>& Salida, const char (&Tipo)[5], const uint8* Datos, uint32 Largo)
	{
		const size_t Pos = Salida.size();
		Salida.resize(Pos + 12 + Largo);
		uint8* D = Salida.data() + Pos;
		Escribir32(D, Largo);
		std::memcpy(D + 4, Tipo, 4);
		if (Largo) std::memcpy(D + 8, Datos, Largo);
		Escribir32(D + 8 + Largo, uint32(crc32(0, D + 4, 4 + Largo)));
	}

	int32 Paeth(int32 A, int32 B, int32 C)
	{
		const int32 PA = std::abs(B - C), PB = std::abs(A - C), PC = std::abs(A + B - 2 * C);
		return (PA <= PB && PA <= PC) ? A : (PB <= PC ? B : C);
	}

	// The Paeth filter of a row of 4-byte pixels against the one above (zeros above the first). It
	// works channel by channel, so the row may be filtered in its BGRA order and the result put in the
	// file's RGBA order after. In runs of 16 bytes, which the compiler turns into vector code (some five
	// times the speed of a byte at a time).
	void FiltrarPaeth(const uint8* __restrict Fila, const uint8* __restrict Arriba, size_t Bytes, uint8* __restrict Salida)
	{
		for (size_t I = 0; I < 4; ++I) Salida[I] = uint8(Fila[I] - Arriba[I]);
		size_t I = 4;
		for (; I + 16 <= Bytes; I += 16)
			for (size_t J = 0; J < 16; ++J)
			{
				const int16 A = Fila[I + J - 4], B = Arriba[I + J], C = Arriba[I + J - 4];
				const int16 PA = int16(std::abs(B - C)), PB = int16(std::abs(A - C)), PC = int16(std::abs(A + B - 2 * C));
				const int16 Prediccion = (PA <= PB && PA <= PC) ? A : (PB <= PC ? B : C);
				Salida[I + J] = uint8(Fila[I + J] - Prediccion);
			}
		for (; I < Bytes; ++I) Salida[I] = uint8(Fila[I] - Paeth(Fila[I - 4], Arriba[I], Arriba[I - 4]));
	}

	// B, G, R, A to R, G, B, A, in place.
	void ARGBA(uint8* Pixeles, size_t Bytes)
	{
		size_t I = 0;
		for (; I + 16 <= Bytes; I += 16)
			for (size_t J = 0; J < 16; J += 4) std::swap(Pixeles[I + J], Pixeles[I + J + 2]);
		for (; I < Bytes; I += 4) std::swap(Pixeles[I], Pixeles[I + 2]);
	}

	struct FBanda
	{
		std::vector<uint8> Comprimidos;
		uLong Adler = 1; // of the band's filtered rows
		uLong Crudos = 0; // their bytes
		uLong Crc = 0; // of "IDAT" and Comprimidos
		bool bBien = false;
	};

	// Filters rows Y0 .. Y1 - 1 and deflates them as a raw stream: ended by a full flush, or finished
	// when the band is the picture's last. The first band starts with the stream's header.
	void ComprimirBanda(const uint8* BGRA, int32 Ancho, int32 Y0, int32 Y1, bool bUltima, FBanda& Banda)
	{
		const size_t Bytes = size_t(Ancho) * 4;
		const std::vector<uint8> Ceros(Y0 > 0 ? 0 : Bytes, 0);
		std::vector<uint8> Filtrada(Bytes + 1);
		Filtrada[0] = 4; // Paeth
		z_stream Z;
		std::memset(&Z, 0, sizeof(Z));
		// Paeth and run-length matches: of the filters and levels tried on the renderer's pictures, the
		// smallest file and the fastest (the start place 1.49 MB, against 1.78 MB unfiltered). Matches only
		// at a distance of one byte also make a band's start cost nothing in size.
		if (deflateInit2(&Z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
		const uLong Crudos = uLong((Bytes + 1) * size_t(Y1 - Y0));
		std::vector<uint8>& Out = Banda.Comprimidos;
		size_t Usados = 0;
		if (Y0 == 0)
		{
			Out = {0x78, 0x01}; // deflate, a 32 KiB window, the fastest level
			Usados = 2;
		}
		Out.resize(Usados + deflateBound(&Z, Crudos) + 64);
		bool bBien = true;
		for (int32 Y = Y0; Y < Y1 && bBien; ++Y)
		{
			const uint8* Fila = BGRA + size_t(Y) * Bytes;
			FiltrarPaeth(Fila, Y > 0 ? Fila - Bytes : Ceros.data(), Bytes, Filtrada.data() + 1);
			ARGBA(Filtrada.data() + 1, Bytes);
			Banda.Adler = adler32(Banda.Adler, Filtrada.data(), uInt(Filtrada.size()));
			const int32 Vaciado = Y + 1 < Y1 ? Z_NO_FLUSH : (bUltima ? Z_FINISH : Z_FULL_FLUSH);
			Z.next_in = Filtrada.data();
			Z.avail_in = uInt(Filtrada.size());
			for (;;)
			{
				if (Out.size() - Usados < 64) Out.resize(Out.size() * 2);
				Z.next_out = Out.data() + Usados;
				Z.avail_out = uInt(std::min<size_t>(Out.size() - Usados, 1u << 30));
				const int32 R = deflate(&Z, Vaciado);
				Usados = size_t(Z.next_out - Out.data());
				if (R == Z_STREAM_ERROR || (R == Z_BUF_ERROR && Z.avail_out != 0))
				{
					bBien = false;
					break;
				}
				if (Vaciado == Z_FINISH ? R == Z_STREAM_END : (Z.avail_in == 0 && Z.avail_out != 0)) break;
			}
		}
		deflateEnd(&Z);
		if (!bBien) return;
		Out.resize(Usados);
		Banda.Crudos = Crudos;
		Banda.Crc = crc32(crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4), Out.data(), uInt(Out.size()));
		Banda.bBien = true;
	}
}

namespace FPng
{
	bool Codificar(const uint8* BGRA, int32 Ancho, int32 Alto, TArray<uint8>& Salida)
	{
		Salida.Reset();
		if (!BGRA || Ancho <= 0 || Alto <= 0 || Ancho > (INT32_MAX - 1) / 4) return false;
		// An 8-bit RGBA picture in the sRGB space, its rows filtered and deflated in bands on the task
		// pool, each band one IDAT chunk: a screenshot is written while the player waits.
		const size_t BytesDeFila = size_t(Ancho) * 4 + 1;
		const int32 FilasPorBanda = int64(Ancho) * Alto < PixelesParaRepartir ? Alto : int32(std::clamp<size_t>(BytesPorBanda / BytesDeFila, 1, size_t(Alto)));
		const int32 NumBandas = (Alto + FilasPorBanda - 1) / FilasPorBanda;
		std::vector<FBanda> Bandas(static_cast<size_t>(NumBandas));
		auto Hacer = [&](int32 B) {
			ComprimirBanda(BGRA, Ancho, B * FilasPorBanda, std::min(Alto, (B + 1) * FilasPorBanda), B + 1 == NumBandas, Bandas[size_t(B)]);
		};
		if (NumBandas > 1) ParallelFor(NumBandas, Hacer);
		else Hacer(0);
		int64 Total = 8 + 25 + 13 + 12 + 4;
		for (const FBanda& B : Bandas)
		{
			if (!B.bBien) return false;
			Total += 12 + int64(B.Comprimidos.size());
		}
		if (Total > INT32_MAX) return false;
		Salida.Reserve(int32(Total));
		static constexpr uint8 Firma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
		Salida.insert(Salida.end(), Firma, Firma + 8);
		uint8 Cabecera[13] = {};
		Escribir32(Cabecera, uint32(Ancho));
		Escribir32(Cabecera + 4, uint32(Alto));
		Cabecera[8] = 8; // bits a channel
		Cabecera[9] = 6; // red, green, blue and alpha
		AnadirTrozo(Salida, "IHDR", Cabecera, 13);
		const uint8 Intencion = 0; // perceptual
		AnadirTrozo(Salida, "sRGB", &Intencion, 1);
		// The bands' chunks as they are, the last with the whole stream's Adler-32 after its data.
		uLong Adler = 1;
		for (size_t I = 0; I < Bandas.size(); ++I)
		{
			const FBanda& B = Bandas[I];
			const bool bUltima = I + 1 == Bandas.size();
			Adler = adler32_combine(Adler, B.Adler, z_off_t(B.Crudos));
			const size_t Largo = B.Comprimidos.size() + (bUltima ? 4 : 0);
			const size_t Pos = Salida.size();
			Salida.resize(Pos + 12 + Largo);
			uint8* D = Salida.data() + Pos;
			Escribir32(D, uint32(Largo));
			std::memcpy(D + 4, "IDAT", 4);
			std::memcpy(D + 8, B.Comprimidos.data(), B.Comprimidos.size());
			uLong Crc = B.Crc;
			if (bUltima)
			{
				Escribir32(D + 8 + B.Comprimidos.size(), uint32(Adler));
				Crc = crc32(Crc, D + 8 + B.Comprimidos.size(), 4);
			}
			Escribir32(D + 8 + Largo, uint32(Crc));
		}
		AnadirTrozo(Salida, "IEND", nullptr, 0);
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
