#pragma once
// The grade test and the class choice of a link, over any node-height source:
// the region's heights in the game, small fixtures in the tests.
#include "Terreno/carreteras.h"
#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <algorithm>
#include <optional>

namespace mulvo::escena
{
	template <class FAltura>
	bool trazado_viable_sobre(FAltura&& Altura, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t Pendiente)
	{
		// 128-bit steps: no overflow whatever the nodes given.
		using Ancho = __int128;
		const Ancho DX = Ancho(X1) - X0, DY = Ancho(Y1) - Y0;
		const Ancho N = std::max(DX < 0 ? -DX : DX, DY < 0 ? -DY : DY);
		const auto Piso = [](Ancho A, Ancho B) { return A / B - ((A % B != 0) && (A < 0) ? 1 : 0); };
		int64_t Mar = 0, Anterior = 0;
		for (Ancho S = 0; S <= N; ++S)
		{
			const int64_t X = N == 0 ? X0 : int64_t(X0 + Piso(S * DX, N));
			const int64_t Y = N == 0 ? Y0 : int64_t(Y0 + Piso(S * DY, N));
			const int64_t H = Altura(X, Y);
			// Up to two sea nodes in a row are bridged; a third is not.
			Mar = H < 0 ? Mar + 1 : 0;
			if (Mar > 2) return false;
			// One step is one node along the longer axis, so the grade reads as metres per km.
			if (S >= 1 && (H > Anterior ? H - Anterior : Anterior - H) > Pendiente) return false;
			Anterior = H;
		}
		return true;
	}

	// The link between two settlement sites: the first class from the one
	// their sizes give that passes the grade test.
	template <class FAltura>
	std::optional<TramoDeCarretera> tramo_entre_sitios(const SitioDePoblacion& A, const SitioDePoblacion& B, FAltura&& Altura)
	{
		if (!A.Encontrado || !B.Encontrado) return std::nullopt;
		const int64_t Menor = std::min(A.Rango, B.Rango);
		int64_t Clase = A.Rango == 3 && B.Rango == 3 ? 0 : Menor >= 2 ? 1 : Menor == 1 ? 2 : 3;
		for (; Clase <= 4; ++Clase)
		{
			const int64_t Pendiente = clase_de_carretera(uint64_t(Clase)).PendienteMaxima;
			if (trazado_viable_sobre(Altura, A.X, A.Y, B.X, B.Y, Pendiente)) return TramoDeCarretera{A.X, A.Y, B.X, B.Y, Clase, Pendiente};
		}
		return std::nullopt;
	}
}
