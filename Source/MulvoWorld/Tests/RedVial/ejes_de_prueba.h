#pragma once
// Small axis fixtures for the road-network tests.
#include "RedVial/eje_via.h"
#include "RedVial/seccion_de_via.h"

#include <cmath>

namespace mulvo::escena::prueba
{
	// An axis with the half width of its cross-section.
	inline EjeVia Eje(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t Clase, uint64_t Clave = 0, uint8_t Variante = 0,
		bool GranCiudad = false)
	{
		EjeVia E;
		E.X0 = X0;
		E.Y0 = Y0;
		E.X1 = X1;
		E.Y1 = Y1;
		E.Clase = Clase;
		E.Clave = Clave;
		E.Variante = Variante;
		E.GranCiudad = GranCiudad;
		E.SemiAncho = int64_t(semi_ancho_de_seccion(seccion_de_via(uint64_t(Clase), GranCiudad, Variante)));
		return E;
	}

	inline EjeVia ConSemiAncho(EjeVia E, int64_t SemiAncho)
	{
		E.SemiAncho = SemiAncho;
		return E;
	}

	inline EjeVia ConAlturas(EjeVia E, int64_t Z0, int64_t Z1)
	{
		E.Z0 = Z0;
		E.Z1 = Z1;
		return E;
	}
}
