#pragma once
// What the last frame cost, as whoever runs the frames notes it: its length (the application's
// delta time), the game thread's and the drawing's milliseconds, the GPU's (0 where it is not
// measured) and the draw calls and triangles of the picture drawn in it (0 when none was);
// and the screen resolution the game is shown at.
#include "CoreMinimal.h"

struct FEstadisticasDeFotograma
{
	double JuegoMs = 0.0;
	double RenderMs = 0.0;
	double GpuMs = 0.0;
	int64 Draws = 0;
	int64 Triangulos = 0;
};

namespace FApp
{
	double GetDeltaTime(); // seconds
	void SetDeltaTime(double Segundos);
}

namespace FEstadisticasDelMotor
{
	const FEstadisticasDeFotograma& UltimoFotograma();
	void AnotarFotograma(const FEstadisticasDeFotograma& E);
	// 1280 x 720 until the runner says otherwise.
	void GetResolucionDePantalla(int32& Ancho, int32& Alto);
	void SetResolucionDePantalla(int32 Ancho, int32 Alto);
}
