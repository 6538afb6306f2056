// A canvas's new glyphs put into the atlas before its picture draw the canvas as its own drawing
// puts them, and leave the drawing nothing to write into the atlas.
#include "../Private/Render/ContextoGL.h"
#include "../Private/Render/DibujoDelLienzo.h"

#include "Framework/Canvas.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <filesystem>
#include <functional>
#include <string>

TEST(GlifosAdelantadosTest, GlyphsPutInAheadDrawTheCanvasTheDrawingWouldAndLeaveItNoneToWrite)
{
	constexpr int32 Ancho = 320, Alto = 240;
	FContextoGL C;
	FString Motivo;
	const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_glifos_adelantados").string();
	if (!C.Iniciar(FString(Cache.c_str()), Motivo)) MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
	ASSERT_TRUE(C.PrepararDestino(Ancho, Alto, Motivo)) << *Motivo;
	FDibujoDelLienzo Aparte, Adelantado; // the first draws as it goes, the second is given its glyphs ahead
	ASSERT_TRUE(Aparte.Iniciar(Motivo)) << *Motivo;
	ASSERT_TRUE(Adelantado.Iniciar(Motivo)) << *Motivo;
	if (Aparte.RutaDeLaFuente().IsEmpty()) MULVO_FALTA_EN_LA_MAQUINA("sin la fuente DejaVu Sans");

	// Canvases drawn one after another into atlases that keep what the last ones put there; a canvas
	// half the picture's height (the glyphs are rendered at twice its scale).
	const struct
	{
		const char* Que;
		std::function<void(UCanvas&)> Pintar;
		bool bNuevos = true;              // it takes glyphs the atlas lacks
		bool bSeEscribeAlDibujar = false; // the atlas fills up and starts again as the canvas is drawn
	} Casos[] = {
		{"una linea", [](UCanvas& L) { L.DrawText("Mulvo 1996", FLinearColor::White, 8, 8, 1.f); }},
		{"lo mismo otra vez", [](UCanvas& L) { L.DrawText("Mulvo 1996", FLinearColor::White, 8, 8, 1.f); }, false},
		{"otras letras y tamanos sobre un recuadro",
		 [](UCanvas& L) {
			 L.DrawTile(0, 0, 160, 60, FLinearColor(0.2f, 0.4f, 0.8f), false);
			 L.DrawText("Caberrubia de la Vega", FLinearColor(1, 1, 0), 4, 4, 0.8f);
			 L.DrawText("N-VI km 231", FLinearColor::White, 4, 30, 1.6f);
		 }},
		{"glifos que llenan el atlas",
		 [](UCanvas& L) {
			 L.DrawText("ab", FLinearColor::White, 0, 0, 1.f);
			 L.DrawText("QWERTYUIOP", FLinearColor::White, 0, 20, 40.f);
		 },
		 true, true},
		{"despues de empezar el atlas de nuevo", [](UCanvas& L) { L.DrawText("Mulvo ab 1996", FLinearColor::White, 8, 100, 1.2f); }},
	};
	for (const auto& Caso : Casos)
	{
		SCOPED_TRACE(Caso.Que);
		UCanvas* Lienzo = NewObject<UCanvas>();
		Lienzo->Init(Ancho / 2, Alto / 2);
		Caso.Pintar(*Lienzo);
		TArray<uint8> Esperada, Dada;
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		Aparte.Dibujar(*Lienzo, Ancho, Alto);
		C.LeerPixeles(Esperada);
		EXPECT_EQ(Aparte.UltimosGlifosAlDibujar > 0, Caso.bNuevos);

		// Ahead, with another texture bound where the picture's draws would find it: it stays there.
		GLuint Otra = 0;
		glGenTextures(1, &Otra);
		glActiveTexture(GL_TEXTURE0);
		glBindTexture(GL_TEXTURE_2D, Otra);
		Adelantado.AdelantarGlifos(*Lienzo, Alto);
		GLint Unidad = 0, Ligada = 0;
		glGetIntegerv(GL_ACTIVE_TEXTURE, &Unidad);
		glGetIntegerv(GL_TEXTURE_BINDING_2D, &Ligada);
		EXPECT_EQ(Unidad, GL_TEXTURE0);
		EXPECT_EQ(GLuint(Ligada), Otra);
		glBindTexture(GL_TEXTURE_2D, 0);
		glDeleteTextures(1, &Otra);
		glClear(GL_COLOR_BUFFER_BIT);
		Adelantado.Dibujar(*Lienzo, Ancho, Alto);
		C.LeerPixeles(Dada);
		EXPECT_EQ(Adelantado.UltimosGlifosAlDibujar > 0, Caso.bSeEscribeAlDibujar);

		ASSERT_EQ(Dada.Num(), Esperada.Num());
		int32 Distintos = 0, Encendidos = 0;
		for (int32 I = 0; I < Esperada.Num(); ++I) Distintos += Dada[I] != Esperada[I], Encendidos += Esperada[I] != 0 && I % 4 != 3;
		EXPECT_EQ(Distintos, 0);
		EXPECT_GT(Encendidos, 100) << "the text shows";
	}
	Aparte.Terminar();
	Adelantado.Terminar();
	C.Terminar();
}
