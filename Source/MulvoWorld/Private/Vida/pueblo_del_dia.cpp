/*
 * Builds one day's village from a request: the population comes first, because its villagers feed
 * the worker numbering and its path network feeds the benches and the paths to pave, while the
 * traffic needs only the request.
 */
#include "Vida/pueblo_del_dia.h"

#include <algorithm>

namespace mulvo::escena
{
	// Workers are numbered from 0 in list order and the rest get -1, so obrero, other, obrero
	// gives 0, -1, 1.
	std::vector<int32_t> numero_de_obrero(const std::vector<Vecino>& Vecinos)
	{
		std::vector<int32_t> N(Vecinos.size(), -1);
		int32_t Siguiente = 0;
		for (size_t I = 0; I < Vecinos.size(); ++I)
			if (Vecinos[I].Oficio == "obrero") N[I] = Siguiente++;
		return N;
	}

	PuebloDelDia pueblo_del_dia(const EncargoDelPueblo& E)
	{
		PuebloDelDia P;
		P.Poblacion = poblacion_del_dia(E.Sitios, E.Dia, E.Semilla, std::max(E.Ritmo, 1.0), E.Entregas, E.Aceras, E.Curso ? &*E.Curso : nullptr);
		P.PrimeraObra = indice_de_sitios(E.Sitios).De(2);
		P.NumeroDeObrero = numero_de_obrero(P.Poblacion.Vecinos);
		const auto Plaza = std::find_if(E.Sitios.begin(), E.Sitios.end(), [](const SitioDelPueblo& S) { return S.Clase == 4; });
		if (E.bHayModo && Plaza != E.Sitios.end()) P.Bancos = bancos_de_la_plaza(*Plaza, E.Sitios, P.Poblacion.Red);
		P.Sendas = sendas_a_pavimentar(P.Poblacion.Red, E.Carreteras, E.Calles);
		P.Trafico = trafico_del_pueblo(E.Carreteras, E.CentroX, E.CentroY, 1500000, E.Semilla ^ 0x7af1c0, E.bHayModo ? E.Dia : -1, E.Glorietas);
		return P;
	}
}
