// Boxes that no fragment of could pass (wholly beyond a side of the view, or between the picture's
// pixel centres) are not drawn by the occlusion test, and every answer stays the one the drawn test gives.
#include "../Private/Render/ContextoGL.h"
#include "../Private/Render/Oclusion.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <filesystem>

namespace
{
	constexpr int32 Lado = 64;

	// The depth the boxes are tested against, the same everywhere: the farthest (every drawn box passes)
	// or the nearest (none does).
	void Profundidad(bool bLejos)
	{
		glDisable(GL_SCISSOR_TEST);
		glDepthMask(GL_TRUE);
		glClearDepth(bLejos ? 0.0 : 1.0);
		glClear(GL_DEPTH_BUFFER_BIT);
	}

	// A cube of half side H (cm) about P; the camera stands at the origin looking along x, y to its right.
	FBox Cubo(const FVector& P, double H) { return FBox(P - FVector(H), P + FVector(H)); }

	// At 10 m ahead one pixel of the 64 across a 90-degree view is 31.25 cm; pixel edges lie at multiples
	// of it from the middle, and their centres half way between.
	constexpr double Pixel = 1000.0 / 32;

	// A target of Lado pixels whose depth runs from 0 to 1, and two occlusions that test on it.
	class OclusionSinDibujar : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FString Motivo;
			const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_oclusion_sin_dibujar").string();
			if (!C.Iniciar(FString(Cache.c_str()), Motivo)) MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
			ASSERT_TRUE(C.PrepararDestino(Lado, Lado, Motivo)) << *Motivo;
			if (!ContextoConFuncion(4, 5, "GL_ARB_clip_control")) MULVO_FALTA_EN_LA_MAQUINA("sin glClipControl");
			glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
			ASSERT_TRUE(A.Iniciar(Motivo)) << *Motivo;
			ASSERT_TRUE(B.Iniciar(Motivo)) << *Motivo;
			bIniciadas = true;
		}
		void TearDown() override
		{
			if (!bIniciadas) return;
			A.Terminar();
			B.Terminar();
		}
		FContextoGL C;
		FOclusion A, B;
		bool bIniciadas = false;
	};
}

TEST_F(OclusionSinDibujar, BoxesThatCannotShowAreNotDrawnAndEveryAnswerIsTheDrawnOne)
{
	FOclusion &Dibujando = A, &Saltando = B;
	FVistaDeCamara Vista;
	Vista.Posicion = FVector(0);
	const FCamaraDeDibujo Cam = HacerCamara(Vista, Lado, Lado);

	// The boxes grow by 2 cm and a hundredth of their size before they are drawn. Those drawn near a pixel
	// centre or a side of the view but missing it are drawn all the same, and found hidden.
	struct FCaso
	{
		const char* Que;
		FBox Caja;
		bool bSinDibujar; // known hidden without drawing it
		bool bSeVe;       // shows over the far depth
	};
	const FCaso Casos[] = {
		{"a box over many pixels", Cubo(FVector(1000, 200, 100), 60), false, true},
		{"a speck on a pixel corner", Cubo(FVector(1000, 0, 0), 0.5), true, false},
		{"a speck between two centres across", Cubo(FVector(1000, 3 * Pixel, 0.5 * Pixel), 0.5), true, false},
		{"a speck over a pixel centre", Cubo(FVector(1000, 0.5 * Pixel, 0.5 * Pixel), 0.5), false, true},
		{"a speck a hair off a pixel centre", Cubo(FVector(1000, 0.5 * Pixel + 3.5, -0.5 * Pixel), 0.5), false, false},
		{"a thin post over a column of centres", FBox(FVector(995, -2.5 * Pixel - 0.5, -300), FVector(1005, -2.5 * Pixel + 0.5, 300)), false, true},
		{"a box wholly left of the view", Cubo(FVector(1000, -1300, 0), 100), true, false},
		{"a box wholly above the view", Cubo(FVector(1000, 0, 1400), 100), true, false},
		{"a box across the view's right side", Cubo(FVector(1000, 1000, 0), 100), false, true},
		{"a box a hair beyond the right side", Cubo(FVector(1000, 1208.6, 0), 100), false, false},
	};
	int32 SinDibujar = 0;
	for (const FCaso& K : Casos) SinDibujar += K.bSinDibujar;
	int32 Vistas[std::size(Casos)] = {};
	for (int32 Ronda = 0; Ronda < 8; ++Ronda)
	{
		SCOPED_TRACE(Ronda);
		// Shown for a few rounds, then hidden, then shown again.
		Profundidad(Ronda < 3 || Ronda >= 6);
		EXPECT_EQ(Dibujando.Recoger(true), Saltando.Recoger(true));
		for (int32 I = 0; I < int32(std::size(Casos)); ++I)
		{
			const uint64 Clave = uint64(I + 1);
			const bool bOmitido = Dibujando.Omitir(Clave, Casos[I].Caja);
			EXPECT_EQ(Saltando.Omitir(Clave, Casos[I].Caja), bOmitido) << Casos[I].Que;
			Vistas[I] += !bOmitido && Ronda > 0;
		}
		Dibujando.Probar(Cam.VistaProy);
		Saltando.Probar(Cam.VistaProy, Lado, Lado);
		EXPECT_EQ(Dibujando.SinDibujar, 0);
		// Hidden every round, so tested every round.
		EXPECT_EQ(Saltando.SinDibujar, SinDibujar);
	}
	// What could show did (and was drawn the rounds after), so the answers compared said both things.
	for (int32 I = 0; I < int32(std::size(Casos)); ++I)
	{
		if (Casos[I].bSeVe) EXPECT_GE(Vistas[I], 4) << Casos[I].Que;
		else EXPECT_EQ(Vistas[I], 0) << Casos[I].Que;
	}
}

