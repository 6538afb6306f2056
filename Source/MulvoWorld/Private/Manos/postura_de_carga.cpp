#include "Manos/postura_de_carga.h"
#include "Manos/mano_y_mochila.h"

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
		const double X = bPesada ? 36.0 : 40.0, Y = bPesada ? 18.0 : 12.0, Z = bPesada ? -38.0 : -28.0;
		P.ManoIzquierda = FVector(X, -Y, Z), P.ManoDerecha = FVector(X, Y, Z);
		P.bMostrarCarga = true;
		return P;
	}
}
