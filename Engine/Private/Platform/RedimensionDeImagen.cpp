/*
 * Resizes a BGRA picture by averaging, in linear light, the source pixels each output pixel
 * covers. The weights are worked out once per axis. The horizontal pass decodes the bytes through
 * a table into a float buffer of the new width and old height; the vertical pass then blends that
 * buffer's rows and encodes the sums as sRGB bytes.
 */
#include "Platform/RedimensionDeImagen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
	struct FPeso { int32 Fuente; float Peso; };

	// For each output index, the source indices it covers and their share (summing to 1).
	std::vector<std::vector<FPeso>> Pesos(int32 Origen, int32 Destino)
	{
		std::vector<std::vector<FPeso>> R(static_cast<size_t>(Destino));
		const double Escala = double(Origen) / double(Destino);
		for (int32 I = 0; I < Destino; ++I)
		{
			double A = I * Escala, B = (I + 1) * Escala;
			// From 4 pixels to 8, index 1 spans 0.5 to 1.0, widened here to 0.25 to 1.25: pixel 0
			// gets 0.75 and pixel 1 gets 0.25.
			if (B - A < 1.0) { const double M = (A + B) * 0.5; A = M - 0.5; B = M + 0.5; } // enlarging: one source pixel's width
			A = std::max(A, 0.0);
			B = std::min(B, double(Origen));
			double Suma = 0.0;
			for (int32 S = int32(std::floor(A)); S < int32(std::ceil(B)) && S < Origen; ++S)
			{
				const double Cubre = std::min(B, double(S + 1)) - std::max(A, double(S));
				if (Cubre <= 0.0) continue;
				R[size_t(I)].push_back({S, float(Cubre)});
				Suma += Cubre;
			}
			// Spans clipped at the picture's edge cover less than one pixel: in that case index 0
			// keeps 0.75 of pixel 0, and dividing by the sum restores 1, so borders do not darken.
			for (FPeso& P : R[size_t(I)]) P.Peso = float(P.Peso / Suma);
		}
		return R;
	}

	uint8 ASrgb(float Lineal)
	{
		const double L = std::clamp(double(Lineal), 0.0, 1.0);
		const double C = L <= 0.0031308 ? L * 12.92 : 1.055 * std::pow(L, 1.0 / 2.4) - 0.055;
		return uint8(std::lround(std::clamp(C, 0.0, 1.0) * 255.0));
	}
}

bool FRedimensionDeImagen::RedimensionarBGRA(const uint8* BGRA, size_t Bytes, int32 Ancho, int32 Alto, int32 NuevoAncho, int32 NuevoAlto, TArray<uint8>& Salida)
{
	// Emptied before the source is read, so BGRA must not point into it; it stays empty when the
	// arguments are refused.
	Salida.Reset();
	if (!BGRA || Ancho <= 0 || Alto <= 0 || NuevoAncho <= 0 || NuevoAlto <= 0) return false;
	if (Bytes < size_t(Ancho) * size_t(Alto) * 4) return false;
	const float* Lin = FLinearColor::TablaSRGB();
	const auto PesosX = Pesos(Ancho, NuevoAncho), PesosY = Pesos(Alto, NuevoAlto);
	// Horizontal pass into linear light, then the vertical pass.
	std::vector<float> Fila(size_t(NuevoAncho) * size_t(Alto) * 3, 0.0f);
	for (int32 Y = 0; Y < Alto; ++Y)
	{
		const uint8* Origen = BGRA + size_t(Y) * size_t(Ancho) * 4;
		float* D = Fila.data() + size_t(Y) * size_t(NuevoAncho) * 3;
		for (int32 X = 0; X < NuevoAncho; ++X)
			for (const FPeso& P : PesosX[size_t(X)])
				for (int C = 0; C < 3; ++C) D[size_t(X) * 3 + size_t(C)] += P.Peso * Lin[Origen[size_t(P.Fuente) * 4 + size_t(C)]];
	}
	Salida.SetNum(int32(size_t(NuevoAncho) * size_t(NuevoAlto) * 4));
	std::vector<float> Acum(size_t(NuevoAncho) * 3);
	for (int32 Y = 0; Y < NuevoAlto; ++Y)
	{
		std::fill(Acum.begin(), Acum.end(), 0.0f);
		for (const FPeso& P : PesosY[size_t(Y)])
		{
			const float* F = Fila.data() + size_t(P.Fuente) * size_t(NuevoAncho) * 3;
			for (size_t I = 0; I < Acum.size(); ++I) Acum[I] += P.Peso * F[I];
		}
		uint8* D = Salida.GetData() + size_t(Y) * size_t(NuevoAncho) * 4;
		for (int32 X = 0; X < NuevoAncho; ++X)
		{
			for (int C = 0; C < 3; ++C) D[size_t(X) * 4 + size_t(C)] = ASrgb(Acum[size_t(X) * 3 + size_t(C)]);
			// Source alpha is never read: the result is opaque, and colours are not weighted by
			// transparency.
			D[size_t(X) * 4 + 3] = 255;
		}
	}
	return true;
}
