/*
 * Supplies one shared relief source, built on first use, that bundles three terrain functions.
 */
#include "Carta/relieve_de_la_region.h"

#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"

namespace mulvo::escena
{
	const RelieveDeLaRegion& relieve_generado()
	{
		static const RelieveDeLaRegion Relieve{altura_de_nodo, campo_suave_de_nodo, nombre_de_lugar};
		return Relieve;
	}
}
