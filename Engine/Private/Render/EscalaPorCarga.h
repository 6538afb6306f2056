#pragma once
// The share of the picture's sides a window's world is drawn at while other programs keep the machine's
// processors busy. The software rasteriser fills the picture on the processors the rest of the machine
// leaves, and beside a build or another game those are few: the frames the window could draw there fall
// far under the pace it aims at. While the machine is busy and the frames are slower than that pace, the
// world is drawn a step smaller (scaled up under the HUD, whose text stays sharp), and a step larger again
// once the frames have room for it; on a quiet machine it is drawn whole. It moves at most a step each
// Tramo of frame time, so a picture keeps its size for half a second at least, and gaps over Largo
// (uploads, a jump) count for nothing.
#include "CoreMinimal.h"

#include <algorithm>
#include <iterator>

struct FEscalaPorCarga
{
	static constexpr float Escalas[] = {1.f, 0.85f, 0.72f, 0.6f, 0.5f, 0.4f};
	static constexpr int32 Pasos = int32(std::size(Escalas));
	static constexpr double Tramo = 500.0;   // ms of frames between two looks
	static constexpr double Largo = 100.0;   // ms
	static constexpr double Lento = 1.1;     // the mean gap over the pace's by this much: a step smaller
	// A step larger is taken when the mean gap, grown by the share of the frame that grows with the
	// picture's area (Area of it at most), stays within the pace.
	static constexpr double Area = 0.6;

	int32 Paso = 0;          // into Escalas
	double Suma = 0;         // of the gaps since the last look
	int32 Cuenta = 0;
	int64 Reducidos = 0;     // frames drawn smaller since start
	float Menor = 1.f;       // the smallest share taken since start

	float Escala() const { return Escalas[Paso]; }

	// One more frame drawn at Escala(): the gap since the one before, the gap the window aims at (ms),
	// and whether other programs keep the machine busy (asked only at a look). Gives the share the next
	// frame takes.
	template <typename FOcupada>
	float Anotar(double MsHueco, double MsRitmo, FOcupada&& Ocupada)
	{
		if (Paso > 0) ++Reducidos;
		if (MsHueco <= 0.0 || MsHueco >= Largo || MsRitmo <= 0.0) return Escala();
		Suma += MsHueco;
		++Cuenta;
		if (Suma < Tramo) return Escala();
		const double Media = Suma / Cuenta;
		Suma = 0;
		Cuenta = 0;
		if (!Ocupada()) Paso = 0;
		else if (Media > MsRitmo * Lento) Paso = std::min(Paso + 1, Pasos - 1);
		else if (Paso > 0)
		{
			const double Crece = double(Escalas[Paso - 1]) * Escalas[Paso - 1] / (double(Escalas[Paso]) * Escalas[Paso]);
			if (Media * (1.0 + Area * (Crece - 1.0)) <= MsRitmo) --Paso;
		}
		Menor = std::min(Menor, Escala());
		return Escala();
	}
};
