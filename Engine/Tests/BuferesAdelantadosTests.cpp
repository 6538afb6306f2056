// Buffers made ahead of a picture's uploads: an upload of a size made ahead takes that buffer and
// holds its own bytes in it; others, and one of a size already taken, get a buffer of their own.
#include "../Private/Render/ContextoGL.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <filesystem>
#include <vector>

namespace
{
	std::vector<uint8> Bytes(int64 N, uint32 Semilla)
	{
		std::vector<uint8> B(static_cast<size_t>(N));
		for (size_t I = 0; I < B.size(); ++I) B[I] = uint8(((I + Semilla) * 2654435761u) >> 24);
		return B;
	}
	std::vector<uint8> Leidos(GLuint Bufer, int64 N)
	{
		std::vector<uint8> B(static_cast<size_t>(N));
		glBindBuffer(GL_COPY_READ_BUFFER, Bufer);
		glGetBufferSubData(GL_COPY_READ_BUFFER, 0, GLsizeiptr(N), B.data());
		glBindBuffer(GL_COPY_READ_BUFFER, 0);
		return B;
	}
	GLint64 Tamano(GLuint Bufer)
	{
		GLint64 N = 0;
		glBindBuffer(GL_COPY_READ_BUFFER, Bufer);
		glGetBufferParameteri64v(GL_COPY_READ_BUFFER, GL_BUFFER_SIZE, &N);
		glBindBuffer(GL_COPY_READ_BUFFER, 0);
		return N;
	}
}

TEST(BuferesAdelantados, AnUploadTakesOneOfItsExactSizeAndHoldsItsOwnBytes)
{
	FContextoGL C;
	FString Motivo;
	const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_buferes_adelantados").string();
	if (!C.Iniciar(FString(Cache.c_str()), Motivo)) MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
	ASSERT_TRUE(C.PrepararDestino(16, 16, Motivo)) << *Motivo;
	// Of a mesh's sizes: over the pieces' bound (one call) and under it (in pieces).
	constexpr int64 Grande = 300000, Pequeno = 1000;
	AdelantarBuferes({Grande, Pequeno, Grande, 0});
	EXPECT_EQ(BuferesAdelantados(), 3);

	struct FCaso
	{
		const char* Que;
		int64 Bytes;
		GLenum Uso;
		bool bAdelantado;
	};
	const FCaso Casos[] = {
	    {"the first of a size made twice", Grande, GL_STATIC_DRAW, true},
	    {"another size", Grande + 4, GL_STATIC_DRAW, false},
	    {"a size made once", Pequeno, GL_STATIC_DRAW, true},
	    {"that size again, none left", Pequeno, GL_STATIC_DRAW, false},
	    {"a buffer written every frame", Grande, GL_DYNAMIC_DRAW, false},
	    {"the second of a size made twice", Grande, GL_STATIC_DRAW, true},
	};
	std::vector<GLuint> Hechos;
	int32 Quedan = 3;
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Que);
		const std::vector<uint8> Datos = Bytes(K.Bytes, uint32(Hechos.size()));
		const GLuint B = BuferConDatos(GL_ARRAY_BUFFER, GLsizeiptr(K.Bytes), Datos.data(), K.Uso);
		ASSERT_NE(B, 0u);
		GLint Ligado = 0;
		glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &Ligado);
		EXPECT_EQ(GLuint(Ligado), B) << "left bound where it was asked for";
		Quedan -= K.bAdelantado;
		EXPECT_EQ(BuferesAdelantados(), Quedan);
		EXPECT_EQ(Tamano(B), K.Bytes);
		EXPECT_TRUE(Leidos(B, K.Bytes) == Datos);
		for (const GLuint Antes : Hechos) EXPECT_NE(B, Antes) << "a buffer handed out twice";
		Hechos.push_back(B);
	}
	// A new request lets go of what is left of the last one.
	AdelantarBuferes({Pequeno});
	AdelantarBuferes({Grande});
	EXPECT_EQ(BuferesAdelantados(), 1);
	glBindBuffer(GL_ARRAY_BUFFER, 0);
	glDeleteBuffers(GLsizei(Hechos.size()), Hechos.data());
	AdelantarBuferes({});
	EXPECT_EQ(BuferesAdelantados(), 0);
}
