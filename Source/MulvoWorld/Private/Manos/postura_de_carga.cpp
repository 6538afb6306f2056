#include "Manos/postura_de_carga.h"
#include "Jugador/mano_y_mochila.h"

namespace mulvo::escena
{
	PosturaDeManos postura_de_carga(uint8_t Cosa, int32_t Cantidad, double Kg)
	{
		PosturaDeManos P;
		if (Cosa == 0 || Cosa > 5 || Cantidad < 1)
		{
			P.ManoIzquierda = FVector(25, -20, -85), P.ManoDerecha = FVector(25, 20, -85);
			return P;
		}
		const bool bPesada = Kg > KgQueSeLanzan;
		// Low in the view, clear of its middle (a 90 degree view shows some 29 degrees below it).
		const double X = bPesada ? 40.0 : 45.0, Y = bPesada ? 22.0 : 18.0, Z = bPesada ? -16.0 : -12.0;
		P.ManoIzquierda = FVector(X, -Y, Z), P.ManoDerecha = FVector(X, Y, Z);
		P.bMostrarCarga = true;
		return P;
	}
}
