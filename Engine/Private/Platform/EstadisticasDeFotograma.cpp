/*
 * Keeps the last frame's statistics, the delta time and the screen size as process-wide values
 * behind plain getters and setters.
 */
#include "Platform/EstadisticasDeFotograma.h"

namespace
{
	double GDelta = 1.0 / 60.0;
	FEstadisticasDeFotograma GUltimo;
	int32 GAncho = 1280, GAlto = 720;
}

namespace FApp
{
	double GetDeltaTime() { return GDelta; }
	void SetDeltaTime(double Segundos) { GDelta = Segundos; }
}

namespace FEstadisticasDelMotor
{
	const FEstadisticasDeFotograma& UltimoFotograma() { return GUltimo; }
	void AnotarFotograma(const FEstadisticasDeFotograma& E) { GUltimo = E; }
	void GetResolucionDePantalla(int32& Ancho, int32& Alto) { Ancho = GAncho, Alto = GAlto; }
	void SetResolucionDePantalla(int32 Ancho, int32 Alto)
	{
		// Both or neither: 0 x 720 leaves the previous size.
		if (Ancho > 0 && Alto > 0) GAncho = Ancho, GAlto = Alto;
	}
}
