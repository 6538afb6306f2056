// Texture pixels handed over through the buffer mapped for good land in the texture as handed over
// in memory would: whole images, rows of one, a rectangle out of wider rows, several in one turn;
// and what a thread hands over is counted once, whichever way it goes.
#include "../Private/Render/ContextoGL.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <filesystem>
#include <thread>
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
	if (!C.Iniciar(FString(Cache.c_str()), Motivo)) MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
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

TEST(PixelesDeSubida, WhatAThreadSendsIsCountedOnceWhicheverWayItGoes)
{
	FContextoGL C;
	FString Motivo;
	const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_envios_del_hilo").string();
	if (!C.Iniciar(FString(Cache.c_str()), Motivo)) MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
	std::vector<uint8> Datos(3 * MasQueEnPiezas);
	GLuint B = 0;
	glGenBuffers(1, &B);
	glBindBuffer(GL_ARRAY_BUFFER, B);
	// Bytes handed over -> counted: in one call, in pieces, over the bound of pieces, as part of a buffer, none.
	const struct { GLsizeiptr Bytes; bool bParte; bool bSinDatos; } Casos[] = {
		{PiezaDeBufer / 2, false, false}, {PiezaDeBufer * 3, false, false}, {MasQueEnPiezas * 2, false, false},
		{PiezaDeBufer * 2, true, false},  {MasQueEnPiezas * 3, true, false}, {PiezaDeBufer * 3, false, true},
	};
	for (const bool bPorElPaso : {false, true})
	{
		if (bPorElPaso) SubidasHechas();
		for (const auto& K : Casos)
		{
			const FEnviosDelHilo Antes = EnviosDelHilo();
			if (K.bParte) ParteDeBufer(GL_ARRAY_BUFFER, 0, K.Bytes, Datos.data());
			else DatosDeBufer(GL_ARRAY_BUFFER, K.Bytes, K.bSinDatos ? nullptr : Datos.data(), GL_STATIC_DRAW);
			EXPECT_EQ(EnviosDelHilo().BytesDeBuferes - Antes.BytesDeBuferes, K.bSinDatos ? 0 : K.Bytes) << K.Bytes << " " << bPorElPaso;
			EXPECT_EQ(EnviosDelHilo().BytesDeTexturas, Antes.BytesDeTexturas);
			EXPECT_GE(EnviosDelHilo().MsDeSubidas, Antes.MsDeSubidas);
		}
	}
	const FEnviosDelHilo Antes = EnviosDelHilo();
	{
		const FPixelesDeSubida P(Datos.data(), 64);
		const FPixelesDeSubida Nada(nullptr, 64);
	}
	FString Error;
	const GLuint Programa = CompilarPrograma("#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n",
	                                         "#version 330 core\nout vec4 C;\nvoid main() { C = vec4(1.0); }\n", Error);
	EXPECT_NE(Programa, 0u) << *Error;
	EXPECT_EQ(EnviosDelHilo().BytesDeTexturas - Antes.BytesDeTexturas, 64);
	EXPECT_EQ(EnviosDelHilo().Programas - Antes.Programas, 1);
	EXPECT_GT(EnviosDelHilo().MsDeProgramas, Antes.MsDeProgramas);
	// Another thread's sends are its own.
	std::thread([] { EXPECT_EQ(EnviosDelHilo().BytesDeBuferes, 0); EXPECT_EQ(EnviosDelHilo().Programas, 0); }).join();
	glDeleteProgram(Programa);
	glDeleteBuffers(1, &B);
	C.Terminar();
}
