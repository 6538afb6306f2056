/*
 * Turns the road stretches between settlements into axes measured from Origen. Each stretch gets
 * its class, variant, kilometre points and half width first; those that miss the window are
 * dropped, and the rest get their bridges and province.
 */
#include "RedVial/ejes_de_carreteras.h"

#include "Geo/mezcla.h"
#include "RedVial/seccion_de_via.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"
#include "Terreno/provincias.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// J runs from 0 to 99 and works as a percentage. For class 0, J = 50 gives variant 3
		// between two big cities and 2 elsewhere, while J = 90 gives 0 in both cases.
		uint8_t VarianteDe(int64_t Clase, bool GranCiudad, bool DosGrandes, uint64_t J)
		{
			switch (Clase)
			{
			case 0: return J < 30 ? 1 : (DosGrandes && J < 65) ? 3 : J < 82 ? 2 : 0;
			case 1: return GranCiudad ? (J < 50 ? 4 : 0) : (J < 12 ? 5 : 0);
			case 2: return J < 45 ? 6 : 0;
			default: return 0;
			}
		}
	}

	std::vector<EjeVia> ejes_de_carreteras(const std::vector<TramoDeCarretera>& Tramos, const GlobalCoord& Origen, int64_t XMin,
		int64_t YMin, int64_t XMax, int64_t YMax)
	{
		std::vector<EjeVia> Ejes;
		for (const TramoDeCarretera& T : Tramos)
		{
			if (T.Clase >= 5) continue;
			EjeVia E;
			// The centres of the two settlements' km squares.
			E.X0 = T.X0 * 1000000 + 500000 - Origen.X;
			E.Y0 = T.Y0 * 1000000 + 500000 - Origen.Y;
			E.X1 = T.X1 * 1000000 + 500000 - Origen.X;
			E.Y1 = T.Y1 * 1000000 + 500000 - Origen.Y;
			E.Z0 = altura_de_nodo(T.X0, T.Y0) * 1000 - Origen.Z;
			E.Z1 = altura_de_nodo(T.X1, T.Y1) * 1000 - Origen.Z;
			E.Clase = T.Clase;
			const int64_t Rango0 = rango_de_puntuacion(aptitud_de_asentamiento(T.X0, T.Y0));
			const int64_t Rango1 = rango_de_puntuacion(aptitud_de_asentamiento(T.X1, T.Y1));
			E.GranCiudad = T.Clase == 1 && std::max(Rango0, Rango1) == 3;
			E.Clave = T.Clave();
			// J comes from the key alone, so a stretch with the same key draws the same number
			// each time.
			const uint64_t J = ((E.Clave >> 13) ^ (E.Clave >> 44)) % 100;
			E.Variante = VarianteDe(T.Clase, E.GranCiudad, Rango0 == 3 && Rango1 == 3, J);
			const KilometrajeDeCarretera K = T.Kilometraje();
			E.IdDeCarretera = K.IdDeCarretera;
			E.PkInicial = K.PkInicial;
			E.PkFinal = K.PkFinal;
			// The section is worked out from E as filled so far, so class and variant have to be
			// set above.
			E.SemiAncho = int64_t(semi_ancho_de_seccion(seccion_del_eje(E)));

			// The window test comes before the bridge search, the dear step.
			if (!eje_en_la_ventana(E, XMin, YMin, XMax, YMax, E.SemiAncho + 3000)) continue;

			const double OX = double(Origen.X), OY = double(Origen.Y), OZ = double(Origen.Z);
			// The search takes absolute coordinates, so the origin is added back here and the
			// heights it returns are brought down again below.
			E.Puentes = puentes_del_tramo(double(E.X0) + OX, double(E.Y0) + OY, double(E.Z0) + OZ, double(E.X1) + OX, double(E.Y1) + OY,
				double(E.Z1) + OZ, OX, OY);
			for (PuenteDeEje& P : E.Puentes) P.Z -= OZ;
			// The province is that of the km square halfway between the ends, folded into 0 to 39.
			E.Provincia = int32_t(semilla_de_provincia((T.X0 + T.X1) / 2, (T.Y0 + T.Y1) / 2).Hash % 40);
			Ejes.push_back(std::move(E));
		}
		return Ejes;
	}
}
