/*
 * Derives how a machine and its implement are placed from their catalogue records alone, keeping
 * no state: whether the implement gets a body of its own, how far it is raised, the forward offset
 * of a distant machine and a bounded slip.
 */
#include "Campo/cuerpos_en_el_campo.h"

#include "Campo/cuerpos_de_maquina.h"

#include <algorithm>

namespace mulvo::escena
{
	// A range test on the enumerators' order: a class inserted between these two would count as
	// self-propelled too.
	bool es_cosechadora_autopropulsada(const ModeloDeMaquina& M) { return M.Clase >= MaquinaCosechadora && M.Clase <= MaquinaRemolachera; }

	bool lleva_cuerpo_de_apero(const ModeloDeMaquina& M, const ModeloDeApero* A) { return A && !es_cosechadora_autopropulsada(M); }

	double altura_del_apero(const ModeloDeApero* A, bool Bajado, bool Suelto) { return A && !A->Arrastrado && !Bajado && !Suelto ? 25.0 : 0.0; }

	double adelanto_de_maquina_lejana(const ModeloDeMaquina& M)
	{
		switch (M.Clase)
		{
		case MaquinaCosechadora:
		case MaquinaPicadora: return -345.0;
		case MaquinaVendimiadora:
		case MaquinaRemolachera: return 0.0;
		case MaquinaYunta: return AdelantoDeAperoLejano + 160.0;
		default: return AdelantoDeAperoLejano + 0.5 * double(proporciones_de_tractor(M).Largo) + 20.0;
		}
	}

	double patinamiento_lejano(bool EnVuelta, double Patinamiento) { return std::clamp(EnVuelta ? 0.02 : Patinamiento, 0.0, 0.9); }
}
