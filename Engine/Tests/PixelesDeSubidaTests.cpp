// Texture pixels handed over through the buffer mapped for good land in the texture as handed over
// in memory would: whole images, rows of one, a rectangle out of wider rows, several in one turn.
#include "../Private/Render/ContextoGL.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
	std::vector<uint8> Leer(GLuint T, GLenum Formato, size_t Bytes)
	{
		std::vector<uint8> R(Bytes);
		glBindTexture(GL_TEXTURE_2D, T);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glGetTexImage(GL_TEXTURE_2D, 0, Formato, GL_UNSIGNED_BYTE, R.data());
		return R;
	}

	GLint UnpackLigado()
	{
		GLint B = 0;
		glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &B);
		return B;
	}
}

TEST(PixelesDeSubida, TexturesGetThePixelsGivenWithOrWithoutTheMappedBuffer)
{
	FContextoGL C;
	FString Motivo;
	const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_pixeles_de_subida").string();
	if (!C.Iniciar(FString(Cache.c_str()), Motivo)) GTEST_SKIP() << *Motivo;
	for (const bool bPorElPaso : {false, true})
	{
		SCOPED_TRACE(bPorElPaso ? "por el bufer mapeado" : "desde la memoria");
		// Only a context that says when all it sent is done writes into the mapped buffer.
		if (bPorElPaso) SubidasHechas();
		const int32 W = 5, H = 3;
		std::vector<uint8> Imagen(W * H * 4), Filas(W * 2 * 4);
		for (size_t I = 0; I < Imagen.size(); ++I) Imagen[I] = uint8(I * 7 + 1);
		for (size_t I = 0; I < Filas.size(); ++I) Filas[I] = uint8(200 - I);
		// Glyph-like: a 3 x 2 rectangle out of rows 8 bytes apart, the last row no longer than the rectangle.
		const int32 Paso = 8, GW = 3, GH = 2;
		std::vector<uint8> Glifo(Paso * (GH - 1) + GW);
		for (size_t I = 0; I < Glifo.size(); ++I) Glifo[I] = uint8(I + 50);
		GLuint T[2] = {NuevaTextura(), NuevaTextura()};
		ASSERT_NE(T[0], T[1]);

		glBindTexture(GL_TEXTURE_2D, T[0]);
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		{
			const FPixelesDeSubida P(Imagen.data(), GLsizeiptr(Imagen.size()));
			EXPECT_EQ(P.Datos() != Imagen.data(), bPorElPaso);
			EXPECT_EQ(UnpackLigado() != 0, bPorElPaso);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, W, H, 0, GL_RGBA, GL_UNSIGNED_BYTE, P.Datos());
		}
		EXPECT_EQ(UnpackLigado(), 0);
		// The image's memory is written over once handed over: the texture keeps what it was given.
		const std::vector<uint8> Dada = Imagen;
		std::fill(Imagen.begin(), Imagen.end(), uint8(0));
		{
			const FPixelesDeSubida P(Filas.data(), GLsizeiptr(Filas.size()));
			glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 1, W, 2, GL_RGBA, GL_UNSIGNED_BYTE, P.Datos());
		}
		glBindTexture(GL_TEXTURE_2D, T[1]);
		const std::vector<uint8> Cero(4 * 4, 0);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 4, 4, 0, GL_RED, GL_UNSIGNED_BYTE, Cero.data());
		glPixelStorei(GL_UNPACK_ROW_LENGTH, Paso);
		{
			const FPixelesDeSubida P(Glifo.data(), GLsizeiptr(Glifo.size()));
			glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, GW, GH, GL_RED, GL_UNSIGNED_BYTE, P.Datos());
		}
		glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

		std::vector<uint8> Esperada = Dada;
		std::copy(Filas.begin(), Filas.end(), Esperada.begin() + W * 4);
		EXPECT_EQ(Leer(T[0], GL_RGBA, Esperada.size()), Esperada);
		std::vector<uint8> GlifoEsperado(16, 0);
		for (int32 Y = 0; Y < GH; ++Y)
			for (int32 X = 0; X < GW; ++X) GlifoEsperado[(Y + 1) * 4 + X + 1] = Glifo[Y * Paso + X];
		EXPECT_EQ(Leer(T[1], GL_RED, 16), GlifoEsperado);
		// Without pixels nothing is written or bound.
		{
			const FPixelesDeSubida P(nullptr, 64);
			EXPECT_EQ(P.Datos(), nullptr);
			EXPECT_EQ(UnpackLigado(), 0);
		}
		glDeleteTextures(2, T);
	}
	C.Terminar();
}
