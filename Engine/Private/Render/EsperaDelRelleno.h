#pragma once
// Whether a window's frames draw their large two-sided draws into depth first, which trades some of the
// drawing thread's time for the rasteriser's: chosen by trying. Where the drawing thread waits, before
// the next picture's walk, for the last one to be filled in (its mean over some ten frames above Desde),
// the other way is tried for Prueba frames and kept when their mean gap beats the mean of the way before
// by Ventaja; the way taken is tried against the other again every Entre frames (the same place may
// change: a jump, a turn of the head), and a try from the usual way that lost waits twice as long as the
// last one, up to 8 times Entre, for the next. Gaps over Largo (uploads, a jump) count for neither.
#include "CoreMinimal.h"

#include <algorithm>

struct FEsperaDelRelleno
{
	static constexpr double Desde = 2.0;    // ms of wait that make the other way worth a try
	static constexpr int32 Prueba = 60;     // frames of a try
	static constexpr int32 Entre = 400;     // frames from a try to the next
	static constexpr double Ventaja = 0.05; // of the gap, that a try must win by
	static constexpr double Largo = 100.0;  // ms
	double Espera = 0;          // the wait's mean
	double Hueco = 0;           // the mean gap between frames the way taken
	bool bLento = false;        // the way taken: into depth first
	int32 EnPrueba = 0;         // frames left of the try under way (0: none)
	int32 DesdeLaPrueba = 0;    // frames since the last try ended
	double Referencia = 0;      // the mean gap of the way before the try
	double SumaDeLaPrueba = 0;  // of the try's gaps
	int32 HuecosDeLaPrueba = 0; // counted in it
	int32 Perdidas = 0;         // tries from the usual way lost in a row
	int64 FotogramasLentos = 0; // since start, that took the other way
	int32 Pruebas = 0, Ganadas = 0;
	// One more frame: the gap since the one before and the wait before its walk (ms). Gives the way the
	// next frame takes.
	bool Anotar(double MsHueco, double MsEspera)
	{
		const bool bDe = Siguiente(MsHueco, MsEspera);
		FotogramasLentos += bDe;
		return bDe;
	}

private:
	bool Siguiente(double MsHueco, double MsEspera)
	{
		Espera += 0.1 * (MsEspera - Espera);
		const bool bCuenta = MsHueco > 0.0 && MsHueco < Largo;
		if (EnPrueba > 0)
		{
			if (bCuenta)
			{
				SumaDeLaPrueba += MsHueco;
				++HuecosDeLaPrueba;
			}
			if (--EnPrueba == 0)
			{
				const double Media = HuecosDeLaPrueba ? SumaDeLaPrueba / HuecosDeLaPrueba : Referencia;
				const bool bGana = Media < Referencia * (1.0 - Ventaja);
				Ganadas += bGana;
				if (bLento) Perdidas = bGana ? 0 : std::min(Perdidas + 1, 3);
				if (bGana) Hueco = Media;
				else
				{
					bLento = !bLento;
					Hueco = Referencia;
				}
				DesdeLaPrueba = 0;
			}
			return bLento;
		}
		if (bCuenta) Hueco = Hueco > 0.0 ? Hueco + 0.05 * (MsHueco - Hueco) : MsHueco;
		++DesdeLaPrueba;
		// From the usual way only while the frames wait for the fill; back from the other one in any case.
		const bool bProbar = Hueco > 0.0 && (bLento ? DesdeLaPrueba >= Entre : Espera > Desde && DesdeLaPrueba >= (Perdidas ? Entre << Perdidas : Entre / 4));
		if (bProbar)
		{
			Referencia = Hueco;
			bLento = !bLento;
			EnPrueba = Prueba;
			++Pruebas;
			SumaDeLaPrueba = 0;
			HuecosDeLaPrueba = 0;
		}
		return bLento;
	}
};
