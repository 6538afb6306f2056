// Whether a box lies wholly out of view, or wholly in it, and the share of the screen it covers, answer
// as each corner taken through the view's axes one by one says, to the last bit: on the sides
// themselves, behind the camera, across it.
#include "../Private/Render/VistaDelMundo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace
{
	// Each corner's bits of the sides it lies outside of, worked out from the corner itself.
	uint32 FueraDeLados(const FVector& P, const FCamaraDeDibujo& C)
	{
		const double X = P.Dot(C.Derecha) * C.EscalaX, Y = P.Dot(C.Arriba) * C.EscalaY, W = P.Dot(C.Adelante);
		return uint32(X < -W) | uint32(X > W) << 1 | uint32(Y < -W) << 2 | uint32(Y > W) << 3 | uint32(W < FCamaraDeDibujo::Cerca) << 4;
	}
	// The share of the screen, each corner taken through the whole matrix on its own: the rectangle
	// round the corners on the screen (clamped to it), or the whole screen for one behind the near plane.
	double ParteDeLasEsquinas(const FBox& B, const FCamaraDeDibujo& C)
	{
		const float* M = C.VistaProy.M;
		double X[8], Y[8];
		for (int32 K = 0; K < 8; ++K)
		{
			const FVector P(K & 1 ? B.Max.X : B.Min.X, K & 2 ? B.Max.Y : B.Min.Y, K & 4 ? B.Max.Z : B.Min.Z);
			auto Fila = [&](int32 F) { return M[F] * P.X + M[4 + F] * P.Y + M[8 + F] * P.Z + M[12 + F]; };
			const double W = Fila(3);
			if (W <= double(FCamaraDeDibujo::Cerca)) return 1.0;
			X[K] = Fila(0) / W;
			Y[K] = Fila(1) / W;
		}
		auto Lado = [](const double* V) {
			const auto [Menor, Mayor] = std::minmax_element(V, V + 8);
			return std::max(std::clamp(std::max(*Mayor, -1.0), -1.0, 1.0) - std::clamp(std::min(*Menor, 1.0), -1.0, 1.0), 0.0);
		};
		return Lado(X) * Lado(Y) * 0.25;
	}
	void Comparar(const FBox& B, const FCamaraDeDibujo& C)
	{
		uint32 Todas = 31, Alguna = 0;
		for (int32 I = 0; I < 8; ++I)
		{
			const uint32 F = FueraDeLados(FVector(I & 1 ? B.Max.X : B.Min.X, I & 2 ? B.Max.Y : B.Min.Y, I & 4 ? B.Max.Z : B.Min.Z), C);
			Todas &= F;
			Alguna |= F;
		}
		EXPECT_EQ(FueraDeVista(B, C), Todas != 0) << B.Min.X << " " << B.Min.Y << " " << B.Min.Z << " / " << B.Max.X << " " << B.Max.Y << " " << B.Max.Z;
		const double Parte = ParteDePantalla(B, C), Esperada = ParteDeLasEsquinas(B, C);
		EXPECT_EQ(std::memcmp(&Parte, &Esperada, sizeof(double)), 0) << Parte << " " << Esperada;
		EXPECT_EQ(DentroDeVista(B, C), Alguna == 0) << B.Min.X << " " << B.Min.Y << " " << B.Min.Z << " / " << B.Max.X << " " << B.Max.Y << " " << B.Max.Z;
	}
}

TEST(LadosDeLaVista, EachBoxIsOutOrInAndCoversTheScreenAsItsCornersOneByOneSay)
{
	struct FCaso
	{
		const char* Nombre;
		FRotator Mirada;
		int32 Ancho, Alto;
	};
	const FCaso Camaras[] = {
	    {"de frente, cuadrada", FRotator(0, 0, 0), 100, 100},
	    {"girada y ancha", FRotator(-20, 37, 0), 1280, 720},
	    {"hacia abajo", FRotator(-89, 120, 0), 320, 200},
	};
	for (const FCaso& K : Camaras)
	{
		SCOPED_TRACE(K.Nombre);
		FVistaDeCamara V;
		V.Rotacion = K.Mirada;
		V.CampoDeVision = 90.f;
		const FCamaraDeDibujo C = HacerCamara(V, K.Ancho, K.Alto);
		// Corners on the sides themselves (a square view at 90 degrees has them where X or Y equals W),
		// at the near plane, behind the camera and round it.
		const FBox Fijas[] = {
		    FBox(FVector(100, -100, -100), FVector(200, 100, 100)), FBox(FVector(100, 100, -10), FVector(200, 300, 10)),
		    FBox(FVector(100, -300, -10), FVector(200, -100, 10)),  FBox(FVector(10, -1, -1), FVector(20, 1, 1)),
		    FBox(FVector(0, -1, -1), FVector(10, 1, 1)),           FBox(FVector(-500, -50, -50), FVector(-100, 50, 50)),
		    FBox(FVector(-100, -100, -100), FVector(100, 100, 100)), FBox(FVector(1000, 0, 0), FVector(1000, 0, 0)),
		};
		for (const FBox& B : Fijas) Comparar(B, C);
		// And many anywhere round the camera, of any size.
		std::mt19937 Azar(7);
		std::uniform_real_distribution<double> Donde(-3000, 3000), Medida(0, 800);
		for (int32 N = 0; N < 4000; ++N)
		{
			const FVector Min(Donde(Azar), Donde(Azar), Donde(Azar));
			Comparar(FBox(Min, Min + FVector(Medida(Azar), Medida(Azar), Medida(Azar))), C);
		}
	}
	// No box at all is out of view, and not in it.
	const FCamaraDeDibujo C = HacerCamara(FVistaDeCamara(), 100, 100);
	EXPECT_TRUE(FueraDeVista(FBox(), C));
	EXPECT_FALSE(DentroDeVista(FBox(), C));
}
