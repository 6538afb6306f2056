/*
 * Measures how far the occupied plots reach from the town's centre, then looks on a circle beyond
 * that distance for an entry point above height 0. The eight directions are tried in a fixed
 * order.
 */
#include "Municipios/medidas_del_municipio.h"

#include "Geo/azar.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace mulvo::escena
{
	int64_t radio_construido(const PlanMunicipal& Plan, const EstadoMunicipio& E)
	{
		int64_t R = 0;
		const size_t N = std::min(Plan.Solares.size(), E.Ocupacion.size());
		for (size_t I = 0; I < N; ++I)
		{
			if (E.Ocupacion[I] == 0) continue;
			const SolarDelPlan& S = Plan.Solares[I];
			// The extra 1 covers the plot's own width: a plot at X = -3 gives 4.
			R = std::max<int64_t>(R, std::max(std::abs(int64_t(S.X)), std::abs(int64_t(S.Y))) + 1);
		}
		return R * 100000;
	}

	EntradaDelMunicipio entrada_del_municipio(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, int64_t Metros, const RelieveDeLaRegion& Relieve)
	{
		const double D = double(radio_construido(Plan, E) + Metros * 1000);
		const int64_t CX = M.NodoX * 1000000, CY = M.NodoY * 1000000;
		EntradaDelMunicipio Primera;
		for (int32_t I = 0; I < 8; ++I)
		{
			const double A = double(I * 45 - 90) * std::numbers::pi / 180.0;
			// The heading is the outward angle plus 180, so it faces the town: the first point, at
			// -90, gets 90.
			EntradaDelMunicipio P{CX + int64_t(std::trunc(std::cos(A) * D)), CY + int64_t(std::trunc(std::sin(A) * D)), double((I * 45 + 450) % 360)};
			if (I == 0) Primera = P;
			if (Relieve.AlturaDeNodo && Relieve.AlturaDeNodo(dividir_hacia_abajo(P.X, 1000000), dividir_hacia_abajo(P.Y, 1000000)) > 0) return P;
		}
		// With no height function or no suitable point, the first direction is used.
		return Primera;
	}

	EntradaDelMunicipio entrada_del_municipio(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, int64_t Metros)
	{
		return entrada_del_municipio(M, Plan, E, Metros, relieve_generado());
	}
}
