/*
 * Appends two one-sided signs with the same content, at plus and minus Desvio on x, facing +x and
 * -x.
 */
#include "Geo/rotulo_a_dos_caras.h"

namespace mulvo::escena
{
	void rotulo_a_dos_caras(std::vector<RotuloDeTexto>& Rotulos, const FichaDeRotulo& Ficha, float Desvio, float Altura, float Ancho, float AltoDeTexto)
	{
		for (float S : {1.f, -1.f})
		{
			RotuloDeTexto R;
			// Passes a temporary copy, because rotulo_de_texto empties the card it receives and
			// the second pass needs it again.
			rotulo_de_texto(R, FichaDeRotulo(Ficha), {S * Desvio, 0, Altura}, {S, 0, 0}, Ancho, AltoDeTexto, false);
			Rotulos.push_back(std::move(R));
		}
	}
}