// A box hidden when last tested is tried as its rectangle at its nearest depth. Against a wall with a
// gap, that rectangle hides every box its faces would hide, but for one whose rectangle reaches into the
// gap where its faces do not: that one is drawn a round and then tested whole. When the wall goes back,
// every hidden box shows the round its faces do. No answer hides what the whole boxes show.
TEST_F(OclusionSinDibujar, AHiddenBoxTriedAsItsRectangleNeverHidesWhatItsFacesShow)
{
	FOclusion &Con = A, &Sin = B;
	Sin.bConPlanos = false;
	FVistaDeCamara Vista;
	Vista.Posicion = FVector(0);
	const FCamaraDeDibujo Cam = HacerCamara(Vista, Lado, Lado);
	// A wall across the view 5 m ahead, with a gap of three by two pixels left of and below the middle;
	// from the fifth round on the wall stands 30 m ahead, behind every box, which all show.
	const float* M = Cam.VistaProy.M;
	auto Profundidad = [M](double X) { return (double(M[2]) * X + M[14]) / (double(M[3]) * X + M[15]); };
	auto Escena = [&](int32 Ronda) {
		glDisable(GL_SCISSOR_TEST);
		glDepthMask(GL_TRUE);
		glClearDepth(Profundidad(Ronda < 4 ? 500.0 : 3000.0));
		glClear(GL_DEPTH_BUFFER_BIT);
		glEnable(GL_SCISSOR_TEST);
		glScissor(13, 22, 3, 2);
		glClearDepth(0.0);
		glClear(GL_DEPTH_BUFFER_BIT);
		glDisable(GL_SCISSOR_TEST);
	};
	struct FCaso
	{
		const char* Que;
		FBox Caja;
		int32 RondasDeMas; // rounds drawn although its faces show nothing
	};
	const FCaso Casos[] = {
		{"a box behind the wall", Cubo(FVector(2000, 300, 200), 60), 0},
		{"a box in front of the wall", Cubo(FVector(300, 100, 50), 20), 0},
		{"a box through the wall", FBox(FVector(400, -150, -50), FVector(600, -50, 50)), 0},
		{"a box behind the gap", Cubo(FVector(2000, -1094, -564), 20), 0},
		// Seen down and to the left, its faces leave the top left corner of its rectangle, the gap, bare.
		{"a deep box whose rectangle reaches into the gap", FBox(FVector(1000, -600, -600), FVector(1500, -400, -400)), 1},
	};
	int32 Planos = 0;
	int32 Distintas[std::size(Casos)] = {};
	for (int32 Ronda = 0; Ronda < 8; ++Ronda)
	{
		SCOPED_TRACE(Ronda);
		Escena(Ronda);
		Con.Recoger(true);
		Sin.Recoger(true);
		for (int32 I = 0; I < int32(std::size(Casos)); ++I)
		{
			const uint64 Clave = uint64(I + 1);
			const bool bConOmitido = Con.Omitir(Clave, Casos[I].Caja), bSinOmitido = Sin.Omitir(Clave, Casos[I].Caja);
			EXPECT_TRUE(!bConOmitido || bSinOmitido) << Casos[I].Que;
			Distintas[I] += bConOmitido != bSinOmitido;
		}
		Con.Probar(Cam.VistaProy, Lado, Lado);
		Sin.Probar(Cam.VistaProy, Lado, Lado);
		EXPECT_EQ(Sin.Planos, 0);
		Planos += Con.Planos;
	}
	EXPECT_GT(Planos, 0);
	for (int32 I = 0; I < int32(std::size(Casos)); ++I) EXPECT_EQ(Distintas[I], Casos[I].RondasDeMas) << Casos[I].Que;
}
