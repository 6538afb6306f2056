// A texture whose levels a worker made ahead (its BGRA texels turned to RGBA there), into a storage made
// ahead for its side, goes up to the same texels, level by level, as one whose levels its upload made
// from its own pixels into a storage of its own.
#include "../Private/Render/ContextoGL.h"
#include "../Private/Render/Texturas.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <filesystem>

TEST(TexturasAdelantadas, AChainMadeAheadGoesUpAsTheTexelsOfOneMadeAtTheUpload)
{
	FContextoGL C;
	FString Motivo;
	const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_texturas_adelantadas").string();
	if (!C.Iniciar(FString(Cache.c_str()), Motivo)) MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
	ASSERT_TRUE(C.PrepararDestino(16, 16, Motivo)) << *Motivo;
	FTexturasGL Adelantadas, AlSubir;
	Adelantadas.LeerConversion();
	AlSubir.LeerConversion();
	constexpr int32 Lado = 64;
	// Two storages of its side for the sRGB ones, which take them.
	Adelantadas.Adelantar(Lado, 2);
	ASSERT_EQ(Adelantadas.NumAdelantados(), 2);
	struct FCaso
	{
		EPixelFormat Formato;
		bool bSRGB;
	};
	for (const FCaso K : {FCaso{PF_B8G8R8A8, true}, FCaso{PF_B8G8R8A8, false}, FCaso{PF_R8G8B8A8, true}})
	{
		SCOPED_TRACE(K.Formato == PF_B8G8R8A8 ? (K.bSRGB ? "BGRA sRGB" : "BGRA") : "RGBA sRGB");
		TArray<uint8> Pixeles;
		Pixeles.SetNum(Lado * Lado * 4);
		for (int32 I = 0; I < Pixeles.Num(); ++I) Pixeles[I] = uint8((I * 2654435761u) >> 24);
		const TArray<uint8> Originales = Pixeles;
		UTexture2D* T = UTexture2D::CreateTransient(Lado, Lado, K.Formato, NAME_None, std::move(Pixeles));
		T->SRGB = K.bSRGB;
		Adelantadas.Preparar(T);
		const GLuint A = Adelantadas.De(T, true), B = AlSubir.De(T, true);
		ASSERT_NE(A, 0u);
		ASSERT_NE(B, 0u);
		for (int32 Nivel = 0, W = Lado; W >= 1; ++Nivel, W /= 2)
		{
			TArray<uint8> DeA, DeB;
			DeA.SetNum(W * W * 4);
			DeB.SetNum(W * W * 4);
			glPixelStorei(GL_PACK_ALIGNMENT, 1);
			glBindTexture(GL_TEXTURE_2D, A);
			glGetTexImage(GL_TEXTURE_2D, Nivel, GL_RGBA, GL_UNSIGNED_BYTE, DeA.GetData());
			glBindTexture(GL_TEXTURE_2D, B);
			glGetTexImage(GL_TEXTURE_2D, Nivel, GL_RGBA, GL_UNSIGNED_BYTE, DeB.GetData());
			ASSERT_TRUE(DeA == DeB) << "level " << Nivel;
			if (Nivel > 0) continue;
			// The first level holds the texture's own texels, each channel in its place.
			const bool bBGRA = K.Formato == PF_B8G8R8A8;
			for (int32 I = 0; I < W * W; ++I)
				for (int32 Canal = 0; Canal < 4; ++Canal)
				{
					const int32 De = bBGRA && Canal != 3 ? 2 - Canal : Canal;
					ASSERT_EQ(DeA[I * 4 + Canal], Originales[I * 4 + De]) << "texel " << I << ", channel " << Canal;
				}
		}
		glBindTexture(GL_TEXTURE_2D, 0);
	}
	EXPECT_EQ(Adelantadas.NumAdelantados(), 0);
	Adelantadas.Terminar();
	AlSubir.Terminar();
}
