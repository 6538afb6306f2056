#pragma once
// Whether a window's frames draw their large two-sided draws into depth first, which trades some of the
// drawing thread's time for the rasteriser's: chosen by trying. Where the drawing thread waits, before
// the next picture's walk, for the last one to be filled in (its mean over some ten frames above Desde),
// the two ways are tried in turns of Tanda frames, the other way first, for Prueba frames; the other
// way is taken when the mean gap of its frames beats the taken way's by Ventaja (the turns weigh both
// alike while the place loads or the machine's load changes; a turn's first frame, whose wait belongs
// to the frame before, counts for neither). The way taken is tried against the other again every Entre
// frames (the place may change: a jump, a turn of the head), and a try from the usual way that lost
// waits twice as long as the last one, up to 8 times Entre, for the next. Gaps over Largo (uploads, a
// jump) count for neither.
#include "CoreMinimal.h"

#include <algorithm>

struct FEsperaDelRelleno
{
	static constexpr double Desde = 2.0;    // ms of wait that make the other way worth a try
	static constexpr int32 Tanda = 10;      // frames of a turn
	static constexpr int32 Prueba = 80;     // frames of a try
	static constexpr int32 Entre = 400;     // frames from a try to the next
	static constexpr double Ventaja = 0.04; // of the gap, that the other way must win by
	static constexpr double Largo = 100.0;  // ms
	double Espera = 0;       // the wait's mean
	bool bTomado = false;    // the way taken: into depth first
	int32 EnPrueba = 0;      // frames of the try under way so far (0: none)
	int32 DesdeLaPrueba = 0; // frames since the last try ended
	double Suma[2] = {};     // of the try's gaps, the taken way's and the other's
	int32 Cuenta[2] = {};
	int32 Perdidas = 0;         // tries from the usual way lost in a row
	int64 FotogramasLentos = 0; // since start, drawn into depth first
	int32 Pruebas = 0, Ganadas = 0;

	// One more frame: the gap since the one before and the wait before its walk (ms). Gives the way the
	// next frame takes.
	bool Anotar(double MsHueco, double MsEspera)
	{
		Espera += 0.1 * (MsEspera - Espera);
		if (EnPrueba > 0)
		{
			// The frame just drawn took the way of its turn.
			const int32 Turno = (EnPrueba - 1) / Tanda;
			const bool bPrimero = (EnPrueba - 1) % Tanda == 0;
			const int32 Lado = Turno % 2 == 0 ? 1 : 0;
			if (!bPrimero && MsHueco > 0.0 && MsHueco < Largo)
			{
				Suma[Lado] += MsHueco;
				++Cuenta[Lado];
			}
			if (EnPrueba == Prueba)
			{
				EnPrueba = 0;
				DesdeLaPrueba = 0;
				const bool bGana = Cuenta[0] > 0 && Cuenta[1] > 0 && Suma[1] / Cuenta[1] < Suma[0] / Cuenta[0] * (1.0 - Ventaja);
				Ganadas += bGana;
				if (!bTomado) Perdidas = bGana ? 0 : std::min(Perdidas + 1, 3);
				if (bGana) bTomado = !bTomado;
			}
			else ++EnPrueba;
		}
		else
		{
			++DesdeLaPrueba;
			// From the usual way only while the frames wait for the fill; back from the other in any case.
			const int32 Espera0 = Perdidas ? Entre << Perdidas : Entre / 4;
			if (bTomado ? DesdeLaPrueba >= Entre : Espera > Desde && DesdeLaPrueba >= Espera0)
			{
				EnPrueba = 1;
				++Pruebas;
				Suma[0] = Suma[1] = 0;
				Cuenta[0] = Cuenta[1] = 0;
			}
		}
		// In a try, the turns from the first: the other way, the taken one, and so on.
		const bool bSiguiente = EnPrueba > 0 ? (((EnPrueba - 1) / Tanda) % 2 == 0) != bTomado : bTomado;
		FotogramasLentos += bSiguiente;
		return bSiguiente;
	}
};
